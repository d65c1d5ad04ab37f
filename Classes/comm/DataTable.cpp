/*
 * Looks up rows in a parsed property list, cuts them into fields and reports what is missing
 * through fault. Reading a column past the end yields an empty text, which the number readers turn
 * into 0.
 */
#include "Classes/comm/DataTable.h"

#include "Classes/comm/CommFunc.h"
#include "Classes/comm/Numbers.h"
#include "engine/Assets.h"
#include "engine/core/Log.h"

DataRow::DataRow(std::string_view text, std::string_view delimiters)
    : fields_(CommFunc::stringSplit(text, delimiters)) {}

std::string DataRow::text(std::size_t column) const {
    return column < fields_.size() ? fields_[column] : std::string();
}

int DataRow::integer(std::size_t column) const {
    return leadingInteger(text(column));
}

double DataRow::decimal(std::size_t column) const {
    return leadingDecimal(text(column));
}

DataTable::DataTable(std::string file)
    : file_(std::move(file)), rows_(&engine::assets().propertyList(file_)) {}

std::optional<DataRow> DataTable::row(const std::string& key, std::size_t columns,
                                      std::string_view delimiters) const {
    // Empty fields vanish in the split, so "5,,7" has two fields and fails a check for three.
    DataRow fields(text(key), delimiters);
    if (fields.size() >= columns) {
        return fields;
    }
    // For a missing row text has already given the fault, so only a short row is reported here.
    if ((*rows_)[key].isText()) {
        engine::fault("{}: \"{}\" has {} of its {} fields", file_, key, fields.size(), columns);
    }
    return std::nullopt;
}

std::string DataTable::text(const std::string& key) const {
    const engine::PropertyList& value = (*rows_)[key];
    if (!value.isText()) {
        engine::fault("{} has no \"{}\"", file_, key);
    }
    return value.text();
}
