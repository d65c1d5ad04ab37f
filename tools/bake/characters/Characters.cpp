/*
 * Turns each character drawing into plan entries: still pictures, part pictures, skeleton files,
 * previews and a row in one common list of places. planCharacters reads the motions and the shared
 * shapes once, lights each drawing together with those shapes, and gives it a CharacterPlanner of
 * its own. The planner builds each skeleton from the drawing's root and plans a part picture once
 * per name. The drawing and its planner end with each source, so the closures handed to the plan
 * hold copies or shared parts, not references to either.
 */
#include "tools/bake/characters/Characters.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "Classes/comm/TableColumns.h"
#include "tools/bake/characters/Lighting.h"
#include "tools/bake/characters/PoseSheet.h"
#include "tools/bake/characters/Scml.h"
#include "tools/bake/core/Files.h"
#include "tools/bake/core/PropertyList.h"
#include "tools/bake/core/Strings.h"
#include "tools/bake/core/TableRow.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFolder = "characters";
constexpr const char* kSharedFile = "shared.svg";
constexpr const char* kMotionsFile = "motions.txt";

/// The point of a drawing that stands on the monster's spot of the stage.
constexpr Point kFeet{200, 300};
/// How far above the board's upper edge that spot lies, in points.
constexpr int kStageFloor = 10;
/// How far a part may reach out of its drawing's viewBox.
constexpr int kOverhang = 160;

// Gives exactly `count` numbers or throws, so callers may index the result without a check.
std::vector<double> numbers(const XmlNode& element, const std::string& attribute, size_t count) {
    std::vector<double> values;
    for (const std::string& word : splitWords(element.attribute(attribute))) {
        values.push_back(parseNumber(word, element.where));
    }
    if (values.size() != count) {
        throw BakeError(element.where, fmt::format("{} needs {} numbers", attribute, count));
    }
    return values;
}

Point point(const XmlNode& element, const std::string& attribute) {
    const std::vector<double> values = numbers(element, attribute, 2);
    return {values[0], values[1]};
}

/// The root's viewBox, widened by a margin.
Box viewOf(const XmlNode& root, int margin) {
    // Fractions are cut off. The margin is added on both sides, so it counts twice in the size: "0
    // 0 400 320" with a margin of 160 becomes -160, -160, 720, 640.
    const std::vector<double> view = numbers(root, "viewBox", 4);
    return {int(view[0]) - margin, int(view[1]) - margin, int(view[2]) + 2 * margin,
            int(view[3]) + 2 * margin};
}

bool isPart(const XmlNode& element) {
    return element.attributes.contains("data-pivot");
}

// Makes a joint of each direct child of the root that has a pivot. A part that names no parent
// hangs from the figure, and the figure from the ground, so moving either of these two moves such
// parts along. A part may come before its parent in the drawing, because the Rig checks the links
// only when all joints are known.
Rig readRig(const XmlNode& root) {
    std::map<std::string, Joint> joints{{kGroundJoint, {"", kFeet}},
                                        {kFigureJoint, {kGroundJoint, kFeet}}};
    for (const XmlNode& element : root.children) {
        if (!isPart(element)) {
            continue;
        }
        const Joint joint{element.attribute("data-parent", kFigureJoint),
                          point(element, "data-pivot"),
                          parseNumber(element.attribute("opacity", "1"), element.where)};
        // emplace() refuses a name that is taken. This catches two parts with one id, and also a
        // part that uses the name of one of the two built-in joints.
        if (!joints.emplace(element.attribute("id"), joint).second) {
            throw BakeError(element.where, "a part needs an id of its own");
        }
    }
    return {std::move(joints), root.where};
}

// Judges by the key poses alone; sways are not looked at. A part with opacity 0 counts only if
// some key pose raises its `show` above 0. Without motions there are no key poses, and no part
// counts as seen.
bool isEverSeen(const Skeleton& skeleton, const std::string& part) {
    return std::ranges::any_of(keyPoses(skeleton), [&](const Pose& pose) {
        return skeleton.rig.place(part, pose).opacity > 0;
    });
}

/// Plans all that one drawing gives.
class CharacterPlanner {
public:
    // Keeps references to the plan and the drawing, so both must outlive the planner.
    CharacterPlanner(Plan& plan, const SvgFile& drawing, std::string name)
        : plan_(plan), drawing_(drawing), root_(drawing.root()), name_(std::move(name)) {}

    void planStills() {
        for (const XmlNode* still : drawing_.pictures()) {
            // One composed text is both the fingerprint and the source of the picture, so the two
            // cannot disagree.
            const SvgDocument document = library_.compose(drawing_, *still);
            plan_.addPicture({.name = still->attribute("id"),
                              .where = still->where,
                              .sheet = still->attribute("data-sheet"),
                              .fingerprint = document.text,
                              .draw = [document] { return renderSvg(document); }});
        }
    }

    // `fingerprint` arrives as the text of the motions, and the lit drawing is appended to it: the
    // skeleton is made from both, so a change in either must show. It is passed by value because
    // every skeleton appends to a copy of its own.
    void planSkeleton(const XmlNode& element, const Motions& motions, std::string fingerprint) {
        const bool inFiles = element.attribute("pictures") == "files";
        const Skeleton skeleton = readSkeleton(element, motions, inFiles);
        for (const auto& part : skeleton.parts) {
            planPart(skeleton.pictureName(*part), part, inFiles);
        }
        plan_.addJob({{element.attribute("file")},
                      element.where,
                      fingerprint.append(root_.toString()),
                      [skeleton] { return std::vector{toScml(skeleton)}; }});
        // The inner braces are one empty pose, which shows the drawing at rest. A plain {} would
        // be a list without poses, and so a sheet without cells.
        planPreview("standing ", skeleton, {{}});
        planPreview("poses ", skeleton, keyPoses(skeleton));
    }

private:
    Skeleton readSkeleton(const XmlNode& element, const Motions& motions, bool inFiles) {
        // For file="anim/boss.scml" in wolf.svg the name is "boss". The picture prefix is then
        // "boss_" if the pictures go into files, and "wolf_" otherwise, which gives all
        // sheet-bound skeletons of the drawing the same prefix.
        const std::string name = fs::path(element.attribute("file")).stem();
        Skeleton skeleton{
            .name = name,
            .rig = readRig(root_),
            .origin = point(root_, "data-origin"),
            .imageScale = parseNumber(element.attribute("image-scale", "1"), element.where),
            .picturePrefix = (inFiles ? name : name_) + "_",
            .parts = {},
            .motions = {}};
        for (const std::string& motion : splitWords(element.attribute("motions"))) {
            if (!motions.contains(motion)) {
                throw BakeError(element.where, "there is no motion \"" + motion + "\"");
            }
            skeleton.motions.emplace_back(motion, motions.at(motion));
        }
        // Has to follow the loop above, since isEverSeen() reads the motions and would reject
        // every part without them. The parts keep the order of the drawing, which is also the
        // order in which drawPoses() paints them, later ones on top.
        for (const XmlNode& child : root_.children) {
            if (isPart(child) && isEverSeen(skeleton, child.attribute("id"))) {
                skeleton.parts.push_back(cutOut(child));
            }
        }
        return skeleton;
    }

    // Wraps the part in an SVG of its own, with a view wide enough for limbs that reach out of the
    // drawing's frame. Width and height equal those of the viewBox, so a pixel is a unit of the
    // drawing, and BodyPart can add pixel offsets to the view's corner. The element is taken by
    // value because its opacity is removed here, while the rig still needs it in the root.
    std::shared_ptr<const BodyPart> cutOut(XmlNode element) {
        const std::string name = element.attribute("id");
        const bool isFar = element.attribute("class") == "far";
        // The skeleton fades the part; its picture is solid.
        element.attributes.erase("opacity");
        const Box view = viewOf(root_, kOverhang);
        const XmlNode picture{
            "svg",
            "",
            {{"width", std::to_string(view.width)},
             {"height", std::to_string(view.height)},
             {"viewBox", fmt::format("{} {} {} {}", view.x, view.y, view.width, view.height)}},
            {element},
            element.where};
        return std::make_shared<BodyPart>(name, library_.compose(drawing_, picture),
                                          Point{double(view.x), double(view.y)}, isFar);
    }

    void planPart(const std::string& name, const std::shared_ptr<const BodyPart>& part,
                  bool inFile) {
        // Skeletons of one drawing share its frames.
        if (!planned_.insert(name).second) {
            return;
        }
        // The closure shares ownership of the part, so the drawing waits until it is called, and
        // previews of the same part reuse the result. Trimming is off because the cutout is
        // already cropped, and its corner is only right for the image at that size.
        plan_.addPicture({.name = name,
                          .where = part->document().where,
                          .sheet = inFile ? "" : root_.attribute("data-sheet"),
                          .texture = root_.attribute("data-texture"),
                          .trim = false,
                          .fingerprint = part->document().text,
                          .draw = [part] { return part->cutout().image; }});
    }

    void planPreview(const std::string& label, const Skeleton& skeleton,
                     const std::vector<Pose>& poses) {
        // A cell has the size of the plain viewBox, without the overhang. The closure copies the
        // skeleton, but its parts are shared pointers, so no image is copied with it.
        const Box view = viewOf(root_, 0);
        plan_.addPreview({.name = label + skeleton.name, .where = root_.where, .draw = [=] {
                              return drawPoses(skeleton, poses, view);
                          }});
    }

    // Must stay above library_, whose initializer reads it.
    Plan& plan_;
    /// Without the interface's parts and styles, whose names would clash with ours.
    SvgLibrary library_{plan_.palette(), plan_.texts()};
    const SvgFile& drawing_;
    const XmlNode& root_;
    std::string name_;
    // The picture names planned so far for this drawing.
    std::set<std::string> planned_;
};

/// The row "dx,dy,scale" that puts a monster's feet on its spot.
std::string placeOf(const XmlNode& root) {
    // A data-origin of "180 260" gives x = (200 - 180) / 2 = 10 and y = 10 + (300 - 260) / 2 = 30.
    const Point origin = point(root, "data-origin");
    namespace column = columns::placement;
    return Row<column::kCount>()
        .set(column::kX, std::lround((kFeet.x - origin.x) / kUnitsPerPoint))
        .set(column::kY, kStageFloor + std::lround((kFeet.y - origin.y) / kUnitsPerPoint))
        .set(column::kScale, "1.0")
        .text();
}

// Adds the shared pieces before lighting, so that they follow the `data-NAME` materials of this
// drawing's root: one shared shape can take other colours in each character. The root is a copy,
// which leaves the loaded file as it was.
SvgFile loadLit(Plan& plan, const fs::path& path, const SvgFile& shared) {
    XmlNode root = plan.svg().load(path).root();
    const std::vector<XmlNode>& pieces = shared.root().children;
    root.children.insert(root.children.end(), pieces.begin(), pieces.end());
    lightShapes(root, plan.palette());
    return SvgFile(std::move(root));
}

}  // namespace

void planCharacters(Plan& plan) {
    const fs::path folder = plan.sources() / kFolder;
    if (!fs::exists(folder)) {
        return;
    }
    const std::string motionText = readFile(folder / kMotionsFile);
    const Motions motions = parseMotions(motionText, folder / kMotionsFile);
    const SvgFile shared = plan.svg().load(folder / kSharedFile);

    PropertyList places = PropertyList::dictionary();
    plan.forEachSource(kFolder, ".svg", [&](const fs::path& path) {
        // The shared shapes lie in the same folder, but are no character of their own.
        if (path.filename() == kSharedFile) {
            return;
        }
        const SvgFile drawing = loadLit(plan, path, shared);
        CharacterPlanner planner(plan, drawing, path.stem());
        planner.planStills();
        drawing.root().visit([&](const XmlNode& node) {
            if (node.tag == "skeleton") {
                planner.planSkeleton(node, motions, motionText);
            }
        });
        if (const std::string id = drawing.root().attribute("data-monster"); !id.empty()) {
            places.set("anim_" + id, placeOf(drawing.root()));
        }
    });
    // Comes after the loop, which fills `places` drawing by drawing.
    plan.addFile("anim_location.plist", places.toXml(), {folder});
}

}  // namespace bake
