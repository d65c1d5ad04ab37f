/// Window-sized pages side by side, as the world map and the help show them.
#pragma once

#include <functional>

#include "engine/widgets/ScrollView.h"

/// Adds an empty view of `count` pages. `onChange` is called whenever it scrolls or turns a page.
engine::ScrollView* addPagedView(engine::Node& screen, int count,
                                 const std::function<void()>& onChange);

/// Makes a page the current one and scrolls to it, at once or over `seconds`.
void turnToPage(engine::ScrollView& view, int page, float seconds);

/// How long an arrow button takes to turn a page.
inline constexpr float kPageTurnSeconds = 0.3F;
