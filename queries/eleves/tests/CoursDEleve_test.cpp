// The courses a pupil follows through his memberships, and his exemptions.

#include "queries/eleves/RequetesCoursDEleve.h"
#include "queries/eleves/tests/VieScolaireEssai.h"
#include "tables/schoollife/TableBrv_Dispense.h"

#include <random>

namespace {

class CoursDEleve : public VieScolaireEssai {
protected:
    TRequetesCoursDEleve* R() const { return B->RequetesCoursDEleve(); }
    TRequetesDispense* D() const { return B->RequetesDispense(); }
    uint32_t Dispense(uint32_t AEleve, uint32_t AMatiere, TDateTime ADebut, TDateTime AFin) {
        TypeDispense x{};
        x.NumeroEleve = AEleve;
        x.NumeroMatiere = AMatiere;
        x.DateDebut = ADebut;
        x.DateFin = AFin;
        return Inserer(B->XiDispense(), x);
    }
};

std::vector<uint32_t> CoursEnVecteur(const TypeEnsembleCardinal& A) {
    return A.Items();
}

// A pupil's courses over a period against a scan of his memberships and of every course link.
TEST_F(CoursDEleve, CoursesOfAPupilMatchAScanOfMembershipsAndLinks) {
    std::mt19937 alea(46122);
    auto au = [&](uint32_t a, uint32_t b) { return std::uniform_int_distribution<uint32_t>(a, b)(alea); };
    auto domaine = [&]() {
        TypeDomaine d;
        for (uint32_t w = 1; w <= 24; ++w)
            if (au(0, 1)) d.AjouterSemaine(w);
        return d;
    };
    struct Ressource {
        TypeGenreRessource Genre;
        uint32_t Numero;
    };
    std::vector<Ressource> ressources;
    for (int i = 0; i < 3; ++i) {
        const uint32_t c = UneClasse();
        ressources.push_back({Classe, c});
        ressources.push_back({PartieDivision, Partie(c)});
        ressources.push_back({PartieDivision, Partie(c)});
    }
    struct Appartenance {
        uint32_t Eleve;
        Ressource R;
        double Debut, Fin;
    };
    std::vector<Appartenance> appartenances;
    const uint32_t eleves = 6;
    for (uint32_t e = 1; e <= eleves; ++e)
        for (int k = au(1, 4); k > 0; --k) {
            const Ressource r = ressources[au(0, uint32_t(ressources.size()) - 1)];
            const double debut = Jour(au(1, 20), au(0, 6));
            const Appartenance a{e, r, debut, debut + au(0, 60)};
            Membre(r.Genre, r.Numero, e, a.Debut, a.Fin);
            appartenances.push_back(a);
        }
    struct Lien {
        uint32_t Cours;
        Ressource R;
        TypeDomaine Domaine;
    };
    std::vector<Lien> liens;
    const TypeEtatCours etats[] = {Pose, Pose, Impose, APoser, EnEchec};
    const TypeStatutCours statuts[] = {EnseignementNormal, EnseignementNormal, EnseignementRemplacement,
                                       EnseignementPermanence, EnseignementAnnule};
    std::vector<uint32_t> cours;
    for (int i = 0; i < 60; ++i) {
        const uint32_t n = UnCours(PlaceCours(au(0, 4), au(0, 8)), au(1, 2), domaine(), 0, statuts[au(0, 4)],
                                   etats[au(0, 4)]);
        cours.push_back(n);
        for (int k = au(1, 2); k > 0; --k) {
            const Lien l{n, ressources[au(0, uint32_t(ressources.size()) - 1)], domaine()};
            LienRessource(n, l.R.Genre, l.R.Numero, l.Domaine);
            liens.push_back(l);
        }
    }

    auto semaine = [&](double ADate) {
        return uint32_t((ADate - double(Jour(1, 0))) / 7) + 1;
    };
    auto membre = [&](uint32_t e, const Ressource& r, double ADate) {
        return std::any_of(appartenances.begin(), appartenances.end(), [&](const Appartenance& a) {
            return a.Eleve == e && a.R.Genre == r.Genre && a.R.Numero == r.Numero && a.Debut <= ADate &&
                   ADate <= a.Fin;
        });
    };
    for (int essai = 0; essai < 300; ++essai) {
        // Periods may start and end mid-week: a course of the first or last week is then
        // asked about on a day outside the period, where other memberships may hold.
        const uint32_t e = au(1, eleves), w1 = au(1, 20), w2 = w1 + au(0, 4);
        const uint32_t j1 = essai % 2 ? au(0, 6) : 0, j2 = essai % 2 ? au(0, 6) : 6;
        const double d1 = Jour(w1, j1), d2 = std::max(d1, double(Jour(w2, j2)));
        TypeEnsembleStatut st;
        for (TypeStatutCours s : statuts)
            if (au(0, 2)) st.Include(s);
        TypeEnsembleEtatCours et;
        for (TypeEtatCours s : {EnEchec, Impose, Pose, APoser})
            if (au(0, 3)) et.Include(s);

        std::vector<uint32_t> attendu;
        for (uint32_t n : cours) {
            TypeCours c;
            B->XiCours()->LireArticle(n, c);
            if (!st.Contains(c.StatutCours) || !et.Contains(c.Etat)) continue;
            // Found when a link meets the weeks of a membership within the period ...
            bool trouve = false;
            for (const Lien& l : liens) {
                if (l.Cours != n) continue;
                for (const Appartenance& a : appartenances) {
                    if (a.Eleve != e || a.R.Genre != l.R.Genre || a.R.Numero != l.R.Numero) continue;
                    const double de = std::max(a.Debut, d1), jusqua = std::min(a.Fin, d2);
                    if (de > jusqua) continue;
                    TypeDomaine semaines;
                    semaines.AjouterIntervalle(semaine(de), semaine(jusqua));
                    if (!l.Domaine.EstDisjoint(semaines)) trouve = true;
                }
            }
            // ... and, when placed, followed on its day of some week of the period through
            // a resource linked that week.
            bool suivi = c.Etat == APoser || c.Etat == EnEchec;
            for (uint32_t w = w1; w <= w2 && !suivi; ++w) {
                const double jour = Jour(w, c.Place / P);
                if (!c.DomaineCours.Contient(w)) continue;
                for (const Lien& l : liens)
                    if (l.Cours == n && l.Domaine.Contient(w) && membre(e, l.R, jour)) suivi = true;
            }
            if (trouve && suivi) attendu.push_back(n);
        }
        SCOPED_TRACE(testing::Message() << "pupil " << e << " days " << d1 << "-" << d2 << " try " << essai);
        EXPECT_EQ(CoursEnVecteur(R()->CoursDeLEleve(e, st, d1, d2, {}, et, 0)), attendu);
    }
}

TEST_F(CoursDEleve, CoursesOfAPupilBetweenPlacesAndAtAPlace) {
    const uint32_t classe = UneClasse(), eleve = 1;
    Membre(Classe, classe, eleve, Jour(1, 0), Jour(30, 4));
    // Monday slots 3 and 4, and an unplaced course of the class whose weeks miss the period:
    // an unplaced course is followed whatever its weeks.
    const uint32_t lundi = UnCours(PlaceCours(0, 3), 2, Semaines(1, 30), 7);
    LienRessource(lundi, Classe, classe);
    const uint32_t aPoser = UnCours(PlaceCours(0, 0), 1, Semaines(35, 40), 7, EnseignementNormal, APoser);
    LienRessource(aPoser, Classe, classe);
    EXPECT_EQ(CoursEnVecteur(R()->CoursDeLEleve(eleve, CStatutsEnseignes, Jour(20, 0), Jour(20, 1), {}, {APoser}, 0)),
              std::vector<uint32_t>{aPoser});
    EXPECT_EQ(CoursEnVecteur(R()->CoursDeLEleve(eleve, CStatutsEnseignes, Jour(20, 0), Jour(20, 1), {}, {Pose}, 0)),
              std::vector<uint32_t>{lundi});

    // Within one week: a period beginning inside the course takes it.
    EXPECT_EQ(R()->CoursNonTouchesEntreDates(std::vector<uint32_t>{lundi}, double(Jour(2, 0)) + 12.5 / 24,
                                             double(Jour(2, 1)) + 10.0 / 24, {}),
              std::vector<uint32_t>{lundi});
    // Over several weeks, the first week does not take a course begun before the period.
    EXPECT_EQ(R()->CoursNonTouchesEntreDates(std::vector<uint32_t>{lundi}, double(Jour(2, 0)) + 12.5 / 24,
                                             double(Jour(3, 0)) + 9.0 / 24, {}),
              std::vector<uint32_t>{});

    EXPECT_EQ(R()->CoursDeLEleveALaPlace(eleve, int32_t(PlaceAnnee(2, 0, 4))), lundi);
    EXPECT_EQ(R()->CoursDeLEleveALaPlace(eleve, int32_t(PlaceAnnee(2, 0, 6))), 0u);
    // On a holiday, or outside the year, no course.
    Ferie(Jour(3, 0), Jour(3, 0));
    EXPECT_EQ(R()->CoursDeLEleveALaPlace(eleve, int32_t(PlaceAnnee(3, 0, 4))), 0u);
    EXPECT_EQ(R()->CoursDeLEleveALaPlace(eleve, int32_t(PlaceAnnee(50, 0, 4))), 0u);

    TypeGenreRessourceEtNumero r;
    EXPECT_TRUE(R()->RessourceUniqueDeLEleveDansCours(lundi, eleve, Semaines({2}), 0, r));
    EXPECT_EQ(r, (TypeGenreRessourceEtNumero{Classe, classe}));
    EXPECT_EQ(R()->MatiereDuCoursPourLEleve(lundi, eleve, Semaines({2}), 0), 7u);
    EXPECT_EQ(CoursEnVecteur(R()->ElevesDuCours(lundi, 0, Jour(2, 0), Jour(2, 4))), std::vector<uint32_t>{eleve});
}

TEST_F(CoursDEleve, ExemptedPlaces) {
    const uint32_t classe = UneClasse(), eleve = 1;
    Membre(Classe, classe, eleve, Jour(1, 0), Jour(30, 4));
    const uint32_t sport = UnCours(PlaceCours(1, 3), 2, Semaines(1, 30), 7); // Tuesday, slots 3 and 4
    LienRessource(sport, Classe, classe);
    const uint32_t autre = UnCours(PlaceCours(1, 0), 1, Semaines(1, 30), 8);
    LienRessource(autre, Classe, classe);
    Dispense(eleve, 7, Jour(2, 0), Jour(3, 4));

    EXPECT_TRUE(D()->EleveDispenseDuCoursALaDate(eleve, sport, Jour(2, 1)));
    EXPECT_FALSE(D()->EleveDispenseDuCoursALaDate(eleve, sport, Jour(4, 1)));
    // Another subject is not exempted.
    EXPECT_FALSE(D()->EleveDispenseDuCoursALaDate(eleve, autre, Jour(2, 1)));

    // Weeks 2 and 3: two places a week, one of them in the morning.
    TypeDecompteDispense t = D()->DecompteDispensesDeLEleve(eleve, Jour(1, 0), Jour(6, 4));
    EXPECT_EQ(t.NombrePlaces, 4);
    EXPECT_EQ(t.NombrePlacesMatin, 2);
    // A period ending at a time stops there: the Tuesday of week 3 from 11:00 is not counted.
    t = D()->DecompteDispensesDeLEleve(eleve, Jour(2, 0), double(Jour(3, 1)) + 11.0 / 24);
    EXPECT_EQ(t.NombrePlaces, 2);
}

} // namespace
