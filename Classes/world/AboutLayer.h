/// The product information, laid over the title screen, and the endless roll of the credits.
#pragma once

#include "Classes/comm/ModalLayer.h"

inline constexpr int TAG_ABOUT_BACK = 0;

class AboutLayer : public ModalLayer {
public:
    AboutLayer();
};

/// Its rows start below the window and pass upward.
class AboutScrollLayer : public engine::Layer {
public:
    AboutScrollLayer();

private:
    void addRow(int index);
};
