#include "verification/tables/VerificateurInternetRelationActualitePublic.h"

#include "queries/schema/BaseXiBrv.h"
#include "tables/web/TableBrv_InternetInfosDiverses.h"
#include "tables/web/TableBrv_InternetRelationActualitePublic.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/CorrectionReglesSeules.h"

TLX_CLASS_IMPL(TVerificateurInternetRelationActualitePublic_Base)
TLX_CLASS_IMPL(TVerificateurInternetRelationActualitePublic)
TLX_CLASS_IMPL(TVerificateurInternetActualiteDInternetRelationActualitePublic_)
TLX_CLASS_IMPL(TVerificateurPublicDInternetRelationActualitePublic_)
TLX_VERIFICATEUR_TABLE(TVerificateurInternetRelationActualitePublic, TXiInternetRelationActualitePublic)

void TVerificateurInternetRelationActualitePublic_Base::AjouterVerificateurs() {
    DeclarerSuppressions({u"NumeroInternetActualite", u"NumeroPublic"});
}

void TVerificateurInternetRelationActualitePublic::SupprimerArticlesFantomes(TBaseXi* ABaseXi,
                                                                            ComPtr<IErreur>& AErreurMere) {
    auto* base = static_cast<TBaseXiBrv*>(ABaseXi);
    TCorrectionReglesSeules::Corriger<TVerificateurInternetRelationActualitePublic>(
        base, base->XiInternetRelationActualitePublic(), AErreurMere,
        {new TVerificateurInternetActualiteDInternetRelationActualitePublic_,
         new TVerificateurPublicDInternetRelationActualitePublic_});
}

void TVerificateurInternetActualiteDInternetRelationActualitePublic_::Tester(uint32_t ANumeroArticle,
                                                                             TOptionsVerificationArticle&,
                                                                             ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    const auto lien = Article<TypeInternetRelationActualitePublic>(ANumeroArticle);
    if (!BaseXiBrv()->XiInternetInfosDiverses()->Existe(lien.NumeroInternetActualite))
        GenerationErreurStandard(u"NumeroInternetActualite incorrect", ANumeroArticle, AResultat);
}

void TVerificateurPublicDInternetRelationActualitePublic_::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                                  ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    const auto lien = Article<TypeInternetRelationActualitePublic>(ANumeroArticle);
    const TXiClientServeur_* table =
        BaseXiBrv()->AssocGenre()->TableDuGenre(TypeInfo<TypeGenreInternetPublic>(), lien.GenrePublic);
    if (!table || !table->Existe(lien.NumeroPublic))
        GenerationErreurStandard(u"NumeroPublic incorrect", ANumeroArticle, AResultat);
}
