/// `scene ID ARG...`: switches to a screen, with the arguments of its factory.

#include <map>

#include "Classes/comm/GameManager.h"
#include "tools/drive/Commands.h"

namespace {

/// Switches by the overload that takes these values.
template <SCENE_ID Id, class... Values>
void run(Values... values) {
    GameManager::sharedGameManager()->runSceneWithID(Id, values...);
}

void fadeToResult(SCENE_ID id, bool bFuben, int iLevel, int iWitchLevel, int iRound, int iMaxCombo,
                  int iStarCount, bool bFirstClear) {
    constexpr float kSeconds = 1;
    GameManager::sharedGameManager()->runSceneWithIDByTransitionFade(
        id, kSeconds, engine::kBlack, iLevel, iWitchLevel, iRound, iMaxCombo, bFuben, iStarCount,
        bFirstClear);
}

void runFail(bool bFuben, int iLevel, int iWitchLevel, int iRound, int iMaxCombo) {
    fadeToResult(SCENE_FAIL, bFuben, iLevel, iWitchLevel, iRound, iMaxCombo, 0, false);
}

void runWin(bool bFuben, int iLevel, int iWitchLevel, int iRound, int iMaxCombo, int iStarCount,
            bool bFirstClear) {
    fadeToResult(SCENE_WIN, bFuben, iLevel, iWitchLevel, iRound, iMaxCombo, iStarCount,
                 bFirstClear);
}

}  // namespace

void sceneCommand(HeadlessGame& game, Arguments& words, Json& /*answer*/) {
    static const std::map<int, ParsedCall> kScreens = {
        {SCENE_MAIN, parsedCall(+[] { run<SCENE_MAIN>(); })},
        {SCENE_MAP, parsedCall(+[](int area) { run<SCENE_MAP>(area); })},
        {SCENE_LEVEL, parsedCall(+[](int area) { run<SCENE_LEVEL>(area); })},
        {SCENE_GAME, parsedCall(+[](bool bFuben, int iLevel, int iWitchLevel, int iStarCount) {
             run<SCENE_GAME>(bFuben, iLevel, iWitchLevel, iStarCount);
         })},
        {SCENE_MAGIC, parsedCall(+[](int tab, bool back) { run<SCENE_MAGIC>(tab, back); })},
        {SCENE_HERO, parsedCall(+[](bool back) { run<SCENE_HERO>(back); })},
        {SCENE_FUBEN, parsedCall(+[] { run<SCENE_FUBEN>(); })},
        {SCENE_FAIL, parsedCall(runFail)},
        {SCENE_SHOP, parsedCall(+[](int tab, bool embedded) { run<SCENE_SHOP>(tab, embedded); })},
        {SCENE_WIN, parsedCall(runWin)},
        {SCENE_SUCCESS, parsedCall(+[] { run<SCENE_SUCCESS>(); })},
        {SCENE_HELP, parsedCall(+[] { run<SCENE_HELP>(); })},
        {SCENE_WC, parsedCall(+[] { run<SCENE_WC>(); })},
    };
    const int id = words.next<int>();
    const auto screen = kScreens.find(id);
    if (screen == kScreens.end()) {
        throw CommandError("there is no scene " + std::to_string(id));
    }
    const auto switchScreen = screen->second(words);
    game.finishStart();
    switchScreen();
}
