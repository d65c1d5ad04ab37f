/// The joints of a character, and where a pose puts each of them.
#pragma once

#include "tools/bake/characters/Motion.h"
#include "tools/bake/core/Errors.h"

#include <map>
#include <string>

namespace bake {

/// In the units of the drawing, y downwards.
struct Point {
    double x = 0;
    double y = 0;
};

/// The joints that every rig has. The first slides along the stage, with the shadow;
/// the second is its child and carries the character, which may leave the ground.
constexpr const char* kGroundJoint = "ground";
constexpr const char* kFigureJoint = "figure";

struct Joint {
    std::string parent;  ///< Empty for the root.
    Point pivot;
    double opacity = 1;  ///< At rest. Children do not inherit it.
};

/// A joint in a pose, with all that its ancestors add.
struct Placement {
    Point position;   ///< Of the pivot.
    double turn = 0;  ///< Degrees, clockwise.
    double scaleX = 1;
    double scaleY = 1;
    double opacity = 1;
};

class Rig {
public:
    /// Throws unless the parent of every joint exists and no joint is its own ancestor.
    Rig(std::map<std::string, Joint> joints, const Location& where);

    const Joint& joint(const std::string& name) const { return joints_.at(name); }
    Placement place(const std::string& name, const Pose& pose) const;

private:
    std::map<std::string, Joint> joints_;
};

double radians(double degrees);

}  // namespace bake
