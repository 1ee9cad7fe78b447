// The variant value: storage, conversions, comparison.
#include "engine/Value.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace eng {

// Holds null, a bool, a number, a string, a list or a map, and converts between them on request.
// _type says which storage counts: _n for scalars, _s for text, _vec and _map for containers, so
// it must change together with them. Conversions don't fail; a type that doesn't fit gives zero,
// false or something empty. The non-const container accessors go further and change the value
// itself. Copies are deep, and a moved-from value becomes null.
const Value Value::Null;

namespace {
// The const accessors must return a reference even when no container is held; these two serve that
// case.
const ValueMap kEmptyMap;
const ValueVector kEmptyVector;

// The shortest text that reads back as the same T.
template <class T>
std::string formatReal(T v) {
    char buf[64];
    // Seventeen digits are enough to restore any double, so the loop ends with an exact text for
    // every finite value. NaN equals nothing, so it runs through all precisions and keeps the last
    // text.
    for (int precision = 6; precision <= 17; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, static_cast<double>(v));
        // Compared as T and not as double: 0.1f widens to 0.10000000149..., yet "0.1" read back as
        // a float matches, so the short text is kept.
        if (static_cast<T>(std::strtod(buf, nullptr)) == v) break;
    }
    return buf;
}
// The nearest int: NaN gives 0, anything beyond the range its end.
int saturatedInt(double v) {
    if (std::isnan(v)) return 0;
    // Range and NaN are tested before the cast because converting such a double to int is
    // undefined. Within the range the cast drops the fraction, so 2.9 gives 2 and -2.9 gives -2.
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}

// The nearest float: NaN gives 0, anything beyond the range ±FLT_MAX.
float saturatedFloat(double v) {
    if (std::isnan(v)) return 0;
    // Clamped while still a double, before the narrowing: 1e300 and infinity both end at FLT_MAX.
    return static_cast<float>(std::clamp(v, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)));
}
}  // namespace

Value::Value(bool v) : _type(Type::BOOLEAN) { _n.b = v; }
Value::Value(int v) : _type(Type::INTEGER) { _n.i = v; }
Value::Value(float v) : _type(Type::FLOAT) { _n.f = v; }
Value::Value(double v) : _type(Type::DOUBLE) { _n.d = v; }
// Building a std::string from a null pointer is undefined, so null becomes empty text. The type is
// still STRING, not NONE.
Value::Value(const char* v) : _type(Type::STRING), _s(v ? v : "") {}
Value::Value(std::string v) : _type(Type::STRING), _s(std::move(v)) {}
Value::Value(ValueVector v) : _type(Type::VECTOR), _vec(std::make_unique<ValueVector>(std::move(v))) {}
Value::Value(ValueMap v) : _type(Type::MAP), _map(std::make_unique<ValueMap>(std::move(v))) {}

Value::Value(const Value& other) { copyFrom(other); }

Value::Value(Value&& other) noexcept
    : _type(other._type), _n(other._n), _s(std::move(other._s)),
      _vec(std::move(other._vec)), _map(std::move(other._map)) {
    // The source's pointers are now empty; if it kept the type MAP or VECTOR, its accessors would
    // dereference null.
    other._type = Type::NONE;
}

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        // The full copy is made before anything here changes. A failed allocation leaves this
        // value intact, and other may even be an element of this value's own container.
        Value copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) {
        _type = other._type;
        _n = other._n;
        _s = std::move(other._s);
        _vec = std::move(other._vec);
        _map = std::move(other._map);
        other._type = Type::NONE;
    }
    return *this;
}

Value::~Value() = default;

void Value::clear() {
    // _n keeps its old content, which nothing reads while the type is NONE.
    _type = Type::NONE;
    _s.clear();
    _vec.reset();
    _map.reset();
}

// Meant for a newly built value: a container that other lacks is not reset here. Assignment
// therefore goes through a fresh copy.
void Value::copyFrom(const Value& other) {
    _type = other._type;
    _n = other._n;
    _s = other._s;
    if (other._vec) _vec = std::make_unique<ValueVector>(*other._vec);
    if (other._map) _map = std::make_unique<ValueMap>(*other._map);
}

// Bools and numeric text don't count, although asInt and asDouble convert both.
bool Value::isNumber() const {
    return _type == Type::INTEGER || _type == Type::FLOAT || _type == Type::DOUBLE;
}

bool Value::asBool() const {
    switch (_type) {
        case Type::BOOLEAN: return _n.b;
        case Type::INTEGER: return _n.i != 0;
        case Type::FLOAT: return _n.f != 0.0f;
        case Type::DOUBLE: return _n.d != 0.0;
        // Only these two exact spellings are false; any other text, the empty one included, is
        // true.
        case Type::STRING: return !(_s == "0" || _s == "false");
        default: return false;
    }
}

int Value::asInt() const {
    switch (_type) {
        case Type::BOOLEAN: return _n.b ? 1 : 0;
        case Type::INTEGER: return _n.i;
        case Type::FLOAT: return saturatedInt(_n.f);
        case Type::DOUBLE: return saturatedInt(_n.d);
        case Type::STRING: {
            // Reads the leading integer and ignores the rest: "12px" gives 12, "3.7" gives 3, and
            // text without a number gives 0.
            const long long v = std::strtoll(_s.c_str(), nullptr, 10);  // ERANGE gives the end of the range
            return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
        }
        default: return 0;
    }
}

double Value::asDouble() const {
    switch (_type) {
        case Type::BOOLEAN: return _n.b ? 1.0 : 0.0;
        case Type::INTEGER: return _n.i;
        case Type::FLOAT: return _n.f;
        case Type::DOUBLE: return _n.d;
        case Type::STRING: return std::strtod(_s.c_str(), nullptr);
        default: return 0.0;
    }
}

// Goes through double so that each source type gets the same NaN and range handling; a finite
// stored float comes back unchanged.
float Value::asFloat() const { return saturatedFloat(asDouble()); }

std::string Value::asString() const {
    switch (_type) {
        case Type::BOOLEAN: return _n.b ? "true" : "false";
        case Type::INTEGER: return std::to_string(_n.i);
        case Type::FLOAT: return formatReal(_n.f);
        case Type::DOUBLE: return formatReal(_n.d);
        case Type::STRING: return _s;
        // Null, lists and maps have no plain text; getDescription is the method that spells them
        // out.
        default: return "";
    }
}

const ValueMap& Value::asValueMap() const { return _type == Type::MAP ? *_map : kEmptyMap; }
const ValueVector& Value::asValueVector() const { return _type == Type::VECTOR ? *_vec : kEmptyVector; }

ValueMap& Value::asValueMap() {
    // Whatever was held before is discarded, so even a read through a non-const value can change
    // it. This lets callers fill a map in a null value without setting it up first.
    if (_type != Type::MAP) *this = Value(ValueMap{});
    return *_map;
}

ValueVector& Value::asValueVector() {
    if (_type != Type::VECTOR) *this = Value(ValueVector{});
    return *_vec;
}

bool Value::operator==(const Value& other) const {
    // Types must match exactly: the integer 1 and the double 1.0 are unequal.
    if (_type != other._type) return false;
    switch (_type) {
        case Type::NONE: return true;
        case Type::BOOLEAN: return _n.b == other._n.b;
        case Type::INTEGER: return _n.i == other._n.i;
        case Type::FLOAT: return _n.f == other._n.f;
        case Type::DOUBLE: return _n.d == other._n.d;
        case Type::STRING: return _s == other._s;
        // Compares contents, not pointers, and goes down through nested values.
        case Type::VECTOR: return *_vec == *other._vec;
        case Type::MAP: return *_map == *other._map;
    }
    return false;
}

std::string Value::getDescription() const {
    switch (_type) {
        case Type::NONE: return "null";
        // The quotes tell the text "1" from the number 1; the text inside is not escaped.
        case Type::STRING: return "\"" + _s + "\"";
        case Type::VECTOR: {
            std::string out = "[";
            for (size_t k = 0; k < _vec->size(); ++k) out += (k ? ", " : "") + (*_vec)[k].getDescription();
            return out + "]";
        }
        case Type::MAP: {
            std::vector<const ValueMap::value_type*> items;
            for (const auto& kv : *_map) items.push_back(&kv);
            // Sorted by key so that equal maps give the same text whatever order the map iterates
            // in. Sorting pointers avoids copying the entries.
            std::sort(items.begin(), items.end(), [](auto* a, auto* b) { return a->first < b->first; });
            std::string out = "{";
            for (size_t k = 0; k < items.size(); ++k)
                out += (k ? ", " : "") + items[k]->first + ": " + items[k]->second.getDescription();
            return out + "}";
        }
        default: return asString();
    }
}

}  // namespace eng
