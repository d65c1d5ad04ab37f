/*
 * Forwards the game's requests to static methods of a Java helper class, or to methods of the
 * activity's instance, through the Java bridge service. Methods are named by strings, so a name
 * changed on one side alone is not noticed when this code is built.
 */
#include "Classes/comm/JavaPart.h"

#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/platform/JavaBridge.h"

namespace javaPart {

namespace {

constexpr const char* kHelperClass = "cn/larkspin/fenwic/vorn/TarvJNI";
constexpr const char* kActivityClass = "cn/larkspin/fenwic/vorn/Tarv";

void callHelper(const char* method, const engine::JavaArgument& argument = {}) {
    // Whether the method was found goes only to the log; callers learn nothing of it. The second
    // log line is written in either case, so it does not prove that the method ran.
    const bool found = engine::services().java->callStatic(kHelperClass, method, argument);
    // "The method exists" or "does not exist", then "the Java method has finished".
    engine::writeLog(found ? "jni:此函数存在" : "jni:此函数不存在");
    engine::writeLog("jni-java函数执行完毕");
}

void callActivity(const char* method, const engine::JavaArgument& argument = {}) {
    engine::services().java->callOnInstance(kActivityClass, method, argument);
}

}  // namespace

void getFreeCoin(bool flag) {
    callHelper("getFreeCoin", flag);
}

void doExit() {
    callHelper("doExit");
}

void doReactive(int purchaseCode) {
    callHelper("doReactive", purchaseCode);
}

void displayAD(bool shown) {
    callHelper("displayAD", shown);
}

void genPopAD() {
    callHelper("genPopAD", true);
}

void displayPopAD() {
    callHelper("displayPopAD", true);
}

void resultInfo(const std::string& summary) {
    callActivity("resultInfo", summary);
}

void openWebView() {
    callActivity("openWebView");
}

}  // namespace javaPart
