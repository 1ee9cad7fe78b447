// QoSpecifier: the answers for one settings-schema entry (its texts and, for
// choices, its values and titles). Owns copies of the entry; engine core only.
// Invariant: the value lists hold only non-empty arrays copied from the entry.
#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Value.h"

class QoSpecifier : public eng::Ref {
public:
    /// An autoreleased specifier on entry (an empty entry stands for a header or footer row).
    static QoSpecifier* create(const eng::ValueMap& entry);
    /// Keeps entry and, for choice and title-value entries, its value lists; always true.
    bool initWithSpecifier(const eng::ValueMap& entry);
    /// Copies "Values" and "Titles" of entry, each only when it is a non-empty array.
    void reinterpretValues(const eng::ValueMap& entry);

    /// The entry's "Type", "Title", "Key", "File" and "QoViewControllerClass"; "" when absent.
    std::string type() const;
    std::string title() const;
    std::string key() const;
    std::string file() const;
    std::string viewControllerClassAsString() const;
    /// The entry's value under name as text; "key not found" when absent; "" for an empty entry.
    std::string stringAtKey(const std::string& name) const;
    /// The title standing at the first value equal to v (as integers); "" when none.
    std::string titleForCurrentValue(int v) const;
    /// The position of the first value equal to v (as integers); 0 when none.
    int indiceForCurrentValue(int v) const;
    /// The values are texts (a language code, say) rather than integers.
    bool hasTextValues() const;
    /// The position of / the title at the first value whose text is v; 0 / "" when none.
    int indiceForCurrentText(const std::string& v) const;
    std::string titleForCurrentText(const std::string& v) const;
    /// The values / titles as text, in order.
    std::vector<std::string> multipleValues() const;
    std::vector<std::string> multipleTitles() const;

    const eng::ValueMap& getEntry() const { return _entry; }

private:
    QoSpecifier() = default;
    std::string entryText(const char* name) const;
    const eng::ValueVector& list(const char* name) const;

    eng::ValueMap _entry;
    eng::ValueMap _valueLists;
};
