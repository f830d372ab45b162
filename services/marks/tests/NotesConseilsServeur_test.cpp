// A term's assessment behind the data server, one client working while another watches: an
// assignment given in two services and marked, its scale lowered; a grading period created with
// its links; a council session of that period with councils for three classes (unavailable on
// the free Wednesday afternoons), one placed, the session copied; the period deleted, its session
// moved to the whole-year period. Each call is one commit the other client receives and a copy of
// the base file replays; the refusals come back decoded with the base unchanged. (A council
// deleted by another client, whose course deletion needs the direct course service this base
// lacks, is refused in the councils' own server test.)

#include "declarations/pupils/ServiceEleve.h"
#include "services/councils/tests/ConseilsEssai.h"
#include "services/marks/tests/NotesEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationService.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using namespace essai_serveur;

// The marks' base with the council services over the councils' grid, and three classes.
struct TBaseNotesConseilsEssai : TBaseNotesEssai {
    TBaseNotesConseilsEssai() {
        GrilleConseilsEssai(Base());
        TServiceInvocable::Creer<TAPICoursNormal>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceCoursConseilDeClasse>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceConseilDeClasse>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceIndisponibiliteConseil>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceIndisponibiliteParticipantConseil>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceConvocationConseil>(Liste.get(), Base());
        Classes = {Classe, ClasseDuNiveau(u"3B"), ClasseDuNiveau(u"3C")};
        // Classes enough for one whose ident no pupil bears.
        for (const char16_t* nom : {u"4A", u"4B", u"4C", u"4D", u"4E", u"4F", u"4G", u"4H"}) Autre = NouvelleClasse(nom);
    }
    std::vector<uint32_t> Classes;
    uint32_t Autre = 0;
};

class NotesConseilsServeur : public essai_services::TServeurBaseEssai<TBaseNotesConseilsEssai> {};

TEST_F(NotesConseilsServeur, ATermsAssessmentIsOneCommitACallAndReplayed) {
    TBaseXiBrv* b = B.Base();
    const uint32_t t1 = B.Trimestre(PremierTrimestre), t2 = B.Trimestre(SecondTrimestre);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    size_t vues = Notifications(autre);
    auto unCommit = [&](const char* AQuoi) {
        EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << AQuoi;
        essaitcp::Traiter(20);
        EXPECT_EQ(Notifications(autre), vues + 1) << AQuoi;
        vues = Notifications(autre);
    };
    ComPtr<IServiceDevoir> devoirs = Distant<IServiceDevoir>(auteur);
    ComPtr<IServiceNoteDEleve> notes = Distant<IServiceNoteDEleve>(auteur);
    ComPtr<IServicePeriodeNotation> periodes = Distant<IServicePeriodeNotation>(auteur);
    ComPtr<IServiceSessionConseil> sessions = Distant<IServiceSessionConseil>(auteur);
    ComPtr<IServiceConseilDeClasse> conseils = Distant<IServiceConseilDeClasse>(auteur);

    // Pupils made through the server, so that the copy's marks find them.
    uint32_t e[3] = {};
    for (uint32_t i = 0; i < 3; ++i) {
        uint32_t ident = 0;
        Distant<IServiceEleve>(auteur)->Creer(u"Eleve", String(1, char16_t(u'A' + i)), TDateTime(40000), ident);
        unCommit("a pupil");
        e[i] = b->XiEleve()->NumeroDeIdent(ident);
    }
    const uint32_t e1 = e[0], e2 = e[1], e3 = e[2];

    // The assignment and its marks.
    const std::vector<uint32_t> services{B.Maths, B.Physique}, principales{t1, t1}, secondaires{0, t2};
    uint32_t devoir = 0;
    devoirs->Creer(B.Maths, TDateTime(45000.0), NoteEssai(1), false, false, false, u"Contrôle", NoteEssai(20), false,
                   TDateTime(45000.0), 2, services, principales, secondaires, devoir);
    unCommit("an assignment in two services");
    EXPECT_EQ(b->XiRelationDevoirService()->ServicesDuDevoir(devoir).size(), 2u);
    uint32_t n[3] = {};
    notes->Creer(NoteEssai(10), e1, devoir, true, n[0]);
    unCommit("10.00");
    notes->Creer(NoteEssai(15, 50), e2, devoir, true, n[1]);
    unCommit("15.50");
    notes->Creer(NoteEssai(12, 25), e3, devoir, true, n[2]);
    unCommit("12.25");
    EXPECT_EQ(B.LeDevoir(devoir).Moyenne, 0x0C3A) << "12.58";
    EXPECT_EQ(B.LeDevoir(devoir).EcartSup, NoteEssai(2, 92));
    EXPECT_EQ(B.LeDevoir(devoir).EcartInf, NoteEssai(1, 46));
    devoirs->ModifierBareme(devoir, NoteEssai(10));
    unCommit("the scale lowered to 10");
    EXPECT_EQ(B.NoteDe(n[1]), NoteEssai(10));

    // The period, its council session and the councils.
    uint32_t periode = 0;
    periodes->Creer(u"Conseils", u"CO", TypeGenreNotation::Aucun, Trimestre1, Semestre1, true, periode);
    unCommit("a grading period");
    for (uint32_t c : B.Classes) EXPECT_NE(b->XiRelationPeriodeNotationClasse()->NumeroDeRelation(c, periode), 0u);
    EXPECT_NE(b->XiRelationPeriodeNotationService()->NumeroDeRelation(periode, B.Maths), 0u);
    uint32_t session = 0;
    sessions->Creer(u"Conseils du trimestre", EncodeDate(2025, 11, 3), EncodeDate(2025, 11, 14), 2, 1, 6, 10, 60,
                    session);
    unCommit("a council session");
    sessions->ModifierPeriodeNotation(session, periode);
    unCommit("of the period");
    TCardinalDynArray crees;
    EXPECT_EQ(conseils->NouveauxParClasseTableau(session, B.Classes, {}, 0, false, false, crees, OOT_AnnulerSiErreur),
              nullptr);
    unCommit("councils for three classes");
    ASSERT_EQ(crees.size(), 3u);
    for (uint32_t c : crees) {
        std::vector<std::pair<uint32_t, uint32_t>> plages;
        for (uint32_t i : b->XiIndisponibiliteConseil()->IndisponibilitesDuConseil(c)) {
            const TypeIndisponibiliteConseil& r = b->XiIndisponibiliteConseil()->GetArticleExistant(i)->Contenu();
            plages.emplace_back(r.PlaceDebut, r.PlaceFin);
        }
        EXPECT_EQ(plages, (std::vector<std::pair<uint32_t, uint32_t>>{{14, 14}, {15, 17}, {44, 44}, {45, 47}}))
            << "the Wednesday afternoons and lunch gaps";
    }
    const uint32_t cours = b->XiConseilDeClasse()->GetArticleExistant(crees[0])->Contenu().NumeroCours;
    Distant<IServiceCoursConseilDeClasse>(auteur)->ModifieEtatPlaceEtDuree(cours, Pose, 6, 2);
    unCommit("a council placed");
    uint32_t copie = 0;
    sessions->Dupliquer(session, u"Conseils bis", EncodeDate(2025, 11, 17), false, false, copie);
    unCommit("the session copied with its councils");
    EXPECT_EQ(b->XiConseilDeClasse()->ConseilsDeLaSession(copie).size(), 3u);

    periodes->Supprimer(periode);
    unCommit("the period deleted");
    const uint32_t annee = b->XiPeriodeNotation()->GetPeriodeOfficielle(PeriodeContinue);
    EXPECT_EQ(b->XiSessionConseil()->GetArticleExistant(session)->Contenu().NumeroPeriodeNotation, annee);
    EXPECT_EQ(b->XiSessionConseil()->GetArticleExistant(copie)->Contenu().NumeroPeriodeNotation, annee);

    // Refusals.
    const uint32_t identClasse = b->XiClasse()->IdentDeNumero(B.Autre);
    ASSERT_EQ(b->XiEleve()->NumeroDeIdent(identClasse), 0u) << "no pupil bears the class's ident";
    const uintmax_t taille = TailleBase();
    const size_t devoirsAvant = b->XiDevoir()->NombreArticles(), notesAvant = b->XiNoteDEleve()->NombreArticles(),
                 conseilsAvant = b->XiConseilDeClasse()->NombreArticles(),
                 sessionsAvant = b->XiSessionConseil()->NombreArticles();
    const struct {
        const char* Libelle;
        std::function<void()> Appel;
        const char16_t* Message;
    } cas[] = {
        {"a consultation-only user", [&] { Distant<IServiceDevoir>(lecteur)->Supprimer(devoir); }, nullptr},
        {"a session without a day's duration",
         [&] {
             uint32_t s = 0;
             sessions->Creer(u"Vide", EncodeDate(2026, 1, 5), EncodeDate(2026, 1, 9), 2, 1, 0, 5, 0, s);
         },
         u"La durée par jour ne peut être nulle."},
        {"an unknown assignment", [&] { Distant<IServiceDevoir>(auteur, true)->ModifierBareme(999999, NoteEssai(10)); },
         nullptr},
        {"a class's ident for a pupil",
         [&] {
             uint32_t m = 0;
             Distant<IServiceNoteDEleve>(auteur, true)->Creer(NoteEssai(5), identClasse,
                                                              b->XiDevoir()->IdentDeNumero(devoir), true, m);
         },
         nullptr},
        {"an enumeration beyond its range",
         [&] {
             uint32_t p = 0;
             periodes->Creer(u"X", u"X", TypeGenreNotation(9), Trimestre1, Semestre1, true, p);
         },
         nullptr},
        {"renaming a predefined trimester", [&] { periodes->ModifierLibelle(t1, u"Autre"); }, nullptr},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Libelle);
        const String refus = MessageDuRefus(k.Appel);
        EXPECT_FALSE(refus.empty());
        if (k.Message) {
            EXPECT_EQ(ToUtf8(refus), ToUtf8(String(k.Message)));
        }
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(b->XiDevoir()->NombreArticles(), devoirsAvant);
    EXPECT_EQ(b->XiNoteDEleve()->NombreArticles(), notesAvant);
    EXPECT_EQ(b->XiConseilDeClasse()->NombreArticles(), conseilsAvant);
    EXPECT_EQ(b->XiSessionConseil()->NombreArticles(), sessionsAvant);
    EXPECT_NE(b->XiPeriodeNotation()->GetArticleExistant(t1)->Contenu().Libelle, u"Autre");
    EXPECT_FALSE(b->EnTransaction());

    // A restart reads the same base back.
    std::unique_ptr<TCoupleBrvEssai> relue = Relue("copie-trimestre.tlx");
    TBaseXiBrv* r = relue->BaseXi.get();
    const uint32_t relu = r->XiDevoir()->NumeroDeIdent(b->XiDevoir()->IdentDeNumero(devoir));
    ASSERT_NE(relu, 0u);
    EXPECT_EQ(r->XiDevoir()->GetArticleExistant(relu)->Contenu().Bareme, NoteEssai(10));
    EXPECT_EQ(r->XiNoteDEleve()->NombreArticles(), 3u);
    EXPECT_EQ(r->XiPeriodeNotation()->NombreArticles(), b->XiPeriodeNotation()->NombreArticles());
    EXPECT_EQ(r->XiSessionConseil()->NombreArticles(), 2u);
    EXPECT_EQ(r->XiConseilDeClasse()->NombreArticles(), 6u);
    EXPECT_EQ(r->XiIndisponibiliteConseil()->NombreArticles(), b->XiIndisponibiliteConseil()->NombreArticles());
    const uint32_t place = r->XiCours()->NumeroDeIdent(b->XiCours()->IdentDeNumero(cours));
    ASSERT_NE(place, 0u);
    EXPECT_EQ(r->XiCours()->GetArticleExistant(place)->Contenu().Place, 6u);
}

} // namespace
