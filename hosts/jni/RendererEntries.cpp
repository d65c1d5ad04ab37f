/// The load hook, and the natives of the app's class `GameRenderer` (declared in docs/jni.md).
/// All but `configure` are called on the GL thread, with its context current.

#include <jni.h>

#include <mutex>

#include "hosts/jni/AppGame.h"

namespace {

/// The values of Android's motion actions, so that the app can pass those on as they are.
enum TouchAction : jint {
    kDown = 0,
    kUp = 1,
    kMove = 2,
    kCancel = 3,
    kFurtherDown = 5,
    kFurtherUp = 6
};

JavaVM* machine = nullptr;

std::mutex settingsMutex;
AppSettings settings;

AppSettings currentSettings() {
    const std::scoped_lock lock(settingsMutex);
    return settings;
}

std::string toString(JNIEnv* env, jstring text) {
    if (!text) {
        return {};
    }
    std::string bytes(env->GetStringUTFLength(text), '\0');
    env->GetStringUTFRegion(text, 0, env->GetStringLength(text), bytes.data());
    return bytes;
}

/// The director lets the first finger act, and ignores the others while it is down.
void dispatchTouch(engine::Director& director, jint action, jint pointer, engine::Vec2 pixel) {
    const engine::Vec2 point = director.toDesignPoint(pixel);
    switch (action) {
        case kDown:
        case kFurtherDown: director.touchDown(point, pointer); break;
        case kUp:
        case kFurtherUp: director.touchUp(point, pointer); break;
        case kMove: director.touchMove(point, pointer); break;
        case kCancel: director.touchCancel(); break;
        default: break;
    }
}

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    machine = vm;
    return JNI_VERSION_1_4;
}

JNIEXPORT void Java_cn_larkspin_fenwic_vorn_GameRenderer_configure(JNIEnv* env, jobject,
                                                                   jstring contentFolder,
                                                                   jstring saveFolder,
                                                                   jstring language,
                                                                   jstring dateUrl) {
    const std::scoped_lock lock(settingsMutex);
    settings = {toString(env, contentFolder), toString(env, saveFolder), toString(env, language),
                toString(env, dateUrl)};
}

JNIEXPORT void Java_cn_larkspin_fenwic_vorn_GameRenderer_initialise(JNIEnv*, jobject, jint width,
                                                                    jint height) {
    AppGame::launch(machine, currentSettings(), width, height);
}

JNIEXPORT jboolean Java_cn_larkspin_fenwic_vorn_GameRenderer_frame(JNIEnv*, jobject) {
    AppGame* game = AppGame::running();
    return game && game->frame();
}

JNIEXPORT void Java_cn_larkspin_fenwic_vorn_GameRenderer_touch(JNIEnv*, jobject, jint action,
                                                               jint pointer, jfloat x, jfloat y) {
    if (AppGame* game = AppGame::running()) {
        dispatchTouch(game->director(), action, pointer, {x, y});
    }
}

JNIEXPORT void Java_cn_larkspin_fenwic_vorn_GameRenderer_backKey(JNIEnv*, jobject) {
    if (AppGame* game = AppGame::running()) {
        game->director().pressBack();
    }
}

JNIEXPORT void Java_cn_larkspin_fenwic_vorn_GameRenderer_pause(JNIEnv*, jobject) {
    if (AppGame* game = AppGame::running()) {
        game->director().enterBackground();
    }
}

JNIEXPORT void Java_cn_larkspin_fenwic_vorn_GameRenderer_resume(JNIEnv*, jobject) {
    if (AppGame* game = AppGame::running()) {
        game->resume();
    }
}

}  // extern "C"
