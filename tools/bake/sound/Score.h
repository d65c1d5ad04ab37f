/// The notes of a sound, read from its tempo, chords, phrases and voices.
#pragma once

#include <vector>

#include "tools/bake/core/BlockFile.h"

namespace bake {

struct Note {
    double start;  ///< In seconds, as is the length.
    double length;
    int key;  ///< In semitones; middle C is 60.
    int velocity;
};

struct Voice {
    static constexpr int kDrums = -1;

    int program;  ///< Of General MIDI, counted from 0.
    int pan;      ///< From -64, left, to 63.
    std::vector<Note> notes;
};

struct Score {
    std::vector<Voice> voices;
    double seconds = 0;
};

/// A bar of the wrong length, or a voice that does not last as long as the chords, is an error.
Score readScore(const Block& sound);

}  // namespace bake
