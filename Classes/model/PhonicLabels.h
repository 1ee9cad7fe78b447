// PhonicLabels: a language's phonic labels as its labels file gives them (each
// label's family and description, the families in display order) and the
// built-in letter clusters of its clusters file. The table of the language on
// show is shared; it is read on the main thread and replaced whole.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class PhonicLabels {
public:
    /// Where the game finds the two files (the language's folder comes first in the search paths).
    static constexpr const char* kLabelsFile = "phonics/labels.tsv";
    static constexpr const char* kClustersFile = "phonics/clusters.tsv";

    struct Label {
        std::string family;
        std::string description;
    };

    /// Reads a labels file: tab-separated rows of label, family, ipa, example, description and
    /// any further columns; "#" lines and blank lines are skipped. A row without a label, family
    /// or description is logged and left out. Families keep the order of their first row.
    static PhonicLabels fromText(const std::string& labels, const std::string& clusters = "");
    /// The shared table; empty until the first load.
    static std::shared_ptr<const PhonicLabels> current();
    /// Makes the files the search paths find now the shared table; read again only when their
    /// paths differ from the last load's. A missing labels file is logged and gives an empty table.
    static void loadCurrent();

    /// The row of label (NFC equality), or null.
    const Label* find(const std::string& label) const;
    /// The families of the rows, each once, in file order.
    const std::vector<std::string>& families() const { return _families; }
    /// The clusters file's lines "vowel" and "consonant": clusters separated by blanks, in file order.
    const std::vector<std::string>& vowelClusters() const { return _vowelClusters; }
    const std::vector<std::string>& consonantClusters() const { return _consonantClusters; }

private:
    std::unordered_map<std::string, Label> _byLabel;  // keyed by the label's NFC form
    std::vector<std::string> _families;
    std::vector<std::string> _vowelClusters;
    std::vector<std::string> _consonantClusters;
};
