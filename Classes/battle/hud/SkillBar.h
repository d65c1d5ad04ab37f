/// The three skill buttons along the bottom edge, with their costs and cooldowns.
#pragma once

#include <algorithm>
#include <array>
#include <optional>

#include "Classes/comm/BtnSprite.h"
#include "Classes/comm/MagicTable.h"

class Hero;

/// The magics that the hero takes into a fight.
struct SkillSet {
    struct Skill {
        int magic = SLOT_EMPTY;
        int cost = 0;
    };

    /// The stored slots. A value that is no magic's id counts as empty.
    static SkillSet stored();
    /// A magic at its stored level, or at level 1 where the table has no row for that.
    static Skill skill(int magic);

    bool holds(int magic) const {
        return std::ranges::any_of(slots, [magic](Skill skill) { return skill.magic == magic; });
    }

    std::array<Skill, kSlotCount> slots;
};

class SkillBar {
public:
    /// Also puts the slots and their costs into `JiNeng`.
    SkillBar(engine::Node& battle, const SkillSet& skills, bool dungeon);

    static bool canCast(const Hero& hero, int magic);

    /// The centre of the button of a magic; nothing when it is in no slot.
    std::optional<engine::Vec2> placeOf(int magic) const;
    /// Shows which magics the hero can cast now, with the open picture (`setBtnImgOpen`), and how
    /// long the others still cool down, with the closed one (`setBtnImgClose`).
    void updataMagicBtn(const Hero& hero);

    /// Presses the button under the finger, and returns its magic.
    std::optional<int> press(engine::Vec2 point);
    /// Lets go of a button that the finger has left.
    void slide(engine::Vec2 point);
    /// Returns the magic whose button was held until now.
    std::optional<int> release(engine::Vec2 point);
    void cancel();

private:
    struct Button {
        int magic;
        engine::Ref<BtnSprite> btnJiNeng;
        engine::Sprite* cooldown;
    };

    void addButton(engine::Node& battle, int slot, int magic, engine::Vec2 at);
    /// Sets the cost of a skill for this fight, and shows it around `at`.
    static void initJiNengMagic(engine::Node& battle, SkillSet::Skill skill, engine::Vec2 at);

    MagicPictures pictures_;  ///< `zhudongOpenArray` and `zhudongCloseArray`
    std::vector<Button> buttons_;
    Button* held_ = nullptr;
};
