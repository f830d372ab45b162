#include "tables/orientation/TableBrv_RelationOptionEtablissement.h"

#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/orientation/TableBrv_RelationSpeOption.h"

TLX_CLASS_IMPL(TXiRelationOptionEtablissement_Base)
TLX_CLASS_IMPL(TXiRelationOptionEtablissement)

TXiRelationOptionEtablissement_Base::TXiRelationOptionEtablissement_Base(
    TXiEtablissement* AEtablissements, TXiRelationSpecialiteOption* ARelationsSpecialiteOption)
    : FEtablissements(AEtablissements), FRelationsSpecialiteOption(ARelationsSpecialiteOption) {
    IndexRelationEtablissement =
        DeclarerIndex(true, {u"NumeroRelationSpecialiteOption", u"NumeroEtablissement"});
    IndexEtablissementRelation =
        DeclarerIndex(false, {u"NumeroEtablissement", u"NumeroRelationSpecialiteOption"});
}

void TXiRelationOptionEtablissement_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FEtablissements) DeclarerReferencement(u"NumeroEtablissement", FEtablissements, false);
    if (FRelationsSpecialiteOption)
        DeclarerReferencement(u"NumeroRelationSpecialiteOption", FRelationsSpecialiteOption, false);
}
