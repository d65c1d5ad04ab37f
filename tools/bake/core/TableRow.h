/// The writing of one row of a game's table.
#pragma once

#include <fmt/format.h>

#include <array>
#include <string>
#include <string_view>

namespace bake {

/// One row of a game's table, its fields placed by the names that the game reads them by. A field
/// that nothing sets is 0.
template <std::size_t Columns>
class Row {
public:
    Row() { fields_.fill("0"); }

    template <class Value>
    Row& set(std::size_t column, const Value& value) {
        fields_.at(column) = fmt::format("{}", value);
        return *this;
    }

    std::string text(std::string_view delimiter = ",") const {
        return fmt::format("{}", fmt::join(fields_, delimiter));
    }

private:
    std::array<std::string, Columns> fields_;
};

}  // namespace bake
