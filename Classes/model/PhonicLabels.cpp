// PhonicLabels: the two files read into one table, and the shared table swapped
// under a lock so a reader keeps the table it was given.
#include "model/PhonicLabels.h"

#include <algorithm>
#include <mutex>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "model/TextMatch.h"
#include "platform/QoHelp.h"

namespace {

// Parses two tab-separated texts into a table and publishes it through a shared pointer. Loading
// finds both paths, stops if they match the last load, then reads and parses without the lock and
// takes it again only to swap the pointer and record the paths. Lookups normalise the label in the
// same way as the parser did, so both must keep using the same key function.
struct Shared {
    std::mutex mutex;
    // Starts as an empty table, so current() has an object to return even before the first load.
    std::shared_ptr<const PhonicLabels> table = std::make_shared<PhonicLabels>();
    std::string labelsPath;
    std::string clustersPath;
    bool loaded = false;
};

Shared& shared() {
    static Shared s;
    return s;
}

// Empty cells are kept so that columns hold their index: "a", tab, tab, "b" gives three cells, the
// middle one empty. Only the last cell loses a carriage return, which a file with Windows line
// ends leaves there.
std::vector<std::string> cells(const std::string& line) {
    std::vector<std::string> out;
    size_t begin = 0;
    for (size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', begin)) {
        out.push_back(line.substr(begin, tab - begin));
        begin = tab + 1;
    }
    out.push_back(line.substr(begin));
    if (!out.empty() && !out.back().empty() && out.back().back() == '\r') out.back().pop_back();
    return out;
}

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    for (const std::string& piece : QoHelp::split(text, " "))
        if (!piece.empty()) out.push_back(piece);
    return out;
}

}  // namespace

PhonicLabels PhonicLabels::fromText(const std::string& labels, const std::string& clusters) {
    PhonicLabels table;
    for (const std::string& line : QoHelp::split(labels, "\n")) {
        if (line.empty() || line[0] == '#' || line == "\r") continue;
        const std::vector<std::string> row = cells(line);
        // The description is the fifth cell, hence at least five; the third and fourth may be
        // empty.
        if (row.size() < 5 || row[0].empty() || row[1].empty() || row[4].empty()) {
            eng::log("QOERROR::PhonicLabels::fromText a row needs a label, a family and a description: %s", line.c_str());
            continue;
        }
        if (!table._byLabel.emplace(nfcKey(row[0]), Label{row[1], row[4]}).second) {
            eng::log("QOERROR::PhonicLabels::fromText label %s has two rows, the first counts", row[0].c_str());
            continue;
        }
        // Reached only for an accepted row, so a repeated label cannot bring in a family that no
        // label uses.
        if (std::find(table._families.begin(), table._families.end(), row[1]) == table._families.end())
            table._families.push_back(row[1]);
    }
    for (const std::string& line : QoHelp::split(clusters, "\n")) {
        const std::vector<std::string> row = cells(line);
        if (line.empty() || line[0] == '#' || row.size() < 2) continue;
        // A second line of the same kind replaces the clusters of the first.
        if (row[0] == "vowel") table._vowelClusters = words(row[1]);
        else if (row[0] == "consonant") table._consonantClusters = words(row[1]);
        else eng::log("QOERROR::PhonicLabels::fromText unknown cluster kind %s", row[0].c_str());
    }
    return table;
}

std::shared_ptr<const PhonicLabels> PhonicLabels::current() {
    Shared& s = shared();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.table;
}

void PhonicLabels::loadCurrent() {
    const eng::FileUtils& files = eng::FileUtils::getInstance();
    const std::string labelsPath = files.fullPathForFilename(kLabelsFile);
    const std::string clustersPath = files.fullPathForFilename(kClustersFile);
    Shared& s = shared();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        // Without the loaded flag, two paths that come back empty would equal the initial ones,
        // and the first load would end here without logging the absent labels file.
        if (s.loaded && s.labelsPath == labelsPath && s.clustersPath == clustersPath) return;
    }
    std::string labels;
    if (labelsPath.empty() || !files.readStringFromFile(labelsPath, labels))
        eng::log("QOERROR::PhonicLabels::loadCurrent no %s: no sound has a family", kLabelsFile);
    std::string clusters;
    if (!clustersPath.empty()) files.readStringFromFile(clustersPath, clusters);
    auto table = std::make_shared<const PhonicLabels>(fromText(labels, clusters));
    std::lock_guard<std::mutex> lock(s.mutex);
    s.table = std::move(table);
    s.labelsPath = labelsPath;
    s.clustersPath = clustersPath;
    s.loaded = true;
}

const PhonicLabels::Label* PhonicLabels::find(const std::string& label) const {
    const auto found = _byLabel.find(nfcKey(label));
    return found == _byLabel.end() ? nullptr : &found->second;
}
