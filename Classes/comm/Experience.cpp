/*
 * Keeps the hero's level and experience in UserDefault and measures them against the level table.
 * Both stored values are brought into range as they are read. A grant adds to the stored
 * experience, compares the sum with the level's need, and stores either the sum or the next level
 * with the remainder.
 */
#include "Classes/comm/Experience.h"

#include <fmt/core.h>

#include <algorithm>

#include "Classes/comm/DataTable.h"
#include "Classes/comm/GameIds.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/Numbers.h"
#include "Classes/comm/TableColumns.h"
#include "Classes/comm/UserDefault.h"
#include "engine/core/Log.h"

namespace {

constexpr const char* kTable = "hero_experience.plist";

int storedExperience() {
    return std::max(UserDefault::getIntCfgByKey(keys::kHeroExperience), 0);
}

// `need` must be above 0, which experienceNeeded sees to. The cap matters after a large grant,
// whose remainder can exceed the next level's need.
float fractionOf(int experience, int need) {
    return std::min(static_cast<float>(experience) / static_cast<float>(need), 1.0f);
}

}  // namespace

int heroLevel() {
    return std::clamp(UserDefault::getIntCfgByKey(keys::kHeroLevel, 1), 1, kMaxHeroLevel);
}

std::optional<int> experienceNeeded(int level) {
    const auto row =
        DataTable(kTable).row(fmt::format("level_{}", level), columns::experience::kCount);
    if (!row) {
        return std::nullopt;
    }
    const int need = row->integer(columns::experience::kNeed);
    if (need <= 0) {
        engine::fault("{}: level {} needs no experience", kTable, level);
        return std::nullopt;
    }
    return need;
}

ExperienceStep grantExperience(int gain) {
    const UserDefault::Transaction oneSave;
    const int level = heroLevel();
    if (level == kMaxHeroLevel) {
        return {experienceFraction(), false};
    }

    // Added as doubles, since the sum of two ints can overflow an int; a negative gain counts as
    // 0.
    const int total = truncateToInt(static_cast<double>(storedExperience()) + std::max(gain, 0));
    const auto need = experienceNeeded(level);
    if (!need || total < *need) {
        // Without a row the experience is kept all the same, for when the table is mended.
        UserDefault::saveIntCf(keys::kHeroExperience, total);
        return {need ? fractionOf(total, *need) : 0.0f, false};
    }

    UserDefault::saveIntCf(keys::kHeroLevel, level + 1);
    // With 80 stored, a gain of 150 and a need of 100, 130 is carried over; on reaching the
    // highest level the remainder is dropped.
    UserDefault::saveIntCf(keys::kHeroExperience, level + 1 == kMaxHeroLevel ? 0 : total - *need);
    return {1.0f, true};
}

float experienceFraction() {
    const auto need = experienceNeeded(heroLevel());
    return need ? fractionOf(storedExperience(), *need) : 0.0f;
}
