// QoResult and aResult: an optional sub-result inside an activity result.
// A counted record; engine core only. Invariant: parent is a non-owning back
// pointer that the owning ActivityResult clears when it lets go.
#pragma once

#include <string>

#include "engine/Ref.h"

class ActivityResult;

class QoResult : public eng::Ref {
public:
    const std::string& getName() const { return _name; }
    const std::string& getResult() const { return _result; }
    const std::string& getDetails() const { return _details; }
    void setName(const std::string& name) { _name = name; }
    void setResult(const std::string& result) { _result = result; }
    void setDetails(const std::string& details) { _details = details; }
    /// The result holding this one (not owned); null when unattached.
    ActivityResult* getParent() const { return _parent; }
    void setParent(ActivityResult* parent) { _parent = parent; }

protected:
    QoResult() = default;

private:
    std::string _name;
    std::string _result;
    std::string _details;
    ActivityResult* _parent = nullptr;
};

class aResult : public QoResult {
public:
    /// An autoreleased, empty sub-result.
    static aResult* create();
    /// The element line for the reports file, after indent (no newline).
    std::string toXML(const std::string& indent) const;

private:
    aResult() = default;
};
