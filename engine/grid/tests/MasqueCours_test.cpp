// The course mask: weeks, needs, course numbers, weights and first and last offsets per week,
// against a straightforward scan of the courses and links, and the cases worth naming.

#include "engine/grid/MasqueCours.h"
#include "engine/grid/PoidsCours.h"
#include "engine/tests/RelationClasseMatiereEssai.h"
#include "foundation/rtl/Format.h"

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <set>

namespace {

class MasqueCours : public RelationClasseMatiereEssai {
protected:
    void SetUp() override {
        RelationClasseMatiereEssai::SetUp();
        ReinitialiserPoidsCours(B);
        QuinzainesImpairesPaires();
        B->ParametresAnnee()->SetDomaineFrequence(H, CDomainePlein);
    }
    void Periode(uint32_t ACours, TypeGenrePeriode APeriode, const TypeDomaine& APotentiel = CDomainePlein) {
        ModifierCours(ACours, [&](TypeCours& c) {
            c.Periode = APeriode;
            c.DomainePotentiel = APotentiel;
        });
    }
    uint32_t CoursCourant() const { return B->XiCours()->GestionCourant()->NumeroArticleCourant(); }
};

// What a mask should hold, computed from the rules over plain lists of the courses and links.
struct TModeleMasque {
    uint32_t Duree = 0;
    std::vector<TypeDomaine> Domaines;
    std::vector<std::map<uint32_t, int32_t>> Besoins;        // per offset: week -> needs
    std::vector<std::map<uint32_t, std::set<uint32_t>>> Cours; // per offset: week -> courses
    std::map<uint32_t, int32_t> Poids;
};

TEST_F(MasqueCours, MasksOfRandomFamiliesMatchAScanOfTheirLinks) {
    std::mt19937 alea(20114);
    const uint32_t k1 = UneClasse(), k2 = UneClasse(), p1 = Partie(k1);
    const uint32_t t1 = Prof(), t2 = Prof(), salle = UneSalle(2);
    std::vector<uint32_t> matieres = {UneMatiere(), UneMatiere(), UneMatiere()};
    std::map<std::pair<uint32_t, uint32_t>, int32_t> poidsClasse;
    for (uint32_t k : {k1, k2})
        for (uint32_t m : matieres)
            if (alea() % 3) {
                const int32_t poids = int32_t(1 + alea() % 5);
                LienClasseMatiere(k, m, uint32_t(poids));
                poidsClasse[{k, m}] = poids;
            }
    std::unique_ptr<TMasqueCours> reutilise;
    auto semaines = [&] {
        TypeDomaine d;
        const int n = 1 + int(alea() % 3);
        for (int i = 0; i < n; ++i) d.AjouterIntervalle(1 + alea() % 52, 1 + alea() % 52);
        return d;
    };
    struct TLien {
        uint32_t Cours;
        TypeGenreRessource Genre;
        uint32_t Ressource;
        TypeDomaine Semaines;
    };
    const std::pair<TypeGenreRessource, uint32_t> ressources[] = {
        {Professeur, t1}, {Professeur, t2}, {Classe, k1}, {Classe, k2}, {PartieDivision, p1}, {Salle, salle}};
    const TypeGenrePeriode periodes[] = {SemaineA, SemaineB, SemaineAB, SemaineQ};
    std::vector<TLien> liens;
    std::vector<uint32_t> racines;
    std::map<uint32_t, std::vector<uint32_t>> fils;
    auto lier = [&](uint32_t c) {
        const int n = int(alea() % 4);
        for (int i = 0; i < n; ++i) {
            const auto& [g, r] = ressources[alea() % std::size(ressources)];
            const TypeDomaine d = semaines();
            Lien(c, g, r, d);
            liens.push_back({c, g, r, d});
        }
    };
    for (int i = 0; i < 30; ++i) {
        const bool pere = alea() % 2;
        const uint32_t m = matieres[alea() % matieres.size()];
        const uint32_t c = UnCours(pere ? CoursPere : CoursSimple, 0, 0, 1 + alea() % 6, m);
        Periode(c, periodes[alea() % 3], semaines());
        racines.push_back(c);
        if (!pere) {
            lier(c);
            continue;
        }
        const uint32_t duree = B->XiCours()->GetDuree(c);
        const int n = 1 + int(alea() % 3);
        for (int j = 0; j < n; ++j) {
            const uint32_t f = UnCours(CoursFils, c, alea() % duree, 1 + alea() % 3, matieres[alea() % matieres.size()]);
            Periode(f, periodes[alea() % 4], semaines());
            fils[c].push_back(f);
            lier(f);
        }
    }
    auto lire = [&](uint32_t c) {
        TypeCours x;
        B->XiCours()->LireArticle(c, x);
        return x;
    };
    const TypeDomainesFrequences& frequences = B->ParametresAnnee()->DomainesFrequences();
    auto semainesDuGenre = [&](TypeGenrePeriode g) {
        return g == SemaineA ? frequences[QZ1] : g == SemaineB ? frequences[QZ2] : g == SemaineAB ? frequences[H] : CDomaineVide;
    };
    B->XiCours()->Courant().Acceder(racines[0]);

    for (int q = 0; q < 80; ++q) {
        const uint32_t racine = racines[alea() % racines.size()];
        const TypeDomaine demande = semaines();
        const bool unePlace = alea() % 5 == 0;
        const TypeCours cr = lire(racine);
        SCOPED_TRACE(testing::Message() << "course " << racine << " weeks " << demande.Semaines() << " one place "
                                        << unePlace);
        TModeleMasque m;
        m.Duree = unePlace ? 1 : cr.Duree;
        m.Domaines.resize(m.Duree);
        m.Besoins.resize(m.Duree);
        m.Cours.resize(m.Duree);
        const TypeDomaine domaine = cr.DomainePotentiel * demande;
        const bool estPere = cr.Parente == CoursPere;
        std::vector<uint32_t> remplis = estPere ? fils[racine] : std::vector<uint32_t>{racine};
        std::sort(remplis.begin(), remplis.end());
        for (uint32_t c : domaine.EstVide() ? std::vector<uint32_t>{} : remplis) {
            const TypeCours x = lire(c);
            TypeDomaine d = x.DomainePotentiel * domaine;
            if (estPere && cr.Periode == SemaineAB) d = d * semainesDuGenre(x.Periode);
            if (d.EstVide()) continue;
            // Links by resource; the room of two occurrences merges its links of a course.
            std::map<std::pair<int, uint32_t>, std::vector<TypeDomaine>> parRessource;
            for (const TLien& l : liens)
                if (l.Cours == c) parRessource[{int(l.Genre), l.Ressource}].push_back(l.Semaines * d);
            const uint32_t debut = estPere ? x.Place : 0, fin = std::min(debut + x.Duree, m.Duree);
            for (auto& [r, domaines] : parRessource) {
                if (r.first == Salle) {
                    TypeDomaine u;
                    for (const TypeDomaine& w : domaines) u.AjouterDomaine(w);
                    domaines = {u};
                }
                int32_t poids = 0;
                if (r.first == Classe || r.first == PartieDivision) {
                    auto it = poidsClasse.find({r.first == Classe ? r.second : k1, x.NumeroMatiere});
                    poids = it == poidsClasse.end() ? 0 : it->second;
                }
                for (const TypeDomaine& w : domaines)
                    for (uint32_t s = 1; s <= 52; ++s) {
                        if (!w.Contient(s)) continue;
                        for (uint32_t i = debut; i < fin; ++i) {
                            m.Domaines[i].AjouterSemaine(s);
                            ++m.Besoins[i][s];
                            m.Cours[i][s].insert(c);
                            m.Poids[s] += poids;
                        }
                    }
            }
        }

        TMasqueCours masque(B, racine, 0, 0, Professeur, Professeur, unePlace, demande);
        EXPECT_EQ(CoursCourant(), racines[0]);
        ASSERT_EQ(masque.Duree(), m.Duree);
        EXPECT_EQ(masque.Domaine(), domaine);
        EXPECT_EQ(masque.CoursPere(), estPere && !domaine.EstVide());
        bool vide = true;
        for (uint32_t s = 1; s <= 52; ++s) {
            int32_t duree = 0, premier = demande.Contient(s) ? int32_t(m.Duree) : 0, dernier = 0;
            for (uint32_t i = 0; i < m.Duree; ++i) {
                const std::set<uint32_t>& ici = m.Cours[i][s];
                const int32_t numero = ici.empty() ? 0 : ici.size() > 1 ? TMasqueCours::CPlusieursCours : int32_t(*ici.begin());
                EXPECT_EQ(masque.GetNumeroCoursHebdomadaire(s, i), numero) << "offset " << i << " week " << s;
                EXPECT_EQ(masque.GetNombreNecessairesHebdomadaire(s, i), m.Besoins[i][s]) << "offset " << i << " week " << s;
                if (m.Domaines[i].Contient(s)) {
                    ++duree;
                    premier = std::min(premier, int32_t(i));
                    dernier = std::max(dernier, int32_t(i));
                    vide = false;
                }
            }
            EXPECT_EQ(masque.DureesHebdomadaires().GetValeurEntiereHebdomadaire(s), duree) << s;
            EXPECT_EQ(masque.PoidsHebdomadaires().GetValeurEntiereHebdomadaire(s), m.Poids[s]) << s;
            EXPECT_EQ(masque.PlacesDebut().GetValeurEntiereHebdomadaire(s), premier) << s;
            EXPECT_EQ(masque.PlacesFin().GetValeurEntiereHebdomadaire(s), dernier) << s;
        }
        for (uint32_t i = 0; i < m.Duree; ++i) EXPECT_EQ(masque.GetDomaine(i), m.Domaines[i]) << i;
        EXPECT_EQ(masque.EstVide(), vide);

        // The mask rebuilt in place over the previous family's is the same mask.
        if (!reutilise)
            reutilise = std::make_unique<TMasqueCours>(B, racine, 0, 0, Professeur, Professeur, !unePlace, CDomainePlein);
        reutilise->Reconstruire(B, racine, 0, 0, Professeur, Professeur, unePlace, demande);
        ASSERT_EQ(reutilise->Duree(), masque.Duree());
        EXPECT_EQ(reutilise->Domaine(), masque.Domaine());
        EXPECT_EQ(reutilise->CoursPere(), masque.CoursPere());
        EXPECT_EQ(reutilise->CoursPereEnHebdo(), masque.CoursPereEnHebdo());
        EXPECT_EQ(reutilise->EstVide(), masque.EstVide());
        for (uint32_t s = 1; s <= 52; ++s) {
            EXPECT_EQ(reutilise->DureesHebdomadaires().GetValeurEntiereHebdomadaire(s),
                      masque.DureesHebdomadaires().GetValeurEntiereHebdomadaire(s)) << s;
            EXPECT_EQ(reutilise->PoidsHebdomadaires().GetValeurEntiereHebdomadaire(s),
                      masque.PoidsHebdomadaires().GetValeurEntiereHebdomadaire(s)) << s;
            EXPECT_EQ(reutilise->PlacesDebut().GetValeurEntiereHebdomadaire(s),
                      masque.PlacesDebut().GetValeurEntiereHebdomadaire(s)) << s;
            EXPECT_EQ(reutilise->PlacesFin().GetValeurEntiereHebdomadaire(s),
                      masque.PlacesFin().GetValeurEntiereHebdomadaire(s)) << s;
            for (uint32_t i = 0; i < masque.Duree(); ++i) {
                EXPECT_EQ(reutilise->GetNumeroCoursHebdomadaire(s, i), masque.GetNumeroCoursHebdomadaire(s, i));
                EXPECT_EQ(reutilise->GetNombreNecessairesHebdomadaire(s, i),
                          masque.GetNombreNecessairesHebdomadaire(s, i));
            }
        }
        for (uint32_t i = 0; i < masque.Duree(); ++i) EXPECT_EQ(reutilise->GetDomaine(i), masque.GetDomaine(i)) << i;
    }
}

TEST_F(MasqueCours, ChildrenOfAFatherSitAtTheirOffsetsInTheirOwnWeeks) {
    const uint32_t p = Prof();
    const uint32_t pere = UnCours(CoursPere, 0, 0, 4);
    Periode(pere, SemaineA);
    const uint32_t a = UnCours(CoursFils, pere, 1, 2), b = UnCours(CoursFils, pere, 3, 1);
    Lien(a, Professeur, p, Semaines(1, 10));
    Lien(b, Professeur, p, Semaines(11, 20));
    TMasqueCours m(B, pere, 0, 0, Professeur, Professeur, false, CDomainePlein);
    EXPECT_TRUE(m.GetDomaine(0).EstVide());
    EXPECT_EQ(m.GetDomaine(1), Semaines(1, 10));
    EXPECT_EQ(m.GetDomaine(2), Semaines(1, 10));
    EXPECT_EQ(m.GetDomaine(3), Semaines(11, 20));
    EXPECT_EQ(m.PlacesDebut().GetValeurEntiereHebdomadaire(5), 1);
    EXPECT_EQ(m.PlacesDebut().GetValeurEntiereHebdomadaire(15), 3);
    EXPECT_EQ(m.PlacesFin().GetValeurEntiereHebdomadaire(5), 2);
    EXPECT_EQ(m.GetNumeroCours(Semaines(1, 20), 3), int32_t(b));
    EXPECT_EQ(m.GetNombreNecessaires(CDomaineVide, 1), 0);

    // Two children on one offset and week: several courses there.
    const uint32_t c = UnCours(CoursFils, pere, 2, 1);
    Lien(c, Professeur, Prof(), Semaines(4, 4));
    TMasqueCours deux(B, pere, 0, 0, Professeur, Professeur, false, CDomainePlein);
    EXPECT_EQ(deux.GetNumeroCoursHebdomadaire(4, 2), TMasqueCours::CPlusieursCours);
    EXPECT_EQ(deux.GetNumeroCoursHebdomadaire(5, 2), int32_t(a));
    EXPECT_EQ(deux.GetNombreNecessaires(Semaines(1, 10), 2), 2);

    // A weekly father keeps each child to the weeks of its own kind.
    Periode(pere, SemaineAB);
    Periode(a, SemaineA);
    TMasqueCours hebdo(B, pere, 0, 0, Professeur, Professeur, false, CDomainePlein);
    EXPECT_TRUE(hebdo.CoursPereEnHebdo());
    EXPECT_EQ(hebdo.GetDomaine(1), Semaines({1, 3, 5, 7, 9}));
}

TEST_F(MasqueCours, OnePlaceMissingCourseAndWeeklyPlaces) {
    const uint32_t c = UnCours(CoursSimple, 0, 0, 3);
    Lien(c, Professeur, Prof(), Semaines(1, 8));
    TMasqueCours une(B, c, 0, 0, Professeur, Professeur, true, CDomainePlein);
    EXPECT_EQ(une.Duree(), 1u);
    EXPECT_EQ(une.GetDomaine(0), Semaines(1, 8));

    TMasqueCours absent(B, 999, 0, 0, Professeur, Professeur, false, CDomainePlein);
    EXPECT_EQ(absent.Duree(), 0u);
    EXPECT_TRUE(absent.EstVide());

    TMasqueCours m(B, c, 0, 0, Professeur, Professeur, false, CDomainePlein);
    m.Ajouter(Semaines(20, 20), 0, c, 0);
    m.Ajouter(Semaines(20, 20), 2, c, 0);
    EXPECT_EQ(m.MasqueHebdomadaire(20, 10), (TypeEnsemblePlacesJour{10, 12}));
    EXPECT_EQ(m.MasqueHebdomadaire(20, 254), (TypeEnsemblePlacesJour{254}));
    EXPECT_FALSE(m.Ajouter(Semaines(21, 21), 1, 0, 5));
    EXPECT_TRUE(m.GetDomaine(1).Contient(3));
    EXPECT_FALSE(m.GetDomaine(1).Contient(21));
    const String n = Format(u"%4d ", int32_t(c));
    EXPECT_EQ(m.InfosDebug(Semaines(19, 20), u"T"),
              u"T\r\n        19  20\r\n  0 :    0 " + n + u"\r\n  1 :    0    0 \r\n  2 :    0 " + n);
}

TEST_F(MasqueCours, BeforeAndAfterResourcesNarrowTheLinksAndTheNeeds) {
    const uint32_t k = UneClasse(), p = Partie(k), autre = UneClasse(), m = UneMatiere();
    const uint32_t c = UnCours(CoursSimple, 0, 0, 1, m);
    Lien(c, Professeur, Prof(), Semaines(1, 2));
    Lien(c, PartieDivision, p, Semaines(3, 4));
    Lien(c, Classe, autre, Semaines(5, 6));
    LienClasseMatiere(k, m, 4);
    // After the class: only its part is needed; before the class: only its part enters.
    TMasqueCours apres(B, c, 0, k, Professeur, Classe, false, CDomainePlein);
    EXPECT_EQ(apres.GetNombreNecessairesHebdomadaire(1, 0), 0);
    EXPECT_EQ(apres.GetNombreNecessairesHebdomadaire(3, 0), 1);
    EXPECT_EQ(apres.GetDomaine(0), Semaines(1, 6));
    EXPECT_EQ(apres.PoidsHebdomadaires().GetValeurEntiereHebdomadaire(3), 4);
    TMasqueCours avant(B, c, k, 0, Classe, Professeur, false, CDomainePlein);
    EXPECT_EQ(avant.GetDomaine(0), Semaines(3, 4));
    EXPECT_EQ(avant.GetNombreNecessairesHebdomadaire(1, 0), 1);
}

} // namespace
