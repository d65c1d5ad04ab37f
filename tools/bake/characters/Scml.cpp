#include "tools/bake/characters/Scml.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

/// The game moves parts in straight lines between keys, so keys must be close enough for joints to
/// hold together. It passes at most one key a frame, so they must not be closer than frames are.
constexpr int kLoopKeyGap = 100;
constexpr int kActionKeyGap = 35;

/// Every pose is a key. A loop has none at its end, where the game returns to the first.
std::vector<int> keyTimes(const Motion& motion) {
    const int gap = motion.loops ? kLoopKeyGap : kActionKeyGap;
    std::vector<int> times;
    int from = 0;
    for (const auto& [to, pose] : motion.poses) {
        const int steps = to > from ? std::max(1, (to - from) / gap) : 0;
        for (int step = 0; step < steps; ++step) {
            times.push_back(from + (to - from) * step / steps);
        }
        from = to;
    }
    if (!motion.loops) {
        times.push_back(motion.length);
    }
    return times;
}

/// Counter-clockwise, from 0 up to 360, and rounded as it is written.
double angleOf(const Placement& placement) {
    const long tenths = std::lround(-placement.turn * 10) % 3600;
    return double(tenths < 0 ? tenths + 3600 : tenths) / 10;
}

/// With no more places than it needs: the shorter the file, the sooner it is read.
std::string exactly(double value, int places) {
    std::string text = fmt::format("{:.{}f}", value, places);
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

/// Enough places for the product of a number of one place and a scale of four.
constexpr int kPositionPlaces = 5;

/// How a part is placed at one key, in the file's units.
struct Written {
    double x = 0;  ///< divided by the part's scale: see `Scaling`
    double y = 0;
    double angle = 0;
    double turn = 0;    ///< as the rig has it
    std::string scale;  ///< as it is written
    double scaleX = 0;
    double scaleY = 0;
    double opacity = 1;
};

Written written(const Skeleton& skeleton, const Placement& placement) {
    const double x = (placement.position.x - skeleton.origin.x) / placement.scaleX;
    const double y = (skeleton.origin.y - placement.position.y) / placement.scaleY;
    const double scaleX = placement.scaleX / kUnitsPerPoint;
    const double scaleY = placement.scaleY / kUnitsPerPoint;
    return {.x = std::stod(fmt::format("{:.1f}", x / skeleton.imageScale)),
            .y = std::stod(fmt::format("{:.1f}", y / skeleton.imageScale)),
            .angle = angleOf(placement),
            .turn = placement.turn,
            .scale =
                fmt::format(R"(scale_x="{}" scale_y="{}")", exactly(scaleX, 4), exactly(scaleY, 4)),
            .scaleX = std::stod(fmt::format("{:.4f}", scaleX)),
            .scaleY = std::stod(fmt::format("{:.4f}", scaleY)),
            .opacity = placement.opacity};
}

/// A part whose scale changes within an animation hangs from a bone of its own that carries the
/// scale. Its position is then written unscaled, so that it goes from key to key by the product
/// of the two, as it always has; a part of one scale has its position written scaled.
struct Scaling {
    bool onBone = false;
    int bone = 0;  ///< among the bones of the animation
};

/// Leaves out what the game takes by default, and the pivot, which the picture's file gives.
std::string objectElement(size_t index, const Written& at, Scaling scaling) {
    const bool onBone = scaling.onBone;
    std::string out = fmt::format(R"(<object folder="0" file="{}" x="{}" y="{}")", index,
                                  exactly(onBone ? at.x : at.x * at.scaleX, kPositionPlaces),
                                  exactly(onBone ? at.y : at.y * at.scaleY, kPositionPlaces));
    if (at.angle != 0) {
        out += fmt::format(R"( angle="{}")", at.angle);
    }
    if (!onBone) {
        out += " " + at.scale;
    }
    if (const std::string opacity = exactly(at.opacity, 2); opacity != "1") {
        out += fmt::format(R"( a="{}")", opacity);
    }
    return out + "/>";
}

std::string mainline(const std::vector<int>& times, const std::vector<Scaling>& scalings,
                     int bones) {
    std::string out = "<mainline>\n";
    for (size_t key = 0; key < times.size(); ++key) {
        out += fmt::format("<key id=\"{}\" time=\"{}\">\n", key, times[key]);
        for (int bone = 0; bone < bones; ++bone) {
            out += fmt::format("<bone_ref id=\"{0}\" timeline=\"{1}\" key=\"{2}\"/>\n", bone,
                               scalings.size() + bone, key);
        }
        for (size_t part = 0; part < scalings.size(); ++part) {
            const std::string parent =
                scalings[part].onBone ? fmt::format(" parent=\"{}\"", scalings[part].bone) : "";
            out += fmt::format(
                "<object_ref id=\"{0}\"{2} timeline=\"{0}\" key=\"{1}\" z_index=\"{0}\"/>\n", part,
                key, parent);
        }
        out += "</key>\n";
    }
    return out + "</mainline>\n";
}

std::string timeline(const Skeleton& skeleton, size_t index, const std::vector<int>& times,
                     const std::vector<Written>& keys, Scaling scaling) {
    const std::string& name = skeleton.parts[index]->name();
    std::string out = fmt::format("<timeline id=\"{}\" name=\"{}\">\n", index, name);
    for (size_t key = 0; key < times.size(); ++key) {
        const bool clockwise = keys[(key + 1) % keys.size()].turn > keys[key].turn;
        out +=
            fmt::format("<key id=\"{}\" time=\"{}\"{}>{}</key>\n", key, times[key],
                        clockwise ? R"( spin="-1")" : "", objectElement(index, keys[key], scaling));
    }
    return out + "</timeline>\n";
}

std::string boneTimeline(const Skeleton& skeleton, size_t index, int timelineId,
                         const std::vector<int>& times, const std::vector<Written>& keys) {
    std::string out = fmt::format("<timeline id=\"{}\" name=\"{}-scale\" object_type=\"bone\">\n",
                                  timelineId, skeleton.parts[index]->name());
    for (size_t key = 0; key < times.size(); ++key) {
        out += fmt::format("<key id=\"{}\" time=\"{}\"><bone {}/></key>\n", key, times[key],
                           keys[key].scale);
    }
    return out + "</timeline>\n";
}

std::string animation(const Skeleton& skeleton, size_t index) {
    const auto& [name, motion] = skeleton.motions[index];
    const std::vector<int> times = keyTimes(motion);
    std::vector<Pose> poses;
    poses.reserve(times.size());
    for (const int time : times) {
        poses.push_back(motion.poseAt(time));
    }
    const size_t partCount = skeleton.parts.size();
    std::vector<std::vector<Written>> keys(partCount);
    std::vector<Scaling> scalings(partCount);
    int bones = 0;
    for (size_t part = 0; part < partCount; ++part) {
        for (const Pose& pose : poses) {
            keys[part].push_back(
                written(skeleton, skeleton.rig.place(skeleton.parts[part]->name(), pose)));
        }
        if (std::ranges::any_of(
                keys[part], [&](const Written& at) { return at.scale != keys[part][0].scale; })) {
            scalings[part] = {.onBone = true, .bone = bones++};
        }
    }
    std::string out =
        fmt::format("<animation id=\"{}\" name=\"{}\" length=\"{}\" looping=\"{}\">\n", index, name,
                    motion.length, motion.loops);
    out += mainline(times, scalings, bones);
    for (size_t part = 0; part < partCount; ++part) {
        out += timeline(skeleton, part, times, keys[part], scalings[part]);
    }
    for (size_t part = 0; part < partCount; ++part) {
        if (scalings[part].onBone) {
            out += boneTimeline(skeleton, part, static_cast<int>(partCount) + scalings[part].bone,
                                times, keys[part]);
        }
    }
    return out + "</animation>\n";
}

}  // namespace

std::string toScml(const Skeleton& skeleton) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<spriter_data scml_version=\"1.0\">\n<folder id=\"0\">\n";
    for (size_t index = 0; index < skeleton.parts.size(); ++index) {
        const BodyPart& part = *skeleton.parts[index];
        const auto& [image, corner] = part.cutout();
        const Point pivot = skeleton.rig.joint(part.name()).pivot;
        out += fmt::format(
            R"(<file id="{}" name="{}" width="{}" height="{}" pivot_x="{}" pivot_y="{}"/>)"
            "\n",
            index, skeleton.pictureName(part), image.width, image.height,
            exactly((pivot.x - corner.x) / image.width, 4),
            exactly(1 - (pivot.y - corner.y) / image.height, 4));
    }
    out += fmt::format("</folder>\n<entity id=\"0\" name=\"{}\">\n", skeleton.name);
    for (size_t index = 0; index < skeleton.motions.size(); ++index) {
        out += animation(skeleton, index);
    }
    return out + "</entity>\n</spriter_data>\n";
}

}  // namespace bake
