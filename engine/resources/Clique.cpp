#include "engine/resources/Clique.h"

#include "engine/foundations/BaseMoteur.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationPartiesDeClasse.h"

#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <vector>

namespace {

Type_StockageCliques g_stockageCliques;

// The first number that is not a clique; the store's keys are ascending.
uint32_t PremierNumeroCliqueLibre() {
    uint32_t numero = 0;
    for (uint32_t cle : g_stockageCliques.StockageListesParties.Keys()) {
        if (cle != numero) break;
        ++numero;
    }
    return numero;
}

using TypePartiesClique = std::vector<uint32_t>; // ascending

// Sets met at one level, in order of insertion, each once (the equal-set test of the levels).
struct TNiveauCliques {
    std::vector<TypePartiesClique> Ensembles;
    std::set<TypePartiesClique> Connus;

    void Ajouter(TypePartiesClique AEnsemble) {
        if (Connus.insert(AEnsemble).second) Ensembles.push_back(std::move(AEnsemble));
    }
};

// The maximal sets grown level by level from the class's single parts: a set grows by a part
// linked from one of its members and linked to every member; a set that does not grow is kept.
std::vector<TypePartiesClique> CliquesDeLaClasse(TBaseXiBrv* ABase, uint32_t ANumeroClasse) {
    TXiRelationPartiesDeClasse* relations = ABase->XiRelationPartiesDeClasse();
    std::vector<uint32_t> partiesClasse = ABase->XiPartieDeClasse()->NumerosPartiesDeLaClasse(ANumeroClasse);
    // The links of each part, read once and sorted for the membership tests.
    std::map<uint32_t, std::vector<uint32_t>> liens;
    auto liees = [&](uint32_t APartie) -> const std::vector<uint32_t>& {
        auto [it, nouveau] = liens.try_emplace(APartie);
        if (nouveau) {
            it->second = relations->NumerosPartiesLiees(APartie);
            std::sort(it->second.begin(), it->second.end());
        }
        return it->second;
    };

    TNiveauCliques courants, resultat;
    for (uint32_t p : partiesClasse) courants.Ajouter({p});
    while (!courants.Ensembles.empty()) {
        TNiveauCliques suivants;
        for (const TypePartiesClique& ensemble : courants.Ensembles) {
            std::set<uint32_t> candidats;
            for (uint32_t p : ensemble) {
                for (uint32_t q : liees(p))
                    if (!std::binary_search(ensemble.begin(), ensemble.end(), q)) candidats.insert(q);
            }
            bool etendu = false;
            for (uint32_t q : candidats) {
                const std::vector<uint32_t>& deQ = liees(q);
                bool lieATous = true;
                for (uint32_t membre : ensemble)
                    if (!std::binary_search(deQ.begin(), deQ.end(), membre)) {
                        lieATous = false;
                        break;
                    }
                if (!lieATous) continue;
                TypePartiesClique plus = ensemble;
                plus.insert(std::upper_bound(plus.begin(), plus.end(), q), q);
                suivants.Ajouter(std::move(plus));
                etendu = true;
            }
            if (!etendu) resultat.Ajouter(ensemble);
        }
        courants = std::move(suivants);
    }
    return std::move(resultat.Ensembles);
}

TypeEnsembleCardinal EnsembleCliqueDe(const std::vector<uint32_t>& AValeurs) {
    TypeEnsembleCardinal e;
    e.Assign(std::span<const uint32_t>(AValeurs));
    return e;
}

} // namespace

const Type_StockageCliques& StockageCliques() { return g_stockageCliques; }

void InitialiserStockage() {
    g_stockageCliques.StockageListesParties.Init(false);
    g_stockageCliques.StockageNumeroClasse.Init(false);
    g_stockageCliques.CliquesDeClasse.Init(false);
    g_stockageCliques.CliquesDePartie.Init(false);
}

uint32_t AjouterClique(uint32_t ANumeroClasse, const TypeEnsembleCardinal& AParties) {
    const uint32_t numero = PremierNumeroCliqueLibre();
    g_stockageCliques.StockageListesParties.SetValue(numero, AParties);
    g_stockageCliques.StockageNumeroClasse.SetValue(numero, ANumeroClasse);
    g_stockageCliques.CliquesDeClasse.AddTo(ANumeroClasse, numero);
    for (uint32_t partie : AParties.GetItems()) g_stockageCliques.CliquesDePartie.AddTo(partie, numero);
    return numero;
}

void SupprimerClique(uint32_t ANumeroClique) {
    TypeEnsembleCardinal parties;
    if (!g_stockageCliques.StockageListesParties.TryGetValue(ANumeroClique, parties)) return;
    const uint32_t classe = g_stockageCliques.StockageNumeroClasse.GetValue(ANumeroClique);
    g_stockageCliques.StockageListesParties.DelKey(ANumeroClique);
    g_stockageCliques.StockageNumeroClasse.DelKey(ANumeroClique);
    g_stockageCliques.CliquesDeClasse.RemoveOf(classe, ANumeroClique);
    for (uint32_t partie : parties.GetItems()) g_stockageCliques.CliquesDePartie.RemoveOf(partie, ANumeroClique);
}

void SupprimerCliquesDeClasse(uint32_t ANumeroClasse) {
    std::vector<uint32_t> cliques;
    g_stockageCliques.CliquesDeClasse.GetItems(ANumeroClasse, cliques);
    for (uint32_t clique : cliques) {
        for (uint32_t partie : g_stockageCliques.StockageListesParties.GetValue(clique).GetItems())
            g_stockageCliques.CliquesDePartie.DelKey(partie);
        g_stockageCliques.StockageListesParties.DelKey(clique);
        g_stockageCliques.StockageNumeroClasse.DelKey(clique);
    }
    g_stockageCliques.CliquesDeClasse.DelKey(ANumeroClasse);
}

bool TClique::Existe(uint32_t ANumero) { return g_stockageCliques.StockageListesParties.HasKey(ANumero); }

TypeClique TClique::Get(uint32_t ANumeroClique) {
    TypeClique clique;
    if (g_stockageCliques.StockageListesParties.TryGetValue(ANumeroClique, clique.ListeParties))
        clique.NumeroClasse = g_stockageCliques.StockageNumeroClasse.GetValue(ANumeroClique);
    return clique;
}

TypeEnsembleCardinal TClique::ListeCliquesDeClasse(uint32_t ANumeroClasse) {
    if (!g_stockageCliques.CliquesDeClasse.HasKey(ANumeroClasse)) CalculerCliques(ANumeroClasse);
    return g_stockageCliques.CliquesDeClasse.GetValue(ANumeroClasse);
}

TypeEnsembleCardinal TClique::ListeCliquesDePartie(uint32_t ANumeroPartie) {
    TBaseXiBrv* base = BaseXiMoteur();
    TypePartieDeClasse partie;
    if (base == nullptr || ANumeroPartie == 0 || !base->XiPartieDeClasse()->TryLireArticle(ANumeroPartie, partie))
        return {};
    if (!g_stockageCliques.CliquesDePartie.HasKey(ANumeroPartie)) CalculerCliques(partie.NumeroClasse);
    return g_stockageCliques.CliquesDePartie.GetValue(ANumeroPartie);
}

void TClique::CalculerCliques(uint32_t ANumeroClasse) {
    TBaseXiBrv* base = BaseXiMoteur();
    if (base == nullptr) return;
    const std::vector<TypePartiesClique> cliques = CliquesDeLaClasse(base, ANumeroClasse);
    SupprimerCliquesDeClasse(ANumeroClasse);
    for (const TypePartiesClique& parties : cliques) AjouterClique(ANumeroClasse, EnsembleCliqueDe(parties));
}

void TClique::CalculerToutesLesCliques() { InitialiserStockage(); }
