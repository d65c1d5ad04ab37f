#include "engine/Assets.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <set>

#include "engine/core/Log.h"
#include "engine/files/ContentFile.h"
#include "engine/files/Embedded.h"
#include "engine/files/Image.h"
#include "engine/files/Loader.h"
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

/// The texture of a picture's bytes, sent strip by strip, which keeps no copy of a whole sheet in
/// memory. Without a source to write it again on a new GL context, the texture keeps a copy of its
/// pixels.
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

/// Packs a picture file's pixels as its texture holds them, strip by strip; fails the stream when
/// the file cannot be read.
void decodeTexels(std::string_view file, PixelFormat format, bool premultiplied,
                  TexelStream& texels) {
    const auto bytes = readContentFile(file);
    bool begun = false;
    const auto pack = [&](const Image& strip, int top, int height) {
        if (!std::exchange(begun, true)) {
            texels.begin(strip.width, height, format);
        }
        texels.write(top, strip);
    };
    if (!bytes || !decodePicture(*bytes, premultiplied, file, pack) || !begun) {
        texels.fail();
    }
}

/// A new GL context reads a picture file again, which keeps no copy of large pictures in memory.
Texture::Source rereading(const std::string& file, bool premultiplied) {
    return [file, premultiplied](Texture& texture) {
        if (const auto again = readContentFile(file)) {
            decodePicture(*again, premultiplied, file,
                          [&texture](const Image& strip, int top, int /*height*/) {
                              texture.write(0, top, strip);
                          });
        }
    };
}

Ref<Texture> loadTexture(std::string_view file, PixelFormat format, bool premultiplied) {
    const auto bytes = readContentFile(file);
    if (!bytes) {
        return nullptr;
    }
    return decodeTexture(*bytes, format, premultiplied, file,
                         rereading(std::string(file), premultiplied));
}

/// A property list as its file gives it; null when it cannot be read.
PropertyList readPropertyList(std::string_view file) {
    if (const auto xml = readContentFile(file)) {
        // Its document takes many times the file while it is read.
        Loader::returnFreedMemoryAfterThisJob();
        if (auto parsed = PropertyList::parse(*xml)) {
            return std::move(*parsed);
        }
        fault("the property list {} is malformed", file);
    }
    return {};
}

/// The texture file of a sheet, unless `textureFile` takes its place.
std::string texturePathOf(std::string_view file, const PropertyList& sheet,
                          std::string_view textureFile) {
    if (textureFile.empty()) {
        textureFile = sheet["metadata"]["textureFileName"].text();
    }
    // The oldest sheets name no texture: theirs is the PNG of the same name.
    return textureFile.empty() ? std::filesystem::path(file).replace_extension(".png").string()
                               : siblingOf(file, textureFile);
}

bool isPremultiplied(const PropertyList& sheet) {
    return sheet["metadata"]["premultiplyAlpha"].isTrue();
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
    return propertyLists_[std::string(file)] = uncachedList(file);
}

PropertyList Assets::uncachedList(std::string_view file) {
    if (const auto prefetched = prefetchedLists_.find(file); prefetched != prefetchedLists_.end()) {
        return prefetchedLists_.extract(prefetched).mapped().take();
    }
    countReadOnTheSpot(file);
    return readPropertyList(file);
}

Ref<Texture> Assets::texture(std::string_view file, bool premultiplied) {
    if (const auto cached = textures_.find(file); cached != textures_.end()) {
        return cached->second;
    }
    if (auto prefetch = takePrefetch(file, premultiplied, {})) {
        prefetch->job.take();
        return textures_[std::string(file)] = textureOf(*prefetch);
    }
    countReadOnTheSpot(file);
    return textures_[std::string(file)] = loadTexture(file, pixelFormat_, premultiplied);
}

void Assets::forgetTexture(std::string_view file) {
    textures_.erase(std::string(file));
    keptTextures_.erase(std::string(file));
    takePrefetch(file, false, {});
}

void Assets::forgetPrefetch(std::string_view file) {
    if (const auto kept = keptTextures_.find(file); kept != keptTextures_.end()) {
        keptTextures_.erase(kept);
    }
    if (const auto place = prefetches_.find(file); place != prefetches_.end()) {
        reportUntaken(place->first, place->second);
        prefetches_.erase(place);
    }
}

void Assets::forgetPrefetches() {
    // In the order of their names, which the workers' timing does not change.
    while (!prefetches_.empty()) {
        forgetPrefetch(std::string(prefetches_.begin()->first));
    }
}

void Assets::countReadOnTheSpot(std::string_view file) {
    ++readsOnTheSpot_;
    if (lastReadOnTheSpot_.size() == kRecentReads) {
        lastReadOnTheSpot_.pop_front();
    }
    lastReadOnTheSpot_.emplace_back(file);
}

void Assets::keepPrefetch(std::string_view file) {
    if (const auto place = prefetches_.find(file); place != prefetches_.end()) {
        place->second.keptUntilForgotten = true;
    } else if (textures_.contains(file)) {
        keptTextures_.emplace(file);
    }
}

void Assets::purge() {
    const auto isUnused = [](const auto& entry) {
        return !entry.second || !entry.second->isShared();
    };
    // A picture that waits to be sent, part-sent perhaps, is unused too when only the queue and
    // the cache hold it.
    std::set<const Texture*> cached;
    for (const auto& [name, texture] : textures_) {
        cached.insert(texture.get());
    }
    std::erase_if(unsent_, [&cached](const Ref<Texture>& texture) {
        return texture->holderCount() <= (cached.contains(texture.get()) ? 2 : 1);
    });
    std::erase_if(bitmapFonts_, isUnused);
    std::erase_if(textures_, [&](const auto& entry) {
        return isUnused(entry) && !keptTextures_.contains(entry.first);
    });
    for (auto prefetch = prefetches_.begin(); prefetch != prefetches_.end();) {
        if (!prefetch->second.keptUntilForgotten &&
            std::exchange(prefetch->second.outlivedPurge, true)) {
            reportUntaken(prefetch->first, prefetch->second);
            prefetch = prefetches_.erase(prefetch);
        } else {
            ++prefetch;
        }
    }
}

void Assets::loadSheet(std::string_view file, std::string_view textureFile) {
    if (sheets_.contains(file)) {
        return;
    }
    // A sheet's list is not kept once its frames are: they are all that is read of it.
    const auto cached = propertyLists_.find(file);
    const bool listLoaded = cached != propertyLists_.end();
    std::optional<Prefetch> prefetch = takePrefetch(file, false, textureFile);
    if (!prefetch) {
        sheets_[std::string(file)];
        const PropertyList sheet = listLoaded ? cached->second : uncachedList(file);
        if (!sheet.isNull()) {
            addFrames(file, sheet,
                      texture(texturePathOf(file, sheet, textureFile), isPremultiplied(sheet)));
        }
        return;
    }
    // What the worker found counts only for what is not loaded already.
    Decoded decoded = listLoaded ? std::move(prefetch->job.wait()) : prefetch->job.take();
    sheets_[std::string(file)];
    const PropertyList& sheet = listLoaded ? cached->second : decoded.sheet;
    if (sheet.isNull()) {
        return;
    }
    const std::string texturePath = texturePathOf(file, sheet, textureFile);
    if (textures_.contains(texturePath) || texturePath != decoded.texturePath) {
        addFrames(file, sheet, texture(texturePath, isPremultiplied(sheet)));
        return;
    }
    for (std::string& line : decoded.textureFaults) {
        writeFault(std::move(line));
    }
    addFrames(file, sheet, textures_[texturePath] = textureOf(*prefetch));
}

void Assets::addFrames(std::string_view file, const PropertyList& sheet,
                       const Ref<Texture>& pixels) {
    std::vector<std::string>& names = sheets_[std::string(file)];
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

void Assets::prefetchTexture(std::string_view file, bool premultiplied) {
    if (textures_.contains(file) || askedAgain(file)) {
        return;
    }
    const PixelFormat format = pixelFormat_;
    Prefetch& prefetch = prefetches_[std::string(file)];
    prefetch.format = format;
    prefetch.premultiplied = premultiplied;
    prefetch.job = loader().run<Decoded>(
        [file = std::string(file), format, premultiplied, streamed = prefetch.streamed] {
            Decoded decoded;
            decoded.texturePath = file;
            streamed->texturePath = file;
            decodeTexels(file, format, premultiplied, streamed->texels);
            return decoded;
        });
    prefetchOrder_.emplace_back(file);
}

void Assets::prefetchSheet(std::string_view file, std::string_view textureFile) {
    if (sheets_.contains(file) || askedAgain(file)) {
        return;
    }
    const PixelFormat format = pixelFormat_;
    Prefetch& prefetch = prefetches_[std::string(file)];
    prefetch.format = format;
    prefetch.textureFile = textureFile;
    prefetch.job =
        loader().run<Decoded>([file = std::string(file), textureFile = std::string(textureFile),
                               format, streamed = prefetch.streamed] {
            Decoded decoded;
            decoded.sheet = readPropertyList(file);
            if (decoded.sheet.isNull()) {
                streamed->texels.fail();
                return decoded;
            }
            decoded.texturePath = texturePathOf(file, decoded.sheet, textureFile);
            streamed->texturePath = decoded.texturePath;
            streamed->premultiplied = isPremultiplied(decoded.sheet);
            const FaultCapture capture(decoded.textureFaults);
            decodeTexels(decoded.texturePath, format, streamed->premultiplied, streamed->texels);
            return decoded;
        });
    prefetchOrder_.emplace_back(file);
}

bool Assets::askedAgain(std::string_view file) {
    const auto place = prefetches_.find(file);
    if (place == prefetches_.end()) {
        return false;
    }
    // Asked for again, it counts as new: the next purge does not drop it.
    place->second.outlivedPurge = false;
    return true;
}

void Assets::prefetchPropertyList(std::string_view file) {
    if (propertyLists_.contains(file) || prefetchedLists_.contains(file)) {
        return;
    }
    prefetchedLists_[std::string(file)] =
        loader().run<PropertyList>([file = std::string(file)] { return readPropertyList(file); });
}

std::optional<Assets::Prefetch> Assets::takePrefetch(std::string_view file, bool premultiplied,
                                                     std::string_view textureFile) {
    const auto place = prefetches_.find(file);
    if (place == prefetches_.end()) {
        return std::nullopt;
    }
    auto found = prefetches_.extract(place);
    Prefetch& prefetch = found.mapped();
    // Asked for in another form, it is loaded as if it had not been prefetched.
    if (prefetch.format != pixelFormat_ || prefetch.premultiplied != premultiplied ||
        prefetch.textureFile != textureFile) {
        return std::nullopt;
    }
    return std::move(prefetch);
}

Ref<Texture> Assets::textureOf(Prefetch& prefetch) {
    // A decode that broke off may have been sent in part already.
    const Streamed& streamed = *prefetch.streamed;
    if (!streamed.texels.hasBegun() || streamed.texels.hasFailed()) {
        prefetch.texture = nullptr;
    } else if (!prefetch.texture) {
        prefetch.texture = make<Texture>(
            std::shared_ptr<const TexelStream>(prefetch.streamed, &streamed.texels),
            rereading(streamed.texturePath, prefetch.premultiplied || streamed.premultiplied));
        unsent_.push_back(prefetch.texture);
    }
    return prefetch.texture;
}

void Assets::reportUntaken(std::string_view file, Prefetch& prefetch) {
    if (!prefetch.job.isValid()) {
        return;
    }
    // What the worker found is reported all the same, as `loadSheet` or `texture` would have,
    // but for what a load of its own has reported since.
    const bool listLoaded = propertyLists_.contains(file);
    Decoded decoded = listLoaded ? std::move(prefetch.job.wait()) : prefetch.job.take();
    if (!textures_.contains(decoded.texturePath)) {
        for (std::string& line : decoded.textureFaults) {
            writeFault(std::move(line));
        }
    }
}

void Assets::dropPrefetches() {
    forgetPrefetches();
    for (auto& [name, job] : prefetchedLists_) {
        job.take();
    }
    for (auto& [name, job] : prefetchedFonts_) {
        job.take();
    }
    prefetches_.clear();
    prefetchOrder_.clear();
    prefetchedLists_.clear();
    prefetchedFonts_.clear();
    unsent_.clear();
}

void Assets::sendFinishedPictures() {
    // When nothing else waits to be sent, a picture's texture is made as soon as its worker has
    // begun to pack it, and takes the rows as they come, which are then let go: the picture and
    // its texture never lie whole in memory side by side. Made while others wait, its texture
    // would only take its memory earlier. The driver clears the whole of a new texture's memory,
    // whose pages the system then hands over one by one, which here took 0.65 to 0.85 ms a
    // megabyte, far more than sending the rows: one texture a frame is made ahead of its drawing.
    bool sending = std::ranges::any_of(unsent_, [](const Ref<Texture>& texture) {
        return texture->isShared() && !texture->isFinished();
    });
    bool made = false;
    for (auto name = prefetchOrder_.begin(); name != prefetchOrder_.end();) {
        const auto found = prefetches_.find(*name);
        if (found != prefetches_.end() && !found->second.texture) {
            Prefetch& prefetch = found->second;
            const bool ready =
                prefetch.job.isDone() || (!sending && prefetch.streamed->texels.hasBegun());
            if (made || !ready) {
                ++name;
                continue;
            }
            if (textureOf(prefetch)) {
                sending = true;
                made = true;
            }
        }
        name = prefetchOrder_.erase(name);
    }
    std::size_t sent = 0;
    for (auto next = unsent_.begin(); next != unsent_.end() && sent < kUploadBytesPerFrame;) {
        const Texture& texture = **next;
        // One that nothing holds any more is never drawn.
        if (texture.isShared() && !texture.isFinished()) {
            sent += texture.sendRows(kUploadBytesPerFrame - sent);
            if (!texture.isFinished()) {
                ++next;  // the rest of it next time, or once its worker has packed more
                continue;
            }
        }
        next = unsent_.erase(next);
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
    if (font) {
        return font;
    }
    if (const auto prefetched = prefetchedFonts_.find(file); prefetched != prefetchedFonts_.end()) {
        font = make<BitmapFont>(file, prefetchedFonts_.extract(prefetched).mapped().take());
    } else {
        countReadOnTheSpot(file);
        font = make<BitmapFont>(file);
    }
    return font;
}

void Assets::prefetchBitmapFont(std::string_view file) {
    if (bitmapFonts_.contains(file) || prefetchedFonts_.contains(file)) {
        return;
    }
    prefetchedFonts_[std::string(file)] = loader().run<BitmapFont::Description>(
        [file = std::string(file)] { return BitmapFont::describe(file); });
}

}  // namespace engine
