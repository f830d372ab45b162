#include "queries/notes/RequetesCalculMoyenne.h"

#include "data/settings/ParametresBrv_Notation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

using namespace Type_Arrondi;

namespace {

constexpr uint16_t Absent = 0xFFFD, Dispense = 0xFFFC, Vide = 0xFFFF, SansNote = 0xFFFE;

constexpr uint16_t N(uint32_t AEntier, uint32_t ACentiemes = 0) {
    return uint16_t(AEntier * 256 + ACentiemes);
}

// One mark as the tests describe it; the defaults are an ordinary mark of coefficient 1 on 20.
struct NoteEssai {
    uint16_t Note;
    uint16_t Coefficient = N(1);
    uint16_t Bareme = N(20);
    bool Facultative = false;
    bool Bonus = false;
    bool SiSuperieure = false;
    bool Ramener = false;
};

class CalculMoyenneEssai : public ::testing::Test {
protected:
    void SetUp() override { FNotation.Initialiser(); }

    TypeTableauDeNotes Tableau(const std::vector<NoteEssai>& ANotes) const {
        TypeTableauDeNotes t;
        for (const NoteEssai& n : ANotes)
            FCalcul.AjouterNote(n.Note, n.Coefficient, n.Facultative, n.Bonus, n.SiSuperieure, n.Bareme, n.Ramener, t);
        return t;
    }

    TParametresNotation FNotation;
    TRequetesCalculMoyenne FCalcul{&FNotation};
};

TEST_F(CalculMoyenneEssai, AjouterNoteCompteChaqueGenreEtGrandit) {
    const TypeTableauDeNotes t = Tableau({{N(12)}, {N(8), N(2), N(10)}, {Absent, N(3)}, {N(15), N(1), N(20), true},
                                          {N(14), N(1), N(20), false, true}, {N(13), N(1), N(20), true, true}});
    EXPECT_EQ(t.NombreTotalNotes, 6);
    EXPECT_EQ(t.NombreMaxNotes, 10);
    EXPECT_EQ(t.NombreNotes, 2);
    EXPECT_EQ(t.NombreNotesFacultativesNotes, 2);
    EXPECT_EQ(t.NombreNotesFacultativesBonus, 2);
    EXPECT_EQ(t.NombreNotesSurBaremeAutreQue20, 1);
    EXPECT_EQ(t.Coefficient(3), 0) << "a code carries no coefficient";
    EXPECT_EQ(t.Bareme(2), N(10));
}

TEST_F(CalculMoyenneEssai, Arrondir) {
    const struct {
        uint16_t Note;
        TypeArrondi Regle;
        uint16_t Attendu;
    } cas[] = {
        {N(12, 1), DemiPointSuperieur, N(12, 50)},   {N(12, 50), DemiPointSuperieur, N(12, 50)},
        {N(12, 50), PointLePlusProche, N(13)},       {N(12, 49), PointLePlusProche, N(12)},
        {N(12, 1), PointSuperieur, N(13)},           {N(12, 1), DixiemePointSuperieur, N(12, 10)},
        {N(12, 25), DemiPointLePlusProche, N(12, 50)}, {N(12, 24), DemiPointLePlusProche, N(12)},
        {N(12, 45), DixiemePointLePlusProche, N(12, 50)}, {N(12, 37), PasDArrondi, N(12, 37)},
        {N(19, 99), PointSuperieur, N(20)},          {N(19, 80), PointLePlusProche, N(20)},
        {N(25), PasDArrondi, N(20)},                 {N(19, 76), DemiPointLePlusProche, N(20)},
        {Absent, PointSuperieur, Absent},            {SansNote, DemiPointSuperieur, SansNote},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.Note << " rule " << int(c.Regle));
        EXPECT_EQ(FCalcul.Arrondir(c.Note, c.Regle), c.Attendu);
    }
}

TEST_F(CalculMoyenneEssai, MaximumEtDemiBaremes) {
    EXPECT_EQ(FCalcul.NoteMaximale(), N(20));
    EXPECT_EQ(FCalcul.DemiNoteMaximale(), N(10));
    EXPECT_EQ(FCalcul.DemiBareme(N(7)), N(3, 50));
    FNotation.SetBaremeServiceNotation(N(10) | 0x50000);
    EXPECT_EQ(FCalcul.NoteMaximale(), N(10)) << "only the low 16 bits";
    EXPECT_EQ(FCalcul.Arrondir(N(12), PasDArrondi), N(10));
}

TEST_F(CalculMoyenneEssai, CasParticuliers) {
    const struct {
        const char* Nom;
        std::vector<NoteEssai> Notes;
        bool Regles;
        uint16_t Attendu;
    } cas[] = {
        {"empty", {}, false, SansNote},
        {"7 on 10 beside marks on 20 weighs 10", {{N(7), N(1), N(10)}, {N(14)}}, false, N(14)},
        {"two absences", {{Absent}, {Absent}}, false, Absent},
        {"absence and exemption", {{Absent}, {Dispense}}, false, SansNote},
        {"blank gives way to absence", {{Vide}, {Absent}}, true, Absent},
        {"all coefficients 0", {{N(12), 0}, {N(14), 0}}, true, SansNote},
        {"optional mark equal to the average is left out", {{N(10)}, {N(14)}, {N(12), N(1), N(20), true}}, true,
         N(12)},
        {"optional mark above the average counts", {{N(10)}, {N(14)}, {N(18), N(1), N(20), true}}, true, N(14)},
        {"bonus of 12 adds 2 points", {{N(10)}, {N(14)}, {N(12), N(1), N(20), false, true}}, true, N(13)},
        {"bonus at half its scale adds nothing", {{N(10)}, {N(14)}, {N(10), N(1), N(20), false, true}}, true,
         N(12)},
        {"bonus alone counts as a mark", {{N(12), N(1), N(20), false, true}, {N(16), N(1), N(20), false, true}},
         true, N(14)},
        {"above-half rule drops a low mark", {{N(8), N(1), N(20), false, false, true}, {N(14)}}, true, N(14)},
        {"one mark under half with the rule", {{N(8), N(1), N(20), false, false, true}}, true, SansNote},
        {"one mark under half without rules", {{N(8), N(1), N(20), false, false, true}}, false, N(8)},
        {"one mark on 10 is brought to 20", {{N(7), N(1), N(10)}}, false, N(14)},
        {"coefficient under 1 applies after scaling",
         {{N(0, 1), N(0, 50), N(10), false, false, false, true}, {N(0), N(0, 50)}}, true, N(0, 1)},
        {"a mark both optional and bonus is one mark",
         {{N(10)}, {N(16), N(1), N(20), true, true}}, false, N(13)},
        {"bonus above the maximum is cut to it", {{N(20)}, {N(20), N(1), N(20), false, true}}, true, N(20)},
        {"bonus past what a mark word holds", {{N(20), N(0, 10)}, {N(20), N(20), N(20), false, true}}, true, N(20)},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(FCalcul.Moyenne(Tableau(c.Notes), c.Regles, N(1), N(1), PasDArrondi), c.Attendu);
    }
}

TEST_F(CalculMoyenneEssai, CoefficientsDeLaMeilleureEtDeLaPireNote) {
    // 8, 12 and 16: the best counts twice, the worst half: (16*2 + 12 + 8*0.5) / 3.5.
    const TypeTableauDeNotes t = Tableau({{N(8)}, {N(16)}, {N(12)}});
    EXPECT_EQ(FCalcul.Moyenne(t, true, N(2), N(0, 50), PasDArrondi), N(13, 71));
    EXPECT_EQ(FCalcul.Moyenne(t, false, N(2), N(0, 50), PasDArrondi), N(12)) << "no rules, no coefficients";
}

TEST_F(CalculMoyenneEssai, Ecarts) {
    const TypeTableauDeNotes t = Tableau({{N(8)}, {N(12)}, {N(15)}, {N(18)}, {Absent}});
    uint16_t haut = 1, bas = 1;
    FCalcul.Ecarts(t, haut, bas, N(12), PasDArrondi);
    EXPECT_EQ(haut, N(4, 50));
    EXPECT_EQ(bas, N(4));
    FCalcul.Ecarts(t, haut, bas, N(12), PointSuperieur);
    EXPECT_EQ(haut, N(5));
    FCalcul.Ecarts(t, haut, bas, Absent, PasDArrondi);
    EXPECT_EQ(haut + bas, 0) << "a code as reference";
    FCalcul.Ecarts(Tableau({{N(12), N(1), N(20), true}}), haut, bas, N(10), PasDArrondi);
    EXPECT_EQ(haut + bas, 0) << "no ordinary mark";
}

// A straightforward model of the average and of the deviations, in exact integer arithmetic on
// hundredths, checked on random sets whose products and scalings are exact in hundredths
// (marks in multiples of 0.08, coefficients 0, 0.5, 1, 2 or 3, scales 10, 20 or 40), so that
// the model and the words must agree to the hundredth.
namespace modele {

constexpr int64_t M = 2000;

struct Note {
    uint16_t Mot;
    int64_t m, c, s;
    bool Fac, Bon, Sup, Ram;
    bool Numerique() const { return EstNoteNumerique(Mot); }
};

uint16_t EnMot(int64_t ACentiemes) {
    return uint16_t((ACentiemes / 100) * 256 + ACentiemes % 100);
}
// Numerator over denominator, in hundredths, halves up; -2 for a zero denominator.
int64_t Quotient(int64_t ANum, int64_t ADen) {
    if (ADen == 0) return -2;
    return (2 * ANum + ADen) / (2 * ADen);
}
int64_t Arrondi(int64_t h, TypeArrondi r) {
    switch (r) {
    case DemiPointSuperieur: return (h + 49) / 50 * 50;
    case PointSuperieur: return (h + 99) / 100 * 100;
    case DixiemePointSuperieur: return (h + 9) / 10 * 10;
    case DemiPointLePlusProche: return (h + 25) / 50 * 50;
    case PointLePlusProche: return (h + 50) / 100 * 100;
    case DixiemePointLePlusProche: return (h + 5) / 10 * 10;
    default: return h;
    }
}
uint16_t Finir(int64_t h, TypeArrondi r) {
    if (h < 0) return uint16_t(h);
    h = Arrondi(h, r);
    return EnMot(h > M ? M : h);
}

bool Ordinaire(const Note& n) {
    return n.Numerique() && !n.Fac && !n.Bon;
}
bool AvecOrdinaire(const std::vector<Note>& W) {
    for (const Note& n : W)
        if (Ordinaire(n)) return true;
    return false;
}
bool AutreBareme(const std::vector<Note>& W) {
    for (const Note& n : W)
        if (n.s != M) return true;
    return false;
}

// The average of a working set: the marks as fractions of their scale, weighted.
int64_t Moyenne(const std::vector<Note>& W, bool ASurBaremes) {
    const bool bonusPossible = AvecOrdinaire(W);
    int64_t num = 0, poids = 0, coefs = 0;
    for (const Note& n : W) {
        if (!n.Numerique()) continue;
        int64_t m = n.m;
        const bool bonus = n.Bon && bonusPossible;
        if (bonus) {
            if (m <= n.s / 2) continue;
            m -= n.s / 2;
        }
        num += m * n.c * (n.Ram ? 2 * M / n.s : 2); // twice the points, in ten-thousandths
        if (!bonus) {
            poids += (n.Ram ? M : n.s) * n.c;
            coefs += n.c;
        }
    }
    return ASurBaremes ? Quotient(num * M, 2 * poids) : Quotient(num, 2 * coefs);
}

void AppliquerExtremes(std::vector<Note>& W, int64_t AMeilleure, int64_t APire) {
    if (!AvecOrdinaire(W)) return;
    const bool ratios = AutreBareme(W);
    for (const auto& [meilleure, facteur] : {std::pair{true, AMeilleure}, std::pair{false, APire}}) {
        if (facteur == 100) continue;
        Note* choisie = nullptr;
        int64_t cle = 0;
        for (Note& n : W) {
            if (!n.Numerique() || (n.Bon && AvecOrdinaire(W))) continue;
            const int64_t v = ratios ? Quotient(n.m * 100, n.s) : n.m;
            const bool mieux = !choisie || (meilleure ? v > cle : v < cle) || (v == cle && n.c > choisie->c);
            if (mieux) {
                choisie = &n;
                cle = v;
            }
        }
        if (choisie) choisie->c = choisie->c * facteur / 100;
    }
}

bool SousLaMoitie(const Note& n, int64_t ADemi) {
    return n.Sup && n.Numerique() && n.m <= ADemi;
}

uint16_t Calculer(const std::vector<Note>& N, bool ARegles, int64_t AMeilleure, int64_t APire, TypeArrondi r) {
    const bool surBaremes = AutreBareme(N);
    if (N.empty()) return SansNote;
    if (N.size() == 1) {
        const Note& n = N[0];
        const int64_t demi = surBaremes ? n.s / 2 : M / 2;
        if (ARegles && SousLaMoitie(n, demi)) return SansNote;
        if (!n.Numerique()) return n.Mot;
        const int64_t h = surBaremes ? Quotient(n.m * M, n.s) : n.m;
        return ARegles ? Finir(h, r) : EnMot(h);
    }
    int64_t ordinaires = 0, facultatives = 0, bonus = 0, numeriques = 0, somme = 0, baremes = 0;
    for (const Note& n : N) {
        if (!n.Numerique()) continue;
        ++numeriques;
        somme += n.m;
        baremes += n.s;
        ordinaires += !n.Fac && !n.Bon;
        facultatives += n.Fac;
        bonus += n.Bon;
    }
    if (numeriques == 0) {
        uint16_t code = SansNote;
        for (const Note& n : N) {
            if (n.Mot == SansNote || n.Mot == code) continue;
            if (code == Vide || code == SansNote) code = n.Mot;
            else if (n.Mot != Vide) return SansNote;
        }
        return code;
    }
    if (!ARegles) return EnMot(surBaremes ? Quotient(somme * M, baremes) : Quotient(somme, numeriques));
    auto demi = [](const Note& n) { return n.Numerique() ? n.s / 2 : -1; };
    auto depasse = [&](const Note& n) { return !n.Numerique() || n.m > demi(n); };
    std::vector<Note> W;
    int64_t A;
    if (ordinaires > 0) {
        for (const Note& n : N)
            if (!n.Fac && !n.Bon && !(n.Sup && !depasse(n))) W.push_back(n);
        AppliquerExtremes(W, AMeilleure, APire);
        if (bonus > 0)
            for (const Note& n : N)
                if (n.Bon && depasse(n)) W.push_back(n);
        A = Moyenne(W, surBaremes);
        if (facultatives > 0) {
            std::vector<Note> ajoutees;
            for (const Note& n : N) {
                if (!n.Fac) continue;
                if (SousLaMoitie(n, surBaremes ? n.s / 2 : M / 2)) continue;
                if (A >= 0 && n.Numerique() && A * n.s >= n.m * (surBaremes ? M : n.s)) continue;
                Note copie = n;
                if (!surBaremes) {
                    copie.s = M;
                    copie.Ram = false;
                }
                ajoutees.push_back(copie);
            }
            W.insert(W.end(), ajoutees.begin(), ajoutees.end());
            A = Moyenne(W, surBaremes);
        }
    } else if (facultatives > 0) {
        for (const Note& n : N)
            if (n.Fac && !(n.Sup && !depasse(n))) W.push_back(n);
        for (const Note& n : N)
            if (n.Bon && depasse(n)) W.push_back(n);
        A = Moyenne(W, surBaremes);
    } else {
        W = N;
        A = Moyenne(W, surBaremes);
    }
    return A < 0 ? SansNote : Finir(A, r);
}

void Ecarts(const std::vector<Note>& N, int64_t ARef, TypeArrondi r, uint16_t& AHaut, uint16_t& ABas) {
    AHaut = ABas = 0;
    int64_t ordinaires = 0;
    for (const Note& n : N) ordinaires += Ordinaire(n);
    if (ARef < 0 || ordinaires == 0) return;
    int64_t sh = 0, nh = 0, sb = 0, nb = 0;
    for (const Note& n : N) {
        if (!n.Numerique()) continue;
        if (n.m > ARef) sh += n.m - ARef, ++nh;
        if (n.m < ARef) sb += ARef - n.m, ++nb;
    }
    AHaut = nh ? EnMot(Arrondi(Quotient(sh, nh), r)) : 0;
    ABas = nb ? EnMot(Arrondi(Quotient(sb, nb), r)) : 0;
}

} // namespace modele

std::string Decrire(const std::vector<modele::Note>& ANotes) {
    std::string s;
    for (const modele::Note& n : ANotes)
        s += "(" + std::to_string(int16_t(n.Mot)) + " m" + std::to_string(n.m) + " c" + std::to_string(n.c) + " s" +
             std::to_string(n.s) + (n.Fac ? " fac" : "") + (n.Bon ? " bonus" : "") + (n.Sup ? " sup" : "") +
             (n.Ram ? " ram" : "") + ") ";
    return s;
}

TEST_F(CalculMoyenneEssai, ConformeAuModeleSurDesDonneesAleatoires) {
    std::mt19937 alea(20261215);
    auto tirage = [&](int ABorne) { return int(alea() % uint32_t(ABorne)); };
    const int64_t coefficients[] = {0, 50, 100, 100, 100, 200, 300};
    const int64_t baremes[] = {1000, 2000, 2000, 2000, 4000};
    // A coefficient of 0.5 halved twice would leave the hundredths.
    const int64_t facteursMeilleure[] = {100, 100, 200}, facteursPire[] = {100, 100, 200, 50};
    for (int essai = 0; essai < 20000; ++essai) {
        SCOPED_TRACE(testing::Message() << "draw " << essai);
        const bool unSeulBareme = tirage(2) == 0;
        std::vector<modele::Note> notes(size_t(tirage(9)));
        for (modele::Note& n : notes) {
            n.s = unSeulBareme ? 2000 : baremes[tirage(5)];
            n.c = coefficients[tirage(7)];
            n.Fac = tirage(5) == 0;
            n.Bon = tirage(5) == 0;
            n.Sup = tirage(3) == 0;
            n.Ram = tirage(2) == 0;
            if (tirage(7) == 0) {
                n.Mot = uint16_t(0xFFF9 + tirage(7));
                n.m = 0;
            } else {
                n.m = 8 * tirage(int(n.s / 8) + 1);
                n.Mot = modele::EnMot(n.m);
            }
        }
        TypeTableauDeNotes t;
        for (const modele::Note& n : notes) {
            FCalcul.AjouterNote(n.Mot, modele::EnMot(n.c), n.Fac, n.Bon, n.Sup, modele::EnMot(n.s), n.Ram, t);
        }
        for (modele::Note& n : notes)
            if (!n.Numerique()) n.c = 0;
        const bool regles = tirage(3) != 0;
        const int64_t meilleure = facteursMeilleure[tirage(3)], pire = facteursPire[tirage(4)];
        const auto arrondi = TypeArrondi(tirage(7));
        ASSERT_EQ(FCalcul.Moyenne(t, regles, modele::EnMot(meilleure), modele::EnMot(pire), arrondi),
                  modele::Calculer(notes, regles, meilleure, pire, arrondi))
            << Decrire(notes) << "rules " << regles << " best " << meilleure << " worst " << pire << " rounding " << int(arrondi);

        const int64_t reference = tirage(10) == 0 ? -3 : 4 * tirage(501);
        uint16_t haut, bas, hautModele, basModele;
        FCalcul.Ecarts(t, haut, bas, reference < 0 ? Absent : modele::EnMot(reference), arrondi);
        modele::Ecarts(notes, reference, arrondi, hautModele, basModele);
        ASSERT_EQ(haut, hautModele);
        ASSERT_EQ(bas, basModele);
    }
}

} // namespace
