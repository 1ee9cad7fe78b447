// The run loop of a browser page: one step per animation frame, never a
// sleep (it would freeze the page); the browser paces and idles the frames.
#include <emscripten/emscripten.h>

#include "RunLoop.h"
#include "engine/Application.h"

namespace eng::runloop {

namespace {

void frame(void* arg) {
    auto* app = static_cast<Application*>(arg);
    if (app->step()) return;
    emscripten_cancel_main_loop();
    app->tearDown();
}

}  // namespace

int run(Application& app) {
    // 0 frames a second: the browser's animation frames.
    emscripten_set_main_loop_arg(frame, &app, 0, false);
    return 0;
}

void sleep(double) {}

void waitForEvent(Backend&, double) {}

}  // namespace eng::runloop
