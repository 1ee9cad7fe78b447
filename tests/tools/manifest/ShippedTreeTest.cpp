// The built asset tree against what the game asks for, in every resolution
// class, looked up through the game's own search paths and speech service.
// The sources are scanned at test time, so a new literal needs its asset.
// Needs TAMSEL_ASSETS (the built tree) and the `assets` target built.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "AssetManifest.h"
#include "AudioDecoder.h"
#include "audio/QoAudioRecordHelper.h"
#include "audio/QoHelpAudio.h"
#include "engine/Ref.h"
#include "model/XMLWordListParser.h"
#include "platform/QoHelp.h"
#include "platform/QoSearchPaths.h"
#include "settings/QoSettingsReader.h"

using asset_manifest::AssetResolver;

namespace {

// Checks the built asset tree by asking for names as the game does and gathering the ones that
// fail. The suite loads the word list once into words_; the tests derive pictures, sounds and cell
// widths from it, while other names come from scanned sources and the settings schema. Building an
// AssetResolver repoints the shared file utilities, so a test finishes with one resolution class
// before it starts the next. Misses collect in a vector and are reported together, so one run
// shows the whole gap.
const char* const kClasses[] = {"sd", "ipad", "ipadhd"};
// The silent letters: no sound is said for them.
const std::set<std::string> kSilentLabels = {"emuet", "ghmuet", "wmuet", "kmuet", "bmuet", "tmuet", "hmuet"};

// An unset variable becomes "", since building a std::string from a null pointer is undefined;
// SetUp then turns "" into a failure.
std::string assetRoot() {
    const char* dir = std::getenv("TAMSEL_ASSETS");
    return dir ? dir : "";
}

// The letter and label pieces of a phonetic string "letter,label,letter,label...".
std::pair<std::vector<std::string>, std::vector<std::string>> pairs(const std::string& phonetic) {
    std::pair<std::vector<std::string>, std::vector<std::string>> out;
    const auto pieces = QoHelp::split(phonetic, ",");
    // Stepping by two while i + 1 is in range drops an unpaired last piece. "c,k,a,a" gives
    // letters {c, a} and labels {k, a}, so both vectors have equal length and share an index.
    for (size_t i = 0; i + 1 < pieces.size(); i += 2) {
        out.first.push_back(pieces[i]);
        out.second.push_back(pieces[i + 1]);
    }
    return out;
}

std::string list(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += "\n  " + n;
    return out;
}

class ManifestShippedTree : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Needed for more than fileFor: its constructor sets the shared search paths that the
        // lookup uses.
        AssetResolver any(assetRoot(), QoSearchPaths::forResolution("ipad"));
        words_ = new WordList(XMLWordListParser::parseXMLWordList(any.fileFor("data/wordlist-phonetic-v3.xml")));
        // Runs after the list is stored in words_, so the words the tests read must not depend on
        // the pool to stay alive.
        eng::AutoreleasePool::main().drain();
    }
    // A fatal failure in SetUp skips the test body, so no test goes on to search under an empty
    // root.
    void SetUp() override { ASSERT_FALSE(assetRoot().empty()) << "TAMSEL_ASSETS names no built tree"; }
    static void TearDownTestSuite() {
        delete words_;
        words_ = nullptr;
    }
    static WordList* words_;
};
WordList* ManifestShippedTree::words_ = nullptr;

TEST_F(ManifestShippedTree, EveryNameTheCodeAsksForResolvesInEveryClass) {
    const std::string lists = MANIFEST_LISTS;
    const auto scanned = asset_manifest::scanSources(MANIFEST_SOURCES);
    // scanSources returns an empty map for a missing folder, and without this check the test would
    // pass on the hand-kept list alone.
    ASSERT_FALSE(scanned.empty());
    const auto notAssets = asset_manifest::readNameList(lists + "/not-assets.txt");
    std::vector<std::string> wanted = asset_manifest::readNameList(lists + "/asset-names.txt");
    ASSERT_FALSE(wanted.empty());
    // The wanted names are the hand-kept list plus each scanned literal that is not excluded. A
    // name in both is kept twice and would be reported twice.
    for (const auto& [name, file] : scanned)
        if (std::find(notAssets.begin(), notAssets.end(), name) == notAssets.end()) wanted.push_back(name);

    for (const char* res : kClasses) {
        AssetResolver resolver(assetRoot(), QoSearchPaths::forResolution(res));
        std::vector<std::string> missing;
        for (const auto& name : wanted) {
            if (resolver.resolves(name)) continue;
            // Names that come only from the list have no entry in the scan, so they are reported
            // without a source file.
            const auto at = scanned.find(name);
            missing.push_back(name + (at == scanned.end() ? "" : "  (" + at->second + ")"));
        }
        EXPECT_TRUE(missing.empty()) << res << " lacks:" << list(missing);
    }
}

// An exclusion that no source spells any more would hide a future asset of that name.
TEST_F(ManifestShippedTree, EveryExcludedNameIsStillSpelledInTheSources) {
    const auto scanned = asset_manifest::scanSources(MANIFEST_SOURCES);
    std::vector<std::string> stale;
    for (const auto& name : asset_manifest::readNameList(std::string(MANIFEST_LISTS) + "/not-assets.txt"))
        if (!scanned.count(name)) stale.push_back(name);
    EXPECT_TRUE(stale.empty()) << "not in the sources:" << list(stale);
}

TEST_F(ManifestShippedTree, EveryWordHasItsOwnPictureInEveryClass) {
    // A list that failed to load would let the loops below pass without checking a single word.
    ASSERT_GT(words_->size(), 100u);
    for (const char* res : kClasses) {
        AssetResolver resolver(assetRoot(), QoSearchPaths::forResolution(res));
        const std::string folder = assetRoot() + "/picture/" + res + "/";
        std::vector<std::string> wrong;
        for (const auto& word : *words_) {
            // Another folder earlier on the paths would show a different picture.
            const std::string found = resolver.fileFor(word->getImage());
            // Compared as paths, not strings, so a doubled slash from a root that ends in "/"
            // makes no difference. A picture that is not found gives "", which also differs and is
            // shown as "none".
            if (std::filesystem::path(found) != std::filesystem::path(folder + word->getImage()))
                wrong.push_back(word->getWord() + ": " + word->getImage() + " -> " + (found.empty() ? "none" : found));
        }
        EXPECT_TRUE(wrong.empty()) << res << ":" << list(wrong);
    }
}

// The speech service's own resolution of a spoken item (accents replaced, lower case).
bool canSay(const std::string& name, const std::string& extra) {
    // The helper is shared and keeps the last item, so the context must be set before
    // hasBundleFile can answer for this name.
    QoAudioRecordHelper::shared()->updateContext(name, extra);
    return QoAudioRecordHelper::shared()->hasBundleFile();
}

TEST_F(ManifestShippedTree, EveryWordLetterAndSoundedLabelCanBeSaidInEveryClass) {
    std::set<std::string> units = {"r-eng-old", "l-eng-old"};
    for (char c = 'a'; c <= 'z'; ++c) units.insert(std::string(1, c) + "-eng");
    for (const auto& word : *words_) {
        for (const auto& phonetic : {word->getPhonetic(), word->getPhoneticRControlled()}) {
            const auto [letters, labels] = pairs(phonetic);
            // A letter needs its sound even when its label is silent: the pair "e,emuet" adds
            // "e-eng" but not "emuet-eng".
            for (const auto& letter : letters) units.insert(letter + "-eng");
            for (const auto& label : labels)
                if (!kSilentLabels.count(label)) units.insert(label + "-eng");
        }
    }
    for (const char* res : kClasses) {
        // Never read again, yet it must stay: building it points the shared file utilities at this
        // class. Without it every pass would search whatever paths were set last.
        const AssetResolver classPaths(assetRoot(), QoSearchPaths::forResolution(res));  // what the speech service searches
        std::vector<std::string> silent;
        for (const auto& word : *words_)
            if (!canSay(word->getWord(), "")) silent.push_back("word " + word->getWord());
        for (const auto& unit : units)
            if (!canSay(unit, "")) silent.push_back(unit);
        EXPECT_TRUE(silent.empty()) << res << " cannot say:" << list(silent);
    }
}

// A digraph of n letters sits in one wide cell, with its own highlight and error pictures.
TEST_F(ManifestShippedTree, EveryDigraphWidthHasItsCellPicturesInEveryClass) {
    // Widths are kept as a set, so each picture is looked up once per class however many words
    // share that width.
    std::set<int> widths;
    for (const auto& word : *words_) {
        for (const auto& phonetic : {word->getPhonetic(), word->getPhoneticRControlled()}) {
            const auto [letters, labels] = pairs(phonetic);
            // Neighbouring pieces with the same label form one run. With "c,ch,h,ch,a,a" the first
            // run covers c and h, so j - i is 2 and the width of "ch" is stored; "a" stands alone
            // and adds nothing. Moving i to j starts the next run after this one.
            for (size_t i = 0; i < labels.size();) {
                std::string run = letters[i];
                size_t j = i + 1;
                for (; j < labels.size() && labels[j] == labels[i]; ++j) run += letters[j];
                if (j - i > 1) widths.insert(QoHelp::numberOfLetter(run));
                i = j;
            }
        }
    }
    ASSERT_FALSE(widths.empty());
    for (const char* res : kClasses) {
        AssetResolver resolver(assetRoot(), QoSearchPaths::forResolution(res));
        std::vector<std::string> missing;
        for (int n : widths) {
            for (const char* format : {"case-%iletters.png", "case-highlight-large-%iletters.png",
                                       "case-error-%iletters.png"}) {
                // The longest pattern has 32 fixed characters and an int adds at most 11, so the
                // name fits with room to spare.
                char name[64];
                std::snprintf(name, sizeof name, format, n);
                if (!resolver.resolves(name)) missing.push_back(name);
            }
        }
        EXPECT_TRUE(missing.empty()) << res << " lacks:" << list(missing);
    }
}

// Every page the settings schema opens: child schema pages and local web pages.
TEST_F(ManifestShippedTree, EveryPageTheSettingsSchemaOpensResolves) {
    AssetResolver resolver(assetRoot(), QoSearchPaths::forResolution("ipad"));
    std::vector<std::string> pages = {"QoSettings"}, missing;
    std::set<std::string> seen;
    while (!pages.empty()) {
        // Copied, not referenced, because pop_back destroys the element.
        const std::string page = pages.back();
        pages.pop_back();
        // A page can be reached from several parents or from its own children; skipping those
        // already seen keeps the walk finite.
        if (!seen.insert(page).second) continue;
        // A missing schema page is noted and left before the reader is created, so the walk goes
        // on and can report others too.
        if (!resolver.resolves("settings/" + page + ".plist")) {
            missing.push_back("settings/" + page + ".plist");
            continue;
        }
        eng::RefPtr<QoSettingsReader> reader(QoSettingsReader::create(page));
        ASSERT_GT(reader->numberOfMappedRows(), 0) << page;
        for (int i = 0; i < reader->numberOfMappedRows(); ++i) {
            const eng::ValueMap& entry = reader->entryAtIndex(i);
            // A row without the key reads as "", so it simply fails the comparisons below.
            const auto text = [&](const char* key) {
                auto it = entry.find(key);
                return it == entry.end() ? std::string() : it->second.asString();
            };
            if (text("Type") != "PSChildPaneSpecifier") continue;
            // Web pages end the walk and are looked up under html/ by their full file name. Other
            // children go back on the stack as bare names, since the folder and ".plist" are added
            // when they are popped.
            if (text("QoViewControllerClass") == "QoAppSettingsWebViewController") {
                if (!resolver.resolves("html/" + text("File"))) missing.push_back(page + ": html/" + text("File"));
            } else {
                pages.push_back(text("File"));
            }
        }
    }
    // More than one page seen proves that at least one child was followed from the top page.
    EXPECT_GT(seen.size(), 1u);
    EXPECT_TRUE(missing.empty()) << "missing:" << list(missing);
}

TEST_F(ManifestShippedTree, EverySoundFileDecodesToSomething) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assetRoot()))
        if (entry.is_regular_file() && entry.path().extension() == ".3gp") files.push_back(entry.path().string());
    ASSERT_GT(files.size(), 100u);

    // Set before the threads start, so that all of them decode with the same module.
    desktop_audio::setDecoderModule(AUDIO_DECODER_MODULE);
    // hardware_concurrency may return 0 when the count is unknown; a step of 0 would never
    // advance, so at least two workers are used.
    const size_t workers = std::max(2u, std::thread::hardware_concurrency());
    // One vector per worker means no two threads write to the same one, and no lock is needed.
    std::vector<std::vector<std::string>> bad(workers);
    std::vector<std::thread> pool;
    for (size_t w = 0; w < workers; ++w) {
        // w is captured by value because the loop changes it while threads run; the rest is shared
        // by reference and outlives the join.
        pool.emplace_back([&, w] {
            // Workers take files in strides: with 4 workers, worker 1 reads files 1, 5, 9 and so
            // on, so each file is read exactly once.
            for (size_t i = w; i < files.size(); i += workers) {
                std::string error;
                auto pcm = desktop_audio::decodeAudioFile(files[i], 22050, 1, &error);
                if (!pcm || pcm->frames() == 0) bad[w].push_back(files[i] + " " + error);
                // What a parent copies from the shipped sounds is taken as the user's own.
                if (!QoHelpAudio::isSoundFile(files[i])) bad[w].push_back(files[i] + " is no sound file to the game");
            }
        });
    }
    // The results may be read only after every worker has ended.
    for (auto& t : pool) t.join();
    std::vector<std::string> all;
    for (const auto& b : bad) all.insert(all.end(), b.begin(), b.end());
    EXPECT_TRUE(all.empty()) << "undecodable:" << list(all);
}

}  // namespace
