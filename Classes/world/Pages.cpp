#include "Classes/world/Pages.h"

#include "engine/Director.h"

using namespace engine;

ScrollView* addPagedView(Node& screen, int count, const std::function<void()>& onChange) {
    auto container = make<Node>();
    container->setSize(windowSize() * Vec2(count, 1));

    ScrollView* view = screen.add(make<ScrollView>(windowSize(), Axis::Horizontal));
    view->setProof(true);
    view->setContainer(container);
    view->setBouncing(false);
    view->onScrolled = onChange;
    // A swipe that drags a page all the way in turns it without any further scrolling.
    view->scrollViewProof = [onChange](int /*page*/) { onChange(); };
    return view;
}

void turnToPage(ScrollView& view, int page, float seconds) {
    view.setiCurPosition(page);
    view.setOffset({-view.width() * static_cast<float>(page), 0}, seconds);
}
