// QoSettingsStore: typed editing and atomic saving of one settings file.
#include "settings/QoSettingsStore.h"

#include "engine/Create.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {
// Edits one settings dictionary in memory between a read in initWithPath and a write in
// synchronize. Setters touch only the memory copy, so a change reaches the file, and then the
// hook, at the next successful synchronize. The hook is a single static shared by all stores,
// created on first use.
std::function<void()>& changeHook() {
    static std::function<void()> hook;
    return hook;
}

// Uses find, so that reading an absent key does not add it to the dictionary that is later
// written.
const eng::Value& valueOrNull(const eng::ValueMap& values, const std::string& key) {
    const auto it = values.find(key);
    return it == values.end() ? eng::Value::Null : it->second;
}
}  // namespace

QoSettingsStore* QoSettingsStore::create(const std::string& path) {
    auto* store = new QoSettingsStore();
    return eng::finishCreate(store, store->initWithPath(path));
}

bool QoSettingsStore::initWithPath(const std::string& path) {
    _path = path;
    _values = eng::FileUtils::getInstance().getValueMapFromFile(path);
    return true;
}

std::string QoSettingsStore::stringForKey(const std::string& key) const {
    return valueOrNull(_values, key).asString();
}

bool QoSettingsStore::boolForKey(const std::string& key) const {
    return valueOrNull(_values, key).asBool();
}

int QoSettingsStore::integerForKey(const std::string& key) const {
    return valueOrNull(_values, key).asInt();
}

void QoSettingsStore::setStringAndForKey(const std::string& text, const std::string& key) {
    const eng::Value given(text);
    // A new key gets a null slot here and falls to the default branch, which keeps the text. Under
    // an integer, "1" is stored as 1, so later reads and the file keep the type.
    eng::Value& slot = _values[key];
    switch (slot.getType()) {
        case eng::Value::Type::INTEGER: slot = eng::Value(given.asInt()); break;
        case eng::Value::Type::FLOAT: slot = eng::Value(given.asFloat()); break;
        case eng::Value::Type::DOUBLE: slot = eng::Value(given.asDouble()); break;
        case eng::Value::Type::BOOLEAN: slot = eng::Value(given.asBool()); break;
        default: slot = given; break;
    }
}

bool QoSettingsStore::synchronize() {
    if (!eng::FileUtils::getInstance().writeValueMapToFile(_values, _path)) {
        // The game would read the old file back and undo what the parent chose; the values stay here.
        eng::log("QOERROR::QoSettingsStore::synchronize: could not write %s", _path.c_str());
        return false;
    }
    if (changeHook()) changeHook()();
    return true;
}

void QoSettingsStore::setChangeHook(std::function<void()> hook) {
    changeHook() = std::move(hook);
}
