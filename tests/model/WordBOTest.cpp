// WordBO: phonetic splitting, digraph queries, levels, the R-controlled switch and
// the theme order.
#include <gtest/gtest.h>

#include <algorithm>

#include "LogCapture.h"
#include "engine/FileUtils.h"
#include "model/VoModel.h"
#include "model/WordBO.h"

namespace {

using Strings = std::vector<std::string>;

// Builds words from a text and one label per letter, then checks what WordBO derives from them:
// runs of equal neighbouring labels, the level behind a colour, the copy and the sort order.
// wordWithLabels turns "ab" with labels x and y into the phonetic string "a,x,b,y"; it takes the
// text byte by byte, so the word has to be ASCII with at least as many letters as labels. The
// choice between ordinary and R-controlled labels lives in the shared VoModel, so tests that
// depend on it hold an RControlled guard, which puts the former value back.
eng::RefPtr<WordBO> wordWithLabels(const std::string& word, const Strings& labels) {
    eng::RefPtr<WordBO> w = WordBO::create();
    w->setWord(word);
    std::string phonetic;
    // The explicit std::string makes the whole sum a concatenation, so word[i] is appended as a
    // character and not added as a number.
    for (size_t i = 0; i < labels.size(); ++i) phonetic += std::string(i ? "," : "") + word[i] + "," + labels[i];
    w->setPhonetic(phonetic);
    return w;
}

// Sets the model's switch, with the group rebuild it causes kept in a scratch user folder.
class RControlled {
public:
    // The former value is read in the initialiser list, before set(on) changes it. The scratch
    // folder has to be in place before the switch, since the rebuild writes there.
    explicit RControlled(bool on) : _previous(VoModel::shared()->getUseRControlled()) {
        eng::FileUtils::getInstance().setWritablePath(_user.path());
        set(on);
    }
    // Runs before _user is destroyed, so a rebuild caused by switching back still finds the
    // scratch folder object alive.
    ~RControlled() { set(_previous); }
    void set(bool on) { VoModel::shared()->setUseRControlled(on); }

private:
    testing_support::TempDir _user;
    bool _previous;
};

TEST(WordBOTest, DigraphQueriesOnOneRunInTheMiddle) {
    auto w = wordWithLabels("abcd", {"x", "y", "y", "z"});
    // The flag picks which side of the pairs comes back: false gives the letters of the run, true
    // gives the label they share.
    EXPECT_EQ(w->getDigraphs(false), Strings({"bc"}));
    EXPECT_EQ(w->getDigraphs(true), Strings({"y"}));
    const bool expected[] = {false, true, true, false};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(w->isLetterDigraphAtIndex(i), expected[i]) << i;
    // An index before the first or after the last letter must answer false, not read outside the
    // labels.
    EXPECT_FALSE(w->isLetterDigraphAtIndex(-1));
    EXPECT_FALSE(w->isLetterDigraphAtIndex(4));
    EXPECT_EQ(w->getLettersNotInDigraphs(), Strings({"a", "d"}));
    // The start of a run yields all its letters; the lone letters at 0 and 3 yield an empty
    // string.
    EXPECT_EQ(w->isDigraphStartAt(1), "bc");
    EXPECT_EQ(w->isDigraphStartAt(0), "");
    EXPECT_EQ(w->isDigraphStartAt(3), "");
    EXPECT_EQ(w->phonogramIndexToLetterIndex(2), 2);
}

TEST(WordBOTest, RunsGoAsFarAsEqualNeighbouringLabels) {
    struct Case {
        std::string word;
        Strings labels;
        Strings runs;
    };
    // Neighbours decide, not repetition: y,y,z,z splits into "ab" and "cd" where the label
    // changes, while y,x,y,x has no run although both labels repeat. The "ab" row has a run that
    // ends with the word, so the last run must be closed without a following letter.
    const Case cases[] = {
        {"abc", {"y", "y", "y"}, {"abc"}},
        {"abcd", {"y", "y", "z", "z"}, {"ab", "cd"}},
        {"abcd", {"y", "x", "y", "x"}, {}},
        {"ab", {"y", "y"}, {"ab"}},
        {"abc", {"x", "\u00e9", "e\u0301"}, {"bc"}},  // equal once normalised
    };
    for (const Case& c : cases) {
        auto w = wordWithLabels(c.word, c.labels);
        EXPECT_EQ(w->getDigraphs(false), c.runs) << c.word;
    }
    EXPECT_EQ(wordWithLabels("abc", {"y", "y", "y"})->isDigraphStartAt(0), "abc");
}

TEST(WordBOTest, OddPhoneticStringKeepsWholePairsAndLogsBothMismatches) {
    LogCapture log;
    eng::RefPtr<WordBO> w = WordBO::create();
    w->setWord("ab");
    // Three fields make one whole pair, a with x, and the leftover b is dropped. That leaves one
    // label for a word of two letters, which sets off the second message as well.
    w->setPhonetic("a,x,b");
    EXPECT_EQ(w->getLetters(), Strings({"a"}));
    EXPECT_EQ(w->getPhonics(), Strings({"x"}));
    EXPECT_TRUE(log.has("phonetic array length is not even: ab"));
    EXPECT_TRUE(log.has("m_phonics array length is not equal to word length for word=ab"));
    EXPECT_FALSE(w->hasConsistentBreakdown());
}

TEST(WordBOTest, LevelComesFromTheExactColour) {
    // Matching is by exact case, so "Blue" falls to 0 like any colour without a level. Pink, the
    // empty string and "orange" therefore share level 0.
    const std::pair<std::string, int> cases[] = {{"pink", 0}, {"", 0},     {"Blue", 0},  {"blue", 1},
                                                 {"violet", 2}, {"green", 3}, {"orange", 0}};
    for (const auto& [colour, level] : cases) {
        eng::RefPtr<WordBO> w = WordBO::create();
        w->setColor(colour);
        EXPECT_EQ(w->getLevel(), level) << colour;
        EXPECT_EQ(eng::RefPtr<WordBO>(WordBO::createWithCopy(w.get()))->getLevel(), level) << colour;
    }
}

TEST(WordBOTest, RControlledSwitchChangesEveryAnswerAtOnce) {
    RControlled rControlled(true);
    auto w = wordWithLabels("card", {"k", "ɑ", "r", "d"});
    // Here a and r share the label "ar", which makes them a run; in the ordinary breakdown above
    // their labels differ.
    w->setPhoneticRControlled("c,k,a,ar,r,ar,d,d");
    w->setGroups("k,ɑ");
    w->setGroupsRControlled("k,ar");
    // This word gets no R-controlled values, so it must answer with its ordinary ones even while
    // the switch is on.
    auto plain = wordWithLabels("cat", {"k", "æ", "t"});
    plain->setGroups("k,æ");

    EXPECT_EQ(w->getPhonics(), Strings({"k", "ar", "ar", "d"}));
    EXPECT_EQ(w->getGroups(), "k,ar");
    EXPECT_EQ(w->getDigraphs(false), Strings({"ar"}));
    EXPECT_EQ(plain->getPhonics(), Strings({"k", "æ", "t"}));
    EXPECT_EQ(plain->getGroups(), "k,æ");

    // No setter is called on the word between the two halves: the getters have to look at the
    // switch when asked, so an answer kept from the first half would fail here.
    rControlled.set(false);
    EXPECT_EQ(w->getPhonics(), Strings({"k", "ɑ", "r", "d"}));
    EXPECT_EQ(w->getGroups(), "k,ɑ");
    EXPECT_TRUE(w->getDigraphs(false).empty());
    EXPECT_EQ(w->getLetters(), Strings({"c", "a", "r", "d"}));
}

TEST(WordBOTest, CopyHoldsEveryField) {
    // The fields get distinct values, so a field that the copy takes from the wrong source shows
    // up below.
    auto w = wordWithLabels("ship", {"ʃ", "ʃ", "ɪ", "p"});
    w->setImage("ship.png");
    w->setColor("violet");
    w->setSound("s1");
    w->setEnglish("boat");
    w->setGroups("ʃ");
    w->setGroupsRControlled("ʃ2");
    w->setTheme("sea,boats");
    // These labels are unlike the ordinary ones, so the last checks can tell which breakdown the
    // copy answers with.
    w->setPhoneticRControlled("s,a,h,a,i,b,p,c");
    eng::RefPtr<WordBO> copy = WordBO::createWithCopy(w.get());
    EXPECT_EQ(copy->getWord(), "ship");
    EXPECT_EQ(copy->getImage(), "ship.png");
    EXPECT_EQ(copy->getColor(), "violet");
    EXPECT_EQ(copy->getSound(), "s1");
    EXPECT_EQ(copy->getEnglish(), "boat");
    EXPECT_EQ(copy->getTheme(), "sea,boats");
    EXPECT_EQ(copy->getThemes(), Strings({"sea", "boats"}));
    EXPECT_EQ(copy->getPhonetic(), w->getPhonetic());
    EXPECT_EQ(copy->getPhoneticRControlled(), w->getPhoneticRControlled());
    EXPECT_EQ(copy->getLetters(), w->getLetters());
    {
        // The braces end this guard before the next one is made, so the next one records the
        // restored switch as its former value.
        RControlled off(false);
        EXPECT_EQ(copy->getPhonics(), w->getPhonics());
        EXPECT_EQ(copy->getGroups(), "ʃ");
    }
    RControlled on(true);
    EXPECT_EQ(copy->getPhonics(), Strings({"a", "a", "b", "c"}));
    EXPECT_EQ(copy->getGroups(), "ʃ2");
}

TEST(WordBOTest, ThemeOrderIsAStrictWeakOrderingPinkFirstGreenLast) {
    std::vector<eng::RefPtr<WordBO>> words;
    // Ten colours with three texts give 30 words. The repeated colours add equal words, for which
    // neither may be less than the other.
    for (const char* colour : {"green", "blue", "pink", "violet", "orange", "", "green", "pink", "blue", "Pink"})
        for (const char* text : {"abcd", "ab", "abc"}) {
            eng::RefPtr<WordBO> w = WordBO::create();
            w->setWord(text);
            w->setColor(colour);
            words.push_back(w);
        }
    for (const auto& a : words) {
        EXPECT_FALSE(WordBO::lessOnLevel(a.get(), a.get()));
        for (const auto& b : words) {
            if (!WordBO::lessOnLevel(a.get(), b.get())) continue;
            // Asymmetry for each ordered pair, then transitivity over each third word. std::sort
            // has undefined behaviour when its comparison breaks these rules, so they are checked
            // before the sort.
            EXPECT_FALSE(WordBO::lessOnLevel(b.get(), a.get()));
            for (const auto& c : words) {
                if (WordBO::lessOnLevel(b.get(), c.get())) {
                    EXPECT_TRUE(WordBO::lessOnLevel(a.get(), c.get()));
                }
            }
        }
    }
    std::sort(words.begin(), words.end(), [](const auto& a, const auto& b) { return WordBO::lessOnLevel(a.get(), b.get()); });
    // Level alone would not settle this: pink shares level 0 with "" and "orange", yet has to come
    // before them.
    EXPECT_EQ(words.front()->getColor(), "pink");
    // Among the texts, shorter first and alphabetical order agree, so "ab" leads and "abcd" ends
    // under either tie rule.
    EXPECT_EQ(words.front()->getWord(), "ab");
    EXPECT_EQ(words.back()->getColor(), "green");
    EXPECT_EQ(words.back()->getWord(), "abcd");
}

}  // namespace
