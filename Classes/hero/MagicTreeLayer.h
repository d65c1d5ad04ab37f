/// What the active and the passive tree share: eleven magics that the hero learns as their level
/// allows, that open the upgrade dialog on a tap, and that can be dragged onto three slots.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "Classes/comm/BtnSprite.h"
#include "Classes/comm/MagicTable.h"
#include "engine/scene/Layer.h"

/// The picture of each magic has the magic's id as its tag.
class MagicTreeLayer : public engine::Layer {
public:
    /// Plus the magic's id.
    static constexpr int kDraggedTag = 30;

    engine::Vec2 positionOf(int magic) const { return buttons_.at(magic)->position(); }

protected:
    using LearnedHandler = std::function<void(int magic)>;

    explicit MagicTreeLayer(MAGIC_KIND kind);

    /// Adds the tree, and learns each magic that the hero's level has reached, telling `onLearned`.
    void addMagics(const LearnedHandler& onLearned);
    /// Shows the stored slots, and copies them into the run-time state.
    void loadSlots();
    bool isLearned(int magic) const { return buttons_[magic]->bOpen; }
    void openDialog(int magic);

    virtual void tapped(int magic) = 0;
    virtual bool mayPick(int /*magic*/) const { return true; }
    /// Whether letting go of the magic over a slot counts as a drop at all.
    virtual bool mayDrop(int magic) const = 0;
    virtual bool slotAccepts(int /*slot*/) const { return true; }
    virtual void slotFilled() {}

    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

    /// Returns the height of the slots' frame.
    float addSlotRow();
    /// Returns whether the magic is learned now. What it writes goes into the caller's save.
    bool learnIfReached(int magic, const LearnedHandler& onLearned);
    /// Adds the badge for a magic's level (dengji), under a lock unless the magic is `open`.
    void spDengjiBg(const engine::Sprite& picture, bool open);
    /// Writes the level on the badge.
    void ttfDengjiBg(const engine::Sprite& picture, int level);
    /// Makes the copy of a magic's picture that follows the finger.
    void creatBtnNew(int magic);
    void btnNewMmove(engine::Vec2 point);
    /// Drops a magic at a point.
    void btnNewTouchend(engine::Vec2 point, int magic);
    void showInSlot(int slot, int magic);
    /// Ends the press, and returns the magic that was held.
    std::optional<int> endPress();

    MAGIC_KIND kind_;
    MagicPictures pictures_;
    const std::array<keys::IntKey, kSlotCount>& slotKeys_;
    std::array<int, kSlotCount>& slots_;
    std::vector<engine::Ref<BtnSprite>> buttons_;
    std::array<engine::Sprite*, kSlotCount> slotPictures_{};
    std::optional<int> held_;
    engine::Sprite* draggedCopy_ = nullptr;
};
