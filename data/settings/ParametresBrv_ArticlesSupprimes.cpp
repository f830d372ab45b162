#include "data/settings/ParametresBrv_ArticlesSupprimes.h"

String TArticlesSupprimes::NomDonnee(TXiClientServeur_* ATable) {
    ComPtr<IPersistanceXi> gestionnaire;
    ATable->GetGestionnaireOperations(gestionnaire);
    return gestionnaire ? gestionnaire->GetNom() : ATable->ClassName();
}

void TArticlesSupprimes::AjouterArticleSupprime(TXiClientServeur_* ATableConcernee, uint32_t ANumeroArticleSupprime) {
    std::unique_ptr<TXiClientServeur_>& table = FListeTables[NomDonnee(ATableConcernee)];
    if (!table) table.reset(ATableConcernee->CreerTableVide());
    if (ATableConcernee->Existe(ANumeroArticleSupprime))
        table->Inserer(ATableConcernee->RecordDe(ANumeroArticleSupprime));
}

void TArticlesSupprimes::EnleverArticleSupprime(const String& ANomDonnee, uint32_t AIdentArticleSupprime) {
    const auto trouve = FListeTables.find(ANomDonnee);
    if (trouve == FListeTables.end()) return;
    TXiClientServeur_* table = trouve->second.get();
    table->Supprimer(table->NumeroDeIdentVerifie(AIdentArticleSupprime));
}

TXiClientServeur_* TArticlesSupprimes::GetArticles(TXiClientServeur_* ATableConcernee) const {
    const auto trouve = FListeTables.find(NomDonnee(ATableConcernee));
    return trouve == FListeTables.end() ? nullptr : trouve->second.get();
}
