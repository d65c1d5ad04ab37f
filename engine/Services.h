/// What a host hands to the engine. The host owns each service and keeps it alive for as long as
/// the `Director` lives.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Calendar.h"

namespace engine {

class AudioOutput;
class HttpTransport;
class JavaBridge;
class Store;

struct Services {
    std::string contentFolder;
    /// The device's language as a two-letter code.
    std::string language = "en";
    /// Where the date service answers.
    std::string dateUrl;
    /// The device's local date, the only clock that the game reads.
    std::function<CalendarDay()> today = systemToday;
    Store* store = nullptr;
    AudioOutput* audio = nullptr;
    HttpTransport* http = nullptr;
    JavaBridge* java = nullptr;
    /// The threads that decode and parse files. With 0 the game's own thread does, as it is asked;
    /// a negative count leaves the choice to the engine.
    int loaderWorkers = -1;
};

/// The services of the living `Director`. May be used on any thread.
const Services& services();

}  // namespace engine
