/// `native NAME ARG...`: calls a native as the Java part would.

#include <map>

#include "Classes/results/ShopNatives.h"
#include "tools/drive/Commands.h"

void nativeCommand(HeadlessGame& /*game*/, Arguments& words, Json& /*answer*/) {
    static const std::map<std::string, ParsedCall> kNatives = {
        {"payBack", parsedCall(natives::payBack)},
        {"payBackDaoju", parsedCall(natives::payBackDaoju)},
    };
    const auto name = words.next<std::string>();
    const auto native = kNatives.find(name);
    if (native == kNatives.end()) {
        throw CommandError("there is no native '" + name + "'");
    }
    native->second(words);
}
