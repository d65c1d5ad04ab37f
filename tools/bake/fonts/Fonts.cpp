/*
 * Each block of fonts.txt becomes a job that yields a font description and the texture that goes
 * with it. While planning, `readFont` checks the block and gathers the characters that its texts
 * use, and `fingerprintOf` sums up what the drawing depends on. Glyphs are drawn and packed only
 * when the job runs `bakeFont`. The sorted character set ties the steps together: glyphs, images
 * and atlas boxes all follow its order.
 */
#include "tools/bake/fonts/Fonts.h"

#include <fmt/format.h>
#include <glib.h>

#include <set>

#include "tools/bake/core/ImageFormats.h"
#include "tools/bake/core/Packer.h"
#include "tools/bake/fonts/Glyph.h"

namespace bake {
namespace {

// The lengths in `lettering` are already multiplied by `density`, which is kept only to be written
// out. The set holds a character once and in order, so equal input gives an equal fingerprint and
// glyph order.
struct Font {
    std::string textureName;
    Lettering lettering;
    int density = 1;
    std::set<char32_t> characters;
};

std::set<char32_t> charactersOf(const Entry& keys, const Texts& texts) {
    std::set<char32_t> characters;
    for (char32_t ascii = ' '; ascii <= '~'; ++ascii) {
        characters.insert(ascii);
    }
    for (const std::string& key : keys.words()) {
        const Text& text = texts.at(key, keys.where);
        for (const auto& [language, words] : text.byLanguage) {
            // This must come before the loop, since GLib's stepping and decoding calls are
            // undefined on malformed UTF-8.
            if (!g_utf8_validate(words.c_str(), -1, nullptr)) {
                throw BakeError(text.where, "the text is not UTF-8");
            }
            for (const char* at = words.c_str(); *at; at = g_utf8_find_next_char(at, nullptr)) {
                characters.insert(g_utf8_get_char(at));
            }
        }
    }
    // A line break moves the pen and has no shape, yet it would be looked up in the typeface like
    // a letter.
    characters.erase('\n');
    return characters;
}

Font readFont(const Block& block, const Plan& plan) {
    block.allowOnly({"texts", "size", "outline", "fill", "density"});
    const Entry& fill = block.at("fill");
    const std::vector<std::string> colours = fill.words();
    const int density = block.at("density").integer();
    // Size and outline are turned into texels here, before the check. Size 10 and outline 3 at
    // density 2 become 20 and 6, which is refused because 20 is below 4 * 6.
    const double size = block.at("size").number() * density;
    const double outline = block.at("outline").number() * density;
    if (colours.size() != 2 || outline < 0 || size < std::max(4.0, 4 * outline)) {
        throw BakeError(block.where, "a font needs two fill colours and a size of four outlines");
    }
    const auto colour = [&](const std::string& name) {
        return plan.palette().colour(name, fill.where);
    };
    return {std::filesystem::path(block.name).replace_extension(".png"),
            {size, outline, colour(colours[0]), colour(colours[1]), colour("ink"), block.where},
            density,
            charactersOf(block.at("texts"), plan.texts())};
}

// Editing a text changes this only if a character comes into use or falls out of it; reordering
// words does not.
std::string fingerprintOf(const Font& font) {
    const Lettering& style = font.lettering;
    std::string text = fmt::format("{} {} {}", style.size, style.outline, font.density);
    for (const Pixel& colour : {style.upper, style.lower, style.ink}) {
        text += fmt::format(" {},{},{}", colour.r, colour.g, colour.b);
    }
    for (const char32_t character : font.characters) {
        text += fmt::format(" {}", unsigned(character));
    }
    return text;
}

/// The font's description and its texture.
std::vector<std::string> bakeFont(const Font& font) {
    std::vector<Glyph> glyphs;
    std::vector<Image> images;
    for (const char32_t character : font.characters) {
        glyphs.push_back(drawGlyph(character, font.lettering));
        images.push_back(glyphs.back().image);
    }
    const Atlas atlas = packImages(images, font.lettering.where);

    std::string text = fmt::format(
        "info face=\"Stormhollow\" size={:.0f} unicode=1\n"
        "common lineHeight={} base={} scaleW={} scaleH={} pages=1 packed=0 density={}\n"
        "page id=0 file=\"{}\"\nchars count={}\n",
        font.lettering.size, font.lettering.lineHeight(), font.lettering.baseline(),
        atlas.texture.width, atlas.texture.height, font.density, font.textureName, glyphs.size());
    // Walks the glyphs and boxes in step with the set, in the order in which the images were
    // packed.
    size_t index = 0;
    for (const char32_t character : font.characters) {
        const Box& box = atlas.boxes[index];
        const Glyph& glyph = glyphs[index++];
        text += fmt::format(
            "char id={} x={} y={} width={} height={} xoffset={} yoffset={} xadvance={} page=0\n",
            unsigned(character), box.x, box.y, box.width, box.height, glyph.left, glyph.top,
            glyph.advance);
    }
    // The order must match the two names that `planFonts` gives the job: description first, then
    // texture.
    return {text, encodePng(atlas.texture)};
}

}  // namespace

void planFonts(Plan& plan) {
    for (const Block& block : readBlocks(plan.sources() / "fonts.txt")) {
        plan.errors().attempt([&] {
            const Font font = readFont(block, plan);
            // The job keeps its own copy of the font, since this one is gone when the block has
            // been handled.
            plan.addJob({{block.name, font.textureName}, block.where, fingerprintOf(font), [font] {
                             return bakeFont(font);
                         }});
        });
    }
}

}  // namespace bake
