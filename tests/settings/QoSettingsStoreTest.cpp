// The settings store: typed storing, saving with the change hook, and texts
// that must survive the property-list file.
#include <gtest/gtest.h>

#include "SettingsFixture.h"
#include "settings/QoSettingsStore.h"

namespace {

using QoSettingsStoreTest = settings_test::SettingsFixture;

// Opens stores on files in the sandbox's user folder and checks them through typed reads, the raw
// value map and a second store on the same file. A set text changes only the values in memory;
// synchronize() writes them out and then runs the change hook. That hook is shared by all stores,
// so a test that sets it also clears it.
TEST_F(QoSettingsStoreTest, StoredTextTakesTheTypeAlreadyHeld) {
    struct Case {
        eng::Value held;
        const char* text;
        eng::Value stored;
    };
    // The held type decides: "3" becomes the number 3 over a held 1, but stays text over "old" or
    // where nothing is held.
    const Case cases[] = {
        {eng::Value(true), "0", eng::Value(false)},
        {eng::Value(true), "false", eng::Value(false)},
        {eng::Value(false), "yes", eng::Value(true)},
        {eng::Value(1), "3", eng::Value(3)},
        {eng::Value(1.0), "2.5", eng::Value(2.5)},
        {eng::Value("old"), "3", eng::Value("3")},
        {eng::Value(), "3", eng::Value("3")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held.getDescription() + " <- " + c.text);
        eng::ValueMap values;
        // A null stands for a key that is absent from the file, not for a stored null.
        if (!c.held.isNull()) values["k"] = c.held;
        writeUserMap("s.plist", values);
        eng::RefPtr<QoSettingsStore> store(QoSettingsStore::create(user.file("s.plist")));
        store->setStringAndForKey(c.text, "k");
        EXPECT_EQ(store->getValues().at("k"), c.stored);
    }
}

TEST_F(QoSettingsStoreTest, ReadsConvertAndMissingKeysAreNeutral) {
    writeUserMap("s.plist", {{"n", eng::Value(4)}, {"b", eng::Value(true)}, {"t", eng::Value("12")}});
    eng::RefPtr<QoSettingsStore> store(QoSettingsStore::create(user.file("s.plist")));
    EXPECT_EQ(store->integerForKey("n"), 4);
    EXPECT_EQ(store->stringForKey("n"), "4");
    EXPECT_TRUE(store->boolForKey("b"));
    EXPECT_EQ(store->integerForKey("t"), 12);
    // An absent key reads as empty, false or 0 and raises no error.
    EXPECT_EQ(store->stringForKey("none"), "");
    EXPECT_FALSE(store->boolForKey("none"));
    EXPECT_EQ(store->integerForKey("none"), 0);
}

TEST_F(QoSettingsStoreTest, SynchronizeCreatesTheFileAndRunsTheHookOnlyWhenTheWriteSucceeds) {
    int hookRuns = 0;
    QoSettingsStore::setChangeHook([&] { ++hookRuns; });
    eng::RefPtr<QoSettingsStore> store(QoSettingsStore::create(user.file("QoSettingsCurrent.plist")));
    EXPECT_TRUE(store->getValues().empty());
    // Mixes characters that XML reserves, a line break, a four-byte UTF-8 letter and a combining
    // accent; escaping or normalising wrongly would change the bytes.
    store->setStringAndForKey("Ben & \"Jerry\" <fox \xF0\x9F\xA6\x8A>\nZoe\xCC\x81", "name");
    EXPECT_TRUE(store->synchronize());
    EXPECT_EQ(hookRuns, 1);

    // A new store can only know the text from the file, so this proves it was saved and not just
    // held.
    eng::RefPtr<QoSettingsStore> reread(QoSettingsStore::create(user.file("QoSettingsCurrent.plist")));
    EXPECT_EQ(reread->stringForKey("name"), "Ben & \"Jerry\" <fox \xF0\x9F\xA6\x8A>\nZoe\xCC\x81");

    // The missing folder makes the write fail: the hook count stays at 1 and the text stays in
    // memory.
    eng::RefPtr<QoSettingsStore> nowhere(QoSettingsStore::create(user.file("no/such/folder/s.plist")));
    nowhere->setStringAndForKey("kept", "name");
    EXPECT_FALSE(nowhere->synchronize());
    EXPECT_EQ(hookRuns, 1);
    EXPECT_EQ(nowhere->stringForKey("name"), "kept");
    QoSettingsStore::setChangeHook(nullptr);
}

}  // namespace
