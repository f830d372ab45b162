#include "tables/orientation/TableBrv_RelationSpeEtablissement.h"

#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/orientation/TableBrv_Spe.h"

TLX_CLASS_IMPL(TXiRelationSpecialiteEtablissement_Base)
TLX_CLASS_IMPL(TXiRelationSpecialiteEtablissement)

TXiRelationSpecialiteEtablissement_Base::TXiRelationSpecialiteEtablissement_Base(
    TXiEtablissement* AEtablissements, TXiSpecialite* ASpecialites)
    : FEtablissements(AEtablissements), FSpecialites(ASpecialites) {
    IndexSpecialiteEtablissement = DeclarerIndex(true, {u"NumeroSpecialite", u"NumeroEtablissement"});
    IndexEtablissementSpecialite = DeclarerIndex(false, {u"NumeroEtablissement", u"NumeroSpecialite"});
}

void TXiRelationSpecialiteEtablissement_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FEtablissements) DeclarerReferencement(u"NumeroEtablissement", FEtablissements, false);
    if (FSpecialites) DeclarerReferencement(u"NumeroSpecialite", FSpecialites, false);
}
