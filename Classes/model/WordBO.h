// WordBO: one word of the word list with its picture, colour, themes, groups and
// phonetic breakdowns. Owns only its own text fields; asks the model singleton
// for its R-controlled switch on every call, so a change applies to every word.
// Invariant once loaded: letters and phonics have one entry per letter of word.
#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"

class WordBO : public eng::Ref {
public:
    using Strings = std::vector<std::string>;

    ~WordBO() override = default;
    /// A new empty record, autoreleased; null when init fails.
    static WordBO* create();
    /// A new autoreleased record holding copies of every field of other (null for a null other).
    static WordBO* createWithCopy(const WordBO* other);
    /// Always true.
    virtual bool init();

    std::string getWord() const { return _word; }
    void setWord(const std::string& v) { _word = v; }
    std::string getImage() const { return _image; }
    void setImage(const std::string& v) { _image = v; }
    std::string getColor() const { return _color; }
    void setColor(const std::string& v);
    std::string getSound() const { return _sound; }
    void setSound(const std::string& v) { _sound = v; }
    std::string getEnglish() const { return _english; }
    void setEnglish(const std::string& v) { _english = v; }
    /// The key of the word's look-alike group (words a child may take for one another); empty for none.
    std::string getLookAlike() const { return _lookAlike; }
    void setLookAlike(const std::string& v) { _lookAlike = v; }
    std::string getPhonetic() const { return _phonetic; }
    std::string getPhoneticRControlled() const { return _phoneticRControlled; }
    /// Stores text and splits it into letters and phonics (odd pieces and length mismatches are logged).
    void setPhonetic(const std::string& text);
    /// Stores text and splits its labels into phonicsRControlled (mismatches are logged).
    void setPhoneticRControlled(const std::string& text);
    /// Stores text and rebuilds the themes from its comma-separated pieces.
    void setTheme(const std::string& text);
    std::string getTheme() const { return _theme; }
    Strings getThemes() const { return _themes; }
    void setThemes(const Strings& v) { _themes = v; }
    /// The R-controlled group string when that switch is on and it is set, else the ordinary one.
    std::string getGroups() const;
    void setGroups(const std::string& v) { _groups = v; }
    void setGroupsRControlled(const std::string& v) { _groupsRControlled = v; }
    Strings getLetters() const { return _letters; }
    void setLetters(const Strings& v) { _letters = v; }
    /// The R-controlled labels when that switch is on and they are set, else the ordinary ones.
    Strings getPhonics() const;
    void setPhonics(const Strings& v);

    /// 1 blue, 2 violet, 3 green, 0 for anything else (pink, empty, other case).
    int getLevel() const;
    /// The runs of neighbouring letters with equal labels, as letter runs or (labels) as their label.
    Strings getDigraphs(bool labels) const;
    /// The run of two or more letters with equal labels starting at index, or "" (index must be valid).
    std::string isDigraphStartAt(int index) const;
    /// Whether the letter at index shares its label with a neighbour; false out of range.
    bool isLetterDigraphAtIndex(int index) const;
    /// The letter parts that belong to no digraph, in word order.
    Strings getLettersNotInDigraphs() const;
    /// Index of the last letter covered by letter parts 0..index.
    int phonogramIndexToLetterIndex(int index) const;

    /// The theme order: pink first, green last, blue then violet then other colours
    /// between; one colour from short to long. A strict weak ordering.
    static bool lessOnLevel(const WordBO* a, const WordBO* b);

    /// letters and phonics both hold one entry per letter of the word.
    bool hasConsistentBreakdown() const;
    /// No R-controlled labels, or one per letter of the word.
    bool hasConsistentRControlled() const;
    /// Forgets the R-controlled breakdown and groups, leaving the ordinary ones.
    void dropRControlled();

protected:
    WordBO() = default;

private:
    bool reportsRControlled() const;
    const Strings& activePhonics() const;
    /// The NFC forms of activePhonics(), which every label comparison uses.
    const Strings& activeKeys() const;

    Strings _letters;
    Strings _phonics;
    Strings _themes;
    Strings _phonicsRControlled;
    Strings _phonicKeys;  // NFC forms of _phonics, kept in step with it
    Strings _phonicKeysRControlled;
    int _colourRank = 3;  // order of lessOnLevel, kept in step with _color
    std::string _color;
    std::string _english;
    std::string _groups;
    std::string _groupsRControlled;
    std::string _image;
    std::string _lookAlike;
    std::string _phonetic;
    std::string _phoneticRControlled;
    std::string _sound;
    std::string _theme;
    std::string _word;
};
