#include "engine/text/BitmapFont.h"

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
    return line.substr(0, line.find(' '));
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

}  // namespace

BitmapFont::BitmapFont(std::string_view file) : file_(file) {
    const auto text = readContentFile(file);
    if (text && !parse(*text)) {
        fault("the bitmap font {} is malformed", file);
    }
}

bool BitmapFont::parse(std::string_view text) {
    std::string_view textureFile;
    int declaredGlyphs = 1;
    float density = 1;
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (line.starts_with("common ")) {
            density = static_cast<float>(std::max(1, number(line, "density")));
            lineHeight_ = static_cast<float>(number(line, "lineHeight")) / density;
        } else if (line.starts_with("page ")) {
            textureFile = field(line, "file");
        } else if (line.starts_with("chars ")) {
            declaredGlyphs = number(line, "count");
        } else if (line.starts_with("char ") && !field(line, "xadvance").empty()) {
            const Vec2 size = pair(line, "width", "height");
            glyphs_[number(line, "id")] = {Rect::at(pair(line, "x", "y"), size), size / density,
                                           pair(line, "xoffset", "yoffset") / density,
                                           static_cast<float>(number(line, "xadvance")) / density};
        }
    }
    if (textureFile.empty()) {
        return false;
    }
    texture_ = assets().texture(siblingOf(file_, textureFile));
    return lineHeight_ > 0 && std::ssize(glyphs_) >= declaredGlyphs;
}

const BitmapFont::Glyph& BitmapFont::glyph(char32_t character) const {
    static const Glyph none{};
    if (const auto found = glyphs_.find(character); found != glyphs_.end()) {
        return found->second;
    }
    if (texture_) {
        fault("the bitmap font {} has no glyph U+{:04X}", file_, unsigned{character});
    }
    return none;
}

}  // namespace engine
