/// The dialog that describes one magic (jineng) and sells its next level.
#pragma once

#include <string>

#include "Classes/comm/ModalLayer.h"
#include "Classes/hero/MagicUpgrade.h"
#include "engine/text/Label.h"

class JiNengUpLayer : public ModalLayer {
public:
    /// Where the trees add it to the magic screen.
    static constexpr int kZ = 100;
    static constexpr int kLongPressTag = 500;

    /// `pictureFrame` is the magic's open picture, of `zhudongPicNames` or `beidongPicNames`.
    JiNengUpLayer(const MagicUpgrade& upgrade, const std::string& pictureFrame);

private:
    struct LevelColumn {
        engine::Label* level = nullptr;
        engine::Label* mana = nullptr;  ///< only an active magic costs any
    };

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;
    void onBackKey() override;

    void addButtons(const engine::Rect& panel);
    /// Adds the picture with the labels above and below it, and returns its box.
    engine::Rect addPictureColumn(const std::string& pictureFrame, const std::string& title);
    /// Adds the present level beside the next, and returns the label of the present one.
    const engine::Label* addLevels(engine::Vec2 corner);
    LevelColumn addLevelColumn(const char* titleKey, int level, int mana, engine::Colour colour,
                               engine::Vec2 corner);
    /// Shows the description (shuoming) of the present (dangqian) level, or of the next.
    void dangQianShuoming(bool next);
    void buy();
    void cancel();
    /// Whether the magic guide opened this dialog for its upgrade.
    bool isTheGuides() const;

    MagicUpgrade upgrade_;
    /// The upgrade can be made and paid for.
    bool bEnabled;
    engine::Sprite* btnUpgrade = nullptr;
    engine::Sprite* btnCancel = nullptr;
    /// Shows `strShuoming`, which `describeMagic` makes from the magic's text (`arrText`).
    engine::Label* ttfShuoming = nullptr;
    /// Holding it shows the next level's description.
    engine::Label* longPress_ = nullptr;
};
