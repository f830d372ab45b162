#pragma once
// The weeks a course cancellation really cancels, and whether an absence leaves a course
// without any of its resources of the absent kind.

#include "foundation/calendar/Domaine.h"
#include "queries/frame/CadreRequetes.h"

class TParametresGrille;
class TRequetesAbsenceRessource;
class TRequetesCoursDeRessource;
class TRequetesPlaces;
class TRequetesSubstituts;
class TXiAbsenceRessource;
class TXiAnnulationCours;
class TXiCours;
class TXiRelationCoursRessource;
class TXiRelationCoursSubstitut;

class TRequetesAnnulationsCours : public TRequetesXi {
    TLX_CLASS(TRequetesAnnulationsCours, TRequetesXi)
public:
    TRequetesAnnulationsCours(TXiAnnulationCours* AAnnulations, TXiCours* ACours,
                              TXiRelationCoursSubstitut* ASubstitutions, TXiRelationCoursRessource* ARelations,
                              TXiAbsenceRessource* AAbsences, TRequetesCoursDeRessource* ACoursDeRessource,
                              TRequetesPlaces* APlaces, TRequetesAbsenceRessource* ARequetesAbsences,
                              TParametresGrille* AGrille, TRequetesSubstituts* ASubstituts)
        : FAnnulations(AAnnulations), FCours(ACours), FSubstitutions(ASubstitutions), FRelations(ARelations),
          FAbsences(AAbsences), FCoursDeRessource(ACoursDeRessource), FPlaces(APlaces),
          FRequetesAbsences(ARequetesAbsences), FGrille(AGrille), FSubstituts(ASubstituts) {}

    // The cancelled weeks within the course's weeks; for an absence, within the absence's weeks
    // too. Raises for a missing cancellation or course.
    TypeDomaine DomaineEffectifAnnulation(uint32_t AAnnulation);
    // The absence takes away every resource of its kind the course has over the weeks (for a
    // class or class part: every class and class part). False when either does not exist.
    bool CoursPriveDeRessourcesParAbsence(uint32_t ACours, uint32_t AAbsence, const TypeDomaine& ADomaine);

private:
    TXiAnnulationCours* FAnnulations;
    TXiCours* FCours;
    TXiRelationCoursSubstitut* FSubstitutions;
    TXiRelationCoursRessource* FRelations;
    TXiAbsenceRessource* FAbsences;
    TRequetesCoursDeRessource* FCoursDeRessource;
    TRequetesPlaces* FPlaces;
    TRequetesAbsenceRessource* FRequetesAbsences;
    TParametresGrille* FGrille;
    TRequetesSubstituts* FSubstituts;
};
