// Random sequences of nested begins, changes, commits and rollbacks on a table with two
// unique indexes (Nom; Ident) and a non-unique index on Cle filtered on Actif, checked after
// every step against a plain model: a map from number to record, one copy of it per open
// begin, and the current number with its window. A second run works in batches on keys from
// large domains: many articles created in nested levels, then removed in ascending,
// descending or random order, or the table emptied, inside the levels. A third works on
// plain records under a unique index on an integer key declared by name, whose replacements
// mostly keep the key.

#include "data/xi/IndexComparaison.h"
#include "data/xi/tests/XiEssai.h"
#include "foundation/product/OptionsLibrairies.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <random>

struct TypeAleatoireCleEntiere {
    uint32_t Cle;
    int32_t Valeur;
    double Montant;
};
TLX_RECORD(TypeAleatoireCleEntiere, Cle, Valeur, Montant)

namespace {

constexpr uint32_t Graine = 0x0C0FFEE5;
constexpr int NbSequences = 3000;
constexpr int NbEtapes = 30;
constexpr int ProfondeurMax = 6;
constexpr int NbSequencesEnMasse = 150;
constexpr int NbEtapesEnMasse = 20;

using Modele = std::map<uint32_t, TypeEssai>;
using Numeros = std::vector<uint32_t>;

int32_t ComparerIdent(void*, const void* A, const void* B, int32_t) {
    return Signe(Rec(A).Ident <=> Rec(B).Ident);
}

bool Egaux(const TypeEssai& A, const TypeEssai& B) {
    return A.Ident == B.Ident && A.Nom == B.Nom && A.Cle == B.Cle && A.Actif == B.Actif;
}

class XiAleatoire : public ::testing::Test {
protected:
    XiAleatoire() { OptionsLibrairies.xi.verifindexes = true; }
    ~XiAleatoire() override { OptionsLibrairies.xi.verifindexes = false; }

    int Sous(int n) { return int(FGen() % uint32_t(n)); }
    bool Chance(int pourcent) { return Sous(100) < pourcent; }

    // Small domains, so that unique keys collide and numbers are reused; in batches, large
    // ones, so that many articles live together.
    TypeEssai Aleatoire() {
        TypeEssai r;
        r.Ident = uint32_t(Sous(FEnMasse ? 1'000'000 : 40));
        r.Nom = u"n" + std::u16string(1, char16_t(u'A' + Sous(26)));
        if (FEnMasse) r.Nom += IntToStr(Sous(1'000'000));
        r.Cle = Sous(8);
        r.Actif = Chance(70);
        return r;
    }
    uint32_t NumeroAuHasard() { return uint32_t(Sous(int(t.NombreLogique()) + 2)); }

    // A unique key already held by another article than ASauf.
    bool Conflit(const TypeEssai& R, uint32_t ASauf) const {
        for (const auto& [n, r] : m)
            if (n != ASauf && (r.Nom == R.Nom || r.Ident == R.Ident)) return true;
        return false;
    }
    uint32_t NumeroAttendu() const {
        uint32_t n = 1;
        while (m.count(n)) ++n;
        return n;
    }
    void RechargerModele() {
        auto it = m.find(courant);
        if (it == m.end()) {
            courant = 0;
            fenetre = TypeEssai{};
        } else {
            fenetre = it->second;
        }
    }

    void Inserer() {
        const TypeEssai r = Aleatoire();
        const uint32_t attendu = Conflit(r, 0) ? 0 : NumeroAttendu();
        ASSERT_EQ(t.Ins(r), attendu);
        if (attendu) m[attendu] = r;
    }
    void Retirer(uint32_t n) {
        const bool attendu = m.count(n) != 0;
        ASSERT_EQ(t.Retirer(n), attendu);
        if (attendu) {
            m.erase(n);
            if (n == courant) RechargerModele();
        }
    }

    // Batches: many creations, removals of many articles in one of three orders, emptying.
    void EtapeEnMasse() {
        const int choix = Sous(100);
        if (choix < 15 && int(copies.size()) < ProfondeurMax) {
            t.OuvrirTransaction();
            copies.push_back(m);
        } else if (choix < 25 && !copies.empty()) {
            t.ValiderTransaction();
            copies.pop_back();
        } else if (choix < 32 && !copies.empty()) {
            t.AnnulerTransaction();
            m = copies.back();
            copies.pop_back();
            RechargerModele();
        } else if (choix < 55) {
            for (int i = 10 + Sous(150); i > 0; --i) ASSERT_NO_FATAL_FAILURE(Inserer());
        } else if (choix < 85) {
            Numeros numeros;
            for (const auto& [n, r] : m)
                if (Chance(70)) numeros.push_back(n);
            const int ordre = Sous(3);
            if (ordre == 1) std::reverse(numeros.begin(), numeros.end());
            if (ordre == 2) std::shuffle(numeros.begin(), numeros.end(), FGen);
            for (uint32_t n : numeros) ASSERT_NO_FATAL_FAILURE(Retirer(n));
        } else if (choix < 92) {
            t.Vider();
            m.clear();
            RechargerModele();
        } else {
            courant = NumeroAuHasard();
            t.G().Acceder(courant);
            RechargerModele();
        }
    }

    void Etape() {
        if (FEnMasse) return EtapeEnMasse();
        const int choix = Sous(100);
        if (choix < 12 && int(copies.size()) < ProfondeurMax) {
            t.OuvrirTransaction();
            copies.push_back(m);
        } else if (choix < 22 && !copies.empty()) {
            t.ValiderTransaction();
            copies.pop_back();
        } else if (choix < 30 && !copies.empty()) {
            t.AnnulerTransaction();
            m = copies.back();
            copies.pop_back();
            RechargerModele();
        } else if (choix < 55) {
            ASSERT_NO_FATAL_FAILURE(Inserer());
        } else if (choix < 75) {
            const uint32_t n = NumeroAuHasard();
            const TypeEssai r = Aleatoire();
            const bool attendu = m.count(n) && !Conflit(r, n);
            ASSERT_EQ(t.Rempl(n, r), attendu);
            if (attendu) {
                m[n] = r;
                if (n == courant) fenetre = r;
            }
        } else if (choix < 90) {
            ASSERT_NO_FATAL_FAILURE(Retirer(NumeroAuHasard()));
        } else if (choix < 99) {
            courant = NumeroAuHasard();
            t.G().Acceder(courant);
            RechargerModele();
        } else {
            t.Vider();
            m.clear();
            RechargerModele();
        }
    }

    void Verifier() {
        ASSERT_EQ(t.NombreArticles(), m.size());
        Numeros attendus;
        for (const auto& [n, r] : m) {
            attendus.push_back(n);
            ASSERT_TRUE(t.Existe(n)) << n;
            ASSERT_TRUE(Egaux(t.Lire(n), r)) << n;
        }
        Numeros lus;
        t.TousLesNumeros(lus);
        ASSERT_EQ(lus, attendus);
        Numeros libres;
        for (uint32_t n = 1; !m.empty() && n < m.rbegin()->first; ++n)
            if (!m.count(n)) libres.push_back(n);
        ASSERT_EQ(t.NumerosLibres().Items(), libres);

        VerifierOrdre(
            parNom, [](const TypeEssai& A, const TypeEssai& B) { return A.Nom < B.Nom; }, false);
        VerifierOrdre(
            parIdent, [](const TypeEssai& A, const TypeEssai& B) { return A.Ident < B.Ident; }, false);
        VerifierOrdre(
            actifsParCle, [](const TypeEssai& A, const TypeEssai& B) { return A.Cle < B.Cle; }, true);

        ASSERT_EQ(t.G().NumeroArticleCourant(), courant);
        ASSERT_TRUE(Egaux(t.G().Contenu, fenetre));
    }

    template <class Avant>
    void VerifierOrdre(TIndexXi* AIndex, Avant AAvant, bool AActifsSeuls) {
        std::vector<std::pair<TypeEssai, uint32_t>> tries;
        for (const auto& [n, r] : m)
            if (!AActifsSeuls || r.Actif) tries.push_back({r, n});
        std::stable_sort(tries.begin(), tries.end(),
                         [&](const auto& A, const auto& B) { return AAvant(A.first, B.first); });
        Numeros attendus, lus;
        for (const auto& e : tries) attendus.push_back(e.second);
        AIndex->NumerosDansOrdre(lus);
        ASSERT_EQ(lus, attendus) << ToUtf8(AIndex->ToString());
    }

    void Executer(int ANbSequences, int ANbEtapes) {
        for (int sequence = 0; sequence < ANbSequences; ++sequence) {
            SCOPED_TRACE(testing::Message() << "seed " << Graine << ", sequence " << sequence);
            for (int etape = 0; etape < ANbEtapes; ++etape) {
                SCOPED_TRACE(testing::Message() << "step " << etape);
                ASSERT_NO_FATAL_FAILURE(Etape());
                ASSERT_NO_FATAL_FAILURE(Verifier());
            }
            // Every begin is ended, each at random.
            while (!copies.empty()) {
                if (Chance(50)) {
                    t.ValiderTransaction();
                } else {
                    t.AnnulerTransaction();
                    m = copies.back();
                    RechargerModele();
                }
                copies.pop_back();
                ASSERT_NO_FATAL_FAILURE(Verifier());
            }
            ASSERT_FALSE(t.EnTransaction());
        }
    }

    bool FEnMasse = false;
    std::mt19937 FGen{Graine};
    TXiEssai t;
    TIndexEssai* parNom = IndexSur(&t, &ComparerNom, true);
    TIndexEssai* parIdent = IndexSur(&t, &ComparerIdent, true);
    TIndexEssai* actifsParCle = IndexFiltreActif(&t, &ComparerCle, false, false);
    Modele m;
    std::vector<Modele> copies;
    uint32_t courant = 0;
    TypeEssai fenetre{};
};

TEST_F(XiAleatoire, NestedTransactionsMatchTheModel) {
    Executer(NbSequences, NbEtapes);
}

TEST_F(XiAleatoire, BatchesInNestedLevelsMatchTheModel) {
    FEnMasse = true;
    Executer(NbSequencesEnMasse, NbEtapesEnMasse);
}

} // namespace

namespace {

using ModeleCleEntiere = std::map<uint32_t, TypeAleatoireCleEntiere>;

TEST(XiAleatoireCleEntiere, ReplacementsInNestedLevelsMatchTheModel) {
    std::mt19937 gen(Graine);
    auto sous = [&](uint32_t n) { return uint32_t(gen() % n); };
    TXi t(ClasseArticle<TypeAleatoireCleEntiere>());
    const String noms[] = {u"Cle"};
    auto* index = new TIndexComparaison_(
        &t, nullptr, DeclIndex(true),
        FournisseurChampsXi().ComparateurNoms(TypeInfo<TypeAleatoireCleEntiere>(), noms));
    ModeleCleEntiere m;
    std::vector<ModeleCleEntiere> copies;
    auto lire = [&](uint32_t n) { return *static_cast<const TypeAleatoireCleEntiere*>(t.RecordDe(n)); };
    auto verifier = [&] {
        ASSERT_EQ(t.NombreArticles(), m.size());
        std::vector<std::pair<uint32_t, uint32_t>> parCle;
        for (const auto& [n, r] : m) {
            ASSERT_TRUE(t.Existe(n)) << n;
            const TypeAleatoireCleEntiere lu = lire(n);
            ASSERT_TRUE(lu.Cle == r.Cle && lu.Valeur == r.Valeur && lu.Montant == r.Montant) << n;
            parCle.push_back({r.Cle, n});
        }
        std::sort(parCle.begin(), parCle.end());
        Numeros attendus, lus;
        for (const auto& [cle, n] : parCle) attendus.push_back(n);
        index->NumerosDansOrdre(lus);
        ASSERT_EQ(lus, attendus);
    };
    auto conflit = [&](uint32_t ACle, uint32_t ASauf) {
        return std::any_of(m.begin(), m.end(), [&](const auto& e) { return e.first != ASauf && e.second.Cle == ACle; });
    };
    auto annuler = [&] {
        t.AnnulerTransaction();
        m = copies.back();
        copies.pop_back();
    };
    for (int sequence = 0; sequence < 300; ++sequence) {
        SCOPED_TRACE(testing::Message() << "seed " << Graine << ", sequence " << sequence);
        for (int etape = 0; etape < 40; ++etape) {
            const uint32_t choix = sous(100);
            if (choix < 12 && copies.size() < 5) {
                t.OuvrirTransaction();
                copies.push_back(m);
            } else if (choix < 20 && !copies.empty()) {
                t.ValiderTransaction();
                copies.pop_back();
            } else if (choix < 28 && !copies.empty()) {
                annuler();
            } else if (choix < 45 || m.empty()) {
                const TypeAleatoireCleEntiere r{sous(60), int32_t(sous(5)), 0.5 * sous(4)};
                const uint32_t n = t.Inserer(&r);
                ASSERT_EQ(n != 0, !conflit(r.Cle, 0));
                if (n) m[n] = r;
            } else if (choix < 90) {
                auto it = std::next(m.begin(), sous(uint32_t(m.size())));
                TypeAleatoireCleEntiere r = it->second;
                if (sous(4) == 0)
                    r.Cle = sous(60);
                else
                    r.Valeur += 1;
                r.Montant = -r.Montant;
                const bool attendu = !conflit(r.Cle, it->first);
                ASSERT_EQ(t.Remplacer(it->first, &r), attendu);
                if (attendu) it->second = r;
            } else {
                auto it = std::next(m.begin(), sous(uint32_t(m.size())));
                ASSERT_TRUE(t.Retirer(it->first));
                m.erase(it);
            }
            ASSERT_NO_FATAL_FAILURE(verifier());
        }
        while (!copies.empty()) {
            if (sous(2)) {
                t.ValiderTransaction();
                copies.pop_back();
            } else {
                annuler();
            }
            ASSERT_NO_FATAL_FAILURE(verifier());
        }
    }
}

} // namespace
