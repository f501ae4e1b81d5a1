// How a layout is declared: typed fields, named fillers, keys and their checks.
//
// A layout is a struct naming its data file (or shared item), its length, its
// fields and its fillers, each with its byte offset and length, then its keys
// (primary first), built from the fields they span: primaryKey(tableCode),
// duplicatesKey(waiterCode, waiterDate). `fields` lists every field once for
// tools and checks; `fillers` names the bytes the layout gives no meaning,
// which every writer carries unchanged. checkLayout<L>() runs at compile time
// (static_assert in every layout header) and stops the build unless fields
// and fillers together declare every byte exactly once and every key lies on
// listed fields: a field declared but left out of `fields` leaves its bytes
// undeclared. Fields are tagged with their layout, so a field of one record
// cannot be used on another.
#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <span>
#include <string_view>
#include <type_traits>

namespace records {

enum class FieldKind { Text, Code, Number, Digit, Date };

// What every field and filler is at run time: the plain description used by tools.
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

// Windows-1252 text, blank-padded on the right.
template <class L>
struct TextField : FieldInfo {
    constexpr TextField(std::string_view fieldName, int at, int size)
        : FieldInfo{fieldName, at, size, FieldKind::Text, 0, false} {}
};

// A number of `digits` digits with `decimals` of them after the implied point.
template <class L>
struct NumericField : FieldInfo {
protected:
    constexpr NumericField(std::string_view fieldName, int at, int digits, int scale, bool signedValue,
                           FieldKind fieldKind)
        : FieldInfo{fieldName, at, digits, fieldKind, scale, signedValue} {}
};

template <class L>
struct UnsignedField : NumericField<L> {
    constexpr UnsignedField(std::string_view fieldName, int at, int digits, int scale = 0)
        : NumericField<L>(fieldName, at, digits, scale, false, FieldKind::Number) {}
};

template <class L>
struct SignedField : NumericField<L> {
    constexpr SignedField(std::string_view fieldName, int at, int digits, int scale = 0)
        : NumericField<L>(fieldName, at, digits, scale, true, FieldKind::Number) {}
};

// One digit read as a number: a switch or a right ("1" and "A" read 1,
// "0" and a blank read 0).
template <class L>
struct DigitField : NumericField<L> {
    constexpr DigitField(std::string_view fieldName, int at)
        : NumericField<L>(fieldName, at, 1, 0, false, FieldKind::Digit) {}
};

// A code made of digits (a desk "01", a waiter "007"): compared and keyed as
// text, read as a number where a program computes with it.
template <class L>
struct CodeField : NumericField<L> {
    constexpr CodeField(std::string_view fieldName, int at, int size)
        : NumericField<L>(fieldName, at, size, 0, false, FieldKind::Code) {}
};

// A date YYYYMMDD, compared as an 8-digit number.
template <class L>
struct DateField : NumericField<L> {
    constexpr DateField(std::string_view fieldName, int at)
        : NumericField<L>(fieldName, at, 8, 0, false, FieldKind::Date) {}
};

// Bytes the layout gives no meaning: named so that every byte is declared,
// never read or written through the typed accessors.
template <class L>
struct Filler : FieldInfo {
    constexpr Filler(std::string_view fieldName, int at, int size)
        : FieldInfo{fieldName, at, size, FieldKind::Text, 0, false} {}
};

namespace detail {

template <class T>
struct IsFiller : std::false_type {};
template <class L>
struct IsFiller<Filler<L>> : std::true_type {};

template <class F>
concept DataField = std::derived_from<F, FieldInfo> && !IsFiller<F>::value;

// A throw in a constant evaluation stops the build with this text in the error.
constexpr void require(bool condition, const char* whyNot) {
    if (!condition) throw whyNot;
}

// The key over `first` and the fields that follow it, each starting where the
// one before ends.
template <class... F>
constexpr KeyInfo keyOver(bool duplicates, const FieldInfo& first, const F&... more) {
    KeyInfo key{first.offset, first.length, duplicates};
    [[maybe_unused]] auto extend = [&key](const FieldInfo& next) {
        require(next.offset == key.offset + key.length, "key fields not adjacent");
        key.length += next.length;
    };
    (extend(more), ...);
    return key;
}

}  // namespace detail

template <class... F>
requires(detail::DataField<F>&&...) constexpr std::array<FieldInfo, sizeof...(F)> fieldList(const F&... fields) {
    return {static_cast<const FieldInfo&>(fields)...};
}

template <class L, class... F>
requires(std::same_as<F, Filler<L>>&&...) constexpr std::array<FieldInfo, 1 + sizeof...(F)> fillerList(
    const Filler<L>& first, const F&... more) {
    return {static_cast<const FieldInfo&>(first), static_cast<const FieldInfo&>(more)...};
}

// The primary key (unique) and an alternate key (duplicates allowed) over
// one field, or over adjacent fields of one layout taken together.
template <class L, template <class> class F, template <class> class... More>
requires(detail::DataField<F<L>> && (detail::DataField<More<L>> && ...)) constexpr KeyInfo
    primaryKey(const F<L>& first, const More<L>&... more) {
    return detail::keyOver(false, first, more...);
}

template <class L, template <class> class F, template <class> class... More>
requires(detail::DataField<F<L>> && (detail::DataField<More<L>> && ...)) constexpr KeyInfo
    duplicatesKey(const F<L>& first, const More<L>&... more) {
    return detail::keyOver(true, first, more...);
}

template <class... K>
constexpr std::array<KeyInfo, sizeof...(K)> keyList(const K&... keys) {
    return {keys...};
}

// A layout's fillers; none when it declares no `fillers`.
template <class L>
inline constexpr auto fillersOf = [] {
    if constexpr (requires { L::fillers; }) return L::fillers;
    else return std::array<FieldInfo, 0>{};
}();

namespace detail {

template <std::size_t N>
constexpr std::array<FieldInfo, N> sortedByOffset(std::array<FieldInfo, N> fields) {
    std::sort(fields.begin(), fields.end(), [](const FieldInfo& a, const FieldInfo& b) { return a.offset < b.offset; });
    return fields;
}

template <std::size_t N>
constexpr void checkFields(const std::array<FieldInfo, N>& fields, int length) {
    for (const FieldInfo& f : fields) {
        require(f.offset >= 0 && f.length >= 1 && f.offset + f.length <= length, "field outside the record");
        if (f.kind != FieldKind::Text) {
            require(f.length <= 18, "numeric field wider than 18 digits");
            require(f.decimals >= 0 && f.decimals <= f.length, "more decimals than digits");
        }
    }
}

// Fields and fillers together declare bytes 0 .. length-1, each exactly once.
template <std::size_t N, std::size_t M>
constexpr void checkCoverage(const std::array<FieldInfo, N>& fields, const std::array<FieldInfo, M>& fillers,
                             int length) {
    std::array<FieldInfo, N + M> all{};
    std::copy(fields.begin(), fields.end(), all.begin());
    std::copy(fillers.begin(), fillers.end(), all.begin() + N);
    all = sortedByOffset(all);
    int next = 0;
    for (const FieldInfo& f : all) {
        require(f.offset >= next, "a byte declared twice (fields or fillers overlap)");
        require(f.offset == next, "bytes declared by no field or filler");
        next = f.offset + f.length;
    }
    require(next == length, "bytes declared by no field or filler");
}

// Every key spans whole listed fields; the first is the primary key, off the
// status byte (byte 0 lies outside every key).
template <std::size_t N, std::size_t K>
constexpr void checkKeys(const std::array<FieldInfo, N>& fields, const std::array<KeyInfo, K>& keys) {
    require(K >= 1, "a file needs a primary key");
    const auto sorted = sortedByOffset(fields);
    for (std::size_t i = 0; i < K; ++i) {
        require(keys[i].offset >= 1 && keys[i].length >= 1, "key on the status byte");
        require(keys[i].duplicates == (i != 0), "only alternate keys allow duplicates");
        const int end = keys[i].offset + keys[i].length;
        int at = keys[i].offset;
        for (const FieldInfo& f : sorted)
            if (f.offset == at && f.offset + f.length <= end) at += f.length;
        require(at == end, "key not made of listed fields");
    }
}

}  // namespace detail

// True, or a build error: the fields and fillers of L (a data file's or a
// shared item's layout) lie inside it and declare each of its bytes once.
template <class L>
constexpr bool checkBytes() {
    static_assert(L::length > 0);
    detail::checkFields(L::fields, L::length);
    detail::checkFields(fillersOf<L>, L::length);
    detail::checkCoverage(L::fields, fillersOf<L>, L::length);
    return true;
}

// True, or a build error naming what is wrong with the data-file layout L.
template <class L>
constexpr bool checkLayout() {
    checkBytes<L>();
    detail::checkKeys(L::fields, L::keys);
    return true;
}

}  // namespace records
