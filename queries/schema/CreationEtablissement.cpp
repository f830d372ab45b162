#include "queries/schema/CreateursBrv.h"
#include "tables/establishment/TableBrv_Entete.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/establishment/TableBrv_GenreEtablissement.h"
#include "tables/establishment/TableBrv_Zone.h"
#include "tables/establishment/TableCP_FichierExterne.h"
#include "tables/references/TableBrv_Coordonnees.h"

using C = TCreateursBrv;

TXiClientServeur_* C::XiEntete(TBaseXiBrv& B) {
    return B.FXiEntete = new TXiEntete;
}

TXiClientServeur_* C::XiEtablissement(TBaseXiBrv& B) {
    return B.FXiEtablissement =
               new TXiEtablissement(Recu(B.FXiCoordonnees), Recu(B.FXiGenreEtablissement), Recu(B.FXiZone));
}

TXiClientServeur_* C::XiEtablissementBase(TBaseXiBrv& B) {
    return B.FXiEtablissementBase = new TXiEtablissementBase(Recu(B.FXiEntete), Recu(B.FXiEtablissement));
}

TXiClientServeur_* C::XiFichierExterne(TBaseXiBrv& B) {
    return B.FXiFichierExterne = new TXiFichierExterne;
}

TXiClientServeur_* C::XiGenreEtablissement(TBaseXiBrv& B) {
    return B.FXiGenreEtablissement = new TXiGenreEtablissement;
}

TXiClientServeur_* C::XiZone(TBaseXiBrv& B) {
    return B.FXiZone = new TXiZone;
}
