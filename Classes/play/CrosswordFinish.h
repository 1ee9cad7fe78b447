// CrosswordFinish: what follows a completed crossword on the crossword screen —
// the pulsing finish button, the fireworks a child steers with one or two
// fingers, the one-time "touch to interact" strip, and the way on to the next
// crossword. Owns the emitters and the show's touch state; its nodes are
// children of the screen, which owns this piece and outlives it.
// Invariant: the emitters exist only while the show runs.
#pragma once

#include <vector>

#include "engine/Ref.h"

namespace eng {
class ParticleSystem;
class Touch;
}  // namespace eng
class VoView;

class CrosswordFinish {
public:
    static constexpr int kFinishButtonTag = 18600001;

    explicit CrosswordFinish(VoView& view);
    ~CrosswordFinish();
    CrosswordFinish(const CrosswordFinish&) = delete;
    CrosswordFinish& operator=(const CrosswordFinish&) = delete;

    /// After the celebration of the last word: the finish button when the child is to ask for the
    /// show, else the show at once. Nothing unless the crossword is done.
    void afterCelebration();
    /// The pulsing button that starts the show.
    void showFinishButton();
    /// Starts the show; it ends by itself after the model's animation time (1 to 9998 s), on the
    /// first touch with time 0, else only through end().
    void gotoFinish();
    /// Stops the show and asks the screen for the next crossword.
    void end();
    bool isRunning() const { return _running; }
    int getFireworkType() const { return _fireworkType; }

    /// Touches while the show runs: a second finger gets its own emitter.
    void touchesBegan(const std::vector<eng::Touch*>& touches) { follow(touches, true); }
    void touchesMoved(const std::vector<eng::Touch*>& touches) { follow(touches, false); }
    void touchesEnded(const std::vector<eng::Touch*>& touches);

    /// The show's particle file for a firework type, fitted to the screen.
    eng::ParticleSystem* createEmitter(int type);

private:
    void showParticles();
    void showMessage();
    void follow(const std::vector<eng::Touch*>& touches, bool began);
    void setMenuShown(bool shown);
    void removeEmitters();

    VoView& _view;
    bool _running = false;
    int _fireworkType = 1;
    int _firstFireworkType = 0;  // 0: no show on this screen yet
    eng::RefPtr<eng::ParticleSystem> _emitter;
    eng::RefPtr<eng::ParticleSystem> _secondEmitter;
    std::vector<eng::Touch*> _touches;
    bool _touchEnds = false;
    bool _boardFadePending = false;
    bool _messagePending = true;
};
