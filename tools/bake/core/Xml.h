/// An XML tree as plain values, which remember where they were written.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/bake/core/Errors.h"

namespace bake {

struct XmlNode {
    std::string tag;   ///< Empty for a run of text.
    std::string text;  ///< Only for a run of text.
    std::map<std::string, std::string> attributes;
    std::vector<XmlNode> children;
    Location where;

    std::string attribute(const std::string& name, const std::string& fallback = "") const;
    std::string toString() const;

    /// Calls `visitor` with this node and then with everything inside it.
    template <typename Visitor>
    void visit(const Visitor& visitor) const {
        visitor(*this);
        for (const XmlNode& child : children) {
            child.visit(visitor);
        }
    }
};

/// The root element. Comments and the namespace prefixes of attributes are dropped.
XmlNode parseXml(std::string_view text, const std::string& fileName);

}  // namespace bake
