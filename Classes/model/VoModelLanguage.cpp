// VoModel: the language in use. Boot takes the language asked for on the
// command line, else the parents' choice, else the device's language (remembered as the choice, so it holds from then on); a
// change of the choice switches everything at once. English at boot leaves the
// search paths as the device set them.
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "model/CrosswordsGenerator.h"
#include "model/LookAlikeList.h"
#include "model/VoModel.h"
#include "model/XMLWordListParser.h"
#include "platform/LocaleHelper.h"
#include "platform/QoAppHooks.h"
#include "platform/QoDevice.h"
#include "platform/QoFileHelper.h"
#include "platform/QoHelp.h"
#include "platform/QoSearchPaths.h"
#include "platform/QoSystem.h"
#include "settings/QoSettingsHelper.h"

namespace {
const char* const kWordListFile = "data/wordlist-phonetic-v3.xml";
const char* const kLookAlikeFile = "data/lookalikes.txt";

// Another language's lists are read from its own folder only: English's would fill a gap
// with English words.
std::string dataFileOf(const std::string& code, const char* name) {
    return code == "en" ? std::string(name) : code + "/" + name;
}

bool hasWordList(const std::string& code) {
    if (QoFileHelper::fileExistAtPath(dataFileOf(code, kWordListFile))) return true;
    eng::log("QOERROR::VoModel: language \"%s\" has no word list (%s); it is not used", code.c_str(),
             dataFileOf(code, kWordListFile).c_str());
    return false;
}
}  // namespace

const char* const VoModel::kLanguageSettingKey = "language";

std::string VoModel::getLanguage() const {
    std::lock_guard<std::mutex> lock(_languageMutex);
    return _language;
}

std::string VoModel::languageToUse(const std::string& chosen) {
    if (LocaleHelper::isLanguageSupported(chosen)) return chosen;
    if (!chosen.empty())
        eng::log("QOERROR::VoModel: the settings' language \"%s\" is not offered; the device's is used",
                 chosen.c_str());
    const std::string device = QoSystem::deviceIsoLanguage();
    return LocaleHelper::isLanguageSupported(device) ? device : std::string("en");
}

void VoModel::bootLanguage() {
    LocaleHelper::loadLanguages();
    const std::string chosen =
        QoHelp::stringFromValueMap(QoSettingsHelper::currentPlistValues(), kLanguageSettingKey, "");
    const std::string requested = LocaleHelper::requestedLanguage();
    if (!requested.empty() && !LocaleHelper::isLanguageSupported(requested))
        eng::log("QOERROR::VoModel: the language \"%s\" asked for is not offered", requested.c_str());
    std::string code = LocaleHelper::isLanguageSupported(requested) ? requested : languageToUse(chosen);
    if (!hasWordList(code)) code = "en";
    if (code != chosen) rememberLanguage(code);
    loadLanguageContent(code);
    _languageReady = true;
}

void VoModel::loadLanguageContent(const std::string& code) {
    std::string previous;
    {
        std::lock_guard<std::mutex> lock(_languageMutex);
        previous = _language;
        _language = code;
    }
    LocaleHelper::setLanguage(code);
    if (code != previous) QoSearchPaths::load(QoDevice::shared()->getRes());

    const WordList words = XMLWordListParser::parseXMLWordList(dataFileOf(code, kWordListFile));
    LookAlikeList::markFromFile(dataFileOf(code, kLookAlikeFile), words);
    setWordList(words);
    createThemes();
    buildLetterDict();
    _digraphDict = getExistingDigraphs();
}

bool VoModel::switchLanguage(const std::string& code) {
    if (!LocaleHelper::isLanguageSupported(code)) {
        eng::log("QOERROR::VoModel::switchLanguage: \"%s\" is not offered; the language stays %s", code.c_str(),
                 getLanguage().c_str());
        return false;
    }
    if (code == getLanguage()) return true;
    if (!hasWordList(code)) return false;
    // A crossword still being made is of the old list: it must land before the list goes.
    CrosswordsGenerator::cancelPending();
    CrosswordsGenerator::waitUntilIdle();
    loadLanguageContent(code);
    {
        // The old crossword's words belong to the other list; the screens build a new one.
        std::lock_guard<std::mutex> lock(_crosswordsMutex);
        _crosswords.clear();
    }
    setCurrentTheme({});
    setCurrentPhonicGroup(nullptr);
    _useTheme = false;
    _usePhonicGroup = false;
    _nextPhonicGroupIndex = 0;
    createPhonicsAndLettersGroups();
    QoAppHooks::shared()->languageChanged();
    return true;
}

void VoModel::followLanguageSetting(const eng::ValueMap& values) {
    const std::string chosen = QoHelp::stringFromValueMap(values, kLanguageSettingKey, "");
    if (chosen.empty() || chosen == getLanguage()) return;
    if (!switchLanguage(chosen)) rememberLanguage(getLanguage());
}

void VoModel::rememberLanguage(const std::string& code) {
    const std::string path = QoSettingsHelper::currentUserQoSettingsFilePath();
    eng::ValueMap values = QoSettingsHelper::currentPlistValues();
    values[kLanguageSettingKey] = eng::Value(code);
    if (!eng::FileUtils::getInstance().writeValueMapToFile(values, path)) {
        eng::log("QOERROR::VoModel: could not store the language in %s", path.c_str());
        return;
    }
    doUpdateCurrentUserFileWithSettingFile();
}
