// QoValueRef: an integer and a float held as a counted object, for engine maps
// and node payloads. Engine core only. Invariant: both are 0 until set.
#pragma once

#include "engine/Ref.h"

class QoValueRef : public eng::Ref {
public:
    /// An autoreleased holder whose integer / float is set (the other stays 0).
    static QoValueRef* createWithInt(int i);
    static QoValueRef* createWithFloat(float f);
    /// Sets the integer / float; always true.
    bool initWithInt(int i);
    bool initWithFloat(float f);
    int getInt() const { return _int; }
    float getFloat() const { return _float; }

private:
    QoValueRef() = default;
    int _int = 0;
    float _float = 0.0f;
};
