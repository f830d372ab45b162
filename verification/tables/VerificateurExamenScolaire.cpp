#include "verification/tables/VerificateurExamenScolaire.h"

#include "declarations/assessment/ServicesEvaluation.h"
#include "verification/rules/FournisseurVerification.h"
#include "tables/references/TableBrv_ExamenScolaire.h"
#include "queries/schema/BaseXiBrv.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurExamenScolaire_Base)
TLX_CLASS_IMPL(TVerificateurExamenScolaire)
TLX_VERIFICATEUR_TABLE(TVerificateurExamenScolaire, TXiExamenScolaire)

void TVerificateurExamenScolaire::AjouterVerificateurs() {
    TVerificateurExamenScolaire_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new verificateur_examenscolaire::TVerificateurDesOriginesCreationsUniques);
}

namespace verificateur_examenscolaire {

TLX_CLASS_IMPL(TVerificateurDesOriginesCreationsUniques)

void TVerificateurDesOriginesCreationsUniques::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                       ComPtr<IErreur>& AResultat) {
    const auto origine = Article<TypeExamenScolaire>(ANumeroArticle).OrigineCreation;
    if (uint32_t(origine) < 1 || uint32_t(origine) > 20) return;
    uint32_t meme = 0;
    for (uint32_t n : *FXiObj) meme += Article<TypeExamenScolaire>(n).OrigineCreation == origine;
    if (meme <= 1) return;
    GenerationErreurStandard(u"Trop d'articles préexistants de type " + GetEnumName(origine) + u" !", ANumeroArticle, AResultat);
}

void TVerificateurDesOriginesCreationsUniques::Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                         ComPtr<IErreur>& AResultat) {
    const char16_t* texte = u"Modification article effectuée";
    try {
        TFournisseurVerification::Service<IServiceExamenScolaire>(BaseXiBrv())->ModifierOrigineCreation(ANumeroArticle, OCES_Utilisateur);
    } catch (const Exception&) {
        texte = u"Modification article impossible";
    }
    GenerationErreurStandard(texte, ANumeroArticle, AResultat);
}

} // namespace verificateur_examenscolaire
