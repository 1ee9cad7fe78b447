// The prefixes that turn a letter cluster into a group label. Shared by the
// groups, their families and the model's cluster lists; the built-in clusters
// themselves are the language's data (PhonicLabels).
#pragma once

inline constexpr const char* kVowelClusters = "VOWEL_CLUSTERS_";
inline constexpr const char* kConsonantClusters = "CONSONANT_CLUSTERS_";
inline constexpr const char* kStartClusters = "START_CLUSTERS_";
inline constexpr const char* kEndClusters = "END_CLUSTERS_";
inline constexpr const char* kContainsClusters = "CONTAINS_CLUSTERS_";
// The label of the group of every word: no sound of any language.
inline constexpr const char* kAllSoundsLabel = "AAAA";
