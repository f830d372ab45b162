#pragma once
// Pupils' absences counted in half-days. An absence runs from one place of the year to
// another (RequetesPlaces.h), possibly over several days; the last place of an open absence
// is the last open place before now. A half-day of an open day counts when
//
//     - the pupil has a course in it (only when the settings ask for it),
//     - he is not on an internship that day (only when internship days are left out),
//     - it is not a free half-day of the grid (the 14 flags given: 7 mornings, 7 afternoons,
//       indexed by the rank of the day among the grid's working days).
//
// The whole count gives one per half-day touched; the hundredths count the places missed in
// proportion to the places of the half-day (M in the morning, P - M in the afternoon), less
// the places of exempted courses, rounded half to even.

#include "data/settings/TypesGrille.h"
#include "queries/frame/CadreRequetes.h"
#include "tables/schoollife/TableBrv_AbsenceEleve.h"

#include <span>
#include <vector>

class TParametresAbsenceEleve;
class TParametresGrille;
class TRequetesCours;
class TRequetesCoursDEleve;
class TRequetesDispense;
class TRequetesEleve;
class TRequetesEmploiDuTemps;
class TRequetesPlaces;
class TRequetesStage;
class TXiCours;
class TXiDossier;
class TXiElementDossier;
class TXiMatiere;
class TXiMotifAbsenceEleve;
class TXiProfesseur;

// No bound.
inline constexpr uint32_t CSansBorneDebut = 0;
inline constexpr uint32_t CSansBorneFin = 0xFFFFFFFFu;

class TRequetesAbsenceEleve : public TRequetesXi {
    TLX_CLASS(TRequetesAbsenceEleve, TRequetesXi)
public:
    TRequetesAbsenceEleve(TXiAbsenceEleve* AAbsences, TXiMotifAbsenceEleve* AMotifs, TXiCours* ACours,
                          TXiMatiere* AMatieres, TXiProfesseur* AProfesseurs, TParametresAbsenceEleve* AParametres,
                          TParametresGrille* AGrille, TRequetesCoursDEleve* ACoursDEleve, TRequetesPlaces* APlaces,
                          TRequetesDispense* ADispenses, TRequetesStage* AStages,
                          TRequetesEmploiDuTemps* AEmploiDuTemps, TRequetesCours* ARequetesCours,
                          TRequetesEleve* AEleves, TXiElementDossier* AElementsDossier, TXiDossier* ADossiers)
        : FAbsences(AAbsences), FMotifs(AMotifs), FCours(ACours), FMatieres(AMatieres), FProfesseurs(AProfesseurs),
          FParametres(AParametres), FGrille(AGrille), FCoursDEleve(ACoursDEleve), FPlaces(APlaces),
          FDispenses(ADispenses), FStages(AStages), FEmploiDuTemps(AEmploiDuTemps), FRequetesCours(ARequetesCours),
          FEleves(AEleves), FElementsDossier(AElementsDossier), FDossiers(ADossiers) {}

    uint32_t PlaceFinEffective(const TypeAbsenceEleve& AAbsence);
    // 0 when the absence does not exist.
    uint32_t PlaceFinEffectiveAbsence(uint32_t AAbsence);

    int32_t NombreDemiJourneesAbsence(uint32_t AAbsence, uint32_t AB1, uint32_t AB2, const TypeDemiJoursLibres& AF);
    int32_t NombreDemiJourneesAbsenceSurGrille(uint32_t AAbsence, uint32_t AB1, uint32_t AB2);
    int32_t NombreDemiJourneesAbsenceComplete(uint32_t AAbsence, const TypeDemiJoursLibres& AF) {
        return NombreDemiJourneesAbsence(AAbsence, CSansBorneDebut, CSansBorneFin, AF);
    }
    int32_t NombreDemiJourneesAbsenceCompleteSurGrille(uint32_t AAbsence) {
        return NombreDemiJourneesAbsenceSurGrille(AAbsence, CSansBorneDebut, CSansBorneFin);
    }
    // Hundredths of a half-day.
    int32_t DureeAbsenceEnCentiemes(uint32_t AAbsence, uint32_t AB1, uint32_t AB2, const TypeDemiJoursLibres& AF);
    int32_t DureeAbsenceEnCentiemesComplete(uint32_t AAbsence, const TypeDemiJoursLibres& AF) {
        return DureeAbsenceEnCentiemes(AAbsence, CSansBorneDebut, CSansBorneFin, AF);
    }
    int32_t DureeAbsenceEnCentiemesSurGrille(uint32_t AAbsence);
    // As the reports count it: 0 for an exemption's absence; whole half-days when the settings
    // say so.
    int32_t DecompteAbsenceAvecDemiJourneesLibres(uint32_t AAbsence, const TypeDemiJoursLibres& AF);
    int32_t DecompteAbsence(uint32_t AAbsence);

    bool AbsencesContigues(const TypeAbsenceEleve& APrecedente, const TypeAbsenceEleve& ASuivante);
    // Those meeting [AB1, AB2], in index order.
    std::vector<uint32_t> AbsencesDeLEleveEntrePlaces(uint32_t AEleve, uint32_t AB1, uint32_t AB2);
    bool MemeMotifAbsenceALaPlace(std::span<const uint32_t> AEleves, uint32_t APlace, uint32_t& AMotif);
    void CoursDeLEleveDansLaJournee(uint32_t AEleve, TDateTime ADate, bool& AMatin, bool& AApresMidi);
    void EleveEnStageDansLaJournee(uint32_t AEleve, TDateTime ADate, bool& AMatin, bool& AApresMidi);

private:
    struct TBornes;
    // False when nothing is counted.
    bool Bornes(uint32_t AAbsence, uint32_t AB1, uint32_t AB2, bool AFinExclue, TBornes& ABornes);
    // Whether each half-day of the day counts.
    void DemiJourneesComptees(uint32_t AEleve, int32_t AJour, const TypeDemiJoursLibres& AF, bool& AMatin,
                              bool& AApresMidi);
    TDateTime DateDuJour(int32_t AJour) const;
    bool EstJourOuvert(int32_t AJour) const;

    TXiAbsenceEleve* FAbsences;
    TXiMotifAbsenceEleve* FMotifs;
    TXiCours* FCours;
    TXiMatiere* FMatieres;
    TXiProfesseur* FProfesseurs;
    TParametresAbsenceEleve* FParametres;
    TParametresGrille* FGrille;
    TRequetesCoursDEleve* FCoursDEleve;
    TRequetesPlaces* FPlaces;
    TRequetesDispense* FDispenses;
    TRequetesStage* FStages;
    TRequetesEmploiDuTemps* FEmploiDuTemps;
    TRequetesCours* FRequetesCours;
    TRequetesEleve* FEleves;
    TXiElementDossier* FElementsDossier;
    TXiDossier* FDossiers;
};
