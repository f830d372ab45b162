#include "verification/tables/VerificateurTableBrv.h"

#include "data/verification/CorrecteurArticle.h"
#include "foundation/rtl/Format.h"

TLX_CLASS_IMPL(TVerificateurTableBrv)

void TVerificateurTableBrv::Initialiser() {
    TVerificateurTable::Initialiser();
    AjouterVerificateurs();
}

void TVerificateurTableBrv::DeclarerModifications(std::initializer_list<const char16_t*> AChamps, uint32_t AValeur) {
    for (const char16_t* champ : AChamps) DeclarerCorrecteur(new TCorrecteurModification(champ, AValeur));
}

void TVerificateurTableBrv::DeclarerSuppressions(std::initializer_list<const char16_t*> AChamps) {
    for (const char16_t* champ : AChamps) DeclarerCorrecteur(new TCorrecteurSuppression(champ));
}

void TVerificateurTableBrv::DeclarerCorrecteur(TCorrecteurArticle* ACorrecteur) {
    ComPtr<ICorrecteurArticle> correcteur(ACorrecteur);
    // A misspelt field would leave its references unchecked without a word.
    if (!correcteur->Preparer(FBaseXi, FXiObj))
        throw Exception(Format(u"%s : le champ %s n'est pas un champ de numéro de la table", ClassName(), ACorrecteur->NomChamp()));
    DeclarerCorrecteurReference(correcteur.get());
}
