/// The tables of the active and the passive magics, and the levels that the hero has in them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Classes/comm/DataTable.h"
#include "Classes/comm/GameIds.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/Magics.h"
#include "Classes/comm/Wallet.h"

/// One level of one magic.
struct MagicRow {
    int heroLevel = 0;  ///< needed for this level; for level 1, where the magic is learned
    int manaCost = 0;   ///< of one cast; 0 for a passive magic
    Price price;        ///< of reaching this level
};

class MagicTable {
public:
    explicit MagicTable(MAGIC_KIND kind);

    /// A missing or short row gives a fault and nothing.
    std::optional<MagicRow> row(int magic, int level) const;

private:
    MAGIC_KIND kind_;
    DataTable table_;
};

/// The frame names of each magic's picture.
struct MagicPictures {
    std::vector<std::string> open;    ///< learned, or ready to be cast; one for each magic
    std::vector<std::string> closed;  ///< locked, or not ready
};

/// Reads them from the level table or the dungeon table, which both hold them.
MagicPictures readMagicPictures(const DataTable& table, MAGIC_KIND kind);

inline int maxMagicLevel(MAGIC_KIND kind, int magic) {
    return kind == ZHUDONG_SCENE ? activeMagic(magic).maxLevel : kMaxMagicLevel;
}

keys::NumberedKey<int> magicLevelKey(MAGIC_KIND kind, int magic);

/// The stored level, kept within 0 (not learned) and the magic's last level.
int magicLevel(MAGIC_KIND kind, int magic);
