/// Everything loaded from the content folder, cached by name. Whatever is missing or malformed is
/// reported to the fault log and comes back empty, so that callers need no checks of their own.
///
/// A screen that knows what it will show asks for it ahead with the prefetch calls, which decode
/// and parse on the loader's workers; the ordinary calls then take what was prefetched, waiting
/// for it if it is still on its way, and give what they would have given without it.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/files/Loader.h"
#include "engine/files/PropertyList.h"
#include "engine/graphics/Texture.h"
#include "engine/text/BitmapFont.h"

namespace engine {

class FontLibrary;

class Assets {
public:
    Assets();
    ~Assets();

    /// The root of a property-list file. The reference stays valid for the director's life.
    const PropertyList& propertyList(std::string_view file);

    /// The format of every texture loaded from now on.
    void setPixelFormat(PixelFormat format) { pixelFormat_ = format; }
    PixelFormat pixelFormat() const { return pixelFormat_; }
    /// The texture of a PNG or ".pvr.ccz" file; null when it cannot be loaded. `premultiplied`
    /// tells that the file's colours are multiplied by their alpha already.
    Ref<Texture> texture(std::string_view file, bool premultiplied = false);
    /// Drops a texture from the cache. Sprites that show it keep it.
    void forgetTexture(std::string_view file);
    /// Drops the textures that nothing uses. The frames of a loaded sheet count as a use. A
    /// prefetch that is not taken yet stays for one purge after it was last asked for, so that
    /// what a screen asks for ahead of the next one outlives the switch; a kept one stays on.
    void purge();

    /// Makes a sheet's frames available by name, each of its aliases too. Does nothing when it is
    /// loaded already. A `textureFile` takes the place of the texture that the sheet names.
    void loadSheet(std::string_view file, std::string_view textureFile = {});
    /// Takes a sheet's frames away again. Sprites that show one keep it.
    void releaseSheet(std::string_view file);
    bool hasSheet(std::string_view file) const { return sheets_.contains(file); }
    /// Drops what a prefetch of this picture or sheet holds, if nothing has taken it yet, and
    /// reports what was found missing or malformed in it; a picture that was kept instead of
    /// being asked for again may go with the next purge.
    void forgetPrefetch(std::string_view file);
    /// The same for every prefetch.
    void forgetPrefetches();
    /// Has the prefetch of this picture or sheet, if there is one, stay through every purge until
    /// it is taken or forgotten: for what a table of files forgets by itself when it is no longer
    /// needed. A picture that is loaded already, and so was not asked for again, stays in the
    /// same way, though nothing shows it.
    void keepPrefetch(std::string_view file);
    /// Whether a prefetch of this picture or sheet waits to be taken.
    bool isPrefetched(std::string_view file) const { return prefetches_.contains(file); }
    bool hasFrame(std::string_view name) const { return frames_.contains(name); }
    /// A frame of a loaded sheet.
    Frame frame(std::string_view name) const;
    /// A whole picture file as a frame.
    Frame picture(std::string_view file);
    /// A picture that `file` carries in itself as base64 text of a PNG file, gzip'd or not.
    Frame embeddedPicture(std::string_view file, std::string_view base64);

    Ref<BitmapFont> bitmapFont(std::string_view file);
    FontLibrary& fonts() { return *fonts_; }

    // Prefetching. Each does nothing for what is loaded or on its way already.

    /// Starts decoding a picture in the format that is set now, for `texture` or `picture`.
    void prefetchTexture(std::string_view file, bool premultiplied = false);
    /// Starts reading a sheet and decoding its texture, for `loadSheet` with the same arguments.
    void prefetchSheet(std::string_view file, std::string_view textureFile = {});
    /// Starts parsing a property list, for `propertyList`.
    void prefetchPropertyList(std::string_view file);
    /// Starts reading a bitmap font's file, for `bitmapFont`; its pages are pictures of their own.
    void prefetchBitmapFont(std::string_view file);

    /// Sends to graphics memory, in the order they were asked for, the textures of the prefetched
    /// pictures, up to this many bytes a frame: the rows that a worker has packed, while it packs
    /// the rest. It makes one of those textures a frame at most. A texture that is drawn before
    /// its turn is made and sent whole as it is drawn. Here, 2 MiB
    /// of 16-bit texels took 4 to 8 ms on a busy machine, which left too little of a frame for the
    /// rest.
    static constexpr std::size_t kUploadBytesPerFrame = std::size_t{1} << 20U;
    /// Called by the director at the end of each frame.
    void sendFinishedPictures();
    /// Forgets every prefetch that was not taken, once it has reported the faults that its work
    /// found: a file that was asked for is content that the game needs, shown or not. Called by
    /// the director before its loader stops.
    void dropPrefetches();

    /// How many files the game thread has read because nothing had asked for them ahead: what a
    /// screen could still prefetch. Other readers of the content add theirs.
    int readsOnTheSpot() const { return readsOnTheSpot_; }
    /// The names of the last of them, up to `kRecentReads`, oldest first.
    static constexpr std::size_t kRecentReads = 64;
    const std::deque<std::string>& lastReadOnTheSpot() const { return lastReadOnTheSpot_; }
    void countReadOnTheSpot(std::string_view file);

private:
    /// What a worker makes of a picture, or of a sheet and its texture.
    struct Decoded {
        /// Null for a picture, and for a sheet that cannot be read.
        PropertyList sheet;
        /// The picture, or the sheet's texture.
        std::string texturePath;
        /// The texture's own, which do not count when the texture is loaded already.
        std::vector<std::string> textureFaults;
    };
    /// The texels of a prefetch, which the game thread may take before the job is done. The
    /// worker writes the rest before it begins the texels.
    struct Streamed {
        std::string texturePath;
        /// As the sheet tells of its texture.
        bool premultiplied = false;
        TexelStream texels;
    };
    struct Prefetch {
        PixelFormat format = PixelFormat::RGBA8888;
        bool premultiplied = false;
        std::string textureFile;
        std::shared_ptr<Streamed> streamed = std::make_shared<Streamed>();
        Job<Decoded> job;
        Ref<Texture> texture;
        bool outlivedPurge = false;
        bool keptUntilForgotten = false;
    };

    /// A property list from its prefetch or its file.
    PropertyList uncachedList(std::string_view file);
    /// True when `file` is on its way already, which then outlives the next purge as if new.
    bool askedAgain(std::string_view file);
    static Frame wholePicture(std::string_view name, const Ref<Texture>& texture);
    /// The prefetch of this file if it was asked for in the same form; it is taken either way.
    std::optional<Prefetch> takePrefetch(std::string_view file, bool premultiplied,
                                         std::string_view textureFile);
    /// The texture of a decode that is done, or that has begun; made once, and then sent in its
    /// turn. Null once the decode has failed.
    Ref<Texture> textureOf(Prefetch& prefetch);
    /// Reports what the work of a prefetch that is never to be taken found.
    void reportUntaken(std::string_view file, Prefetch& prefetch);
    /// What `loadSheet` does with the sheet's property list and texture.
    void addFrames(std::string_view file, const PropertyList& sheet, const Ref<Texture>& pixels);

    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    PixelFormat pixelFormat_ = PixelFormat::RGBA8888;
    ByName<PropertyList> propertyLists_;
    ByName<Ref<Texture>> textures_;
    /// Loaded pictures that stay through purges until they are forgotten.
    std::set<std::string, std::less<>> keptTextures_;
    ByName<Frame> frames_;
    ByName<std::vector<std::string>> sheets_;
    ByName<Ref<BitmapFont>> bitmapFonts_;
    std::unique_ptr<FontLibrary> fonts_;

    ByName<Prefetch> prefetches_;
    /// The prefetches whose texture is not made yet, in the order they were asked for.
    std::deque<std::string> prefetchOrder_;
    /// Parsed lists are small, so they stay until they are taken; so do fonts.
    ByName<Job<PropertyList>> prefetchedLists_;
    ByName<Job<BitmapFont::Description>> prefetchedFonts_;
    /// Made and not yet sent, in the order they were asked for.
    std::deque<Ref<Texture>> unsent_;
    int readsOnTheSpot_ = 0;
    std::deque<std::string> lastReadOnTheSpot_;
};

/// The living director's assets.
Assets& assets();

}  // namespace engine
