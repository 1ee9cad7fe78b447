// VoView: construction, notifications, the redraw part, the screen buttons,
// generating a crossword, the spinner, the grid geometry, clearing, button
// positions and the help arrows.
#include "play/VoView.h"

#include <algorithm>
#include <cstdio>

#include "audio/QoSound.h"
#include "engine/Actions.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/NineSliceSprite.h"
#include "engine/ParticleSystem.h"
#include "engine/Scheduler.h"
#include "engine/SpriteFrameCache.h"
#include "model/CrosswordsGenerator.h"
#include "model/VoModel.h"
#include "platform/QoDevice.h"
#include "platform/QoEventNames.h"
#include "platform/QoHelp.h"
#include "platform/QoHelpNodes.h"
#include "platform/QoLocalization.h"
#include "platform/QoNotification.h"
#include "platform/QoStr.h"
#include "play/EmitterFit.h"
#include "play/HelpBubblePlacer.h"
#include "play/WaitSprite.h"
#include "toolkit/QoButton.h"
#include "toolkit/QoExitHook.h"
#include "toolkit/QoHelpNodeArrow.h"
#include "toolkit/QoLayerColor.h"
#include "toolkit/QoNodeMaker.h"

namespace {
// modelChanged schedules the delayed redraw under this key and newNotification cancels it by the
// same key, so the two must stay in step.
const char* const kRefreshKey = "VoView.refresh";
const float kCounterMargin = 8;  // of the counter's backing around its text
const int kCounterBackingTag = 18600003;
const int kCounterFadeTag = 18600015;  // the counter's giving way to the help
}

VoView* VoView::create() {
    auto* view = new VoView();
    return eng::finishCreate(view, view->init());
}

VoView::~VoView() {
    // Gives back the retain taken in init. The pointer is still null when the base's init failed,
    // because init returns before creating the controller.
    if (_touchController) _touchController->release();
}

bool VoView::init() {
    if (!AbstractView::init()) return false;
    _touchController = TouchController::create(this);
    // The controller is not a child of the screen, so this retain is what keeps it alive until the
    // destructor. The pane needs none: addChild below makes it a child of the screen.
    _touchController->retain();
    _pane = SolutionPane::create();
    addChild(_pane, 40);
    return true;
}

void VoView::onEnter() {
    AbstractView::onEnter();
    QoNotification::shared()->setNotificationListener(this, "AbstractView");
    listenToTouches(this);
    // A child at a laptop types the letters: they go through the same picking as a drag.
    eng::EventListenerKeyboard* keys = eng::EventListenerKeyboard::create();
    keys->onText = [this](const std::string& text, eng::Event*) { onTextTyped(text); };
    keys->onKeyPressed = [this](eng::KeyCode key, eng::Event*) { onKeyPressed(key); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    activated();
}

void VoView::newNotification(const std::string& name) {
    // Drops a redraw that modelChanged scheduled but that has not run, before the base reacts to
    // the new size. A dropped redraw does not raise _crosswordReady, so while that flag is down
    // subRedraw asks the generator for a crossword instead of drawing.
    if (name == QoEvents::kFrameSize) unschedule(kRefreshKey);
    AbstractView::newNotification(name);
}

void VoView::modelChanged(const std::string& name) {
    if (name == QoEvents::kNewCrossword) {
        // The generator's thread: hand the work to the main thread, keeping the screen alive until then.
        eng::RefPtr<VoView> self(this);
        eng::Director::getInstance()->getScheduler()->performFunctionInMainThread([self] {
            VoView* view = self.get();
            // Waits longer while _redrawing is set: 2 seconds instead of 0.9.
            view->scheduleOnce([view](float) { view->refreshBoardForNewCrosswordAfterDelay(); },
                               view->_redrawing ? 2.0f : 0.9f, kRefreshKey);
        });
        // The base is not told of this name, because the call may still be on the generator's
        // thread here.
        return;
    }
    AbstractView::modelChanged(name);
    if (name == QoEvents::kBootstrapChange) {
        // With the flag down, the next subRedraw generates a new crossword rather than drawing the
        // one the model holds.
        _crosswordReady = false;
    } else if (name == QoEvents::kUsersSelectedChanged) {
        updateWordsCompleted();
    } else if (name == QoEvents::kNeedRefresh) {
        refreshBoardForNewCrossword();
    }
}

void VoView::refreshBoardForNewCrosswordAfterDelay() {
    // Raised when the delay is over, not when the notification arrives. From here on subRedraw
    // draws the model's crossword again and does not generate another.
    _crosswordReady = true;
    refreshBoardForNewCrossword();
}

void VoView::runSpeechAction(float delay, std::function<void()> fn) {
    eng::Action* action = runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::CallFunc::create(std::move(fn))));
    // Several delayed speeches may wait at once under this one tag; stopSpeech finds them by it.
    if (action) action->setTag(kSpeechActionTag);
}

void VoView::stopSpeech() {
    while (getActionByTag(kSpeechActionTag)) stopActionByTag(kSpeechActionTag);
}

void VoView::subRedraw() {
    // Pending speech and a running finish show are ended first, since clearBoard below removes the
    // pictures, cells and tiles of the crossword they belong to.
    stopSpeech();
    if (_finish.isRunning()) _finish.end();
    _successFrames.clear();
    // Collects up to 19 frames, letter_success_00000.png to letter_success_00018.png. A frame
    // missing from the cache is skipped, so the list can be shorter, or empty, and its indexes
    // need not match the numbers in the names.
    for (int i = 0; i <= 18; ++i) {
        char name[40];
        std::snprintf(name, sizeof name, "letter_success_%05d.png", i);
        if (eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(name))
            _successFrames.pushBack(frame);
    }
    clearBoard();
    addVoViewButtons();
    if (_crosswordReady) {
        refreshBoardForNewCrossword();
    } else {
        generateCrosswordAsync();
    }
}

void VoView::addVoViewButtons() {
    // Every redraw comes through here, so the old button is removed by tag before a new one is
    // added; otherwise they would pile up. The counter below is treated the same way.
    QoHelpNodes::removeByTag(this, kNextButtonTag);
    if (QoButton* next = QoButton::createWithImageAlone("next.png", eng::Size())) {
        next->setScaleType(QO_BT_ScaleBasicAlt);
        next->addClickEventListener([this](eng::Ref* sender) { resetOK(sender); });
        addChild(next, 50, kNextButtonTag);
        // Placed after addChild, because the position is worked out from the child found under
        // this tag and would be (0, 0) without it.
        next->setPosition(positionToShowSubViewButton(kNextButtonTag));
    }
    QoHelpNodes::removeByTag(this, kWordsCompletedTag);
    // Dark ink on a pale backing reads on the sky, the clouds and the hills alike; above the start
    // particles, below every button.
    if (eng::Label* label = QoNodeMaker::labelWithSize(eng::Size(260, 60), " ", 30, kLetterInk)) {
        label->setCascadeOpacityEnabled(true);  // a fade takes the backing along
        // The label starts with a blank text and no backing or position; updateWordsCompleted
        // gives it all three.
        addChild(label, 950, kWordsCompletedTag);
    }
}

eng::Size VoView::counterSize() const {
    eng::Node* label = getChildByTag(kWordsCompletedTag);
    if (!label) return {};
    const eng::Size box = label->getBoundingBox().size;
    // The label's box does not count its backing, which is a child, so the margin is added on both
    // sides at the label's scale. A box of 100 by 40 at scale 1 gives 116 by 56.
    return {box.width + 2 * kCounterMargin * label->getScaleX(), box.height + 2 * kCounterMargin * label->getScaleY()};
}

void VoView::updateWordsCompleted() {
    auto* label = dynamic_cast<eng::Label*>(getChildByTag(kWordsCompletedTag));
    if (!label) return;
    const int n = VoModel::shared()->getAllTimeWordsCompleted();
    // The language file's text is data: its number goes in by replacement, never as a format.
    const std::string format = QoLocalization::getString(n < 2 ? "Word Completed: %i" : "Words Completed: %i", "");
    label->setString(QoStr::replace(format, "%i", std::to_string(n)));
    // The backing is sized to the text, so it is rebuilt whenever the text changes. It lives in
    // the label's own coordinates, which is why the margins are unscaled here but scaled in
    // counterSize.
    QoHelpNodes::removeByTag(label, kCounterBackingTag);
    if (eng::NineSliceSprite* backing = eng::NineSliceSprite::create("qoui/qo-cuikit-rounded9.png")) {
        const eng::Size size = label->getContentSize();
        backing->setContentSize(eng::Size(size.width + 2 * kCounterMargin, size.height + 2 * kCounterMargin));
        backing->setPosition(size.width / 2, size.height / 2);
        backing->setOpacity(200);
        label->addChild(backing, -1, kCounterBackingTag);
    }
    // Comes last, since the position depends on the size the new text has just given the counter.
    label->setPosition(positionToShowSubViewButton(kWordsCompletedTag));
}

void VoView::generateCrosswordAsync() {
    // Everything of the old crossword is put away before the generator starts: sprites first, then
    // the board state's cells, so that no cell is left without its sprite.
    clearBoard();
    _board.clearCells();
    _touchController->resetCursor();  // the next crossword starts at its first square
    showStartParticle();
    _progressShown = true;
    showProgress();
    // A subRedraw that comes while the generator works finds the flag down and returns to this
    // method instead of drawing the old crossword.
    _crosswordReady = false;
    CrosswordsGenerator::createInBackground();
}

void VoView::showProgress() {
    QoHelpNodes::removeByTag(this, kSpinnerTag);
    // _progressShown records that a spinner is wanted, even when its frames are not loaded and
    // none can be made. A later call can then still show it, and calling twice leaves one spinner,
    // as the old one is removed first.
    if (!_progressShown || !eng::SpriteFrameCache::getInstance()->getSpriteFrameByName("loading-100-_s01.png")) return;
    if (WaitSprite* spinner = WaitSprite::create()) {
        spinner->setPosition(origin() + eng::Vec2(winSize().width / 2, winSize().height / 2));
        spinner->setScale(_ratioForLetter);
        spinner->animate();
        addChild(spinner, kSpinnerZ, kSpinnerTag);
    }
}

void VoView::hideProgress() {
    _progressShown = false;
    if (auto* spinner = dynamic_cast<WaitSprite*>(getChildByTag(kSpinnerTag))) {
        spinner->stopAnimation();
        removeChild(spinner);
    }
}

void VoView::showStartParticle() {
    eng::ParticleSystem* particles = eng::ParticleSystem::create("pd_start.plist");
    if (!particles) return;
    particles->setBlendAdditive(true);
    particles->setStartColor(eng::Color4F(1, 1, 1, 0.7f));
    particles->setEndColor(eng::Color4F(1, 1, 1, 0.5f));
    // When a generation starts, _gridScale still belongs to the grid drawn before, or is 1 if
    // there was none; reinitBoard sets the new value later.
    fitEmitterToPhone(particles, getScreenRatio(), _gridScale, false);
    addChild(particles, 900);
    particles->runAction(eng::Sequence::create(eng::DelayTime::create(3.f), eng::RemoveSelf::create()));
}

bool VoView::isPortraitLayoutLikeMode() const {
    // A crossword of one word is laid out as in portrait even on a landscape screen, with its card
    // in a strip of its own rather than in a side column.
    return VoModel::shared()->getCrosswords().size() == 1 || QoDevice::shared()->isPortraitLayout();
}

bool VoView::takeMoreSpaceForABCLayout() { return VoModel::shared()->getCrosswords().size() == 1; }

float VoView::getAvailableWidthForBoard() const {
    // A side pane takes 30% of the window when the solution is shown beside the grid. With a
    // window 1000 wide and a padding of 10, the board gets 700 - 20 = 680, and initData leaves the
    // pane 1000 - 20 - 680 = 300.
    const bool pane = VoModel::shared()->getShowSolution() && !isPortraitLayoutLikeMode();
    return winSize().width * (pane ? 0.7f : 1.f) - 2 * getKeyboardPadding();
}

float VoView::getXBoardPosition(int col) const {
    // The lowest column stands one cell in from the origin. With minCol 3, an origin of 100 and
    // cells 50 wide, column 3 is centred at 100 + 50 + 25 = 175 and column 4 at 225.
    return _gridOriginX + _cellWidth * static_cast<float>(col - _extent.minCol + 1) + _cellWidth / 2;
}

float VoView::getYBoardPosition(int row) const {
    // Rows grow downwards but y grows upwards, so maxRow lies at the bottom. With maxRow 4, an
    // origin of 20 and cells 50 high, row 4 is centred at 45 and row 3 at 95.
    return _gridOriginY + _cellHeight * static_cast<float>(_extent.maxRow - row) + _cellHeight / 2;
}

float VoView::menuBandHeight() {
    const float top = origin().y + winSize().height;
    float bottom = top;
    // The lowest bottom edge among the buttons present decides the height, so they must already be
    // added and placed. With the top at 600, the lowest edge at 520 and a padding of 20, the band
    // is 80 + 5 = 85.
    for (int tag : {kBackButtonTag, kSettingsButtonTag, kHelpButtonTag, kNextButtonTag})
        if (eng::Node* button = getChildByTag(tag)) bottom = std::min(bottom, button->getBoundingBox().getMinY());
    if (bottom >= top) return 0;
    return top - bottom + QoDevice::shared()->getPadding() * 0.25f;
}

void VoView::initData() {
    VoModel* model = VoModel::shared();
    QoDevice* device = QoDevice::shared();
    const float kp = getKeyboardPadding(), keyboard = getAvailableHeightForKeyboard();
    // Taken from the board state, not the model, so reinitBoard has to build the board before it
    // calls this.
    const bool single = _board.isSingleWord();
    const bool portraitLike = single || device->isPortraitLayout();
    _boardWidth = getAvailableWidthForBoard();
    _boardHeight = winSize().height - 2 * kp - keyboard;
    // Keeps a strip free for the cards, 80 high for a single word and 120 otherwise. A portrait
    // device gives it up even with the solution hidden; a single word in landscape gives it up
    // when the solution is shown.
    if (portraitLike && (model->getShowSolution() || device->isPortraitLayout())) _boardHeight -= single ? 80.f : 120.f;
    // The menu buttons own the top strip: a picture under them would hide them and be hard to tap.
    _boardHeight -= menuBandHeight();
    _paneWidth = portraitLike ? _boardWidth : winSize().width - 2 * kp - _boardWidth;
    // In the portrait-like layout the pane gets the height the board gave up, menu band included.
    // For a window 1000 high, padding 10, keyboard 300 and band 60, several words leave the board
    // 1000 - 20 - 300 - 120 - 60 = 500 and the pane 180.
    _paneHeight = portraitLike ? winSize().height - 2 * kp - keyboard - _boardHeight : _boardHeight;
}

void VoView::reinitBoard() {
    VoModel* model = VoModel::shared();
    BoardState::Rules rules;
    rules.digraphs = model->isDigraphsEnabledForCurrentCrossword();
    rules.forcedOrder = model->getForceWordLetterOrder();
    // A redraw of the crossword on screen keeps what the child did; only a new one starts empty.
    if (!_board.holds(model->getCrosswords(), rules)) {
        _board.build(model->getCrosswords(), rules);
        // The word clock restarts with a new crossword only, so a redraw in the middle of a word
        // does not shorten its time.
        _wordClockStart = QoHelp::timeSinceZero();
        _touchController->resetCursor();
    }
    initData();
    _touchController->reinitBorderForPlaceHolders();
    QoDevice* device = QoDevice::shared();
    const CrossWordList& words = _board.words();
    const bool single = _board.isSingleWord();
    const bool portraitLike = single || device->isPortraitLayout();
    _extent = _board.extent();
    // This sprite serves for measuring the square's picture and is not added to the screen; the
    // same goes for the backing and the cover below.
    eng::Sprite* cell = eng::Sprite::create("case.png");
    // An empty extent is caught here because the scales below divide by the number of columns and
    // rows.
    if (_extent.columns * _extent.rows == 0 || !cell) {
        // Nothing can be drawn: no cells either, so no drop can land on a cell without a sprite.
        _board.clearCells();
        _cellWidth = _cellHeight = 0;
        return;
    }
    const eng::Size cs = cell->getContentSize();

    float m = single ? 100.f : (model->getShowSolution() ? 20.f : 10.f);
    // The cap keeps a wide margin from eating a small board: for a single word on a board of 800
    // by 400 the margin is min(100, 160, 80) = 80. In portrait the next line then sets 10, except
    // for a single word of size below 5.
    m = std::min({m, 0.2f * _boardWidth, 0.2f * _boardHeight});
    if (device->isPortraitLayout() && !(single && words.front()->getWordBO()->getWord().size() < 5)) m = 10;
    float mv = m;
    if (cs.height * _extent.rows > 2 * m && single && device->computeDiagonal() > 7.0f && !device->isPortraitLayout())
        mv = device->isBitStretched() ? m : 1.5f * m;
    // An across word's picture stands a gap left of its column: the grid leaves room for it.
    bool across = false;
    for (const auto& word : words) across = across || !word->getVertical();
    const float gap = across ? _widthRatio * pictureGap(device->isTablet(), single) : 0.f;
    // The tighter axis wins, so the grid fits both ways. For a board of 800 by 400, margins of 20,
    // no gap, squares of 100 and 8 columns by 4 rows, the scales are 760 / 800 = 0.95 and 360 /
    // 400 = 0.9; 0.9 is taken.
    _gridScale = std::min((_boardWidth - 2 * m - gap) / (cs.width * _extent.columns),
                          (_boardHeight - 2 * mv) / (cs.height * _extent.rows));

    eng::Sprite* backing = eng::Sprite::create("sous-image-small.png");
    if (!backing) eng::log(" no sous-image-small.png");
    const float backingWidth = backing ? backing->getContentSize().width : 80.f;
    // Makes a picture's backing exactly as wide as a drawn square. With squares of 100, a backing
    // of 200 and a grid scale of 0.9, the result is 0.45, and 200 * 0.45 = 90 = 100 * 0.9.
    _pictureScale = cs.width / backingWidth * _gridScale;

    eng::Sprite* cover = eng::Sprite::create("cache-solution.png");
    // Unscaled width of one picture and its cover with 24 to spare. In a side column the pane has
    // to hold one such pair across.
    const float pair = backingWidth + (cover ? cover->getContentSize().width : 0.f) + 24;
    float d = pair;
    if (portraitLike) {
        const float n = static_cast<float>(words.size());
        // In the portrait-like layout the pairs share the width, with 72 between neighbours. Three
        // pairs of 200 need 144 + 600 = 744, so a pane 756 wide gives a scale of (756 - 12) / 744
        // = 1.
        d = 12 * 6 * (n - 1) + pair * n;
        // A larger divisor makes a smaller scale, so a lone card does not swell to the full width
        // of the pane.
        if (single) d *= device->isPortraitLayout() ? 1.6f : 2.6f;
    }
    _solutionScale = (_paneWidth - 12) / d;
    _cellHeight = cs.height * _gridScale;
    _cellWidth = cs.width * _gridScale;
    const float kp = getKeyboardPadding(), keyboard = getAvailableHeightForKeyboard();
    // Width the grid leaves unused is split evenly on both sides, after the margin and the picture
    // gap. With 760 usable and 8 cells of 90, the remaining 40 puts 20 on the left.
    _gridOriginX = origin().x + kp + m + gap + (_boardWidth - 2 * m - gap - _extent.columns * _cellWidth) / 2;
    _gridOriginY = origin().y + kp + keyboard + mv + (_boardHeight - 2 * mv - _extent.rows * _cellHeight) / 2;
    // The keyboard tiles are made once; a later drawing lays the existing ones out again. Either
    // must happen before boardLetterScale, which measures those tiles against the cell size set
    // above.
    if (_lettersBO.empty()) {
        createLetters();
    } else {
        layoutLetters(false);
        jiggleLetters();
    }
    _ratioForBoardLetter = boardLetterScale();
}

float VoView::boardLetterScale() const {
    // Every frame of one letter type spans the font's full ascent and descent, so the tallest
    // frame fitting the drawn square (inset and outlined) keeps every letter's ink inside, and the
    // widest frame fitting one column keeps a digraph's letters apart.
    constexpr float kRoom = 0.8f;
    float height = 0, width = 0;
    for (LetterSprite* tile : _lettersSprite) {
        const eng::Size size = tile->getContentSize();
        height = std::max(height, size.height);
        width = std::max(width, size.width);
    }
    // Without tiles or without a cell size there is nothing to fit, and dividing by a zero size is
    // avoided; the grid's own scale stands in.
    if (height <= 0 || width <= 0 || _cellWidth <= 0) return _gridScale;
    // With cells of 90 by 90, a tallest frame of 120 and a widest of 150, the scale is 0.8 *
    // min(0.75, 0.6) = 0.48.
    return kRoom * std::min(_cellHeight / height, _cellWidth / width);
}

void VoView::clearBoard() {
    if (eng::Node* board = getChildByTag(kBoardTag)) {
        // Iterates over a copy, because removeChild changes the board's own list. Tiles that
        // belong to the keyboard are kept, as they outlive the crossword.
        const eng::Vector<eng::Node*> children = board->getChildren();
        for (eng::Node* child : children) {
            auto* tile = dynamic_cast<LetterSprite*>(child);
            if (!tile || !_lettersAndDigraphsSprites.contains(tile)) board->removeChild(child);
        }
    }
    // A picture may have lost its parent already, for instance in the loop above, hence the check
    // here and for the cells.
    for (eng::Node* node : _boardPictures)
        if (node->getParent()) node->removeFromParent();
    for (eng::Node* node : _cells)
        if (node->getParent()) node->removeFromParent();
    for (const auto& sparkle : _idleSparkles) {
        // A cell whose letter has been placed has a null entry here.
        if (!sparkle) continue;
        sparkle->stopAllActions();
        if (sparkle->getParent()) sparkle->removeFromParent();
    }
    _pane->reset(SolutionPane::Layout());
    _boardPictures.clear();
    _cells.clear();
    _idleSparkles.clear();
    // _placedLetters and _placedCells run in parallel, tile i resting on cell i of the other list,
    // so they are emptied together.
    _placedLetters.clear();
    _placedCells.clear();
    QoHelpNodes::removeByTag(this, kFinishButtonTag);
}

void VoView::layoutLetters(bool animated) {
    AbstractView::layoutLetters(animated);
    VoModel* model = VoModel::shared();
    // Both steps wait and then read the crosswords afresh, so they act on what the model holds
    // when they fire. The digraphs come at 0.6 seconds, ahead of the useful letters at 0.7.
    if (model->isDigraphsEnabledForCurrentCrossword())
        scheduleOnce([this](float) { showNeededDigraphs(VoModel::shared()->getCrosswords()); }, 0.6f, "VoView.digraphs");
    if (model->getShowOnlyUsefullLetters())
        scheduleOnce([this](float) { showOnlyUsefullLetters(VoModel::shared()->getCrosswords()); }, 0.7f, "VoView.useful");
}

void VoView::updateLetterCase() {
    AbstractView::updateLetterCase();
    // Measured again after the base has run, because the scale comes from the tiles' present sizes
    // and restOnCell below relies on it.
    _ratioForBoardLetter = boardLetterScale();
    for (std::size_t i = 0; i < _placedLetters.size() && i < _placedCells.size(); ++i) {
        // Stops a tile still in motion, so that its action cannot carry it away again after
        // restOnCell has put it in place.
        _placedLetters.at(i)->stopAllActions();
        restOnCell(_placedLetters.at(i), _placedCells[i]);
    }
    _pane->updateLetterCase(VoModel::shared()->getLetterType());
}

void VoView::didGoBackButton() {
    if (_finish.isRunning()) {
        _finish.end();
        return;
    }
    AbstractView::didGoBackButton();
}

eng::Vec2 VoView::positionToShowSubViewButton(int tag) {
    eng::Node* node = getChildByTag(tag);
    if (!node) return {};
    QoDevice* device = QoDevice::shared();
    const float q = device->getPadding() * 0.25f;
    const eng::Vec2 o = origin();
    const eng::Size w = winSize();
    // The counter is measured with its backing. The sizes come from the child itself, so it must
    // be on the screen, and have its text, before its position is asked for.
    const eng::Size box = tag == kWordsCompletedTag ? counterSize() : node->getBoundingBox().size;
    auto* button = dynamic_cast<QoButton*>(node);
    const float s = button ? button->restingScale() : node->getScale();
    if (tag == kFinishButtonTag) {
        eng::Node* label = getChildByTag(kWordsCompletedTag);
        const eng::Size own = node->getContentSize();
        const eng::Vec2 corner(o.x + w.width - (2 * q + s * own.width / 2), o.y + w.height - (2 * q + s * own.height / 2));
        const eng::Size lb = counterSize();
        const eng::Rect counter = label ? eng::Rect(label->getPositionX() - lb.width / 2, label->getPositionY() - lb.height / 2,
                                                    lb.width, lb.height)
                                        : eng::Rect();
        // The place the finish button would take in the corner, tested against the counter. With a
        // window of 1000 by 600 at origin 0, q = 5 and a button of 100 by 100 at scale 1, the
        // corner is (940, 540) and this box runs from 890 to 990 across.
        const eng::Rect atCorner(corner.x - s * own.width / 2, corner.y - s * own.height / 2, s * own.width, s * own.height);
        // In the corner unless the counter hangs there (under a cover): then under the counter too.
        if (label && (!isPortraitLayoutLikeMode() || device->isPortraitLayout() || counter.intersectsRect(atCorner)))
            return label->getPosition() +
                   eng::Vec2(lb.width / 2 - box.width / 2 - 2.5f * q, -lb.height / 2 - box.height / 2 - 2.5f * q);
        return corner;
    }
    if (tag == kWordsCompletedTag) {
        eng::Node* next = getChildByTag(kNextButtonTag);
        if (isPortraitLayoutLikeMode() && !device->isPortraitLayout()) {
            // Centred, but never over the next button or the cover: a child would not see where to tap.
            float x = o.x + w.width / 2;
            // Pushes the counter right until its left edge is q past the next button; when the
            // centre is already clear of it, the centre stays.
            if (next) x = std::max(x, next->getBoundingBox().getMaxX() + q + box.width / 2);
            const eng::Vec2 p(x, o.y + w.height - (q + box.height / 2));
            const eng::Rect at(p.x - box.width / 2, p.y - box.height / 2, box.width, box.height);
            // Reads where the covers stand now, so the counter has to be placed again after the
            // pane has laid out its cards.
            for (const SolutionPane::Entry& entry : _pane->entries()) {
                const eng::Rect c = entry.cover->getBoundingBox();
                // Under the cover, but whole on screen: the cover sits in the corner and the counter is wider.
                if (c.intersectsRect(at))
                    return {std::min(c.getMidX(), o.x + w.width - q - box.width / 2), c.getMinY() - q - box.height / 2};
            }
            return p;
        }
        const eng::Vec2 corner(o.x + w.width - (q + box.width / 2), o.y + w.height - (q + box.height / 2));
        // On a narrow screen the counter would lie over the next button: it goes just under it.
        const bool crowded =
            next && next->getBoundingBox().intersectsRect(
                        eng::Rect(corner.x - box.width / 2, corner.y - box.height / 2, box.width, box.height));
        if (device->isPortraitLayout() && next && (device->isBitStretched() || crowded)) {
            const eng::Size nb = next->getBoundingBox().size;
            // Keeps the right-hand x and hangs the counter q below the button. With the button
            // centred at 550 and 80 high, q = 5 and a counter 40 high, y is 550 - 40 - 25 = 485,
            // so its top is at 505 under an edge at 510.
            return {corner.x, next->getPositionY() - nb.height / 2 - (q + box.height / 2)};
        }
        return corner;
    }
    if (tag == kNextButtonTag) {
        eng::Node* help = getChildByTag(kHelpButtonTag);
        // The next button is placed relative to the help button, so the help button must exist
        // first.
        if (!help) return {};
        const eng::Vec2 h = positionToShowButton(kHelpButtonTag);
        // Beside the help button, but larger than it: lowered so that it stays whole on screen.
        return {h.x + 2 * q + help->getBoundingBox().size.width / 2 + box.width / 2,
                std::min(h.y, o.y + w.height - q / 2 - box.height / 2)};
    }
    return {};
}

void VoView::giveCounterWayToHelp(eng::Node* helpLayer) {
    // The counter hangs where arrows and bubbles fall (under the next button in portrait, under the
    // cover of a single word): it steps aside while the help is up and comes back as the help goes,
    // whichever way that happens.
    auto fade = [this](eng::ActionInterval* action) {
        // Looked up by tag on each call instead of being captured, because a redraw replaces the
        // counter and the fade back in may come long after the fade out.
        eng::Node* counter = getChildByTag(kWordsCompletedTag);
        if (!counter) return;
        // Ends the fade still running, so that a quick opening and closing of the help does not
        // leave two fades pulling the opacity both ways.
        counter->stopActionByTag(kCounterFadeTag);
        action->setTag(kCounterFadeTag);
        counter->runAction(action);
    };
    fade(eng::FadeOut::create(0.1f));
    helpLayer->addChild(QoExitHook::create([fade] { fade(eng::FadeIn::create(0.3f)); }));
}

std::vector<eng::Rect> VoView::helpKeepClear() {
    std::vector<eng::Rect> keep;
    for (int tag : {kBackButtonTag, kSettingsButtonTag, kHelpButtonTag, kNextButtonTag})
        if (eng::Node* button = getChildByTag(tag)) keep.push_back(button->getBoundingBox());
    for (eng::Node* card : _pane->getChildren())
        if (card->isVisible()) keep.push_back(card->getBoundingBox());
    for (ImageSprite* picture : _boardPictures) keep.push_back(restingBox(picture));
    for (int i = 0; i < static_cast<int>(_cells.size()); ++i) keep.push_back(cellRestingBox(i));
    return keep;
}

eng::Rect VoView::cellRestingBox(int index) {
    const eng::Sprite* cell = getCellSprite(index);
    const BoardState::Span s = _board.span(index);
    // A cell can span several squares, so its centre is midway between its first and last. One
    // spanning columns centred at 125 and 175 rests at 150.
    const eng::Vec2 home((getXBoardPosition(s.firstCol) + getXBoardPosition(s.lastCol)) / 2,
                         (getYBoardPosition(s.firstRow) + getYBoardPosition(s.lastRow)) / 2);
    // Built from the content size and scale rather than the bounding box, which grows while the
    // cell is turned.
    const eng::Size size(cell->getContentSize().width * cell->getScaleX(), cell->getContentSize().height * cell->getScaleY());
    return {home - eng::Vec2(size.width / 2, size.height / 2), size};
}

eng::Rect VoView::restingBox(const ImageSprite* picture) {
    // The help may come while the picture still flies in, larger, from the middle.
    const eng::Size s = picture->getContentSize();
    const float k = picture->getCreationScale();
    return {picture->getOrgPosition() - eng::Vec2(k * s.width / 2, k * s.height / 2), eng::Size(k * s.width, k * s.height)};
}

eng::Node* VoView::nearestTo(const eng::Vec2& point, const std::vector<eng::Node*>& nodes) {
    eng::Node* nearest = nullptr;
    for (eng::Node* node : nodes)
        if (!nearest || worldCentre(node).distance(point) < worldCentre(nearest).distance(point)) nearest = node;
    return nearest;
}

eng::Vec2 VoView::worldCentre(const eng::Node* node) {
    return node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

void VoView::showHelpSprites() {
    _helpShown = true;
    AbstractView::showHelpSprites();
    // The base builds this layer; when there is none, no bubbles are added and the counter stays
    // visible.
    eng::Node* layer = getChildByTag(kHelpLayerTag);
    if (!layer) return;
    giveCounterWayToHelp(layer);
    // The cards would otherwise come only when the entrance ends, after the help that points at them.
    if (!_boardReady) _pane->fadeInAfter(0);
    QoDevice* device = QoDevice::shared();
    const float d = device->isPortraitLayout() ? 25.f : 0.f;
    const eng::Size w = winSize();
    const eng::Vec2 o = origin();
    HelpBubblePlacer placer(eng::Rect(o, w), helpKeepClear());
    // The base's menu bubbles are entered first, so that the placer takes their boxes into account
    // for the bubbles added below.
    for (eng::Node* child : layer->getChildren())
        if (auto* menuBubble = dynamic_cast<QoHelpNodeArrow*>(child)) placer.occupy(HelpBubblePlacer::boxOf(menuBubble));
    auto add = [&](const char* text, const eng::Vec2& tip, const eng::Vec2& offset, float width, float delay, bool right) {
        QoHelpNodeArrow* arrow = placer.place(QoLocalization::getString(text, ""), tip, offset, width,
                                              right ? HelpBubblePlacer::Text::EndsThere : HelpBubblePlacer::Text::Centred);
        // A bubble the placer returns as null is left out, and the others still come.
        if (!arrow) return;
        layer->addChild(arrow, 10);
        arrow->showWithDelay(delay);
    };
    if (eng::Node* next = getChildByTag(kNextButtonTag)) {
        const eng::Vec2 p = positionToShowSubViewButton(kNextButtonTag);
        const eng::Size b = next->getBoundingBox().size;
        add("Next Word", eng::Vec2(p.x + b.width / 2, p.y - b.height / 2), eng::Vec2(70, -35), 0, 0, false);
    }
    if (!_pane->entries().empty()) {
        // A column of cards is pointed at from above its first card: under it lies the next one.
        const eng::Sprite* cover = _pane->entries().front().cover;
        const float h = cover->getBoundingBox().size.height;
        const bool above = !isPortraitLayoutLikeMode();
        // The arrow's tip stops 10 outside the cover's edge. For a cover centred at y 300 and 80
        // high, that is 350 when pointed at from above and 250 from below.
        const eng::Vec2 tip(cover->getPositionX() - 5, cover->getPositionY() + (above ? h / 2 + 10 : -h / 2 - 10));
        add("Solution", tip, eng::Vec2(0, above ? 70 : -70), 0, 0, false);
    }
    if (!_boardPictures.empty()) {
        const eng::Rect picture = restingBox(_boardPictures.front());
        const eng::Vec2 tip(picture.getMidX(), picture.getMinY());
        add("Touch image to hear\nthe word again", tip, eng::Vec2(0, -105 - d), 0.4f * w.width, 0, false);
    }
    eng::Node* first = getChildByTag(kFirstCellTag);
    if (first) {
        // On the cell nearest the middle of the first cell's row (that row may hold no cell there),
        // where it will rest: the help may come while the cells still jiggle in.
        const eng::Vec2 aim(o.x + 0.53f * w.width, cellRestingBox(0).getMidY());
        // Starts from cell 0, which the check for the first cell guards, and moves to another cell
        // when that one is strictly nearer the aim.
        eng::Rect cell = cellRestingBox(0);
        for (int i = 1; i < static_cast<int>(_cells.size()); ++i) {
            const eng::Rect r = cellRestingBox(i);
            if (eng::Vec2(r.getMidX(), r.getMidY()).distance(aim) < eng::Vec2(cell.getMidX(), cell.getMidY()).distance(aim)) cell = r;
        }
        const eng::Vec2 tip(cell.getMidX(), cell.getMinY());
        add("Tap white rectangles\nto hear sounds/phonics", tip, eng::Vec2(70, -175 - 3 * d), 0.45f * w.width, 0.2f,
            device->isPortraitLayout());
    }
    if (first && getChildByTag(kLastCellTag)) {
        std::vector<eng::Node*> tiles;
        for (LetterSprite* tile : getLettersAndDigraphsSprites())
            if (tile->isVisible()) tiles.push_back(tile);
        if (eng::Node* tile = nearestTo(o + eng::Vec2(0.5f * w.width, 0.27f * w.height), tiles))
            add("Move letters from alphabet\nto white rectangles to\ncomplete the word", worldCentre(tile),
                eng::Vec2(0, -140 + d), 0.6f * w.width, 0.2f, false);
    }
}
