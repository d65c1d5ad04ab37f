#include "engine/Assets.h"

#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/files/ContentFile.h"
#include "engine/files/Embedded.h"
#include "engine/files/Image.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

/// The numbers of a text such as "{{1,2},{3,4}}".
template <std::size_t Count>
std::optional<std::array<float, Count>> numbersIn(std::string_view text) {
    std::array<float, Count> numbers{};
    for (float& number : numbers) {
        text.remove_prefix(std::min(text.find_first_not_of("{}, "), text.size()));
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc() || !std::isfinite(number)) {
            return std::nullopt;
        }
        text.remove_prefix(end - text.data());
    }
    return numbers;
}

/// What a sheet says of one frame, in whichever of its forms.
struct FramePlace {
    std::optional<std::array<float, 4>> rect;
    std::optional<std::array<float, 2>> offset;
    std::optional<std::array<float, 2>> sourceSize;
    bool rotated = false;
};

FramePlace placeOf(const PropertyList& entry) {
    if (!entry["textureRect"].isNull()) {
        return {.rect = numbersIn<4>(entry["textureRect"].text()),
                .offset = numbersIn<2>(entry["spriteOffset"].text()),
                .sourceSize = numbersIn<2>(entry["spriteSourceSize"].text()),
                .rotated = entry["textureRotated"].isTrue()};
    }
    if (!entry["frame"].isNull()) {
        return {.rect = numbersIn<4>(entry["frame"].text()),
                .offset = numbersIn<2>(entry["offset"].text()),
                .sourceSize = numbersIn<2>(entry["sourceSize"].text()),
                .rotated = entry["rotated"].isTrue()};
    }
    // The oldest form has a number under each name.
    const auto number = [&entry](std::string_view key) -> std::optional<float> {
        const PropertyList& value = entry[key];
        if (!value.isText() || !numbersIn<1>(value.text())) {
            return std::nullopt;
        }
        return value.number();
    };
    const auto x = number("x");
    const auto y = number("y");
    const auto width = number("width");
    const auto height = number("height");
    const auto offsetX = number("offsetX");
    const auto offsetY = number("offsetY");
    const auto sourceWidth = number("originalWidth");
    const auto sourceHeight = number("originalHeight");
    if (!x || !y || !width || !height || !offsetX || !offsetY || !sourceWidth || !sourceHeight) {
        return {};
    }
    return {.rect = std::array{*x, *y, *width, *height},
            .offset = std::array{*offsetX, *offsetY},
            .sourceSize = std::array{std::abs(*sourceWidth), std::abs(*sourceHeight)}};
}

std::optional<Frame> readFrame(const std::string& name, const PropertyList& entry,
                               const Ref<Texture>& texture) {
    const FramePlace place = placeOf(entry);
    if (!place.rect || !place.offset || !place.sourceSize) {
        return std::nullopt;
    }
    const auto [x, y, width, height] = *place.rect;
    const Vec2 size{(*place.sourceSize)[0], (*place.sourceSize)[1]};
    // The offset leads from the picture's centre to that of its trimmed part.
    const Vec2 trimmedCentre = size * 0.5F + Vec2{(*place.offset)[0], (*place.offset)[1]};
    return Frame{.name = name,
                 .texture = texture,
                 .size = size,
                 .trimmed = Rect::around(trimmedCentre, {width, height}),
                 .textureOrigin = {x, y},
                 .rotated = place.rotated};
}

/// Decodes a picture's bytes strip by strip; `file` names it in a fault. False when malformed.
bool decodePicture(std::string_view bytes, bool premultiplied, std::string_view file,
                   const StripSink& sink) {
    if (const auto problem = decodeImage(bytes, sink, premultiplied)) {
        fault("the picture {} {}", file, *problem);
        return false;
    }
    return true;
}

/// The texture of a picture's bytes. Without a source to write it again on a new GL context, the
/// texture keeps a copy of its pixels.
Ref<Texture> decodeTexture(std::string_view bytes, PixelFormat format, bool premultiplied,
                           std::string_view file, const Texture::Source& source = {}) {
    Ref<Texture> texture;
    const auto upload = [&](const Image& strip, int top, int height) {
        if (!texture) {
            texture = make<Texture>(strip.width, height, format, source);
        }
        texture->write(0, top, strip);
    };
    return decodePicture(bytes, premultiplied, file, upload) ? texture : nullptr;
}

Ref<Texture> loadTexture(std::string_view file, PixelFormat format, bool premultiplied) {
    const auto bytes = readContentFile(file);
    if (!bytes) {
        return nullptr;
    }
    // A new GL context reads the file again, which keeps no copy of large pictures in memory.
    const auto reread = [file = std::string(file), premultiplied](Texture& texture) {
        if (const auto again = readContentFile(file)) {
            decodePicture(*again, premultiplied, file,
                          [&texture](const Image& strip, int top, int /*height*/) {
                              texture.write(0, top, strip);
                          });
        }
    };
    return decodeTexture(*bytes, format, premultiplied, file, reread);
}

Frame missingFrame(std::string_view name) {
    Frame frame;
    frame.name = name;
    return frame;
}

}  // namespace

Assets::Assets() : fonts_(std::make_unique<FontLibrary>()) {}

Assets::~Assets() = default;

const PropertyList& Assets::propertyList(std::string_view file) {
    if (const auto cached = propertyLists_.find(file); cached != propertyLists_.end()) {
        return cached->second;
    }
    PropertyList& list = propertyLists_[std::string(file)];
    if (const auto xml = readContentFile(file)) {
        if (auto parsed = PropertyList::parse(*xml)) {
            list = std::move(*parsed);
        } else {
            fault("the property list {} is malformed", file);
        }
    }
    return list;
}

Ref<Texture> Assets::texture(std::string_view file, bool premultiplied) {
    if (const auto cached = textures_.find(file); cached != textures_.end()) {
        return cached->second;
    }
    return textures_[std::string(file)] = loadTexture(file, pixelFormat_, premultiplied);
}

void Assets::forgetTexture(std::string_view file) {
    textures_.erase(std::string(file));
}

void Assets::purge() {
    const auto isUnused = [](const auto& entry) {
        return !entry.second || !entry.second->isShared();
    };
    std::erase_if(bitmapFonts_, isUnused);
    std::erase_if(textures_, isUnused);
}

void Assets::loadSheet(std::string_view file, std::string_view textureFile) {
    if (sheets_.contains(file)) {
        return;
    }
    std::vector<std::string>& names = sheets_[std::string(file)];
    const PropertyList& sheet = propertyList(file);
    if (sheet.isNull()) {
        return;
    }
    const PropertyList& metadata = sheet["metadata"];
    if (textureFile.empty()) {
        textureFile = metadata["textureFileName"].text();
    }
    // The oldest sheets name no texture: theirs is the PNG of the same name.
    const std::string texturePath =
        textureFile.empty() ? std::filesystem::path(file).replace_extension(".png").string()
                            : siblingOf(file, textureFile);
    const Ref<Texture> pixels = texture(texturePath, metadata["premultiplyAlpha"].isTrue());
    const PropertyList& entries = sheet["frames"];
    const auto add = [&](const std::string& name, const Frame& frame) {
        frames_[name] = frame;
        names.push_back(name);
    };
    for (const std::string& name : entries.keys()) {
        const PropertyList& entry = entries[name];
        const std::optional<Frame> frame = readFrame(name, entry, pixels);
        if (!frame) {
            fault("the frame {} of the sheet {} is malformed", name, file);
            continue;
        }
        add(name, *frame);
        for (const PropertyList& alias : entry["aliases"].values()) {
            Frame copy = *frame;
            copy.name = alias.text();
            add(copy.name, copy);
        }
    }
}

void Assets::releaseSheet(std::string_view file) {
    if (const auto sheet = sheets_.find(file); sheet != sheets_.end()) {
        for (const std::string& name : sheet->second) {
            frames_.erase(name);
        }
        sheets_.erase(sheet);
    }
}

Frame Assets::frame(std::string_view name) const {
    if (const auto found = frames_.find(name); found != frames_.end()) {
        return found->second;
    }
    fault("the frame {} is in no loaded sheet", name);
    return missingFrame(name);
}

Frame Assets::wholePicture(std::string_view name, const Ref<Texture>& texture) {
    Frame frame = missingFrame(name);
    frame.texture = texture;
    if (frame.texture) {
        frame.size = frame.texture->size();
        frame.trimmed = Rect::at({0, 0}, frame.size);
    }
    return frame;
}

Frame Assets::picture(std::string_view file) {
    return wholePicture(file, texture(file));
}

Frame Assets::embeddedPicture(std::string_view file, std::string_view base64) {
    const std::string name = fmt::format("{}#texture", file);
    if (const auto cached = textures_.find(name); cached != textures_.end()) {
        return wholePicture(name, cached->second);
    }
    // A picture no larger than a texture may be, and four times as large as that unpacked.
    constexpr std::size_t kLargestFile = std::size_t{Image::kChannels} * 4096 * 4096;
    const auto bytes = decodeBase64(base64);
    const auto png = bytes ? unpackEmbedded(*bytes, kLargestFile) : std::nullopt;
    Ref<Texture>& texture = textures_[name];
    if (png) {
        texture = decodeTexture(*png, pixelFormat_, false, file);
    } else {
        fault("the picture that {} carries is malformed", file);
    }
    return wholePicture(name, texture);
}

Ref<BitmapFont> Assets::bitmapFont(std::string_view file) {
    Ref<BitmapFont>& font = bitmapFonts_[std::string(file)];
    if (!font) {
        font = make<BitmapFont>(file);
    }
    return font;
}

}  // namespace engine
