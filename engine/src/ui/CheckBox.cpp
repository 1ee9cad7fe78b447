// CheckBox pictures and the toggle on a tap released inside.
#include "engine/ui/CheckBox.h"

#include "engine/Create.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace eng {
namespace ui {

// Stacks up to five sprites, backgrounds at order 0 and crosses at order 1, and switches their
// visibility to match the state. show() works out the visible pair from the enabled, pressed and
// selected flags, and the press-state hooks call it. A tap goes through releaseUpEvent(), which
// flips the selection and then tells the callback.
CheckBox* CheckBox::create(const std::string& background, const std::string& backgroundSelected,
                           const std::string& cross, const std::string& backgroundDisabled,
                           const std::string& crossDisabled) {
    CheckBox* box = new CheckBox();
    return finishCreate(box, box->init(background, backgroundSelected, cross, backgroundDisabled, crossDisabled));
}

Sprite* CheckBox::addPicture(const std::string& file, int z) {
    if (file.empty()) return nullptr;
    Sprite* picture = Sprite::create(file);
    if (!picture) {
        log("CheckBox: missing picture %s", file.c_str());
        return nullptr;
    }
    addChild(picture, z);
    return picture;
}

bool CheckBox::init(const std::string& background, const std::string& backgroundSelected,
                    const std::string& cross, const std::string& backgroundDisabled,
                    const std::string& crossDisabled) {
    if (!Widget::init()) return false;
    _background = addPicture(background, 0);
    // The plain background is required: it gives the size and is what show() falls back to. The
    // other four may be null.
    if (!_background) return false;
    _backgroundSelected = addPicture(backgroundSelected, 0);
    _backgroundDisabled = addPicture(backgroundDisabled, 0);
    _cross = addPicture(cross, 1);
    _crossDisabled = addPicture(crossDisabled, 1);
    const Size size = _background->getContentSize();
    setContentSize(size);
    for (Sprite* s : {_background, _backgroundSelected, _backgroundDisabled, _cross, _crossDisabled})
        if (s) s->setPosition(size.width / 2, size.height / 2);
    setTouchEnabled(true);
    // Newly added sprites would otherwise all be visible together until the first press.
    show(false);
    return true;
}

// Changes the look without calling the callback; that happens just in releaseUpEvent().
void CheckBox::setSelected(bool selected) {
    if (_selected == selected) return;
    _selected = selected;
    updatePressState();
}

// Disabled wins over pressed. The cross has no pressed variant, so a selected, disabled box
// without a disabled cross shows the plain one.
void CheckBox::show(bool pressed) {
    const bool enabled = isEnabled();
    // Fall back to the plain background when a variant picture is absent.
    Sprite* back = !enabled && _backgroundDisabled ? _backgroundDisabled
                   : pressed && _backgroundSelected ? _backgroundSelected
                                                    : _background;
    for (Sprite* s : {_background, _backgroundSelected, _backgroundDisabled})
        if (s) s->setVisible(s == back);
    Sprite* cross = !enabled && _crossDisabled ? _crossDisabled : _cross;
    for (Sprite* s : {_cross, _crossDisabled})
        if (s) s->setVisible(_selected && s == cross);
}

void CheckBox::onPressStateChangedToNormal() { show(false); }
void CheckBox::onPressStateChangedToPressed() { show(true); }
void CheckBox::onPressStateChangedToDisabled() { show(false); }

void CheckBox::releaseUpEvent() {
    setSelected(!_selected);
    // The copy keeps the function alive while it runs, even if it sets another callback on the
    // box. The flip has already happened, so a box that was off reports SELECTED.
    EventCallback cb = _eventCallback;
    if (cb) cb(this, _selected ? EventType::SELECTED : EventType::UNSELECTED);
    Widget::releaseUpEvent();
}

}  // namespace ui
}  // namespace eng
