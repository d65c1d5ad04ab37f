/// A property-list value, to be written as XML.
#pragma once

#include <string>
#include <vector>

namespace bake {

class PropertyList {
public:
    // Implicit, so that `set("key", 3)` reads well.
    PropertyList(std::string text);
    PropertyList(const char* text);
    PropertyList(int number);
    PropertyList(double number);
    PropertyList(bool flag);

    static PropertyList dictionary();
    static PropertyList array();

    /// Adds to a dictionary. Keys are written in the order in which they were set.
    PropertyList& set(std::string key, PropertyList value);
    /// Adds to an array.
    PropertyList& append(PropertyList value);

    /// The whole file, with this value as its root.
    std::string toXml() const;

private:
    PropertyList(std::string tag, std::string text);
    void write(std::string& out, size_t depth) const;

    std::string tag_;
    std::string text_;
    std::vector<PropertyList> children_;
};

}  // namespace bake
