/// Small tables for tests that must not depend on how the game is balanced.
#pragma once

#include <map>
#include <string>

/// A property list of text rows, for `Scenario::replaceContent`.
inline std::string tableOf(const std::map<std::string, std::string>& rows) {
    std::string xml = "<plist><dict>";
    for (const auto& [key, row] : rows) {
        xml.append("<key>").append(key).append("</key><string>").append(row).append("</string>");
    }
    return xml + "</dict></plist>";
}
