#include "verification/tables/VerificateurInternetRelationEvenementPublic.h"

#include "queries/schema/BaseXiBrv.h"
#include "tables/web/TableBrv_InternetEvenement.h"
#include "tables/web/TableBrv_InternetRelationEvenementPublic.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/CorrectionReglesSeules.h"

TLX_CLASS_IMPL(TVerificateurInternetRelationEvenementPublic_Base)
TLX_CLASS_IMPL(TVerificateurInternetRelationEvenementPublic)
TLX_CLASS_IMPL(TVerificateurInternetEvenementDInternetRelationEvenementPublic_)
TLX_CLASS_IMPL(TVerificateurPublicDInternetRelationEvenementPublic_)
TLX_VERIFICATEUR_TABLE(TVerificateurInternetRelationEvenementPublic, TXiInternetRelationEvenementPublic)

void TVerificateurInternetRelationEvenementPublic_Base::AjouterVerificateurs() {
    DeclarerSuppressions({u"NumeroInternetEvenement", u"NumeroPublic"});
}

void TVerificateurInternetRelationEvenementPublic::SupprimerArticlesFantomes(TBaseXi* ABaseXi,
                                                                            ComPtr<IErreur>& AErreurMere) {
    auto* base = static_cast<TBaseXiBrv*>(ABaseXi);
    TCorrectionReglesSeules::Corriger<TVerificateurInternetRelationEvenementPublic>(
        base, base->XiInternetRelationEvenementPublic(), AErreurMere,
        {new TVerificateurInternetEvenementDInternetRelationEvenementPublic_,
         new TVerificateurPublicDInternetRelationEvenementPublic_});
}

void TVerificateurInternetEvenementDInternetRelationEvenementPublic_::Tester(uint32_t ANumeroArticle,
                                                                             TOptionsVerificationArticle&,
                                                                             ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    const auto lien = Article<TypeInternetRelationEvenementPublic>(ANumeroArticle);
    if (!BaseXiBrv()->XiInternetEvenement()->Existe(lien.NumeroInternetEvenement))
        GenerationErreurStandard(u"NumeroInternetEvenement incorrect", ANumeroArticle, AResultat);
}

void TVerificateurPublicDInternetRelationEvenementPublic_::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                                  ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    const auto lien = Article<TypeInternetRelationEvenementPublic>(ANumeroArticle);
    switch (lien.GenrePublic) {
    case InternetPublic_Classe:
    case InternetPublic_Groupe:
    case InternetPublic_Professeur:
    case InternetPublic_Inspecteur:
    case InternetPublic_Personnel:
        break;
    default:
        return;
    }
    const TXiClientServeur_* table =
        BaseXiBrv()->AssocGenre()->TableDuGenre(TypeInfo<TypeGenreInternetPublic>(), lien.GenrePublic);
    if (!table || !table->Existe(lien.NumeroPublic))
        GenerationErreurStandard(u"NumeroPublic incorrect", ANumeroArticle, AResultat);
}
