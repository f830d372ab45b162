#include "queries/schema/CreateursBrv.h"
#include "tables/internships/TableBrv_MaitreDeStage.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_CopieUtilisateur.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_IPR.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/people/TableBrv_StatsUtilisateurInternet.h"

using C = TCreateursBrv;

TXiClientServeur_* C::XiAuthentifiant(TBaseXiBrv& B) {
    return B.FXiAuthentifiant = new TXiAuthentifiant;
}

TXiClientServeur_* C::XiCopieGroupeUtilisateur(TBaseXiBrv& B) {
    return B.FXiCopieGroupeUtilisateur = new TXiCopieGroupeUtilisateur;
}

TXiClientServeur_* C::XiCopieUtilisateur(TBaseXiBrv& B) {
    return B.FXiCopieUtilisateur = new TXiCopieUtilisateur(Recu(B.FXiCopieGroupeUtilisateur));
}

TXiClientServeur_* C::XiStatsUtilisateurInternet(TBaseXiBrv& B) {
    TypeTablesUtilisateursInternet tables;
    tables.Eleves = Recu(B.FXiEleve);
    tables.Inspecteurs = Recu(B.FXiInspecteurPedagogique);
    tables.MaitresDeStage = Recu(B.FXiMaitreDeStage);
    tables.Personnels = Recu(B.FXiPersonnel);
    tables.Professeurs = Recu(B.FXiProfesseur);
    tables.Responsables = Recu(B.FXiResponsable);
    return B.FXiStatsUtilisateurInternet = new TXiStatsUtilisateurInternet(tables);
}
