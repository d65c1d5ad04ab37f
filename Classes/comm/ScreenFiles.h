/// The sheets, pictures and lists that each screen shows or reads, and the screens that it may lead
/// to, in one table. A switch keeps the sheets of the new screen and of those that it may lead to,
/// and releases the others, so that a screen holds what it shows and what it may show next, and
/// nothing else.
#pragma once

#include <initializer_list>
#include <set>
#include <string_view>

#include "Classes/comm/GameManager.h"

namespace screens {

/// A picture file that a screen shows whole.
struct Picture {
    std::string_view file;
    /// Loaded as a large picture, at 16 bits and out of the cache.
    bool large = false;
    /// Named as `CommFunc::getLocalPngName` names it, from `file` without its ".png".
    bool localised = false;
};

/// A property list that a screen reads as it begins: one of its tables or particle systems.
struct List {
    std::string_view file;
    /// Named as `CommFunc::getLocalDictionary` names it, from `file` without its ".plist".
    bool localised = false;
};

struct Files {
    /// The sheets that the screen, its widgets and its dialogs show. Its own loading loads them.
    std::initializer_list<std::string_view> sheets;
    /// The pictures that it shows whole, and the pages of its bitmap fonts, which the screens
    /// before it decode ahead.
    std::initializer_list<Picture> pictures;
    /// The property lists that it reads, which the screens before it parse ahead: the game keeps
    /// every one that it has read.
    std::initializer_list<List> lists = {};
    /// The bitmap fonts that it writes with, whose files the screens before it read ahead; their
    /// pages stand among the pictures.
    std::initializer_list<std::string_view> fonts = {};
    /// Every screen that it may switch to.
    std::initializer_list<SCENE_ID> next;
    /// Whether it may switch to one of them with the save as it stands; null when to any.
    bool (*leadsTo)(SCENE_ID next) = nullptr;
    /// Whether the screens that it may lead to keep their sheets while it is up. The fight keeps
    /// none of its result screens' until it is decided.
    bool keepsNext = true;
    /// Whether it shows the loading overlay as it begins.
    bool showsLoading = false;
    /// Has the loader read ahead what else the screen takes as it begins, whatever it shows.
    void (*prefetchMore)() = nullptr;
};

/// The row of a screen.
const Files& filesOf(SCENE_ID id);

/// The sheets of `id` and of the screens that it may lead to.
std::set<std::string_view> sheetsToKeep(SCENE_ID id);
/// Every sheet of the table.
std::set<std::string_view> allSheets();

/// Has the sheets and pictures that `id` shows decoded ahead on the loader's workers.
void prefetch(SCENE_ID id);
/// Whether `id` keeps what a screen shows that it may lead to and that begins with the loading
/// overlay.
bool keepsTheOverlayAhead(SCENE_ID id);
/// Loads the sheets that `id` shows.
void loadSheetsOf(SCENE_ID id);
/// Releases every sheet of the table that `id` does not keep, and the textures that nothing
/// uses any more, and has the sheets and pictures of the screens that it may lead to decoded ahead
/// on the loader's workers. The screen before has left by then, and this one has begun to load,
/// in the pixel format that its loading leaves, which is that of the screens after it.
void keepOnlyWhat(SCENE_ID id);

}  // namespace screens
