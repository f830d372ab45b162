// The yearly timetable of resources: cells written by courses and availabilities, the summary
// row, folding into fortnight and one-week rows, the overlap of resources, working days and the
// ranks resources are shown in.

#include "engine/occupation/WinDispo.h"
#include "engine/tests/EcoleEssai.h"
#include "tables/timetable/TableBrv_Classe.h"

namespace {

class TlxAnnuel : public EcoleEssai {};

TEST_F(TlxAnnuel, CellsOutOfRangeReadZeroAndIgnoreWrites) {
    TTlxAnnuel t(50);
    t.SetValeur(0, 50, 7);
    t.SetValeur(53, 0, 7);
    EXPECT_EQ(t.GetValeur(53, 0), 0);
    EXPECT_EQ(t.GetValeur(0, 50), 0);
    t.SetValeur(3, 4, 0x12000005);
    t.SetNumeroCours(3, 4, 9);
    EXPECT_EQ(t.GetValeur(3, 4), 0x12000009);
    t.SetDisponibilite(3, 4, 0x7FFFFFFF);
    EXPECT_EQ(t.GetValeur(3, 4), 0x7F000009);
    t.Vider(3);
    EXPECT_EQ(t.GetValeur(3, 4), 0);
}

TEST_F(TlxAnnuel, CoursesOfOneResourceAtOnePlaceMarkSeveralOrCountForAMultipleRoom) {
    const uint32_t p = Prof(), salle = UneSalle(3);
    const uint32_t a = UnCours(CoursSimple, 0, 12, 2), b = UnCours(CoursSimple, 0, 13, 1);
    for (uint32_t c : {a, b}) {
        Lien(c, Professeur, p, Semaines(1, 4));
        Lien(c, Salle, salle, Semaines(3, 6));
    }
    TTlxAnnuelRessource prof(B, false);
    prof.AjouterRessourceNumeroDuGenre(Professeur, p, false, CDomainePlein, 0, false, 0);
    EXPECT_EQ(prof.GetNumeroCours(2, 12), int32_t(a));
    EXPECT_EQ(prof.GetNumeroCours(2, 13), CMasqueNumeroCoursAnnuel);
    EXPECT_EQ(prof.GetNumeroCours(5, 13), 0);
    // Week 0 keeps the largest course part written in any week.
    EXPECT_EQ(prof.GetNumeroCours(0, 12), int32_t(a));
    EXPECT_EQ(prof.GetNumeroCours(0, 13), CMasqueNumeroCoursAnnuel);

    TTlxAnnuelRessource groupe(B, false);
    groupe.AjouterCoursDeRessourceNumeroDuGenre(Salle, salle, false, CDomainePlein, 0, false);
    EXPECT_TRUE(groupe.PourGroupeDeSalles());
    EXPECT_EQ(groupe.GetNumeroCours(4, 13), 2);
    EXPECT_EQ(groupe.GetNumeroCours(6, 12), 1);
    EXPECT_EQ(groupe.GetNumeroCours(0, 13), 2);

    // The course left out, and a course that runs past the week's last place.
    TTlxAnnuelRessource sauf(B, false);
    sauf.AjouterCoursDeRessourceNumeroDuGenre(Professeur, p, false, CDomainePlein, b, false);
    EXPECT_EQ(sauf.GetNumeroCours(2, 13), int32_t(a));
    const uint32_t tard = UnCours(CoursSimple, 0, 49, 2);
    Lien(tard, Professeur, p);
    sauf.Vider(-1);
    sauf.AjouterCoursDeRessourceNumeroDuGenre(Professeur, p, false, CDomainePlein, 0, false);
    EXPECT_EQ(sauf.GetNumeroCours(10, 49), 0);
    EXPECT_EQ(sauf.NombreRessource(), 1u);
}

TEST_F(TlxAnnuel, APartTakesItsClassAvailabilitiesAndCoursesOfTheClass) {
    const uint32_t k = UneClasse(), p = Partie(k);
    Dispo(GA_Classe, k, GD_IndisponibiliteDure, 20, 21, Semaines(2, 3));
    Dispo(GA_Classe, k, GD_Voeu, 21, 21, Semaines(3, 3));
    const uint32_t c = UnCours(CoursSimple, 0, 30, 1);
    Lien(c, Classe, k, Semaines(7, 7));
    TTlxAnnuelRessource t(B, false);
    t.AjouterRessourceNumeroDuGenre(PartieDivision, p, false, CDomainePlein, 0, false, 0);
    EXPECT_EQ(t.GetValeur(2, 20), CDispoIndisponibleDure);
    EXPECT_EQ(t.GetValeur(3, 21), CDispoIndisponibleDure | CDispoVoeu);
    EXPECT_EQ(t.GetValeur(0, 21), CDispoIndisponibleDure | CDispoVoeu);
    EXPECT_EQ(t.GetValeur(4, 20), 0);
    EXPECT_EQ(t.GetNumeroCours(7, 30), int32_t(c));
}

TEST_F(TlxAnnuel, FoldingMarksAvailabilitiesTheSameInEveryWeekOnly) {
    const uint32_t p = Prof();
    Dispo(GA_Professeur, p, GD_Voeu, 4, 6, Semaines(1, 10));
    Dispo(GA_Professeur, p, GD_IndisponibiliteSouple, 8, 8, Semaines(1, 11));
    TTlxAnnuelRessource t(B, false);
    t.AjouterDisponibilitesDeRessourceNumeroDuGenre(Professeur, p, false, CDomainePlein, 0);
    TypeTlxSemaine une;
    t.ConvertirEnSimpleTlxRessource(une, Semaines(1, 11));
    EXPECT_EQ(une[4], CDispoVoeu);
    EXPECT_EQ(une[6], CDispoVoeu);
    EXPECT_EQ(une[8], CDispoIndisponibleSouple | CDispoIdentiqueToutesSemaines);
    EXPECT_EQ(une[7], 0);

    // Fortnights: odd weeks in the first row, even ones in the second.
    QuinzainesImpairesPaires();
    const uint32_t c = UnCours(CoursSimple, 0, 2, 1);
    Lien(c, Professeur, p, Semaines({1, 3}));
    t.Vider(-1);
    t.AjouterRessourceNumeroDuGenre(Professeur, p, false, CDomainePlein, 0, false, 0);
    TypePaireTlx deux;
    t.ConvertirEnTlxRessource(deux, Semaines(1, 4));
    EXPECT_EQ(deux[0][2], int32_t(c));
    EXPECT_EQ(deux[1][2], 0);
    EXPECT_EQ(deux[0][4], CDispoVoeu | CDispoIdentiqueToutesSemaines);
}

TEST_F(TlxAnnuel, OverlapOfResources) {
    const uint32_t k = UneClasse(), p = Partie(k), q = Partie(k), autre = Partie(UneClasse());
    LierParties(p, q);
    const uint32_t g = UnGroupe();
    Composante(g, PartieDivision, p);
    const uint32_t groupeSalles = UneSalle(2), s = UneSalle(), t = UneSalle();
    SalleDansGroupe(groupeSalles, s);
    struct TCas {
        TypeGenreRessource G1;
        uint32_t N1;
        TypeGenreRessource G2;
        uint32_t N2;
        bool Attendu;
    } cas[] = {
        {Classe, k, PartieDivision, p, true},     {PartieDivision, p, Classe, k, true},
        {Classe, k, PartieDivision, autre, false}, {PartieDivision, q, PartieDivision, p, true},
        {PartieDivision, autre, PartieDivision, p, false}, {PartieDivision, p, Groupe, g, true},
        {Groupe, g, PartieDivision, q, false},    {Salle, s, Salle, groupeSalles, true},
        {Salle, s, Salle, t, false},              {Classe, k, Salle, s, false},
        {Professeur, 1, Professeur, 1, true},     {Professeur, 1, Professeur, 2, false},
        {Classe, k, Classe, k, true},
    };
    for (const TCas& c : cas)
        EXPECT_EQ(RessourcesSeRecouvrent(B, c.G1, c.N1, c.G2, c.N2), c.Attendu)
            << int(c.G1) << " " << c.N1 << " " << int(c.G2) << " " << c.N2;
    EXPECT_TRUE(GenresIncomparables(Classe, Salle));
    EXPECT_FALSE(GenresIncomparables(Groupe, PartieDivision));
    EXPECT_EQ(NomGenreRessource(5), u"???");
    EXPECT_EQ(NomGenreRessource(PartieDivision), u"PartieDivision");
}

// Resources rank in the order they are shown, by name, whatever their numbers.
TEST_F(TlxAnnuel, ResourcesRankInTheOrderOfTheirNames) {
    auto renommer = [&](uint32_t AClasse, const String& ANom) {
        TypeClasse c;
        B->XiClasse()->LireArticle(AClasse, c);
        c.Nom = ANom;
        B->XiClasse()->ModifierArticleSansControle(AClasse, c);
    };
    const uint32_t z = UneClasse(), m = UneClasse(), a = UneClasse();
    renommer(z, u"ZZ");
    renommer(m, u"MM");
    renommer(a, u"AA");
    EXPECT_GT(RangRessource(B, Classe, a), 0);
    EXPECT_LT(RangRessource(B, Classe, a), RangRessource(B, Classe, m));
    EXPECT_LT(RangRessource(B, Classe, m), RangRessource(B, Classe, z));
    B->XiClasse()->GestionCourant()->Acceder(m);
    EXPECT_EQ(RangRessourceCourante(B, Classe), RangRessource(B, Classe, m));
    EXPECT_EQ(RangRessource(B, Classe, 9999), 0);
    EXPECT_EQ(CleAffichageDuGenre(B, TypeGenreRessource(5)), nullptr);
}

TEST_F(TlxAnnuel, WorkingDayRanksAndUnavailablePlaces) {
    const TypeJoursOuvres jours{false, true, false, true, true, false, false};
    EXPECT_EQ(JourDeRang(0, jours), 1u);
    EXPECT_EQ(JourDeRang(2, jours), 4u);
    EXPECT_EQ(JourDeRang(3, jours), 7u);
    EXPECT_EQ(JourOuvreDeRang(B, 4), 4u);
    EXPECT_EQ(JourOuvreDeRang(B, 5), B->ParametresGrille()->JoursParSemaine());
    EXPECT_EQ(JourDeRang(B, 4), 4u);
    EXPECT_EQ(JourDeRang(B, 5), 7u);
    EXPECT_EQ(NomJourOuvreDeRang(B, 0), u"lundi");
    EXPECT_EQ(NomJourOuvreDeRang(B, 5), u"");

    const uint32_t groupe = UneSalle(2), s = UneSalle();
    SalleDansGroupe(groupe, s);
    Dispo(GA_Salle, groupe, GD_IndisponibiliteSouple, 3, 5, Semaines(1, 2));
    EXPECT_TRUE(PlaceIndisponiblePourRessource(B, Salle, s, Semaines(2, 2), 4, true));
    EXPECT_FALSE(PlaceIndisponiblePourRessource(B, Salle, s, Semaines(2, 2), 4, false));
    EXPECT_FALSE(PlaceIndisponiblePourRessource(B, Salle, s, Semaines(3, 3), 4, true));
}

TEST_F(TlxAnnuel, TheCourseSheetMaskMarksTheOtherFortnightAndTheCourseAvailabilities) {
    const uint32_t pere = UnCours(CoursPere, 0, 0, 2), fils = UnCours(CoursFils, pere);
    ModifierCours(fils, [](TypeCours& c) { c.ChoixSemaine = TypeChoixSemaine{S1}; });
    Dispo(GA_Cours, pere, GD_Voeu, 3, 3);
    Dispo(GA_Cours, pere, GD_IndisponibiliteSouple, 4, 4);
    Dispo(GA_Cours, pere, GD_IndisponibiliteDure, 5, 5, Semaines(40, 40));
    TypePaireTlx paire;
    MajMasqueDisponibilitesCours(B, fils, paire, Semaines(1, 10), true);
    EXPECT_EQ(paire[0][0], CFicheAjout);
    EXPECT_EQ(paire[1][0], CFicheAjout | CFicheSemaineNonChoisie);
    EXPECT_EQ(paire[0][3], CFicheAjout | CFicheVoeu);
    EXPECT_EQ(paire[1][4], CFicheAjout | CFicheSemaineNonChoisie | CFicheIndisponibleSouple);
    EXPECT_EQ(paire[0][5], CFicheAjout);

    // Merging without adding: the fortnight mark goes, differing cells take the union.
    MajMasqueDisponibilitesCours(B, fils, paire, Semaines(40, 40), false);
    EXPECT_EQ(paire[1][0], CFicheAjout);
    EXPECT_EQ(paire[0][5], CDispoIndisponibleDure);
    EXPECT_EQ(paire[0][3], CFicheAjout | CFicheVoeu);

    TypePaireTlx propre{TypeTlxSemaine{0x7F0000FF, 0x10000000}, TypeTlxSemaine{0x6700FFFF, 0}};
    NettoyerMasqueDisponibilites(propre);
    EXPECT_EQ(propre[0], (TypeTlxSemaine{0, 0}));
    EXPECT_EQ(propre[1], (TypeTlxSemaine{0, 0}));
    TypePaireTlx partiel{TypeTlxSemaine{0x22000005}, TypeTlxSemaine{0x41000000}};
    NettoyerMasqueDisponibilites(partiel);
    EXPECT_EQ(partiel[0][0], 0x22000000);
    EXPECT_EQ(partiel[1][0], 0x41000000);
}

} // namespace
