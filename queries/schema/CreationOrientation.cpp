#include "queries/schema/CreateursBrv.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_Zone.h"
#include "tables/orientation/TableBrv_ModeleOrientation.h"
#include "tables/orientation/TableBrv_Nature.h"
#include "tables/orientation/TableBrv_Option.h"
#include "tables/orientation/TableBrv_Orientation.h"
#include "tables/orientation/TableBrv_OrientationEleve.h"
#include "tables/orientation/TableBrv_RelationOptionEtablissement.h"
#include "tables/orientation/TableBrv_RelationOrientationEtablissement.h"
#include "tables/orientation/TableBrv_RelationOrientationNiveau.h"
#include "tables/orientation/TableBrv_RelationSpeEtablissement.h"
#include "tables/orientation/TableBrv_RelationSpeOption.h"
#include "tables/orientation/TableBrv_SecteurDActivite.h"
#include "tables/orientation/TableBrv_Spe.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/references/TableBrv_Niveau.h"

using C = TCreateursBrv;

TXiClientServeur_* C::XiModeleOrientation(TBaseXiBrv& B) {
    return B.FXiModeleOrientation = new TXiModeleOrientation;
}

TXiClientServeur_* C::XiNature(TBaseXiBrv& B) {
    return B.FXiNature = new TXiNature;
}

TXiClientServeur_* C::XiOption(TBaseXiBrv& B) {
    return B.FXiOption = new TXiOption;
}

TXiClientServeur_* C::XiOrientation(TBaseXiBrv& B) {
    return B.FXiOrientation = new TXiOrientation;
}

TXiClientServeur_* C::XiRelationOrientationNiveau(TBaseXiBrv& B) {
    return B.FXiRelationOrientationNiveau =
               new TXiRelationOrientationNiveau(Recu(B.FXiNature), Recu(B.FXiNiveau), Recu(B.FXiOrientation));
}

TXiClientServeur_* C::XiSecteurDActivite(TBaseXiBrv& B) {
    return B.FXiSecteurDActivite = new TXiSecteurDActivite;
}

TXiClientServeur_* C::XiSpecialite(TBaseXiBrv& B) {
    return B.FXiSpecialite = new TXiSpecialite(Recu(B.FXiOrientation), Recu(B.FXiSecteurDActivite));
}

TXiClientServeur_* C::XiRelationSpecialiteOption(TBaseXiBrv& B) {
    return B.FXiRelationSpecialiteOption =
               new TXiRelationSpecialiteOption(Recu(B.FXiOption), Recu(B.FXiSpecialite));
}

TXiClientServeur_* C::XiOrientationEleve(TBaseXiBrv& B) {
    return B.FXiOrientationEleve =
               new TXiOrientationEleve(Recu(B.FXiEleve), Recu(B.FXiEtablissement), Recu(B.FXiOption),
                                       Recu(B.FXiOrientation), Recu(B.FXiSpecialite), Recu(B.FXiZone));
}

TXiClientServeur_* C::XiRelationOptionEtablissement(TBaseXiBrv& B) {
    return B.FXiRelationOptionEtablissement = new TXiRelationOptionEtablissement(
               Recu(B.FXiEtablissement), Recu(B.FXiRelationSpecialiteOption));
}

TXiClientServeur_* C::XiRelationOrientationEtablissement(TBaseXiBrv& B) {
    return B.FXiRelationOrientationEtablissement =
               new TXiRelationOrientationEtablissement(Recu(B.FXiEtablissement), Recu(B.FXiOrientation));
}

TXiClientServeur_* C::XiRelationSpecialiteEtablissement(TBaseXiBrv& B) {
    return B.FXiRelationSpecialiteEtablissement =
               new TXiRelationSpecialiteEtablissement(Recu(B.FXiEtablissement), Recu(B.FXiSpecialite));
}
