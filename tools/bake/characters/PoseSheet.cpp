/*
 * Gathers the poses that a skeleton's motions are written with, and paints them with cairo, part
 * by part, as the rig places them.
 */
#include "tools/bake/characters/PoseSheet.h"

namespace bake {
namespace {

void drawPart(Canvas& canvas, const BodyPart& part, Point pivot, const Placement& placement) {
    cairo_t* context = canvas.context();
    // The group saves the transform and restores it when popped, so one part's turn does not reach
    // the next. It also lets the opacity apply to the finished part.
    cairo_push_group(context);
    cairo_translate(context, placement.position.x, placement.position.y);
    cairo_rotate(context, radians(placement.turn));
    cairo_scale(context, placement.scaleX, placement.scaleY);
    const auto& [image, corner] = part.cutout();
    canvas.paint(image, corner.x - pivot.x, corner.y - pivot.y);
    cairo_pop_group_to_source(context);
    cairo_paint_with_alpha(context, placement.opacity);
}

}  // namespace

std::vector<Pose> keyPoses(const Skeleton& skeleton) {
    std::vector<Pose> poses;
    for (const auto& [name, motion] : skeleton.motions) {
        for (const auto& [time, pose] : motion.poses) {
            // Compares with the last pose kept, so a pose can return later. Empty poses are
            // dropped, except as the very first.
            if (poses.empty() || (!pose.empty() && pose != poses.back())) {
                poses.push_back(pose);
            }
        }
    }
    return poses;
}

Image drawPoses(const Skeleton& skeleton, const std::vector<Pose>& poses, const Box& view) {
    Canvas canvas(view.width * int(poses.size()), view.height);
    cairo_translate(canvas.context(), -view.x, -view.y);
    for (Pose pose : poses) {
        // Without the ground's own movement the figure stays in its cell.
        pose.erase(kGroundJoint);
        for (const auto& part : skeleton.parts) {
            drawPart(canvas, *part, skeleton.rig.joint(part->name()).pivot,
                     skeleton.rig.place(part->name(), pose));
        }
        cairo_translate(canvas.context(), view.width, 0);
    }
    return canvas.toImage();
}

}  // namespace bake
