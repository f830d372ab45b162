// The deletion rules of references: whether an article can be deleted, and what deleting it
// does to the articles that reference it. Both walk the articles that a deletion would reach
// (RSR_Suppression references, to any depth) with a work list and marks: articles that
// reference each other in a cycle, or long chains of them, are walked without recursion,
// each article once.

#include "exchange/importdb/Article.h"
#include "exchange/importdb/ChampReference.h"
#include "exchange/importdb/Referentiel.h"
#include "exchange/importdb/Table.h"
#include "exchange/importdb/TablesTransitoires.h"

#include <unordered_set>
#include <utility>
#include <vector>

namespace {

struct THachageReference {
    size_t operator()(const TypeReferenceArticle& AReference) const {
        return std::hash<const void*>()(AReference.TableArticle) ^
               (size_t(AReference.IndiceArticle) * 0x9E3779B97F4A7C15ull);
    }
};
using TMarquesArticles = std::unordered_set<TypeReferenceArticle, THachageReference>;

// Accepts the references whose deletion follows the target's; notes a reference that forbids it.
class TFiltreSuppressionReferencant : public TCustomFiltreArticle_ {
public:
    TFiltreSuppressionReferencant() : TCustomFiltreArticle_(true) {}
    bool Accepter(TCustomChamp* AChamp) override {
        auto* champ = static_cast<TChampReference*>(AChamp);
        if (champ->RegleSuppression == RSR_SuppressionInterdite) Interdit = true;
        return champ->RegleSuppression != RSR_ValeurParDefaut;
    }
    bool Interdit = false;
};

// Accepts the references whose deletion follows the target's; gathers the references to
// redirect to the target class's default article (they are redirected once the search is
// over, since that changes the very index being searched).
class TFiltreDestructionReferencant : public TCustomFiltreArticle_ {
public:
    TFiltreDestructionReferencant() : TCustomFiltreArticle_(true) {}
    bool Accepter(TCustomChamp* AChamp) override {
        auto* champ = static_cast<TChampReference*>(AChamp);
        if (champ->RegleSuppression == RSR_ValeurParDefaut) {
            ARediriger.emplace_back(champ, IndiceArticle);
            return false;
        }
        return champ->RegleSuppression == RSR_Suppression;
    }
    void Rediriger(TCustomTable* ATableSupprimee) {
        for (auto& [champ, indice] : ARediriger) {
            TypeReferenceArticle defaut = ReferenceArticleNulle;
            if (TArticle_* article = champ->ClasseCible->ArticleParDefaut(ATableSupprimee))
                article->GetReference(defaut);
            champ->SetValeur(indice, defaut);
        }
        ARediriger.clear();
    }
    std::vector<std::pair<TChampReference*, int32_t>> ARediriger;
};

} // namespace

// The walk of what deleting this article would delete: a depth-first walk whose frames are on
// the heap. The first article met that a RSR_SuppressionInterdite reference protects stops
// it; the error names it and, as nested parents, every article on the way from this one.
void TArticleAvecChamp::TesterSuppression(ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeReferenceArticle racine;
    GetReference(racine);
    if (EstReferenceNulle(racine)) return;
    struct TEtape {
        TypeReferenceArticle Article;
        TListeArticles Referencants;
        int32_t Suivant = 0;
    };
    TMarquesArticles marques{racine};
    std::vector<TEtape> pile;
    auto entrer = [&pile](const TypeReferenceArticle& AArticle) {
        TFiltreSuppressionReferencant filtre;
        TEtape etape{AArticle, {}, 0};
        TReferentiel::ChercherReferencants(AArticle, &filtre, etape.Referencants, nullptr);
        pile.push_back(std::move(etape));
        return !filtre.Interdit;
    };
    bool possible = entrer(racine);
    while (possible && !pile.empty()) {
        TEtape& etape = pile.back();
        if (etape.Suivant >= etape.Referencants.NombreElements()) {
            pile.pop_back();
            continue;
        }
        const TypeReferenceArticle suivant = etape.Referencants[etape.Suivant++];
        if (!marques.insert(suivant).second) continue;
        possible = entrer(suivant);
    }
    if (possible) return;
    // From the protected article back to this one.
    for (auto it = pile.rbegin(); it != pile.rend(); ++it) {
        auto* table = static_cast<TCustomTable*>(it->Article.TableArticle);
        ComPtr<IErreur> erreur(new TErreur(
            Format(u"Suppression article Impossible : %s", String(table->ClasseArticle()->Name))));
        if (AErreur) erreur->AjouterResultat(AErreur.get());
        AErreur = erreur;
    }
}

bool TTable::SupprimerReferencants(int32_t AIndice) {
    if (!IndiceValide(AIndice)) {
        DerniereErreur = erreurs_table::ArticleInexistant;
        return false;
    }
    const TypeReferenceArticle racine{AIndice, this};
    TMarquesArticles marques{racine};
    std::vector<TypeReferenceArticle> aTraiter{racine};
    std::vector<TypeReferenceArticle> aSupprimer; // in the order met: each after what reaches it
    while (!aTraiter.empty()) {
        const TypeReferenceArticle article = aTraiter.back();
        aTraiter.pop_back();
        TFiltreDestructionReferencant filtre;
        TListeArticles referencants;
        TReferentiel::ChercherReferencants(article, &filtre, referencants, nullptr);
        filtre.Rediriger(static_cast<TCustomTable*>(article.TableArticle));
        for (const TypeReferenceArticle& r : referencants.FItems)
            if (marques.insert(r).second) {
                aSupprimer.push_back(r);
                aTraiter.push_back(r);
            }
    }
    // The articles met last first: an article goes before the one it references.
    for (auto it = aSupprimer.rbegin(); it != aSupprimer.rend(); ++it) {
        auto* table = dynamic_cast<TTable*>(static_cast<TCustomTable*>(it->TableArticle));
        if (!table || !table->DetruireArticle(it->IndiceArticle)) {
            DerniereErreur = erreurs_table::SuppressionImpossible;
            return false;
        }
    }
    return true;
}
