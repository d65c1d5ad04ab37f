#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionStep.h"
#include "engine/graphics/Renderer.h"

namespace engine {
namespace {

/// A finger that wanders less than this is still tapping.
constexpr float kDragThreshold = 10;
/// A swipe must be longer than this to turn a page.
constexpr float kSwipeDistance = 100;
/// Coasting keeps this share of its speed from frame to frame, and ends at the least speed.
constexpr float kCoastFriction = 0.95F;
constexpr float kLeastSpeed = 1;
constexpr float kSettleSeconds = 0.15F;
/// How far bouncing content can be pulled beyond its ends, as a share of the view.
constexpr float kOverscroll = 0.2F;

}  // namespace

ScrollView::ScrollView(Vec2 viewSize, Axis axis) : axis_(axis), container_(add(make<Node>())) {
    setSize(viewSize);
    listenToTouches(0, TouchClaim::Share);
}

void ScrollView::setContainer(const Ref<Node>& container) {
    container_->remove();
    container_ = add(container);
    container_->setAnchor({0, 0});
    page_ = 0;
    lastPage_ = std::max(0, static_cast<int>(container_->width() / width() - 1));
}

void ScrollView::setOffset(Vec2 offset, float seconds) {
    if (seconds <= 0) {
        if (motion_ == Motion::Gliding) {
            motion_ = Motion::None;
        }
        moveTo(offset);
        return;
    }
    motion_ = Motion::Gliding;
    glideFrom_ = this->offset();
    glideTo_ = offset;
    glideSeconds_ = seconds;
    glided_ = 0;
}

float ScrollView::lowestOffset() const {
    const float spare = along(size()) - along(container_->size());
    // Content that is shorter than the view rests at its left, or at its top.
    return axis_ == Axis::Horizontal ? std::min(spare, 0.0F) : spare;
}

float ScrollView::highestOffset() const {
    return std::max(lowestOffset(), 0.0F);
}

Vec2 ScrollView::offsetAt(float position) const {
    return axis_ == Axis::Horizontal ? Vec2{position, offset().y} : Vec2{offset().x, position};
}

void ScrollView::moveTo(Vec2 offset) {
    container_->setPosition(offset);
    offsetChanged();
}

void ScrollView::offsetChanged() {
    if (onScrolled) {
        onScrolled();
    }
}

void ScrollView::scrollBy(float distance) {
    const float slack = bouncing_ ? along(size()) * kOverscroll : 0;
    moveTo(offsetAt(
        std::clamp(along(offset()) + distance, lowestOffset() - slack, highestOffset() + slack)));
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!isShown() || !windowBounds().contains(touch.point)) {
        return false;
    }
    if (motion_ == Motion::Coasting) {
        // Free content is caught by the finger. A page turn is not: it completes at once.
        motion_ = Motion::None;
        if (paging_) {
            settle();
        }
    }
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (!isDragged() && std::abs(along(touch.point - touch.start)) < kDragThreshold) {
        return;
    }
    motion_ = Motion::Dragged;
    speed_ = along(touch.point - touch.previous);
    scrollBy(speed_);
}

void ScrollView::onTouchEnded(const Touch& touch) {
    const float travel = along(touch.point - touch.start);
    if (isDragged()) {
        swipe_ = std::abs(travel) <= kSwipeDistance ? 0 : (travel < 0 ? 1 : -1);
        motion_ = Motion::Coasting;
    } else if (!paging_ && motion_ == Motion::None) {
        settle();
    }
}

void ScrollView::onTouchCancelled(const Touch& /*touch*/) {
    if (motion_ != Motion::Gliding) {
        settle();
    }
}

void ScrollView::update(float seconds) {
    if (motion_ == Motion::Coasting) {
        coast();
    } else if (motion_ == Motion::Gliding) {
        glide(seconds);
    }
}

void ScrollView::coast() {
    scrollBy(speed_);
    speed_ *= kCoastFriction;
    // Pages too coast to the least speed or the content's end, and only then is one chosen.
    const float position = along(offset());
    if (std::abs(speed_) <= kLeastSpeed || position <= lowestOffset() ||
        position >= highestOffset()) {
        settle();
    }
}

void ScrollView::glide(float seconds) {
    glided_ += seconds;
    if (glided_ + kTimeTolerance >= glideSeconds_) {
        setOffset(glideTo_);
    } else {
        moveTo(glideFrom_ + (glideTo_ - glideFrom_) * (glided_ / glideSeconds_));
    }
}

void ScrollView::settle() {
    motion_ = Motion::None;
    float rest = std::clamp(along(offset()), lowestOffset(), highestOffset());
    if (paging_) {
        const int page = std::clamp(page_ + std::exchange(swipe_, 0), 0, lastPage_);
        if (std::exchange(page_, page) != page && scrollViewProof) {
            scrollViewProof(page);
        }
        rest = pageOffset(page_);
    }
    // A page that already lies in place still reports, so that listeners learn of its number.
    setOffset(offsetAt(rest), rest == along(offset()) ? 0 : kSettleSeconds);
}

void ScrollView::drawTree(Renderer& renderer, const Transform& toWindow) {
    renderer.pushClip(apply(toWindow, Rect::at({0, 0}, size())));
    Layer::drawTree(renderer, toWindow);
    renderer.popClip();
}

}  // namespace engine
