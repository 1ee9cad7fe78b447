// The settings list on a fixture schema, in a modal table and in a popup:
// rows by entry type, switches by row and by themselves, choices written at
// once and shown after back, long values in a popup, text fields, buttons,
// child pages that are missing, and a write that fails.
#include <filesystem>
#include <string>
#include <vector>

#include "HeadlessFixture.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ScrollView.h"
#include "settings/QoSettingsScrollNode.h"
#include "toolkit/QoMessageToast.h"
#include "toolkit/QoModalNode.h"
#include "toolkit/QoPopupNode.h"
#include "toolkit/QoScrollController.h"

namespace {

// Drives a settings list by touches on a headless scene and compares three places: the rows on
// screen, the store in memory and the property-list file. SetUp writes two schema pages and a
// values file; show() opens a store on that file and puts the list in a modal table or a popup;
// tapRow() and tapNode() then touch it. Values go from file to store to row, and return to the
// file on a choice, on back or on dismiss, so comparing the store with written() shows when a
// write took place. Other starting values must be on disk before show() runs.
eng::ValueMap entry(const std::string& type, const std::string& title, const std::string& key = "") {
    eng::ValueMap e{{"Type", eng::Value(type)}, {"Title", eng::Value(title)}};
    // An empty key is left out instead of stored, so groups and page links have no "Key" at all.
    if (!key.empty()) e["Key"] = eng::Value(key);
    return e;
}

eng::ValueMap choice(const std::string& title, const std::string& key, const std::vector<std::string>& titles) {
    eng::ValueMap e = entry("PSMultiValueSpecifier", title, key);
    eng::ValueVector values, names;
    for (std::size_t i = 0; i < titles.size(); ++i) {
        // Values run 0, 10, 20 alongside the titles, so a value is not mistaken for its index: a
        // stored 10 means index 1.
        values.emplace_back(static_cast<int>(i) * 10);
        names.emplace_back(titles[i]);
    }
    e["Values"] = eng::Value(values);
    e["Titles"] = eng::Value(names);
    return e;
}

struct ButtonWatcher : QoSettingsDelegate {
    // Keeps the key text and not the pointer, so the record does not depend on how long the
    // specifier lives.
    void settingsCellTouched(QoSettingsScrollNode*, QoSpecifier* specifier) override { touched.push_back(specifier->key()); }
    std::vector<std::string> touched;
};

class QoSettingsScrollNodeTest : public testing_support::HeadlessFixture {
protected:
    void SetUp() override {
        // The base class has to be ready first: director() and userFile() below come from it.
        HeadlessFixture::SetUp();
        // The fixture schemas come first, before the game's own folders.
        eng::FileUtils::getInstance().addSearchPath(_schemas.path(), true);
        scene = eng::Scene::create();
        director()->runWithScene(scene);
        director()->tick(0);
        // Names are cached by the file utilities, so every test has schemas of its own.
        prefix = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // The group header is row 0 of this page too, which makes "Deep" row 1.
        writeSchema("Child", {entry("PSGroupSpecifier", "Inside"), entry("PSToggleSwitchSpecifier", "Deep", "deep")});
        // The numbers in the margin are the row tags that row() looks up. Inserting an entry
        // shifts all later ones, and with them the indexes used throughout the tests.
        writeSchema("Root", {
            entry("PSGroupSpecifier", "Group"),                                     // 0 header
            entry("PSToggleSwitchSpecifier", "Sound", "sound"),                     // 1
            choice("Speed", "speed", {"Slow", "Fast", std::string(45, 'x')}),       // 2
            [this] { auto e = entry("PSChildPaneSpecifier", "More"); e["File"] = eng::Value(prefix + "Child"); return e; }(),  // 3
            entry("PSChildPaneSpecifier", "Nowhere"),                               // 4: no "File"
            entry("QoButtonSpecifier", "Export", "export"),                         // 5
            entry("PSTextFieldSpecifier", "Name", "name"),                          // 6
            eng::ValueMap{{"Type", eng::Value("PSTextFieldSpecifier")}, {"Title", eng::Value("Fixed")},
                          {"Key", eng::Value("fixed")}, {"DefaultValue", eng::Value("Preset")}},  // 7
        });                                                                         // 8 footer
        // "fixed" holds a text that differs from its "DefaultValue", so a test can tell which of
        // the two a field shows.
        values = {{"sound", eng::Value(true)}, {"speed", eng::Value(10)}, {"deep", eng::Value(false)},
                  {"name", eng::Value("Zoe")}, {"fixed", eng::Value("stored")}};
        ASSERT_TRUE(eng::FileUtils::getInstance().writeValueMapToFile(values, userFile("current.plist")));
    }
    // A failed ASSERT leaves only this helper, which is why it returns void. It still counts as a
    // fatal failure during SetUp, so GoogleTest does not go on to the test body.
    void writeSchema(const std::string& name, const std::vector<eng::ValueMap>& entries) {
        eng::ValueVector list;
        for (const auto& e : entries) list.emplace_back(e);
        // Also succeeds when the folder is already there, as on the second call from SetUp.
        std::filesystem::create_directories(_schemas.file("settings"));
        // The prefix in the file name must match the one in the "File" value of row 3, or the link
        // to the child page finds nothing.
        ASSERT_TRUE(eng::FileUtils::getInstance().writeValueMapToFile({{"PreferenceSpecifiers", eng::Value(list)}},
                                                                      _schemas.file("settings/" + prefix + name + ".plist")));
    }
    /// A list of the root schema as the main view of a modal table (or a popup).
    QoSettingsScrollNode* show(bool popup) {
        // Both branches are cast to the common base because the conditional operator needs one
        // type for its result.
        QoViewNode* view = popup ? static_cast<QoViewNode*>(QoPopupNode::createPopup({24, 24}, true, QO_Popup_Left, ""))
                                 : static_cast<QoViewNode*>(QoModalNode::create("", false));
        scene->addChild(view, 6000);
        controller = view->getScrollController();
        // Opened here and not in SetUp, so a test can rewrite current.plist first.
        store = QoSettingsStore::create(userFile("current.plist"));
        QoSettingsScrollNode* list = QoSettingsScrollNode::createView(
            popup ? QoDevice::shared()->getModePopupSize() : QoDevice::shared()->getModalTableSize(), false,
            QO_Scroll_Main, "Main", prefix + "Root", store.get(), false);
        list->setSettingsDelegate(&buttons);
        controller->addMainViewAndSubHide(list, false);
        list->reload();  // as its owners do once it knows where it shows
        advance(0.3f);
        return list;
    }
    // A row's tag is its index. A missing or differently typed child comes back as null, and the
    // helpers below use the result unchecked, so the index must exist on the page shown.
    static QoCellLayout* row(QoScrollNode* list, int i) {
        return dynamic_cast<QoCellLayout*>(list->getScrollView(false)->getChildByTag(i));
    }
    // Null for a row that has no switch.
    static eng::ui::CheckBox* switchOf(QoScrollNode* list, int i) {
        return dynamic_cast<eng::ui::CheckBox*>(row(list, i)->getChildByTag(QoSettingsScrollNode::kSwitchTag));
    }
    static eng::Label* valueOf(QoScrollNode* list, int i) {
        return dynamic_cast<eng::Label*>(row(list, i)->getChildByTag(QoSettingsScrollNode::kValueLabelTag));
    }
    // Changes as pages open and close, so tests ask again after each step.
    QoScrollNode* current() const { return controller->getCurrentView(); }
    // Reads the file past the store, so a value that is set but not saved still shows its old
    // state here.
    eng::ValueMap written() const { return eng::FileUtils::getInstance().getValueMapFromFile(userFile("current.plist")); }
    // Down and up use the same touch id and the same point, which makes a tap and not a drag. The
    // centre is taken at the moment of the call, so the row must already be in its place.
    void tapRow(QoScrollNode* list, int i) {
        const eng::Vec2 p = centreOf(row(list, i));
        input()->handleTouchesBegan({1}, {p});
        input()->handleTouchesEnded({1}, {p});
    }
    // Reaches a part of a row, such as its switch, where tapRow() would aim at the middle of the
    // whole row.
    void tapNode(const eng::Node* node) {
        const eng::Vec2 p = centreOf(node);
        input()->handleTouchesBegan({1}, {p});
        input()->handleTouchesEnded({1}, {p});
    }

    eng::Scene* scene = nullptr;
    QoScrollController* controller = nullptr;
    // Counted reference, so the store can still be read after the list has been dismissed.
    eng::RefPtr<QoSettingsStore> store;
    eng::ValueMap values;
    ButtonWatcher buttons;
    std::string prefix;

private:
    // A member, because the search path added in SetUp points into this folder for the whole test.
    testing_support::TempDir _schemas;
};

// Eight schema entries give nine rows, since a footer closes the group.
TEST_F(QoSettingsScrollNodeTest, RowsAreDressedByEntryType) {
    QoSettingsScrollNode* list = show(false);
    ASSERT_EQ(list->getRowCount(), 9u);
    // Switch and button rows are both action rows, and a page link looks like a choice row whether
    // or not it has a "File".
    const QO_CellLayout_Type kinds[] = {QO_Cell_Header, QO_Cell_Action, QO_Cell_SubList, QO_Cell_SubList,
                                        QO_Cell_SubList, QO_Cell_Action, QO_Cell_Plain, QO_Cell_Plain, QO_Cell_Footer};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(row(list, i)->getKind(), kinds[i]) << i;
    EXPECT_TRUE(switchOf(list, 1)->isSelected());
    // The stored 10 is the second of 0, 10, 20, so the second title shows.
    EXPECT_EQ(valueOf(list, 2)->getString(), "Fast");
    EXPECT_FLOAT_EQ(valueOf(list, 2)->getSystemFontSize(), 0.7f * QoDevice::shared()->getFontSize());
    // Searches the row's children by type. The cast on the last return gives both returns the same
    // type, which the deduced return type of a lambda requires.
    auto field = [&](int i) {
        for (eng::Node* child : row(list, i)->getChildren())
            if (auto* k = dynamic_cast<QoKeyboard*>(child)) return k;
        return static_cast<QoKeyboard*>(nullptr);
    };
    ASSERT_NE(field(6), nullptr);
    EXPECT_EQ(field(6)->getTexte(), "Zoe");     // no "DefaultValue": the stored text
    EXPECT_EQ(field(7)->getTexte(), "Preset");  // a "DefaultValue" is shown instead
    EXPECT_EQ(row(list, 6)->getTitle(), "");    // the field shows the title as its placeholder

    tapRow(list, 5);
    EXPECT_EQ(buttons.touched, std::vector<std::string>{"export"});
    field(6)->updateTexte("Ada");
    // The edit is looked for in the file only after the list has been left, since that is when it
    // is written.
    list->dismiss();
    EXPECT_EQ(written().at("name").asString(), "Ada");
}

// Three taps take the value from true to false, true and false again. The odd number leaves it
// different from the file's starting value, so the last check can only pass if dismiss() wrote it.
TEST_F(QoSettingsScrollNodeTest, ASwitchSetByItsRowOrByItselfStoresTheSameAndLeavingWritesIt) {
    QoSettingsScrollNode* list = show(false);
    tapRow(list, 1);  // the row
    EXPECT_FALSE(switchOf(list, 1)->isSelected());
    EXPECT_FALSE(store->boolForKey("sound"));
    EXPECT_TRUE(written().at("sound").asBool());  // not written yet
    // One tap must flip the value once. If it also counted as a tap on the row behind the switch,
    // the value would flip twice and stay false.
    tapNode(switchOf(list, 1));  // the switch itself
    EXPECT_TRUE(store->boolForKey("sound"));
    tapNode(switchOf(list, 1));
    EXPECT_FALSE(store->boolForKey("sound"));
    list->dismiss();
    EXPECT_FALSE(written().at("sound").asBool());
}

// The file is checked before back(), so the write has to come from the tap on the choice itself.
TEST_F(QoSettingsScrollNodeTest, AChoiceIsWrittenAtOnceAndShowsInTheParentAfterBack) {
    QoSettingsScrollNode* list = show(false);
    tapRow(list, 2);
    advance(0.3f);
    auto* pane = dynamic_cast<QoPaneList*>(current());
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->getSelectedIndex(), 1u);
    // The choice page has no header row, so row 0 is the first title, "Slow", with the value 0.
    tapRow(pane, 0);
    EXPECT_EQ(written().at("speed").asInt(), 0);
    pane->back(false);
    advance(0.3f);
    // The parent is the same object as before and not a new list, so its value label must have
    // been refreshed on return.
    ASSERT_EQ(current(), list);
    EXPECT_EQ(valueOf(list, 2)->getString(), "Slow");
}

TEST_F(QoSettingsScrollNodeTest, InAPopupALongRowShowsItsValueSmallAndCutByLetters) {
    values["speed"] = eng::Value(20);  // the 45-letter title
    // Has to happen before show(), which opens the store on this file.
    ASSERT_TRUE(eng::FileUtils::getInstance().writeValueMapToFile(values, userFile("current.plist")));
    QoSettingsScrollNode* list = show(true);
    ASSERT_TRUE(list->isInPopup());
    EXPECT_EQ(row(list, 2)->getKind(), QO_Cell_SubListLong);
    // The limit is 40 letters: 45 are cut to the first 40 and three dots are added.
    EXPECT_EQ(valueOf(list, 2)->getString(), std::string(40, 'x') + "...");
    // A long popup row uses 0.6 of the device font size, where the modal table uses 0.7.
    EXPECT_FLOAT_EQ(valueOf(list, 2)->getSystemFontSize(), 0.6f * QoDevice::shared()->getFontSize());

    const std::string accented = "\xC3\xA9";  // one letter, two bytes
    // The cut counts letters and not bytes. These 45 letters take 90 bytes, so a cut at 40 bytes
    // would keep only 20 of them.
    std::string long_;
    for (int i = 0; i < 45; ++i) long_ += accented;
    std::string cut;
    for (int i = 0; i < 40; ++i) cut += accented;
    EXPECT_EQ(QoSettingsScrollNode::shortValueText(long_), cut + "...");
    // Exactly 40 letters are within the limit and get no dots.
    EXPECT_EQ(QoSettingsScrollNode::shortValueText(cut), cut);
}

TEST_F(QoSettingsScrollNodeTest, ChildPagesShareTheStoreAndAMissingOneOpensEmptyWithAWayBack) {
    QoSettingsScrollNode* list = show(false);
    tapRow(list, 3);
    advance(0.3f);
    auto* child = dynamic_cast<QoSettingsScrollNode*>(current());
    ASSERT_NE(child, nullptr);
    // One store for both pages, so a save from the child covers changes made in either.
    EXPECT_EQ(child->getStore(), list->getStore());
    // Row 1 is "Deep", stored as false, so one tap makes it true.
    tapRow(child, 1);
    child->back(false);  // writes on the way back
    advance(0.3f);
    EXPECT_TRUE(written().at("deep").asBool());
    ASSERT_EQ(current(), list);

    tapRow(list, 4);
    advance(0.3f);
    auto* empty = dynamic_cast<QoSettingsScrollNode*>(current());
    ASSERT_NE(empty, nullptr);
    // Not even a header or footer row is made when there is no schema.
    EXPECT_EQ(empty->getRowCount(), 0u);
    // Taps the back control in the title instead of calling back(), which shows that the empty
    // page really offers a way out.
    tapNode(empty->getTitleSprite(false)->getChildByTag(QoNode::kBackTag));
    advance(0.3f);
    EXPECT_EQ(current(), list);
}

TEST_F(QoSettingsScrollNodeTest, AFailedWriteKeepsTheValuesSkipsTheHookAndTellsTheParent) {
    int hookRuns = 0;
    QoSettingsStore::setChangeHook([&] { ++hookRuns; });
    QoSettingsScrollNode* list = show(false);
    std::filesystem::remove(userFile("current.plist"));
    // A folder in the file's place makes the write fail whatever rights the user running the test
    // has. It comes after show(), which still needs the readable file.
    std::filesystem::create_directory(userFile("current.plist"));  // the file cannot be written now
    tapRow(list, 1);
    list->dismiss();
    EXPECT_EQ(hookRuns, 0);
    // The failed save does not roll the store back: "sound" was true and keeps the tapped false.
    EXPECT_FALSE(store->boolForKey("sound"));
    QoMessageToast* toast = nullptr;
    // Each pass assigns the cast's result, so toast is null again after a loop that finds none.
    for (eng::Node* child : scene->getChildren())
        if ((toast = dynamic_cast<QoMessageToast*>(child))) break;
    ASSERT_NE(toast, nullptr);
    EXPECT_NE(toast->getMessage().find("could not be saved"), std::string::npos);
    // The hook is static and holds hookRuns by reference, so it must not outlive this test.
    QoSettingsStore::setChangeHook(nullptr);
}

}  // namespace
