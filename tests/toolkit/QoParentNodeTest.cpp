// The parents' check on its own: the question it draws, wrong and right
// answers, erasing, and the eight-digit limit.
#include <set>

#include "ToolkitFixture.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "toolkit/QoParentNode.h"

namespace {

using toolkit_test::ToolkitFixture;

// Asks a multiplication question, types digits into it and counts how often the delegate hears of
// success. check() fixes the factors at 3 and 4, so the typed tests work towards 12; the test of
// the factors leaves them as drawn. The typed number is compared after a digit and after an erase,
// with no confirming key. The nodes report to the fixture's one counter, so successes add up
// within a test.
struct Counter : QoParentNodeDelegate {
    void didParentControlSuccess() override { ++successes; }
    int successes = 0;
};

class QoParentNodeTest : public ToolkitFixture {
protected:
    QoParentNode* check(const eng::Size& size = {700, 500}) {
        QoParentNode* node = QoParentNode::create(&counter, size, {34, 100, 141}, {204, 230, 234}, false);
        EXPECT_NE(node, nullptr);
        node->setFactors(3, 4);
        return node;
    }
    void type(QoParentNode* node, const std::string& digits) {
        // Takes characters from '0' to '9' only: '7' - '0' gives the figure 7.
        for (char d : digits) node->didAddFigure(d - '0');
    }
    Counter counter;
};

TEST_F(QoParentNodeTest, FactorsAreTwoToFourAndTheAnswerIsTheirProduct) {
    std::set<int> seen;
    for (int i = 0; i < 60; ++i) {
        QoParentNode* node = QoParentNode::create(&counter, {600, 400}, {0, 0, 0}, {1, 1, 1}, false);
        for (int f : {node->getFirstFactor(), node->getSecondFactor()}) {
            EXPECT_GE(f, 2);
            EXPECT_LE(f, 4);
            seen.insert(f);
        }
        EXPECT_EQ(node->getAnswer(), node->getFirstFactor() * node->getSecondFactor());
    }
    // Sixty nodes give 120 draws, so with even odds a missing 2, 3 or 4 is practically impossible.
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(QoParentNodeTest, WrongAnswerRefusesAndErasingToTheRightOnePasses) {
    QoParentNode* fresh = check();
    Counter& later = counter;
    fresh->didAddFigure(2);
    fresh->didAddFigure(1);
    // 21 has the digits of 12 in the wrong order, so the whole number is compared and not the set
    // of digits.
    EXPECT_EQ(later.successes, 0);
    EXPECT_FALSE(fresh->isSolved());
    EXPECT_EQ(fresh->getAnswerLabel()->getString(), "21");
    fresh->didErase();
    fresh->didErase();
    fresh->didErase();  // nothing left to erase
    // With nothing typed the label shows a question mark instead of an empty text.
    EXPECT_EQ(fresh->getAnswerLabel()->getString(), "?");
    type(fresh, "120");
    // The success comes at 12, before the 0 is typed. The 0 is still accepted, and erasing it
    // brings back 12, which reports a second time.
    EXPECT_EQ(later.successes, 1);
    fresh->didErase();
    EXPECT_EQ(fresh->getTyped(), "12");
    EXPECT_EQ(later.successes, 2);
    EXPECT_TRUE(fresh->isSolved());
}

TEST_F(QoParentNodeTest, NinthDigitIsIgnored) {
    QoParentNode* node = check();
    type(node, "987654321");
    // Eight digits are kept, and the ninth, the 1, is dropped without pushing out an earlier one.
    EXPECT_EQ(node->getTyped(), "98765432");
    EXPECT_EQ(node->getAnswerLabel()->getString(), "98765432");
    EXPECT_EQ(counter.successes, 0);
}

TEST_F(QoParentNodeTest, PanelsStackInPortraitAndStandSideBySideInLandscapeInsideTheCheck) {
    for (bool portrait : {true, false}) {
        // The arrangement follows the size given to the check, since the window is the same in
        // both passes.
        QoParentNode* node = check(portrait ? eng::Size{400, 700} : eng::Size{700, 400});
        eng::Node* title = node->getChildByTag(QoParentNode::kTitlePanelTag);
        eng::Node* question = node->getChildByTag(QoParentNode::kQuestionPanelTag);
        eng::Node* keypad = node->getChildByTag(QoParentNode::kKeypadPanelTag);
        ASSERT_TRUE(title && question && keypad);
        EXPECT_GT(title->getPositionY(), question->getPositionY());
        if (portrait) {
            EXPECT_GT(question->getPositionY(), keypad->getPositionY());
        } else {
            EXPECT_EQ(question->getPositionY(), keypad->getPositionY());
            EXPECT_LT(question->getPositionX(), keypad->getPositionX());
        }
        for (eng::Node* panel : {title, question, keypad}) {
            // A bounding box is in the parent's coordinates, so it can be compared directly with
            // the size of the node that holds the panels.
            const eng::Rect box = panel->getBoundingBox();
            EXPECT_TRUE(box.getMinX() >= 0 && box.getMinY() >= 0 && box.getMaxX() <= node->getContentSize().width &&
                        box.getMaxY() <= node->getContentSize().height);
        }
        // The keys carry their own digit as their tag, 0 included.
        for (int digit = 0; digit <= 9; ++digit) EXPECT_NE(keypad->getChildByTag(digit), nullptr) << digit;
    }
}

TEST_F(QoParentNodeTest, HideAllFadesEveryDescendant) {
    QoParentNode* node = check();
    // The fade runs on the clock, so the node must be in the running scene.
    scene->addChild(node);
    node->hideAll(0.2f);
    advance(0.25f);
    eng::Node* keypad = node->getChildByTag(QoParentNode::kKeypadPanelTag);
    EXPECT_EQ(keypad->getOpacity(), 0);
    // A key sits two levels below the check; its own opacity is read, so fading the panels alone
    // would not be enough.
    EXPECT_EQ(keypad->getChildByTag(5)->getOpacity(), 0);
    EXPECT_EQ(node->getAnswerLabel()->getOpacity(), 0);
}

}  // namespace
