// Alternations, calendars, calendar periods and their relations, in a small base holding the
// four tables: predefined rows, their protection, the unique and filtered indexes, and the
// answers of the relations over a trimester calendar.

#include "data/xi/BaseXi.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"

#include <gtest/gtest.h>

namespace {

class TBaseEssaiCalendriers : public TBaseXi {
    TLX_CLASS(TBaseEssaiCalendriers, TBaseXi)
public:
    TBaseEssaiCalendriers() : TBaseXi(0) {}
    void CreerTables() override {
        AjouterTable(Alternances = new TXiAlternance);
        AjouterTable(Calendriers = new TXiCalendrier);
        AjouterTable(Periodes = new TXiPeriodeCalendrier);
        AjouterTable(Relations =
                         new TXiRelationAlternancePeriodeCalendrierCalendrier(Alternances, Calendriers, Periodes));
    }

    TXiAlternance* Alternances = nullptr;
    TXiCalendrier* Calendriers = nullptr;
    TXiPeriodeCalendrier* Periodes = nullptr;
    TXiRelationAlternancePeriodeCalendrierCalendrier* Relations = nullptr;
};

} // namespace

TLX_CLASS_IMPL(TBaseEssaiCalendriers)

namespace {

using NumerosCalendriers = std::vector<uint32_t>;
constexpr uint32_t AucuneAlternanceUniqueEssai =
    TXiRelationAlternancePeriodeCalendrierCalendrier::AucuneAlternanceUnique;

TypeDomaine SemainesCalendriers(uint32_t ADebut, uint32_t AFin) {
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

class Calendriers : public ::testing::Test {
protected:
    void SetUp() override {
        FBase = TBaseXi::Creer<TBaseEssaiCalendriers>();
        A = FBase->Alternances;
        C = FBase->Calendriers;
        P = FBase->Periodes;
        R = FBase->Relations;
    }
    // The rows of a new base, over a year of ANombreSemaines weeks.
    void Initialiser(uint32_t ANombreSemaines = 36) {
        A->CreerAlternancesInitiales(ANombreSemaines);
        P->CreerPeriodeAnneeComplete();
        R->CreerRelationVide();
    }
    uint32_t Alternance(StringView ACode, TypeOrigineCreationAlternance AOrigine = OCA_Utilisateur) {
        TypeAlternance a;
        A->RemplirArticleDefaut(a);
        a.Code = String(ACode);
        a.OrigineCreation = AOrigine;
        return A->CreerArticle(a);
    }
    uint32_t Calendrier(StringView ALibelle, uint32_t ARang,
                        TypeModeleCalendrier AModele = TypeModeleCalendrier::Trimestriel) {
        TypeCalendrier c{};
        c.Libelle = String(ALibelle);
        c.Rang = ARang;
        c.ModeleCalendrier = AModele;
        return C->CreerArticle(c);
    }
    uint32_t Periode(StringView ALibelle, const TypeDomaine& ADomaine,
                     TypeOrigineCreationPeriodeCalendrier AOrigine = OCPC_Utilisateur) {
        TypePeriodeCalendrier p;
        P->RemplirArticleDefaut(p);
        p.Libelle = String(ALibelle);
        p.DomainePeriode = ADomaine;
        p.OrigineCreation = AOrigine;
        return P->CreerArticle(p);
    }
    uint32_t Relation(uint32_t AAlternance, uint32_t APeriode, uint32_t ACalendrier,
                      TypeOrigineCreationRAPCC AOrigine = OCRAPCC_Utilisateur) {
        TypeRelationAlternancePeriodeCalendrierCalendrier r{};
        r.OrigineCreation = AOrigine;
        r.NumeroAlternance = AAlternance;
        r.NumeroPeriodeCalendrier = APeriode;
        r.NumeroCalendrier = ACalendrier;
        return R->CreerArticle(r);
    }

    std::unique_ptr<TBaseEssaiCalendriers> FBase;
    TXiAlternance* A = nullptr;
    TXiCalendrier* C = nullptr;
    TXiPeriodeCalendrier* P = nullptr;
    TXiRelationAlternancePeriodeCalendrierCalendrier* R = nullptr;
};

TEST_F(Calendriers, ANewBaseGetsItsPredefinedRowsOnceAndRegistersThem) {
    Initialiser(35);
    struct TCas {
        TypeOrigineCreationAlternance Origine;
        const char16_t* Code;
        uint32_t Numerateur;
        TypeChoixFrequencePlace Frequences;
        TypeDomaine Domaine;
    };
    const TCas cas[] = {
        {OCA_Vide, u"", 0, {H}, TypeDomaine()},
        {OCA_Pre_H, u"H", 35, {H}, SemainesCalendriers(1, 52)},
        {OCA_Pre_Q, u"Q", 18, {QZ1, QZ2}, SemainesCalendriers(1, 52)},
        {OCA_Pre_Q1, u"Q1", 18, {QZ1}, SemainesCalendriers(1, 52)},
        {OCA_Pre_Q2, u"Q2", 18, {QZ2}, SemainesCalendriers(1, 52)},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Code));
        const uint32_t n = A->NumeroAlternancePredefinie(c.Origine);
        ASSERT_NE(n, 0u);
        EXPECT_EQ(A->NumeroAlternanceDeLOrigine(c.Origine), n);
        const TypeAlternance a = A->GetArticleExistant(n)->Contenu();
        EXPECT_EQ(a.OrigineCreation, c.Origine);
        EXPECT_EQ(a.Code, c.Code);
        EXPECT_EQ(a.Numerateur, c.Numerateur);
        EXPECT_TRUE(a.ChoixFrequence == c.Frequences);
        EXPECT_EQ(a.DomaineAlternance, c.Domaine);
    }
    EXPECT_EQ(A->ChercherAlternanceParCode(u"Q1"), A->NumeroAlternancePredefinie(OCA_Pre_Q1));
    uint32_t n = 1;
    EXPECT_FALSE(A->TryChercherAlternanceParCode(u"T1", n));
    EXPECT_EQ(n, 0u);
    EXPECT_FALSE(A->TryNumeroAlternanceDeLOrigine(OCA_PreSiTrim_T1, n));
    EXPECT_TRUE(A->TryNumeroAlternanceDeLOrigine(OCA_Pre_Q, n));
    EXPECT_EQ(n, A->NumeroAlternancePredefinie(OCA_Pre_Q));

    const uint32_t annee = P->NumeroPeriodeAnneeComplete();
    const TypePeriodeCalendrier p = P->GetArticleExistant(annee)->Contenu();
    EXPECT_EQ(p.OrigineCreation, OCPC_Pre_AnneeComplete);
    EXPECT_EQ(p.Libelle, u"  Année Complète");
    EXPECT_EQ(p.Abreviation, u"AC");
    EXPECT_EQ(p.LibelleRacine, u"AC");
    EXPECT_EQ(p.DomainePeriode, SemainesCalendriers(1, 52));
    EXPECT_EQ(p.Couleur, 26316);

    const TypeRelationAlternancePeriodeCalendrierCalendrier r =
        R->GetArticleExistant(R->NumeroRelationVide())->Contenu();
    EXPECT_EQ(r.OrigineCreation, OCRAPCC_Vide);
    EXPECT_EQ(r.NumeroAlternance, A->NumeroAlternancePredefinie(OCA_Vide));
    EXPECT_EQ(r.NumeroPeriodeCalendrier, annee);
    EXPECT_EQ(r.NumeroCalendrier, 0u);
    EXPECT_EQ(R->NumeroRelationDeLOrigine(OCRAPCC_Vide), R->NumeroRelationVide());

    // Initialised again (a base reloaded): the rows are found, not duplicated.
    A->SetNumeroAlternancePredefinie(OCA_Pre_H, 0);
    P->SetNumeroPeriodeAnneeComplete(0);
    Initialiser(40);
    EXPECT_EQ(A->NombreArticles(), 5u);
    EXPECT_EQ(P->NombreArticles(), 1u);
    EXPECT_EQ(R->NombreArticles(), 1u);
    EXPECT_EQ(A->NumeroAlternancePredefinie(OCA_Pre_H), A->ChercherAlternanceParCode(u"H"));
    EXPECT_EQ(P->NumeroPeriodeAnneeComplete(), annee);
}

TEST_F(Calendriers, DefaultRecordsOfTheFourTables) {
    Initialiser();
    TypeAlternance a{};
    A->InitialiserArticle(&a);
    EXPECT_EQ(a.OrigineCreation, OCA_Utilisateur);
    EXPECT_TRUE(a.ChoixFrequence == TypeChoixFrequencePlace{H});
    EXPECT_TRUE(a.DomaineAlternance.EstVide());
    EXPECT_EQ(a.Numerateur, 0u);
    TypeCalendrier c{};
    c.Libelle = u"x";
    C->InitialiserArticle(&c);
    EXPECT_EQ(c.Libelle, u"");
    EXPECT_EQ(c.Rang, 0u);
    TypePeriodeCalendrier p{};
    P->InitialiserArticle(&p);
    EXPECT_EQ(p.Couleur, TXiPeriodeCalendrier::CouleurParDefaut);
    EXPECT_EQ(p.OrigineCreation, OCPC_Utilisateur);
    EXPECT_FALSE(p.EstCloturee);
    TypeRelationAlternancePeriodeCalendrierCalendrier r{};
    R->InitialiserArticle(&r);
    EXPECT_EQ(r.OrigineCreation, OCRAPCC_Utilisateur);
    EXPECT_EQ(r.NumeroAlternance, A->NumeroAlternancePredefinie(OCA_Vide));
    EXPECT_EQ(r.NumeroPeriodeCalendrier, P->NumeroPeriodeAnneeComplete());
    EXPECT_EQ(r.NumeroCalendrier, 0u);
}

TEST_F(Calendriers, PredefinedRowsAreProtectedWhileRegistered) {
    Initialiser();
    const uint32_t h = A->NumeroAlternancePredefinie(OCA_Pre_H);
    const uint32_t libre = Alternance(u"A1");
    EXPECT_TRUE(A->EstAlternancePredefinie(h));
    EXPECT_FALSE(A->EstModifiable(h));
    EXPECT_FALSE(A->EstSupprimable(h));
    EXPECT_FALSE(A->EstAlternancePredefinie(libre));
    EXPECT_TRUE(A->EstModifiable(libre));
    EXPECT_TRUE(A->EstSupprimable(libre));
    // A trimester alternation registered by the calendar services, then unregistered.
    const uint32_t t1 = Alternance(u"T1", OCA_PreSiTrim_T1);
    EXPECT_FALSE(A->EstAlternancePredefinie(t1));
    A->SetNumeroAlternancePredefinie(OCA_PreSiTrim_T1, t1);
    EXPECT_TRUE(A->EstAlternancePredefinie(t1));
    EXPECT_FALSE(A->EstSupprimable(t1));
    // A registered number whose article is gone is no predefined alternation.
    A->Supprimer(t1);
    EXPECT_EQ(A->NumeroAlternancePredefinie(OCA_PreSiTrim_T1), t1);
    EXPECT_FALSE(A->EstAlternancePredefinie(t1));

    const uint32_t annee = P->NumeroPeriodeAnneeComplete();
    const uint32_t trimestre = Periode(u"Trimestre 1", SemainesCalendriers(1, 12));
    EXPECT_FALSE(P->EstModifiable(annee));
    EXPECT_FALSE(P->EstSupprimable(annee));
    EXPECT_TRUE(P->EstModifiable(trimestre));
    EXPECT_TRUE(P->EstSupprimable(trimestre));

    const uint32_t vide = R->NumeroRelationVide();
    EXPECT_TRUE(R->EstModifiable(vide));
    EXPECT_FALSE(R->EstSupprimable(vide));
    EXPECT_TRUE(R->EstSupprimable(Relation(libre, trimestre, 0)));

    // Emptying a table forgets what it had registered.
    R->Vider();
    A->Vider();
    P->Vider();
    EXPECT_EQ(A->NumeroAlternancePredefinie(OCA_Pre_H), 0u);
    EXPECT_EQ(A->NumeroAlternancePredefinie(OCA_PreSiTrim_T1), 0u);
    EXPECT_EQ(P->NumeroPeriodeAnneeComplete(), 0u);
    EXPECT_EQ(R->NumeroRelationVide(), 0u);
    EXPECT_TRUE(P->EstSupprimable(annee));
}

TEST_F(Calendriers, UniqueKeysAndFilteredOrigins) {
    Initialiser();
    // One code per alternation, one predefined row per unique origin; example weekly
    // alternations may be several.
    EXPECT_THROW(Alternance(u"H"), EExceptionCreationImpossible);
    EXPECT_THROW(Alternance(u"H2", OCA_Pre_H), EExceptionCreationImpossible);
    const uint32_t s1 = Alternance(u"S1", OCA_Expl_Hebdo);
    const uint32_t s2 = Alternance(u"S2", OCA_Expl_Hebdo);
    TypeAlternance cleAlternance{};
    cleAlternance.OrigineCreation = OCA_Expl_Hebdo;
    EXPECT_EQ(A->IndexOrigine->NumerosCorrespondants(cleAlternance, 1), (NumerosCalendriers{s1, s2}));
    const uint32_t libre = Alternance(u"A");
    Alternance(u"B");
    EXPECT_EQ(A->NumeroAlternanceDeLOrigine(OCA_Utilisateur), 0u);
    EXPECT_EQ(A->IndexOrigine->RangDeNumero(libre), 0);

    Calendrier(u"Trimestres", 1);
    EXPECT_THROW(Calendrier(u"Semestres", 1, TypeModeleCalendrier::Semestriel), EExceptionCreationImpossible);

    // One period per weeks and name; user periods are not in the filtered index, example
    // periods of one kind may share their key.
    const uint32_t t1 = Periode(u"T1", SemainesCalendriers(1, 12));
    EXPECT_THROW(Periode(u"T1", SemainesCalendriers(1, 12)), EExceptionCreationImpossible);
    EXPECT_NE(Periode(u"T1", SemainesCalendriers(1, 13)), 0u);
    EXPECT_THROW(Periode(u"Année", SemainesCalendriers(1, 52), OCPC_Pre_AnneeComplete),
                 EExceptionCreationImpossible);
    const uint32_t e1 = Periode(u"E1", SemainesCalendriers(1, 12), OCPC_Expl_Trimestriel);
    const uint32_t e2 = Periode(u"E2", SemainesCalendriers(13, 24), OCPC_Expl_Trimestriel);
    TypePeriodeCalendrier clePeriode{};
    clePeriode.OrigineCreation = OCPC_Expl_Trimestriel;
    EXPECT_EQ(P->IndexOrigine->NumerosCorrespondants(clePeriode, 1), (NumerosCalendriers{e1, e2}));
    EXPECT_EQ(P->IndexOrigine->RangDeNumero(t1), 0);

    // One relation per alternation, calendar and period; one initial relation.
    Relation(libre, t1, 0);
    EXPECT_THROW(Relation(libre, t1, 0), EExceptionCreationImpossible);
    EXPECT_THROW(Relation(libre, e1, 0, OCRAPCC_Vide), EExceptionCreationImpossible);
    Relation(libre, e1, 0, OCRAPCC_Expl_Trimestrielles);
    Relation(libre, e2, 0, OCRAPCC_Expl_Trimestrielles);
    EXPECT_EQ(R->NumeroRelationDeLOrigine(OCRAPCC_Utilisateur), 0u);
}

TEST_F(Calendriers, RelationsNameExistingRows) {
    Initialiser();
    const uint32_t alternance = Alternance(u"A");
    const uint32_t periode = Periode(u"T1", SemainesCalendriers(1, 12));
    const uint32_t calendrier = Calendrier(u"Trimestres", 1);
    EXPECT_THROW(Relation(0, periode, calendrier), EExceptionReferencementInvalide);
    EXPECT_THROW(Relation(alternance, 0, calendrier), EExceptionReferencementInvalide);
    EXPECT_THROW(Relation(alternance, periode, calendrier + 1), EExceptionReferencementInvalide);
    EXPECT_THROW(Relation(alternance + 1, periode, calendrier), EExceptionReferencementInvalide);
    EXPECT_NE(Relation(alternance, periode, 0), 0u);
    EXPECT_NE(Relation(alternance, periode, calendrier), 0u);
    EXPECT_THROW(A->Supprimer(alternance), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(C->Supprimer(calendrier), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(P->Supprimer(periode), EExceptionReferencementArticleSurSuppression);
    // An empty copy of the relations keeps the tables they name.
    std::unique_ptr<TXiClientServeur_> vide(R->CreerTableVide());
    auto* copie = dynamic_cast<TXiRelationAlternancePeriodeCalendrierCalendrier*>(vide.get());
    ASSERT_NE(copie, nullptr);
    EXPECT_EQ(copie->Periodes(), P);
}

TEST_F(Calendriers, CalendarsInRankOrder) {
    EXPECT_FALSE(C->ExisteCalendrier());
    EXPECT_EQ(C->PremierCalendrier(), 0u);
    EXPECT_EQ(C->AutreCalendrier(0), 0u);
    const uint32_t semestres = Calendrier(u"Semestres", 7, TypeModeleCalendrier::Semestriel);
    EXPECT_EQ(C->AutreCalendrier(semestres), 0u);
    const uint32_t trimestres = Calendrier(u"Trimestres", 3);
    const uint32_t autres = Calendrier(u"Autres trimestres", 5);
    Calendrier(u"Semaines", 9, TypeModeleCalendrier::Hebdomadaire);
    EXPECT_TRUE(C->ExisteCalendrier());
    EXPECT_EQ(C->PremierCalendrier(), trimestres);
    EXPECT_EQ(C->AutreCalendrier(trimestres), autres);
    EXPECT_EQ(C->AutreCalendrier(semestres), trimestres);
    EXPECT_EQ(C->CalendrierDeRang(0), 0u);
    EXPECT_EQ(C->CalendrierDeRang(1), trimestres);
    EXPECT_EQ(C->CalendrierDeRang(3), semestres);
    EXPECT_EQ(C->CalendrierDeRang(5), 0u);
    EXPECT_EQ(C->GetRang(autres), 5u);
    EXPECT_EQ(C->GetRang(99), 0u);
    EXPECT_EQ(C->GetLibelleCalendrier(semestres), u"Semestres");
    EXPECT_EQ(C->GetLibelleCalendrier(99), u"");
    // Only a model with exactly one calendar names it.
    EXPECT_EQ(C->CalendrierDuModele(TypeModeleCalendrier::Semestriel), semestres);
    EXPECT_EQ(C->CalendrierDuModele(TypeModeleCalendrier::Trimestriel), 0u);
    EXPECT_EQ(C->CalendrierDuModele(TypeModeleCalendrier::Personnalise), 0u);
}

TEST_F(Calendriers, WeeksOfPeriods) {
    const uint32_t t1 = Periode(u"T1", SemainesCalendriers(3, 12));
    const uint32_t t2 = Periode(u"T2", SemainesCalendriers(13, 24));
    // Bits beyond week 52 are kept as a stored domain holds them; above 55 none counts.
    const uint32_t large =
        Periode(u"Large", TypeDomaine::DepuisBits(uint64_t(1) << 54 | uint64_t(1) << 57 | uint64_t(1) << 30));
    const uint32_t vide = Periode(u"Vide", TypeDomaine());
    EXPECT_EQ(P->ChercherPeriode(SemainesCalendriers(13, 24), u"T2"), t2);
    EXPECT_EQ(P->ChercherPeriode(SemainesCalendriers(13, 24), u"T1"), 0u);
    struct TCas {
        uint32_t Periode, Semaine;
        bool Attendu;
    };
    const TCas cas[] = {{t1, 3, true},     {t1, 2, false},    {t1, 12, true},     {t2, 12, false},
                        {large, 30, true}, {large, 54, true}, {large, 57, false}, {99, 3, false}};
    for (const TCas& c : cas)
        EXPECT_EQ(P->EstSemaineDeLaPeriode(c.Periode, c.Semaine), c.Attendu) << c.Periode << " " << c.Semaine;
    EXPECT_TRUE(P->PeriodeCommenceEnSemaine(t1, 3));
    EXPECT_FALSE(P->PeriodeCommenceEnSemaine(t1, 1));
    EXPECT_FALSE(P->PeriodeCommenceEnSemaine(vide, 0));
    EXPECT_FALSE(P->PeriodeCommenceEnSemaine(99, 0));
    const uint32_t periodes[] = {t1, 99, large};
    EXPECT_EQ(P->DomaineDesPeriodes(periodes), SemainesCalendriers(3, 12) + SemainesCalendriers(30, 30));
}

TEST_F(Calendriers, WithoutOwnAlternationsAPeriodStandsForTheWholeYear) {
    Initialiser();
    R->Vider(); // no initial relation: the whole year has no alternation of its own
    const uint32_t calendrier = Calendrier(u"Trimestres", 1);
    const uint32_t t1 = Periode(u"T1", SemainesCalendriers(1, 12));
    const uint32_t t2 = Periode(u"T2", SemainesCalendriers(13, 24));
    const uint32_t t12 = Alternance(u"T12");
    Relation(t12, t1, calendrier);
    Relation(t12, t2, calendrier);
    EXPECT_EQ(R->AlternanceDeLaPeriode(t1, calendrier), A->NumeroAlternancePredefinie(OCA_Pre_H));
    // Once the whole year has one of its own, the period no longer matches it.
    R->CreerRelationVide();
    EXPECT_EQ(R->AlternanceDeLaPeriode(t1, calendrier), AucuneAlternanceUniqueEssai);
}

// A trimester calendar: T1, T2, T3 each over their trimester, T12 over the first two, the
// empty alternation and H over the whole year in it; a semester calendar sharing nothing.
class CalendriersTrimestriels : public Calendriers {
protected:
    void SetUp() override {
        Calendriers::SetUp();
        Initialiser();
        Annee = P->NumeroPeriodeAnneeComplete();
        Vide = A->NumeroAlternancePredefinie(OCA_Vide);
        AltH = A->NumeroAlternancePredefinie(OCA_Pre_H);
        Trimestres = Calendrier(u"Trimestres", 1);
        Semestres = Calendrier(u"Semestres", 2, TypeModeleCalendrier::Semestriel);
        Tr[0] = Periode(u"Trimestre 1", SemainesCalendriers(1, 12));
        Tr[1] = Periode(u"Trimestre 2", SemainesCalendriers(13, 24));
        Tr[2] = Periode(u"Trimestre 3", SemainesCalendriers(25, 36));
        S1 = Periode(u"Semestre 1", SemainesCalendriers(1, 18));
        const char16_t* codes[] = {u"T1", u"T2", u"T3"};
        for (int i = 0; i < 3; ++i) {
            T[i] = Alternance(codes[i]);
            Relation(T[i], Tr[i], Trimestres);
        }
        T12 = Alternance(u"T12");
        Relation(T12, Tr[0], Trimestres);
        Relation(T12, Tr[1], Trimestres);
        Relation(Vide, Annee, Trimestres);
        Relation(AltH, Annee, Trimestres);
        Relation(Vide, Annee, Semestres);
        Relation(Alternance(u"S1"), S1, Semestres);
    }

    uint32_t Annee = 0, Vide = 0, AltH = 0, Trimestres = 0, Semestres = 0, S1 = 0, T12 = 0;
    uint32_t Tr[3] = {}, T[3] = {};
};

TEST_F(CalendriersTrimestriels, PeriodsOfACalendarWithOrWithoutTheWholeYear) {
    const uint32_t seul = Calendrier(u"Année", 3, TypeModeleCalendrier::Personnalise);
    Relation(Vide, Annee, seul);
    EXPECT_EQ(R->NumerosPeriodesDuCalendrier(seul, mpcSansAnneeCompleteSiAutres).GetItems(),
              (NumerosCalendriers{Annee}));
    EXPECT_EQ(R->NombrePeriodesDuCalendrier(seul, mpcSansAnneeComplete), 0u);

    const NumerosCalendriers trimestres{Tr[0], Tr[1], Tr[2]};
    EXPECT_EQ(R->NumerosPeriodesDuCalendrier(Trimestres, mpcSansAnneeCompleteSiAutres).GetItems(), trimestres);
    EXPECT_EQ(R->NumerosPeriodesDuCalendrier(Trimestres, mpcSansAnneeComplete).GetItems(), trimestres);
    EXPECT_EQ(R->NumerosPeriodesDuCalendrier(Trimestres, mpcToutes).GetItems(),
              (NumerosCalendriers{Annee, Tr[0], Tr[1], Tr[2]}));
    EXPECT_EQ(R->NombrePeriodesDuCalendrier(99, mpcToutes), 0u);

    // The whole year belongs to every calendar and to none (the initial relation).
    EXPECT_EQ(R->NumerosCalendriersDeLaPeriode(Annee).GetItems(), (NumerosCalendriers{0, Trimestres, Semestres, seul}));
    EXPECT_EQ(R->NumerosCalendriersDeLaPeriode(Tr[1]).GetItems(), (NumerosCalendriers{Trimestres}));
    EXPECT_EQ(R->PeriodesPropresAuCalendrier(Trimestres).GetItems(), trimestres);
    Relation(Vide, Tr[2], Semestres);
    EXPECT_EQ(R->PeriodesPropresAuCalendrier(Trimestres).GetItems(), (NumerosCalendriers{Tr[0], Tr[1]}));

    EXPECT_EQ(R->PeriodeDuCalendrierContenantSemaine(Trimestres, 14), Tr[1]);
    EXPECT_EQ(R->PeriodeDuCalendrierContenantSemaine(Trimestres, 40), 0u);
    EXPECT_EQ(R->PeriodeDuCalendrierContenantSemaine(seul, 40), Annee);
}

TEST_F(CalendriersTrimestriels, RelationSearches) {
    const uint32_t r = R->ChercherRelationAPCC(T12, Trimestres, Tr[1]);
    ASSERT_NE(r, 0u);
    EXPECT_EQ(R->GetArticleExistant(r)->Contenu().NumeroAlternance, T12);
    EXPECT_EQ(R->ChercherRelationAPCC(T12, Trimestres, Tr[2]), 0u);
    EXPECT_EQ(R->NumerosRelationsDeLAlternance(Vide).size(), 3u);
    EXPECT_EQ(R->NumerosRelationsDeLAlternanceDansLeCalendrier(Vide, Trimestres).size(), 1u);
    EXPECT_EQ(R->NombreRelationsDeLAlternanceDansLeCalendrier(T12, Trimestres), 2u);
    EXPECT_EQ(R->NombreRelationsDeLAlternanceDansLeCalendrier(T12, Semestres), 0u);
    EXPECT_EQ(R->NumerosRelationsDuCalendrier(Trimestres).size(), 7u);
    EXPECT_EQ(R->NumerosRelationsDeLaPeriodeDansLeCalendrier(Tr[0], Trimestres).size(), 2u);
    EXPECT_EQ(R->NumerosRelationsDeLaPeriodeDansLeCalendrier(Tr[0], Semestres).size(), 0u);
    EXPECT_EQ(R->NumerosRelationsDeLaPeriode(Annee).size(), 4u);
    EXPECT_TRUE(R->ExisteRelationPeriodeCalendrier(S1, Semestres));
    EXPECT_FALSE(R->ExisteRelationPeriodeCalendrier(S1, Trimestres));
}

TEST_F(CalendriersTrimestriels, WeeksOfAnAlternation) {
    EXPECT_EQ(R->DomaineDeLAlternance(T12), SemainesCalendriers(1, 24));
    EXPECT_EQ(R->DomaineDeLAlternance(T[2]), SemainesCalendriers(25, 36));
    EXPECT_EQ(R->DomaineDeLAlternance(Vide), SemainesCalendriers(1, 52));
    EXPECT_TRUE(R->DomaineDeLAlternance(99).EstVide());
    // A relation that names a missing period (inserted unchecked) is reported.
    TypeRelationAlternancePeriodeCalendrierCalendrier orpheline{0, OCRAPCC_Utilisateur, T[0], 99, 0};
    ASSERT_NE(R->CreerArticleSansControle(orpheline), 0u);
    EXPECT_THROW(R->DomaineDeLAlternance(T[0]), EExceptionArticleInexistant);
}

TEST_F(CalendriersTrimestriels, TheAlternationThatStandsForAPeriod) {
    // T1 is the only alternation of its own of the first trimester (T12 covers two).
    EXPECT_EQ(R->AlternancesPropresALaPeriode(Tr[0], Trimestres), (NumerosCalendriers{T[0]}));
    EXPECT_EQ(R->AlternanceDeLaPeriode(Tr[0], Trimestres), T[0]);
    // Not a period of the calendar: none of its own, unlike the whole year (the empty one).
    EXPECT_EQ(R->AlternanceDeLaPeriode(S1, Trimestres), AucuneAlternanceUniqueEssai);
    // Two of its own in the calendar: none stands for it.
    Relation(Alternance(u"T1bis"), Tr[0], Trimestres);
    EXPECT_EQ(R->AlternanceDeLaPeriode(Tr[0], Trimestres), AucuneAlternanceUniqueEssai);
}

} // namespace
