/// `scene ID ARG...`: switches to a screen, with the arguments of its factory.

#include <map>

#include "Classes/comm/Screens.h"
#include "tools/drive/Commands.h"

namespace {

constexpr float kFadeSeconds = 1;

// The defaults let screens that pass no star count or first clear use the same function. bFuben
// comes early here, as in the command, but late in the call below.
void fadeTo(SCENE_ID id, bool bFuben, int iLevel, int iWitchLevel, int iRound, int iMaxCombo,
            int iStarCount = 0, bool bFirstClear = false) {
    GameManager::sharedGameManager()->runSceneWithIDByTransitionFade(
        id, kFadeSeconds, engine::kBlack, iLevel, iWitchLevel, iRound, iMaxCombo, bFuben,
        iStarCount, bFirstClear);
}

/// Reads the arguments of the screen's factory, and switches by the overload that takes them.
template <bool Fades, class... Parameters>
ParsedCall switchTo(const screens::Screen<Fades, Parameters...>& screen) {
    // The id is copied out, so the stored call does not depend on the screen object.
    const SCENE_ID id = screen.id;
    return [id](Arguments& words) -> std::function<void()> {
        // The words are read while this closure is being made, not when it is called, so errors
        // show before anything is switched.
        return [id, values = words.read<Parameters...>()] {
            std::apply(
                [id](Parameters... arguments) {
                    // Decided at compile time, so each screen's parameters need to fit only the
                    // one call it uses.
                    if constexpr (Fades) {
                        fadeTo(id, arguments...);
                    } else {
                        GameManager::sharedGameManager()->runSceneWithID(id, arguments...);
                    }
                },
                values);
        };
    };
}

std::map<int, ParsedCall> allScreens() {
    std::map<int, ParsedCall> calls;
    screens::forEach([&](const auto& screen) { calls.emplace(screen.id, switchTo(screen)); });
    return calls;
}

}  // namespace

void sceneCommand(HeadlessGame& game, Arguments& words, Json& /*answer*/) {
    static const std::map<int, ParsedCall> kScreens = allScreens();
    const int id = words.next<int>();
    const auto screen = kScreens.find(id);
    if (screen == kScreens.end()) {
        throw CommandError("there is no scene " + std::to_string(id));
    }
    // Reading comes first, so a bad command leaves the game alone. Only then is the start
    // finished, and the switch made last.
    const auto switchScreen = screen->second(words);
    game.finishStart();
    switchScreen();
}
