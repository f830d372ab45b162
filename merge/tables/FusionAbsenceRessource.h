#pragma once
// Absences of resources, merged only when the run asks for absences. An absence is a range of
// places over the whole year (place p on day p div PlacesParJour after the start of week 1):
// it is moved onto the destination's grid and calendar, cut to the weeks of the merge period,
// and split around the places the destination already records as absent for the resource.
//
//     source  Mon p3 ........................ Fri last      (8 places of one hour)
//     dest    Mon DureeCorrespondante(3) + places of NbSequencesDebut sequences ... Fri last
//
// A start on a day the destination does not work or on a public holiday moves to the first
// place of the next such day; an end, to the last place of the previous one. A split absence
// goes in as single-place absences, which nothing can refer to (no translation is recorded).
// A whole absence the destination refuses is an article error of the run naming its resource.

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"

class TCustomFusionBasesTlx;

class TFusionAbsenceRessource : public TFusionTable<TypeAbsenceRessource, TXiAbsenceRessource> {
public:
    explicit TFusionAbsenceRessource(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeAbsenceRessource& AArticle,
                              ComPtr<IErreur>& AErreur) override;

    // A source range of places as a destination range; False when nothing of it falls on a
    // worked day of the destination year.
    bool ConvertirPlaces(uint32_t& APlaceDebut, uint32_t& APlaceFin) const;

private:
    TCustomFusionBasesTlx* FusionTlx() const;
    // The destination's free places of the range: one absence when all are, one single-place
    // absence per free place otherwise.
    void Placer(uint32_t ANumeroSrc, const TypeAbsenceRessource& AAbsence);
};

namespace fusion_absence_ressource {
inline constexpr const char16_t* RS_Absence = u"une absence de %s";
inline constexpr const char16_t* RS_Refusee = u"la base refuse de la créer";
} // namespace fusion_absence_ressource
