/*
 * Lays rows out from the top of a scrolling container and keeps nodes just for those the view
 * overlaps. The constructor turns the source's heights into running depths once; rowAt() searches
 * them, and both scrolling and touches go through it. Each offset change runs showRowsInView(),
 * which drops rows that left and has the source build those that came in. A touch holds its cell
 * highlighted until the table is dragged or the touch ends or is cancelled.
 */
#include "engine/widgets/TableView.h"

#include <algorithm>

namespace engine {

TableView::TableView(TableSource& source, Vec2 viewSize)
    : ScrollView(viewSize, Axis::Vertical), source_(source) {
    // Heights of 40 and 60 give depths 0, 40, 100. reload() does not measure again, so the row
    // count and heights must stay as they were here.
    for (int index = 0; index < source.cellCount(); ++index) {
        rowDepths_.push_back(rowDepths_.back() + source.cellHeight(index));
    }
    const float contentHeight = rowDepths_.back();
    container()->setSize({viewSize.x, contentHeight});
    // Puts the container's top at the view's top: 100 of content in a view of 300 sits at 200.
    container()->setY(viewSize.y - contentHeight);
    showRowsInView();
}

void TableView::reload() {
    touchedCell_ = nullptr;
    cells_.clear();
    container()->removeChildren();
    showRowsInView();
}

TableCell* TableView::cell(int index) const {
    const auto found = cells_.find(index);
    return found == cells_.end() ? nullptr : found->second;
}

// With depths 0, 40, 100, a point 40 below the top is in row 1, as a boundary belongs to the lower
// row. Above the table the result is -1, and past its end the row count.
int TableView::rowAt(float y) const {
    const auto nextRow = std::ranges::upper_bound(rowDepths_, container()->height() - y);
    return static_cast<int>(nextRow - rowDepths_.begin()) - 1;
}

void TableView::showRowsInView() {
    const int first = std::max(rowAt(height() - offset().y), 0);
    // The last depth is an end, not a row, hence the 2. An empty table gives -1 here, so nothing
    // is built.
    const int last = std::min(rowAt(-offset().y), static_cast<int>(rowDepths_.size()) - 2);
    std::erase_if(cells_, [first, last](const auto& entry) {
        const bool isOutOfView = entry.first < first || entry.first > last;
        if (isOutOfView) {
            entry.second->remove();
        }
        return isOutOfView;
    });
    for (int index = first; index <= last; ++index) {
        if (!cells_.contains(index)) {
            const auto row = make<TableCell>(index);
            row->setSize({source_.cellSize().x, source_.cellHeight(index)});
            // Depths run down but positions run up, so a row's lower edge comes from the depth
            // where the next begins.
            row->setY(container()->height() - rowDepths_[index + 1]);
            source_.buildCell(*row);
            cells_[index] = container()->add(row, index);
        }
    }
}

void TableView::offsetChanged() {
    showRowsInView();
    ScrollView::offsetChanged();
}

bool TableView::onTouchBegan(const Touch& touch) {
    if (!ScrollView::onTouchBegan(touch)) {
        return false;
    }
    const Vec2 point = container()->toLocal(touch.point);
    // Beside the rows there is no such cell, and the touch then highlights nothing.
    touchedCell_ = cell(rowAt(point.y));
    if (touchedCell_) {
        touchedPoint_ = point - touchedCell_->position();
        source_.cellHighlighted(*touchedCell_, touchedPoint_);
    }
    return true;
}

void TableView::onTouchMoved(const Touch& touch) {
    ScrollView::onTouchMoved(touch);
    if (isDragged()) {
        unhighlight();
    }
}

void TableView::onTouchEnded(const Touch& touch) {
    // A drag has already cleared the touched cell, so this is null after scrolling and no
    // cellTouched() follows.
    const Ref<TableCell> touched = unhighlight();
    ScrollView::onTouchEnded(touch);
    if (touched && windowBounds().contains(touch.point)) {
        source_.cellTouched(*touched, touchedPoint_);
    }
}

void TableView::onTouchCancelled(const Touch& touch) {
    unhighlight();
    ScrollView::onTouchCancelled(touch);
}

Ref<TableCell> TableView::unhighlight() {
    Ref<TableCell> touched = std::exchange(touchedCell_, nullptr);
    if (touched) {
        source_.cellUnhighlighted(*touched);
    }
    return touched;
}

}  // namespace engine
