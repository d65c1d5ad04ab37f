/*
 * Plans one property list for each language in kLanguages, with the same keys throughout and the
 * text in that language as the value.
 */
#include "tools/bake/texts/LanguageTables.h"

#include "tools/bake/core/PropertyList.h"

namespace bake {

void planLanguageTables(Plan& plan) {
    for (const std::string language : kLanguages) {
        PropertyList table = PropertyList::dictionary();
        for (const auto& [key, text] : plan.texts().all()) {
            table.set(key, text.in(language));
        }
        plan.addFile("Language/language_" + language + ".plist", table.toXml(), {"texts"});
    }
}

}  // namespace bake
