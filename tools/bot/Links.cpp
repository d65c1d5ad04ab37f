/*
 * Searches the board depth-first for long links of one kind, and turns a link into touches on the
 * centres of its cells.
 */
#include "tools/bot/Links.h"

#include <algorithm>

#include "Classes/battle/rules/BoardGeometry.h"
#include "engine/Director.h"
#include "engine/scene/Node.h"

namespace bot {
namespace {

/// Paths through a large patch of one kind are too many to try them all.
constexpr int kSearchSteps = 20'000;

// One object serves all the starting cells of a kind, so the best link and the step budget carry
// over from one start to the next.
class Search {
public:
    Search(const FightView& fight, ELE_NAME kind, int limit)
        : fight_(fight), kind_(kind), limit_(limit) {}

    void visit(int cell) {
        const TileState& tile = fight_.tiles[cell];
        // The step is counted last, so cells refused for another reason cost nothing. Once the
        // budget or the limit is reached, every later visit returns at once.
        if (tile.eleName != kind_ || !tile.canJoinLink() || std::ranges::count(path_, cell) > 0 ||
            std::ssize(best_) >= limit_ || ++steps_ > kSearchSteps) {
            return;
        }
        path_.push_back(cell);
        // Only a longer path replaces the best, so the first found of equal length stays.
        if (path_.size() > best_.size()) {
            best_ = path_;
        }
        for (const int next : board::neighbours(cell)) {
            visit(next);
        }
        // Frees the cell again for paths that reach it by another way.
        path_.pop_back();
    }

    const Link& best() const { return best_; }

private:
    const FightView& fight_;
    ELE_NAME kind_;
    int limit_;
    int steps_ = 0;
    Link path_;
    Link best_;
};

}  // namespace

Link longestLink(const FightView& fight, ELE_NAME kind, int limit) {
    Search search(fight, kind, limit);
    for (int cell = 0; cell < board::kCellCount; ++cell) {
        search.visit(cell);
    }
    return std::ssize(search.best()) >= board::kShortestLink ? search.best() : Link{};
}

std::vector<Link> longestLinks(const FightView& fight, int limit) {
    std::vector<Link> links;
    for (const ELE_NAME kind : eleNames) {
        if (Link link = longestLink(fight, kind, limit); !link.empty()) {
            links.push_back(std::move(link));
        }
    }
    return links;
}

// Needs at least one cell. The finger stays down, so the caller must lift it.
void drawLink(engine::Director& director, std::span<const int> cells) {
    director.touchDown(board::centre(cells.front()));
    for (const int cell : cells.subspan(1)) {
        director.touchMove(board::centre(cell));
    }
}

void playLink(engine::Director& director, std::span<const int> cells) {
    drawLink(director, cells);
    director.touchUp(board::centre(cells.back()));
}

// A hand at x = 100 points at 80, or at 120 when mirrored.
engine::Vec2 pointedAt(const engine::Node& hand) {
    constexpr float kReach = 20;
    return hand.position() + engine::Vec2{hand.isMirrored() ? kReach : -kReach, 0};
}

}  // namespace bot
