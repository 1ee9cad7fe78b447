// The run loop of a program that owns its thread: step until the end,
// sleeping out what is left of each frame interval.
#include <SDL.h>

#include <chrono>
#include <thread>

#include "Backend.h"
#include "RunLoop.h"
#include "engine/Application.h"

namespace eng::runloop {

int run(Application& app, StepFunction step) {
    while (step()) {
    }
    app.tearDown();
    return 0;
}

void sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

void waitForEvent(Backend& backend, double seconds) { backend.waitForEvent(seconds); }

}  // namespace eng::runloop
