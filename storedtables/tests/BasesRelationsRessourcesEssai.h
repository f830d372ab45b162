#pragma once
// The links and preferences of the timetable's resources for the tests and the fuzz seeds: a
// room group and its member, a staff member in charge of a room, an inspector of a discipline,
// a teacher told of an absence of a room, a teacher outside a class's restricted team, and the
// optimisation preferences of a teacher and of a class.

#include "storedtables/tables/NetTableBrv_PersonnelAnnexes.h"
#include "storedtables/tables/NetTableBrv_RelationsRessources.h"
#include "storedtables/tables/NetTableBrv_Simulation.h"
#include "storedtables/tests/BasesLiensEssai.h"
#include "storedtables/tests/BasesWebEssai.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_RelationIPRDiscipline.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_HorsEquipePedagogiqueRestreinte.h"
#include "tables/timetable/TableBrv_MotifAbsenceRessource.h"
#include "tables/timetable/TableBrv_PrefsOptim.h"
#include "tables/timetable/TableBrv_RelationAbsenceRessourceProf.h"
#include "tables/timetable/TableBrv_RelationPersonnelRessource.h"
#include "tables/timetable/TableBrv_RelationSalles.h"
#include "tables/timetable/TableBrv_Salle.h"

namespace relations_ressources_essai {

// The rows made by RemplirPrefsOptimEssai, by their numbers in the base.
struct TypePrefsOptimEssai {
    uint32_t Classe = 0, Professeur = 0, Matin = 0, Condenser = 0;
};

// A teacher who prefers mornings and a class made after a deleted one (numbers and idents part)
// whose days are condensed.
inline TypePrefsOptimEssai RemplirPrefsOptimEssai(TBaseXiBrvEssai& B) {
    TypePrefsOptimEssai r;
    B.XiClasse()->Supprimer(liens_essai::ClasseLiens(B, u"Jetable"));
    r.Classe = liens_essai::ClasseLiens(B, u"4P");
    r.Professeur = *B.XiProfesseur()->begin();
    TypePrefsOptim matin{0, Professeur, r.Professeur, paoMatin, 3};
    TypePrefsOptim condenser{0, Classe, r.Classe, paoCondenser, -1};
    r.Matin = B.XiPrefsOptim()->CreerArticle(matin);
    r.Condenser = B.XiPrefsOptim()->CreerArticle(condenser);
    return r;
}

inline uint32_t SalleRelationsEssai(TBaseXiBrvEssai& B, const String& ANom, uint32_t AOccurences) {
    TypeSalle salle;
    B.XiSalle()->RemplirArticleDefaut(salle);
    salle.Nom = ANom;
    salle.NombreDOccurences = AOccurences;
    return B.XiSalle()->CreerArticle(salle);
}

// The rows made by RemplirRelationsRessourcesEssai, by their numbers in the base: what the links
// name, then the links.
struct TypeRelationsRessourcesEssai {
    uint32_t Groupe = 0, Salle = 0, Personnel = 0, Inspecteur = 0, Discipline = 0, Absence = 0, Professeur = 0,
             Classe = 0;
    uint32_t Salles = 0, Responsable = 0, Inspection = 0, Prevenu = 0, HorsEquipe = 0;
};

// Rooms, a discipline and a teacher made before others are deleted, so that numbers and idents
// part on reading.
inline TypeRelationsRessourcesEssai RemplirRelationsRessourcesEssai(TBaseXiBrvEssai& B) {
    TypeRelationsRessourcesEssai r;
    const uint32_t prefabrique = SalleRelationsEssai(B, u"Préfabriqué", 1);
    r.Groupe = SalleRelationsEssai(B, u"Salles de sciences", 2);
    r.Salle = SalleRelationsEssai(B, u"Sciences 1", 1);
    B.XiSalle()->Supprimer(prefabrique);
    TypeRelationSalles membre{0, r.Groupe, r.Salle, 2};
    r.Salles = B.XiRelationSalles()->CreerArticle(membre);

    r.Personnel = conseils_essai::Personnel(B, u"Gardien");
    TypeRelationPersonnelRessource responsable{0, r.Personnel, Salle, r.Salle};
    r.Responsable = B.XiRelationPersonnelRessource()->CreerArticle(responsable);

    r.Inspecteur = web_essai::Inspecteur(B, u"Lemaire");
    TypeDiscipline discipline{0, u"CHIM", 0, u"Chimie"};
    const uint32_t chimie = B.XiDiscipline()->CreerArticle(discipline);
    discipline = {0, u"SVT", 0, u"Sciences de la vie"};
    r.Discipline = B.XiDiscipline()->CreerArticle(discipline);
    B.XiDiscipline()->Supprimer(chimie);
    TypeRelationInspecteurDiscipline inspection{0, r.Inspecteur, r.Discipline};
    r.Inspection = B.XiRelationInspecteurDiscipline()->CreerArticle(inspection);

    const uint32_t parti = liens_essai::ProfesseurLiens(B, u"Parti");
    r.Professeur = liens_essai::ProfesseurLiens(B, u"Lavoisier");
    B.XiProfesseur()->Supprimer(parti);
    B.XiMotifAbsenceRessource()->TrouverOuCreerMotifsStandards(false);
    TypeAbsenceRessource absence;
    B.XiAbsenceRessource()->RemplirArticleDefaut(absence);
    absence.PlaceDebut = 30;
    absence.PlaceFin = 33;
    absence.NumeroMotif = B.XiMotifAbsenceRessource()->GetMotifStandard(OCMAR_Pre_Autres);
    absence.GenreRessource = Salle;
    absence.NumeroRessource = r.Salle;
    absence.MemoAbsence = u"travaux";
    r.Absence = B.XiAbsenceRessource()->CreerArticle(absence);
    TypeRelationAbsenceRessourceProf prevenu{0, r.Absence, r.Professeur};
    r.Prevenu = B.XiRelationAbsenceRessourceProf()->CreerArticle(prevenu);

    r.Classe = liens_essai::ClasseLiens(B, u"1S");
    TypeHorsEquipePedagogiqueRestreinte horsEquipe{0, r.Professeur, r.Classe};
    r.HorsEquipe = B.XiHorsEquipePedagogiqueRestreinte()->CreerArticle(horsEquipe);
    return r;
}

} // namespace relations_ressources_essai
