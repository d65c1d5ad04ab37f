/// A value of an XML property list: a dictionary, an array, or a text (numbers and booleans
/// included). A look-up that finds nothing yields the null value, so look-ups can be chained.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TiXmlElement;

namespace engine {

class PropertyList {
public:
    /// The root value of a document, or nothing when it is malformed.
    static std::optional<PropertyList> parse(const std::string& xml);

    bool isNull() const { return kind_ == Kind::Null; }
    bool isText() const { return kind_ == Kind::Text; }

    /// The dictionary's value under a key.
    const PropertyList& operator[](std::string_view key) const;
    /// A dictionary's keys, sorted.
    const std::vector<std::string>& keys() const { return keys_; }
    /// An array's elements, or a dictionary's values in the order of its keys.
    const std::vector<PropertyList>& values() const { return values_; }

    /// Empty unless the value is a text.
    const std::string& text() const { return text_; }
    /// The text as a finite number, else `fallback`.
    float number(float fallback = 0) const;
    bool isTrue() const { return text_ == "true"; }

private:
    enum class Kind { Null, Text, Array, Dictionary };

    bool read(const TiXmlElement& element);
    bool readDictionary(const TiXmlElement& element);

    Kind kind_ = Kind::Null;
    std::string text_;
    std::vector<std::string> keys_;
    std::vector<PropertyList> values_;
};

}  // namespace engine
