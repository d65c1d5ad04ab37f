/*
 * Holds one fixed table of art by kind of tile, and gathers from it the list of particle files for
 * a fight. Both functions hand out pointers to string literals, which stay valid for the whole run
 * and need no freeing.
 */
#include "Classes/battle/TileArt.h"

#include <array>

#include "Classes/comm/Sounds.h"

const TileArt& tileArt(ELE_NAME kind) {
    // Rows stand in the order of ELE_NAME, and SNAME_NONE sets their number. A kind added before
    // it without a row of its own would shift the rows after it or get a row of nulls.
    static constexpr std::array<TileArt, SNAME_NONE> kArt = {{
        {"img_ele_dun.png", "img_game_dun_%d.png", "lizi_game_fei_dun.plist",
         "lizi_game_fei_hero_dun.plist", "lizi_game_fei_hero_guang_dun.plist", nullptr,
         sounds::kShield},
        {"img_ele_jian.png", "img_game_jian_%d.png", "lizi_game_fei_jian.plist",
         "lizi_game_fei_hero_jian.plist", "lizi_game_fei_hero_guang_jian.plist", nullptr,
         sounds::kSword},
        {"img_ele_lan.png", "img_game_lan_%d.png", "lizi_game_fei_lan.plist",
         "lizi_game_fei_hero_lan.plist", "lizi_game_fei_hero_guang_lan.plist", nullptr,
         sounds::kMana},
        {"img_ele_xue.png", "img_game_xue_%d.png", "lizi_game_fei_xue.plist",
         "lizi_game_fei_hero_xue.plist", "lizi_game_fei_hero_guang_xue.plist", nullptr,
         sounds::kBlood},
        {"element_magic_ice.png", nullptr, "lizi_game_fei_ice.plist",
         "lizi_game_fei_hero_ice.plist", nullptr, "lizi_kulou_ice.plist", sounds::kIce},
        {"element_magic_huo.png", nullptr, "lizi_game_fei_fire.plist",
         "lizi_game_fei_hero_fire.plist", nullptr, "lizi_kulou_fire.plist", sounds::kFire},
        {"element_magic_du.png", nullptr, "lizi_game_fei_du.plist", "lizi_game_fei_hero_du.plist",
         nullptr, "lizi_kulou_du.plist", sounds::kPoison},
        {"element_magic_xuruo.png", nullptr, "lizi_game_fei_xuruo.plist",
         "lizi_game_fei_hero_xueruo.plist", nullptr, nullptr, sounds::kPoison},
    }};
    // SNAME_NONE is one past the last row, so at() throws for it.
    return kArt.at(kind);
}

std::vector<const char*> battleParticles() {
    std::vector<const char*> files = {"lizi_ele_guang1.plist", "lizi_ele_guang2.plist",
                                      "lizi_ele_guang_xiaoquan.plist", "lizi_down.plist",
                                      "lizi_box.plist"};
    for (int kind = 0; kind < SNAME_NONE; ++kind) {
        const TileArt& art = tileArt(static_cast<ELE_NAME>(kind));
        for (const char* file : {art.flight, art.arrival, art.arrivalGlow, art.aura}) {
            // Kinds differ in how many files they have: a shield adds flight, arrival and glow,
            // the last kind only flight and arrival.
            if (file) {
                files.push_back(file);
            }
        }
    }
    return files;
}
