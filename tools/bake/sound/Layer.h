/// One synthesised strand of a sound effect: a tone, a ring or a band of noise that swells,
/// glides from one pitch to another, and dies away.
#pragma once

#include "tools/bake/core/BlockFile.h"
#include "tools/bake/sound/Recording.h"

namespace bake {

struct Layer {
    enum class Wave { Tone, Growl, Metal, Noise };

    /// `WAVE name=number ...`, the names being those of the fields.
    static Layer read(const Entry& entry);
    void mixInto(Recording& recording) const;

    Wave wave = Wave::Tone;
    double at = 0;  ///< In seconds, as are the next two.
    double lasts = 0.2;
    double attack = 0.003;
    double gain = 1;
    double from = 440;  ///< In hertz.
    double to = 0;      ///< 0 keeps the pitch.
    double focus = 1;   ///< How narrow the band of noise is.
    /// It sounds `times` times, `every` seconds apart, each time `rise` times as high.
    double times = 1;
    double every = 0.1;
    double rise = 1;
};

}  // namespace bake
