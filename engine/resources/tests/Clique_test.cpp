// Cliques of class parts: the maximal sets grown from a class's parts, checked against a brute
// force over every subset, and the numbering of the store.

#include "engine/resources/Clique.h"
#include "engine/tests/BaseMoteurEssai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace {

// A mapping's associations in key order, for comparing two stores.
std::vector<std::pair<uint32_t, std::vector<uint32_t>>> ContenuMappingCliques(
    const TypeMappingCardinalEnsembleCardinal& AMapping) {
    std::vector<std::pair<uint32_t, std::vector<uint32_t>>> r;
    for (int32_t i = 0; i < AMapping.Count(); ++i) r.emplace_back(AMapping.KeyOfIndex(i), AMapping.ValueOfIndex(i).GetItems());
    return r;
}
std::vector<std::pair<uint32_t, uint32_t>> ContenuMappingCliques(const TypeMappingCardinalCardinal& AMapping) {
    std::vector<std::pair<uint32_t, uint32_t>> r;
    for (int32_t i = 0; i < AMapping.Count(); ++i) r.emplace_back(AMapping.KeyOfIndex(i), AMapping.ValueOfIndex(i));
    return r;
}

class Cliques : public BaseMoteurEssai {
protected:
    void SetUp() override {
        BaseMoteurEssai::SetUp();
        TClique::CalculerToutesLesCliques();
    }
    void TearDown() override {
        TClique::CalculerToutesLesCliques();
        BaseMoteurEssai::TearDown();
    }
    void Lier(uint32_t A, uint32_t AAutre) {
        LierParties(A, AAutre);
        LierParties(AAutre, A);
    }
    // The part sets of the class's cliques.
    std::set<std::vector<uint32_t>> PartiesDesCliques(uint32_t AClasse) {
        std::set<std::vector<uint32_t>> r;
        for (uint32_t c : TClique::ListeCliquesDeClasse(AClasse).GetItems()) {
            const TypeClique clique = TClique::Get(c);
            EXPECT_EQ(clique.NumeroClasse, AClasse);
            r.insert(clique.ListeParties.GetItems());
        }
        return r;
    }
};

TEST_F(Cliques, SmallClassesByTheirLinks) {
    // Parts A B C D of one class, X of another; the case names which links exist.
    struct TCas {
        const char* Nom;
        std::vector<std::pair<int, int>> Liens; // indexes into A B C D X
        std::set<std::vector<int>> Attendu;
    };
    const TCas cas[] = {
        {"chain A-B-C: two cliques", {{0, 1}, {1, 2}}, {{0, 1}, {1, 2}, {3}}},
        {"all linked: one clique", {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}, {{0, 1, 2, 3}}},
        {"no link: one clique per part", {}, {{0}, {1}, {2}, {3}}},
        {"X linked to A only stays out of A-B", {{0, 1}, {0, 4}}, {{0, 1}, {0, 4}, {2}, {3}}},
        {"X linked to A and B joins them", {{0, 1}, {0, 4}, {1, 4}}, {{0, 1, 4}, {2}, {3}}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t classe = UneClasse(), autre = UneClasse();
        std::vector<uint32_t> p;
        for (int i = 0; i < 4; ++i) p.push_back(Partie(classe));
        p.push_back(Partie(autre));
        for (auto [a, b] : c.Liens) Lier(p[size_t(a)], p[size_t(b)]);
        std::set<std::vector<uint32_t>> attendu;
        for (const std::vector<int>& e : c.Attendu) {
            std::vector<uint32_t> parties;
            for (int i : e) parties.push_back(p[size_t(i)]);
            std::sort(parties.begin(), parties.end());
            attendu.insert(parties);
        }
        EXPECT_EQ(PartiesDesCliques(classe), attendu);
        // The part's cliques are those that hold it.
        for (uint32_t c2 : TClique::ListeCliquesDePartie(p[0]).GetItems())
            EXPECT_TRUE(TClique::Get(c2).ListeParties.Contains(p[0]));
    }
}

TEST_F(Cliques, RandomLinksAgainstEverySubset) {
    std::mt19937 aleatoire(11);
    for (int essai = 0; essai < 25; ++essai) {
        SCOPED_TRACE(essai);
        TClique::CalculerToutesLesCliques();
        const uint32_t classe = UneClasse(), autre = UneClasse(), ailleurs = UneClasse();
        const int n = 4 + int(aleatoire() % 9); // up to 12 parts, some of the other class
        std::vector<uint32_t> p;
        std::vector<bool> deLaClasse;
        std::vector<uint32_t> intercalees; // numbered between them, with many links of their own
        for (int i = 0; i < n; ++i) {
            deLaClasse.push_back(i == 0 || aleatoire() % 4 != 0);
            p.push_back(Partie(deLaClasse.back() ? classe : autre));
            if (aleatoire() % 3 == 0)
                for (int k = 0; k < 6; ++k) intercalees.push_back(Partie(ailleurs));
        }
        for (size_t i = 0; i < intercalees.size(); ++i)
            for (size_t j = i + 1; j < intercalees.size() && j < i + 6; ++j) Lier(intercalees[i], intercalees[j]);
        const unsigned densite = 1 + aleatoire() % 3; // out of 4
        std::vector<std::vector<bool>> lie(size_t(n), std::vector<bool>(size_t(n), false));
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j)
                if (aleatoire() % 4 < densite) {
                    Lier(p[size_t(i)], p[size_t(j)]);
                    lie[size_t(i)][size_t(j)] = lie[size_t(j)][size_t(i)] = true;
                }
        // Brute force: the pairwise-linked subsets, the maximal ones holding a part of the class.
        auto estClique = [&](uint32_t AMasque) {
            for (int i = 0; i < n; ++i)
                for (int j = i + 1; j < n; ++j)
                    if ((AMasque >> i & 1) && (AMasque >> j & 1) && !lie[size_t(i)][size_t(j)]) return false;
            return true;
        };
        std::set<std::vector<uint32_t>> attendu;
        for (uint32_t m = 1; m < (1u << n); ++m) {
            if (!estClique(m)) continue;
            bool maximal = true, avecClasse = false;
            for (int i = 0; i < n && maximal; ++i)
                if (!(m >> i & 1) && estClique(m | 1u << i)) maximal = false;
            std::vector<uint32_t> parties;
            for (int i = 0; i < n; ++i)
                if (m >> i & 1) {
                    parties.push_back(p[size_t(i)]);
                    avecClasse = avecClasse || deLaClasse[size_t(i)];
                }
            if (maximal && avecClasse) attendu.insert(parties);
        }
        EXPECT_EQ(PartiesDesCliques(classe), attendu);
    }
}

// The cliques are numbered in the order the levels find them: sets grown from the class's parts
// in their list order by linked parts in ascending number, the sets that no longer grow kept
// level after level. Some draws record a link one way only; the last ones involve over 51 parts,
// sparsely linked, and two classes of exactly 64 and 65 parts.
TEST_F(Cliques, NumberedInTheOrderOfTheLevels) {
    std::mt19937 aleatoire(23);
    for (int essai = 0; essai < 37; ++essai) {
        SCOPED_TRACE(essai);
        TClique::CalculerToutesLesCliques();
        const uint32_t classe = UneClasse(), autre = UneClasse();
        const bool grand = essai >= 30;
        const bool seule = essai >= 35;
        const int n = seule ? 29 + essai : grand ? 52 + essai % 8 : 5 + int(aleatoire() % 10);
        std::vector<uint32_t> p; // ascending numbers
        for (int i = 0; i < n; ++i) p.push_back(Partie(i == 0 || seule || aleatoire() % 5 ? classe : autre));
        const bool unSens = essai % 5 == 4;
        std::vector<std::vector<bool>> lie(size_t(n), std::vector<bool>(size_t(n), false));
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j)
                if (grand ? aleatoire() % 8 == 0 : aleatoire() % 4 < 3) {
                    LierParties(p[size_t(i)], p[size_t(j)]);
                    lie[size_t(i)][size_t(j)] = true;
                    if (unSens && aleatoire() % 3 == 0) continue;
                    LierParties(p[size_t(j)], p[size_t(i)]);
                    lie[size_t(j)][size_t(i)] = true;
                }
        auto indice = [&](uint32_t APartie) { return int(std::find(p.begin(), p.end(), APartie) - p.begin()); };
        std::vector<std::vector<int>> courants, resultat;
        for (uint32_t partie : B->XiPartieDeClasse()->NumerosPartiesDeLaClasse(classe))
            courants.push_back({indice(partie)});
        while (!courants.empty()) {
            std::vector<std::vector<int>> suivants;
            for (const std::vector<int>& e : courants) {
                bool etendu = false;
                for (int q = 0; q < n; ++q) {
                    if (std::count(e.begin(), e.end(), q)) continue;
                    bool candidat = false, lieATous = true;
                    for (int m : e) candidat = candidat || lie[size_t(m)][size_t(q)];
                    for (int m : e) lieATous = lieATous && lie[size_t(q)][size_t(m)];
                    if (!candidat || !lieATous) continue;
                    std::vector<int> plus = e;
                    plus.insert(std::upper_bound(plus.begin(), plus.end(), q), q);
                    if (std::find(suivants.begin(), suivants.end(), plus) == suivants.end()) suivants.push_back(plus);
                    etendu = true;
                }
                if (!etendu && std::find(resultat.begin(), resultat.end(), e) == resultat.end()) resultat.push_back(e);
            }
            courants = std::move(suivants);
        }
        std::vector<std::vector<uint32_t>> attendu, obtenu;
        for (const std::vector<int>& e : resultat) {
            attendu.emplace_back();
            for (int i : e) attendu.back().push_back(p[size_t(i)]);
        }
        for (uint32_t c : TClique::ListeCliquesDeClasse(classe).GetItems())
            obtenu.push_back(TClique::Get(c).ListeParties.GetItems());
        EXPECT_EQ(obtenu, attendu);
    }
}

TEST_F(Cliques, NumbersAreFreedAndReusedLowestFirst) {
    const uint32_t classe = UneClasse(), autre = UneClasse();
    const uint32_t a = Partie(classe), b = Partie(classe), c = Partie(classe);
    const uint32_t x = Partie(autre), y = Partie(autre);
    Lier(a, b);
    Lier(b, c);
    Lier(x, y);
    EXPECT_EQ(TClique::ListeCliquesDeClasse(classe).GetItems(), (std::vector<uint32_t>{0, 1}));
    EXPECT_EQ(TClique::ListeCliquesDeClasse(autre).GetItems(), (std::vector<uint32_t>{2}));
    // Computed again: the class's numbers come back.
    TClique::CalculerCliques(classe);
    EXPECT_EQ(TClique::ListeCliquesDeClasse(classe).GetItems(), (std::vector<uint32_t>{0, 1}));
    EXPECT_EQ(TClique::ListeCliquesDePartie(b).GetItems(), (std::vector<uint32_t>{0, 1}));
    // One more clique takes the first free number after the other class's.
    const uint32_t d = Partie(classe);
    (void)d;
    TClique::CalculerCliques(classe);
    EXPECT_EQ(TClique::ListeCliquesDeClasse(classe).GetItems(), (std::vector<uint32_t>{0, 1, 3}));
    EXPECT_EQ(TClique::Get(2).NumeroClasse, autre);

    // Removing one clique frees its number for the next one.
    SupprimerClique(0);
    EXPECT_FALSE(TClique::Existe(0));
    EXPECT_FALSE(StockageCliques().CliquesDePartie.Contains(a, 0));
    TypeEnsembleCardinal parties;
    parties.Add(a);
    EXPECT_EQ(AjouterClique(classe, parties), 0u);

    // Never given, and a part that does not exist.
    const TypeClique jamais = TClique::Get(99);
    EXPECT_EQ(jamais.NumeroClasse, 0u);
    EXPECT_EQ(jamais.ListeParties.FCount, 0);
    EXPECT_EQ(TClique::ListeCliquesDePartie(9999).FCount, 0);
}

// The storage of removed cliques serves the next ones written: a clique's parts or a class's
// cliques held outside the store keep their elements.
TEST_F(Cliques, SetsHeldOutsideKeepTheirElementsWhenTheStorageServesAgain) {
    const uint32_t classe = UneClasse(), autre = UneClasse();
    const uint32_t a = Partie(classe), b = Partie(classe), c = Partie(classe);
    const uint32_t x = Partie(autre), y = Partie(autre), z = Partie(autre);
    Lier(a, b);
    Lier(b, c);
    Lier(x, y);
    Lier(y, z);
    Lier(x, z);
    const TypeEnsembleCardinal deClasse = TClique::ListeCliquesDeClasse(classe);
    const TypeClique premiere = TClique::Get(0);
    const TypeEnsembleCardinal deB = TClique::ListeCliquesDePartie(b);
    for (int fois = 0; fois < 2; ++fois) {
        SupprimerCliquesDeClasse(classe);
        SupprimerCliquesDeClasse(autre);
        TClique::CalculerCliques(autre);
    }
    EXPECT_EQ(deClasse.GetItems(), (std::vector<uint32_t>{0, 1}));
    EXPECT_EQ(premiere.ListeParties.GetItems(), (std::vector<uint32_t>{a, b}));
    EXPECT_EQ(deB.GetItems(), (std::vector<uint32_t>{0, 1}));
    EXPECT_EQ(TClique::Get(0).ListeParties.GetItems(), (std::vector<uint32_t>{x, y, z}));
    EXPECT_FALSE(TClique::Existe(1));
}

// Computing a class leaves the store that removing its cliques and then adding each new one in
// turn leaves: the numbers, the four mappings, the holes and the parts of other classes.
TEST_F(Cliques, ComputedAgainAsRemovedThenAddedInTurn) {
    struct TCas {
        const char* Nom;
        std::vector<std::pair<int, int>> Liens; // indexes into A B C D X
        int Cible;                              // 0 the class, 2 the class without parts
    };
    const TCas cas[] = {
        {"the same cliques", {{0, 1}}, 0},
        {"fewer cliques", {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}, 0},
        {"more cliques, one with a part of the other class", {{0, 4}, {1, 4}}, 0},
        {"no part left", {}, 2},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t classes[] = {UneClasse(), UneClasse(), UneClasse()};
        std::vector<uint32_t> p;
        for (int i = 0; i < 4; ++i) p.push_back(Partie(classes[0]));
        p.push_back(Partie(classes[1]));
        for (auto [a, b] : c.Liens) Lier(p[size_t(a)], p[size_t(b)]);
        auto ensemble = [&](std::initializer_list<int> AParties) {
            TypeEnsembleCardinal e;
            for (int i : AParties) e.Add(p[size_t(i)]);
            return e;
        };
        // The store before: a hole at 1, A in a clique of the other class, cliques of the class
        // without parts.
        auto avant = [&] {
            InitialiserStockage();
            AjouterClique(classes[0], ensemble({0, 1}));
            AjouterClique(classes[1], ensemble({4}));
            AjouterClique(classes[0], ensemble({2}));
            AjouterClique(classes[1], ensemble({4, 0}));
            AjouterClique(classes[2], ensemble({3}));
            AjouterClique(classes[0], ensemble({3}));
            SupprimerClique(1);
        };
        // Computed twice: the second time a part of the other class among the cliques loses its
        // own class's cliques, as removing and adding again does.
        const uint32_t cible = classes[c.Cible];
        avant();
        TClique::CalculerCliques(cible);
        TClique::CalculerCliques(cible);
        const Type_StockageCliques calcule = StockageCliques();
        avant();
        std::vector<uint32_t> numeros;
        calcule.CliquesDeClasse.GetItems(cible, numeros);
        for (int fois = 0; fois < 2; ++fois) {
            SupprimerCliquesDeClasse(cible);
            for (uint32_t n : numeros) EXPECT_EQ(AjouterClique(cible, calcule.StockageListesParties.GetValue(n)), n);
        }
        const Type_StockageCliques& attendu = StockageCliques();
        EXPECT_EQ(ContenuMappingCliques(calcule.StockageListesParties), ContenuMappingCliques(attendu.StockageListesParties));
        EXPECT_EQ(ContenuMappingCliques(calcule.StockageNumeroClasse), ContenuMappingCliques(attendu.StockageNumeroClasse));
        EXPECT_EQ(ContenuMappingCliques(calcule.CliquesDeClasse), ContenuMappingCliques(attendu.CliquesDeClasse));
        EXPECT_EQ(ContenuMappingCliques(calcule.CliquesDePartie), ContenuMappingCliques(attendu.CliquesDePartie));
    }
}

// The store as four plain mappings, each operation written the obvious way: numbers taken lowest
// first, a single removal leaving its class and parts present, a class's removal dropping every
// part of its cliques.
struct TStockageModele {
    Type_StockageCliques S;

    uint32_t Ajouter(uint32_t AClasse, const TypeEnsembleCardinal& AParties) {
        uint32_t n = 0;
        while (S.StockageListesParties.HasKey(n)) ++n;
        S.StockageListesParties.SetValue(n, AParties);
        S.StockageNumeroClasse.SetValue(n, AClasse);
        S.CliquesDeClasse.AddTo(AClasse, n);
        for (uint32_t p : AParties.GetItems()) S.CliquesDePartie.AddTo(p, n);
        return n;
    }
    void Supprimer(uint32_t AClique) {
        if (!S.StockageListesParties.HasKey(AClique)) return;
        const TypeEnsembleCardinal parties = S.StockageListesParties.GetValue(AClique);
        S.CliquesDeClasse.RemoveOf(S.StockageNumeroClasse.GetValue(AClique), AClique);
        for (uint32_t p : parties.GetItems()) S.CliquesDePartie.RemoveOf(p, AClique);
        S.StockageListesParties.DelKey(AClique);
        S.StockageNumeroClasse.DelKey(AClique);
    }
    void SupprimerClasse(uint32_t AClasse) {
        if (!S.CliquesDeClasse.HasKey(AClasse)) return;
        for (uint32_t c : S.CliquesDeClasse.GetValue(AClasse).GetItems()) {
            for (uint32_t p : S.StockageListesParties.GetValue(c).GetItems()) S.CliquesDePartie.DelKey(p);
            S.StockageListesParties.DelKey(c);
            S.StockageNumeroClasse.DelKey(c);
        }
        S.CliquesDeClasse.DelKey(AClasse);
    }
};

// Random additions (numbers reused below the class's others), single removals, removals of a
// class and computations, on parts shared between classes: the store answers as the model does.
TEST_F(Cliques, RandomOperationsAnswerAsPlainMappings) {
    std::mt19937 aleatoire(5);
    const uint32_t classes[] = {UneClasse(), UneClasse(), UneClasse()};
    std::vector<uint32_t> p;
    for (int i = 0; i < 8; ++i) p.push_back(Partie(classes[size_t(i % 3)]));
    for (int i = 0; i < 8; ++i)
        for (int j = i + 1; j < 8; ++j)
            if (aleatoire() % 2) Lier(p[size_t(i)], p[size_t(j)]);
    TStockageModele modele;
    for (int pas = 0; pas < 400; ++pas) {
        SCOPED_TRACE(pas);
        const uint32_t classe = classes[aleatoire() % 3];
        switch (aleatoire() % 6) {
        case 0:
        case 1: {
            TypeEnsembleCardinal parties;
            for (uint32_t partie : p)
                if (aleatoire() % 3 == 0) parties.Add(partie);
            EXPECT_EQ(AjouterClique(classe, parties), modele.Ajouter(classe, parties));
            break;
        }
        case 2:
        case 3: {
            const uint32_t c = aleatoire() % 12;
            SupprimerClique(c);
            modele.Supprimer(c);
            break;
        }
        case 4:
            SupprimerCliquesDeClasse(classe);
            modele.SupprimerClasse(classe);
            break;
        case 5: {
            TClique::CalculerCliques(classe);
            const Type_StockageCliques calcule = StockageCliques();
            modele.SupprimerClasse(classe);
            std::vector<uint32_t> numeros;
            calcule.CliquesDeClasse.GetItems(classe, numeros);
            for (uint32_t n : numeros)
                EXPECT_EQ(modele.Ajouter(classe, calcule.StockageListesParties.GetValue(n)), n);
            break;
        }
        }
        const Type_StockageCliques s = StockageCliques();
        ASSERT_EQ(ContenuMappingCliques(s.StockageListesParties), ContenuMappingCliques(modele.S.StockageListesParties));
        ASSERT_EQ(ContenuMappingCliques(s.StockageNumeroClasse), ContenuMappingCliques(modele.S.StockageNumeroClasse));
        ASSERT_EQ(ContenuMappingCliques(s.CliquesDeClasse), ContenuMappingCliques(modele.S.CliquesDeClasse));
        ASSERT_EQ(ContenuMappingCliques(s.CliquesDePartie), ContenuMappingCliques(modele.S.CliquesDePartie));
        for (uint32_t c = 0; c < 12; ++c) {
            const TypeClique clique = TClique::Get(c);
            EXPECT_EQ(TClique::Existe(c), modele.S.StockageListesParties.HasKey(c));
            EXPECT_EQ(clique.ListeParties.GetItems(), modele.S.StockageListesParties.GetValue(c).GetItems());
            EXPECT_EQ(clique.NumeroClasse, modele.S.StockageNumeroClasse.GetValue(c));
        }
    }
}

// A class whose cliques were all removed one by one keeps its empty list and is not computed
// again; removed as a whole, it is.
TEST_F(Cliques, EmptiedOneByOneStaysEmptyRemovedWholeIsComputedAgain) {
    const uint32_t classe = UneClasse();
    const uint32_t a = Partie(classe), b = Partie(classe);
    Lier(a, b);
    EXPECT_EQ(TClique::ListeCliquesDeClasse(classe).GetItems(), (std::vector<uint32_t>{0}));
    SupprimerClique(0);
    EXPECT_EQ(TClique::ListeCliquesDeClasse(classe).FCount, 0);
    EXPECT_EQ(TClique::ListeCliquesDePartie(a).FCount, 0);
    EXPECT_FALSE(TClique::Existe(0));
    SupprimerCliquesDeClasse(classe);
    EXPECT_EQ(TClique::ListeCliquesDeClasse(classe).GetItems(), (std::vector<uint32_t>{0}));
    EXPECT_EQ(TClique::Get(0).ListeParties.GetItems(), (std::vector<uint32_t>{a, b}));
}

} // namespace
