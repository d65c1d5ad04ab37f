/*
 * Spreads the reading of monster skeletons over several delayed actions, one member of every
 * wanted group at a time, and drops them again when they are no longer wanted.
 */
#include "Classes/battle/MonstersAhead.h"

#include <algorithm>

#include "Classes/battle/Boss.h"
#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

constexpr float kReadsApart = 0.15F;

}  // namespace

void MonstersAhead::read(Node& runner, const std::vector<int>& groups, float after) {
    // This also raises reads_, so it must come before the actions below copy the count: those of
    // an earlier call then find a different number and do nothing.
    forget();
    for (const int group : groups) {
        if (std::ranges::find(groups_, group) == groups_.end()) {
            groups_.push_back(group);
        }
    }
    for (int member = 0; member < kGroupSize; ++member) {
        // With a delay of 1 second the members are read at 1, 1.15, 1.3 and so on.
        runner.run(sequence(delay(after + kReadsApart * static_cast<float>(member)),
                            call([this, member, asked = reads_] {
                                if (asked != reads_) {
                                    return;
                                }
                                for (const int group : groups_) {
                                    Boss::prefetchSkeleton(group, member);
                                }
                            })));
    }
}

void MonstersAhead::forget() {
    ++reads_;
    for (const int group : groups_) {
        Boss::forgetSkeletons(group);
    }
    groups_.clear();
}
