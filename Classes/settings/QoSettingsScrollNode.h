// QoSettingsScrollNode: the list that shows and edits the parents' settings:
// rows from a schema page (QoSettingsReader), values in a QoSettingsStore
// shared with its child pages. Switches, choices, text fields, buttons and
// links to child pages and web pages. Scene library of settings/: uses the
// toolkit, never the model or the screens. Invariant: every change is in the
// store at once and reaches the file on a choice, on back and on dismissal.
#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "settings/QoSettingsDelegate.h"
#include "settings/QoSettingsReader.h"
#include "settings/QoSettingsStore.h"
#include "toolkit/QoCellLayout.h"
#include "toolkit/QoKeyboard.h"
#include "toolkit/QoPaneList.h"
#include "toolkit/QoScrollNode.h"

class QoSettingsScrollNode : public QoScrollNode,
                             public QoCellProtocol,
                             public QoPaneDelegate,
                             public QoKeyboardProtocol {
public:
    static constexpr int kSwitchTag = 636002;
    static constexpr int kValueLabelTag = 636010;
    static constexpr int kControlZ = 10;
    /// Letters of a value shown in full in a popup; longer ones are cut and end in "...".
    static constexpr int kValueLetters = 40;

    /// A list (autoreleased) of the schema page schemaName on store; null on failure.
    static QoSettingsScrollNode* createView(const eng::Size& size, bool asSubView, QO_Scroll_View_Type type,
                                            const std::string& title, const std::string& schemaName,
                                            QoSettingsStore* store, bool parentCheck);
    bool initView(const eng::Size& size, bool asSubView, QO_Scroll_View_Type type, const std::string& title,
                  const std::string& schemaName, QoSettingsStore* store, bool parentCheck);
    ~QoSettingsScrollNode() override;
    /// Reads the schema page again.
    void loadReader();

    void onQoEnter() override;
    /// Writes the store, then closes (the first call only).
    void dismiss() override;
    /// Writes the store, then goes back.
    void back(bool rebuild) override;
    void rebuildIndex() override;
    void rebuildScrollView() override;
    bool isFooterAtIndex(unsigned row) override;
    bool isHeaderAtIndex(unsigned row) override;

    /// A touchable row: flips a switch, opens a choice, a child page or a web page, or tells the delegate.
    void tagDidClick(QoCellLayout* cell, unsigned row) override;
    /// A switch of a row changed: "1" or "0" goes into the store.
    void checkBoxEvent(eng::Ref* sender);
    /// A value was chosen in the choice list of row: stored and written at once.
    void selectorPaneDid(unsigned row, unsigned index) override;
    void keyBoardDidWrite(QoKeyboard* keyboard, const std::string& text) override;
    bool validateChar(QoKeyboard*, const std::string&) override { return true; }
    std::string cleanedChar(QoKeyboard*, const std::string& text) override { return text; }

    void setSettingsDelegate(QoSettingsDelegate* delegate) { _settingsDelegate = delegate; }
    QoSettingsDelegate* getSettingsDelegate() const { return _settingsDelegate; }
    /// Setting keys whose choices show a picture per value.
    void setPictureKeys(const std::vector<std::string>& keys) { _pictureKeys = keys; }
    QoSettingsStore* getStore() const { return _store.get(); }
    QoSettingsReader* getReader() const { return _reader.get(); }
    const std::string& getSchemaName() const { return _schemaName; }
    /// True when this list shows in a popup (or its father's controller does).
    bool isInPopup() const;
    /// The text a choice row shows for its value in a popup: at most 40 letters, then "...".
    static std::string shortValueText(const std::string& text);

protected:
    QoSettingsScrollNode() = default;

private:
    /// Writes the store; a failure leaves the values in it and tells the parent with a toast.
    void save();
    /// Keeps the row's title left of controlLeft (cell units): wrapped there, and smaller while it
    /// does not fit the row's height.
    static void fitTitleBeside(QoCellLayout* cell, float controlLeft);
    void addSwitch(QoCellLayout* cell, unsigned row, const std::string& key);
    QO_CellLayout_Type addValueLabel(QoCellLayout* cell, QoSpecifier* specifier, const std::string& title);
    void addTextField(QoCellLayout* cell, unsigned row, QoSpecifier* specifier, const std::string& title);
    void openChoice(unsigned row, QoSpecifier* specifier);
    void openChildPage(QoSpecifier* specifier);
    void push(QoScrollNode* list);

    std::string _schemaName;
    std::vector<std::string> _pictureKeys;
    QoSettingsDelegate* _settingsDelegate = nullptr;
    eng::RefPtr<QoSettingsStore> _store;
    eng::RefPtr<QoSettingsReader> _reader;
    bool _dismissed = false;
};
