// QoKeyboard: the edit box, its backing and the delegate's cleaning of the text.
#include "toolkit/QoKeyboard.h"

#include "engine/Create.h"
#include "platform/QoDevice.h"
#include "toolkit/QoLayerColor.h"

// Wraps the engine's edit box and keeps its own copy of the text. Each change travels from
// editBoxTextChanged to updateTexte, where the delegate first cleans it and is then told the
// result. The owner sets the delegate after creation, since initKeyboard only fills the field.
QoKeyboard* QoKeyboard::create(const eng::Size& size, const std::string& text, const std::string& placeholder,
                               int maxLength) {
    auto* field = new QoKeyboard();
    return eng::finishCreate(field, field->initKeyboard(size, text, placeholder, maxLength));
}

bool QoKeyboard::initKeyboard(const eng::Size& size, const std::string& text, const std::string& placeholder,
                              int maxLength) {
    if (!eng::Node::init()) return false;
    _size = size;
    _text = text;
    _previousText = text;
    _placeholder = placeholder;
    _maxLength = maxLength;
    setContentSize(size);
    QoLayerColor* backing = QoLayerColor::create({255, 255, 255, 155}, size.width, size.height);
    if (!backing) return false;
    backing->setPosition(0, 0);
    addChild(backing, kBackingZ);

    _editBox = eng::ui::EditBox::create(size, "qoui/qo-cuikit-square9.png");
    if (!_editBox) return false;
    _editBox->setFontSize(20);
    _editBox->setFontColor({0, 0, 0});
    _editBox->setMaxLength(maxLength);
    _editBox->setPlaceHolder(placeholder);
    _editBox->setPlaceholderFontSize(QoDevice::shared()->getFontSize() * 0.8f);
    _editBox->setText(text);
    // A limit of 259 forces a single line; 260 leaves the box in its default mode.
    if (maxLength < kSingleLineLimit) _editBox->setInputMode(eng::ui::EditBox::InputMode::SINGLE_LINE);
    // Registered after the starting text is set, so filling the field does not reach updateTexte.
    _editBox->setDelegate(this);
    _editBox->setPosition(20 + size.width / 2, size.height / 2);
    addChild(_editBox, kEditBoxZ);
    return true;
}

void QoKeyboard::updateTexte(const std::string& newText) {
    if (_delegate) {
        // Stored before keyBoardDidWrite, so a delegate calling getTexte from there already reads
        // the cleaned form.
        _text = _delegate->cleanedChar(this, newText);
        _delegate->keyBoardDidWrite(this, _text);
    }
    _previousText = _text;
}

void QoKeyboard::safelyClose() {
    // Hidden but not removed, so getEditBox and the kept text remain usable.
    if (_editBox) _editBox->setVisible(false);
}

void QoKeyboard::editBoxTextChanged(eng::ui::EditBox*, const std::string& text) { updateTexte(text); }
