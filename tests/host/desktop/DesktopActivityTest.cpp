// The desktop activity hands e-mail, addresses and exports to xdg-utils as
// argument vectors (checked here without launching anything) and refuses
// addresses it must not open.
#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <filesystem>
#include <fstream>

#include "DesktopActivity.h"
#include "ScopedEnv.h"
#include "TempDir.h"

namespace fs = std::filesystem;

namespace {

using Argv = std::vector<std::string>;

// Records each argument vector and calls the exit handler before launch returns, so tests can look
// at launched and offers right after a call. launch succeeds every time: a helper that fails is
// modelled by its exit status, one that is absent by isAvailable.
class FakeLauncher : public DesktopLauncher {
public:
    bool launch(const Argv& argv, ExitHandler onExit) override {
        launched.push_back(argv);
        // The vector is recorded before the handler runs, since the handler may launch a second
        // program: a failed xdg-email leads to xdg-open, and the list must show them in that
        // order. A call with a handler needs a program name in argv[0].
        if (onExit) onExit(argv[0] == "xdg-email" ? exitStatus : openerStatus);
        return true;
    }
    bool isAvailable(const std::string& program) const override {
        // xdg-email answers by hasEmail and xdg-open by hasOpener; a program of another name
        // counts as present.
        return program == "xdg-email" ? hasEmail : program != "xdg-open" || hasOpener;
    }

    std::vector<Argv> launched;
    bool hasEmail = true;
    bool hasOpener = true;
    int exitStatus = 0;
    int openerStatus = 0;
};

class DesktopActivityTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the activity is created before its root. The two
    // reports lie beside the root, not in it: files to be packed may come from outside, while the
    // archive may not be written there.
    DesktopActivityTest() {
        fs::create_directories(root() + "export");
        std::ofstream(_dir.file("r.csv")) << "csv";
        std::ofstream(_dir.file("r.html")) << "html";
    }
    std::string root() const { return _dir.path() + "share/"; }
    std::string files() const { return _dir.file("r.csv") + "<||>" + _dir.file("r.html"); }
    // The activity hands on the resolved path, so links on the way to the temporary folder are
    // resolved here too.
    std::string exportedZip() const { return fs::weakly_canonical(root() + "export/r.zip").string(); }

    /// Exports r.zip; what the activity said of its offer goes to offers.
    bool exportArchive(const std::string& subject = "s") {
        // The result tells only whether the archive was made; it stays true when no helper could
        // be opened.
        return _activity.zipFilePathsAndExport(files(), root() + "export/r.zip", "", "", subject, "b",
                                               [this](QoHostActivity::ExportOffer o) { offers.push_back(o); });
    }

    testing_support::TempDir _dir;
    std::vector<QoHostActivity::ExportOffer> offers;
    FakeLauncher _launcher;
    // Has to stay last: members are built in the order of declaration, and this one is given
    // _dir's path and the launcher.
    DesktopActivity _activity{_dir.path() + "share/", _launcher};
};

TEST_F(DesktopActivityTest, OpensOnlyMailAndWebAddresses) {
    struct Case { const char* address; bool opened; };
    // The scheme is matched without regard to case and the address is passed on as written, so
    // HTTP stays HTTP. A bare https: with nothing behind it is refused, and --help would reach
    // xdg-open as an option.
    const Case cases[] = {
        {"https://example.org/help", true},
        {"HTTP://example.org", true},
        {"mailto:support@example.org", true},
        {"market://details?id=x", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"https:", false},
        {"/usr/bin/xterm", false},
        {"", false},
    };
    for (const auto& c : cases) {
        _launcher.launched.clear();
        EXPECT_EQ(_activity.openIntentUrl(c.address), c.opened) << c.address;
        if (c.opened) {
            EXPECT_EQ(_launcher.launched, (std::vector<Argv>{{"xdg-open", c.address}}));
        } else {
            EXPECT_TRUE(_launcher.launched.empty()) << c.address;
        }
    }
    _launcher.launched.clear();
    _launcher.hasOpener = false;  // no desktop browser
    EXPECT_FALSE(_activity.openIntentUrl("https://example.org/help"));
    EXPECT_TRUE(_launcher.launched.empty());
}

TEST_F(DesktopActivityTest, EmailIsOneArgumentVector) {
    // Quotes, $( ), backticks and the newline must arrive unchanged in a single element, with no
    // shell quoting added.
    const std::string body = "Hi; $(rm -rf ~) `x` \"q\"\n";
    EXPECT_TRUE(_activity.sendAndroidEmail("support@example.org", "", body));
    // xdg-email refuses "--subject" without a text: an empty subject is left out.
    EXPECT_EQ(_launcher.launched.back(), (Argv{"xdg-email", "--body", body, "support@example.org"}));
    // A recipient that begins with a dash would be taken for an option, so it is refused; the
    // count still being one shows that nothing was launched.
    EXPECT_FALSE(_activity.sendAndroidEmail("--utf8", "", body));
    EXPECT_EQ(_launcher.launched.size(), 1u);
}

TEST_F(DesktopActivityTest, ExportArchivesThenOffersAnEmailDraft) {
    ASSERT_TRUE(_activity.zipFilePathsAndExport(files(), root() + "export/r.zip", "application/octet-stream", "",
                                                "Reports - Zoé", "Please find", {}));
    EXPECT_TRUE(fs::is_regular_file(root() + "export/r.zip"));
    EXPECT_EQ(_launcher.launched,
              (std::vector<Argv>{{"xdg-email", "--subject", "Reports - Zoé", "--body", "Please find", "--attach",
                                  exportedZip()}}));
}

TEST_F(DesktopActivityTest, TheOfferIsToldAsTheHelpersExitStatusesHaveIt) {
    using Offer = QoHostActivity::ExportOffer;
    struct Case {
        const char* what;
        bool hasEmail;
        int emailStatus;
        bool hasOpener;
        int openerStatus;
        std::vector<std::string> programs;  // launched, in order
        Offer offer;
    };
    const Case cases[] = {
        {"a draft opened", true, 0, true, 0, {"xdg-email"}, Offer::EmailDraft},
        {"the mailer failed: the folder opened", true, 3, true, 0, {"xdg-email", "xdg-open"}, Offer::FolderOpened},
        {"no mailer: the folder opened", false, 0, true, 0, {"xdg-open"}, Offer::FolderOpened},
        {"the mailer and the opener failed", true, 1, true, 4, {"xdg-email", "xdg-open"}, Offer::Nothing},
        {"neither helper is there", false, 0, false, 0, {}, Offer::Nothing},
    };
    const std::string folder = fs::path(exportedZip()).parent_path().string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Assignment keeps the launcher object the activity was given and resets its record and
        // settings.
        _launcher = FakeLauncher();
        _launcher.hasEmail = c.hasEmail;
        _launcher.exitStatus = c.emailStatus;
        _launcher.hasOpener = c.hasOpener;
        _launcher.openerStatus = c.openerStatus;
        offers.clear();
        // From the second case on r.zip is already there, so an export over an existing archive
        // has to succeed as well.
        ASSERT_TRUE(exportArchive());
        std::vector<std::string> programs;
        for (const Argv& argv : _launcher.launched) programs.push_back(argv[0]);
        EXPECT_EQ(programs, c.programs);
        if (!programs.empty() && programs.back() == "xdg-open") {
            EXPECT_EQ(_launcher.launched.back(), (Argv{"xdg-open", folder}));
        }
        // One offer per export, also when it is Nothing. With xdg-email ending in 3 and xdg-open
        // in 0, the single offer is FolderOpened, not a failure followed by a success.
        EXPECT_EQ(offers, (std::vector<Offer>{c.offer}));
    }
    // A draft always gets a subject, and never an empty "--subject".
    _launcher = FakeLauncher();
    ASSERT_TRUE(exportArchive(""));
    EXPECT_EQ(_launcher.launched.at(0), (Argv{"xdg-email", "--body", "b", "--attach", exportedZip()}));
}

TEST_F(DesktopActivityTest, ExportRefusesArchivesOutsideTheRootOrInALinkedFolderAndMissingFiles) {
    EXPECT_FALSE(_activity.zipFilePathsAndExport(files(), _dir.file("outside.zip"), "", "", "s", "b", {}));
    // This path begins with the root's own text and then climbs out to the same outside.zip, so
    // comparing prefixes would not be enough.
    EXPECT_FALSE(_activity.zipFilePathsAndExport(files(), root() + "../outside.zip", "", "", "s", "b", {}));
    EXPECT_FALSE(fs::exists(_dir.file("outside.zip")));
    EXPECT_FALSE(_activity.zipFilePathsAndExport(_dir.file("none.csv"), root() + "export/r.zip", "", "", "s", "b", {}));
    // A missing source must leave no archive behind, not even an empty one.
    EXPECT_FALSE(fs::exists(root() + "export/r.zip"));
    // A link inside the root, even to another folder inside it, is no folder of ours.
    fs::create_directories(root() + "elsewhere");
    fs::create_directory_symlink(root() + "elsewhere", root() + "linked");
    EXPECT_FALSE(_activity.zipFilePathsAndExport(files(), root() + "linked/r.zip", "", "", "s", "b", {}));
    EXPECT_FALSE(fs::exists(root() + "elsewhere/r.zip"));
    EXPECT_TRUE(_launcher.launched.empty());
}

TEST_F(DesktopActivityTest, FoldersAndFacts) {
    EXPECT_EQ(_activity.getSharablePath(), root());
    EXPECT_TRUE(_activity.createSubFolders(root(), "import", 0));
    EXPECT_TRUE(fs::is_directory(root() + "import"));
    EXPECT_FALSE(_activity.createSubFolders(root(), "../import", 0));
    EXPECT_TRUE(_activity.setImportPath(root() + "import"));
    EXPECT_EQ(_activity.getImportPath(), root() + "import");
    EXPECT_FALSE(_activity.isDeviceSleeping());
    EXPECT_TRUE(_activity.resumeSystem(1));
    EXPECT_TRUE(_activity.checkJava());

    testing_support::ScopedEnv env;
    env.set("LC_ALL", "de_CH.UTF-8");
    EXPECT_EQ(_activity.getUserCountry(), "ch");
    // C names no country, and the activity then falls back to us.
    env.set("LC_ALL", "C");
    EXPECT_EQ(_activity.getUserCountry(), "us");
}

TEST(DesktopActivity, OnlineNeedsARunningInterfaceOtherThanLoopback) {
    sockaddr_in ip{};
    ip.sin_family = AF_INET;
    // Only the family is filled in; the type is sockaddr_in so that one pointer type serves all
    // cases.
    sockaddr_in noIp{};
    noIp.sin_family = AF_PACKET;  // a link-layer entry, as getifaddrs lists them
    const unsigned upRunning = IFF_UP | IFF_RUNNING;
    struct Case { unsigned flags; sockaddr_in* address; bool online; };
    const Case cases[] = {
        {upRunning, &ip, true},
        {upRunning | IFF_LOOPBACK, &ip, false},
        {IFF_UP, &ip, false},           // cable out
        {upRunning, &noIp, false},      // no IP address
        {upRunning, nullptr, false},
    };
    for (const auto& c : cases) {
        ifaddrs one{};
        one.ifa_flags = c.flags;
        one.ifa_addr = reinterpret_cast<sockaddr*>(c.address);
        EXPECT_EQ(DesktopActivity::hasOnlineInterface(&one), c.online) << c.flags;
        // The same entry again, behind a loopback one: the search has to go on past an entry that
        // does not count, so the answer stays that of the second entry.
        ifaddrs loopbackFirst{};
        loopbackFirst.ifa_flags = upRunning | IFF_LOOPBACK;
        loopbackFirst.ifa_addr = reinterpret_cast<sockaddr*>(&ip);
        loopbackFirst.ifa_next = &one;
        EXPECT_EQ(DesktopActivity::hasOnlineInterface(&loopbackFirst), c.online) << c.flags;
    }
    EXPECT_FALSE(DesktopActivity::hasOnlineInterface(nullptr));
}

}  // namespace
