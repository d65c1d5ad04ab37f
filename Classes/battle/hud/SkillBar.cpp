/*
 * Builds the row of skill buttons for one fight and turns finger movements into the magic that was
 * chosen. The stored slots become a SkillSet, and the constructor writes its magics and costs into
 * the shared JiNeng object. canCast reads the costs from there and not from the bar, so its answer
 * fits this fight only after the bar has been built. Buttons start with the closed picture and
 * show what can be cast once updataMagicBtn has run. A touch passes through press, slide and
 * release, with held_ remembering the button in between.
 */
#include "Classes/battle/hud/SkillBar.h"

#include <fmt/core.h>

#include "Classes/battle/Hero.h"
#include "Classes/battle/hud/Digits.h"
#include "Classes/comm/FightTables.h"
#include "Classes/comm/JiNeng.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/UserDefault.h"

using namespace engine;

namespace {

/// By slot, from the button's centre.
constexpr std::array<Vec2, kSlotCount> kCostOffsets = {{{12, 10}, {20, 10}, {20, 10}}};
constexpr float kCostScale = 0.9f;
// Buttons use this layer too and cover their sockets because they are added later. The rim, the
// cooldown and the cost lie above, in that order.
constexpr int kSocketZ = 4;
constexpr int kRimZ = 5;
constexpr int kCooldownZ = 6;
constexpr int kCostZ = 7;

std::string cooldownFrame(int rounds) {
    return fmt::format("img_jineng_cd_{}.png", rounds);
}

/// Adds a slot's socket, which shows a lock until a button covers it, and returns its centre.
Vec2 addSocket(Node& battle, int slot) {
    Sprite* socket = addSprite(battle, "jineng_lock.png", {}, kSocketZ);
    // A socket 80 wide gives a pitch of 152: slot 0 lies 152 left of the window's centre, slot 1
    // on it and slot 2 152 right of it.
    const float pitch = 2 * socket->width() - 8;
    socket->setPosition({windowCentre().x + pitch * (slot - 1), socket->height() / 2 + 4});
    return socket->position();
}

}  // namespace

SkillSet::Skill SkillSet::skill(int magic) {
    const MagicTable table(ZHUDONG_SCENE);
    const int level = UserDefault::getIntCfgByKey(keys::activeMagicLevel(magic));
    // The stored level counts only if it is above 0 and magicLevel gives the same number.
    // Otherwise, or when that level has no row, the row of level 1 is read.
    const bool inTable = level > 0 && level == magicLevel(ZHUDONG_SCENE, magic);
    auto row = inTable ? table.row(magic, level) : std::nullopt;
    if (!row) {
        row = table.row(magic, 1);
    }
    // A negative cost in the table becomes 0. Without any row, the cost that JiNeng already holds
    // is kept.
    return {magic, row ? std::max(row->manaCost, 0) : JiNeng::getJiNeng()->iZhudongMagic[magic]};
}

SkillSet SkillSet::stored() {
    SkillSet skills;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const int magic = UserDefault::getIntCfgByKey(keys::kActiveSlot[slot], SLOT_EMPTY);
        if (isMagicId(ZHUDONG_SCENE, magic)) {
            skills.slots[slot] = skill(magic);
        }
    }
    return skills;
}

SkillBar::SkillBar(Node& battle, const SkillSet& skills, bool dungeon)
    : pictures_(readMagicPictures(DataTable(fightTableFile(dungeon)), ZHUDONG_SCENE)) {
    // All sockets come before all buttons, so that each kind is drawn in one call.
    const std::array places = {addSocket(battle, 0), addSocket(battle, 1), addSocket(battle, 2)};
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const SkillSet::Skill skill = skills.slots[slot];
        // Written for empty slots as well, so that JiNeng keeps no magic from an earlier set of
        // slots.
        JiNeng::getJiNeng()->iZhudongSlot[slot] = skill.magic;
        if (skill.magic != SLOT_EMPTY) {
            addButton(battle, slot, skill.magic, places[slot]);
            initJiNengMagic(battle, skill, places[slot] + kCostOffsets[slot]);
        }
    }
    Sprite* rim = addSprite(battle, "jineng_bg.png", {}, kRimZ);
    rim->setPosition({windowCentre().x, rim->height() / 2});
}

void SkillBar::addButton(Node& battle, int slot, int magic, Vec2 at) {
    const std::string& picture = pictures_.closed[magic];
    Sprite* cooldown = addSprite(battle, cooldownFrame(1), at, kCooldownZ, TAG_MAGIC_CD + slot);
    cooldown->setVisible(false);
    // press keeps a pointer to an element of this vector, so it must not grow or be reordered
    // after construction.
    buttons_.push_back(
        {magic, make<BtnSprite>(battle, kSocketZ, picture, picture, at.x, at.y, magic), cooldown});
}

void SkillBar::initJiNengMagic(Node& battle, SkillSet::Skill skill, Vec2 at) {
    JiNeng::getJiNeng()->iZhudongMagic[skill.magic] = skill.cost;
    digits::kBlue.addCentred(battle, skill.cost, at, kCostScale, kCostZ);
}

// Mana equal to the cost is enough: a cost of 20 can be paid with exactly 20.
bool SkillBar::canCast(const Hero& hero, int magic) {
    return hero.iJiNengCD.at(magic) == 0 &&
           hero.mana().value >= JiNeng::getJiNeng()->iZhudongMagic.at(magic);
}

std::optional<Vec2> SkillBar::placeOf(int magic) const {
    const auto button = std::ranges::find(buttons_, magic, &Button::magic);
    return button == buttons_.end() ? std::nullopt : std::optional(button->btnJiNeng->position());
}

void SkillBar::updataMagicBtn(const Hero& hero) {
    for (const auto& [magic, button, cooldown] : buttons_) {
        const int rounds = hero.iJiNengCD[magic];
        cooldown->setVisible(rounds > 0);
        if (rounds > 0) {
            cooldown->setFrame(cooldownFrame(rounds));
        }
        const std::string& picture =
            (canCast(hero, magic) ? pictures_.open : pictures_.closed)[magic];
        button->setFrames(picture, picture);
    }
}

// Does not ask canCast, so a button that is still cooling down also reacts and returns its magic.
std::optional<int> SkillBar::press(Vec2 point) {
    for (Button& button : buttons_) {
        if (button.btnJiNeng->bInside(point.x, point.y)) {
            held_ = &button;
            button.btnJiNeng->setPressed();
            return button.magic;
        }
    }
    return std::nullopt;
}

// Leaving the button clears held_, so a finger that comes back does not press it again without a
// new press.
void SkillBar::slide(Vec2 point) {
    if (held_ && !held_->btnJiNeng->bInside(point.x, point.y)) {
        cancel();
    }
}

std::optional<int> SkillBar::release(Vec2 point) {
    // A finger lifted outside the button drops it here, and the result is then empty. The magic
    // has to be read before cancel clears held_.
    slide(point);
    const auto magic = held_ ? std::optional(held_->magic) : std::nullopt;
    cancel();
    return magic;
}

void SkillBar::cancel() {
    if (held_) {
        std::exchange(held_, nullptr)->btnJiNeng->setNormal();
    }
}
