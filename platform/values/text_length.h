// Significant length of blank-padded texts and the joining of command lines.
//
// Three length rules, each over a fixed width: TAMANOCAMPO (80) counts the
// non-blank positions; TAMANOCOMANDO (120) and TAMANOVARIABLE (12) count the
// positions whose character or the next one is not a blank, the last position by
// its own character only. A text with inner blanks therefore measures short, as
// the forms expect. A CommandLine joins parts into a blank buffer of fixed width.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace platform::values {

inline constexpr std::size_t kCampoWidth = 80;
inline constexpr std::size_t kComandoWidth = 120;
inline constexpr std::size_t kVariableWidth = 12;

// The non-blank positions among the first `width` (a short text is blank-padded).
int countNonBlank(std::string_view text, std::size_t width);
// The positions among the first `width` whose character or the next is not blank.
int countPairs(std::string_view text, std::size_t width);

inline int tamanoCampo(std::string_view text) { return countNonBlank(text, kCampoWidth); }
inline int tamanoComando(std::string_view text) { return countPairs(text, kComandoWidth); }
inline int tamanoVariable(std::string_view text) { return countPairs(text, kVariableWidth); }

// Stores a length into its digit item (TAMANO-CAMPO 2 digits, TAMANO-COMANDO 3),
// zero-filled; digits that do not fit are dropped from the high end.
void storeLength(std::span<char> item, int length);

// Writes `text` into `area` from 1-based `position` on, never past the end
// (the picture name after the folder in CAMPO). Nothing is written for position 0.
void writeAtPosition(std::span<char> area, std::size_t position, std::string_view text);

// A command line of `width` characters, blank at first. The first part starts at
// position 1; each later part leaves one blank after the previous part's end
// (so after a blank first part the next starts at position 2). Characters past
// the width are dropped.
class CommandLine {
public:
    explicit CommandLine(std::size_t width);

    // Adds the first L characters of a configured text, L by TAMANOCOMANDO; returns L.
    int addMeasured(std::string_view configured);
    // Adds a part whole (a file name of fixed width).
    void addWhole(std::string_view part);

    // The buffer, always `width` characters.
    const std::string& text() const { return buffer_; }

private:
    void place(std::string_view part);

    std::string buffer_;
    std::size_t next_ = 0;  // 0-based position of the next part
    bool first_ = true;
};

}  // namespace platform::values
