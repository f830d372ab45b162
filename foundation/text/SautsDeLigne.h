#pragma once
// Line breaks: their style, "<br>" insertion and word wrapping.

#include "foundation/rtl/String.h"

#include <cstdint>

enum TypeStyleSautDeLigne : uint8_t { SDL_LF, SDL_CRLF };

// The separator of each style: "\n", "\r\n".
inline constexpr const char16_t* SeparateursSautDeLigne[] = {u"\n", u"\r\n"};
inline constexpr TypeStyleSautDeLigne StyleSautDeLigneParDefaut = SDL_CRLF;

// Every "\r\n" replaced by "<br>\r\n".
String SautsDeLigneEnHtml(const String& ATexte);
// Every line break (CR, LF or CRLF) written in the style.
String AjusterSautsDeLigne(const String& ATexte, TypeStyleSautDeLigne AStyle);
String AjusterSautsDeLigneParDefaut(const String& ATexte);

// Word wrap at ALargeur characters: each line that is too long is cut after its last space
// at or before the width (the space stays at the end of the line), or at the width itself
// when it has no such space; the separators already in the text are kept. A width below 1
// leaves the text as it is.
String CouperLignes(const String& ATexte, StringView ASeparateur, int32_t ALargeur);
String CouperLignesSelonStyle(const String& ATexte, int32_t ALargeur, TypeStyleSautDeLigne AStyle);
String CouperLignesParDefaut(const String& ATexte, int32_t ALargeur);
