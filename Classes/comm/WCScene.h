/// The start (welcome) scene: it prepares the sounds and the stored state, and leads to the title.
#pragma once

#include "engine/scene/Layer.h"

class WCScene : public engine::Layer {
public:
    static engine::Ref<engine::Scene> scene();
    /// Starts decoding this screen's picture and what the title shows first, on the loader's
    /// workers.
    static void prefetch();

    WCScene();

private:
    static void initSystem();
    static void goMain();
};
