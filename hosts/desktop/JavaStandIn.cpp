/*
 * Answers the calls that the game makes to its Java part. Quitting goes straight back into the
 * game, while gifts, purchases and notices become a Dialog that waits until the host takes it.
 * What accepting does travels inside the dialog as a function, which calls the game's natives.
 * Other methods are just logged.
 */
#include "hosts/desktop/JavaStandIn.h"

#include <fmt/format.h>

#include <utility>

#include "Classes/comm/CommFunc.h"
#include "Classes/comm/GameIds.h"
#include "Classes/comm/TextFormat.h"
#include "Classes/results/ShopNatives.h"
#include "Classes/world/TitleNatives.h"
#include "engine/core/Log.h"

namespace {

// The free bundle: a help when stuck, but less than a few fights bring.
constexpr int kBundleCoins = 100;
constexpr int kBundleDiamonds = 2;

constexpr int kItemPurchase = 0;

// Adds one of each item, then coins and diamonds, which go through the same native under indices
// of their own.
void grantBundle() {
    for (int item = 0; item < kItemCount; ++item) {
        natives::addCoinShop(item, 1);
    }
    natives::addCoinShop(natives::kCoinsIndex, kBundleCoins);
    natives::addCoinShop(natives::kDiamondsIndex, kBundleDiamonds);
}

// Leaving `accept` empty is what makes the window show a single button.
Dialog notice(const std::string& message) {
    return {.message = message, .dismiss = CommFunc::getLocalString("btn_queding")};
}

Dialog question(const std::string& message, const char* acceptKey, std::function<void()> onAccept) {
    return {.message = message,
            .dismiss = CommFunc::getLocalString("magic_cancel"),
            .accept = CommFunc::getLocalString(acceptKey),
            .onAccept = std::move(onAccept)};
}

// The text is filled from the constants that grantBundle() uses, so the promise matches the gift.
Dialog freeBundle() {
    return question(
        formatText(CommFunc::getLocalString("desktop_gift"), kBundleCoins, kBundleDiamonds),
        "desktop_take", grantBundle);
}

// Code 0 is the item purchase; others are shifted down by one, so code 3 calls payBack(2).
Dialog purchase(int code) {
    return question(CommFunc::getLocalString("desktop_purchase"), "btn_queding", [code] {
        if (code == kItemPurchase) {
            natives::payBackDaoju();
        } else {
            natives::payBack(code - 1);
        }
    });
}

// Turns an argument into text for the log; a call without one gives an empty string.
struct ArgumentText {
    std::string operator()(std::monostate) const { return ""; }
    std::string operator()(const auto& value) const { return fmt::to_string(value); }
};

}  // namespace

bool JavaStandIn::callStatic(const std::string& /*className*/, const std::string& method,
                             const engine::JavaArgument& argument) {
    if (method == "doExit") {
        natives::quitGame();
    } else if (method == "getFreeCoin") {
        // One dialog is held at a time: a later request in the same frame replaces it.
        dialog_ = freeBundle();
    } else if (method == "doReactive" && std::holds_alternative<int>(argument)) {
        dialog_ = purchase(std::get<int>(argument));
    } else if (method == "openWebView") {
        dialog_ = notice(CommFunc::getLocalString("desktop_no_more_games"));
    } else {
        // Advertisements and the fight summary.
        engine::log("Java part: {}({})", method, std::visit(ArgumentText{}, argument));
    }
    return true;
}

bool JavaStandIn::callOnInstance(const std::string& className, const std::string& method,
                                 const engine::JavaArgument& argument) {
    return callStatic(className, method, argument);
}

std::optional<Dialog> JavaStandIn::takeDialog() {
    // Emptied as it is taken, so a dialog is shown once.
    return std::exchange(dialog_, std::nullopt);
}
