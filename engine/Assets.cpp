#include "engine/Assets.h"

#include <array>
#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/files/ContentFile.h"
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

std::optional<Frame> readFrame(const std::string& name, const PropertyList& entry,
                               const Ref<Texture>& texture) {
    const auto place = numbersIn<4>(entry["frame"].text());
    const auto offset = numbersIn<2>(entry["offset"].text());
    const auto source = numbersIn<2>(entry["sourceSize"].text());
    if (!place || !offset || !source) {
        return std::nullopt;
    }
    const auto [x, y, width, height] = *place;
    const Vec2 size{(*source)[0], (*source)[1]};
    // The offset leads from the picture's centre to that of its trimmed part.
    const Vec2 trimmedCentre = size * 0.5F + Vec2{(*offset)[0], (*offset)[1]};
    return Frame{.name = name,
                 .texture = texture,
                 .size = size,
                 .trimmed = Rect::around(trimmedCentre, {width, height}),
                 .textureOrigin = {x, y},
                 .rotated = entry["rotated"].isTrue()};
}

/// Decodes a picture file strip by strip. False when it is missing or malformed.
bool readPicture(std::string_view file, const StripSink& sink) {
    const auto bytes = readContentFile(file);
    if (bytes && !decodeImage(*bytes, sink)) {
        fault("the picture {} is malformed", file);
        return false;
    }
    return bytes.has_value();
}

Ref<Texture> loadTexture(std::string_view file, PixelFormat format) {
    // A new GL context reads the file again, which keeps no copy of large pictures in memory.
    const auto reread = [file = std::string(file)](Texture& texture) {
        readPicture(file, [&texture](const Image& strip, int top, int /*height*/) {
            texture.write(0, top, strip);
        });
    };
    Ref<Texture> texture;
    const auto upload = [&](const Image& strip, int top, int height) {
        if (!texture) {
            texture = make<Texture>(strip.width, height, format, reread);
        }
        texture->write(0, top, strip);
    };
    return readPicture(file, upload) ? texture : nullptr;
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

Ref<Texture> Assets::texture(std::string_view file) {
    if (const auto cached = textures_.find(file); cached != textures_.end()) {
        return cached->second;
    }
    return textures_[std::string(file)] = loadTexture(file, pixelFormat_);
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

void Assets::loadSheet(std::string_view file) {
    if (sheets_.contains(file)) {
        return;
    }
    std::vector<std::string>& names = sheets_[std::string(file)];
    const PropertyList& sheet = propertyList(file);
    if (sheet.isNull()) {
        return;
    }
    const std::string& textureFile = sheet["metadata"]["textureFileName"].text();
    if (textureFile.empty()) {
        fault("the sheet {} names no texture", file);
        return;
    }
    const Ref<Texture> pixels = texture(siblingOf(file, textureFile));
    const PropertyList& entries = sheet["frames"];
    for (const std::string& name : entries.keys()) {
        if (auto frame = readFrame(name, entries[name], pixels)) {
            frames_[name] = std::move(*frame);
            names.push_back(name);
        } else {
            fault("the frame {} of the sheet {} is malformed", name, file);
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

Frame Assets::picture(std::string_view file) {
    Frame frame = missingFrame(file);
    frame.texture = texture(file);
    if (frame.texture) {
        frame.size = frame.texture->size();
        frame.trimmed = Rect::at({0, 0}, frame.size);
    }
    return frame;
}

Ref<BitmapFont> Assets::bitmapFont(std::string_view file) {
    Ref<BitmapFont>& font = bitmapFonts_[std::string(file)];
    if (!font) {
        font = make<BitmapFont>(file);
    }
    return font;
}

}  // namespace engine
