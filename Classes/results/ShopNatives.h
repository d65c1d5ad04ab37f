/// How the Java part reports the shop's purchases. Both may be called on any thread, whether the
/// shop is up or not.
#pragma once

namespace natives {

/// A pack was bought. Its type is its purchase code less one; any other type grants nothing.
void payBack(int packType);

/// An item (daoju) was bought. The shop's item tab credits it when it next runs.
void payBackDaoju();

}  // namespace natives
