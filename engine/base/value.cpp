/*
 * Lenient conversions between the kinds a Value can hold. The scalar getters switch on the stored
 * kind, strings go through parseReal or parseInteger, and narrowing to int stops at int's ends.
 * Null and containers take the default branch. The container getters return references, so a
 * mismatch needs a static object to refer to.
 */
#include "engine/base/value.h"

#include <strings.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "engine/base/saturate.h"

namespace engine {

namespace {

// Leading number of a string in the manner of strtod/strtoll: 0 when none.
double parseReal(const std::string& s) {
    return std::strtod(s.c_str(), nullptr);
}

// Values outside int's range stop at the nearest end: 3000000000 becomes 2147483647.
int clampedInt(long long v) {
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

int parseInteger(const std::string& s) {
    // "2.9" reads as 2, like a real converted to an integer.
    char* end = nullptr;
    const long long whole = std::strtoll(s.c_str(), &end, 10);
    // strtoll stops at the first character it cannot use. A point or exponent there means a real,
    // so "1e3" is parsed again and gives 1000, not 1; "12px" keeps its whole part, 12.
    if (end != nullptr && (*end == '.' || *end == 'e' || *end == 'E')) {
        return saturatingInt(parseReal(s));
    }
    return clampedInt(whole);
}

std::string formatReal(double v) {
    char buffer[64];
    // Without a precision, to_chars writes the shortest text that reads back as the same double,
    // so 0.1 gives "0.1". It adds no terminator, hence the end taken from result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

}  // namespace

bool Value::asBool() const {
    switch (type()) {
        case Type::Bool:
            return std::get<bool>(data_);
        case Type::Integer:
            return std::get<long long>(data_) != 0;
        case Type::Real:
            return std::get<double>(data_) != 0;
        case Type::String: {
            const std::string& s = std::get<std::string>(data_);
            // Both words match in any letter case. Other text counts by its leading number, so
            // "0.5" is true while "0" and "no" are false.
            if (strcasecmp(s.c_str(), "true") == 0 || strcasecmp(s.c_str(), "yes") == 0)
                return true;
            return parseReal(s) != 0;
        }
        default:
            return false;
    }
}

int Value::asInt() const {
    switch (type()) {
        case Type::Bool:
            return std::get<bool>(data_) ? 1 : 0;
        case Type::Integer:
            return clampedInt(std::get<long long>(data_));
        case Type::Real:
            return saturatingInt(std::get<double>(data_));
        case Type::String:
            return parseInteger(std::get<std::string>(data_));
        default:
            return 0;
    }
}

float Value::asFloat() const {
    return static_cast<float>(asDouble());
}

double Value::asDouble() const {
    switch (type()) {
        case Type::Bool:
            return std::get<bool>(data_) ? 1.0 : 0.0;
        case Type::Integer:
            return static_cast<double>(std::get<long long>(data_));
        case Type::Real:
            return std::get<double>(data_);
        case Type::String:
            return parseReal(std::get<std::string>(data_));
        default:
            return 0.0;
    }
}

std::string Value::asString() const {
    switch (type()) {
        case Type::Bool:
            return std::get<bool>(data_) ? "true" : "false";
        case Type::Integer:
            return std::to_string(std::get<long long>(data_));
        case Type::Real:
            return formatReal(std::get<double>(data_));
        case Type::String:
            return std::get<std::string>(data_);
        default:
            return "";
    }
}

const ValueVector& Value::asValueVector() const {
    static const ValueVector empty;
    return type() == Type::Vector ? std::get<ValueVector>(data_) : empty;
}

const ValueMap& Value::asValueMap() const {
    static const ValueMap empty;
    return type() == Type::Map ? std::get<ValueMap>(data_) : empty;
}

// A null value becomes the container asked for, so it can be filled in place;
// any other kind keeps its data and hands out a scratch container.
ValueVector& Value::asValueVector() {
    if (type() == Type::Null) data_ = ValueVector{};
    if (type() == Type::Vector) return std::get<ValueVector>(data_);
    // One scratch per thread serves every mismatched call and is cleared each time, so a reference
    // kept from an earlier call loses its content. Nothing written there reaches this Value.
    static thread_local ValueVector scratch;
    scratch.clear();
    return scratch;
}

ValueMap& Value::asValueMap() {
    if (type() == Type::Null) data_ = ValueMap{};
    // type() is read afresh, so a null just turned into a map is returned here.
    if (type() == Type::Map) return std::get<ValueMap>(data_);
    static thread_local ValueMap scratch;
    scratch.clear();
    return scratch;
}

}  // namespace engine
