#include "Classes/comm/ScreenFiles.h"

#include <array>

#include "Classes/comm/Widgets.h"
#include "engine/Assets.h"

namespace screens {
namespace {

// Most screens share the bars, buttons, dialogs and guides of these sheets, and every screen that
// reports an achievement shows its banner from "success_scene_img.plist" and its sibling.

/// By SCENE_ID.
const std::array<Files, SCENE_WC + 1> kFiles = {{
    // The title, with its daily prize and messages.
    {.sheets = {"main_scene_img.plist", "main_scene_play_enja.plist", "btn_map_back.plist",
                "equip_jinbi.plist", "everyday_layer_list.plist", "everyday_layer_list_enja.plist",
                "success_scene_img.plist", "success_scene_img1.plist", "btn_list.plist",
                "nomenoy_layer_list.plist"},
     .next = {SCENE_MAP, SCENE_HELP, SCENE_SUCCESS, SCENE_GAME}},
    // The world map, with its guide and the bottom bar.
    {.sheets = {"btn_map_back.plist", "help_list.plist", "map_level_star_list.plist",
                "map_scene_list.plist", "success_scene_img.plist", "success_scene_img1.plist",
                "button_layer_list.plist", "btn_list.plist", "nomenoy_layer_list.plist"},
     .next = {SCENE_MAIN, SCENE_LEVEL, SCENE_HERO, SCENE_MAGIC, SCENE_FUBEN}},
    // The level selection; its equipment guide shows the hero screen's pictures.
    {.sheets = {"help_list.plist", "btn_list.plist", "nomenoy_layer_list.plist",
                "btn_map_back.plist", "button_layer_list.plist", "map_level_star_list.plist",
                "level_scene_list.plist", "success_scene_img.plist", "success_scene_img1.plist",
                "hero_scene_list.plist"},
     .next = {SCENE_MAP, SCENE_HERO, SCENE_GAME}},
    // The fight: its board and fighters, its effects, the drawer, the pause dialog, the
    // recovery offer, the tutorials and the achievement banner. The sheets of the monsters, of
    // the slotted magics' effects and of the victory come and go with the fight itself.
    {.sheets = {"button_layer_list.plist", "equip_jinbi.plist", "btn_list.plist",
                "nomenoy_layer_list.plist", "btn_map_back.plist", "btn_daoju_big_list.plist",
                "magic_zhudong_list.plist", "game_scene_list.plist", "game_scene_music_enja.plist",
                "success_scene_img.plist", "success_scene_img1.plist", "help_list.plist",
                "gameNode.plist", "yingxiong.plist", "caomin.plist"},
     .next = {SCENE_WIN, SCENE_FAIL, SCENE_LEVEL, SCENE_FUBEN},
     .keepsNext = false},
    // The magic screen, with its upgrade dialog and the bottom bar.
    {.sheets = {"magic_zhudong_list.plist", "magic_beidong_list.plist", "magic_zhu_bei_enja.plist",
                "button_layer_list.plist", "equip_jinbi.plist", "help_list.plist", "btn_list.plist",
                "nomenoy_layer_list.plist", "btn_map_back.plist", "success_scene_img.plist",
                "success_scene_img1.plist"},
     .next = {SCENE_MAP, SCENE_MAGIC, SCENE_HERO, SCENE_FUBEN}},
    // The hero screen, with its upgrade dialog and the bottom bar.
    {.sheets = {"hero_scene_list.plist", "btn_daoju_big_list.plist", "hero_zhangbei_bai1.plist",
                "button_layer_list.plist", "equip_jinbi.plist", "help_list.plist", "btn_list.plist",
                "nomenoy_layer_list.plist", "btn_map_back.plist", "success_scene_img.plist",
                "success_scene_img1.plist"},
     .next = {SCENE_MAP, SCENE_HERO, SCENE_MAGIC, SCENE_LEVEL, SCENE_FUBEN}},
    // The dungeon list and the bottom bar.
    {.sheets = {"equip_jinbi.plist", "help_list.plist", "btn_list.plist",
                "nomenoy_layer_list.plist", "btn_map_back.plist", "fuben_scene_list.plist",
                "success_scene_img.plist", "success_scene_img1.plist", "button_layer_list.plist"},
     .next = {SCENE_MAP, SCENE_GAME, SCENE_HERO, SCENE_MAGIC}},
    // The lost fight.
    {.sheets = {"btn_list.plist", "finist_scene_wenzi_list.plist", "finist_scene_wenzi_enja.plist",
                "finish_sence_list.plist", "finish_scene_title_enja.plist"},
     .next = {SCENE_MAGIC, SCENE_HERO, SCENE_FUBEN, SCENE_LEVEL}},
    // The shop, with the bottom bar.
    {.sheets = {"shopjinbi_layer_list.plist", "btn_daoju_big_list.plist", "button_layer_list.plist",
                "equip_jinbi.plist", "help_list.plist", "btn_list.plist",
                "nomenoy_layer_list.plist", "btn_map_back.plist", "success_scene_img.plist",
                "success_scene_img1.plist"},
     .next = {SCENE_MAP}},
    // The won fight, with its treasure, level-up and achievement banners.
    {.sheets = {"btn_list.plist", "finist_scene_wenzi_list.plist", "finist_scene_wenzi_enja.plist",
                "finish_sence_list.plist", "finish_scene_title_enja.plist", "equip_jinbi.plist",
                "win_scene_bao.plist", "everyday_layer_list.plist", "nomenoy_layer_list.plist",
                "success_scene_img.plist", "success_scene_img1.plist"},
     .next = {SCENE_MAGIC, SCENE_HERO, SCENE_FUBEN, SCENE_LEVEL, SCENE_MAP}},
    // The achievement list.
    {.sheets = {"btn_map_back.plist", "equip_jinbi.plist", "success_scene_img.plist",
                "success_scene_img1.plist", "success_scene_img_enja.plist"},
     .next = {SCENE_MAIN}},
    // The help pages draw whole pictures, but for their back button.
    {.sheets = {"btn_map_back.plist"}, .next = {SCENE_MAIN}},
    // The start scene shows one picture.
    {.sheets = {}, .next = {SCENE_MAIN}},
}};

}  // namespace

const Files& filesOf(SCENE_ID id) {
    return kFiles.at(id);
}

std::set<std::string_view> sheetsToKeep(SCENE_ID id) {
    const Files& files = filesOf(id);
    std::set<std::string_view> keep(files.sheets);
    if (files.keepsNext) {
        for (const SCENE_ID next : files.next) {
            // The fight loads its own behind its overlay.
            if (next != SCENE_GAME) {
                keep.insert(filesOf(next).sheets.begin(), filesOf(next).sheets.end());
            }
        }
    }
    return keep;
}

std::set<std::string_view> allSheets() {
    std::set<std::string_view> all;
    for (const Files& files : kFiles) {
        all.insert(files.sheets.begin(), files.sheets.end());
    }
    return all;
}

void loadSheetsOf(SCENE_ID id) {
    loadSheets(filesOf(id).sheets);
}

void keepOnlyWhat(SCENE_ID id) {
    const std::set<std::string_view> keep = sheetsToKeep(id);
    for (const std::string_view sheet : allSheets()) {
        if (!keep.contains(sheet)) {
            engine::assets().releaseSheet(sheet);
        }
    }
    engine::assets().purge();
}

}  // namespace screens
