// The text field: its limits, UTF-8 typing and erasing through the real
// dispatcher, and the delegate's cleaning of the text.
#include <cctype>

#include "ToolkitFixture.h"
#include "engine/EventListener.h"
#include "toolkit/QoKeyboard.h"

namespace {

using toolkit_test::ToolkitFixture;

// Types into a real edit box through the input dispatcher and compares what the box shows, what
// getTexte returns and what the delegate was told. Each test gets its box from field(), which puts
// it in the scene and opens its keyboard so that the typed text reaches it. NoDigits accepts every
// character but strips digits from the text afterwards and records what is written, so the shown
// text and the kept text can differ.
struct NoDigits : QoKeyboardProtocol {
    void keyBoardDidWrite(QoKeyboard*, const std::string& text) override { written.push_back(text); }
    bool validateChar(QoKeyboard*, const std::string&) override { return true; }
    std::string cleanedChar(QoKeyboard*, const std::string& text) override {
        std::string out;
        for (char c : text)
            if (!std::isdigit(static_cast<unsigned char>(c))) out += c;
        return out;
    }
    std::vector<std::string> written;
};

class QoKeyboardTest : public ToolkitFixture {
protected:
    QoKeyboard* field(int maxLength, const std::string& text = "") {
        QoKeyboard* f = QoKeyboard::create({300, 50}, text, "Name", maxLength);
        EXPECT_NE(f, nullptr);
        scene->addChild(f);
        f->getEditBox()->openKeyboard();
        return f;
    }
};

TEST_F(QoKeyboardTest, LimitCountsLettersNotBytesAndBackspaceRemovesOneLetter) {
    NoDigits delegate;
    QoKeyboard* f = field(4);
    f->setDelegate(&delegate);
    input()->handleTextInput("é");
    input()->handleTextInput("ü");
    input()->handleTextInput("ñ");
    // Three letters are in, so only the ç of this pair fits the limit of 4. The text is then 8
    // bytes long; counting bytes would have stopped it after two letters.
    input()->handleTextInput("ça");
    EXPECT_EQ(f->getEditBox()->getText(), "éüñç");
    EXPECT_EQ(f->getTexte(), "éüñç");
    // One key press must take both bytes of the ç, or half a letter would stay behind as broken
    // UTF-8.
    input()->handleKeyPressed(eng::KeyCode::BACKSPACE);
    EXPECT_EQ(f->getEditBox()->getText(), "éüñ");
    EXPECT_EQ(f->getTexte(), "éüñ");
    EXPECT_EQ(f->getPreviousText(), "éüñ");
    EXPECT_EQ(delegate.written.back(), "éüñ");
}

TEST_F(QoKeyboardTest, DelegateKeepsItsCleanedFormWhileTheBoxShowsWhatWasTyped) {
    NoDigits delegate;
    QoKeyboard* f = field(20);
    f->setDelegate(&delegate);
    input()->handleTextInput("Ann4");
    EXPECT_EQ(f->getEditBox()->getText(), "Ann4");
    EXPECT_EQ(f->getTexte(), "Ann");
    EXPECT_EQ(delegate.written, std::vector<std::string>{"Ann"});
}

TEST_F(QoKeyboardTest, WithoutADelegateTheTextStays) {
    QoKeyboard* f = field(20, "Zoe");
    input()->handleTextInput("y");
    EXPECT_EQ(f->getEditBox()->getText(), "Zoey");
    // With no delegate set, typing changes the box alone; the kept and the previous text stay at
    // the starting value.
    EXPECT_EQ(f->getTexte(), "Zoe");
    EXPECT_EQ(f->getPreviousText(), "Zoe");
}

TEST_F(QoKeyboardTest, LongFieldsMayHoldSeveralLines) {
    // The two lengths lie on either side of kSingleLineLimit, so the line break is dropped at 259
    // and kept at 260.
    for (int max : {259, 260}) {
        QoKeyboard* f = field(max);
        NoDigits delegate;
        f->setDelegate(&delegate);
        input()->handleTextInput("a\nb");
        const bool multiLine = f->getEditBox()->getText().find('\n') != std::string::npos;
        EXPECT_EQ(multiLine, max >= QoKeyboard::kSingleLineLimit) << max;
        // Takes the field out before the delegate, a local of this pass, is destroyed.
        f->removeFromParent();
    }
}

TEST_F(QoKeyboardTest, SafelyCloseHidesTheBox) {
    QoKeyboard* f = field(10);
    f->safelyClose();
    EXPECT_FALSE(f->getEditBox()->isVisible());
    // Half of the 300 by 50 field, moved 20 to the right.
    EXPECT_EQ(f->getEditBox()->getPosition(), eng::Vec2(20 + 150, 25));
}

}  // namespace
