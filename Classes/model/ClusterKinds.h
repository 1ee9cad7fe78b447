// The prefixes that turn a letter cluster into a group label, and the built-in
// clusters. Shared by the groups, their families and the model's cluster lists.
#pragma once

inline constexpr const char* kVowelClusters = "VOWEL_CLUSTERS_";
inline constexpr const char* kConsonantClusters = "CONSONANT_CLUSTERS_";
inline constexpr const char* kStartClusters = "START_CLUSTERS_";
inline constexpr const char* kEndClusters = "END_CLUSTERS_";
inline constexpr const char* kContainsClusters = "CONTAINS_CLUSTERS_";

inline constexpr const char* kBuiltInVowelClusters[] = {"ai", "au", "aw", "ay", "ea", "ee", "ei", "eu", "ew",
                                                        "ey", "ie", "oa", "oi", "oo", "ou", "ow", "ue"};
inline constexpr const char* kBuiltInConsonantClusters[] = {
    "bl", "br", "cl", "cr", "dr", "fl", "fr", "ft", "gl", "gr", "lb", "lt", "mp", "nd", "ng", "nk",
    "nt", "pl", "pr", "pt", "sc", "sk", "sl", "sm", "sn", "sp", "squ", "st", "str", "sw", "tr"};
