// The number side of the count tweens: reading the number a label shows and the
// integer a count stands at part-way. Integer arithmetic throughout, so a count
// of values above 16,777,216 (where single floats skip integers) stays exact.
#pragma once

#include <optional>
#include <string_view>

// The integer in the text: blanks around it, an optional sign and thousands
// separators ("1,250") allowed; nothing for anything else or past the int range.
std::optional<int> ParseCountNumber(std::string_view text);
// A real number in the text (blanks around it allowed).
std::optional<float> ParseCountReal(std::string_view text);
// The piece before the first "%" (the whole text when it has none).
std::string_view PercentNumberPiece(std::string_view text);
// The piece after the first "+" up to the next one; nothing without a "+".
std::optional<std::string_view> PlusNumberPiece(std::string_view text);

// The count at eased progress `e` (0 = from, 1 = to, both exact): truncated
// toward zero, or rounded half away from zero for the money format.
int CountStepValue(int from, int to, float e, bool rounded);

// from + add without leaving the int range.
int SaturatingAdd(int from, int add);
