/*
 * Checks the magic tables for what their users rely on: a row's id is its index, cells are not
 * shared, and an icon goes with a lasting magic.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "Classes/comm/Magics.h"

namespace {

template <class Rows>
void expectEachInItsPlaceOnItsOwnCell(const Rows& rows) {
    std::set<std::pair<float, float>> cells;
    for (std::size_t place = 0; place < rows.size(); ++place) {
        SCOPED_TRACE(place);
        EXPECT_EQ(static_cast<std::size_t>(rows[place].id), place);
        // The set refuses a pair that it already holds, so a second magic on the same cell fails
        // here.
        EXPECT_TRUE(cells.emplace(rows[place].cell.column, rows[place].cell.row).second);
        EXPECT_NE(rows[place].figures, nullptr);
    }
}

TEST(Magics, EachRowIsFoundByItsIdAndHasACellOfItsOwn) {
    expectEachInItsPlaceOnItsOwnCell(kActiveMagics);
    expectEachInItsPlaceOnItsOwnCell(kPassiveMagics);
}

// The battle shows the rounds of a timed magic and of the dodge on an icon, and explains it.
TEST(Magics, AMagicThatLastsHasAnIconAndNoOtherHasOne) {
    for (const ActiveMagic& magic : kActiveMagics) {
        SCOPED_TRACE(magic.id);
        const bool lasts = magic.cast == CastKind::Timed || magic.cast == CastKind::Dodge;
        // Compared both ways: a missing icon fails, and so does a needless one.
        EXPECT_EQ(magic.icon.picture != nullptr, lasts);
        EXPECT_EQ(magic.icon.textKey != nullptr, lasts);
    }
}

}  // namespace
