/*
 * Times n back-to-back drawScene calls with the renderer switched to whole-frame drawing, then
 * logs the mean and the fastest.
 */
#include "FrameTiming.h"

#include <algorithm>
#include <chrono>

#include "engine/Director.h"
#include "engine/Log.h"

void FrameTiming::logWholeFrames(long n, eng::Renderer::FrameDrawing after) {
    eng::Director* director = eng::Director::getInstance();
    eng::Renderer* renderer = director->getRenderer();
    // Stopping at n <= 0 also keeps the average below from dividing by zero.
    if (!renderer || n <= 0) return;
    renderer->setFrameDrawing(eng::Renderer::FrameDrawing::Whole);
    using Clock = std::chrono::steady_clock;
    double total = 0, best = 1e9;
    for (long i = 0; i < n; ++i) {
        const auto start = Clock::now();
        director->drawScene();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        total += ms;
        best = std::min(best, ms);
    }
    // The caller picks the mode left behind; the renderer's earlier one is not read back.
    renderer->setFrameDrawing(after);
    director->setNeedsRedraw();
    eng::log("frame timing: %ld whole frames of %gx%g px, %.3f ms a frame (best %.3f ms)", n,
             director->getFrameSize().width, director->getFrameSize().height, total / static_cast<double>(n), best);
}
