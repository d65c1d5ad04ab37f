/// Everything loaded from the content folder, cached by name. Whatever is missing or malformed is
/// reported to the fault log and comes back empty, so that callers need no checks of their own.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/files/PropertyList.h"
#include "engine/graphics/Texture.h"

namespace engine {

class BitmapFont;
class FontLibrary;

class Assets {
public:
    Assets();
    ~Assets();

    /// The root of a property-list file. The reference stays valid for the director's life.
    const PropertyList& propertyList(std::string_view file);

    /// The format of every texture loaded from now on.
    void setPixelFormat(PixelFormat format) { pixelFormat_ = format; }
    /// The texture of a PNG or ".pvr.ccz" file; null when it cannot be loaded. `premultiplied`
    /// tells that the file's colours are multiplied by their alpha already.
    Ref<Texture> texture(std::string_view file, bool premultiplied = false);
    /// Drops a texture from the cache. Sprites that show it keep it.
    void forgetTexture(std::string_view file);
    /// Drops the textures that nothing uses. The frames of a loaded sheet count as a use.
    void purge();

    /// Makes a sheet's frames available by name, each of its aliases too. Does nothing when it is
    /// loaded already. A `textureFile` takes the place of the texture that the sheet names.
    void loadSheet(std::string_view file, std::string_view textureFile = {});
    /// Takes a sheet's frames away again. Sprites that show one keep it.
    void releaseSheet(std::string_view file);
    bool hasSheet(std::string_view file) const { return sheets_.contains(file); }
    bool hasFrame(std::string_view name) const { return frames_.contains(name); }
    /// A frame of a loaded sheet.
    Frame frame(std::string_view name) const;
    /// A whole picture file as a frame.
    Frame picture(std::string_view file);
    /// A picture that `file` carries in itself as base64 text of a PNG file, gzip'd or not.
    Frame embeddedPicture(std::string_view file, std::string_view base64);

    Ref<BitmapFont> bitmapFont(std::string_view file);
    FontLibrary& fonts() { return *fonts_; }

private:
    static Frame wholePicture(std::string_view name, const Ref<Texture>& texture);

    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    PixelFormat pixelFormat_ = PixelFormat::RGBA8888;
    ByName<PropertyList> propertyLists_;
    ByName<Ref<Texture>> textures_;
    ByName<Frame> frames_;
    ByName<std::vector<std::string>> sheets_;
    ByName<Ref<BitmapFont>> bitmapFonts_;
    std::unique_ptr<FontLibrary> fonts_;
};

/// The living director's assets.
Assets& assets();

}  // namespace engine
