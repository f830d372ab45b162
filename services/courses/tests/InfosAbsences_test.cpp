// Which courses an absence hits (weeks, grid places, the resources it hits them through) and
// what the absence service does with each hit: a cancellation, or the absent resource taken out
// of a substitute for the week, by the course's status and resources.

#include "data/settings/ParametresBrv_Grille.h"
#include "declarations/calendar/ServicesAbsencesRessources.h"
#include "queries/absences/RequetesAbsenceRessource.h"
#include "queries/calendrier/RequetesPlaces.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/courses/InfosAbsences.h"
#include "services/courses/ServiceRelationCoursEtiquette.h"
#include "services/courses/tests/CoursEssai.h"
#include "services/courses/tests/SubstitutEssai.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_JourFerie.h"
#include "tables/timetable/TableBrv_MotifAbsenceRessource.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

using THitInfosAbsences = std::tuple<uint32_t, uint32_t, uint32_t, uint32_t>; // course, place, length, week

class InfosAbsences : public ::testing::Test {
protected:
    void SetUp() override {
        TServiceInvocable::Creer<TServiceRelationCoursEtiquette>(B.Liste.get(), B.Base());
        Substituts = new TSubstitutEssai(B.Liste.get());
        RecenserEssai<IServiceSubstitut>(B.Liste.get(), Substituts);
        TypeMotifAbsenceRessource m{};
        B.Base()->XiMotifAbsenceRessource()->RemplirArticleDefaut(m);
        m.Libelle = u"Absence d essai";
        Motif = B.Base()->XiMotifAbsenceRessource()->CreerArticle(m);
        P = B.Base()->ParametresGrille()->PlacesParJour();
        Prof = B.NouveauProfesseur(u"Absent");
        Autre = B.NouveauProfesseur(u"Present");
    }
    // Absolute place of a grid place in a week.
    uint32_t Q(uint32_t APlace, uint32_t ASemaine) const {
        return uint32_t(B.Base()->RequetesPlaces()->PlaceAnneeDeLaPlaceCours(APlace, ASemaine));
    }
    // An absence row written straight to the table (no cancellation made).
    uint32_t Absence(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AQ1, uint32_t AQ2) {
        TypeAbsenceRessource a{B.Base()->XiAbsenceRessource()->ProchainIdent(), AQ1, AQ2, Motif, AGenre, ARessource,
                               {}};
        return B.Base()->XiAbsenceRessource()->CreerArticleSansControle(a);
    }
    uint32_t CoursSur(uint32_t APlace, uint32_t ADuree, TypeStatutCours AStatut = EnseignementNormal,
                      uint32_t APremiere = 10, uint32_t ADerniere = 12) {
        const uint32_t c = B.NouveauCoursPlace(B.Semaines(APremiere, ADerniere), AStatut);
        TypeCours k = B.Cours(c);
        k.Place = APlace;
        k.Duree = ADuree;
        B.Base()->XiCours()->ModifierArticle(c, k);
        return c;
    }
    uint32_t NouvelleClasse(const String& ANom) {
        TypeClasse c{};
        B.Base()->XiClasse()->RemplirArticleDefaut(c);
        c.Nom = ANom;
        c.Ident = B.Base()->XiClasse()->ProchainIdent();
        return B.Base()->XiClasse()->CreerArticleSansControle(c);
    }
    uint32_t NouvellePartie(uint32_t AClasse, const String& ANom) {
        TypePartieDeClasse p{};
        B.Base()->XiPartieDeClasse()->RemplirArticleDefaut(p);
        p.Nom = ANom;
        p.NumeroClasse = AClasse;
        p.Ident = B.Base()->XiPartieDeClasse()->ProchainIdent();
        return B.Base()->XiPartieDeClasse()->CreerArticleSansControle(p);
    }
    uint32_t NouveauGroupe(const String& ANom) {
        TypeGroupe g{};
        B.Base()->XiGroupe()->RemplirArticleDefaut(g);
        g.NomTlx = ANom;
        g.NomVarenta = ANom;
        g.Ident = B.Base()->XiGroupe()->ProchainIdent();
        return B.Base()->XiGroupe()->CreerArticleSansControle(g);
    }
    std::vector<THitInfosAbsences> Hits(uint32_t AAbsence, std::vector<TypeEnsembleGenreRessourceEtNumero>* AVia = nullptr) {
        TInfosAbsences infos(B.Base(), AAbsence, false, TInfosAbsences::COptionsUsuelles);
        std::vector<THitInfosAbsences> hits;
        infos.ParcourirCours(
            [&](uint32_t ACours, const TInfosCoursSurAbsence& AInfos, uint32_t ANumero) {
                EXPECT_EQ(ANumero, AAbsence);
                hits.emplace_back(ACours, AInfos.Place(), AInfos.Duree(), AInfos.Semaine());
                if (AVia) AVia->push_back(AInfos.Ressources());
                return false;
            },
            {EnseignementNormal, EnseignementRemplacement, EnseignementAnnule, EnseignementPermanence,
             ConseilDeClasse},
            0, 0);
        return hits;
    }
    // The first and last absolute places of a week.
    uint32_t DebutSemaine(uint32_t ASemaine) const { return (ASemaine - 1) * 7 * P; }
    uint32_t FinSemaine(uint32_t ASemaine) const { return ASemaine * 7 * P - 1; }
    // The weeks on which the course carries an absence cancellation.
    TypeDomaine SemainesAnnulees(uint32_t ACours) const {
        TypeDomaine d;
        TXiAnnulationCours* t = B.Base()->XiAnnulationCours();
        for (uint32_t a : t->NumerosAnnulationsDuCours(ACours)) {
            TypeAnnulationCours x;
            if (t->TryLireArticle(a, x) && x.GenreCauseAnnulation == cacAbsence) d = d + x.DomaineAnnulation;
        }
        return d;
    }

    TBaseCoursEssai B;
    TSubstitutEssai* Substituts = nullptr;
    uint32_t Motif = 0, P = 0, Prof = 0, Autre = 0;
};

} // namespace

// The hit of a three-place course of weeks 10-12 is the part of its places under the absence,
// week by week; a holiday on the course's day, places outside the course and a class council
// leave no hit, and an absence starting on a closed day starts the hit at the course.
TEST_F(InfosAbsences, AHitIsTheCoursesPlacesUnderTheAbsenceInEachWeek) {
    const uint32_t pe = P + 1; // the second working day
    const uint32_t c = CoursSur(pe, 3);
    B.Lier(c, Prof, Professeur, CDomainePlein);
    const uint32_t conseil = CoursSur(pe, 3, ConseilDeClasse);
    B.Lier(conseil, Prof, Professeur, CDomainePlein);
    // A closed day before the first working one, when the grid has one.
    const TypeJoursOuvres& ouvres = B.Base()->ParametresGrille()->JoursOuvres();
    int32_t ferme = -1;
    for (int32_t j = 6; j >= 0; --j)
        if (!ouvres[j]) ferme = j;
    struct {
        uint32_t Q1, Q2;
        std::vector<THitInfosAbsences> Attendus;
    } cas[] = {
        {DebutSemaine(10), FinSemaine(10), {{c, pe, 3, 10}}},
        {Q(pe + 1, 10), Q(pe + 1, 10), {{c, pe + 1, 1, 10}}},
        {Q(pe + 1, 10), Q(pe + 1, 11), {{c, pe + 1, 2, 10}, {c, pe, 2, 11}}},
        {Q(pe + 3, 10), Q(pe + 5, 10), {}},
        {Q(0, 9), Q(pe + 2, 12), {{c, pe, 3, 10}, {c, pe, 3, 11}, {c, pe, 3, 12}}},
    };
    for (const auto& k : cas) {
        const uint32_t x = Absence(Professeur, Prof, k.Q1, k.Q2);
        EXPECT_EQ(Hits(x), k.Attendus) << k.Q1 << ".." << k.Q2;
        // Two absences of a resource may not start on the same place.
        B.Base()->XiAbsenceRessource()->Supprimer(x);
    }
    if (ferme >= 0) {
        // From the closed day of week 10 up to the course's first place.
        const uint32_t x = Absence(Professeur, Prof, DebutSemaine(10) + uint32_t(ferme) * P, Q(pe, 10));
        const std::vector<THitInfosAbsences> attendus =
            DebutSemaine(10) + uint32_t(ferme) * P < Q(pe, 10) ? std::vector<THitInfosAbsences>{{c, pe, 1, 10}}
                                                               : std::vector<THitInfosAbsences>{};
        EXPECT_EQ(Hits(x), attendus);
        B.Base()->XiAbsenceRessource()->Supprimer(x);
    }
    // A holiday on the course's day of week 11.
    TypeJourFerie ferie{0, B.Base()->RequetesPlaces()->DateDeLaPlaceCours(pe, 11),
                        B.Base()->RequetesPlaces()->DateDeLaPlaceCours(pe, 11) + 0.99, u"Ferie"};
    B.Base()->XiJourFerie()->CreerArticle(ferie);
    const uint32_t x = Absence(Professeur, Prof, Q(0, 10), Q(pe + 2, 12));
    EXPECT_EQ(Hits(x), (std::vector<THitInfosAbsences>{{c, pe, 3, 10}, {c, pe, 3, 12}}));

    TInfosAbsences infos(B.Base(), x, false, TInfosAbsences::COptionsUsuelles);
    EXPECT_EQ(infos.GetCoursSousAbsencePourPlaceEtSemaine(pe + 2, 10, {EnseignementNormal}), c);
    EXPECT_EQ(infos.GetCoursSousAbsencePourPlaceEtSemaine(pe + 3, 10, {EnseignementNormal}), 0u);
    EXPECT_EQ(infos.GetCoursSousAbsencePourPlaceEtSemaine(pe, 11, {EnseignementNormal}), 0u);
}

// A class's absence hits the courses of its parts, through the part; a part's absence hits
// neither the class's courses nor the other parts'.
TEST_F(InfosAbsences, AClassIsAbsentThroughItsParts) {
    const uint32_t classe = NouvelleClasse(u"6A"), p1 = NouvellePartie(classe, u"6A1"), p2 = NouvellePartie(classe, u"6A2");
    const uint32_t parPartie = CoursSur(0, 1), parClasse = CoursSur(1, 1);
    B.Lier(parPartie, p1, PartieDivision, CDomainePlein);
    B.Lier(parClasse, classe, Classe, CDomainePlein);
    std::vector<TypeEnsembleGenreRessourceEtNumero> via;
    EXPECT_EQ(Hits(Absence(Classe, classe, Q(0, 10), Q(1, 10)), &via),
              (std::vector<THitInfosAbsences>{{parPartie, 0, 1, 10}, {parClasse, 1, 1, 10}}));
    ASSERT_EQ(via.size(), 2u);
    EXPECT_TRUE(via[0].Contains(InitGenreRessourceEtNumero(PartieDivision, p1)));
    EXPECT_TRUE(via[1].Contains(InitGenreRessourceEtNumero(Classe, classe)));
    EXPECT_TRUE(Hits(Absence(PartieDivision, p2, Q(0, 10), Q(1, 10))).empty());
}

// The cancellations due of an absence over one week by the course's status and resources;
// a removal the substitutes' service refuses cancels instead.
TEST_F(InfosAbsences, ACourseUnderAnAbsenceIsCancelledOrLosesTheAbsentResource) {
    const uint32_t classe = NouvelleClasse(u"5B"), p1 = NouvellePartie(classe, u"5B1");
    const uint32_t autreClasse = NouvelleClasse(u"5C"), p3 = NouvellePartie(autreClasse, u"5C1");
    const uint32_t groupe = NouveauGroupe(u"Chorale");
    enum TypeSuiteEssai { Annule, Retire, Rien };
    struct {
        const char* Nom;
        TypeStatutCours Statut;
        std::vector<std::pair<TypeGenreRessource, uint32_t>> Ressources;
        TypeGenreRessource GenreAbsent;
        uint32_t Absent;
        bool RetraitAccepte;
        TypeSuiteEssai Suite;
    } cas[] = {
        {"a normal course", EnseignementNormal, {{Professeur, Prof}, {Professeur, Autre}}, Professeur, Prof, true,
         Annule},
        {"a substitute with the absent teacher alone", EnseignementRemplacement, {{Professeur, Prof}}, Professeur,
         Prof, true, Annule},
        {"a substitute with two teachers", EnseignementRemplacement, {{Professeur, Prof}, {Professeur, Autre}},
         Professeur, Prof, true, Retire},
        {"a substitute that cannot lose him", EnseignementRemplacement,
         {{Professeur, Prof}, {Professeur, Autre}}, Professeur, Prof, false, Annule},
        {"a permanence whose pupils are all absent", EnseignementPermanence, {{PartieDivision, p1}, {Professeur, Autre}},
         Classe, classe, true, Annule},
        {"a substitute with other pupils too", EnseignementRemplacement,
         {{PartieDivision, p1}, {PartieDivision, p3}, {Professeur, Autre}}, Classe, classe, true, Retire},
        {"a substitute hit through a group", EnseignementRemplacement, {{Groupe, groupe}, {Professeur, Autre}},
         Groupe, groupe, true, Rien},
        {"a class council", ConseilDeClasse, {{Professeur, Prof}}, Professeur, Prof, true, Rien},
    };
    ComPtr<IServiceAbsenceRessource> service;
    GetServiceDeListe(B.Liste.get(), service);
    uint32_t semaine = 20;
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Nom);
        // A week of its own, so that the courses of the other cases are not hit.
        ++semaine;
        const uint32_t c = CoursSur(2, 2, k.Statut, semaine, semaine);
        for (const auto& [g, r] : k.Ressources) B.Lier(c, r, g, CDomainePlein);
        const uint32_t x = Absence(k.GenreAbsent, k.Absent, DebutSemaine(semaine), FinSemaine(semaine));
        Substituts->RetraitsAcceptes = k.RetraitAccepte;
        Substituts->CoursAnnules.clear();
        Substituts->Retraits.clear();
        service->CreerLesAnnulationsCoursManquantesDuesDeLaRessourceDuGenre(k.Absent, k.GenreAbsent);
        const size_t annulations = std::count_if(Substituts->CoursAnnules.begin(), Substituts->CoursAnnules.end(),
                                                 [&](const auto& a) { return a.Cours == c; });
        EXPECT_EQ(annulations, k.Suite == Annule ? 1u : 0u);
        if (k.Suite == Annule) {
            EXPECT_EQ(SemainesAnnulees(c), B.Semaines(semaine, semaine));
            const auto& a = Substituts->CoursAnnules.back();
            EXPECT_EQ(a.Cours, c);
            const TypeOptionsAnnulationCours forcees{cCreerSubstitutsAutomatiquesSiAbsence, cForcerSemainesVerrouillees};
            const TypeOptionsAnnulationCours automatiques{cCreerSubstitutsAutomatiquesSiAbsence};
            EXPECT_EQ(a.Options, k.RetraitAccepte ? forcees : automatiques);
        } else {
            EXPECT_TRUE(SemainesAnnulees(c).EstVide());
        }
        if (k.Suite == Retire) {
            ASSERT_EQ(Substituts->Retraits.size(), 1u);
            const auto& r = Substituts->Retraits.front();
            EXPECT_EQ(r.Cours, c);
            EXPECT_EQ(r.Genre, k.GenreAbsent == Classe ? PartieDivision : Professeur);
            EXPECT_EQ(r.Remplacee, k.GenreAbsent == Classe ? p1 : Prof);
            EXPECT_EQ(std::tie(r.Remplacante, r.Salle, r.Place, r.Duree, r.Forcer),
                      std::make_tuple(0u, 0u, 2u, 2u, true));
            EXPECT_EQ(r.Domaine, B.Semaines(semaine, semaine));
        } else if (k.RetraitAccepte) {
            EXPECT_TRUE(Substituts->Retraits.empty());
        }
        // The service goes over every absence of the resource: this one must not reach the next case.
        service->Supprimer(x);
    }
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// An absence added by a client cancels every course it hits, whatever its status, the class
// council excepted.
TEST_F(InfosAbsences, AnAddedAbsenceCancelsEveryCourseItHits) {
    const uint32_t substitut = CoursSur(2, 2, EnseignementRemplacement);
    B.Lier(substitut, Prof, Professeur, CDomainePlein);
    B.Lier(substitut, Autre, Professeur, CDomainePlein);
    const uint32_t conseil = CoursSur(2, 2, ConseilDeClasse);
    B.Lier(conseil, Prof, Professeur, CDomainePlein);
    ComPtr<IServiceAbsenceRessource> service;
    GetServiceDeListe(B.Liste.get(), service);
    uint32_t x = 0;
    service->Ajouter(TypeAbsenceRessource{0, Q(0, 11), Q(7 * P - 1, 12), Motif, Professeur, Prof, {}}, x);
    EXPECT_EQ(SemainesAnnulees(substitut), B.Semaines(11, 12));
    EXPECT_TRUE(SemainesAnnulees(conseil).EstVide());
    EXPECT_TRUE(Substituts->Retraits.empty());
}

// The half-days of an absence over one working day and the next morning.
TEST_F(InfosAbsences, TheHalfDaysOfAnAbsenceFollowTheGridsAfternoonStart) {
    const uint32_t apresMidi = B.Base()->ParametresGrille()->PlaceDemiJourneeAbsence();
    if (apresMidi == 0 || apresMidi >= P) GTEST_SKIP() << "the grid has no morning and afternoon";
    const uint32_t debut = Q(0, 10), demain = Q(P, 10);
    const uint32_t x = Absence(Professeur, Prof, debut, demain + apresMidi - 1);
    TInfosAbsences infos(B.Base(), x, false, TInfosAbsences::COptionsUsuelles);
    std::vector<std::tuple<uint32_t, uint32_t, uint8_t>> demiJournees;
    uint32_t d = 0, f = 0;
    uint8_t m = 0;
    for (bool encore = infos.PremiereDemiJournee(d, f, m); encore; encore = infos.DemiJourneeSuivante(d, f, m))
        demiJournees.emplace_back(d, f, m);
    const std::vector<std::tuple<uint32_t, uint32_t, uint8_t>> attendues{
        {debut, debut + apresMidi - 1, 0}, {debut + apresMidi, debut + P - 1, 1}, {demain, demain + apresMidi - 1, 0}};
    EXPECT_EQ(demiJournees, attendues);
}
