/// The dungeon (fuben) screen: the list of the ten dungeons, and the page of a dungeon's three
/// tasks that slides in over it.
#pragma once

#include "Classes/battle/MonstersAhead.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/TableView.h"

inline constexpr int TAG_FUBEN_TASKS = 51;
inline constexpr int TAG_FUBEN_HEAD = 52;
inline constexpr int TAG_FUBEN_TASK = 60;  ///< plus the task

class FubenScence : public engine::Layer, private engine::TableSource {
public:
    static engine::Ref<engine::Scene> scene();

protected:
    void onEnter() override { listenToBackKey(); }
    void onReady() override { lodingRES(); }
    void onExit() override;
    void onBackKey() override;

private:
    void lodingRES();

    int cellCount() const override;
    engine::Vec2 cellSize() const override;
    void buildCell(engine::TableCell& cell) override;
    void cellTouched(engine::TableCell& cell, engine::Vec2 point) override;

    /// Builds the task page, one window to the right.
    void intoScend();
    void addTask(int task);
    void closeTasks();
    /// Removes a task page that has slid out.
    static void backEnd(engine::Node& page) { page.remove(); }

    engine::MenuItem::Handler menuHandler();
    void doMenu(engine::MenuItem& item);
    /// Deducts (kouchu) a free run or its price, and starts the fight.
    void kouChu(int task);

    engine::TableView* table_ = nullptr;
    /// The page that is shown or sliding in, and its menu; null from the press of its back item.
    engine::Node* taskPage_ = nullptr;
    engine::Menu* taskMenu_ = nullptr;
    int dungeon_ = 0;
    /// The monsters of the page's tasks.
    MonstersAhead monstersAhead_;
};
