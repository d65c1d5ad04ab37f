/*
 * Puts notes on the battle that explain a marked tile, an active magic, or the states of the
 * monster and the hero. Each note picks a text key or description, looks up the words and lays
 * them out on a panel frame. The tile bubble is handed back to the caller, whereas the other notes
 * carry tags by which removeAll finds them. The two status panels share addStatusPanel and
 * addStatusRow.
 */
#include "Classes/battle/hud/Explanations.h"

#include "Classes/battle/rules/BoardGeometry.h"
#include "Classes/comm/CommFunc.h"
#include "Classes/comm/MagicDescription.h"
#include "Classes/comm/MagicTable.h"
#include "Classes/comm/Widgets.h"

using namespace engine;

namespace explanations {
namespace {

constexpr const char* kPanelFrame = "game_shuoming_shang.png";
/// A text keeps just clear of its note's rim.
constexpr float kIndent = 5;
constexpr float kMargins = 8;
constexpr float kStatusPanelDrop = 150;
constexpr float kStatusRowPitch = 30;

const char* markName(const TileState& tile) {
    // A lock is named before anything else on the tile: a locked ice tile is explained as "lock",
    // not as "ice".
    if (tile.iLockNum != 0) {
        return "lock";
    }
    switch (tile.eleName) {
        case SNAME_MAGIC_DU: return "du";
        case SNAME_MAGIC_ICE: return "ice";
        case SNAME_MAGIC_HUO: return "fire";
        case SNAME_MAGIC_XURUO: return "xuruo";
        case SNAME_ELE_JIAN: return "curse_jian";
        case SNAME_ELE_DUN: return "curse_hudun";
        default: return "curse_xue";  // mana is never cursed
    }
}

/// Fills a note with small print, leaving `headroom` free at its top.
void addBody(Node& note, const std::string& text, float headroom) {
    Label* body = addLabel(note, text, {17}, {kIndent, 0});
    body->setAnchor({0, 0});
    // The text box starts at the note's lower left, so what is taken off its height stays free at
    // the top. In a note of 200 by 100 with a headroom of 30 the box is 192 by 70, and 3 remain
    // free at its right.
    body->setBox(note.size() - Vec2{kMargins, headroom}, Align::Left, VerticalAlign::Centre);
}

/// Adds a layer with a panel flush against one edge of the window, and returns the panel.
Sprite& addStatusPanel(Node& battle, bool atRightEdge, int z, int tag) {
    // The tag sits on the layer, not on the panel, so that removing the tag takes the panel and
    // all its rows along.
    Sprite* panel = addSprite(*battle.add(make<Layer>(), z, tag), kPanelFrame, {});
    const float inset = panel->width() / 2;
    panel->setPosition(
        {atRightEdge ? windowSize().x - inset : inset, windowSize().y - kStatusPanelDrop});
    return *panel;
}

void addStatusRow(const Sprite& panel, float y, const Status& status, float pictureScale) {
    // Rows are added to the panel's layer as its siblings, so they use the layer's coordinates and
    // are not placed within the panel.
    Node& layer = *panel.parent();
    const float x = panel.bounds().x + 30;
    addSprite(layer, status.picture, {x, y})->setScale(pictureScale);
    // Weakness and stun get the red dot, and every other status the green one.
    const bool harmful = status.tag == TAG_HERO_XURUO || status.tag == TAG_BOSS_DIZZY;
    const char* dot = harmful ? "game_shuoming_red.png" : "game_shuoming_green.png";
    placeLeftEdge(*addSprite(layer, dot, {}), {x + 18, y});
    placeLeftEdge(*addLabel(layer, CommFunc::getLocalString(status.textKey), {14}), {x + 20, y});
}

}  // namespace

Node& addTileBubble(Node& battle, const TileState& tile, int cell) {
    Sprite* bubble = addSprite(battle, kBubbleFrame, {}, depth::kBubble);
    // The place depends on the bubble's size, which is known once the sprite exists.
    bubble->setPosition(board::bubbleCentre(cell, bubble->size()));
    const std::string textKey = std::string("game_boss_jineng_shuoming_") + markName(tile);
    addBody(*bubble, CommFunc::getLocalString(textKey), 0);
    return *bubble;
}

void initShuoMingJIneng(Node& battle, int magic) {
    const MagicDescription words =
        describeMagic(ZHUDONG_SCENE, magic, magicLevel(ZHUDONG_SCENE, magic));
    Sprite* panel = addSprite(battle, kPanelFrame, {windowCentre().x, 180}, depth::kStatus,
                              TAG_JINENG_SHUOMING);
    Label* title = addLabel(*panel, words.title, {27, colours::kGold});
    title->setPosition({panel->width() / 2, panel->height() - title->height() / 2});
    // The 30 units kept free at the top make room for the title.
    addBody(*panel, words.effect, 30);
}

void addMonsterPanel(Node& battle) {
    const Sprite& panel = addStatusPanel(battle, true, depth::kMonsterPanel, TAG_BOSS_SHUOMING);
    addStatusRow(panel, panel.y(), {TAG_BOSS_DIZZY, kStunPicture, "game_boss_zhuangtai_shuoming"},
                 0.4f);
}

void addHeroPanel(Node& battle, std::span<const Status> statuses) {
    const Sprite& panel = addStatusPanel(battle, false, depth::kHeroPanel, TAG_HERO_SHUOMING);
    // The first row lies 22 below the panel's top and each further one 30 lower: with the top at
    // 500, at 478, 448 and 418.
    float y = panel.bounds().top() - 22;
    for (const Status& status : statuses) {
        addStatusRow(panel, y, status, 0.3f);
        y -= kStatusRowPitch;
    }
}

void removeAll(Node& battle) {
    for (const int tag :
         {TAG_ELE_SHUOMING, TAG_JINENG_SHUOMING, TAG_BOSS_SHUOMING, TAG_HERO_SHUOMING}) {
        battle.removeChild(tag);
    }
}

}  // namespace explanations
