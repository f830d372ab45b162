// The mergers of calendar periods and public holidays on two small school bases: the periods'
// conformity test, periods met by weeks and label (the whole-year one whatever its label), and
// holidays carried only by a conversion, then regrouped by the destination.

#include "data/settings/ParametresBrv_Annee.h"
#include "merge/CustomFusionBasesTlx.h"
#include "merge/tables/FusionAlternance.h"
#include "merge/tables/FusionCalendrier.h"
#include "merge/tables/FusionJourFerie.h"
#include "merge/tables/FusionPeriodeCalendrier.h"
#include "merge/tables/FusionRelationAlternancePeriodeCalendrierCalendrier.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/calendar/ServiceJourFerie.h"
#include "services/calendar/ServiceRelationAlternancePeriodeCalendrierCalendrier.h"
#include "services/courses/APICoursNormal.h"
#include "services/courses/ServiceCoursDirect.h"
#include "services/courses/tests/CoursEssai.h"
#include "services/structure/ServiceClasse.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace fusion_calendriers_essai {

class TFusionCalendriersEssai : public TCustomFusionBasesTlx {
public:
    using TCustomFusionBasesTlx::TCustomFusionBasesTlx;
    void InitialiserFusionsTables() override {
        const TypeModesFusion modes{MF_TestConformite, MF_Fusion, MF_Conversion};
        AjouterFusionTable(new TFusionCalendrier(modes));
        AjouterFusionTable(new TFusionPeriodeCalendrier(modes));
        AjouterFusionTable(new TFusionJourFerie(modes));
        AjouterFusionTable(new TFusionAlternance(modes));
        AjouterFusionTable(new TFusionRelationAlternancePeriodeCalendrierCalendrier(modes));
    }
    using TCustomFusionBasesTlx::SetParametresFusion;
};

// A source, a destination and a run of the requested mode.
struct TCoupleCalendriersEssai {
    explicit TCoupleCalendriersEssai(TypeModeFusion AMode) : Parametres(AMode, &Record) {
        TServiceInvocable::Creer<TServiceJourFerie>(Dest.Liste.get(), Dest.Base());
        TServiceInvocable::Creer<TServiceClasse>(Dest.Liste.get(), Dest.Base());
        TServiceInvocable::Creer<TServiceCoursDirect>(Dest.Liste.get(), Dest.Base());
        TServiceInvocable::Creer<TAPICoursNormal>(Dest.Liste.get(), Dest.Base());
        TServiceInvocable::Creer<TServiceRelationAlternancePeriodeCalendrierCalendrier>(Dest.Liste.get(),
                                                                                        Dest.Base());
        Record.Initialiser();
        Parametres.SetModeEnCours(AMode);
        Fusion = TFusionBases::Creer<TFusionCalendriersEssai>(Src.Couple.Net.get(), Dest.Couple.Net.get());
        Fusion->SetParametresFusion(&Parametres);
    }
    ~TCoupleCalendriersEssai() { Fusion->SetParametresFusion(nullptr); }

    template <class X>
    TFusionTable_* Fusion_() {
        TFusionTable_* m = Fusion->FusionTable(ClassOf<X>());
        m->InitialiserTables();
        return m;
    }
    // The conformity test of table X: its message, empty when it passes.
    template <class X>
    std::string Tester() {
        ComPtr<IErreur> erreur;
        Fusion_<X>()->TesterConformite(erreur);
        return erreur ? ToUtf8(TexteResultats(erreur.get(), false, u"\n")) : std::string();
    }
    template <class X>
    void Fusionner() {
        TFusionTable_* m = Fusion_<X>();
        ComPtr<IErreur> erreur;
        m->FusionnerArticles(erreur);
        EXPECT_EQ(erreur.get(), nullptr);
        m->TerminerFusion(erreur);
        EXPECT_EQ(erreur.get(), nullptr);
    }

    static uint32_t Periode(TBaseCoursEssai& ABase, const String& ALibelle, uint32_t ADebut, uint32_t AFin,
                            bool ACloturee = false) {
        TXiPeriodeCalendrier* t = ABase.Base()->XiPeriodeCalendrier();
        TypePeriodeCalendrier p{};
        t->RemplirArticleDefaut(p);
        p.OrigineCreation = OCPC_Utilisateur;
        p.Libelle = ALibelle;
        p.DomainePeriode = TBaseCoursEssai::Semaines(ADebut, AFin);
        p.EstCloturee = ACloturee;
        p.Ident = t->ProchainIdent();
        return t->CreerArticleSansControle(p);
    }
    static uint32_t Calendrier(TBaseCoursEssai& ABase, const String& ALibelle, TypeModeleCalendrier AModele,
                               uint32_t ARang) {
        TXiCalendrier* t = ABase.Base()->XiCalendrier();
        TypeCalendrier c{t->ProchainIdent(), ALibelle, AModele, ARang};
        return t->CreerArticleSansControle(c);
    }
    static uint32_t Alternance(TBaseCoursEssai& ABase, const String& ACode, uint32_t ANumerateur,
                               const TypeDomaine& ASemaines) {
        TXiAlternance* t = ABase.Base()->XiAlternance();
        TypeAlternance a{};
        t->RemplirArticleDefaut(a);
        a.Code = ACode;
        a.Numerateur = ANumerateur;
        a.DomaineAlternance = ASemaines;
        a.Ident = t->ProchainIdent();
        return t->CreerArticleSansControle(a);
    }
    static TypeAlternance LireAlternance(TBaseCoursEssai& ABase, uint32_t ANumero) {
        TypeAlternance a{};
        ABase.Base()->XiAlternance()->LireArticle(ANumero, a);
        return a;
    }
    static uint32_t Relation(TBaseCoursEssai& ABase, uint32_t AAlternance, uint32_t APeriode,
                             uint32_t ACalendrier) {
        TXiRelationAlternancePeriodeCalendrierCalendrier* t =
            ABase.Base()->XiRelationAlternancePeriodeCalendrierCalendrier();
        TypeRelationAlternancePeriodeCalendrierCalendrier r{t->ProchainIdent(), OCRAPCC_Utilisateur,
                                                            AAlternance, APeriode, ACalendrier};
        return t->CreerArticleSansControle(r);
    }
    uint32_t Traduit(TClass AClasse, uint32_t ANumero) {
        return Fusion->TranslaterCle(AClasse, ANumero, true) ? ANumero : 0;
    }
    static uint32_t Ferie(TBaseCoursEssai& ABase, TDateTime ADebut, TDateTime AFin) {
        TXiJourFerie* t = ABase.Base()->XiJourFerie();
        TypeJourFerie j{t->ProchainIdent(), ADebut, AFin, u"Ferie"};
        return t->CreerArticleSansControle(j);
    }
    static std::vector<std::pair<TDateTime, TDateTime>> Feries(TBaseCoursEssai& ABase) {
        std::vector<std::pair<TDateTime, TDateTime>> r;
        TXiJourFerie* t = ABase.Base()->XiJourFerie();
        for (uint32_t n : t->TousLesNumeros()) {
            TypeJourFerie j{};
            t->LireArticle(n, j);
            r.emplace_back(j.DateDebut, j.DateFin);
        }
        std::sort(r.begin(), r.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
        return r;
    }

    TBaseCoursEssai Src;
    TBaseCoursEssai Dest;
    TypeParametreTlxFusion Record;
    TNetParametresFusion Parametres;
    std::unique_ptr<TFusionCalendriersEssai> Fusion;
};

// The whole-year period of a base (0 when none).
uint32_t AnneeComplete(TBaseCoursEssai& ABase) {
    TXiPeriodeCalendrier* t = ABase.Base()->XiPeriodeCalendrier();
    for (uint32_t n : t->TousLesNumeros()) {
        TypePeriodeCalendrier p{};
        t->LireArticle(n, p);
        if (p.OrigineCreation == OCPC_Pre_AnneeComplete) return n;
    }
    return 0;
}

} // namespace fusion_calendriers_essai

using namespace fusion_calendriers_essai;

TEST(FusionCalendriers, PeriodsMustAgreeInAMergeWhenBothBasesDivideTheYear) {
    const std::string differentes = "les périodes de chaque base doivent être identiques";
    const std::string cloturees = "les périodes de chaque base doivent être clôturées de façon identique";
    struct Periode {
        const char16_t* Libelle;
        uint32_t Debut, Fin;
        bool Cloturee;
    };
    struct {
        const char* Cas;
        TypeModeFusion Mode;
        std::vector<Periode> Src, Dest;
        std::string Attendu;
    } cas[] = {
        {"the same periods",
         MF_Fusion,
         {{u"T1", 1, 12, true}, {u"T2", 13, 24, false}},
         {{u"T1", 1, 12, true}, {u"T2", 13, 24, false}},
         ""},
        {"closed differently",
         MF_Fusion,
         {{u"T1", 1, 12, true}, {u"T2", 13, 24, false}},
         {{u"T1", 1, 12, false}, {u"T2", 13, 24, false}},
         cloturees},
        {"closed differently, converted",
         MF_Conversion,
         {{u"T1", 1, 12, true}, {u"T2", 13, 24, false}},
         {{u"T1", 1, 12, false}, {u"T2", 13, 24, false}},
         ""},
        {"other weeks",
         MF_Fusion,
         {{u"T1", 1, 12, false}, {u"T2", 13, 24, false}},
         {{u"T1", 1, 11, false}, {u"T2", 12, 24, false}},
         differentes},
        {"more periods on one side",
         MF_Fusion,
         {{u"T1", 1, 12, false}, {u"T2", 13, 24, false}},
         {{u"T1", 1, 12, false}},
         differentes},
        {"no division on one side", MF_Fusion, {{u"T1", 1, 12, false}, {u"T2", 13, 24, false}}, {}, ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        TCoupleCalendriersEssai b(c.Mode);
        // The bases' own whole-year periods stand for one period each.
        for (auto [base, periodes] : {std::pair{&b.Src, &c.Src}, std::pair{&b.Dest, &c.Dest}})
            for (const Periode& p : *periodes)
                TCoupleCalendriersEssai::Periode(*base, p.Libelle, p.Debut, p.Fin, p.Cloturee);
        EXPECT_EQ(b.Tester<TXiPeriodeCalendrier>(), c.Attendu);
    }
}

TEST(FusionCalendriers, PeriodsMeetByWeeksAndLabelAndTheWholeYearWhateverItsLabel) {
    TCoupleCalendriersEssai b(MF_Fusion);
    TCoupleCalendriersEssai::Periode(b.Dest, u"Autre", 30, 40);
    const uint32_t t1Dest = TCoupleCalendriersEssai::Periode(b.Dest, u"T1", 1, 12);
    const uint32_t t1 = TCoupleCalendriersEssai::Periode(b.Src, u"T1", 1, 12);
    const uint32_t t2 = TCoupleCalendriersEssai::Periode(b.Src, u"T2", 13, 24);
    const uint32_t annee = AnneeComplete(b.Src), anneeDest = AnneeComplete(b.Dest);
    ASSERT_NE(annee, 0u);
    ASSERT_NE(anneeDest, 0u);
    {
        TXiPeriodeCalendrier* t = b.Dest.Base()->XiPeriodeCalendrier();
        TypePeriodeCalendrier p{};
        t->LireArticle(anneeDest, p);
        p.Libelle = u"Toute l'année (renommée)";
        t->ModifierArticleSansControle(anneeDest, p);
    }
    const uint32_t avant = b.Dest.Base()->XiPeriodeCalendrier()->NombreArticles();

    b.Fusionner<TXiPeriodeCalendrier>();

    const auto traduit = [&](uint32_t ANumero) {
        return b.Fusion->TranslaterCle(ClassOf<TXiPeriodeCalendrier>(), ANumero, true) ? ANumero : 0;
    };
    EXPECT_EQ(traduit(annee), anneeDest);
    EXPECT_EQ(traduit(t1), t1Dest);
    const uint32_t t2Dest = traduit(t2);
    ASSERT_NE(t2Dest, 0u);
    TypePeriodeCalendrier p{};
    b.Dest.Base()->XiPeriodeCalendrier()->LireArticle(t2Dest, p);
    EXPECT_EQ(p.Libelle, u"T2");
    EXPECT_EQ(p.DomainePeriode, TBaseCoursEssai::Semaines(13, 24));
    EXPECT_EQ(b.Dest.Base()->XiPeriodeCalendrier()->NombreArticles(), avant + 1);
    b.Fusionner<TXiPeriodeCalendrier>();
    EXPECT_EQ(b.Dest.Base()->XiPeriodeCalendrier()->NombreArticles(), avant + 1);
}

TEST(FusionCalendriers, HolidaysAreCarriedByAConversionOnlyThenRegrouped) {
    for (TypeModeFusion mode : {MF_Fusion, MF_Conversion}) {
        SCOPED_TRACE(int(mode));
        TCoupleCalendriersEssai b(mode);
        TCoupleCalendriersEssai::Ferie(b.Dest, EncodeDate(2026, 1, 1), EncodeDate(2026, 1, 1));
        TCoupleCalendriersEssai::Ferie(b.Src, EncodeDate(2025, 12, 24), EncodeDate(2025, 12, 24));
        TCoupleCalendriersEssai::Ferie(b.Src, EncodeDate(2025, 12, 25), EncodeDate(2025, 12, 25));
        TCoupleCalendriersEssai::Ferie(b.Src, EncodeDate(2026, 1, 1), EncodeDate(2026, 1, 1));
        b.Fusionner<TXiJourFerie>();
        using Feries = std::vector<std::pair<TDateTime, TDateTime>>;
        if (mode == MF_Fusion) {
            EXPECT_EQ(TCoupleCalendriersEssai::Feries(b.Dest),
                      (Feries{{EncodeDate(2026, 1, 1), EncodeDate(2026, 1, 1)}}));
        } else {
            EXPECT_EQ(TCoupleCalendriersEssai::Feries(b.Dest),
                      (Feries{{EncodeDate(2025, 12, 24), EncodeDate(2025, 12, 25)},
                              {EncodeDate(2026, 1, 1), EncodeDate(2026, 1, 1)}}));
        }
    }
}

TEST(FusionCalendriers, TheCalendarsTestChoosesHowWeeksAreMerged) {
    using M = TypeModeleCalendrier;
    const std::string decoupages = "Les découpages en période de chaque base doivent être identiques.";
    struct Calendrier {
        const char16_t* Libelle;
        M Modele;
    };
    const std::vector<Calendrier> trimestres{{u"Trimestres", M::Trimestriel}};
    const std::vector<Calendrier> semestres{{u"Semestres", M::Semestriel}};
    const std::vector<Calendrier> deux{{u"Trimestres", M::Trimestriel}, {u"Semestres", M::Semestriel}};
    const TypeContextesFusion normal{cfNormal}, datesIncompatibles{cfAvecDatesIncompatibles};
    struct {
        const char* Cas;
        TypeModeFusion Mode;
        std::vector<Calendrier> Src, Dest;
        TypeContextesFusion Avant;
        std::string Attendu;
        TypeContextesFusion Apres;
    } cas[] = {
        {"no calendar on either side", MF_Fusion, {}, {}, normal, "", normal},
        {"the same calendar", MF_Fusion, trimestres, trimestres, normal, "", normal},
        {"terms against half-years", MF_Fusion, semestres, trimestres, normal, decoupages, normal},
        {"terms against half-years, converted", MF_Conversion, semestres, trimestres, normal, "", normal},
        {"a division into a base with none", MF_Fusion, trimestres, {}, normal, "", {cfAvecPeriode}},
        {"a division into a base with none, other dates",
         MF_Fusion,
         trimestres,
         {},
         datesIncompatibles,
         "Les calendriers (dates, fériés et définition des semaines A et B) de chaque base doivent être "
         "identiques.",
         datesIncompatibles},
        {"two divisions into a base with none",
         MF_Fusion,
         deux,
         {},
         normal,
         "Une base avec 2 découpages ne peut pas être fusionnée avec une base sans découpage.",
         normal},
        {"no division into a divided base",
         MF_Fusion,
         {},
         trimestres,
         datesIncompatibles,
         "",
         {cfAvecDatesIncompatibles, cfDansPeriode}},
        {"one calendar against two", MF_Fusion, trimestres, deux, normal, decoupages, normal},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        TCoupleCalendriersEssai b(c.Mode);
        b.Parametres.SetModeEnCours(MF_TestConformite);
        b.Record.ContextesFusion = c.Avant;
        for (auto [base, calendriers] : {std::pair{&b.Src, &c.Src}, std::pair{&b.Dest, &c.Dest}}) {
            uint32_t rang = 0;
            for (const Calendrier& k : *calendriers)
                TCoupleCalendriersEssai::Calendrier(*base, k.Libelle, k.Modele, ++rang);
        }
        EXPECT_EQ(b.Tester<TXiCalendrier>(), c.Attendu);
        EXPECT_EQ(b.Record.ContextesFusion, c.Apres);
    }
}

TEST(FusionCalendriers, ACarriedDivisionGivesItsFirstCalendarToWhatHadNone) {
    TCoupleCalendriersEssai b(MF_Fusion);
    const uint32_t trimestres =
        TCoupleCalendriersEssai::Calendrier(b.Src, u"Trimestres", TypeModeleCalendrier::Trimestriel, 1);
    TBaseXiBrv* d = b.Dest.Base();
    const auto nouvelleClasse = [&](const String& ANom) {
        TypeClasse k{};
        d->XiClasse()->RemplirArticleDefaut(k);
        k.Nom = ANom;
        k.Ident = d->XiClasse()->ProchainIdent();
        return d->XiClasse()->CreerArticleSansControle(k);
    };
    const uint32_t classe = nouvelleClasse(u"6A");
    const uint32_t cours = b.Dest.NouveauCoursPlace(TBaseCoursEssai::Semaines(1, 10));
    ASSERT_EQ(d->XiCours()->NumerosCoursDuCalendrier(0).size(), 1u);

    b.Parametres.SetModeEnCours(MF_TestConformite);
    ASSERT_EQ(b.Tester<TXiCalendrier>(), "");
    b.Parametres.SetModeEnCours(MF_Fusion);
    b.Fusionner<TXiCalendrier>();

    uint32_t premier = trimestres;
    ASSERT_TRUE(b.Fusion->TranslaterCle(ClassOf<TXiCalendrier>(), premier, true));
    EXPECT_EQ(
        [&] {
            TypeClasse k{};
            d->XiClasse()->LireArticle(classe, k);
            return k.NumeroCalendrierPreferentiel;
        }(),
        premier);
    TypeCours c{};
    d->XiCours()->LireArticle(cours, c);
    EXPECT_EQ(c.NumeroCalendrier, premier);
    // Merged again: the calendar is met by its rank.
    b.Fusionner<TXiCalendrier>();
    EXPECT_EQ(d->XiCalendrier()->NombreArticles(), 1u);
}

TEST(FusionCalendriers, AlternationsMeetByOriginOrCodeAndCountNoMoreWeeksThanTheYear) {
    TCoupleCalendriersEssai b(MF_Fusion);
    // A destination year of 36 weeks: Monday 1 September 2025 to Friday 8 May 2026.
    b.Dest.Base()->ParametresAnnee()->SetPremiereEtDerniereDate(true, EncodeDate(2026, 5, 8),
                                                                EncodeDate(2025, 9, 1));
    ASSERT_EQ(b.Dest.Base()->ParametresAnnee()->NombreSemaines(), 36);
    const uint32_t longue =
        TCoupleCalendriersEssai::Alternance(b.Src, u"LONGUE", 40, TBaseCoursEssai::Semaines(1, 40));
    const uint32_t h = b.Src.Base()->XiAlternance()->NumeroAlternancePredefinie(OCA_Pre_H);
    const uint32_t hDest = b.Dest.Base()->XiAlternance()->NumeroAlternancePredefinie(OCA_Pre_H);
    ASSERT_NE(h, 0u);
    b.Fusionner<TXiAlternance>();
    const uint32_t longueDest = b.Traduit(ClassOf<TXiAlternance>(), longue);
    ASSERT_NE(longueDest, 0u);
    EXPECT_EQ(TCoupleCalendriersEssai::LireAlternance(b.Dest, longueDest).Numerateur, 36u);
    EXPECT_EQ(b.Traduit(ClassOf<TXiAlternance>(), h), hDest);
    const uint32_t avant = b.Dest.Base()->XiAlternance()->NombreArticles();
    b.Fusionner<TXiAlternance>();
    EXPECT_EQ(b.Dest.Base()->XiAlternance()->NombreArticles(), avant);

    // Into one period of the destination's division: the destination's alternations serve.
    TCoupleCalendriersEssai p(MF_Fusion);
    p.Record.ContextesFusion = contextes_fusion::DansPeriode(p.Record.ContextesFusion);
    p.Record.DomaineFusion = TBaseCoursEssai::Semaines(1, 12);
    TCoupleCalendriersEssai::Alternance(p.Src, u"LONGUE", 40, TBaseCoursEssai::Semaines(1, 40));
    const uint32_t alternances = p.Dest.Base()->XiAlternance()->NombreArticles();
    p.Fusionner<TXiAlternance>();
    EXPECT_EQ(p.Dest.Base()->XiAlternance()->NombreArticles(), alternances);
}

TEST(FusionCalendriers, AfterTheRelationsEveryAlternationCoversTheWeeksOfItsPeriods) {
    TCoupleCalendriersEssai b(MF_Fusion);
    const uint32_t t1 = TCoupleCalendriersEssai::Periode(b.Src, u"T1", 1, 12);
    const uint32_t t2 = TCoupleCalendriersEssai::Periode(b.Src, u"T2", 13, 24);
    const uint32_t alt = TCoupleCalendriersEssai::Alternance(b.Src, u"T12", 24, CDomaineVide);
    TCoupleCalendriersEssai::Relation(b.Src, alt, t1, 0);
    TCoupleCalendriersEssai::Relation(b.Src, alt, t2, 0);
    // The destination's empty alternation (no code), made to claim weeks.
    const uint32_t sansCode = b.Dest.Base()->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
    {
        TypeAlternance a = TCoupleCalendriersEssai::LireAlternance(b.Dest, sansCode);
        ASSERT_TRUE(a.Code.empty());
        a.DomaineAlternance = TBaseCoursEssai::Semaines(3, 4);
        b.Dest.Base()->XiAlternance()->ModifierArticleSansControle(sansCode, a);
    }
        TCoupleCalendriersEssai::Alternance(b.Dest, u"", 0, TBaseCoursEssai::Semaines(3, 4));
    b.Fusionner<TXiPeriodeCalendrier>();
    b.Fusionner<TXiAlternance>();
    const uint32_t altDest = b.Traduit(ClassOf<TXiAlternance>(), alt);
    ASSERT_NE(altDest, 0u);
    // The source's alternation covers weeks 1-24, the destination's copy none yet: its
    // relations are left out in a merge...
    b.Fusionner<TXiRelationAlternancePeriodeCalendrierCalendrier>();
    TXiRelationAlternancePeriodeCalendrierCalendrier* relations =
        b.Dest.Base()->XiRelationAlternancePeriodeCalendrierCalendrier();
    EXPECT_TRUE(relations->NumerosRelationsDeLAlternance(altDest).empty());
    EXPECT_EQ(TCoupleCalendriersEssai::LireAlternance(b.Dest, sansCode).DomaineAlternance, CDomaineVide);
    EXPECT_EQ(TCoupleCalendriersEssai::LireAlternance(b.Dest, altDest).DomaineAlternance, CDomaineVide);

    // ...and carried in a conversion, the weeks following.
    b.Parametres.SetModeEnCours(MF_Conversion);
    b.Fusionner<TXiRelationAlternancePeriodeCalendrierCalendrier>();
    EXPECT_EQ(relations->NumerosRelationsDeLAlternance(altDest).size(), 2u);
    EXPECT_EQ(TCoupleCalendriersEssai::LireAlternance(b.Dest, altDest).DomaineAlternance,
              TBaseCoursEssai::Semaines(1, 24));
}

TEST(FusionCalendriers, AConversionCarriesTheSourcesFortnightPattern) {
    TCoupleCalendriersEssai b(MF_Conversion);
    const uint32_t q1 = b.Src.Base()->XiAlternance()->NumeroAlternancePredefinie(OCA_Pre_Q1);
    const uint32_t q1Dest = b.Dest.Base()->XiAlternance()->NumeroAlternancePredefinie(OCA_Pre_Q1);
    ASSERT_NE(q1, 0u);
    TypeAlternance a = TCoupleCalendriersEssai::LireAlternance(b.Src, q1);
    a.DomaineAlternance = TBaseCoursEssai::Semaines(2, 2);
    b.Src.Base()->XiAlternance()->ModifierArticleSansControle(q1, a);
    b.Fusionner<TXiAlternance>();
    EXPECT_EQ(b.Traduit(ClassOf<TXiAlternance>(), q1), q1Dest);
    EXPECT_EQ(TCoupleCalendriersEssai::LireAlternance(b.Dest, q1Dest).DomaineAlternance,
              TBaseCoursEssai::Semaines(2, 2));
}
