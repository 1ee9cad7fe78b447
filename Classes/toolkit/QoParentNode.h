// QoParentNode: the parents' check, a small multiplication question answered
// on a ten-key keypad or with the keyboard's digits; tells its delegate once the typed number equals the
// product. Invariant: at most 8 digits are ever typed; a wrong answer changes
// nothing but the shown number.
#pragma once

#include <string>

#include "engine/Node.h"

namespace eng {
class Label;
}

class QoParentNodeDelegate {
public:
    virtual ~QoParentNodeDelegate() = default;
    /// The right answer was typed.
    virtual void didParentControlSuccess() = 0;
};

class QoParentNode : public eng::Node {
public:
    static constexpr int kTitlePanelTag = 100;
    static constexpr int kQuestionPanelTag = 101;
    static constexpr int kKeypadPanelTag = 102;
    static constexpr std::size_t kMaxTyped = 8;
    /// Keypad keys carry their digit as tag; the erase key this one.
    static constexpr int kEraseKeyTag = 10;

    /// A check of size (design units) with its two colours; the delegate is not owned. Null on failure.
    static QoParentNode* create(QoParentNodeDelegate* delegate, const eng::Size& size, const eng::Color3B& mainColor,
                                const eng::Color3B& lightColor, bool flag);
    bool initParentNode(QoParentNodeDelegate* delegate, const eng::Size& size, const eng::Color3B& mainColor,
                        const eng::Color3B& lightColor, bool flag);

    /// Listens to the keyboard too: typed digits as the keys, Backspace or Delete as erase.
    void onEnter() override;
    /// Appends a digit (0–9) unless 8 are already typed.
    void didAddFigure(int digit);
    /// Removes the last typed digit, if any.
    void didErase();
    /// Shows the typed number and tells the delegate when it is the answer.
    void resultUpdated();
    /// Fades every child and grandchild to 0 over duration seconds.
    void hideAll(float duration);

    int getFirstFactor() const { return _first; }
    int getSecondFactor() const { return _second; }
    int getAnswer() const { return _answer; }
    const std::string& getTyped() const { return _typed; }
    bool isSolved() const { return _solved; }
    /// The label showing the typed answer ("?" while empty).
    eng::Label* getAnswerLabel() const { return _answerLabel; }
    /// Replaces the question (tests and the gallery need a known one).
    void setFactors(int first, int second);

protected:
    QoParentNode() = default;

private:
    void buildPanels();
    eng::Node* makePanel(int tag, const eng::Size& size);
    void buildKeypad(eng::Node* panel);

    bool _portrait = false;
    bool _flag = false;
    bool _solved = false;
    bool _listening = false;
    int _first = 0, _second = 0, _answer = 0;
    std::string _typed;
    QoParentNodeDelegate* _delegate = nullptr;
    eng::Color3B _mainColor{34, 100, 141};
    eng::Color3B _lightColor{204, 230, 234};
    eng::Label* _questionLabel = nullptr;  // children of the panels
    eng::Label* _answerLabel = nullptr;
};
