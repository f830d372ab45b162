#pragma once
// Exclusions from course: the course, subject and teacher a pupil has at a place of the year,
// how many places of it remain, and the exclusion from course asked for him during a course or
// at a place. An exclusion from course is a punishment of the predefined nature of that origin.

#include "foundation/calendar/Domaine.h"
#include "queries/frame/CadreRequetes.h"

#include <span>

class TParametresGrille;
class TRequetesCoursDEleve;
class TRequetesPlaces;
class TRequetesSubstituts;
class TXiCours;
class TXiMatiere;
class TXiNaturePunition;
class TXiProgrammationPunition;
class TXiPunition;
class TXiReportPunition;

class TRequetesPunition : public TRequetesXi {
    TLX_CLASS(TRequetesPunition, TRequetesXi)
public:
    TRequetesPunition(TXiPunition* APunitions, TXiProgrammationPunition* AProgrammations,
                      TXiReportPunition* AReports, TXiCours* ACours, TXiNaturePunition* ANatures,
                      TXiMatiere* AMatieres, TParametresGrille* AGrille, TRequetesCoursDEleve* ACoursDEleve,
                      TRequetesPlaces* APlaces, TRequetesSubstituts* ASubstituts)
        : FPunitions(APunitions), FProgrammations(AProgrammations), FReports(AReports), FCours(ACours),
          FNatures(ANatures), FMatieres(AMatieres), FGrille(AGrille), FCoursDEleve(ACoursDEleve), FPlaces(APlaces),
          FSubstituts(ASubstituts) {}

    // Each out is 0 when not found; the teacher is the lowest-numbered one.
    void CoursMatiereEtProfesseurALaPlace(uint32_t AEleve, int32_t APlace, uint32_t& AMatiere,
                                          uint32_t& AProfesseur, uint32_t& ACours);
    // The places of the pupil's course from APlace to its end; at least 1.
    int32_t PlacesRestantesDuCoursDeLEleve(uint32_t AEleve, int32_t APlace, uint32_t& AMatiere,
                                           uint32_t& AProfesseur, uint32_t& ACours);
    // The first exclusion from course (by date asked) asked at a place of the course in that week.
    uint32_t ExclusionDeCoursPendantLeCours(uint32_t AEleve, uint32_t ACours, uint32_t ASemaine);
    // AExacte: the punishment's own places hold APlace.
    uint32_t ExclusionDeCoursALaPlace(uint32_t AEleve, int32_t APlace, bool& AExacte);
    // AStricte: only an exact exclusion counts.
    bool UnEleveExcluDeCoursALaPlace(std::span<const uint32_t> AEleves, int32_t APlace, bool AStricte);

private:
    TXiPunition* FPunitions;
    TXiProgrammationPunition* FProgrammations;
    TXiReportPunition* FReports;
    TXiCours* FCours;
    TXiNaturePunition* FNatures;
    TXiMatiere* FMatieres;
    TParametresGrille* FGrille;
    TRequetesCoursDEleve* FCoursDEleve;
    TRequetesPlaces* FPlaces;
    TRequetesSubstituts* FSubstituts;
};
