/// Every sound file that the game plays.
#pragma once

namespace sounds {

// Background tracks.
inline constexpr const char* kTitleMusic = "music_start_scene_bg.mp3";
// SoundManager::playBattleMusic loops either this track or the next one.
inline constexpr const char* kBattleMusic1 = "music_game_bg1.mp3";
inline constexpr const char* kBattleMusic2 = "music_game_bg2.mp3";
// This and the next track are preloaded as music, not as effects, so they belong with playBgMusic
// rather than playSound.
inline constexpr const char* kWinMusic = "music_game_win.mp3";
inline constexpr const char* kFailMusic = "music_game_fail.mp3";

// Effects of the screens.
inline constexpr const char* kButton = "music_btn.mp3";
inline constexpr const char* kPass = "music_map_scene_pass.mp3";  ///< also a tile joining a link
inline constexpr const char* kConfirm = "music_map_scene_ok.mp3";
inline constexpr const char* kChest = "music_level_scene_box.mp3";
inline constexpr const char* kEquipUpgraded = "music_equipup_ok.mp3";
inline constexpr const char* kMagicSlotted = "music_chose_jineg.mp3";
// Absent from SoundManager's list of preloaded effects, as are kLevelUp and kShockStrike. A name
// added here is loaded ahead of its first play only if it is put into that list as well.
inline constexpr const char* kMagicUpgraded = "music_jineng_up_ok.mp3";
inline constexpr const char* kLevelUp = "music_win_levelup.mp3";

// Effects of the battle.
inline constexpr const char* kKnockOut = "music_game_ko.mp3";
inline constexpr const char* kMonsterHit = "music_game_diren_hitted.mp3";
inline constexpr const char* kHeroHit = "music_game_hero_hitted.mp3";
inline constexpr const char* kShield = "music_game_dun.mp3";
inline constexpr const char* kBlood = "music_game_xue.mp3";
inline constexpr const char* kSword = "music_game_jian.mp3";
inline constexpr const char* kMana = "music_game_lan.mp3";
inline constexpr const char* kIce = "music_game_bing.mp3";
inline constexpr const char* kPoison = "music_game_du.mp3";
inline constexpr const char* kFire = "music_game_huo.mp3";
inline constexpr const char* kCast = "music_game_all_jineng.mp3";
// The one .wav among the .mp3 names. The extension is part of the name, which SoundManager hands
// to the audio output unchanged.
inline constexpr const char* kBlessing = "music_game_zhudong_zhufu.wav";
inline constexpr const char* kShockStrike = "music_game_zhudong_zhenji.mp3";

}  // namespace sounds
