/*
 * Reads a font description, joins it to its page textures and looks up glyphs and kerning. Both
 * forms of the file pass through readLine: text line by line, XML by turning each element into
 * such a line. describe only fills a Description; the constructor then loads the pages and gives
 * each glyph its texture. A problem found at either stage is reported once and leaves a font
 * without glyphs.
 */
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
    // The space and the equals sign make the match exact: looking for x finds neither xoffset nor
    // the end of max.
    const std::string lead = fmt::format(" {}=", name);
    const std::size_t found = line.find(lead);
    if (found == std::string_view::npos) {
        return {};
    }
    line.remove_prefix(found + lead.size());
    if (line.starts_with('"')) {
        // A quoted value may hold spaces, as file names do. Without a closing quote it runs to the
        // end of the line.
        return line.substr(1, line.find('"', 1) - 1);
    }
    // The carriage return is there for files with Windows line ends, as lines are split at the
    // line feed alone.
    return line.substr(0, line.find_first_of(" \r"));
}

// A field that is absent, not a number or too large for an int gives 0; text after the digits is
// ignored.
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
    // The first character fills the upper half, so the pair 65, 66 has another key than 66, 65.
    return std::uint64_t{first} << 32U | second;
}

/// An element of the XML form as the line of the text form that says the same.
std::string lineOf(const TiXmlElement& element) {
    std::string line = element.Value();
    for (const TiXmlAttribute* attribute = element.FirstAttribute(); attribute;
         attribute = attribute->Next()) {
        // Always quoted, so that field takes a value with spaces whole: a char element with id 65
        // and x 2 becomes char id="65" x="2".
        line += fmt::format(" {}=\"{}\"", attribute->Name(), attribute->Value());
    }
    return line;
}

// Lengths are divided by the density as they are read, so the common line must come before the
// glyphs and kerning pairs. The space after each keyword tells char from chars.
void readLine(BitmapFont::Description& font, std::string_view line) {
    if (line.starts_with("common ")) {
        // At least 1, which also covers a line without a density and keeps the divisions below
        // from dividing by zero.
        font.density = static_cast<float>(std::max(1, number(line, "density")));
        font.lineHeight = static_cast<float>(number(line, "lineHeight")) / font.density;
    } else if (line.starts_with("page ")) {
        font.pageFiles[number(line, "id")] = field(line, "file");
    } else if (line.starts_with("chars ")) {
        font.declaredGlyphs = number(line, "count");
    } else if (line.starts_with("char ") && !field(line, "xadvance").empty()) {
        const Vec2 size = pair(line, "width", "height");
        const auto id = static_cast<char32_t>(number(line, "id"));
        // Only the texels stay in the file's pixels: at density 2, a glyph 40 wide has texels 40
        // wide and a size of 20. The texture stays null until loadPages.
        font.glyphs[id] = {nullptr, Rect::at(pair(line, "x", "y"), size), size / font.density,
                           pair(line, "xoffset", "yoffset") / font.density,
                           static_cast<float>(number(line, "xadvance")) / font.density};
        font.pageOf[id] = number(line, "page");
    } else if (line.starts_with("kerning ")) {
        font.kerning[pairKey(number(line, "first"), number(line, "second"))] =
            static_cast<float>(number(line, "amount")) / font.density;
    } else if (line.starts_with("distanceField ")) {
        font.distanceField = true;
    }
}

std::optional<std::string> parseXml(BitmapFont::Description& font, const std::string& text) {
    TiXmlDocument document;
    document.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
    const TiXmlElement* root = document.FirstChildElement("font");
    if (document.Error() || !root) {
        return "is malformed";
    }
    // Pages, glyphs and kerning pairs stand in groups of their own.
    for (const TiXmlElement* element = root->FirstChildElement(); element;
         element = element->NextSiblingElement()) {
        // The element itself may carry fields, as common and chars do; a mere group such as pages
        // matches no keyword.
        readLine(font, lineOf(*element));
        for (const TiXmlElement* item = element->FirstChildElement(); item;
             item = item->NextSiblingElement()) {
            readLine(font, lineOf(*item));
        }
    }
    return std::nullopt;
}

/// What keeps the text from being read, or nothing once it has been.
std::optional<std::string> parse(BitmapFont::Description& font, std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) {  // Some editors begin a UTF-8 file with its mark.
        text.remove_prefix(3);
    }
    if (text.starts_with("BMF")) {
        return "is in the binary form, which the game does not read; export it as text or XML";
    }
    if (text.starts_with("<")) {
        if (auto problem = parseXml(font, std::string(text))) {
            return problem;
        }
    } else {
        while (!text.empty()) {
            const std::string_view line = text.substr(0, text.find('\n'));
            // Takes the line feed along, so that an empty line still shortens the text; the last
            // line may lack one.
            text.remove_prefix(std::min(line.size() + 1, text.size()));
            readLine(font, line);
        }
    }
    if (font.distanceField) {
        return "holds distance fields, which the game does not draw";
    }
    // Catches a missing common line and a file cut short. Glyphs beyond the declared count are
    // accepted, but a repeated id counts once.
    if (font.lineHeight <= 0 || std::ssize(font.glyphs) < font.declaredGlyphs) {
        return "is malformed";
    }
    return std::nullopt;
}

}  // namespace

BitmapFont::Description BitmapFont::describe(std::string_view file) {
    Description font;
    if (const auto text = readContentFile(file)) {
        font.found = true;
        font.problem = parse(font, *text);
    }
    return font;
}

BitmapFont::BitmapFont(std::string_view file) : BitmapFont(file, describe(file)) {}

BitmapFont::BitmapFont(std::string_view file, Description description)
    : file_(file), font_(std::move(description)) {
    if (!font_.found) {
        return;
    }
    if (!font_.problem) {
        font_.problem = loadPages();
    }
    if (font_.problem) {
        fault("the bitmap font {} {}", file_, *font_.problem);
        // Some glyphs may still have no texture. With readable_ left false, glyph() then returns
        // the empty glyph without a further report for each character.
        font_.glyphs.clear();
    } else {
        readable_ = true;
    }
}

std::optional<std::string> BitmapFont::loadPages() {
    std::map<int, Ref<Texture>> pages;
    for (const auto& [id, name] : font_.pageFiles) {
        if (name.empty()) {
            return "is malformed";
        }
        pages[id] = assets().texture(siblingOf(file_, name));
    }
    for (auto& [character, glyph] : font_.glyphs) {
        const auto page = pages.find(font_.pageOf[character]);
        if (page == pages.end()) {
            return fmt::format("has no page {}", font_.pageOf[character]);
        }
        glyph.texture = page->second;
    }
    return std::nullopt;
}

const BitmapFont::Glyph& BitmapFont::glyph(char32_t character) const {
    // Static, because the caller receives a reference that must outlive the call.
    static const Glyph none{};
    if (const auto found = font_.glyphs.find(character); found != font_.glyphs.end()) {
        return found->second;
    }
    if (readable_) {
        fault("the bitmap font {} has no glyph U+{:04X}", file_, unsigned{character});
    }
    return none;
}

float BitmapFont::kerning(char32_t first, char32_t second) const {
    if (font_.kerning.empty()) {
        return 0;
    }
    // A pair that the file does not list needs no adjustment.
    const auto found = font_.kerning.find(pairKey(first, second));
    return found != font_.kerning.end() ? found->second : 0;
}

}  // namespace engine
