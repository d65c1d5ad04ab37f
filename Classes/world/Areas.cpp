/*
 * Holds the fixed layout of the map's areas and turns area tags and dungeon numbers into picture
 * and text names.
 */
#include "Classes/world/Areas.h"

#include "Classes/comm/CommFunc.h"
#include "Classes/comm/DataTable.h"
#include "engine/core/Log.h"

namespace {

// A page with a row too few would still compile and end in an area with tag 0 and no fights.
constexpr std::array<std::array<MapArea, kAreasPerPage>, kMapPageCount> kAreas{{
    {{
        {100, {0, 0}, {100, 70}, 4},
        {101, {185, 30}, {70, 80}, 7},
        {102, {50, 155}, {120, 80}, 7},
        {103, {-180, 95}, {80, 100}, 10},
        {104, {-187, -115}, {80, 110}, 6},
        {105, {60, -165}, {130, 60}, 8},
        {106, {-70, -315}, {130, 60}, 9},
        {107, {-120, -430}, {150, 60}, 6},
        {108, {150, -410}, {100, 60}, 8},
        {109, {180, -305}, {110, 70}, 8},
    }},
    {{
        {200, {0, 0}, {50, 110}, 7},
        {201, {-95, 150}, {80, 70}, 7},
        {202, {-75, 290}, {100, 120}, 9},
        {203, {-295, 180}, {80, 50}, 8},
        {204, {-365, 265}, {110, 130}, 7},
        {205, {-445, 10}, {50, 100}, 8},
        {206, {-345, -85}, {60, 90}, 7},
        {207, {-415, -245}, {70, 90}, 7},
        {208, {-65, -245}, {110, 70}, 10},
        {209, {-85, -95}, {110, 70}, 8},
    }},
}};

std::string nameInList(const char* textKey, int index) {
    const DataRow names(CommFunc::getLocalString(textKey), ",");
    // The sign is tested first, since a negative index would turn into a huge one in the cast.
    if (index < 0 || static_cast<std::size_t>(index) >= names.size()) {
        engine::fault("the text {} holds no name number {}", textKey, index);
        return {};
    }
    return names.text(static_cast<std::size_t>(index));
}

}  // namespace

const std::array<MapArea, kAreasPerPage>& areasOfPage(int page) {
    // A page other than 0 or 1 makes at() throw.
    return kAreas.at(static_cast<std::size_t>(page));
}

std::string areaFrame(int areaTag) {
    return fmt::format("map{}_{}.png", areaPage(areaTag), areaIndex(areaTag) + 1);
}

std::string areaName(int areaTag) {
    // The list runs on across the pages: page 2 and index 3 give 1 * 10 + 3 = 13.
    return nameInList("map_name", (areaPage(areaTag) - 1) * kAreasPerPage + areaIndex(areaTag));
}

std::string dungeonName(int dungeon) {
    // Dungeons count from 1 and the list from 0, so dungeon 0 ends in the fault.
    return nameInList("fuben_name", dungeon - 1);
}
