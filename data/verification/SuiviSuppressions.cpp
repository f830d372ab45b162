#include "data/verification/SuiviSuppressions.h"

#include "data/xi/BaseXi.h"
#include "data/xi/XiClientServeur.h"
#include "foundation/rtl/Format.h"

#include <typeinfo>

namespace {

// Notes the rows its table takes out while a watch lives; no transaction state of its own, and
// nothing to hear of a replacement (the ident it would read does not change).
class THookSuppressionsSuivies final : public THookXi {
public:
    explicit THookSuppressionsSuivies(TXiClientServeur_* ATable) : THookXi(ATable), FTableCS(ATable) {
        if (ATable->PositionIdent() >= 0) {
            FPositionCle = ATable->PositionIdent();
            FTailleCle = int32_t(sizeof(uint32_t));
        }
    }

    bool AvantRetrait(uint32_t, const void* ARecord) override {
        FIdent = TSuiviSuppressions::Actif() && ARecord ? FTableCS->GetIdentArticle(ARecord) : 0;
        return true;
    }
    void ApresRetrait(uint32_t ANumero) override {
        if (TSuiviSuppressions::Actif()) TSuiviSuppressions::Noter({FTableCS, ANumero, FIdent});
    }
    THookXi* DebutNiveau() override { return nullptr; }
    void AnnulerNiveau(THookXi*) override {}
    void ValiderNiveau(THookXi*) override {}

    // Gives the table its recorder when it has none.
    static void Installer(TXiClientServeur_* ATable) {
        for (THookXi* h : ATable->Hooks())
            if (typeid(*h) == typeid(THookSuppressionsSuivies)) return;
        ATable->AjouterHook(new THookSuppressionsSuivies(ATable));
    }

private:
    TXiClientServeur_* FTableCS;
    uint32_t FIdent = 0;
};

} // namespace

TSuiviSuppressions::TSuiviSuppressions(TBaseXi* ABase) {
    if (!ABase) return;
    for (int32_t i = 0; i < ABase->NombreTables(); ++i)
        if (TXiClientServeur_* table = ABase->GetTableFromIndex(i)) THookSuppressionsSuivies::Installer(table);
    FParent = G_Courant;
    G_Courant = this;
}

TSuiviSuppressions::~TSuiviSuppressions() {
    if (G_Courant == this) G_Courant = FParent;
}

void TSuiviSuppressions::Noter(const TypeSuppression& ASuppression) {
    for (TSuiviSuppressions* s = G_Courant; s; s = s->FParent) s->FSuppressions.push_back(ASuppression);
}

String TSuiviSuppressions::Lignes(const TXiClientServeur_* ATable, uint32_t ANumero) const {
    String lignes;
    for (const TypeSuppression& s : FSuppressions) {
        if (s.Table == ATable && s.Numero == ANumero) continue;
        const bool partie = s.Ident != 0 ? s.Table->NumeroDeIdent(s.Ident) == 0 : !s.Table->Existe(s.Numero);
        if (!partie) continue;
        lignes += Format(u"   Suppression article effectuée (Table %s ArticleNumero %d)", s.Table->ClassName(), s.Numero) +
                  u"\r\n";
    }
    return lignes;
}

void TSuiviSuppressions::Chainer(String& ATexte, const TXiClientServeur_* ATable, uint32_t ANumero) const {
    String lignes = Lignes(ATable, ANumero);
    if (lignes.empty()) return;
    lignes.resize(lignes.size() - 2);
    if (!ATexte.empty()) ATexte += u"\r\n";
    ATexte += lignes;
}
