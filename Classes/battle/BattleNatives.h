/// The natives by which the Java part reaches the battle. They may be called on any thread, and
/// only leave a result in `JiNeng` for the battle to take.
#pragma once

namespace natives {

/// An interstitial advertisement is ready to be shown when a fight ends.
void enableShowPopAD();
/// The recovery (fuhuo) was bought: the hero is healed.
void payBackFuhuoYes();
/// The recovery was not bought: the fight is lost.
void payBackFuhuoNo();

}  // namespace natives
