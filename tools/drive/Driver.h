/// The driver's line protocol: one command in, one line of JSON out. See docs/driver.md.
#pragma once

#include <iosfwd>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

class HeadlessGame;

/// Carries out one command and returns its answer. A bad command changes nothing.
nlohmann::json execute(HeadlessGame& game, std::string_view command);

/// Answers each line of `commands` until they end.
void serve(HeadlessGame& game, std::istream& commands, std::ostream& answers);
