/// The sheets of the effects that a fight may show, so that it loads no cast of a magic that
/// none of its slots holds.
#pragma once

#include <string_view>
#include <vector>

#include "Classes/battle/hud/SkillBar.h"

/// Every sheet that holds a fight's effects.
inline constexpr std::string_view kEffectSheets[] = {
    "game_scene_list1.plist", "game_scene_list2.plist", "game_scene_list3.plist",
    "game_scene_3d.plist"};

/// The blows, the monsters' magic and the casts of the magics in `skills`. A cast's other
/// effects, such as a shield that shatters, are on the sheet of its first frame.
std::vector<std::string_view> effectSheetsFor(const SkillSet& skills);
