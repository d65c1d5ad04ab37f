/// The shared look, and one-line ways to put a sprite, label, panel or button on a screen.
/// Each `add` function returns the node that it has added.
#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"

namespace engine {
class ParticleSystem;
}

namespace colours {
inline constexpr engine::Colour kText{235, 229, 190};  ///< parchment, for ordinary text
inline constexpr engine::Colour kGold{253, 208, 0};    ///< coins, costs and titles
inline constexpr engine::Colour kAmber{247, 171, 0};   ///< the values of a fight's result
}  // namespace colours

inline constexpr const char* kFont = "Thonburi";
inline constexpr const char* kDefaultFont = "";

/// The plain button that most screens put a caption on.
inline constexpr const char* kButtonFrame = "btn_magic_withc1.png";
inline constexpr const char* kButtonPressedFrame = "btn_magic_withc2.png";

engine::Vec2 windowCentre();

void loadSheets(std::initializer_list<std::string_view> files);
/// Has the loader read them ahead, for `loadSheets`.
void prefetchSheets(std::initializer_list<std::string_view> files);
void releaseSheets(std::initializer_list<std::string_view> files);

engine::Sprite* addSprite(engine::Node& parent, std::string_view frame, engine::Vec2 position,
                          int z = 0, int tag = engine::Node::kNoTag);

/// The backdrop of the screens between fights is taller than the window, which shows its foot or
/// its middle.
enum class HubBackground { Standing, Centred };
void addHubBackground(engine::Node& screen, HubBackground place = HubBackground::Standing);

/// A nine-slice picture stretched to `size`. An empty `centre` stands for its middle third.
engine::Scale9Sprite* addPanel(engine::Node& parent, std::string_view frame,
                               const engine::Rect& centre, engine::Vec2 size, engine::Vec2 position,
                               int z = 0, int tag = engine::Node::kNoTag);

struct TextStyle {
    float size = 0;
    engine::Colour colour = colours::kText;
    const char* font = kFont;
};

engine::Label* addLabel(engine::Node& parent, std::string_view text, const TextStyle& style,
                        engine::Vec2 position = {}, int z = 0, int tag = engine::Node::kNoTag);

/// Renders ahead the glyphs of any number, fraction or negative one, in this style.
void prepareNumbers(const TextStyle& style);

/// Wraps a label in a box `lines` lines high, in which its text is centred vertically.
void wrapLabel(engine::Label& label, float width, int lines,
               engine::Align align = engine::Align::Left);

/// Scales a node down, where need be, to be at most `width` wide.
void shrinkToWidth(engine::Node& node, float width);

/// Moves a centred node so that its left edge lies at `point`.
void placeLeftEdge(engine::Node& node, engine::Vec2 point);
/// Moves a centred node to the height of its centred sibling, `gap` after its right edge.
void placeAfter(engine::Node& node, const engine::Node& sibling, float gap = 0);

engine::SpriteItem* addItem(engine::Menu& menu, std::string_view normalFrame,
                            std::string_view pressedFrame, engine::Vec2 position, int tag,
                            engine::MenuItem::Handler handler, int z = 0);

/// An emitter with additive blending.
engine::ParticleSystem* addParticles(engine::Node& parent, std::string_view file,
                                     engine::Vec2 position, int z = 0,
                                     int tag = engine::Node::kNoTag);

/// Whether a point of the parent's space lies within half the node's unscaled size of its
/// position, edges included.
bool isInside(const engine::Node& node, engine::Vec2 point);
