#include "queries/schema/CreateursBrv.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_DisciplineGEP.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_EleveGEP.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"
#include "tables/mirrors/TableBrv_MEFGEP.h"
#include "tables/mirrors/TableBrv_MEFStat4GEP.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"
#include "tables/mirrors/TableBrv_ModaliteGEP.h"
#include "tables/mirrors/TableBrv_ProfesseurGEP.h"
#include "tables/mirrors/TableBrv_RelationGroupeDivisionGEP.h"
#include "tables/mirrors/TableBrv_RelationGroupeEleveGEP.h"
#include "tables/mirrors/TableBrv_ResponsableGEP.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Contrat.h"
#include "tables/references/TableBrv_CoordonneesMemoire.h"
#include "tables/references/TableBrv_MotifDeSortie.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_Profession.h"
#include "tables/references/TableBrv_Provenance.h"
#include "tables/references/TableBrv_RegimeEleve.h"
#include "tables/references/TableBrv_RegimeSortie.h"
#include "tables/references/TableBrv_Situation.h"
#include "tables/references/TableBrv_StatutEleve.h"
#include "tables/references/TableBrv_Ville.h"

using C = TCreateursBrv;

TXiClientServeur_* C::XiDisciplineGEP(TBaseXiBrv& B) {
    return B.FXiDisciplineGEP = new TXiDisciplineGEP;
}

TXiClientServeur_* C::XiDivisionGEP(TBaseXiBrv& B) {
    return B.FXiDivisionGEP =
               new TXiDivisionGEP(Recu(B.FXiContrat), Recu(B.FXiEtablissementBase), Recu(B.FXiProfesseurGEP));
}

TXiClientServeur_* C::XiEleveGEP(TBaseXiBrv& B) {
    TypeTablesEleveGEP tables;
    tables.CoordonneesMemoire = Recu(B.FXiCoordonneesMemoire);
    tables.Divisions = Recu(B.FXiDivisionGEP);
    tables.Etablissements = Recu(B.FXiEtablissement);
    tables.EtablissementsBase = Recu(B.FXiEtablissementBase);
    tables.MEFGEP = Recu(B.FXiMEFGEP);
    tables.MotifsDeSortie = Recu(B.FXiMotifDeSortie);
    tables.Pays = Recu(B.FXiPays);
    tables.Provenances = Recu(B.FXiProvenance);
    tables.RegimesEleve = Recu(B.FXiRegimeEleve);
    tables.RegimesSortie = Recu(B.FXiRegimeSortie);
    tables.StatutsEleve = Recu(B.FXiStatutEleve);
    tables.Villes = Recu(B.FXiVille);
    return B.FXiEleveGEP = new TXiEleveGEP(tables);
}

TXiClientServeur_* C::XiGroupeGEP(TBaseXiBrv& B) {
    return B.FXiGroupeGEP = new TXiGroupeGEP(Recu(B.FXiContrat), Recu(B.FXiEtablissementBase));
}

TXiClientServeur_* C::XiMatiereGEP(TBaseXiBrv& B) {
    return B.FXiMatiereGEP = new TXiMatiereGEP(Recu(B.FXiEtablissementBase));
}

TXiClientServeur_* C::XiMEFGEP(TBaseXiBrv& B) {
    return B.FXiMEFGEP = new TXiMEFGEP(Recu(B.FXiMEFStat4GEP));
}

TXiClientServeur_* C::XiMEFStat4GEP(TBaseXiBrv& B) {
    return B.FXiMEFStat4GEP = new TXiMEFStat4GEP;
}

TXiClientServeur_* C::XiModaliteGEP(TBaseXiBrv& B) {
    return B.FXiModaliteGEP = new TXiModaliteGEP;
}

TXiClientServeur_* C::XiProfesseurGEP(TBaseXiBrv& B) {
    return B.FXiProfesseurGEP = new TXiProfesseurGEP(Recu(B.FXiDisciplineGEP), Recu(B.FXiEtablissementBase));
}

TXiClientServeur_* C::XiRelationGroupeDivisionGEP(TBaseXiBrv& B) {
    return B.FXiRelationGroupeDivisionGEP =
               new TXiRelationGroupeDivisionGEP(Recu(B.FXiDivisionGEP), Recu(B.FXiGroupeGEP));
}

TXiClientServeur_* C::XiRelationGroupeEleveGEP(TBaseXiBrv& B) {
    return B.FXiRelationGroupeEleveGEP =
               new TXiRelationGroupeEleveGEP(Recu(B.FXiEleveGEP), Recu(B.FXiGroupeGEP));
}

TXiClientServeur_* C::XiResponsableGEP(TBaseXiBrv& B) {
    return B.FXiResponsableGEP = new TXiResponsableGEP(Recu(B.FXiCivilite), Recu(B.FXiPays),
                                                       Recu(B.FXiProfession), Recu(B.FXiSituation));
}
