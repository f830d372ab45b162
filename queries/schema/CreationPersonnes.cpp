#include "queries/schema/CreateursBrv.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_CopieUtilisateur.h"
#include "tables/people/TableBrv_IPR.h"
#include "tables/people/TableBrv_Professeur.h"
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

// Of the six tables of people only the inspectors and the teachers are built: the rows of the
// other spaces are not checked against a person until their tables come. Each is given here,
// from its field, as it is built.
TXiClientServeur_* C::XiStatsUtilisateurInternet(TBaseXiBrv& B) {
    TypeTablesUtilisateursInternet tables;
    tables.Inspecteurs = Recu(B.FXiInspecteurPedagogique);
    tables.Professeurs = Recu(B.FXiProfesseur);
    return B.FXiStatsUtilisateurInternet = new TXiStatsUtilisateurInternet(tables);
}
