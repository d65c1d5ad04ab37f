/*
 * Each call only stores a flag or an answer in the `JiNeng` singleton, where a later answer
 * replaces an earlier one.
 */
#include "Classes/battle/BattleNatives.h"

#include "Classes/comm/JiNeng.h"
#include "engine/core/Log.h"

namespace natives {

void enableShowPopAD() {
    JiNeng::getJiNeng()->bShowPopAD = true;
}

void payBackFuhuoYes() {
    engine::log("The recovery was bought");
    JiNeng::getJiNeng()->iFuhuoBack = FUHUO_BOUGHT;
}

void payBackFuhuoNo() {
    engine::log("The recovery was not bought");
    JiNeng::getJiNeng()->iFuhuoBack = FUHUO_DECLINED;
}

}  // namespace natives
