// Scripted input: parsing (with the line of the first fault) and delivery by
// frame into a real dispatcher.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputScript.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Touch.h"

namespace {

// Feeds script text to InputScript and checks the two halves of its work: parse() turns lines into
// events or names the first fault, and deliver() sends the events due at a frame to an
// EventDispatcher. Listeners write what arrives into local lists, which are compared with the
// expected order. Scripts with plain frame numbers are sorted by frame, while those with relative
// frames or taps run in file order, each event waiting for the one before it.
TEST(InputScriptTest, ParsesTouchesAndKeysSortedByFrame) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(script.parse("# a tap on level 1, then back\n"
                             "30 down 174 468\n"
                             "\n"
                             "31 UP 174.5 468   # comment\n"
                             "10 key Escape\n"
                             "31 move 1 2\n",
                             error))
        << error;
    // The comment and the blank line produce no events. Frame 10 moves ahead of 30 although it was
    // written later, and the two events of frame 31 must keep their order, so the sort has to be
    // stable.
    const auto& e = script.events();
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].frame, 10);
    EXPECT_EQ(e[0].kind, InputScript::Kind::Key);
    EXPECT_EQ(e[0].key, eng::KeyCode::BACK);
    EXPECT_EQ(e[1].kind, InputScript::Kind::Down);
    EXPECT_FLOAT_EQ(e[1].point.x, 174);
    EXPECT_EQ(e[2].kind, InputScript::Kind::Up);  // file order kept within frame 31
    EXPECT_FLOAT_EQ(e[2].point.x, 174.5f);
    EXPECT_EQ(e[3].kind, InputScript::Kind::Move);
}

TEST(InputScriptTest, NamesTheFirstBadLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"1 down 1 2\nx down 1 2\n", "line 2"},   {"5 warp 1 2\n", "unknown event"},
        {"5 down 1\n", "X and Y"},                {"5 key warp\n", "unknown key"},
        {"5 down 1 2 3\n", "unexpected"},         {"-1 up 1 2\n", "line 1"},
        {"5\n", "missing"},                       {"5 down nan 2\n", "X and Y"},
        {"5 tap 12/x\n", "a tap wants"},          {"+ down 1 2\n", "+N"},
        {"5 scroll 1 2\n", "DY"},
        {"5 w\x1b[2jat 1 2\n", "\"w\\x1b[2jat\""},  // a terminal escape is shown, not sent
        {"5 text\n", "a text wants"},           {"5 text a\\q\n", "a text wants"},
        {"5 text a\\x2\n", "a text wants"},
    };
    // A fresh script and error for each row, so no message left from an earlier row can satisfy
    // the search.
    for (const auto& [text, mention] : cases) {
        InputScript script;
        std::string error;
        EXPECT_FALSE(script.parse(text, error)) << text;
        EXPECT_NE(error.find(mention), std::string::npos) << text << " -> " << error;
    }
    InputScript script;
    std::string error;
    // The path holds a real newline, which the message must show as a backslash and n to stay on
    // one line.
    EXPECT_FALSE(script.load("/nonexistent/two\nlines.txt", error));
    EXPECT_EQ(error, "cannot read \"/nonexistent/two\\nlines.txt\"");
}

TEST(InputScriptTest, TextIsTheRestOfTheLineWithItsEscapes) {
    InputScript script;
    std::string error;
    // One space after the word text separates it and the second belongs to the typed text. The
    // \x23 becomes #, and of the two newlines at the end the first is an escape in the script
    // while the second ends the line.
    ASSERT_TRUE(script.parse("3 text  Zoé \"=1\"\\tend \\x23 \\\\ \\n\n", error)) << error;
    ASSERT_EQ(script.events().size(), 1u);
    EXPECT_EQ(script.events()[0].kind, InputScript::Kind::Text);
    EXPECT_EQ(script.events()[0].text, " Zoé \"=1\"\tend # \\ \n");
}

TEST(InputScriptTest, DeliversOnlyTheEventsOfTheFrame) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(script.parse("2 down 10 20\n2 up 10 20\n3 key enter\n4 scroll 5 6 -48\n5 key s\n5 key H\n", error));
    eng::EventDispatcher dispatcher;
    std::vector<std::string> seen;
    auto* touch = eng::EventListenerTouchOneByOne::create();
    // Returning true claims the touch, so its release is reported to onTouchEnded.
    touch->onTouchBegan = [&](eng::Touch* t, eng::Event*) {
        seen.push_back("down " + std::to_string(static_cast<int>(t->getLocation().x)));
        return true;
    };
    touch->onTouchEnded = [&](eng::Touch*, eng::Event*) { seen.push_back("up"); };
    auto* keys = eng::EventListenerKeyboard::create();
    // Any key release other than Enter would add a "?". The final comparison holds none, so the
    // letter keys of frame 5 arrive as text and not as releases too.
    keys->onKeyReleased = [&](eng::KeyCode k, eng::Event*) { seen.push_back(k == eng::KeyCode::ENTER ? "enter" : "?"); };
    keys->onText = [&](const std::string& text, eng::Event*) { seen.push_back("typed " + text); };
    dispatcher.addEventListenerWithFixedPriority(touch, 1);
    dispatcher.addEventListenerWithFixedPriority(keys, 2);
    auto* wheel = eng::EventListenerScroll::create();
    wheel->onScroll = [&](const eng::Vec2& at, const eng::Vec2& delta, eng::Event*) {
        seen.push_back("scroll " + std::to_string(static_cast<int>(at.y)) + " " + std::to_string(static_cast<int>(delta.y)));
        return true;
    };
    dispatcher.addEventListenerWithFixedPriority(wheel, 3);

    script.deliver(1, dispatcher);
    EXPECT_TRUE(seen.empty());
    script.deliver(2, dispatcher);
    // Both events of frame 2 arrive in one call, in file order.
    EXPECT_EQ(seen, (std::vector<std::string>{"down 10", "up"}));
    script.deliver(3, dispatcher);
    EXPECT_EQ(seen.back(), "enter");
    script.deliver(4, dispatcher);
    EXPECT_EQ(seen.back(), "scroll 6 -48");
    script.deliver(5, dispatcher);  // a letter key types its letter, as the window's text input does
    EXPECT_EQ(seen, (std::vector<std::string>{"down 10", "up", "enter", "scroll 6 -48", "typed s", "typed H"}));
    // The listeners hold references to seen, which is destroyed before the dispatcher, so they are
    // removed while it still exists.
    dispatcher.removeAllEventListeners();
}

TEST(InputScriptTest, RelativeFramesAndTapsRunInFileOrderEachAfterThePrevious) {
    InputScript script;
    std::string error;
    // The +3 counts from the key at frame 5, which makes it due at 8. The tap's frame 2 has
    // already passed by then, yet it stays third instead of being sorted to the front.
    ASSERT_TRUE(script.parse("5 key enter\n+3 key enter\n2 tap 424242\n+1 key enter\n", error)) << error;
    EXPECT_EQ(script.events()[2].path, std::vector<int>{424242});
    eng::EventDispatcher dispatcher;
    std::vector<long> frames;
    auto* keys = eng::EventListenerKeyboard::create();
    // The loop below uses this same variable as its counter, so the listener records the frame at
    // which each key was delivered.
    long now = 0;
    keys->onKeyReleased = [&](eng::KeyCode, eng::Event*) { frames.push_back(now); };
    dispatcher.addEventListenerWithFixedPriority(keys, 1);
    for (now = 0; now < 40; ++now) script.deliver(now, dispatcher);
    // The tap's node never shows (no scene runs here), so the key after it waits with it.
    EXPECT_EQ(frames, (std::vector<long>{5, 8}));
    // The tap and the key behind it are still pending after 40 frames.
    EXPECT_FALSE(script.isFinished());
    dispatcher.removeAllEventListeners();
}

TEST(InputScriptTest, AWaitTooLongToCountIsNeverDue) {
    InputScript script;
    std::string error;
    // The wait is the largest signed 64-bit value. It parses, and the trouble would come only on
    // adding it to 5: a wrapped sum is negative, so the second key would count as already due and
    // released would reach 2.
    ASSERT_TRUE(script.parse("5 key enter\n+9223372036854775807 key enter\n", error)) << error;
    eng::EventDispatcher dispatcher;
    int released = 0;
    auto* keys = eng::EventListenerKeyboard::create();
    keys->onKeyReleased = [&](eng::KeyCode, eng::Event*) { ++released; };
    dispatcher.addEventListenerWithFixedPriority(keys, 1);
    for (std::int64_t now = 0; now < 40; ++now) script.deliver(now, dispatcher);
    EXPECT_EQ(released, 1);  // frame 5 + the wait would wrap past every frame number
    dispatcher.removeAllEventListeners();
}

}  // namespace
