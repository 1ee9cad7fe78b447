// Result lists: date order, the 1000-result cap, lookups by name, history and
// the report summary line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Ref.h"
#include "profiles/QoProfilesActivities.h"

namespace {

// Each test fills one list through add() and reads back its order. The list is held by a counted
// reference, while add() returns a plain pointer that is good only as long as something else holds
// the result.
class ActivityResultTest : public ::testing::Test {
protected:
    // Objects made by create() wait in the autorelease pool; draining it lets go of them before
    // the next test.
    void TearDown() override { eng::AutoreleasePool::main().drain(); }

    // The date is set before the result is added because the list sorts it in on arrival.
    ActivityResult* add(const std::string& name, int date) {
        ActivityResult* result = ActivityResult::create();
        result->setName(name);
        result->setDate(date);
        list->addActivityResult(result);
        return result;
    }
    std::vector<int> dates() const {
        std::vector<int> out;
        for (const auto& r : list->getResults()) out.push_back(r->getDate());
        return out;
    }

    eng::RefPtr<QoProfilesActivities> list{QoProfilesActivities::create("0", "SpellingWords")};
};

// The list grows as 5, then 9 5, then 9 7 5. The second 9 goes in front of the first one, so d
// leads b.
TEST_F(ActivityResultTest, ResultsStayNewestFirstWithTheLatestAdditionLeadingAmongEquals) {
    add("a", 5);
    add("b", 9);
    add("c", 7);
    ActivityResult* late = add("d", 9);
    EXPECT_THAT(dates(), ::testing::ElementsAre(9, 9, 7, 5));
    EXPECT_EQ(list->getResults().front().get(), late);
    EXPECT_EQ(late->getParent(), list.get());
}

TEST_F(ActivityResultTest, TheThousandAndFirstResultDropsTheOldest) {
    // The extra reference keeps the result alive after the list has dropped it, so its parent can
    // still be asked for.
    eng::RefPtr<ActivityResult> oldest(add("w", 1));
    // Dates 2 to 1001 add 1000 results to the one already there. The one with date 1 falls out,
    // which leaves 1001 down to 2.
    for (int date = 2; date <= 1001; ++date) add("w", date);
    ASSERT_EQ(list->getResults().size(), 1000u);
    EXPECT_EQ(list->getResults().front()->getDate(), 1001);
    EXPECT_EQ(list->getResults().back()->getDate(), 2);
    EXPECT_EQ(oldest->getParent(), nullptr);

    // An old result arriving at a full list is itself the oldest, so it goes at once.
    add("w", 0);
    EXPECT_EQ(list->getResults().back()->getDate(), 2);
}

TEST_F(ActivityResultTest, LookupsByNameAndHistoryKeepListOrderAndLimits) {
    add("cat", 1);
    ActivityResult* dog = add("dog", 2);
    add("cat", 3);
    ActivityResult* latestCat = add("cat", 4);
    // Differs in its capital only and must not be found: names are compared case by case.
    add("Cat", 5);

    const auto cats = list->getAllActivityResultNamed("cat", 2);
    ASSERT_EQ(cats.size(), 2u);
    EXPECT_EQ(cats[0], latestCat);
    EXPECT_EQ(cats[1]->getDate(), 3);

    // The history holds older results of the same name and leaves out the result itself: from date
    // 4 it finds 3 and 1.
    const auto history = latestCat->getHistory(5);
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0]->getDate(), 3);
    EXPECT_EQ(history[1]->getDate(), 1);
    EXPECT_EQ(latestCat->getHistory(1).size(), 1u);
    EXPECT_TRUE(dog->getHistory(5).empty());
    // A result in no list has nowhere to look and gets an empty history.
    EXPECT_TRUE(ActivityResult::create()->getHistory(5).empty());
}

// The flags are found in the details text. In the aligned form spaces replace the first comma, so
// "Yes" with three and "No" with four take up the same six columns.
TEST_F(ActivityResultTest, OverviewTellsSolutionAndCrosswordFlags) {
    struct Case {
        const char* details;
        bool aligned;
        const char* line;
    };
    const Case cases[] = {
        {"", false, "Solution Viewed: No, Crossword,  No"},
        {"solution", false, "Solution Viewed: Yes, Crossword,  No"},
        {"crossword ", false, "Solution Viewed: No, Crossword,  Yes"},
        {"crossword solution", true, "Solution Viewed: Yes   Crossword,  Yes"},
        {"crossword ", true, "Solution Viewed: No    Crossword,  Yes"},
    };
    for (const Case& c : cases) {
        ActivityResult* result = ActivityResult::create();
        result->setDetails(c.details);
        EXPECT_EQ(result->getOverview(c.aligned), c.line) << c.details;
    }
}

TEST_F(ActivityResultTest, ResultsOutlivingTheirListForgetIt) {
    eng::RefPtr<ActivityResult> kept(add("cat", 1));
    list = eng::RefPtr<QoProfilesActivities>();
    // Dropping the reference is not enough, since the pool may still hold the list; only after the
    // drain is it gone and the parent link cleared.
    eng::AutoreleasePool::main().drain();
    EXPECT_EQ(kept->getParent(), nullptr);
    EXPECT_TRUE(kept->getHistory(3).empty());
}

}  // namespace
