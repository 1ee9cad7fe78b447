// The run loop over SDL in headless mode: SDL events pushed into the queue
// become touches, keys and delegate calls, frame limits end the loop, and the
// end waits for background jobs.
#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "SceneFixture.h"
#include "engine/Application.h"
#include "engine/EventListener.h"
#include "engine/Touch.h"
#include "engine/WorkerThread.h"

using namespace eng;
using scene_test::SceneFixture;

namespace {

// Keeps the delegate calls in the order they arrive, so a test can compare the whole sequence.
// With launch set to false it starts no scene and reports failure, which makes run() return 1.
struct Recording : ApplicationDelegate {
    std::vector<std::string> calls;
    bool launch = true;
    bool applicationDidFinishLaunching() override {
        calls.push_back("launch");
        if (launch) Director::getInstance()->runWithScene(Scene::create());
        return launch;
    }
    void applicationDidEnterBackground() override { calls.push_back("background"); }
    void applicationWillEnterForeground() override { calls.push_back("foreground"); }
    void applicationWillQuit() override { calls.push_back("quit"); }
};

class ApplicationTest : public SceneFixture {
protected:
    // Some tests have already called app.tearDown() themselves, so it has to bear a second call
    // here.
    void TearDown() override {
        app.tearDown();
        SceneFixture::TearDown();
    }
    // SDL_PushEvent copies the event into its queue, so the callers' local variables may go out of
    // scope; it returns 1 only when the event was really queued.
    static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); }
    static void window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        push(e);
    }
    // SDL_Event is a union, so the position goes into the member that matches the type. The motion
    // event's button mask stays 0 even during a drag: the application has to know from the earlier
    // button-down that a touch is under way.
    static void mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        push(e);
    }
    static void key(Uint32 type, SDL_Keycode sym) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        push(e);
    }
    Application::Config headless() {
        Application::Config c;
        c.headless = true;
        c.width = 512;  // half the design size: scale 0.5
        c.height = 384;
        return c;
    }
    Application app;
    Recording delegate;
};

// All events are queued first and a single step() handles them in order, so the list of strings
// checks the order as well as the content.
TEST_F(ApplicationTest, MouseIsTouchZeroInDesignUnitsAndEscapeIsBack) {
    ASSERT_TRUE(app.setUp(&delegate, headless()));
    EXPECT_EQ(director()->getFrameSize(), Size(512, 384));
    std::vector<std::string> seen;
    auto* touch = EventListenerTouchOneByOne::create();
    touch->onTouchBegan = [&](Touch* t, Event*) {
        seen.push_back("began " + std::to_string(t->getId()) + " " + std::to_string(int(t->getLocation().x)) + "," +
                       std::to_string(int(t->getLocation().y)));
        return true;
    };
    touch->onTouchMoved = [&](Touch*, Event*) { seen.push_back("moved"); };
    touch->onTouchEnded = [&](Touch*, Event*) { seen.push_back("ended"); };
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [&](KeyCode k, Event*) { seen.push_back(k == KeyCode::BACK ? "back" : "other key"); };
    input()->addEventListenerWithSceneGraphPriority(touch, director()->getRunningScene());
    input()->addEventListenerWithSceneGraphPriority(keys, director()->getRunningScene());

    mouse(SDL_MOUSEMOTION, 5, 5);  // no button held: not a touch
    // SDL counts y down from the top and the design counts it up from the bottom: (384 − 84) × 2 =
    // 600, and x is 10 × 2 = 20.
    mouse(SDL_MOUSEBUTTONDOWN, 10, 84);  // pixel (10, 84) of 512 × 384 → design (20, 600)
    mouse(SDL_MOUSEMOTION, 20, 84);
    mouse(SDL_MOUSEBUTTONUP, 20, 84);
    key(SDL_KEYUP, SDLK_ESCAPE);
    key(SDL_KEYUP, SDLK_AC_BACK);
    ASSERT_TRUE(app.step());
    EXPECT_EQ(seen, (std::vector<std::string>{"began 0 20,600", "moved", "ended", "back", "back"}));
}

TEST_F(ApplicationTest, FocusAndMinimiseReachTheDelegateOncePerChange) {
    ASSERT_TRUE(app.setUp(&delegate, headless()));
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    window(SDL_WINDOWEVENT_MINIMIZED);  // already in the background
    // These two events yield one foreground call between them, as the two before them yield one
    // background call.
    window(SDL_WINDOWEVENT_RESTORED);
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    ASSERT_TRUE(app.step());
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"launch", "background", "foreground"}));
}

TEST_F(ApplicationTest, FrameLimitAndQuitEndTheRunAndTellTheDelegate) {
    Application::Config c = headless();
    c.maxFrames = 3;
    EXPECT_EQ(app.run(&delegate, c), 0);
    EXPECT_EQ(director()->getTotalFrames(), 3u);
    EXPECT_EQ(delegate.calls.back(), "quit");

    // The director is shared by both runs, so it is reset before the second one starts.
    director()->reset();
    Recording refusing;
    refusing.launch = false;
    EXPECT_EQ(app.run(&refusing, headless()), 1);
}

TEST_F(ApplicationTest, TheEndOfTheRunWaitsForAJobStillRunning) {
    WorkerThread worker("test");
    std::atomic<bool> finished{false};
    Application::Config c = headless();
    c.maxFrames = 1;
    ASSERT_TRUE(app.setUp(&delegate, c));
    app.step();
    director()->setFixedClock(false);  // no frame waits for it: only the end does
    // The sleep makes it likely that the job is still running when tearDown() is reached. The flag
    // is checked before worker leaves its scope, so the worker's destructor cannot be what waited
    // for the job.
    worker.post([&finished] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));  // a file still being written
        finished = true;
    });
    app.tearDown();
    EXPECT_TRUE(finished);
}

// Changing the environment while SDL's audio thread reads it crashed start-ups:
// the headless driver is chosen by a hint, and the environment stays as it was.
TEST_F(ApplicationTest, HeadlessStartChoosesItsDriverWithoutTouchingTheEnvironment) {
    const char* inherited = std::getenv("SDL_VIDEODRIVER");
    // Copied because the pointer from getenv may no longer be valid once the variable is removed;
    // after that, inherited only tells whether it was set.
    const std::string saved = inherited ? inherited : "";
    unsetenv("SDL_VIDEODRIVER");  // before any SDL thread of this test runs
    ASSERT_TRUE(app.setUp(&delegate, headless()));
    EXPECT_EQ(std::getenv("SDL_VIDEODRIVER"), nullptr);
    const char* driver = SDL_GetCurrentVideoDriver();
    EXPECT_TRUE(driver == nullptr || std::string(driver) == "offscreen" || std::string(driver) == "dummy") << driver;
    EXPECT_TRUE(app.step());
    // The application is ended before the variable is put back, so it is not running while the
    // environment changes.
    app.tearDown();
    if (inherited) setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
}

}  // namespace
