#include "queries/schema/CreateursBrv.h"
#include "tables/references/TableBrv_LienParente.h"
#include "tables/references/TableBrv_MotifDeSortie.h"
#include "tables/references/TableBrv_Mutuelle.h"
#include "tables/references/TableBrv_Profession.h"
#include "tables/references/TableBrv_Provenance.h"
#include "tables/references/TableBrv_RaisonNonCotisationMutuelle.h"
#include "tables/references/TableBrv_RegimeEleve.h"
#include "tables/references/TableBrv_RegimeSortie.h"
#include "tables/references/TableBrv_Situation.h"
#include "tables/references/TableBrv_StatutEleve.h"

using C = TCreateursBrv;

TXiClientServeur_* C::XiLienParente(TBaseXiBrv& B) {
    return B.FXiLienParente = new TXiLienParente;
}

TXiClientServeur_* C::XiMotifDeSortie(TBaseXiBrv& B) {
    return B.FXiMotifDeSortie = new TXiMotifDeSortie;
}

TXiClientServeur_* C::XiMutuelle(TBaseXiBrv& B) {
    return B.FXiMutuelle = new TXiMutuelle;
}

TXiClientServeur_* C::XiProfession(TBaseXiBrv& B) {
    return B.FXiProfession = new TXiProfession;
}

TXiClientServeur_* C::XiProvenance(TBaseXiBrv& B) {
    return B.FXiProvenance = new TXiProvenance;
}

TXiClientServeur_* C::XiRaisonNonCotisationMutuelle(TBaseXiBrv& B) {
    return B.FXiRaisonNonCotisationMutuelle = new TXiRaisonNonCotisationMutuelle;
}

TXiClientServeur_* C::XiRegimeEleve(TBaseXiBrv& B) {
    return B.FXiRegimeEleve = new TXiRegimeEleve;
}

TXiClientServeur_* C::XiRegimeSortie(TBaseXiBrv& B) {
    return B.FXiRegimeSortie = new TXiRegimeSortie;
}

TXiClientServeur_* C::XiSituation(TBaseXiBrv& B) {
    return B.FXiSituation = new TXiSituation;
}

TXiClientServeur_* C::XiStatutEleve(TBaseXiBrv& B) {
    return B.FXiStatutEleve = new TXiStatutEleve;
}
