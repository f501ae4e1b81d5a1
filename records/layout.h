// How a record layout is declared: typed fields, keys and their checks.
//
// A layout is a struct naming its data file, record length, keys (primary
// first) and fields, each field with its byte offset and length; `fields`
// lists them once for tools and checks. checkLayout<L>() runs at compile time
// (static_assert in every layout header) and stops the build on a field or key
// that leaves the record or overlaps another. Fields are tagged with their
// layout, so a field of one record cannot be used on another.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace records {

enum class FieldKind { Text, Code, Number, Digit, Date };

// What every field is at run time: the plain description used by tools.
struct FieldInfo {
    std::string_view name;
    int offset = 0;
    int length = 0;
    FieldKind kind = FieldKind::Text;
    int decimals = 0;
    bool isSigned = false;
};

struct KeyInfo {
    int offset = 0;
    int length = 0;
    bool duplicates = false;
};

constexpr KeyInfo primaryKey(int offset, int length) { return KeyInfo{offset, length, false}; }
constexpr KeyInfo duplicatesKey(int offset, int length) { return KeyInfo{offset, length, true}; }

// Windows-1252 text, blank-padded on the right.
template <class L>
struct TextField : FieldInfo {
    constexpr TextField(std::string_view name, int offset, int length)
        : FieldInfo{name, offset, length, FieldKind::Text, 0, false} {}
};

// A number of `digits` digits with `decimals` of them after the implied point.
template <class L>
struct NumericField : FieldInfo {
protected:
    constexpr NumericField(std::string_view name, int offset, int digits, int decimals, bool isSigned, FieldKind kind)
        : FieldInfo{name, offset, digits, kind, decimals, isSigned} {}
};

template <class L>
struct UnsignedField : NumericField<L> {
    constexpr UnsignedField(std::string_view name, int offset, int digits, int decimals = 0)
        : NumericField<L>(name, offset, digits, decimals, false, FieldKind::Number) {}
};

template <class L>
struct SignedField : NumericField<L> {
    constexpr SignedField(std::string_view name, int offset, int digits, int decimals = 0)
        : NumericField<L>(name, offset, digits, decimals, true, FieldKind::Number) {}
};

// One digit read as a number: a switch or a right ("1" and "A" read 1,
// "0" and a blank read 0).
template <class L>
struct DigitField : NumericField<L> {
    constexpr DigitField(std::string_view name, int offset)
        : NumericField<L>(name, offset, 1, 0, false, FieldKind::Digit) {}
};

// A code made of digits (a desk "01", a waiter "007"): compared and keyed as
// text, read as a number where a program computes with it.
template <class L>
struct CodeField : NumericField<L> {
    constexpr CodeField(std::string_view name, int offset, int length)
        : NumericField<L>(name, offset, length, 0, false, FieldKind::Code) {}
};

// A date YYYYMMDD, compared as an 8-digit number.
template <class L>
struct DateField : NumericField<L> {
    constexpr DateField(std::string_view name, int offset)
        : NumericField<L>(name, offset, 8, 0, false, FieldKind::Date) {}
};

template <class... F>
constexpr std::array<FieldInfo, sizeof...(F)> fieldList(const F&... fields) {
    return {static_cast<const FieldInfo&>(fields)...};
}

template <class... K>
constexpr std::array<KeyInfo, sizeof...(K)> keyList(const K&... keys) {
    return {keys...};
}

namespace detail {

// A throw in a constant evaluation stops the build with this text in the error.
constexpr void require(bool condition, const char* whyNot) {
    if (!condition) throw whyNot;
}

template <std::size_t N>
constexpr void checkFields(std::array<FieldInfo, N> fields, int recordLength) {
    for (const FieldInfo& f : fields) {
        require(f.offset >= 0 && f.length >= 1 && f.offset + f.length <= recordLength, "field outside the record");
        if (f.kind != FieldKind::Text) {
            require(f.length <= 18, "numeric field wider than 18 digits");
            require(f.decimals >= 0 && f.decimals <= f.length, "more decimals than digits");
        }
    }
    std::sort(fields.begin(), fields.end(), [](const FieldInfo& a, const FieldInfo& b) { return a.offset < b.offset; });
    for (std::size_t i = 1; i < N; ++i)
        require(fields[i - 1].offset + fields[i - 1].length <= fields[i].offset, "fields overlap");
}

template <std::size_t N>
constexpr void checkKeys(const std::array<KeyInfo, N>& keys, int recordLength) {
    require(N >= 1, "a file needs a primary key");
    for (std::size_t i = 0; i < N; ++i) {
        // Byte 0 is the status byte and lies outside every key.
        require(keys[i].offset >= 1 && keys[i].length >= 1 && keys[i].offset + keys[i].length <= recordLength,
                "key outside the record or on the status byte");
        require(keys[i].duplicates == (i != 0), "only alternate keys allow duplicates");
    }
}

}  // namespace detail

// True, or a build error naming what is wrong with L.
template <class L>
constexpr bool checkLayout() {
    static_assert(L::length > 0);
    detail::checkFields(L::fields, L::length);
    detail::checkKeys(L::keys, L::length);
    return true;
}

}  // namespace records
