// The enrolment of pupils behind the data server, called by logged-in clients over real
// loopback connections: an enrolment in a class and in a group (its part made on the way) each
// commit once, reach the other logged-in client and are read back from the base file's journal;
// changes of part and group too; refusals come back decoded with the base unchanged; the
// enrolment checks without effect are not for peers.

#include "services/structure/ServiceClasse.h"
#include "services/structure/tests/InscriptionsEssai.h"
#include "services/teaching/ServicesPeriodesNotationServices.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/marks/TableBrv_RelationEleveService.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationService.h"
#include "tables/timetable/TableBrv_Service.h"
#include "services/tests/ServeurServicesEssai.h"
#include "transport/invocation/NotificationsReseau.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace essai_serveur;

class ServicesInscriptionsServeur : public essai_services::TServeurBaseEssai<TBaseInscriptionsEssai> {
protected:
    void SetUp() override {
        TServeurBaseEssai::SetUp();
        A = B.NouvelleClasse(u"6A");
        C = B.NouvelleClasse(u"6B");
        E = B.NouvelEleve(u"Martin");
        G = B.NouveauGroupe(u"Latin");
        D1 = B.Premiere() + 30;
        D2 = B.Premiere() + 60;
    }

    uint32_t A = 0, C = 0, E = 0, G = 0;
    double D1 = 0, D2 = 0;
};

} // namespace

TEST_F(ServicesInscriptionsServeur, EnrolmentsAreCommittedBroadcastAndReplayed) {
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceGestionRessourcesDeleve> service = Distant<IServiceGestionRessourcesDeleve>(auteur);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();

    TIntervalDatetimeDynArray ajoutees;
    service->AffecterLEleveALaClasseEntreLesDates(E, A, TDateTime(D1), TDateTime(D2), false, false, false, ajoutees);
    ASSERT_EQ(ajoutees.size(), 1u);
    EXPECT_EQ(double(ajoutees[0].DateDebut), D1);
    EXPECT_EQ(B.LignesDe(E, Classe), (std::vector<TBaseInscriptionsEssai::Ligne>{{A, D1, D2}}));
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    EXPECT_GT(TailleBase(), taille) << "journaled";

    // Moved to the other class over the second half of his stay.
    service->AffecterLEleveALaClasseEntreLesDates(E, C, TDateTime(D1 + 15), TDateTime(D2), false, false, false,
                                                  ajoutees);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 2; }));
    // Added to a group that has no part of his class: the part is made in the same commit.
    service->AffecterLEleveAuGroupeEntreLesDates(E, G, TDateTime(D1 + 15), TDateTime(D2), false, true, false, false);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 3; }));
    const std::vector<uint32_t> parties =
        B.Base()->XiRelationGroupeComposante()->NumerosPartiesDeClasseDuGroupeDansLaClasse(G, C);
    ASSERT_EQ(parties.size(), 1u);
    EXPECT_EQ(B.LignesDe(E, PartieDivision), (std::vector<TBaseInscriptionsEssai::Ligne>{{parties[0], D1 + 15, D2}}));
    EXPECT_FALSE(B.Base()->EnTransaction());

    // A copy of the base file reads every row back from its journal.
    const std::string copie = B.Dossier.Chemin + "/copie.tlx";
    std::filesystem::copy_file(B.Dossier.Chemin + "/ecole.tlx", copie);
    TCoupleBrvEssai relue;
    relue.Lire(FromUtf8(copie));
    const uint32_t eleve = relue.BaseXi->XiEleve()->NumeroDeIdent(B.Eleves()->IdentDeNumero(E));
    ASSERT_NE(eleve, 0u);
    std::vector<std::tuple<uint32_t, uint32_t, double, double>> lues;
    for (const auto& l : relue.BaseXi->XiRelationRessourceEleve()->RelationsDeLEleve(eleve))
        lues.emplace_back(uint32_t(l.GenreRessource), l.NumeroRessource, l.DateDebut, l.DateFin);
    std::sort(lues.begin(), lues.end());
    const uint32_t a = relue.BaseXi->XiClasse()->NumeroDeIdent(B.Base()->XiClasse()->IdentDeNumero(A));
    const uint32_t c = relue.BaseXi->XiClasse()->NumeroDeIdent(B.Base()->XiClasse()->IdentDeNumero(C));
    const uint32_t p = relue.BaseXi->XiPartieDeClasse()->NumeroDeIdent(B.Base()->XiPartieDeClasse()->IdentDeNumero(parties[0]));
    ASSERT_NE(p, 0u) << "the generated part replayed";
    std::vector<std::tuple<uint32_t, uint32_t, double, double>> attendues = {
        {uint32_t(Classe), a, D1, D1 + 14}, {uint32_t(Classe), c, D1 + 15, D2}, {uint32_t(PartieDivision), p, D1 + 15, D2}};
    std::sort(attendues.begin(), attendues.end());
    EXPECT_EQ(lues, attendues);
}

TEST_F(ServicesInscriptionsServeur, RefusalsComeBackDecodedAndChangeNothing) {
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceGestionRessourcesDeleve> service = Distant<IServiceGestionRessourcesDeleve>(auteur);
    ComPtr<IServiceGestionRessourcesDeleve> brut = Distant<IServiceGestionRessourcesDeleve>(auteur, true);
    // In A all year with a real mark in A; a deleted pupil; A's part for group G.
    B.Inscrire(E, Classe, A, B.Premiere(), DateFinOuverte);
    B.Noter(E, Classe, A, D1 + 5, 1200);
    const uint32_t parti = B.NouvelEleve(u"Parti");
    const uint32_t identParti = B.Eleves()->IdentDeNumero(parti);
    B.Eleves()->Supprimer(parti);
    const uint32_t identE = B.Eleves()->IdentDeNumero(E);
    const uint32_t identA = B.Base()->XiClasse()->IdentDeNumero(A);
    const uint32_t identG = B.Base()->XiGroupe()->IdentDeNumero(G);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();
    const auto lignes = B.LignesDe(E, Classe);

    TIntervalDatetimeDynArray ajoutees;
    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
        const char16_t* Attendu = nullptr;
    };
    const Cas cas[] = {
        {"an entry after the exit",
         [&] { service->AffecterLEleveALaClasseEntreLesDates(E, C, TDateTime(D2), TDateTime(D1), false, false, false, ajoutees); },
         u"La date d'entrée est supérieure à la date de sortie"},
        {"real marks on the days he leaves, not forced",
         [&] { service->AffecterLEleveALaClasseEntreLesDates(E, C, TDateTime(D1), TDateTime(D2), false, false, false, ajoutees); },
         u"Notes non absentes et notées présentes et suppression de notes interdites"},
        {"a group without a part of his class, creation not allowed",
         [&] { service->AffecterLEleveAuGroupeEntreLesDates(E, G, TDateTime(D1), TDateTime(D2), false, false, false, false); }},
        {"an unknown pupil",
         [&] { brut->AffecterLEleveALaClasseEntreLesDates(999999, identA, TDateTime(D1), TDateTime(D2), false, false, false, ajoutees); }},
        {"a deleted pupil",
         [&] { brut->AffecterLEleveALaClasseEntreLesDates(identParti, identA, TDateTime(D1), TDateTime(D2), false, false, false, ajoutees); }},
        {"a group's ident given as a part",
         [&] { brut->AffecterLEleveALaPartieEntreLesDates(identE, identG, TDateTime(D1), TDateTime(D2), false, false, false, false, false); }},
        {"a consulting user",
         [&] {
             Distant<IServiceGestionRessourcesDeleve>(lecteur)->AffecterLEleveALaClasseEntreLesDates(
                 E, C, TDateTime(D1), TDateTime(D2), true, false, true, ajoutees);
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const String message = MessageDuRefus(c.Appel);
        EXPECT_FALSE(message.empty());
        if (c.Attendu) {
            EXPECT_EQ(message, c.Attendu);
        }
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(B.LignesDe(E, Classe), lignes);
    EXPECT_TRUE(B.LignesDe(E, PartieDivision).empty());
    EXPECT_EQ(B.Base()->XiPartition()->NombreArticles(), 0u);
    EXPECT_FALSE(B.Base()->EnTransaction());
}

TEST_F(ServicesInscriptionsServeur, ChangesOfPartAndGroupCommitOnceAndTheirRefusalsChangeNothing) {
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceGestionRessourcesDeleve> service = Distant<IServiceGestionRessourcesDeleve>(auteur);
    const uint32_t langues = B.NouvellePartition(A, u"Langues"), options = B.NouvellePartition(A, u"Options");
    const uint32_t anglais = B.NouvellePartie(A, langues, u"Anglais"), espagnol = B.NouvellePartie(A, langues, u"Espagnol");
    const uint32_t latin = B.NouvellePartie(A, options, u"Latin");
    const uint32_t groupeLatin = B.NouveauGroupe(u"Latinistes");
    B.Composer(groupeLatin, latin, PartieDivision);
    B.Composer(G, anglais, PartieDivision);
    B.Inscrire(E, Classe, A, B.Premiere(), DateFinOuverte);
    B.Inscrire(E, PartieDivision, anglais, B.Premiere(), DateFinOuverte);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);

    service->ChangerLEleveDePartieEntreLesDates(E, anglais, espagnol, TDateTime(D1), TDateTime(D2), false, false);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    using L = std::vector<TBaseInscriptionsEssai::Ligne>;
    EXPECT_EQ(B.LignesDe(E, PartieDivision),
              (L{{anglais, B.Premiere(), D1 - 1}, {espagnol, D1, D2}, {anglais, D2 + 1, DateFinOuverte}}));

    // Latin shares a course with Anglais, which he keeps: joining Latin is refused, and so is
    // leaving the sports group for the Latin one (the whole change undone).
    const uint32_t sport = B.NouvellePartie(A, B.NouvellePartition(A, u"Sport"), u"Natation");
    const uint32_t groupeSport = B.NouveauGroupe(u"Nageurs");
    B.Composer(groupeSport, sport, PartieDivision);
    B.Inscrire(E, PartieDivision, sport, D2 + 1, D2 + 20);
    B.CodesLiens()[{anglais, latin}] = 0x20;
    const auto lignes = B.LignesDe(E, PartieDivision);
    essaitcp::Traiter(50);
    const size_t vuesAvantRefus = Notifications(autre);
    const uintmax_t taille = TailleBase();
    EXPECT_EQ(MessageDuRefus([&] {
                  service->AffecterLEleveALaPartieEntreLesDates(E, latin, TDateTime(D2 + 1), TDateTime(D2 + 20), false,
                                                               false, false, false, false);
              }),
              String(u"Ajout élève dans Partie : Parties non GAEV génantes"));
    EXPECT_FALSE(MessageDuRefus([&] {
                     service->ChangerLEleveDeGroupeEntreLesDates(E, groupeSport, groupeLatin, TDateTime(D2 + 1),
                                                                TDateTime(D2 + 20), false, false, false, false, false);
                 }).empty());
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vuesAvantRefus) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(B.LignesDe(E, PartieDivision), lignes);

    // Without the conflict the group change is one commit.
    B.CodesLiens().clear();
    service->ChangerLEleveDeGroupeEntreLesDates(E, groupeSport, groupeLatin, TDateTime(D2 + 1), TDateTime(D2 + 20),
                                               false, false, false, false, false);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vuesAvantRefus + 1; }));
    EXPECT_EQ(B.LignesDe(E, PartieDivision), (L{{anglais, B.Premiere(), D1 - 1},
                                                 {espagnol, D1, D2},
                                                 {latin, D2 + 1, D2 + 20},
                                                 {anglais, D2 + 1, DateFinOuverte}}));
    EXPECT_FALSE(B.Base()->EnTransaction());
}

TEST_F(ServicesInscriptionsServeur, TheEnrolmentChecksRefuseAnyPeer) {
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ComPtr<IProxyServiceInvocable> local = B.Liste->GetProxy(IServiceIntegriteRessourcesDEleve::IID);
    ASSERT_TRUE(local);
    // Reached in process; a peer invoking any of its operations is refused.
    B.Service<IServiceIntegriteRessourcesDEleve>()->TraiterGroupe(G);
    for (int32_t operation : {3, 4, 5}) {
        SCOPED_TRACE(operation);
        TBytes reponse;
        EXPECT_NE(MessageDuRefus([&] { local->Invoquer(operation, nullptr, TBytes{}, reponse); })
                      .find(u"L'invocation à distance n'est pas autorisée"),
                  String::npos);
    }
}

// 6A going yearly drops its pupils' second-term bonuses: a pupil who went on to 6B keeps his
// bonus on 6B's service, whose terms stay. It went with 6A's.
TEST_F(ServicesInscriptionsServeur, AClassGoingYearlyLeavesTheBonusesOnAnotherClasssServices) {
    TServiceInvocable::Creer<TServiceClasse>(B.Liste.get(), B.Base());
    TServiceInvocable::Creer<TServiceRelationEleveService>(B.Liste.get(), B.Base());
    TBaseXiBrv* b = B.Base();
    const uint32_t t2 = b->XiPeriodeNotation()->GetPeriodeOfficielle(SecondTrimestre);
    ASSERT_NE(t2, 0u);
    B.Inscrire(E, Classe, A, B.Premiere(), D1);
    B.Inscrire(E, Classe, C, D1 + 1, B.Derniere());
    auto bonus = [&](uint32_t AClasse) {
        TypeRelationPeriodeNotationService l{};
        b->XiRelationPeriodeNotationService()->RemplirArticleDefaut(l);
        l.NumeroService = B.NouveauServiceDEnseignement(
            {{u"NumeroClasse", AClasse}, {u"Ident", b->XiService()->ProchainIdent()}});
        EXPECT_NE(l.NumeroService, 0u);
        l.NumeroPeriodeNotation = t2;
        l.Ident = b->XiRelationPeriodeNotationService()->ProchainIdent();
        const uint32_t lien = b->XiRelationPeriodeNotationService()->CreerArticleSansControle(l);
        TypeRelationEleveService r{};
        b->XiRelationEleveService()->RemplirArticleDefaut(r);
        r.NumeroEleve = E;
        r.NumeroRelationPeriodeNotationService = lien;
        r.Bonus = 2;
        r.Ident = b->XiRelationEleveService()->ProchainIdent();
        return b->XiRelationEleveService()->CreerArticleSansControle(r);
    };
    const uint32_t deA = bonus(A), deC = bonus(C);
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);

    Distant<IServiceClasse>(auteur)->ModifierGenreNotation(A, TypeGenreNotation::Annuelle);
    essaitcp::Traiter(50);
    EXPECT_FALSE(b->XiRelationEleveService()->Existe(deA));
    EXPECT_TRUE(b->XiRelationEleveService()->Existe(deC));
}
