#include "data/settings/ParametresBrv_Contact.h"
#include "queries/schema/CreateursBrv.h"
#include "tables/mirrors/TableBrv_DisciplineGEP.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_CompagnieAssurance.h"
#include "tables/references/TableBrv_Contrat.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_CoordonneesMemoire.h"
#include "tables/references/TableBrv_Departement.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_ModaliteAffectation.h"
#include "tables/references/TableBrv_ModaliteService.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_Ville.h"

using C = TCreateursBrv;

TXiClientServeur_* C::XiCivilite(TBaseXiBrv& B) {
    return B.FXiCivilite = new TXiCivilite;
}

TXiClientServeur_* C::XiCompagnieAssurance(TBaseXiBrv& B) {
    return B.FXiCompagnieAssurance = new TXiCompagnieAssurance;
}

TXiClientServeur_* C::XiContrat(TBaseXiBrv& B) {
    return B.FXiContrat = new TXiContrat;
}

TXiClientServeur_* C::XiDepartement(TBaseXiBrv& B) {
    return B.FXiDepartement = new TXiDepartement;
}

TXiClientServeur_* C::XiDiscipline(TBaseXiBrv& B) {
    return B.FXiDiscipline = new TXiDiscipline(Recu(B.FXiDisciplineGEP));
}

TXiClientServeur_* C::XiModaliteAffectation(TBaseXiBrv& B) {
    return B.FXiModaliteAffectation = new TXiModaliteAffectation;
}

TXiClientServeur_* C::XiModaliteService(TBaseXiBrv& B) {
    return B.FXiModaliteService = new TXiModaliteService;
}

TXiClientServeur_* C::XiPays(TBaseXiBrv& B) {
    return B.FXiPays = new TXiPays;
}

TXiClientServeur_* C::XiVille(TBaseXiBrv& B) {
    return B.FXiVille = new TXiVille(Recu(B.FXiDepartement));
}

TXiClientServeur_* C::XiCoordonnees(TBaseXiBrv& B) {
    return B.FXiCoordonnees = new TXiCoordonnees(Recu(B.FParametresContact), Recu(B.FXiDepartement),
                                                 Recu(B.FXiPays), Recu(B.FXiVille));
}

TXiClientServeur_* C::XiCoordonneesMemoire(TBaseXiBrv& B) {
    return B.FXiCoordonneesMemoire =
               new TXiCoordonneesMemoire(Recu(B.FXiDepartement), Recu(B.FXiPays), Recu(B.FXiVille));
}
