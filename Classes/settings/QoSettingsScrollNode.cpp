// QoSettingsScrollNode: schema rows into cells, taps into the store.
#include "settings/QoSettingsScrollNode.h"

#include <algorithm>
#include <cstdlib>

#include "app/AppMapper.h"
#include "engine/Create.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ScrollView.h"
#include "platform/QoDevice.h"
#include "platform/QoHelp.h"
#include "platform/QoLocalization.h"
#include "settings/QoSettingsWebPage.h"
#include "toolkit/QoMessageToast.h"
#include "toolkit/QoNodeMaker.h"
#include "toolkit/QoScrollController.h"

namespace {
// Shows the rows of one settings page as list cells and carries taps, switch changes, typed text
// and picked choices back to the store. rebuildIndex takes the row count from the reader, and
// rebuildScrollView then gives each row its cell and control. Controls and choice panes keep only
// a row number; their callbacks turn it back into a specifier through the reader, and the
// specifier's key names the stored value. Child pages get the same store, so a change made in one
// is held for the others too. The reader and the store must both be set before rows are built.
const char* const kSwitch = "PSToggleSwitchSpecifier";
const char* const kChoice = "PSMultiValueSpecifier";
const char* const kChildPane = "PSChildPaneSpecifier";
const char* const kButton = "QoButtonSpecifier";
const char* const kTextField = "PSTextFieldSpecifier";
const char* const kWebPageClass = "QoAppSettingsWebViewController";
constexpr float kValueInset = 25.6f;
// Title and value letters together from which a popup row takes the long layout: a title of 20
// letters with a value of 11 reaches 31 and is long, with a value of 10 it is not.
constexpr int kLongRowLetters = 31;
constexpr int kTextFieldLetters = 30;

std::string localized(const std::string& key) { return QoLocalization::getString(key, ""); }
}  // namespace

QoSettingsScrollNode* QoSettingsScrollNode::createView(const eng::Size& size, bool asSubView,
                                                       QO_Scroll_View_Type type, const std::string& title,
                                                       const std::string& schemaName, QoSettingsStore* store,
                                                       bool parentCheck) {
    auto* list = new QoSettingsScrollNode();
    return eng::finishCreate(list, list->initView(size, asSubView, type, title, schemaName, store, parentCheck));
}

bool QoSettingsScrollNode::initView(const eng::Size& size, bool asSubView, QO_Scroll_View_Type type,
                                    const std::string& title, const std::string& schemaName, QoSettingsStore* store,
                                    bool parentCheck) {
    _schemaName = schemaName;
    // The reader and the store are put in place before the base class initialises, because
    // rebuildIndex counts no rows without a reader and rebuildScrollView adds none without both.
    loadReader();
    _store = store;
    return initAsSubViewAndType(size, asSubView, type, title, parentCheck);
}

QoSettingsScrollNode::~QoSettingsScrollNode() = default;

// Replaces the reader only. The row count and the cells still follow the former page until
// rebuildIndex and rebuildScrollView have run again.
void QoSettingsScrollNode::loadReader() { _reader = QoSettingsReader::create(_schemaName); }

void QoSettingsScrollNode::onQoEnter() {
    QoNode::onQoEnter();
    // During a parent check the rows stay as they are; otherwise they are rebuilt, which reads
    // each shown value from the store again.
    if (isInParentCheckin()) return;
    reload();
    if (eng::ui::ScrollView* scroll = getScrollView(false)) scroll->jumpToTop();
}

void QoSettingsScrollNode::save() {
    // Without a store there is nothing to write, so this returns silently just as it does after a
    // successful write.
    if (!_store || _store->synchronize()) return;
    QoMessageToast::showInRunningScene(localized("Settings not saved"),
                                       localized("The settings could not be saved on this device. "
                                                 "The changes stay on this screen; try again later."));
}

void QoSettingsScrollNode::dismiss() {
    if (_dismissed) return;
    // Set before the work below, so that a second call, even one made from inside it, neither
    // writes nor closes again.
    _dismissed = true;
    save();
    QoScrollNode::dismiss();
}

void QoSettingsScrollNode::back(bool rebuild) {
    save();
    QoScrollNode::back(rebuild);
}

// Without a reader the count is 0, and tagDidClick then turns down every row.
void QoSettingsScrollNode::rebuildIndex() { _rowCount = _reader ? _reader->numberOfMappedRows() : 0; }

bool QoSettingsScrollNode::isHeaderAtIndex(unsigned row) {
    return _reader && _reader->isMapperHeaderAtIndex(static_cast<int>(row));
}

bool QoSettingsScrollNode::isFooterAtIndex(unsigned row) {
    return _reader && _reader->isMapperFooterAtIndex(static_cast<int>(row));
}

bool QoSettingsScrollNode::isInPopup() const {
    // A child page may have no controller of its own yet and then depends on its father for the
    // answer, so the father has to be set before rows are built.
    QoScrollController* controller = controllerOrFathers();
    return controller && controller->isPopup();
}

std::string QoSettingsScrollNode::shortValueText(const std::string& text) {
    if (QoHelp::numberOfLetter(text) <= kValueLetters) return text;
    // Cut by letters: a byte cut could split a letter in two.
    std::size_t end = 0;
    for (int letters = 0; end < text.size() && letters < kValueLetters; ++letters) {
        // Steps over one lead byte, then over the UTF-8 continuation bytes, whose top bits are 10.
        // For "é" (C3 A9) the first step passes C3 and the inner loop passes A9, so both bytes
        // count as one letter.
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    }
    return text.substr(0, end) + "...";
}

// ---- rows ------------------------------------------------------------------------------

void QoSettingsScrollNode::rebuildScrollView() {
    QoScrollNode::rebuildScrollView();
    if (!_reader || !_store) return;
    // Each row starts as header, footer or plain, and only a plain row with a specifier may get a
    // control. The kind is settled before updateCell, which needs it to lay out the cell.
    buildRows([this](QoCellLayout* cell, unsigned i) {
        const int row = static_cast<int>(i);
        QoSpecifier* specifier = _reader->specifierAtIndex(row);
        std::string title = _reader->titleAtIndex(row);
        const std::string type = _reader->keyAtIndex(row);
        QO_CellLayout_Type kind = isHeaderAtIndex(i) ? QO_Cell_Header : isFooterAtIndex(i) ? QO_Cell_Footer : QO_Cell_Plain;
        const bool entry = kind == QO_Cell_Plain && specifier;
        if (entry && type == kSwitch) {
            addSwitch(cell, i, specifier->key());
            kind = QO_Cell_Action;
        } else if (entry && type == kChoice) {
            // The label decides the kind, because only addValueLabel knows whether title and value
            // are too long for one line.
            kind = addValueLabel(cell, specifier, title);
        } else if (entry && (type == kChildPane || type == kButton)) {
            kind = type == kChildPane ? QO_Cell_SubList : QO_Cell_Action;
        } else if (entry && type == kTextField) {
            addTextField(cell, i, specifier, title);
            // The field has received the title itself, so the cell gets none and does not show it
            // a second time.
            title.clear();
        }
        // Only rows whose kind was changed above report taps here. A text field row stays plain,
        // so its cell gets no delegate and the field reports through its own.
        if (kind != QO_Cell_Plain && kind != QO_Cell_Header && kind != QO_Cell_Footer) cell->setDelegate(this);
        cell->updateCell(i, title, kind);
        // Runs after updateCell, since the title label has to be in place before it can be
        // measured against the switch.
        if (eng::Node* box = cell->getChildByTag(kSwitchTag)) fitTitleBeside(cell, box->getBoundingBox().getMinX());
    });
}

void QoSettingsScrollNode::fitTitleBeside(QoCellLayout* cell, float controlLeft) {
    eng::Label* label = cell->getLabel();
    if (!label || !label->getParent()) return;
    const float padding = QoDevice::shared()->getCellPadding();
    const float scale = label->getScale();
    // The position is taken as the label's centre, so half the scaled width leads to the left
    // edge: centre 200, width 300 and scale 1 give 50. With a switch at 320 and a padding of 10
    // the room is 260, so this title has to wrap.
    const float left = label->getPositionX() - label->getContentSize().width * scale / 2;
    const float room = controlLeft - padding - left;
    if (room <= 0 || label->getContentSize().width * scale <= room) return;
    // Wrapped in the room left of the switch, smaller while the lines overflow the row.
    const float height = cell->getContentSize().height;
    // The label's width is set in its own unscaled units, hence the division; at scale 0.5 a room
    // of 260 becomes a width of 520.
    label->setWidth(room / scale);
    // Each pass takes a tenth off the font until the lines fit or the size is at or below half the
    // first one. From 20 it goes 18, 16.2 and so on, ending at about 9.6 after seven passes at
    // most, so a very long title can still be higher than the row.
    for (float font = label->getSystemFontSize(), least = 0.5f * font;
         label->getContentSize().height * scale > height && font > least;) {
        font *= 0.9f;
        label->setSystemFontSize(font);
    }
    // The width has changed, so the centre is worked out anew to keep the left edge where it was.
    label->setPosition(left + label->getContentSize().width * scale / 2, height / 2);
}

void QoSettingsScrollNode::addSwitch(QoCellLayout* cell, unsigned row, const std::string& key) {
    eng::ui::CheckBox* box = QoNodeMaker::createCheckBox();
    if (!box) return;
    box->setPosition(QoHelp::cellDecoratorPositionAtRight(cell->getContentSize(), box->getContentSize()));
    // The row number travels as the box's name; checkBoxEvent reads it back to find the specifier,
    // so the name must stay a plain number.
    box->setName(std::to_string(row));
    box->setSelected(_store->boolForKey(key));
    box->addEventListener([this](eng::Ref* sender, eng::ui::CheckBox::EventType) { checkBoxEvent(sender); });
    cell->addChild(box, kControlZ, kSwitchTag);
}

QO_CellLayout_Type QoSettingsScrollNode::addValueLabel(QoCellLayout* cell, QoSpecifier* specifier,
                                                       const std::string& title) {
    const float font = QoDevice::shared()->getFontSize();
    const std::string& key = specifier->key();
    // Text values and integer values are looked up in different ways; a stored value that matches
    // no choice gives an empty title.
    std::string value = localized(specifier->hasTextValues() ? specifier->titleForCurrentText(_store->stringForKey(key))
                                                             : specifier->titleForCurrentValue(_store->integerForKey(key)));
    const bool long_ = isInPopup() && QoHelp::numberOfLetter(title) + QoHelp::numberOfLetter(value) >= kLongRowLetters;
    if (long_) value = shortValueText(value);
    eng::Label* label = eng::Label::createWithSystemFont(value, "", (long_ ? 0.6f : 0.7f) * font, eng::Size::ZERO,
                                                         eng::TextHAlignment::RIGHT);
    label->setTextColor({0, 0, 0, 255});
    const eng::Size size = label->getContentSize();
    eng::Vec2 at = QoHelp::cellDecoratorPositionAtRight(cell->getContentSize(), size) - eng::Vec2(kValueInset, 0);
    // In the long layout the value moves down by its own height, leaving the upper line to the
    // title.
    if (long_) at.y -= size.height;
    label->setPosition(at);
    cell->addChild(label, kControlZ, kValueLabelTag);
    return long_ ? QO_Cell_SubListLong : QO_Cell_SubList;
}

void QoSettingsScrollNode::addTextField(QoCellLayout* cell, unsigned row, QoSpecifier* specifier,
                                        const std::string& title) {
    const std::string preset = specifier->stringAtKey("DefaultValue");
    // stringAtKey answers "key not found" for an absent name, so the entry itself is asked whether
    // it has a default; otherwise that answer would appear in the field.
    const bool hasPreset = specifier->getEntry().count("DefaultValue") && !preset.empty();
    const std::string text = hasPreset ? preset : _store->stringForKey(specifier->key());
    const float padding = QoDevice::shared()->getPadding();
    const eng::Size size = cell->getContentSize();
    QoKeyboard* field = QoKeyboard::create({size.width - 2 * padding, size.height}, text, title, kTextFieldLetters);
    if (!field) return;
    field->setDelegate(this);
    // keyBoardDidWrite finds the setting through this tag.
    field->setTag(static_cast<int>(row));
    field->setPosition(padding, 0);
    cell->addChild(field, kControlZ);
}

// ---- taps ------------------------------------------------------------------------------

void QoSettingsScrollNode::tagDidClick(QoCellLayout* cell, unsigned row) {
    if (!cell || !_reader || !_store) return;
    QoSpecifier* specifier = _reader->specifierAtIndex(static_cast<int>(row));
    // Header and footer rows have specifiers with an empty entry and end here. The row check is
    // needed as well, because the reader answers an out-of-range row with its first specifier, and
    // a stray tap would act on the wrong setting.
    if (!specifier || specifier->getEntry().empty() || row >= _rowCount) return;
    const std::string type = _reader->keyAtIndex(static_cast<int>(row));
    if (type == kSwitch) {
        if (auto* box = dynamic_cast<eng::ui::CheckBox*>(cell->getChildByTag(kSwitchTag))) {
            // A tap anywhere on the row flips the box here, and checkBoxEvent is then called
            // directly so that the store takes the new state. It stores a state rather than
            // toggling, so running twice does no harm.
            box->setSelected(!box->isSelected());
            checkBoxEvent(box);
        }
    } else if (type == kChoice) {
        // This test comes before the general child page below, which would otherwise take the web
        // page row's file name for a schema name.
        openChoice(row, specifier);
    } else if (type == kChildPane && specifier->viewControllerClassAsString() == kWebPageClass) {
        push(QoSettingsWebPage::create(getSize(), _scrollViewType, localized(specifier->title()), row,
                                       AppMapper::localizeHTML("html/" + specifier->file())));
    } else if (type == kChildPane) {
        openChildPage(specifier);
    } else if (type == kButton && _settingsDelegate) {
        _settingsDelegate->settingsCellTouched(this, specifier);
    }
}

void QoSettingsScrollNode::openChoice(unsigned row, QoSpecifier* specifier) {
    const std::vector<std::string> titles = specifier->multipleTitles();
    std::vector<std::string> pictures;
    if (std::find(_pictureKeys.begin(), _pictureKeys.end(), specifier->key()) != _pictureKeys.end()) {
        // One picture per title, in the same order, so that a position in the pane means the same
        // choice in both lists.
        for (const std::string& t : titles) pictures.push_back(AppMapper::pngFileForSettingKey("ui/" + t + "-table.png"));
    }
    const std::string& key = specifier->key();
    // Both lookups answer 0 when nothing matches, so the cast below never meets a negative number
    // and the first choice is marked.
    const int selected = specifier->hasTextValues() ? specifier->indiceForCurrentText(_store->stringForKey(key))
                                                    : specifier->indiceForCurrentValue(_store->integerForKey(key));
    QoPaneList* pane = QoPaneList::create(getSize(), localized(specifier->title()), row,
                                          static_cast<unsigned>(selected), titles, pictures, _scrollViewType);
    if (!pane) return;
    pane->setPaneDelegate(this);
    push(pane);
}

void QoSettingsScrollNode::openChildPage(QoSpecifier* specifier) {
    if (specifier->file().empty())
        eng::log("!!!!!***** settings row \"%s\" names no child page (\"File\"); it opens empty",
                 specifier->title().c_str());
    QoSettingsScrollNode* child = createView(getSize(), true, _scrollViewType, localized(specifier->title()),
                                             specifier->file(), _store.get(), false);
    if (!child) return;
    // The delegate and the picture keys are handed down at each level, so that pages opened from
    // the child have them too.
    child->setSettingsDelegate(_settingsDelegate);
    child->setPictureKeys(_pictureKeys);
    // Built again now that it knows whether it shows in a popup (through its father).
    child->setScrollFather(this);
    child->reload();
    push(child);
}

void QoSettingsScrollNode::push(QoScrollNode* list) {
    // A null list is accepted, so callers can pass the result of a create call straight in.
    // Without a controller the list is not shown.
    if (!list || !getScrollNodeController()) return;
    list->setScrollFather(this);
    // The new list starts one full width to the right, just outside this one.
    list->setPosition(getSize().width, 0);
    getScrollNodeController()->addSubView(list);
}

void QoSettingsScrollNode::checkBoxEvent(eng::Ref* sender) {
    auto* box = dynamic_cast<eng::ui::CheckBox*>(sender);
    if (!box || !_reader || !_store) return;
    QoSpecifier* specifier = _reader->specifierAtIndex(std::atoi(box->getName().c_str()));
    if (!specifier) return;
    // Only the store changes here; the file is written later, by back or dismiss.
    _store->setStringAndForKey(box->isSelected() ? "1" : "0", specifier->key());
}

void QoSettingsScrollNode::selectorPaneDid(unsigned row, unsigned index) {
    if (!_reader || !_store) return;
    QoSpecifier* specifier = _reader->specifierAtIndex(static_cast<int>(row));
    if (!specifier) return;
    const std::vector<std::string> values = specifier->multipleValues();
    // The pane was filled from the titles, so a position without a value behind it is dropped
    // instead of being read past the end.
    if (index >= values.size()) return;
    _store->setStringAndForKey(values[index], specifier->key());
    // Unlike a switch or a text field, a choice is written to the file at once.
    save();
}

void QoSettingsScrollNode::keyBoardDidWrite(QoKeyboard* keyboard, const std::string& text) {
    // A tag of -1 counts as a field tied to no row. Without this test the reader would answer with
    // its first specifier, and the text would land under that key.
    if (!keyboard || keyboard->getTag() == -1 || !_reader || !_store) return;
    if (QoSpecifier* specifier = _reader->specifierAtIndex(keyboard->getTag()))
        _store->setStringAndForKey(text, specifier->key());
}
