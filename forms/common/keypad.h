// On-screen keypad editing of an access code (the start form and the
// authorization dialogs). Each key works on the first 12 characters of the
// code box: a key appends one character after the code, "Corregir" removes the
// last character and "Borrar Todo" clears the code. The code is handed back
// blank-padded to 12 characters, ready for the text box.
//
// The end of the code is the position of its last non-blank character, so a
// code typed with an inner blank ("1 2") grows and shrinks at its end, never
// over one of its own characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace forms::common {

inline constexpr std::size_t kKeypadWidth = 12;

// The first 12 characters of `boxText`, blank-padded.
std::string keypadCode(std::string_view boxText);

// The number of characters up to the last non-blank one of the code.
std::size_t keypadLength(std::string_view boxText);

// The code with `key` appended; unchanged when it already fills 12 positions.
std::string keypadAppend(std::string_view boxText, char key);

// The code with its last character blanked; unchanged when it is empty.
std::string keypadCorrect(std::string_view boxText);

// The character a keypad key puts: "0" for element 10, otherwise the first
// character of the key's caption (a blank caption gives a blank).
char keypadKeyCharacter(int element, std::string_view caption);

}  // namespace forms::common
