// The reports panel's menu (child lock, the parents' check, the current user
// refreshed on coming back) and the report view with its rows.
#include "ProfilesPanelFixture.h"
#include "engine/FileUtils.h"
#include "engine/ui/CheckBox.h"
#include "platform/QoDevice.h"
#include "profiles/ActivityCellNode.h"
#include "profiles/ProfileActivitiesViewNode.h"
#include "profiles/ProfileScrollMenu.h"
#include "profiles/QoUserListNode.h"
#include "toolkit/QoButton.h"
#include "toolkit/QoParentNode.h"

namespace profiles_scene_test {
namespace {

// Walks the reports menu and the report view as a parent would, from the home screen's users
// button through taps on rows. What a tap changes is checked on screen, in the model and, for the
// child lock, in the settings file as well. Results for a report go straight into the current
// user's store, and this has to happen before the report view is opened. Views are looked up again
// after each slide, since the list on show changes with it.
class ProfileScrollMenuTest : public ProfilesPanelFixture {
protected:
    ProfilesReports* store() { return VoModel::shared()->getProfiles(); }
    void recordWord(const std::string& word, int date, const std::string& details) {
        ActivityResult* result = ActivityResult::create();
        result->setName(word);
        result->setDate(date);
        result->setDetails(details);
        store()->getActivities("SpellingWords")->addActivityResult(result);
        store()->saveToDisk();
    }
    // Reads the file again on each call, so the answer is what was stored and not the value the
    // model holds in memory.
    bool storedLock() const {
        const eng::ValueMap settings = eng::FileUtils::getInstance().getValueMapFromFile(userFile("userData0.plist"));
        return settings.at("parentsCheckForReports").asBool();
    }
};

TEST_F(ProfileScrollMenuTest, ALockedMenuShowsAfterTheRightProductIsTyped) {
    openPanel(true);
    auto* menu = onShow<ProfileScrollMenu>();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->isInParentCheckin());
    EXPECT_EQ(row(menu, ProfileScrollMenu::kChangeUserRow), nullptr);  // nothing behind the check yet
    QoParentNode* check = menu->getParentCheck();
    // Fixed factors make the answer known: 3 times 4 is 12, typed below as the keys tagged 1 and
    // then 2. The check closes on the second digit, without a confirming key.
    check->setFactors(3, 4);
    eng::Node* keypad = check->getChildByTag(QoParentNode::kKeypadPanelTag);
    tap(keypad->getChildByTag(1));
    tap(keypad->getChildByTag(2));
    EXPECT_FALSE(menu->isInParentCheckin());
    EXPECT_EQ(label(row(menu, ProfileScrollMenu::kCurrentUserRow)), "Current User: " + store()->getCurrentUser());
    EXPECT_EQ(menu->getTitle(), "Users & Quiz Reports");
}

TEST_F(ProfileScrollMenuTest, TheChildLockRowStoresItsSwitchAtOnce) {
    openPanel();
    auto* menu = onShow<ProfileScrollMenu>();
    // The same number serves twice as a tag: it finds the row inside the scroll view and then the
    // switch inside that row.
    auto* box = dynamic_cast<eng::ui::CheckBox*>(row(menu, ProfileScrollMenu::kLockRow)->getChildByTag(ProfileScrollMenu::kLockRow));
    ASSERT_NE(box, nullptr);
    // Off at the start because openPanel without an argument clears the lock in the model first.
    EXPECT_FALSE(box->isSelected());
    tap(row(menu, ProfileScrollMenu::kLockRow));  // the row's text, not the switch
    EXPECT_TRUE(box->isSelected());
    EXPECT_TRUE(VoModel::shared()->getParentsCheckForReports());
    EXPECT_TRUE(storedLock());
    // This time the switch itself is tapped. It must flip the lock once, not once for itself and
    // again for the row beneath it.
    tap(box);
    EXPECT_FALSE(VoModel::shared()->getParentsCheckForReports());
    EXPECT_FALSE(storedLock());
}

TEST_F(ProfileScrollMenuTest, ANewUserShowsInTheMenuOnComingBack) {
    openPanel();
    tapRow(ProfileScrollMenu::kChangeUserRow);
    tap(onShow<QoUserListNode>()->getAddButton());
    settle();
    auto* editor = onShow<QoUserEdit>();
    type(editor, "Mia");
    // The save button carries its row's number as its tag, hence the same value for the row and
    // for its child.
    tap(row(editor, editor->getNameHeaderRow())->getChildByTag(static_cast<int>(editor->getNameHeaderRow())));
    settle();
    // Saving has already led back from the editor to the user list, so one step back reaches the
    // menu.
    tap(onShow<QoUserListNode>()->getTitleSprite(false)->getChildByTag(QoNode::kBackTag));
    settle();
    auto* menu = onShow<ProfileScrollMenu>();
    ASSERT_NE(menu, nullptr);
    // A newly added user becomes the current one, so the label changes without anyone having
    // selected Mia.
    EXPECT_EQ(label(row(menu, ProfileScrollMenu::kCurrentUserRow)), "Current User: Mia");
}

TEST_F(ProfileScrollMenuTest, AReportWithoutResultsSaysSo) {
    openPanel();
    tapRow(ProfileScrollMenu::kViewReportRow);
    auto* report = onShow<ProfileActivitiesViewNode>();
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->isTableEmpty());
    // The empty table still has two rows, the notice and the footer.
    ASSERT_EQ(report->getRowCount(), 2u);
    EXPECT_EQ(label(row(report, 0)), "No Report Available");
    EXPECT_EQ(row(report, 1)->getKind(), QO_Cell_Footer);
    EXPECT_EQ(report->getTitle(), store()->getCurrentUser() + " Report");
}

TEST_F(ProfileScrollMenuTest, AReportListsTheWordsNewestFirstWithinTheirRows) {
    showHome();
    // Stored in the order 1000, 3000, 2000, so neither insertion order nor its reverse passes: the
    // report must show the long word, then dog, then cat.
    recordWord("cat", 1000, "crossword ");
    recordWord(std::string(300, 'w'), 3000, "solution");
    recordWord("dog", 2000, "");
    openPanel();
    tapRow(ProfileScrollMenu::kViewReportRow);
    auto* report = onShow<ProfileActivitiesViewNode>();
    ASSERT_NE(report, nullptr);
    ASSERT_EQ(report->getRowCount(), 4u);
    // The null stands for the newest row. Its 300-letter word may be shortened to fit, so its text
    // is not compared, only its position.
    const char* words[] = {nullptr, "dog", "cat"};
    for (unsigned r = 0; r < 3; ++r) {
        auto* cell = dynamic_cast<ActivityCellNode*>(row(report, r)->getChildByTag(ProfileActivitiesViewNode::kResultTag));
        ASSERT_NE(cell, nullptr);
        auto* word = dynamic_cast<eng::Label*>(cell->getChildByTag(ActivityCellNode::kWordTag));
        if (words[r]) {
            EXPECT_EQ(word->getString(), words[r]);
        }
        for (int tag : {ActivityCellNode::kTimeTag, ActivityCellNode::kDateTag, ActivityCellNode::kWordTag,
                        ActivityCellNode::kSummaryTag}) {
            // The box is in the cell's own coordinates, so lying inside the row means running from
            // 0 to the cell's width.
            const eng::Rect box = cell->getChildByTag(tag)->getBoundingBox();
            EXPECT_GE(box.getMinX(), 0) << r << " " << tag;
            EXPECT_LE(box.getMaxX(), cell->getContentSize().width) << r << " " << tag;
        }
    }
    EXPECT_EQ(row(report, 3)->getKind(), QO_Cell_Footer);
}

TEST_F(ProfileScrollMenuTest, ALongSummaryIsCutOnAPhoneOnly) {
    // With 85 letters, five over the limit, the phone form keeps the first 80 and adds three dots,
    // 83 characters in all. The other form returns the text whole.
    const std::string summary(85, 's');
    EXPECT_EQ(ActivityCellNode::summaryText(summary, true), summary);
    EXPECT_EQ(ActivityCellNode::summaryText(summary, false), std::string(80, 's') + "...");
}

}  // namespace
}  // namespace profiles_scene_test
