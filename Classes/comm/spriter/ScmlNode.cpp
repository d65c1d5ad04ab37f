/*
 * Turns the shared model of an SCML file into sprites and keeps them posed to the playhead. The
 * constructor makes a sprite and a red twin for each picture; after that, new poses come from
 * `poseParts`, which refills `drawn_` for `draw` to go through. `drawn_` holds bare pointers into
 * `parts_` and `copies_`, so neither may move its elements: `parts_` stays as the constructor left
 * it, and `copies_` is a deque that grows at its end. `animations_` is a span into the model,
 * which `model_` keeps alive.
 */
#include "Classes/comm/spriter/ScmlNode.h"

#include <algorithm>

#include "Classes/comm/spriter/SpriterDataManager.h"
#include "engine/Assets.h"
#include "engine/core/Log.h"

using namespace engine;
using SCMLHelper::elementAt;

namespace {

constexpr float kFlashSeconds = 0.2f;
constexpr Colour kFlashColour{255, 0, 0};
constexpr int kFlashOpacity = 127;

void applyPose(Sprite& sprite, const SCMLHelper::Object& pose, float imageScale) {
    sprite.setPosition(Vec2(pose.x, pose.y) * imageScale);
    // The model's angles run counter-clockwise and the sprite's the other way, so 90 becomes -90.
    sprite.setRotation(-pose.angle);
    sprite.setAnchor({pose.pivot_x, pose.pivot_y});
    sprite.setOpacity(static_cast<int>(std::clamp<float>(pose.alpha, 0, kOpaque)));
    sprite.setScale({pose.scale_x, pose.scale_y});
}

}  // namespace

ScmlNode::ScmlNode(const std::string& scmlFile, bool useSpriteFrames)
    : model_(SpriterDataManager::sharedSpriterDataManager()->getSpriterCache(scmlFile)) {
    // Returning here leaves `playhead_` unset, which is how playing, posing and drawing recognise
    // an empty node.
    if (!model_ || model_->entities.empty() || model_->entities[0].animations.empty()) {
        fault("{} has no animation loaded", scmlFile);
        return;
    }
    for (const SCMLHelper::Folder& folder : model_->folders) {
        std::vector<Part>& parts = parts_.emplace_back();
        for (const SCMLHelper::File& file : folder.files) {
            // A file without a picture still gets an entry, an empty one, so that `parts_` keeps
            // the folder and file indexes that the poses use.
            parts.push_back(makePart(file, useSpriteFrames));
        }
    }
    animations_ = model_->entities[0].animations;
    loops_.assign(animations_.size(), true);
    playhead_.emplace(animations_[0], true);
    poseParts();
}

ScmlNode::Part ScmlNode::makePart(const SCMLHelper::File& file, bool useSpriteFrames) {
    if (file.name.empty() || file.isSound) {
        return {};
    }
    return makePart(useSpriteFrames ? assets().frame(file.name) : assets().picture(file.name));
}

ScmlNode::Part ScmlNode::makePart(const Frame& frame) {
    Part part{make<Sprite>(frame), make<Sprite>(frame)};
    part.red->setColour(kFlashColour);
    part.red->setOpacity(kFlashOpacity);
    return part;
}

void ScmlNode::PlayAnimator(int index, bool loop) {
    if (!playhead_) {
        return;
    }
    index = elementAt(animations_, index) ? index : 0;
    loops_[index] = loop;
    // Asking again for the animation that is running, as a loop, must not throw it back to its
    // start. Asking for it to play once does restart it.
    if (index == current_ && loop) {
        playhead_->setLoop(true);
        return;
    }
    current_ = index;
    playhead_.emplace(animations_[index], loop);
    poseParts();
}

void ScmlNode::PlayNext() {
    if (playhead_) {
        // With 3 animations, 2 is followed by (2 + 1) % 3 = 0. Each keeps the loop setting last
        // asked for it.
        const int next = (current_ + 1) % static_cast<int>(animations_.size());
        PlayAnimator(next, loops_[next]);
    }
}

float ScmlNode::getAnimateTimeLength(int index) const {
    const SCMLHelper::Animation* animation = elementAt(animations_, index);
    return animation ? animation->length : 0;
}

void ScmlNode::setImageScale(float scale) {
    imageScale_ = scale;
    poseParts();
}

void ScmlNode::setRaid(bool on) {
    flashSeconds_ = on ? kFlashSeconds : 0;
}

Sprite* ScmlNode::getSprite(int folder, int file) const {
    const Part* part = partAt(folder, file);
    return part ? part->sprite.get() : nullptr;
}

Sprite* ScmlNode::getRedSprite(int folder, int file) const {
    const Part* part = partAt(folder, file);
    return part ? part->red.get() : nullptr;
}

void ScmlNode::update(float seconds) {
    // The flash stands still as well, so one that hiding cuts short goes on when the node shows
    // again.
    if (!isVisible()) {
        return;
    }
    if (playhead_ && playhead_->advance(seconds)) {
        poseParts();
    }
    flashSeconds_ = std::max(flashSeconds_ - seconds, 0.0f);
}

void ScmlNode::draw(Renderer& renderer, const Transform& toWindow) {
    if (!playhead_) {
        return;
    }
    for (const Part* part : drawn_) {
        part->sprite->render(renderer, toWindow);
        // The red twin follows its own part at once, so that parts drawn later still cover it.
        if (flashSeconds_ > 0) {
            part->red->render(renderer, toWindow);
        }
    }
}

const ScmlNode::Part* ScmlNode::partAt(int folder, int file) const {
    const std::vector<Part>* parts = elementAt(parts_, folder);
    const Part* part = parts ? elementAt(*parts, file) : nullptr;
    return part && part->sprite ? part : nullptr;
}

// `index` may be at most `copies_.size()`, which holds because `poseParts` counts up from 0 on
// each pass. Copies are kept between passes, and one takes a new frame only when it comes to stand
// for another picture.
const ScmlNode::Part& ScmlNode::copyOf(const Part& own, std::size_t index) {
    if (index == copies_.size()) {
        copies_.emplace_back(&own, makePart(own.sprite->frame()));
    } else if (copies_[index].first != &own) {
        copies_[index].first = &own;
        copies_[index].second.sprite->setFrame(own.sprite->frame());
        copies_[index].second.red->setFrame(own.sprite->frame());
    }
    return copies_[index].second;
}

void ScmlNode::poseParts() {
    if (!playhead_) {
        return;
    }
    drawn_.clear();
    std::size_t copies = 0;
    for (const SCMLHelper::Object& pose : playhead_->parts()) {
        const Part* own = partAt(pose.folder, pose.file);
        if (!own) {
            continue;
        }
        // A picture shown by two parts at once needs a second sprite.
        const bool shown = std::ranges::find(drawn_, own) != drawn_.end();
        // Three parts that show one picture use its own sprite, copy 0 and copy 1.
        const Part& part = shown ? copyOf(*own, copies++) : *own;
        applyPose(*part.sprite, pose, imageScale_);
        applyPose(*part.red, pose, imageScale_);
        drawn_.push_back(&part);
    }
}
