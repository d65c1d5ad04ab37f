/*
 * Builds lists of effect sheets that begin with the ones always shown and then add those of the
 * magics, each named once. The lists hold views, so the names in the magic tables must outlive
 * them.
 */
#include "Classes/battle/EffectSheets.h"

#include <algorithm>

#include "Classes/comm/Magics.h"

namespace {

// A magic with no effect sheet has a null here and adds nothing.
void addOnce(std::vector<std::string_view>& sheets, const char* sheet) {
    if (sheet != nullptr && std::ranges::find(sheets, sheet) == sheets.end()) {
        sheets.emplace_back(sheet);
    }
}

}  // namespace

std::vector<std::string_view> allEffectSheets() {
    std::vector<std::string_view> sheets(std::begin(kAlwaysShownEffects),
                                         std::end(kAlwaysShownEffects));
    for (const ActiveMagic& magic : kActiveMagics) {
        addOnce(sheets, magic.effectSheet);
    }
    return sheets;
}

std::vector<std::string_view> effectSheetsFor(const SkillSet& skills) {
    std::vector<std::string_view> sheets(std::begin(kAlwaysShownEffects),
                                         std::end(kAlwaysShownEffects));
    for (const SkillSet::Skill& skill : skills.slots) {
        // Checked before the lookup, so that a slot without an active magic's id never reaches
        // `activeMagic`.
        if (isMagicId(ZHUDONG_SCENE, skill.magic)) {
            addOnce(sheets, activeMagic(skill.magic).effectSheet);
        }
    }
    return sheets;
}
