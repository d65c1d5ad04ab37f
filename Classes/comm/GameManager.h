/// The one way from a screen to another.
#pragma once

#include "engine/core/Geometry.h"

enum SCENE_ID : int {
    SCENE_MAIN,  ///< the title screen
    SCENE_MAP,
    SCENE_LEVEL,  ///< the level selection of one area
    SCENE_GAME,   ///< a fight
    SCENE_MAGIC,
    SCENE_HERO,
    SCENE_FUBEN,  ///< the dungeon list
    SCENE_FAIL,
    SCENE_SHOP,
    SCENE_WIN,
    SCENE_SUCCESS,  ///< the achievement list
    SCENE_HELP,
    SCENE_WC,  ///< the start (welcome) scene
};

/// Each overload serves the screens whose factories take its arguments (Screens.h lists them). Any
/// other id is logged and changes nothing. The switch takes effect at the next frame.
class GameManager {
public:
    static GameManager* sharedGameManager();

    /// The id of the last scene that was built.
    SCENE_ID getCurrentScene() const { return current_; }

    /// SCENE_MAIN, SCENE_FUBEN, SCENE_SUCCESS, SCENE_HELP and SCENE_WC.
    void runSceneWithID(SCENE_ID id);
    /// SCENE_MAP and SCENE_LEVEL.
    void runSceneWithID(SCENE_ID id, int areaTag);
    /// SCENE_HERO.
    void runSceneWithID(SCENE_ID id, bool showBack);
    /// SCENE_MAGIC (the flag shows its back button) and SCENE_SHOP (the flag embeds it).
    void runSceneWithID(SCENE_ID id, int tab, bool flag);
    /// SCENE_GAME: dungeon flag, area tag, entry index and difficulty.
    void runSceneWithID(SCENE_ID id, bool bFuben, int iLevel, int iWitchLevel, int iStarCount);

    /// SCENE_WIN and SCENE_FAIL. The fade lasts one second, whatever `duration` says.
    void runSceneWithIDByTransitionFade(SCENE_ID id, float duration, const engine::Colour& colour,
                                        int iLevel, int iWitchLevel, int iRound, int iMaxCombo,
                                        bool bFuben, int iStarCount, bool bFirstClear);

private:
    GameManager() = default;

    /// Shows the screen of this id whose factory takes exactly these values, if there is one.
    template <class... Values>
    void serve(SCENE_ID id, Values... values);
    /// Builds a scene with `factory` and has it replace the running one.
    template <class Factory, class... Args>
    void show(SCENE_ID id, Factory factory, Args... args);

    SCENE_ID current_ = SCENE_WC;
};
