// The punishment, schedule and postponement services in process: what a new punishment brings
// with it, its length followed by its schedule, its request moved to another day, the grid clicks
// on exclusions from a lesson, its files on deletion, and the links between schedules and
// postponements.

#include "services/schoollife/tests/PunitionsEssai.h"
#include "tables/schoollife/TableBrv_ConvocationVieScolaire.h"
#include "tables/schoollife/TableBrv_ConvocationVieScolaireEvenement.h"
#include "tables/schoollife/TableBrv_LettreType.h"
#include "tables/schoollife/TableBrv_NatureSanction.h"
#include "tables/schoollife/TableBrv_Observation.h"
#include "tables/schoollife/TableBrv_ObservationProfesseurEleve.h"
#include "tables/schoollife/TableBrv_Sanction.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"

#include <gtest/gtest.h>

namespace {

using TExclusionsEssai = std::vector<std::tuple<uint32_t, uint32_t, uint32_t>>;

class ServicesPunitions : public ::testing::Test {
protected:
    TBasePunitionsEssai B;
    ComPtr<IServicePunition> Punitions = B.Service<IServicePunition>();
    ComPtr<IServiceProgrammationPunition> Programmations = B.Service<IServiceProgrammationPunition>();
    ComPtr<IServiceReportPunition> Reports = B.Service<IServiceReportPunition>();
    static uint32_t Pl(uint32_t S, uint32_t J, uint32_t C) { return TBaseVieScolaireEssai::Place(S, J, C); }

    uint32_t Lettre(const String& ALibelle) {
        TypeLettreTypeCP l{};
        B.Base()->XiLettreType()->RemplirArticleDefaut(l);
        l.Libelle = ALibelle;
        l.Ident = B.Base()->XiLettreType()->ProchainIdent();
        return B.Base()->XiLettreType()->CreerArticleSansControle(l);
    }
};

TEST_F(ServicesPunitions, ACreationTakesTheNaturesTemplateAndGetsItsScheduleAndFile) {
    TBaseXiBrv* b = B.Base();
    const uint32_t retenue = B.Nature(OCNP_Pre_Retenue);
    ASSERT_NE(retenue, 0u);
    const uint32_t lettreNature = Lettre(u"Retenue"), lettrePropre = Lettre(u"Autre");
    TypeNaturePunition n{};
    b->XiNaturePunition()->LireArticle(retenue, n);
    n.NumeroLettreType = lettreNature;
    b->XiNaturePunition()->ModifierArticleSansControle(retenue, n);
    const uint32_t bavardage = B.Objet(u"Bavardage", false), violence = B.Objet(u"Violence", true);
    const uint32_t eleve = B.NouvelEleve(u"A");
    struct Cas {
        const char* Libelle;
        uint32_t Lettre, Objet;
        uint32_t LettreAttendue;
        size_t Dossiers;
    };
    const Cas cas[] = {
        {"no template: the nature's", 0, bavardage, lettreNature, 0},
        {"its own template kept", lettrePropre, 0, lettrePropre, 0},
        {"an object asking for a file", 0, violence, lettreNature, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        TypePunition p{};
        b->XiPunition()->RemplirArticleDefaut(p);
        p.NumeroEleve = eleve;
        p.NumeroNaturePunition = retenue;
        p.DureePunition = 120;
        p.NumeroLettreType = c.Lettre;
        p.NumeroObjetDossier = c.Objet;
        const TypePunition envoyee = p;
        uint32_t cree = 0;
        Punitions->CreerSurModele(p, false, 0, cree);
        ASSERT_NE(cree, 0u);
        EXPECT_EQ(p.NumeroLettreType, envoyee.NumeroLettreType) << "the caller's record unchanged";
        EXPECT_EQ(B.LignePunition(cree).NumeroLettreType, c.LettreAttendue);
        const std::vector<uint32_t> programmations =
            b->XiProgrammationPunition()->ProgrammationsDePunition(cree);
        ASSERT_EQ(programmations.size(), 1u);
        EXPECT_DOUBLE_EQ(double(B.LigneProgrammation(programmations[0]).DureeExecution), 120.0 / 1440.0);
        const std::vector<uint32_t> elements = B.ElementsDePunition(cree);
        ASSERT_EQ(elements.size(), c.Dossiers);
        if (c.Dossiers == 1) {
            const TypeDossier d = b->XiDossier()->GetArticleExistant(
                b->XiElementDossier()->GetArticleExistant(elements[0])->Contenu().NumeroDossier)->Contenu();
            EXPECT_EQ(d.NumeroEleve, eleve);
            EXPECT_EQ(d.NumeroObjetDossier, violence);
        }
    }

    // A nature no row holds: refused, nothing created.
    const uint32_t punitions = b->XiPunition()->NombreArticles();
    const uint32_t programmations = b->XiProgrammationPunition()->NombreArticles();
    TypePunition p{};
    b->XiPunition()->RemplirArticleDefaut(p);
    p.NumeroEleve = eleve;
    p.NumeroNaturePunition = 999999;
    uint32_t cree = 0;
    EXPECT_THROW(Punitions->CreerSurModele(p, false, 0, cree), EExceptionReferencementInvalide);
    EXPECT_EQ(b->XiPunition()->NombreArticles(), punitions);
    EXPECT_EQ(b->XiProgrammationPunition()->NombreArticles(), programmations);
    EXPECT_FALSE(b->EnTransaction());
}

TEST_F(ServicesPunitions, ALengthIsFollowedByTheOnlyScheduleOfADetentionOrCommunityWork) {
    const uint32_t eleve = B.NouvelEleve(u"A");
    struct Cas {
        const char* Libelle;
        TypeOrigineCreationNaturePunition Nature;
        bool Multiple;
        size_t Programmations;
        bool Suit;
    };
    const Cas cas[] = {
        {"a detention with one schedule", OCNP_Pre_Retenue, false, 1, true},
        {"a detention in several sessions with one", OCNP_Pre_Retenue, true, 1, true},
        {"community work with one", OCNP_Pre_TIG, false, 1, true},
        {"a detention with two schedules", OCNP_Pre_Retenue, false, 2, false},
        {"a detention in several sessions with two", OCNP_Pre_Retenue, true, 2, false},
        {"extra homework", OCNP_Pre_DevoirsSupp, false, 1, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const uint32_t p = B.Punition(eleve, B.Nature(c.Nature), Pl(3, 1, 0), 60);
        Punitions->ModifierRetenueMultiple(p, c.Multiple);
        std::vector<uint32_t> programmations;
        for (size_t k = 0; k < c.Programmations; ++k) programmations.push_back(B.Programmation(p, 1.0));
        Punitions->ModifierDuree(p, 720);
        EXPECT_EQ(B.LignePunition(p).DureePunition, 720u);
        for (uint32_t s : programmations)
            EXPECT_DOUBLE_EQ(double(B.LigneProgrammation(s).DureeExecution), c.Suit ? 0.5 : 1.0);
    }
}

TEST_F(ServicesPunitions, ARequestMovedToAnotherDateKeepsItsRankInTheDay) {
    const uint32_t eleve = B.NouvelEleve(u"A");
    const uint32_t p = B.Punition(eleve, B.Nature(OCNP_Pre_Retenue), Pl(3, 1, 2), 60);
    Punitions->ModifierDateDemande(p, EncodeDate(2025, 10, 16)); // Thursday of week 7
    EXPECT_EQ(B.LignePunition(p).PlaceDemandee, Pl(7, 3, 2));
    EXPECT_EQ(B.LignePunition(p).DateDemande, EncodeDate(2025, 10, 16));
    EXPECT_EQ(B.LignePunition(p).DureePunition, 60u) << "not an exclusion: its length kept";

    // An exclusion takes the length of the lesson at its new place: one place without lessons.
    const uint32_t x = B.Exclusion(eleve, Pl(3, 1, 2), 3);
    Punitions->ModifierDateDemande(x, EncodeDate(2025, 10, 16));
    EXPECT_EQ(B.LignePunition(x).PlaceDemandee, Pl(7, 3, 2));
    EXPECT_EQ(B.LignePunition(x).DureePunition, 1u);
    // The year runs from Monday 1 September 2025 to Friday 3 July 2026: its last day is a date
    // like any, the days around it none.
    Punitions->ModifierDateDemande(x, EncodeDate(2026, 7, 3) + EncodeTime(16, 0, 0, 0));
    const uint32_t dernierJour = uint32_t(B.Base()->RequetesPlaces()->PremierePlaceDuJour(EncodeDate(2026, 7, 3)));
    EXPECT_EQ(B.LignePunition(x).PlaceDemandee, dernierJour + 2);
    Punitions->ModifierDateDemande(x, EncodeDate(2025, 10, 16));
    for (const TDateTime hors : {EncodeDate(2025, 8, 1), EncodeDate(2025, 8, 31), EncodeDate(2026, 7, 4),
                                 EncodeDate(2026, 9, 1)}) {
        SCOPED_TRACE(double(hors));
        EXPECT_THROW(Punitions->ModifierDateDemande(x, hors), Exception) << "outside the year";
        EXPECT_EQ(B.LignePunition(x).PlaceDemandee, Pl(7, 3, 2));
        EXPECT_EQ(B.LignePunition(x).DateDemande, EncodeDate(2025, 10, 16));
        EXPECT_FALSE(B.Base()->EnTransaction());
    }
}

// An exclusion at slots 2 to 4 of a Tuesday (S = 2, D = 3) in a base without lessons; a click
// of the same motif toggles the places, another motif only changes the object.
TEST_F(ServicesPunitions, GridClicksOnAnExclusionShortenLengthenOrDeleteIt) {
    const uint32_t motif = B.Objet(u"Insolence", false), autre = B.Objet(u"Retard", false);
    struct Cas {
        const char* Libelle;
        uint32_t Slot;
        uint32_t Motif;
        bool PourToute;
        TExclusionsEssai Attendu; // slots
    };
    const Cas cas[] = {
        {"inside: ends just before", 3, motif, false, {{2, 1, motif}}},
        {"on its last place", 4, motif, false, {{2, 2, motif}}},
        {"on its first place: deleted", 2, motif, false, {}},
        {"just after: lengthened", 5, motif, false, {{2, 4, motif}}},
        {"just before: starts there", 1, motif, false, {{1, 4, motif}}},
        {"another motif: only the object", 3, autre, false, {{2, 3, autre}}},
        {"the whole exclusion", 3, motif, true, {}},
        {"apart from it: a new one", 7, motif, false, {{2, 3, motif}, {7, 1, motif}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const uint32_t eleve = B.NouvelEleve(u"E");
        B.Exclusion(eleve, Pl(3, 1, 2), 3, motif);
        Punitions->GererExclusionDeCoursPourLesEleves(std::span<const uint32_t>(&eleve, 1), Pl(3, 1, c.Slot),
                                                      0, c.Motif, 0, c.PourToute);
        TExclusionsEssai attendu;
        for (auto [s, d, o] : c.Attendu) attendu.emplace_back(Pl(3, 1, s), d, o);
        EXPECT_EQ(B.Exclusions(eleve), attendu);
        EXPECT_FALSE(B.Base()->EnTransaction());
    }
}

TEST_F(ServicesPunitions, AGridClickBetweenTwoExclusionsMergesThemAndCreatesForTheFree) {
    const uint32_t motif = B.Objet(u"Insolence", false);
    const uint32_t entre = B.NouvelEleve(u"Entre"), libre = B.NouvelEleve(u"Libre");
    B.Exclusion(entre, Pl(3, 1, 2), 1, motif);
    B.Exclusion(entre, Pl(3, 1, 4), 2, motif);
    const uint32_t eleves[] = {entre, libre};
    Punitions->GererExclusionDeCoursPourLesEleves(eleves, Pl(3, 1, 3), 0, motif, 0, false);
    EXPECT_EQ(B.Exclusions(entre), (TExclusionsEssai{{Pl(3, 1, 2), 4, motif}}));
    EXPECT_EQ(B.Base()->XiPunition()->NombreArticles(), 2u) << "the one after deleted";
    EXPECT_EQ(B.Exclusions(libre), (TExclusionsEssai{{Pl(3, 1, 3), 1, motif}})) << "one lesson-less place";

    // Without a timetable, the theoretical end gives the length; a first place of the day has no
    // neighbour before it, a last no neighbour after.
    const uint32_t matin = B.NouvelEleve(u"Matin");
    B.Exclusion(matin, Pl(3, 0, 9), 1, motif); // Monday's last place
    Punitions->GererExclusionDeCoursPourLesEleves(std::span<const uint32_t>(&matin, 1), Pl(3, 1, 0),
                                                  Pl(3, 1, 2), motif, 0, false);
    EXPECT_EQ(B.Exclusions(matin), (TExclusionsEssai{{Pl(3, 0, 9), 1, motif}, {Pl(3, 1, 0), 3, motif}}))
        << "its last place included, as the analyser checks it";
    const uint32_t seul = B.NouvelEleve(u"Seul");
    Punitions->GererExclusionDeCoursPourLesEleves(std::span<const uint32_t>(&seul, 1), Pl(3, 4, 5),
                                                  Pl(3, 4, 5), motif, 0, false);
    EXPECT_EQ(B.Exclusions(seul), (TExclusionsEssai{{Pl(3, 4, 5), 1, motif}})) << "one place, not none";

    // A span that meets exclusions joins them over all its places: the one before it, the one
    // just after its last place, or both.
    struct Cas {
        const char* Libelle;
        TExclusionsEssai Avant; // slots of Wednesday
        uint32_t Debut, Fin;
        TExclusionsEssai Attendu;
    };
    const Cas cas[] = {
        {"after the one before", {{1, 1, motif}}, 2, 4, {{1, 4, motif}}},
        {"before the one after", {{5, 2, motif}}, 2, 4, {{2, 5, motif}}},
        {"between two", {{0, 2, motif}, {5, 1, motif}}, 2, 4, {{0, 6, motif}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const uint32_t eleve = B.NouvelEleve(u"Voisin");
        for (auto [s, d, o] : c.Avant) B.Exclusion(eleve, Pl(3, 2, s), d, o);
        Punitions->GererExclusionDeCoursPourLesEleves(std::span<const uint32_t>(&eleve, 1), Pl(3, 2, c.Debut),
                                                      Pl(3, 2, c.Fin), motif, 0, false);
        TExclusionsEssai attendu;
        for (auto [s, d, o] : c.Attendu) attendu.emplace_back(Pl(3, 2, s), d, o);
        EXPECT_EQ(B.Exclusions(eleve), attendu);
    }

    // Once the base holds a lesson, the theoretical end is ignored: the length is that of the
    // pupil's lesson there, one place when he has none.
    TypeCours cours{};
    B.Base()->XiCours()->RemplirArticleDefaut(cours);
    cours.Duree = 2;
    B.Base()->XiCours()->CreerArticle(cours);
    const uint32_t horaire = B.NouvelEleve(u"Horaire");
    Punitions->GererExclusionDeCoursPourLesEleves(std::span<const uint32_t>(&horaire, 1), Pl(3, 1, 0),
                                                  Pl(3, 1, 2), motif, 0, false);
    EXPECT_EQ(B.Exclusions(horaire), (TExclusionsEssai{{Pl(3, 1, 0), 1, motif}}));
}

// A pupil whose class has a lesson on Tuesdays at slots 2 to 5, with a teacher: a click makes an
// exclusion to the lesson's end asked by its teacher; the later clicks find it through the lesson
// and move its start or its end.
TEST_F(ServicesPunitions, ClicksDuringALessonFollowTheLesson) {
    TBaseXiBrv* b = B.Base();
    const uint32_t motif = B.Objet(u"Insolence", false);
    const uint32_t eleve = B.NouvelEleve(u"A");
    const uint32_t prof = B.NouveauProfesseur(u"Martin");
    TypeClasse classe;
    b->XiClasse()->InitialiserArticle(&classe);
    classe.Nom = u"6A";
    classe.Ident = b->XiClasse()->ProchainIdent();
    const uint32_t c = b->XiClasse()->CreerArticleSansControle(classe);
    TypeRelationRessourceEleve membre{};
    membre.GenreRessource = Classe;
    membre.NumeroRessource = c;
    membre.NumeroEleve = eleve;
    membre.DateDebut = b->ParametresAnnee()->PremiereDate();
    membre.DateFin = b->ParametresAnnee()->DerniereDate();
    membre.Ident = b->XiRelationRessourceEleve()->ProchainIdent();
    b->XiRelationRessourceEleve()->CreerArticleSansControle(membre);
    TypeCours cours;
    b->XiCours()->InitialiserArticle(&cours);
    cours.Parente = CoursSimple;
    cours.StatutCours = EnseignementNormal;
    cours.Etat = Pose;
    cours.Place = 1 * TBaseVieScolaireEssai::P + 2; // Tuesday, slot 2
    cours.Duree = 4;
    cours.DomainePotentiel = cours.DomaineCours = CDomainePlein;
    cours.Periode = SemaineAB;
    cours.Ident = b->XiCours()->ProchainIdent();
    const uint32_t k = b->XiCours()->CreerArticleSansControle(cours);
    b->XiCours()->LireArticle(k, cours);
    cours.NumeroCoursPere = k;
    b->XiCours()->ModifierArticleSansControle(k, cours);
    for (auto [genre, ressource] : {std::pair{Classe, c}, std::pair{Professeur, prof}}) {
        TypeRelationCoursRessource r;
        b->XiRelationCoursRessource()->InitialiserArticle(&r);
        r.NumeroCours = k;
        r.GenreRessource = genre;
        r.NumeroRessource = ressource;
        r.DomaineRelation = CDomainePlein;
        r.RessourceObligatoire = true;
        r.Ident = b->XiRelationCoursRessource()->ProchainIdent();
        b->XiRelationCoursRessource()->CreerArticleSansControle(r);
    }

    Punitions->GererExclusionDeCoursPourLesEleves(std::span<const uint32_t>(&eleve, 1), Pl(3, 1, 3),
                                                  Pl(3, 1, 9), motif, 0, false);
    ASSERT_EQ(B.Exclusions(eleve), (TExclusionsEssai{{Pl(3, 1, 3), 3, motif}})) << "to the lesson's end";
    const TypePunition x = B.LignePunition(b->XiPunition()->PunitionsDEleve(eleve).front());
    EXPECT_EQ(x.NumeroProfesseurDemandeur, prof);
    struct Cas {
        const char* Libelle;
        uint32_t Slot;
        uint32_t Debut, Duree;
    };
    const Cas cas[] = {
        {"before its start: starts there", 2, 2, 4},
        {"on its last place: ends before", 5, 2, 3},
        {"after its end: ends there", 5, 2, 4},
    };
    for (const Cas& cc : cas) {
        SCOPED_TRACE(cc.Libelle);
        Punitions->GererExclusionDeCoursPourLesEleves(std::span<const uint32_t>(&eleve, 1), Pl(3, 1, cc.Slot),
                                                      0, motif, 0, false);
        EXPECT_EQ(B.Exclusions(eleve), (TExclusionsEssai{{Pl(3, 1, cc.Debut), cc.Duree, motif}}));
    }
}

TEST_F(ServicesPunitions, AClickOnPupilsExcludedFromTheSchoolWritesNothing) {
    TBaseXiBrv* b = B.Base();
    TypeNatureSanction n{};
    b->XiNatureSanction()->RemplirArticleDefaut(n);
    n.Libelle = u"Exclusion temporaire d essai";
    n.GenreSanction = GS_ExclusionTemporaireEtablissement;
    const uint32_t nature = b->XiNatureSanction()->CreerArticleSansControle(n);
    const uint32_t eleve = B.NouvelEleve(u"Exclu");
    TypeSanction sanction{};
    b->XiSanction()->RemplirArticleDefaut(sanction);
    sanction.NumeroEleve = eleve;
    sanction.NumeroNatureSanction = nature;
    sanction.DateDebut = EncodeDate(2025, 9, 15); // Monday to Friday of week 3
    sanction.DateFin = EncodeDate(2025, 9, 19);
    sanction.NombreDeJours = 5;
    b->XiSanction()->CreerArticleSansControle(sanction);
    const uint32_t punitions = b->XiPunition()->NombreArticles();
    EXPECT_NO_THROW(Punitions->GererExclusionDeCoursPourLesEleves(std::span<const uint32_t>(&eleve, 1),
                                                                  Pl(3, 2, 1), 0, 0, 0, false));
    EXPECT_EQ(b->XiPunition()->NombreArticles(), punitions);
    EXPECT_FALSE(b->EnTransaction());
}

TEST_F(ServicesPunitions, AnAnonymousPunishmentLosesItsPupilAndOnlyIt) {
    const uint32_t eleve = B.NouvelEleve(u"A");
    const uint32_t p = B.Punition(eleve, B.Nature(OCNP_Pre_Retenue), Pl(3, 1, 0), 60);
    const uint32_t q = B.Punition(eleve, B.Nature(OCNP_Pre_Retenue), Pl(3, 1, 1), 60);
    Punitions->ModifierCirconstance(p, u"Bagarre");
    const uint32_t s = B.Programmation(p);
    const uint32_t punitions[] = {p, q};
    Punitions->DepersonnaliserTableau(punitions, OOT_AnnulerSiErreur);
    for (uint32_t n : punitions) EXPECT_EQ(B.LignePunition(n).NumeroEleve, 0u);
    EXPECT_EQ(B.LignePunition(p).Circonstance, u"Bagarre");
    EXPECT_TRUE(B.Base()->XiProgrammationPunition()->Existe(s));

    // A missing one rolls the whole array back.
    const uint32_t r = B.Punition(eleve, B.Nature(OCNP_Pre_Retenue), Pl(3, 1, 2), 60);
    const uint32_t avecManquante[] = {r, 999999};
    EXPECT_THROW(Punitions->DepersonnaliserTableau(avecManquante, OOT_ContinuerSiErreur),
                 EExceptionArticleInexistant);
    EXPECT_EQ(B.LignePunition(r).NumeroEleve, eleve);
}

TEST_F(ServicesPunitions, DeletingAPunishmentTakesItsSchedulesFilesAndPostponements) {
    TBaseXiBrv* b = B.Base();
    const uint32_t violence = B.Objet(u"Violence", true);
    const uint32_t eleve = B.NouvelEleve(u"A");
    const uint32_t p = B.Punition(eleve, B.Nature(OCNP_Pre_Retenue), Pl(3, 1, 0), 60, violence);
    const uint32_t s = B.Programmation(p);
    uint32_t report = 0;
    Reports->Creer(EncodeDate(2025, 10, 20), report);
    Programmations->ModifierReportPunition(s, report);
    const uint32_t retard = B.Retard(eleve, Pl(3, 1, 0), 0, 5);
    B.Service<IServiceRetard>()->ModifierPunition(retard, p);
    TypeObservation genre{};
    b->XiObservation()->RemplirArticleDefaut(genre);
    genre.Libelle = u"Bavardage";
    TypeObservationProfesseurEleve o{};
    b->XiObservationProfesseurEleve()->RemplirArticleDefaut(o);
    o.NumeroObservation = b->XiObservation()->CreerArticle(genre);
    o.NumeroEleve = eleve;
    o.NumeroPunition = p;
    const uint32_t observation = b->XiObservationProfesseurEleve()->CreerArticle(o);

    // Its element goes, and the file it alone held; a file holding another record keeps it.
    const uint32_t dossier = B.DossierDeLElement(GE_Punition, p, violence);
    const uint32_t partage = B.DossierDeLElement(GE_Punition, p, violence);
    const uint32_t autreElement = B.AjouterElement(partage, GE_Retard, retard);
    // Its summons events go through their service; another genre's of the same number stays.
    TypeConvocationVieScolaire c{};
    b->XiConvocationVieScolaire()->RemplirArticleDefaut(c);
    c.NumeroEleve = eleve;
    c.DTConvocation = EncodeDate(2025, 10, 20) + EncodeTime(9, 0, 0, 0);
    const uint32_t convocation = b->XiConvocationVieScolaire()->CreerArticle(c);
    TXiConvocationVieScolaireEvenement* evenements = b->XiConvocationVieScolaireEvenement();
    auto evenement = [&](TypeGenreConvocationVieScolaire AGenre) {
        TypeConvocationVieScolaireEvenement e{};
        evenements->RemplirArticleDefaut(e);
        e.NumeroConvocationVS = convocation;
        e.GenreConvocationVS = AGenre;
        e.NumeroGenreVS = p;
        e.Ident = evenements->ProchainIdent();
        return evenements->CreerArticleSansControle(e);
    };
    const uint32_t sien = evenement(CVS_Punition), autreGenre = evenement(CVS_Observation);
    Punitions->Supprimer(p);
    EXPECT_FALSE(b->XiDossier()->Existe(dossier));
    EXPECT_TRUE(b->XiDossier()->Existe(partage));
    EXPECT_TRUE(B.ElementsDePunition(p).empty());
    EXPECT_TRUE(b->XiElementDossier()->Existe(autreElement));
    EXPECT_FALSE(evenements->Existe(sien));
    EXPECT_TRUE(evenements->Existe(autreGenre));
    EXPECT_TRUE(b->XiConvocationVieScolaire()->Existe(convocation));
    EXPECT_FALSE(b->XiPunition()->Existe(p));
    EXPECT_FALSE(b->XiProgrammationPunition()->Existe(s));
    EXPECT_FALSE(b->XiReportPunition()->Existe(report));
    EXPECT_EQ(B.Base()->XiRetard()->GetArticleExistant(retard)->Contenu().NumeroPunition, 0u) << "unlinked";
    ASSERT_TRUE(b->XiObservationProfesseurEleve()->Existe(observation));
    EXPECT_EQ(b->XiObservationProfesseurEleve()->GetArticleExistant(observation)->Contenu().NumeroPunition, 0u)
        << "unlinked, kept";

    EXPECT_FALSE(Punitions->SupprimerToutes(OOT_AnnulerSiErreur)) << "nil on an empty table";
    const ComPtr<IResultat> vide = Punitions->SupprimerToutes(OOT_ContinuerSiErreurRetourSucces);
    EXPECT_TRUE(vide);
}

TEST_F(ServicesPunitions, AnObjectNoLongerAskingForAFileDeletesTheFileItAloneHeld) {
    const uint32_t violence = B.Objet(u"Violence", true), menace = B.Objet(u"Menace", true),
                   bavardage = B.Objet(u"Bavardage", false);
    const uint32_t eleve = B.NouvelEleve(u"A");
    const uint32_t p = B.Punition(eleve, B.Nature(OCNP_Pre_Retenue), Pl(3, 1, 0), 60, violence);
    const uint32_t dossier = B.DossierDeLElement(GE_Punition, p, violence);

    Punitions->ModifierObjetDossier(p, menace, 0);
    EXPECT_EQ(B.Base()->XiDossier()->GetArticleExistant(dossier)->Contenu().NumeroObjetDossier, menace)
        << "its file follows";
    Punitions->ModifierObjetDossier(p, bavardage, 0);
    EXPECT_FALSE(B.Base()->XiDossier()->Existe(dossier));
    EXPECT_EQ(B.LignePunition(p).NumeroObjetDossier, bavardage);
    Punitions->ModifierObjetDossier(p, violence, 0);
    EXPECT_EQ(B.ElementsDePunition(p).size(), 1u) << "a new file";
    EXPECT_THROW(Punitions->ModifierObjetDossier(p, 999999, 0), EExceptionArticleInexistant);
    EXPECT_EQ(B.LignePunition(p).NumeroObjetDossier, violence);
}

TEST_F(ServicesPunitions, SchedulesAndPostponementsKeepTheirLinks) {
    TBaseXiBrv* b = B.Base();
    const uint32_t eleve = B.NouvelEleve(u"A");
    const uint32_t p = B.Punition(eleve, B.Nature(OCNP_Pre_Retenue), Pl(3, 1, 0), 60);
    uint32_t s1 = 0, s2 = 0, report = 0;
    Programmations->Creer(p, s1);
    Programmations->Creer(p, s2);
    EXPECT_EQ(B.LigneProgrammation(s1).NumeroPunition, p);

    // A realisation date records the execution as done; clearing it keeps the state.
    Programmations->ModifierEtat(s1, TE_Non);
    Programmations->ModifierDateRealisation(s1, EncodeDate(2025, 10, 20));
    EXPECT_EQ(B.LigneProgrammation(s1).Etat, TE_Oui);
    Programmations->ModifierEtat(s1, TE_Non);
    Programmations->ModifierDateRealisation(s1, TDateTime(0));
    EXPECT_EQ(B.LigneProgrammation(s1).Etat, TE_Non);
    EXPECT_EQ(double(B.LigneProgrammation(s1).DateRealisation), 0.0);
    EXPECT_THROW(Programmations->ModifierEtat(s1, Type3Etats(3)), Exception) << "beyond its range";

    // A postponement shared by two schedules: deleting one schedule takes it and unlinks the other.
    Reports->Creer(EncodeDate(2025, 10, 22), report);
    Programmations->ModifierReportPunition(s1, report);
    Programmations->ModifierReportPunition(s2, report);
    Programmations->Supprimer(s1);
    EXPECT_FALSE(b->XiProgrammationPunition()->Existe(s1));
    EXPECT_FALSE(b->XiReportPunition()->Existe(report));
    EXPECT_EQ(B.LigneProgrammation(s2).NumeroReportPunition, 0u);

    // Deleting a postponement alone leaves its schedule without one.
    Reports->Creer(EncodeDate(2025, 10, 23), report);
    Programmations->ModifierReportPunition(s2, report);
    Reports->Supprimer(report);
    EXPECT_TRUE(b->XiProgrammationPunition()->Existe(s2));
    EXPECT_EQ(B.LigneProgrammation(s2).NumeroReportPunition, 0u);

    const uint32_t nombre = b->XiProgrammationPunition()->NombreArticles();
    uint32_t cree = 0;
    EXPECT_THROW(Programmations->Creer(999999, cree), EExceptionArticleInexistant);
    EXPECT_THROW(Programmations->Creer(0, cree), EExceptionArticleInexistant);
    EXPECT_EQ(b->XiProgrammationPunition()->NombreArticles(), nombre);
    EXPECT_THROW(Programmations->ModifierLieu(s2, 999999), EExceptionArticleInexistant);
    EXPECT_FALSE(b->EnTransaction());
}

} // namespace
