// The list stack in a modal table: pushing and going back (scroll position,
// one back per build, nothing while a slide runs), rows that start high
// enough, cells dressed by kind, pane lists, drags over rows, a locked list,
// the message toast, and resizes.
#include <string>
#include <vector>

#include "ToolkitFixture.h"
#include "engine/Label.h"
#include "engine/ui/ScrollView.h"
#include "toolkit/QoCellLayout.h"
#include "toolkit/QoMessageToast.h"
#include "toolkit/QoModalNode.h"
#include "toolkit/QoPaneList.h"
#include "toolkit/QoScrollController.h"
#include "toolkit/QoScrollNode.h"

namespace {

using toolkit_test::ToolkitFixture;

// A list of `rows` action rows that counts taps and rebuilds.
struct CountingList : QoScrollNode, QoCellProtocol {
    static CountingList* create(const eng::Size& size, bool asSub, unsigned rows) {
        auto* list = new CountingList();
        // Set before the init call, so that a rebuildIndex run from there would already read the
        // right number.
        list->rows = rows;
        list->initAsSubViewAndType(size, asSub, asSub ? QO_Scroll_Sub : QO_Scroll_Main, "List", false);
        list->autorelease();
        return list;
    }
    void rebuildIndex() override { _rowCount = rows; }
    // Counts how often the list is built, which lets the tests tell one return from two. The base
    // class rebuilds first, then the rows are added.
    void rebuildScrollView() override {
        QoScrollNode::rebuildScrollView();
        ++builds;
        buildRows([this](QoCellLayout* cell, unsigned i) {
            // Must come before updateCell: an action row is dressed as a button only if the cell
            // already has a delegate.
            cell->setDelegate(this);
            cell->updateCell(i, "Row " + std::to_string(i), QO_Cell_Action);
        });
    }
    void tagDidClick(QoCellLayout*, unsigned row) override { taps.push_back(row); }
    // Rows carry their number as their tag in the scroll view; the result is null when there is no
    // such row.
    QoCellLayout* cell(unsigned row) { return dynamic_cast<QoCellLayout*>(getScrollView(false)->getChildByTag(row)); }

    unsigned rows = 0;
    int builds = 0;
    std::vector<unsigned> taps;
};

// The same list behind the parents' check.
struct LockedList : CountingList {
    static LockedList* create(const eng::Size& size) {
        auto* list = new LockedList();
        list->rows = 3;
        list->initAsSubViewAndType(size, false, QO_Scroll_Main, "Locked", true);
        list->autorelease();
        return list;
    }
};

struct PaneWatcher : QoPaneDelegate {
    // Keeps the list id with the row, so a test sees both which list spoke and how many times.
    void selectorPaneDid(unsigned listId, unsigned index) override { picks.push_back({listId, index}); }
    std::vector<std::pair<unsigned, unsigned>> picks;
};

class QoScrollListTest : public ToolkitFixture {
protected:
    void SetUp() override {
        // The base class goes first because it provides the scene the modal is added to.
        ToolkitFixture::SetUp();
        modal = QoModalNode::create("", false);
        scene->addChild(modal, 6000);
        // Gives the modal time to settle before positions are read and tapped.
        advance(0.3f);
        controller = modal->getScrollController();
    }
    // Asked of the device at each call, so it follows a change of window.
    eng::Size size() const { return QoDevice::shared()->getModalTableSize(); }
    // Shows a root list. No slide is started, so its rows can be read, or a sub list pushed,
    // straight away.
    CountingList* mainList(unsigned rows) {
        CountingList* list = CountingList::create(size(), false, rows);
        controller->addMainViewAndSubHide(list, false);
        return list;
    }
    CountingList* push(QoScrollNode* father) {
        CountingList* sub = CountingList::create(size(), true, 3);
        // Must be set before addSubView, which turns away a list without a father. It is also the
        // way back from the sub list.
        sub->setScrollFather(father);
        controller->addSubView(sub);
        return sub;
    }
    // Goes through the real button in the title bar, so the input path is tested together with the
    // return.
    static void tapBack(QoScrollNode* list) {
        tap(centreOf(list->getTitleSprite(false)->getChildByTag(QoNode::kBackTag)));
    }
    QoModalNode* modal = nullptr;
    QoScrollController* controller = nullptr;
};

TEST_F(QoScrollListTest, BackReturnsToTheFatherAtItsScrollPositionOnce) {
    // Forty rows of 60 make 2400, more than the view shows, so there is something to scroll.
    CountingList* father = mainList(40);
    father->getScrollView(false)->jumpToPercentVertical(50);
    const eng::Vec2 scrolled = father->getScrollView(false)->getInnerContainerPosition();
    CountingList* sub = push(father);
    EXPECT_TRUE(controller->isSliding());
    advance(0.3f);
    // Once the slide has ended, the father has left both the controller's count and the node tree.
    // It lives on through the sub list, which needs it for the way back.
    EXPECT_EQ(controller->getViewCount(), 1u);
    EXPECT_EQ(controller->getCurrentView(), sub);
    EXPECT_EQ(father->getParent(), nullptr);

    const int builds = father->builds;
    tapBack(sub);
    tapBack(sub);  // before the slide ends
    advance(0.3f);
    // The return builds the father once. The second tap fell into the slide and had no effect,
    // otherwise this would be two more.
    EXPECT_EQ(father->builds, builds + 1);
    EXPECT_EQ(controller->getViewCount(), 1u);
    EXPECT_EQ(controller->getCurrentView(), father);
    // The position has to survive that rebuild, so the user finds the same rows again.
    EXPECT_EQ(father->getScrollView(false)->getInnerContainerPosition(), scrolled);
}

TEST_F(QoScrollListTest, PushOrBackDuringASlideIsIgnored) {
    CountingList* father = mainList(5);
    CountingList* sub = push(father);
    push(father);        // while the first slide runs
    father->back(true);  // likewise
    // The father and the first sub list, both present while the slide runs. The second push added
    // nothing and the back removed nothing.
    EXPECT_EQ(controller->getViewCount(), 2u);
    advance(0.3f);
    EXPECT_EQ(controller->getViewCount(), 1u);
    EXPECT_EQ(controller->getCurrentView(), sub);
    EXPECT_EQ(controller->getContainer()->getChildrenCount(), 1u);

    QoScrollNode* orphan = CountingList::create(size(), true, 1);
    controller->addSubView(orphan);  // no father: logged, nothing shown
    EXPECT_FALSE(controller->isSliding());
    EXPECT_EQ(controller->getViewCount(), 1u);
}

TEST_F(QoScrollListTest, RowsStartAtTheTopOfTheScrollView) {
    CountingList* few = mainList(3);
    const float view = few->getScrollView(false)->getContentSize().height;
    // Three rows need only 180, less than the view, so they are hung from its top edge plus 4
    // instead of from their own height.
    EXPECT_FLOAT_EQ(few->getStartY(), view + 4);
    // A row's position is its lower edge, so row 0 lies 60 under the start.
    EXPECT_FLOAT_EQ(few->cell(0)->getPositionY() + 60, view + 4);
    CountingList* many = mainList(40);
    EXPECT_FLOAT_EQ(many->getStartY(), 40 * 60);
    EXPECT_FLOAT_EQ(many->getScrollView(false)->getInnerContainerSize().height, 40 * 60);
    // Row i ends at start - 60 * (i + 1): for the last of forty that is 2400 - 2400 = 0, the
    // bottom of the content.
    EXPECT_FLOAT_EQ(many->cell(39)->getPositionY(), 0);
}

TEST_F(QoScrollListTest, ATapHitsItsRowAndADragScrollsInstead) {
    CountingList* list = mainList(40);
    const eng::Vec2 row = centreOf(list->cell(2));
    tap(row);
    EXPECT_EQ(list->taps, std::vector<unsigned>{2});
    const float before = list->getScrollView(false)->getInnerContainerPosition().y;
    down(row);
    // Ten steps of 12 make a drag of 120 that starts on the very row just tapped.
    for (int i = 1; i <= 10; ++i) move(row + eng::Vec2(0, 12.f * i));
    up(row + eng::Vec2(0, 120));
    // Still the single tap from before: the finger came up without a click being counted.
    EXPECT_EQ(list->taps, std::vector<unsigned>{2});
    // Asks for at least half of the 120 travelled rather than an exact distance.
    EXPECT_GT(list->getScrollView(false)->getInnerContainerPosition().y, before + 60);
}

TEST_F(QoScrollListTest, CellsAreDressedByKind) {
    // Does nothing with a tap, but must exist, because a cell without a delegate is not made a
    // button.
    struct Tap : QoCellProtocol {
        void tagDidClick(QoCellLayout*, unsigned) override {}
    } delegate;
    const struct {
        QO_CellLayout_Type kind;
        bool button;
        int mark;
    } kinds[] = {
        {QO_Cell_Header, false, 0},
        {QO_Cell_Plain, false, 0},
        {QO_Cell_Action, true, 0},
        {QO_Cell_Unselected, true, QoCellLayout::kUncheckedTag},
        {QO_Cell_Selected, false, QoCellLayout::kCheckedTag},
        {QO_Cell_SubList, true, QoCellLayout::kArrowTag},
        {QO_Cell_Info, false, QoCellLayout::kInfoTag},
        {QO_Cell_SubListLong, true, QoCellLayout::kArrowTag},
    };
    const int marks[] = {QoCellLayout::kUncheckedTag, QoCellLayout::kCheckedTag, QoCellLayout::kArrowTag,
                         QoCellLayout::kInfoTag};
    for (const auto& k : kinds) {
        QoCellLayout* cell = QoCellLayout::create({600, 60});
        cell->setDelegate(&delegate);
        cell->updateCell(0, "Title", QO_Cell_Unselected);  // every cell starts as a choice
        cell->updateCell(0, "Title", k.kind);
        EXPECT_EQ(cell->getChildByTag(QoCellLayout::kTouchTag) != nullptr, k.button) << k.kind;
        // The first dressing left a touch part and an unchecked mark, so this also proves that
        // updateCell clears the old parts: a header must end with none. A mark of 0 in the table
        // stands for no mark and works because no mark tag is 0.
        for (int mark : marks) EXPECT_EQ(cell->getChildByTag(mark) != nullptr, mark == k.mark) << k.kind;
    }
    QoCellLayout* lone = QoCellLayout::create({600, 60});
    lone->updateCell(0, "Title", QO_Cell_Action);
    EXPECT_FALSE(lone->isButton());
    EXPECT_EQ(lone->getChildByTag(QoCellLayout::kTouchTag), nullptr);
}

TEST_F(QoScrollListTest, LongTitlesShrinkByKind) {
    // The same 35 letters and the same width go to both cells, so the kind alone decides whether
    // the font shrinks.
    const std::string title(35, 'a');
    const float font = QoDevice::shared()->getFontSize();
    QoCellLayout* sub = QoCellLayout::create({900, 60});
    sub->updateCell(0, title, QO_Cell_SubList);
    EXPECT_FLOAT_EQ(sub->getLabel()->getSystemFontSize(), 0.8f * font);
    QoCellLayout* plain = QoCellLayout::create({900, 60});
    plain->updateCell(0, title, QO_Cell_Plain);
    EXPECT_FLOAT_EQ(plain->getLabel()->getSystemFontSize(), font);
}

TEST_F(QoScrollListTest, PaneListSelectsAnotherRowOnce) {
    PaneWatcher watcher;
    QoPaneList* pane = QoPaneList::create(size(), "Pick", 77, 1, {"A", "B", "C"}, {}, QO_Scroll_Main);
    ASSERT_NE(pane, nullptr);
    pane->setPaneDelegate(&watcher);
    controller->addMainViewAndSubHide(pane, false);
    // Looks the cell up anew at each call, so the lookup stays right even if a pick replaces the
    // rows.
    auto cell = [&](int row) { return dynamic_cast<QoCellLayout*>(pane->getScrollView(false)->getChildByTag(row)); };
    EXPECT_EQ(cell(1)->getKind(), QO_Cell_Selected);
    tap(centreOf(cell(1)));
    // Row 1 is already selected, and a selected cell has no touch part, so nothing is reported.
    EXPECT_TRUE(watcher.picks.empty());
    tap(centreOf(cell(2)));
    EXPECT_EQ(watcher.picks, (std::vector<std::pair<unsigned, unsigned>>{{77, 2}}));
    // The two rows swap kinds, which makes row 1 tappable again and row 2 not.
    EXPECT_EQ(cell(2)->getKind(), QO_Cell_Selected);
    EXPECT_EQ(cell(1)->getKind(), QO_Cell_Unselected);
    EXPECT_EQ(pane->getSelectedIndex(), 2u);
}

TEST_F(QoScrollListTest, ALockedListBuildsItsRowsOnlyOnceTheCheckIsAnswered) {
    LockedList* list = LockedList::create(size());
    controller->addMainViewAndSubHide(list, false);
    EXPECT_TRUE(list->isInParentCheckin());
    EXPECT_NE(list->getParentCheck(), nullptr);
    // The check stands in place of the rows, so none are built yet.
    EXPECT_EQ(list->builds, 0);
    // Reports success directly, since the factors of the list's own check are drawn at random.
    list->didParentControlSuccess();
    EXPECT_EQ(list->getParentCheck(), nullptr);
    // How many builds the unlocking takes is left open; what counts is that the rows are there.
    EXPECT_GE(list->builds, 1);
    EXPECT_NE(list->cell(2), nullptr);
}

TEST_F(QoScrollListTest, AMessageToastClosesWithATapAnywhere) {
    QoMessageToast* toast = QoMessageToast::showInRunningScene("Not saved", "Try again later.");
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(QoMessageToast::showInRunningScene("Not saved", "Try again later."), toast);  // told once
    advance(0.5f);
    EXPECT_EQ(toast->getParent(), scene);
    tap({900, 700});
    advance(0.3f);
    bool stillUp = false;
    // Searches the scene by type, because the closed toast may already be freed and its pointer
    // must not be used.
    for (eng::Node* child : scene->getChildren()) stillUp |= dynamic_cast<QoMessageToast*>(child) != nullptr;
    EXPECT_FALSE(stillUp);
}

TEST_F(QoScrollListTest, AResizeHandsTheNewSizeToTheListOnShow) {
    CountingList* father = mainList(5);
    CountingList* sub = push(father);
    advance(0.3f);
    // Changing the window replaces the scene that owned the modal, so this reference alone keeps
    // it alive, and the lists with it.
    modal->retain();  // across the new director of the new window
    window(1920, 1080);
    scene->addChild(modal, 6000);
    // Only after the new scene holds the modal; released earlier, it could be destroyed.
    modal->release();
    // Passes the new table size down through the controller to the list on show, without changing
    // which list that is.
    modal->resetDraw();
    EXPECT_EQ(sub->getSize(), QoDevice::shared()->getModalTableSize());
    EXPECT_EQ(controller->getContentSize(), QoDevice::shared()->getModalTableSize());
    EXPECT_EQ(controller->getCurrentView(), sub);
}

}  // namespace
