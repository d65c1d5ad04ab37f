#include "tools/bake/characters/Scml.h"

#include <fmt/format.h>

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

std::string objectElement(const Skeleton& skeleton, size_t index, const Placement& placement) {
    const BodyPart& part = *skeleton.parts[index];
    const auto& [image, corner] = part.cutout();
    const Point pivot = skeleton.rig.joint(part.name()).pivot;
    // The game multiplies a position by the part's own scale, too.
    const double x = (placement.position.x - skeleton.origin.x) / placement.scaleX;
    const double y = (skeleton.origin.y - placement.position.y) / placement.scaleY;
    return fmt::format(
        R"(<object folder="0" file="{}" x="{:.1f}" y="{:.1f}" pivot_x="{:.4f}" pivot_y="{:.4f}" )"
        R"(angle="{}" scale_x="{:.4f}" scale_y="{:.4f}" a="{:.2f}"/>)",
        index, x / skeleton.imageScale, y / skeleton.imageScale, (pivot.x - corner.x) / image.width,
        1 - (pivot.y - corner.y) / image.height, angleOf(placement),
        placement.scaleX / kUnitsPerPoint, placement.scaleY / kUnitsPerPoint, placement.opacity);
}

std::string mainline(const std::vector<int>& times, size_t partCount) {
    std::string out = "<mainline>\n";
    for (size_t key = 0; key < times.size(); ++key) {
        out += fmt::format("<key id=\"{}\" time=\"{}\">\n", key, times[key]);
        for (size_t part = 0; part < partCount; ++part) {
            out += fmt::format(
                "<object_ref id=\"{0}\" timeline=\"{0}\" key=\"{1}\" z_index=\"{0}\"/>\n", part,
                key);
        }
        out += "</key>\n";
    }
    return out + "</mainline>\n";
}

std::string timeline(const Skeleton& skeleton, size_t index, const std::vector<int>& times,
                     const std::vector<Pose>& poses) {
    const std::string& name = skeleton.parts[index]->name();
    std::string out = fmt::format("<timeline id=\"{}\" name=\"{}\">\n", index, name);
    for (size_t key = 0; key < times.size(); ++key) {
        const Placement now = skeleton.rig.place(name, poses[key]);
        const Placement next = skeleton.rig.place(name, poses[(key + 1) % poses.size()]);
        out += fmt::format("<key id=\"{}\" time=\"{}\" spin=\"{}\">{}</key>\n", key, times[key],
                           next.turn > now.turn ? -1 : 1, objectElement(skeleton, index, now));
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
    std::string out =
        fmt::format("<animation id=\"{}\" name=\"{}\" length=\"{}\" looping=\"{}\">\n", index, name,
                    motion.length, motion.loops);
    out += mainline(times, skeleton.parts.size());
    for (size_t part = 0; part < skeleton.parts.size(); ++part) {
        out += timeline(skeleton, part, times, poses);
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
        const Image& image = part.cutout().image;
        out += fmt::format("<file id=\"{}\" name=\"{}\" width=\"{}\" height=\"{}\"/>\n", index,
                           skeleton.pictureName(part), image.width, image.height);
    }
    out += fmt::format("</folder>\n<entity id=\"0\" name=\"{}\">\n", skeleton.name);
    for (size_t index = 0; index < skeleton.motions.size(); ++index) {
        out += animation(skeleton, index);
    }
    return out + "</entity>\n</spriter_data>\n";
}

}  // namespace bake
