/// What the hero screen, the magic screen and their two upgrade dialogs have in common.
#pragma once

#include "Classes/comm/Wallet.h"
#include "Classes/comm/Widgets.h"

inline constexpr const char* kLockedButtonFrame = "btn_lock.png";
inline constexpr const char* kUpgradePanelFrame = "equip_upgrade_bg.png";

/// Goes back to where the last fight was chosen: its area, or the dungeon list.
void returnToLastFight();

/// Adds a label with its lower left corner on `corner`.
engine::Label* addCornerLabel(engine::Node& parent, std::string_view text, const TextStyle& style,
                              engine::Vec2 corner);
/// Adds a rule whose lower left corner lies `drop` of its own heights below `point`.
engine::Sprite* addSeparator(engine::Node& parent, engine::Vec2 point, float drop);
/// Has the arrow from the present level to the next swing about its position.
void swing(engine::Node& arrow);
/// Adds the price in coins and in diamonds. An amount that the player lacks is in `shortColour`.
void addCostRow(engine::Node& parent, Price price, engine::Vec2 corner, engine::Colour shortColour);

float guideTextWidth();
/// Ends a guide by sending the player to the map tab: the text box makes way, a hole the size of
/// `holeFrame` opens over the tab, and the hand points at it.
void guideToMapTab(engine::Node& screen, std::string_view holeFrame);
/// Lifts the guide's text box clear of the bottom tab bar.
void raiseGuideText(engine::Node& screen);
