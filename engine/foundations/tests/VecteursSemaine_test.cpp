#include "engine/foundations/ListeVecteursSemaine.h"
#include "engine/tests/SemainesEssai.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

TypeDomaine Semaines(std::initializer_list<uint32_t> ASemaines) { return SemainesEssai(ASemaines); }
TypeDomaine Intervalle(uint32_t ADebut, uint32_t AFin) {
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}
// Weeks 53 to 55 and bit 0 exist in a week set from outside; they never name a week.
const TypeDomaine CHorsAnnee = TypeDomaine::DepuisBits(uint64_t(0x7) << 53 | 1);

} // namespace

TEST(VecteurSemaine, NewVectorAndEmptyFilterAnswerTheStartValues) {
    const TVecteurSemaineCardinal c;
    const TVecteurSemaineInteger i;
    EXPECT_EQ(c.GetValeurMax(CDomainePlein), 0u);
    EXPECT_EQ(c.OuEstEgal(0), CDomainePlein);
    EXPECT_EQ(c.GetValeurMax(CDomaineVide), 0u);
    EXPECT_EQ(c.GetValeurMin(CDomaineVide), 4294967295u);
    EXPECT_EQ(i.GetValeurMax(CDomaineVide), INT32_MIN);
    EXPECT_EQ(i.GetValeurMin(CDomaineVide), INT32_MAX);
    // Only weeks 0 and 53-55 in the filter: as empty.
    EXPECT_EQ(i.GetValeurMin(CHorsAnnee), INT32_MAX);
}

TEST(VecteurSemaine, ValeurHomogene) {
    TVecteurSemaineInteger v;
    v.SetValeurs(Intervalle(10, 20), 4);
    v.SetValeur(15, 5);
    struct Cas {
        const char* Nom;
        TypeDomaine Filtre;
        bool Homogene;
        int32_t Valeur;
    } cas[] = {
        {"empty filter", CDomaineVide, true, 0},
        {"one week", Semaines({15}), true, 5},
        {"same values", Intervalle(10, 14), true, 4},
        {"differs later: first week's value", Intervalle(12, 18), false, 4},
        {"weeks beyond the year ignored", Semaines({15}) + CHorsAnnee, true, 5},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        int32_t val = -1;
        EXPECT_EQ(v.ValeurHomogene(c.Filtre, val), c.Homogene);
        EXPECT_EQ(val, c.Valeur);
    }
}

TEST(VecteurSemaine, OpererVecteurStopsAtWeek52AndKeepsToTheFilter) {
    TVecteurSemaineCardinal v;
    const std::vector<uint32_t> source(10, 3);
    v.OpererVecteur(opAjouter, source, CDomainePlein, 48);
    EXPECT_EQ(v.OuEstEgal(3), Intervalle(48, 52));
    EXPECT_EQ(v.GetValeur(47), 0u);

    TVecteurSemaineCardinal f;
    const std::vector<uint32_t> rang{1, 2, 3, 4, 5};
    f.OpererVecteur(opAjouter, rang, Semaines({2, 4, 30}) + CHorsAnnee, 2); // week w takes source[w - 2]
    EXPECT_EQ(f.GetValeur(2), 1u);
    EXPECT_EQ(f.GetValeur(3), 0u);
    EXPECT_EQ(f.GetValeur(4), 3u);
    EXPECT_EQ(f.OuEstPlusGrand(0), Semaines({2, 4}));

    f.OpererVecteur(opAjouter, rang, CDomainePlein, 53); // beyond the year: nothing
    f.OpererScalaire(opAjouter, 7, CDomaineVide);
    EXPECT_EQ(f.OuEstPlusGrand(0), Semaines({2, 4}));

    f.OpererScalaire(opMultiplier, 10, CDomainePlein, 3); // from week 3 on
    EXPECT_EQ(f.GetValeur(2), 1u);
    EXPECT_EQ(f.GetValeur(4), 30u);
}

TEST(VecteurSemaine, ArithmeticWrapsAndComparisonsFollowSignedness) {
    TVecteurSemaineCardinal c;
    c.Decrementer(uint8_t(1), 1);
    EXPECT_EQ(c.GetValeur(1), 4294967295u);
    c.GarderMin(uint32_t(7)); // unsigned: the wrapped value is the largest
    EXPECT_EQ(c.GetValeur(1), 7u);
    EXPECT_EQ(c.GetValeur(2), 0u);

    TVecteurSemaineInteger i, source;
    i.SetValeur(1, -3);
    source.SetValeur(1, -5);
    i.GarderMax(source);
    EXPECT_EQ(i.GetValeur(1), -3);
    i.SetValeur(2, INT32_MAX);
    i.Incrementer(Semaines({2}), 1);
    EXPECT_EQ(i.GetValeur(2), INT32_MIN);
    i.SetValeur(3, 0x10000);
    i.Multiplier(0x10000); // low 32 bits
    EXPECT_EQ(i.GetValeur(3), 0);
    EXPECT_EQ(i.GetValeur(1), -3 * 0x10000);
}

TEST(VecteurSemaine, OperationsUnderAFilter) {
    TVecteurSemaineInteger v, s;
    v.SetValeurs(CDomainePlein, 5);
    s.SetValeurs(Intervalle(1, 26), 2);
    s.SetValeurs(Intervalle(27, 52), 9);

    TVecteurSemaineInteger a = v;
    a.Ajouter(s, Semaines({1, 27}));
    EXPECT_EQ(a.GetValeur(1), 7);
    EXPECT_EQ(a.GetValeur(27), 14);
    EXPECT_EQ(a.GetValeur(2), 5);
    a.Soustraire(s);
    EXPECT_EQ(a.GetValeur(1), 5);
    EXPECT_EQ(a.GetValeur(2), 3);

    TVecteurSemaineInteger m = v;
    m.GarderMin(s, Intervalle(1, 30));
    EXPECT_EQ(m.OuEstEgal(2), Intervalle(1, 26));
    EXPECT_EQ(m.OuEstEgal(5), Intervalle(27, 52));
    m.GarderMax(s);
    EXPECT_EQ(m.OuEstPlusGrand(v), Intervalle(27, 52));
    EXPECT_EQ(m.OuEstPlusPetit(v), Intervalle(1, 26));
    m.GarderMax(int32_t(3), Semaines({1}));
    EXPECT_EQ(m.GetValeur(1), 3);
    EXPECT_EQ(m.GetValeurMax(Intervalle(1, 26)), 3);
    EXPECT_EQ(m.GetValeurMin(Intervalle(1, 30)), 2);
    EXPECT_EQ(m.OuEstPlusPetit(3), Intervalle(2, 26));

    TVecteurSemaineInteger p;
    p.SetValeur(5, 5);
    p.SetValeur(6, 6);
    EXPECT_EQ(p.OuEstPlusGrand(5), Semaines({6}));
    p.Vider();
    EXPECT_EQ(p.OuEstEgal(0), CDomainePlein);
}

TEST(ListeVecteursSemaine, AppliesEachOperationToEveryVector) {
    TListeVecteursSemaineInteger l(3), autre(4);
    EXPECT_EQ(l.NbVecteurs(), 3);
    for (int32_t n = 0; n < 4; ++n) autre.GetVecteur(n).SetValeurs(CDomainePlein, n + 1);
    l.Ajouter(autre); // vector N with vector N
    EXPECT_EQ(l.GetVecteur(2).GetValeur(10), 3);
    l.Incrementer(Semaines({10}), 10);
    l.Multiplier(2);
    EXPECT_EQ(l.GetVecteur(0).GetValeur(10), 22);
    EXPECT_EQ(l.GetVecteur(0).GetValeur(11), 2);
    l.Soustraire(autre.GetVecteur(0)); // the same vector from each
    l.Decrementer(Semaines({11}), 1);
    EXPECT_EQ(l.GetVecteur(1).GetValeur(11), 2);
    l.Soustraire(autre);
    EXPECT_EQ(l.GetVecteur(2).GetValeur(12), 2);
    l.Vider();
    for (int32_t n = 0; n < 3; ++n) EXPECT_EQ(l.GetVecteur(n).OuEstEgal(0), CDomainePlein);

    TVecteursSemaineCardinal c(0);
    c.Ajouter(TVecteurSemaineCardinal{});
    EXPECT_EQ(c.NbVecteurs(), 0);
}
