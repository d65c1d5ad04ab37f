/// What all pictures share (palette, parts, styles and texts), and the cutting of one picture
/// out of its source file into a document that stands alone.
#pragma once

#include <filesystem>

#include "tools/bake/core/Palette.h"
#include "tools/bake/core/SvgFile.h"
#include "tools/bake/core/SvgRenderer.h"
#include "tools/bake/core/Texts.h"

namespace bake {

class SvgLibrary {
public:
    SvgLibrary(const Palette& palette, const Texts& texts) : palette_(palette), texts_(texts) {}

    /// Parse a source, with the palette's colours filled in.
    SvgFile load(const std::filesystem::path& path) const;
    SvgFile parse(const std::string& text, const std::string& fileName) const;

    /// Offers everything in the file that has an id to every picture.
    void addParts(const SvgFile& file);
    /// Lets every picture show this file's pictures, by their names.
    void addPictures(const SvgFile& file);
    void addStyleSheet(const std::filesystem::path& path);

    /// A document of the picture and of just the parts that it uses. `picture` is any `<svg>`
    /// with a width and a height; ids are looked up in it, then in `file`, then among the parts,
    /// then among the pictures.
    /// With a language, `{{key}}` becomes that text and `data-lang` selects elements.
    SvgDocument compose(const SvgFile& file, const XmlNode& picture,
                        const std::string& language = "") const;

private:
    void localise(XmlNode& node, const std::string& language) const;
    /// The element, and the file in which the ids that it uses are looked up first.
    std::pair<const XmlNode*, const SvgFile*> findById(const std::string& id, const SvgFile& file,
                                                       const Location& usedAt) const;

    const Palette& palette_;
    const Texts& texts_;
    std::vector<SvgFile> partFiles_;  ///< Keeps what `parts_` points to.
    std::map<std::string, const XmlNode*> parts_;
    std::map<std::string, std::shared_ptr<const SvgFile>> filesByPicture_;
    std::string style_;
};

}  // namespace bake
