/// Movements written as a few poses and sways, and the pose that they give at any moment.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// How one joint differs from the drawing. All zero is the drawing itself.
struct JointPose {
    double x = 0;
    double y = 0;        ///< Downwards, as in the drawing.
    double turn = 0;     ///< Degrees, clockwise.
    double widen = 0;    ///< Added to a horizontal scale of 1.
    double stretch = 0;  ///< Added to a vertical scale of 1.
    double show = 0;     ///< Added to the part's opacity.

    bool operator==(const JointPose&) const = default;
};

/// By joint name. A joint that is not named is at rest.
using Pose = std::map<std::string, JointPose>;

/// A sine wave laid over the poses.
struct Sway {
    std::string joint;
    JointPose reach;
    double lag = 0;     ///< The fraction of a cycle by which it trails.
    double cycles = 1;  ///< Within the length of the motion.
};

struct Motion {
    int length = 0;  ///< Milliseconds.
    bool loops = false;
    std::map<int, Pose> poses;  ///< By time. The start and the end are at rest unless given.
    std::vector<Sway> sways;

    Pose poseAt(double time) const;
};

using Motions = std::map<std::string, Motion>;

/// Reads the format of `content/characters/motions.txt`; throws, naming the line, if it is wrong.
Motions parseMotions(std::string_view text, const std::string& fileName);

}  // namespace bake
