// Resolving and saying spoken items.
#include "audio/QoAudioRecordHelper.h"

#include "app/AppMapper.h"
#include "audio/QoHelpAudio.h"
#include "audio/QoSound.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "platform/QoFileHelper.h"
#include "platform/QoHelp.h"
#include "platform/QoStr.h"

// Resolves a spoken item to the user's own recording and the shipped file, and plays one of them
// through QoSound. updateContext has to run first: it looks on the disk and stores both paths with
// their found flags. The context play methods rely on those flags, so a recording added or removed
// later goes unnoticed until the next updateContext.
void QoAudioRecordHelper::updateContext(const std::string& name, const std::string& extra) {
    _contextName = name;
    _contextExtra = extra;
    _hasContext = true;
    // Only name is lower-cased, not extra: "Cat" with "-eng" looks for "element/cat-eng.3gp" in
    // English.
    const std::string key = QoHelp::toLower(QoFileHelper::replaceAccents(name));
    _bundleFile = QoHelpAudio::soundFileForName(key + extra + AppMapper::getLangSuffixForAudio(), true);
    _hasBundleFile = eng::FileUtils::getInstance().isFileExist(_bundleFile);
    if (!_hasBundleFile && !QoHelpAudio::languageFolder().empty())
        eng::log("QOERROR::QoAudioRecordHelper: no sound %s; silent", _bundleFile.c_str());
    // The user's file is looked up without extra or a language folder, so one recording serves a
    // name whatever suffix is asked for.
    _userFile = QoHelpAudio::userPathForFile(key);
    // The user's own file wins only when it is a sound of the shipped kind.
    const bool userFileFound = eng::FileUtils::getInstance().isFileExist(_userFile);
    _hasUserFile = userFileFound && QoHelpAudio::isSoundFile(_userFile);
    if (userFileFound && !_hasUserFile)
        eng::log("QOERROR::QoAudioRecordHelper refused %s: not a 3GP sound of at most %lld bytes; the built-in "
                 "sound plays",
                 _userFile.c_str(), QoHelpAudio::kMaxSoundBytes);
}

void QoAudioRecordHelper::playContextFile() {
    if (_hasUserFile)
        playContextUserFile();
    else if (_hasBundleFile)
        playContextBundleFile();
}

void QoAudioRecordHelper::playContextUserFile() {
    if (_hasUserFile) play(_userFile, false);
}

void QoAudioRecordHelper::playContextBundleFile() {
    if (_hasBundleFile) play(_bundleFile, true);
}

void QoAudioRecordHelper::play(const std::string& path, bool isBundleFile) {
    if (path.empty()) return;
    stopAllPlay();
    // Only English paths start with "element/", and playLong puts "base/" in front of them. A path
    // such as "fr/element/chat.3gp" goes to playAsset unchanged.
    if (isBundleFile && QoStr::hasPrefix(path, "element/"))
        QoSound::shared()->playLong(path, _baseBundleVolume, false, false);
    else if (isBundleFile)
        QoSound::shared()->playAsset(path, _baseBundleVolume);
    else
        QoSound::shared()->playUser3gp(path, 1.0f);
}

void QoAudioRecordHelper::stopAllPlay() { QoSound::shared()->stopAllSounds(); }
