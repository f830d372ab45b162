#include "data/verification/CorrecteurArticle.h"

#include "data/verification/VerificationUnitaire.h"
#include "data/xi/TamponXi.h"
#include "data/xi/XiClientServeur.h"
#include "foundation/rtl/Assert.h"

#include <cstring>

TLX_CLASS_IMPL(TCorrecteurArticle)
TLX_CLASS_IMPL(TCorrecteurSuppression)
TLX_CLASS_IMPL(TCorrecteurModification)

namespace {

bool EstCardinal(const TTypeInfo* AType) {
    return AType && AType->Kind == tkInteger && AType->OrdType == otULong;
}

} // namespace

bool TCorrecteurArticle::Preparer(TBaseXi* ABaseXi, TXiClientServeur_* AXi) {
    FBaseXi = ABaseXi;
    FXiObj = AXi;
    FInfoChamp = {};
    if (!AXi) return false;
    const TChampXi champ = FournisseurChampsXi().Champ(AXi->InfosArticle().TypeInfo, FNomChamp);
    if (!champ || !EstCardinal(champ.Type)) return false;
    FInfoChamp = champ;
    return true;
}

void TCorrecteurArticle::Corriger(uint32_t, ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
}

void TCorrecteurSuppression::Corriger(uint32_t ANumeroArticle, ComPtr<IErreur>& AResultat) {
    TLX_ASSERT(FXiObj, u"Correcteur non préparé");
    SuppressionArticle(FXiObj, ANumeroArticle, AResultat);
}

void TCorrecteurModification::Corriger(uint32_t ANumeroArticle, ComPtr<IErreur>& AResultat) {
    // The field's place is known only once Preparer has found it.
    TLX_ASSERT(FXiObj && FInfoChamp, u"Correcteur non préparé");
    if (!FXiObj->Existe(ANumeroArticle)) {
        AResultat = new TErreur(u"Modification article impossible - Numero invalide");
        return;
    }
    TTamponXi tampon(FXiObj);
    FXiObj->CopierRecord(FXiObj->RecordDe(ANumeroArticle), tampon.Record());
    std::memcpy(static_cast<char*>(tampon.Record()) + FInfoChamp.Position, &FValeur, sizeof FValeur);
    ModificationArticle(FXiObj, ANumeroArticle, tampon.Record(), AResultat);
}
