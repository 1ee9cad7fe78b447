// QoLocalization: the user-visible texts of the current language, read from
// "lang/<code>.json" (a flat JSON object of key and text). Filled once at
// start-up on the main thread, then only read; empty until a language loads.
#pragma once

#include <string>
#include <unordered_map>

#include "platform/QoSingleton.h"

class QoLocalization : public QoSingleton<QoLocalization> {
public:
    /// Replaces the table by the file of code; a missing or malformed file leaves it empty (logged).
    void loadLanguage(const std::string& code);
    /// Replaces the table by the JSON text of a language file (origin names it in the log);
    /// malformed text, or text nested more than 64 deep, leaves it empty (logged).
    void loadLanguageText(std::string text, const std::string& origin);
    /// The text of key; else defaultText when not empty; else key itself.
    std::string getStringForKey(const std::string& key, const std::string& defaultText) const;
    /// getStringForKey on the shared instance.
    static std::string getString(const std::string& key, const std::string& defaultText);
    /// Number of keys loaded.
    size_t size() const { return _table.size(); }

private:
    std::unordered_map<std::string, std::string> _table;
};
