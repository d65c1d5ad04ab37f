/// The casting of the hero's active magics. A cast is the player's move of its round; what the
/// magic then does is the business of the round's resolution and of the strike.

#include "Classes/battle/GameScene.h"
#include "Classes/battle/effects/MagicEffects.h"
#include "Classes/battle/hud/ItemDrawer.h"
#include "Classes/battle/hud/SkillBar.h"
#include "Classes/battle/hud/StatusIcons.h"
#include "Classes/battle/rules/BoardGeometry.h"
#include "Classes/comm/JiNeng.h"
#include "Classes/comm/Magics.h"
#include "Classes/comm/SoundManager.h"

namespace {

/// A timed magic acts in the round of its cast and the three after it, and ends in the fifth.
constexpr int kTimedMagicRounds = 5;
constexpr int kMovesAfterCast = kTimedMagicRounds - 2;

}  // namespace

void GameScene::doMagic(int id) {
    if (!isWaiting() || !SkillBar::canCast(*hero_, id)) {
        return;
    }
    const auto magic = static_cast<HERO_ZHUDONG>(id);
    tutorial().magicCast(magic);
    playEffect(sounds::kBlessing);
    JiNeng::getJiNeng()->bZhudongOn[magic] = true;
    enterState(STATE_GAME_Magic);
    moveRunning_ = true;
    const bool cursesCounted = markTilesForCast(magic);

    if (activeMagic(magic).cast == CastKind::Strike) {
        // Paid for afterwards, so that a round resolved at once does not count the cooldown down.
        iLinkNum = board::kShortestLink;
        shifaBack(SNAME_ELE_JIAN, cursesCounted);
    } else {
        const float seconds = magicEffects::show(*this, magic, hero_->play(Pose::Cast));
        after(seconds, [this, cursesCounted] {
            hero_->animHeroNormal();
            shifaBack(SNAME_NONE, cursesCounted);
        });
    }
    payForCast(magic);
    if (magic != HERO_ZHUDONG_POFUCHENZHOU) {
        drawer_->closeAfterMove();
    }
}

bool GameScene::markTilesForCast(HERO_ZHUDONG magic) {
    MagicHit();
    if (magic == HERO_ZHUDONG_JIEZHOU) {
        for (const auto& tile : eleArray) {
            if (tile->iCurseNum > 0) {
                tile->markForRemoval();
            }
        }
    } else if (markedCount() == 0) {
        curseMagic();  // otherwise the removal will see to the curses
        return true;
    }
    return false;
}

void GameScene::payForCast(HERO_ZHUDONG magic) {
    const JiNeng& magics = *JiNeng::getJiNeng();
    hero_->iJiNengCD[magic] = magics.iZhudongRound[magic];
    raise(TAG_BAR_HERO_MAGIC, -magics.iZhudongMagic[magic]);
    const CastKind cast = activeMagic(magic).cast;
    if (cast == CastKind::Timed) {
        hero_->magicRounds[magic] = iMagicRound = kTimedMagicRounds;
        statusIcons_->show(skillIconTag(magic), kMovesAfterCast);
    } else if (cast == CastKind::Dodge) {
        statusIcons_->show(skillIconTag(magic), hero_->iJiNengCD[magic]);
    }
}

void GameScene::shifaBack(ELE_NAME kind, bool cursesCounted) {
    if (!SomeEleDis(kind, cursesCounted)) {
        DIS_ELE_NAME = kind;
        settleBoard();
    }
}
