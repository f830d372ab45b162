// The availability constraints through the engine's sets: the course's week choice, hard and
// soft unavailabilities and wishes (a child reading its father's), its placed sessions drawing
// it; the resource's rows (a part through its class, a grouped room through its outermost
// group), priorities lifting unavailabilities for substitutes, the establishment's free
// half-days; a part of a variable-headcount partition kept in its course's weeks.

#include "engine/constraints/ContraintesDisponibilites.h"

#include "data/settings/ParametresBrv_Calculateur.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "engine/constraints/ContexteContraintesCours.h"
#include "engine/constraints/JeuContraintesCours.h"
#include "engine/constraints/WinDefContraintesCours.h"
#include "engine/grid/ValeursPlaces.h"
#include "engine/tests/BaseMoteurEssai.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "engine/tests/EcoleAleatoireEssai.h"
#include "engine/tests/JeuMoteurEssai.h"
#include "engine/tests/RessourcesLieesEssai.h"
#include "engine/tests/SemainesEssai.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace {

class Disponibilites : public JeuMoteurEssai {
protected:
    void Evaluer(uint32_t ACours, bool ASubstituts = false, const TypeDiagnostics& AInactifs = {},
                 const TypeDomaine& ADomaine = CDomainePlein) {
        std::unique_ptr<TJeuDeContraintesCours>& jeu = ASubstituts ? G_JeuDeContraintesSubstituts : G_JeuDeContraintesCours;
        if (!jeu) CreerJeuDeContraintesCours(jeu, Info, ASubstituts);
        jeu->AppliquerContraintesCoursNumero(ACours, ADomaine, meEvaluerCoursPlacesPossibles, true,
                                             ASubstituts ? AInactifs + CDiagnosticsPresenceSubstitut : AInactifs,
                                             *Grille);
    }
    uint32_t Cours(TypeGenreRessource AGenre, uint32_t ARessource) {
        const uint32_t c = UnCours();
        Lien(c, AGenre, ARessource);
        return c;
    }
    // Within the weeks with school: substitutes are barred from the others.
    uint64_t Impossibles(uint32_t APlace) const {
        return Grille->DomaineImpossible(APlace).Semaines() & ~B->RequetesDomaines()->DomaineAnneeScolaire().Semaines();
    }
};

uint64_t Bits(const TypeDomaine& ADomaine) {
    return ADomaine.Semaines();
}

TypeDomaine Parite(uint32_t AReste) {
    TypeDomaine d;
    for (uint32_t w = 1; w <= 52; ++w)
        if (w % 2 == AReste) d.AjouterSemaine(w);
    return d;
}

// ---------------------------------------------------------------------------------------------
// The course

TEST_F(Disponibilites, TheFortnightsACourseDidNotChooseAreForbiddenEverywhere) {
    struct Cas {
        TypeChoixSemaine Choix;
        uint64_t Interdites;
    };
    const Cas cas[] = {
        {{S1, S2}, 0},
        {{S1}, Bits(Parite(0))},
        {{S2}, Bits(Parite(1))},
        {{}, Bits(CDomainePlein)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Choix.Count());
        TearDown();
        SetUp();
        const uint32_t cours = Cours(Professeur, Prof());
        ModifierCours(cours, [&](TypeCours& x) { x.ChoixSemaine = c.Choix; });
        Evaluer(cours);
        for (uint32_t p : {0u, 17u, 49u}) EXPECT_EQ(Grille->DomaineImpossible(p).Semaines(), c.Interdites) << p;
        EXPECT_EQ(Diags(17, c.Interdites & (uint64_t(1) << 1) ? 1 : 2).Contains(DiagChoixSemaineCours), c.Interdites != 0);
    }
}

TEST_F(Disponibilites, TheRowsOfTheCourseForbidOrWeighItsPlaces) {
    B->ParametresCalculateur()->SetOptionCalcul(VoeuCours, 7);
    struct Cas {
        const char* Nom;
        TypeGenreDisponibilite Genre;
        TypeDiagnostics Inactifs;
        bool Possible;
        int32_t Valeur;
        TypeDiagnostic Diagnostic;
    };
    const Cas cas[] = {
        {"hard", GD_IndisponibiliteDure, {}, false, 0, DiagIndisponibiliteCours},
        {"soft", GD_IndisponibiliteSouple, {}, false, -10, DiagIndisponibiliteSoupleCours},
        {"soft, its diagnostic off", GD_IndisponibiliteSouple, {DiagIndisponibiliteSoupleCours}, true, -10, DiagAucun},
        {"wish", GD_Voeu, {}, true, 7, DiagVoeuCours},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TearDown();
        SetUp();
        B->ParametresCalculateur()->SetOptionCalcul(VoeuCours, 7);
        // The child reads the rows of its father.
        const uint32_t k = UneClasse();
        const uint32_t pere = UnCours(CoursPere, 0, 0, 1);
        const uint32_t fils = UnCours(CoursFils, pere, 0, 1);
        Lien(pere, Classe, k);
        Lien(fils, Classe, k);
        ModifierCours(pere, [](TypeCours& x) { x.Etat = Pose; });
        Dispo(GA_Cours, pere, c.Genre, 12, 13, SemainesEssai({1, 2}));
        Evaluer(fils, false, c.Inactifs);
        EXPECT_EQ(Grille->Possible(1, 12), c.Possible);
        EXPECT_EQ(Grille->GetValeur(1, 13), c.Valeur);
        EXPECT_TRUE(Grille->Possible(3, 12));
        EXPECT_EQ(Grille->GetValeur(3, 13), 0);
        EXPECT_TRUE(Grille->Possible(1, 14));
        if (c.Diagnostic != DiagAucun) {
            EXPECT_TRUE(Diags(12).Contains(c.Diagnostic));
        }
        EXPECT_FALSE(Diags(12).Contains(DiagIndisponibiliteSoupleCours) && c.Possible);
    }
}

TEST_F(Disponibilites, ThePlacedSessionsOfTheSameCourseDrawItWithHalfTheGroupingWeight) {
    B->ParametresCalculateur()->SetOptionCalcul(Regroupement, 9);
    const uint32_t p = Prof();
    const uint32_t cours = Cours(Professeur, p);
    const uint32_t seance = UnCours(CoursSimple, 0, 6, 1);
    const uint32_t aPoser = UnCours(CoursSimple, 0, 8, 1);
    for (uint32_t n : {seance, aPoser})
        ModifierCours(n, [&](TypeCours& x) {
            x.IdentifiantCours = B->XiCours()->GetArticle(cours, 2)->Contenu().IdentifiantCours;
            x.Etat = n == seance ? Pose : APoser;
        });
    Evaluer(cours);
    EXPECT_EQ(Grille->GetValeur(1, 6), 4);
    EXPECT_EQ(Grille->GetValeur(1, 8), 0);
}

// ---------------------------------------------------------------------------------------------
// The resources

TEST_F(Disponibilites, EachResourceReadsTheRowsOfItsArticleWithTheSoftDiagnosticOfItsKind) {
    struct Cas {
        const char* Nom;
        TypeGenreRessource Genre;
        TypeDiagnostic Souple;
    };
    for (const Cas& c : {Cas{"teacher", Professeur, DiagIndisponibiliteSoupleProf},
                         Cas{"part, through its class", PartieDivision, DiagIndisponibiliteSoupleClasse},
                         Cas{"room in a nested group, through the outermost", Salle, DiagIndisponibiliteSoupleSalle}}) {
        SCOPED_TRACE(c.Nom);
        TearDown();
        SetUp();
        uint32_t r = 0, article = 0;
        TypeGenreArticleDispo genre = GA_Professeur;
        if (c.Genre == Professeur) {
            r = article = Prof();
        } else if (c.Genre == PartieDivision) {
            article = UneClasse();
            r = Partie(article, UnePartition(article));
            genre = GA_Classe;
        } else {
            const uint32_t haut = UneSalle(3), sous = UneSalle(2);
            r = UneSalle();
            SalleDansGroupe(haut, sous);
            SalleDansGroupe(sous, r);
            article = haut;
            genre = GA_Salle;
            // The room's own rows and its inner group's are not read.
            Dispo(GA_Salle, r, GD_IndisponibiliteDure, 30, 30);
            Dispo(GA_Salle, sous, GD_IndisponibiliteDure, 31, 31);
        }
        Dispo(genre, article, GD_IndisponibiliteDure, 20, 20);
        Dispo(genre, article, GD_IndisponibiliteSouple, 22, 22);
        Evaluer(Cours(c.Genre, r));
        EXPECT_FALSE(Grille->Possible(1, 20));
        EXPECT_TRUE(Diags(20).Contains(DiagIndisponibiliteDureRessource));
        EXPECT_FALSE(Grille->Possible(1, 22));
        EXPECT_TRUE(Diags(22).Contains(c.Souple));
        EXPECT_TRUE(Grille->Possible(1, 30));
        EXPECT_TRUE(Grille->Possible(1, 31));
    }
}

TEST_F(Disponibilites, PrioritiesLiftTheUnavailabilitiesOfASubstituteOnly) {
    // Hard at 20-21 in weeks 1-4, a priority at 21 in weeks 1-2: for substitutes place 21 is
    // open in weeks 1 and 2.
    const uint32_t p = Prof();
    Dispo(GA_Professeur, p, GD_IndisponibiliteDure, 20, 21, SemainesEssai({1, 2, 3, 4}));
    Dispo(GA_Professeur, p, GD_Priorite1, 21, 21, SemainesEssai({1, 2}));
    const uint32_t cours = Cours(Professeur, p);
    for (bool substituts : {false, true}) {
        SCOPED_TRACE(substituts);
        Evaluer(cours, substituts);
        EXPECT_EQ(Impossibles(20), Bits(SemainesEssai({1, 2, 3, 4})));
        EXPECT_EQ(Impossibles(21), Bits(substituts ? SemainesEssai({3, 4}) : SemainesEssai({1, 2, 3, 4})));
    }
}

TEST_F(Disponibilites, TheResourceRowsAreLeftAloneWhenTheHardDiagnosticIsOff) {
    const uint32_t p = Prof();
    Dispo(GA_Professeur, p, GD_IndisponibiliteDure, 20, 20);
    Evaluer(Cours(Professeur, p), false, {DiagIndisponibiliteDureRessource});
    EXPECT_TRUE(Grille->Possible(1, 20));
}

TEST_F(Disponibilites, TheEstablishmentsFreeHalfDaysCloseTheirPlaces) {
    // Lunch from place 4 to 6 (the afternoon starts at 6); Monday morning, Tuesday afternoon and
    // the whole of Wednesday free. A course of two places.
    B->ParametresGrille()->SetDemiPensionDebutFin(4, 6);
    B->ParametresGrille()->SetJoursLibres(Matin, 0, true);
    B->ParametresGrille()->SetJoursLibres(ApresMidi, 1, true);
    B->ParametresGrille()->SetJoursLibres(Matin, 2, true);
    B->ParametresGrille()->SetJoursLibres(ApresMidi, 2, true);
    B->ParametresGrille()->GetInfoGrilleCalcul(Info);
    const uint32_t cours = UnCours(CoursSimple, 0, 0, 2);
    Lien(cours, Professeur, Prof());
    Evaluer(cours);
    const uint32_t j = Info.PlacesParJour;
    auto fermees = [&](uint32_t AJour) {
        std::vector<uint32_t> f;
        for (uint32_t s = AJour * j; s < AJour * j + j; ++s)
            if (!Grille->Possible(1, s)) f.push_back(s - AJour * j);
        return f;
    };
    EXPECT_EQ(fermees(0), (std::vector<uint32_t>{0, 1, 2, 3, 9}));
    EXPECT_EQ(fermees(1), (std::vector<uint32_t>{5, 6, 7, 8, 9}));
    EXPECT_EQ(fermees(2), (std::vector<uint32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(fermees(3), (std::vector<uint32_t>{9}));
    EXPECT_TRUE(Diags(j + 6).Contains(DiagIndisponibiliteEtablissement));
}

TEST_F(Disponibilites, APartOfAVariableHeadcountPartitionKeepsToItsCoursesWeeksForSubstitutes) {
    const uint32_t k = UneClasse(), partition = UnePartition(k);
    TypePartition d = B->XiPartition()->GetArticle(partition, 2)->Contenu();
    d.Gaev = true;
    B->XiPartition()->ModifierArticleSansControle(partition, d);
    const uint32_t autre = UnePartition(k);
    struct Cas {
        const char* Nom;
        uint32_t Partition;
        bool Substituts;
        uint64_t Interdites;
    };
    TypeDomaine semaines;
    semaines.AjouterIntervalle(1, 10);
    const Cas cas[] = {
        {"variable, substitutes", partition, true,
         Bits(CDomainePlein - semaines - B->RequetesDomaines()->DomaineAnneeScolaire())},
        {"variable, ordinary set", partition, false, 0},
        {"fixed partition", autre, true, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t cours = Cours(PartieDivision, Partie(k, c.Partition));
        ModifierCours(cours, [&](TypeCours& x) { x.DomaineCours = semaines; });
        Evaluer(cours, c.Substituts);
        EXPECT_EQ(Impossibles(17), c.Interdites);
        if (c.Interdites) {
            EXPECT_TRUE(Diags(17, 11).Contains(DiagChangementSemaineGAEV));
        }
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The model check

namespace {

class DisponibilitesModele : public Disponibilites {
public:
    TLX_ECOLE_ALEATOIRE_HELPERS

protected:
    // The article whose rows a resource reads.
    std::pair<TypeGenreArticleDispo, uint32_t> Article(TypeGenreRessource AGenre, uint32_t ANumero) {
        if (AGenre == PartieDivision) return {GA_Classe, B->XiPartieDeClasse()->GetNumeroClasse(ANumero)};
        if (AGenre == Salle) {
            uint32_t racine = ANumero;
            for (uint32_t g = GroupeDeLaSalleEssai(B, racine); g != 0; g = GroupeDeLaSalleEssai(B, racine)) racine = g;
            return {GA_Salle, racine};
        }
        return {GenreRessourceEnGenreArticleDispo(AGenre), ANumero};
    }

    // Per start place, the impossible weeks: the span leaves the day, or covers a place of a
    // hard or soft unavailability of the article of one of the course's resources in a week of
    // both (for substitutes, less the weeks of a priority availability of the same place).
    std::vector<uint64_t> Modele(uint32_t ACours, const TypeDomaine& ADomaine, bool ASubstituts) {
        TypeCours e;
        B->XiCours()->LireArticle(ACours, e);
        const uint32_t places = Info.PlacesParSemaine, parJour = Info.PlacesParJour;
        std::vector<uint64_t> impossibles(places, 0);
        // Substitutes keep off the weeks without school.
        const uint64_t sansCours =
            ASubstituts ? (ADomaine * B->RequetesDomaines()->DomaineAnneeScolaire()).Semaines() : 0;
        for (uint32_t s = 0; s < places; ++s)
            impossibles[s] = s % parJour + e.Duree > parJour ? ADomaine.Semaines() : sansCours;
        std::map<std::pair<TypeGenreRessource, uint32_t>, TypeDomaine> liens;
        for (auto p = B->XiRelationCoursRessource()->GetEnumerator(); p.Suivant();)
            if (p.Article().NumeroCours == ACours)
                liens[{p.Article().GenreRessource, p.Article().NumeroRessource}].AjouterDomaine(
                    p.Article().DomaineRelation);
        for (const auto& [ressource, semainesE] : liens) {
            if (ressource.first == Groupe) continue;
            const TypeDomaine d = ADomaine * e.DomainePotentiel * semainesE;
            if (d.EstVide()) continue;
            const auto [genre, article] = Article(ressource.first, ressource.second);
            std::vector<TypeDomaine> prioritaires(places);
            for (auto p = B->XiDisponibilite()->GetEnumerator(); p.Suivant();) {
                const TypeDisponibilite& r = p.Article();
                if (ASubstituts && r.GenreArticle == genre && r.NumeroArticle == article &&
                    (r.GenreDisponibilite == GD_Priorite1 || r.GenreDisponibilite == GD_Priorite2))
                    for (uint32_t x = r.PlaceDebut; x <= r.PlaceFin && x < places; ++x)
                        prioritaires[x].AjouterDomaine(r.DomaineDisponibilite);
            }
            for (auto p = B->XiDisponibilite()->GetEnumerator(); p.Suivant();) {
                const TypeDisponibilite& r = p.Article();
                if (r.GenreArticle != genre || r.NumeroArticle != article ||
                    (r.GenreDisponibilite != GD_IndisponibiliteDure && r.GenreDisponibilite != GD_IndisponibiliteSouple))
                    continue;
                for (uint32_t x = r.PlaceDebut; x <= r.PlaceFin && x < places; ++x) {
                    const uint64_t semaines = (d * r.DomaineDisponibilite - prioritaires[x]).Semaines();
                    for (uint32_t s = x / parJour * parJour; s <= x; ++s)
                        if (s + e.Duree > x && s % parJour + e.Duree <= parJour) impossibles[s] |= semaines;
                }
            }
        }
        return impossibles;
    }
};

TEST_F(DisponibilitesModele, ImpossiblePlacesAreThoseCoveringAnUnavailabilityOfAResource) {
    int32_t evaluations = 0, parDisponibilite = 0;
    for (uint32_t graine : {7u, 19u, 43u, 71u}) {
        SCOPED_TRACE(graine);
        TearDown();
        SetUp();
        std::mt19937 alea(graine);
        TypeTailleEcoleAleatoire taille;
        taille.PlacesParSemaine = Info.PlacesParSemaine;
        taille.DisponibilitesParRessource = 4;
        const TEcoleAleatoire ecole = GenererEcoleAleatoire(*this, alea, taille);
        for (bool substituts : {false, true})
            for (uint32_t cours : ecole.Cours) {
                TypeCours c;
                B->XiCours()->LireArticle(cours, c);
                if (c.Parente != CoursSimple || c.StatutCours != EnseignementNormal) continue;
                SCOPED_TRACE(cours);
                Evaluer(cours, substituts);
                const std::vector<uint64_t> attendu = Modele(cours, CDomainePlein, substituts);
                for (uint32_t s = 0; s < Info.PlacesParSemaine; ++s) {
                    const uint64_t obtenu = Grille->DomaineImpossible(s).Semaines() & CDomainePlein.Semaines();
                    ASSERT_EQ(obtenu, attendu[s]) << "place " << s << (substituts ? " substitutes" : "");
                    if (s % Info.PlacesParJour + c.Duree <= Info.PlacesParJour && obtenu) ++parDisponibilite;
                }
                ++evaluations;
            }
    }
    EXPECT_GT(evaluations, 50);
    EXPECT_GT(parDisponibilite, 50);
}

} // namespace
