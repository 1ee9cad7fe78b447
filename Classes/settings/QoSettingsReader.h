// QoSettingsReader: turns one settings-schema file into the rows of a settings
// table (group headers, entries, group footers) with a specifier per row. Owns
// its rows and specifiers; uses the engine core, the platform helpers and
// localisation, never the scene graph. Invariant: a table with any row ends with
// a footer row, and specifiers/entries run one short of rows.
#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Value.h"
#include "settings/QoMapperObject.h"
#include "settings/QoSpecifier.h"

class QoSettingsReader : public eng::Ref {
public:
    /// An autoreleased reader on the schema "settings/<name>.plist" (no rows when missing or empty).
    static QoSettingsReader* create(const std::string& name);
    /// Keeps name, reads the schema and builds its rows; always true.
    bool initWithSettingsFile(const std::string& name);
    /// Rebuilds the entries, specifiers and rows from a schema dictionary.
    void reinterpretBundle(const eng::ValueMap& root);
    /// Empties the specifiers and rows.
    void resetTabs();
    /// Appends a header / entry / footer row (titles already localised).
    void addHeader(const std::string& title, int index);
    void addCell(const std::string& title, int index, const std::string& type);
    void addFooter(const std::string& title, int index);

    int numberOfMappedRows() const;
    /// The row's flag; false for i out of range.
    bool isMapperHeaderAtIndex(int i) const;
    bool isMapperFooterAtIndex(int i) const;
    /// The row's title / entry type; row 0's for i out of range; "cellMappers.size()==0" without rows.
    std::string titleAtIndex(int i) const;
    std::string keyAtIndex(int i) const;
    /// The row's specifier (not owned by the caller); the first one for i out of range; null without rows.
    QoSpecifier* specifierAtIndex(int i) const;
    /// The schema entry of row i; an empty map for inserted rows and i out of range.
    const eng::ValueMap& entryAtIndex(int i) const;

    const std::string& getName() const { return _name; }

private:
    QoSettingsReader() = default;
    void addEntry(const eng::ValueMap& entry, QoSpecifier* specifier);
    const QoMapperObject* rowOrFirst(int i) const;

    std::string _name;
    eng::ValueMap _root;
    std::vector<eng::ValueMap> _entries;
    std::vector<eng::RefPtr<QoSpecifier>> _specifiers;
    std::vector<eng::RefPtr<QoMapperObject>> _rows;
};
