#include "hosts/desktop/JavaStandIn.h"

#include "Classes/comm/JiNeng.h"
#include "Classes/comm/Wallet.h"
#include "tests/support/Scenario.h"

namespace {

class JavaStandInTest : public Scenario {
protected:
    std::optional<Dialog> call(const std::string& method, const engine::JavaArgument& argument) {
        EXPECT_TRUE(standIn_.callStatic("", method, argument));
        return standIn_.takeDialog();
    }

private:
    JavaStandIn standIn_;
};

TEST_F(JavaStandInTest, TheBundleIsGrantedOnlyWhenAccepted) {
    const int coins = wallet::coins();
    const Dialog offer = call("getFreeCoin", true).value();
    EXPECT_EQ(wallet::coins(), coins);

    offer.onAccept();
    EXPECT_EQ(wallet::coins(), coins + 100);
    EXPECT_EQ(wallet::diamonds(), 2);
    for (int item = 0; item < kItemCount; ++item) {
        EXPECT_EQ(wallet::stock(static_cast<ITEM_TYPE>(item)), 4) << item;
    }
}

TEST_F(JavaStandInTest, APurchaseIsAnsweredByItsNative) {
    call("doReactive", 0).value().onAccept();
    EXPECT_EQ(JiNeng::getJiNeng()->iDaojuBack, 1);

    const int before = wallet::coins();
    // Measures what this native adds, so that no price is fixed in the test. Accepting purchase 2
    // must add the same amount once more, hence two packs in total.
    native("payBack", {1});
    const int pack = wallet::coins() - before;
    ASSERT_GT(pack, 0);
    call("doReactive", 2).value().onAccept();
    EXPECT_EQ(wallet::coins(), before + 2 * pack);
}

TEST_F(JavaStandInTest, OnlyTheWebViewOfTheOtherCallsInterruptsThePlayer) {
    EXPECT_EQ(call("openWebView", {}).value().accept, "");
    EXPECT_FALSE(call("displayAD", true));
    EXPECT_FALSE(call("resultInfo", std::string("1|2|")));
    EXPECT_FALSE(director().hasEnded());
    EXPECT_FALSE(call("doExit", {}));
    EXPECT_TRUE(director().hasEnded());
}

}  // namespace
