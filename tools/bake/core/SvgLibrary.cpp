/*
 * Builds, from one picture, an SVG text that stands alone and holds what the picture refers to.
 * Parts, pictures and style sheets are registered first; compose then copies the picture, settles
 * its language, collects the ids it mentions and pulls in elements until none is left open. Pulled
 * elements go through the same steps, so chains of references are followed to their end.
 * Registered files are held here because the lookups are pointers into their parsed trees.
 */
#include "tools/bake/core/SvgLibrary.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "tools/bake/core/Files.h"
#include "tools/bake/core/Strings.h"

namespace bake {
namespace {

constexpr int kLargestSide = 4096;

struct Reference {
    std::string id;
    Location where;
    const SvgFile* file;  ///< Where the id is looked up first.
};

/// The ids that a document has so far, and those that it refers to.
struct Links {
    std::set<std::string> defined;
    std::vector<Reference> wanted;

    // Collects the ids in url(#...) references. In "url(#glow)" the match is at 0, the id starts
    // at 5 and the bracket is at 9, so the four characters "glow" are taken. Stepping past the
    // opening keeps the next search from finding the same match again.
    void scanUrls(const std::string& text, const Location& where, const SvgFile& file) {
        constexpr std::string_view kOpening = "url(#";
        for (size_t at = text.find(kOpening); at != std::string::npos;
             at = text.find(kOpening, at)) {
            at += kOpening.size();
            wanted.push_back({text.substr(at, text.find(')', at) - at), where, &file});
        }
    }

    void scan(const XmlNode& tree, const SvgFile& file) {
        tree.visit([&](const XmlNode& node) {
            scanUrls(node.text, node.where, file);
            for (const auto& [name, value] : node.attributes) {
                if (name == "id") {
                    defined.insert(value);
                } else if (name == "href" && value.starts_with('#')) {
                    wanted.push_back({value.substr(1), node.where, &file});
                } else {
                    scanUrls(value, node.where, file);
                }
            }
        });
    }
};

int sideOf(const XmlNode& picture, const std::string& name) {
    if (!picture.attributes.contains(name)) {
        throw BakeError(picture.where, "a picture needs a " + name);
    }
    const double side = parseNumber(picture.attribute(name), picture.where);
    if (side < 1 || side > kLargestSide) {
        throw BakeError(picture.where, fmt::format("the {} must be 1 to {}", name, kLargestSide));
    }
    // Rounded up so that a fractional size loses no edge: 10.2 gives 11. The limit is a whole
    // number, so rounding cannot pass it.
    return int(std::ceil(side));
}

/// A group that hands down what the file's root sets for all its pictures.
XmlNode groupLike(const XmlNode& root) {
    XmlNode group{"g", "", root.attributes, {}, root.where};
    for (const char* name : {"id", "width", "height", "viewBox"}) {
        group.attributes.erase(name);
    }
    return group;
}

// With data-lang "en ja" the node stays for ja and goes for zh. An empty list keeps it for every
// language, while an empty language drops any node that has a list.
bool isForAnotherLanguage(const XmlNode& node, const std::string& language) {
    const std::vector<std::string> languages = splitWords(node.attribute("data-lang"));
    return !languages.empty() && std::ranges::find(languages, language) == languages.end();
}

}  // namespace

SvgFile SvgLibrary::load(const std::filesystem::path& path) const {
    return parse(readFile(path), path);
}

SvgFile SvgLibrary::parse(const std::string& text, const std::string& fileName) const {
    return SvgFile(parseXml(palette_.substitute(text, fileName), fileName));
}

void SvgLibrary::addParts(const SvgFile& file) {
    // The copy shares the parsed tree, so the pointers put into parts_ stay valid when the
    // caller's file is gone and when this vector grows.
    partFiles_.push_back(file);
    style_ += file.style();
    for (const auto& [id, element] : file.elementsById()) {
        const auto [part, isNew] = parts_.emplace(id, element);
        if (!isNew) {
            throw BakeError(element->where, fmt::format("the part #{} is already drawn at {}", id,
                                                        part->second->where.toString()));
        }
    }
}

void SvgLibrary::addPictures(const SvgFile& file) {
    const auto kept = std::make_shared<const SvgFile>(file);
    for (const XmlNode* picture : file.pictures()) {
        filesByPicture_.emplace(picture->attribute("id"), kept);
    }
}

void SvgLibrary::addStyleSheet(const std::filesystem::path& path) {
    style_ += palette_.substitute(readFile(path), path);
}

SvgDocument SvgLibrary::compose(const SvgFile& file, const XmlNode& picture,
                                const std::string& language) const {
    Links links;
    // Works on a copy, so the source trees stay unchanged for other pictures. The language is
    // settled before the scan, so that references in dropped elements pull nothing in.
    const auto adopt = [&](XmlNode node, const SvgFile& home) {
        localise(node, language);
        links.scan(node, home);
        return node.toString();
    };
    XmlNode group = groupLike(file.root());
    group.children.push_back(picture);
    const std::string body = adopt(std::move(group), file);
    // The file's own rules come last, so they win over shared ones of equal specificity.
    const std::string style = style_ + file.style();
    links.scanUrls(style, picture.where, file);

    std::string definitions;
    while (!links.wanted.empty()) {
        const Reference reference = links.wanted.back();
        links.wanted.pop_back();
        // An adopted element defines the id it was fetched for, so it is not fetched twice and
        // circular references come to an end.
        if (!links.defined.contains(reference.id)) {
            const auto [element, home] = findById(reference.id, *reference.file, reference.where);
            definitions += adopt(*element, *home);
        }
    }

    const int width = sideOf(picture, "width");
    const int height = sideOf(picture, "height");
    return {fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" )"
                        R"(class="lang-{}"><style>{}</style>{}<defs>{}</defs></svg>)",
                        width, height, language, escapeXml(style), body, definitions),
            width, height, picture.where};
}

void SvgLibrary::localise(XmlNode& node, const std::string& language) const {
    for (size_t at = node.text.find("{{"); at != std::string::npos; at = node.text.find("{{", at)) {
        const size_t end = node.text.find("}}", at);
        if (end == std::string::npos || language.empty()) {
            throw BakeError(node.where,
                            "a text is written {{key}}, in a picture named with {lang}");
        }
        // For {{hp}} at 0 the end is found at 4: the key is the two characters from 2 on, and six
        // characters are replaced.
        const std::string& words =
            texts_.at(node.text.substr(at + 2, end - at - 2), node.where).in(language);
        node.text.replace(at, end + 2 - at, words);
        // Skips the inserted words, so that braces inside a translation are not expanded in turn.
        at += words.size();
    }
    // Dropped before the descent, so that keys inside another language's elements are not looked
    // up.
    std::erase_if(node.children,
                  [&](const XmlNode& child) { return isForAnotherLanguage(child, language); });
    for (XmlNode& child : node.children) {
        localise(child, language);
    }
}

std::pair<const XmlNode*, const SvgFile*> SvgLibrary::findById(const std::string& id,
                                                               const SvgFile& file,
                                                               const Location& usedAt) const {
    for (const auto* elements : {&file.elementsById(), &parts_}) {
        if (const auto found = elements->find(id); found != elements->end()) {
            return {found->second, &file};
        }
    }
    if (const auto found = filesByPicture_.find(id); found != filesByPicture_.end()) {
        return {found->second->elementsById().at(id), found->second.get()};
    }
    throw BakeError(usedAt, "there is no part #" + id);
}

}  // namespace bake
