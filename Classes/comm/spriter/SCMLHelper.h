/// The model of an SCML file: sprite parts moved by key frames, without bones.
#pragma once

#include <string>
#include <vector>

namespace SCMLHelper {

/// A picture: an image file or a sprite frame.
struct File {
    int id = 0;
    std::string name;
    float width = 0;
    float height = 0;
};

struct Folder {
    int id = 0;
    std::string name;
    std::vector<File> files;
};

/// One part's pose at one key. `folder` and `file` are indexes.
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

/// Names a key of a timeline, both by index.
struct ObjectRef {
    int id = 0;
    int timeline = 0;
    int key = 0;
    int z_index = 0;
};

/// A key of the main line holds references, in drawing order; a key of a timeline holds a pose.
struct Key {
    int id = 0;
    float time = 0;  ///< in seconds
    bool spinCounterClockwise = true;
    std::vector<Object> objects;
    std::vector<ObjectRef> objectRefs;
};

struct Timeline {
    int id = 0;
    std::vector<Key> keys;
};

struct Animation {
    int id = 0;
    std::string name;
    float length = 0;  ///< in seconds
    Timeline mainline;
    std::vector<Timeline> timelines;

    /// The key that the reference names, or null when there is no such key or it holds no pose.
    const Key* resolve(const ObjectRef& ref) const;
};

struct Entity {
    int id = 0;
    std::string name;
    std::vector<Animation> animations;
};

/// The element at `index`, or null. Indexes come from files and may be anything.
template <typename Elements>
auto* elementAt(Elements& elements, int index) {
    return index >= 0 && index < std::ssize(elements) ? &elements[index] : nullptr;
}

}  // namespace SCMLHelper

/// Everything that one file holds. It never changes once read, so all nodes share it.
struct _SpriterCache {
    std::vector<SCMLHelper::Folder> folders;
    std::vector<SCMLHelper::Entity> entities;
};

/// Reads as much of the text as makes sense. What does not is reported as a fault of `fileName`.
_SpriterCache parseScml(const std::string& text, const std::string& fileName);
