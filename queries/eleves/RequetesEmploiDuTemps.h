#pragma once
// The next lesson of the same teaching after a lesson of a teacher: the first later lesson of
// one of his courses, from the week given to the end of the year, with the same subject for
// him and the same teachers, groups, classes and class parts (rooms may differ).

#include "foundation/rtl/DateTime.h"
#include "queries/frame/CadreRequetes.h"

class TParametresAnnee;
class TParametresGrille;
class TRequetesCours;
class TRequetesCoursDEleve;
class TRequetesCoursDeRessource;
class TRequetesPlaces;
class TRequetesSubstituts;
class TXiCours;
class TXiGroupe;
class TXiRelationCoursRessource;

class TRequetesEmploiDuTemps : public TRequetesXi {
    TLX_CLASS(TRequetesEmploiDuTemps, TRequetesXi)
public:
    TRequetesEmploiDuTemps(TXiCours* ACours, TXiRelationCoursRessource* ARelations, TXiGroupe* AGroupes,
                           TParametresAnnee* AAnnee, TRequetesCoursDeRessource* ACoursDeRessource,
                           TRequetesPlaces* APlaces, TRequetesSubstituts* ASubstituts, TRequetesCours* ARequetesCours,
                           TRequetesCoursDEleve* ACoursDEleve, TParametresGrille* AGrille)
        : FCours(ACours), FRelations(ARelations), FGroupes(AGroupes), FAnnee(AAnnee),
          FCoursDeRessource(ACoursDeRessource), FPlaces(APlaces), FSubstituts(ASubstituts),
          FRequetesCours(ARequetesCours), FCoursDEleve(ACoursDEleve), FGrille(AGrille) {}

    // The day of the next lesson after the lesson of ACours in week ASemaine, with its course and
    // week; 0 (and 0, 0) when none. AMemeJour: a lesson later the same day counts. ATouches:
    // lessons cancelled, replaced or otherwise affected count too.
    TDateTime ProchaineSeance(uint32_t AProfesseur, uint32_t ASemaine, uint32_t ACours, bool AMemeJour,
                              bool ATouches, uint32_t& ACoursSuivant, uint32_t& ASemaineSuivante);
    TDateTime ProchaineSeance(uint32_t AProfesseur, uint32_t ASemaine, uint32_t ACours, bool AMemeJour,
                              bool ATouches);

private:
    TXiCours* FCours;
    TXiRelationCoursRessource* FRelations;
    TXiGroupe* FGroupes;
    TParametresAnnee* FAnnee;
    TRequetesCoursDeRessource* FCoursDeRessource;
    TRequetesPlaces* FPlaces;
    TRequetesSubstituts* FSubstituts;
    TRequetesCours* FRequetesCours;
    TRequetesCoursDEleve* FCoursDEleve;
    TParametresGrille* FGrille;
};
