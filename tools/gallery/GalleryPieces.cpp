// The gallery's scenes: every toolkit piece in the states the screens use.
#include "GalleryPieces.h"

#include "engine/Create.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/ui/CheckBox.h"
#include "platform/QoDevice.h"
#include "toolkit/QoButton.h"
#include "toolkit/QoColors.h"
#include "toolkit/QoComplexButton.h"
#include "toolkit/QoHelpNodeArrow.h"
#include "toolkit/QoKeyboard.h"
#include "toolkit/QoModalNode.h"
#include "toolkit/QoMultiButton.h"
#include "toolkit/QoNodeMaker.h"
#include "toolkit/QoPopupNode.h"
#include "toolkit/QoToastNode.h"
#include "toolkit/QoTooStretchedMessage.h"
#include "toolkit/QoTwoStateButton.h"
#include "toolkit/QoViewNode.h"

namespace {

const eng::Color4B kBackdrop{236, 226, 196, 255};
const char* const kAddPicture = "qoui/qo-add.png";

// Asked for at each call and not kept, because the gallery draws the same pieces at 1024 x 768 and
// then at 1920 x 1080.
eng::Vec2 origin() { return QoDevice::shared()->getOrigin(); }
eng::Size win() { return QoDevice::shared()->getWinSize(); }
/// A point at fractions of the visible area.
eng::Vec2 at(float fx, float fy) { return origin() + eng::Vec2(win().width * fx, win().height * fy); }

// Depth -1 keeps the colour behind everything a piece adds later: captions at 5, controls at 1000
// and views from 6000 up.
eng::Scene* backdrop() {
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(eng::LayerColor::create(kBackdrop), -1);
    return scene;
}

// The position is in the parent's own coordinates: pieces pass at() for a scene, but fractions of
// the content size for a panel. The scale multiplies the device's font size, so captions follow
// the screen.
void caption(eng::Node* parent, const std::string& text, const eng::Vec2& where, float scale = 0.7f) {
    eng::Label* label = QoNodeMaker::labelWithSize(eng::Size::ZERO, text, QoDevice::shared()->getFontSize() * scale,
                                                   QO_DARK_COLOR);
    label->setPosition(where);
    parent->addChild(label, 5);
}

/// A few controls behind a view, so the dimming shows.
eng::Scene* busyBackdrop() {
    // Everything here stays below depth 6000, where the views are added, so a view covers these
    // controls. The buttons stand at 0.2, 0.4, 0.6 and 0.8 of the width.
    eng::Scene* scene = backdrop();
    const char* titles[] = {"Level 1", "Level 2", "Level 3", "Themes"};
    for (int i = 0; i < 4; ++i) {
        QoButton* b = QoButton::buttonWithTitleAndSize(titles[i], {200, 60}, QO_BT_Default);
        // A control that could not be made is left out and the rest of the scene is still drawn;
        // the other pieces follow the same rule.
        if (!b) continue;
        b->setPosition(at(0.2f + 0.2f * i, 0.12f));
        scene->addChild(b, 1000);
    }
    caption(scene, "Home screen behind the view", at(0.5f, 0.93f), 1.0f);
    return scene;
}

// ---- buttons ------------------------------------------------------------------------

QoButton* kindButton(int kind) {
    // Kinds with a picture need their own factory, while the remaining kinds differ just in the
    // type passed to the titled one. The number is cast straight to QO_BT_Type, so it must be one
    // of that enum's values.
    switch (kind) {
        case QO_BT_ImageLeft:
        case QO_BT_SegmentImageLeft:
            return QoButton::createWithTitleAndImage("Add", kAddPicture, eng::Size::ZERO, QO_BT_Type(kind));
        case QO_BT_ImageAlone: return QoButton::createWithImageAlone(kAddPicture, eng::Size::ZERO);
        default: return QoButton::buttonWithTitleAndSize("Button", {170, 44}, QO_BT_Type(kind));
    }
}

eng::Scene* buttons() {
    eng::Scene* scene = backdrop();
    // The row index k is also passed to kindButton as the type, so these names must stay in the
    // order of the QO_BT_Type values or the captions will label the wrong buttons.
    const char* kinds[] = {"Default", "Inverse", "Warning", "Clear", "ImageLeft", "ImageAlone", "Segment",
                           "SegmentImageLeft"};
    const char* states[] = {"normal", "pressed", "selected", "disabled"};
    for (int s = 0; s < 4; ++s) caption(scene, states[s], at(0.32f + 0.19f * s, 0.95f));
    for (int k = 0; k < 8; ++k) {
        // Eight rows run from 0.87 down to 0.10 of the height, which leaves the top for the state
        // names. A ninth row would fall below the visible area, at -0.01.
        const float y = 0.87f - k * 0.11f;
        caption(scene, kinds[k], at(0.11f, y));
        for (int s = 0; s < 4; ++s) {
            QoButton* b = kindButton(k);
            if (!b) continue;
            b->setScaleType(QO_BT_ScaleNone);
            b->setPosition(at(0.32f + 0.19f * s, y));
            scene->addChild(b, 1000);
            // No touches arrive in the gallery, so each state is set by hand, with column 0 left
            // as created. The indexes must match the order of the states array.
            if (s == 1) b->setHighlighted(true);
            if (s == 2) b->setSelected(true);
            if (s == 3) b->setEnabled(false);
        }
    }
    return scene;
}

eng::Scene* buttonFamily() {
    eng::Scene* scene = backdrop();
    caption(scene, "Two-state (off, on)", at(0.2f, 0.92f));
    for (int i = 0; i < 2; ++i) {
        QoTwoStateButton* toggle = QoTwoStateButton::create("qoui/qo-child-select-uncheck.png",
                                                            "qoui/qo-child-select-check.png");
        if (!toggle) continue;
        // The first copy is off and the second on, as the caption says; the check boxes below use
        // the same test.
        toggle->setSelected(i == 1);
        toggle->setPosition(at(0.12f + 0.16f * i, 0.8f));
        scene->addChild(toggle, 1000);
    }
    caption(scene, "Switch check box (off, on)", at(0.65f, 0.92f));
    for (int i = 0; i < 2; ++i) {
        if (eng::ui::CheckBox* box = QoNodeMaker::createCheckBox()) {
            box->setSelected(i == 1);
            box->setPosition(at(0.58f + 0.16f * i, 0.8f));
            scene->addChild(box, 1000);
        }
    }
    caption(scene, "Segmented, text (second selected)", at(0.5f, 0.66f));
    if (QoMultiButton* row = QoMultiButton::createWithText({"Capitals", "lower case", "cursive"}, {200, 50}, true, 1.0f)) {
        // Segments count from 0, so 1 is the second one named in the caption.
        row->setButtonSelected(1);
        row->setPosition(at(0.5f, 0.57f));
        scene->addChild(row, 1000);
    }
    caption(scene, "Segmented, pictures and titles", at(0.5f, 0.45f));
    if (QoMultiButton* row = QoMultiButton::createWithBoth({"One", "Two", "Three"}, {kAddPicture, kAddPicture, kAddPicture},
                                                          {180, 60}, true)) {
        row->setButtonSelected(0);
        row->setPosition(at(0.5f, 0.36f));
        scene->addChild(row, 1000);
    }
    caption(scene, "Complex button (rest, touched)", at(0.5f, 0.22f));
    for (int i = 0; i < 2; ++i) {
        QoComplexButton* close = QoComplexButton::createButton({60, 60}, "qoui/qo-table-close-circle.png",
                                                               "qoui/qo-table-close.png", QO_MAIN_UI_COLOR,
                                                               {255, 255, 255}, false);
        if (!close) continue;
        // Imitates a touch on the second copy by enlarging the overlay. The overlay is found by
        // its tag among the inner button's children, so their order does not matter.
        if (i == 1)
            for (eng::Node* overlay : close->getButton()->getChildren())
                if (overlay->getTag() == QoComplexButton::kOverlayTag) overlay->setScale(1.1f);
        close->setPosition(at(0.42f + 0.16f * i, 0.12f));
        scene->addChild(close, 1000);
    }
    return scene;
}

// ---- views ------------------------------------------------------------------------------

struct SamplePanel : QoViewNode {
    // Construction has two steps: the raw object is initialised, then finishCreate receives it
    // together with the init result and gives back the pointer to use.
    static SamplePanel* create(const std::string& title, bool parentCheck) {
        auto* p = new SamplePanel();
        return eng::finishCreate(p, p->initWithTitleAndDismissString(title, "Done", parentCheck));
    }
    // Positions are fractions of the content's own size, so one layout fits a panel of any size:
    // in content 600 wide the caption and the button are centred at 300.
    void rebuildView() override {
        eng::Node* content = getContentSprite(false, false);
        if (!content) return;
        const eng::Size size = content->getContentSize();
        caption(content, "The content of the panel is built here.", {size.width / 2, size.height * 0.65f}, 0.9f);
        if (QoButton* done = doDismissStringButton(content)) done->setPosition(size.width / 2, size.height * 0.25f);
        doBackButton();
    }
};

eng::Scene* view(bool parentCheck) {
    eng::Scene* scene = busyBackdrop();
    SamplePanel* panel = SamplePanel::create("Parents' settings", parentCheck);
    scene->addChild(panel, 6000);
    const eng::Size w = win();
    // The panel is at most 640 x 460 and otherwise leaves 48 in total on each axis. A window 1024
    // x 768 gives the full 640 x 460, while one 600 wide would give 552.
    panel->prepareLayoutWithSize({std::min(640.f, w.width - 48), std::min(460.f, w.height - 48)});
    // Without a parent check there is nothing to fill in. With one, fixed factors and one entered
    // figure make the picture show the same sum on each run.
    if (QoParentNode* check = panel->getParentCheck()) {
        check->setFactors(3, 4);
        check->didAddFigure(1);
    }
    return scene;
}

eng::Scene* modal() {
    eng::Scene* scene = busyBackdrop();
    if (QoModalNode* m = QoModalNode::create("Users and reports", true)) {
        scene->addChild(m, 6000);
        // The caption is added to the masked scroll area and centred by that area's size, not the
        // window's.
        const eng::Size area = m->getScrollMasked()->getContentSize();
        caption(m->getScrollMasked(), "(the list goes here)", {area.width / 2, area.height / 2}, 0.9f);
    }
    return scene;
}

eng::Scene* popup(bool withHeader) {
    eng::Scene* scene = busyBackdrop();
    const float p = QoDevice::shared()->getPadding();
    // One flag selects both variants: with a header the popup is of the left type and gets a
    // title, without one it is of the right type.
    QoPopupNode* pop = QoPopupNode::createPopup({p, p}, withHeader, withHeader ? QO_Popup_Left : QO_Popup_Right, "");
    if (!pop) return scene;
    if (withHeader) pop->setTitleReference("Settings");
    const eng::Size area = pop->getScrollMasked()->getContentSize();
    caption(pop->getScrollMasked(), "(the list goes here)", {area.width / 2, area.height / 2}, 0.9f);
    // The popup is filled before it joins the scene, and its depth is above the 6000 used by the
    // other views.
    scene->addChild(pop, 6050);
    return scene;
}

// ---- toast, text field, help, warning -------------------------------------------------------

struct SampleToast : QoToastNode {
    static SampleToast* create() {
        auto* t = new SampleToast();
        const bool ok = t->initQoToastNode(0.6f, 0.8f, false, false, "Pick a game", "qoui/qo-cuikit-rounded9top.png",
                                           "qoui/qo-cuikit-rounded9bot.png", QO_MAIN_UI_COLOR, {255, 255, 255}, {0, 0, 0});
        // resetDraw must wait until finishCreate has accepted the toast, because a failed init
        // leaves no object to draw.
        if (!eng::finishCreate(t, ok)) return nullptr;
        t->resetDraw();
        return t;
    }
};

eng::Scene* toast() {
    eng::Scene* scene = busyBackdrop();
    if (SampleToast* t = SampleToast::create()) {
        // Placed one window height below the visible origin, then added to the scene, then told to
        // show itself. The piece's 0.8 seconds of settling let that finish before the shot.
        t->setPosition(origin() - eng::Vec2(0, win().height));
        scene->addChild(t, 6000);
        t->selfShow();
    }
    return scene;
}

eng::Scene* textField() {
    eng::Scene* scene = backdrop();
    const char* captions[] = {"Empty: the placeholder", "With text"};
    const char* texts[] = {"", "Emma"};
    for (int i = 0; i < 2; ++i) {
        caption(scene, captions[i], at(0.5f, 0.75f - 0.3f * i));
        if (QoKeyboard* field = QoKeyboard::create({400, 56}, texts[i], "Child's name", 20)) {
            // The 28 is half the field's height of 56.
            field->setPosition(at(0.5f, 0.62f - 0.3f * i) - eng::Vec2(220, 28));
            scene->addChild(field, 1000);
        }
    }
    return scene;
}

eng::Scene* helpArrows() {
    eng::Scene* scene = backdrop();
    // point places the bubble and arrow is what it points at. Giving both the same position asks
    // for a bubble without an arrow, as the first entry does.
    struct Bubble {
        const char* text;
        eng::Vec2 point, arrow;
    } bubbles[] = {
        {"Drag a letter onto the grid", at(0.5f, 0.5f), at(0.5f, 0.5f)},
        {"Tap to hear the word", at(0.3f, 0.8f), at(0.08f, 0.8f)},
        {"Next crossword", at(0.7f, 0.8f), at(0.93f, 0.8f)},
        {"Settings", at(0.25f, 0.25f), at(0.25f, 0.05f)},
        {"Letters", at(0.75f, 0.25f), at(0.9f, 0.4f)},
    };
    for (const Bubble& b : bubbles) {
        // The distance is compared with a small tolerance instead of testing floats for equality.
        // The first entry has distance 0 and takes the plain form; the second lies 0.22 of the
        // width from its target and gets an arrow.
        QoHelpNodeArrow* bubble = b.point.distance(b.arrow) < 0.001f
                                      ? QoHelpNodeArrow::create(b.text, b.point)
                                      : QoHelpNodeArrow::createWithArrow(b.text, b.point, b.arrow);
        if (!bubble) continue;
        scene->addChild(bubble, 6100);
        bubble->showWithDelay(0);
    }
    return scene;
}

eng::Scene* tooStretched() {
    eng::Scene* scene = busyBackdrop();
    // Depth 7000 puts the message above every other depth used by these pieces.
    if (QoTooStretchedMessage* message = QoTooStretchedMessage::create()) scene->addChild(message, 7000);
    return scene;
}

}  // namespace

std::vector<GalleryPiece> galleryPieces() {
    // Scenes are built when build is called, not here, so the list can be made before the screen
    // size is known. Lambdas fix the bool argument, as build takes none. The third value replaces
    // the default 0.6 seconds: the gallery runs 60 steps a second plus 2, so 0.1 gives 8 frames
    // and 0.8 gives 50. Names become file names and must be unique, or a later picture overwrites
    // an earlier one.
    return {
        {"buttons", buttons, 0.1f},
        {"button-family", buttonFamily, 0.1f},
        {"view", [] { return view(false); }},
        {"parent-check", [] { return view(true); }},
        {"modal", modal},
        {"popup", [] { return popup(true); }},
        {"popup-bare", [] { return popup(false); }},
        {"toast", toast, 0.8f},
        {"text-field", textField, 0.1f},
        {"help-arrows", helpArrows, 0.8f},
        {"too-stretched", tooStretched},
    };
}
