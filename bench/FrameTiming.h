// Frame timing for the benchmark programs: whole frames of a headless
// application, timed one by one. Header only; no state.
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>

#include "engine/Application.h"

namespace bench {

struct Figures {
    double mean = 0, worst = 0;
    int frames = 0;
};

/// Runs frames while `more` holds (at most `limit`), timing each whole frame.
inline Figures measure(eng::Application& app, int limit, const std::function<bool(int)>& more) {
    Figures f;
    double total = 0;
    for (int i = 0; i < limit && more(i); ++i) {
        const auto start = std::chrono::steady_clock::now();
        app.step();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        total += ms;
        f.worst = std::max(f.worst, ms);
        ++f.frames;
    }
    f.mean = f.frames ? total / f.frames : 0;
    return f;
}

/// Runs frames until done() holds (at most `limit`); whether it held.
inline bool runUntil(eng::Application& app, const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        app.step();
    }
    return done();
}

}  // namespace bench
