// VoView: drawing a new crossword — pictures, cells, the solution pane, the
// entrance animation and the idle hints of empty cells.
#include <cstdint>

#include "audio/QoSound.h"
#include "engine/Actions.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "model/VoModel.h"
#include "platform/QoDevice.h"
#include "platform/QoFileHelper.h"
#include "platform/QoHelp.h"
#include "play/CellPicture.h"
#include "play/VoView.h"

namespace {


// The rate of 3 makes the slowing at the end of a move marked; easeIn3 gives the opposite, a slow
// start that speeds up.
eng::ActionInterval* easeOut3(eng::ActionInterval* a) { return eng::EaseOut::create(a, 3); }
eng::ActionInterval* easeIn3(eng::ActionInterval* a) { return eng::EaseIn::create(a, 3); }

/// The word's picture file, or "cat.png" when it does not exist.
std::string picturePath(const WordBO* word) {
    const std::string path = QoFileHelper::pathForFileAndInUserDir(word->getImage(), false);
    return !path.empty() && eng::FileUtils::getInstance().isFileExist(path) ? path : "cat.png";
}

}  // namespace

// A crossword that is not ready leaves the old board standing, with only the speech stopped.
// Otherwise the order matters: the board is cleared and set up again, pictures and cells are added
// at their resting places, and only then does runEntranceAnimation() move them away and back.
void VoView::refreshBoardForNewCrossword() {
    stopSpeech();
    if (!_crosswordReady) return;
    hideProgress();
    clearBoard();
    reinitBoard();
    updateWordsCompleted();
    // Stays false until the timer at the end of runEntranceAnimation() raises it, so returning
    // early for a zero cell width leaves the board empty and not ready.
    _boardReady = false;
    if (_cellWidth <= 0) return;
    VoModel* model = VoModel::shared();
    for (const auto& word : _board.words()) addWordPicture(word.get());
    addCellSprites();
    if (model->getShowSolution()) {
        _pane->reset(paneLayout());
        const bool tablet = QoDevice::shared()->isTablet();
        for (int w = 0; w < static_cast<int>(_board.words().size()); ++w) {
            WordBO* word = _board.words()[static_cast<std::size_t>(w)]->getWordBO();
            _pane->addEntry(w, word->getWord(), picturePath(word), word->getLevel(), tablet, model->getLetterType());
            // back() belongs to this word only if addEntry() really added something. Without the
            // comparison, a word that got no entry would open the entry of the word before it.
            if (_board.isSolutionOpen(w) && !_pane->entries().empty() && _pane->entries().back().word == w)
                _pane->showOpen(_pane->entries().back());
        }
    }
    updateWordsCompleted();  // again, now that the covers it keeps clear of exist
    runEntranceAnimation();
    // A board redrawn when it is already complete has no cell left to fill, so celebrate() cannot
    // lead to the finish; the button is brought from here once the pictures have landed.
    if (_board.isDone() && model->getInteractAfterCompletion())
        scheduleOnce([this](float) { _finish.showFinishButton(); }, entranceTime(), "VoView.finishAgain");
    QoSound::shared()->playEffect("new_chime", 1.0f);
    if (_helpShown || !model->hasShowAutoHelpforVoView()) {
        // Stored before the help opens, so from the next board on, the help opens by itself only
        // while _helpShown is set.
        if (!model->hasShowAutoHelpforVoView()) model->setDidShowAutoHelpforVoView();
        scheduleOnce([this](float) { showHelp(); }, 1.6f, "VoView.autoHelp");
    }
}

// An unscaled distance: addWordPicture() multiplies it by _pictureScale for down words and by
// _widthRatio for across words. A phone with a single word gets 50, a tablet with several words
// gets 1.
float VoView::pictureGap(bool tablet, bool single) { return tablet ? (single ? 15.f : 1.f) : (single ? 50.f : 15.f); }

void VoView::addWordPicture(CrossWordBO* cw) {
    const bool tablet = QoDevice::shared()->isTablet();
    const bool single = _board.isSingleWord();
    const float k = pictureGap(tablet, single);
    const float t = tablet ? 1.f : 0.f;
    WordBO* word = cw->getWordBO();
    ImageSprite* picture = ImageSprite::create(picturePath(word), _pictureScale, word->getLevel(), tablet, word->getWord());
    if (!picture) return;
    const bool down = cw->getVertical();
    // The picture takes the square just before the word: one column back for an across word, one
    // row back for a down word.
    eng::Vec2 p(getXBoardPosition(down ? cw->getX() : cw->getX() - 1), getYBoardPosition(down ? cw->getY() - 1 : cw->getY()));
    const eng::Size size = picture->getContentSize();
    if (down) {
        // Brings the picture's lower edge level with the square's, then lifts it by the gap. With
        // a cell 100 high, a picture 160 high at scale 1 and a gap of 1 + 1 on a tablet, this
        // subtracts -30 - 2, so the picture rises by 32.
        p.y -= (_cellHeight - size.height * _pictureScale) / 2 - _pictureScale * (k + t);
    } else {
        // The same sideways: the right edges are made level, then the gap pushes the picture left.
        // With a cell 100 wide, a scaled picture 160 wide, a gap of 15 and a ratio of 1, x changes
        // by -30 - 15 = -45.
        p.x += (_cellWidth - size.width * _pictureScale) / 2 - _widthRatio * k;
    }
    picture->setPosition(p);
    // runEntranceAnimation() moves the picture to the centre of the screen and reads this position
    // to fly it back.
    picture->setOrgPosition(p);
    addChild(picture, 20, kGridPictureTag);
    _boardPictures.pushBack(picture);
}

// Sprites are appended in cell order, so index i means the same cell in _cells, _idleSparkles and
// _board; the code that fills, hints and celebrates cells depends on that match.
void VoView::addCellSprites() {
    for (int i = 0; i < _board.cellCount(); ++i) {
        const BoardState::Cell& c = _board.cell(i);
        const std::string name = cellPicture("case.png", "case-%iletters.png", c.span);
        eng::Sprite* cell = eng::Sprite::create(name);
        float stretch = 1;
        if (!cell) {
            // Without its wide picture a digraph cell is the plain one stretched over its letters.
            eng::log("QOERROR::VoView::addCellSprites no %s", name.c_str());
            cell = eng::Sprite::create("case.png");
            stretch = static_cast<float>(c.span);
        }
        if (!cell) cell = eng::Sprite::create();  // keeps one sprite per cell of the board
        cell->setScale(_gridScale);
        // Must follow setScale(), which sets both axes. A two-letter cell without its wide
        // picture, at grid scale 0.5, ends up 1.0 across and 0.5 high.
        cell->setScaleX(_gridScale * stretch);
        const BoardState::Span s = _board.span(i);
        // Halfway between the first and last square covered: a digraph over columns 3 and 4 is
        // centred on their border, while a cell of one square stays where it is.
        cell->setPosition((getXBoardPosition(s.firstCol) + getXBoardPosition(s.lastCol)) / 2,
                          (getYBoardPosition(s.firstRow) + getYBoardPosition(s.lastRow)) / 2);
        const int letters = QoHelp::numberOfLetter(_board.words()[static_cast<std::size_t>(c.word)]->getWordBO()->getWord());
        // The span is added because a digraph can end a word: in "fish" the "sh" cell starts at
        // letter 2 and 2 + 2 = 4, so it is the last. A cell that covers the whole word counts as
        // first.
        const int tag = c.letterIndex == 0 ? kFirstCellTag : (c.letterIndex + c.span == letters ? kLastCellTag : kMiddleCellTag);
        addChild(cell, 20, tag);
        _cells.pushBack(cell);
    }
    // Sized before the next call, which looks up a slot for each empty cell it gives a hint. That
    // call also copies cell positions, so it has to run before the entrance animation shakes the
    // cells.
    _idleSparkles.assign(_cells.size(), nullptr);
    createPlaceholdersAnimations();
    _touchController->refreshCursor();
}

SolutionPane::Layout VoView::paneLayout() const {
    SolutionPane::Layout l;
    const bool portraitLike = isPortraitLayoutLikeMode();
    const float kp = getKeyboardPadding(), keyboard = getAvailableHeightForKeyboard();
    // The pane starts above the board when the layout is like portrait, and to the right of it
    // otherwise.
    l.corner = origin() + (portraitLike ? eng::Vec2(kp, kp + keyboard + _boardHeight) : eng::Vec2(_boardWidth + kp, kp + keyboard));
    l.height = _paneHeight;
    l.padding = kp;
    l.scale = _solutionScale;
    if (eng::Sprite* probe = eng::Sprite::create("case.png")) l.cellWidth = probe->getContentSize().width;
    l.portraitLike = portraitLike;
    l.words = static_cast<int>(_board.words().size());
    l.lone = _board.isSingleWord() && portraitLike;
    eng::Node* label = getChildByTag(kWordsCompletedTag);
    l.loneUnder = QoDevice::shared()->isPortraitLayout() && label;
    // The anchor is the lower edge of the words counter when that label exists in portrait, else
    // the top right corner of the window, inset by the padding.
    l.loneAnchor = l.loneUnder ? eng::Vec2(label->getPositionX(), label->getPositionY() - counterSize().height / 2)
                               : origin() + eng::Vec2(winSize().width - kp, winSize().height - kp);
    return l;
}

void VoView::runEntranceAnimation() {
    const eng::Vec2 centre = origin() + eng::Vec2(winSize().width / 2, winSize().height / 2);
    for (eng::Sprite* cell : _cells) {
        const eng::Vec2 home = cell->getPosition();
        std::vector<eng::FiniteTimeAction*> moves, turns;
        // Four hops of 0.15 s and a return of 0.25 s make 0.85 s for both lists, so a cell reaches
        // its place and stands upright at the same moment.
        for (int i = 0; i < 4; ++i) {
            moves.push_back(eng::MoveTo::create(0.15f, home + eng::Vec2(_gridScale * eng::random01() * 150 - 75,
                                                                        _gridScale * eng::random01() * 150 - 75)));
            const float angle = 20 + _gridScale * eng::random01() * 15;
            turns.push_back(eng::RotateTo::create(0.15f, i % 2 == 0 ? angle : -angle));
        }
        moves.push_back(easeOut3(eng::MoveTo::create(0.25f, home)));
        turns.push_back(easeOut3(eng::RotateTo::create(0.25f, 0)));
        cell->setOpacity(0);
        cell->runAction(eng::Spawn::create(eng::Sequence::createWithVector(moves), eng::Sequence::createWithVector(turns),
                                           eng::FadeIn::create(0.5f)));
    }
    const bool speak = VoModel::shared()->getAudioForWords();
    for (std::size_t j = 0; j < _boardPictures.size(); ++j) {
        ImageSprite* picture = _boardPictures.at(j);
        // One picture sets off as the one before it lands: the first leaves at 0.75 s and arrives
        // at 1.65 s, when the second leaves.
        const float wait = 0.75f + 0.9f * static_cast<float>(j);
        picture->setPosition(centre);
        picture->setScale(2.0f);
        picture->setOpacity(0);
        picture->runAction(eng::Sequence::create(
            eng::DelayTime::create(wait),
            eng::Spawn::create(easeOut3(eng::FadeIn::create(0.3f)),
                               easeIn3(eng::MoveTo::create(0.9f, picture->getOrgPosition())),
                               easeIn3(eng::ScaleTo::create(0.9f, _pictureScale))),
            eng::CallFunc::create([this, picture] { reorderChild(picture, 51); })));
        // Lifts the picture from layer 20 to 51, so it flies over the cells instead of among them.
        reorderChild(picture, 51);
        if (speak) {
            const std::string word = picture->getWord();
            runSpeechAction(wait, [this, word] { playAudioWord(word); });
        }
    }
    const float ready = entranceTime();
    _pane->fadeInAfter(ready);
    scheduleOnce([this](float) { _boardReady = true; }, ready, "VoView.boardReady");
}

// The landing time of the last picture, 3.45 s for three words. It repeats the figures of the
// picture loop in runEntranceAnimation(), so the two must change together.
float VoView::entranceTime() const { return 0.75f + 0.9f * static_cast<float>(_board.words().size()); }

// Tiles put back here enter the placed lists in cell order, so after a redraw takeBackLetter()
// goes by cell index and not by the order of play.
void VoView::createPlaceholdersAnimations() {
    for (int i = 0; i < _board.cellCount(); ++i) {
        if (_board.isCompleted(i)) {
            // Drawn again after a redraw: the letter the child placed is back in its cell.
            if (LetterSprite* placed = addPlacedTile(i)) {
                placed->setOpacity(0);
                placed->runAction(eng::FadeIn::create(0.5f));
            }
        } else if (!_board.rules().forcedOrder) {
            createAnimationForEmptyPlaceHolder(i, false);
        } else if (_board.isNextToComplete(i)) {
            createAnimationForEmptyPlaceHolder(i, true);
        } else {
            // Grey marks a cell whose turn has not come;
            // updatePlaceholderAnimationsAfterCompletedLetter() whitens it when the cell before it
            // is filled.
            getCellSprite(i)->setColor(eng::Color3B(200, 200, 200));
        }
    }
}

void VoView::createAnimationForEmptyPlaceHolder(int index, bool next) {
    // One hint per cell: an existing one keeps its size and pace, even if the cell has become the
    // next in order.
    if (_idleSparkles[static_cast<std::size_t>(index)]) return;
    eng::Sprite* cell = getCellSprite(index);
    // A soft glow of its own, drawn for the resolution class, that breathes over the empty cell.
    const std::string picture = cellPicture("case-hint.png", "case-hint-%iletters.png", _board.cell(index).span);
    eng::Sprite* hint = eng::Sprite::create(picture);
    if (!hint) {
        eng::log("QOERROR::VoView::createAnimationForEmptyPlaceHolder no %s", picture.c_str());
        return;
    }
    const float grow = next ? 1.2f : 1.1f;
    const std::uint8_t kHintPeak = 110;  // a breath of colour: the cell stays white enough to read as empty
    hint->setPosition(cell->getPosition());
    hint->setScaleX(cell->getScaleX() * grow);
    hint->setScaleY(cell->getScaleY() * grow);
    hint->setOpacity(0);
    addChild(hint, 20);
    // The next cell glows every 4.5 s (3 + 0.6 + 0.9), the others every 6.5 s.
    hint->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::DelayTime::create(next ? 3.f : 5.f), eng::EaseOut::create(eng::FadeTo::create(0.6f, kHintPeak), 2),
        eng::EaseIn::create(eng::FadeTo::create(0.9f, 0), 2))));
    _idleSparkles[static_cast<std::size_t>(index)] = hint;
}

void VoView::showIdleHints(bool shown) {
    for (const auto& hint : _idleSparkles)
        if (hint) hint->setVisible(shown);
}

void VoView::updatePlaceholderAnimationsAfterCompletedLetter(int index) {
    // The local reference keeps the sprite alive after its slot is emptied, until it has left the
    // view.
    if (eng::RefPtr<eng::Sprite> sparkle = _idleSparkles[static_cast<std::size_t>(index)]) {
        _idleSparkles[static_cast<std::size_t>(index)] = nullptr;
        sparkle->stopAllActions();
        sparkle->removeFromParent();
    }
    // Only forced order has a next cell to open, and the last cell has none after it. Filling cell
    // 4 whitens cell 5 and gives it the quicker glow.
    if (!_board.rules().forcedOrder || index + 1 >= _board.cellCount()) return;
    getCellSprite(index + 1)->setColor(eng::Color3B::WHITE);
    createAnimationForEmptyPlaceHolder(index + 1, true);
}
