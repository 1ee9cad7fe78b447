// ClusterListFile: the parent's three letter-cluster lists in the user file
// "clusters-user.txt", one line each ("MyListStartingWithKey::bl;st;"). One
// reader and one writer for the model and the list editor. Engine core and
// platform only. Invariants: a line belongs to a list only when it starts with
// the list's key and "::"; a file that exists but cannot be read is never
// overwritten; other lines stay byte for byte.
#pragma once

#include <string>
#include <vector>

class ClusterListFile {
public:
    enum Kind { kStarting = 0, kEnding = 1, kContaining = 2 };
    using Clusters = std::vector<std::string>;

    /// The line key of kind ("MyListStartingWithKey", "MyListEndingWithkey", "MyListContainingKey");
    /// any other kind counts as starting.
    static const char* keyFor(int kind);
    /// The kind whose key is key; -1 for any other text.
    static int kindOfKey(const std::string& key);
    /// The file's full path in the user folder.
    static std::string path();
    /// Creates the file holding one space when it is missing.
    static void ensureExists();
    /// The clusters of kind from every line of its key, in file order, each once; a carriage return or
    /// blanks around a cluster are not part of it. Empty (logged) when the file cannot be read.
    static Clusters read(int kind);
    /// The three lists, by kind, as read gives them; the first lines of no known key are logged, the others
    /// counted on one more line.
    static std::vector<Clusters> readAll();
    /// Why text cannot be stored as a cluster of clusters in place of the one at index (-1: a new one):
    /// a user-facing sentence, or "" when it can. text is taken trimmed.
    static std::string refusal(const std::string& text, const Clusters& clusters, int index);
    /// Stores clusters (empty ones left out) as kind's one line: the first line of its key is replaced and
    /// its later lines removed (read had joined them), or the line appended. False (logged, nothing written) when the file exists but cannot be read
    /// or the write fails.
    static bool write(int kind, const Clusters& clusters);
};
