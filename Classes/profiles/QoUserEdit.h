// QoUserEdit: edits one user's name, creates a new user, or deletes a user
// with its reports (the root user: its reports only) in two steps. Changes go
// through AppMapper. Invariant: one action per editor: after Save or the
// confirmed Delete it only slides away, and a second tap does nothing.
#pragma once

#include <string>

#include "toolkit/QoCellLayout.h"
#include "toolkit/QoKeyboard.h"
#include "toolkit/QoScrollNode.h"

class QoButton;

class QoUserEdit : public QoScrollNode, public QoCellProtocol, public QoKeyboardProtocol {
public:
    static constexpr int kButtonZ = 1;
    static constexpr int kFieldZ = 10;
    static constexpr int kFieldTag = 10;
    static constexpr int kMaxLetters = 30;
    /// Letters of a name shown in a title bar.
    static constexpr int kTitleLetters = 30;
    static constexpr unsigned kNoRow = 99999;

    static QoUserEdit* createNewUser(const eng::Size& size, bool asSubView, QO_Scroll_View_Type type,
                                     const std::string& title, bool parentCheck);
    static QoUserEdit* createEditUser(const eng::Size& size, bool asSubView, QO_Scroll_View_Type type,
                                      const std::string& title, bool parentCheck, const std::string& userName,
                                      bool isRoot);

    /// Closes the text field, then goes back.
    void back(bool rebuild) override;
    void rebuildIndex() override;
    void rebuildScrollView() override;
    bool isHeaderAtIndex(unsigned row) override { return row == _nameHeaderRow || row == _deleteHeaderRow; }
    bool isFooterAtIndex(unsigned row) override { return row == _footerRow; }
    void tagDidClick(QoCellLayout*, unsigned) override {}
    bool validateChar(QoKeyboard*, const std::string&) override { return true; }
    void keyBoardDidWrite(QoKeyboard*, const std::string& text) override { _editedName = text; }
    /// The typed text without emoji and cut to kMaxLetters letters; the parent is told, once each, when
    /// either happened.
    std::string cleanedChar(QoKeyboard*, const std::string& text) override;

    /// What a typed name keeps: no emoji (the font has none, and pictures have no place in the
    /// reports' files), at most maxLetters letters.
    struct CleanName {
        std::string text;
        bool hadEmoji = false;
        bool wasCut = false;
    };
    static CleanName cleanName(const std::string& typed, int maxLetters);

    /// The first "Delete": the button turns into the red confirmation.
    void askForDeletion();
    /// The red "Delete": the user (unless root) and its reports go, then back.
    void didConfirmDeletion();
    /// A new user is added and made current, or the user renamed; then back.
    void save();

    bool isNew() const { return _isNew; }
    bool isRoot() const { return _isRoot; }
    bool isDeletionAsked() const { return _deletionAsked; }
    /// Save or the confirmed deletion has run.
    bool isDone() const { return _done; }
    const std::string& getName() const { return _name; }
    const std::string& getEditedName() const { return _editedName; }
    unsigned getNameRow() const { return _nameRow; }
    unsigned getNameHeaderRow() const { return _nameHeaderRow; }
    unsigned getDeleteRow() const { return _deleteRow; }
    QoKeyboard* getKeyboard() const { return _keyboard; }

protected:
    QoUserEdit() = default;

private:
    /// A titled button at the right end of cell calling action on touch end.
    void addRightButton(eng::Node* cell, unsigned row, QoButton* button, void (QoUserEdit::*action)());

    unsigned _nameHeaderRow = 0, _nameRow = 1, _deleteHeaderRow = kNoRow, _deleteRow = kNoRow, _footerRow = 2;
    bool _isRoot = true;
    bool _isNew = false;
    bool _deletionAsked = false;
    bool _done = false;
    bool _toldEmoji = false;
    bool _toldCut = false;
    std::string _name;
    std::string _editedName;
    QoKeyboard* _keyboard = nullptr;  // child of a cell
};
