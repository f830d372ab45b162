#pragma once
// The meals of half-board pupils: whether a pupil takes a meal on a date (his regime offers
// it, his week plan has it that day, and the day is open with its half-day not free), and
// whether a missed meal can still be entered or changed (the control of its day is not
// locked and the meal has not yet begun).

#include "data/settings/ParametresBrv_Configuration.h"
#include "foundation/rtl/DateTime.h"
#include "queries/frame/CadreRequetes.h"

#include <vector>

class TParametresAnnee;
class TParametresGrille;
class TRequetesEleve;
class TRequetesPlaces;
class TXiAbsenceRepas;
class TXiClasse;
class TXiControleDemiPension;
class TXiEleve;
class TXiRegimeEleve;

class TRequetesRegimeEleve : public TRequetesXi {
    TLX_CLASS(TRequetesRegimeEleve, TRequetesXi)
public:
    TRequetesRegimeEleve(TXiClasse* AClasses, TXiEleve* AEleves, TXiRegimeEleve* ARegimes, TParametresGrille* AGrille,
                         TRequetesEleve* ARequetesEleve, TRequetesPlaces* APlaces)
        : FClasses(AClasses), FEleves(AEleves), FRegimes(ARegimes), FGrille(AGrille),
          FRequetesEleve(ARequetesEleve), FPlaces(APlaces) {}

    bool EleveMangeALaDate(uint32_t AEleve, TypeGenreRepasEleve ARepas, TDateTime ADate);

private:
    TXiClasse* FClasses;
    TXiEleve* FEleves;
    TXiRegimeEleve* FRegimes;
    TParametresGrille* FGrille;
    TRequetesEleve* FRequetesEleve;
    TRequetesPlaces* FPlaces;
};

class TRequetesAbsenceRepas : public TRequetesXi {
    TLX_CLASS(TRequetesAbsenceRepas, TRequetesXi)
public:
    TRequetesAbsenceRepas(TXiAbsenceRepas* AAbsences, TXiControleDemiPension* AControles, TXiRegimeEleve* ARegimes,
                          TParametresGrille* AGrille, TParametresAnnee* AAnnee, TRequetesEleve* ARequetesEleve,
                          TRequetesPlaces* APlaces, TRequetesRegimeEleve* ARequetesRegime)
        : FAbsences(AAbsences), FControles(AControles), FRegimes(ARegimes), FGrille(AGrille), FAnnee(AAnnee),
          FRequetesEleve(ARequetesEleve), FPlaces(APlaces), FRequetesRegime(ARequetesRegime) {}

    bool SaisieAbsenceRepasPossible(TypeGenreRepasEleve ARepas, TDateTime ADate);
    // The pupil's planned absences of the meal from that day on, by increasing day; none when the
    // control of that day is locked for the meal.
    std::vector<uint32_t> AbsencesRepasModifiables(uint32_t AEleve, TypeGenreRepasEleve ARepas, TDateTime ADate);

private:
    TXiAbsenceRepas* FAbsences;
    TXiControleDemiPension* FControles;
    TXiRegimeEleve* FRegimes;
    TParametresGrille* FGrille;
    TParametresAnnee* FAnnee;
    TRequetesEleve* FRequetesEleve;
    TRequetesPlaces* FPlaces;
    TRequetesRegimeEleve* FRequetesRegime;
};
