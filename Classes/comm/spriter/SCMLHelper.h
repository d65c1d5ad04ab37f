/// The model of an SCML file: sprite parts and the bones that carry them, moved by key frames.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace SCMLHelper {

/// The element at `index`, or null. Indexes come from files and may be anything.
template <typename Elements>
auto* elementAt(Elements& elements, int index) {
    return index >= 0 && index < std::ssize(elements) ? &elements[index] : nullptr;
}

/// A picture: an image file or a sprite frame. A sound file has no picture.
struct File {
    int id = 0;
    std::string name;
    float width = 0;
    float height = 0;
    float pivot_x = 0;  ///< what a part that gives no pivot of its own turns about
    float pivot_y = 1;
    bool isSound = false;
};

struct Folder {
    int id = 0;
    std::string name;
    std::vector<File> files;

    const File* GetFile(int i) const { return elementAt(files, i); }
    int GetFileCount() const { return static_cast<int>(files.size()); }
};

/// One part's or bone's pose at one key, relative to its parent bone. `folder` and `file` are
/// indexes, and mean nothing for a bone.
struct Object {
    int folder = 0;
    int file = 0;
    float x = 0;
    float y = 0;
    float angle = 0;  ///< in degrees, counter-clockwise
    float pivot_x = 0;
    float pivot_y = 1;
    float alpha = 255;
    float scale_x = 1;
    float scale_y = 1;
    int z_index = 0;
};

/// Names a key of a timeline, both by index, and the bone that carries it.
struct ObjectRef {
    int id = 0;
    int parent = -1;  ///< an index among the bones of the same main-line key; -1 for none
    int timeline = 0;
    int key = 0;
    int z_index = 0;
};

/// How a key's values go over to the next key's.
enum class Curve : std::uint8_t { Instant, Linear, Quadratic, Cubic, Quartic, Quintic, Bezier };

/// When a key comes, and how the values go from it to the next key's.
struct Timing {
    int id = 0;
    float time = 0;  ///< in seconds
    Curve curve = Curve::Linear;
    std::array<float, 4> controls{};  ///< c1 to c4 of the curve
};

/// A key of a timeline: the pose of its part or bone. A model keeps every key of every file that
/// has been shown, and these are most of it, so the pose lives in the key itself.
struct Key : Timing {
    bool spinCounterClockwise = true;
    std::optional<Object> pose;

    const Object* GetObject(int i) const { return i == 0 && pose ? &*pose : nullptr; }
    int GetObjectCount() const { return pose ? 1 : 0; }
};

/// A key of the main line: the timeline keys that it shows, bones parents first, then parts in
/// drawing order.
struct MainlineKey : Timing {
    std::vector<ObjectRef> objectRefs;
    std::vector<ObjectRef> boneRefs;

    const ObjectRef* GetObjectRef(int i) const { return elementAt(objectRefs, i); }
    int GetObjectRefCount() const { return static_cast<int>(objectRefs.size()); }
};

struct Timeline {
    int id = 0;
    std::vector<Key> keys;

    const Key* GetKeyframe(int i) const { return elementAt(keys, i); }
    int GetKeyframeCount() const { return static_cast<int>(keys.size()); }
};

struct Mainline {
    std::vector<MainlineKey> keys;

    const MainlineKey* GetKeyframe(int i) const { return elementAt(keys, i); }
    int GetKeyframeCount() const { return static_cast<int>(keys.size()); }
};

struct Animation {
    int id = 0;
    std::string name;
    float length = 0;  ///< in seconds
    Mainline mainline;
    std::vector<Timeline> timelines;

    /// The key that the reference names, or null when there is no such key or it holds no pose.
    const Key* resolve(const ObjectRef& ref) const;
};

struct Entity {
    int id = 0;
    std::string name;
    std::vector<Animation> animations;

    const Animation* GetAnimation(int i) const { return elementAt(animations, i); }
    int getAnimationCount() const { return static_cast<int>(animations.size()); }
};

}  // namespace SCMLHelper

/// Everything that one file holds. It never changes once read, so all nodes share it.
struct _SpriterCache {
    std::vector<SCMLHelper::Folder> folders;
    std::vector<SCMLHelper::Entity> entities;
};

/// Reads as much of the text as makes sense. What does not is reported as a fault of `fileName`.
_SpriterCache parseScml(const std::string& text, const std::string& fileName);
