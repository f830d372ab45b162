#pragma once
// A real written after a picture, with the separators of the process's format settings:
//   0   a digit, written even when it is a leading or trailing zero
//   #   a digit, left out when it is a leading or trailing zero
//   .   the place of the decimal separator (the first one counts)
//   ,   thousand separators in the whole part
//   'x' "x"  literal text; any other character is written as it stands
//   ;   separates the pictures of positive, negative and zero values; a negative value
//       without its own picture takes the first with a leading "-"
// Text before the first digit placeholder goes before the number, the rest after it.
// The value is rounded half away from zero to the decimals of the picture. An empty picture
// gives FloatToStr.
//
//     FormatFloat(u"00.00", 5.5)  == u"05,50"
//     FormatFloat(u"0.##", 2.5)   == u"2,5"

#include "foundation/rtl/String.h"

String FormatFloat(StringView AFormat, double AValue);
