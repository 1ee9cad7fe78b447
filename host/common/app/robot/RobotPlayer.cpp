// RobotPlayer: the state machine that plays through the touch path. Every
// position it touches is read from the scene in world space; every judgement
// it waits for is read back from the screen, never asked of the game.
#include "RobotPlayer.h"

#include <algorithm>

#include "RobotScene.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/ui/Widget.h"
#include "model/VoModel.h"
#include "platform/LocaleHelper.h"
#include "platform/QoHelp.h"
#include "play/VoView.h"
#include "screens/GameLayer.h"
#include "screens/HomeTags.h"
#include "screens/WordCrosswordChoose.h"

using namespace robot_scene;

namespace {

/// The words of the crossword on show, each after a blank, as the log lines give them.
std::string wordsOf(VoView* view) {
    std::string words;
    for (const auto& word : view->getBoardState().words()) words += " " + word->getWordBO()->getWord();
    return words;
}

}  // namespace

void RobotPlayer::enter(State state, float budgetSeconds) {
    _state = state;
    _stateFrame = _frame;
    _budget = static_cast<long>(budgetSeconds * kFps);
}

void RobotPlayer::giveUp(const std::string& why) {
    if (alphabetMode()) {
        eng::log("robot: alphabet gave up: %s", why.c_str());
    } else {
        eng::log("robot: gave up after %i completed crosswords: %s", _completed, why.c_str());
    }
    _exitCode = 1;
    _done = true;
    director()->end();
}

void RobotPlayer::finish() {
    if (alphabetMode()) {
        eng::log("robot: alphabet done: \"%s\" built, moved, binned and erased", _options.alphabet.c_str());
    } else {
        eng::log("robot: completed %i crosswords", _completed);
    }
    _exitCode = 0;
    _done = true;
    director()->end();
}

eng::Node* RobotPlayer::findHome() const {
    eng::Scene* scene = director()->getRunningScene();
    if (!scene || director()->isInTransition()) return nullptr;
    return scene->getChildByTag(HomeTags::kLayerTag);
}

void RobotPlayer::shoot(const char* suffix) {
    if (_options.shots.empty() || _completed > 0) return;
    if (eng::Application* app = eng::Application::getInstance())
        app->renderToPNG(_options.shots + "-" + suffix + ".png");
}

void RobotPlayer::logCompleted(VoView* view) {
    ++_completed;
    // Outside checks read this line: the count, then the words of the crossword.
    eng::log("robot: crossword %i completed:%s", _completed, wordsOf(view).c_str());
}

VoView* RobotPlayer::findView() const {
    eng::Scene* scene = director()->getRunningScene();
    if (!scene || director()->isInTransition()) return nullptr;
    eng::Node* layer = scene->getChildByTag(GameLayer::kLayerTag);
    return layer ? dynamic_cast<VoView*>(layer->getChildByTag(GameLayer::kViewTag)) : nullptr;
}

void RobotPlayer::tapNode(eng::Node* node) {
    _lastTap = _frame;
    const eng::Vec2 p = centreOnScreen(node);
    _events.push_back([p] { input()->handleTouchesBegan({kTouchId}, {p}); });
    _events.push_back([p] { input()->handleTouchesEnded({kTouchId}, {p}); });
}

void RobotPlayer::typeText(const std::string& text) {
    _events.push_back([text] {
        if (!input()->getTextInputTarget()) eng::log("robot: no field has focus for \"%s\"", text.c_str());
        input()->handleTextInput(text);
    });
}

void RobotPlayer::dragTile(LetterSprite* tile, const eng::Vec2& to) { dragFingers({onScreen(tile)}, {to}); }

void RobotPlayer::pressKey(eng::KeyCode key) {
    _events.push_back([key] {
        input()->handleKeyPressed(key);
        input()->handleKeyReleased(key);
    });
}

bool RobotPlayer::typeInto(VoView* view, eng::Sprite* cell, const std::string& letters) {
    // The cursor is read off the screen: the square whose sprite carries it (a crossing has two).
    const eng::Vec2 square = onScreen(cell);
    bool there = false;
    for (eng::Sprite* sprite : view->getPlaceholderSprites())
        there = there || (sprite->getChildByTag(TouchController::kCursorTag) && onScreen(sprite).distance(square) < 1.f);
    if (!there) {
        pressKey(eng::KeyCode::TAB);
        return false;
    }
    for (const std::string& letter : QoHelp::lettersOfWord(letters))
        _events.push_back([letter] { input()->handleTextInput(letter); });
    return true;
}

void RobotPlayer::dragFingers(const std::vector<eng::Vec2>& from, const std::vector<eng::Vec2>& to,
                              const std::function<void()>& beforeLift, int frames, int holdFrames) {
    std::vector<int> ids;
    float longest = 0;
    for (std::size_t i = 0; i < from.size(); ++i) {
        ids.push_back(kTouchId + static_cast<int>(i));
        longest = std::max(longest, from[i].distance(to[i]));
    }
    // A finger moves more than a few points a frame: a short drag (a cell just above its tile)
    // takes fewer, longer steps, or the screen would take it for a finger resting.
    const int steps = std::clamp(static_cast<int>(longest / 8.f), 1, frames);
    auto at = [from, to, steps](int step) {
        std::vector<eng::Vec2> points;
        for (std::size_t i = 0; i < from.size(); ++i)
            points.push_back(from[i] + (to[i] - from[i]) * (static_cast<float>(std::min(step, steps)) / static_cast<float>(steps)));
        return points;
    };
    _events.push_back([ids, at] { input()->handleTouchesBegan(ids, at(0)); });
    for (int i = 1; i <= steps + holdFrames; ++i) {
        _events.push_back([ids, at, i] { input()->handleTouchesMoved(ids, at(i)); });
        if (i == steps + holdFrames && beforeLift) _events.push_back(beforeLift);
    }
    _events.push_back([ids, at, steps] { input()->handleTouchesEnded(ids, at(steps)); });
}

RobotSoundFocus::Hands RobotPlayer::hands() {
    // A list is drawn slowly and held, so that it does not fling past the row.
    return {[this](eng::Node* node) { tapNode(node); }, [this](const std::string& text) { typeText(text); },
            [this](const eng::Vec2& from, const eng::Vec2& to) { dragFingers({from}, {to}, {}, 3 * kDragFrames, 6); }};
}

void RobotPlayer::soundFocusStep() {
    if (findView()) return enter(State::WaitBoard, 30);  // the pick started the game
    switch (_soundFocus.step(findHome(), _frame)) {
    case RobotSoundFocus::Result::Busy: return;
    case RobotSoundFocus::Result::Failed: return giveUp(_soundFocus.failure());
    case RobotSoundFocus::Result::Done:
        if (_options.focus.empty()) return finish();
        return;  // the game the pick starts comes next
    }
}

LetterSprite* RobotPlayer::tileFor(VoView* view, const std::string& letter) const {
    for (LetterSprite* tile : view->getLettersAndDigraphsSprites())
        if (tile->isVisible() && tile->getLetter() == letter) return tile;
    return nullptr;
}

LetterSprite* RobotPlayer::wrongTileFor(VoView* view, const std::string& letter) const {
    // A child's likely slip: another letter of the same crossword.
    for (const Step& step : _plan)
        if (step.letter != letter)
            if (LetterSprite* tile = tileFor(view, step.letter))
                if (!tile->getDisabledForCurrentWords() && !tile->isDigraphTile()) return tile;
    // A word of one letter and one letter team ("ar|m") has no other single letter: its team's tile.
    for (const Step& step : _plan)
        if (step.letter != letter)
            if (LetterSprite* tile = tileFor(view, step.letter))
                if (!tile->getDisabledForCurrentWords()) return tile;
    return nullptr;
}

void RobotPlayer::applySettings() {
    VoModel* model = VoModel::shared();
    if (_options.letterType >= 0) model->setLetterType(static_cast<LetterType>(_options.letterType));
    if (_options.layout >= 0) model->setLayoutType(static_cast<VoLayoutType>(_options.layout));
    if (_options.digraphs) model->setUseDigraph(true);
    if (_options.forcedOrder) model->setForceWordLetterOrder(true);
}

void RobotPlayer::planBoard(VoView* view) {
    _plan.clear();
    _next = 0;
    _tookBack = false;
    std::vector<eng::Vec2> taken;
    // Outside checks read these lines: a new crossword came on show after each completed one,
    // and what each of its squares expects.
    eng::log("robot: crossword %i on show:%s", _completed + 1, wordsOf(view).c_str());
    const BoardState& board = view->getBoardState();
    for (int w = 0; w < static_cast<int>(board.words().size()); ++w) {
        std::string squares;
        for (int index : board.cellsOfWord(w)) {
            eng::Sprite* cell = view->getCellSprite(index);
            const std::string letter = board.expectedText(index);
            squares += (squares.empty() ? "" : "|") + letter;
            // A crossing is one square on screen: filling it once fills both words.
            const eng::Vec2 at = onScreen(cell);
            bool seen = false;
            for (const eng::Vec2& p : taken) seen = seen || p.distance(at) < 1.f;
            if (seen) continue;
            taken.push_back(at);
            _plan.push_back({cell, letter});
        }
        eng::log("robot: squares of %s: %s", board.words()[static_cast<std::size_t>(w)]->getWordBO()->getWord().c_str(),
                 squares.c_str());
    }
}

RobotPlayer::Slip RobotPlayer::chooseSlip(VoView* view, LetterSprite*& tile, eng::Sprite*& cell) const {
    // The second square of every four: each crossword of two squares or more gets a slip.
    if (_slipped || _next % 4 != 1) return Slip::None;
    // With the order forced, the likely slip is the right letter for a later square.
    // Typed letters go only into the cursor square: a later square's letter is just a wrong one there.
    if (!_options.typing && view->getBoardState().isSingleWord() && VoModel::shared()->getForceWordLetterOrder() &&
        _next + 1 < _plan.size()) {
        const Step& later = _plan[_next + 1];
        tile = tileFor(view, later.letter);
        cell = later.cell.get();
        if (tile) return Slip::OutOfTurn;
    }
    tile = wrongTileFor(view, _plan[_next].letter);
    cell = _plan[_next].cell.get();
    return tile ? Slip::WrongTile : Slip::None;
}

void RobotPlayer::playNext(VoView* view) {
    if (_next >= _plan.size()) {
        enter(State::WaitFinish, 30);
        return;
    }
    if (_next == _plan.size() / 2 && !_midShot) {
        shoot("mid");
        _midShot = true;
    }
    const Step& step = _plan[_next];
    LetterSprite* tile = nullptr;
    eng::Sprite* cell = step.cell.get();
    const Slip slip = chooseSlip(view, tile, cell);
    if (slip == Slip::None) tile = tileFor(view, step.letter);
    if (!tile) return giveUp("no tile on the keyboard for \"" + step.letter + "\"");
    if (!settled(tile)) return;  // still flying home: a touch now would only snap it
    if (_options.typing && !typeInto(view, cell, slip == Slip::None ? step.letter : tile->getLetter())) return;
    _watched = tile;
    _watchedSlip = slip;
    _slipped = _slipped || slip != Slip::None;
    _sawError = false;
    _watchedHome = tile->getLayoutPosition();
    _placedBefore = view->getPlacedLetters().size();
    if (!_options.typing) dragTile(tile, onScreen(cell));
    enter(State::Verify, 6);
}

void RobotPlayer::update() {
    if (!_options.enabled || _done) return;
    ++_frame;
    if (!_events.empty()) {
        auto event = _events.front();
        _events.pop_front();
        event();
        return;
    }
    if (_state == State::Errand) return runErrand();
    if (_frame - _stateFrame > _budget && _state != State::WaitHome) {
        const char* names[] = {"home",       "chooser",         "board",         "play", "judging a drop",
                               "completion", "fireworks' end", "next crossword", "alphabet screen",
                               "errand", "sound-focus panel"};
        const char* what = _state == State::SoundFocus ? _soundFocus.waitingFor() : names[static_cast<int>(_state)];
        return giveUp(std::string("timed out waiting for the ") + what);
    }
    switch (_state) {
    case State::Alphabet:
        return playAlphabet();
    case State::WaitHome: {
        if (_frame > 60 * kFps) return giveUp("the home screen never showed");
        eng::Node* home = findHome();
        const int button = alphabetMode() ? HomeTags::kAlphabetTag : HomeTags::kLevel1Tag + _options.level - 1;
        eng::Node* level = home ? home->getChildByTag(button) : nullptr;
        if (!settled(level) || _frame - _stateFrame < static_cast<long>(1.5f * kFps)) {
            if (!settled(level)) _stateFrame = _frame;
            return;
        }
        const std::string asked = LocaleHelper::requestedLanguage();
        if (!asked.empty() && VoModel::shared()->getLanguage() != asked)
            return giveUp("the game does not offer the language " + asked);
        if (!_options.addUser.empty() && !_userAdded) {
            _userAdded = true;
            _errands.addUser(_options.addUser);
            return enter(State::Errand, 0);
        }
        applySettings();
        if (_options.usesSoundFocus()) return enter(State::SoundFocus, 120);
        tapNode(level);
        if (alphabetMode()) return enter(State::Alphabet, 30);
        enter(_options.level == 2 || _options.level == 4 ? State::WaitChooser : State::WaitBoard, 30);
        return;
    }
    case State::WaitChooser: {
        eng::Node* home = findHome();
        const int tag = _options.singleWord ? WordCrosswordChoose::kSingleWordTag : WordCrosswordChoose::kCrosswordTag;
        eng::Node* button = home ? findByTag(home->getChildByTag(HomeTags::kChooserTag), tag) : nullptr;
        if (!button || _frame - _stateFrame < static_cast<long>(1.0f * kFps)) return;
        tapNode(button);
        enter(State::WaitBoard, 30);
        return;
    }
    case State::WaitBoard:
    case State::WaitNext: {
        VoView* view = findView();
        if (!view || !view->isBoardReady() || view->getPlaceholderSprites().empty() || view->getBoardState().isDone()) return;
        if (_state == State::WaitNext && !_plan.empty() && _plan.front().cell == view->getPlaceholderSprites().front())
            return;
        planBoard(view);
        if (_completed >= _options.crosswords)
            return _options.exportWanted || !_options.reportShots.empty() ? startExport() : finish();
        _midShot = false;
        enter(State::Play, 30);
        return;
    }
    case State::SoundFocus: return soundFocusStep();
    case State::Play:
        if (VoView* view = findView()) return playNext(view);
        return giveUp("the crossword screen went away");
    case State::Verify: {
        VoView* view = findView();
        if (!view) return giveUp("the crossword screen went away");
        if (_takingBack) {
            if (view->getPlacedLetters().size() >= _placedBefore) return;
            eng::log("robot: backspace took \"%s\" back", _plan[_next].letter.c_str());
            _takingBack = false;
            return enter(State::Play, 30);
        }
        _sawError = _sawError || view->getChildByTag(VoView::kErrorCellTag) != nullptr;
        const bool placed = view->getPlacedLetters().size() > _placedBefore;
        if (_watchedSlip != Slip::None) {
            const bool wrongTile = _watchedSlip == Slip::WrongTile;
            const char* kind = wrongTile ? "wrong tile" : "out-of-turn tile";
            if (placed) return giveUp(std::string("the ") + kind + " \"" + _watched->getLetter() + "\" was accepted");
            // A wrong letter shows an error square; a right letter out of turn is only sent home.
            if (wrongTile && !_sawError) return;
            if (!settled(_watched.get()) || _watched->getPosition().distance(_watchedHome) > 1.f) return;
            eng::log("robot: %s \"%s\" refused and sent home", kind, _watched->getLetter().c_str());
            // A team's letters typed into the wrong square are several wrong tries, which can make
            // the square wait for the word: the child hears it again first, as she would.
            if (_options.typing) pressKey(eng::KeyCode::SPACE);
            _watchedSlip = Slip::None;
            enter(State::Play, 30);
            return;
        }
        if (!placed) {
            if (settled(_watched.get()) && _frame - _stateFrame > static_cast<long>(2 * kFps))
                return giveUp("the right tile \"" + _watched->getLetter() + "\" was not placed");
            return;
        }
        if (_options.typing && !_tookBack && !view->getBoardState().isDone()) {
            // Once a crossword, Backspace takes the letter just typed back; then it is typed again.
            // (A crossword that one square finished keeps it: a finished word is never taken back.)
            _tookBack = true;
            _placedBefore = view->getPlacedLetters().size();
            pressKey(eng::KeyCode::BACKSPACE);
            _takingBack = true;
            return enter(State::Verify, 6);
        }
        ++_next;
        _slipped = false;
        enter(State::Play, 30);
        return;
    }
    case State::WaitFinish: {
        VoView* view = findView();
        if (!view) return giveUp("the crossword screen went away");
        eng::Node* finishButton = view->getChildByTag(VoView::kFinishButtonTag);
        eng::Node* next = view->getChildByTag(VoView::kNextButtonTag);
        const bool fireworks = view->getFinish().isRunning();
        if (!fireworks && !(view->getBoardState().isDone() && finishButton && next)) return;  // still celebrating
        shoot("done");
        logCompleted(view);
        if (_options.typing) {
            pressKey(eng::KeyCode::ENTER);
            return enter(State::WaitNext, 30);
        }
        // Every second crossword the child asks for the fireworks before the next one.
        if (!fireworks && _completed % 2 != 0) {
            tapNode(next);
            return enter(State::WaitNext, 30);
        }
        if (!fireworks) tapNode(finishButton);
        _touchedFireworks = false;
        return enter(State::EndFinish, 30);
    }
    case State::Errand: return;
    case State::EndFinish: {
        VoView* view = findView();
        if (!view) return giveUp("the crossword screen went away");
        if (!view->getFinish().isRunning()) {
            if (view->getChildByTag(VoView::kFinishButtonTag)) return;  // the tap on it is still on its way
            eng::log("robot: fireworks over");
            return enter(State::WaitNext, 30);
        }
        if (!_touchedFireworks) {
            // A touch ends them when set so, else it brings the back button, which does.
            _touchedFireworks = true;
            return tapNode(view);
        }
        // A tap while the back button is still hidden would be lost, and one too many asks to go home.
        auto* back = dynamic_cast<eng::ui::Widget*>(view->getChildByTag(AbstractView::kBackButtonTag));
        if (back && back->isEnabled() && settled(back) && back->getOpacity() == 255 &&
            _frame - _lastTap > static_cast<long>(1.0f * kFps))
            tapNode(back);
        return;
    }
    }
}

void RobotPlayer::startExport() {
    _exporting = true;
    // The play screen's back button asks first; its question button goes home.
    _errands.tapStep("the play screen's back button", [this]() -> eng::Node* {
        VoView* view = findView();
        auto* back = view ? dynamic_cast<eng::ui::Widget*>(view->getChildByTag(AbstractView::kBackButtonTag)) : nullptr;
        return back && back->isEnabled() && back->getOpacity() == 255 ? back : nullptr;
    });
    _errands.tapStep("the go-home question", [this]() -> eng::Node* {
        VoView* view = findView();
        return view ? view->getChildByTag(AbstractView::kGoBackQuestionTag) : nullptr;
    });
    if (!_options.reportShots.empty()) _errands.pictureReports(_options.reportShots);
    if (_options.exportWanted) _errands.exportReports(_options.exportAllUsers, _options.exportPeriod);
    enter(State::Errand, 0);
}

void RobotPlayer::runErrand() {
    switch (_errands.update()) {
        case RobotErrands::Status::Running: return;
        case RobotErrands::Status::Failed: return giveUp(_errands.why());
        case RobotErrands::Status::Done:
            if (_exporting) return finish();
            return enter(State::WaitHome, 0);
    }
}

int RobotPlayer::end() {
    if (_options.enabled && !_done) giveUp("the program stopped first");
    return _exitCode;
}
