/// The magic screen: two tabs with a tree of magics each, and the overlay of its two guides.
/// It is built anew after every upgrade.
#pragma once

#include "Classes/comm/GameIds.h"
#include "engine/widgets/Menu.h"

class MagicTreeLayer;
class RadioButton;

class MagicScene : public engine::Layer {
public:
    static constexpr int kActiveTreeTag = 1;
    static constexpr int kPassiveTreeTag = 2;

    /// A tab that is not a MAGIC_KIND shows no tree.
    static engine::Ref<engine::Scene> scene(int tab, bool showBack);
    MagicScene(int tab, bool showBack) : bShowBack(showBack), iWitchScene(tab) {}

    /// The berserk (kuangnu) magic is in its slot: the guide points at the way out.
    void helpKuangnuChange();
    /// The magic guide's slots are filled: it points at the passive (beidong) tab.
    void helpBeidongChange();

private:
    void onReady() override { lodingRES(); }
    void onBackKey() override;

    /// Builds the screen (loding: loading).
    void lodingRES();
    void showTabs(MAGIC_KIND selected);
    void showTree(MAGIC_KIND kind);
    void addGuide();
    /// The player has changed to a tab.
    void callBack(MAGIC_KIND kind);
    engine::MenuItem::Handler menuHandler();
    void doMenu(int tag);

    bool bShowBack;
    /// The tab that the screen opens with (witch: which).
    int iWitchScene;
    RadioButton* tabs_ = nullptr;
    MagicTreeLayer* tree_ = nullptr;
};
