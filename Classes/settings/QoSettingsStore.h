// QoSettingsStore: the values of one flat settings file while a settings screen
// edits them. Owns its copy of the dictionary; uses the engine core only and
// reaches the game through a hook it never depends on. Invariant: a stored value
// keeps the type already held under its key.
#pragma once

#include <functional>
#include <string>

#include "engine/Ref.h"
#include "engine/Value.h"

class QoSettingsStore : public eng::Ref {
public:
    /// An autoreleased store on path (a missing file gives an empty store).
    static QoSettingsStore* create(const std::string& path);
    /// Keeps path and reads its dictionary; always true.
    bool initWithPath(const std::string& path);

    /// The stored value as text / bool / integer; "", false, 0 when the key is absent.
    std::string stringForKey(const std::string& key) const;
    bool boolForKey(const std::string& key) const;
    int integerForKey(const std::string& key) const;
    /// Stores text under key, converted to the type of the value held there (a string when none).
    void setStringAndForKey(const std::string& text, const std::string& key);
    /// Writes the dictionary to the path (atomically), then runs the change hook; false (logged, values
    /// kept, no hook) when the write fails.
    bool synchronize();

    const std::string& getPath() const { return _path; }
    const eng::ValueMap& getValues() const { return _values; }

    /// Installs what runs after every synchronize() (the application's settings-change answer).
    static void setChangeHook(std::function<void()> hook);

private:
    QoSettingsStore() = default;

    std::string _path;
    eng::ValueMap _values;
};
