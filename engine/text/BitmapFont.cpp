#include "engine/text/BitmapFont.h"

#include <tinyxml.h>

#include <algorithm>
#include <charconv>

#include "engine/Assets.h"
#include "engine/core/Log.h"
#include "engine/files/ContentFile.h"

namespace engine {
namespace {

/// The value in a line of `name=value` fields, without its quotes.
std::string_view field(std::string_view line, std::string_view name) {
    const std::string lead = fmt::format(" {}=", name);
    const std::size_t found = line.find(lead);
    if (found == std::string_view::npos) {
        return {};
    }
    line.remove_prefix(found + lead.size());
    if (line.starts_with('"')) {
        return line.substr(1, line.find('"', 1) - 1);
    }
    return line.substr(0, line.find_first_of(" \r"));
}

int number(std::string_view line, std::string_view name) {
    const std::string_view text = field(line, name);
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

Vec2 pair(std::string_view line, std::string_view first, std::string_view second) {
    return {number(line, first), number(line, second)};
}

std::uint64_t pairKey(char32_t first, char32_t second) {
    return std::uint64_t{first} << 32U | second;
}

/// An element of the XML form as the line of the text form that says the same.
std::string lineOf(const TiXmlElement& element) {
    std::string line = element.Value();
    for (const TiXmlAttribute* attribute = element.FirstAttribute(); attribute;
         attribute = attribute->Next()) {
        line += fmt::format(" {}=\"{}\"", attribute->Name(), attribute->Value());
    }
    return line;
}

}  // namespace

BitmapFont::BitmapFont(std::string_view file) : file_(file) {
    const auto text = readContentFile(file);
    if (!text) {
        return;
    }
    if (const auto problem = parse(*text)) {
        fault("the bitmap font {} {}", file, *problem);
        glyphs_.clear();
    } else {
        readable_ = true;
    }
}

std::optional<std::string> BitmapFont::parse(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) {  // Some editors begin a UTF-8 file with its mark.
        text.remove_prefix(3);
    }
    if (text.starts_with("BMF")) {
        return "is in the binary form, which the game does not read; export it as text or XML";
    }
    if (text.starts_with("<")) {
        if (auto problem = parseXml(std::string(text))) {
            return problem;
        }
    } else {
        while (!text.empty()) {
            const std::string_view line = text.substr(0, text.find('\n'));
            text.remove_prefix(std::min(line.size() + 1, text.size()));
            readLine(line);
        }
    }
    if (distanceField_) {
        return "holds distance fields, which the game does not draw";
    }
    if (lineHeight_ <= 0 || std::ssize(glyphs_) < declaredGlyphs_) {
        return "is malformed";
    }
    return loadPages();
}

std::optional<std::string> BitmapFont::parseXml(const std::string& text) {
    TiXmlDocument document;
    document.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
    const TiXmlElement* font = document.FirstChildElement("font");
    if (document.Error() || !font) {
        return "is malformed";
    }
    // Pages, glyphs and kerning pairs stand in groups of their own.
    for (const TiXmlElement* element = font->FirstChildElement(); element;
         element = element->NextSiblingElement()) {
        readLine(lineOf(*element));
        for (const TiXmlElement* item = element->FirstChildElement(); item;
             item = item->NextSiblingElement()) {
            readLine(lineOf(*item));
        }
    }
    return std::nullopt;
}

void BitmapFont::readLine(std::string_view line) {
    if (line.starts_with("common ")) {
        density_ = static_cast<float>(std::max(1, number(line, "density")));
        lineHeight_ = static_cast<float>(number(line, "lineHeight")) / density_;
    } else if (line.starts_with("page ")) {
        pageFiles_[number(line, "id")] = field(line, "file");
    } else if (line.starts_with("chars ")) {
        declaredGlyphs_ = number(line, "count");
    } else if (line.starts_with("char ") && !field(line, "xadvance").empty()) {
        const Vec2 size = pair(line, "width", "height");
        const auto id = static_cast<char32_t>(number(line, "id"));
        glyphs_[id] = {nullptr, Rect::at(pair(line, "x", "y"), size), size / density_,
                       pair(line, "xoffset", "yoffset") / density_,
                       static_cast<float>(number(line, "xadvance")) / density_};
        pageOf_[id] = number(line, "page");
    } else if (line.starts_with("kerning ")) {
        kerning_[pairKey(number(line, "first"), number(line, "second"))] =
            static_cast<float>(number(line, "amount")) / density_;
    } else if (line.starts_with("distanceField ")) {
        distanceField_ = true;
    }
}

std::optional<std::string> BitmapFont::loadPages() {
    std::map<int, Ref<Texture>> pages;
    for (const auto& [id, name] : pageFiles_) {
        if (name.empty()) {
            return "is malformed";
        }
        pages[id] = assets().texture(siblingOf(file_, name));
    }
    for (auto& [character, glyph] : glyphs_) {
        const auto page = pages.find(pageOf_[character]);
        if (page == pages.end()) {
            return fmt::format("has no page {}", pageOf_[character]);
        }
        glyph.texture = page->second;
    }
    return std::nullopt;
}

const BitmapFont::Glyph& BitmapFont::glyph(char32_t character) const {
    static const Glyph none{};
    if (const auto found = glyphs_.find(character); found != glyphs_.end()) {
        return found->second;
    }
    if (readable_) {
        fault("the bitmap font {} has no glyph U+{:04X}", file_, unsigned{character});
    }
    return none;
}

float BitmapFont::kerning(char32_t first, char32_t second) const {
    if (kerning_.empty()) {
        return 0;
    }
    const auto found = kerning_.find(pairKey(first, second));
    return found != kerning_.end() ? found->second : 0;
}

}  // namespace engine
