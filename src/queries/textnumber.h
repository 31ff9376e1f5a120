#pragma once

// Numbers typed into the main window's text boxes.

#include <QString>

namespace queries {

// The leading decimal number of a text: blanks are skipped, the point is the only decimal
// separator, reading stops at the first character that cannot continue the number; 0 when the
// text does not start with a number. "60.4" gives 60.4, "7,5" gives 7, "abc" gives 0; digits
// beyond the range of a double give infinity.
double leadingNumber(const QString &text);

// The nearest whole number, halves to the even neighbour (60.5 gives 60, 61.5 gives 62).
double roundHalfEven(double value);

// roundHalfEven kept within the 16-bit range the program stores its values in.
int toInt16Saturated(double value);

// A number as the program writes it wherever the user reads one: up to six decimals, no trailing
// zeros, a decimal comma, never an exponent ("2,7", "34,9", "75", "0,00001").
QString numberText(double value);

} // namespace queries
