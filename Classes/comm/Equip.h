/// The equipment table, and the bonuses that the five parts give at their stored levels.
#pragma once

#include <array>
#include <optional>

#include "Classes/battle/rules/CombatRules.h"
#include "Classes/comm/GameIds.h"
#include "Classes/comm/Wallet.h"

/// One level of one part. Each part makes use of three of the five stats.
struct EquipRow {
    int attack = 0;
    int blood = 0;
    int armour = 0;
    int mana = 0;
    int criticalPercent = 0;
    Price price;  ///< of the upgrade to this level

    /// The critical chance that the part adds, from 0 to 1.
    float critical() const { return static_cast<float>(criticalPercent / 100.0); }
};

/// A missing or short row gives a fault and nothing.
std::optional<EquipRow> readEquipRow(EQUIP_TYPE part, int level);

enum class Stat { Attack, Blood, Armour, Mana, Critical };

inline constexpr int kStatsPerPart = 3;

/// The stats that each part gives, by EQUIP_TYPE, the most important first. Nothing else says
/// which part gives what.
inline constexpr std::array<std::array<Stat, kStatsPerPart>, kEquipCount> kPartStats = {{
    {Stat::Blood, Stat::Armour, Stat::Critical},   // helmet
    {Stat::Armour, Stat::Blood, Stat::Mana},       // body armour
    {Stat::Critical, Stat::Mana, Stat::Attack},    // ring
    {Stat::Attack, Stat::Critical, Stat::Armour},  // weapon
    {Stat::Mana, Stat::Attack, Stat::Blood},       // shoes
}};

/// Far beyond any real stat; sums of damaged values stop there instead of overflowing.
inline constexpr int kLargestStat = 1'000'000;

/// What equipment adds to the hero: stats of the kinds that he has himself.
using EquipBonus = HeroStats;

/// The stats that the part gives at the row's level; the others are 0.
EquipBonus partBonus(EQUIP_TYPE part, const EquipRow& row);

/// The part's stored level; 0 before the first start.
int equipLevel(EQUIP_TYPE part);

/// Each getter refreshes its own part's three fields, with zeros when its row is missing.
/// In the names, Hit is attack, HuJia armour, Magic mana and Baoji the critical chance (0 to 1).
class Equip {
public:
    static Equip* SharedEquip();

    void getShoes();
    void getHead();
    void getKuiJia();  ///< body armour
    void getJieZhi();  ///< ring
    void getWuQi();    ///< weapon
    void refreshAll();
    /// What the five parts give together, at the levels of their last refresh.
    EquipBonus total() const;

    int iShoesMagic = 0;
    int iShoesHit = 0;
    int iShoesBlood = 0;

    int iHeadBlood = 0;
    int iHeadHuJia = 0;
    float fHeadBaoji = 0;

    int iKuiJiaHuJia = 0;
    int iKuiJiaBlood = 0;
    int iKuiJiaMagic = 0;

    float fJieZhiBaoji = 0;
    int iJieZhiMagic = 0;
    int iJieZhiHit = 0;

    int iWuQiHit = 0;
    float fWuQiBaoji = 0;
    int iWuQiHuJia = 0;
};
