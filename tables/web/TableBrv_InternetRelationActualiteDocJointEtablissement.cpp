#include "tables/web/TableBrv_InternetRelationActualiteDocJointEtablissement.h"

#include "tables/web/TableBrv_DocJointEtablissement.h"
#include "tables/web/TableBrv_InternetInfosDiverses.h"

TLX_CLASS_IMPL(TXiInternetRelationActualiteDocJointEtablissement_Base)
TLX_CLASS_IMPL(TXiInternetRelationActualiteDocJointEtablissement)

TXiInternetRelationActualiteDocJointEtablissement_Base::
    TXiInternetRelationActualiteDocJointEtablissement_Base(TXiDocJointEtablissement* ADocuments,
                                                           TXiInternetInfosDiverses* AInfos)
    : FDocuments(ADocuments), FInfos(AInfos) {
    IndexDocumentActualite =
        DeclarerIndex(false, {u"NumeroDocJointEtablissement", u"NumeroInternetActualite"});
    IndexActualiteDocument =
        DeclarerIndex(false, {u"NumeroInternetActualite", u"NumeroDocJointEtablissement"});
    IndexActualite = DeclarerIndex(false, {u"NumeroInternetActualite"});
}

void TXiInternetRelationActualiteDocJointEtablissement_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FDocuments) DeclarerReferencement(u"NumeroDocJointEtablissement", FDocuments, false);
    if (FInfos) DeclarerReferencement(u"NumeroInternetActualite", FInfos, false);
}
