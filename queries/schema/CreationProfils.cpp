#include "queries/schema/CreateursBrv.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_AutorisationPersonnel.h"
#include "tables/people/TableBrv_AutorisationProfesseur.h"
#include "tables/people/TableBrv_CopieUtilisateur.h"
#include "tables/people/TableBrv_IPR.h"
#include "tables/people/TableBrv_PrecisionDroit.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationIPRDiscipline.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/timetable/TableBrv_Salle.h"

using C = TCreateursBrv;

TXiClientServeur_* C::XiAutorisationPersonnel(TBaseXiBrv& B) {
    return B.FXiAutorisationPersonnel = new TXiAutorisationPersonnel;
}

TXiClientServeur_* C::XiAutorisationProfesseur(TBaseXiBrv& B) {
    return B.FXiAutorisationProfesseur = new TXiAutorisationProfesseur;
}

TXiClientServeur_* C::XiInspecteurPedagogique(TBaseXiBrv& B) {
    return B.FXiInspecteurPedagogique = new TXiInspecteurPedagogique(
               Recu(B.FXiAuthentifiant), Recu(B.FXiCivilite), Recu(B.FXiCoordonnees));
}

// Courses and teachers are not built yet: precisions on courses and for teachers are not checked
// until their tables are given here, from their fields (the base's genre associations name them
// as soon as it holds them).
TXiClientServeur_* C::XiPrecisionDroit(TBaseXiBrv& B) {
    TypeTablesPrecisionDroit tables;
    tables.ProfilsProfesseurs = Recu(B.FXiAutorisationProfesseur);
    tables.CopiesGroupes = Recu(B.FXiCopieGroupeUtilisateur);
    tables.CopiesUtilisateurs = Recu(B.FXiCopieUtilisateur);
    tables.Professeurs = Recu(B.FXiProfesseur);
    tables.Salles = Recu(B.FXiSalle);
    return B.FXiPrecisionDroit = new TXiPrecisionDroit(tables);
}

TXiClientServeur_* C::XiRelationInspecteurDiscipline(TBaseXiBrv& B) {
    return B.FXiRelationInspecteurDiscipline =
               new TXiRelationInspecteurDiscipline(Recu(B.FXiDiscipline), Recu(B.FXiInspecteurPedagogique));
}
