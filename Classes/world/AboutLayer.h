/// The product information, laid over the title screen.
#pragma once

#include "Classes/comm/ModalLayer.h"

inline constexpr int TAG_ABOUT_BACK = 0;

class AboutLayer : public ModalLayer {
public:
    AboutLayer();
};
