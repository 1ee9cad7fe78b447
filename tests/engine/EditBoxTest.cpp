// EditBox: focus by tap, UTF-8 typing within the maximum length, deletion of
// whole code points, return, and "back" held back while it has focus.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WidgetInput.h"
#include "engine/Label.h"
#include "engine/ui/EditBox.h"

using namespace eng;
using namespace eng::ui;

namespace {

// Writes each call as one string into a single list, so one comparison checks the order of the
// calls together with the text they carried.
struct Recorder : EditBoxDelegate {
    std::vector<std::string> log;
    void editBoxEditingDidBegin(EditBox*) override { log.push_back("begin"); }
    void editBoxEditingDidEnd(EditBox*) override { log.push_back("end"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { log.push_back("text:" + text); }
    void editBoxReturn(EditBox*) override { log.push_back("return"); }
};

class EditBoxTest : public testing_support::WidgetScene {
protected:
    void SetUp() override {
        WidgetScene::SetUp();
        box = EditBox::create(Size(300, 40), picture("field.png", 30, 30));
        ASSERT_NE(box, nullptr);
        box->setPosition(400, 300);
        box->setDelegate(&recorder);
        scene->addChild(box);
    }
    EditBox* box = nullptr;
    Recorder recorder;
};

// Lengths are in code points, not bytes: the fourth text is 4 long but takes 2 + 1 + 2 + 3 = 8
// bytes. Cutting at a byte count could split a character and leave invalid UTF-8.
TEST_F(EditBoxTest, Utf8HelpersCountAndCutCodePoints) {
    struct Case { const char* text; std::size_t length; const char* dropLast; const char* firstTwo; };
    const Case cases[] = {
        {"", 0, "", ""},
        {"ab", 2, "a", "ab"},
        {"né", 2, "n", "né"},
        {"ʃiː…", 4, "ʃiː", "ʃi"},
        {"€x€", 3, "€x", "€x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(utf8Length(c.text), c.length);
        EXPECT_EQ(utf8DropLast(c.text), c.dropLast);
        // A text with no more than two code points comes back whole, the empty one included.
        EXPECT_EQ(utf8Prefix(c.text, 2), c.firstTwo);
    }
}

TEST_F(EditBoxTest, TapFocusesAndTypingStopsAtTheMaximumLength) {
    // The limit counts code points. "ab" leaves room for three, so of "çé€x" the x is cut, and the
    // result is 5 code points in 9 bytes. The "y" after that changes nothing and is therefore not
    // reported.
    box->setMaxLength(5);
    input()->handleTextInput("x");  // no focus yet: dropped
    down(400, 300);
    up(400, 300);
    EXPECT_TRUE(box->isEditing());
    EXPECT_EQ(input()->getTextInputTarget(), box);
    input()->handleTextInput("ab");
    input()->handleTextInput("çé€x");
    input()->handleTextInput("y");
    EXPECT_EQ(box->getText(), "abçé€");
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"begin", "text:ab", "text:abçé€"}));
    box->setText("0123456789");  // cut, and not reported
    EXPECT_EQ(box->getText(), "01234");
    EXPECT_EQ(recorder.log.size(), 3u);
}

TEST_F(EditBoxTest, BackspaceDeletesOneCodePoint) {
    box->setText("né€");
    box->openKeyboard();
    // One press more than there are code points: the fourth finds the text empty and reports
    // nothing, so the log ends with a single empty text.
    for (int i = 0; i < 4; ++i) input()->handleKeyPressed(KeyCode::BACKSPACE);
    EXPECT_EQ(box->getText(), "");
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"begin", "text:né", "text:n", "text:"}));
}

TEST_F(EditBoxTest, BackIsHeldWhileFocusedAndReturnEndsSingleLineEditing) {
    std::vector<KeyCode> released;
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [&](KeyCode k, Event*) { released.push_back(k); };
    // Stands for a screen that reacts to "back". It must hear nothing while the box has focus, and
    // hear the key again once editing is over.
    input()->addEventListenerWithSceneGraphPriority(keys, scene);
    box->setInputMode(EditBox::InputMode::SINGLE_LINE);
    box->openKeyboard();
    input()->handleKeyReleased(KeyCode::BACK);
    EXPECT_TRUE(released.empty());
    // A single-line box takes the line break out of typed text and keeps what surrounds it, in one
    // report.
    input()->handleTextInput("a\nb");
    EXPECT_EQ(box->getText(), "ab");
    // Return is reported before the end of editing, and the focus is gone afterwards, which lets
    // the next "back" through to the listener.
    input()->handleKeyPressed(KeyCode::ENTER);
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(input()->getTextInputTarget(), nullptr);
    input()->handleKeyReleased(KeyCode::BACK);
    EXPECT_EQ(released, std::vector<KeyCode>{KeyCode::BACK});
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"begin", "text:ab", "return", "end"}));
}

TEST_F(EditBoxTest, ALongSingleLineSlidesLeftSoItsEndShowsInsideTheBox) {
    box->setInputMode(EditBox::InputMode::SINGLE_LINE);
    // The placeholder does not slide however long it is: its beginning is what has to be readable.
    box->setPlaceHolder("a placeholder far longer than the box is wide, shown from its start");
    EXPECT_FLOAT_EQ(box->getTextLabel()->getPositionX(), 0);
    box->setText("the quick brown fox jumps over the lazy dog again and again");
    Label* label = box->getTextLabel();
    // Both right edges are taken in world coordinates, because the label's position is relative to
    // its parent while the comparison needs one common space.
    const float right = label->convertToWorldSpace(Vec2(label->getContentSize().width, 0)).x;
    const float boxRight = box->convertToWorldSpace(Vec2(box->getContentSize().width, 0)).x;
    EXPECT_LT(label->getPositionX(), 0);
    EXPECT_LE(right, boxRight);
    // Without this lower bound a label pushed far out to the left would pass as well; the end of
    // the text must lie within 20 units of the box's edge.
    EXPECT_GT(right, boxRight - 20);
    box->setText("short");
    // The slide is worked out anew for each text, so a short one returns to the left edge.
    EXPECT_FLOAT_EQ(label->getPositionX(), 0);
}

TEST_F(EditBoxTest, MultiLineReturnTypesALineBreak) {
    // No input mode is set, so this also fixes that a box is multi-line by default.
    box->openKeyboard();
    input()->handleTextInput("a");
    input()->handleKeyPressed(KeyCode::ENTER);
    EXPECT_EQ(box->getText(), "a\n");
    EXPECT_TRUE(box->isEditing());
}

TEST_F(EditBoxTest, HidingTouchingElsewhereOrLeavingTheStageEndsEditing) {
    box->openKeyboard();
    box->setVisible(false);
    EXPECT_FALSE(box->isEditing());
    box->setVisible(true);
    // Each way of losing focus has to start from a box that has it, so the keyboard is opened
    // again before each.
    box->openKeyboard();
    down(10, 10);
    up(10, 10);
    EXPECT_FALSE(box->isEditing());
    box->openKeyboard();
    box->removeFromParent();
    // Asks the input for its target and not the box for its state, since the box may no longer
    // exist after leaving its parent. A target left behind here would be a dangling pointer.
    EXPECT_EQ(input()->getTextInputTarget(), nullptr);
    EXPECT_EQ(EditBox::create(Size(10, 10), dir.path() + "absent.png"), nullptr);
}

}  // namespace
