#include "verification/tables/VerificateurCivilite.h"

#include "declarations/references/ServicesReferences.h"
#include "verification/rules/FournisseurVerification.h"
#include "tables/references/TableBrv_Civilite.h"
#include "queries/schema/BaseXiBrv.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurCivilite_Base)
TLX_CLASS_IMPL(TVerificateurCivilite)
TLX_VERIFICATEUR_TABLE(TVerificateurCivilite, TXiCivilite)

void TVerificateurCivilite::AjouterVerificateurs() {
    TVerificateurCivilite_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new verificateur_civilite::TVerificateurDesOriginesCreationsUniques);
}

namespace verificateur_civilite {

TLX_CLASS_IMPL(TVerificateurDesOriginesCreationsUniques)

void TVerificateurDesOriginesCreationsUniques::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                       ComPtr<IErreur>& AResultat) {
    const auto origine = Article<TypeCivilite>(ANumeroArticle).OrigineCreation;
    if (uint32_t(origine) < 1 || uint32_t(origine) > 4) return;
    uint32_t meme = 0;
    for (uint32_t n : *FXiObj) meme += Article<TypeCivilite>(n).OrigineCreation == origine;
    if (meme <= 1) return;
    GenerationErreurStandard(u"Trop d'articles preexistants de type " + GetEnumName(origine) + u" !!!", ANumeroArticle, AResultat);
}

void TVerificateurDesOriginesCreationsUniques::Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                         ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TFournisseurVerification::Service<IServiceCivilite>(BaseXiBrv())->ModifierOrigineCreation(ANumeroArticle, OCC_Utilisateur);
}

} // namespace verificateur_civilite
