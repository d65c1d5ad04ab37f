/// Whether a player can see the whole of a node.
#pragma once

#include "engine/scene/Node.h"

/// Scrolled content may lie off the screen along the axis on which it scrolls.
bool liesOnScreen(const engine::Node& node);
