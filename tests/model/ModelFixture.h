// A small asset tree and a fresh user folder for tests that boot the game model.
// Writes the shipped-file names the model reads (word list, game defaults,
// users, reports, parents' settings defaults) and points FileUtils at them.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "TempDir.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "model/ModelListener.h"

namespace model_testing {

/// One word-list entry; empty attributes are left out.
std::string entry(const std::string& word, const std::string& color, const std::string& phonetic,
                  const std::string& theme = "", const std::string& groups = "", const std::string& extra = "");
/// The phonetic string of a word with one label per letter (label = the letter).
std::string plainPhonetic(const std::string& word);
/// A word-list document holding entries.
std::string wordList(const std::string& entries);

/// A model listener that keeps every event name it hears (from any thread).
class Events : public eng::Ref, public ModelListener {
public:
    static eng::RefPtr<Events> make();
    void modelChanged(const std::string& name) override;
    std::vector<std::string> names() const;
    void clear();
    /// How many "NEW_CROSSWORD" were heard.
    int crosswords() const { return _crosswords; }

private:
    Events() = default;
    mutable std::mutex _mutex;
    std::vector<std::string> _names;
    std::atomic<int> _crosswords{0};
};

class ModelFixture {
public:
    /// Writes the defaults and wordListXml as "data/wordlist-phonetic-v3.xml", and points the engine at them.
    explicit ModelFixture(const std::string& wordListXml);
    ~ModelFixture();
    /// Boots the shared model on this tree.
    void boot();
    std::string userFile(const std::string& name) const { return _user.file(name); }
    std::string assetFile(const std::string& name) const { return _assets.file(name); }
    void writeAsset(const std::string& name, const std::string& text) const;

private:
    testing_support::TempDir _assets;
    testing_support::TempDir _user;
};

}  // namespace model_testing
