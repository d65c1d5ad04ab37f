/// A vertical list of rows, filled from the top. Only the rows in view exist as nodes.
#pragma once

#include <map>
#include <vector>

#include "engine/widgets/ScrollView.h"

namespace engine {

/// One row. Its children are placed from its lower left corner.
class TableCell : public Node {
public:
    explicit TableCell(int index) : index_(index) {}

    int index() const { return index_; }

private:
    int index_;
};

/// Supplies a table's rows and hears of touches on them. A `point` is where the touch began,
/// from the cell's lower left corner.
class TableSource {
public:
    virtual ~TableSource() = default;

    virtual int cellCount() const = 0;
    virtual Vec2 cellSize() const = 0;
    /// For a table whose rows differ in height.
    virtual float cellHeight(int /*index*/) const { return cellSize().y; }
    /// Fills an empty cell that is coming into view.
    virtual void buildCell(TableCell& cell) = 0;

    /// A touch began on the cell.
    virtual void cellHighlighted(TableCell& /*cell*/, Vec2 /*point*/) {}
    /// That touch scrolled, was cancelled or ended.
    virtual void cellUnhighlighted(TableCell& /*cell*/) {}
    /// That touch ended inside the table without having scrolled it.
    virtual void cellTouched(TableCell& /*cell*/, Vec2 /*point*/) {}
};

class TableView : public ScrollView {
public:
    /// Builds the first rows at once. The source must outlive the table, as its parent does.
    TableView(TableSource& source, Vec2 viewSize);

    /// Builds the rows in view anew, and keeps the offset.
    void reload();
    /// Null while the row is out of view.
    TableCell* cell(int index) const;

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void offsetChanged() override;

private:
    /// The row at a height in the container, which may lie outside the table.
    int rowAt(float y) const;
    void showRowsInView();
    /// Ends the highlight, and returns the cell that had it.
    Ref<TableCell> unhighlight();

    TableSource& source_;
    /// How far below the container's top each row begins, and then where the last one ends.
    std::vector<float> rowDepths_{0};
    std::map<int, TableCell*> cells_;
    Ref<TableCell> touchedCell_;
    Vec2 touchedPoint_;
};

}  // namespace engine
