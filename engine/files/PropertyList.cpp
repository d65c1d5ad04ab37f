/*
 * Turns the XML text of a property list into a tree of values and answers look-ups in it. `parse`
 * has TinyXML build a document, then `read` walks its elements, calling itself for array items
 * and, through `readDictionary`, for dictionary values. A failure at any depth travels up as
 * false, so no half-read tree gets out.
 */
#include "engine/files/PropertyList.h"

#include <tinyxml.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

namespace engine {
namespace {

// Spaces and line feeds in a text are part of it. Set before any thread can parse, since the
// parser reads the setting from every thread.
[[maybe_unused]] const bool kSpacesKept = (TiXmlBase::SetCondenseWhiteSpace(false), true);

std::string textOf(const TiXmlElement& element) {
    const char* text = element.GetText();
    return text ? text : "";
}

}  // namespace

// The value is the first element inside `plist`; elements after it are not read.
std::optional<PropertyList> PropertyList::parse(const std::string& xml) {
    // The parser accepts some truncated documents, so the closing tag is looked for here.
    if (xml.rfind("</plist>") == std::string::npos) {
        return std::nullopt;
    }
    TiXmlDocument document;
    document.SetTabSize(0);  // Switches off the costly tracking of rows and columns.
    document.Parse(xml.c_str(), nullptr, TIXML_ENCODING_UTF8);

    const TiXmlElement* root =
        TiXmlHandle(&document).FirstChildElement("plist").FirstChildElement().ToElement();
    PropertyList list;
    if (document.Error() || !root || !list.read(*root)) {
        return std::nullopt;
    }
    return list;
}

bool PropertyList::read(const TiXmlElement& element) {
    const std::string_view type = element.Value();
    if (type == "dict") {
        return readDictionary(element);
    }
    if (type == "array") {
        kind_ = Kind::Array;
        for (const auto* item = element.FirstChildElement(); item;
             item = item->NextSiblingElement()) {
            // The item is read in place, so a failure leaves a partial array, which `parse`
            // discards.
            if (!values_.emplace_back().read(*item)) {
                return false;
            }
        }
        return true;
    }
    kind_ = Kind::Text;
    text_ = type == "true" || type == "false" ? std::string(type) : textOf(element);
    // A `key` is valid only as a name in a dictionary, so two keys in a row fail here.
    return type != "key";
}

// The map sorts the entries, as the binary search in `operator[]` needs; of duplicate keys, the
// last one wins.
bool PropertyList::readDictionary(const TiXmlElement& element) {
    kind_ = Kind::Dictionary;
    std::map<std::string, PropertyList> entries;
    for (const auto* key = element.FirstChildElement(); key;) {
        const TiXmlElement* value = key->NextSiblingElement();
        PropertyList entry;
        if (std::string_view(key->Value()) != "key" || !value || !entry.read(*value)) {
            return false;
        }
        entries[textOf(*key)] = std::move(entry);
        key = value->NextSiblingElement();
    }
    for (auto& [key, value] : entries) {
        keys_.push_back(key);
        values_.push_back(std::move(value));
    }
    return true;
}

const PropertyList& PropertyList::operator[](std::string_view key) const {
    static const PropertyList null;
    // With keys "a" and "c", looking up "b" stops at "c", which differs, so the result is null;
    // "c" gives `values_[1]`.
    const auto found = std::lower_bound(keys_.begin(), keys_.end(), key);
    return found != keys_.end() && *found == key ? values_[found - keys_.begin()] : null;
}

float PropertyList::number(float fallback) const {
    float value = 0;
    // Only the start of the text must be a number: "12px" gives 12, but " 12" and "+12" give the
    // fallback.
    const auto result = std::from_chars(text_.data(), text_.data() + text_.size(), value);
    return result.ec == std::errc() && std::isfinite(value) ? value : fallback;
}

}  // namespace engine
