// AlphabetView: construction, touch routing, the redraw part, the buttons and
// the bin, their positions, the two toggles and the help bubbles.
#include "play/AlphabetView.h"

#include <algorithm>

#include "engine/Create.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "model/VoModel.h"
#include "platform/QoDevice.h"
#include "platform/QoHelpNodes.h"
#include "platform/QoLocalization.h"
#include "platform/QoNotification.h"
#include "play/AlphabetTouchController.h"
#include "play/HelpBubblePlacer.h"
#include "toolkit/QoButton.h"
#include "toolkit/QoHelpNodeArrow.h"
#include "toolkit/QoTwoStateButton.h"

namespace {
// Hands touches to one retained drag controller and rebuilds the screen's buttons whenever the
// base redraws. resetDraw notes whether the help was up; subRedraw then puts the free area's
// letters back and calls updateButtons, which creates the nodes, places them and may schedule the
// help. Places are worked out from node sizes and from the neighbours' computed places, never from
// where a neighbour stands now, so the nodes must exist before a place is asked for. Tags are how
// the nodes are found again.
const char* const kAutoHelpKey = "AlphabetView.autoHelp";
}

AlphabetView* AlphabetView::create() {
    auto* view = new AlphabetView();
    return eng::finishCreate(view, view->init());
}

// Gives back the reference taken in init. The controller holds only a plain pointer to the view,
// so the two do not keep each other alive.
AlphabetView::~AlphabetView() {
    if (_touchController) _touchController->release();
}

bool AlphabetView::init() {
    // The controller comes first: the base's initialisation already lays the keyboard out.
    _touchController = AlphabetTouchController::create(this);
    // create returns an autoreleased object, so without this it would be gone by the first touch.
    // layoutLetters and restoreFreeArea use the pointer without a null test.
    _touchController->retain();
    if (!AbstractView::init()) return false;
    _lettersSpriteAdded.clear();
    return true;
}

void AlphabetView::onEnter() {
    AbstractView::onEnter();
    QoNotification::shared()->setNotificationListener(this, "AbstractView");
    listenToTouches(this);
    // The flag is not cleared on leaving, so entering the screen again adds no second key
    // listener.
    if (!_listeningToKeys) listenToKeys();
    _listeningToKeys = true;
}

// ---- touches ---------------------------------------------------------------------------

void AlphabetView::onTouchesBegan(const std::vector<eng::Touch*>& touches, eng::Event*) {
    if (_helpRequested) hideHelp();
    if (touches.empty()) return;
    // A touch that answers the go-back question stops here, so it cannot also pick up a letter
    // lying beneath it.
    if (answerGoBackQuestion(touches)) return;
    _touchController->ccTouchesBegan(touches);
}

void AlphabetView::onTouchesMoved(const std::vector<eng::Touch*>& touches, eng::Event*) {
    _touchController->ccTouchesMoved(touches);
}

void AlphabetView::onTouchesEnded(const std::vector<eng::Touch*>& touches, eng::Event*) {
    _touchController->ccTouchesEnded(touches);
}

// A cancelled touch sends nothing more. Without this drop the controller would go on holding its
// tile as dragged.
void AlphabetView::onTouchesCancelled(const std::vector<eng::Touch*>& touches, eng::Event* event) {
    onTouchesEnded(touches, event);
}

// ---- redraw ------------------------------------------------------------------------------

void AlphabetView::layoutLetters(bool animated) {
    AbstractView::layoutLetters(animated);
    // The layout puts the keyboard at z 1, under letters the child already placed.
    updateAlphabetLetterZ(_touchController->getZCounter() + 1);
}

void AlphabetView::updateLetterCase() {
    AbstractView::updateLetterCase();
    const LetterType type = VoModel::shared()->getLetterType();
    // The copies are in a list of their own, apart from the keyboard's, so they have to be
    // switched here. Letters already shrinking away have left it and keep their old case.
    for (LetterSprite* tile : _lettersSpriteAdded) tile->setLetterType(type);
}

void AlphabetView::resetDraw() {
    // Read before the base's reset, which may take the help down. updateButtons uses the note to
    // bring the help back.
    _helpWasShown = isHelpShown();
    AbstractView::resetDraw();
}

void AlphabetView::subRedraw() {
    // The base goes first: the letters return to the board it leaves behind, and the button row
    // starts from its help button.
    AbstractView::subRedraw();
    restoreFreeArea();
    updateButtons();
}

void AlphabetView::updateButtons() {
    addEraseButton();
    const struct { int tag; const char* off; const char* on; } toggles[] = {
        {kSizeToggleTag, "resize-alphabet-off.png", "resize-alphabet-on.png"},
        {kRotationToggleTag, "rotate-alphabet-off.png", "rotate-alphabet-on.png"},
    };
    for (const auto& t : toggles) {
        // The old node goes before its successor comes, so a tag never finds a leftover from the
        // last redraw.
        QoHelpNodes::removeByTag(this, t.tag);
        QoTwoStateButton* toggle = addToggleButton(t.tag, t.off, t.on);
        if (!toggle) {
            eng::log("QOERROR::AlphabetView::updateButtons no toggle %s", t.off);
            continue;
        }
        toggle->setVisible(true);
    }
    addTrashPicture("trash.png", kTrashTag);
    // The lit picture lies exactly over the plain one and starts hidden; highlighting only swaps
    // which of the two is visible.
    if (eng::Sprite* lit = addTrashPicture("trash-highlight.png", kTrashHighlightTag)) lit->setVisible(false);
    addReadAloudButton();
    // Once all are there: each place depends on its neighbours and on the bin.
    for (int tag : {kTrashTag, kEraseButtonTag, kSizeToggleTag, kRotationToggleTag, kReadAloudButtonTag})
        if (eng::Node* node = getChildByTag(tag)) node->setPosition(positionToShowSubViewButton(tag));
    if (eng::Node* lit = getChildByTag(kTrashHighlightTag)) lit->setPosition(positionToShowSubViewButton(kTrashTag));

    VoModel* model = VoModel::shared();
    // Help comes unasked once, as recorded in the model, and not if it was already requested on
    // this screen. Otherwise it returns only when a redraw interrupted it. The record is made when
    // the help is scheduled, not when it appears.
    const bool firstTime = !_helpRequested && !model->hasShowAutoHelpforAlphabet();
    if (!firstTime && !_helpWasShown) return;
    if (firstTime) model->setDidShowAutoHelpforAlphabet();
    _helpWasShown = false;
    // A second request within the 2.5 s restarts the wait under the same key instead of leaving
    // two calls pending.
    unschedule(kAutoHelpKey);
    scheduleOnce([this](float) { showHelp(); }, 2.5f, kAutoHelpKey);
}

void AlphabetView::addReadAloudButton() {
    addToolbarButton("read-aloud.png", kReadAloudButtonTag, [this] { readAloud(); });
}

void AlphabetView::addEraseButton() {
    addToolbarButton("erase.png", kEraseButtonTag, [this] { eraseCallback(); });
}

void AlphabetView::addToolbarButton(const std::string& picture, int tag, std::function<void()> action) {
    // The action is captured by copy because it runs on a later tap, when the parameter no longer
    // exists.
    QoButton* button = addMenuButton(picture, tag, 1000, QO_BT_ScaleBasicAlt, [this, action] {
        hideHelp();
        action();
    });
    if (!button) eng::log("QOERROR::AlphabetView::addToolbarButton no %s", picture.c_str());
}

eng::Sprite* AlphabetView::addTrashPicture(const std::string& file, int tag) {
    // The old picture goes even if the new one cannot be loaded. Code that looks for the bin
    // therefore tests for null, and the row then has no limit on its right.
    QoHelpNodes::removeByTag(this, tag);
    eng::Sprite* picture = eng::Sprite::create(file);
    if (!picture) {
        eng::log("QOERROR::AlphabetView::updateButtons no %s", file.c_str());
        return nullptr;
    }
    // positionToShowSubViewButton assumes this same scale for any node that is not a QoButton.
    // Change both together, or the bin's distance from the edges will be off.
    picture->setScale(QoDevice::shared()->basicButtonScaledHeight(false));
    addChild(picture, 2, tag);
    return picture;
}

// Works leftwards by recursion: read aloud asks for the rotation toggle's place, that for the size
// toggle's, that for the erase button's. A missing node or left neighbour gives (0, 0). With q =
// 10 and a left neighbour 80 wide on screen at x 200, the next centre is 200 + 20 + 80 = 300,
// which leaves a gap of 2q between buttons of equal width.
eng::Vec2 AlphabetView::positionToShowSubViewButton(int tag) {
    eng::Node* node = getChildByTag(tag);
    if (!node) return {};
    const auto* button = dynamic_cast<const QoButton*>(node);
    // The resting scale, not the current one, so a button caught in mid-animation does not shift
    // the row.
    const float s = button ? button->restingScale() : QoDevice::shared()->basicButtonScaledHeight(false);
    const eng::Size own = node->getContentSize();
    const float q = QoDevice::shared()->getPadding() * 0.25f;
    if (tag == kTrashTag) {
        const eng::Vec2 o = origin();
        // Top right corner, q from both edges: in a window 1000 wide from x 0, with q 10 and a bin
        // 80 wide on screen, the centre is at 1000 − (10 + 40) = 950.
        return {o.x + winSize().width - (q + s * own.width / 2), o.y + winSize().height - (q + s * own.height / 2)};
    }
    // The rest of the row follows the help button: erase, size toggle, rotation toggle, read aloud.
    if (tag == kEraseButtonTag) return erasePlace(s, own, q);
    const int leftTag = tag == kSizeToggleTag ? kEraseButtonTag
                        : tag == kRotationToggleTag ? kSizeToggleTag
                        : tag == kReadAloudButtonTag ? kRotationToggleTag
                                                     : 0;
    eng::Node* left = leftTag ? getChildByTag(leftTag) : nullptr;
    if (!left) return {};
    const eng::Vec2 p = positionToShowSubViewButton(leftTag);
    const eng::Vec2 inRow(p.x + 2 * q + s * left->getContentSize().width, p.y);
    eng::Node* bin = getChildByTag(kTrashTag);
    // The toggles take their row place untested, since erasePlace chose the row by their widths.
    // Only the last button may still have to leave it.
    if (tag != kReadAloudButtonTag || !bin) return inRow;
    // No room left of the bin (or of the window's edge on a second row): the last button goes under the bin.
    const eng::Vec2 b = positionToShowSubViewButton(kTrashTag);
    const float binHalf = bin->getBoundingBox().size.width / 2;
    // y grows upwards, so a neighbour lower than the help button means the second row, which runs
    // past the bin to the window's edge.
    const bool secondRow = p.y < positionToShowButton(kHelpButtonTag).y;
    const float end = secondRow ? origin().x + winSize().width : b.x - binHalf;
    // With the bin centred at 950 and 40 to each side, end is 910. A button 80 wide with q 10
    // stays in the row at centre 860 (860 + 40 + 10 = 910) and goes under the bin at 861.
    if (inRow.x + s * own.width / 2 + q <= end) return inRow;
    const float underBin = b.y - bin->getBoundingBox().size.height / 2 - q - s * own.height / 2;
    // On a second row the lower of the two heights wins, so the button clears both the bin and the
    // row.
    return {b.x, secondRow ? std::min(underBin, p.y - s * (left->getContentSize().height + own.height) / 2 - 2 * q)
                           : underBin};
}

// After the help button when erase and the two toggles fit left of the bin; else they start a
// second row under the back button (a phone held upright).
eng::Vec2 AlphabetView::erasePlace(float s, const eng::Size& own, float q) {
    eng::Node* help = getChildByTag(kHelpButtonTag);
    if (!help) {
        eng::log("no help button ?");
        return {};
    }
    const eng::Vec2 h = positionToShowButton(kHelpButtonTag);
    const eng::Vec2 inRow(h.x + 2 * q + s * help->getContentSize().width, h.y);
    eng::Node* bin = getChildByTag(kTrashTag);
    if (!bin) return inRow;
    // Starts at the erase button's left edge and adds each button's width and a gap; missing
    // buttons take no room. From 300, three buttons of 80 with q 10 give 600, while the last one
    // ends at 580. Taking q off leaves 590, so the bin must begin at 590 or further right.
    float right = inRow.x - s * own.width / 2;
    for (int t : {kEraseButtonTag, kSizeToggleTag, kRotationToggleTag})
        if (const eng::Node* n = getChildByTag(t)) right += s * n->getContentSize().width + 2 * q;
    const float binLeft = positionToShowSubViewButton(kTrashTag).x - bin->getBoundingBox().size.width / 2;
    if (right - q <= binLeft) return inRow;
    // Under the first row, whose buttons are as tall as the help button.
    const float rowHeight = help->getContentSize().height;
    return {origin().x + q + s * own.width / 2, h.y - s * (rowHeight + own.height) / 2 - 2 * q};
}

void AlphabetView::letterTypeMenuCallback(eng::Ref* sender) {
    AbstractView::letterTypeMenuCallback(sender);
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    if (node->getTag() == kRotationToggleTag) {
        // The button's look and the flag must change together: the flag is what isRotAnimated and
        // isSizeAnimated report, the button only shows it.
        setToggleButtonSelected(kRotationToggleTag, !_rotAnimated);
        _rotAnimated = !_rotAnimated;
    } else if (node->getTag() == kSizeToggleTag) {
        setToggleButtonSelected(kSizeToggleTag, !_sizeAnimated);
        _sizeAnimated = !_sizeAnimated;
    }
}

void AlphabetView::showHelpSprites() {
    // Set before anything can return early: it makes the next touch close the help and stops
    // updateButtons from counting a later redraw as the first time.
    _helpRequested = true;
    AbstractView::showHelpSprites();
    eng::Node* layer = getChildByTag(kHelpLayerTag);
    if (!layer || getChildByTag(kGoBackQuestionTag)) return;  // no bubbles over the go-back question
    QoDevice* device = QoDevice::shared();
    const bool portrait = device->isPortraitLayout();
    // d is negative, so multiples of it lead downwards from a tip: 4 * d is 200 down in portrait
    // and 140 in landscape. o takes a little of that back in portrait.
    const float d = portrait ? -50.f : -35.f;
    const float o = portrait ? 25.f : 0.f;
    const eng::Vec2 origin = this->origin();
    const float w = device->sizeWidth(), h = device->sizeHeight();
    auto below = [this](int tag) {  // the point under a button, where its arrow points
        eng::Node* node = getChildByTag(tag);
        const eng::Vec2 p = positionToShowSubViewButton(tag);
        return node ? eng::Vec2(p.x, p.y - node->getBoundingBox().size.height / 2 - 10) : p;
    };
    // The resize label hangs under the rotation toggle, not under its own button, and higher than
    // the rotation label, so the two are staggered.
    const eng::Vec2 rotationAt = positionToShowSubViewButton(kRotationToggleTag);
    const eng::Vec2 clear = below(kEraseButtonTag), size = below(kSizeToggleTag), read = below(kReadAloudButtonTag);
    eng::Vec2 bin = below(kTrashTag), binLabel = bin + eng::Vec2(0, 4 * d);
    eng::Node* trash = getChildByTag(kTrashTag);
    eng::Node* reader = getChildByTag(kReadAloudButtonTag);
    if (trash && reader && reader->getPositionY() < trash->getPositionY()) {
        // The read-aloud button stands under the bin: the bin's arrow comes from its left.
        const eng::Vec2 b = positionToShowSubViewButton(kTrashTag);
        bin = eng::Vec2(b.x - trash->getBoundingBox().size.width / 2 - 10, b.y);
        binLabel = bin + eng::Vec2(2 * d, 3 * d);
    }
    // Pointed at from below like the rest of the row: the read-aloud button may stand beside it.
    const eng::Vec2 turn = below(kRotationToggleTag);
    const eng::Vec2 drag(origin.x + 0.29f * w, origin.y + 0.4f * h);
    struct Bubble { const char* text; bool arrow; eng::Vec2 tip, label; float delay; bool right; };
    // The labels are only wishes: the placer may move each bubble that has an arrow. The last
    // field makes the text end at its place instead of being centred there.
    const Bubble bubbles[] = {
        {"Drag a letter to the bin to remove it", true, bin, binLabel, 0, true},
        {"Clear", true, clear, clear + eng::Vec2(-d, 3 * d + o), 0, false},
        {"Rotation Animation Toggle", true, turn, turn + eng::Vec2(0, 4 * d + o), 0, false},
        {"Resize Animation Toggle", true, size, rotationAt + eng::Vec2(0, 2 * d + o), 0, false},
        {"Animations are off by default\nWhen on, animations are displayed upon touching a letter continuously", false,
         {}, origin + eng::Vec2(0.5f * w, 0.5f * h), 0.2f, false},
        {"Drag letters to add new ones", true, drag, drag + eng::Vec2(0, 4 * d + 3 * o), 0, false},
        {"Read the letters aloud", true, read, read + eng::Vec2(0, 6 * d), 0, false},
    };
    const float right = origin.x + winSize().width;
    // Each bubble goes to the free place nearest the one asked for, off the buttons and the bin.
    HelpBubblePlacer placer(eng::Rect(origin, winSize()), helpKeepClear());
    // Bubbles the base has already put on the layer count as taken, so the new ones keep off them.
    for (eng::Node* child : layer->getChildren())
        if (auto* menuBubble = dynamic_cast<QoHelpNodeArrow*>(child)) placer.occupy(HelpBubblePlacer::boxOf(menuBubble));
    // The bubble without an arrow takes its place first; the others keep off it.
    std::vector<const Bubble*> order;
    for (const Bubble& b : bubbles)
        if (!b.arrow) order.push_back(&b);
    for (const Bubble& b : bubbles)
        if (b.arrow) order.push_back(&b);
    for (const Bubble* b : order) {
        std::string text = QoLocalization::getString(b->text, "");
        QoHelpNodeArrow* bubble = nullptr;
        if (!b->arrow) {
            if ((bubble = QoHelpNodeArrow::create(text, b->label))) placer.occupy(HelpBubblePlacer::boxOf(bubble));
        } else {
            // The probe is only measured and never joins the layer; the placer builds the bubble
            // that is shown. In a window from 0 to 320, a panel from 250 to 340 sticks out, so
            // "Read the letters aloud" is broken into four lines before placing.
            QoHelpNodeArrow* probe = QoHelpNodeArrow::createWithArrow(text, b->label, b->tip);
            if (probe && b->right) probe->setRight();
            eng::Node* panel = probe ? probe->getChildByTag(QoHelpNodeArrow::kPanelTag) : nullptr;
            // On a narrow window a bubble would run off an edge: one word a line.
            if (panel && (panel->getBoundingBox().getMaxX() > right || panel->getBoundingBox().getMinX() < origin.x))
                std::replace(text.begin(), text.end(), ' ', '\n');
            bubble = placer.place(text, b->tip, b->label - b->tip, 0,
                                  b->right ? HelpBubblePlacer::Text::EndsThere : HelpBubblePlacer::Text::Centred);
        }
        // A bubble that could not be made is left out and the others still appear.
        if (!bubble) continue;
        layer->addChild(bubble, 10);
        bubble->showWithDelay(b->delay);
    }
}

std::vector<eng::Rect> AlphabetView::helpKeepClear() {
    std::vector<eng::Rect> keep = toolbarBoxes();
    // toolbarBoxes leaves the bin out because letters may be dropped there, but a bubble must not
    // cover it.
    if (eng::Node* bin = getChildByTag(kTrashTag)) keep.push_back(bin->getBoundingBox());
    return keep;
}
