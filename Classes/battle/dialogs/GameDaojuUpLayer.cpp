/*
 * Asks the Java part for free coins as soon as the layer enters, and leaves one menu item to end
 * the layer.
 */
#include "Classes/battle/dialogs/GameDaojuUpLayer.h"

#include "Classes/comm/CurrencyBar.h"
#include "Classes/comm/JavaPart.h"
#include "Classes/comm/SoundManager.h"

using namespace engine;

namespace {

constexpr int kBackTag = 100;
constexpr int kMenuZ = 3;

}  // namespace

GameDaojuUpLayer::GameDaojuUpLayer(std::function<void()> onBack) : onBack_(std::move(onBack)) {}

void GameDaojuUpLayer::onEnter() {
    addBackItem(*add(make<Menu>(), kMenuZ), [this](MenuItem&) { doMenu(); })->setTag(kBackTag);
    javaPart::getFreeCoin();
}

void GameDaojuUpLayer::doMenu() {
    // onBack_ belongs to the layer, so it runs before remove().
    onBack_();
    playEffect(sounds::kButton);
    remove();
}
