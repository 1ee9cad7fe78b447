// VoView: playing — placing the tile of a correct drop, celebrating what the
// board state judged, what the child hears, and recording completed words.
#include <algorithm>

#include "audio/QoAudioRecordHelper.h"
#include "audio/QoSound.h"
#include "engine/Actions.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/Log.h"
#include "model/VoModel.h"
#include "platform/QoDevice.h"
#include "platform/QoHelp.h"
#include "platform/QoStr.h"
#include "play/VoView.h"
#include "profiles/ActivityResult.h"
#include "profiles/ProfilesReports.h"

namespace {

/// The one letter drawn otherwise: the "s" of a crossword that starts with "santa" is a capital
/// at 0.8 of the board scale. Answers the scale factor.
float specialCaseScale(LetterSprite* tile, const CrossWordList& words) {
    // Must run after the tile has been given the model's letter type, since it may replace that
    // type with capitals. When capitals are already chosen, the "s" needs no exception.
    if (VoModel::shared()->getLetterType() == LETTER_CAPITALS || words.empty() || !tile) return 1.0f;
    // Only the first word is compared with "santa", but the tile is judged by its letter alone, so
    // an "s" in another word of the same board changes too.
    if (!QoHelp::stringEquals(words.front()->getWordBO()->getWord(), "santa") || tile->getLetter() != "s") return 1.0f;
    tile->setLetterType(LETTER_CAPITALS);
    return 0.8f;
}

}  // namespace

// ---- sounds of letters ------------------------------------------------------------------

std::string VoView::getPhonicsToSay(const std::string& text) { return _board.phonicsToSay(text); }

std::vector<LetterSprite*> VoView::getDigraphForLetter(LetterSprite* tile) {
    std::vector<LetterSprite*> result;
    if (!tile) return result;
    // Tiles match when their text contains the spelling, so the spelling "c" also finds a "ck"
    // tile. The result is grouped by spelling, and a tile that contains two of the spellings is
    // listed twice.
    for (const std::string& c : _board.alternativeSpellings(tile->getLetter()))
        for (LetterSprite* other : _lettersSprite)
            if (QoStr::contains(other->getLetter(), c)) result.push_back(other);
    return result;
}

void VoView::playPhonicsForPlaceHolder(int cell) {
    if (cell >= 0 && cell < _board.cellCount()) playPhonicString(_board.cell(cell).phonic, 1.0f, false);
}

void VoView::sayWordOfCell(int cell) {
    // An index outside the board becomes -1 and ends the call, so the touch controller is told of
    // a heard word only when one was really started.
    const int word = cell >= 0 && cell < _board.cellCount() ? _board.cell(cell).word : -1;
    if (word < 0) return;
    playAudioWord(_board.words()[static_cast<std::size_t>(word)]->getWordBO()->getWord());
    _touchController->wordHeard();
}

void VoView::playAudioWord(const std::string& word) {
    QoAudioRecordHelper* speech = QoAudioRecordHelper::shared();
    // The context selects the word, so it is set before playback starts.
    speech->updateContext(word, "");
    speech->setBaseBundleVolume(1.0f);
    speech->playContextFile();
}

float VoView::getScaleForDraggedLetter() const {
    // With a board ratio of 0.5, a grid scale of 0.8 gives 1.0 and a grid scale of 1.2 gives 0.65;
    // a grid scale of exactly 1 still doubles.
    return _ratioForBoardLetter * (_gridScale > 1.0f ? 1.3f : 2.0f);
}

// ---- placing and judging ---------------------------------------------------------------------

void VoView::setLetterCompletedForPlaceHolder(int index, bool firstDrop, LetterSprite* tile) {
    // A refused mark ends the drop here, before a tile is added or the word is judged, so nothing
    // is placed or celebrated for it.
    if (!_board.markCompleted(index)) return;
    updatePlaceholderAnimationsAfterCompletedLetter(index);
    LetterSprite* placed = addPlacedTile(index);
    if (!placed) return;
    // addPlacedTile() has already set the tile at rest, so its final position and scale are read
    // now, before it is moved back to the drop point and enlarged. Without a dragged tile it grows
    // and shrinks on the spot.
    const eng::Vec2 target = placed->getPosition();
    const float rest = placed->getScale();
    const float s = getScaleForDraggedLetter();
    if (tile) placed->setPosition(tile->getPosition());
    placed->setScale(s);
    // Flight and settling take 0.55 + 0.5 = 1.05 s, so the tile is at rest before celebrate()
    // starts the speech at 1.2 s.
    placed->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::EaseIn::create(eng::ScaleTo::create(0.2f, 2 * s), 2),
                           eng::EaseOut::create(eng::ScaleTo::create(0.15f, s), 2),
                           eng::EaseIn::create(eng::ScaleTo::create(0.2f, 1.5f * s), 2),
                           eng::MoveTo::create(0.55f, target)),
        eng::EaseOut::create(eng::ScaleTo::create(0.5f, rest), 2)));
    // Judged after the cell is marked, so the verdict counts this letter. The celebration starts
    // at once, while the tile is still flying.
    const BoardState::Verdict verdict = _board.judge(index);
    if (verdict.word >= 0) celebrate(verdict, index, firstDrop);
}

// Searches from the newest tile to the oldest and takes back the first one whose word is still
// unfinished. Returns its cell, or -1 when no tile may go.
int VoView::takeBackLetter() {
    for (std::size_t i = _placedCells.size(); i-- > 0;) {
        const int cell = _placedCells[i];
        if (_board.isWordCompleted(_board.cell(cell).word)) continue;
        // A crossing square was filled in both words at once: both go, or neither when the other is finished.
        const BoardState::Span at = _board.span(cell);
        std::vector<std::size_t> going;
        bool kept = false;
        for (std::size_t j = 0; j < _placedCells.size(); ++j) {
            const BoardState::Span s = _board.span(_placedCells[j]);
            // Entries that start on the same square are the two halves of one crossing. If cells 2
            // and 7 share a square, finding 7 collects both.
            if (s.firstCol != at.firstCol || s.firstRow != at.firstRow) continue;
            kept = kept || _board.isWordCompleted(_board.cell(_placedCells[j]).word);
            going.push_back(j);
        }
        // The other word of the crossing is finished, so this square stays and the search goes on
        // with an older tile.
        if (kept) continue;
        // Runs backwards because erasing an entry shifts those after it; from the highest index
        // down, the indices still to come stay right.
        for (auto it = going.rbegin(); it != going.rend(); ++it) {
            const int gone = _placedCells[*it];
            // Unmarked first, so that isNextToComplete() below already sees the cell as empty.
            _board.unmarkCompleted(gone);
            LetterSprite* tile = _placedLetters.at(*it);
            tile->stopAllActions();
            tile->removeFromParent();
            // Both lists lose the same index because they run in parallel. The tile pointer is not
            // used after this, as the list may hold its last reference.
            _placedLetters.erase(*it);
            _placedCells.erase(_placedCells.begin() + static_cast<std::ptrdiff_t>(*it));
            if (_board.rules().forcedOrder && gone + 1 < _board.cellCount() && !_board.isCompleted(gone + 1)) {
                // Under forced order the square after it is not its turn any more.
                if (eng::RefPtr<eng::Sprite> hint = _idleSparkles[static_cast<std::size_t>(gone + 1)]) {
                    _idleSparkles[static_cast<std::size_t>(gone + 1)] = nullptr;
                    hint->removeFromParent();
                }
                getCellSprite(gone + 1)->setColor(eng::Color3B(200, 200, 200));
            }
            // The emptied cell gets its hint back, in the quicker form if it is again the one to
            // fill.
            createAnimationForEmptyPlaceHolder(gone, _board.isNextToComplete(gone));
        }
        QoSound::shared()->playEffect("swish_back", 0.2f);
        return cell;
    }
    return -1;
}

// Single letters are tried first, digraphs only when none fits. With no matching record or no
// board it returns null and records nothing; otherwise the tile and its cell are appended to the
// two lists together, which takeBackLetter() relies on.
LetterSprite* VoView::addPlacedTile(int index) {
    const std::string expected = _board.expectedText(index);
    eng::Sprite* cell = getCellSprite(index);
    LetterSprite* placed = nullptr;
    for (LetterBO* record : _lettersBO)
        if (QoHelp::stringEquals(record->getLetter(), expected)) {
            placed = LetterSprite::createWithLetter(record, _ratioForBoardLetter);
            break;
        }
    if (!placed)
        for (LetterBO* record : _digraphsBO)
            if (record->getLetter() == expected) {
                placed = LetterSprite::createWithDigraph(record, _ratioForBoardLetter, cell, _gridScale);
                break;
            }
    eng::Node* board = getBoard();
    if (!placed || !board) return nullptr;
    // The tile needs its parent before restOnCell(), which converts the ink's centre to world
    // coordinates.
    board->addChild(placed, 30);
    _placedLetters.pushBack(placed);
    _placedCells.push_back(index);
    restOnCell(placed, index);
    return placed;
}

void VoView::restOnCell(LetterSprite* tile, int index) {
    tile->setLetterType(VoModel::shared()->getLetterType());
    // Runs after the line above, so that the capital "s" is not overwritten by the model's letter
    // type.
    float scale = _ratioForBoardLetter * specialCaseScale(tile, _board.words());
    // Centred: the frame's middle is halfway between the font's ascent and descent for every type.
    eng::Sprite* cell = getCellSprite(index);
    // The cell's position is in the view's coordinates; taking off the origin turns it into the
    // board's, where the tile lives.
    tile->setPosition(cell->getPosition() - origin());
    tile->setScale(scale);
    // Asks the tile and not the model: an "s" that specialCaseScale() turned into a capital is no
    // longer cursive and keeps its reduced scale.
    if (tile->getCurrentLetterType() != LETTER_CURSIVE || tile->isDigraphTile()) return;
    // The cursive face gives its loops two thirds of its height, so fitted whole every letter is
    // small; each letter is fitted by its own ink instead, up to the size a one-loop letter takes.
    const eng::Rect ink = tile->getInkBox();
    // An empty ink box would divide by zero below, so the tile keeps the plain fit.
    if (ink.size.width <= 0 || ink.size.height <= 0) return;
    constexpr float kRoom = 0.8f, kGrowth = 1.5f;
    // The smallest limit wins. At scale 0.4 in a cell of 100 by 100, ink 100 by 100 may grow to
    // 0.8 but is held at 0.4 * 1.5 = 0.6; ink 200 high is held at 80 / 200 = 0.4.
    scale = std::min({scale * kGrowth, kRoom * _cellHeight / ink.size.height, kRoom * _cellWidth / ink.size.width});
    tile->setScale(scale);
    // Measured after the new scale is set, since scaling moves the ink's centre. The world
    // difference is then added to a position inside the board, which is exact only while the board
    // itself is neither scaled nor turned.
    const eng::Vec2 inkCentre = tile->convertToWorldSpace(eng::Vec2(ink.getMidX(), ink.getMidY()));
    const eng::Vec2 cellCentre = cell->getParent()->convertToWorldSpace(cell->getPosition());
    tile->setPosition(tile->getPosition() + (cellCentre - inkCentre));
}

eng::Sprite* VoView::makeSparkle(int index) {
    eng::Sprite* sparkle = eng::Sprite::createWithSpriteFrameName("letter_success_00000.png");
    if (!sparkle) return nullptr;
    sparkle->setPosition(getCellSprite(index)->getPosition());
    sparkle->setScale(2 * _gridScale);
    // Widened by the number of letters: for "ch" at grid scale 0.5 the sparkle is 2.0 across and
    // 1.0 high. A null result means the frame was not found, and callers must handle it.
    sparkle->setScaleX(sparkle->getScaleX() * static_cast<float>(QoHelp::numberOfLetter(_board.expectedText(index))));
    addChild(sparkle, 20);
    return sparkle;
}

// A single letter gets a short sparkle on its own cell. A finished word is also recorded, counted
// and spoken, and when it completes the crossword the sparkle covers the whole board and leads on
// to the finish.
void VoView::celebrate(const BoardState::Verdict& verdict, int index, bool firstDrop) {
    VoModel* model = VoModel::shared();
    auto removeSparkle = eng::CallFuncN::create([this](eng::Node* node) {
        // The sparkle may have left the view before its sequence gets here, so the parent is
        // checked first.
        if (node->getParent() == this) node->removeFromParent();
    });
    if (!verdict.wordCompleted) {
        eng::Sprite* sparkle = makeSparkle(index);
        if (!sparkle) return;
        sparkle->setOpacity(0);
        sparkle->runAction(eng::Sequence::create(eng::FadeIn::create(0.2f),
                                                 eng::Animate::create(eng::Animation::create(_successFrames, 0.05f)),
                                                 eng::FadeOut::create(0.5f), removeSparkle));
        if (!_board.rules().digraphs)
            for (int other : _board.sameSoundNeighbours(index))
                _touchController->higlightBrieflyPlaceHolder(other, false);
        if (firstDrop) QoSound::shared()->playEffect("chime-kling", 0.6f);
        return;
    }
    const std::string text = _board.words()[static_cast<std::size_t>(verdict.word)]->getWordBO()->getWord();
    saveInReports(text, _board.tries(verdict.word));
    updateWordsCompleted();
    const bool done = verdict.crosswordCompleted;
    // Spelling the word out again is kept for boards of one word, at level 1 or with digraphs on.
    const bool replay = _board.isSingleWord() && (model->getLevel() == LEVEL_1 || model->getUseDigraph());
    const std::vector<int> cells = _board.cellsOfWord(verdict.word);
    float t = 1.2f;
    if (replay) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            // A new crossword may clear the grid before the action runs: it lights its cell only while shown.
            const int cell = cells[i];
            // Holding the old sprite keeps its address from being reused, so the comparison in the
            // action cannot take a new board's cell for this one. The phonic is copied because the
            // board may have changed by then.
            eng::RefPtr<eng::Sprite> sprite(getCellSprite(cell));
            const std::string phonic = _board.cell(cell).phonic;
            runSpeechAction(1.2f + 0.9f * static_cast<float>(i), [this, cell, sprite, phonic] {
                if (cell < static_cast<int>(_cells.size()) && getCellSprite(cell) == sprite.get())
                    _touchController->higlightBrieflyPlaceHolder(cell, true);
                playPhonicAfter(phonic);
            });
        }
        // The word follows its sounds: three cells sound at 1.2, 2.1 and 3.0 s, and the word comes
        // at 3.9 s.
        t = 1.2f + 0.9f * static_cast<float>(cells.size());
    }
    runSpeechAction(t, [this, text] { playAudioWord(text); });
    // The long chime is for a finished crossword without replay; with a replay the short one plays
    // at half volume under the spelled sounds.
    QoSound::shared()->playEffect(done && !replay ? "chimes_2s" : "chimes_word", done && replay ? 0.2f : 0.4f);
    std::vector<int> celebrated = cells;
    if (done) {
        celebrated.clear();
        for (int i = 0; i < _board.cellCount(); ++i) celebrated.push_back(i);
    }
    // The show waits for the spelled replay to end; its button, which interrupts nothing, does not.
    const bool button = model->getInteractAfterCompletion();
    // A replay implies a single word, so the cells of the board are the cells spelled: three of
    // them wait 2.7 s.
    const float replayWait = replay && !button ? 0.9f * static_cast<float>(_board.cellCount()) : 0.f;
    for (std::size_t i = 0; i < celebrated.size(); ++i) {
        eng::Sprite* sparkle = makeSparkle(celebrated[i]);
        if (!sparkle) {
            // Without the sparkle the finish still comes when it would have ended.
            if (done && i == 0)
                scheduleOnce([this](float) { _finish.afterCelebration(); }, 2.5f + replayWait, "VoView.finishStep");
            continue;
        }
        eng::Animation* frames = eng::Animation::create(_successFrames, 0.05f);
        eng::Animate* forwards = eng::Animate::create(frames);
        // A missing animation leaves null steps here. They are removed before the sequence is
        // built, so the fades and the finish call still run.
        std::vector<eng::FiniteTimeAction*> steps{eng::FadeIn::create(0.1f), forwards,
                                                  forwards ? forwards->reverse() : nullptr, eng::FadeOut::create(0.5f)};
        // Only the first sparkle carries the finish step, so it comes once per board. It depends
        // on that sprite: removing the sprite early cancels the step with it.
        if (done && i == 0) {
            steps.push_back(eng::DelayTime::create(std::max(replayWait, 0.001f)));
            steps.push_back(eng::CallFunc::create([this] { _finish.afterCelebration(); }));
            steps.push_back(eng::DelayTime::create(1.0f));
        }
        // An action serves one node at a time, so each sparkle gets its own copy.
        steps.push_back(removeSparkle->clone());
        steps.erase(std::remove(steps.begin(), steps.end(), nullptr), steps.end());
        sparkle->setOpacity(0);
        sparkle->runAction(eng::Sequence::createWithVector(steps));
    }
}

void VoView::saveInReports(const std::string& word, const BoardState::Tries& tries) {
    ProfilesReports* profiles = VoModel::shared()->getProfiles();
    if (!profiles) {
        eng::log("QOERROR::VoView::saveInReports no profiles store, %s not recorded", word.c_str());
        return;
    }
    ActivityResult* result = ActivityResult::create();
    result->setName(word);
    result->setDate(static_cast<int32_t>(QoHelp::timeSinceZero()));
    std::string details;
    // The parts are joined as they stand: "crossword solution" when both hold, "crossword " with
    // its trailing space when only the first does, and empty when neither does.
    if (VoModel::shared()->getCrosswords().size() > 1) details += "crossword ";
    if (_board.hasSeenSolution(word)) details += "solution";
    result->setDetails(details);
    const long now = QoHelp::timeSinceZero();
    WordFacts facts;
    facts.wrongTries = tries.wrong;
    facts.input = WordFacts::inputOf(tries.typed, tries.dragged);
    facts.level = static_cast<int>(VoModel::shared()->getLevel()) + 1;
    // Time is counted from the previous recorded word, since the clock restarts below: from a
    // start at 100, words finished at 130 and 175 get 30 and 45 seconds. A device clock set back
    // gives 0 and not a negative time.
    facts.seconds = static_cast<int>(std::max(0L, now - _wordClockStart));
    _wordClockStart = now;
    result->setWordFacts(facts);
    profiles->recordCompletedWord(result);
}

void VoView::removeErrorSpriteWithDelay() {
    // No hint beckons while a cell flashes wrong: the child would read it as the answer.
    showIdleHints(false);
    scheduleOnce([this](float) {
        while (getChildByTag(kErrorCellTag)) removeChildByTag(kErrorCellTag);
        showIdleHints(true);
    }, 1.2f, "VoView.removeError");
}

void VoView::playMoveBackSoundWithDelay() {
    scheduleOnce([](float) { QoSound::shared()->playEffect("swish_back", 0.2f); }, 0.3f, "VoView.moveBack");
}

void VoView::resetOK(eng::Ref*) {
    hideHelp();
    stopSpeech();
    _touchController->resetAll();
    // Speech, help and touch state are reset even when no crossword is ready; a new one is
    // requested only when the current one is.
    if (_crosswordReady) generateCrosswordAsync();
}

// Only fades: the sprites stay in their lists, invisible, until the board is cleared. Idle hints
// and the solution pane are not touched here.
void VoView::fadeOutGrid(float duration) {
    for (ImageSprite* picture : _boardPictures) picture->runAction(eng::FadeOut::create(duration));
    for (eng::Sprite* cell : _cells) cell->runAction(eng::FadeOut::create(duration));
    for (LetterSprite* tile : _placedLetters) tile->runAction(eng::FadeOut::create(duration));
}
