/*
 * Turns the entries of a sound into notes timed in seconds. A ScoreReader first gathers tempo, bar
 * length, chords and phrases from the whole block, so voices may stand before the things they use.
 * Each voice entry is then played along a running beat position, which gives a note its start and
 * also tells which bar's chord applies. The reader keeps the state of one voice at a time and
 * appends the finished voice to the score. Malformed text raises a BakeError that carries the
 * entry's location.
 */
#include "tools/bake/sound/Score.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <regex>

#include "tools/bake/core/Strings.h"

namespace bake {
namespace {

constexpr int kOctave = 12;
// Beats are summed as floating-point numbers, and lengths such as a third do not add up exactly,
// so comparisons of beats allow this much.
constexpr double kTolerance = 1e-6;
/// Notes off the bar's first beat are played this much softer.
constexpr int kOffBeatSoftening = 9;

// The names a voice entry may use. \"drums\" stands for the marker kDrums, which makes keysOf read
// drum names instead of pitches.
const std::map<std::string, int> kInstruments = {
    {"celesta", 8},          {"glockenspiel", 9}, {"marimba", 12},
    {"bells", 14},           {"cello", 42},       {"bass", 43},
    {"tremolo", 44},         {"pizzicato", 45},   {"harp", 46},
    {"timpani", 47},         {"strings", 48},     {"choir", 52},
    {"trumpet", 56},         {"trombone", 57},    {"horn", 60},
    {"brass", 61},           {"oboe", 68},        {"bassoon", 70},
    {"clarinet", 71},        {"flute", 73},       {"taiko", 116},
    {"drums", Voice::kDrums}};

// In a drum voice a key selects an instrument and not a pitch, so these names take the place of
// note names.
const std::map<std::string, int> kDrumKeys = {
    {"kick", 36}, {"snare", 38}, {"tom", 43}, {"crash", 49}, {"tambourine", 54}};

// The result refers into the map and is valid as long as its entry there. `what` completes the
// error message, as in \"x\" is no drum.
template <class Value>
const Value& lookUp(const std::map<std::string, Value>& known, const std::string& name,
                    const char* what, const Location& where) {
    const auto found = known.find(name);
    if (found == known.end()) {
        throw BakeError(where, fmt::format("\"{}\" is no {}", name, what));
    }
    return found->second;
}

// The whole text must fit the form. The parts point into the text, so the caller's string has to
// outlive them.
std::smatch match(const std::string& text, const std::regex& form, const char* what,
                  const Location& where) {
    std::smatch parts;
    if (!std::regex_match(text, parts, form)) {
        throw BakeError(where, fmt::format("\"{}\" is no {}", text, what));
    }
    return parts;
}

/// Semitones above C.
int pitchClass(const std::string& letter, const std::string& accidental) {
    // Indexed by letter from a, while octaves begin at c: a is 9, b is 11, c is 0. Accidentals may
    // leave the range, so \"cb\" is -1 and \"b#\" is 12.
    constexpr std::array kFromA{9, 11, 0, 2, 4, 5, 7};
    const int shift = accidental == "#" ? 1 : (accidental == "b" ? -1 : 0);
    return kFromA[std::tolower(letter[0]) - 'a'] + shift;
}

// \"c4\" is 0 + 12 * 5 = 60, middle C, and \"a4\" is 69. \"cb4\" comes to 59, the B just below,
// because the octave belongs to the letter.
int keyOf(const std::string& name, const Location& where) {
    static const std::regex form("([a-g])([#b]?)([0-8])");
    const std::smatch parts = match(name, form, "note", where);
    return pitchClass(parts[1], parts[2]) + kOctave * (std::stoi(parts[3]) + 1);
}

/// Root, third and fifth, rising from a root in the lowest octave.
using Chord = std::array<int, 3>;

// The third is 4 semitones above the root, or 3 in a minor chord, and the fifth 7: \"Am\" is 9,
// 12, 16. The tones are not reduced to one octave, as chordKeys relies on their rising order.
Chord chordOf(const std::string& name, const Location& where) {
    static const std::regex form("([A-G])([#b]?)(m?)");
    const std::smatch parts = match(name, form, "chord", where);
    const int root = pitchClass(parts[1], parts[2]);
    return {root, root + (parts[3] == "m" ? 3 : 4), root + 7};
}

/// The first key of that pitch from `lowest` upward.
int atOrAbove(int pitch, int lowest) {
    // The remainder of a negative number is negative in C++, so an octave is added and the
    // remainder taken again. For pitch 0 and lowest 55, -55 % 12 is -7, which becomes 5 and gives
    // key 60.
    return lowest + ((pitch - lowest) % kOctave + kOctave) % kOctave;
}

class ScoreReader {
public:
    // A tempo of 120 makes a beat 0.5 s. Phrases are stored unread, because their notes depend on
    // the velocity, lowest key and bar of the voice that plays them. A later phrase of the same
    // name replaces an earlier one, while chords of several entries are strung together.
    explicit ScoreReader(const Block& sound)
        : beatSeconds_(60 / sound.number("tempo", 60)), barBeats_(sound.number("beats", 0)) {
        for (const Entry& entry : sound.entries) {
            const std::vector<std::string> head = splitWords(entry.key);
            if (entry.key == "chords") {
                for (const std::string& name : entry.words()) {
                    chords_.push_back(chordOf(name, entry.where));
                }
            } else if (head.size() == 2 && head[0] == "phrase") {
                phrases_[head[1]] = entry;
            }
        }
    }

    /// `voice INSTRUMENT VELOCITY PAN [LOWEST] = phrases or notes`
    void addVoice(const Entry& entry, Score& score) {
        const std::vector<std::string> head = splitWords(entry.key);
        if (head.size() < 4) {
            throw BakeError(entry.where, "a voice needs an instrument, a velocity and a pan");
        }
        // Starts a fresh voice, without the notes of the one before; the velocity, lowest key and
        // beat below are likewise set anew.
        voice_ = {lookUp(kInstruments, head[1], "instrument", entry.where),
                  static_cast<int>(parseNumber(head[3], entry.where)),
                  {}};
        velocity_ = static_cast<int>(parseNumber(head[2], entry.where));
        lowest_ = keyOf(head.size() > 4 ? head[4] : "c3", entry.where);
        beat_ = 0;
        // If the sound has any phrase, the words of every voice are read as uses of phrases;
        // otherwise they are notes.
        if (phrases_.empty()) {
            playNotes(entry, 0);
        } else {
            playPhrases(entry);
        }
        score.voices.push_back(voice_);
        // Taken from the beat and not from the last note, so rests at the end count. The longest
        // voice decides.
        score.seconds = std::max(score.seconds, beat_ * beatSeconds_);
    }

private:
    /// Each word is `NAME`, then perhaps `+SEMITONES` or `-SEMITONES`, then perhaps `*TIMES`.
    void playPhrases(const Entry& entry) {
        // \"theme+12*2\" plays theme twice, an octave higher, and \"rest*4\" skips four bars.
        // \"rest\" is tested before the phrases are looked up, so a phrase of that name is not
        // reached.
        static const std::regex form(R"(([a-z]+)([+-]\d\d?)?(?:\*(\d\d?))?)");
        for (const std::string& word : entry.words()) {
            const std::smatch parts = match(word, form, "use of a phrase", entry.where);
            for (int times = parts[3].matched ? std::stoi(parts[3]) : 1; times > 0; --times) {
                if (parts[1] == "rest") {
                    beat_ += barBeats_;
                } else {
                    playNotes(lookUp(phrases_, parts[1], "phrase", entry.where),
                              parts[2].matched ? std::stoi(parts[2]) : 0);
                }
            }
        }
        // Eight chords in bars of 4 beats require 32 beats. A voice made of phrases that take up
        // time therefore needs a chord for each of its bars.
        if (std::abs(beat_ - barBeats_ * static_cast<double>(chords_.size())) > kTolerance) {
            throw BakeError(entry.where, fmt::format("the voice has {} bars and the chords {}",
                                                     beat_ / barBeats_, chords_.size()));
        }
    }

    // Plays from the current beat and leaves it at the end of the entry, so that the next phrase
    // follows on. A length holds until another is given, even across bars: \"c4:2 e4 g4:1\" lasts
    // 2, 2 and 1 beats. Each call starts again at 1 beat.
    void playNotes(const Entry& entry, int transposition) {
        double beats = 1;
        for (const std::string& bar : split(entry.value, '|')) {
            const double barStart = beat_;
            for (const std::string& word : splitWords(bar)) {
                const std::vector<std::string> parts = split(word, ':');
                beats = parts.size() > 1 ? parseNumber(parts[1], entry.where) : beats;
                // A voice of velocity 90 plays its other notes at 81. The velocity has to be above
                // 9 for those to sound, as 0 ends a note.
                const int velocity = velocity_ - (beat_ == barStart ? 0 : kOffBeatSoftening);
                // A rest has no keys and so adds no note, but the beat still moves on. The
                // transposition comes after a chord tone has been placed above the lowest key.
                for (const int key : keysOf(parts[0], entry.where)) {
                    voice_.notes.push_back({beat_ * beatSeconds_, beats * beatSeconds_,
                                            key + transposition, velocity});
                }
                beat_ += beats;
            }
            // Without a number of beats per bar, the strokes between bars only mark where the full
            // velocity returns.
            if (barBeats_ > 0 && std::abs(beat_ - barStart - barBeats_) > kTolerance) {
                throw BakeError(entry.where, fmt::format("the bar \"{}\" has {} beats, not {}",
                                                         trim(bar), beat_ - barStart, barBeats_));
            }
        }
    }

    // The rest is tested first so that drum voices can use it too.
    std::vector<int> keysOf(const std::string& name, const Location& where) const {
        if (name == "r") {
            return {};
        }
        if (voice_.program == Voice::kDrums) {
            return {lookUp(kDrumKeys, name, "drum", where)};
        }
        return name.starts_with('@') ? chordKeys(name, where) : std::vector{keyOf(name, where)};
    }

    /// `@` is the bar's whole chord in close position; `@1`, `@2`... are its tones from the root
    /// up.
    std::vector<int> chordKeys(const std::string& name, const Location& where) const {
        static const std::regex form("@([1-9]?)");
        const std::string number = match(name, form, "chord tone", where)[1];
        // The tolerance keeps a beat that fell just short of a bar line, such as 3.9999999 of 4,
        // in the new bar. Without bars the first chord applies throughout.
        const double bar = barBeats_ > 0 ? std::floor(beat_ / barBeats_ + kTolerance) : 0;
        if (bar >= static_cast<double>(chords_.size())) {
            throw BakeError(where, "this bar has no chord");
        }
        const Chord& chord = chords_[static_cast<std::size_t>(bar)];
        // Each tone is moved on its own, so the root need not be the lowest: C above 55 gives 60,
        // 64 and 55.
        if (number.empty()) {
            return {atOrAbove(chord[0], lowest_), atOrAbove(chord[1], lowest_),
                    atOrAbove(chord[2], lowest_)};
        }
        const int tone = std::stoi(number) - 1;
        // Only the root is placed above the lowest key, and the tones climb from there, every
        // three an octave higher. For C and a lowest key of 48, @1 is 48, @2 is 52, and @4 is 60.
        return {atOrAbove(chord[0], lowest_) + chord[tone % 3] - chord[0] + kOctave * (tone / 3)};
    }

    double beatSeconds_;
    /// 0 for a sound without bars.
    double barBeats_;
    std::vector<Chord> chords_;
    std::map<std::string, Entry> phrases_;

    // The voice that is being read.
    Voice voice_{};
    int velocity_ = 0;
    int lowest_ = 0;
    double beat_ = 0;
};

}  // namespace

// Voices keep the order of their entries. Without a voice the score is empty and its length is 0.
Score readScore(const Block& sound) {
    ScoreReader reader(sound);
    Score score;
    for (const Entry& entry : sound.entries) {
        if (entry.key.starts_with("voice ")) {
            reader.addVoice(entry, score);
        }
    }
    return score;
}

}  // namespace bake
