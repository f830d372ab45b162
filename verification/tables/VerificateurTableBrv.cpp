#include "verification/tables/VerificateurTableBrv.h"

#include "data/verification/CorrecteurArticle.h"
#include "data/verification/VerificationUnitaire.h"
#include "data/xi/TamponXi.h"
#include "data/xi/XiClientServeur.h"
#include "foundation/rtl/Format.h"

#include <cstring>

TLX_CLASS_IMPL(TVerificateurTableBrv)

void TVerificateurTableBrv::Initialiser() {
    TVerificateurTable::Initialiser();
    AjouterVerificateurs();
}

void TVerificateurTableBrv::DeclarerModifications(std::initializer_list<const char16_t*> AChamps, uint32_t AValeur) {
    for (const char16_t* champ : AChamps) DeclarerCorrecteur(new TCorrecteurModification(champ, AValeur));
}

namespace verificateur_table_brv {

// A modification whose value is asked for at each repair; declared, it shows the value of that
// moment.
class TCorrecteurModificationCourante : public TCorrecteurModification {
public:
    explicit TCorrecteurModificationCourante(String AChamp, std::function<uint32_t()> AValeur)
        : TCorrecteurModification(std::move(AChamp), AValeur()), FValeur(std::move(AValeur)) {}
    void Corriger(uint32_t ANumeroArticle, ComPtr<IErreur>& AResultat) override {
        if (!FXiObj || !FInfoChamp || !FXiObj->Existe(ANumeroArticle)) {
            AResultat = new TErreur(u"Modification article impossible - Numero invalide");
            return;
        }
        const uint32_t valeur = FValeur();
        TTamponXi tampon(FXiObj);
        FXiObj->CopierRecord(FXiObj->RecordDe(ANumeroArticle), tampon.Record());
        std::memcpy(static_cast<char*>(tampon.Record()) + FInfoChamp.Position, &valeur, sizeof valeur);
        ModificationArticle(FXiObj, ANumeroArticle, tampon.Record(), AResultat);
    }

private:
    std::function<uint32_t()> FValeur;
};

} // namespace verificateur_table_brv

void TVerificateurTableBrv::DeclarerModifications(std::initializer_list<const char16_t*> AChamps,
                                                  std::function<uint32_t()> AValeur) {
    for (const char16_t* champ : AChamps)
        DeclarerCorrecteur(new verificateur_table_brv::TCorrecteurModificationCourante(champ, AValeur));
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
