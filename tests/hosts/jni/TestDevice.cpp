/// The natives of the Java class `TestDevice`: a GL surface, and a handle on the bridge.

#include <jni.h>

#include <optional>

#include "hosts/headless/HeadlessContext.h"
#include "hosts/jni/JniBridge.h"

namespace {

// Kept at file scope because the natives are static and have no object to hold it. The surface
// must be open before a frame is captured.
std::optional<HeadlessContext> surface;
std::optional<Screenshot> keptFrame;

// Copies the characters before giving them back to the JVM, since the pointer is not valid after
// the release. The string must not be null.
std::string toString(JNIEnv* env, jstring text) {
    const char* characters = env->GetStringUTFChars(text, nullptr);
    std::string result = characters;
    env->ReleaseStringUTFChars(text, characters);
    return result;
}

}  // namespace

extern "C" {

// The JVM finds these functions by name, which spells out package, class and method; renaming
// either side alone breaks the link.
JNIEXPORT void Java_cn_larkspin_fenwic_vorn_TestDevice_openSurface(JNIEnv*, jclass, jint width,
                                                                   jint height) {
    surface.emplace(width, height);
}

JNIEXPORT void Java_cn_larkspin_fenwic_vorn_TestDevice_closeSurface(JNIEnv*, jclass) {
    surface.reset();
}

JNIEXPORT jboolean Java_cn_larkspin_fenwic_vorn_TestDevice_isColumnBlack(JNIEnv*, jclass, jint x) {
    const Screenshot shot = surface->capture();
    for (int y = 0; y < shot.height; ++y) {
        if (shot.at(x, y) != Pixel{}) {
            return false;
        }
    }
    return true;
}

JNIEXPORT void Java_cn_larkspin_fenwic_vorn_TestDevice_keepFrame(JNIEnv*, jclass) {
    keptFrame = surface->capture();
}

JNIEXPORT jboolean Java_cn_larkspin_fenwic_vorn_TestDevice_matchesKeptFrame(JNIEnv*, jclass) {
    // False until a frame has been kept. Afterwards a single differing pixel is enough to fail.
    return keptFrame && surface->capture().pixels == keptFrame->pixels;
}

JNIEXPORT jboolean Java_cn_larkspin_fenwic_vorn_TestDevice_call(JNIEnv* env, jclass,
                                                                jboolean onInstance,
                                                                jstring className, jstring method,
                                                                jint argumentIndex) {
    // Java passes an index instead of a value: 0 is no argument, 1 true, 2 the number 7 and 3 a
    // string. It must lie within 0 to 3.
    const engine::JavaArgument arguments[] = {{}, true, 7, std::string("1|2|")};
    JavaVM* machine = nullptr;
    env->GetJavaVM(&machine);
    JniBridge bridge(machine);
    // Both methods have the same signature, so one member pointer can stand for either and the
    // call is written once.
    const auto call = onInstance ? &JniBridge::callOnInstance : &JniBridge::callStatic;
    return (bridge.*call)(toString(env, className), toString(env, method),
                          arguments[argumentIndex]);
}

}  // extern "C"
