#include "verification/tables/VerificateurTrajetSite.h"

#include "tables/timetable/TableBrv_TrajetSite.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurTrajetSite_Base)
TLX_CLASS_IMPL(TVerificateurTrajetSite)
TLX_CLASS_IMPL(TVerificateurSiteAEtBDeTrajetSite)
TLX_VERIFICATEUR_TABLE(TVerificateurTrajetSite, TXiTrajetSite)

void TVerificateurTrajetSite_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroSiteA", u"NumeroSiteB"});
}

void TVerificateurTrajetSite::AjouterVerificateurs() {
    TVerificateurTrajetSite_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurSiteAEtBDeTrajetSite);
}

void TVerificateurSiteAEtBDeTrajetSite::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                               ComPtr<IErreur>& AResultat) {
    const TypeTrajetSite trajet = Article<TypeTrajetSite>(ANumeroArticle);
    if (trajet.NumeroSiteA == trajet.NumeroSiteB)
        GenerationErreurStandard(u"NumeroSiteA et NumeroSiteB identiques", ANumeroArticle, AResultat);
}
