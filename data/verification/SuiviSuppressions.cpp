#include "data/verification/SuiviSuppressions.h"

#include "data/xi/BaseXi.h"
#include "data/xi/XiClientServeur.h"
#include "foundation/rtl/Format.h"

// Notes the rows its table takes out; no transaction state of its own.
class THookSuppressionsSuivies : public THookXi {
    TLX_CLASS(THookSuppressionsSuivies, THookXi)
public:
    THookSuppressionsSuivies(TXiClientServeur_* ATable, TSuiviSuppressions* ASuivi)
        : THookXi(ATable), FTableCS(ATable), FSuivi(ASuivi) {}

    bool AvantRetrait(uint32_t ANumero, const void* ARecord) override {
        FIdent = ARecord ? FTableCS->GetIdentArticle(ARecord) : 0;
        return true;
    }
    void ApresRetrait(uint32_t ANumero) override { FSuivi->Noter({FTableCS, ANumero, FIdent}); }
    THookXi* DebutNiveau() override { return nullptr; }
    void AnnulerNiveau(THookXi*) override {}
    void ValiderNiveau(THookXi*) override {}

private:
    TXiClientServeur_* FTableCS;
    TSuiviSuppressions* FSuivi;
    uint32_t FIdent = 0;
};
TLX_CLASS_IMPL(THookSuppressionsSuivies)

TSuiviSuppressions::TSuiviSuppressions(TBaseXi* ABase) {
    if (!ABase) return;
    for (int32_t i = 0; i < ABase->NombreTables(); ++i) {
        TXiClientServeur_* table = ABase->GetTableFromIndex(i);
        if (!table) continue;
        auto* hook = new THookSuppressionsSuivies(table, this);
        table->AjouterHook(hook);
        FTables.push_back(table);
        FHooks.push_back(hook);
    }
}

TSuiviSuppressions::~TSuiviSuppressions() {
    // Each hook is its table's last: taken off as it was put on, the other hooks keep the places
    // their open levels saved them at.
    for (size_t i = FTables.size(); i-- > 0;) {
        FTables[i]->RetirerHook(FHooks[i]);
        delete FHooks[i];
    }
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
