// WordCrosswordChoose: the toast asking single word or crossword. Records the
// answer as its word case and closes; the home screen reads it on dismissal.
// Knows nothing of the model. Invariant: the word case changes only through
// its two buttons or selectCase; any other way of closing leaves it at -1.
#pragma once

#include <string>

#include "toolkit/QoToastNode.h"

class QoButton;

class WordCrosswordChoose : public QoToastNode {
public:
    static constexpr int kNoChoice = -1;
    static constexpr int kSingleWord = 0;
    static constexpr int kCrossword = 1;
    static constexpr int kSingleWordTag = 13090002;
    static constexpr int kCrosswordTag = 13090003;
    static constexpr float kRatio = 0.8f;

    /// An autoreleased chooser of sizeFactor times the window, titled title, placed one window
    /// height below the origin; message is not shown. Null on failure.
    static WordCrosswordChoose* createWithTitle(float sizeFactor, const std::string& title,
                                                const std::string& message);
    ~WordCrosswordChoose() override;

    /// Stores the case and closes the panel.
    void selectCase(int wordCase);
    /// kNoChoice, kSingleWord or kCrossword.
    int getWordCase() const { return _wordCase; }

    void onQoEnter() override;
    void onDismissNode() override;
    /// The toast's layout, then the two buttons for the current orientation.
    void resetDraw() override;

protected:
    WordCrosswordChoose() = default;

private:
    bool initWithTitle(float sizeFactor, const std::string& title);
    QoButton* addChoiceButton(const std::string& picture, int tag, int wordCase);

    int _wordCase = kNoChoice;
};
