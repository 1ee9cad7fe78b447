// QoSettingsReader: schema entries to table rows, inserting the headers and
// footers that groups imply.
#include "settings/QoSettingsReader.h"

#include "engine/Create.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "platform/LocaleHelper.h"
#include "platform/QoHelp.h"
#include "platform/QoLocalization.h"
#include "settings/QoSettingsHelper.h"

namespace {
// Turns a settings schema into a flat list of table rows that is then read by index. create loads
// the named file, and reinterpretBundle walks its entries once, adding header, cell and footer
// rows. Rows, entries and specifiers grow in step, so one index serves all three; only the closing
// footer has a row and nothing in the other two. Queries never change these lists, and the text
// here stands in for titles and keys when there are no rows.
const char* const kNoRows = "cellMappers.size()==0";

std::string localized(const eng::ValueMap& entry, const char* name) {
    return QoLocalization::getString(QoHelp::stringFromValueMap(entry, name, ""), "");
}

// An entry with "Languages" shows only in those: a setting that means nothing in another
// language's sounds is not offered there.
bool shownInCurrentLanguage(const eng::ValueMap& entry) {
    // A missing "Languages", or one that is not an array, means the entry is shown everywhere; an
    // empty array hides it in every language.
    const auto it = entry.find("Languages");
    if (it == entry.end() || it->second.getType() != eng::Value::Type::VECTOR) return true;
    const std::string code = LocaleHelper::getLocaleForVersion();
    for (const eng::Value& v : it->second.asValueVector())
        if (v.getType() == eng::Value::Type::STRING && v.asString() == code) return true;
    return false;
}
}  // namespace

QoSettingsReader* QoSettingsReader::create(const std::string& name) {
    auto* reader = new QoSettingsReader();
    return eng::finishCreate(reader, reader->initWithSettingsFile(name));
}

// Always succeeds: a missing or unreadable schema gives a reader without rows, not a null one, so
// callers have to expect zero rows.
bool QoSettingsReader::initWithSettingsFile(const std::string& name) {
    _name = name;
    const std::string path = QoSettingsHelper::bundlePathForPlist(name);
    _root = path.empty() ? eng::ValueMap() : eng::FileUtils::getInstance().getValueMapFromFile(path);
    _entries.clear();
    resetTabs();
    if (_root.empty()) eng::log("!!!!!***** settings schema \"%s\" is missing or no property list; no rows", name.c_str());
    else reinterpretBundle(_root);
    return true;
}

// Leaves _entries alone; both callers clear it themselves just before, which keeps the three lists
// in step.
void QoSettingsReader::resetTabs() {
    _specifiers.clear();
    _rows.clear();
}

void QoSettingsReader::addEntry(const eng::ValueMap& entry, QoSpecifier* specifier) {
    _entries.push_back(entry);
    _specifiers.emplace_back(specifier);
}

void QoSettingsReader::addHeader(const std::string& title, int index) {
    _rows.emplace_back(QoMapperObject::create(true, false, index, title, ""));
}

void QoSettingsReader::addCell(const std::string& title, int index, const std::string& type) {
    _rows.emplace_back(QoMapperObject::create(false, false, index, title, type));
}

void QoSettingsReader::addFooter(const std::string& title, int index) {
    _rows.emplace_back(QoMapperObject::create(false, true, index, title, ""));
}

void QoSettingsReader::reinterpretBundle(const eng::ValueMap& root) {
    _entries.clear();
    resetTabs();
    const auto it = root.find("PreferenceSpecifiers");
    if (it == root.end()) return;
    const eng::ValueVector& list = it->second.asValueVector();
    if (list.empty()) return;

    const eng::ValueMap none;
    std::string pendingFooter;
    bool groupSeen = false;
    int r = 0;
    for (std::size_t j = 0; j < list.size(); ++j) {
        const eng::Value& item = list[j];
        if (item.getType() != eng::Value::Type::MAP) {
            eng::log("!!!!!***** settings schema \"%s\": entry %zu is no dictionary; skipped", _name.c_str(), j);
            continue;
        }
        const eng::ValueMap& entry = item.asValueMap();
        // Skipping happens before r moves on, so row numbers have no gaps. Hiding a group hides
        // only its header and footer: the entries after it join the group before, unless they
        // carry "Languages" of their own.
        if (!shownInCurrentLanguage(entry)) continue;
        const std::string type = QoHelp::stringFromValueMap(entry, "Type", "");
        if (type == "PSGroupSpecifier") {
            // A group's footer text is held back until the next group begins, because its cells
            // come in between. A group with a footer, one cell and a second group give header 0,
            // cell 1, footer 2 and header 3, then the closing footer 4.
            if (!pendingFooter.empty()) {
                addFooter(pendingFooter, r);
                addEntry(none, QoSpecifier::create(none));
                pendingFooter.clear();
                ++r;
            }
            addHeader(localized(entry, "Title"), r);
            // Headers keep their schema entry but get a specifier made from the empty map, so only
            // cells have a specifier with content.
            addEntry(entry, QoSpecifier::create(none));
            pendingFooter = localized(entry, "FooterText");
            groupSeen = true;
        } else {
            // A list that starts with a plain entry gets an untitled header first, so that entry
            // becomes row 1 and row 0 is still a header.
            if (!groupSeen) {
                addHeader("", r);
                addEntry(none, QoSpecifier::create(none));
                ++r;
                groupSeen = true;
            }
            addCell(localized(entry, "Title"), r, type);
            addEntry(entry, QoSpecifier::create(entry));
        }
        ++r;
    }
    addFooter(localized(list.back().asValueMap(), "FooterText"), r);
}

int QoSettingsReader::numberOfMappedRows() const {
    return static_cast<int>(_rows.size());
}

// Out of range gives false here, while the title and key lookups fall back to the first row.
bool QoSettingsReader::isMapperHeaderAtIndex(int i) const {
    return i >= 0 && i < numberOfMappedRows() && _rows[i]->isHeader;
}

bool QoSettingsReader::isMapperFooterAtIndex(int i) const {
    return i >= 0 && i < numberOfMappedRows() && _rows[i]->isFooter;
}

// Null only when there are no rows. With 5 rows, index -1 or 7 gives row 0, so callers get a real
// row for a bad index.
const QoMapperObject* QoSettingsReader::rowOrFirst(int i) const {
    if (_rows.empty()) return nullptr;
    return (i >= 0 && i < numberOfMappedRows()) ? _rows[i].get() : _rows.front().get();
}

std::string QoSettingsReader::titleAtIndex(int i) const {
    const QoMapperObject* row = rowOrFirst(i);
    return row ? row->title : kNoRows;
}

std::string QoSettingsReader::keyAtIndex(int i) const {
    const QoMapperObject* row = rowOrFirst(i);
    return row ? row->key : kNoRows;
}

// Any index past the specifiers, the closing footer's included, gives the first one. That belongs
// to a header and was made from the empty map.
QoSpecifier* QoSettingsReader::specifierAtIndex(int i) const {
    if (_specifiers.empty()) return nullptr;
    const bool inRange = i >= 0 && i < static_cast<int>(_specifiers.size());
    return inRange ? _specifiers[i].get() : _specifiers.front().get();
}

// Unlike the specifier lookup, a bad index gives an empty map. It is static, so the returned
// reference stays valid; references into _entries last only until the next rebuild.
const eng::ValueMap& QoSettingsReader::entryAtIndex(int i) const {
    static const eng::ValueMap none;
    return (i >= 0 && i < static_cast<int>(_entries.size())) ? _entries[i] : none;
}
