#include "tables/orientation/TableBrv_RelationOrientationEtablissement.h"

#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/orientation/TableBrv_Orientation.h"

TLX_CLASS_IMPL(TXiRelationOrientationEtablissement_Base)
TLX_CLASS_IMPL(TXiRelationOrientationEtablissement)

TXiRelationOrientationEtablissement_Base::TXiRelationOrientationEtablissement_Base(
    TXiEtablissement* AEtablissements, TXiOrientation* AOrientations)
    : FEtablissements(AEtablissements), FOrientations(AOrientations) {
    IndexOrientationEtablissement = DeclarerIndex(true, {u"NumeroOrientation", u"NumeroEtablissement"});
    IndexEtablissementOrientation = DeclarerIndex(false, {u"NumeroEtablissement", u"NumeroOrientation"});
}

void TXiRelationOrientationEtablissement_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FEtablissements) DeclarerReferencement(u"NumeroEtablissement", FEtablissements, false);
    if (FOrientations) DeclarerReferencement(u"NumeroOrientation", FOrientations, false);
}
