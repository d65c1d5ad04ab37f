/// The natives by which the Java part reports purchases and offers, on any thread.

#include <jni.h>

#include "Classes/battle/BattleNatives.h"
#include "Classes/results/ShopNatives.h"
#include "Classes/world/TitleNatives.h"
#include "hosts/jni/AppGame.h"

extern "C" {

// By default the virtual machine finds these functions by their names, made of package, class and
// method. Renaming only one side makes the call from Java fail.
JNIEXPORT void Java_cn_larkspin_fenwic_vorn_Tarv_quitGame(JNIEnv*, jobject) {
    AppGame::runNative(natives::quitGame);
}

JNIEXPORT void Java_cn_larkspin_fenwic_vorn_Tarv_payBackGift(JNIEnv*, jobject, jint code) {
    // The code is captured by value, because the gate may run the native long after this function
    // has returned.
    AppGame::runNative([=] { natives::payBackGift(code); });
}

JNIEXPORT void Java_cn_larkspin_fenwic_vorn_Tarv_payBack(JNIEnv*, jobject, jint packType) {
    AppGame::runNative([=] { natives::payBack(packType); });
}

JNIEXPORT void Java_cn_larkspin_fenwic_vorn_Tarv_payBackDaoju(JNIEnv*, jobject) {
    // With no argument to carry, the function itself is handed over.
    AppGame::runNative(natives::payBackDaoju);
}

JNIEXPORT void Java_cn_larkspin_fenwic_vorn_Tarv_payBackFuhuoYes(JNIEnv*, jobject) {
    AppGame::runNative(natives::payBackFuhuoYes);
}

JNIEXPORT void Java_cn_larkspin_fenwic_vorn_Tarv_payBackFuhuoNo(JNIEnv*, jobject) {
    AppGame::runNative(natives::payBackFuhuoNo);
}

JNIEXPORT void Java_cn_larkspin_fenwic_vorn_Tarv_enableShowPopAD(JNIEnv*, jobject) {
    AppGame::runNative(natives::enableShowPopAD);
}

// Neither the environment nor the object may be captured: the one belongs to the calling thread
// and the other ends with this call, while a held native runs later on the GL thread.
JNIEXPORT void Java_cn_larkspin_fenwic_vorn_GetCoinActivity_addCoin(JNIEnv*, jobject, jint amount) {
    AppGame::runNative([=] { natives::addCoin(amount); });
}

JNIEXPORT void Java_cn_larkspin_fenwic_vorn_GetCoinActivity_addCoinShop(JNIEnv*, jobject,
                                                                        jint index, jint amount) {
    // Calls held at the gate run once each, in the order in which they came.
    AppGame::runNative([=] { natives::addCoinShop(index, amount); });
}

JNIEXPORT void Java_cn_larkspin_fenwic_vorn_RankingActivity_callBack(JNIEnv*, jobject,
                                                                     jboolean ok) {
    AppGame::runNative([=] { natives::callBack(ok); });
}

}  // extern "C"
