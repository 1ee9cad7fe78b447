// ClusterEdit: the rows of one cluster list, their buttons and the saves.
#include "screens/ClusterEdit.h"

#include <algorithm>

#include "engine/Create.h"
#include "engine/Log.h"
#include "model/ClusterKinds.h"
#include "model/ClusterListFile.h"
#include "model/VoModel.h"
#include "platform/QoDevice.h"
#include "platform/QoHelp.h"
#include "platform/QoLocalization.h"
#include "platform/QoStr.h"
#include "toolkit/QoButton.h"
#include "toolkit/QoLayerColor.h"
#include "toolkit/QoMessageToast.h"

namespace {
// Keeps one cluster list in memory, lets the parent change it row by row, and writes each
// confirmed change to the file. Button handlers change the list or the editing and deleting
// indices, then reload, and the rebuild derives the rows from that state. Row 0 is the header and
// the last row the footer, so cluster k stands in row k + 1. A save writes the list, reads it back
// and tells the model; when writing fails, the caller restores its earlier copy.
const char* const kTitles[] = {"Words starting with letter clusters", "Words ending with letter clusters",
                               "Words containing letter clusters"};
// Indexed by kind like the titles and the no-word messages, so the three tables must keep the same
// order.
const char* const kGroupPrefixes[] = {kStartClusters, kEndClusters, kContainsClusters};
const char* const kNoWord[] = {"No word of the word list starts with these letters yet; they are kept in the list.",
                               "No word of the word list ends with these letters yet; they are kept in the list.",
                               "No word of the word list contains these letters yet; they are kept in the list."};
const char* const kNotSaved = "The letter clusters could not be saved; the file is left as it was.";
constexpr float kButtonWidthShare = 0.16f;
constexpr float kButtonHeightShare = 0.7f;
constexpr float kFieldWidthShare = 0.5f;
constexpr float kEdgeWidth = 2.f;
constexpr float kEditBoxShift = 20.f;  // QoKeyboard's box starts this far right of its backing
const eng::Color4B kFieldEdge{190, 198, 210, 255};

// Keeps table lookups in range: 1 and 2 pass, while anything else, such as -1 or 3, becomes 0.
int knownKind(int kind) { return kind == 1 || kind == 2 ? kind : 0; }

// Works on its own copy, so the caller's list stays as it is. Entries of blanks alone go too, but
// the ones kept are not trimmed.
std::vector<std::string> withoutEmpty(std::vector<std::string> clusters) {
    clusters.erase(std::remove_if(clusters.begin(), clusters.end(),
                                  [](const std::string& c) { return QoStr::trim(c).empty(); }),
                   clusters.end());
    return clusters;
}
std::string localized(const char* text) { return QoLocalization::getString(text, text); }
}  // namespace

ClusterEdit* ClusterEdit::createView(const eng::Size& size, bool asSubView, QO_Scroll_View_Type type, int kind) {
    auto* editor = new ClusterEdit();
    // Kind and clusters are set before initialisation, so rows built from then on find the right
    // list.
    editor->_kind = knownKind(kind);
    editor->_clusters = ClusterListFile::read(editor->_kind);
    return eng::finishCreate(editor, editor->initAsSubViewAndType(size, asSubView, type, titleFor(kind), false));
}

std::string ClusterEdit::getKeyForIndice(int kind) { return ClusterListFile::keyFor(kind); }

std::string ClusterEdit::titleFor(int kind) { return localized(kTitles[knownKind(kind)]); }

// Header and footer add two rows: an empty list gives 3 rows, four clusters give 6. A new blank
// entry counts as a cluster here.
void ClusterEdit::rebuildIndex() {
    // Emptiness comes from the list itself: with no cluster there is one input row.
    _rowCount = static_cast<unsigned>(std::max<std::size_t>(_clusters.size(), 1)) + 2;
}

void ClusterEdit::rebuildScrollView() {
    QoScrollNode::rebuildScrollView();
    // The old pointer belongs to a cell of the previous build; dressInputRow sets it again if this
    // build has an input row.
    _keyboard = nullptr;
    buildRows([&](QoCellLayout* cell, unsigned row) {
        if (isHeaderAtIndex(row)) return cell->updateCell(row, "", QO_Cell_Header);
        if (isFooterAtIndex(row)) {
            // An empty list already offers its input row, so it gets no add button.
            if (!isEmpty()) {
                if (QoButton* add = addButton(cell, "Add Letter Cluster", false, kAddTag, {})) {
                    add->setPosition(QoHelp::cellDecoratorPositionAtLeft(cell->getContentSize(), add->getContentSize()));
                    add->addClickEventListener([this](eng::Ref*) { addCluster(); });
                }
            }
            return cell->updateCell(row, "", QO_Cell_Footer);
        }
        if (isEmpty()) return dressInputRow(cell, row, _editText);
        const int k = static_cast<int>(row) - 1;
        // Typed text wins over the stored cluster, so a reload in mid-edit, for example after a
        // touch on another row's Delete, does not lose it.
        if (k == _editingIndex) return dressInputRow(cell, row, _editText.empty() ? _clusters[k] : _editText);
        dressClusterRow(cell, row);
    });
    // The keyboard opens only after all rows are built, and the request is then cleared so that
    // later reloads do not open it again.
    if (_keyboard && _focusField) _keyboard->getEditBox()->openKeyboard();
    _focusField = false;
}

// Localizes the title and sizes the button from the cell: a 500 by 50 cell gives 80 by 35. The
// result is null when the button could not be made, so callers check it before adding a listener.
QoButton* ClusterEdit::addButton(QoCellLayout* cell, const char* title, bool warning, int tag, const eng::Vec2& at) {
    const eng::Size cellSize = cell->getContentSize();
    const eng::Size size{kButtonWidthShare * cellSize.width, kButtonHeightShare * cellSize.height};
    QoButton* button = warning ? QoButton::warningButtonWithTitle(localized(title), size)
                               : QoButton::buttonWithTitleAndSize(localized(title), size, QO_BT_Default);
    if (!button) return nullptr;
    button->setPosition(at);
    cell->addChild(button, 1, tag);
    return button;
}

void ClusterEdit::dressClusterRow(QoCellLayout* cell, unsigned row) {
    const int k = static_cast<int>(row) - 1;
    const eng::Size cellSize = cell->getContentSize();
    // Must use the same shares as addButton, since the positions below are worked out from this
    // size before the buttons exist.
    const eng::Size buttonSize{kButtonWidthShare * cellSize.width, kButtonHeightShare * cellSize.height};
    const eng::Vec2 right = QoHelp::cellDecoratorPositionAtRight(cellSize, buttonSize);
    // A single index holds the pending question, so asking on another row turns this one back to
    // normal. The listener keeps the answer from build time: the first touch asks, and the touch
    // after the reload deletes.
    const bool asking = k == _deleteIndex;
    if (QoButton* remove = addButton(cell, "Delete", asking, kDeleteTag, right))
        remove->addClickEventListener([this, k, asking](eng::Ref*) { asking ? didConfirmDeletion(k) : askForDelete(k); });
    const eng::Vec2 left{right.x - QoDevice::shared()->getButtonSpacer() - buttonSize.width, right.y};
    if (QoButton* edit = addButton(cell, "Edit", false, kEditTag, left))
        edit->addClickEventListener([this, k](eng::Ref*) { editCluster(k); });
    cell->updateCell(row, _clusters[k], QO_Cell_Plain);
}

// Builds the one editable row, for an empty list or for the cluster being edited. In a 500 by 50
// cell with padding 10, the field is 230 by 35 at (10, 7.5), and the edge behind it is 254 by 39
// at (8, 5.5).
void ClusterEdit::dressInputRow(QoCellLayout* cell, unsigned row, const std::string& text) {
    const eng::Size cellSize = cell->getContentSize();
    const float padding = QoDevice::shared()->getPadding();
    const eng::Size fieldSize{kFieldWidthShare * cellSize.width - 2 * padding, kButtonHeightShare * cellSize.height};
    const eng::Vec2 fieldAt{padding, (cellSize.height - fieldSize.height) / 2};
    // White on a white row: a grey edge shows where to type (around the box, which stands right of its backing).
    const float boxEnd = fieldSize.width + kEditBoxShift;
    if (QoLayerColor* edge = QoLayerColor::create(kFieldEdge, boxEnd + 2 * kEdgeWidth, fieldSize.height + 2 * kEdgeWidth)) {
        edge->setPosition(fieldAt - eng::Vec2(kEdgeWidth, kEdgeWidth));
        cell->addChild(edge, kFieldZ - 1);
    }
    _keyboard = QoKeyboard::create(fieldSize, text, localized("Add Letter Cluster"), kMaxLetters);
    if (_keyboard) {
        _keyboard->setDelegate(this);
        _keyboard->setPosition(fieldAt);
        cell->addChild(_keyboard, kFieldZ, kFieldTag);
    }
    const eng::Size buttonSize{kButtonWidthShare * cellSize.width, kButtonHeightShare * cellSize.height};
    // For an empty list this gives 0, which is no valid index; saveCluster checks for that case
    // itself.
    const int k = static_cast<int>(row) - 1;
    if (QoButton* save = addButton(cell, "Save", false, kSaveTag, QoHelp::cellDecoratorPositionAtRight(cellSize, buttonSize)))
        save->addClickEventListener([this, k](eng::Ref*) { saveCluster(k); });
    cell->updateCell(row, "", QO_Cell_Plain);
}

void ClusterEdit::dropEmptyEntries() { _clusters = withoutEmpty(_clusters); }

// Clears the edit state before reloading, because the rebuild reads both the index and the text. A
// pending delete question is left alone.
void ClusterEdit::endEdit() {
    _editingIndex = -1;
    _editText.clear();
    reload();
}

void ClusterEdit::addCluster() {
    // One new entry at a time: an untouched one before it goes.
    dropEmptyEntries();
    _clusters.emplace_back();
    _editText.clear();
    // Taken after the clean-up and the append: with "st", "bl" and an old blank entry, the blank
    // goes, a new one is added and the index is 2.
    _editingIndex = static_cast<int>(_clusters.size()) - 1;
    _focusField = true;
    reload();
}

void ClusterEdit::editCluster(int k) {
    if (k == _editingIndex || k < 0 || k >= static_cast<int>(_clusters.size())) return;
    // An untouched new entry is always the last, so k keeps its place.
    dropEmptyEntries();
    // Unsaved text typed for another cluster is discarded, so the row starts from this cluster's
    // stored text.
    _editText.clear();
    _editingIndex = k;
    _focusField = true;
    reload();
}

void ClusterEdit::askForDelete(int k) {
    _deleteIndex = k;
    reload();
}

void ClusterEdit::didConfirmDeletion(int k) {
    if (k < 0 || k >= static_cast<int>(_clusters.size())) {
        eng::log("QOERROR::ClusterEdit::didConfirmDeletion no cluster at %d", k);
        return;
    }
    // The copy is taken before blank entries are dropped, so after a failed save the editing index
    // still fits the restored list. The typed text survives as well, but deletion has to be asked
    // for again.
    const std::vector<std::string> before = _clusters;
    _clusters.erase(_clusters.begin() + k);
    dropEmptyEntries();
    _deleteIndex = -1;
    // The field would otherwise stand on another cluster, which Save would overwrite.
    if (saveCurrentListOnFile()) return endEdit();
    _clusters = before;
    reload();
}

void ClusterEdit::saveCluster(int k) {
    // Read before anything is added, because the push below makes the list non-empty while the
    // later steps still need the original answer.
    const bool inputRow = isEmpty();
    if (!inputRow && (k < 0 || k >= static_cast<int>(_clusters.size()))) {
        eng::log("QOERROR::ClusterEdit::saveCluster no cluster at %d", k);
        return;
    }
    const std::string text = QoStr::trim(_editText);
    if (text.empty() && !inputRow) {
        // Nothing typed: a cluster stays as it was, a new entry goes.
        dropEmptyEntries();
        return endEdit();
    }
    // The index names the entry being replaced; -1 says that there is none yet. Blank text for an
    // empty list also gets here, as it has no entry to fall back on.
    const std::string why = ClusterListFile::refusal(text, _clusters, inputRow ? -1 : k);
    if (!why.empty()) return tell(why);
    const std::vector<std::string> before = _clusters;
    if (inputRow) _clusters.push_back(text);
    else _clusters[static_cast<std::size_t>(k)] = text;
    if (!saveCurrentListOnFile()) {
        // Returns without a reload, so the field stays open with the typed text for another try.
        _clusters = before;
        return;
    }
    // Counted after the save, which has already told the model about the edit. Zero matches only
    // produce a message; the cluster stays saved.
    if (VoModel::shared()->getNumbersOfWordsWithClusters(text, kGroupPrefixes[_kind]) == 0) tell(noWordMessage());
    endEdit();
}

bool ClusterEdit::saveCurrentListOnFile() {
    // Blank entries are filtered from a copy, so they never reach the file and a failed write
    // leaves the list untouched.
    if (!ClusterListFile::write(_kind, withoutEmpty(_clusters))) {
        tell(localized(kNotSaved));
        return false;
    }
    // The screen shows what the file now holds (a second line of the key included).
    _clusters = ClusterListFile::read(_kind);
    VoModel::shared()->wordListClustersHasBeenEdited();
    return true;
}

void ClusterEdit::back(bool rebuild) {
    // The input field is closed before the base class goes back, while this view still holds it.
    if (_keyboard) _keyboard->safelyClose();
    QoScrollNode::back(rebuild);
}

void ClusterEdit::tell(const std::string& why) const {
    eng::log("ClusterEdit: %s", why.c_str());
    QoMessageToast::showInRunningScene(titleFor(_kind), why);
}

std::string ClusterEdit::noWordMessage() const { return localized(kNoWord[_kind]); }
