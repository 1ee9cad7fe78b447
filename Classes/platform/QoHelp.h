// QoHelp: the static facade the game calls for text, lists, value maps, paths,
// dates, layout points and a few scene-node conveniences. Stateless; string
// operations behave exactly as in QoStr. Dates are seconds since the epoch in
// local time. The scene-node conveniences are QoHelpNodes, in
// tamsel_platform_scene, so the layers without a scene graph link this alone.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Types.h"
#include "engine/Value.h"

class QoHelp {
public:
    // ---- text (see QoStr) -----------------------------------------------------
    static bool stringEquals(const std::string& a, const std::string& b);
    static bool stringContains(const std::string& s, const std::string& sub);
    static std::string trim(const std::string& s);
    static std::string replace(const std::string& s, const std::string& from, const std::string& to);
    static std::string toLower(const std::string& s);
    static std::string toUpper(const std::string& s);
    static std::vector<std::string> split(const std::string& s, const std::string& sep);
    static std::vector<std::string> lettersOfWord(const std::string& s);
    static int numberOfLetter(const std::string& s);

    // ---- lists ----------------------------------------------------------------
    /// Non-empty elements, each followed by sep unless it is the last element of the list.
    static std::string joinVectorString(const std::vector<std::string>& list, const std::string& sep);
    /// Some element is byte-for-byte equal to s.
    static bool hasStringInVector(const std::vector<std::string>& list, const std::string& s);
    /// Every value's own string conversion, in order.
    static std::vector<std::string> stringVectorFromValueVector(const eng::ValueVector& values);

    // ---- paths ----------------------------------------------------------------
    /// path with the host's separator appended unless it already ends with it.
    static std::string addSlashToPath(const std::string& path);

    // ---- value maps: the stored value converted, or def when the key is absent ----
    static bool boolFromValueMap(const eng::ValueMap& map, const std::string& key, bool def);
    static int intFromValueMap(const eng::ValueMap& map, const std::string& key, int def);
    static std::string stringFromValueMap(const eng::ValueMap& map, const std::string& key, const std::string& def);
    static bool valueMapHasKey(const eng::ValueMap& map, const std::string& key);

    // ---- time -------------------------------------------------------------------
    /// Now, in seconds since the Unix epoch.
    static std::int64_t timeSinceZero();
    /// "MM-DD-Y" with Y the year minus 2000 without leading zeros (03-07-24).
    static std::string shortDateWithTimeStamp(std::int64_t t);
    /// "MM/DD/YYYY".
    static std::string dateFromTimeStamp(std::int64_t t);
    /// "H:MM AM" for hours 0-12, "H:MM PM" with the hour less 12 for 13-23.
    static std::string hourAPFromTimeStamp(std::int64_t t);
    /// n in decimal, with a leading "0" when n is below 10.
    static std::string addZeroIfOneDigit(int n);

    // ---- layout (design units, from the shared QoDevice) ---------------------------
    /// The centre of the visible area.
    static eng::Vec2 centerOfScreen();
    /// Where a decoration of decoSize sits at the left / right end of a cell of cellSize.
    static eng::Vec2 cellDecoratorPositionAtLeft(const eng::Size& cellSize, const eng::Size& decoSize);
    static eng::Vec2 cellDecoratorPositionAtRight(const eng::Size& cellSize, const eng::Size& decoSize);
    /// Both dimensions differ by less than 0.001.
    static bool sizeEquals(const eng::Size& a, const eng::Size& b);
};
