/// The endless roll of the credits.
#pragma once

#include "engine/scene/Layer.h"

/// Its rows start below the window and pass upward.
class AboutScrollLayer : public engine::Layer {
public:
    AboutScrollLayer();

private:
    void addRow(int index);
};
