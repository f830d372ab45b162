#include "verification/tables/VerificateurTableBrv.h"

#include "data/verification/CorrecteurArticle.h"

TLX_CLASS_IMPL(TVerificateurTableBrv)

void TVerificateurTableBrv::Initialiser() {
    TVerificateurTable::Initialiser();
    AjouterVerificateurs();
}

void TVerificateurTableBrv::DeclarerModifications(std::initializer_list<const char16_t*> AChamps, uint32_t AValeur) {
    for (const char16_t* champ : AChamps)
        DeclarerCorrecteurReference(ComPtr<ICorrecteurArticle>(new TCorrecteurModification(champ, AValeur)).get());
}

void TVerificateurTableBrv::DeclarerSuppressions(std::initializer_list<const char16_t*> AChamps) {
    for (const char16_t* champ : AChamps)
        DeclarerCorrecteurReference(ComPtr<ICorrecteurArticle>(new TCorrecteurSuppression(champ)).get());
}
