// The generated letters, fonts and sounds against the names the game asks for.
// Names are made here with the game's own helpers (replaceAccents, toLower), so a
// generator that spells a file differently fails here, not silently in play.
// Needs the asset tree built (the `assets` target) and the word list source.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/BitmapFont.h"
#include "engine/Plist.h"
#include "platform/QoFileHelper.h"
#include "platform/QoHelp.h"

namespace {

// Checks the generated letter sheets, bitmap fonts and sounds directly on disk, without the game's
// search paths. The word lists are read from their source XML into Word records, and the letters,
// labels and file names to look for are derived from those. Sheets and fonts are checked in each
// resolution class against the real size of their PNG page, while sounds are only checked for
// being present and not empty. Helpers return empty values when a file cannot be read, so the
// tests assert on sizes before they trust a loop.
const char* const kResClasses[] = {"sd", "ipad", "ipadhd"};
const std::set<std::string> kSilentLabels = {"emuet", "ghmuet", "wmuet", "kmuet", "bmuet", "tmuet", "hmuet", "AAAA"};

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// Ends in a slash, so callers append folder names without a leading one.
std::string assets() { return env("TAMSEL_ASSETS") + "/"; }

// A file that cannot be opened gives "", which pngSize then reports as {0, 0}.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool nonEmptyFile(const std::string& path) {
    // Opening at the end makes tellg the file size. The stream is tested first because a file that
    // did not open has no position to ask for.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    return in && in.tellg() > 0;
}

struct Word {
    std::string word;
    // Holds the labels of both phonetic attributes one after the other, repeats included.
    std::vector<std::string> labels;
};

std::vector<std::string> splitComma(const std::string& text) {
    return QoHelp::split(QoHelp::trim(text), ",");
}

std::vector<Word> readWords(const char* path = VOICE_WORD_LIST) {
    tinyxml2::XMLDocument doc;
    std::vector<Word> words;
    // A failed load returns an empty list instead of an error, so callers must check for that.
    if (doc.LoadFile(path) != 0)
        return words;
    auto* list = doc.RootElement() ? doc.RootElement()->FirstChildElement("wordlist") : nullptr;
    // A missing root or wordlist leaves e null and the loop does not run.
    for (auto* e = list ? list->FirstChildElement("wordEntry") : nullptr; e; e = e->NextSiblingElement()) {
        // Attribute returns null when the attribute is absent, which must not reach a std::string.
        Word w{e->Attribute("word") ? e->Attribute("word") : "", {}};
        for (const char* attr : {"phonetic", "phonetic-rcontrolled"}) {
            auto pieces = splitComma(e->Attribute(attr) ? e->Attribute(attr) : "");
            // The labels sit at the odd positions: "c,k,a,a" adds k and a. An absent attribute
            // gives no labels.
            for (size_t i = 1; i < pieces.size(); i += 2) w.labels.push_back(pieces[i]);
        }
        if (!w.word.empty()) words.push_back(w);
    }
    return words;
}

// Every letter a tile can show: the alphabet and the letters of the words.
std::vector<std::string> tileLetters(const std::vector<Word>& words) {
    std::vector<std::string> letters;
    for (char c = 'a'; c <= 'z'; ++c) letters.emplace_back(1, c);
    // The alphabet is already in, so only letters whose first byte is 0x80 or above, meaning
    // non-ASCII in UTF-8, are added, each once. Words are lowered first, so a capital adds no
    // letter of its own.
    for (const auto& w : words)
        for (const auto& l : QoHelp::lettersOfWord(QoHelp::toLower(w.word)))
            if (static_cast<unsigned char>(l[0]) >= 0x80 &&
                std::find(letters.begin(), letters.end(), l) == letters.end())
                letters.push_back(l);
    return letters;
}

// "{{x,y},{w,h}}" or "{w,h}" -> the numbers in order.
std::vector<int> numbers(const std::string& text) {
    std::vector<int> out;
    std::string digits;
    // The added comma ends the last number when the text stops on a digit. "{{2,40},{64,32}}"
    // gives 2, 40, 64, 32.
    for (char c : text + ",") {
        if (isdigit(static_cast<unsigned char>(c)) || c == '-') {
            digits += c;
        } else if (!digits.empty()) {
            out.push_back(std::stoi(digits));
            digits.clear();
        }
    }
    return out;
}

// Width and height from a PNG file's header; {0, 0} when it is not a PNG.
std::pair<int, int> pngSize(const std::string& path) {
    // A PNG starts with an 8-byte signature, then the IHDR chunk's length and type, 4 bytes each,
    // so width lies at byte 16 and height at 20. The first 24 bytes are enough.
    std::string head = readFile(path).substr(0, 24);
    if (head.size() < 24 || head.compare(1, 3, "PNG") != 0) return {0, 0};
    auto be32 = [&](size_t at) {
        int v = 0;
        // The most significant byte comes first: 0, 0, 4, 0 becomes 4 * 256 = 1024. The cast stops
        // bytes above 127 from turning negative.
        for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(head[at + i]);
        return v;
    };
    return {be32(16), be32(20)};
}

class VoiceAssets : public ::testing::Test {
protected:
    static void SetUpTestSuite() { words_ = new std::vector<Word>(readWords()); }
    static void TearDownTestSuite() { delete words_; }
    static std::vector<Word>* words_;
};
std::vector<Word>* VoiceAssets::words_ = nullptr;

TEST_F(VoiceAssets, WordListIsThere) { ASSERT_GT(words_->size(), 100u); }

TEST_F(VoiceAssets, EveryTileLetterOfEveryLanguageHasItsThreeFramesInsideTheSheetPage) {
    // A copy, so that adding the other languages leaves the shared list as it was for the other
    // tests.
    std::vector<Word> all = *words_;
    for (const std::string& path : QoHelp::split(VOICE_LANGUAGE_WORD_LISTS, "|")) {
        const auto more = readWords(path.c_str());
        EXPECT_FALSE(more.empty()) << path;
        all.insert(all.end(), more.begin(), more.end());
    }
    const auto letters = tileLetters(all);
    for (const char* res : kResClasses) {
        for (const char* sheet : {"letters-script", "letters-cursive"}) {
            const std::string dir = assets() + "letters/" + res + "/";
            eng::ValueMap root = eng::plist::parse(readFile(dir + sheet + ".plist")).asValueMap();
            const auto& frames = root["frames"].asValueMap();
            const auto& meta = root["metadata"].asValueMap();
            // The lookups below rely on this layout of the frame entries, so another format stops
            // the test here.
            ASSERT_EQ(meta.at("format").asInt(), 2) << dir << sheet;
            const auto page = numbers(meta.at("size").asString());
            // The size written in the sheet must match the real picture, because the frame bounds
            // below are judged against page.
            ASSERT_EQ(pngSize(dir + meta.at("textureFileName").asString()), std::make_pair(page[0], page[1]))
                << dir << sheet;
            // Two frames per letter from the script sheet and one from the cursive sheet make up
            // the three.
            const std::vector<std::string> suffixes =
                std::string(sheet) == "letters-script" ? std::vector<std::string>{".png", "-m.png"}
                                                       : std::vector<std::string>{"-c.png"};
            for (const auto& letter : letters) {
                for (const auto& suffix : suffixes) {
                    const std::string name = QoFileHelper::replaceAccents(letter) + suffix;
                    auto it = frames.find(name);
                    // Fatal, because the iterator is dereferenced on the next line.
                    ASSERT_NE(it, frames.end()) << res << " " << sheet << " lacks " << name;
                    const auto r = numbers(it->second.asValueMap().at("frame").asString());
                    ASSERT_EQ(r.size(), 4u);
                    // A frame may touch the edge but not cross it: on a page 512 wide, x 480 with
                    // width 32 ends at 512 and passes, while x 481 fails.
                    EXPECT_TRUE(r[0] >= 0 && r[1] >= 0 && r[2] > 0 && r[3] > 0 && r[0] + r[2] <= page[0] &&
                                r[1] + r[3] <= page[1])
                        << name << " at " << it->second.asValueMap().at("frame").asString();
                }
            }
        }
    }
}

TEST_F(VoiceAssets, BitmapFontsCoverEveryWordInBothCasesWithGlyphsOnTheirPage) {
    std::set<std::uint32_t> needed;
    // Both the written form and its lower case are split, so capitals in the list need glyphs too.
    // Only one-byte letters are collected, as the byte is then the character code used as glyph
    // key.
    for (const auto& w : *words_)
        for (const auto& text : {QoHelp::toLower(w.word), w.word})
            for (const auto& l : QoHelp::lettersOfWord(text))
                if (l.size() == 1) needed.insert(static_cast<unsigned char>(l[0]));
    for (const char* res : kResClasses) {
        for (const char* font : {"main_ui_font", "font42", "font52-cursive"}) {
            const std::string dir = assets() + "qores/" + res + "/fnt/";
            const auto data = eng::BitmapFont::parse(readFile(dir + font + ".fnt"));
            ASSERT_TRUE(data.ok) << dir << font;
            // Only the first page is measured, so the glyph bounds below hold only for a font with
            // exactly one page.
            ASSERT_EQ(data.pageFiles.size(), 1u);
            const auto page = pngSize(dir + data.pageFiles[0]);
            // Stops on an unreadable page, which would otherwise make the glyph checks fail one by
            // one.
            ASSERT_GT(page.first, 0) << dir << data.pageFiles[0];
            EXPECT_TRUE(data.base > 0 && data.base <= data.lineHeight) << font;
            for (auto c : needed) EXPECT_TRUE(data.glyphs.count(c)) << font << " " << res << " lacks " << c;
            for (const auto& [id, g] : data.glyphs)
                EXPECT_TRUE(g.x + g.width <= page.first && g.y + g.height <= page.second) << font << " " << id;
        }
    }
}

std::string spokenFile(const std::string& name, const std::string& folder = "base/element/") {
    // Accents are replaced before lowering, and the result must match the file name on disk: "Cat"
    // is looked for as base/element/cat.3gp.
    return assets() + folder + QoHelp::toLower(QoFileHelper::replaceAccents(name)) + ".3gp";
}

TEST_F(VoiceAssets, EveryWordLetterAndSoundedLabelCanBeSaid) {
    std::set<std::string> units = {"r-eng-old", "l-eng-old"};
    for (char c = 'a'; c <= 'z'; ++c) units.insert(std::string(1, c) + "-eng");
    // Words are checked at once, but labels go into the set first, so a sound shared by many words
    // is opened and reported once.
    for (const auto& w : *words_) {
        EXPECT_TRUE(nonEmptyFile(spokenFile(w.word))) << w.word;
        for (const auto& label : w.labels)
            if (!kSilentLabels.count(label)) units.insert(label + "-eng");
    }
    for (const auto& unit : units) EXPECT_TRUE(nonEmptyFile(spokenFile(unit))) << unit;
}

// French sounds live in their own folder with their own suffix: its labels "e", "y", "j"
// and "u" mean other sounds than the English labels of the same spelling.
TEST_F(VoiceAssets, EveryFrenchWordAndSoundedLabelCanBeSaidFromTheFrenchFolder) {
    const auto french = readWords(VOICE_WORD_LIST_FR);
    ASSERT_GT(french.size(), 100u);
    std::set<std::string> labels;
    for (const auto& w : french) {
        EXPECT_TRUE(nonEmptyFile(spokenFile(w.word, "fr/element/"))) << w.word;
        // Any label ending in "muet" is silent, so "emuet" is skipped. The length is tested first
        // because size() - 4 is unsigned and would wrap for a shorter label.
        for (const auto& label : w.labels)
            if (label.size() < 4 || label.compare(label.size() - 4, 4, "muet") != 0) labels.insert(label);
    }
    // Guards against a list whose phonetics were not read, which would leave the next loop with
    // little or nothing to check.
    EXPECT_GE(labels.size(), 40u);
    for (const auto& label : labels) EXPECT_TRUE(nonEmptyFile(spokenFile(label + "-fra", "fr/element/"))) << label;
    // The reverse check: a silent label must not have been given a sound.
    EXPECT_FALSE(nonEmptyFile(spokenFile("tmuet-fra", "fr/element/")));
}

TEST_F(VoiceAssets, EffectsMusicAndTheWordChimeArePlaced) {
    for (const char* effect :
         {"snap-letter", "swish_back", "chime-kling", "new_chime", "chimes_word", "chimes_2s", "swoosh-slow"})
        EXPECT_TRUE(nonEmptyFile(assets() + "base/pool/" + effect + ".3gp")) << effect;
    // The chime is needed in two places, in the pool folder above and directly under base.
    EXPECT_TRUE(nonEmptyFile(assets() + "base/chimes_word.3gp"));
    EXPECT_TRUE(nonEmptyFile(assets() + "base/background/forest_background_sound.3gp"));
}

}  // namespace
