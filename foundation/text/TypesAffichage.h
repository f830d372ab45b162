#pragma once
// The display types that settings texts and web pages carry: colours, text alignment and
// font styles, with the ordinals of the run-time library they come from.

#include "foundation/rtl/Set.h"

#include <cstdint>

// 0x00BBGGRR: red in the low byte, then green, then blue. A negative value names a system
// colour by its index in the low byte (0x80000000 | index).
using TColor = int32_t;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;

enum TAlignment : uint8_t { taLeftJustify, taRightJustify, taCenter };
TLX_ENUM(TAlignment, taLeftJustify, taRightJustify, taCenter)

enum TFontStyle : uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };
TLX_ENUM(TFontStyle, fsBold, fsItalic, fsUnderline, fsStrikeOut)
using TFontStyles = TSet<TFontStyle>;
