// Typed access to the bytes of one record: owning buffers and views.
//
// Record<L> owns L::length bytes and starts as blanks; RecordRef<L> and
// ConstRecordRef<L> look at bytes held elsewhere (a file's record area, a
// shared item) of exactly that length. Text setters cut a longer text and pad
// a shorter one with blanks; no setter writes past its field. Numbers go
// through the field codec: move() cuts silently, store() refuses what does not
// fit (see platform/values/field.h).
#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/values/field.h"
#include "records/layout.h"

namespace records {

using platform::values::Decimal;

namespace detail {

void setBlankPadded(std::span<char> field, std::string_view text);
[[noreturn]] void wrongLength(std::string_view file, std::size_t expected, std::size_t given);

inline platform::values::NumericShape shapeOf(const FieldInfo& f) { return {f.decimals, f.isSigned}; }

}  // namespace detail

// Read access over the bytes that Self::data() gives. L::Layout is the layout
// that declared the fields (a file that shares another's layout names it).
template <class L, class Self>
class RecordReader {
public:
    using Layout = typename L::Layout;

    std::string_view bytes() const { return {self().data(), static_cast<std::size_t>(L::length)}; }
    std::string_view bytesOf(const FieldInfo& f) const { return bytes().substr(f.offset, f.length); }

    std::string_view text(const TextField<Layout>& f) const { return bytesOf(f); }
    std::string_view code(const CodeField<Layout>& f) const { return bytesOf(f); }
    std::string_view date(const DateField<Layout>& f) const { return bytesOf(f); }
    Decimal number(const NumericField<Layout>& f) const {
        return platform::values::readNumeric(bytesOf(f), detail::shapeOf(f));
    }
    int digit(const DigitField<Layout>& f) const { return platform::values::digitOf(bytes()[f.offset]); }

    // Key `index` (0 = primary) as stored.
    std::string_view key(std::size_t index = 0) const {
        const KeyInfo& k = L::keys.at(index);
        return bytes().substr(k.offset, k.length);
    }

private:
    const Self& self() const { return static_cast<const Self&>(*this); }
};

template <class L, class Self>
class RecordWriter : public RecordReader<L, Self> {
public:
    using Layout = typename L::Layout;

    std::span<char> mutableBytes() { return {self().data(), static_cast<std::size_t>(L::length)}; }

    void setText(const TextField<Layout>& f, std::string_view cp1252) { detail::setBlankPadded(slice(f), cp1252); }
    void setCode(const CodeField<Layout>& f, std::string_view code) { detail::setBlankPadded(slice(f), code); }
    void setDate(const DateField<Layout>& f, std::string_view yyyymmdd) { detail::setBlankPadded(slice(f), yyyymmdd); }
    void setDigit(const DigitField<Layout>& f, int value) { move(f, Decimal{value, 0}); }

    // The move: surplus decimals and high-order digits cut silently.
    void move(const NumericField<Layout>& f, Decimal value) {
        platform::values::moveNumeric(value, slice(f), detail::shapeOf(f));
    }
    // The arithmetic store: false (field unchanged, logged) when the value does not fit.
    bool store(const NumericField<Layout>& f, Decimal value) {
        return platform::values::storeNumeric(value, slice(f), detail::shapeOf(f), f.name);
    }
    void addOne(const NumericField<Layout>& f) { platform::values::addOneToCounter(slice(f)); }

    void setKey(std::size_t index, std::string_view value) {
        const KeyInfo& k = L::keys.at(index);
        detail::setBlankPadded(mutableBytes().subspan(k.offset, k.length), value);
    }

    // Replaces the whole record by an image of the same length.
    void assign(std::string_view image) {
        if (image.size() != static_cast<std::size_t>(L::length)) detail::wrongLength(L::file, L::length, image.size());
        std::copy(image.begin(), image.end(), self().data());
    }
    void clear() { std::fill_n(self().data(), L::length, ' '); }

private:
    Self& self() { return static_cast<Self&>(*this); }
    std::span<char> slice(const FieldInfo& f) { return mutableBytes().subspan(f.offset, f.length); }
};

// An owning record buffer; a new one is all blanks.
template <class L>
class Record : public RecordWriter<L, Record<L>> {
public:
    Record() { bytes_.fill(' '); }
    explicit Record(std::string_view image) { this->assign(image); }

    char* data() { return bytes_.data(); }
    const char* data() const { return bytes_.data(); }

private:
    std::array<char, L::length> bytes_;
};

// A writable view of a record held elsewhere.
template <class L>
class RecordRef : public RecordWriter<L, RecordRef<L>> {
public:
    explicit RecordRef(std::span<char> bytes) : data_(bytes.data()) {
        if (bytes.size() != static_cast<std::size_t>(L::length)) detail::wrongLength(L::file, L::length, bytes.size());
    }
    RecordRef(Record<L>& record) : data_(record.data()) {}

    char* data() const { return data_; }

private:
    char* data_;
};

// A read-only view of a record held elsewhere.
template <class L>
class ConstRecordRef : public RecordReader<L, ConstRecordRef<L>> {
public:
    explicit ConstRecordRef(std::string_view bytes) : data_(bytes.data()) {
        if (bytes.size() != static_cast<std::size_t>(L::length)) detail::wrongLength(L::file, L::length, bytes.size());
    }
    ConstRecordRef(const Record<L>& record) : data_(record.data()) {}

    const char* data() const { return data_; }

private:
    const char* data_;
};

}  // namespace records
