/// The start (welcome) scene: it prepares the sounds and the stored state, and leads to the title.
#pragma once

#include "engine/scene/Layer.h"

class WCScene : public engine::Layer {
public:
    static engine::Ref<engine::Scene> scene();

    WCScene();

private:
    static void initSystem();
    static void goMain();
};
