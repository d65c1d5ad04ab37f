/// Holds the running scene and replaces it, at once or by a fade.
#pragma once

#include <optional>

#include "engine/scene/Layer.h"

namespace engine {

class Stage {
public:
    struct Fade {
        float seconds;
        Colour colour;
    };

    /// The first scene enters at once, any other at the next frame. The last request wins.
    void request(const Ref<Scene>& scene, std::optional<Fade> fade);
    /// Carries out the request and advances the fade. Called first in every frame.
    void advance(float seconds);
    void draw(Renderer& renderer) const;
    /// Has every scene leave.
    void clear();

    Scene* scene() const { return scene_.get(); }
    bool isFading() const { return fade_.has_value(); }
    bool isSwitching() const { return requested_ || isFading(); }

private:
    void switchScene();
    static void dismiss(Ref<Scene>& scene);

    Ref<Scene> scene_;
    Ref<Scene> requested_;
    std::optional<Fade> requestedFade_;
    /// The scene that a running fade replaces.
    Ref<Scene> outgoing_;
    std::optional<Fade> fade_;
    float faded_ = 0;
};

}  // namespace engine
