/// A window onto a larger container that the finger drags along one axis, freely or by pages.
#pragma once

#include <functional>

#include "engine/scene/Layer.h"

namespace engine {

enum class Axis { Horizontal, Vertical };

/// Takes touches at priority 0 and does not swallow them.
class ScrollView : public Layer {
public:
    ScrollView(Vec2 viewSize, Axis axis);

    /// Called whenever the offset changes.
    std::function<void()> onScrolled;
    /// Called with the new page after a swipe has turned one.
    std::function<void(int page)> scrollViewProof;

    /// Replaces the scrolled node. Its size must be final: it fixes the number of pages.
    void setContainer(const Ref<Node>& container);
    Node* container() const { return container_; }
    Axis axis() const { return axis_; }
    /// Whether the content can be pulled beyond its ends and springs back. At first it can.
    void setBouncing(bool bouncing) { bouncing_ = bouncing; }

    /// Where the container's lower left corner lies in the view: 0 or less along the axis.
    Vec2 offset() const { return container_->position(); }
    /// Moves the content at once, or over `seconds`.
    void setOffset(Vec2 offset, float seconds = 0);

    /// Switches page mode on, in which a swipe turns exactly one page.
    void setProof(bool paging) { paging_ = paging; }
    /// The current page.
    int getiCurPosition() const { return page_; }
    /// Sets the page that the next swipe counts from, without moving anything.
    void setiCurPosition(int page) { page_ = page; }

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onEnter() override { startUpdates(); }
    void update(float seconds) override;
    void drawTree(Renderer& renderer, const Transform& toWindow) override;

    virtual void offsetChanged();
    /// True once the finger has moved far enough to scroll.
    bool isDragged() const { return motion_ == Motion::Dragged; }

private:
    enum class Motion { None, Dragged, Coasting, Gliding };

    float along(Vec2 vector) const { return axis_ == Axis::Horizontal ? vector.x : vector.y; }
    /// The range of offsets along the axis at which the content fills the view.
    float lowestOffset() const;
    float highestOffset() const;
    float pageOffset(int page) const { return -along(size()) * static_cast<float>(page); }
    /// The present offset with another position along the axis.
    Vec2 offsetAt(float position) const;
    void moveTo(Vec2 offset);
    void scrollBy(float distance);
    void coast();
    void glide(float seconds);
    void settle();

    Axis axis_;
    Node* container_;
    bool bouncing_ = true;
    Motion motion_ = Motion::None;
    /// Points a frame along the axis.
    float speed_ = 0;
    Vec2 glideFrom_;
    Vec2 glideTo_;
    float glideSeconds_ = 0;
    float glided_ = 0;

    bool paging_ = false;
    int page_ = 0;
    int lastPage_ = 0;
    /// The pages that the last swipe asks to move on by: -1, 0 or 1.
    int swipe_ = 0;
};

}  // namespace engine
