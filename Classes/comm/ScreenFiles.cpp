#include "Classes/comm/ScreenFiles.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "Classes/battle/Hero.h"
#include "Classes/battle/hud/SkillBar.h"
#include "Classes/comm/CommFunc.h"
#include "Classes/comm/LodingLayer.h"
#include "Classes/comm/Widgets.h"
#include "Classes/world/MainScene.h"
#include "engine/Assets.h"

namespace screens {
namespace {

constexpr Picture whole(std::string_view file) {
    return {.file = file};
}

constexpr Picture large(std::string_view file) {
    return {.file = file, .large = true};
}

constexpr Picture localised(std::string_view base, bool isLarge = false) {
    return {.file = base, .large = isLarge, .localised = true};
}

constexpr List localisedList(std::string_view base) {
    return {.file = base, .localised = true};
}

/// The title's play button opens either the first fight or the world map.
bool titleLeadsTo(SCENE_ID next) {
    if (next != SCENE_GAME && next != SCENE_MAP) {
        return true;
    }
    return (next == SCENE_GAME) == MainScene::playBeginsAFight();
}

/// By SCENE_ID. Most screens share the bars, buttons, dialogs and guides of some sheets, and every
/// screen that reports an achievement shows its banner from "success_scene_img.plist" and its
/// two siblings.
const std::array<Files, SCENE_WC + 1> kFiles = {{
    // The title, with its daily prize and messages.
    {.sheets = {"main_scene_img.plist", "main_scene_play_enja.plist", "btn_map_back.plist",
                "equip_jinbi.plist", "everyday_layer_list.plist", "everyday_layer_list_enja.plist",
                "success_scene_img.plist", "success_scene_img1.plist",
                "success_scene_img_enja.plist", "btn_list.plist", "nomenoy_layer_list.plist"},
     .pictures = {localised("main_bg", true), whole("particle_ember.png"),
                  whole("everyday_prize_day.png")},
     .lists = {{"level.plist"},
               {"lizi_main.plist"},
               {"pirze.plist"},
               localisedList("jineng_zhudong_item")},
     .fonts = {"everyday_prize_day.fnt"},
     .next = {SCENE_MAP, SCENE_HELP, SCENE_SUCCESS, SCENE_GAME},
     .leadsTo = titleLeadsTo},
    // The world map, with its guide and the bottom bar.
    {.sheets = {"btn_map_back.plist", "help_list.plist", "map_level_star_list.plist",
                "map_scene_list.plist", "success_scene_img.plist", "success_scene_img1.plist",
                "success_scene_img_enja.plist", "button_layer_list.plist", "btn_list.plist",
                "nomenoy_layer_list.plist"},
     .pictures = {large("bg_final.png"), large("bg_map1.png"), large("bg_map2.png"),
                  whole("font_map_name.png"), whole("font_caidan.png")},
     .fonts = {"font_map_name.fnt", "font_caidan.fnt"},
     .next = {SCENE_MAIN, SCENE_LEVEL, SCENE_HERO, SCENE_MAGIC, SCENE_FUBEN}},
    // The level selection; its equipment guide shows the hero screen's pictures.
    {.sheets = {"help_list.plist", "btn_list.plist", "nomenoy_layer_list.plist",
                "btn_map_back.plist", "button_layer_list.plist", "map_level_star_list.plist",
                "level_scene_list.plist", "success_scene_img.plist", "success_scene_img1.plist",
                "success_scene_img_enja.plist", "hero_scene_list.plist"},
     .pictures = {whole("font_map_name.png"), whole("level_jiantou_img.png"),
                  whole("particle_spark.png"), whole("particle_cross.png")},
     .lists = {{"lizi_level_guan.plist"},
               {"lizi_level_box.plist"},
               {"lizi_level_huifu.plist"},
               {"level_item.plist"}},
     .fonts = {"font_map_name.fnt"},
     .next = {SCENE_MAP, SCENE_HERO, SCENE_GAME},
     .showsLoading = true},
    // The fight: its board and fighters, its effects, the drawer, the pause dialog, the
    // recovery offer, the tutorials and the achievement banner. The sheets of the monsters, of
    // the slotted magics' effects and of the victory come and go with the fight itself.
    {.sheets = {"button_layer_list.plist", "equip_jinbi.plist", "btn_list.plist",
                "nomenoy_layer_list.plist", "btn_map_back.plist", "btn_daoju_big_list.plist",
                "magic_zhudong_list.plist", "game_scene_list.plist", "game_scene_music_enja.plist",
                "success_scene_img.plist", "success_scene_img1.plist",
                "success_scene_img_enja.plist", "help_list.plist", "gameNode.plist",
                "yingxiong.plist", "caomin.plist"},
     .pictures = {whole("num_level.png")},
     .lists = {{"anim_location.plist"}},
     .next = {SCENE_WIN, SCENE_FAIL, SCENE_LEVEL, SCENE_FUBEN},
     .keepsNext = false,
     .showsLoading = true,
     // The hero's skeletons, which a fight's building waited for when they were read with the
     // monsters' as it began.
     .prefetchMore = [] { Hero::prefetch(SkillSet::stored()); }},
    // The magic screen, with its upgrade dialog and the bottom bar.
    {.sheets = {"magic_zhudong_list.plist", "magic_beidong_list.plist", "magic_zhu_bei_enja.plist",
                "button_layer_list.plist", "equip_jinbi.plist", "help_list.plist", "btn_list.plist",
                "nomenoy_layer_list.plist", "btn_map_back.plist", "success_scene_img.plist",
                "success_scene_img1.plist", "success_scene_img_enja.plist"},
     .pictures = {large("bg_final.png"), whole("font_caidan.png")},
     .lists = {{"level_item.plist"},
               localisedList("jineng_zhudong_item"),
               localisedList("jineng_beidong_item")},
     .fonts = {"font_caidan.fnt"},
     .next = {SCENE_MAP, SCENE_MAGIC, SCENE_HERO, SCENE_FUBEN}},
    // The hero screen, with its upgrade dialog and the bottom bar.
    {.sheets = {"hero_scene_list.plist", "btn_daoju_big_list.plist", "hero_zhangbei_bai1.plist",
                "button_layer_list.plist", "equip_jinbi.plist", "help_list.plist", "btn_list.plist",
                "nomenoy_layer_list.plist", "btn_map_back.plist", "success_scene_img.plist",
                "success_scene_img1.plist", "success_scene_img_enja.plist"},
     .pictures = {large("bg_final.png"), whole("heroscence_hero.png"), whole("font_caidan.png")},
     .lists = {{"dragon_equip.plist"}},
     .fonts = {"font_caidan.fnt"},
     .next = {SCENE_MAP, SCENE_HERO, SCENE_MAGIC, SCENE_LEVEL, SCENE_FUBEN}},
    // The dungeon list and the bottom bar.
    {.sheets = {"equip_jinbi.plist", "help_list.plist", "btn_list.plist",
                "nomenoy_layer_list.plist", "btn_map_back.plist", "fuben_scene_list.plist",
                "success_scene_img.plist", "success_scene_img1.plist",
                "success_scene_img_enja.plist", "button_layer_list.plist"},
     .pictures = {large("bg_final.png"), whole("font_caidan.png")},
     .lists = {localisedList("jineng_zhudong_item"), {"fuben_data.plist"}},
     .fonts = {"font_caidan.fnt"},
     .next = {SCENE_MAP, SCENE_GAME, SCENE_HERO, SCENE_MAGIC}},
    // The lost fight.
    {.sheets = {"btn_list.plist", "finist_scene_wenzi_list.plist", "finist_scene_wenzi_enja.plist",
                "finish_sence_list.plist", "finish_scene_title_enja.plist"},
     .pictures = {whole("num_level.png")},
     .lists = {{"hero_experience.plist"}},
     .next = {SCENE_MAGIC, SCENE_HERO, SCENE_FUBEN, SCENE_LEVEL}},
    // The shop, with the bottom bar.
    {.sheets = {"shopjinbi_layer_list.plist", "btn_daoju_big_list.plist", "button_layer_list.plist",
                "equip_jinbi.plist", "help_list.plist", "btn_list.plist",
                "nomenoy_layer_list.plist", "btn_map_back.plist", "success_scene_img.plist",
                "success_scene_img1.plist", "success_scene_img_enja.plist"},
     .pictures = {large("bg_final.png"), whole("font_caidan.png")},
     .fonts = {"font_caidan.fnt"},
     .next = {SCENE_MAP}},
    // The won fight, with its treasure, level-up and achievement banners.
    {.sheets = {"btn_list.plist", "finist_scene_wenzi_list.plist", "finist_scene_wenzi_enja.plist",
                "finish_sence_list.plist", "finish_scene_title_enja.plist", "equip_jinbi.plist",
                "win_scene_bao.plist", "everyday_layer_list.plist", "nomenoy_layer_list.plist",
                "success_scene_img.plist", "success_scene_img1.plist",
                "success_scene_img_enja.plist"},
     .pictures = {whole("num_level.png"), whole("particle_spark.png"), whole("particle_star.png")},
     .lists = {{"hero_experience.plist"}, {"lizi_win_scene_pro.plist"}, {"leveluplizi.plist"}},
     .next = {SCENE_MAGIC, SCENE_HERO, SCENE_FUBEN, SCENE_LEVEL, SCENE_MAP}},
    // The achievement list.
    {.sheets = {"btn_map_back.plist", "equip_jinbi.plist", "success_scene_img.plist",
                "success_scene_img1.plist", "success_scene_img_enja.plist"},
     .pictures = {large("bg_final.png")},
     .next = {SCENE_MAIN}},
    // The help pages, which draw whole pictures but for their back button.
    {.sheets = {"btn_map_back.plist"},
     .pictures = {large("about_bg.png"), whole("helpBg.png"), localised("img_help0"),
                  localised("img_help1"), localised("img_help2"), whole("img_sortdot1.png"),
                  whole("img_sortdot2.png"), whole("level_jiantou_img.png"),
                  whole("particle_ember.png")},
     .lists = {{"lizi_main.plist"}},
     .next = {SCENE_MAIN}},
    // The start scene shows one picture.
    {.sheets = {}, .pictures = {whole("welcome1_5.png")}, .next = {SCENE_MAIN}},
}};

/// The screens whose sheets and pictures are kept while `id` is up: itself and, unless it keeps
/// none, those that it may lead to from the save as it stands. A screen that leads to a fight has
/// the fight's board, bars and fighters' sheets decoded ahead; the fight loads what depends on its
/// area behind its overlay.
std::vector<SCENE_ID> keptScreens(SCENE_ID id) {
    const Files& files = filesOf(id);
    std::vector<SCENE_ID> kept{id};
    if (files.keepsNext) {
        std::ranges::copy_if(files.next, std::back_inserter(kept), [&files](SCENE_ID next) {
            return !files.leadsTo || files.leadsTo(next);
        });
    }
    return kept;
}

std::string fileOf(const Picture& picture) {
    if (!picture.localised) {
        return std::string(picture.file);
    }
    return CommFunc::getLocalPngName(picture.file);
}

}  // namespace

void prefetch(SCENE_ID id) {
    if (filesOf(id).showsLoading) {
        LodingLayer::prefetch();
    }
    if (filesOf(id).prefetchMore) {
        filesOf(id).prefetchMore();
    }
    // The table forgets what no screen that is up keeps, whenever the screen changes; no purge
    // drops it before then, however late the screen takes it.
    for (const std::string_view sheet : filesOf(id).sheets) {
        engine::assets().prefetchSheet(sheet);
        engine::assets().keepPrefetch(sheet);
    }
    for (const List& list : filesOf(id).lists) {
        engine::assets().prefetchPropertyList(
            list.localised ? CommFunc::getLocalDictionary(list.file) : std::string(list.file));
    }
    for (const std::string_view font : filesOf(id).fonts) {
        engine::assets().prefetchBitmapFont(font);
    }
    for (const Picture& picture : filesOf(id).pictures) {
        const std::string file = fileOf(picture);
        if (picture.large) {
            CommFunc::prefetchLargePicture(file);
        } else {
            engine::assets().prefetchTexture(file);
        }
        engine::assets().keepPrefetch(file);
    }
}

bool keepsTheOverlayAhead(SCENE_ID id) {
    const std::vector<SCENE_ID> kept = keptScreens(id);
    return std::ranges::any_of(
        kept, [id](SCENE_ID screen) { return screen != id && filesOf(screen).showsLoading; });
}

const Files& filesOf(SCENE_ID id) {
    return kFiles.at(id);
}

std::set<std::string_view> sheetsToKeep(SCENE_ID id) {
    std::set<std::string_view> keep;
    for (const SCENE_ID kept : keptScreens(id)) {
        keep.insert(filesOf(kept).sheets.begin(), filesOf(kept).sheets.end());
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
            engine::assets().forgetPrefetch(sheet);
        }
    }
    std::set<std::string> keptPictures;
    for (const SCENE_ID kept : keptScreens(id)) {
        for (const Picture& picture : filesOf(kept).pictures) {
            keptPictures.insert(fileOf(picture));
        }
    }
    for (const Files& files : kFiles) {
        for (const Picture& picture : files.pictures) {
            if (!keptPictures.contains(fileOf(picture))) {
                engine::assets().forgetPrefetch(fileOf(picture));
            }
        }
    }
    engine::assets().purge();
    for (const SCENE_ID kept : keptScreens(id)) {
        if (kept != id) {
            prefetch(kept);
        }
    }
}

}  // namespace screens
