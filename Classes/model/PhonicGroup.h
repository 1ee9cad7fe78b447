// PhonicGroup: the words that share one phonic label or one letter cluster.
// Owns one reference to each word. Invariant: the label never changes after init.
#pragma once

#include <string>

#include "engine/Ref.h"
#include "model/QoVectorWordBO.h"

class PhonicGroup : public eng::Ref {
public:
    /// A new autoreleased group with that label and no words.
    static PhonicGroup* createWithPhonic(const std::string& label);
    /// Sets the label; true.
    bool initObjWithPhonic(const std::string& label);

    /// Appends word (the same word may be added more than once); null is ignored.
    void addWord(WordBO* word);
    /// Sorts the words in the theme order (WordBO::lessOnLevel), stable.
    void sortWords();
    std::string getPhonic() const { return _phonic; }
    /// A copy of the words.
    WordList getWords() const { return _words; }
    size_t size() const { return _words.size(); }

    /// label unchanged.
    static std::string getPhonicDescription(const std::string& label);
    /// The text shown for a label: the language's description, or the cluster by rule, or the label itself.
    static std::string getUSPhonicDescription(const std::string& label);
    /// The description as the language file gives it to parents, then the word count: "sh: the sound in ship (12)".
    std::string getDisplayName() const;

private:
    PhonicGroup() = default;
    std::string _phonic;
    WordList _words;
};
