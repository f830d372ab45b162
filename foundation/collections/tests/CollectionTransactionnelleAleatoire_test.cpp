// Random sequences of changes on a list, a set and a pointer list across nested levels,
// checked against a plain vector per collection and one copy of it per open level: a
// rolled-back level must give back exactly its copy, a committed level merges into the
// enclosing one (its changes then stand or fall with that level).

#include "foundation/collections/EnsembleTransactionnel.h"
#include "foundation/collections/ListeTransactionnelle.h"
#include "foundation/collections/tests/ListePointeursTest.h"
#include "foundation/rtl/Exceptions.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <vector>

namespace {

constexpr uint32_t Graine = 0x5EED2024;
constexpr int NbSequences = 4000;
constexpr int NbEtapes = 60;
constexpr int ProfondeurMax = 6;

class TAleatoire {
public:
    explicit TAleatoire(uint32_t AGraine) : FGen(AGraine) {}
    // In [0, n).
    int32_t Sous(int32_t n) { return int32_t(FGen() % uint32_t(n)); }
    bool Chance(int32_t pourcent) { return Sous(100) < pourcent; }

private:
    std::mt19937 FGen;
};

// Few distinct values, so that duplicates, RemoveAll and failed Adds happen; some above 2^31
// for the set's unsigned order.
uint32_t ValeurCardinal(TAleatoire& r) {
    static const uint32_t extremes[] = {0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFEu, 0xFFFFFFFFu};
    return r.Chance(15) ? extremes[r.Sous(4)] : uint32_t(r.Sous(24));
}

TArticleTest g_articles[16];
PArticleTest ValeurPointeur(TAleatoire& r) {
    return r.Chance(10) ? nullptr : &g_articles[r.Sous(16)];
}

uint32_t Valeur(TAleatoire& r, uint32_t*) {
    return ValeurCardinal(r);
}
PArticleTest Valeur(TAleatoire& r, PArticleTest*) {
    return ValeurPointeur(r);
}

// A collection, its model and one copy of the model per open level.
template <class C, class V>
struct TSuivi {
    C Coll;
    std::vector<V> Modele;
    std::vector<std::vector<V>> Copies;

    void Ouvrir() {
        Coll.InitTrans();
        Copies.push_back(Modele);
    }
    void Valider() {
        Coll.Commit();
        Copies.pop_back();
    }
    void Annuler() {
        Coll.Rollback();
        Modele = Copies.back();
        Copies.pop_back();
    }
    // What differs, or empty.
    std::string Ecart() const {
        std::ostringstream o;
        if (Coll.Items() != Modele)
            o << "content differs (count " << Coll.Count() << ", expected " << Modele.size() << ")";
        const TJournalRollback* j = Coll.Journal();
        if (Copies.empty() != (j == nullptr))
            o << (j ? "journal outside any level" : "no journal inside a level");
        else if (j && (j->NbTrans() != int32_t(Copies.size()) || j->NbBackups() > j->NbTrans()))
            o << "journal has " << j->NbTrans() << " levels and " << j->NbBackups() << " backups, expected "
              << Copies.size() << " levels";
        return o.str();
    }
};

// Changes of a list (cardinal or pointer); V is its element type.
template <class C, class V>
void ChangerListe(TSuivi<C, V>& s, TAleatoire& r, std::ostream& trace) {
    auto& m = s.Modele;
    const int32_t n = int32_t(m.size());
    const V v = Valeur(r, static_cast<V*>(nullptr));
    switch (r.Sous(n == 0 ? 3 : 10)) {
    case 0: {
        const int32_t pos = r.Sous(n + 1);
        trace << "Insert(" << pos << ") ";
        s.Coll.Insert(pos, v);
        m.insert(m.begin() + pos, v);
        break;
    }
    case 1: {
        if (!r.Chance(10)) {
            trace << "Append ";
            s.Coll.Append(v);
            m.push_back(v);
            break;
        }
        std::vector<V> valeurs(size_t(r.Sous(40)));
        for (V& x : valeurs) x = Valeur(r, static_cast<V*>(nullptr));
        trace << "Assign(" << valeurs.size() << ") ";
        s.Coll.Assign(std::span<const V>(valeurs));
        m = valeurs;
        break;
    }
    case 2:
        if (r.Chance(50)) {
            trace << "Clear ";
            s.Coll.Clear();
            m.clear();
        } else {
            for (int i = r.Sous(25); i > 0; --i) { // enough to make the storage grow
                const V x = Valeur(r, static_cast<V*>(nullptr));
                s.Coll.Append(x);
                m.push_back(x);
            }
            trace << "Appends ";
        }
        break;
    case 3:
    case 4: {
        const int32_t pos = r.Sous(n);
        trace << "Delete(" << pos << ") ";
        EXPECT_EQ(s.Coll.Delete(pos), m[size_t(pos)]);
        m.erase(m.begin() + pos);
        break;
    }
    case 5:
    case 6: {
        const int32_t p1 = r.Sous(n), p2 = r.Sous(n);
        trace << "MovePos(" << p1 << "," << p2 << ") ";
        s.Coll.MovePos(p1, p2);
        const V x = m[size_t(p1)];
        m.erase(m.begin() + p1);
        m.insert(m.begin() + p2, x);
        break;
    }
    default: {
        const int32_t pos = r.Sous(n);
        trace << "SetVal(" << pos << ") ";
        s.Coll.SetVal(pos, v);
        m[size_t(pos)] = v;
        break;
    }
    }
}

void ChangerListeCardinal(TSuivi<TListe_Transactionnelle, uint32_t>& s, TAleatoire& r, std::ostream& trace) {
    if (r.Chance(85)) return ChangerListe(s, r, trace);
    const uint32_t v = ValeurCardinal(r);
    trace << "RemoveAll(" << v << ") ";
    const auto avant = s.Modele.size();
    s.Modele.erase(std::remove(s.Modele.begin(), s.Modele.end(), v), s.Modele.end());
    EXPECT_EQ(s.Coll.RemoveAll(v), int32_t(avant - s.Modele.size()));
}

void ChangerEnsemble(TSuivi<TEnsemble_Transactionnel, uint32_t>& s, TAleatoire& r, std::ostream& trace) {
    auto& m = s.Modele;
    const uint32_t v = ValeurCardinal(r);
    const auto it = std::lower_bound(m.begin(), m.end(), v);
    const bool present = it != m.end() && *it == v;
    EXPECT_EQ(s.Coll.Contains(v), present);
    EXPECT_EQ(s.Coll.Find(v), present ? int32_t(it - m.begin()) : -int32_t(m.size() + 1));
    const int32_t choix = r.Sous(20);
    if (choix < 9) {
        trace << "Add(" << v << ") ";
        EXPECT_EQ(s.Coll.Add(v), !present);
        if (!present) m.insert(it, v);
    } else if (choix < 16) {
        trace << "Remove(" << v << ") ";
        EXPECT_EQ(s.Coll.Remove(v), present);
        if (present) m.erase(it);
    } else if (choix < 17) {
        trace << "Clear ";
        s.Coll.Clear();
        m.clear();
    } else {
        std::vector<uint32_t> valeurs(size_t(r.Sous(30)));
        for (uint32_t& x : valeurs) x = ValeurCardinal(r);
        std::sort(valeurs.begin(), valeurs.end());
        const bool desordre = valeurs.size() > 1 && valeurs.front() != valeurs.back() && r.Chance(20);
        if (desordre) std::reverse(valeurs.begin(), valeurs.end());
        trace << "AssignSorted(" << valeurs.size() << (desordre ? ", unsorted) " : ") ");
        if (desordre) {
            EXPECT_THROW(s.Coll.AssignSorted(valeurs), ERangeError);
            m.clear();
        } else {
            s.Coll.AssignSorted(valeurs);
            m = valeurs;
            m.erase(std::unique(m.begin(), m.end()), m.end());
        }
    }
}

TEST(CollectionTransactionnelleAleatoire, NiveauxImbriques) {
    int64_t nbRollbacks = 0, nbCommits = 0;
    for (int seq = 0; seq < NbSequences; ++seq) {
        TAleatoire r(Graine + uint32_t(seq));
        TSuivi<TListe_Transactionnelle, uint32_t> liste;
        TSuivi<TEnsemble_Transactionnel, uint32_t> ensemble;
        TSuivi<TListePointeursTest, PArticleTest> pointeurs;
        std::ostringstream trace;
        int32_t profondeur = 0;

        auto verifier = [&](const char* quand) {
            std::string ecart = liste.Ecart();
            const char* nom = "list";
            if (ecart.empty()) ecart = ensemble.Ecart(), nom = "set";
            if (ecart.empty()) ecart = pointeurs.Ecart(), nom = "pointer list";
            if (ecart.empty() && !::testing::Test::HasFailure()) return true;
            ADD_FAILURE() << "seed " << Graine << ", sequence " << seq << " (generator seeded with "
                          << Graine + seq << "), after " << quand << ": " << nom << ": " << ecart
                          << "\n  steps: " << trace.str();
            return false;
        };
        auto fermer = [&](bool annuler) {
            trace << (annuler ? "| Rollback | " : "| Commit | ");
            annuler ? liste.Annuler() : liste.Valider();
            annuler ? ensemble.Annuler() : ensemble.Valider();
            annuler ? pointeurs.Annuler() : pointeurs.Valider();
            --profondeur;
            annuler ? ++nbRollbacks : ++nbCommits;
            return verifier(annuler ? "Rollback" : "Commit");
        };

        for (int etape = 0; etape < NbEtapes; ++etape) {
            const int32_t choix = r.Sous(100);
            if (choix < 12 && profondeur < ProfondeurMax) {
                trace << "| InitTrans | ";
                liste.Ouvrir();
                ensemble.Ouvrir();
                pointeurs.Ouvrir();
                ++profondeur;
            } else if (choix < 24 && profondeur > 0) {
                if (!fermer(choix < 18)) return;
            } else {
                switch (r.Sous(3)) {
                case 0:
                    trace << "L.";
                    ChangerListeCardinal(liste, r, trace);
                    break;
                case 1:
                    trace << "E.";
                    ChangerEnsemble(ensemble, r, trace);
                    break;
                default:
                    trace << "P.";
                    ChangerListe(pointeurs, r, trace);
                    break;
                }
                if (!verifier("a change")) return;
            }
        }
        while (profondeur > 0)
            if (!fermer(r.Chance(50))) return;
    }
    // The draw really exercised both ways of closing a level.
    EXPECT_GT(nbRollbacks, NbSequences);
    EXPECT_GT(nbCommits, NbSequences);
}

// Long lists worked mostly at their front (the first element taken, put back, runs of
// insertions before the others), where storage keeps room ahead of the elements; mixed with
// appends that fill the block, deletions in the back half, Clear (whose block the journal
// keeps) and Grow.
template <class C, class V>
void ChangerTete(TSuivi<C, V>& s, TAleatoire& r, std::ostream& trace) {
    auto& m = s.Modele;
    const int32_t n = int32_t(m.size());
    const int32_t fois = 1 + r.Sous(60);
    switch (r.Sous(n == 0 ? 2 : 8)) {
    case 0:
        trace << "Insert(0)x" << fois << " ";
        for (int32_t i = 0; i < fois; ++i) {
            const V v = Valeur(r, static_cast<V*>(nullptr));
            s.Coll.Insert(0, v);
            m.insert(m.begin(), v);
        }
        break;
    case 1:
        trace << "Append x" << fois << " ";
        for (int32_t i = 0; i < fois; ++i) {
            const V v = Valeur(r, static_cast<V*>(nullptr));
            s.Coll.Append(v);
            m.push_back(v);
        }
        break;
    case 2:
    case 3:
        trace << "Delete(0)x" << std::min(fois, n) << " ";
        for (int32_t i = 0; i < fois && !m.empty(); ++i) {
            EXPECT_EQ(s.Coll.Delete(0), m.front());
            m.erase(m.begin());
        }
        break;
    case 4: {
        const int32_t pos = r.Sous(n);
        const V v = Valeur(r, static_cast<V*>(nullptr));
        trace << "Insert(" << pos << ") ";
        s.Coll.Insert(pos, v);
        m.insert(m.begin() + pos, v);
        break;
    }
    case 5: {
        const int32_t pos = r.Sous(n);
        trace << "Delete(" << pos << ") ";
        EXPECT_EQ(s.Coll.Delete(pos), m[size_t(pos)]);
        m.erase(m.begin() + pos);
        break;
    }
    case 6: {
        const int32_t longueur = n + r.Sous(40);
        trace << "Grow(" << longueur << ") ";
        s.Coll.Grow(longueur);
        break;
    }
    default:
        if (r.Chance(70)) return ChangerListe(s, r, trace);
        trace << "Clear ";
        s.Coll.Clear();
        m.clear();
        break;
    }
}

TEST(CollectionTransactionnelleAleatoire, TravailEnTeteDeListe) {
    for (int seq = 0; seq < NbSequences / 4; ++seq) {
        TAleatoire r(Graine + 1'000'000 + uint32_t(seq));
        TSuivi<TListe_Transactionnelle, uint32_t> liste;
        TSuivi<TListePointeursTest, PArticleTest> pointeurs;
        std::ostringstream trace;
        int32_t profondeur = 0;

        auto verifier = [&](const char* quand) {
            std::string ecart = liste.Ecart();
            const char* nom = "list";
            if (ecart.empty()) ecart = pointeurs.Ecart(), nom = "pointer list";
            if (ecart.empty() && !::testing::Test::HasFailure()) return true;
            ADD_FAILURE() << "sequence " << seq << ", after " << quand << ": " << nom << ": " << ecart
                          << "\n  steps: " << trace.str();
            return false;
        };
        auto fermer = [&](bool annuler) {
            trace << (annuler ? "| Rollback | " : "| Commit | ");
            annuler ? liste.Annuler() : liste.Valider();
            annuler ? pointeurs.Annuler() : pointeurs.Valider();
            --profondeur;
            return verifier(annuler ? "Rollback" : "Commit");
        };

        for (int etape = 0; etape < NbEtapes; ++etape) {
            const int32_t choix = r.Sous(100);
            if (choix < 10 && profondeur < ProfondeurMax) {
                trace << "| InitTrans | ";
                liste.Ouvrir();
                pointeurs.Ouvrir();
                ++profondeur;
            } else if (choix < 20 && profondeur > 0) {
                if (!fermer(choix < 16)) return;
            } else {
                if (r.Chance(50)) {
                    trace << "L.";
                    ChangerTete(liste, r, trace);
                } else {
                    trace << "P.";
                    ChangerTete(pointeurs, r, trace);
                }
                if (!verifier("a change")) return;
            }
        }
        while (profondeur > 0)
            if (!fermer(r.Chance(50))) return;
    }
}

} // namespace
