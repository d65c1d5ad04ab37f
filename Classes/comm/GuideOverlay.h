/// The pieces of a guide: a mask that dims all but its holes, a text box, and a pointing hand.
/// They are children of the guided screen, found again by their tags. None but the text box takes
/// touches: each handler of the screen applies its own gates.
#pragma once

#include <optional>
#include <string>

#include "Classes/comm/Widgets.h"
#include "engine/scene/CutoutNode.h"

inline constexpr int TAG_HELP_TEXTBOX = 303;  ///< inside TAG_HELP_MENU
inline constexpr int TAG_HELP_TEXT = 305;
inline constexpr int TAG_HELP_HAND = 306;
inline constexpr int TAG_HELP_MENU = 307;
inline constexpr int TAG_HELP_ARROW = 308;
inline constexpr int TAG_HELP_RINGS = 310;
inline constexpr int TAG_HELP_OVERLAY = 1500;

namespace guide {

inline constexpr int kMaskZ = 19;
inline constexpr int kZ = 20;
/// Where the text box stands unless it would cover what the guide points at.
inline constexpr float kTextBoxY = 200;

/// Dims the whole screen, in place of any earlier mask. Holes are cut into the result, the clip
/// (`TAG_HELP_CLIP`), which needs no tag: it is the only child of `TAG_HELP_OVERLAY`.
engine::CutoutNode* showMask(engine::Node& screen);
/// The same with one hole.
engine::CutoutNode* showMask(engine::Node& screen, std::string_view holeFrame, engine::Vec2 at);
/// A mask that can take no holes, over `size` of the screen from its lower left corner.
void dim(engine::Node& screen, engine::Vec2 size);
/// Cuts out the box of a picture centred on `at`.
engine::Sprite* cutHole(engine::CutoutNode& mask, std::string_view frame, engine::Vec2 at);

/// Adds the text box with the localised text of `textKey`, centred at the height `y` or else
/// resting on the window's lower edge. Without a `textWidth` the text fills the box.
engine::SpriteItem* addTextBox(engine::Node& screen, const std::string& textKey,
                               std::optional<float> y, engine::MenuItem::Handler onTap = {},
                               std::optional<float> textWidth = {});
/// Adds the bobbing arrow in the text box's corner, which asks for a tap.
engine::Sprite* addArrow(engine::Node& screen);
/// Adds the hand with its fingertip on `at`.
engine::Sprite* addHand(engine::Node& screen, engine::Vec2 at);
/// Adds three rings that spread from `at`.
engine::Node* addRings(engine::Node& screen, engine::Vec2 at);

/// A piece by its tag, the text box included; null when the screen has none.
engine::Node* piece(const engine::Node& screen, int tag);

// These do nothing about pieces that the screen does not have.

/// Shows the localised text of `textKey`.
void setText(engine::Node& screen, const std::string& textKey);
/// Moves the text box, its text and its arrow to another height.
void moveTextBox(engine::Node& screen, float y);
void setShown(engine::Node& screen, std::initializer_list<int> tags, bool shown);
/// Shows the hand standing still at `at`.
void pointAt(engine::Node& screen, engine::Vec2 at);
/// Shows the hand dragging from one point to another, again and again.
void showDrag(engine::Node& screen, engine::Vec2 from, engine::Vec2 to);
/// Removes every piece.
void remove(engine::Node& screen);

}  // namespace guide
