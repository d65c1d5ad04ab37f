/// The sheets of the effects that a fight may show, so that it loads no cast of a magic that
/// none of its slots holds.
#pragma once

#include <string_view>
#include <vector>

#include "Classes/battle/hud/SkillBar.h"

/// The blows of both fighters and the monsters' magic, which every fight shows.
inline constexpr std::string_view kAlwaysShownEffects[] = {"game_scene_list1.plist",
                                                           "game_scene_3d.plist"};

/// The most sheets that `effectSheetsFor` gives: each slotted magic has its own.
inline constexpr std::size_t kMostEffectSheets = std::size(kAlwaysShownEffects) + kSlotCount;

/// Every sheet that holds a fight's effects.
std::vector<std::string_view> allEffectSheets();

/// Those that always show, and those of the casts of the magics in `skills`.
std::vector<std::string_view> effectSheetsFor(const SkillSet& skills);
