#include <gtest/gtest.h>

#include <vector>

#include "platform/log/LogCapture.hpp"
#include "platform/loop/EventLoop.hpp"
#include "platform/purchase/DesktopPurchaseService.hpp"
#include "platform/store/TempDir.hpp"

namespace platform {
namespace {

struct OutcomeCase {
    const char* setting;
    TransactionState state;
    bool hasReceipt;
    bool hasError;
};

class DesktopPurchaseServiceTest : public ::testing::TestWithParam<OutcomeCase> {
  protected:
    ManualClock clock;
    EventLoop loop{clock, 960, 640};
};

TEST_P(DesktopPurchaseServiceTest, ThePurchaseEndsAsTheSettingSaysOnTheNextFrame) {
    const OutcomeCase& c = GetParam();
    // Checked before it is dereferenced below, as an unknown setting gives no outcome.
    const auto outcome = parseDesktopPurchaseOutcome(c.setting);
    ASSERT_TRUE(outcome);
    DesktopPurchaseService store(loop, *outcome);
    std::vector<Transaction> seen;
    store.init([&](const Transaction& t) { seen.push_back(t); });
    ASSERT_TRUE(store.isAvailable() && store.canMakePurchases());

    store.purchase({"gem_pack_100"}, "");
    EXPECT_TRUE(seen.empty()) << "transactions never arrive inside the purchase call";
    loop.runFrame();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].state, c.state);
    EXPECT_EQ(seen[0].productIdentifier, "gem_pack_100");
    EXPECT_EQ(!seen[0].receipt.empty(), c.hasReceipt);
    EXPECT_EQ(!seen[0].errorString.empty(), c.hasError);

    // Reporting a transaction does not settle it; it remains listed until finishTransaction,
    // whatever its outcome.
    ASSERT_EQ(store.unfinished().size(), 1u);
    store.finishTransaction(seen[0]);
    EXPECT_TRUE(store.unfinished().empty());
    loop.runFrame();
    EXPECT_EQ(seen.size(), 1u);
}

// A cancelled purchase carries neither receipt nor error, which sets it apart from a failed one.
INSTANTIATE_TEST_SUITE_P(Outcomes, DesktopPurchaseServiceTest,
                         ::testing::Values(OutcomeCase{"complete", TransactionState::Purchased, true, false},
                                           OutcomeCase{"cancel", TransactionState::Cancelled, false, false},
                                           OutcomeCase{"fail", TransactionState::Failed, false, true}));

TEST(DesktopPurchaseOutcomeTest, UnknownSettingsAreNotAnOutcome) {
    // The setting is matched with its case, so "Complete" is not "complete".
    EXPECT_FALSE(parseDesktopPurchaseOutcome("Complete"));
    EXPECT_FALSE(parseDesktopPurchaseOutcome(""));
}

TEST(DesktopPurchaseServiceStartTest, APurchaseBeforeTheStoreIsStartedIsRefusedAndTheSettingCanChange) {
    ManualClock clock;
    EventLoop loop(clock, 960, 640);
    DesktopPurchaseService store(loop);
    LogCapture logs;
    // No init has run yet, so there is no listener to report to. The refusal shows up as a warning
    // in the log.
    store.purchase({"gem_pack_100"}, "");
    EXPECT_TRUE(logs.contains("purchase refused", LogLevel::Warn));

    std::vector<Transaction> seen;
    store.init([&](const Transaction& t) { seen.push_back(t); });
    // Changed after init but before the purchase, so the new outcome applies to both products
    // below.
    store.setOutcome(DesktopPurchaseOutcome::Cancel);
    store.purchase({"a", "b"}, "");
    loop.runFrame();
    // One call with two products yields two transactions, each with an identifier of its own.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NE(seen[0].identifier, seen[1].identifier);
    EXPECT_EQ(seen[1].state, TransactionState::Cancelled);
}

TEST(DesktopPurchaseServiceStartTest, ALostPurchaseStaysUnfinishedAndIsReportedWhenTheStoreStartsAgain) {
    ManualClock clock;
    EventLoop loop(clock, 960, 640);
    DesktopPurchaseService store(loop, *parseDesktopPurchaseOutcome("lost"));
    std::vector<Transaction> seen;
    store.init([&](const Transaction& t) { seen.push_back(t); });
    store.purchase({"gem_pack_100"}, "");
    loop.runFrame();
    EXPECT_TRUE(seen.empty()) << "the app ended before the store reported it";
    ASSERT_EQ(store.unfinished().size(), 1u);

    // An empty listener stands for an app that is no longer there to be told.
    store.init({});  // the app ends
    store.init([&](const Transaction& t) { seen.push_back(t); });
    // Even a transaction that is already waiting is not reported from inside init, but on the next
    // frame.
    EXPECT_TRUE(seen.empty());
    loop.runFrame();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].state, TransactionState::Purchased);
    EXPECT_FALSE(seen[0].receipt.empty());
    store.finishTransaction(seen[0]);
    // Starting again after the finish must leave the count at one, since nothing unfinished
    // remains to report.
    store.init([&](const Transaction& t) { seen.push_back(t); });
    loop.runFrame();
    EXPECT_EQ(seen.size(), 1u) << "a finished transaction is never reported again";
}

TEST(DesktopPurchaseServiceStartTest, AnUnfinishedTransactionComesBackWithItsTagInTheNextRun) {
    ManualClock clock;
    EventLoop loop(clock, 960, 640);
    testing::TempDir home;
    const auto file = home.path() / "transactions.json";
    std::string identifier;
    {
        // This scope stands for the first run. The file is what carries the transaction over to
        // the next service, as the object itself is destroyed at the end.
        DesktopPurchaseService store(loop, DesktopPurchaseOutcome::Lost, file);
        store.init([](const Transaction&) {});
        store.purchase({"gem_pack_100"}, "order-7");
        identifier = store.unfinished().at(0).identifier;
    }  // the process ends
    DesktopPurchaseService next(loop, DesktopPurchaseOutcome::Complete, file);
    std::vector<Transaction> seen;
    next.init([&](const Transaction& t) { seen.push_back(t); });
    loop.runFrame();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].identifier, identifier);
    EXPECT_EQ(seen[0].orderTag, "order-7");
    // The first run lost the report, not the purchase, so it comes back as purchased with its
    // identifier and tag intact.
    EXPECT_EQ(seen[0].state, TransactionState::Purchased);
    next.purchase({"gem_pack_30"}, "");
    loop.runFrame();
    ASSERT_EQ(seen.size(), 2u);
    // A counter that began afresh in each run could hand out the first identifier again, and
    // finishing one would then settle the other.
    EXPECT_NE(seen[1].identifier, identifier) << "ids stay unique across runs";
    next.finishTransaction(seen[0]);
    next.finishTransaction(seen[1]);
    // A third service on the same file finds nothing, so finishing has to reach the file and not
    // just memory.
    EXPECT_TRUE(DesktopPurchaseService(loop, DesktopPurchaseOutcome::Complete, file).unfinished().empty());
}

}  // namespace
}  // namespace platform
