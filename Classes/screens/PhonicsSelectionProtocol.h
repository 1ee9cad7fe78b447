// The two reports of the sound-focus panel: a list tells the panel which group
// was picked, and the panel tells its owner (the home screen) to play it.
// Neither side owns the other.
#pragma once

class PhonicGroup;

class PhonicsSelectionProtocol {
public:
    virtual ~PhonicsSelectionProtocol() = default;
    /// group (never null) was picked in a list.
    virtual void phonicGroupSelected(PhonicGroup* group) = 0;
};

class PhonicsTopSelectionProtocol {
public:
    virtual ~PhonicsTopSelectionProtocol() = default;
    /// A game around group should start.
    virtual void phonicSelectedAndIsBuiltInPhonics(PhonicGroup* group) = 0;
};
