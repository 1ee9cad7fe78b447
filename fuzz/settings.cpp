// The settings schema and its defaults: parts are a schema, a defaults file and a
// user's values file (NUL between them). The schema's rows answer every question,
// and the user's file is brought to the defaults' keys without a crash.
#include "FuzzSupport.h"
#include "engine/Plist.h"
#include "settings/QoSettingsHelper.h"
#include "settings/QoSettingsReader.h"
#include "settings/QoSpecifier.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& dir = fuzz::scratch();
    const auto part = fuzz::parts(data, size, 3);
    eng::FileUtils& files = eng::FileUtils::getInstance();
    static const bool assets = [&] {
        files.setAssetRoot(dir + "assets/");
        return files.createDirectory(dir + "assets/settings");
    }();
    fuzz::require(assets, "the scratch asset folder exists");

    QoSettingsReader* reader = QoSettingsReader::create("none");
    reader->reinterpretBundle(eng::plist::parse(part[0]).asValueMap());
    for (int i = -1; i <= reader->numberOfMappedRows(); ++i) {
        (void)reader->isMapperHeaderAtIndex(i);
        (void)reader->isMapperFooterAtIndex(i);
        (void)reader->titleAtIndex(i);
        (void)reader->keyAtIndex(i);
        (void)reader->entryAtIndex(i);
        if (QoSpecifier* specifier = reader->specifierAtIndex(i)) {
            (void)specifier->type(), (void)specifier->title(), (void)specifier->file();
            (void)specifier->viewControllerClassAsString(), (void)specifier->multipleTitles();
            for (const std::string& value : specifier->multipleValues()) {
                const int v = eng::Value(value).asInt();
                (void)specifier->titleForCurrentValue(v), (void)specifier->indiceForCurrentValue(v);
            }
        }
    }

    files.writeStringToFile(part[1], dir + "assets/settings/QoSettings-defaultValues.plist");
    files.writeStringToFile(part[2], dir + "QoSettings0.plist");
    files.purgeCachedEntries();
    QoSettingsHelper::checkAndCorrectExistingUserValues(dir + "QoSettings0.plist", false);
    QoSettingsHelper::initSystem(0);
    QoSettingsHelper::doUpdateSettingFileWithUser(0);
    (void)QoSettingsHelper::currentPlistValues();
    eng::AutoreleasePool::main().drain();
    return 0;
}
