/// One tile of the board: its state, and the nodes that show it, its mark and its part in a link.
/// Its picture changes through the sprite's own `setFrame` (the battle's `changeImg`).
#pragma once

#include "Classes/battle/rules/TileState.h"
#include "engine/scene/Sprite.h"

class GameScene;

namespace engine {
class Label;
}

class EleSprite : public engine::Sprite, public TileState {
public:
    /// A tile at rest in a cell, added to the scene's board.
    static engine::Ref<EleSprite> createSprite(GameScene& scene, ELE_NAME kind, int cell);

    EleSprite(GameScene& scene, ELE_NAME kind);
    /// Renders the glyphs of every countdown that a tile may show.
    static void prepareGlyphs();

    /// Makes it the tile of the cell on which it has come to rest.
    void settleIn(int cell);

    // The link.

    /// Selects it, and shows it animated and glowing.
    void joinLink();
    /// Takes the link's look away, but leaves it selected.
    void shedLinkLook();
    void leaveLink();
    void setGlow(int opacity);

    // The monster's marks. Each replaces whatever mark the tile carried.

    void lock();
    void curse();
    void enchant(MAGIC_TYPE type);
    /// Shows the mark's countdown as it stands now, and drops a lock that has run out.
    void showCountdown();

    // Removal and fall.

    /// Selects it for the next removal, and takes its mark away.
    void markForRemoval();
    void takeOffBoard();
    /// Readies it to fall `rows` rows, to the height `targetY`.
    void aimFall(int rows, float targetY);
    /// Starts the fall, if it has been readied for one. Every fall takes the same time.
    void eleDown();

protected:
    void update(float /*seconds*/) override { updateEleSelf(); }

private:
    void eleRock();
    void updateEleSelf();
    void createGuang();
    /// Takes its mark along. A magic bounces with the tile; a lock or a curse does not.
    void eleChildDown();
    void eleDownEnd();
    void clearMark();
    void addCountLabel();
    engine::Action slide() const;
    engine::Action drop() const;

    GameScene& pScene;
    engine::Ref<engine::Sprite> spLock;
    engine::Ref<engine::Sprite> spCurse;
    engine::Ref<engine::Sprite> spRock;   ///< stands in for the tile while it is linked
    engine::Ref<engine::Sprite> spGuang;  ///< the glow under a linked tile
    engine::Ref<engine::Node> lzMagic;    ///< the particles (lizi) on a magic tile
    engine::Ref<engine::Label> ttfNum;    ///< the mark's countdown
    float fTargetY = 0;
    int iDropIndex = 0;  ///< rows to fall
    int iFrame = 0;      ///< the frame that `spRock` shows
};
