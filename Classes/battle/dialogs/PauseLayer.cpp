/*
 * Builds a panel with two buttons and a music switch, and turns presses into the two callbacks
 * given at construction. Both buttons share doMenu, which tells them apart by tag, while the
 * switch goes straight to SoundManager and leaves the dialog open. Nothing here pauses or resumes
 * the fight: that is left to the callbacks.
 */
#include "Classes/battle/dialogs/PauseLayer.h"

#include "Classes/comm/CommFunc.h"
#include "Classes/comm/SoundManager.h"
#include "Classes/comm/SwitchButton.h"
#include "Classes/comm/Widgets.h"

using namespace engine;

namespace {

constexpr int kContinueTag = 100;
constexpr int kRetreatTag = 101;
constexpr float kButtonSpread = 106;
constexpr float kMusicRowY = 125;

}  // namespace

PauseLayer::PauseLayer(std::function<void()> onRetreat, std::function<void()> onClose)
    : ModalLayer(Menu::kTouchPriority),
      onRetreat_(std::move(onRetreat)),
      onClose_(std::move(onClose)) {}

// The menu and the switch come onto the stage after the dialog, and so are asked before it.
void PauseLayer::onEnter() {
    addBackdrop();
    Sprite* panel = addSprite(*this, "bg_pause.png", windowCentre() + Vec2{0, 100});
    // Buttons, captions and switch are children of the panel, so their places are measured within
    // it and not within the window.
    const float middle = panel->width() / 2;
    addSprite(*panel, CommFunc::getLocalPngName("label_psuse"), {middle, panel->height() - 5});

    Menu* menu = panel->add(make<Menu>());
    const auto addButton = [&](const char* captionKey, int tag, float x) {
        const Vec2 at{x, 3};
        addItem(*menu, kButtonFrame, kButtonPressedFrame, at, tag,
                [this](MenuItem& item) { doMenu(item.tag()); });
        addLabel(*panel, CommFunc::getLocalString(captionKey), {27, colours::kText, kDefaultFont},
                 at);
    };
    addButton("pause_retreat", kRetreatTag, middle - kButtonSpread);
    addButton("pause_continue", kContinueTag, middle + kButtonSpread);

    addSprite(*panel, CommFunc::getLocalPngName("label_music"), {100, kMusicRowY});
    SwitchButton* music =
        panel->add(make<SwitchButton>("bg_music_off.png", "bg_music_on.png", "main_music1.png",
                                      "main_music_close1.png", doSwitch));
    music->setPosition({190, kMusicRowY});
    // The switch starts from the sound manager's present state, so that a dialog opened later
    // shows what was last chosen.
    music->setSwitchOn(SoundManager::sharedSoundManager()->isMusicOn(), true);
}

void PauseLayer::doMenu(int tag) {
    playEffect(sounds::kButton);
    // Retreat leaves the dialog standing and hands over to its callback. Any other tag fights on,
    // and takes the dialog away.
    if (tag == kRetreatTag) {
        onRetreat_();
    } else {
        onClose_();
        remove();
    }
}

void PauseLayer::doSwitch(const SwitchButton& music) {
    SoundManager::sharedSoundManager()->switchMusic(music.bSwitchOn);
    playEffect(sounds::kButton);
}
