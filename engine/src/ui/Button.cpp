// Button pictures: three optional sprites (nine-slice or plain) kept centred on
// the content size; the press state picks which one shows and its zoom.
#include "engine/ui/Button.h"

#include "engine/Create.h"
#include "engine/Log.h"
#include "engine/NineSliceSprite.h"

namespace eng {
namespace ui {

// Builds a button from up to three sprites and shows one of them at a time. The load methods all
// go through replace(), which makes the sprite, swaps it into its slot, lays the pictures out and
// refreshes the press state. The press-state hooks end in showOnly(), falling back to the normal
// picture when a variant is absent. The normal picture is therefore the one that init() insists
// on.
Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    Button* button = new Button();
    return finishCreate(button, button->init(normal, pressed, disabled));
}

bool Button::init(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    // The results of the other two loads are ignored: a missing pressed or disabled picture is
    // logged and the button still works.
    if (!Widget::init() || !loadTextureNormal(normal)) return false;
    loadTexturePressed(pressed);
    loadTextureDisabled(disabled);
    setTouchEnabled(true);
    return true;
}

Sprite* Button::makePicture(const std::string& file) const {
    if (_scale9) return NineSliceSprite::create(file, _capInsets);
    return Sprite::create(file);
}

bool Button::replace(Sprite*& slot, std::string& name, const std::string& file, int z) {
    // The new picture is made before the old one is removed, so a missing file leaves the slot as
    // it was. An empty name empties the slot.
    Sprite* picture = file.empty() ? nullptr : makePicture(file);
    if (!file.empty() && !picture) {
        log("Button: missing picture %s", file.c_str());
        return false;
    }
    if (slot) Node::removeChild(slot, true);
    slot = picture;
    name = file;
    if (picture) Node::addChild(picture, z);
    layoutPictures();
    initRenderer();
    updatePressState();
    return true;
}

bool Button::loadTextureNormal(const std::string& file) {
    if (file.empty()) {
        log("Button: a normal picture is required");
        return false;
    }
    // The negative orders, -2 here and -1 for the variants, put the pictures behind children added
    // at 0 or above.
    return replace(_normal, _normalFile, file, -2);
}

bool Button::loadTexturePressed(const std::string& file) { return replace(_pressed, _pressedFile, file, -1); }

bool Button::loadTextureDisabled(const std::string& file) { return replace(_disabled, _disabledFile, file, -1); }

void Button::setScale9Enabled(bool enabled) {
    if (_scale9 == enabled) return;
    // Must change before the calls below, because makePicture() reads it to choose the kind of
    // sprite.
    _scale9 = enabled;
    // Remake the pictures in the other kind; the files were loaded once already.
    const std::string normal = _normalFile, pressed = _pressedFile, disabled = _disabledFile;
    if (!normal.empty()) replace(_normal, _normalFile, normal, -2);
    replace(_pressed, _pressedFile, pressed, -1);
    replace(_disabled, _disabledFile, disabled, -1);
}

void Button::setCapInsets(const Rect& insets) {
    _capInsets = insets;
    // The cast gives null for an empty slot and for a plain sprite, so both are skipped.
    for (Sprite* s : {_normal, _pressed, _disabled})
        if (auto* nine = dynamic_cast<NineSliceSprite*>(s)) nine->setCapInsets(insets);
    layoutPictures();
}

void Button::setContentSize(const Size& size) {
    // A plain picture dictates the size, so the request is ignored. If no normal picture exists
    // yet, the size is taken but the flag lets the first picture override it.
    if (!_normal || _scale9) {
        _sizeFromPicture = !_normal;
        Widget::setContentSize(size);
        layoutPictures();
    }
}

void Button::layoutPictures() {
    if (!_normal) return;
    // Without nine-slice, or before any size was asked, the picture gives the size.
    if (!_scale9 || _sizeFromPicture) Widget::setContentSize(_normal->getContentSize());
    const Size size = getContentSize();
    for (Sprite* s : {_normal, _pressed, _disabled}) {
        if (!s) continue;
        // Nine-slice pictures stretch to the button; plain ones keep their own size and are just
        // centred.
        if (_scale9) s->setContentSize(size);
        s->setPosition(size.width / 2, size.height / 2);
    }
}

void Button::showOnly(Sprite* shown, float scale) {
    for (Sprite* s : {_normal, _pressed, _disabled}) {
        if (!s) continue;
        s->setVisible(s == shown);
        // Hidden pictures go back to scale 1, so no zoom is left over when they show again.
        s->setScale(s == shown ? scale : 1.0f);
    }
}

void Button::onPressStateChangedToNormal() { showOnly(_normal, 1); }

// A _zoomScale of 0.1 draws the picture at 1.1 while pressed.
void Button::onPressStateChangedToPressed() { showOnly(_pressed ? _pressed : _normal, 1 + _zoomScale); }

void Button::onPressStateChangedToDisabled() { showOnly(_disabled ? _disabled : _normal, 1); }

}  // namespace ui
}  // namespace eng
