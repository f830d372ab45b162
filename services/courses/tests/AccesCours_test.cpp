// The course access path as the server's own code calls it: creation (identifier, father
// links), the rewrite of a course (which changes mark its resources, a child leaving its
// father), the buffered marks of bulk writes, the absence cancellations a link's lost weeks
// lift, deletion handing the dependants to their services, and the temporary local courses.
// Then the checks and cascades of a link's weeks and of a cancellation's weeks, on a base whose
// only period is the whole year (so a link holds every week or none).

#include "data/settings/ParametresBrv_Grille.h"
#include "declarations/calendar/ServiceDisponibilite.h"
#include "declarations/calendar/ServicesAbsencesRessources.h"
#include "declarations/courses/ServiceCoursGenantSession.h"
#include "declarations/courses/SubstitutionRessources.h"
#include "declarations/family/ServicesCoursDirects.h"
#include "declarations/lessonbook/ServicesCahierDeTexte.h"
#include "declarations/mirrors/ServicesServicesGEP.h"
#include "data/xi/TransactionBase.h"
#include "engine/foundations/UtilitaireCoursTemporaires.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/tests/Octets.h"
#include "queries/calendrier/RequetesPlaces.h"
#include "services/courses/APICoursNormal.h"
#include "services/courses/ChevauchementCours.h"
#include "services/courses/ServiceRelationCoursEtiquette.h"
#include "services/courses/tests/CoursEssai.h"
#include "services/courses/tests/SubstitutEssai.h"
#include "storage/NotificationChgt.h"
#include "server/results/ResultatsStandards.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_EtiquetteCours.h"
#include "tables/timetable/TableBrv_MotifAbsenceRessource.h"
#include "tables/timetable/TableBrv_RelationCours.h"
#include "tables/timetable/TableBrv_RelationCoursEtiquette.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"
#include "tables/timetable/TableBrv_RelationViolationCours.h"
#include "tables/timetable/TableBrv_Violation.h"

#include "tables/timetable/TableBrv_Disponibilite.h"

#include <gtest/gtest.h>

namespace {

// A tag of the base and a tag link of the course on a week, written straight to the tables.
uint32_t EtiquetteAccesCours(TBaseCoursEssai& ABase, const String& ARaison) {
    TypeEtiquetteCours e{};
    ABase.Base()->XiEtiquetteCours()->RemplirArticleDefaut(e);
    e.Ident = ABase.Base()->XiEtiquetteCours()->ProchainIdent();
    e.Raison = ARaison;
    return ABase.Base()->XiEtiquetteCours()->CreerArticleSansControle(e);
}
uint32_t EtiqueterAccesCours(TBaseCoursEssai& ABase, uint32_t ACours, uint32_t AEtiquette,
                             uint32_t ASemaine) {
    TXiRelationCoursEtiquette* tags = ABase.Base()->XiRelationCoursEtiquette();
    return tags->CreerArticleSansControle(
        TypeRelationCoursEtiquette{tags->ProchainIdent(), ACours, AEtiquette, ASemaine});
}

class AccesCours : public ::testing::Test {
protected:
    void SetUp() override {
        TServiceInvocable::Creer<TServiceRelationCoursEtiquette>(B.Liste.get(), B.Base());
        Bas = B.Service<IServiceCoursBasNiveau>();
        Prof = B.NouveauProfesseur(u"Martin");
    }
    // Whether the call raised EReferenceInvalide naming the operation.
    static bool RefuseEnAcces(const std::function<void()>& AAppel) {
        try {
            AAppel();
        } catch (EReferenceInvalide& e) {
            return e.Message().find(u"accès cours") != String::npos;
        }
        return false;
    }

    TBaseCoursEssai B;
    ComPtr<IServiceCoursBasNiveau> Bas;
    uint32_t Prof = 0;
};

} // namespace

TEST_F(AccesCours, ACourseIsCreatedWithItsIdentifierAndItsFather) {
    TXiCours* cours = B.Base()->XiCours();
    TypeCours simple = B.ModeleCours();
    const uint32_t identifiant = cours->IdentifiantCoursMax() + 1;
    const uint32_t n = Bas->DoCreerCours(simple);
    EXPECT_EQ(simple.IdentifiantCours, identifiant);
    EXPECT_EQ(simple.NumeroCoursPere, n) << "a course that is no child is its own father";
    EXPECT_EQ(B.Cours(n).NumeroCoursPere, n);

    TypeCours fils = B.ModeleCours();
    fils.Parente = CoursFils;
    fils.NumeroCoursPere = n;
    const uint32_t f = Bas->DoCreerCours(fils);
    EXPECT_EQ(B.Base()->XiRelationCours()->PereDeCours(f), n);
    EXPECT_EQ(B.Cours(f).NumeroCoursPere, n);

    // A reference that designates nothing: refused before anything is written.
    const uint32_t avant = cours->NombreArticles();
    TypeCours faux = B.ModeleCours();
    faux.NumeroMatiere = 999999;
    EXPECT_THROW(Bas->DoCreerCours(faux), EExceptionArticleInexistant);
    faux = B.ModeleCours();
    faux.NumeroCoursPere = 999999;
    EXPECT_THROW(Bas->DoCreerCours(faux), EExceptionArticleInexistant);
    EXPECT_EQ(cours->NombreArticles(), avant);
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// A course written tells the automatic exports that the timetable changed, except inside a
// simulation, which takes every write back.
TEST_F(AccesCours, AWrittenCourseSignalsTheTimetableChangedOutsideSimulationsOnly) {
    ComPtr<INotificationChgt> suivi(new TNotificationChgtTlx);
    TSingletonDictionnaireExtensions::AjouterExtension(INotificationChgt::IID, suivi.get());
    struct TRetrait {
        ~TRetrait() { TSingletonDictionnaireExtensions::SupprimerExtension(INotificationChgt::IID); }
    } retrait;
    IBaseTrans* transactions = B.Base()->GestionnaireTransactions();
    ASSERT_TRUE(transactions);
    {
        ComPtr<ITransactionBase> simulation;
        transactions->CreerTransaction(true, simulation);
        TypeCours c = B.ModeleCours();
        Bas->DoCreerCours(c);
        simulation->Annuler();
    }
    EXPECT_FALSE(suivi->ChangementEnAttente(0, 0)) << "a simulated creation";
    TypeCours c = B.ModeleCours();
    const uint32_t n = Bas->DoCreerCours(c);
    EXPECT_TRUE(suivi->ChangementEnAttente(0, 0));
    suivi->AcquitterChangements(0);
    Bas->DoSupprimerCours(n);
    EXPECT_TRUE(suivi->ChangementEnAttente(0, 0)) << "a deletion";
}

// Which rewrites mark the course's resources, on which weeks and for which kinds.
TEST_F(AccesCours, ARewriteMarksTheResourcesOfAPlacedCourseWhenWhatIsSeenChanged) {
    struct Cas {
        const char* Libelle;
        TypeStatutCours Statut;
        bool PlaceAvant;
        std::function<void(TypeCours&)> Changer;
        TypeDomaine Tlx, Actualise;
    };
    const TypeDomaine s1a4 = TBaseCoursEssai::Semaines(1, 4), s1a6 = TBaseCoursEssai::Semaines(1, 6);
    const Cas cas[] = {
        {"nothing seen changes", EnseignementNormal, true, [](TypeCours& c) { c.ValeurTri1 = 3; }, {}, {}},
        {"moved", EnseignementNormal, true, [](TypeCours& c) { c.Place = 2; }, s1a4, s1a4},
        {"weeks added", EnseignementNormal, true, [&](TypeCours& c) { c.DomaineCours = s1a6; }, s1a6, s1a6},
        {"unplaced", EnseignementNormal, true,
         [&](TypeCours& c) {
             c.Etat = EnEchec;
             c.Place = B.Base()->ParametresGrille()->PlacesParSemaine();
         },
         s1a4, s1a4},
        {"moved while unplaced", EnseignementNormal, false, [](TypeCours& c) { c.Place = 2; }, {}, {}},
        {"a substitute moved", EnseignementRemplacement, true, [](TypeCours& c) { c.Place = 2; }, {}, s1a4},
        {"a council moved", ConseilDeClasse, true, [](TypeCours& c) { c.Place = 2; }, {}, {}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Libelle);
        const uint32_t prof = B.NouveauProfesseur(String(FromUtf8(k.Libelle)));
        const uint32_t n = B.NouveauCoursPlace(s1a4, k.Statut);
        TypeCours c = B.Cours(n);
        if (!k.PlaceAvant) {
            c.Etat = EnEchec;
            B.Base()->XiCours()->ModifierArticle(n, c);
        }
        B.Lier(n, prof, Professeur, CDomainePlein);
        // A week label, so that the label service has the course's labels to carry.
        TypeRelationCoursEtiquette etiquette{};
        B.Base()->XiRelationCoursEtiquette()->RemplirArticleDefaut(etiquette);
        etiquette.Ident = B.Base()->XiRelationCoursEtiquette()->ProchainIdent();
        etiquette.NumeroCours = n;
        etiquette.Semaine = 1;
        B.Base()->XiRelationCoursEtiquette()->CreerArticleSansControle(etiquette);
        const TDateTime avant = B.Cours(n).DerniereModif;
        const TypeSmallSet familles = B.Cours(n).Familles;
        k.Changer(c);
        Bas->DoModifierCours(n, c);
        EXPECT_EQ(B.SemainesMarquees(ProfesseurEx, prof, gmrTlx), k.Tlx);
        EXPECT_EQ(B.SemainesMarquees(ProfesseurEx, prof, gmrTlxActualise), k.Actualise);
        EXPECT_NE(B.Cours(n).DerniereModif, avant) << "stamped in every case";
        if (k.Libelle == cas[0].Libelle) {
            EXPECT_EQ(B.Cours(n).Familles, familles) << "a rewrite that moves nothing keeps the families";
        } else if (k.Statut == EnseignementNormal) {
            EXPECT_TRUE(B.Cours(n).Familles.Contains(7)) << "a course moved in the grid is marked for its families";
        }
    }
}

// A tag a course shows on every one of its weeks spreads to the weeks a rewrite adds: a
// substitute takes it on each, a normal course only where something touches it.
TEST_F(AccesCours, ATagOnEveryWeekFollowsTheWeeksARewriteAdds) {
    const uint32_t tag = EtiquetteAccesCours(B, u"Sortie");
    const TypeDomaine s1a4 = TBaseCoursEssai::Semaines(1, 4);
    TXiRelationCoursEtiquette* tags = B.Base()->XiRelationCoursEtiquette();
    for (TypeStatutCours statut : {EnseignementRemplacement, EnseignementNormal}) {
        SCOPED_TRACE(int(statut));
        const uint32_t n = B.NouveauCoursPlace(s1a4, statut);
        for (uint32_t w = 1; w <= 4; ++w) EtiqueterAccesCours(B, n, tag, w);
        TypeCours c = B.Cours(n);
        c.DomaineCours = TBaseCoursEssai::Semaines(1, 6);
        Bas->DoModifierCours(n, c);
        const bool etendue = statut != EnseignementNormal;
        EXPECT_EQ(tags->EtiquetteDuCoursEnSemaine(n, 5), etendue ? tag : 0u);
        EXPECT_EQ(tags->EtiquetteDuCoursEnSemaine(n, 6), etendue ? tag : 0u);
    }
    // A tag missing on one of the old weeks spreads nowhere.
    const uint32_t n = B.NouveauCoursPlace(s1a4, EnseignementRemplacement);
    EtiqueterAccesCours(B, n, tag, 1);
    TypeCours c = B.Cours(n);
    c.DomaineCours = TBaseCoursEssai::Semaines(1, 6);
    Bas->DoModifierCours(n, c);
    EXPECT_EQ(tags->EtiquetteDuCoursEnSemaine(n, 5), 0u);
}

TEST_F(AccesCours, AChildTurnedSimpleLeavesItsFather) {
    TypeCours pere = B.ModeleCours();
    pere.Parente = CoursPere;
    const uint32_t p = Bas->DoCreerCours(pere);
    TypeCours fils = B.ModeleCours();
    fils.Parente = CoursFils;
    fils.NumeroCoursPere = p;
    const uint32_t f = Bas->DoCreerCours(fils);
    ASSERT_EQ(B.Base()->XiRelationCours()->LienDeCoursFils(f) != 0, true);
    fils = B.Cours(f);
    fils.Parente = CoursSimple;
    Bas->DoModifierCours(f, fils);
    EXPECT_EQ(B.Base()->XiRelationCours()->LienDeCoursFils(f), 0u);
    EXPECT_EQ(B.Cours(f).NumeroCoursPere, f);
}

TEST_F(AccesCours, AnUnknownCourseIsRefusedAsAnInvalidAccess) {
    TypeCours c = B.ModeleCours();
    const size_t cours = B.Base()->XiCours()->NombreArticles();
    EXPECT_TRUE(RefuseEnAcces([&] { Bas->DoModifierCours(999999, c); }));
    EXPECT_TRUE(RefuseEnAcces([&] { Bas->DoSupprimerCours(999999); }));
    EXPECT_TRUE(RefuseEnAcces([&] { Bas->MajCours(999999, CDomainePlein); }));
    EXPECT_EQ(B.Base()->XiCours()->NombreArticles(), cours);
    EXPECT_EQ(B.Base()->XiModificationRessource()->NombreArticles(), 0u);
}

// Two levels of buffering: only the outer release marks, once per course, the union of its
// weeks; a course deleted meanwhile is skipped.
TEST_F(AccesCours, BufferedMarksAreMadeOnceAtTheOuterRelease) {
    const uint32_t a = B.NouveauCoursPlace(CDomainePlein), b = B.NouveauCoursPlace(CDomainePlein);
    const uint32_t profB = B.NouveauProfesseur(u"B");
    B.Lier(a, Prof, Professeur, CDomainePlein);
    B.Lier(b, profB, Professeur, CDomainePlein);
    bool deja1 = true, deja2 = false;
    Bas->BufferiserMajCours(deja1);
    Bas->BufferiserMajCours(deja2);
    EXPECT_FALSE(deja1);
    EXPECT_TRUE(deja2);
    Bas->MajCours(a, TBaseCoursEssai::Semaines(1, 2));
    Bas->MajCours(a, TBaseCoursEssai::Semaines(5, 5));
    Bas->MajCours(b, TBaseCoursEssai::Semaines(3, 3));
    B.Service<IServiceCoursLocal>()->DoSupprimerCoursLocal(b);
    Bas->LibererBufferMajCours(deja2);
    EXPECT_EQ(B.Base()->XiModificationRessource()->NombreArticles(), 0u) << "the inner release does not flush";
    Bas->LibererBufferMajCours(deja1);
    TypeDomaine attendu = TBaseCoursEssai::Semaines(1, 2);
    attendu.AjouterIntervalle(5, 5);
    EXPECT_EQ(B.SemainesMarquees(ProfesseurEx, Prof, gmrTlx), attendu);
    EXPECT_TRUE(B.SemainesMarquees(ProfesseurEx, profB, gmrTlx).EstVide());
    // Idle again: a mark is made at once.
    Bas->MajCours(a, TBaseCoursEssai::Semaines(9, 9));
    attendu.AjouterIntervalle(9, 9);
    EXPECT_EQ(B.SemainesMarquees(ProfesseurEx, Prof, gmrTlx), attendu);
}

// Buffered courses sharing a resource mark it once for them all, on each link's weeks within the
// course's buffered ones: a normal course for both kinds of change, a substitute for the
// refreshed kind only.
TEST_F(AccesCours, BufferedCoursesSharingAResourceMarkItOnTheirLinksWeeksByKind) {
    const uint32_t normal = B.NouveauCoursPlace(CDomainePlein);
    const uint32_t substitut = B.NouveauCoursPlace(CDomainePlein, EnseignementRemplacement);
    const uint32_t salle = B.NouvelleSalle(u"S1", B.Base()->XiSalle()->ProchainIdent());
    B.Lier(normal, Prof, Professeur, TBaseCoursEssai::Semaines(1, 4));
    B.Lier(normal, salle, Salle, CDomainePlein);
    B.Lier(substitut, Prof, Professeur, TBaseCoursEssai::Semaines(10, 12));
    bool deja = true;
    Bas->BufferiserMajCours(deja);
    Bas->MajCours(normal, TBaseCoursEssai::Semaines(3, 8));
    Bas->MajCours(substitut, CDomainePlein);
    Bas->LibererBufferMajCours(deja);
    EXPECT_EQ(B.SemainesMarquees(ProfesseurEx, Prof, gmrTlx), TBaseCoursEssai::Semaines(3, 4));
    TypeDomaine actualise = TBaseCoursEssai::Semaines(3, 4);
    actualise.AjouterIntervalle(10, 12);
    EXPECT_EQ(B.SemainesMarquees(ProfesseurEx, Prof, gmrTlxActualise), actualise);
    EXPECT_EQ(B.SemainesMarquees(SalleEx, salle, gmrTlxActualise), TBaseCoursEssai::Semaines(3, 8));
    EXPECT_EQ(B.Base()->XiModificationRessource()->NombreArticles(), 4u) << "one row per resource and kind";
}

// Reducing a link's weeks lifts only the absence cancellations of that resource that meet the
// weeks it loses, through the cancellation service.
TEST_F(AccesCours, AReducedLinkLiftsItsResourcesAbsenceCancellationsOnTheLostWeeks) {
    TRemplacantEssai& annulations = B.Remplacer<IServiceAnnulationCoursDirect>();
    std::vector<uint32_t> levees;
    TypeDomaine enleve;
    annulations.Actions[IServiceAnnulationCoursDirect::kNumero_ModifierDomaineTableau] = [&](TCadreAppel c) {
        const auto& liste = *static_cast<const std::span<const uint32_t>*>(c[1]);
        levees.assign(liste.begin(), liste.end());
        enleve = *static_cast<const TypeDomaine*>(c[2]);
    };
    const uint32_t autre = B.NouveauProfesseur(u"Autre");
    const uint32_t n = B.NouveauCoursPlace(CDomainePlein);
    const uint32_t lien = B.Lier(n, Prof, Professeur, TBaseCoursEssai::Semaines(1, 10));
    B.Lier(n, autre, Professeur, TBaseCoursEssai::Semaines(1, 10));
    auto absence = [&](uint32_t AProf, uint32_t ADebut, uint32_t AFin) {
        TypeAbsenceRessource a{B.Base()->XiAbsenceRessource()->ProchainIdent(), ADebut * 100, AFin * 100, 0,
                               Professeur, AProf, {}};
        const uint32_t numero = B.Base()->XiAbsenceRessource()->CreerArticleSansControle(a);
        EXPECT_NE(numero, 0u);
        TypeAnnulationCours x{B.Base()->XiAnnulationCours()->ProchainIdent(), n, cacAbsence, numero,
                              TBaseCoursEssai::Semaines(ADebut, AFin)};
        return B.Base()->XiAnnulationCours()->CreerArticleSansControle(x);
    };
    const uint32_t touchee = absence(Prof, 8, 9);
    absence(Prof, 2, 3);  // on weeks the link keeps
    absence(autre, 8, 9); // another resource
    TypeRelationCoursRessource r = B.Lien(lien);
    r.DomaineRelation = TBaseCoursEssai::Semaines(1, 5);
    Bas->DoModifierRelationCoursRessource(lien, r);
    EXPECT_EQ(levees, std::vector<uint32_t>{touchee});
    EXPECT_EQ(enleve, TBaseCoursEssai::Semaines(6, 10));
    EXPECT_EQ(B.Lien(lien).DomaineRelation, TBaseCoursEssai::Semaines(1, 5));

    // Nothing to lift: the service is not called.
    r.DomaineRelation = TBaseCoursEssai::Semaines(1, 4);
    levees.clear();
    Bas->DoModifierRelationCoursRessource(lien, r);
    EXPECT_EQ(annulations.Nombre(IServiceAnnulationCoursDirect::kNumero_ModifierDomaineTableau), 1u);
}

// Deletion hands each list of dependants to its service; a service not in the server stops the
// deletion and leaves everything.
TEST_F(AccesCours, ADeletedCoursesDependantsGoThroughTheirServices) {
    const uint32_t n = B.NouveauCoursPlace(CDomainePlein);
    const uint32_t lien = B.Lier(n, Prof, Professeur, CDomainePlein);
    // The course's availability and its week label; no other dependant.
    TypeDisponibilite disponibilite{};
    B.Base()->XiDisponibilite()->RemplirArticleDefaut(disponibilite);
    disponibilite.Ident = B.Base()->XiDisponibilite()->ProchainIdent();
    disponibilite.GenreArticle = GA_Cours;
    disponibilite.NumeroArticle = n;
    B.Base()->XiDisponibilite()->CreerArticleSansControle(disponibilite);
    TypeRelationCoursEtiquette etiquette{};
    B.Base()->XiRelationCoursEtiquette()->RemplirArticleDefaut(etiquette);
    etiquette.Ident = B.Base()->XiRelationCoursEtiquette()->ProchainIdent();
    etiquette.NumeroCours = n;
    etiquette.Semaine = 1;
    const uint32_t lienEtiquette = B.Base()->XiRelationCoursEtiquette()->CreerArticleSansControle(etiquette);
    EXPECT_THROW(Bas->DoSupprimerCours(n), Exception) << "no availability service yet";
    EXPECT_TRUE(B.Base()->XiCours()->Existe(n));
    EXPECT_TRUE(B.Base()->XiRelationCoursRessource()->Existe(lien));
    EXPECT_TRUE(B.Base()->XiRelationCoursEtiquette()->Existe(lienEtiquette));

    std::vector<TRemplacantEssai*> services = {
        &B.Remplacer<IServiceRelationCoursServiceGEP>(), &B.Remplacer<IServiceCoursGenantSession>(),
        &B.Remplacer<IServiceDisponibilite>(), &B.Remplacer<IServiceAnnulationCoursDirect>(),
        &B.Remplacer<IServiceCahierDeTexte>()};
    // The stand-ins delete the rows handed to them, as their services do.
    TBaseXiBrv* base = B.Base();
    services[2]->Actions[IServiceDisponibilite::kNumero_SupprimerTableau] = [base](TCadreAppel c) {
        for (uint32_t l : *static_cast<std::span<const uint32_t>*>(c[1])) base->XiDisponibilite()->Supprimer(l);
    };
    Bas->DoSupprimerCours(n);
    EXPECT_FALSE(B.Base()->XiCours()->Existe(n));
    EXPECT_FALSE(B.Base()->XiRelationCoursRessource()->Existe(lien));
    EXPECT_FALSE(B.Base()->XiRelationCoursEtiquette()->Existe(lienEtiquette)) << "through the label service";
    EXPECT_EQ(services[2]->Nombre(IServiceDisponibilite::kNumero_SupprimerTableau), 1u);
    // A kind of dependant the course has none of asks nobody.
    EXPECT_EQ(services[0]->Nombre(IServiceRelationCoursServiceGEP::kNumero_SupprimerTableau), 0u);
    EXPECT_EQ(services[1]->Nombre(IServiceCoursGenantSession::kNumero_SupprimerTableau), 0u);
    EXPECT_EQ(services[3]->Nombre(IServiceAnnulationCoursDirect::kNumero_SupprimerTableau), 0u);
    EXPECT_EQ(services[4]->Nombre(IServiceCahierDeTexte::kNumero_SupprimerTableau), 0u);
}

// A course that violations name: the course service switches the violations off (which empties
// their tables) before the course goes; a refusal there keeps the course and its rows.
TEST_F(AccesCours, ACourseNamedByViolationsHasThemSwitchedOffThroughTheCourseService) {
    TBaseXiBrv* b = B.Base();
    const uint32_t n = B.NouveauCoursPlace(CDomainePlein);
    TypeViolation v;
    b->XiViolation()->RemplirArticleDefaut(v);
    v.FIdentite.FGenreRessource = Professeur;
    v.FIdentite.FNumeroRessource = Prof;
    const uint32_t violation = b->XiViolation()->CreerArticle(v);
    TypeRelationViolationCours r;
    b->XiRelationViolationCours()->RemplirArticleDefaut(r);
    r.FNumeroCours = r.FNumeroCoursPere = n;
    r.FNumeroViolation = violation;
    const uint32_t relation = b->XiRelationViolationCours()->CreerArticle(r);
    B.Remplacer<IServiceRelationCoursServiceGEP>();
    B.Remplacer<IServiceCoursGenantSession>();
    B.Remplacer<IServiceDisponibilite>();
    B.Remplacer<IServiceAnnulationCoursDirect>();
    B.Remplacer<IServiceCahierDeTexte>();
    EXPECT_THROW(Bas->DoSupprimerCours(n), Exception) << "no course service";
    EXPECT_TRUE(b->XiCours()->Existe(n));

    TServiceInvocable::Creer<TAPICoursNormal>(B.Liste.get(), b);
    TRemplacantEssai& placement = B.Remplacer<IServicePlacementCoursDirect>();
    std::vector<TypeOptionViolation> options;
    bool refuser = true;
    placement.Actions[IServicePlacementCoursDirect::kNumero_ActiverViolations] = [&](TCadreAppel c) {
        options.push_back(*static_cast<TypeOptionViolation*>(c[1]));
        if (refuser) throw EOperationNonApplicable(u"Violations non activables hors serveur ou mode exclusif");
        b->XiRelationViolationCours()->Supprimer(relation);
        b->XiViolation()->Supprimer(violation);
    };
    EXPECT_THROW(Bas->DoSupprimerCours(n), EOperationNonApplicable);
    EXPECT_TRUE(b->XiCours()->Existe(n));
    EXPECT_TRUE(b->XiRelationViolationCours()->Existe(relation));
    EXPECT_FALSE(b->EnTransaction());

    refuser = false;
    Bas->DoSupprimerCours(n);
    EXPECT_FALSE(b->XiCours()->Existe(n));
    EXPECT_EQ(options, (std::vector<TypeOptionViolation>{cDesactiverViolations, cDesactiverViolations}));
}

TEST_F(AccesCours, ALocalCourseIsWrittenAndDeletedWithoutTheTablesChecks) {
    TRemplacantEssai& etiquettes = B.Remplacer<IServiceRelationCoursEtiquette>();
    ComPtr<IServiceCoursLocal> local = B.Service<IServiceCoursLocal>();
    TypeCours c = B.ModeleCours();
    c.IdentifiantCours = 77;
    const uint32_t n = local->DoCreerCoursLocal(c);
    EXPECT_EQ(B.Cours(n).IdentifiantCours, 77u) << "a temporary course keeps the identifier it is given";
    EXPECT_EQ(B.Cours(n).NumeroCoursPere, n);
    c = B.Cours(n);
    c.Place = 5;
    local->DoModifierCoursLocal(n, c);
    EXPECT_EQ(B.Cours(n).Place, 5u);
    const uint32_t lien = B.Lier(n, Prof, Professeur, CDomainePlein);
    local->DoSupprimerCoursLocal(n);
    EXPECT_FALSE(B.Base()->XiCours()->Existe(n));
    EXPECT_FALSE(B.Base()->XiRelationCoursRessource()->Existe(lien));
    EXPECT_TRUE(etiquettes.Appels.empty()) << "a temporary course has no dependants to hand over";
}

// The engine's temporary courses are written by the local course service itself: their idents
// run down from the top of the range, the first free one is taken again, and a deleted one goes
// with its links, nothing handed to the course's dependants.
TEST_F(AccesCours, TheEnginesTemporaryCoursesGoThroughTheLocalCourseService) {
    TRemplacantEssai& etiquettes = B.Remplacer<IServiceRelationCoursEtiquette>();
    TBaseXiBrv* b = B.Base();
    ASSERT_EQ(b->ListeServices(), B.Liste.get());
    const auto temporaire = [&] {
        TypeCours c = B.ModeleCours();
        c.DomaineCours = CDomainePlein;
        return CreerCoursTemporaire(b, c);
    };
    const uint32_t premier = temporaire(), second = temporaire();
    EXPECT_EQ(b->XiCours()->IdentDeNumero(premier), 0xFFFFFFFFu);
    EXPECT_EQ(b->XiCours()->IdentDeNumero(second), 0xFFFFFFFEu);
    EXPECT_EQ(B.Cours(premier).NumeroCoursPere, premier);
    EXPECT_TRUE(EstCoursTemporaire(b, second));
    const uint32_t lien = AjouterRelationTemporaire(b, premier, Prof, CDomainePlein, Professeur);
    ASSERT_NE(lien, 0u);

    SupprimerCoursTemporaire(b, premier);
    EXPECT_FALSE(b->XiCours()->Existe(premier));
    EXPECT_FALSE(b->XiRelationCoursRessource()->Existe(lien));
    EXPECT_TRUE(etiquettes.Appels.empty());
    EXPECT_EQ(b->XiCours()->IdentDeNumero(temporaire()), 0xFFFFFFFFu) << "the gap is filled";
    EXPECT_FALSE(b->EnTransaction());
}

namespace {

class RessourcesEtAnnulationsCours : public ::testing::Test {
protected:
    void SetUp() override {
        TServiceInvocable::Creer<TServiceRelationCoursEtiquette>(B.Liste.get(), B.Base());
        Ressources = B.Service<IServiceRessourceCoursDirect>();
        Annulations = B.Service<IServiceAnnulationCoursDirect>();
        P1 = B.NouveauProfesseur(u"P1");
        P2 = B.NouveauProfesseur(u"P2");
        S1 = B.NouvelleSalle(u"S1", 6001);
    }
    TypeRefus Vider(uint32_t ALien, std::span<const uint32_t> ARemplacants = {}, TypeOptionsModifRessource AOptions = {}) {
        const TypeGenreRessource genre = B.Lien(ALien).GenreRessource;
        return Ressources->SetDomaineRelationCoursRessource(ALien, CDomaineVide.FSemaines, genre, ARemplacants, AOptions);
    }

    TBaseCoursEssai B;
    ComPtr<IServiceRessourceCoursDirect> Ressources;
    ComPtr<IServiceAnnulationCoursDirect> Annulations;
    uint32_t P1 = 0, P2 = 0, S1 = 0;
};

} // namespace

// Which emptied links are refused, and which go.
TEST_F(RessourcesEtAnnulationsCours, AnEmptiedLinkKeepsTheCourseTaughtAndStaffed) {
    struct Cas {
        const char* Libelle;
        bool CoEnseignement;
        bool AvecSalle;
        std::vector<uint32_t> Remplacants;
        TypeOptionsModifRessource Options;
        TypeRefus Attendu;
    };
    const Cas cas[] = {
        {"one of two co-teachers", true, true, {}, {}, TypeRefus{CODE_REFUS_COENSEIGNEMENT}},
        {"one of two co-teachers, replaced", true, true, {0}, {}, {}},
        {"one of two co-teachers in a collective change", true, true, {}, {cModificationCollective}, {}},
        {"one of two teachers", false, true, {}, {}, {}},
        {"the last resource", false, false, {}, {}, TypeRefus{CODE_REFUS_MULTIPLICITE}},
        {"the last resource, a replacement guaranteed", false, false, {}, {cRemplacantGaranti}, {}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Libelle);
        const uint32_t n = B.NouveauCoursPlace(CDomainePlein);
        TypeCours c = B.Cours(n);
        c.CoEnseignement = k.CoEnseignement;
        B.Base()->XiCours()->ModifierArticle(n, c);
        const uint32_t lien = B.Lier(n, P1, Professeur, CDomainePlein);
        if (k.CoEnseignement || k.AvecSalle) B.Lier(n, k.AvecSalle && !k.CoEnseignement ? S1 : P2,
                                                    k.AvecSalle && !k.CoEnseignement ? Salle : Professeur, CDomainePlein);
        std::vector<uint32_t> remplacants;
        for (uint32_t r : k.Remplacants) remplacants.push_back(r ? r : P2);
        const size_t liens = B.Base()->XiRelationCoursRessource()->NombreArticles();
        EXPECT_EQ(Vider(lien, remplacants, k.Options), k.Attendu);
        EXPECT_EQ(B.Base()->XiRelationCoursRessource()->Existe(lien), !k.Attendu.Empty());
        EXPECT_EQ(B.Base()->XiRelationCoursRessource()->NombreArticles(), liens - (k.Attendu.Empty() ? 1 : 0));
    }
    EXPECT_FALSE(B.Base()->EnTransaction());
}

TEST_F(RessourcesEtAnnulationsCours, AFathersEmptiedRoomLeavesItsChildrenTooAndTheSameWeeksRewriteTheLink) {
    TypeCours pere = B.ModeleCours();
    pere.Parente = CoursPere;
    pere.DomainePotentiel = CDomainePlein;
    const uint32_t p = B.Service<IServiceCoursBasNiveau>()->DoCreerCours(pere);
    TypeCours fils = B.ModeleCours();
    fils.Parente = CoursFils;
    fils.NumeroCoursPere = p;
    fils.DomainePotentiel = CDomainePlein;
    const uint32_t f = B.Service<IServiceCoursBasNiveau>()->DoCreerCours(fils);
    B.Lier(p, P1, Professeur, CDomainePlein);
    B.Lier(f, P1, Professeur, CDomainePlein);
    const uint32_t sallePere = B.Lier(p, S1, Salle, CDomainePlein);
    const uint32_t salleFils = B.Lier(f, S1, Salle, CDomainePlein);

    // The weeks the father's link has, which are its potential weeks: rewritten, nothing refused.
    const TDateTime avant = B.Cours(f).DerniereModif;
    EXPECT_TRUE(Ressources->SetDomaineRelationCoursRessource(salleFils, CDomainePlein.FSemaines, Salle, {}, {}).Empty());
    EXPECT_EQ(B.Lien(salleFils).DomaineRelation, CDomainePlein);
    EXPECT_NE(B.Cours(f).DerniereModif, avant) << "the course is stamped";

    EXPECT_TRUE(Vider(sallePere).Empty());
    EXPECT_FALSE(B.Base()->XiRelationCoursRessource()->Existe(sallePere));
    EXPECT_FALSE(B.Base()->XiRelationCoursRessource()->Existe(salleFils)) << "the child's link followed";
}

// A resource about to be deleted leaves every course: its links go (a child's with its
// father's); a link that may not lose it (the co-teacher of a co-taught course) raises
// "Modification impossible".
TEST_F(RessourcesEtAnnulationsCours, ARemovedResourceLeavesEveryCourseUnlessALinkRefuses) {
    TXiRelationCoursRessource* liens = B.Base()->XiRelationCoursRessource();
    const uint32_t s2 = B.NouvelleSalle(u"S2", 6002);
    const uint32_t simple = B.NouveauCoursPlace(CDomainePlein);
    B.Lier(simple, P1, Professeur, CDomainePlein);
    const uint32_t lienSimple = B.Lier(simple, s2, Salle, CDomainePlein);
    TypeCours pere = B.ModeleCours();
    pere.Parente = CoursPere;
    pere.DomainePotentiel = CDomainePlein;
    const uint32_t p = B.Service<IServiceCoursBasNiveau>()->DoCreerCours(pere);
    TypeCours fils = B.ModeleCours();
    fils.Parente = CoursFils;
    fils.NumeroCoursPere = p;
    fils.DomainePotentiel = CDomainePlein;
    const uint32_t f = B.Service<IServiceCoursBasNiveau>()->DoCreerCours(fils);
    B.Lier(p, P1, Professeur, CDomainePlein);
    B.Lier(f, P1, Professeur, CDomainePlein);
    B.Lier(p, s2, Salle, CDomainePlein);
    B.Lier(f, s2, Salle, CDomainePlein);
    TServiceRessourceCoursDirect::RetirerRessourceDeSesCours(B.Base(), Salle, s2);
    EXPECT_TRUE(liens->NumerosRelationsDeLaRessource(s2, Salle).empty());
    EXPECT_FALSE(liens->Existe(lienSimple));
    EXPECT_EQ(liens->NumerosRelationsDeLaRessource(P1, Professeur).size(), 3u) << "the teacher stays";
    // A resource in no course: nothing to do.
    TServiceRessourceCoursDirect::RetirerRessourceDeSesCours(B.Base(), Salle, s2);

    const uint32_t coAnime = B.NouveauCoursPlace(CDomainePlein);
    TypeCours c = B.Cours(coAnime);
    c.CoEnseignement = true;
    B.Base()->XiCours()->ModifierArticle(coAnime, c);
    const uint32_t lienCo = B.Lier(coAnime, P2, Professeur, CDomainePlein);
    B.Lier(coAnime, P1, Professeur, CDomainePlein);
    EXPECT_TRUE(LeveResultat<TResultatBaseModificationElementImpossible>(
        [&] { TServiceRessourceCoursDirect::RetirerRessourceDeSesCours(B.Base(), Professeur, P2); }));
    EXPECT_TRUE(liens->Existe(lienCo));
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// A map of replacements travels as the idents of its links and of the replacing rooms, so that
// the receiving base finds its own articles; what a peer sent wrong fails the read.
TEST_F(RessourcesEtAnnulationsCours, AMapOfReplacementsTravelsAsTheIdentsOfItsLinksAndRooms) {
    const uint32_t s2 = B.NouvelleSalle(u"S2", 0x1772);
    const uint32_t c = B.NouveauCoursPlace(CDomainePlein);
    B.Lier(c, P1, Professeur, CDomainePlein);
    B.Base()->XiRelationCoursRessource()->SetCompteurIdent(0x40);
    const uint32_t lien = B.Lier(c, S1, Salle, CDomainePlein);
    TypeDomaine dix;
    for (uint32_t semaine = 1; semaine <= 10; ++semaine) dix.AjouterSemaine(semaine);
    TSubstitutionRessources envoyee(B.Base(), dix);
    auto vecteur = std::make_unique<TVecteurSemaineCardinal>();
    vecteur->SetValeur(1, s2);
    vecteur->SetValeur(2, s2);
    envoyee.Vecteurs()[lien] = std::move(vecteur);

    IContexteSerialisation* contexte = B.Couple.Net->Contexte();
    TMemoryStream flux;
    {
        TBinaryFormatter f(nullptr, true, &flux, false);
        f.SetContexte(contexte);
        envoyee.Serialiser(&f, &TFSComplet::ClassInfo);
    }
    TBytes semainesVides;
    for (int i = 0; i < 50; ++i) semainesVides = semainesVides + Hex("00 00 00 00");
    const TBytes debut = Hex("FE 07 00 00 00 00 00") + Chaine("RELATIONCOURSRESSOURCE");
    const TBytes entree = Hex("41 00 00 00") + Hex("72 17 00 00 72 17 00 00") + semainesVides;
    EXPECT_EQ(Contenu(flux), debut + Hex("01 00 00 00") + entree);

    // Written with its class name, re-created from it on the base of the context.
    flux.Clear();
    {
        TBinaryFormatter ecrivain(nullptr, true, &flux, false);
        ecrivain.SetContexte(contexte);
        ecrivain.WriteObject(&envoyee, &TFSComplet::ClassInfo);
    }
    flux.SetPosition(0);
    TBinaryFormatter lecteur(nullptr, true, &flux, false);
    lecteur.SetContexte(contexte);
    std::unique_ptr<TObject> objet(lecteur.ReadObject(&TFSComplet::ClassInfo));
    auto* recue = dynamic_cast<TSubstitutionRessources*>(objet.get());
    ASSERT_NE(recue, nullptr);
    EXPECT_EQ(recue->Base(), B.Base());
    EXPECT_TRUE(recue->DomaineFiltre() == dix);
    ASSERT_EQ(recue->Vecteurs().size(), 1u);
    ASSERT_TRUE(recue->Vecteurs().count(lien));
    for (uint32_t semaine = 1; semaine <= 52; ++semaine)
        EXPECT_EQ(recue->Vecteurs().at(lien)->GetValeur(semaine), semaine <= 2 ? s2 : 0u) << semaine;

    TBytes autreSalle = Hex("41 00 00 00") + Hex("99 99 00 00 00 00 00 00") + semainesVides;
    const struct {
        const char* Cas;
        TBytes Octets;
    } endommages[] = {
        {"another table than the links", Hex("FE 07 00 00 00 00 00") + Chaine("SALLE") + Hex("00 00 00 00")},
        {"unknown link", debut + Hex("01 00 00 00") + Hex("99 00 00 00") + Hex("00 00 00 00 00 00 00 00") + semainesVides},
        {"unknown room", debut + Hex("01 00 00 00") + autreSalle},
        {"a link twice", debut + Hex("02 00 00 00") + entree + entree},
        {"count past the bytes left", debut + Hex("02 00 00 00") + entree},
        {"negative count", debut + Hex("FF FF FF FF")},
    };
    for (const auto& cas : endommages) {
        TMemoryStream f;
        Remplir(f, cas.Octets);
        TBinaryFormatter l(nullptr, true, &f, false);
        l.SetContexte(contexte);
        TSubstitutionRessources lue;
        EXPECT_THROW(lue.Deserialiser(&l, &TFSComplet::ClassInfo), Exception) << cas.Cas;
        EXPECT_TRUE(lue.Vecteurs().empty()) << cas.Cas;
    }
}

// Applying a map checks its links and rooms before anything is written.
TEST_F(RessourcesEtAnnulationsCours, AMapOfReplacementsNamingNoLinkOrNoRoomIsRefusedFirst) {
    const uint32_t c = B.NouveauCoursPlace(CDomainePlein);
    const uint32_t lien = B.Lier(c, S1, Salle, CDomainePlein);
    const struct {
        const char* Cas;
        uint32_t Lien, Salle;
    } cas[] = {
        {"unknown link", lien + 100, S1},
        {"replacement that is no room", lien, S1 + 100},
    };
    for (const auto& k : cas) {
        TSubstitutionRessources map(B.Base(), CDomainePlein);
        auto vecteur = std::make_unique<TVecteurSemaineCardinal>();
        vecteur->SetValeur(3, k.Salle);
        map.Vecteurs()[k.Lien] = std::move(vecteur);
        EXPECT_THROW(Ressources->AppliquerSubstitutionRessources(&map), EExceptionArticleInexistant) << k.Cas;
    }
    EXPECT_EQ(B.Lien(lien).NumeroRessource, S1);
    EXPECT_EQ(B.Cours(c).Etat, Pose);
}

// Two courses meet when their places overlap and their week kinds can meet.
TEST(ChevauchementCours, TwoCoursesMeetWhenTheirPlacesOverlapOnWeeksThatCanMeet) {
    const struct {
        uint32_t PlaceA, DureeA, PlaceB, DureeB;
        TypeGenrePeriode PeriodeA, PeriodeB;
        bool Attendu;
    } cas[] = {
        {0, 2, 1, 2, SemaineAB, SemaineAB, true},  {0, 2, 2, 1, SemaineAB, SemaineAB, false},
        {3, 1, 0, 3, SemaineAB, SemaineAB, false}, {0, 4, 1, 1, SemaineAB, SemaineAB, true},
        {0, 2, 1, 1, SemaineA, SemaineB, false},   {0, 2, 1, 1, SemaineB, SemaineA, false},
        {0, 2, 1, 1, SemaineA, SemaineA, true},    {0, 2, 1, 1, SemaineA, SemaineQ, true},
        {0, 2, 1, 1, SemaineB, SemaineAB, true},   {0xFFFFFFFF, 2, 0, 1, SemaineAB, SemaineAB, false},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(testing::Message() << k.PlaceA << "+" << k.DureeA << " / " << k.PlaceB << "+" << k.DureeB << " "
                                        << int(k.PeriodeA) << int(k.PeriodeB));
        TypeCours a{}, b{};
        a.Place = k.PlaceA;
        a.Duree = k.DureeA;
        a.Periode = k.PeriodeA;
        b.Place = k.PlaceB;
        b.Duree = k.DureeB;
        b.Periode = k.PeriodeB;
        EXPECT_EQ(TChevauchementCours::Existe(a, b), k.Attendu);
        EXPECT_EQ(TChevauchementCours::Existe(b, a), k.Attendu);
    }
    TBaseCoursEssai base;
    const uint32_t n = base.NouveauCoursPlace(CDomainePlein);
    EXPECT_TRUE(TChevauchementCours::Existe(base.Base(), n, n));
    EXPECT_FALSE(TChevauchementCours::Existe(base.Base(), n, n + 1000)) << "a missing course meets nothing";
}

// Week changes of a cancellation: nothing changed writes nothing; the course's tag on every
// cancelled week spreads to added weeks; the special cancellation of the marks product keeps its
// weeks in the array form; every week removed deletes the cancellation.
TEST_F(RessourcesEtAnnulationsCours, ACancellationsWeeksCarryTheTagsAndTheSpecialCancellationKeepsItsWeeks) {
    const uint32_t n = B.NouveauCoursPlace(CDomainePlein);
    B.Lier(n, P1, Professeur, CDomainePlein);
    uint32_t a = 0;
    Annulations->Creer(n, cacManuelle, 0, TBaseCoursEssai::Semaines(3, 4), a);
    TXiRelationCoursEtiquette* tags = B.Base()->XiRelationCoursEtiquette();
    const uint32_t tag = EtiquetteAccesCours(B, u"Sortie");
    EtiqueterAccesCours(B, n, tag, 3);
    Annulations->ModifierDomaine(a, CDomaineVide, TBaseCoursEssai::Semaines(5, 5));
    EXPECT_EQ(tags->EtiquetteDuCoursEnSemaine(n, 5), 0u) << "week 4 carries no tag";
    EtiqueterAccesCours(B, n, tag, 4);
    EtiqueterAccesCours(B, n, tag, 5);
    Annulations->ModifierDomaine(a, CDomaineVide, TBaseCoursEssai::Semaines(6, 6));
    EXPECT_EQ(tags->EtiquetteDuCoursEnSemaine(n, 6), tag) << "the tag of every cancelled week spreads";
    const uint32_t lignes = tags->NombreArticles();
    const TypeDomaine avant = B.Base()->XiAnnulationCours()->GetDomaineAnnulation(a);
    Annulations->ModifierDomaine(a, TBaseCoursEssai::Semaines(20, 21), TBaseCoursEssai::Semaines(3, 3));
    EXPECT_EQ(tags->NombreArticles(), lignes) << "no change: nothing done";
    EXPECT_EQ(B.Base()->XiAnnulationCours()->GetDomaineAnnulation(a), avant);

    uint32_t v = 0;
    Annulations->Creer(n, cacVarenta, 0, TBaseCoursEssai::Semaines(10, 10), v);
    const uint32_t deux[] = {a, v};
    EXPECT_THROW(Annulations->ModifierDomaineTableau(deux, TBaseCoursEssai::Semaines(3, 3), CDomaineVide,
                                                     OOT_AnnulerSiErreur),
                 Exception);
    EXPECT_TRUE(B.Base()->XiAnnulationCours()->GetDomaineAnnulation(a).Contient(3)) << "the whole array undone";
    EXPECT_FALSE(Annulations->ModifierDomaineTableau(deux, CDomaineVide, TBaseCoursEssai::Semaines(11, 11),
                                                     OOT_AnnulerSiErreur));
    EXPECT_TRUE(B.Base()->XiAnnulationCours()->GetDomaineAnnulation(v).Contient(11));

    Annulations->ModifierDomaine(a, CDomainePlein, CDomaineVide);
    EXPECT_FALSE(B.Base()->XiAnnulationCours()->Existe(a));
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// The cancellation rules: weeks added and removed per course and cause, the special
// cancellation's exact weeks, every cancellation cleared over weeks unless a special one meets
// them, and the absence cancellations merged into the manual one.
TEST_F(RessourcesEtAnnulationsCours, TheCancellationRulesKeepOneCancellationPerCourseAndCause) {
    ComPtr<IServiceAnnulationCours> regles = B.Service<IServiceAnnulationCours>();
    TXiAnnulationCours* t = B.Base()->XiAnnulationCours();
    const uint32_t n = B.NouveauCoursPlace(CDomainePlein);
    B.Lier(n, P1, Professeur, CDomainePlein);
    auto domaine = [&](TypeCauseAnnulationCours AGenre, uint32_t ACause = 0) {
        return t->DomaineAnnulationDuCoursEtDeLaCause(n, AGenre, ACause);
    };
    auto semaines = [](std::initializer_list<std::pair<uint32_t, uint32_t>> AIntervalles) {
        TypeDomaine d;
        for (auto [debut, fin] : AIntervalles) d.AjouterIntervalle(debut, fin);
        return d;
    };

    regles->AjouterPourLeCours(n, cacManuelle, 0, CDomaineVide);
    EXPECT_EQ(t->NombreArticles(), 0u) << "no week: nothing written";
    regles->AjouterPourLeCours(n, cacManuelle, 0, semaines({{2, 3}}));
    regles->AjouterPourLeCours(n, cacManuelle, 0, semaines({{5, 5}}));
    EXPECT_EQ(t->NombreArticles(), 1u);
    EXPECT_EQ(domaine(cacManuelle), semaines({{2, 3}, {5, 5}}));
    regles->EnleverPourLeCours(n, cacTemporaire, 0, CDomainePlein); // none of that cause
    EXPECT_THROW(regles->EnleverPourLeCours(n, cacVarenta, 0, CDomainePlein), EArgumentInvalide);
    EXPECT_THROW(regles->SetDomaineSpecialeVarenta(n, CDomaineVide), EArgumentInvalide) << "none to delete";

    // Two absences and the manual weeks make one manual cancellation.
    auto absence = [&](uint32_t ADebut, uint32_t AFin) {
        TypeAbsenceRessource a{B.Base()->XiAbsenceRessource()->ProchainIdent(), ADebut * 100, AFin * 100, 0,
                               Professeur, P1, {}};
        const uint32_t numero = B.Base()->XiAbsenceRessource()->CreerArticleSansControle(a);
        EXPECT_NE(numero, 0u);
        regles->AjouterPourLeCours(n, cacAbsence, numero, semaines({{ADebut, AFin}}));
        return numero;
    };
    absence(8, 9);
    absence(12, 12);
    regles->TransformerEnManuelLesDuesAuxAbsences();
    EXPECT_EQ(t->NombreArticles(), 1u);
    EXPECT_EQ(domaine(cacManuelle), semaines({{2, 3}, {5, 5}, {8, 9}, {12, 12}}));

    regles->DeclarerPreventive(n, semaines({{20, 21}}));
    regles->SetDomaineSpecialeVarenta(n, semaines({{30, 31}}));
    regles->SetDomaineSpecialeVarenta(n, semaines({{31, 32}}));
    EXPECT_EQ(domaine(cacVarenta), semaines({{31, 32}})) << "exactly the weeks given";
    EXPECT_THROW(regles->SupprimerToutesSurDomaine(semaines({{2, 32}})), Exception);
    EXPECT_EQ(t->NombreArticles(), 3u) << "a special cancellation met: nothing cleared";
    const uint32_t tag = EtiquetteAccesCours(B, u"Sortie");
    const uint32_t surPreventive = EtiqueterAccesCours(B, n, tag, 20),
                   surManuelle = EtiqueterAccesCours(B, n, tag, 2);
    regles->SupprimerPreventives();
    EXPECT_TRUE(domaine(cacTemporaire).EstVide());
    EXPECT_FALSE(B.Base()->XiRelationCoursEtiquette()->Existe(surPreventive))
        << "its week is no longer cancelled";
    EXPECT_TRUE(B.Base()->XiRelationCoursEtiquette()->Existe(surManuelle));
    regles->SupprimerToutesSurDomaine(semaines({{1, 10}}));
    EXPECT_EQ(domaine(cacManuelle), semaines({{12, 12}}));
    regles->SetDomaineSpecialeVarenta(n, CDomaineVide);
    EXPECT_TRUE(domaine(cacVarenta).EstVide());
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// Adding an absence inside another of the same resource and reason splits the old one and merges
// the three parts back into one that keeps the added absence's number; with
// another reason, three absences remain.
TEST_F(AccesCours, AnAbsenceAddedInsideAnotherIsMergedWithItsPartsUnlessTheReasonDiffers) {
    ComPtr<IServiceAbsenceRessource> service;
    GetServiceDeListe(B.Liste.get(), service);
    TXiAbsenceRessource* absences = B.Base()->XiAbsenceRessource();
    auto motif = [&](const String& ALibelle) {
        TypeMotifAbsenceRessource m{};
        B.Base()->XiMotifAbsenceRessource()->RemplirArticleDefaut(m);
        m.Libelle = ALibelle;
        return B.Base()->XiMotifAbsenceRessource()->CreerArticle(m);
    };
    const uint32_t stage = motif(u"Stage long"), jury = motif(u"Jury");
    const uint32_t prof = B.NouveauProfesseur(u"Sans cours");
    uint32_t ancienne = 0, ajoutee = 0;
    service->Ajouter(TypeAbsenceRessource{0, 1000, 1999, stage, Professeur, prof, {}}, ancienne);
    service->ModifierMemo(ancienne, u"A");
    service->Ajouter(TypeAbsenceRessource{0, 1200, 1299, stage, Professeur, prof, {}}, ajoutee);
    std::vector<uint32_t> restantes = absences->NumerosAbsencesDeLaRessourceParDebut(prof, Professeur);
    ASSERT_EQ(restantes, std::vector<uint32_t>{ajoutee});
    TypeAbsenceRessource a;
    absences->LireArticle(ajoutee, a);
    EXPECT_EQ(a.PlaceDebut, 1000u);
    EXPECT_EQ(a.PlaceFin, 1999u);

    service->Ajouter(TypeAbsenceRessource{0, 1500, 1599, jury, Professeur, prof, {}}, ajoutee);
    restantes = absences->NumerosAbsencesDeLaRessourceParDebut(prof, Professeur);
    ASSERT_EQ(restantes.size(), 3u);
    std::vector<std::pair<uint32_t, uint32_t>> spans;
    for (uint32_t n : restantes) {
        absences->LireArticle(n, a);
        spans.emplace_back(a.PlaceDebut, a.PlaceFin);
    }
    EXPECT_EQ(spans, (std::vector<std::pair<uint32_t, uint32_t>>{{1000, 1499}, {1500, 1599}, {1600, 1999}}));
    EXPECT_FALSE(B.Base()->EnTransaction());
}

namespace {

// The absences of a teacher without courses, on grid places of given weeks.
class AbsencesGrille : public ::testing::Test {
protected:
    void SetUp() override {
        GetServiceDeListe(B.Liste.get(), Service);
        TypeMotifAbsenceRessource m{};
        B.Base()->XiMotifAbsenceRessource()->RemplirArticleDefaut(m);
        m.Libelle = u"Stage long";
        Stage = B.Base()->XiMotifAbsenceRessource()->CreerArticle(m);
        TypeMotifAbsenceRessource j{};
        B.Base()->XiMotifAbsenceRessource()->RemplirArticleDefaut(j);
        j.Libelle = u"Jury";
        Jury = B.Base()->XiMotifAbsenceRessource()->CreerArticle(j);
        Prof = B.NouveauProfesseur(u"Sans cours");
        Derniere = B.Base()->ParametresGrille()->PlacesParSemaine() - 1;
        ASSERT_GT(Derniere, 4u);
    }
    // The place of the year of a grid place in a week.
    uint32_t P(uint32_t AGrille, uint32_t ASemaine) const {
        return uint32_t(B.Base()->RequetesPlaces()->PlaceAnneeDeLaPlaceCours(AGrille, ASemaine));
    }
    uint32_t Ajouter(uint32_t ADebut, uint32_t AFin, uint32_t AMotif) {
        uint32_t n = 0;
        Service->Ajouter(TypeAbsenceRessource{0, ADebut, AFin, AMotif, Professeur, Prof, {}}, n);
        return n;
    }
    using Plages = std::vector<std::pair<uint32_t, uint32_t>>;
    Plages Restantes() const {
        Plages r;
        TypeAbsenceRessource a;
        for (uint32_t n : B.Base()->XiAbsenceRessource()->NumerosAbsencesDeLaRessourceParDebut(Prof, Professeur)) {
            B.Base()->XiAbsenceRessource()->LireArticle(n, a);
            r.emplace_back(a.PlaceDebut, a.PlaceFin);
        }
        return r;
    }
    void ToutSupprimer() { Service->SupprimerToutes(OOT_ContinuerSiErreur); }
    static TypeDomaineHebdomadaire Semaines(std::initializer_list<uint8_t> ASemaines) {
        return TypeDomaineHebdomadaire(ASemaines);
    }

    TBaseCoursEssai B;
    ComPtr<IServiceAbsenceRessource> Service;
    uint32_t Stage = 0, Jury = 0, Prof = 0, Derniere = 0;
};

} // namespace

// A hole cuts an absence week by week: the parts before and after it in each week of the hole
// stay (with the memo), a part holding no working place goes, the other weeks stay whole.
TEST_F(AbsencesGrille, AHoleLeavesTheWorkingPartsAroundItWeekByWeek) {
    const uint32_t L = Derniere;
    const struct {
        const char* Libelle;
        uint32_t Debut, Fin, TrouDebut, TrouFin;
        TypeDomaineHebdomadaire Trou;
        Plages Attendu;
    } cas[] = {
        {"a whole one-week absence", P(0, 10), P(L, 10), 0, L, Semaines({10}), {}},
        {"the middle of a three-week absence", P(0, 10), P(L, 12), 2, 3, Semaines({11}),
         {{P(0, 10), P(L, 10)}, {P(0, 11), P(1, 11)}, {P(4, 11), P(L, 11)}, {P(0, 12), P(L, 12)}}},
        {"a hole on another week", P(0, 10), P(L, 10), 0, L, Semaines({11}), {{P(0, 10), P(L, 10)}}},
        {"only the weekend left before the hole", P(L, 9) + 1, P(L, 10), 0, L, Semaines({9, 10}), {}},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Libelle);
        const uint32_t x = Ajouter(k.Debut, k.Fin, Stage);
        Service->ModifierMemo(x, u"Formation");
        Service->Trouer(x, k.TrouDebut, k.TrouFin, k.Trou, false, false);
        EXPECT_EQ(Restantes(), k.Attendu);
        TypeAbsenceRessource a;
        for (uint32_t n : B.Base()->XiAbsenceRessource()->NumerosAbsencesDeLaRessourceParDebut(Prof, Professeur)) {
            B.Base()->XiAbsenceRessource()->LireArticle(n, a);
            EXPECT_EQ(a.MemoAbsence, u"Formation");
            EXPECT_EQ(a.NumeroMotif, Stage);
        }
        ToutSupprimer();
    }
    const std::vector<uint32_t> manquante{999};
    EXPECT_TRUE(Service->TrouerTableau(manquante, 0, 1, Semaines({10}), false, false, OOT_ContinuerSiErreur))
        << "a missing absence is reported";
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// A grid entry records the places of each week asked (one absence a week, not merged across
// the gap); with no reason it only frees places; a removal frees them.
TEST_F(AbsencesGrille, AGridEntryAddsOrRemovesThePlacesOfEachWeek) {
    const uint32_t L = Derniere;
    TypeDomaine semaines(Semaines({10, 11}));
    Service->TraiterSaisieDeRessourceNumeroDuGenre(Prof, Professeur, Stage, 2, 3, semaines, false, false, false);
    EXPECT_EQ(Restantes(), (Plages{{P(2, 10), P(3, 10)}, {P(2, 11), P(3, 11)}}));
    Service->TraiterSaisieDeRessourceNumeroDuGenre(Prof, Professeur, 0, 2, 2, TypeDomaine(Semaines({10})), false,
                                                   false, false);
    EXPECT_EQ(Restantes(), (Plages{{P(3, 10), P(3, 10)}, {P(2, 11), P(3, 11)}})) << "no reason: only freed";
    Service->TraiterSaisieDeRessourceNumeroDuGenre(Prof, Professeur, Stage, 0, L, TypeDomaine(Semaines({11})), true,
                                                   false, false);
    EXPECT_EQ(Restantes(), (Plages{{P(3, 10), P(3, 10)}}));
    // Another reason over an existing place replaces it there.
    Service->TraiterSaisieDeRessourceNumeroDuGenre(Prof, Professeur, Jury, 3, 4, TypeDomaine(Semaines({10})), false,
                                                   false, false);
    EXPECT_EQ(Restantes(), (Plages{{P(3, 10), P(4, 10)}}));
    EXPECT_THROW(Service->TraiterSaisieDeRessourceNumeroDuGenre(Prof, Professeur, 999, 0, 1, semaines, false, false,
                                                                false),
                 EExceptionArticleInexistant);
    EXPECT_EQ(Restantes(), (Plages{{P(3, 10), P(4, 10)}}));
}

// Absences of one reason that follow each other across a non-working weekend are merged; of two
// reasons they are not. Merged memos are joined on a new line, an equal one not repeated.
TEST_F(AbsencesGrille, ContinuousAbsencesMergeAcrossTheWeekendAndJoinTheirMemos) {
    const uint32_t L = Derniere;
    Ajouter(P(L - 3, 10), P(L, 10), Stage);
    Ajouter(P(0, 11), P(2, 11), Stage);
    EXPECT_EQ(Restantes(), (Plages{{P(L - 3, 10), P(2, 11)}})) << "Friday's end meets Monday's start";
    ToutSupprimer();
    Ajouter(P(L - 3, 10), P(L, 10), Stage);
    Ajouter(P(0, 11), P(2, 11), Jury);
    EXPECT_EQ(Restantes().size(), 2u) << "two reasons";
    ToutSupprimer();

    const struct {
        const char16_t *Premier, *Second, *Attendu;
    } memos[] = {{u"A", u"B", u"A\r\nB"}, {u"A", u"A", u"A"}, {u"", u"B", u"B"}, {u"A", u"", u"A"}};
    for (const auto& k : memos) {
        SCOPED_TRACE(ToUtf8(k.Attendu));
        // Written as they are, then merged.
        uint32_t a = 0, b = 0;
        TypeAbsenceRessource x{0, P(0, 10), P(3, 10), Stage, Professeur, Prof, k.Premier};
        Service->CreerSurModele(x, a);
        TypeAbsenceRessource y{0, P(4, 10), P(6, 10), Stage, Professeur, Prof, k.Second};
        Service->CreerSurModele(y, b);
        Service->RegrouperContinues(Prof, Professeur, 0);
        ASSERT_EQ(Restantes(), (Plages{{P(0, 10), P(6, 10)}}));
        TypeAbsenceRessource lu;
        B.Base()->XiAbsenceRessource()->LireArticle(
            B.Base()->XiAbsenceRessource()->NumerosAbsencesDeLaRessourceParDebut(Prof, Professeur).front(), lu);
        EXPECT_EQ(lu.MemoAbsence, String(k.Attendu));
        ToutSupprimer();
    }
}

// A hole that asks for it takes off, over each week of the hole, the substitutes of the normal
// courses the absence hits within the hole's places; other weeks and places keep theirs.
TEST_F(AbsencesGrille, AHoleTakesOffTheSubstitutesOfTheCoursesUnderIt) {
    TServiceInvocable::Creer<TServiceRelationCoursEtiquette>(B.Liste.get(), B.Base());
    auto* substituts = new TSubstitutEssai(B.Liste.get());
    RecenserEssai<IServiceSubstitut>(B.Liste.get(), substituts);
    const TypeDomaine semaines = TBaseCoursEssai::Semaines(10, 11);
    const uint32_t normal = B.NouveauCoursPlace(semaines);
    TypeCours c = B.Cours(normal);
    c.Periode = SemaineAB;
    B.Base()->XiCours()->ModifierArticle(normal, c);
    B.Lier(normal, Prof, Professeur, semaines);
    const uint32_t substitut = B.NouveauCoursPlace(semaines, EnseignementRemplacement);
    TypeRelationCoursSubstitut r{};
    B.Base()->XiRelationCoursSubstitut()->RemplirArticleDefaut(r);
    r.NumeroCoursNormal = normal;
    r.NumeroCoursSubstitut = substitut;
    r.Domaine = semaines;
    B.Base()->XiRelationCoursSubstitut()->CreerArticle(r);
    const struct {
        const char* Libelle;
        uint32_t TrouDebut, TrouFin;
        bool Demande;
        size_t Enleves;
    } cas[] = {
        {"the course's place in week 10", 0, 0, true, 1},
        {"another place", 3, 4, true, 0},
        {"not asked", 0, 0, false, 0},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Libelle);
        substituts->SubstitutsEnleves.clear();
        const uint32_t x = Ajouter(P(0, 10), P(Derniere, 11), Stage);
        Service->Trouer(x, k.TrouDebut, k.TrouFin, Semaines({10}), k.Demande, false);
        ASSERT_EQ(substituts->SubstitutsEnleves.size(), k.Enleves);
        if (k.Enleves) {
            EXPECT_EQ(substituts->SubstitutsEnleves[0].first, substitut);
            EXPECT_EQ(substituts->SubstitutsEnleves[0].second, TBaseCoursEssai::Semaines(10, 10));
        }
        ToutSupprimer();
    }
}

// Weeks past 52 that a set may carry are not written: the stored course and link hold weeks 1 to
// 52 only, on creation and on a rewrite.
TEST_F(AccesCours, WeeksPast52AreClippedFromTheCourseAndItsLinks) {
    TypeDomaine auDela = TBaseCoursEssai::Semaines(50, 52);
    for (uint32_t w : {53u, 54u, 55u}) auDela.AjouterSemaine(w);
    ASSERT_NE(auDela.Bits(), (auDela * CDomainePlein).Bits());
    const uint64_t attendu = TBaseCoursEssai::Semaines(50, 52).Bits();

    TypeCours c = B.ModeleCours();
    c.DomaineCours = auDela;
    c.DomainePotentiel = auDela;
    const uint32_t n = Bas->DoCreerCours(c);
    EXPECT_EQ(B.Cours(n).DomaineCours.Bits(), attendu);
    EXPECT_EQ(B.Cours(n).DomainePotentiel.Bits(), attendu);
    TypeRelationCoursRessource l = B.ModeleLien(n, Prof, Professeur, auDela);
    const uint32_t lien = Bas->DoCreerRelationCoursRessource(l);
    EXPECT_EQ(B.Lien(lien).DomaineRelation.Bits(), attendu);

    TypeCours relu = B.Cours(n);
    relu.DomainePotentiel = auDela;
    relu.DomaineCours = auDela;
    Bas->DoModifierCours(n, relu);
    EXPECT_EQ(B.Cours(n).DomainePotentiel.Bits(), attendu);
    EXPECT_EQ(B.Cours(n).DomaineCours.Bits(), attendu);
    l = B.Lien(lien);
    l.DomaineRelation = auDela;
    Bas->DoModifierRelationCoursRessource(lien, l);
    EXPECT_EQ(B.Lien(lien).DomaineRelation.Bits(), attendu);
}
