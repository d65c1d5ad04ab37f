/// Checked reading of the game's tables: property lists that map keys to rows of text.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class PropertyList;
}

/// One row, cut into fields. A field that is not there reads as empty or 0.
class DataRow {
public:
    DataRow() = default;
    DataRow(std::string_view text, std::string_view delimiters);

    std::size_t size() const { return fields_.size(); }
    const std::vector<std::string>& fields() const { return fields_; }

    std::string text(std::size_t column) const;
    /// The field's leading digits, as `atoi` reads them, as far as they fit an int; 0 when there
    /// are none.
    int integer(std::size_t column) const;
    /// The field's leading decimal number, whatever the locale; always finite.
    double decimal(std::size_t column) const;

private:
    std::vector<std::string> fields_;
};

/// A view of one table. It is cheap to make: the engine parses each file once.
class DataTable {
public:
    /// A missing or malformed file gives a fault and a table without rows.
    explicit DataTable(std::string file);

    /// The row under `key`. A missing row, or one with fewer than `columns` fields, gives a fault
    /// and nothing; `.value_or(DataRow{})` then reads as zeros.
    std::optional<DataRow> row(const std::string& key, std::size_t columns,
                               std::string_view delimiters = ",") const;

    /// The uncut text under `key`. A missing one gives a fault and is empty.
    std::string text(const std::string& key) const;

private:
    std::string file_;
    const engine::PropertyList* rows_;
};
