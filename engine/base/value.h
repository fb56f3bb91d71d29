#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;

// A property-list value: null, bool, integer, real, string (dates and data are
// kept as their text), array or dictionary.
class Value {
public:
    enum class Type { Null, Bool, Integer, Real, String, Vector, Map };

    Value() = default;
    explicit Value(bool v) : data_(v) {}
    explicit Value(int v) : data_(static_cast<long long>(v)) {}
    explicit Value(long long v) : data_(v) {}
    explicit Value(double v) : data_(v) {}
    explicit Value(std::string v) : data_(std::move(v)) {}
    explicit Value(const char* v) : data_(std::string(v)) {}
    explicit Value(ValueVector v) : data_(std::move(v)) {}
    explicit Value(ValueMap v) : data_(std::move(v)) {}

    Type type() const { return static_cast<Type>(data_.index()); }
    bool isNull() const { return type() == Type::Null; }

    // Conversions in the lenient manner of property-list readers: numbers and
    // numeric strings convert to each other, "true"/"YES"/non-zero read as
    // true; anything else gives false, 0, 0.0 or "".
    bool asBool() const;
    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    std::string asString() const;

    // The container itself, or an empty one when this is not a container.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;
    ValueVector& asValueVector();
    ValueMap& asValueMap();

    bool operator==(const Value&) const = default;

private:
    std::variant<std::monostate, bool, long long, double, std::string, ValueVector, ValueMap> data_;
};

}  // namespace engine
