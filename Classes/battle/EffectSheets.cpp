#include "Classes/battle/EffectSheets.h"

#include <algorithm>

#include "Classes/comm/Magics.h"
#include "Classes/comm/TextFormat.h"
#include "engine/Assets.h"

namespace {

/// These hold the blows of both fighters and the monsters' magic, which every fight shows.
constexpr std::string_view kAlwaysShown[] = {"game_scene_list1.plist", "game_scene_3d.plist"};

bool holdsFrame(std::string_view sheet, const std::string& frame) {
    return !engine::assets().propertyList(sheet)["frames"][frame].isNull();
}

}  // namespace

std::vector<std::string_view> effectSheetsFor(const SkillSet& skills) {
    std::vector<std::string_view> sheets(std::begin(kAlwaysShown), std::end(kAlwaysShown));
    const auto need = [&sheets](const FrameEffect& effect) {
        const std::string frame = formatText(effect.format, effect.first);
        for (const std::string_view sheet : kEffectSheets) {
            if (std::ranges::find(sheets, sheet) == sheets.end() && holdsFrame(sheet, frame)) {
                sheets.push_back(sheet);
            }
        }
    };
    for (const SkillSet::Skill& skill : skills.slots) {
        if (!isMagicId(ZHUDONG_SCENE, skill.magic)) {
            continue;
        }
        for (const CastSprite& sprite : activeMagic(skill.magic).animation) {
            for (const auto& effect : {sprite.opening, sprite.loop}) {
                if (effect) {
                    need(*effect);
                }
            }
        }
    }
    return sheets;
}
