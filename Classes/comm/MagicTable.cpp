/*
 * Reads the level rows and picture names of one kind of magic, and the hero's stored level in it.
 * The kind chooses the dictionary, the column layout and the store key, since active and passive
 * magics are numbered separately. A caller reads the level first and then asks the table for the
 * row of that level or the next.
 */
#include "Classes/comm/MagicTable.h"

#include <fmt/core.h>

#include <algorithm>

#include "Classes/comm/CommFunc.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/TableColumns.h"
#include "Classes/comm/UserDefault.h"

namespace {

namespace active = columns::activeMagic;
namespace passive = columns::passiveMagic;

const char* pinyinOf(MAGIC_KIND kind) {
    return kind == ZHUDONG_SCENE ? "zhudong" : "beidong";
}

// The key is, for example, `zhudongpic_open_name`. The result has one entry for each magic even
// when the row is missing, so a valid magic id can index it.
std::vector<std::string> readNames(const DataTable& table, MAGIC_KIND kind, const char* look) {
    const std::string key = fmt::format("{}pic_{}_name", pinyinOf(kind), look);
    const auto count = static_cast<std::size_t>(magicCount(kind));
    const DataRow row = table.row(key, count).value_or(DataRow{});
    std::vector<std::string> names(count);
    for (std::size_t magic = 0; magic < names.size(); ++magic) {
        names[magic] = row.text(magic);
    }
    return names;
}

}  // namespace

MagicTable::MagicTable(MAGIC_KIND kind)
    : kind_(kind),
      table_(CommFunc::getLocalDictionary(fmt::format("jineng_{}_item", pinyinOf(kind)))) {}

// Both kinds name their rows alike, `jineng_3_2` for magic 3 at level 2, so only the dictionary
// chosen in the constructor tells them apart.
std::optional<MagicRow> MagicTable::row(int magic, int level) const {
    const bool isActive = kind_ == ZHUDONG_SCENE;
    const auto fields =
        table_.row(fmt::format("jineng_{}_{}", magic, level),
                   isActive ? std::size_t{active::kCount} : std::size_t{passive::kCount});
    if (!fields) {
        return std::nullopt;
    }
    if (isActive) {
        return MagicRow{
            .heroLevel = fields->integer(active::kHeroLevel),
            .manaCost = fields->integer(active::kManaCost),
            .price = {fields->integer(active::kCoins), fields->integer(active::kDiamonds)}};
    }
    return MagicRow{
        .heroLevel = fields->integer(passive::kHeroLevel),
        .manaCost = 0,
        .price = {fields->integer(passive::kCoins), fields->integer(passive::kDiamonds)}};
}

MagicPictures readMagicPictures(const DataTable& table, MAGIC_KIND kind) {
    return {readNames(table, kind, "open"), readNames(table, kind, "close")};
}

keys::NumberedKey<int> magicLevelKey(MAGIC_KIND kind, int magic) {
    return kind == ZHUDONG_SCENE ? keys::activeMagicLevel(magic) : keys::passiveMagicLevel(magic);
}

// A stored 4 for a magic whose last level is 1 comes back as 1, and a negative value as 0. The
// store itself is not changed.
int magicLevel(MAGIC_KIND kind, int magic) {
    return std::clamp(UserDefault::getIntCfgByKey(magicLevelKey(kind, magic)), 0,
                      maxMagicLevel(kind, magic));
}
