#include "tools/bake/pictures/Pictures.h"

#include "tools/bake/core/Strings.h"

namespace bake {
namespace {

constexpr std::string_view kLanguageMark = "{lang}";

/// A held button sinks into shadow; blue loses most, so that it still looks torch-lit.
Pixel pressedLook(Pixel pixel) {
    return {uint8_t(pixel.r * 0.74), uint8_t(pixel.g * 0.70), uint8_t(pixel.b * 0.66), pixel.a};
}

/// A locked thing is cold, dim stone, in which the subject can still be made out.
Pixel lockedLook(Pixel pixel) {
    const double grey = 0.30 * pixel.r + 0.59 * pixel.g + 0.11 * pixel.b;
    return {uint8_t(8 + grey * 0.56), uint8_t(10 + grey * 0.58), uint8_t(16 + grey * 0.62),
            pixel.a};
}

/// The game keeps large backgrounds as RGB565. Finer shades would only double the file's size.
Pixel roundedToRgb565(Pixel pixel) {
    const auto round = [](int value, int top) {
        return uint8_t((value * top + 127) / 255 * 255 / top);
    };
    return {round(pixel.r, 31), round(pixel.g, 63), round(pixel.b, 31), pixel.a};
}

struct DerivedLook {
    const char* attribute;
    Pixel (*recolour)(Pixel);
};
constexpr DerivedLook kDerivedLooks[] = {{"data-pressed", pressedLook},
                                         {"data-locked", lockedLook}};
constexpr DerivedLook kBackgroundLook = {"data-background", roundedToRgb565};

/// Chinese pictures bear the plain name; the others end in "_en" or "_ja".
std::string localName(const std::string& name, const std::string& language) {
    const std::string suffix = language == "zh" ? "" : "_" + language;
    return replaceAll(replaceAll(name, "_{lang}", suffix), kLanguageMark, suffix);
}

/// One picture of a source file. What it does not say for itself, the file's root may say.
struct Source {
    const SvgFile& file;
    const XmlNode& element;

    std::string setting(const std::string& name) const {
        return element.attribute(name, file.root().attribute(name));
    }

    std::string sheet(const std::string& language) const {
        const std::string foreignSheet = setting("data-sheet-enja");
        const bool foreign = language == "en" || language == "ja";
        return foreign && !foreignSheet.empty() ? foreignSheet : setting("data-sheet");
    }
};

Picture derive(const Picture& normal, std::string name, const DerivedLook& look) {
    Picture derived = normal;
    derived.name = std::move(name);
    derived.fingerprint += look.attribute;
    derived.draw = [draw = normal.draw, look] {
        Image image = draw();
        for (Pixel& pixel : image.pixels) {
            pixel = look.recolour(pixel);
        }
        return image;
    };
    return derived;
}

void planInLanguage(Plan& plan, const Source& source, const std::string& language) {
    const SvgDocument document = plan.svg().compose(source.file, source.element, language);
    Picture picture{.name = localName(source.element.attribute("id"), language),
                    .where = document.where,
                    .sheet = source.sheet(language),
                    .texture = source.setting("data-texture"),
                    .trim = source.setting("data-trim") != "no",
                    .fingerprint = document.text,
                    .draw = [document] { return renderSvg(document); }};
    if (source.setting(kBackgroundLook.attribute) == "yes") {
        picture = derive(picture, picture.name, kBackgroundLook);
    }
    plan.addPicture(picture);
    for (const DerivedLook& look : kDerivedLooks) {
        if (const std::string name = source.element.attribute(look.attribute); !name.empty()) {
            plan.addPicture(derive(picture, localName(name, language), look));
        }
    }
}

void planPicture(Plan& plan, const Source& source) {
    const std::string id = source.element.attribute("id");
    if (id.empty()) {
        throw BakeError(source.element.where, "a picture needs an id");
    }
    if (id.find(kLanguageMark) == std::string::npos) {
        planInLanguage(plan, source, "");
        return;
    }
    for (const std::string& language :
         splitWords(source.element.attribute("data-languages", "en zh ja"))) {
        planInLanguage(plan, source, language);
    }
}

}  // namespace

void planPictures(Plan& plan) {
    // All are read first, since a picture may show one from a later file.
    std::vector<SvgFile> files;
    plan.forEachSource("pictures", ".svg", [&](const std::filesystem::path& path) {
        plan.svg().addPictures(files.emplace_back(plan.svg().load(path)));
    });
    for (const SvgFile& file : files) {
        for (const XmlNode* element : file.pictures()) {
            plan.errors().attempt([&] { planPicture(plan, {file, *element}); });
        }
    }
}

}  // namespace bake
