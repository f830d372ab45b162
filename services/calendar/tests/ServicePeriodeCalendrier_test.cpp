// The calendar-period service on a base of its own, its link and alternation providers stood in:
// the cutting of a year into trimesters and semesters and the shift of a domain into a moved
// year (tables of cases), the trimester set and its rerun, periods from specifications and their
// refusals, the forced creation, the deletion restoring a yearly alternation, a period's
// alternation, the domain change and the alternation's edges, the detaching of a shared period
// and the update for a new year with its periods kept.

#include "data/settings/ParametresBrv_Annee.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "services/calendar/UtilitaireAnneeScolaire.h"
#include "services/calendar/tests/PeriodesEssai.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/timetable/TableBrv_JourFerie.h"

#include <gtest/gtest.h>

namespace {

class ServicePeriodeCalendrier : public ::testing::Test {
protected:
    void SetUp() override {
        // 36 weeks from Monday 1 September, none of them closed.
        B.Base()->ParametresAnnee()->SetPremiereEtDerniereDate(true, EncodeDate(2026, 5, 8),
                                                               EncodeDate(2025, 9, 1));
        B.Base()->RequetesDomaines()->InvaliderDomaineAnnee();
        S = B.Service<IServicePeriodeCalendrier>();
        Trim = B.NouveauCalendrier(u"Trimestres", TypeModeleCalendrier::Trimestriel, 1);
    }
    size_t Lignes() const { return B.Relations()->NombreArticles(); }
    size_t Periodes() const { return B.Base()->XiPeriodeCalendrier()->NombreArticles(); }
    static TypeDomaine S_(uint32_t A, uint32_t Z) { return TBasePeriodesEssai::Semaines(A, Z); }
    TDateTime Premiere() const { return B.Base()->ParametresAnnee()->PremiereDate(); }
    TDateTime Derniere() const { return B.Base()->ParametresAnnee()->DerniereDate(); }

    TBasePeriodesEssai B;
    ComPtr<IServicePeriodeCalendrier> S;
    uint32_t Trim = 0;
};

TEST(DecoupageAnnee, TrimestersAndSemestersCountWorkingWeeksOnly) {
    auto s = [](uint32_t A, uint32_t Z) { return TBasePeriodesEssai::Semaines(A, Z); };
    TypeDomaine ferie5;
    ferie5.AjouterSemaine(5);
    const struct {
        uint32_t N;
        int32_t T1, T2;
        TypeDomaine Fermees;
        TypeDomaine Attendus[3];
    } trimestres[] = {
        {36, 13, 11, {}, {s(1, 13), s(14, 24), s(25, 36)}},
        {24, 13, 11, {}, {s(1, 8), s(9, 16), s(17, 24)}},       // W <= 13 + 11: W div 3 each
        {36, 13, 11, ferie5, {s(1, 14), s(15, 25), s(26, 36)}}, // a holiday week is taken, not counted
    };
    for (const auto& c : trimestres) {
        const auto t = DomainesTrimestres(c.N, c.T1, c.T2, c.Fermees);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(t[k], c.Attendus[k]) << c.N << " T" << k + 1 << " " << ToUtf8(t[k].ToString());
    }
    const auto sem = DomainesSemestres(36, 18, ferie5);
    EXPECT_EQ(sem[0], s(1, 19));
    EXPECT_EQ(sem[1], s(20, 36));
    EXPECT_EQ(DomainesSemestres(10, 18, {})[0], s(1, 5)) << "a target past the year halves it";
}

TEST(DecoupageAnnee, DomainsCarriedIntoAShiftedYear) {
    auto s = [](uint32_t A, uint32_t Z) { return TBasePeriodesEssai::Semaines(A, Z); };
    TypeDomaine client = s(30, 36);
    client = TypeDomaine::DepuisBits(client.Bits() | (uint64_t(1) << 54)); // week 54 from a client
    const struct {
        const char* Cas;
        TypeDomaine Domaine;
        int32_t Decalage, Ancien, NouvelleDerniere;
        bool Ok;
        TypeDomaine Attendu;
    } cas[] = {
        {"shift 2", s(5, 10), 2, 36, 38, true, s(3, 8)},
        {"shift -1 completes the start", s(1, 10), -1, 36, 35, true, s(1, 11)},
        {"shift -1 grows the end", s(20, 36), -1, 36, 37, true, s(21, 38)},
        {"before the new year", s(1, 2), 3, 36, 39, false, {}},
        {"the whole old year", s(1, 36), 1, 36, 38, true, s(1, 37)},
        {"weeks past 52 ignored", client, 0, 36, 36, true, s(30, 36)},
    };
    for (const auto& c : cas) {
        TypeDomaine d = c.Domaine;
        const TUtilitaireAnneeScolaire decaleur(true, c.Ancien, c.Decalage, c.NouvelleDerniere);
        EXPECT_EQ(decaleur.DecalerDomaineSiPossible(d, true, false), c.Ok) << c.Cas;
        EXPECT_EQ(d.Bits(), c.Attendu.Bits()) << c.Cas << " " << ToUtf8(d.ToString());
    }
}

TEST_F(ServicePeriodeCalendrier, TheTrimesterSetIsMadeOnceWithItsAlternations) {
    const size_t lignes = Lignes(), periodes = Periodes();
    S->CreerPourCalendrier(TypeModeleCalendrier::Trimestriel, Trim, Premiere(), Derniere(), {});
    TXiAlternance* alt = B.Base()->XiAlternance();
    const uint32_t t[3] = {B.PeriodeDeLibelle(u"Trimestre 1"), B.PeriodeDeLibelle(u"Trimestre 2"),
                           B.PeriodeDeLibelle(u"Trimestre 3")};
    for (int k = 0; k < 3; ++k) {
        ASSERT_NE(t[k], 0u);
        const TypePeriodeCalendrier p = B.Periode(t[k]);
        EXPECT_EQ(p.OrigineCreation, OCPC_Expl_Trimestriel);
        EXPECT_EQ(p.Couleur, TServicePeriodeCalendrier::Palette[2 + k]);
        const uint32_t a =
            alt->NumeroAlternancePredefinie(TypeOrigineCreationAlternance(OCA_PreSiTrim_T1 + k));
        ASSERT_NE(a, 0u);
        EXPECT_EQ(B.Alternance(a).DomaineAlternance, p.DomainePeriode);
        EXPECT_EQ(B.Alternance(a).Numerateur, 12u);
        EXPECT_EQ(B.Relations()->AlternanceDeLaPeriode(t[k], Trim), a) << "the trimester's own alternation";
    }
    const uint32_t t12 = alt->NumeroAlternancePredefinie(OCA_PreSiTrim_T12);
    EXPECT_EQ(B.Alternance(t12).DomaineAlternance,
              B.Periode(t[0]).DomainePeriode + B.Periode(t[1]).DomainePeriode);
    EXPECT_EQ(B.Relations()->NumerosRelationsDeLAlternanceDansLeCalendrier(t12, Trim).size(), 2u);
    EXPECT_EQ(Periodes(), periodes + 3);
    const size_t apres = Lignes();
    EXPECT_GT(apres, lignes);

    S->CreerPourCalendrier(TypeModeleCalendrier::Trimestriel, Trim, Premiere(), Derniere(), {});
    EXPECT_EQ(Periodes(), periodes + 3) << "periods found by label and domain";
    EXPECT_EQ(Lignes(), apres) << "no duplicate relation rows";

    const uint32_t perso = B.NouveauCalendrier(u"Perso", TypeModeleCalendrier::Personnalise, 2);
    S->CreerPourCalendrier(TypeModeleCalendrier::Personnalise, perso, Premiere(), Derniere(), {});
    EXPECT_EQ(Periodes(), periodes + 3);
}

TEST_F(ServicePeriodeCalendrier, BadParametersChangeNothing) {
    const size_t lignes = Lignes(), periodes = Periodes();
    EXPECT_THROW(S->CreerPourCalendrier(TypeModeleCalendrier(9), Trim, Premiere(), Derniere(), {}),
                 EArgumentInvalide);
    EXPECT_THROW(S->CreerPourCalendrier(TypeModeleCalendrier::Trimestriel, 999, Premiere(), Derniere(), {}),
                 EExceptionArticleInexistant);
    uint32_t n = 0;
    EXPECT_THROW(S->Creer(OCPC_Utilisateur, u"P", S_(1, 4), 999, n), EExceptionArticleInexistant);
    EXPECT_ANY_THROW(S->Supprimer(B.Base()->XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete()));
    EXPECT_ANY_THROW(S->ModifierLibelle(999, u"X"));
    EXPECT_EQ(Lignes(), lignes);
    EXPECT_EQ(Periodes(), periodes);
}

TEST_F(ServicePeriodeCalendrier, SpecificationsMustCoverTheYearOnce) {
    using V = std::vector<TypeSpecPeriode>;
    auto spec = [](const char16_t* L, TypeDomaine D, const char16_t* Code = u"") {
        return TypeSpecPeriode{L, L, D, 255, Code};
    };
    const struct {
        const char* Cas;
        V Specs;
        const char16_t* Message; // empty: accepted
    } cas[] = {
        {"exhaustive", {spec(u"A", S_(1, 20), u"CA"), spec(u"B", S_(21, 36))}, u""},
        {"a week left out", {spec(u"A", S_(1, 20)), spec(u"B", S_(22, 36))}, u"Périodes non exhaustives"},
        {"overlapping",
         {spec(u"A", S_(1, 20)), spec(u"B", S_(20, 36))},
         u"Recouvrement des domaines de périodes"},
        {"past the year",
         {spec(u"A", S_(1, 36)), spec(u"B", S_(40, 44))},
         u"Un des domaines de périodes dépasse la fin d'année"},
    };
    auto* service = dynamic_cast<TServicePeriodeCalendrier*>(B.Service<IServicePeriodeCalendrier>().get());
    uint32_t rang = 10;
    for (const auto& c : cas) {
        const size_t periodes = Periodes(), lignes = Lignes(),
                     alternances = B.Base()->XiAlternance()->NombreArticles();
        const uint32_t cal = B.NouveauCalendrier(FromUtf8(c.Cas), TypeModeleCalendrier::Personnalise, ++rang);
        V specs = c.Specs; // labels of their own: a label and domain are unique among all periods
        for (TypeSpecPeriode& s : specs) s.LibellePeriode += UIntToStr(rang);
        String message;
        try {
            service->CreerDepuisSpecifications(cal, specs);
        } catch (const EArgumentInvalide& e) {
            message = e.Message();
        }
        EXPECT_EQ(message, String(c.Message)) << c.Cas;
        if (String(c.Message).empty()) {
            EXPECT_EQ(Periodes(), periodes + 2) << c.Cas;
            const uint32_t a = B.Base()->XiAlternance()->ChercherAlternanceParCode(u"CA");
            ASSERT_NE(a, 0u);
            EXPECT_EQ(B.Alternance(a).Numerateur, 20u);
            EXPECT_EQ(B.Relations()->AlternanceDeLaPeriode(B.PeriodeDeLibelle(u"A" + UIntToStr(rang)), cal),
                      a);
        } else {
            EXPECT_EQ(Periodes(), periodes) << c.Cas << ": rolled back";
            EXPECT_EQ(Lignes(), lignes) << c.Cas;
            EXPECT_EQ(B.Base()->XiAlternance()->NombreArticles(), alternances) << c.Cas;
        }
    }
}

TEST_F(ServicePeriodeCalendrier, AForcedCreationPrefixesTheLabelUntilRefusedFiveTimes) {
    TypePeriodeCalendrier m{};
    B.Base()->XiPeriodeCalendrier()->RemplirArticleDefaut(m);
    m.Libelle = u"Stage";
    m.DomainePeriode = S_(3, 5);
    uint32_t n = 0;
    std::vector<String> libelles;
    for (int k = 0; k < 5; ++k) {
        S->ForcerCreerSurModele(m, Trim, n);
        libelles.push_back(B.Periode(n).Libelle);
    }
    EXPECT_EQ(libelles, (std::vector<String>{u"Stage", u"_Stage", u"__Stage", u"___Stage", u"____Stage"}));
    const size_t periodes = Periodes();
    EXPECT_ANY_THROW(S->ForcerCreerSurModele(m, Trim, n));
    EXPECT_EQ(Periodes(), periodes);

    // A copy takes the first free prefix: "_" once the base label is used for that domain.
    uint32_t p = 0, copie = 0;
    S->Creer(OCPC_Expl_Trimestriel, u"Bloc", S_(6, 9), Trim, p);
    S->Dupliquer(p, Trim, true, copie);
    EXPECT_EQ(B.Periode(copie).Libelle, u"_Bloc");
    EXPECT_EQ(B.Periode(copie).OrigineCreation, OCPC_Utilisateur);

    uint32_t clone = 0;
    S->CreerCloneAnneeComplete(Trim, 0x123456, clone);
    EXPECT_EQ(B.Periode(clone).DomainePeriode, B.Base()->ParametresAnnee()->DomaineAnnee());
    EXPECT_EQ(B.Periode(clone).Couleur, 0x123456u);
}

TEST_F(ServicePeriodeCalendrier, DeletingAPeriodRestoresTheYearlyAlternationItEmptied) {
    uint32_t p = 0;
    S->Creer(OCPC_Utilisateur, u"Bloc", S_(1, 10), Trim, p);
    const uint32_t q = B.Base()->XiAlternance()->NumeroAlternancePredefinie(OCA_Pre_Q);
    const uint32_t annee = B.Base()->XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete();
    // Q taken by the period alone and emptied, as a user could leave it.
    for (uint32_t r : B.Relations()->NumerosRelationsDeLAlternance(q)) B.Relations()->Supprimer(r);
    TypeRelationAlternancePeriodeCalendrierCalendrier l{};
    l.NumeroAlternance = q;
    l.NumeroPeriodeCalendrier = p;
    l.NumeroCalendrier = Trim;
    B.Relations()->CreerArticle(l);
    TypeAlternance a = B.Alternance(q);
    a.DomaineAlternance = {};
    a.ChoixFrequence = {H};
    B.Base()->XiAlternance()->ModifierArticleSansControle(q, a);

    S->Supprimer(p);
    EXPECT_FALSE(B.Base()->XiPeriodeCalendrier()->Existe(p));
    EXPECT_TRUE(B.Relations()->NumerosRelationsDeLaPeriode(p).empty());
    EXPECT_EQ(B.Alternance(q).DomaineAlternance.Semaines(), MasqueBitsDomaine);
    EXPECT_EQ(B.Alternance(q).ChoixFrequence, (TypeChoixFrequencePlace{QZ1, QZ2}));
    EXPECT_NE(B.Relations()->ChercherRelationAPCC(q, 0, annee), 0u);
    EXPECT_NE(B.Relations()->ChercherRelationAPCC(q, Trim, annee), 0u);
}

TEST_F(ServicePeriodeCalendrier, APeriodTakesAnAlternationInEachOfItsCalendars) {
    S->CreerPourCalendrier(TypeModeleCalendrier::Trimestriel, Trim, Premiere(), Derniere(), {});
    const uint32_t t2 = B.PeriodeDeLibelle(u"Trimestre 2");
    const uint32_t q1 = B.Base()->XiAlternance()->NumeroAlternancePredefinie(OCA_Pre_Q1);
    const size_t lignes = Lignes();
    S->ModifierAlternance(t2, B.Relations()->AlternanceDeLaPeriode(t2, Trim));
    EXPECT_EQ(Lignes(), lignes) << "the alternation it has changes nothing";

    S->ModifierAlternance(t2, q1);
    EXPECT_EQ(B.Alternance(q1).DomaineAlternance, B.Periode(t2).DomainePeriode);
    EXPECT_EQ(B.Alternance(q1).ChoixFrequence, TypeChoixFrequencePlace{H});
    const uint32_t r = B.Relations()->ChercherRelationAPCC(q1, Trim, t2);
    ASSERT_NE(r, 0u);
    EXPECT_EQ(B.Relations()->GetArticleExistant(r)->Contenu().OrigineCreation, OCRAPCC_Utilisateur);
    EXPECT_EQ(B.Relations()->AlternanceDeLaPeriode(t2, Trim), q1);
}

TEST_F(ServicePeriodeCalendrier, ADomainChangeMovesTheAlternationOnlyWhenItsEdgesMove) {
    const uint32_t a = B.Base()->XiAlternance()->NumeroAlternancePredefinie(OCA_Pre_Q2);
    const uint32_t rang2 = B.NouveauCalendrier(u"Autre", TypeModeleCalendrier::Personnalise, 2);
    const struct {
        const char* Cas;
        TypeDomaine Nouveau;
        bool LienRang2;
        TypeDomaine Alternance; // empty: the row in the calendar is deleted
    } cas[] = {
        {"the end edge moves", S_(11, 18), false, S_(1, 18)},
        {"inside its span", S_(12, 20), false, S_(1, 20)},
        {"a row in the rank-2 calendar", S_(11, 18), true, {}},
    };
    int k = 0;
    for (const auto& c : cas) {
        uint32_t p1 = 0, p2 = 0;
        const String s = UIntToStr(++k);
        S->Creer(OCPC_Utilisateur, u"A" + s, S_(1, 10), 0, p1);
        S->Creer(OCPC_Utilisateur, u"B" + s, S_(11, 20), 0, p2);
        for (uint32_t r : B.Relations()->NumerosRelationsDeLAlternance(a)) B.Relations()->Supprimer(r);
        for (uint32_t p : {p1, p2}) {
            TypeRelationAlternancePeriodeCalendrierCalendrier l{};
            l.NumeroAlternance = a;
            l.NumeroPeriodeCalendrier = p;
            l.NumeroCalendrier = Trim;
            B.Relations()->CreerArticle(l);
        }
        if (c.LienRang2) {
            TypeRelationAlternancePeriodeCalendrierCalendrier l{};
            l.NumeroAlternance = a;
            l.NumeroPeriodeCalendrier = p1;
            l.NumeroCalendrier = rang2;
            B.Relations()->CreerArticle(l);
        }
        TypeAlternance alt = B.Alternance(a);
        alt.DomaineAlternance = S_(1, 20);
        B.Base()->XiAlternance()->ModifierArticleSansControle(a, alt);

        S->ModifierDomaineAvecModificationAlternances(p2, c.Nouveau);
        EXPECT_EQ(B.Periode(p2).DomainePeriode, c.Nouveau) << c.Cas;
        if (c.Alternance.EstVide()) {
            EXPECT_EQ(B.Relations()->ChercherRelationAPCC(a, Trim, p2), 0u) << c.Cas;
            EXPECT_EQ(B.Alternance(a).DomaineAlternance, S_(1, 20)) << c.Cas;
        } else {
            EXPECT_EQ(B.Alternance(a).DomaineAlternance, c.Alternance)
                << c.Cas << " " << ToUtf8(B.Alternance(a).DomaineAlternance.ToString());
        }
    }
}

TEST_F(ServicePeriodeCalendrier, ASharedPeriodIsDetachedFromTheOtherCalendars) {
    const uint32_t autre = B.NouveauCalendrier(u"Autre", TypeModeleCalendrier::Personnalise, 2);
    uint32_t p = 0, seul = 0;
    S->Creer(OCPC_Utilisateur, u"L", S_(1, 10), Trim, p);
    S->Creer(OCPC_Utilisateur, u"Seul", S_(1, 10), Trim, seul);
    uint32_t n = 0;
    B.Service<IServiceRelationAlternancePeriodeCalendrierCalendrier>()->Creer(
        OCRAPCC_Utilisateur, B.Base()->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide), p, autre, n);
    uint32_t occupe = 0;
    S->Creer(OCPC_Utilisateur, u"L_1", S_(1, 10), 0, occupe);
    EXPECT_THROW(S->ForcerModifierDomaine(p, S_(1, 9)), EArgumentInvalide) << "two calendars";
    const size_t periodes = Periodes();
    S->DetacherDesAutresCalendriers(seul, Trim);
    S->DetacherDesAutresCalendriers(p, 999);
    EXPECT_EQ(Periodes(), periodes) << "one calendar, or a reference it is not in: nothing";

    S->DetacherDesAutresCalendriers(p, Trim);
    const uint32_t copie = B.PeriodeDeLibelle(u"L_1_2");
    ASSERT_NE(copie, 0u);
    EXPECT_TRUE(B.Relations()->ExisteRelationPeriodeCalendrier(copie, autre));
    EXPECT_FALSE(B.Relations()->ExisteRelationPeriodeCalendrier(p, autre));
    EXPECT_TRUE(B.Relations()->ExisteRelationPeriodeCalendrier(p, Trim));
    S->ForcerModifierDomaine(p, S_(1, 9));
    EXPECT_EQ(B.Periode(p).DomainePeriode, S_(1, 9));
}

TEST_F(ServicePeriodeCalendrier, ANewYearWithPeriodsKeptTrimsAndGrowsThem) {
    const struct {
        const char* Cas;
        uint32_t Nombre, Ancien;
        TypeDomaine Domaine;
        TypeDomaine Attendu; // empty: deleted
    } cas[] = {
        {"trimmed to 36", 36, 38, S_(30, 38), S_(30, 36)},
        {"starting past the year", 36, 38, S_(37, 38), {}},
        {"grown to 38", 38, 36, S_(25, 36), S_(25, 38)},
        {"ending before the end", 38, 36, S_(1, 20), S_(1, 20)},
    };
    int k = 0;
    for (const auto& c : cas) {
        uint32_t p = 0;
        S->Creer(OCPC_Utilisateur, u"P" + UIntToStr(++k), c.Domaine, Trim, p);
        S->ModifierEstCloturee(p, true);
        S->MettreAJourSurChangementAnneeScolaire(true, c.Nombre, c.Ancien, Premiere(), Derniere(), {});
        if (c.Attendu.EstVide()) {
            EXPECT_FALSE(B.Base()->XiPeriodeCalendrier()->Existe(p)) << c.Cas;
        } else {
            ASSERT_TRUE(B.Base()->XiPeriodeCalendrier()->Existe(p)) << c.Cas;
            EXPECT_EQ(B.Periode(p).DomainePeriode, c.Attendu)
                << c.Cas << " " << ToUtf8(B.Periode(p).DomainePeriode.ToString());
            EXPECT_FALSE(B.Periode(p).EstCloturee) << c.Cas;
        }
        if (B.Base()->XiPeriodeCalendrier()->Existe(p)) S->Supprimer(p);
    }
}

} // namespace

namespace {

TEST_F(ServicePeriodeCalendrier, AWeekOfTheWeeklyCalendarFollowsItsHolidays) {
    const uint32_t hebdo = B.NouveauCalendrier(u"Semaines", TypeModeleCalendrier::Hebdomadaire, 2);
    S->CreerPourCalendrier(TypeModeleCalendrier::Hebdomadaire, hebdo, Premiere(), Derniere(), {});
    const uint32_t p12 = B.PeriodeDeLibelle(u"Semaine 12"), p13 = B.PeriodeDeLibelle(u"Semaine 13");
    ASSERT_NE(p12, 0u);
    ASSERT_NE(p13, 0u);
    EXPECT_EQ(B.Periode(p12).Abreviation, u"12");
    const uint32_t a12 = B.Relations()->AlternanceDeLaPeriode(p12, hebdo);
    ASSERT_NE(a12, TXiRelationAlternancePeriodeCalendrierCalendrier::AucuneAlternanceUnique);
    EXPECT_EQ(B.Alternance(a12).Code, u"12");
    S->ModifierLibelle(p13, u"Stage");

    // Weeks 12 and 13 made wholly of holidays.
    for (int s : {0, 7}) {
        TypeJourFerie f{};
        f.DateDebut = EncodeDate(2025, 11, 17) + double(s);
        f.DateFin = EncodeDate(2025, 11, 23) + double(s);
        f.Libelle = u"Fermeture";
        B.Base()->XiJourFerie()->CreerArticle(f);
    }
    B.Base()->RequetesDomaines()->InvaliderDomaineAnnee();
    S->MettreAJourHebdoSelonFrequence(p12);
    S->MettreAJourHebdoSelonFrequence(p13);
    EXPECT_EQ(B.Periode(p12).Libelle, u"Semaine fériée 12");
    EXPECT_EQ(B.Periode(p12).Abreviation, u"F");
    EXPECT_EQ(B.Periode(p12).Couleur, 255u);
    EXPECT_EQ(B.Alternance(a12).Code, u"F12");
    EXPECT_EQ(B.Alternance(a12).Numerateur, 0u);
    EXPECT_EQ(B.Periode(p13).Libelle, u"Stage") << "a label of the user's kept";
    EXPECT_EQ(B.Periode(p13).Abreviation, u"F");

    // The year's dates cannot move while the calendar service that rebuilds this calendar is missing.
    const size_t periodes = Periodes();
    EXPECT_ANY_THROW(S->MettreAJourSurModificationAnneeScolaireEnCours(Premiere(), Derniere()));
    EXPECT_EQ(Periodes(), periodes);
}

} // namespace

namespace {

TEST_F(ServicePeriodeCalendrier, MovedYearDatesShiftThePeriodsAndAlternations) {
    uint32_t p[3] = {};
    S->Creer(OCPC_Utilisateur, u"A", S_(5, 10), Trim, p[0]);
    S->Creer(OCPC_Utilisateur, u"B", S_(1, 4), Trim, p[1]);
    S->Creer(OCPC_Utilisateur, u"C", S_(1, 1), Trim, p[2]);
    const uint32_t q1 = B.Base()->XiAlternance()->NumeroAlternancePredefinie(OCA_Pre_Q1);
    TypeAlternance a = B.Alternance(q1);
    a.DomaineAlternance = S_(5, 10);
    B.Base()->XiAlternance()->ModifierArticleSansControle(q1, a);
    const TDateTime ancienDebut = B.Base()->ParametresAnnee()->DateDebutPremiereSemaine(),
                    ancienneFin = Derniere();

    // The year starts two weeks later and ends on the same day.
    B.Base()->ParametresAnnee()->SetPremiereEtDerniereDate(true, ancienneFin, EncodeDate(2025, 9, 15));
    B.Base()->RequetesDomaines()->InvaliderDomaineAnnee();
    S->MettreAJourSurModificationAnneeScolaireEnCours(ancienDebut, ancienneFin);
    EXPECT_EQ(B.Periode(p[0]).DomainePeriode, S_(3, 8));
    EXPECT_EQ(B.Periode(p[1]).DomainePeriode, S_(1, 2));
    EXPECT_FALSE(B.Base()->XiPeriodeCalendrier()->Existe(p[2])) << "wholly before the new first week";
    EXPECT_EQ(B.Alternance(q1).DomaineAlternance, S_(3, 8));
}

} // namespace
