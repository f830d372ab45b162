#include "queries/schema/CreateursBrv.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_CopieUtilisateur.h"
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

// The six tables of people are not built yet: the table gets none, and the base's association
// of spaces with tables has none either, so no row is checked against a person until they
// come. Each is given here, from its field, as it is built.
TXiClientServeur_* C::XiStatsUtilisateurInternet(TBaseXiBrv& B) {
    return B.FXiStatsUtilisateurInternet = new TXiStatsUtilisateurInternet(TypeTablesUtilisateursInternet{});
}
