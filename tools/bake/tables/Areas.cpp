/*
 * Reads the areas, places their entries along their roads and offers the result as SVG parts. An
 * entry's word gives its kind, and its position in the list selects its stop on the route. Fights
 * are counted through all areas, so the order of the blocks matters. The parts are drawn from the
 * areas read here, so pictures and tables share the same places.
 */
#include "tools/bake/tables/Areas.h"

namespace bake {
namespace {

/// A marker with its stars takes 110 points of the screen, where the ground is drawn at 4/3.
constexpr double kLeastGap = 110 * 0.75;

// A word that is neither chest nor station makes a fight; the word itself is kept as the entry's
// temper.
EntryKind kindOf(const std::string& word) {
    if (word == "chest") {
        return EntryKind::Chest;
    }
    return word == "station" ? EntryKind::Station : EntryKind::Fight;
}

// Compares all pairs and not just neighbours, since a winding road can bring distant entries close
// together. The least gap is 82.5, and the message counts entries from 1.
void checkGaps(const std::vector<Point>& stops, const Location& where) {
    for (size_t i = 0; i < stops.size(); ++i) {
        for (size_t j = i + 1; j < stops.size(); ++j) {
            if (const double gap = distance(stops[i], stops[j]); gap < kLeastGap) {
                throw BakeError(where, fmt::format("entries {} and {} are {:.0f} apart and need {}",
                                                   i + 1, j + 1, gap, kLeastGap));
            }
        }
    }
}

}  // namespace

std::vector<Area> readAreas(const Plan& plan) {
    const TableSource source(plan, "areas.txt");
    std::vector<Area> areas;
    // Not reset between areas. A fight, a chest and a fight in the first area get 1, 1 and 2, and
    // the next area's first fight gets 3.
    int fights = 0;
    for (const Block& block : source.blocks()) {
        block.allowOnly({"monsters", "entries", "route"});
        const Entry& entries = block.at("entries");
        const Entry& route = block.at("route");
        Area area{block.name, entries.where, block.at("monsters").integer(), Route(route), {}};
        const std::vector<std::string> words = entries.words();
        // One stop is asked for per word, as both lists are read with the same index below.
        const std::vector<Point> stops = area.route.stops(words.size());
        checkGaps(stops, route.where);
        for (size_t i = 0; i < words.size(); ++i) {
            const EntryKind kind = kindOf(words[i]);
            fights += kind == EntryKind::Fight ? 1 : 0;
            area.entries.push_back({kind, words[i], stops[i], fights});
        }
        areas.push_back(std::move(area));
    }
    return areas;
}

void addRouteParts(Plan& plan, const std::vector<Area>& areas) {
    for (const Area& area : areas) {
        std::string stops;
        for (const AreaEntry& entry : area.entries) {
            stops += fmt::format(R"(<ellipse cx="{:.1f}" cy="{:.1f}" rx="36" ry="24"/>)",
                                 entry.place.x, entry.place.y);
        }
        // The path and the group share one svg element because XML allows a single root.
        const std::string parts = fmt::format(R"(<svg><path id="route-{0}" d="{1}" fill="none" )"
                                              R"(stroke-linejoin="round"/>)"
                                              R"(<g id="stops-{0}">{2}</g></svg>)",
                                              area.tag, area.route.pathData(), stops);
        plan.svg().addParts(plan.svg().parse(parts, area.where.file));
    }
}

}  // namespace bake
