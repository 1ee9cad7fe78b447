// The notification centre, the system context and the host's entry points.
#include <gtest/gtest.h>

#include "FakeHost.h"
#include "engine/Ref.h"
#include "platform/QoAppHooks.h"
#include "platform/QoDevice.h"
#include "platform/QoEntryPoints.h"
#include "platform/QoNotification.h"
#include "platform/QoSystemContext.h"

namespace {

// It is a Ref so that the centre can retain it, and a listener so that it can be told. Names are
// appended in order of arrival, which lets tests check order and number as well as content.
struct RecordingNode : eng::Ref, QoNotificationListener {
    void newNotification(const std::string& name) override { received.push_back(name); }
    std::vector<std::string> received;
};

// Can be registered like any other Ref but has no newNotification, for the case where the centre
// finds nothing to call.
struct PlainNode : eng::Ref {};

// A RefPtr that is the only owner of a newly made object.
template <class T>
eng::RefPtr<T> owned(T* object) {
    // A new object starts with a count of 1 and the RefPtr raises it to 2. The release below gives
    // up the creator's share, so the count is 1 again and the object dies with the last RefPtr.
    eng::RefPtr<T> ptr(object);
    object->release();
    return ptr;
}

// Registers a fresh listener on the shared centre for one test and removes it after.
class EntryPointTest : public ::testing::Test {
protected:
    void SetUp() override { QoNotification::shared()->setNotificationListener(_node.get(), "test"); }
    // Centre and context are shared and hold references to what they were given. Clearing them
    // here frees the test's listener and activity and keeps them out of the next test.
    void TearDown() override {
        QoNotification::shared()->setNotificationListener(nullptr, "");
        QoSystemContext::shared()->setActivity(nullptr);
        QoSystemContext::shared()->setActivityAvailable(false);
    }
    const std::vector<std::string>& received() const { return _node->received; }

    // GoogleTest builds a new fixture object for each test, so every test starts with an empty
    // list of received names.
    eng::RefPtr<RecordingNode> _node = owned(new RecordingNode);
};

// The centre has one slot and not a list: registering a second listener silently replaces the
// first.
TEST(QoNotification, OnlyTheLastRegisteredListenerReceives) {
    QoNotification centre;
    auto first = owned(new RecordingNode);
    auto second = owned(new RecordingNode);

    centre.setNotificationListener(first.get(), "first");
    centre.notify("A");
    centre.setNotificationListener(second.get(), "second");
    centre.notify("B");
    // Passing null empties the slot but still stores the label, so "C" reaches nobody while the
    // label reads "none".
    centre.setNotificationListener(nullptr, "none");
    centre.notify("C");

    EXPECT_EQ(first->received, std::vector<std::string>{"A"});
    EXPECT_EQ(second->received, std::vector<std::string>{"B"});
    EXPECT_EQ(centre.getListener(), nullptr);
    EXPECT_EQ(centre.getListenerLabel(), "none");
}

TEST(QoNotification, RetainsTheListenerWhileRegistered) {
    QoNotification centre;
    // A raw pointer is used so that the count starts at exactly 1: registering makes it 2,
    // unregistering makes it 1 again, and the last release frees the node.
    auto* node = new RecordingNode;
    centre.setNotificationListener(node, "x");
    EXPECT_EQ(node->getReferenceCount(), 2u);
    centre.setNotificationListener(nullptr, "");
    EXPECT_EQ(node->getReferenceCount(), 1u);
    node->release();
}

TEST(QoNotification, NodeWithoutTheInterfaceIsSkipped) {
    QoNotification centre;
    auto node = owned(new PlainNode);
    centre.setNotificationListener(node.get(), "plain");
    centre.notify("A");
    // The node stays registered although it cannot be told anything; the missing interface matters
    // only on delivery.
    EXPECT_EQ(centre.getListener(), node.get());
}

// A listener that hands the stage over while it is being told must not be freed mid-call.
TEST(QoNotification, ListenerMayReplaceItselfDuringDelivery) {
    struct Handover : eng::Ref, QoNotificationListener {
        explicit Handover(QoNotification& c) : centre(c) {}
        void newNotification(const std::string& name) override {
            // This gives up the centre's registration while notify is still running.
            centre.setNotificationListener(nullptr, "gone");
            // Writes to the object after it has been unregistered, which is valid only while
            // somebody still holds a reference to it.
            last = name;
        }
        QoNotification& centre;
        std::string last;
    };
    QoNotification centre;
    auto* node = new Handover(centre);
    centre.setNotificationListener(node, "handover");
    centre.notify("ACT_STOP");
    EXPECT_EQ(node->last, "ACT_STOP");
    // Only the test's own reference is left, so delivery must give back any reference it takes for
    // the duration of the call.
    EXPECT_EQ(node->getReferenceCount(), 1u);
    node->release();
}

TEST_F(EntryPointTest, StartStopAndFocus) {
    auto activity = owned(new testing_support::FakeActivity);

    // One call from the host has three effects besides the notification: the activity is stored,
    // marked available, and the application gets the focus.
    cppAndroidActivityStart(activity.get());
    EXPECT_TRUE(QoSystemContext::shared()->isActivityAvailable());
    EXPECT_TRUE(QoNotification::shared()->getAppHasFocus());
    EXPECT_EQ(QoSystemContext::shared()->getActivity(), activity.get());

    // Stopping reverses the two flags but keeps the stored activity, so available and present are
    // separate facts.
    cppAndroidActivityStop();
    EXPECT_FALSE(QoSystemContext::shared()->isActivityAvailable());
    EXPECT_FALSE(QoNotification::shared()->getAppHasFocus());
    // The stopped activity is still reached.
    EXPECT_TRUE(QoSystemContext::shared()->isOnline());
    EXPECT_EQ(received(), (std::vector<std::string>{"ACT_START", "ACT_STOP"}));
}

// Storing an activity has to release the previous one and must not add a reference when the same
// one comes again. The first goes from 1 to 2, stays at 2 on the repeated resume, and falls back
// to 1 when the second takes its place.
TEST_F(EntryPointTest, TwoResumesHoldExactlyOneReference) {
    auto first = owned(new testing_support::FakeActivity);
    auto second = owned(new testing_support::FakeActivity);

    cppAndroidActivityResume(first.get());
    cppAndroidActivityResume(first.get());
    EXPECT_EQ(first->getReferenceCount(), 2u);  // ours and the context's
    cppAndroidActivityResume(second.get());
    EXPECT_EQ(first->getReferenceCount(), 1u);
    EXPECT_EQ(second->getReferenceCount(), 2u);
    // A repeated resume of the same activity is still announced, and under the same name as a
    // start.
    EXPECT_EQ(received(), (std::vector<std::string>{"ACT_START", "ACT_START", "ACT_START"}));
}

TEST_F(EntryPointTest, ResultCodesGiveTheirNames) {
    // Lambdas that capture nothing convert to plain function pointers, which lets the table hold
    // calls with different arguments.
    struct Case { void (*call)(); const char* name; };
    // The first argument of cppPermissionResult selects the permission, and only a result of
    // exactly 1 means granted: 0, 2 and -1 are all refusals. cppAssetsCopyDone follows the same
    // rule, so 2 is reported as KO.
    const Case cases[] = {
        {[] { cppPermissionResult(0, 1); }, "PERM_RECORD_AUDIO_GRANTED"},
        {[] { cppPermissionResult(0, 0); }, "PERM_RECORD_AUDIO_REFUSED"},
        {[] { cppPermissionResult(1, 1); }, "PERM_READ_EXTERNAL_GRANTED"},
        {[] { cppPermissionResult(1, 2); }, "PERM_READ_EXTERNAL_REFUSED"},
        {[] { cppPermissionResult(2, 1); }, "PERM_WRITE_EXTERNAL_GRANTED"},
        {[] { cppPermissionResult(2, -1); }, "PERM_WRITE_EXTERNAL_REFUSED"},
        {[] { cppAssetsCopyDone(1); }, "ASSET_COPY_DONE_OK"},
        {[] { cppAssetsCopyDone(0); }, "ASSET_COPY_DONE_KO"},
        {[] { cppAssetsCopyDone(2); }, "ASSET_COPY_DONE_KO"},
        {[] { cppQOnotify("IMPORT_READY"); }, "IMPORT_READY"},
        {[] { cppOrientationChanged(3); }, "ORIENTATION"},
    };
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        c.call();
        expected.push_back(c.name);
    }
    // Comparing the whole list at the end also proves that no call posts a second notification and
    // that the order is kept.
    EXPECT_EQ(received(), expected);
    // The notification carries no value, so the new orientation has to be read from the device.
    EXPECT_EQ(QoDevice::shared()->getOrientation(), 3);
}

TEST_F(EntryPointTest, UnknownPermissionKindPostsNothing) {
    int hookCalls = 0;
    auto& hooks = *QoAppHooks::shared();
    // The replacement captures a local variable by reference, so the original must be back before
    // this test returns or a later call would reach a dead variable.
    const auto saved = hooks.setOkToRecord;
    hooks.setOkToRecord = [&](int) { ++hookCalls; };
    cppPermissionResult(3, 1);
    // A known kind follows the unknown one to show that listener and hook do work; the single
    // entry and the single hook call are then the total for both calls.
    cppPermissionResult(0, 1);
    hooks.setOkToRecord = saved;
    EXPECT_EQ(received(), std::vector<std::string>{"PERM_RECORD_AUDIO_GRANTED"});
    EXPECT_EQ(hookCalls, 1);
}

TEST_F(EntryPointTest, ForceRedrawKeepsTheMetrics) {
    // The device is shared, so its state is compared with what it was before the call and not with
    // fixed numbers.
    const eng::Size before = QoDevice::shared()->getFrameSize();
    const bool changed = QoDevice::shared()->getSizeChanged();
    cppForceRedraw();
    EXPECT_EQ(received(), std::vector<std::string>{"FRAMESIZE"});
    EXPECT_EQ(QoDevice::shared()->getFrameSize(), before);
    EXPECT_EQ(QoDevice::shared()->getSizeChanged(), changed);
}

TEST_F(EntryPointTest, HooksReceiveTheHostsTexts) {
    auto& hooks = *QoAppHooks::shared();
    const auto savedIndicator = hooks.updateLoadingIndicator;
    const auto savedSpell = hooks.spellCheckerDid;
    std::string indicator, spelled;
    bool ok = false;
    hooks.updateLoadingIndicator = [&](const std::string& t) { indicator = t; };
    // The comma joins two assignments in one statement, so both the text and the result are
    // stored.
    hooks.spellCheckerDid = [&](const std::string& t, bool r) { spelled = t, ok = r; };

    cppUpdateLoadingIndicator("50 %");
    // The host passes the result as an integer, and the hook gets it as a bool.
    cppSpellCheckerResult("chat", 1);
    hooks.updateLoadingIndicator = savedIndicator;
    hooks.spellCheckerDid = savedSpell;

    EXPECT_EQ(indicator, "50 %");
    EXPECT_EQ(spelled, "chat");
    EXPECT_TRUE(ok);
    // Only the loading indicator is announced to the listener as well; the spelling result goes to
    // its hook alone.
    EXPECT_EQ(received(), std::vector<std::string>{"UPDATE_LOADING_INDIC"});
    EXPECT_EQ(cppCommunicationTest(), "QoSystemJNI: cpp communication seems fine");
    EXPECT_EQ(cppAppIsoLanguageForSpellCheckin(), "en");
    EXPECT_FALSE(cppApplicationId().empty());
}

TEST(QoSystemContext, WithoutActivityEveryOperationGivesItsDefault) {
    // A context of its own is used because the shared one may have been given an activity by other
    // tests.
    QoSystemContext context;
    EXPECT_FALSE(context.isOnline());
    EXPECT_FALSE(context.isDeviceSleeping());
    EXPECT_EQ(context.getUserCountry(), "us");
    EXPECT_EQ(context.getSharablePath(), "");
    EXPECT_FALSE(context.createSubFolders("/tmp", "x", false));
    EXPECT_FALSE(context.sendEmail("a@b.c", "", "body"));
    EXPECT_FALSE(context.openIntentUrl("https://example.org"));
    EXPECT_FALSE(context.playSound("a.mp3", 1.f, false, true));
    EXPECT_FALSE(context.playPool("a.mp3", "a", 1.f, 1.f));
    EXPECT_FALSE(context.stopPlayer());
}

TEST(QoSystemContext, ForwardsToTheActivityAndItsAudio) {
    // Overrides only playSound and relies on the base class for the rest. The path and the loop
    // flag are folded into one text, so a single comparison checks both.
    struct Audio : QoHostAudio {
        bool playSound(const std::string& path, float, bool loop) override {
            played = path + (loop ? " loop" : "");
            return true;
        }
        std::string played;
    };
    QoSystemContext context;
    auto activity = owned(new testing_support::FakeActivity);
    context.setActivity(activity.get());

    EXPECT_EQ(context.getUserCountry(), "fr");  // lower-cased
    EXPECT_TRUE(context.createSubFolders("/base", "export", false));
    // The fake records each call as text with its arguments, where the bool false appears as 0.
    EXPECT_EQ(activity->calls.back(), "createSubFolders(/base,export,0)");
    EXPECT_FALSE(context.playSound("music.mp3", 1.f, false, true));  // silent default audio

    Audio audio;
    activity->setAudio(&audio);
    // An empty path is refused before it reaches the audio. Had it been forwarded, played would
    // now be " loop" and not empty.
    EXPECT_FALSE(context.playSound("", 1.f, false, true));
    EXPECT_EQ(audio.played, "");
    // The context takes two flags where the audio takes one; with false and true given here, the
    // audio is told to loop.
    EXPECT_TRUE(context.playSound("music.mp3", 0.5f, false, true));
    EXPECT_EQ(audio.played, "music.mp3 loop");
    // The audio object is declared after the activity and is therefore destroyed first, so it is
    // detached before the activity could be left with a dangling pointer.
    activity->setAudio(nullptr);
}

}  // namespace
