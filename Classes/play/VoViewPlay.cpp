// VoView: the game itself — cell state, placing a letter, judging words and
// the crossword, what the child hears, and recording completed words.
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

// ---- cell state -----------------------------------------------------------------------

std::string VoView::getPlaceHolderLetter(eng::Node* cell) const {
    auto it = _placeholderLetter.find(cell);
    return it == _placeholderLetter.end() ? std::string() : it->second;
}

bool VoView::isPlaceHolderSpriteCompleted(eng::Node* cell) const {
    auto it = _completedCells.find(cell);
    return it != _completedCells.end() && it->second == 1;
}

bool VoView::isNextLetterToCompleteWord(eng::Node* cell) const {
    if (!cell) return false;
    for (eng::Sprite* c : _placeholders)
        if (!isPlaceHolderSpriteCompleted(c)) return c == cell;
    return false;
}

bool VoView::isPlaceHolderSpriteAcceptingLetters(eng::Node* cell) const {
    if (!cell || isPlaceHolderSpriteCompleted(cell)) return false;
    VoModel* model = VoModel::shared();
    if (!model->getForceWordLetterOrder() || model->isACrossword()) return true;
    return isNextLetterToCompleteWord(cell);
}

std::vector<eng::Sprite*> VoView::getCellsOfWord(CrossWordBO* word) const {
    for (const auto& entry : _wordPlaceholders)
        if (entry.first == word) return entry.second;
    return {};
}

bool VoView::isLetterCompletedAndLetterIndex(CrossWordBO* word, int letterIndex) const {
    int a = 0;
    for (eng::Sprite* cell : getCellsOfWord(word)) {
        const int n = QoHelp::numberOfLetter(getPlaceHolderLetter(cell));
        if (a == letterIndex || (a < letterIndex && letterIndex < a + n)) return isPlaceHolderSpriteCompleted(cell);
        a += n;
    }
    return false;
}

bool VoView::isWordCompleted(CrossWordBO* word) const {
    const auto cells = getCellsOfWord(word);
    return std::all_of(cells.begin(), cells.end(), [this](eng::Sprite* c) { return isPlaceHolderSpriteCompleted(c); });
}

bool VoView::isCrosswordCompleted() const {
    return std::all_of(_placeholders.begin(), _placeholders.end(),
                       [this](eng::Sprite* c) { return isPlaceHolderSpriteCompleted(c); });
}

CrossWordBO* VoView::getCrosswordFromPlaceHolder(eng::Node* cell) const {
    for (const auto& entry : _wordPlaceholders)
        if (std::find(entry.second.begin(), entry.second.end(), cell) != entry.second.end()) return entry.first;
    eng::log("ERROR - does not find the crossword from placeholder");
    return nullptr;
}

// ---- sounds of letters ------------------------------------------------------------------

std::string VoView::getPhonicsToSay(const std::string& text) {
    const bool digraphs = VoModel::shared()->isDigraphsEnabledForCurrentCrossword();
    if (QoHelp::numberOfLetter(text) >= 2) {
        if (_words.empty()) return "";
        WordBO* word = _words.front()->getWordBO();
        const auto runs = word->getDigraphs(false), labels = word->getDigraphs(true);
        for (std::size_t j = 0; j < runs.size() && j < labels.size(); ++j)
            if (QoHelp::stringEquals(runs[j], text)) return labels[j];
        return "";
    }
    std::string answer = text;
    bool first = true;
    for (const auto& cw : _words) {
        WordBO* word = cw->getWordBO();
        const auto letters = word->getLetters(), phonics = word->getPhonics();
        for (std::size_t i = 0; i < letters.size() && i < phonics.size(); ++i) {
            if (digraphs && word->isLetterDigraphAtIndex(static_cast<int>(i))) continue;
            if (!QoHelp::stringEquals(letters[i], text)) continue;
            const bool placed =
                isLetterCompletedAndLetterIndex(cw.get(), word->phonogramIndexToLetterIndex(static_cast<int>(i)));
            if (first || !placed) answer = phonics[i];
            if (!placed) return answer;
            first = false;
        }
    }
    return answer;
}

std::vector<LetterSprite*> VoView::getDigraphForLetter(LetterSprite* tile) {
    std::vector<LetterSprite*> result;
    if (!tile) return result;
    const std::string s = tile->getLetter();
    const std::string p = getPhonicsToSay(s);
    if (p.empty()) return result;
    std::vector<std::string> spellings;
    for (const auto& cw : _words) {
        const auto letters = cw->getWordBO()->getLetters(), phonics = cw->getWordBO()->getPhonics();
        for (std::size_t k = 0; k < letters.size() && k < phonics.size(); ++k)
            if (QoStr::contains(phonics[k], p) && QoHelp::numberOfLetter(phonics[k]) == QoHelp::numberOfLetter(p) &&
                !QoStr::contains(letters[k], s))
                spellings.push_back(letters[k]);
    }
    for (const std::string& c : spellings)
        for (LetterSprite* other : _lettersSprite)
            if (QoStr::contains(other->getLetter(), c)) result.push_back(other);
    return result;
}

std::vector<eng::Sprite*> VoView::getNextPlaceHoldersWithSamePhonics(eng::Node* cell) {
    for (const auto& entry : _wordPlaceholders) {
        const auto& cells = entry.second;
        auto it = std::find(cells.begin(), cells.end(), cell);
        if (it == cells.end()) continue;
        const auto phonics = entry.first->getWordBO()->getPhonics();
        const long i = it - cells.begin();
        const long n = std::min(static_cast<long>(phonics.size()), static_cast<long>(cells.size()));
        std::vector<eng::Sprite*> result;
        if (i >= n) return result;
        const std::string label = phonics[static_cast<std::size_t>(i)];
        for (long j = i + 1; j < n && QoHelp::stringEquals(phonics[j], label); ++j) result.push_back(cells[j]);
        for (long j = i - 1; j >= 0 && QoHelp::stringEquals(phonics[j], label); --j) result.push_back(cells[j]);
        return result;
    }
    return {};
}

void VoView::playPhonicsForPlaceHolder(eng::Node* cell) {
    auto it = _placeholderPhonic.find(cell);
    if (it != _placeholderPhonic.end()) playPhonicString(it->second, 1.0f, false);
}

void VoView::higlightBrieflyPlaceHolderAfter(eng::Sprite* cell) {
    if (cell) _touchController->higlightBrieflyPlaceHolder(cell, true);
}

void VoView::playAudioWord(const std::string& word) {
    QoAudioRecordHelper* speech = QoAudioRecordHelper::shared();
    speech->updateContext(word, "");
    speech->setBaseBundleVolume(1.0f);
    speech->playContextFile();
}

float VoView::getScaleForDraggedLetter() const {
    return _ratioForBoardLetter * (_gridScale > 1.0f ? 1.3f : 2.0f);
}

// ---- placing and judging ---------------------------------------------------------------------

float VoView::getVerySpecificScaleCorrectionOnPlaceholder(LetterSprite* tile) {
    VoModel* model = VoModel::shared();
    if (model->getLetterType() == LETTER_CAPITALS || _words.empty() || !tile) return 1.0f;
    if (!QoHelp::stringEquals(_words.front()->getWordBO()->getWord(), "santa") || tile->getLetter() != "s") return 1.0f;
    tile->setLetterType(LETTER_CAPITALS);
    return 0.8f;
}

void VoView::setLetterCompletedForPlaceHolder(eng::Sprite* cell, bool firstDrop, LetterSprite* tile) {
    _completedCells[cell] = 1;
    updatePlaceholderAnimationsAfterCompletedLetter(cell);
    const std::string expected = getPlaceHolderLetter(cell);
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
    if (!placed || !board) return;
    const LetterType type = VoModel::shared()->getLetterType();
    placed->setLetterType(type);
    eng::Vec2 target = cell->getPosition() - origin();
    if (type == LETTER_CAPITALS) target.y -= 16 * _gridScale;
    if (type == LETTER_LOWER_CASE) target.y += 4 * _gridScale;
    placed->setPosition(tile ? tile->getPosition() : target);
    board->addChild(placed, 30);
    _placedLetters.pushBack(placed);
    const float c = getVerySpecificScaleCorrectionOnPlaceholder(placed);
    const float s = getScaleForDraggedLetter();
    placed->setScale(s);
    placed->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::EaseIn::create(eng::ScaleTo::create(0.2f, 2 * s), 2),
                           eng::EaseOut::create(eng::ScaleTo::create(0.15f, s), 2),
                           eng::EaseIn::create(eng::ScaleTo::create(0.2f, 1.5f * s), 2),
                           eng::MoveTo::create(0.55f, target)),
        eng::EaseOut::create(eng::ScaleTo::create(0.5f, _ratioForBoardLetter * c), 2)));
    if (CrossWordBO* word = getCrosswordFromPlaceHolder(cell)) checkforCompletedWordOrCrossword(word, cell, firstDrop);
}

eng::Sprite* VoView::makeSparkle(eng::Sprite* cell) {
    eng::Sprite* sparkle = eng::Sprite::createWithSpriteFrameName("letter_success_00000.png");
    if (!sparkle) return nullptr;
    sparkle->setPosition(cell->getPosition());
    sparkle->setScale(2 * _gridScale);
    sparkle->setScaleX(sparkle->getScaleX() * static_cast<float>(QoHelp::numberOfLetter(getPlaceHolderLetter(cell))));
    addChild(sparkle, 20);
    return sparkle;
}

void VoView::checkforCompletedWordOrCrossword(CrossWordBO* word, eng::Sprite* cell, bool firstDrop) {
    VoModel* model = VoModel::shared();
    auto removeSparkle = eng::CallFuncN::create([this](eng::Node* node) {
        if (node->getParent() == this) node->removeFromParent();
    });
    if (!isWordCompleted(word)) {
        eng::Sprite* sparkle = makeSparkle(cell);
        if (!sparkle) return;
        sparkle->setOpacity(0);
        sparkle->runAction(eng::Sequence::create(eng::FadeIn::create(0.2f),
                                                 eng::Animate::create(eng::Animation::create(_successFrames, 0.05f)),
                                                 eng::FadeOut::create(0.5f), removeSparkle));
        if (!model->isDigraphsEnabledForCurrentCrossword())
            for (eng::Sprite* other : getNextPlaceHoldersWithSamePhonics(cell))
                _touchController->higlightBrieflyPlaceHolder(other, false);
        if (firstDrop) QoSound::shared()->playEffect("chime-kling", 0.6f);
        return;
    }
    WordBO* record = word->getWordBO();
    saveInReports(record ? record->getWord() : std::string());
    updateWordsCompleted();
    const bool done = isCrosswordCompleted();
    const bool replay = isSingleWord() && (model->getLevel() == LEVEL_1 || model->getUseDigraph());
    const std::vector<eng::Sprite*> cells = getCellsOfWord(word);
    float t = 1.2f;
    if (replay) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            // The action owns its cell: a new crossword may clear the board before it runs, or stop it.
            eng::RefPtr<eng::Sprite> c(cells[i]);
            const std::string phonic = _placeholderPhonic[cells[i]];
            runSpeechAction(1.2f + 0.9f * static_cast<float>(i), [this, c, phonic] {
                higlightBrieflyPlaceHolderAfter(c.get());
                playPhonicAfter(phonic);
            });
        }
        t = 1.2f + 0.9f * static_cast<float>(cells.size());
    }
    if (record) {
        const std::string text = record->getWord();
        runSpeechAction(t, [this, text] { playAudioWord(text); });
    }
    QoSound::shared()->playEffect(done && !replay ? "chimes_2s" : "chimes_word", done && replay ? 0.2f : 0.4f);
    const std::vector<eng::Sprite*> celebrated =
        done ? std::vector<eng::Sprite*>(_placeholders.begin(), _placeholders.end()) : cells;
    const float replayWait = replay ? 0.9f * static_cast<float>(_placeholderPhonic.size()) : 0.f;
    auto finishStep = [this] {
        if (VoModel::shared()->getInteractAfterCompletion()) {
            showFinishButton();
        } else {
            gotoFinish(nullptr);
        }
    };
    for (std::size_t i = 0; i < celebrated.size(); ++i) {
        eng::Sprite* sparkle = makeSparkle(celebrated[i]);
        if (!sparkle) {
            // Without the sparkle the finish still comes when it would have ended.
            if (done && i == 0) scheduleOnce([finishStep](float) { finishStep(); }, 2.5f + replayWait, "VoView.finishStep");
            continue;
        }
        eng::Animation* frames = eng::Animation::create(_successFrames, 0.05f);
        eng::Animate* forwards = eng::Animate::create(frames);
        std::vector<eng::FiniteTimeAction*> steps{eng::FadeIn::create(0.1f), forwards,
                                                  forwards ? forwards->reverse() : nullptr, eng::FadeOut::create(0.5f)};
        if (done && i == 0) {
            steps.push_back(eng::DelayTime::create(std::max(replayWait, 0.001f)));
            steps.push_back(eng::CallFunc::create(finishStep));
            steps.push_back(eng::DelayTime::create(1.0f));
        }
        steps.push_back(removeSparkle->clone());
        steps.erase(std::remove(steps.begin(), steps.end(), nullptr), steps.end());
        sparkle->setOpacity(0);
        sparkle->runAction(eng::Sequence::createWithVector(steps));
    }
    if (done) _crosswordCompleted = true;
}

void VoView::saveInReports(const std::string& word) {
    ProfilesReports* profiles = VoModel::shared()->getProfiles();
    if (!profiles) {
        eng::log("QOERROR::VoView::saveInReports no profiles store, %s not recorded", word.c_str());
        return;
    }
    ActivityResult* result = nullptr;  // a word without a record still counts
    if (!word.empty()) {
        result = ActivityResult::create();
        result->setName(word);
        result->setDate(static_cast<int32_t>(QoHelp::timeSinceZero()));
        std::string details;
        if (VoModel::shared()->getCrosswords().size() > 1) details += "crossword ";
        if (hasSeenSolutionForWord(word)) details += "solution";
        result->setDetails(details);
    }
    profiles->recordCompletedWord(result);
}

bool VoView::hasSeenSolutionForWord(const std::string& word) const {
    return std::any_of(_seenSolutionWords.begin(), _seenSolutionWords.end(),
                       [&](const std::string& s) { return QoHelp::stringEquals(s, word); });
}

void VoView::removeErrorSpriteWithDelay() {
    scheduleOnce([this](float) {
        while (getChildByTag(kErrorCellTag)) removeChildByTag(kErrorCellTag);
    }, 1.2f, "VoView.removeError");
}

void VoView::playMoveBackSoundWithDelay() {
    scheduleOnce([](float) { QoSound::shared()->playEffect("swish_back", 0.2f); }, 0.3f, "VoView.moveBack");
}

void VoView::resetOK(eng::Ref*) {
    hideHelp();
    stopSpeech();
    _touchController->resetAll();
    if (_crosswordReady) generateCrosswordAsync();
}
