// Council courses and the courses hindering a session: the state changes a council course
// accepts (others left alone), the council tag taken off hindering courses when a council is
// unplaced or a course stops being cancelled for the session, and the session's candidate rows.

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "queries/conseils/RequetesConseils.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/courses/ServiceCoursConseilDeClasse.h"
#include "services/courses/ServiceCoursGenantSession.h"
#include "services/courses/ServiceRelationCoursEtiquette.h"
#include "services/courses/tests/CoursEssai.h"
#include "tables/marks/TableBrv_ConseilDeClasse.h"
#include "tables/marks/TableBrv_CoursGenantSession.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/timetable/TableBrv_EtiquetteCours.h"
#include "tables/timetable/TableBrv_RelationCoursEtiquette.h"

#include <gtest/gtest.h>

namespace {

class CoursConseils : public ::testing::Test {
protected:
    void SetUp() override {
        TServiceInvocable::Creer<TServiceRelationCoursEtiquette>(B.Liste.get(), B.Base());
        TServiceInvocable::Creer<TServiceCoursConseilDeClasse>(B.Liste.get(), B.Base());
        TServiceInvocable::Creer<TServiceCoursGenantSession>(B.Liste.get(), B.Base());
        GetServiceDeListe(B.Liste.get(), Conseils);
        GetServiceDeListe(B.Liste.get(), Genants);
        TXiSessionConseil* sessions = B.Base()->XiSessionConseil();
        TypeSessionConseil s{};
        sessions->RemplirArticleDefaut(s);
        s.Libelle = u"Trimestre 1";
        const TDateTime lundi = B.Base()->ParametresAnnee()->DateDebutPremiereSemaine();
        s.DateDebut = TDateTime(double(lundi) + 7 * 9);
        s.DateFin = TDateTime(double(lundi) + 7 * 10 + 4);
        s.PlaceRelativeATlx = 0;
        s.PlacesParSequence = B.Base()->ParametresGrille()->PlacesParSequence();
        s.DureeParJour = B.Base()->ParametresGrille()->PlacesParJour();
        s.JoursDansSession = 10;
        s.PlacesDansSession = 10 * s.DureeParJour;
        s.Ident = sessions->ProchainIdent();
        Session = sessions->CreerArticleSansControle(s);
        Semaines = B.Base()->RequetesSessionsConseil()->DomaineDeLaSession(Session);
        ConseilCours = NouveauConseil();
    }
    uint32_t NouveauConseil() {
        const uint32_t k = B.NouveauCoursPlace(TBaseCoursEssai::Semaines(10, 11), ConseilDeClasse);
        TypeConseilDeClasse c{};
        B.Base()->XiConseilDeClasse()->RemplirArticleDefaut(c);
        c.NumeroSession = Session;
        c.NumeroCours = k;
        B.Base()->XiConseilDeClasse()->CreerArticle(c);
        return k;
    }
    void Etat(uint32_t ACours, TypeEtatCours AEtat) {
        TypeCours k = B.Cours(ACours);
        k.Etat = AEtat;
        B.Base()->XiCours()->ModifierArticle(ACours, k);
    }

    TBaseCoursEssai B;
    ComPtr<IServiceCoursConseilDeClasse> Conseils;
    ComPtr<IServiceCoursGenantSession> Genants;
    uint32_t Session = 0, ConseilCours = 0;
    TypeDomaine Semaines;
};

} // namespace

TEST_F(CoursConseils, ACouncilCourseChangesStateOnlyWhereItsRulesAllow) {
    struct Cas {
        const char* Libelle;
        TypeEtatCours Avant;
        std::function<void(uint32_t)> Appel;
        TypeEtatCours Apres;
        uint32_t Place; // 0: left where it was
    };
    const Cas cas[] = {
        {"locked, unplaced without force", Impose, [&](uint32_t k) { Conseils->Depositionner(k, false); }, Impose, 0},
        {"locked, unplaced with force", Impose, [&](uint32_t k) { Conseils->Depositionner(k, true); }, APoser, 0xFFFF},
        {"placed, unplaced", Pose, [&](uint32_t k) { Conseils->Depositionner(k, false); }, APoser, 0xFFFF},
        {"to place, unplaced again", APoser, [&](uint32_t k) { Conseils->Depositionner(k, true); }, APoser, 0},
        {"to place, locked", APoser, [&](uint32_t k) { Conseils->Verrouiller(k); }, APoser, 0},
        {"placed, locked", Pose, [&](uint32_t k) { Conseils->Verrouiller(k); }, Impose, 0},
        {"locked, unlocked", Impose, [&](uint32_t k) { Conseils->Deverrouiller(k); }, Pose, 0},
        {"failed whatever the place", Pose, [&](uint32_t k) { Conseils->ModifieEtatPlaceEtDuree(k, EnEchec, 7, 3); },
         EnEchec, 0xFFFF},
        {"placed at a given place", APoser, [&](uint32_t k) { Conseils->ModifieEtatPlaceEtDuree(k, Impose, 7, 3); },
         Impose, 7},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        Etat(ConseilCours, c.Avant);
        c.Appel(ConseilCours);
        const TypeCours k = B.Cours(ConseilCours);
        EXPECT_EQ(k.Etat, c.Apres);
        EXPECT_EQ(k.Place, c.Place);
        if (c.Place == 7) {
            EXPECT_EQ(k.Duree, 3u);
        }
        TypeCours remis = B.Cours(ConseilCours);
        remis.Place = 0;
        remis.Duree = 1;
        B.Base()->XiCours()->ModifierArticle(ConseilCours, remis);
    }

    // An ordinary course is left alone; a missing course or council row is refused, unwritten.
    const uint32_t ordinaire = B.NouveauCoursPlace(TBaseCoursEssai::Semaines(10, 11));
    Conseils->ModifieEtatPlaceEtDuree(ordinaire, EnEchec, 0, 1);
    Conseils->Depositionner(ordinaire, true);
    EXPECT_EQ(B.Cours(ordinaire).Etat, Pose);
    EXPECT_THROW(Conseils->Depositionner(0, true), EExceptionArticleInexistant);
    const uint32_t orphelin = B.NouveauCoursPlace(TBaseCoursEssai::Semaines(10, 11), ConseilDeClasse);
    EXPECT_THROW(Conseils->Depositionner(orphelin, true), EExceptionArticleInexistant);
    EXPECT_EQ(B.Cours(orphelin).Etat, Pose) << "rolled back";
    EXPECT_EQ(B.Cours(orphelin).Place, 0u);
    EXPECT_FALSE(B.Base()->EnTransaction());
}

TEST_F(CoursConseils, AHinderingCourseLosesItsCouncilTagWhenItStopsBeingCancelled) {
    ASSERT_FALSE(Semaines.EstVide());
    const uint32_t cours = B.NouveauCoursPlace(TBaseCoursEssai::Semaines(1, 52));
    // The council's tag on each week of the session, and another tag outside it.
    TypeEtiquetteCours e{};
    B.Base()->XiEtiquetteCours()->RemplirArticleDefaut(e);
    e.Ident = B.Base()->XiEtiquetteCours()->ProchainIdent();
    e.Raison = u"Conseil";
    const uint32_t tag = B.Base()->XiEtiquetteCours()->CreerArticleSansControle(e);
    TXiRelationCoursEtiquette* tags = B.Base()->XiRelationCoursEtiquette();
    const auto etiqueterSession = [&] {
        for (uint32_t w = 1; w <= 52; ++w)
            if (Semaines.Contient(w) && tags->RelationDuCoursEnSemaine(cours, w) == 0)
                tags->CreerArticleSansControle(
                    TypeRelationCoursEtiquette{tags->ProchainIdent(), cours, tag, w});
    };
    const auto etiquettesSession = [&] { return tags->RelationsDuCoursSurDomaine(cours, Semaines).size(); };
    etiqueterSession();
    const size_t surSession = etiquettesSession();
    ASSERT_GT(surSession, 0u);
    uint32_t ligne = 0;
    Genants->Creer(Session, cours, pcgObligatoire, ligne);
    Genants->ModifierPriorite(ligne, pcgAnnule);
    EXPECT_EQ(etiquettesSession(), surSession) << "to cancelled: nothing removed";
    Genants->ModifierPriorite(ligne, pcgNonObligatoire);
    EXPECT_EQ(etiquettesSession(), 0u) << "no longer cancelled on the session's weeks";
    EXPECT_EQ(B.Base()->XiCoursGenantSession()->PrioriteDuCours(cours, Session), pcgNonObligatoire);

    uint32_t n = 0;
    EXPECT_ANY_THROW(Genants->Creer(Session, cours, pcgAnnule, n)) << "one row per session and course";
    EXPECT_THROW(Genants->ModifierPriorite(ligne, TypePrioriteCoursGenant(3)), EArgumentInvalide);
    EXPECT_FALSE(Genants->ChangerPrioriteDeSession(B.NouveauCoursPlace(TBaseCoursEssai::Semaines(1, 2)), Session,
                                                   pcgAnnule))
        << "no row";
    EXPECT_TRUE(Genants->ChangerPrioriteDeSession(cours, Session, pcgAnnule));
    EXPECT_THROW(Genants->ChangerPrioriteDeSession(cours, Session + 1, pcgAnnule), EExceptionArticleInexistant);

    etiqueterSession();
    Genants->Supprimer(ligne);
    EXPECT_EQ(etiquettesSession(), 0u) << "a deleted row takes its tag off";
    EXPECT_THROW(Genants->Supprimer(ligne), EExceptionArticleInexistant);
}

TEST_F(CoursConseils, ASessionsCandidatesGetOneRowEachFathersAndCouncilsNone) {
    const uint32_t normal = B.NouveauCoursPlace(TBaseCoursEssai::Semaines(1, 52));
    const uint32_t permanence = B.NouveauCoursPlace(TBaseCoursEssai::Semaines(1, 52), EnseignementPermanence);
    TypeCours pere = B.ModeleCours();
    pere.Parente = CoursPere;
    const uint32_t numeroPere = B.Base()->XiCours()->CreerArticle(pere);
    Genants->CreerPourSession(Session);
    Genants->CreerPourSession(Session);
    TXiCoursGenantSession* t = B.Base()->XiCoursGenantSession();
    EXPECT_EQ(t->CoursDeLaSession(Session).size(), 2u);
    EXPECT_NE(t->NumeroDeLien(Session, normal), 0u);
    EXPECT_NE(t->NumeroDeLien(Session, permanence), 0u);
    EXPECT_EQ(t->NumeroDeLien(Session, numeroPere), 0u);
    EXPECT_EQ(t->NumeroDeLien(Session, ConseilCours), 0u);
    EXPECT_EQ(t->PrioriteDuCours(normal, Session), pcgObligatoire);
}

TEST_F(CoursConseils, ACourseWhoseTeacherSitsInACouncilOfTheSessionCannotBecomeMandatory) {
    const uint32_t prof = B.NouveauProfesseur(u"Martin");
    B.Lier(ConseilCours, prof, Professeur, TBaseCoursEssai::Semaines(10, 11));
    const uint32_t pris = B.NouveauCoursPlace(TBaseCoursEssai::Semaines(1, 52));
    B.Lier(pris, prof, Professeur, TBaseCoursEssai::Semaines(1, 52));
    const uint32_t libre = B.NouveauCoursPlace(TBaseCoursEssai::Semaines(1, 52));
    B.Lier(libre, B.NouveauProfesseur(u"Durand"), Professeur, TBaseCoursEssai::Semaines(1, 52));
    uint32_t n = 0;
    Genants->Creer(Session, pris, pcgNonObligatoire, n);
    Genants->Creer(Session, libre, pcgNonObligatoire, n);
    EXPECT_FALSE(Genants->ChangerPrioriteDeSession(pris, Session, pcgObligatoire));
    EXPECT_EQ(B.Base()->XiCoursGenantSession()->PrioriteDuCours(pris, Session), pcgNonObligatoire) << "unchanged";
    EXPECT_TRUE(Genants->ChangerPrioriteDeSession(libre, Session, pcgObligatoire));
    EXPECT_EQ(B.Base()->XiCoursGenantSession()->PrioriteDuCours(libre, Session), pcgObligatoire);
    EXPECT_TRUE(Genants->ChangerPrioriteDeSession(pris, Session, pcgAnnule)) << "only the mandatory priority is checked";
}
