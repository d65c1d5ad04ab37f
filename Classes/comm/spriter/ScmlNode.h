/// A node that plays the animations of one SCML file.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Classes/comm/spriter/Playhead.h"
#include "engine/scene/Sprite.h"

/// It starts by looping the first animation of the file's first entity, and stands still while it
/// is hidden. Each picture has a sprite, and a copy for each further part that shows it at the same
/// time; the sprites are not its children.
class ScmlNode : public engine::Node {
public:
    /// The file must have been added to `SpriterDataManager`; otherwise the node stays empty, with
    /// a fault. The parts are frames of loaded sheets, or else picture files.
    explicit ScmlNode(const std::string& scmlFile, bool useSpriteFrames = false);

    /// Starts an animation from its beginning, unless it is running already and is to loop.
    /// An index out of range stands for 0.
    void PlayAnimator(int index, bool loop);
    /// Goes on to the next animation, or from the last to the first.
    void PlayNext();
    int getCurrAnimationIndex() const { return current_; }
    /// In seconds; 0 for an index out of range.
    float getAnimateTimeLength(int index) const;

    /// Scales the parts' positions, not their pictures.
    void setImageScale(float scale);
    /// Flashes red for a moment, as when hit.
    void setRaid(bool on);
    void setFlipX(bool flipped) { setMirrored(flipped); }

    /// The sprite of a picture and its red copy, as posed by the first part that shows it; null
    /// when there is no such picture.
    engine::Sprite* getSprite(int folder, int file) const;
    engine::Sprite* getRedSprite(int folder, int file) const;

protected:
    void onEnter() override { startUpdates(); }
    void update(float seconds) override;
    void draw(engine::Renderer& renderer, const engine::Transform& toWindow) override;

private:
    struct Part {
        engine::Ref<engine::Sprite> sprite;
        engine::Ref<engine::Sprite> red;
    };

    static Part makePart(const SCMLHelper::File& file, bool useSpriteFrames);
    static Part makePart(const engine::Frame& frame);
    const Part* partAt(int folder, int file) const;
    /// The `index`th copy, made to show the picture of `own`.
    const Part& copyOf(const Part& own, std::size_t index);
    void poseParts();

    std::shared_ptr<const _SpriterCache> model_;
    std::span<const SCMLHelper::Animation> animations_;
    std::vector<std::vector<Part>> parts_;  ///< by folder and file
    std::deque<std::pair<const Part*, Part>> copies_;
    std::vector<const Part*> drawn_;  ///< as last posed, in drawing order
    std::vector<bool> loops_;         ///< by animation, as last asked for
    std::optional<SCMLHelper::Playhead> playhead_;
    int current_ = 0;
    float imageScale_ = 1;
    float flashSeconds_ = 0;
};
