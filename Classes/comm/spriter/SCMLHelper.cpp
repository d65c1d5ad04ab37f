#include "Classes/comm/spriter/SCMLHelper.h"

#include <tinyxml.h>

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

int intOf(const TiXmlElement& element, const char* name) {
    const char* text = element.Attribute(name);
    return text ? leadingInteger(text) : 0;
}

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

/// Reads each child element called `name`, or every one when that is null.
template <typename Read>
auto readChildren(const TiXmlElement& parent, const char* name, Read read) {
    std::vector<decltype(read(parent))> children;
    for (auto* child = parent.FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (!name || std::string_view(child->Value()) == name) {
            children.push_back(read(*child));
        }
    }
    return children;
}

File readFile(const TiXmlElement& element) {
    return {intOf(element, "id"), nameOf(element), floatOf(element, "width"),
            floatOf(element, "height")};
}

Folder readFolder(const TiXmlElement& element) {
    return {intOf(element, "id"), nameOf(element), readChildren(element, nullptr, readFile)};
}

Object readObject(const TiXmlElement& element) {
    return {.folder = intOf(element, "folder"),
            .file = intOf(element, "file"),
            .x = floatOf(element, "x"),
            .y = floatOf(element, "y"),
            .angle = floatOf(element, "angle"),
            .pivot_x = floatOf(element, "pivot_x"),
            .pivot_y = floatOf(element, "pivot_y", 1),
            .alpha = floatOf(element, "a", 1) * kOpaque,
            .scale_x = floatOf(element, "scale_x", 1),
            .scale_y = floatOf(element, "scale_y", 1),
            .z_index = intOf(element, "z_index")};
}

ObjectRef readObjectRef(const TiXmlElement& element) {
    return {intOf(element, "id"), intOf(element, "timeline"), intOf(element, "key"),
            intOf(element, "z_index")};
}

Key readKey(const TiXmlElement& element) {
    return {.id = intOf(element, "id"),
            .time = floatOf(element, "time") / kMillisecondsPerSecond,
            .spinCounterClockwise = intOf(element, "spin") != kClockwiseSpin,
            .objects = readChildren(element, "object", readObject),
            .objectRefs = readChildren(element, "object_ref", readObjectRef)};
}

Timeline readTimeline(const TiXmlElement& element) {
    return {intOf(element, "id"), readChildren(element, nullptr, readKey)};
}

Animation readAnimation(const TiXmlElement& element) {
    const TiXmlElement* mainline = element.FirstChildElement("mainline");
    return {.id = intOf(element, "id"),
            .name = nameOf(element),
            .length = std::max(floatOf(element, "length"), 0.0f) / kMillisecondsPerSecond,
            .mainline = mainline ? readTimeline(*mainline) : Timeline{},
            .timelines = readChildren(element, "timeline", readTimeline)};
}

Entity readEntity(const TiXmlElement& element) {
    return {intOf(element, "id"), nameOf(element), readChildren(element, nullptr, readAnimation)};
}

bool showsPicture(const Key* key, const _SpriterCache& model) {
    const Folder* folder = key ? elementAt(model.folders, key->objects[0].folder) : nullptr;
    return folder && elementAt(folder->files, key->objects[0].file);
}

/// What is wrong with the animation, or null.
const char* flawOf(const Animation& animation, const _SpriterCache& model) {
    if (animation.length <= 0) {
        return "has no length";
    }
    if (animation.mainline.keys.empty()) {
        return "has no main line";
    }
    for (const Key& key : animation.mainline.keys) {
        for (const ObjectRef& ref : key.objectRefs) {
            if (!showsPicture(animation.resolve(ref), model)) {
                return "refers to a key or picture that is not there";
            }
        }
    }
    return nullptr;
}

}  // namespace

const Key* Animation::resolve(const ObjectRef& ref) const {
    const Timeline* timeline = elementAt(timelines, ref.timeline);
    const Key* key = timeline ? elementAt(timeline->keys, ref.key) : nullptr;
    return key && !key->objects.empty() ? key : nullptr;
}

_SpriterCache parseScml(const std::string& text, const std::string& fileName) {
    TiXmlDocument document;
    document.SetTabSize(0);  // Switches off the costly tracking of rows and columns.
    document.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
    const TiXmlElement* root = document.FirstChildElement("spriter_data");
    if (document.Error() || !root) {
        engine::fault("{} is not a whole SCML file", fileName);
    }
    if (!root) {
        return {};
    }

    _SpriterCache model{readChildren(*root, "folder", readFolder),
                        readChildren(*root, "entity", readEntity)};
    for (const Entity& entity : model.entities) {
        for (const Animation& animation : entity.animations) {
            if (const char* flaw = flawOf(animation, model)) {
                engine::fault("{}: animation \"{}\" {}", fileName, animation.name, flaw);
            }
        }
    }
    return model;
}
