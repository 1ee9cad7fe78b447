// The variant value of property lists and settings, and its containers.
//
//   Value        none, bool, int, float, double, string, ValueVector or ValueMap.
//   ValueMap     string keys to values (unordered; writers sort the keys).
//   ValueVector  a list of values.
//
// Conversions never change the value they read. asInt/asFloat/asDouble parse a
// string ("12" gives 12, junk gives 0); asInt and asFloat saturate (a value beyond
// the range gives its end, ±FLT_MAX for floats) and give 0 for NaN, so any number
// read from a file converts safely; asDouble gives the number as it is; asBool of a string is false only for
// "0" and "false"; asString prints numbers and bools ("true"/"false"); asValueMap
// and asValueVector of any other type give an empty container.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::unordered_map<std::string, Value>;

class Value {
public:
    enum class Type { NONE, BOOLEAN, INTEGER, FLOAT, DOUBLE, STRING, VECTOR, MAP };

    static const Value Null;

    Value() = default;
    explicit Value(bool v);
    explicit Value(int v);
    explicit Value(float v);
    explicit Value(double v);
    explicit Value(const char* v);
    explicit Value(std::string v);
    explicit Value(ValueVector v);
    explicit Value(ValueMap v);
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    Type getType() const { return _type; }
    bool isNull() const { return _type == Type::NONE; }
    /// True for INTEGER, FLOAT and DOUBLE.
    bool isNumber() const;

    bool asBool() const;
    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    std::string asString() const;
    /// The map held, or an empty map for any other type.
    const ValueMap& asValueMap() const;
    /// The list held, or an empty list for any other type.
    const ValueVector& asValueVector() const;
    /// Mutable access; a value of another type is first replaced by an empty container.
    ValueMap& asValueMap();
    ValueVector& asValueVector();

    /// Same type and same contents (numbers of different types compare unequal).
    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

    /// A one-line description for logs and test failures.
    std::string getDescription() const;

private:
    void clear();
    void copyFrom(const Value& other);

    Type _type = Type::NONE;
    union {
        bool b;
        int i;
        float f;
        double d;
    } _n{};
    std::string _s;
    std::unique_ptr<ValueVector> _vec;
    std::unique_ptr<ValueMap> _map;
};

}  // namespace eng
