/*
 * Turns the text of an SCML file into a model of folders, entities and animations, and reports
 * what is wrong with it. `parseScml` reads the folders first, because `Reader` looks up default
 * pivots in them while it reads the entities. Elements are read from the outside in, each list
 * through `readChildren`, and references between them stay positions in those lists, so the order
 * of the lists matters. Afterwards `flawOf` follows the references, and its findings join the
 * reader's notes in one fault.
 */
#include "Classes/comm/spriter/SCMLHelper.h"

#include <tinyxml.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "Classes/comm/Numbers.h"
#include "engine/core/Log.h"

using namespace SCMLHelper;

namespace {

constexpr float kMillisecondsPerSecond = 1000;
constexpr float kOpaque = 255;
constexpr int kClockwiseSpin = -1;
/// Far beyond any real value, yet small enough that the products of a pose stay finite.
constexpr double kLargestValue = 1e7;

// A missing attribute counts as 0, which as a reference means the first element of a list.
int intOf(const TiXmlElement& element, const char* name) {
    const char* text = element.Attribute(name);
    return text ? leadingInteger(text) : 0;
}

// The fallback serves only a missing attribute, not an unreadable one. Clamping happens while the
// value is still a double, since converting one beyond the range of a float is undefined: 1e50
// becomes 1e7 first.
float floatOf(const TiXmlElement& element, const char* name, float fallback = 0) {
    const char* text = element.Attribute(name);
    return text
               ? static_cast<float>(std::clamp(leadingDecimal(text), -kLargestValue, kLargestValue))
               : fallback;
}

std::string nameOf(const TiXmlElement& element) {
    const char* text = element.Attribute("name");
    return text ? text : "";
}

bool isCalled(const TiXmlElement& element, const char* name) {
    return !name || std::string_view(element.Value()) == name;
}

/// How many child elements are called `name`, or how many there are when that is null.
std::size_t countChildren(const TiXmlElement& parent, const char* name) {
    std::size_t count = 0;
    for (auto* child = parent.FirstChildElement(); child; child = child->NextSiblingElement()) {
        count += isCalled(*child, name) ? 1 : 0;
    }
    return count;
}

/// Reads each child element called `name`, or every one when that is null. Models are kept for as
/// long as the game runs, so each list takes just the room that it needs.
template <typename Read>
auto readChildren(const TiXmlElement& parent, const char* name, Read read) {
    // `decltype` only asks for the type that `read` returns; nothing is read here.
    std::vector<decltype(read(parent))> children;
    // Counting with the same test as the loop below makes the reservation exact, so the list never
    // grows while it is filled.
    children.reserve(countChildren(parent, name));
    for (auto* child = parent.FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (isCalled(*child, name)) {
            children.push_back(read(*child));
        }
    }
    return children;
}

// Each class's `Init`: a reader of its element, which leaves out nothing that the element holds.

File readFile(const TiXmlElement& element) {
    // A file that gives no pivot gets (0, 1), the same point that `object` falls back to when it
    // finds no file.
    const char* type = element.Attribute("type");
    return {.id = intOf(element, "id"),
            .name = nameOf(element),
            .width = floatOf(element, "width"),
            .height = floatOf(element, "height"),
            .pivot_x = floatOf(element, "pivot_x"),
            .pivot_y = floatOf(element, "pivot_y", 1),
            .isSound = type && std::string_view(type) == "sound"};
}

Folder readFolder(const TiXmlElement& element) {
    return {intOf(element, "id"), nameOf(element), readChildren(element, nullptr, readFile)};
}

ObjectRef readObjectRef(const TiXmlElement& element) {
    // No parent is -1 rather than the usual 0, because 0 is the first bone.
    const char* parent = element.Attribute("parent");
    return {.id = intOf(element, "id"),
            .parent = parent ? leadingInteger(parent) : -1,
            .timeline = intOf(element, "timeline"),
            .key = intOf(element, "key"),
            .z_index = intOf(element, "z_index")};
}

constexpr std::pair<std::string_view, Curve> kCurves[] = {
    {"instant", Curve::Instant}, {"linear", Curve::Linear},   {"quadratic", Curve::Quadratic},
    {"cubic", Curve::Cubic},     {"quartic", Curve::Quartic}, {"quintic", Curve::Quintic},
    {"bezier", Curve::Bezier}};

constexpr const char* kControls[] = {"c1", "c2", "c3", "c4"};

/// Reads one file, and notes what of it the game does not read.
class Reader {
public:
    // Keeps a reference, so the folders must be complete, stay in place and outlive the reader.
    explicit Reader(const std::vector<Folder>& folders) : folders_(folders) {}

    Entity entity(const TiXmlElement& element) {
        return {
            intOf(element, "id"), nameOf(element),
            readChildren(element, "animation", [this](auto& child) { return animation(child); })};
    }

    /// Empty when everything was read.
    const std::vector<std::string>& unread() const { return unread_; }

private:
    // Each remark is kept once, however many keys give rise to it, so the fault stays short.
    void note(std::string what) {
        if (std::ranges::find(unread_, what) == unread_.end()) {
            unread_.push_back(std::move(what));
        }
    }

    /// Takes the file's pivot for a value that the part does not give.
    Object object(const TiXmlElement& element) const {
        // The file gives opacity from 0 to 1, the pose holds it up to 255: an `a` of 0.5 becomes
        // 127.5, and a missing one is opaque.
        Object pose{.folder = intOf(element, "folder"),
                    .file = intOf(element, "file"),
                    .x = floatOf(element, "x"),
                    .y = floatOf(element, "y"),
                    .angle = floatOf(element, "angle"),
                    .alpha = floatOf(element, "a", 1) * kOpaque,
                    .scale_x = floatOf(element, "scale_x", 1),
                    .scale_y = floatOf(element, "scale_y", 1),
                    .z_index = intOf(element, "z_index")};
        const Folder* folder = elementAt(folders_, pose.folder);
        const File* file = folder ? folder->GetFile(pose.file) : nullptr;
        // The part's own pivot wins, then the file's, then (0, 1). Each axis is decided by itself,
        // so a part may give one and inherit the other.
        pose.pivot_x = floatOf(element, "pivot_x", file ? file->pivot_x : 0);
        pose.pivot_y = floatOf(element, "pivot_y", file ? file->pivot_y : 1);
        return pose;
    }

    /// What every key holds, whichever line it is on.
    Timing timing(const TiXmlElement& element) {
        // Times are milliseconds in the file and seconds in the model: 1500 becomes 1.5.
        Timing timing{.id = intOf(element, "id"),
                      .time = floatOf(element, "time") / kMillisecondsPerSecond,
                      .curve = Curve::Linear,
                      .controls = {}};
        const char* curve = element.Attribute("curve_type");
        if (!curve) {
            return timing;
        }
        const auto* known = std::ranges::find(kCurves, std::string_view(curve),
                                              &std::pair<std::string_view, Curve>::first);
        // An unknown curve is noted and the key stays linear, so the animation can still be
        // played.
        if (known == std::end(kCurves)) {
            note(fmt::format("the curve \"{}\"", curve));
            return timing;
        }
        timing.curve = known->second;
        // All four are read whatever the curve, and a missing one is 0; `shaped` uses as many as
        // the curve needs.
        for (std::size_t index = 0; index < timing.controls.size(); ++index) {
            timing.controls[index] = floatOf(element, kControls[index]);
        }
        return timing;
    }

    static bool isPose(std::string_view name) { return name == "object" || name == "bone"; }

    Key key(const TiXmlElement& element) {
        Key key;
        // Assigning through the base fills just the part that both kinds of key share.
        static_cast<Timing&>(key) = timing(element);
        // Only -1 means clockwise. A key without `spin` reads as 0 and so turns counterclockwise.
        key.spinCounterClockwise = intOf(element, "spin") != kClockwiseSpin;
        for (auto* child = element.FirstChildElement(); child;
             child = child->NextSiblingElement()) {
            if (!isPose(child->Value())) {
                continue;
            }
            // The first pose is kept and the rest are skipped. A key without any keeps an empty
            // `pose`, for which `resolve` returns null.
            if (key.pose) {
                note("keys with more than one pose");
                break;
            }
            key.pose = object(*child);
        }
        return key;
    }

    MainlineKey mainlineKey(const TiXmlElement& element) {
        MainlineKey key;
        static_cast<Timing&>(key) = timing(element);
        key.objectRefs = readChildren(element, "object_ref", readObjectRef);
        // These stay in file order, unlike the object references, because `parent` is a position
        // in this very list.
        key.boneRefs = readChildren(element, "bone_ref", readObjectRef);
        for (auto* child = element.FirstChildElement(); child;
             child = child->NextSiblingElement()) {
            if (isPose(child->Value())) {
                note("poses kept in the main line");
                break;
            }
        }
        return key;
    }

    Timeline timeline(const TiXmlElement& element) {
        return {intOf(element, "id"),
                readChildren(element, nullptr, [this](auto& child) { return key(child); })};
    }

    /// Points and boxes mark places for code, and are never drawn.
    bool isUnseen(const TiXmlElement& timeline) {
        // A timeline that names no kind is a sprite, and so is drawn.
        const char* type = timeline.Attribute("object_type");
        const std::string_view kind = type ? type : "sprite";
        if (kind == "sprite" || kind == "bone") {
            return false;
        }
        // Points and boxes are expected, so they pass without a note. Other kinds are hidden too,
        // but noted.
        if (kind != "point" && kind != "box") {
            note(fmt::format("parts of the kind \"{}\"", kind));
        }
        return true;
    }

    Animation animation(const TiXmlElement& element) {
        // A negative length becomes 0, which `flawOf` then reports.
        Animation animation{
            .id = intOf(element, "id"),
            .name = nameOf(element),
            .length = std::max(floatOf(element, "length"), 0.0f) / kMillisecondsPerSecond,
            .mainline = {},
            .timelines = {}};
        animation.timelines.reserve(countChildren(element, "timeline"));
        // Runs parallel to `animation.timelines`, one flag for each, so that a reference's
        // `timeline` indexes both.
        std::vector<bool> unseen;
        for (auto* child = element.FirstChildElement(); child;
             child = child->NextSiblingElement()) {
            const std::string_view name = child->Value();
            if (name == "mainline") {
                animation.mainline.keys =
                    readChildren(*child, nullptr, [this](auto& key) { return mainlineKey(key); });
            } else if (name == "timeline") {
                // An unseen timeline is stored all the same: leaving it out would shift the
                // positions of those after it, and references would hit the wrong one.
                animation.timelines.push_back(timeline(*child));
                unseen.push_back(isUnseen(*child));
            } else if (name == "soundline") {
                note("sounds");
            }
        }
        // Waits until all children are read, since the main line may stand before the timelines
        // whose flags it needs.
        for (MainlineKey& key : animation.mainline.keys) {
            // A reference outside the list is kept on purpose, so that `flawOf` can report it.
            std::erase_if(key.objectRefs, [&unseen](const ObjectRef& ref) {
                return ref.timeline >= 0 && ref.timeline < std::ssize(unseen) &&
                       unseen[ref.timeline];
            });
            // The order of this list is the drawing order. The stable sort leaves parts with equal
            // `z_index` in file order: 2, 0, 0 becomes 0, 0, 2 with the two zeros as they were.
            if (!std::ranges::is_sorted(key.objectRefs, {}, &ObjectRef::z_index)) {
                std::ranges::stable_sort(key.objectRefs, {}, &ObjectRef::z_index);
            }
        }
        return animation;
    }

    const std::vector<Folder>& folders_;
    std::vector<std::string> unread_;
};

// False as soon as one link from key to pose, folder or file is missing, and for a file that is a
// sound.
bool showsPicture(const Key* key, const _SpriterCache& model) {
    const Object* pose = key ? key->GetObject(0) : nullptr;
    const Folder* folder = pose ? elementAt(model.folders, pose->folder) : nullptr;
    const File* file = folder ? folder->GetFile(pose->file) : nullptr;
    return file && !file->isSound;
}

/// Parents come first, so that each is posed before what it carries.
bool hangsRight(const ObjectRef& ref, int place, const MainlineKey& key,
                const Animation& animation) {
    // `place` is how many bones are posed before this reference. The bone at place 2 may hang on 0
    // or 1; an object passes the number of bones, so any of them will do. A negative parent means
    // none.
    return ref.parent < place && (ref.parent < 0 || elementAt(key.boneRefs, ref.parent)) &&
           animation.resolve(ref);
}

/// What is wrong with the animation, or null.
const char* flawOf(const Animation& animation, const _SpriterCache& model) {
    // Only the first flaw found is told. Length comes first, as a loop starts again once its time
    // reaches the length.
    if (animation.length <= 0) {
        return "has no length";
    }
    if (animation.mainline.keys.empty()) {
        return "has no main line";
    }
    for (const MainlineKey& key : animation.mainline.keys) {
        for (const ObjectRef& ref : key.objectRefs) {
            // Object references need a picture as well; bones, checked below, need only a key with
            // a pose.
            if (!showsPicture(animation.resolve(ref), model) ||
                !hangsRight(ref, std::ssize(key.boneRefs), key, animation)) {
                return "refers to a key, picture or bone that is not there";
            }
        }
        for (int place = 0; place < std::ssize(key.boneRefs); ++place) {
            if (!hangsRight(key.boneRefs[place], place, key, animation)) {
                return "has a bone whose key or parent is not there, or comes after it";
            }
        }
    }
    return nullptr;
}
}  // namespace

// A key without a pose counts as missing, so callers may use the `pose` of a key they get without
// testing it.
const Key* Animation::resolve(const ObjectRef& ref) const {
    const Timeline* timeline = elementAt(timelines, ref.timeline);
    const Key* key = timeline ? timeline->GetKeyframe(ref.key) : nullptr;
    return key && key->pose ? key : nullptr;
}

_SpriterCache parseScml(const std::string& text, const std::string& fileName) {
    TiXmlDocument document;
    document.SetTabSize(0);  // Switches off the costly tracking of rows and columns.
    document.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
    const TiXmlElement* root = document.FirstChildElement("spriter_data");
    if (document.Error() || !root) {
        engine::fault("{} is not a whole SCML file", fileName);
    }
    // With a root but a parse error, reading goes on with what was parsed. Without a root there is
    // nothing to read, and the model is empty.
    if (!root) {
        return {};
    }

    // The folders are filled in before `reader` refers to them, and only `entities` is assigned
    // afterwards.
    _SpriterCache model{readChildren(*root, "folder", readFolder), {}};
    Reader reader(model.folders);
    model.entities =
        readChildren(*root, "entity", [&reader](auto& element) { return reader.entity(element); });

    // One fault tells all that is wrong with the file.
    std::vector<std::string> faults;
    for (const std::string& what : reader.unread()) {
        faults.push_back(fmt::format("holds {}, which the game does not read", what));
    }
    for (const Entity& entity : model.entities) {
        for (const Animation& animation : entity.animations) {
            // Each animation adds at most one fault, and stays in the model even so.
            if (const char* flaw = flawOf(animation, model)) {
                faults.push_back(fmt::format("animation \"{}\" {}", animation.name, flaw));
            }
        }
    }
    if (!faults.empty()) {
        engine::fault("{}: {}", fileName, fmt::join(faults, "; "));
    }
    return model;
}
