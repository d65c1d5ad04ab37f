/// The offer to heal a weakened hero for coins before the fight begins.
#pragma once

#include "Classes/comm/Wallet.h"
#include "engine/widgets/Menu.h"

class RecoveryDialog : public engine::Layer {
public:
    static Price price();

    /// Its two buttons, TAG_RECOVER_GIVEUP and TAG_RECOVER_OK, call `onPress`.
    explicit RecoveryDialog(const engine::MenuItem::Handler& onPress);

    /// Gives the buying button its locked look, or its normal one.
    void showWhetherAffordable();

private:
    void addButtons(engine::Vec2 panelSize, const engine::MenuItem::Handler& onPress);
    void addWords();

    engine::SpriteItem* buy_ = nullptr;
};
