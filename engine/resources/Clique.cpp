#include "engine/resources/Clique.h"

#include "engine/foundations/BaseMoteur.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationPartiesDeClasse.h"

#include <algorithm>
#include <bit>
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

// The same cliques through Bron-Kerbosch over bit masks of the class's parts and the parts
// linked to them, in the order the levels give: by size, then by the class part of the set
// first in the class's list, then by the other parts ascending. False, with nothing done, when
// more than 64 parts are involved or a link is not recorded both ways (the levels' rule then
// differs from plain cliques).
bool CliquesParMasques(TBaseXiBrv* ABase, uint32_t ANumeroClasse, std::vector<TypePartiesClique>& AResultat) {
    TXiRelationPartiesDeClasse* relations = ABase->XiRelationPartiesDeClasse();
    std::vector<uint32_t> univers = ABase->XiPartieDeClasse()->NumerosPartiesDeLaClasse(ANumeroClasse);
    const size_t nombreClasse = univers.size();
    if (nombreClasse > 64) return false;
    std::vector<std::vector<uint32_t>> liens;
    auto indice = [&](uint32_t APartie) {
        return size_t(std::find(univers.begin(), univers.end(), APartie) - univers.begin());
    };
    for (size_t i = 0; i < univers.size(); ++i) {
        liens.push_back(relations->NumerosPartiesLiees(univers[i]));
        if (i >= nombreClasse) continue;
        for (uint32_t q : liens.back())
            if (indice(q) == univers.size()) {
                if (univers.size() == 64) return false;
                univers.push_back(q);
            }
    }
    const size_t n = univers.size();
    std::vector<std::pair<uint32_t, uint32_t>> indices; // (part, bit), by part
    for (size_t i = 0; i < n; ++i) indices.emplace_back(univers[i], uint32_t(i));
    std::sort(indices.begin(), indices.end());
    std::vector<uint64_t> voisins(n, 0);
    for (size_t i = 0; i < n; ++i)
        for (uint32_t q : liens[i]) {
            const auto it = std::lower_bound(indices.begin(), indices.end(), std::pair<uint32_t, uint32_t>(q, 0));
            if (it != indices.end() && it->first == q && it->second != i) voisins[i] |= uint64_t(1) << it->second;
        }
    for (size_t i = 0; i < n; ++i)
        for (uint64_t m = voisins[i]; m; m &= m - 1)
            if (!(voisins[size_t(std::countr_zero(m))] >> i & 1)) return false;

    const uint64_t masqueClasse = nombreClasse == 64 ? ~uint64_t(0) : (uint64_t(1) << nombreClasse) - 1;
    std::vector<uint64_t> cliques;
    auto explorer = [&](auto& AExplorer, uint64_t R, uint64_t P, uint64_t X) -> void {
        if (P == 0 && X == 0) {
            if (R & masqueClasse) cliques.push_back(R);
            return;
        }
        const uint64_t pivot = voisins[size_t(std::countr_zero(P | X))];
        for (uint64_t candidats = P & ~pivot; candidats; candidats &= candidats - 1) {
            const int v = std::countr_zero(candidats);
            const uint64_t bit = uint64_t(1) << v;
            AExplorer(AExplorer, R | bit, P & voisins[size_t(v)], X & voisins[size_t(v)]);
            P &= ~bit;
            X |= bit;
        }
    };
    const uint64_t tous = n == 64 ? ~uint64_t(0) : (uint64_t(1) << n) - 1;
    explorer(explorer, 0, tous, 0);

    // Each bit's rank among the parts by ascending number: a set's other parts compare in
    // ascending order as the lowest rank where two rank masks of one size differ.
    std::vector<uint32_t> rang(n);
    for (size_t r = 0; r < n; ++r) rang[indices[r].second] = uint32_t(r);
    struct TCle {
        uint32_t Taille, Premiere;
        uint64_t Rangs, Masque;
    };
    std::vector<TCle> ordre;
    ordre.reserve(cliques.size());
    for (uint64_t m : cliques) {
        const uint32_t premiere = uint32_t(std::countr_zero(m & masqueClasse));
        uint64_t rangs = 0;
        for (uint64_t r = m & ~(uint64_t(1) << premiere); r; r &= r - 1)
            rangs |= uint64_t(1) << rang[size_t(std::countr_zero(r))];
        ordre.push_back({uint32_t(std::popcount(m)), premiere, rangs, m});
    }
    std::sort(ordre.begin(), ordre.end(), [](const TCle& A, const TCle& B) {
        if (A.Taille != B.Taille) return A.Taille < B.Taille;
        if (A.Premiere != B.Premiere) return A.Premiere < B.Premiere;
        const uint64_t difference = A.Rangs ^ B.Rangs;
        return difference != 0 && (A.Rangs & difference & (~difference + 1)) != 0;
    });
    AResultat.assign(ordre.size(), {});
    for (size_t i = 0; i < ordre.size(); ++i) {
        TypePartiesClique& parties = AResultat[i];
        parties.reserve(ordre[i].Taille);
        // Ascending part numbers: the bits by rank.
        for (size_t r = 0; r < n; ++r)
            if (ordre[i].Masque >> indices[r].second & 1) parties.push_back(indices[r].first);
    }
    return true;
}

TypeEnsembleCardinal EnsembleCliqueDe(const std::vector<uint32_t>& AValeurs) {
    TypeEnsembleCardinal e;
    e.Assign(std::span<const uint32_t>(AValeurs));
    return e;
}

// AjouterClique for each set in turn, each part's and the class's sets written once: the same
// numbers (the free ones, lowest first) and the same store.
void AjouterCliquesDeClasse(uint32_t ANumeroClasse, const std::vector<TypePartiesClique>& ACliques) {
    const std::vector<uint32_t> pris = g_stockageCliques.StockageListesParties.Keys(); // ascending
    size_t suivantPris = 0;
    uint32_t numero = 0;
    TypeEnsembleCardinal deLaClasse;
    g_stockageCliques.CliquesDeClasse.TryGetValue(ANumeroClasse, deLaClasse);
    std::vector<std::pair<uint32_t, uint32_t>> parPartie; // (part, clique)
    for (const TypePartiesClique& parties : ACliques) {
        while (suivantPris < pris.size() && pris[suivantPris] == numero) ++suivantPris, ++numero;
        g_stockageCliques.StockageListesParties.SetValue(numero, EnsembleCliqueDe(parties));
        g_stockageCliques.StockageNumeroClasse.SetValue(numero, ANumeroClasse);
        deLaClasse.Add(numero);
        for (uint32_t partie : parties) parPartie.emplace_back(partie, numero);
        ++numero;
    }
    if (ACliques.empty()) return;
    g_stockageCliques.CliquesDeClasse.SetValue(ANumeroClasse, deLaClasse);
    // By part, then by number: each part's set is read and written once, its numbers appended.
    std::sort(parPartie.begin(), parPartie.end());
    for (size_t i = 0; i < parPartie.size();) {
        const uint32_t partie = parPartie[i].first;
        TypeEnsembleCardinal e;
        g_stockageCliques.CliquesDePartie.TryGetValue(partie, e);
        for (; i < parPartie.size() && parPartie[i].first == partie; ++i) e.Add(parPartie[i].second);
        g_stockageCliques.CliquesDePartie.SetValue(partie, e);
    }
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
    std::vector<uint32_t> parties;
    for (uint32_t clique : cliques) {
        const int32_t i = g_stockageCliques.StockageListesParties.IndexOf(clique);
        if (i >= 0)
            for (uint32_t partie : g_stockageCliques.StockageListesParties.ValueOfIndex(i)) parties.push_back(partie);
        g_stockageCliques.StockageListesParties.DelKey(clique);
        g_stockageCliques.StockageNumeroClasse.DelKey(clique);
    }
    std::sort(parties.begin(), parties.end());
    parties.erase(std::unique(parties.begin(), parties.end()), parties.end());
    for (uint32_t partie : parties) g_stockageCliques.CliquesDePartie.DelKey(partie);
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
    std::vector<TypePartiesClique> cliques;
    if (!CliquesParMasques(base, ANumeroClasse, cliques)) cliques = CliquesDeLaClasse(base, ANumeroClasse);
    SupprimerCliquesDeClasse(ANumeroClasse);
    AjouterCliquesDeClasse(ANumeroClasse, cliques);
}

void TClique::CalculerToutesLesCliques() { InitialiserStockage(); }
