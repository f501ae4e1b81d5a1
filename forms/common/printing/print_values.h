// The value table of a print job (VALORES-CAMPO): numbered entries of a fixed
// width, stored one after the other, which the field markers of the templates
// insert. A job chooses the number and width of its entries (600 x 50 on the
// order screen, 1200 x 50 in the document form, 600 x 150 for kitchen
// orders, 60 wide in the fiscal drivers) and fills them before it prints.
//
// Entries are numbered from 1. A read runs on into the following entries, as
// the templates expect; whatever lies outside the table (entry 0, entries past
// the last) reads as blanks, and a write there changes nothing.
//
// An entry is either rescanned or literal. Values that come from outside the
// installation's masters (customer data, document-line texts) are stored
// literally: the renderer does not look for markers in them, and bytes below
// 32 are stored as blanks, so a stored text can neither insert fields nor
// printer control bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace forms::common {

// The item blocks of a document: item k (from 1) owns the ten entries after
// kFirstItemField + kItemFields (k - 1); the item template names item 1's.
inline constexpr int kFirstItemField = 100;
inline constexpr int kItemFields = 10;

class ValueTable {
public:
    ValueTable(int entries, int width);

    int entries() const { return entries_; }
    int width() const { return width_; }

    // Every entry blank and rescanned: a job starts from this.
    void clear();

    // Entry n := text, cut or blank-padded to the entry's width. A text the
    // renderer may scan again (the masters' texts, edited numbers).
    void set(int n, std::string_view text);
    // The same, for outside text: stored literally (see above).
    void setLiteral(int n, std::string_view text);
    // A text spread over entries n, n+1, ... (cut at the table's end).
    void setAcross(int n, std::string_view text);

    // `length` characters from the start of entry n on, reading on into the
    // following entries; blanks outside the table.
    std::string read(int n, int length) const;
    // Whether the character `position` (0-based) of read(n, ...) is literal.
    bool literalAt(int n, int position) const;

    // The entry as stored (`width` characters); blanks outside the table.
    std::string entry(int n) const { return read(n, width_); }

private:
    bool inside(int n) const { return n >= 1 && n <= entries_; }

    int entries_;
    int width_;
    std::string bytes_;
    std::vector<bool> literal_;  // per entry
};

}  // namespace forms::common
