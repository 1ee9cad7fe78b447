// QoUserEdit: the name field, Save and the two-step Delete.
#include "profiles/QoUserEdit.h"

#include "app/AppMapper.h"
#include "engine/Create.h"
#include "engine/Log.h"
#include "platform/QoDevice.h"
#include "platform/QoHelp.h"
#include "platform/QoStr.h"
#include "toolkit/QoButton.h"
#include "toolkit/QoMessageToast.h"

namespace {
// The code point of one UTF-8 letter (as QoStr::lettersOfWord gives them); 0 when unreadable.
char32_t codePoint(const std::string& letter) {
    // The step through unsigned char keeps bytes from 0x80 up from being sign-extended where char
    // is signed, which would spoil the bits combined below.
    const auto b = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(letter[i])); };
    // The byte count picks the layout, and the masks strip the marker bits. E2 82 AC gives 2 <<
    // 12, 2 << 6 and 0x2C, together 0x20AC. The 0 for other lengths lies in no range of isEmoji,
    // so such a letter is kept.
    switch (letter.size()) {
        case 1: return b(0);
        case 2: return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
        case 3: return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
        case 4: return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
        default: return 0;
    }
}

// Pictographs, symbols drawn as emoji, and what joins or dresses them (selectors, skin tones, tags).
bool isEmoji(char32_t c) {
    // Joiners and selectors count as emoji themselves, so removing a pictograph leaves no
    // invisible remains in the name. A keycap made of "1", U+FE0F and U+20E3 leaves the plain "1".
    return (c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x2600 && c <= 0x27BF) || (c >= 0x2B00 && c <= 0x2BFF) ||
           (c >= 0x2300 && c <= 0x23FF) || c == 0x200D || c == 0x20E3 || (c >= 0xFE00 && c <= 0xFE0F) ||
           (c >= 0xE0020 && c <= 0xE007F);
}
}  // namespace

// The flags are set before the init call, so whatever it builds already sees them: _isNew decides
// the rows and _isRoot the wording and effect of Delete.
QoUserEdit* QoUserEdit::createNewUser(const eng::Size& size, bool asSubView, QO_Scroll_View_Type type,
                                      const std::string& title, bool parentCheck) {
    auto* editor = new QoUserEdit();
    editor->_isNew = true;
    editor->_isRoot = false;
    return eng::finishCreate(editor, editor->initAsSubViewAndType(size, asSubView, type, title, parentCheck));
}

// _name stays the key under which the user is found for renaming and deleting, while _editedName
// holds the draft. They start equal, so saving an untouched name renames nothing.
QoUserEdit* QoUserEdit::createEditUser(const eng::Size& size, bool asSubView, QO_Scroll_View_Type type,
                                       const std::string& title, bool parentCheck, const std::string& userName,
                                       bool isRoot) {
    auto* editor = new QoUserEdit();
    editor->_name = userName;
    editor->_editedName = userName;
    editor->_isRoot = isRoot;
    return eng::finishCreate(editor, editor->initAsSubViewAndType(size, asSubView, type, title, parentCheck));
}

// The keyboard is closed while this screen still stands, before the base class leaves it. Save and
// the confirmed deletion come through here too.
void QoUserEdit::back(bool rebuild) {
    if (_keyboard) _keyboard->safelyClose();
    QoScrollNode::back(rebuild);
}

// A new user has rows 0 to 2, three in all; an existing one has 0 to 4, with the delete header and
// row before the footer. kNoRow must equal no real index, because rebuildScrollView compares each
// row with _deleteRow first.
void QoUserEdit::rebuildIndex() {
    _nameHeaderRow = 0;
    _nameRow = 1;
    if (_isNew) {
        _deleteHeaderRow = _deleteRow = kNoRow;
        _footerRow = 2;
    } else {
        _deleteHeaderRow = 2;
        _deleteRow = 3;
        _footerRow = 4;
    }
    _rowCount = _footerRow + 1;
}

// Accepts a null button, so callers can pass a factory's result unchecked. The listener holds a
// plain pointer to this editor, so the button must not outlive it.
void QoUserEdit::addRightButton(eng::Node* cell, unsigned row, QoButton* button, void (QoUserEdit::*action)()) {
    if (!button) return;
    button->setPosition(QoHelp::cellDecoratorPositionAtRight(cell->getContentSize(), button->getBoundingBox().size));
    button->addClickEventListener([this, action](eng::Ref*) { (this->*action)(); });
    cell->addChild(button, kButtonZ, static_cast<int>(row));
}

void QoUserEdit::rebuildScrollView() {
    QoScrollNode::rebuildScrollView();
    // Forgets the field of the earlier rows; the pointer is set again only when the name row is
    // built, so other methods must expect null.
    _keyboard = nullptr;
    buildRows([this](QoCellLayout* cell, unsigned row) {
        std::string text;
        QO_CellLayout_Type kind = QO_Cell_Plain;
        if (row == _deleteRow) {
            text = AppMapper::localized(_isRoot ? "Delete Associated Reports" : "Delete User and Associated Reports");
            // The same row serves both steps: the first button only asks, and after the reload the
            // warning button in its place carries out the deletion.
            if (_deletionAsked)
                addRightButton(cell, row, QoButton::warningButtonWithTitle(AppMapper::localized("Delete"), eng::Size::ZERO),
                               &QoUserEdit::didConfirmDeletion);
            else
                addRightButton(cell, row, QoButton::buttonWithTitle(AppMapper::localized("Delete"), QO_BT_Default),
                               &QoUserEdit::askForDeletion);
        } else if (row == _nameRow) {
            const eng::Size size = cell->getContentSize();
            _keyboard = QoKeyboard::create({size.width - 2 * QoDevice::shared()->getPadding(), size.height},
                                           _editedName, AppMapper::localized("Enter Name"), kMaxLetters + 1);  // one more: a cut is seen
            if (_keyboard) {
                _keyboard->setDelegate(this);
                _keyboard->setPosition(0, 0);
                cell->addChild(_keyboard, kFieldZ, kFieldTag);
            }
        } else if (isHeaderAtIndex(row)) {
            kind = QO_Cell_Header;
            if (row == _nameHeaderRow) {
                text = AppMapper::localized("User Name");
                addRightButton(cell, row, QoButton::buttonWithTitle(AppMapper::localized("Save"), QO_BT_Default), &QoUserEdit::save);
            }
        } else if (row == _footerRow) {
            kind = QO_Cell_Footer;
        }
        cell->updateCell(row, text, kind);
    });
}

// Emoji are skipped before the limit is checked, so they use up no room. With maxLetters 3, "ab",
// an emoji and "cd" give "abc" with both flags set: the emoji is passed over, c fills the name and
// d marks the cut.
QoUserEdit::CleanName QoUserEdit::cleanName(const std::string& typed, int maxLetters) {
    CleanName clean;
    int letters = 0;
    for (const std::string& letter : QoStr::lettersOfWord(typed)) {
        if (isEmoji(codePoint(letter))) {
            clean.hadEmoji = true;
            continue;
        }
        // Tested before the letter is added, so a name of exactly maxLetters letters is not
        // reported as cut. Leaving the loop here also means that an emoji further on goes
        // unreported.
        if (letters == maxLetters) {
            clean.wasCut = true;
            break;
        }
        clean.text += letter;
        ++letters;
    }
    return clean;
}

std::string QoUserEdit::cleanedChar(QoKeyboard* keyboard, const std::string& text) {
    const CleanName clean = cleanName(text, kMaxLetters);
    // The field shows the name that will be kept, so what was left out is seen to go.
    if (clean.text != text && keyboard && keyboard->getEditBox()) keyboard->getEditBox()->setText(clean.text);
    // The flag is set with the first notice, so further emoji are still removed but bring up no
    // second toast. The notice about length works the same way with its own flag.
    if (clean.hadEmoji && !_toldEmoji) {
        _toldEmoji = true;
        QoMessageToast::showInRunningScene(AppMapper::localized("No emoji in a name"),
                                           AppMapper::localized("A name is written in letters, digits and signs: the emoji was left out."));
    }
    if (clean.wasCut && !_toldCut) {
        _toldCut = true;
        QoMessageToast::showInRunningScene(
            AppMapper::localized("The name is full"),
            QoStr::replace(AppMapper::localized("A name holds at most %s letters: the rest was left out."), "%s",
                           std::to_string(kMaxLetters)));
    }
    return clean.text;
}

// Deletes nothing: it sets the flag and reloads, so the rows are built again with the confirming
// button.
void QoUserEdit::askForDeletion() {
    if (_done) return;
    _deletionAsked = true;
    reload();
}

// _done is shared with save, so only one of the two takes effect, and only once, even if a button
// is pressed again while the screen closes.
void QoUserEdit::didConfirmDeletion() {
    if (_done || QoHelp::stringEquals(_name, "")) return;
    _done = true;
    // The root user keeps its entry and loses only its reports, as its row's text says.
    if (!_isRoot) AppMapper::deleteUser(_name);
    AppMapper::deleteReports(_name);
    back(false);
}

void QoUserEdit::save() {
    if (_done) return;
    _done = true;
    // A blank-only name is no name: it becomes the default one.
    if (QoHelp::stringEquals(QoHelp::trim(_editedName), "")) _editedName = AppMapper::localized("User");
    // A new user also becomes the current one. For an existing user an unchanged draft skips the
    // call. Blanks around a name are passed on as typed, since the trim above serves only the test
    // for an empty name.
    if (_isNew) AppMapper::addUserAndIsCurrentUser(_editedName, true);
    else if (_editedName != _name) AppMapper::updateUserName(_name, _editedName);
    back(false);
}
