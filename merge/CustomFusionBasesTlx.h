#pragma once
// The timetable's base merger: the engine that also carries times, places and week sets from
// the source's grid and year into the destination's. Two bases need not share the length of a
// place, the places of a day, the first day of the week, the working days nor the school
// year. Every timetable merger reaches these conversions through its engine.
//
// A place of a base is (rank of its working day) x PlacesParJour + place in the day. A source
// place goes to the same weekday (the grids may start their weeks on other days) and to the
// destination place that the same time of day falls in, moved by NbSequencesDebut sequences:
//
//     source  Mon-first, 8 x 1 h      Tue place 2 (10:00)  = 1 x 8 + 2 = 10
//     dest    Mon-first, 10 x 1 h, NbSequencesDebut 1, 1 place a sequence
//                                     Tue place 3          = 1 x 10 + 3 = 13
//
// A place that lands on a day the destination does not work, or outside its day, has no
// destination place: the destination's PlacesParSemaine stands for none.
//
// Council sessions count their places per session day (ADureeParJour places a day, each
// DureeSequence / APlaceParSequence long) from the session's first date; their conversions
// walk the calendar days of both grids.

#include "data/valuetypes/Duree.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/rtl/DateTime.h"
#include "merge/FusionBases.h"
#include "merge/ParametreTlxFusion.h"
#include "tables/timetable/TableBrv_Disponibilite.h"

class TBaseXiBrv;
struct IOutilDuree;
class TParametresAnnee;
class TParametresGrille;

class TCustomFusionBasesTlx : public TFusionBases {
    TLX_CLASS(TCustomFusionBasesTlx, TFusionBases)
public:
    // What a council conversion answers for a place that has no destination place.
    static constexpr uint32_t cPlaceSessionHorsGrille = 0xFFFF;

    // The duration factor starts at 1.
    TCustomFusionBasesTlx(TNetBase* ANetBaseSrc, TNetBase* ANetBaseDest);

    // The factor by which a time of the source grid is multiplied to give the same time in the
    // destination grid (set by a conversion run).
    double RapportConversionDuree() const { return FRapportPourConversionDuree; }
    void SetRapportConversionDuree(double ARapport) { FRapportPourConversionDuree = ARapport; }
    // The run's record (that of the run's parameters); nil outside a run.
    TypeParametreTlxFusion* ParametreTlxFusion() const;

    // A number of source places as whole destination places (truncated).
    int32_t DureeCorrespondante(uint32_t ADuree) const;
    // A source place as a destination place; the destination's PlacesParSemaine when it does
    // not fit (day not worked, before or past the destination day).
    uint32_t PlaceCorrespondante(uint32_t APlace, int32_t ANbSequencesDebut) const;
    // A source week set in the destination's week numbering when the years differ; False (and
    // the set emptied) when none of its weeks falls into the destination year.
    bool ConvertirDomaineSurFusion(TypeDomaine& ADomaine) const;
    // An unavailability range of source places as a destination range. A start on a day the
    // destination does not work moves to the start of the next worked day, an end to the end
    // of the previous one. AChevalSur2Semaines (set unless the range is reversed): in the
    // conversion mode, a range that began before the destination week's first day and now
    // ends after it is to be stored as two ranges, [0 .. APlaceFin] and [APlaceDebut .. end of
    // week]. False: the range has no destination place.
    bool ConvertirPlacesIndisponibilite(uint32_t& APlaceDebut, uint32_t& APlaceFin,
                                        bool& AChevalSur2Semaines) const;
    // One source availability carried onto a destination article through the destination's
    // availability service: its week set brought into the run's weeks (a fortnight of the
    // source year as the same fortnight of the destination's), its places converted. Nothing is
    // written when the places do not convert; a refusal of the service leaves the article as
    // it was and does not stop the merge: it is an article error of the run, with the refusal.
    void TtFusionDisponibilite(uint32_t ANumeroArticleDest, TypeGenreArticleDispo AGenreArticleDest,
                               const TypeDisponibilite& AModeleSrc);

    // The rank, counted from 1, of the day ADate of a session begun on ADateDebut, in the
    // destination grid (the date brought into the destination year and on to a worked day).
    static int32_t JoursOuvresCorrespondants(TBaseXiBrv* ASrc, TBaseXiBrv* ADest, TDateTime ADateDebut,
                                             TDateTime ADate);
    // A range of places of a council session as a range of the destination. A start on a day
    // the destination does not work moves to the first place of its next worked day; an end on
    // such a day to the last place of the worked day before, and the range is refused when
    // there is none. False: no destination range (either bound cPlaceSessionHorsGrille).
    bool PlageCorrespondanteDansSessionConseil(uint32_t ADureeParJourSrc, uint32_t APlaceParSequenceSrc,
                                               uint32_t ADureeParJourDest, uint32_t APlaceParSequenceDest,
                                               TDateTime ADateDebutSession, uint32_t& APlaceDebut,
                                               uint32_t& APlaceFin) const;
    // One place of a council session; cPlaceSessionHorsGrille when its day is not worked in the
    // destination or lies outside the destination year.
    uint32_t PlaceCorrespondanteDansSessionConseil(uint32_t ADureeParJourSrc, uint32_t APlaceParSequenceSrc,
                                                   uint32_t APlace, TDateTime ADateDebutSession,
                                                   uint32_t APlaceParSequenceDest,
                                                   uint32_t ADureeParJourDest) const;

    // The two bases as school bases.
    TBaseXiBrv* BaseBrvSrc() const;
    TBaseXiBrv* BaseBrvDest() const;

protected:
    const TParametresGrille& GrilleSrc() const;
    const TParametresGrille& GrilleDest() const;

private:
    // The source grid day of a working-day rank; JoursParSemaine when there are fewer.
    uint32_t JourSourceDuRang(uint32_t ARang) const;
    // A source grid day as the destination grid day of the same weekday.
    uint32_t JourDestinationCorrespondant(uint32_t AJourSrc) const;
    bool EstJourOuvreDest(uint32_t AJour) const;
    // The run's NbSequencesDebut (0 outside a run).
    int32_t NbSequencesDebut() const;
    // An availability refused by the destination, among the run's errors (none outside a run).
    void SignalerDisponibiliteRefusee(const String& ARaison);

    double FRapportPourConversionDuree;
};

namespace custom_fusion_bases_tlx {
inline constexpr const char16_t* RS_Disponibilite = u"une disponibilité";
} // namespace custom_fusion_bases_tlx

// What a timetable table's merger reaches of its run: the run itself, its two bases as school
// bases, a step whose failure must not stop the ones after it.
namespace fusion_tlx {
inline TCustomFusionBasesTlx* Fusion(TFusionBases* AFusion) { return static_cast<TCustomFusionBasesTlx*>(AFusion); }
TBaseXiBrv* BaseSrc(const TFusionBases* AFusion);
TBaseXiBrv* BaseDest(const TFusionBases* AFusion);
// The duration tool, installed first where the application did not (a run outside it).
IOutilDuree& OutilDuree();

template <class F>
void SansEchec(F&& AEtape) {
    try {
        AEtape();
    } catch (...) {
    }
}
} // namespace fusion_tlx
