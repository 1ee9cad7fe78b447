// ModelListener: told of the game model's changes by name ("NEW_CROSSWORD", ...).
// "NEW_CROSSWORD" arrives on the generator's worker thread: a listener only
// schedules work for the main thread there and touches nothing else.
#pragma once

#include <string>

class ModelListener {
public:
    virtual ~ModelListener() = default;
    /// Called synchronously on the posting thread.
    virtual void modelChanged(const std::string& name) = 0;
};
