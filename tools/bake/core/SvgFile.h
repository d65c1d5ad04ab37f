/// A parsed SVG source: its pictures, its styles and everything in it that has an id.
#pragma once

#include <map>
#include <memory>

#include "tools/bake/core/Xml.h"

namespace bake {

class SvgFile {
public:
    explicit SvgFile(XmlNode root);

    const XmlNode& root() const { return *root_; }
    /// The `<svg>` elements directly inside the root.
    const std::vector<const XmlNode*>& pictures() const { return pictures_; }
    /// The text of the `<style>` elements outside the pictures.
    const std::string& style() const { return style_; }
    const std::map<std::string, const XmlNode*>& elementsById() const { return elementsById_; }

private:
    std::shared_ptr<const XmlNode> root_;
    std::vector<const XmlNode*> pictures_;
    std::string style_;
    std::map<std::string, const XmlNode*> elementsById_;
};

}  // namespace bake
