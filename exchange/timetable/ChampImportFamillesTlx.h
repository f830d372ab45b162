#pragma once
// The families of a timetable entity ("<family> sub-family", one or several columns): for each
// value given, the family of the field's genre and its sub-family are found or created through
// the services and the article is tied to the sub-family. A value without a sub-family does
// nothing; a family name left empty becomes "A renommer".

#include "exchange/framework/ChampsListes.h"
#include "tables/references/Type_GenreFamille.h"

class TRapportDetaille;

namespace champ_familles_messages {
inline constexpr const char16_t* RS_FamilleARenommer = u"A renommer";
inline constexpr const char16_t* RS_EntiteFamille = u"Famille";
} // namespace champ_familles_messages

class TChampImportFamillesTlx : public TChampImportFamille {
    TLX_CLASS(TChampImportFamillesTlx, TChampImportFamille)
public:
    TChampImportFamillesTlx(const String& ANom, TypeGenreFamille AGenre, bool AObligatoire)
        : TChampImportFamille(ANom, AObligatoire), FGenre(AGenre) {}
    // Creations go into the report's current line (with a report); a new tie lists (sub-field,
    // value) among its modified fields.
    void CreerEtAssocierFamille(const String& AValeur, uint32_t ARessource) override;

    TypeGenreFamille FGenre;
    TRapportDetaille* FRapport = nullptr;
};
