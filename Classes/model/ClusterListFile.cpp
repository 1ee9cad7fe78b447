// ClusterListFile: reading and writing the parent's cluster lists.
#include "model/ClusterListFile.h"

#include <algorithm>
#include <unordered_set>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "platform/QoFileHelper.h"
#include "platform/QoLocalization.h"
#include "platform/QoStr.h"

namespace {

// Keeps three cluster lists as lines of one text file, each a key, "::" and clusters separated by
// ";". Reading parses all three lists and merges repeated lines of a key. Writing loads the whole
// text again, changes only the lines of one key and saves everything back, which is how the other
// lists and unknown lines survive. Nothing is cached between calls, and both sides use isLineOf,
// so they agree on which line belongs to which list.
const char* const kFileName = "clusters-user.txt";
// Indexed by Kind, so the order must match the enum. The spelling, small k in
// "MyListEndingWithkey" included, is what saved files hold; changing it would cut users off from
// their lists.
const char* const kKeys[] = {"MyListStartingWithKey", "MyListEndingWithkey", "MyListContainingKey"};
const char* const kSeparator = "::";

int knownKind(int kind) {
    // Turning other values into kStarting keeps the lookups in kKeys and in readAll's result
    // within bounds.
    return kind == ClusterListFile::kEnding || kind == ClusterListFile::kContaining ? kind : ClusterListFile::kStarting;
}

constexpr int kUnknownLinesLogged = 3;  // then one line counts the rest: a planted file cannot flood the log
constexpr size_t kLoggedKeyBytes = 40;

bool isLineOf(const std::string& line, const std::string& key) {
    // The length test makes room for both colons: "MyListStartingWithKey" alone is no list line,
    // while "MyListStartingWithKey::" is an empty list.
    return line.size() >= key.size() + 2 && line.compare(0, key.size(), key) == 0 &&
           line.compare(key.size(), 2, kSeparator) == 0;
}

// Adds the clusters of kind's line to out, each once (seen holds out's clusters); false when line is not kind's.
bool clustersOfLine(const std::string& line, const std::string& key, ClusterListFile::Clusters& out,
                    std::unordered_set<std::string>& seen) {
    if (!isLineOf(line, key)) return false;
    std::string rest = line.substr(key.size() + 2);
    // A second separator ends the list: of "bl;st::x" only "bl;st" is read.
    const size_t more = rest.find(kSeparator);
    if (more != std::string::npos) rest.resize(more);
    for (const std::string& piece : QoStr::split(rest, ";")) {
        std::string cluster = QoStr::trim(QoStr::replace(piece, "\r", ""));
        // The set settles duplicates while the vector keeps file order, so "bl; st;;bl;" gives
        // "bl" and "st". The set takes its copy before the string is moved away.
        if (!cluster.empty() && seen.insert(cluster).second) out.push_back(std::move(cluster));
    }
    return true;
}

bool hasControlCharacter(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would fall below 0x20,
        // making accented letters look like control characters.
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7f;
    });
}

// The file's text; false when it exists and cannot be read. A missing file reads as empty.
bool readFile(std::string& text) {
    const std::string file = ClusterListFile::path();
    text.clear();
    auto& files = eng::FileUtils::getInstance();
    // A directory in the file's place does not count as a missing file; it goes on to the read.
    if (!files.isFileExist(file) && !files.isDirectoryExist(file)) return true;
    return files.readStringFromFile(file, text);
}

}  // namespace

const char* ClusterListFile::keyFor(int kind) { return kKeys[knownKind(kind)]; }

int ClusterListFile::kindOfKey(const std::string& key) {
    for (int kind = kStarting; kind <= kContaining; ++kind)
        if (key == kKeys[kind]) return kind;
    return -1;
}

std::string ClusterListFile::path() { return QoFileHelper::userPathForFile(kFileName); }

void ClusterListFile::ensureExists() {
    // The single space reads back as no clusters, because a line without the separator is passed
    // over.
    if (!QoFileHelper::fileExistAtPath(path()) && !QoFileHelper::saveStringFile(path(), " "))
        eng::log("QOERROR::ClusterListFile::ensureExists cannot create %s", path().c_str());
}

ClusterListFile::Clusters ClusterListFile::read(int kind) { return readAll()[knownKind(kind)]; }

std::vector<ClusterListFile::Clusters> ClusterListFile::readAll() {
    std::vector<Clusters> lists(3);
    std::vector<std::unordered_set<std::string>> seen(3);
    std::string text;
    if (!readFile(text)) return lists;
    size_t unknown = 0;
    for (const std::string& line : QoStr::split(text, "\n")) {
        bool known = false;
        for (int kind = kStarting; kind <= kContaining && !known; ++kind)
            known = clustersOfLine(line, kKeys[kind], lists[kind], seen[kind]);
        if (known || !QoStr::contains(line, kSeparator)) continue;
        // With five unknown lines, three are logged one by one and the message after the loop
        // counts the other two.
        if (++unknown <= kUnknownLinesLogged)
            eng::log("Error ----!!!!!!!--> list not found for p_key  %s",
                     line.substr(0, std::min(line.find(kSeparator), kLoggedKeyBytes)).c_str());
    }
    if (unknown > kUnknownLinesLogged)
        eng::log("Error ----!!!!!!!--> and %zu more lines of no known list in %s", unknown - kUnknownLinesLogged,
                 path().c_str());
    return lists;
}

std::string ClusterListFile::refusal(const std::string& text, const Clusters& clusters, int index) {
    const std::string cluster = QoStr::trim(text);
    if (cluster.empty()) return QoLocalization::getString("Type some letters first.", "");
    // A stored ";" would split the cluster on the next read, and "::" would cut off the rest of
    // the line. A line break, caught as a control character, would end the line early.
    if (hasControlCharacter(cluster) || cluster.find_first_of(";:") != std::string::npos)
        return QoLocalization::getString("A letter cluster holds letters only.", "");
    // Skipping index lets a cluster be saved over itself unchanged; -1 equals no position, so a
    // new one is compared with the whole list.
    for (size_t i = 0; i < clusters.size(); ++i)
        if (static_cast<int>(i) != index && QoStr::stringEquals(clusters[i], cluster))
            return QoLocalization::getString("This letter cluster is already in the list.", "");
    return "";
}

bool ClusterListFile::write(int kind, const Clusters& clusters) {
    std::string text;
    // The save below replaces the whole file, so going on without its text would wipe the other
    // lists.
    if (!readFile(text)) {
        eng::log("QOERROR::ClusterListFile::write %s cannot be read; the lists are left as they are", path().c_str());
        return false;
    }
    const std::string key = keyFor(kind);
    // An empty list still gets its line, such as "MyListEndingWithkey::".
    std::string line = key + kSeparator;
    for (const std::string& cluster : clusters)
        if (!QoStr::trim(cluster).empty()) line += QoStr::trim(cluster) + ";";

    // Split by hand: every line, empty ones too, must come back as it was.
    std::vector<std::string> lines;
    // Text ending in a line break yields a last empty element: "a\nb\n" becomes "a", "b" and "",
    // which the joining loop turns back into the same text.
    for (size_t start = 0;;) {
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // The list's first line takes the clusters and its later lines go: the file then holds what the editor showed.
    const auto first = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return isLineOf(l, key); });
    if (first != lines.end()) {
        *first = line;
        // The search starts after first, which already holds the new line and would otherwise
        // match the key and be removed.
        lines.erase(std::remove_if(first + 1, lines.end(), [&](const std::string& l) { return isLineOf(l, key); }),
                    lines.end());
    } else if (QoStr::trim(text).empty()) {
        // A missing file and the lone space from ensureExists both end here, and the blank text is
        // dropped.
        lines = {line};
    } else if (lines.back().empty()) {
        lines.insert(lines.end() - 1, line);  // the file's last line break stays last
    } else {
        lines.push_back(line);
    }

    std::string joined;
    for (size_t i = 0; i < lines.size(); ++i) joined += (i ? "\n" : "") + lines[i];
    if (!QoFileHelper::saveStringFile(path(), joined)) {
        eng::log("QOERROR::ClusterListFile::write cannot write %s", path().c_str());
        return false;
    }
    return true;
}
