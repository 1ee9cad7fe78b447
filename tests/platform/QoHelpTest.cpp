// The facade's own operations: joining, value-map getters, paths and dates.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "FakeHost.h"
#include "platform/QoHelp.h"

namespace {

// Joining and splitting are not inverses. The empty last element leaves its mark as the trailing
// comma in "a,b,", but split drops the empty piece after it, so three elements come back as two.
TEST(QoHelp, JoinKeepsTrailingSeparatorOfEmptyLastElement) {
    using V = std::vector<std::string>;
    EXPECT_EQ(QoHelp::joinVectorString(V{"a", "b", ""}, ","), "a,b,");
    // An empty element in the middle leaves no doubled separator, so its position cannot be
    // recovered from the joined text.
    EXPECT_EQ(QoHelp::joinVectorString(V{"a", "", "b"}, ","), "a,b");
    EXPECT_EQ(QoHelp::joinVectorString(V{"a", "b"}, "<||>"), "a<||>b");
    EXPECT_EQ(QoHelp::joinVectorString(V{}, ","), "");
    EXPECT_EQ(QoHelp::split(QoHelp::joinVectorString(V{"a", "b", ""}, ","), ","), (V{"a", "b"}));
}

TEST(QoHelp, VectorsOfStrings) {
    EXPECT_TRUE(QoHelp::hasStringInVector({"x", "\xC3\xB9"}, "\xC3\xB9"));
    // Both literals show the letter ù, first as one code point and here as u plus a combining
    // accent. The lookup does not normalise, so the two forms do not match.
    EXPECT_FALSE(QoHelp::hasStringInVector({"x", "\xC3\xB9"}, "u\xCC\x80"));
    const eng::ValueVector values{eng::Value(3), eng::Value("t"), eng::Value(true)};
    EXPECT_EQ(QoHelp::stringVectorFromValueVector(values), (std::vector<std::string>{"3", "t", "true"}));
}

TEST(QoHelp, ValueMapGettersConvertOrDefault) {
    // Each value is stored in another type than the one its getter returns: the text "12" must
    // come back as the number 12, the number 1 as true and the number 7 as "7".
    const eng::ValueMap map{{"n", eng::Value("12")}, {"b", eng::Value(1)}, {"s", eng::Value(7)}};
    EXPECT_EQ(QoHelp::intFromValueMap(map, "n", -1), 12);
    EXPECT_EQ(QoHelp::intFromValueMap(map, "missing", -1), -1);
    EXPECT_TRUE(QoHelp::boolFromValueMap(map, "b", false));
    EXPECT_TRUE(QoHelp::boolFromValueMap({}, "b", true));
    EXPECT_EQ(QoHelp::stringFromValueMap(map, "s", "d"), "7");
    EXPECT_EQ(QoHelp::stringFromValueMap({}, "s", "d"), "d");
    EXPECT_TRUE(QoHelp::valueMapHasKey(map, "n"));
    EXPECT_FALSE(QoHelp::valueMapHasKey(map, "N"));
}

TEST(QoHelp, AddSlashUsesTheHostSeparator) {
    testing_support::FakeHostSystem host;
    // An empty path also gets the separator, so it turns into the root and not into a relative
    // path.
    EXPECT_EQ(QoHelp::addSlashToPath(""), "/");
    EXPECT_EQ(QoHelp::addSlashToPath("/a/b"), "/a/b/");
    EXPECT_EQ(QoHelp::addSlashToPath("/a/b/"), "/a/b/");
    host.sep = "\\";
    EXPECT_EQ(QoHelp::addSlashToPath("c:\\x"), "c:\\x\\");
}

// The time zone belongs to the whole process, so the fixture saves TZ before each test and puts it
// back afterwards. Tests that run later see the zone they started with.
class QoHelpDates : public ::testing::Test {
protected:
    // A fixed zone 5 hours behind UTC without summer time, so local time is really exercised.
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        // The text is copied because the pointer from getenv may become invalid once setenv
        // changes the variable.
        _saved = tz ? tz : "";
        // Kept apart from the text so that TearDown can tell an unset TZ from one set to an empty
        // string.
        _hadTz = tz != nullptr;
        // POSIX zone strings count hours west of Greenwich, so the 5 is subtracted: 17:15 UTC
        // becomes 12:15 local.
        setenv("TZ", "EST5", 1);
        // Makes the C library read TZ again; localtime_r is not required to do so by itself.
        tzset();
    }
    void TearDown() override {
        if (_hadTz) setenv("TZ", _saved.c_str(), 1); else unsetenv("TZ");
        tzset();
    }
    // Seconds since the epoch of a UTC calendar time.
    static long utc(int y, int mo, int d, int h, int mi) {
        std::tm tm{};
        // struct tm counts years from 1900 and months from 0, so March 2024 is stored as 124 and
        // 2.
        tm.tm_year = y - 1900;
        tm.tm_mon = mo - 1;
        tm.tm_mday = d;
        tm.tm_hour = h;
        tm.tm_min = mi;
        // timegm reads the fields as UTC whatever TZ says; mktime would add the five hours of the
        // test zone.
        return static_cast<long>(timegm(&tm));
    }

private:
    std::string _saved;
    bool _hadTz = false;
};

TEST_F(QoHelpDates, DatesAndHoursInLocalTime) {
    struct Case { long t; const char* shortDate; const char* date; const char* hour; };
    // Minutes are padded to two digits and hours are not. For 23:40 UTC the local hour is 23 - 5 =
    // 18, shown as 18 - 12 = 6 PM. For 04:59 UTC on the 8th the subtraction crosses midnight, so
    // the date must change along with the hour.
    const Case cases[] = {
        {utc(2024, 3, 7, 17, 15), "03-07-24", "03/07/2024", "12:15 AM"},   // 12:15 local
        {utc(2024, 3, 7, 5, 30), "03-07-24", "03/07/2024", "0:30 AM"},     // 00:30 local
        {utc(2024, 3, 7, 5, 5), "03-07-24", "03/07/2024", "0:05 AM"},
        {utc(2024, 3, 7, 23, 40), "03-07-24", "03/07/2024", "6:40 PM"},
        {utc(2024, 3, 8, 4, 59), "03-07-24", "03/07/2024", "11:59 PM"},    // still the 7th locally
        {utc(2005, 11, 20, 18, 0), "11-20-5", "11/20/2005", "1:00 PM"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QoHelp::shortDateWithTimeStamp(c.t), c.shortDate) << c.t;
        EXPECT_EQ(QoHelp::dateFromTimeStamp(c.t), c.date) << c.t;
        EXPECT_EQ(QoHelp::hourAPFromTimeStamp(c.t), c.hour) << c.t;
    }
}

// 9 and 10 are the two sides of the limit: 9 is the last value that gets a zero in front.
TEST(QoHelp, AddZeroIfOneDigit) {
    EXPECT_EQ(QoHelp::addZeroIfOneDigit(0), "00");
    EXPECT_EQ(QoHelp::addZeroIfOneDigit(9), "09");
    EXPECT_EQ(QoHelp::addZeroIfOneDigit(10), "10");
}

}  // namespace
