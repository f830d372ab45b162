#pragma once
// The title a lesson content receives when it is placed from a progression into the lesson
// book: its own, or preceded by its progression folder's title (" : "), or by that folder's
// father folder's title too (" - ").

#include "foundation/rtl/TypeInfo.h"

#include <cstdint>

enum TypeOptionTitreContenu : uint8_t { tOTC_Titre, tOTC_SousDossierTitre, tOTC_DossierSousDossierTitre };
TLX_ENUM(TypeOptionTitreContenu, tOTC_Titre, tOTC_SousDossierTitre, tOTC_DossierSousDossierTitre)
