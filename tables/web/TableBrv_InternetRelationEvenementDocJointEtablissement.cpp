#include "tables/web/TableBrv_InternetRelationEvenementDocJointEtablissement.h"

#include "tables/web/TableBrv_DocJointEtablissement.h"
#include "tables/web/TableBrv_InternetEvenement.h"

TLX_CLASS_IMPL(TXiInternetRelationEvenementDocJointEtablissement_Base)
TLX_CLASS_IMPL(TXiInternetRelationEvenementDocJointEtablissement)

TXiInternetRelationEvenementDocJointEtablissement_Base::
    TXiInternetRelationEvenementDocJointEtablissement_Base(TXiDocJointEtablissement* ADocuments,
                                                           TXiInternetEvenement* AEvenements)
    : FDocuments(ADocuments), FEvenements(AEvenements) {
    IndexDocumentEvenement =
        DeclarerIndex(false, {u"NumeroDocJointEtablissement", u"NumeroInternetEvenement"});
    IndexEvenementDocument =
        DeclarerIndex(false, {u"NumeroInternetEvenement", u"NumeroDocJointEtablissement"});
    IndexEvenement = DeclarerIndex(false, {u"NumeroInternetEvenement"});
}

void TXiInternetRelationEvenementDocJointEtablissement_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FDocuments) DeclarerReferencement(u"NumeroDocJointEtablissement", FDocuments, false);
    if (FEvenements) DeclarerReferencement(u"NumeroInternetEvenement", FEvenements, false);
}
