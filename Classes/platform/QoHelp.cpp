// Text operations forward to QoStr; dates use the C library's local time.
#include "platform/QoHelp.h"

#include <cmath>
#include <ctime>

#include "platform/QoDevice.h"
#include "platform/QoStr.h"
#include "platform/QoSystem.h"

// Gathers small stateless helpers: text calls handed on to QoStr, lookups in lists and maps, date
// texts, and positions computed from QoDevice. The date methods share localTime and
// addZeroIfOneDigit, so their results follow the time zone of the process. centerOfScreen reads
// the visible area stored in QoDevice, so QoDevice::updateScreenView has to run before it and
// again after a change of surface.
bool QoHelp::stringEquals(const std::string& a, const std::string& b) { return QoStr::stringEquals(a, b); }
bool QoHelp::stringContains(const std::string& s, const std::string& sub) { return QoStr::contains(s, sub); }
std::string QoHelp::trim(const std::string& s) { return QoStr::trim(s); }
std::string QoHelp::replace(const std::string& s, const std::string& from, const std::string& to) {
    return QoStr::replace(s, from, to);
}
std::string QoHelp::toLower(const std::string& s) { return QoStr::toLower(s); }
std::string QoHelp::toUpper(const std::string& s) { return QoStr::toUpper(s); }
std::vector<std::string> QoHelp::split(const std::string& s, const std::string& sep) { return QoStr::split(s, sep); }
std::vector<std::string> QoHelp::lettersOfWord(const std::string& s) { return QoStr::lettersOfWord(s); }
int QoHelp::numberOfLetter(const std::string& s) { return QoStr::numberOfLetter(s); }

std::string QoHelp::joinVectorString(const std::vector<std::string>& list, const std::string& sep) {
    std::string out;
    for (size_t i = 0; i < list.size(); ++i) {
        // An empty item is skipped along with its separator, so {"a", "", "b"} joined with ","
        // gives "a,b" and not "a,,b".
        if (list[i].empty()) continue;
        out += list[i];
        if (i + 1 < list.size()) out += sep;
    }
    return out;
}

bool QoHelp::hasStringInVector(const std::vector<std::string>& list, const std::string& s) {
    for (const auto& item : list)
        if (item == s) return true;
    return false;
}

std::vector<std::string> QoHelp::stringVectorFromValueVector(const eng::ValueVector& values) {
    std::vector<std::string> out;
    out.reserve(values.size());
    // Nothing is filtered out, so an index in the result refers to the same index in values.
    for (const auto& v : values) out.push_back(v.asString());
    return out;
}

std::string QoHelp::addSlashToPath(const std::string& path) {
    const std::string sep = QoSystem::folderSeparator();
    // A path that already ends with the separator is returned as it is, so repeated calls do not
    // double it. With "/" as separator, "a/b" gives "a/b/" and an empty path gives "/".
    return QoStr::hasSuffix(path, sep) && !path.empty() ? path : path + sep;
}

bool QoHelp::boolFromValueMap(const eng::ValueMap& map, const std::string& key, bool def) {
    const auto it = map.find(key);
    // def stands in only for a missing key. A key that is present goes through the value's own
    // conversion, whatever its type; the int and string versions below follow the same rule.
    return it == map.end() ? def : it->second.asBool();
}

int QoHelp::intFromValueMap(const eng::ValueMap& map, const std::string& key, int def) {
    const auto it = map.find(key);
    return it == map.end() ? def : it->second.asInt();
}

std::string QoHelp::stringFromValueMap(const eng::ValueMap& map, const std::string& key, const std::string& def) {
    const auto it = map.find(key);
    return it == map.end() ? def : it->second.asString();
}

bool QoHelp::valueMapHasKey(const eng::ValueMap& map, const std::string& key) { return map.count(key) != 0; }

std::int64_t QoHelp::timeSinceZero() { return static_cast<std::int64_t>(std::time(nullptr)); }

namespace {
std::tm localTime(std::int64_t t) {
    const std::time_t time = static_cast<std::time_t>(t);
    std::tm tm{};
    // localtime_r fills the caller's struct, whereas localtime returns a shared buffer that
    // another call could overwrite.
    localtime_r(&time, &tm);
    return tm;
}
}  // namespace

std::string QoHelp::shortDateWithTimeStamp(std::int64_t t) {
    const std::tm tm = localTime(t);
    // tm_mon counts from 0 and tm_year from 1900. 5 March 2024 has tm_mon 2 and tm_year 124, which
    // gives "03-05-24".
    return addZeroIfOneDigit(tm.tm_mon + 1) + "-" + addZeroIfOneDigit(tm.tm_mday) + "-" +
           std::to_string(tm.tm_year + 1900 - 2000);
}

std::string QoHelp::dateFromTimeStamp(std::int64_t t) {
    const std::tm tm = localTime(t);
    // The same corrections with the full year: 5 March 2024 gives "03/05/2024".
    return addZeroIfOneDigit(tm.tm_mon + 1) + "/" + addZeroIfOneDigit(tm.tm_mday) + "/" +
           std::to_string(tm.tm_year + 1900);
}

std::string QoHelp::hourAPFromTimeStamp(std::int64_t t) {
    const std::tm tm = localTime(t);
    const bool pm = tm.tm_hour > 12;
    return std::to_string(pm ? tm.tm_hour - 12 : tm.tm_hour) + ":" + addZeroIfOneDigit(tm.tm_min) + (pm ? " PM" : " AM");
}

// 7 gives "07" and 12 gives "12". The callers here pass months, days and minutes, which are not
// negative.
std::string QoHelp::addZeroIfOneDigit(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

eng::Vec2 QoHelp::centerOfScreen() {
    const QoDevice* device = QoDevice::shared();
    // The visible area need not start at the design area's zero point, so its origin is added:
    // origin (0, 96) with size 1024x576 gives (512, 384).
    return device->getOrigin() + eng::Vec2(device->sizeWidth() / 2, device->sizeHeight() / 2);
}

eng::Vec2 QoHelp::cellDecoratorPositionAtLeft(const eng::Size& cellSize, const eng::Size& decoSize) {
    // The padding runs to the decorator's edge, and half its width leads on to its centre: with a
    // padding of 24, a decorator 30 wide gets x = 39. In a cell 60 high, y is 29.
    return {QoDevice::shared()->getCellPadding() + decoSize.width / 2, cellSize.height / 2 - 1};
}

eng::Vec2 QoHelp::cellDecoratorPositionAtRight(const eng::Size& cellSize, const eng::Size& decoSize) {
    // The mirror of the left case: in a cell 400 wide, a decorator 30 wide gets x = 400 - 15 - 24
    // = 361.
    return {cellSize.width - decoSize.width / 2 - QoDevice::shared()->getCellPadding(), cellSize.height / 2 - 1};
}

bool QoHelp::sizeEquals(const eng::Size& a, const eng::Size& b) {
    // Sizes that come out of float arithmetic can differ in their last digits, so an exact
    // comparison could call equal sizes different.
    return std::fabs(a.width - b.width) < 0.001f && std::fabs(a.height - b.height) < 0.001f;
}
