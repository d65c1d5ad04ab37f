/*
 * Parses the motions line by line, and computes the pose at a given moment from them. MotionReader
 * carries the current motion and the times of the last `at` from line to line, so their order
 * matters: `once` or `loop` opens a motion, `at` picks times, and lines of joints fill the poses
 * at those times. A broken rule throws a runtime_error, to which parseMotions adds the file and
 * line. poseAt blends the neighbouring poses first and lays the sways over the result.
 */
#include "tools/bake/characters/Motion.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>

#include "tools/bake/core/Errors.h"

namespace bake {
namespace {

using Settings = std::map<std::string, double>;

// Reading and blending both go through this table, so a new field of JointPose needs an entry here
// to take part in either.
constexpr std::array<std::pair<const char*, double JointPose::*>, 6> kChannels{{
    {"x", &JointPose::x},
    {"y", &JointPose::y},
    {"turn", &JointPose::turn},
    {"widen", &JointPose::widen},
    {"stretch", &JointPose::stretch},
    {"show", &JointPose::show},
}};

void addScaled(JointPose& sum, const JointPose& pose, double weight) {
    for (const auto& [name, channel] : kChannels) {
        sum.*channel += pose.*channel * weight;
    }
}

void addScaled(Pose& sum, const Pose& pose, double weight) {
    for (const auto& [joint, jointPose] : pose) {
        // A joint that `sum` lacks is created at rest, so a joint named in only one of two poses
        // is blended with the drawing.
        addScaled(sum[joint], jointPose, weight);
    }
}

// Starts and ends slowly: 0.25 gives 0.156, 0.5 gives 0.5.
double easeInOut(double fraction) {
    return fraction * fraction * (3 - 2 * fraction);
}

/// Reads `name=number` words up to the end of the stream.
Settings readSettings(std::istream& words) {
    Settings settings;
    for (std::string word; words >> word;) {
        const size_t equals = word.find('=');
        // Without an equals sign, npos + 1 wraps round to 0, so substr() stays valid and the check
        // below rejects the word. The test for eof() refuses leftovers, as in "3px".
        std::istringstream number(word.substr(equals + 1));
        double value = 0;
        if (equals == std::string::npos || !(number >> value) || !number.eof()) {
            throw std::runtime_error(fmt::format("'{}' is not name=number", word));
        }
        settings[word.substr(0, equals)] = value;
    }
    return settings;
}

// Removes the setting that it reads, so whatever remains at the end is a name that nothing asked
// for.
double take(Settings& settings, const std::string& name, double fallback) {
    const auto entry = settings.extract(name);
    return entry ? entry.mapped() : fallback;
}

JointPose toJointPose(Settings settings) {
    JointPose pose;
    for (const auto& [name, channel] : kChannels) {
        pose.*channel = take(settings, name, 0);
    }
    // A shorthand that adds to both scales: widen=0.1 with grow=0.2 gives widen 0.3 and stretch
    // 0.2.
    const double grow = take(settings, "grow", 0);
    pose.widen += grow;
    pose.stretch += grow;
    if (!settings.empty()) {
        throw std::runtime_error(fmt::format("'{}' is no setting", settings.begin()->first));
    }
    return pose;
}

class MotionReader {
public:
    void readLine(const std::string& line) {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string command;
        if (!(words >> command)) {
            return;
        }
        if (command == "once" || command == "loop") {
            begin(words, command == "loop");
        } else if (motion_ == nullptr) {
            throw std::runtime_error("expected 'once' or 'loop'");
        } else if (command == "like") {
            inherit(words);
        } else if (command == "sway") {
            readSway(words);
        } else if (command == "at") {
            readTimes(words);
        } else {
            // The word already read is the first joint's name, so the line is read again from its
            // start. A list therefore cannot begin with a joint that is named like a command.
            words.seekg(0);
            readJoints(words);
        }
    }

    Motions motions;

private:
    void begin(std::istream& words, bool loops) {
        std::string name;
        int length = 0;
        if (!(words >> name >> length) || length <= 0 || motions.contains(name)) {
            throw std::runtime_error("a motion needs a new name and a length");
        }
        // The pointer stays valid while more motions are added, since a map does not move its
        // values.
        motion_ = &motions[name];
        motion_->length = length;
        motion_->loops = loops;
        // poseAt() relies on the entry at 0 to have a pose before any moment. Clearing the times
        // keeps a joint line from using those of the previous motion.
        motion_->poses = {{0, {}}, {length, {}}};
        times_.clear();
    }

    void inherit(std::istream& words) {
        std::string name;
        words >> name;
        const auto model = motions.find(name);
        if (model == motions.end()) {
            throw std::runtime_error(fmt::format("no motion '{}' so far", name));
        }
        motion_->sways = model->second.sways;
        for (const auto& [time, pose] : model->second.poses) {
            // Times are scaled to the new length and rounded down: 300 of 1000 becomes 150 of 500.
            // Poses already at such a time are replaced, and so were the sways above.
            motion_->poses[time * motion_->length / model->second.length] = pose;
        }
    }

    void readSway(std::istream& words) {
        Sway sway;
        words >> sway.joint;
        Settings settings = readSettings(words);
        // Both must be taken out before toJointPose(), which throws on names that it does not
        // know.
        sway.lag = take(settings, "lag", 0);
        sway.cycles = take(settings, "cycles", 1);
        sway.reach = toJointPose(settings);
        motion_->sways.push_back(sway);
    }

    void readTimes(std::istream& words) {
        times_.clear();
        for (int time = 0; words >> time;) {
            if (time < 0 || time > motion_->length) {
                throw std::runtime_error("the time lies outside the motion");
            }
            times_.push_back(time);
            // A new time starts as a pose at rest; an existing one, perhaps from `like`, keeps its
            // joints.
            motion_->poses.try_emplace(time);
        }
        if (!words.eof()) {
            throw std::runtime_error("a time is a whole number of milliseconds");
        }
    }

    void readJoints(std::istream& list) {
        if (times_.empty()) {
            throw std::runtime_error("a pose needs an 'at' before it");
        }
        for (std::string entry; std::getline(list, entry, ',');) {
            std::istringstream words(entry);
            std::string joint;
            words >> joint;
            const JointPose pose = toJointPose(readSettings(words));
            for (const int time : times_) {
                // Replaces the joint's whole entry, including channels that this line does not
                // name.
                motion_->poses[time][joint] = pose;
            }
        }
    }

    Motion* motion_ = nullptr;
    std::vector<int> times_;
};

}  // namespace

Pose Motion::poseAt(double time) const {
    Pose pose;
    // `time` must not be negative. From the last pose on, that pose holds. Between poses at 0 and
    // 400, time 100 is a fraction of 0.25, so a turn from 0 to 20 has reached 3.1 degrees.
    const auto next = poses.upper_bound(static_cast<int>(time));
    const auto last = std::prev(next);
    if (next == poses.end()) {
        pose = last->second;
    } else {
        const double weight = easeInOut((time - last->first) / (next->first - last->first));
        addScaled(pose, last->second, 1 - weight);
        addScaled(pose, next->second, weight);
    }
    for (const Sway& sway : sways) {
        // With a length of 1000, 2 cycles and a lag of 0.25, time 250 gives a phase of 0.25, the
        // full reach. A whole number of cycles ends the wave where it began, which a loop needs to
        // close smoothly.
        const double phase = time / length * sway.cycles - sway.lag;
        addScaled(pose[sway.joint], sway.reach, std::sin(2 * std::numbers::pi * phase));
    }
    return pose;
}

Motions parseMotions(std::string_view text, const std::string& fileName) {
    MotionReader reader;
    std::istringstream lines{std::string(text)};
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        try {
            reader.readLine(line);
        } catch (const std::runtime_error& error) {
            throw BakeError({fileName, number}, error.what());
        }
    }
    return std::move(reader.motions);
}

}  // namespace bake
