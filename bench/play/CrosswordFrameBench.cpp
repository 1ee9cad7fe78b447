// Frame cost of the crossword screen in the headless software renderer at
// 1024 × 768: mean and worst frame while a new crossword makes its entrance,
// while a letter tile is dragged across the screen, and at rest over one
// breath of the idle glow. Prints one line per phase.
// Usage: bench_play_frame [asset-dir] (default: the build's asset tree).
#include <cstdio>

#include "PlayBench.h"
#include "engine/EventDispatcher.h"
#include "play/VoView.h"

using namespace play_bench;

int main(int argc, char** argv) {
    eng::Application app;
    PlayScene<VoView> delegate;
    if (!setUp(app, delegate, argc, argv, "/tmp/tamsel-bench-play-user/"))
        return std::fprintf(stderr, "headless set-up failed\n"), 1;
    VoView* view = delegate.view;
    auto boardShown = [view] { return view->isBoardReady() && !view->getPlaceholderSprites().empty(); };
    if (!runUntil(app, boardShown, 60 * 30)) return std::fprintf(stderr, "no crossword was drawn\n"), 1;

    // Entrance: from the next crossword's drawing until its pictures have all arrived.
    view->resetOK(nullptr);
    if (!runUntil(app, [view] { return !view->isProgressShown() && !view->getPlaceholderSprites().empty(); }, 60 * 30))
        return std::fprintf(stderr, "the next crossword was not drawn\n"), 1;
    const Figures entrance = measure(app, 60 * 10, [view](int) { return !view->isBoardReady(); });

    // Drag: one finger carries a tile in a slow loop over the board for two seconds.
    LetterSprite* tile = view->getLettersSprite().front();
    const eng::Vec2 from = tile->getParent()->convertToWorldSpace(tile->getPosition());
    eng::EventDispatcher* input = eng::Director::getInstance()->getEventDispatcher();
    input->handleTouchesBegan({1}, {from});
    app.step();
    const Figures drag = measure(app, 120, [&](int i) {
        const float t = static_cast<float>(i) / 120;
        input->handleTouchesMoved({1}, {eng::Vec2(from.x + 600 * t, from.y + 300 * t)});
        return true;
    });
    input->handleTouchesEnded({1}, {from});
    app.step();
    // At rest: one whole breath of the idle glow over the empty cells (a pause, then a fade in and out).
    runUntil(app, [] { return false; }, 120);
    const int breath = 60 * 13 / 2;
    const Figures rest = measure(app, breath, [](int) { return true; });

    std::printf("crossword frame, software renderer 1024x768\n");
    std::printf("  entrance: %d frames, mean %.2f ms, worst %.2f ms\n", entrance.frames, entrance.mean, entrance.worst);
    std::printf("  drag:     %d frames, mean %.2f ms, worst %.2f ms\n", drag.frames, drag.mean, drag.worst);
    std::printf("  at rest:  %d frames, mean %.2f ms, worst %.2f ms, %.2f ms of frame work per second\n", rest.frames,
                rest.mean, rest.worst, rest.mean * rest.frames * 60 / breath);
    app.tearDown();
    return 0;
}
