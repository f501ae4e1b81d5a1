// One row of a list view: its cells side by side in one buffer.
//
// A list view of a large listing holds many rows of a dozen short cells;
// keeping a row's cells in one allocation (their end offsets first, then the
// texts) keeps such a listing small, and a cell set again is replaced in
// place. Columns count from 1; a cell beyond the row's columns is empty.
#pragma once

#include <string>
#include <string_view>

namespace platform::forms {

class ListRow {
public:
    // `capacity`: bytes of text to make room for at once.
    explicit ListRow(int columns = 1, std::size_t capacity = 0);

    int columns() const { return columns_; }
    // The bytes of text the row holds.
    std::size_t bytes() const { return end(columns_); }
    std::string_view cell(int column) const;
    // Adds empty cells up to `column` when the row has fewer.
    void setCell(int column, std::string_view text);

private:
    std::size_t end(int column) const;  // where the texts of columns 1..column end, after the offsets
    void setEnd(int column, std::size_t at);

    std::string buffer_;  // `columns_` offsets of 4 bytes, then the cells' texts
    int columns_ = 0;
};

}  // namespace platform::forms
