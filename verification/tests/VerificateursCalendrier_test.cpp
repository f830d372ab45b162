#include "verification/tests/BaseServicesEssai.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "declarations/calendar/ServicesCalendrier.h"
#include "tables/common/ServicesBase.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/meetings/TableBrv_IndisponibiliteConseil.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_ContrainteMatiereClasse.h"
#include "tables/timetable/TableBrv_MotifAbsenceRessource.h"
#include "tables/timetable/TableBrv_StructureClassePrev.h"
#include "tables/timetable/TableBrv_StructurePRV.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_JourFerie.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "verification/tables/VerificateurAnnulationCours.h"
#include "verification/tables/VerificateurCalendrier.h"
#include "verification/tables/VerificateurContrainteMatiereClasse.h"
#include "verification/tables/VerificateurEtablissementBase.h"
#include "verification/tables/VerificateurIndisponibiliteConseil.h"
#include "verification/tables/VerificateurJourFerie.h"
#include "verification/tables/VerificateurMotifAbsenceRessource.h"
#include "verification/tables/VerificateurRelationMatiereMEF.h"
#include "verification/tables/VerificateurStructureClassePrev.h"
#include "verification/tables/VerificateurStructurePRV.h"
#include "verification/VerificateurBaseBrv.h"

#include <gtest/gtest.h>

namespace {

using Lignes = std::vector<std::string>;


} // namespace

// A new base holds nothing these verifiers object to: a correcting run reports nothing and
// the verifiers are those the base verifier finds by name.
TEST(VerificateursTables, ANewBaseGivesNothingAndEachVerifierIsRegisteredOnItsTable) {
    TBaseVerificationEssai b;
    TBaseXiBrv* base = b.Base();
    EXPECT_EQ(b.Verifier<TVerificateurRelationMatiereMEF>(base->XiRelationMatiereMEF(), true), u"");
    EXPECT_EQ(b.Verifier<TVerificateurStructurePRV>(base->XiStructurePRV(), true), u"");
    EXPECT_EQ(b.Verifier<TVerificateurStructureClassePrev>(base->XiStructureClassePrev(), true), u"");
    EXPECT_EQ(b.Verifier<TVerificateurAnnulationCours>(base->XiAnnulationCours(), true), u"");
    EXPECT_EQ(b.Verifier<TVerificateurCalendrier>(base->XiCalendrier(), true), u"");
    EXPECT_EQ(b.Verifier<TVerificateurContrainteMatiereClasse>(base->XiContrainteMatiereClasse(), true), u"");
    EXPECT_EQ(b.Verifier<TVerificateurIndisponibiliteConseil>(base->XiIndisponibiliteConseil(), true), u"");
    EXPECT_EQ(b.Verifier<TVerificateurMotifAbsenceRessource>(base->XiMotifAbsenceRessource(), true), u"");
    EXPECT_EQ(b.Verifier<TVerificateurEtablissementBase>(base->XiEtablissementBase(), true), u"");
    EXPECT_EQ(b.Verifier<TVerificateurJourFerie>(base->XiJourFerie(), true), u"");
    const std::pair<const char16_t*, TXiClientServeur_*> attendus[] = {
        {u"TVerificateurRelationMatiereMEF", base->XiRelationMatiereMEF()},
        {u"TVerificateurStructurePRV", base->XiStructurePRV()},
        {u"TVerificateurStructureClassePrev", base->XiStructureClassePrev()},
        {u"TVerificateurAnnulationCours", base->XiAnnulationCours()},
        {u"TVerificateurCalendrier", base->XiCalendrier()},
        {u"TVerificateurContrainteMatiereClasse", base->XiContrainteMatiereClasse()},
        {u"TVerificateurIndisponibiliteConseil", base->XiIndisponibiliteConseil()},
        {u"TVerificateurMotifAbsenceRessource", base->XiMotifAbsenceRessource()},
        {u"TVerificateurEtablissementBase", base->XiEtablissementBase()},
        {u"TVerificateurJourFerie", base->XiJourFerie()},
    };
    for (const auto& [nom, table] : attendus) {
        const TEnregistrementVerificateurTable* e = TRegistreVerificateursTables::Trouver(nom);
        ASSERT_TRUE(e) << ToUtf8(nom);
        EXPECT_EQ(base->GetTableDeClasse(e->Table), table) << ToUtf8(nom);
    }
}

namespace {

struct TBaseJoursFeriesEssai : TBaseVerificationEssai {
    uint32_t JourFerie(double ADebut, double AFin) {
        const double p = Base()->ParametresAnnee()->PremiereDate();
        return Ecrire(Base()->XiJourFerie(), TypeJourFerie{0, p + ADebut, p + AFin, u"F" + IntToStr(++FJours)});
    }
    String Verifier(bool ACorriger) {
        return TBaseVerificationEssai::Verifier<TVerificateurJourFerie>(Base()->XiJourFerie(), ACorriger);
    }
    uint32_t FJours = 0;
};

} // namespace

// Days counted from the first date of the year P: P and P + 364 are in it, P + 365 not. A date
// rule deletes the holiday and stops the article, so the order rule runs in a correcting pass
// only when both dates lie in the year; a check-only pass reports every failing rule.
TEST(VerificateurJourFerie, HolidaysOutsideTheYearOrBackwardsAreReportedThenDeleted) {
    const std::string debut = "DateDebut incorrect pour le JourFerie numéro N",
                      fin = "DateFin incorrect pour le JourFerie numéro N",
                      ordre = "DateDebut > DateFin incorrect pour le JourFerie numéro N";
    struct Cas {
        double Debut, Fin;
        Lignes Verification, Correction;
    };
    const std::vector<Cas> cas = {
        {0, 0, {}, {}},
        {364, 364, {}, {}},
        {365, 365, {debut, fin}, {debut, "Suppression article effectuée"}},
        {10, 365, {fin}, {fin, "Suppression article effectuée"}},
        {12, 10, {ordre}, {ordre, "Suppression article effectuée"}},
        {-1, -3, {debut, fin, ordre}, {debut, "Suppression article effectuée"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.Debut) + " " + std::to_string(c.Fin));
        TBaseJoursFeriesEssai b;
        const uint32_t n = b.JourFerie(c.Debut, c.Fin);
        Lignes verification, correction;
        for (const auto& l : c.Verification) verification.push_back(TBaseVerificationEssai::Numero(l, n));
        for (const auto& l : c.Correction) correction.push_back(TBaseVerificationEssai::Numero(l, n));
        EXPECT_EQ(TBaseVerificationEssai::Lignes(b.Verifier(false)), verification);
        EXPECT_TRUE(b.Base()->XiJourFerie()->Existe(n));
        EXPECT_EQ(TBaseVerificationEssai::Lignes(b.Verifier(true)), correction);
        EXPECT_EQ(b.Base()->XiJourFerie()->Existe(n), correction.empty());
    }
}

TEST(VerificateurJourFerie, TheYearOperationNeverRunsTheOrderRule) {
    TBaseJoursFeriesEssai b;
    const uint32_t n = b.JourFerie(12, 10);
    ComPtr<IErreur> rapport;
    TVerificateurJourFerie::VerifierJoursFeriesDansAnneeScolaire(b.Base(), rapport);
    EXPECT_FALSE(rapport);
    const uint32_t dehors = b.JourFerie(400, 400);
    TVerificateurJourFerie::VerifierJoursFeriesDansAnneeScolaire(b.Base(), rapport);
    EXPECT_EQ(TBaseVerificationEssai::Lignes(rapport),
              (Lignes{"RÉSUMÉ CORRECTIONS", TBaseVerificationEssai::Numero("DateDebut incorrect pour le JourFerie numéro N", dehors),
                      "Suppression article effectuée"}));
    EXPECT_TRUE(b.Base()->XiJourFerie()->Existe(n));
    EXPECT_FALSE(b.Base()->XiJourFerie()->Existe(dehors));
}

namespace {

struct TBaseAnnulationsEssai : TBaseVerificationEssai {
    TBaseAnnulationsEssai() {
        TypeCours c{};
        Base()->XiCours()->RemplirArticleDefaut(c);
        c.StatutCours = EnseignementNormal;
        c.Etat = Pose;
        c.Parente = CoursSimple;
        c.Place = 0;
        c.Duree = 1;
        c.DomaineCours = Semaines(1, 4);
        Cours = Ecrire(Base()->XiCours(), c);
        TypeCours lu = Base()->XiCours()->GetArticleExistant(Cours)->Contenu();
        lu.NumeroCoursPere = Cours;
        Base()->XiCours()->ModifierArticleSansControle(Cours, lu);
    }
    static TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin) {
        TypeDomaine d;
        if (ADebut <= AFin) d.AjouterIntervalle(ADebut, AFin);
        return d;
    }
    uint32_t Annulation(TypeCauseAnnulationCours ACause, const TypeDomaine& ADomaine) {
        return Ecrire(Base()->XiAnnulationCours(), TypeAnnulationCours{0, Cours, ACause, 0, ADomaine});
    }
    String Verifier(bool ACorriger) {
        return TBaseVerificationEssai::Verifier<TVerificateurAnnulationCours>(Base()->XiAnnulationCours(), ACorriger);
    }
    uint32_t Cours = 0;
};

} // namespace

// A course placed on weeks 1 to 4: each faulty cancellation of it is reported, then deleted by
// the first rule that finds it, the others leaving it alone.
TEST(VerificateurAnnulationCours, FaultyCancellationsAreReportedThenDeleted) {
    struct Cas {
        const char* Nom;
        TypeCauseAnnulationCours Cause;
        TypeDomaine Domaine;
        Lignes Verification;
    };
    const std::vector<Cas> cas = {
        {"temporary", cacTemporaire, TBaseAnnulationsEssai::Semaines(2, 2), {"Annulation temporaire restée dans la base"}},
        {"weeks outside the course", cacManuelle, TBaseAnnulationsEssai::Semaines(3, 6),
         {"Cours non annulable :  domaine incompatible", "DomaineAnnulation"}},
        {"no week", cacManuelle, TypeDomaine{}, {"DomaineAnnulation"}},
        {"within the course", cacManuelle, TBaseAnnulationsEssai::Semaines(2, 3), {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TBaseAnnulationsEssai b;
        const uint32_t n = b.Annulation(c.Cause, c.Domaine);
        EXPECT_EQ(TBaseVerificationEssai::Lignes(b.Verifier(false)), c.Verification);
        EXPECT_TRUE(b.Base()->XiAnnulationCours()->Existe(n));
        Lignes correction;
        // The findings do not name the cancellation: its deletion does.
        if (!c.Verification.empty())
            correction = {c.Verification.front(), "Suppression article effectuée", SuppressionLieeEssai("TXiAnnulationCours", n)};
        EXPECT_EQ(TBaseVerificationEssai::Lignes(b.Verifier(true)), correction);
        EXPECT_EQ(b.Base()->XiAnnulationCours()->Existe(n), correction.empty());
    }
}

// A calendar whose link to the whole year through the weekly alternation is gone gets it back
// through the calendar-link service.
TEST(VerificateurCalendrier, AMissingWholeYearLinkIsReportedThenMade) {
    TBaseVerificationEssai b;
    TBaseXiBrv* base = b.Base();
    uint32_t calendrier = 0;
    b.Service<IServiceCalendrier>()->Creer(u"Trimestres", TypeModeleCalendrier::Trimestriel, 1, calendrier);
    ASSERT_EQ(b.Verifier<TVerificateurCalendrier>(base->XiCalendrier(), false), u"");
    TXiRelationAlternancePeriodeCalendrierCalendrier* liens = base->XiRelationAlternancePeriodeCalendrierCalendrier();
    const uint32_t annee = base->XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete();
    const uint32_t lien =
        liens->ChercherRelationAPCC(base->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide), calendrier, annee);
    ASSERT_NE(lien, 0u);
    ASSERT_TRUE(liens->Supprimer(lien));
    const std::string manque =
        "Il manque des relation nécessaires entre l'année complète et le calendrier numéro " + std::to_string(calendrier);
    EXPECT_EQ(TBaseVerificationEssai::Lignes(b.Verifier<TVerificateurCalendrier>(base->XiCalendrier(), false)),
              Lignes{manque});
    ComPtr<IErreur> rapport;
    TVerificateurCalendrier::VerifierRelationsOKAvecAnneeComplete(base, rapport);
    EXPECT_EQ(TBaseVerificationEssai::Lignes(rapport),
              (Lignes{"RÉSUMÉ CORRECTIONS", manque,
                      "Correction ajout periode annee complete dans calendrier numéro " + std::to_string(calendrier)}));
    EXPECT_EQ(b.Verifier<TVerificateurCalendrier>(base->XiCalendrier(), false), u"");
}

// A cancellation of the course on the Monday of week 2, a holiday: the first correction removes
// the cancellation through the substitute service, the week locks being lifted meanwhile and
// put back after.
TEST(VerificateurJourFerie, ACancellationUnderAHolidayIsRemovedThroughTheSubstituteService) {
    TBaseAnnulationsEssai b;
    TBaseXiBrv* base = b.Base();
    const uint32_t annulation = b.Annulation(cacManuelle, TBaseAnnulationsEssai::Semaines(2, 2));
    const double p = base->ParametresAnnee()->PremiereDate();
    const uint32_t ferie = b.Ecrire(base->XiJourFerie(), TypeJourFerie{0, p + 7, p + 7, u"Férié"});
    const TypeDomaine verrous = TBaseAnnulationsEssai::Semaines(40, 41);
    b.Service<IServiceParametresConfiguration>()->ModifierDomaineVerrouillageSemaines(verrous);
    const std::string sous = "Amenagements à la semaine sous le jour férié numéro " + std::to_string(ferie);
    EXPECT_EQ(TBaseVerificationEssai::Lignes(b.TBaseVerificationEssai::Verifier<TVerificateurJourFerie>(base->XiJourFerie(), false)),
              Lignes{sous});
    EXPECT_TRUE(base->XiAnnulationCours()->Existe(annulation));
    ComPtr<IErreur> rapport;
    TVerificateurJourFerie::VerifierAnnulationsSousFerie(base, rapport);
    EXPECT_EQ(TBaseVerificationEssai::Lignes(rapport),
              (Lignes{"RÉSUMÉ CORRECTIONS", sous,
                      "Supression cours de subsitution et annulations sous le jour férié numéro " +
                          std::to_string(ferie),
                      SuppressionLieeEssai("TXiAnnulationCours", annulation)}));
    EXPECT_FALSE(base->XiAnnulationCours()->Existe(annulation));
    EXPECT_TRUE(base->XiJourFerie()->Existe(ferie));
    EXPECT_TRUE(TypeDomaine(base->ParametresConfiguration()->Valeurs().VerrouSemaines.FDomaineVerrouillage) == verrous);
}

namespace {

// The course of weeks 1 to 4 with, over those weeks, a class and a part of another class.
struct TBaseCausesEssai : TBaseAnnulationsEssai {
    TBaseCausesEssai() {
        Relier(::Classe, K);
        Relier(PartieDivision, PartieDeL);
    }
    void Relier(TypeGenreRessource AGenre, uint32_t ARessource) {
        TypeRelationCoursRessource r{};
        r.NumeroCours = Cours;
        r.NumeroRessource = ARessource;
        r.GenreRessource = AGenre;
        r.DomaineRelation = Semaines(1, 4);
        Ecrire(Base()->XiRelationCoursRessource(), r);
    }
    uint32_t Partie(uint32_t AClasse, const String& ANom) {
        TypePartieDeClasse p{};
        p.Nom = ANom;
        p.NumeroClasse = AClasse;
        return Ecrire(Base()->XiPartieDeClasse(), p);
    }
    // An absence of the resource over the whole year, and the cancellation of week 2 it causes.
    uint32_t AnnulationParAbsence(TypeGenreRessource AGenre, uint32_t ARessource) {
        TypeAbsenceRessource a{};
        a.PlaceFin = 1000;
        a.GenreRessource = AGenre;
        a.NumeroRessource = ARessource;
        const uint32_t absence = Ecrire(Base()->XiAbsenceRessource(), a);
        return Ecrire(Base()->XiAnnulationCours(), TypeAnnulationCours{0, Cours, cacAbsence, absence, Semaines(2, 2)});
    }

    uint32_t K = Classe(u"5A");
    uint32_t PartieDeK = Partie(K, u"5A1");
    uint32_t L = Classe(u"5B");
    uint32_t PartieDeL = Partie(L, u"5B1");
    uint32_t M = Classe(u"5C");
};

} // namespace

// An absence stays a valid cause while its resource, a part of its class or the class of its
// part is in the course over the cancelled weeks.
TEST(VerificateurAnnulationCours, AnAbsenceStaysACauseThroughTheClassOrItsParts) {
    struct Cas {
        const char* Nom;
        TypeGenreRessource Genre;
        uint32_t TBaseCausesEssai::*Ressource;
        bool Valable;
    };
    const Cas cas[] = {
        {"the class in the course", Classe, &TBaseCausesEssai::K, true},
        {"a part whose class is in the course", PartieDivision, &TBaseCausesEssai::PartieDeK, true},
        {"a class whose part is in the course", Classe, &TBaseCausesEssai::L, true},
        {"a class out of the course", Classe, &TBaseCausesEssai::M, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TBaseCausesEssai b;
        const uint32_t n = b.AnnulationParAbsence(c.Genre, b.*c.Ressource);
        ComPtr<IErreur> rapport;
        TVerificateurAnnulationCours::VerifierSiAnnulationsInvalides(b.Base(), rapport);
        if (c.Valable) {
            EXPECT_FALSE(rapport) << ::testing::PrintToString(TBaseVerificationEssai::Lignes(rapport));
        } else {
            EXPECT_EQ(TBaseVerificationEssai::Lignes(rapport),
                      (Lignes{"RÉSUMÉ CORRECTIONS", "NumeroAnnulation a probleme de validite numéro " + std::to_string(n),
                              "Suppression article effectuée"}));
        }
        EXPECT_EQ(b.Base()->XiAnnulationCours()->Existe(n), c.Valable);
    }
}
