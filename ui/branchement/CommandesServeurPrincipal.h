#pragma once
// The main window's commands over the open base's verifier, its history and its file, the
// recent bases, the conversion of a base of another grid into a new base, the practical guide,
// the option sets and the developers' windows, over the server running in this process.

#include "foundation/rtl/String.h"

class TFormServeurPrincipal;

void BrancherCommandesServeurPrincipal(TFormServeurPrincipal& AFiche);

// A recent base opened again: its file opened as the open dialog would, or "Cette base n'est pas
// accessible" when it is gone (the window then unchanged). False when nothing was opened.
bool RouvrirBaseRecente(TFormServeurPrincipal& AFiche, const String& AFichier);

namespace textes_commandes_serveur {
inline constexpr const char16_t* SBaseInaccessible = u"Cette base n'est pas accessible";
inline constexpr const char16_t* STitreOptions = u"Options dynamiques";
inline constexpr const char16_t* STitreVersionLue = u"Version LUE de la base";
inline constexpr const char16_t* SPrefixeCopie = u"_tmp_";
} // namespace textes_commandes_serveur
