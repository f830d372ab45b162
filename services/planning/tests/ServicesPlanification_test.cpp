// The planning and link services' edge cases, called in process on the base's own services:
// the fathers a violation link takes, the hour texts of absence sequences, the annual links made
// twice, a staff member's resources made equal to a set, the array forms that count nothing, the
// class-part array form undone whole, and a period detached from its calendars.

#include "services/planning/tests/PlanificationEssai.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/people/TableBrv_RelationProfsIncompatibles.h"
#include "tables/schoollife/TableBrv_SequenceAbsence.h"
#include "tables/timetable/TableBrv_RelationPartiesDeClasse.h"
#include "tables/timetable/TableBrv_RelationPersonnelRessource.h"
#include "tables/timetable/TableBrv_SaisiePrecision.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class ServicesPlanification : public ::testing::Test {
protected:
    uint32_t NouveauFils(uint32_t APere) {
        TypeCours c = B.ModeleCours();
        c.Parente = TypeParenteCours::CoursFils;
        c.NumeroCoursPere = APere;
        return B.Base()->XiCours()->CreerArticle(c);
    }
    static int32_t Reussites(const ComPtr<IResultat>& AResultat) {
        ComPtr<IResultatOperationTableau> r = Supports<IResultatOperationTableau>(AResultat);
        return r ? r->NombreReussites() : -1;
    }
    TBasePlanificationEssai B;
};

} // namespace

TEST_F(ServicesPlanification, AViolationLinkTakesTheFathersOfItsCourseAndAccomplice) {
    const uint32_t prof = B.NouveauProfesseur(u"Martin");
    TypeViolation v{};
    B.Base()->XiViolation()->RemplirArticleDefaut(v);
    v.FIdentite.FGenreRessource = Professeur;
    v.FIdentite.FNumeroRessource = prof;
    uint32_t violation = 0;
    ComPtr<IServiceViolation> s = B.Service<IServiceViolation>();
    s->CreerSurModele(v, violation);
    const uint32_t simple = B.NouveauCoursPlace(TBaseCoursEssai::Semaines(1, 4));
    const uint32_t pere = B.NouveauCoursPlace(TBaseCoursEssai::Semaines(1, 4));
    const uint32_t fils = NouveauFils(pere);
    struct Cas {
        const char* Libelle;
        uint32_t Cours, Complice, PereDonne;
        uint32_t PereAttendu, PereCompliceAttendu;
    };
    const Cas cas[] = {
        {"a simple course, no accomplice", simple, 0, pere, simple, pere},
        {"a child course, no accomplice", fils, 0, 0, pere, 0},
        {"an accomplice that is a child", simple, fils, 0, simple, pere},
    };
    std::vector<uint32_t> liens;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        TypeRelationViolationCours r{};
        B.Base()->XiRelationViolationCours()->RemplirArticleDefaut(r);
        r.FNumeroViolation = violation;
        r.FNumeroCours = c.Cours;
        r.FContribution.FNumeroCompliceEsclave = c.Complice;
        r.FContribution.FNumeroPereDeCompliceEsclave = c.PereDonne;
        uint32_t lien = 0;
        ASSERT_NO_THROW(s->CreerRelationCoursSurModele(r, lien));
        TypeRelationViolationCours lu{};
        B.Base()->XiRelationViolationCours()->LireArticle(lien, lu);
        EXPECT_EQ(lu.FNumeroCoursPere, c.PereAttendu);
        EXPECT_EQ(lu.FContribution.FNumeroPereDeCompliceEsclave, c.PereCompliceAttendu);
        liens.push_back(lien);
    }
    s->Supprimer(violation);
    EXPECT_FALSE(B.Base()->XiViolation()->Existe(violation));
    for (uint32_t l : liens) EXPECT_FALSE(B.Base()->XiRelationViolationCours()->Existe(l)) << "its three links";
}

TEST_F(ServicesPlanification, HourTextsGiveTheirTimeOfDayOrTheConversionError) {
    struct Cas {
        const char16_t* Texte;
        int Heures, Minutes; // -1: refused
    };
    const Cas cas[] = {{u"8h30", 8, 30}, {u"08h30", 8, 30}, {u"08:30", 8, 30}, {u"9h25", 9, 25},
                       {u"0830", 0, 30}, {u"830", -1, 0},   {u"8h", -1, 0},    {u"", -1, 0},
                       {u"25h00", -1, 0}, {u"8hxx", -1, 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Texte));
        if (c.Heures < 0) {
            EXPECT_THROW(HeureDeChaineSequence(c.Texte), EConvertError);
            continue;
        }
        EXPECT_NEAR(HeureDeChaineSequence(c.Texte), EncodeTime(c.Heures, c.Minutes, 0, 0), 1e-9);
    }
    uint32_t n = 0;
    B.Service<IServiceSequenceAbsence>()->Creer(u"R1", u"8h30", u"0830", SeqMatin, n);
    TypeSequenceAbsence s{};
    B.Base()->XiSequenceAbsence()->LireArticle(n, s);
    EXPECT_EQ(s.ChaineHeureDebut, u"8h30") << "kept as typed";
    EXPECT_EQ(s.ChaineHeureFin, u"0830");
    EXPECT_NEAR(s.HeureFinSequence, EncodeTime(0, 30, 0, 0), 1e-9);
    EXPECT_FALSE(B.Service<IServiceSequenceAbsence>()->SupprimerTableau({}, OOT_ContinuerSiErreur));
}

TEST_F(ServicesPlanification, AnnualLinksMadeTwiceCreateNothingTheSecondTime) {
    const uint32_t calendrier = B.NouveauCalendrier(u"Semestres");
    ComPtr<IServiceRelationAlternancePeriodeCalendrierCalendrier> s =
        B.Service<IServiceRelationAlternancePeriodeCalendrierCalendrier>();
    s->CreerAnnuellesCalendrier(calendrier);
    const std::vector<uint32_t> premiers = B.LiensAPCC()->NumerosRelationsDuCalendrier(calendrier);
    const uint32_t annee = B.Base()->XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete();
    const uint32_t vide = B.LiensAPCC()->ChercherRelationAPCC(B.Alternance(OCA_Vide), calendrier, annee);
    ASSERT_NE(vide, 0u);
    EXPECT_EQ(B.LiensAPCC()->GetArticleExistant(vide)->Contenu().OrigineCreation, OCRAPCC_Pre_AltVidePeAnnuelle);
    s->CreerAnnuellesCalendrier(calendrier);
    EXPECT_EQ(B.LiensAPCC()->NumerosRelationsDuCalendrier(calendrier), premiers);
}

TEST_F(ServicesPlanification, AStaffMembersResourcesAreMadeEqualToTheSetGiven) {
    const uint32_t personnel = B.NouveauPersonnel(u"Petit");
    const uint32_t c1 = B.NouvelleClasse(u"6A"), c2 = B.NouvelleClasse(u"6B"), c3 = B.NouvelleClasse(u"6C");
    const uint32_t prof = B.NouveauProfesseur(u"Martin");
    ComPtr<IServiceRelationPersonnelRessource> s = B.Service<IServiceRelationPersonnelRessource>();
    uint32_t n = 0;
    s->Creer(personnel, Professeur, prof, n);
    auto classes = [&] {
        std::vector<uint32_t> r;
        for (uint32_t l : B.Base()->XiRelationPersonnelRessource()->NumerosRelationsDuPersonnel(personnel)) {
            const TypeRelationPersonnelRessource& lien = B.Base()->XiRelationPersonnelRessource()->GetArticleExistant(l)->Contenu();
            if (lien.GenreRessource == Classe) r.push_back(lien.NumeroRessource);
        }
        std::sort(r.begin(), r.end());
        return r;
    };
    struct Cas {
        const char* Libelle;
        std::vector<uint32_t> Voulues;
        TypeOptionOperationTableau Option;
        std::vector<uint32_t> Attendues;
        int32_t Reussites; // -1: nil
    };
    const Cas cas[] = {
        {"two classes, one twice", {c2, c1, c2}, OOT_AnnulerSiErreur, {c1, c2}, -1},
        {"the same set", {c1, c2}, OOT_AnnulerSiErreur, {c1, c2}, -1},
        {"the same set, success asked", {c2, c1}, OOT_ContinuerSiErreurRetourSucces, {c1, c2}, 0},
        {"one kept, one swapped", {c3, c1}, OOT_ContinuerSiErreurRetourSucces, {c1, c3}, 2},
        {"an empty set", {}, OOT_AnnulerSiErreur, {}, -1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        ComPtr<IResultat> r = s->AffecterLesResourcesAuPersonnel(c.Voulues, Classe, personnel, c.Option);
        EXPECT_EQ(classes(), c.Attendues);
        if (c.Reussites < 0) {
            EXPECT_FALSE(r);
        } else {
            EXPECT_EQ(Reussites(r), c.Reussites);
        }
    }
    EXPECT_TRUE(B.Base()->XiRelationPersonnelRessource()->Existe(n)) << "another genre's link kept";
}

TEST_F(ServicesPlanification, ArrayFormsRecordFailuresButCountNoSuccess) {
    const uint32_t p1 = B.NouveauProfesseur(u"A"), p2 = B.NouveauProfesseur(u"B"), p3 = B.NouveauProfesseur(u"C");
    const uint32_t classe = B.NouvelleClasse(u"6A");
    const uint32_t g1 = B.NouvellePartie(classe, u"G1"), g2 = B.NouvellePartie(classe, u"G2"),
                   g3 = B.NouvellePartie(classe, u"G3");
    const uint32_t matiere = B.NouvelleMatiere(u"FR");
    const uint32_t cours = B.NouveauCoursPlace(TBaseCoursEssai::Semaines(1, 4));
    ComPtr<IServiceRelationProfsIncompatibles> incompatibles = B.Service<IServiceRelationProfsIncompatibles>();
    ComPtr<IServiceRelationPartiesDeClasse> parties = B.Service<IServiceRelationPartiesDeClasse>();
    ComPtr<IServiceSaisiePrecision> precisions = B.Service<IServiceSaisiePrecision>();
    std::vector<uint32_t> paires(2), liensParties(2), saisies;
    incompatibles->Creer(p1, p2, paires[0]);
    incompatibles->Creer(p2, p3, paires[1]);
    parties->Creer(g1, g2, true, liensParties[0]);
    parties->Creer(g2, g3, true, liensParties[1]);
    const uint32_t lienCours = B.Lier(cours, p1, Professeur, TBaseCoursEssai::Semaines(1, 4));
    for (int32_t i = 0; i < 3; ++i) {
        TypeSaisiePrecision p{};
        B.Base()->XiSaisiePrecision()->RemplirArticleDefaut(p);
        p.NumeroRelationCoursRessource = lienCours;
        p.IndiceGroupePrecision = i;
        uint32_t n = 0;
        precisions->CreerSurModele(p, n);
        saisies.push_back(n);
    }

    for (TypeOptionOperationTableau o : {OOT_AnnulerSiErreur, OOT_ContinuerSiErreur}) {
        SCOPED_TRACE(int(o));
        EXPECT_FALSE(precisions->ModifierMatiereTableau(saisies, matiere, o));
    }
    EXPECT_EQ(Reussites(precisions->ModifierMatiereTableau(saisies, matiere, OOT_ContinuerSiErreurRetourSucces)), 0);
    TypeSaisiePrecision lue{};
    B.Base()->XiSaisiePrecision()->LireArticle(saisies[2], lue);
    EXPECT_EQ(lue.NumeroMatierePrecisee, matiere);

    // A third element that fails undoes the class-part deletions before it.
    const std::vector<uint32_t> avecEchec = {liensParties[0], liensParties[1], 999999};
    EXPECT_ANY_THROW(parties->SupprimerTableau(avecEchec, OOT_AnnulerSiErreur));
    for (uint32_t l : liensParties) EXPECT_TRUE(B.Base()->XiRelationPartiesDeClasse()->Existe(l));

    EXPECT_EQ(Reussites(parties->SupprimerTableau(liensParties, OOT_ContinuerSiErreurRetourSucces)), 0);
    EXPECT_EQ(Reussites(incompatibles->SupprimerTableau(paires, OOT_ContinuerSiErreurRetourSucces)), 0);
    EXPECT_EQ(Reussites(precisions->SupprimerTableau(saisies, OOT_ContinuerSiErreurRetourSucces)), 0);
    EXPECT_EQ(B.Base()->XiRelationPartiesDeClasse()->NombreArticles(), 0u) << "done, though not counted";
    EXPECT_EQ(B.Base()->XiRelationProfsIncompatibles()->NombreArticles(), 0u);
    EXPECT_EQ(B.Base()->XiSaisiePrecision()->NombreArticles(), 0u);
}

TEST_F(ServicesPlanification, APeriodDetachedFromOneOfItsCalendarsKeepsTheOtherOnes) {
    ComPtr<IServiceRelationAlternancePeriodeCalendrierCalendrier> s =
        B.Service<IServiceRelationAlternancePeriodeCalendrierCalendrier>();
    const uint32_t c1 = B.NouveauCalendrier(u"C1"), c2 = B.NouveauCalendrier(u"C2");
    const uint32_t partagee = B.NouvellePeriode(u"P", TBaseCoursEssai::Semaines(1, 10));
    const uint32_t propre = B.NouvellePeriode(u"Q", TBaseCoursEssai::Semaines(11, 20));
    // A user's alternation: the predefined ones are also linked to the whole year.
    uint32_t alternance = 0;
    B.Service<IServiceAlternance>()->Creer(OCA_Utilisateur, u"Z", 10, TypeChoixFrequencePlace{H},
                                           TBaseCoursEssai::Semaines(11, 20), alternance);
    uint32_t n = 0, lienPropre = 0;
    s->Creer(OCRAPCC_Utilisateur, B.Alternance(OCA_Vide), partagee, c1, n);
    s->Creer(OCRAPCC_Utilisateur, B.Alternance(OCA_Vide), partagee, c2, n);
    s->Creer(OCRAPCC_Utilisateur, alternance, propre, c1, lienPropre);

    ASSERT_NO_THROW(s->DetacherPeriodeCalendrierDuCalendrier(partagee, c1));
    EXPECT_TRUE(B.Base()->XiPeriodeCalendrier()->Existe(partagee));
    EXPECT_FALSE(B.LiensAPCC()->ExisteRelationPeriodeCalendrier(partagee, c1));
    EXPECT_TRUE(B.LiensAPCC()->ExisteRelationPeriodeCalendrier(partagee, c2));
    ASSERT_NO_THROW(s->DetacherPeriodeCalendrierDuCalendrier(partagee, c2));
    EXPECT_FALSE(B.Base()->XiPeriodeCalendrier()->Existe(partagee)) << "its only calendar";

    // The last link of an alternation leaves it without weeks.
    B.Service<IServiceAlternance>()->ModifierDomaineAlternance(alternance, TBaseCoursEssai::Semaines(11, 20));
    ASSERT_NO_THROW(s->Supprimer(lienPropre));
    TypeAlternance a{};
    B.Base()->XiAlternance()->LireArticle(alternance, a);
    EXPECT_TRUE((a.DomaineAlternance * CMasqueDomaine).EstVide());
}
