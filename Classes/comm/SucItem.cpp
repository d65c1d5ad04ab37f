/*
 * Lays out achievement cards and shows them as banners that slide over a screen. The banner's
 * constructor loads the sheets, builds a card out of sight above the window and runs one sequence
 * on its container, which ends in the banner's removal. Achievements that must wait for another
 * screen are queued in the shared JiNeng object until showWaitingBanners empties the queue.
 */
#include "Classes/comm/SucItem.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "Classes/comm/CommFunc.h"
#include "Classes/comm/JiNeng.h"
#include "Classes/comm/Widgets.h"

using namespace engine;

namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kStaySeconds = 1.5f;
constexpr int kContainerZ = 100;

constexpr TextStyle kTitleStyle{25, colours::kGold};
constexpr TextStyle kDescriptionStyle{22};
constexpr TextStyle kProgressStyle{25, {0, 151, 80}};
constexpr float kTextInset = 5;
/// Left free on the right of the description, for the list's button.
constexpr float kButtonRoom = 130;
/// From the centre of the progress to the centre of the reward's caption.
constexpr float kRewardDistance = 185;
constexpr float kLeastGap = 12;

void addReward(Node& parent, int coins, const Node& progress) {
    Label* caption =
        addLabel(parent, CommFunc::getLocalString("achieve_reward") + ":", kTitleStyle);
    placeAfter(*caption, progress, kLeastGap);  // A long count pushes the reward aside.
    // The caption's centre stays at least 185 from that of the progress. With the progress at 300
    // it stands at 485, unless the gap after a long count has already pushed it further, say to
    // 510, where it remains.
    caption->setX(std::max(caption->x(), progress.x() + kRewardDistance));
    Sprite* coin = addSprite(parent, "equip_jinbi.png", {});
    placeAfter(*coin, *caption);
    placeAfter(*addLabel(parent, std::to_string(coins), kTitleStyle), *coin);
}

const std::initializer_list<std::string_view> kAchievementSheets = {
    "success_scene_img.plist", "success_scene_img1.plist", "equip_jinbi.plist",
    "success_scene_img_enja.plist"};

}  // namespace

void announceOnNextScreen(ACHIEVE_ID id) {
    JiNeng::getJiNeng()->waitingBanners.push_back(id);
}

void showWaitingBanners(Node& screen) {
    // The exchange empties the queue before the first banner is built, so no later screen
    // announces the same entries again.
    for (const ACHIEVE_ID id : std::exchange(JiNeng::getJiNeng()->waitingBanners, {})) {
        screen.add(SucItem::create(id), SucItem::kZ);
    }
}

Vec2 achievementCardSize() {
    return {windowSize().x * 0.9546875f, 148};
}

void loadAchievementSheets() {
    loadSheets(kAchievementSheets);
}

void prefetchAchievementSheets() {
    prefetchSheets(kAchievementSheets);
}

void addAchievementCard(Node& parent, ACHIEVE_ID id, int progress, float y) {
    const AchievementRow row = achievements::readRow(id);
    addPanel(parent, "success_kuang.png", {}, achievementCardSize(), {windowCentre().x, y});
    Sprite* iconFrame = addSprite(parent, "success_xiaokuang.png", {});
    iconFrame->setPosition({iconFrame->width() * 0.8f, y});
    // The enum's number is part of the frame's name, so renumbering ACHIEVE_ID would give
    // achievements each other's icons.
    addSprite(parent, fmt::format("success_item_{}.png", static_cast<int>(id)),
              iconFrame->position());
    const Rect icon = iconFrame->bounds();

    Label* title = addLabel(parent, row.title, kTitleStyle);
    // Labels are placed by the middle of their left edge, so half the height is taken off to keep
    // the title's top 5 below the icon's.
    placeLeftEdge(*title, {icon.right(), icon.top() - kTextInset - title->height() / 2});

    Label* description = addLabel(parent, row.description, kDescriptionStyle);
    // With a window 640 wide and an icon frame 100 wide, the frame ends at 130 and the text wraps
    // at 360, so it ends by 490 and the button's room stays free.
    wrapLabel(*description, windowSize().x - icon.width * 1.5f - kButtonRoom, 4);
    placeLeftEdge(*description, {icon.right(), y});

    Label* count = addLabel(parent,
                            fmt::format("{}: {}/{}", CommFunc::getLocalString("achieve_progress"),
                                        progress, row.target),
                            kProgressStyle);
    placeLeftEdge(*count, {icon.right(), icon.y + kTextInset + count->height() / 2});
    addReward(parent, row.reward, *count);
}

Ref<SucItem> SucItem::create(ACHIEVE_ID id) {
    return make<SucItem>(id);
}

SucItem::SucItem(ACHIEVE_ID id) {
    loadAchievementSheets();
    // The first win is announced before it is stored.
    const int progress = id == ACHIEVE_FIRST_WIN ? 1 : achievements::progress(id);
    const float cardHeight = achievementCardSize().y;
    Layer* container = add(make<Layer>(), kContainerZ);
    // The card starts with its lower edge on the window's top edge. In a window 960 high its
    // centre is at 1034, and moving down by 148 brings it to 886, with its top at 960.
    addAchievementCard(*container, id, progress, windowSize().y + cardHeight / 2);
    // The three timed steps take 0.5, 1.5 and 0.5 seconds, so a banner lives for 2.5 seconds.
    container->run(sequence(moveBy(kSlideSeconds, {0, -cardHeight}), delay(kStaySeconds),
                            moveBy(kSlideSeconds, {0, cardHeight}), call([this] { callBack(); })));
}

void SucItem::callBack() {
    remove();
}
