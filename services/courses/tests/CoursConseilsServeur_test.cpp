// Council courses behind the data server, called by logged-in clients over real loopback
// connections: each change of a council course is one commit the other client receives, a call
// that changes nothing (an ordinary course, a state the rule leaves alone) commits nothing, and
// refusals come back with the base unchanged.

#include "queries/schema/BaseXiBrv.h"
#include "services/courses/ServiceCoursConseilDeClasse.h"
#include "services/courses/ServiceRelationCoursEtiquette.h"
#include "services/courses/tests/CoursEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/marks/TableBrv_ConseilDeClasse.h"
#include "tables/marks/TableBrv_SessionConseil.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;

class CoursConseilsServeur : public essai_services::TServeurBaseEssai<TBaseCoursEssai> {
protected:
    void SetUp() override {
        TServiceInvocable::Creer<TServiceRelationCoursEtiquette>(B.Liste.get(), B.Base());
        TServiceInvocable::Creer<TServiceCoursConseilDeClasse>(B.Liste.get(), B.Base());
        essai_services::TServeurBaseEssai<TBaseCoursEssai>::SetUp();
        TXiSessionConseil* sessions = B.Base()->XiSessionConseil();
        TypeSessionConseil s{};
        sessions->RemplirArticleDefaut(s);
        s.Libelle = u"Trimestre 1";
        const TDateTime lundi = B.Base()->ParametresAnnee()->DateDebutPremiereSemaine();
        s.DateDebut = TDateTime(double(lundi) + 7 * 9);
        s.DateFin = TDateTime(double(lundi) + 7 * 10 + 4);
        s.PlacesParSequence = B.Base()->ParametresGrille()->PlacesParSequence();
        s.DureeParJour = B.Base()->ParametresGrille()->PlacesParJour();
        s.JoursDansSession = 10;
        s.PlacesDansSession = 10 * s.DureeParJour;
        s.Ident = sessions->ProchainIdent();
        Session = sessions->CreerArticleSansControle(s);
        Conseil = B.NouveauCoursPlace(TBaseCoursEssai::Semaines(10, 11), ConseilDeClasse);
        TypeConseilDeClasse c{};
        B.Base()->XiConseilDeClasse()->RemplirArticleDefaut(c);
        c.NumeroSession = Session;
        c.NumeroCours = Conseil;
        B.Base()->XiConseilDeClasse()->CreerArticle(c);
        Ordinaire = B.NouveauCoursPlace(TBaseCoursEssai::Semaines(10, 11));
    }
    void Etat(uint32_t ACours, TypeEtatCours AEtat, uint32_t APlace = 0) {
        TypeCours k = B.Cours(ACours);
        k.Etat = AEtat;
        k.Place = APlace;
        k.Duree = 1;
        B.Base()->XiCours()->ModifierArticle(ACours, k);
    }
    uint32_t Ident(uint32_t ACours) const { return B.Base()->XiCours()->IdentDeNumero(ACours); }
    uint32_t PlacesParJour() const { return B.Base()->ParametresGrille()->PlacesParJour(); }
    uint32_t DernierePlace() const { return 10 * PlacesParJour() - 1; }

    uint32_t Session = 0, Conseil = 0, Ordinaire = 0;
};

} // namespace

TEST_F(CoursConseilsServeur, ACouncilCourseChangesOnlyWhereItsRulesAllowInOneCommitEach) {
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceCoursConseilDeClasse> conseils = Distant<IServiceCoursConseilDeClasse>(auteur);
    const TDateTime date(46000.5);
    struct Cas {
        const char* Libelle;
        uint32_t Cours;
        TypeEtatCours Avant;
        std::function<void(uint32_t)> Appel;
        TypeEtatCours Apres;
        uint32_t Place; // where it was before: 3
        bool Commit;
    };
    const Cas cas[] = {
        {"an ordinary course locked", Ordinaire, Pose, [&](uint32_t k) { conseils->Verrouiller(k); }, Pose, 3, false},
        {"a locked council locked again", Conseil, Impose, [&](uint32_t k) { conseils->Verrouiller(k); }, Impose, 3,
         false},
        {"a council to place, unlocked", Conseil, APoser, [&](uint32_t k) { conseils->Deverrouiller(k); }, APoser, 3,
         false},
        {"a placed council locked", Conseil, Pose, [&](uint32_t k) { conseils->Verrouiller(k); }, Impose, 3, true},
        {"a locked council unlocked", Conseil, Impose, [&](uint32_t k) { conseils->Deverrouiller(k); }, Pose, 3, true},
        {"to place whatever the place given", Conseil, Pose,
         [&](uint32_t k) { conseils->ModifieEtatPlaceEtDuree(k, APoser, 7, 2); }, APoser, 0xFFFF, true},
        {"locked at the place given", Conseil, APoser,
         [&](uint32_t k) { conseils->ModifieEtatPlaceEtDuree(k, Impose, 7, 2); }, Impose, 7, true},
        {"locked on the session's last places", Conseil, APoser,
         [&](uint32_t k) { conseils->ModifieEtatPlaceEtDuree(k, Impose, DernierePlace() - 1, 2); }, Impose,
         DernierePlace() - 1, true},
        {"an ordinary course's state, place and duration", Ordinaire, Pose,
         [&](uint32_t k) { conseils->ModifieEtatPlaceEtDuree(k, APoser, 7, 2); }, Pose, 3, false},
        {"a council's last change dated", Conseil, Pose, [&](uint32_t k) { conseils->ModifierDerniereModif(k, date); },
         Pose, 3, true},
        {"an ordinary course's last change", Ordinaire, Pose,
         [&](uint32_t k) { conseils->ModifierDerniereModif(k, date); }, Pose, 3, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        Etat(c.Cours, c.Avant, 3);
        const TDateTime avant = B.Cours(c.Cours).DerniereModif;
        essaitcp::Traiter(50);
        const size_t vues = Notifications(autre);
        c.Appel(Ident(c.Cours));
        if (c.Commit) {
            EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
        } else {
            essaitcp::Traiter(20);
            EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
        }
        const TypeCours k = B.Cours(c.Cours);
        EXPECT_EQ(k.Etat, c.Apres);
        EXPECT_EQ(k.Place, c.Place);
        if (c.Place == 7 || c.Place == 0xFFFF) {
            EXPECT_EQ(k.Duree, 2u);
        }
        if (c.Commit && c.Avant == c.Apres) {
            EXPECT_EQ(double(k.DerniereModif), double(date));
        } else if (!c.Commit) {
            EXPECT_EQ(double(k.DerniereModif), double(avant));
        }
    }

    // The array form: the council unplaced, the ordinary course left, in one commit.
    Etat(Conseil, Pose, 3);
    Etat(Ordinaire, Pose, 3);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    conseils->DepositionnerTableau(std::vector<uint32_t>{Ident(Conseil), Ident(Ordinaire)}, false, OOT_AnnulerSiErreur);
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    EXPECT_EQ(B.Cours(Conseil).Etat, APoser);
    EXPECT_EQ(B.Cours(Conseil).Place, 0xFFFFu);
    EXPECT_EQ(B.Cours(Ordinaire).Etat, Pose);
}

TEST_F(CoursConseilsServeur, RefusalsComeBackAndChangeNothing) {
    Etat(Conseil, Pose, 3);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceCoursConseilDeClasse> conseils = Distant<IServiceCoursConseilDeClasse>(auteur);
    ComPtr<IServiceCoursConseilDeClasse> bruts = Distant<IServiceCoursConseilDeClasse>(auteur, true);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();
    const struct {
        const char* Libelle;
        std::function<void()> Appel;
    } cas[] = {
        {"a consulting user", [&] { Distant<IServiceCoursConseilDeClasse>(lecteur)->Verrouiller(Ident(Conseil)); }},
        {"an unknown course", [&] { bruts->Verrouiller(999999); }},
        {"no course", [&] { bruts->ModifierDerniereModif(0, TDateTime(46000)); }},
        {"a state beyond its enumeration",
         [&] { conseils->ModifieEtatPlaceEtDuree(Ident(Conseil), TypeEtatCours(4), 7, 2); }},
    };
    for (const auto& c : cas) EXPECT_FALSE(MessageDuRefus(c.Appel).empty()) << c.Libelle;
    // A council placed outside its session would never be held.
    const struct {
        const char* Libelle;
        TypeEtatCours Etat;
        uint32_t Place, Duree;
    } dehors[] = {
        {"running past the session's day", Pose, PlacesParJour() - 1, 2},
        {"across two session days", Impose, 2 * PlacesParJour() - 1, 3},
        {"on the day after the session", Pose, DernierePlace() + 1, 1},
        {"no place, yet placed", Pose, 0xFFFF, 1},
        {"a duration longer than the session's day", Pose, 0, PlacesParJour() + 1},
    };
    for (const auto& d : dehors)
        EXPECT_EQ(MessageDuRefus(
                      [&] { conseils->ModifieEtatPlaceEtDuree(Ident(Conseil), d.Etat, d.Place, d.Duree); }),
                  String(u"Cours de conseil : place invalide"))
            << d.Libelle;
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(B.Cours(Conseil).Etat, Pose);
    EXPECT_EQ(B.Cours(Conseil).Place, 3u);
}
