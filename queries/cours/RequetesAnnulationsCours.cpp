#include "queries/cours/RequetesAnnulationsCours.h"

#include "queries/absences/RequetesAbsenceRessource.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

TLX_CLASS_IMPL(TRequetesAnnulationsCours)

TypeDomaine TRequetesAnnulationsCours::DomaineEffectifAnnulation(uint32_t AAnnulation) {
    TypeAnnulationCours a;
    FAnnulations->LireArticle(AAnnulation, a);
    TypeCours c;
    FCours->LireArticle(a.NumeroCours, c);
    TypeDomaine hors;
    if (a.GenreCauseAnnulation == cacAbsence)
        hors = CDomainePlein - FRequetesAbsences->DomaineDeLAbsence(a.NumeroCauseAnnulation);
    return a.DomaineAnnulation * c.DomaineCours - hors;
}

bool TRequetesAnnulationsCours::CoursPriveDeRessourcesParAbsence(uint32_t ACours, uint32_t AAbsence,
                                                                 const TypeDomaine& ADomaine) {
    TypeCours k;
    TypeAbsenceRessource a;
    if (!FCours->TryLireArticle(ACours, k) || !FAbsences->TryLireArticle(AAbsence, a)) return false;
    const TypeTableauDeRessources c = FRelations->RessourcesDuCoursParGenre(ACours, ADomaine);
    TypeTableauDeRessources absentes;
    FRequetesAbsences->RessourcesDeLAbsence(AAbsence, absentes);
    const auto restantes = [&](TypeGenreRessource G) { return c[G] - absentes[G]; };
    if (a.GenreRessource == Classe || a.GenreRessource == PartieDivision)
        return restantes(Classe).Count() == 0 && restantes(PartieDivision).Count() == 0 &&
               (c[Classe].Count() > 0 || c[PartieDivision].Count() > 0);
    return restantes(a.GenreRessource).Count() == 0 && c[a.GenreRessource].Count() > 0;
}
