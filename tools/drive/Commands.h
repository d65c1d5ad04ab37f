/// The commands that have a file of their own. Each throws CommandError when it cannot be done.
#pragma once

#include <nlohmann/json.hpp>

#include "hosts/headless/HeadlessGame.h"
#include "tools/drive/Arguments.h"

using Json = nlohmann::json;

/// Each adds what it has to tell to `answer`.
void sceneCommand(HeadlessGame& game, Arguments& words, Json& answer);
void nativeCommand(HeadlessGame& game, Arguments& words, Json& answer);
void treeCommand(HeadlessGame& game, Arguments& words, Json& answer);
void battleCommand(HeadlessGame& game, Arguments& words, Json& answer);

/// A float as the shortest decimal that stands for it: 0.1, not 0.10000000149.
Json decimal(float value);
