// ClusterEdit: the editor of one of the parent's cluster lists: a row per
// cluster with Edit and Delete (which asks once more, in red), one input row
// while editing, Save, and "Add Letter Cluster". Every save goes through
// ClusterListFile and rebuilds the model's groups. Invariants: what is on
// show is what the file holds once a save is done; bad text changes nothing.
#pragma once

#include <string>
#include <vector>

#include "toolkit/QoCellLayout.h"
#include "toolkit/QoKeyboard.h"
#include "toolkit/QoScrollNode.h"

class QoButton;

class ClusterEdit : public QoScrollNode, public QoCellProtocol, public QoKeyboardProtocol {
public:
    // Controls of a row, inside the cell (tagged with its row).
    static constexpr int kDeleteTag = 17820001;
    static constexpr int kEditTag = 17820002;
    static constexpr int kSaveTag = 17820003;
    static constexpr int kAddTag = 17820004;
    static constexpr int kFieldTag = 17820005;
    static constexpr int kFieldZ = 10;
    static constexpr int kMaxLetters = 30;

    /// The editor of list kind (0 starting, 1 ending, 2 containing; others count as 0), autoreleased.
    static ClusterEdit* createView(const eng::Size& size, bool asSubView, QO_Scroll_View_Type type, int kind);
    /// The line key of kind in "clusters-user.txt".
    static std::string getKeyForIndice(int kind);
    /// The localized title of list kind.
    static std::string titleFor(int kind);

    void rebuildIndex() override;
    void rebuildScrollView() override;
    bool isHeaderAtIndex(unsigned row) override { return row == 0; }
    bool isFooterAtIndex(unsigned row) override { return row + 1 == _rowCount; }
    void tagDidClick(QoCellLayout*, unsigned) override {}

    /// Appends an empty cluster and edits it.
    void addCluster();
    /// Edits cluster k (nothing when it is already edited).
    void editCluster(int k);
    /// Turns cluster k's Delete red: the next touch deletes.
    void askForDelete(int k);
    /// Deletes cluster k (and ends any edit), saves.
    void didConfirmDeletion(int k);
    /// Stores the typed text as cluster k (or as the first one of an empty list) and saves; refused text
    /// is told in a toast and changes nothing.
    void saveCluster(int k);
    /// Writes the list as its line of the file and rebuilds the model's groups; false (told) when refused.
    bool saveCurrentListOnFile();
    void back(bool rebuild) override;

    // QoKeyboardProtocol
    void keyBoardDidWrite(QoKeyboard*, const std::string& text) override { _editText = text; }
    bool validateChar(QoKeyboard*, const std::string&) override { return true; }
    std::string cleanedChar(QoKeyboard*, const std::string& text) override { return text; }

    int getKind() const { return _kind; }
    const std::vector<std::string>& getClusters() const { return _clusters; }
    bool isEmpty() const { return _clusters.empty(); }
    int getEditingIndex() const { return _editingIndex; }
    int getDeleteIndex() const { return _deleteIndex; }
    QoKeyboard* getKeyboard() const { return _keyboard; }

protected:
    ClusterEdit() = default;

private:
    void dressClusterRow(QoCellLayout* cell, unsigned row);
    void dressInputRow(QoCellLayout* cell, unsigned row, const std::string& text);
    QoButton* addButton(QoCellLayout* cell, const char* title, bool warning, int tag, const eng::Vec2& at);
    void dropEmptyEntries();
    void endEdit();
    /// Shows why in a toast over everything.
    void tell(const std::string& why) const;
    std::string noWordMessage() const;

    int _kind = 0;
    std::vector<std::string> _clusters;
    std::string _editText;
    int _editingIndex = -1;
    int _deleteIndex = -1;
    bool _focusField = false;  // the next build gives the field the keyboard
    QoKeyboard* _keyboard = nullptr;  // in a cell; null when none is on show
};
