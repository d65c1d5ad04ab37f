/// `battle`: describes the fight.

#include "tools/drive/Commands.h"

void battleCommand(HeadlessGame& /*game*/, Arguments& words, Json& /*answer*/) {
    words.expectEnd();
    throw CommandError("no fight is loaded");
}
