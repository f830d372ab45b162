#include "exchange/importdb/ListeArticles.h"

#include "exchange/importdb/Table.h"
#include "exchange/importdb/TablesTransitoires.h"

bool EstReferenceVivante(const TypeReferenceArticle& AReference) {
    auto* table = dynamic_cast<TCustomTable*>(AReference.TableArticle);
    return table && table->IndiceValide(AReference.IndiceArticle);
}

int32_t TListeArticles::AjouterElement(const TypeReferenceArticle& AReference) {
    FItems.push_back(AReference);
    return int32_t(FItems.size()) - 1;
}

void TListeArticles::Ajouter(TArticle_* AArticle) {
    if (!AArticle || !AArticle->EstValide()) return;
    TypeReferenceArticle reference;
    AArticle->GetReference(reference);
    AjouterElement(reference);
}

void TListeArticles::Ajouter(const std::vector<TypeReferenceArticle>& AReferences) {
    FItems.insert(FItems.end(), AReferences.begin(), AReferences.end());
}

TArticle* TListeArticles::GetArticle(int32_t AIndice) const {
    if (AIndice < 0 || AIndice >= NombreElements()) return nullptr;
    const TypeReferenceArticle& reference = FItems[size_t(AIndice)];
    if (!EstReferenceVivante(reference)) return nullptr;
    auto* table = static_cast<TCustomTable*>(reference.TableArticle);
    return static_cast<TArticle*>(
        CreerArticleTransitoire(table->ClasseArticle(), table, reference.IndiceArticle + 1));
}

bool TListeArticles::ChercherReference(const TypeReferenceArticle& AReference, int32_t& AIndice) const {
    for (size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i] == AReference) {
            AIndice = int32_t(i);
            return true;
        }
    AIndice = 0;
    return false;
}

bool TListeArticles::ChercherArticle(TArticle_* AArticle, int32_t& AIndice) const {
    TypeReferenceArticle reference = ReferenceArticleNulle;
    if (AArticle) AArticle->GetReference(reference);
    return ChercherReference(reference, AIndice);
}

void TListeArticles::SupprimerElement(int32_t AIndice) {
    if (AIndice >= 0 && AIndice < NombreElements()) FItems.erase(FItems.begin() + AIndice);
}

void TListeArticles::Enlever(const TypeReferenceArticle& AReference) {
    int32_t i;
    if (ChercherReference(AReference, i)) SupprimerElement(i);
}

void TListeArticles::Assigner(const std::vector<TypeReferenceArticle>& AReferences, int32_t ADebut) {
    if (ADebut < 0) ADebut = 0;
    if (size_t(ADebut) >= AReferences.size()) {
        Vider();
        return;
    }
    if (FItems.size() < AReferences.size()) FItems.resize(AReferences.size());
    for (size_t i = size_t(ADebut); i < AReferences.size(); ++i) FItems[i] = AReferences[i];
}

bool TListeArticles::Parcourir(ICustomTraiterArticle* AVisiteur) {
    bool arret = false;
    size_t i = 0;
    while (i < FItems.size()) {
        const TypeReferenceArticle reference = FItems[i];
        if (!EstReferenceVivante(reference)) {
            FItems.erase(FItems.begin() + std::ptrdiff_t(i));
            continue;
        }
        AVisiteur->SetRang(int32_t(i));
        AVisiteur->SetReference(reference);
        arret = AVisiteur->Traiter();
        // The visitor may have deleted the article (its number may even be given again: the
        // reference is then dead only when the number is free).
        if (EstReferenceVivante(reference))
            ++i;
        else
            FItems.erase(FItems.begin() + std::ptrdiff_t(i));
        if (arret) break;
    }
    return arret;
}
