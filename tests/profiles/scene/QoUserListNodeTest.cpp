// The user list and the user editor, reached from the home screen's users
// button: rows and their buttons, adding (trimmed, blank-only gives "User"),
// renaming, the two-step deletion, one action per editor, selecting, and
// hostile names from a hand-made users file cut to fit with buttons reachable.
#include <algorithm>
#include <filesystem>

#include "ProfilesPanelFixture.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "platform/QoStr.h"
#include "engine/ui/EditBox.h"
#include "engine/NineSliceSprite.h"
#include "platform/QoDevice.h"
#include "profiles/ProfileScrollMenu.h"
#include "profiles/QoUserListNode.h"
#include "toolkit/QoButton.h"
#include "toolkit/QoParentNode.h"

namespace profiles_scene_test {
namespace {

// The tests open the panel from the home screen, go to the user list and on to an editor, then
// check the model, users.xml and the rows on show. Helpers drive these steps by taps and typed
// text, so the screens run as they would for a player. Most tests first write a small users file,
// which boots the model again and fixes the names and ids that the row numbers refer to. Row and
// editor pointers belong to the view on show, so tests fetch them again after a save, a deletion
// or a slide.
class QoUserListNodeTest : public ProfilesPanelFixture {
protected:
    ProfilesReports* store() { return VoModel::shared()->getProfiles(); }
    /// The panel opened on the user list.
    QoUserListNode* openList() {
        openPanel();
        tapRow(ProfileScrollMenu::kChangeUserRow);
        return onShow<QoUserListNode>();
    }
    /// The editor of a user; a locked user's (a user who never played has the shipped lock) first
    /// asks the grown-ups' question, answered here on the keyboard.
    QoUserEdit* openEditor(QoUserListNode* list, unsigned user) {
        // The edit button is a child of the user's row, tagged the same way in each row. The
        // editor can be looked up only after settle, when the slide has ended and it is the
        // current view.
        tap(row(list, user)->getChildByTag(QoUserListNode::kEditTag));
        settle();
        QoUserEdit* editor = onShow<QoUserEdit>();
        // The question covers the editor of a locked user, so it is answered here and the caller
        // gets an editor that is ready to use. Tests about the question itself tap the edit button
        // directly instead.
        if (editor && editor->isInParentCheckin()) answer(editor);
        return editor;
    }
    // Reads the right answer from the question and types it as a player would; the short advance
    // gives the view frames in which to react.
    static void answer(QoNode* view) {
        QoParentNode* check = view->getParentCheck();
        ASSERT_NE(check, nullptr);
        input()->handleTextInput(std::to_string(check->getAnswer()));
        advance(0.1f);
    }
    /// Writes user id's game settings with its child lock ticked or not.
    void lockOf(int id, bool locked) {
        // The value is put together as a tag, so a locked user gets <true/> and an unlocked one
        // <false/>. For id 1 the file is userData1.plist.
        const std::string plist = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                                              "<key>parentsCheckForReports</key><") +
                                  (locked ? "true" : "false") + "/></dict></plist>\n";
        ASSERT_TRUE(eng::FileUtils::getInstance().writeStringToFile(plist, userFile("userData" + std::to_string(id) + ".plist")));
    }
    QoUserEdit* openNewEditor(QoUserListNode* list) {
        tap(list->getAddButton());
        settle();
        return onShow<QoUserEdit>();
    }
    // A row's button has the row's own number as its tag, so r is used for both lookups. The row
    // must exist, as its pointer isn't checked.
    static QoButton* buttonOf(QoUserEdit* editor, unsigned r) {
        return dynamic_cast<QoButton*>(row(editor, r)->getChildByTag(static_cast<int>(r)));
    }
    // The Save button sits in the header row above the name, so no separate row has to be found
    // for it.
    static void save(QoUserEdit* editor) { tap(buttonOf(editor, editor->getNameHeaderRow())); }
    std::string usersFile() const { return eng::FileUtils::getInstance().getStringFromFile(userFile("users.xml")); }
};

TEST_F(QoUserListNodeTest, EveryUserHasEditAndSelectAndThePlusOpensANewUserEditor) {
    handMadeUsers("\t<User name=\"Ann\" id=\"0\" currentUser=\"true\"/>\n\t<User name=\"Bob\" id=\"1\"/>\n");
    QoUserListNode* list = openList();
    ASSERT_NE(list, nullptr);
    // Two users and the footer with the plus button make three rows.
    EXPECT_EQ(list->getRowCount(), 3u);
    for (unsigned r = 0; r < 2; ++r) {
        EXPECT_EQ(label(row(list, r)), r == 0 ? "Ann" : "Bob");
        EXPECT_NE(row(list, r)->getChildByTag(QoUserListNode::kEditTag), nullptr);
        EXPECT_NE(row(list, r)->getChildByTag(QoUserListNode::kSelectTag), nullptr);
    }
    EXPECT_EQ(row(list, 2)->getKind(), QO_Cell_Footer);
    QoUserEdit* editor = openNewEditor(list);
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isNew());
    EXPECT_EQ(editor->getRowCount(), 3u);
    EXPECT_EQ(editor->getTitle(), "New User");
}

TEST_F(QoUserListNodeTest, WithNoUserOneNoUserRowWithoutButtons) {
    // An empty users file leaves even the root user out, which is the only way here to see the
    // list without a user.
    handMadeUsers("");
    QoUserListNode* list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isTableEmpty());
    // The "No User" row takes the place of the users and the footer stays, so a first user can
    // still be added.
    ASSERT_EQ(list->getRowCount(), 2u);
    EXPECT_EQ(label(row(list, 0)), "No User");
    EXPECT_EQ(row(list, 0)->getChildByTag(QoUserListNode::kEditTag), nullptr);
    EXPECT_EQ(row(list, 1)->getKind(), QO_Cell_Footer);
    EXPECT_NE(list->getAddButton(), nullptr);
}

TEST_F(QoUserListNodeTest, ANewUserIsTrimmedMadeUniqueAndCurrent) {
    // The file already has a user called "User", the name given to blank input, so the blank cases
    // must show the numbering as well.
    handMadeUsers("\t<User name=\"Ann\" id=\"0\" currentUser=\"true\"/>\n\t<User name=\"User\" id=\"1\"/>\n");
    const struct {
        const char* typed;
        // The cases build on each other, since users added earlier stay. Three blanks find "User"
        // taken and give "User 2", the empty name then gives "User 3", and "Ann" becomes "Ann 2".
        const char* stored;
    } cases[] = {{"  Zoé  ", "Zoé"}, {"   ", "User 2"}, {"", "User 3"}, {"Ann", "Ann 2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Only the first round has to open the panel. After that, saving has led back to the list,
        // which is used as it stands.
        QoUserEdit* editor = openNewEditor(onShow<QoUserListNode>() ? onShow<QoUserListNode>() : openList());
        ASSERT_NE(editor, nullptr);
        if (*c.typed) type(editor, c.typed);
        save(editor);
        settle();
        EXPECT_EQ(store()->getCurrentUser(), c.stored);
        auto* list = onShow<QoUserListNode>();
        ASSERT_NE(list, nullptr);  // back on the rebuilt list
        // One row more than there are users, for the footer; a list that wasn't rebuilt would be
        // one row short.
        EXPECT_EQ(list->getRowCount(), store()->getUsers().size() + 1);
    }
}

TEST_F(QoUserListNodeTest, RenamingKeepsTheIdAndOnlyBlanksChangeNothing) {
    handMadeUsers("\t<User name=\"Ann\" id=\"0\" currentUser=\"true\"/>\n\t<User name=\"Bob\" id=\"1\"/>\n");
    QoUserEdit* editor = openEditor(openList(), 1);
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->isRoot());
    type(editor, " ");  // "Bob" + blank
    // The file is read just before saving, so that an unchanged text shows the trimmed name was
    // taken as no change.
    const std::string before = usersFile();
    save(editor);
    settle();
    EXPECT_EQ(store()->getUsers(), (std::vector<std::string>{"Ann", "Bob"}));
    EXPECT_EQ(usersFile(), before);  // nothing written

    editor = openEditor(onShow<QoUserListNode>(), 1);
    // The field starts with the stored name, so typing "by" makes "Bobby" and doesn't replace
    // "Bob".
    type(editor, "by");
    save(editor);
    settle();
    EXPECT_EQ(store()->getUsers(), (std::vector<std::string>{"Ann", "Bobby"}));
    // The id must survive the new name, because it is also the part of the report's file name that
    // ties the reports to the user.
    EXPECT_EQ(store()->getUserId("Bobby"), "1");
}

TEST_F(QoUserListNodeTest, DeletingTakesTwoStepsAndOnlyTheRedButtonDeletes) {
    handMadeUsers("\t<User name=\"Ann\" id=\"0\" currentUser=\"true\"/>\n\t<User name=\"Bob\" id=\"1\"/>\n");
    QoUserEdit* editor = openEditor(openList(), 1);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(label(row(editor, editor->getDeleteRow())), "Delete User and Associated Reports");
    // The first tap only asks. The same row then shows a warning button, and the user is deleted
    // by a tap on that one.
    tap(buttonOf(editor, editor->getDeleteRow()));
    ASSERT_TRUE(editor->isDeletionAsked());
    EXPECT_EQ(buttonOf(editor, editor->getDeleteRow())->getKind(), QO_BT_Warning);
    // Leaving now deletes nothing.
    tap(editor->getTitleSprite(false)->getChildByTag(QoNode::kBackTag));
    settle();
    EXPECT_EQ(store()->getUsers().size(), 2u);

    editor = openEditor(onShow<QoUserListNode>(), 1);
    tap(buttonOf(editor, editor->getDeleteRow()));
    // Looked up after the first tap, when the button in the row is the warning one.
    QoButton* red = buttonOf(editor, editor->getDeleteRow());
    tap(red);
    // A deletion that ran twice could take a second user with it, as Bob is already gone from the
    // list by then.
    tap(red);  // a second tap while it slides away does nothing more
    settle();
    EXPECT_EQ(store()->getUsers(), (std::vector<std::string>{"Ann"}));
    // Ann's row and the footer are left.
    EXPECT_EQ(onShow<QoUserListNode>()->getRowCount(), 2u);
}

TEST_F(QoUserListNodeTest, TheRootUserLosesOnlyItsReports) {
    handMadeUsers("\t<User name=\"Ann\" id=\"0\" currentUser=\"true\"/>\n\t<User name=\"Bob\" id=\"1\"/>\n");
    ActivityResult* word = ActivityResult::create();
    word->setName("cat");
    word->setDate(1000);
    // The word is put into the current user's list and saved, so there is a report in memory and
    // on disk for the deletion to remove.
    store()->getActivities("SpellingWords")->addActivityResult(word);
    store()->saveToDisk();
    QoUserEdit* editor = openEditor(openList(), 0);
    ASSERT_TRUE(editor->isRoot());
    EXPECT_EQ(label(row(editor, editor->getDeleteRow())), "Delete Associated Reports");
    // Each tap looks the button up again, so the second one hits whatever button the row has after
    // the first.
    tap(buttonOf(editor, editor->getDeleteRow()));
    tap(buttonOf(editor, editor->getDeleteRow()));
    settle();
    EXPECT_EQ(store()->getUsers().size(), 2u);
    EXPECT_TRUE(store()->getActivities("SpellingWords")->getResults().empty());
    // Root has the id 0, so its reports are in reports0.xml. The file itself must go, not just its
    // contents.
    EXPECT_FALSE(std::filesystem::exists(userFile("reports0.xml")));
}

TEST_F(QoUserListNodeTest, ASecondSaveWhileTheEditorSlidesAwayAddsNothing) {
    QoUserEdit* editor = openNewEditor(openList());
    type(editor, "Cleo");
    save(editor);
    // The editor is still on screen while it slides away, so a quick second tap can reach its Save
    // button. A second save would add another user, perhaps as "Cleo 2".
    save(editor);
    settle();
    EXPECT_EQ(store()->getUsers().size(), 2u);  // the shipped user and Cleo, once
    EXPECT_EQ(store()->getCurrentUser(), "Cleo");
}

TEST_F(QoUserListNodeTest, SelectMakesTheUserCurrentAndTheHomeScreenShowsIt) {
    handMadeUsers("\t<User name=\"Ann\" id=\"0\" currentUser=\"true\"/>\n\t<User name=\"Bob\" id=\"1\"/>\n");
    QoUserListNode* list = openList();
    tap(row(list, 1)->getChildByTag(QoUserListNode::kSelectTag));
    settle();
    // Selecting closes the whole panel by itself, unlike saving, which goes back to the list.
    ASSERT_TRUE(advanceUntil([] { return panel() == nullptr; }));
    EXPECT_EQ(store()->getCurrentUser(), "Bob");
    // The choice must be in the file as well as in memory, or the next start would bring back Ann.
    EXPECT_NE(usersFile().find("name=\"Bob\" id=\"1\" currentUser=\"true\""), std::string::npos);
    auto* name = dynamic_cast<eng::Label*>(home()->getChildByTag(HomeLayer::kUsersTag)->getChildByTag(HomeLayer::kUserNameTag));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "Bob");
}

// A name typed into the editor keeps at most 30 letters and no emoji, and the parent is told of
// each once; the home button then fits it at every window shape (smaller first, then cut), and
// Select User ticks the current child.
TEST_F(QoUserListNodeTest, ATypedNameIsToldOfItsLimitsFitsItsButtonAndIsTickedAsCurrent) {
    handMadeUsers("\t<User name=\"Ann\" id=\"0\" currentUser=\"true\"/>\n");
    QoUserEdit* editor = openNewEditor(openList());
    ASSERT_NE(editor, nullptr);
    // The heart is followed by a variation selector, an invisible character of its own. It must be
    // dropped too, or the name would look like "Zo" without being equal to it.
    type(editor, "Zo\xF0\x9F\x98\x80\xE2\x9D\xA4\xEF\xB8\x8F");  // Zo, a grin and a red heart
    EXPECT_EQ(editor->getEditedName(), "Zo");
    EXPECT_EQ(editor->getKeyboard()->getEditBox()->getText(), "Zo") << "the field shows what is kept";
    ASSERT_NE(toast(), nullptr);
    EXPECT_EQ(toast()->getMessage(), "A name is written in letters, digits and signs: the emoji was left out.");
    // toast() returns the first one it finds in the scene, so this message has to go before the
    // next can be checked.
    toast()->removeFromParent();
    // The field already has "Zo", so the whole text would be "Zoe Maximiliana-Wilhelmina
    // Christophersen". Thirty letters, blanks and hyphen included, end after "Chr".
    type(editor, "e Maximiliana-Wilhelmina Christophersen");
    EXPECT_EQ(editor->getEditedName(), "Zoe Maximiliana-Wilhelmina Chr");
    ASSERT_NE(toast(), nullptr);
    EXPECT_EQ(toast()->getMessage(), "A name holds at most 30 letters: the rest was left out.");
    toast()->removeFromParent();
    save(editor);
    settle();
    const std::string name = "Zoe Maximiliana-Wilhelmina Chr";
    ASSERT_EQ(store()->getCurrentUser(), name);

    QoUserListNode* list = onShow<QoUserListNode>();
    ASSERT_NE(list, nullptr);
    for (unsigned r = 0; r < 2; ++r) {
        // Compares only the start, because a long name may be cut in its row. The mark must be on
        // this row and absent from Ann's.
        const bool current = label(row(list, r)).rfind("Zoe", 0) == 0;
        EXPECT_EQ(row(list, r)->getChildByTag(QoUserListNode::kCurrentMarkTag) != nullptr, current) << r;
    }
    panel()->dismiss();
    settle();

    const struct {
        float w, h;
    } windows[] = {{1024, 768}, {768, 1024}, {1920, 1080}};
    // A short name as it is, a longer one smaller, the longest smaller and cut.
    const struct {
        std::string name;
        bool shrunk, cut;
    } names[] = {{"Mo", false, false}, {"Maximiliana", true, false}, {name, true, true}};
    for (const auto& c : names) {
        // Renames the current user from whatever the last round called them, so one user goes
        // through the three names.
        store()->updateUserName(store()->getCurrentUser(), c.name);
        for (const auto& size : windows) {
            SCOPED_TRACE(c.name + " at " + std::to_string(size.w));
            // The home screen is built anew for each window, so the label is fitted to that button
            // and not to the one before.
            showHome(size.w, size.h);
            eng::Node* button = home()->getChildByTag(HomeLayer::kUsersTag);
            auto* label = dynamic_cast<eng::Label*>(button->getChildByTag(HomeLayer::kUserNameTag));
            ASSERT_NE(label, nullptr);
            // The content size doesn't include the node's scale, so it is multiplied in to get the
            // width on screen. The half unit allows for rounding.
            EXPECT_LE(label->getContentSize().width * label->getScale(), 0.86f * button->getContentSize().width + 0.5f);
            // Shrinking stops at 0.6 of the normal size. A name still too wide at that point is
            // cut and ends in three dots.
            EXPECT_GE(label->getScale(), 0.6f);
            EXPECT_EQ(label->getScale() < 1.f, c.shrunk) << label->getScale();
            EXPECT_EQ(label->getString() != c.name, c.cut) << label->getString();
            EXPECT_EQ(QoStr::hasSuffix(label->getString(), "..."), c.cut);
        }
    }
}

// From an unlocked child's panel, a locked child is renamed or deleted only after the question,
// answered on the keyboard (digits, Backspace); an unlocked one is edited at once, and so is
// everyone once the panel itself was opened behind the question.
TEST_F(QoUserListNodeTest, ALockedChildAsksTheQuestionFromAnyChildsPanel) {
    handMadeUsers("\t<User name=\"Ann\" id=\"0\" currentUser=\"true\"/>\n\t<User name=\"Bob\" id=\"1\"/>\n"
                  "\t<User name=\"Cy\" id=\"2\"/>\n");
    lockOf(1, true);
    lockOf(2, false);
    QoUserListNode* list = openList();  // Ann's lock is off: no question for the panel
    ASSERT_NE(list, nullptr);
    // Tapped directly and not through openEditor, which would answer the question before it could
    // be looked at.
    tap(row(list, 1)->getChildByTag(QoUserListNode::kEditTag));
    settle();
    QoUserEdit* bob = onShow<QoUserEdit>();
    ASSERT_NE(bob, nullptr);
    ASSERT_TRUE(bob->isInParentCheckin());
    QoParentNode* check = bob->getParentCheck();
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(row(bob, bob->getDeleteRow()), nullptr) << "no delete button before the answer";
    check->setFactors(6, 7);  // a drawn question could be answered by the 9 typed first
    // Only the digit is kept: the x is dropped, and Backspace then takes away the 9, so the answer
    // starts from an empty field.
    input()->handleTextInput("9x");
    EXPECT_EQ(check->getTyped(), "9");
    input()->handleKeyPressed(eng::KeyCode::BACKSPACE);
    EXPECT_EQ(check->getTyped(), "");
    answer(bob);
    EXPECT_FALSE(bob->isInParentCheckin());
    // The editor behind the question is the same object, and it goes straight on with Bob's name
    // once the answer is right.
    type(bob, "by");
    save(bob);
    settle();
    EXPECT_EQ(store()->getUsers(), (std::vector<std::string>{"Ann", "Bobby", "Cy"}));

    tap(row(onShow<QoUserListNode>(), 2)->getChildByTag(QoUserListNode::kEditTag));
    settle();
    ASSERT_NE(onShow<QoUserEdit>(), nullptr);
    EXPECT_FALSE(onShow<QoUserEdit>()->isInParentCheckin()) << "Cy is not locked";
    panel()->dismiss();
    settle();

    // Here the lock is on for the panel itself, so the question comes up on the first view and is
    // answered there.
    QoModalNode* locked = openPanel(true);
    ASSERT_NE(locked, nullptr);
    answer(onShow());
    tapRow(ProfileScrollMenu::kChangeUserRow);
    tap(row(onShow<QoUserListNode>(), 1)->getChildByTag(QoUserListNode::kEditTag));
    settle();
    ASSERT_NE(onShow<QoUserEdit>(), nullptr);
    EXPECT_FALSE(onShow<QoUserEdit>()->isInParentCheckin()) << "answered once for this panel";
}

TEST_F(QoUserListNodeTest, HostileNamesAreCutToFitAndTheirButtonsStayReachable) {
    const std::string names[] = {
        "&quot;Ann&quot; 'x'", "=1+1", "+A", "-B", "@C", "&lt;script&gt;alert(1)&lt;/script&gt;", "Tab&#9;Name",
        "Line&#10;Break", std::string(10000, 'W'), "\xF0\x9F\x98\x80\xF0\x9F\x90\xB1 Emoji", "Zoe\xCC\x81", "%s %n",
    };
    std::string users;
    for (std::size_t i = 0; i < std::size(names); ++i)
        users += "\t<User name=\"" + names[i] + "\" id=\"" + std::to_string(i) + "\"/>\n";
    handMadeUsers(users);
    for (float width : {1024.f, 1920.f}) {
        SCOPED_TRACE(width);
        showHome(width, width == 1024.f ? 768.f : 1080.f);
        QoUserListNode* list = openList();
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->getRowCount(), std::size(names) + 1);
        for (unsigned r = 0; r < std::size(names); ++r) {
            QoCellLayout* cell = row(list, r);
            // These boxes are measured in the row's own coordinates, so they can be compared with
            // each other and with the row's width and height.
            const eng::Rect select = cell->getChildByTag(QoUserListNode::kSelectTag)->getBoundingBox();
            const eng::Rect edit = cell->getChildByTag(QoUserListNode::kEditTag)->getBoundingBox();
            const eng::Rect text = cell->getLabel()->getBoundingBox();
            // The name has to end before the Select button begins, even for 10000 letters, or it
            // would run under the buttons.
            EXPECT_LT(text.getMaxX(), select.getMinX()) << r;
            EXPECT_LE(text.size.height, cell->getContentSize().height) << r;  // one line, inside its row
            EXPECT_GE(select.getMinX(), 0) << r;
            EXPECT_LE(edit.getMaxX(), cell->getContentSize().width) << r;
        }
        // The longest name's editor: its title fits the bar and Save stays on the panel.
        const auto users = store()->getUsers();
        // Finding the name shows that the model keeps all 10000 letters, since only the label is
        // shortened. This entry has no XML entities, so the text in the array equals the stored
        // name.
        const auto longest = static_cast<unsigned>(std::find(users.begin(), users.end(), names[8]) - users.begin());
        // The row lies far down a list of twelve users, so the list is scrolled before its edit
        // button is tapped.
        list->getScrollView(false)->jumpToBottom();
        QoUserEdit* editor = openEditor(list, longest);
        ASSERT_NE(editor, nullptr);
        eng::Node* bar = editor->getTitleSprite(false);
        EXPECT_LE(bar->getChildByTag(QoNode::kTitleLabelTag)->getBoundingBox().size.width, bar->getContentSize().width);
        EXPECT_LE(buttonOf(editor, 0)->getBoundingBox().getMaxX(), row(editor, 0)->getContentSize().width);
        // The close button ends the whole panel, so the next width starts again from the home
        // screen.
        tap(editor->getTitleSprite(false)->getChildByTag(QoNode::kCloseTag));
        ASSERT_TRUE(advanceUntil([] { return panel() == nullptr; }));
    }
}

}  // namespace
}  // namespace profiles_scene_test
