// Frame cost of the alphabet screen in the headless software renderer at
// 1024 × 768: the free area holds N letters while one finger holds another
// that turns and grows (both toggles on) and drags it across the screen.
// Prints mean and worst frame for 200 and for 500 letters.
// Usage: bench_alphabet_frame [asset-dir] (default: the build's asset tree).
#include <cstdio>

#include "PlayBench.h"
#include "engine/EventDispatcher.h"
#include "play/AlphabetTouchController.h"
#include "play/AlphabetView.h"

using namespace play_bench;

namespace {

/// Fills the free area with count letters and one more on top, which a finger holds (turning and growing)
/// and drags for 180 frames.
Figures measureDrag(eng::Application& app, AlphabetView* view, int count) {
    view->eraseCallback();
    runUntil(app, [view] { return view->getBoard()->getChildrenCount() == view->getLettersAndDigraphsSprites().size(); },
             120);
    const eng::Size w = QoDevice::shared()->getWinSize();
    const float low = static_cast<float>(view->getMinYForLetters()) + 30;
    const auto& keys = view->getLettersSprite();
    for (int i = 0; i <= count; ++i) {
        const float x = 30 + static_cast<float>((i * 37) % 960) * (w.width - 60) / 960;
        const float y = low + static_cast<float>((i * 53) % 400) * (w.height - 120 - low) / 400;
        if (LetterSprite* letter = view->addLetter(keys.at(i % keys.size()), {x, y}, 3 + i, false))
            letter->stopAllActions();
    }
    LetterSprite* held = view->getLettersSpriteAdded().back();
    const eng::Vec2 from = view->getBoard()->convertToWorldSpace(held->getPosition());
    eng::EventDispatcher* input = eng::Director::getInstance()->getEventDispatcher();
    input->handleTouchesBegan({1}, {from});
    app.step();
    if (!view->getTouchController()->isDragging(held)) return std::fprintf(stderr, "the letter was not picked\n"), Figures();
    const Figures f = measure(app, 180, [&](int i) {
        const float t = static_cast<float>(i) / 180;
        input->handleTouchesMoved({1}, {eng::Vec2(from.x - 500 * t, from.y - 150 * t)});
        return true;
    });
    input->handleTouchesEnded({1}, {from});
    app.step();
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    eng::Application app;
    PlayScene<AlphabetView> delegate;
    delegate.beforeView = [] { VoModel::shared()->setDidShowAutoHelpforAlphabet(); };  // bubbles would hide the letters
    if (!setUp(app, delegate, argc, argv, "/tmp/tamsel-bench-alphabet-user/"))
        return std::fprintf(stderr, "headless set-up failed\n"), 1;
    AlphabetView* view = delegate.view;
    auto drawn = [view] { return !view->isRedrawing() && view->getChildByTag(AlphabetView::kEraseButtonTag); };
    if (!runUntil(app, drawn, 60 * 10)) return std::fprintf(stderr, "the alphabet screen was not drawn\n"), 1;
    runUntil(app, [] { return false; }, 60);  // the keyboard comes to rest
    for (int tag : {AlphabetView::kRotationToggleTag, AlphabetView::kSizeToggleTag})
        view->letterTypeMenuCallback(view->getChildByTag(tag));
    if (!view->isRotAnimated() || !view->isSizeAnimated()) return std::fprintf(stderr, "the toggles did not turn on\n"), 1;

    std::printf("alphabet frame, software renderer 1024x768, a held letter turning and growing while dragged\n");
    for (int count : {200, 500}) {
        const Figures f = measureDrag(app, view, count);
        if (f.frames == 0) return 1;
        std::printf("  %d letters: %d frames, mean %.2f ms, worst %.2f ms\n", count, f.frames, f.mean, f.worst);
    }
    app.tearDown();
    return 0;
}
