// QoSpecifier: lookups on one schema entry and its choice lists.
#include "settings/QoSpecifier.h"

#include <algorithm>

#include "engine/Create.h"
#include "engine/Log.h"
#include "platform/LocaleHelper.h"
#include "platform/QoHelp.h"

namespace {
// Answers lookups on one schema entry. Plain texts are read from the kept entry on each call,
// while choices use two lists, values and titles, prepared when the specifier is initialised.
// Equal positions in the two lists belong together: a stored value is searched in the first and
// its title taken from the second. The lookups come in an integer and a text form, and
// hasTextValues tells the caller which one fits.
const char* const kValues = "Values";
const char* const kTitles = "Titles";

// "ValuesFrom": "languages" offers the language table: codes as values, own names as titles.
eng::ValueMap withLanguageChoices(eng::ValueMap entry) {
    // The entry comes in by value, so the lists are filled into a copy. For "languages" they
    // replace any the entry already has; every other entry goes back unchanged.
    if (QoHelp::stringFromValueMap(entry, "ValuesFrom", "") != "languages") return entry;
    eng::ValueVector values, titles;
    for (const LanguageInfo& lang : LocaleHelper::languages()) {
        values.emplace_back(lang.code);
        titles.emplace_back(lang.name);
    }
    entry[kValues] = eng::Value(values);
    entry[kTitles] = eng::Value(titles);
    return entry;
}
}  // namespace

QoSpecifier* QoSpecifier::create(const eng::ValueMap& entry) {
    auto* specifier = new QoSpecifier();
    return eng::finishCreate(specifier, specifier->initWithSpecifier(entry));
}

bool QoSpecifier::initWithSpecifier(const eng::ValueMap& entry) {
    _entry = entry;
    // Cleared first, because reinterpretValues leaves a former list standing when the new entry
    // has none of that name.
    _valueLists.clear();
    const std::string kind = type();
    // The language lists reach only _valueLists; getEntry still returns the entry as it was given.
    if (kind == "PSMultiValueSpecifier" || kind == "PSTitleValueSpecifier") reinterpretValues(withLanguageChoices(entry));
    return true;
}

void QoSpecifier::reinterpretValues(const eng::ValueMap& entry) {
    for (const char* name : {kValues, kTitles}) {
        const auto it = entry.find(name);
        if (it == entry.end() || it->second.getType() != eng::Value::Type::VECTOR) continue;
        if (!it->second.asValueVector().empty()) _valueLists[name] = it->second;
    }
    // A title without its value (or a value without its title) could be shown but never stored.
    eng::ValueVector& values = _valueLists[kValues].asValueVector();
    eng::ValueVector& titles = _valueLists[kTitles].asValueVector();
    // Lists are cut only when both have content: 4 values and 3 titles leave 3 of each. Values
    // without any titles stay whole, and their title lookups give "".
    if (!values.empty() && !titles.empty() && values.size() != titles.size()) {
        const std::size_t shared = std::min(values.size(), titles.size());
        eng::log("!!!!!***** settings entry \"%s\": %zu values and %zu titles; the first %zu are offered",
                 key().c_str(), values.size(), titles.size(), shared);
        values.resize(shared);
        titles.resize(shared);
    }
    if (values.empty()) _valueLists.erase(kValues);
    if (titles.empty()) _valueLists.erase(kTitles);
}

std::string QoSpecifier::entryText(const char* name) const {
    return QoHelp::stringFromValueMap(_entry, name, "");
}

std::string QoSpecifier::type() const { return entryText("Type"); }
std::string QoSpecifier::title() const { return entryText("Title"); }
std::string QoSpecifier::key() const { return entryText("Key"); }
std::string QoSpecifier::file() const { return entryText("File"); }
std::string QoSpecifier::viewControllerClassAsString() const { return entryText("QoViewControllerClass"); }

std::string QoSpecifier::stringAtKey(const std::string& name) const {
    // Tested first, since the lookup below would answer "key not found" for an empty entry.
    if (_entry.empty()) return "";
    return QoHelp::stringFromValueMap(_entry, name, "key not found");
}

const eng::ValueVector& QoSpecifier::list(const char* name) const {
    // A shared empty list that outlives the call, so a reference can be returned even when the
    // list is missing.
    static const eng::ValueVector none;
    const auto it = _valueLists.find(name);
    return it == _valueLists.end() ? none : it->second.asValueVector();
}

// With values 5, 10 and 15, v = 10 gives 1 and v = 7 gives 0. A result of 0 therefore does not
// prove that the first value matched.
int QoSpecifier::indiceForCurrentValue(int v) const {
    const eng::ValueVector& values = list(kValues);
    for (size_t i = 0; i < values.size(); ++i) {
        if (values[i].asInt() == v) return static_cast<int>(i);
    }
    return 0;
}

std::string QoSpecifier::titleForCurrentValue(int v) const {
    const eng::ValueVector& values = list(kValues);
    const eng::ValueVector& titles = list(kTitles);
    for (size_t i = 0; i < values.size(); ++i) {
        if (values[i].asInt() != v) continue;
        // The first match decides, even when no title stands at its position.
        return i < titles.size() ? titles[i].asString() : std::string();
    }
    return "";
}

bool QoSpecifier::hasTextValues() const {
    const eng::ValueVector& values = list(kValues);
    // The first value speaks for the whole list; without values the answer is false and callers
    // take the integer lookups.
    return !values.empty() && values.front().getType() == eng::Value::Type::STRING;
}

int QoSpecifier::indiceForCurrentText(const std::string& v) const {
    const eng::ValueVector& values = list(kValues);
    for (size_t i = 0; i < values.size(); ++i)
        if (values[i].asString() == v) return static_cast<int>(i);
    return 0;
}

std::string QoSpecifier::titleForCurrentText(const std::string& v) const {
    const eng::ValueVector& values = list(kValues);
    const eng::ValueVector& titles = list(kTitles);
    // Bounded by both lists, so a value with no title beside it is not considered. With values
    // "en", "de" and titles "English", "Deutsch", the text "de" gives "Deutsch".
    for (size_t i = 0; i < values.size() && i < titles.size(); ++i)
        if (values[i].asString() == v) return titles[i].asString();
    return "";
}

// A position picked among multipleTitles is used as an index into this list, so both must keep the
// order of the prepared lists.
std::vector<std::string> QoSpecifier::multipleValues() const {
    return QoHelp::stringVectorFromValueVector(list(kValues));
}

std::vector<std::string> QoSpecifier::multipleTitles() const {
    return QoHelp::stringVectorFromValueVector(list(kTitles));
}
