// RunLoop (internal): who paces the frames, a choice the build makes by
// linking one file. RunLoopBlocking.cpp (desktop, headless) loops in run and
// sleeps between frames; RunLoopBrowser.cpp hands every frame to the
// browser's animation frames and never sleeps, since the browser paces them.
#pragma once

#include <functional>

namespace eng {

class Application;
class Backend;
using StepFunction = std::function<bool()>;

namespace runloop {

/// Calls step until it answers false, then tears app down; the exit code. In the browser it
/// returns 0 at once and the frames go on from the browser: app must outlive the caller.
int run(Application& app, StepFunction step);
/// Sleeps seconds (> 0) so that frames reach the screen evenly; the browser does not.
void sleep(double seconds);
/// Rests until the next event or seconds (-1: none) pass; the browser does not.
void waitForEvent(Backend& backend, double seconds);

}  // namespace runloop
}  // namespace eng
