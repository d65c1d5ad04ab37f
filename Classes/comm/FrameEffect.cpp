/*
 * Builds an effect's frame list afresh from its numbered file names for each animation, and puts
 * sprites on a parent that run it once, after a wait, or without end.
 */
#include "Classes/comm/FrameEffect.h"

#include "Classes/comm/TextFormat.h"
#include "Classes/comm/Widgets.h"
#include "engine/Assets.h"

using namespace engine;

std::vector<Frame> FrameEffect::frames() const {
    std::vector<Frame> list;
    // Both ends count: 0 to 5 gives six frames, as seconds() reckons, and a `last` below `first`
    // gives none.
    for (int index = first; index <= last; ++index) {
        list.push_back(assets().frame(formatText(format, index)));
    }
    return list;
}

Action FrameEffect::animation() const {
    return animate(frames(), secondsPerFrame);
}

Sprite* FrameEffect::play(Node& parent, Vec2 position, int z, int tag) const {
    Sprite* sprite = addSprite(parent, kEffectPlaceholder, position, z, tag);
    // The sprite leaves its parent after the last frame, so callers must not count on the returned
    // pointer beyond that.
    sprite->run(sequence(animation(), removeSelf()));
    return sprite;
}

Sprite* FrameEffect::playAfter(float wait, Node& parent, Vec2 position, int z) const {
    Sprite* sprite = addSprite(parent, kEffectPlaceholder, position, z);
    sprite->run(sequence(delay(wait), animation(), removeSelf()));
    return sprite;
}

Sprite* FrameEffect::loop(Node& parent, Vec2 position, int z, int tag) const {
    Sprite* sprite = addSprite(parent, kEffectPlaceholder, position, z, tag);
    sprite->run(forever(animation()));
    return sprite;
}
