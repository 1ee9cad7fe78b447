// The run loop of a browser page: one step per animation frame, never a
// sleep (it would freeze the page); the browser paces and idles the frames.
#include <emscripten/emscripten.h>

#include "RunLoop.h"
#include "engine/Application.h"

namespace eng::runloop {

namespace {

struct Loop {
    Application* app;
    StepFunction step;
};

void frame(void* arg) {
    auto* loop = static_cast<Loop*>(arg);
    if (loop->step()) return;
    emscripten_cancel_main_loop();
    loop->app->tearDown();
    delete loop;
}

}  // namespace

int run(Application& app, StepFunction step) {
    // 0 frames a second: the browser's animation frames.
    emscripten_set_main_loop_arg(frame, new Loop{&app, std::move(step)}, 0, false);
    return 0;
}

void sleep(double) {}

void waitForEvent(Backend&, double) {}

}  // namespace eng::runloop
