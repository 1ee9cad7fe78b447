// The fixture tree: just enough shipped data for every step of the boot.
// Owns its two temp folders; the model singleton is left booted on them.
#include "ModelFixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "model/VoModel.h"
#include "platform/QoEventNames.h"
#include "platform/QoHelp.h"

namespace model_testing {

// The values are pasted in without escaping, so callers must pass text that is valid inside a
// double-quoted XML attribute. The extra text goes in as whole attributes, which is how a test
// adds one that has no parameter here.
std::string entry(const std::string& word, const std::string& color, const std::string& phonetic,
                  const std::string& theme, const std::string& groups, const std::string& extra) {
    std::string xml = "<wordEntry word=\"" + word + "\" image=\"" + word + ".png\"";
    if (!color.empty()) xml += " color=\"" + color + "\"";
    if (!phonetic.empty()) xml += " phonetic=\"" + phonetic + "\"";
    if (!theme.empty()) xml += " theme=\"" + theme + "\"";
    if (!groups.empty()) xml += " groups=\"" + groups + "\"";
    return xml + " " + extra + "/>\n";
}

// Letters and labels alternate: "cat" becomes "c,c,a,a,t,t". An empty word gives an empty string,
// for which entry() then writes no phonetic attribute.
std::string plainPhonetic(const std::string& word) {
    std::string out;
    for (const std::string& letter : QoHelp::lettersOfWord(word)) out += (out.empty() ? "" : ",") + letter + "," + letter;
    return out;
}

std::string wordList(const std::string& entries) { return "<root><wordlist>\n" + entries + "</wordlist></root>"; }

// The RefPtr holds a reference of its own, so release() gives up the one from creation and the
// caller's pointer alone keeps the listener alive.
eng::RefPtr<Events> Events::make() {
    eng::RefPtr<Events> events(new Events());
    events->release();
    return events;
}

// The name and the count change under one lock, so clear() cannot fall between them. The counter
// is atomic as well because crosswords() reads it without the lock.
void Events::modelChanged(const std::string& name) {
    std::lock_guard<std::mutex> lock(_mutex);
    _names.push_back(name);
    if (name == QoEvents::kNewCrossword) ++_crosswords;
}

// Returns a copy made under the lock, so a test can walk through it while other threads go on
// reporting events.
std::vector<std::string> Events::names() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _names;
}

void Events::clear() {
    std::lock_guard<std::mutex> lock(_mutex);
    _names.clear();
    _crosswords = 0;
}

// Writing comes before pointing FileUtils at the folders, which works because writeAsset uses full
// paths. The settings at the end replace those of an earlier fixture, so two fixtures should not
// be in use at the same time.
ModelFixture::ModelFixture(const std::string& wordListXml) {
    eng::setLogToStderr(false);
    writeAsset("data/wordlist-phonetic-v3.xml", wordListXml);
    writeAsset("data/userData.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>letterType</key><integer>1</integer><key>layoutType</key><integer>1</integer>
<key>parentsCheckForReports</key><true/><key>previousWords</key><string></string>
<key>sessionNumber</key><integer>1</integer><key>shouldHaveRateAlert</key><false/>
<key>hasShowAutoHelpforVoView</key><false/><key>hasShowAutoHelpforAlphabet</key><false/>
<key>userPreviousVersionKey</key><integer>0</integer>
</dict></plist>)");
    writeAsset("data/users.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<ProfilesAndReports><User name="Root" id="0" currentUser="true"/></ProfilesAndReports>)");
    writeAsset("data/reports-default.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<ProfilesAndReports></ProfilesAndReports>)");
    writeAsset("settings/QoSettings-defaultValues.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>audioWords</key><true/><key>showSolutionKey</key><true/><key>rControlledKey</key><true/>
<key>animationTimeKey</key><integer>2</integer>
</dict></plist>)");
    // English's own labels and clusters, so groups and families are those the game ships.
    const char* source = std::getenv("TAMSEL_SOURCE_ASSETS");
    for (const char* name : {"phonics/labels.tsv", "phonics/clusters.tsv"}) {
        // If the source file cannot be opened, the asset is written empty and nothing fails here.
        // Tests that depend on the shipped tables then fail on a missing group or family.
        std::ifstream in(std::string(source ? source : ".") + "/" + name);
        writeAsset(name, std::string(std::istreambuf_iterator<char>(in), {}));
    }
    writeAsset("lang/languages.json", R"([{"code":"en","name":"English","soundSuffix":"-eng","firstWord":"cat"}])");
    auto& files = eng::FileUtils::getInstance();
    files.setAssetRoot(_assets.path());
    // Removes language folders that an earlier test put in front, which would otherwise still be
    // searched first.
    files.setSearchPaths({});
    files.setWritablePath(_user.path());
    // Lookups cached for an earlier fixture could still point into its folders.
    files.purgeCachedEntries();
}

// The shared model outlives the fixture, so it must let go of a listener that belongs to the test.
// This body runs before the two folder members are destroyed, so pooled objects are released while
// the files still exist.
ModelFixture::~ModelFixture() {
    VoModel::shared()->addModelListener(nullptr);
    eng::AutoreleasePool::main().drain();
}

// The model is one shared object, so choices made by an earlier test are reset before
// bootstrapInit() runs. Calling it again on the same fixture boots on the files as they are now.
void ModelFixture::boot() {
    VoModel* model = VoModel::shared();
    model->setUsePhonicGroup(false);
    model->setUseTheme(false);
    model->setForceOneWord(false);
    model->setNextPhonicGroupIndex(0);
    model->bootstrapInit();
    eng::AutoreleasePool::main().drain();
}

// Creates missing parent folders first, so a name may contain new ones such as "fr/phonics". The
// purge lets a file written after a boot be seen by the next read.
void ModelFixture::writeAsset(const std::string& name, const std::string& text) const {
    std::filesystem::create_directories(std::filesystem::path(_assets.file(name)).parent_path());
    eng::FileUtils::getInstance().writeStringToFile(text, _assets.file(name));
    eng::FileUtils::getInstance().purgeCachedEntries();
}

}  // namespace model_testing
