/// The notes that explain whatever lies under the finger.
#pragma once

#include <span>

#include "Classes/battle/hud/StatusIcons.h"
#include "Classes/battle/rules/TileState.h"

namespace explanations {

inline constexpr const char* kBubbleFrame = "game_shuoming_xia.png";

/// Explains the mark on a tile. The bubble has no tag, and stays until the caller removes it.
engine::Node& addTileBubble(engine::Node& battle, const TileState& tile, int cell);

/// Explains an active magic (jineng) at its stored level.
void initShuoMingJIneng(engine::Node& battle, int magic);
void addMonsterPanel(engine::Node& battle);
void addHeroPanel(engine::Node& battle, std::span<const Status> statuses);

/// Removes the three panels, and the bubble tagged TAG_ELE_SHUOMING.
void removeAll(engine::Node& battle);

}  // namespace explanations
