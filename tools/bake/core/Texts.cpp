/*
 * Stores each text under its block's name, with one wording per language. Unknown keys, unknown
 * languages and repeated names become errors that carry the place concerned.
 */
#include "tools/bake/core/Texts.h"

#include "tools/bake/core/Strings.h"

namespace bake {

const std::string& Text::in(const std::string& language) const {
    const auto found = byLanguage.find(language);
    if (found == byLanguage.end()) {
        throw BakeError(where, "there is no language \"" + language + "\"");
    }
    return found->second;
}

Text parseText(const Block& block) {
    Text text{block.where, {}};
    for (const char* language : kLanguages) {
        // Neither replacement produces a backslash, so the second cannot act on what the first has
        // put in.
        text.byLanguage[language] =
            replaceAll(replaceAll(block.at(language).value, "\\n", "\n"), "\\s", " ");
    }
    return text;
}

void Texts::add(const Block& block) {
    // Must name the same languages as kLanguages, which parseText goes through.
    block.allowOnly({"en", "zh", "ja"});
    const auto [text, isNew] = texts_.emplace(block.name, parseText(block));
    if (!isNew) {
        throw BakeError(block.where, "the text [" + block.name + "] is already written at " +
                                         text->second.where.toString());
    }
}

const Text& Texts::at(const std::string& key, const Location& usedAt) const {
    const auto found = texts_.find(key);
    if (found == texts_.end()) {
        throw BakeError(usedAt, "there is no text [" + key + "]");
    }
    return found->second;
}

}  // namespace bake
