/// The calls into the app's Java part. None returns anything: results come back through natives.
/// A call that the Java part does not offer is skipped.
#pragma once

#include <string>

namespace javaPart {

/// Opens the free-coins offer.
void getFreeCoin(bool flag = true);
/// Asks to leave the game.
void doExit();
/// Runs a purchase: 0 an item, 1 the gift pack, 2 to 9 the coin and diamond packs.
void doReactive(int purchaseCode);
/// Shows or hides the advertisement banner.
void displayAD(bool shown);
/// Has an interstitial advertisement prepared.
void genPopAD();
/// Shows the prepared interstitial advertisement.
void displayPopAD();
/// Hands the main activity the summary of a fight.
void resultInfo(const std::string& summary);
/// Has the main activity open its page of more games.
void openWebView();

}  // namespace javaPart
