/// `native NAME ARG...`: calls a native as the Java part would.

#include <map>

#include "Classes/battle/BattleNatives.h"
#include "Classes/results/ShopNatives.h"
#include "Classes/world/TitleNatives.h"
#include "tools/drive/Commands.h"

void nativeCommand(HeadlessGame& /*game*/, Arguments& words, Json& /*answer*/) {
    // parsedCall takes the parameter types from each function's own signature, so the words are
    // read to match it. A new native needs only its line here, as long as Arguments can read each
    // of its types.
    static const std::map<std::string, ParsedCall> kNatives = {
        {"callBack", parsedCall(natives::callBack)},
        {"quitGame", parsedCall(natives::quitGame)},
        {"payBackGift", parsedCall(natives::payBackGift)},
        {"addCoin", parsedCall(natives::addCoin)},
        {"addCoinShop", parsedCall(natives::addCoinShop)},
        {"payBack", parsedCall(natives::payBack)},
        {"payBackDaoju", parsedCall(natives::payBackDaoju)},
        {"enableShowPopAD", parsedCall(natives::enableShowPopAD)},
        {"payBackFuhuoYes", parsedCall(natives::payBackFuhuoYes)},
        {"payBackFuhuoNo", parsedCall(natives::payBackFuhuoNo)},
    };
    const auto name = words.next<std::string>();
    const auto native = kNatives.find(name);
    if (native == kNatives.end()) {
        throw CommandError("there is no native '" + name + "'");
    }
    // Two calls in one: the first reads and checks the words, the second runs the native. Words
    // that are wrong, missing or left over throw before the native is reached.
    native->second(words)();
}
