/// A player who does anything at any time. The device's seed fixes all of it.
#pragma once

#include "tools/monkey/Device.h"

namespace monkey {

/// One tap, drag, link, cancel, key, native or change of the app's life, and a few frames or none.
void doAnything(Device& device);

/// Does so many events, and now and then makes sure that there is a way on from where they led.
/// Throws std::runtime_error at the first fault, misfit label or dead end.
void rampage(Device& device, int events);

}  // namespace monkey
