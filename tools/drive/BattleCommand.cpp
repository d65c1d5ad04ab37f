/// `battle`: describes the fight.

#include "Classes/battle/GameScene.h"
#include "tools/drive/Commands.h"

namespace {

Json describe(const TileState& tile) {
    // The names follow the order of the tile kinds, and SNAME_NONE sets the length, so a new kind
    // before it needs its name here.
    constexpr std::array<const char*, SNAME_NONE> kKinds = {
        "shield", "sword", "mana", "blood", "ice", "fire", "poison", "weakness"};
    return {{"kind", kKinds.at(tile.eleName)},
            {"lock", tile.iLockNum},
            {"curse", tile.iCurseNum},
            {"x", decimal(tile.fX)},
            {"y", decimal(tile.fY)}};
}

// Writes two keys: the name "blood" yields "blood" and "bloodMax".
void addGauge(Json& fighter, const std::string& name, Gauge gauge) {
    fighter[name] = gauge.value;
    fighter[name + "Max"] = gauge.maximum;
}

}  // namespace

void battleCommand(HeadlessGame& /*game*/, Arguments& words, Json& answer) {
    words.expectEnd();
    const GameScene* battle = GameScene::loaded();
    if (!battle) {
        throw CommandError("no fight is loaded");
    }
    // One view is taken and everything below is read from it, so the numbers all belong to the
    // same moment.
    const FightView fight = battle->view();
    answer["state"] = static_cast<int>(fight.state);
    answer["round"] = fight.round;
    answer["monstersLeft"] = fight.monstersLeft;
    // This assigns the whole object, so it must come before the gauges are added; the other way
    // round, it would wipe them out. The same goes for the boss.
    answer["hero"] = {{"hit", fight.hero.hit}};
    addGauge(answer["hero"], "blood", fight.hero.blood);
    addGauge(answer["hero"], "armour", fight.hero.armour);
    addGauge(answer["hero"], "mana", fight.hero.mana);
    answer["boss"] = {{"hitMin", fight.boss.hitMin}, {"hitMax", fight.boss.hitMax}};
    addGauge(answer["boss"], "blood", fight.boss.blood);
    addGauge(answer["boss"], "armour", fight.boss.armour);
    answer["countdown"] = {{"hit", fight.countdown.hit},
                           {"magic", fight.countdown.magic},
                           {"curse", fight.countdown.curse}};
    // The first push_back creates the array, so a fight without tiles has no "tiles" key at all.
    for (const TileState& tile : fight.tiles) {
        answer["tiles"].push_back(describe(tile));
    }
}
