#include "tables/references/TableBrv_RelationEtablissementLV1.h"

#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/references/TableBrv_LV1.h"

TLX_CLASS_IMPL(TXiRelationEtablissementLV1_Base)
TLX_CLASS_IMPL(TXiRelationEtablissementLV1)

TXiRelationEtablissementLV1_Base::TXiRelationEtablissementLV1_Base(TXiEtablissement* AEtablissements, TXiLV1* ALV1)
    : FEtablissements(AEtablissements), FLV1(ALV1) {
    IndexEtablissementLV1 = DeclarerIndex(true, {u"NumeroEtablissement", u"NumeroLV1"});
    IndexLV1Etablissement = DeclarerIndex(false, {u"NumeroLV1", u"NumeroEtablissement"});
}

void TXiRelationEtablissementLV1_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FEtablissements) DeclarerReferencement(u"NumeroEtablissement", FEtablissements, false);
    if (FLV1) DeclarerReferencement(u"NumeroLV1", FLV1, false);
}
