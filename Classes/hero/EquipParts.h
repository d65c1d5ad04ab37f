/// How the equipment is shown and bought: each part's stats, the grades, and the next upgrade.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "Classes/comm/Equip.h"
#include "engine/core/Geometry.h"

struct EquipPart {
    EQUIP_TYPE type;
    const char* nameWord;     ///< in the keys of its names
    const char* pictureWord;  ///< in the names of its pictures
    /// The most important first; low grades show no other.
    std::array<Stat, kStatsPerPart> stats = kPartStats[type];
};

/// In the order of the equipment table's rows.
inline constexpr std::array<EquipPart, kEquipCount> kEquipParts = {{
    {EQUIP_SHOES, "xie", "shose"},
    {EQUIP_HEAD, "head", "head"},
    {EQUIP_KUIJIA, "jia", "hujia"},
    {EQUIP_JIEZHI, "jiezhi", "jiezhi"},
    {EQUIP_WUQI, "wuqi", "jian"},
}};

/// A band of ten levels.
struct EquipGrade {
    int rank;                ///< 0 to 4
    const char* word;        ///< in the keys of its level texts
    const char* colourWord;  ///< in the names of its frame and pictures
    engine::Colour colour;
    int statsShown;

    bool isCommon() const { return rank == 0; }
    std::string frame() const;
    /// `prefix` picks the table's or the dialog's wording.
    std::string levelText(const std::string& prefix, int level) const;
};

/// The part's stored level, kept within 0 and the last level.
int partLevel(const EquipPart& part);
const EquipGrade& gradeOf(int level);
std::string partName(const EquipPart& part, int level);
/// The frame name of the part's picture (WitchEquip: which equipment).
std::string WitchEquip(const EquipPart& part, int level);

/// A stat with its value from `row`. Screens word the armour differently, so they give its format.
std::string statText(Stat stat, const EquipRow& row, const std::string& armourFormat);
/// The critical chance, from 0 to 1, with its caption.
std::string criticalText(float chance);

/// No part may pass the hero's level.
bool heroLevelAllowsUpgrade(const EquipPart& part);
/// The row of the part's next level; nothing when the table lacks it.
std::optional<EquipRow> nextRow(const EquipPart& part);
bool canUpgrade(const EquipPart& part);
