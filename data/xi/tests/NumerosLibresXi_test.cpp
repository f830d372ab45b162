// The free numbers of a table against a plain model (a std::set and one copy of it per open
// level), in seeded random runs across nested levels: first the set alone, on numbers spread
// over many blocks of its storage, then through a table, comparing the numbers that its
// insertions hand out and the ranks of its natural index after every step.

#include "data/xi/IndexXi.h"
#include "data/xi/NumerosLibresXi.h"
#include "data/xi/XiTypes.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <set>

struct TypeLigneLibres {
    uint32_t Valeur;
};
TLX_RECORD(TypeLigneLibres, Valeur)

namespace {

constexpr uint32_t GraineLibres = 0x5EED0094;
using Ensemble = std::set<uint32_t>;
using Numeros = std::vector<uint32_t>;

// The ARang-th number (from 1) that is not in ALibres.
uint32_t NonLibreDeRang(const Ensemble& ALibres, uint32_t ARang) {
    uint32_t n = ARang;
    for (uint32_t l : ALibres)
        if (l <= n) ++n;
    return n;
}

uint32_t NombreAvant(const Ensemble& ALibres, uint32_t ANumero) {
    return uint32_t(std::distance(ALibres.begin(), ALibres.lower_bound(ANumero)));
}

class NumerosLibresXi : public ::testing::Test {
protected:
    uint32_t Sous(uint32_t n) { return FGen() % n; }

    // A number not free: mostly among the first thousands, sometimes far beyond (the storage
    // grows), at a word's or a block's edge.
    uint32_t NonLibre() {
        for (;;) {
            uint32_t n;
            switch (Sous(10)) {
            case 0:
                n = 1 + Sous(40'000);
                break;
            case 1:
                n = (1 + Sous(60)) * 64 + Sous(3) - 1; // 63, 64, 65 past a word's start
                break;
            default:
                n = 1 + Sous(3'000);
            }
            if (!m.count(n)) return n;
        }
    }

    void Etape() {
        const uint32_t choix = Sous(100);
        if (choix < 6 && copies.size() < 5) {
            l.InitTrans();
            copies.push_back(m);
        } else if (choix < 10 && !copies.empty()) {
            l.Commit();
            copies.pop_back();
        } else if (choix < 14 && !copies.empty()) {
            l.Rollback();
            m = copies.back();
            copies.pop_back();
        } else if (choix < 45) {
            for (uint32_t i = 1 + Sous(Sous(4) == 0 ? 400 : 4); i > 0; --i) {
                const uint32_t n = NonLibre();
                l.Ajouter(n);
                m.insert(n);
            }
        } else if (choix < 75) {
            for (uint32_t i = 1 + Sous(Sous(4) == 0 ? 300 : 4); i > 0 && !m.empty(); --i) {
                l.RetirerPlusPetit();
                m.erase(m.begin());
            }
        } else if (choix < 98) {
            // Below a free number (a run goes), or right above one, or anywhere.
            uint32_t sommet = 1 + Sous(3'000);
            if (!m.empty() && Sous(2)) sommet = *std::next(m.begin(), Sous(uint32_t(m.size()))) + Sous(2);
            uint32_t attendu = 0;
            while (sommet > 1 + attendu && m.erase(sommet - 1 - attendu)) ++attendu;
            ASSERT_EQ(l.RetirerSuiteSous(sommet), attendu) << sommet;
        } else {
            l.Clear();
            m.clear();
        }
    }

    void Verifier() {
        ASSERT_EQ(l.Count(), int32_t(m.size()));
        ASSERT_EQ(l.Items(), Numeros(m.begin(), m.end()));
        ASSERT_EQ(l.PlusPetit(), m.empty() ? 0u : *m.begin());
        ASSERT_EQ(l.PlusGrand(), m.empty() ? 0u : *m.rbegin());
        for (int i = 0; i < 8; ++i) {
            const uint32_t n = 1 + Sous(m.empty() ? 3'000 : *m.rbegin() + 2);
            ASSERT_EQ(l.Contains(n), m.count(n) != 0) << n;
            ASSERT_EQ(l.NombreAvant(n), NombreAvant(m, n)) << n;
            ASSERT_EQ(l.NonLibreDeRang(n), NonLibreDeRang(m, n)) << n;
        }
    }

    std::mt19937 FGen{GraineLibres};
    TNumerosLibresXi l;
    Ensemble m;
    std::vector<Ensemble> copies;
};

TEST_F(NumerosLibresXi, MatchesASetAcrossNestedLevels) {
    for (int sequence = 0; sequence < 60; ++sequence) {
        SCOPED_TRACE(testing::Message() << "seed " << GraineLibres << ", sequence " << sequence);
        for (int etape = 0; etape < 60; ++etape) {
            SCOPED_TRACE(testing::Message() << "step " << etape);
            ASSERT_NO_FATAL_FAILURE(Etape());
            ASSERT_NO_FATAL_FAILURE(Verifier());
        }
        while (!copies.empty()) {
            if (Sous(2)) {
                l.Commit();
            } else {
                l.Rollback();
                m = copies.back();
            }
            copies.pop_back();
            ASSERT_NO_FATAL_FAILURE(Verifier());
        }
    }
}

// The table, its free numbers and the logical count modelled apart: rows created in a level,
// removed in random order or from the highest down in a nested one, and the levels committed
// or rolled back.
class NumerosLibresTable : public ::testing::Test {
protected:
    struct TypeModele {
        Ensemble Libres;
        uint32_t Logique = 0;
    };

    uint32_t Sous(uint32_t n) { return FGen() % n; }

    Numeros Existants() const {
        Numeros n;
        for (uint32_t i = 1; i <= m.Logique; ++i)
            if (!m.Libres.count(i)) n.push_back(i);
        return n;
    }

    void Inserer() {
        uint32_t attendu = m.Logique + 1;
        if (!m.Libres.empty()) {
            attendu = *m.Libres.begin();
            m.Libres.erase(m.Libres.begin());
        }
        m.Logique = std::max(m.Logique, attendu);
        const TypeLigneLibres r{attendu};
        ASSERT_EQ(t.Inserer(&r), attendu);
    }

    void Retirer(uint32_t n) {
        ASSERT_TRUE(t.Retirer(n)) << n;
        if (n < m.Logique) {
            m.Libres.insert(n);
            return;
        }
        for (m.Logique = n - 1; m.Libres.erase(m.Logique); --m.Logique) {
        }
    }

    void Etape() {
        const uint32_t choix = Sous(100);
        if (choix < 12 && copies.size() < 5) {
            t.OuvrirTransaction();
            copies.push_back(m);
        } else if (choix < 20 && !copies.empty()) {
            t.ValiderTransaction();
            copies.pop_back();
        } else if (choix < 28 && !copies.empty()) {
            t.AnnulerTransaction();
            m = copies.back();
            copies.pop_back();
        } else if (choix < 55) {
            for (uint32_t i = 1 + Sous(Sous(3) == 0 ? 1'500 : 20); i > 0; --i) ASSERT_NO_FATAL_FAILURE(Inserer());
        } else if (choix < 97) {
            Numeros numeros = Existants();
            std::shuffle(numeros.begin(), numeros.end(), FGen);
            numeros.resize(std::min<size_t>(numeros.size(), Sous(3) == 0 ? Sous(1'500) : Sous(20)));
            if (Sous(4) == 0) std::sort(numeros.rbegin(), numeros.rend());
            for (uint32_t n : numeros) ASSERT_NO_FATAL_FAILURE(Retirer(n));
        } else {
            t.Vider();
            m = {};
        }
    }

    void Verifier() {
        const Numeros existants = Existants();
        ASSERT_EQ(t.NombreArticles(), existants.size());
        ASSERT_EQ(t.NombreLogique(), m.Logique);
        ASSERT_EQ(t.NumerosLibres().Items(), Numeros(m.Libres.begin(), m.Libres.end()));
        TIndexXi* index = t.IndexNaturel();
        const auto nombre = uint32_t(existants.size());
        for (const uint32_t rang : {0u, 1u, nombre, nombre + 1, 1 + Sous(nombre + 1), 1 + Sous(nombre + 1)}) {
            const uint32_t attendu = rang >= 1 && rang <= nombre ? existants[rang - 1] : 0;
            ASSERT_EQ(index->NumeroDeRang(int32_t(rang)), attendu) << rang;
            if (attendu) {
                ASSERT_EQ(index->RangDeNumero(attendu), int32_t(rang)) << attendu;
            }
        }
        for (int i = 0; i < 4; ++i) {
            const uint32_t n = 1 + Sous(m.Logique + 2);
            const auto it = std::lower_bound(existants.begin(), existants.end(), n);
            const int32_t rang = it != existants.end() && *it == n ? int32_t(it - existants.begin()) + 1 : 0;
            ASSERT_EQ(index->RangDeNumero(n), rang) << n;
        }
    }

    std::mt19937 FGen{GraineLibres};
    TXi t{ClasseArticle<TypeLigneLibres>()};
    TypeModele m;
    std::vector<TypeModele> copies;
};

TEST_F(NumerosLibresTable, NumbersHandedOutAndRanksMatchTheModel) {
    for (int sequence = 0; sequence < 40; ++sequence) {
        SCOPED_TRACE(testing::Message() << "seed " << GraineLibres << ", sequence " << sequence);
        for (int etape = 0; etape < 40; ++etape) {
            SCOPED_TRACE(testing::Message() << "step " << etape);
            ASSERT_NO_FATAL_FAILURE(Etape());
            ASSERT_NO_FATAL_FAILURE(Verifier());
        }
        while (!copies.empty()) {
            if (Sous(2)) {
                t.ValiderTransaction();
                copies.pop_back();
            } else {
                t.AnnulerTransaction();
                m = copies.back();
                copies.pop_back();
            }
            ASSERT_NO_FATAL_FAILURE(Verifier());
        }
        ASSERT_FALSE(t.EnTransaction());
    }
}

} // namespace
