// Class councils and their sessions behind the data server, called by logged-in clients over
// real loopback connections: councils made for three classes with their free-afternoon
// unavailabilities, a teacher's unavailability added and merged, the teacher made mandatory in
// another council, one placed, one copied into another session, the session copied with its
// councils and one council deleted are each one commit the other logged-in client receives and a
// copy of the base file replays; refusals come back decoded with the base unchanged.

#include "services/councils/tests/ConseilsEssai.h"
#include "tables/people/TableBrv_Responsable.h"
#include "services/structure/ServiceClasse.h"
#include "services/tests/ServeurServicesEssai.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <tuple>

namespace {

using namespace essai_serveur;

class ServicesConseilsServeur : public essai_services::TServeurBaseEssai<TBaseConseilsEssai> {};

TEST_F(ServicesConseilsServeur, CouncilsAreMadePlacedCopiedAndDeletedInOneCommitEachAndReplayed) {
    TBaseXiBrv* b = B.Base();
    B.Remplacer<IServiceRelationCoursEtiquette>();
    const uint32_t session = B.NouvelleSession(u"Trimestre 1");
    const uint32_t suivante = B.NouvelleSession(u"Trimestre 2", 1, 6, EncodeDate(2026, 3, 2));
    const uint32_t sansDuree = B.NouvelleSession(u"Sans durée", 1, 0, EncodeDate(2026, 5, 4));
    const uint32_t prof = B.NouveauProfesseur(u"Martin");
    const uint32_t classes[] = {B.NouvelleClasse(u"6A", TColor(0x0000FF), prof),
                                B.NouvelleClasse(u"6B", TColor(0x00FF00)),
                                B.NouvelleClasse(u"6C", TColor(0xFF0000))};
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
    ComPtr<IServiceConseilDeClasse> conseils = Distant<IServiceConseilDeClasse>(auteur);

    TCardinalDynArray crees;
    EXPECT_EQ(
        conseils->NouveauxParClasseTableau(session, classes, {}, 0, false, false, crees, OOT_AnnulerSiErreur),
        nullptr);
    unCommit("three councils");
    ASSERT_EQ(crees.size(), 3u);
    for (uint32_t c : crees)
        EXPECT_EQ(B.Indisponibilites(c),
                  (TBaseConseilsEssai::TPlages{{14, 14}, {15, 17}, {44, 44}, {45, 47}}));
    EXPECT_EQ(B.Conseil(crees[2]).CouleurConseil, TColor(0xFF0000));

    Distant<IServiceCoursConseilDeClasse>(auteur)->ModifieEtatPlaceEtDuree(B.Conseil(crees[0]).NumeroCours,
                                                                           Pose, 6, 2);
    unCommit("a council placed");
    EXPECT_EQ(B.CoursDuConseil(crees[0]).Place, 6u);

    // The teacher unavailable on the first Monday morning, then made optional (he heads 6A: kept).
    ComPtr<IServiceIndisponibiliteParticipantConseil> participants =
        Distant<IServiceIndisponibiliteParticipantConseil>(auteur);
    uint32_t indispo = 0;
    participants->Creer(session, 0, 1, PC_Professeur, prof, indispo);
    unCommit("a participant's unavailability");
    participants->AjouterAuParticipantConseil(session, PC_Professeur, prof, 2, 3);
    unCommit("merged with the next places");
    EXPECT_EQ(B.IndisponibilitesDuParticipant(session, PC_Professeur, prof), (TBaseConseilsEssai::TPlages{{0, 3}}));
    TCardinalDynArray deposes;
    const uint32_t sixiemeB[] = {crees[1]};
    EXPECT_EQ(conseils->RendreObligatoireEnLAjoutantSiNecessaireProfesseurDansTableau(sixiemeB, prof, true, {},
                                                                                      deposes, OOT_AnnulerSiErreur),
              nullptr);
    unCommit("a teacher added to another council, mandatory");
    const auto avecLui = B.Participants(crees[1]);
    EXPECT_NE(std::find(avecLui.begin(), avecLui.end(), std::make_tuple(TypeGenreRessource(Professeur), prof, true)),
              avecLui.end());

    uint32_t copie = 0;
    conseils->DupliquerDansSession(crees[0], suivante, false, true, copie);
    unCommit("a council copied");
    EXPECT_EQ(B.Conseil(copie).NumeroSession, suivante);
    EXPECT_EQ(B.CoursDuConseil(copie).Place, 6u);

    ComPtr<IServiceSessionConseil> sessions = Distant<IServiceSessionConseil>(auteur);
    uint32_t copieSession = 0;
    sessions->Dupliquer(session, u"Trimestre 1 bis", EncodeDate(2025, 11, 17), false, false, copieSession);
    unCommit("the session copied with its councils");
    EXPECT_EQ(b->XiConseilDeClasse()->ConseilsDeLaSession(copieSession).size(), 3u);
    EXPECT_EQ(B.IndisponibilitesDuParticipant(copieSession, PC_Professeur, prof),
              (TBaseConseilsEssai::TPlages{{0, 3}}))
        << "a copy on the same weekday";

    const uint32_t identParti = b->XiConseilDeClasse()->IdentDeNumero(crees[2]);
    Distant<IServiceConseilDeClasse>(autre)->Supprimer(crees[2]);
    unCommit("a council deleted by another client");
    EXPECT_EQ(b->XiConseilDeClasse()->NombreArticles(), 6u);

    const uintmax_t taille = TailleBase();
    const size_t conseilsAvant = b->XiConseilDeClasse()->NombreArticles(),
                 coursAvant = b->XiCours()->NombreArticles();
    ComPtr<IServiceConseilDeClasse> brut = Distant<IServiceConseilDeClasse>(auteur, true);
    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
        const char16_t* Message;
    };
    const Cas cas[] = {
        {"a consulting user", [&] { Distant<IServiceConseilDeClasse>(lecteur)->Supprimer(crees[1]); },
         nullptr},
        {"a council another client deleted", [&] { brut->Supprimer(identParti); }, nullptr},
        {"a target session without a day's duration",
         [&] { conseils->DupliquerDansSession(crees[1], sansDuree, false, true, copie); },
         u"La durée par jour ne peut être nulle."},
        {"a session without a day's duration",
         [&] {
             uint32_t cree = 0;
             sessions->Creer(u"Vide", EncodeDate(2026, 1, 5), EncodeDate(2026, 1, 9), 2, 1, 0, 5, 0, cree);
         },
         u"La durée par jour ne peut être nulle."},
        {"a genre beyond its enumeration",
         [&] { conseils->EnleverRessourceDuGenre(crees[1], prof, TypeGenreRessource(99)); }, nullptr},
        {"a participant's genre beyond its enumeration",
         [&] { participants->EnleverAuParticipantConseil(session, TypeParticipantConseil(9), prof, 0, 3); }, nullptr},
    };
    for (const Cas& k : cas) {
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
    EXPECT_EQ(b->XiConseilDeClasse()->NombreArticles(), conseilsAvant);
    EXPECT_EQ(b->XiCours()->NombreArticles(), coursAvant);

    auto relue = Relue("copie-conseils.tlx");
    TBaseXiBrv* r = relue->BaseXi.get();
    EXPECT_EQ(r->XiConseilDeClasse()->NombreArticles(), 6u);
    EXPECT_EQ(r->XiIndisponibiliteConseil()->NombreArticles(), 24u);
    EXPECT_EQ(r->XiIndisponibiliteParticipantConseil()->NombreArticles(), 2u);
    EXPECT_NE(r->XiSessionConseil()->NumeroDeIdent(b->XiSessionConseil()->IdentDeNumero(copieSession)), 0u)
        << "the session's copy";
    const uint32_t relu = r->XiConseilDeClasse()->NumeroDeIdent(b->XiConseilDeClasse()->IdentDeNumero(copie));
    ASSERT_NE(relu, 0u);
    TypeConseilDeClasse c{};
    r->XiConseilDeClasse()->LireArticle(relu, c);
    EXPECT_EQ(r->XiCours()->GetArticleExistant(c.NumeroCours)->Contenu().Place, 6u);
}

// The summary of councils made class by class reaches the client under its own text, its
// councils counted, in one commit.
TEST_F(ServicesConseilsServeur, TheSummaryOfCouncilsMadeClassByClassReachesTheClientUnderItsText) {
    const uint32_t session = B.NouvelleSession(u"Trimestre 1");
    const uint32_t classes[] = {B.NouvelleClasse(u"6A", TColor(0x0000FF)), B.NouvelleClasse(u"6B", TColor(0x00FF00))};
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    TCardinalDynArray crees;
    ComPtr<IResultat> r = Distant<IServiceConseilDeClasse>(auteur)->NouveauxParClasseTableau(
        session, classes, {}, 0, false, false, crees, OOT_ContinuerSiErreurRetourSucces);
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; }));
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), vues + 1) << "one commit for both councils";
    ASSERT_TRUE(r);
    String texte;
    r->GetLibelle(texte);
    EXPECT_EQ(ToUtf8(texte), "Problème de construction de conseil pour classe");
    ComPtr<IResultatOperationTableau> resume = Supports<IResultatOperationTableau>(r);
    ASSERT_TRUE(resume);
    EXPECT_EQ(resume->NombreReussites(), 2);
    EXPECT_FALSE(r->EstErreur());
    EXPECT_EQ(crees.size(), 2u);
    EXPECT_EQ(B.Base()->XiConseilDeClasse()->NombreArticles(), 2u);
}

// The session's end moved two working days earlier, its start kept: a locked council of the
// dropped days is unplaced, not left on places past the session's last one.
TEST_F(ServicesConseilsServeur, AnEndMovedEarlierUnplacesALockedCouncilOfTheDroppedDays) {
    B.Remplacer<IServiceRelationCoursEtiquette>();
    const uint32_t session = B.NouvelleSession(u"Trimestre 1");
    const uint32_t classe = B.NouvelleClasse(u"6A", TColor(0));
    uint32_t verrouille = 0, dedans = 0;
    B.Conseils->NouveauAvecClasses(session, std::span<const uint32_t>(&classe, 1), {}, 0, false, false,
                                   verrouille);
    B.Conseils->NouveauAvecClasses(session, std::span<const uint32_t>(&classe, 1), {}, 0, false, false, dedans);
    B.PlacerConseil(verrouille, 56, Impose); // the second Friday
    B.PlacerConseil(dedans, 20);             // the first Thursday
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    Distant<IServiceSessionConseil>(auteur)->TraiterSurModificationPlageDates(session, EncodeDate(2025, 11, 3),
                                                                             EncodeDate(2025, 11, 12), false);
    essaitcp::Traiter(50);
    TypeSessionConseil s{};
    B.Base()->XiSessionConseil()->LireArticle(session, s);
    ASSERT_EQ(s.PlacesDansSession, 48u);
    EXPECT_EQ(B.CoursDuConseil(verrouille).Etat, APoser);
    EXPECT_EQ(B.CoursDuConseil(verrouille).Place, 0xFFFFu);
    EXPECT_EQ(B.CoursDuConseil(dedans).Place, 20u) << "a council inside keeps its place";
}

// The delegates convened when a class's council is made through the server are the class's
// delegates during the session: one who left the class in October, delegate of another class
// since, is not convened to it; one who joins it during the session is.
TEST_F(ServicesConseilsServeur, ACouncilConvenesTheDelegatesOfItsClassDuringTheSession) {
    TBaseXiBrv* b = B.Base();
    const uint32_t session = B.NouvelleSession(u"Trimestre 1"); // 3 to 14 November 2025
    const uint32_t seconde = B.NouvelleClasse(u"2nde 3", TColor(0x0000FF)), autre = B.NouvelleClasse(u"2nde 5", TColor(0));
    auto eleve = [&](const String& ANom, std::initializer_list<std::tuple<uint32_t, TDateTime, TDateTime>> AClasses) {
        TypeEleve e;
        b->XiEleve()->InitialiserArticle(&e);
        e.Nom = ANom;
        e.EstDelegue = true;
        e.Ident = b->XiEleve()->ProchainIdent();
        const uint32_t n = b->XiEleve()->CreerArticleSansControle(e);
        for (const auto& [classe, debut, fin] : AClasses) {
            TypeRelationRessourceEleve membre{};
            membre.GenreRessource = Classe;
            membre.NumeroRessource = classe;
            membre.NumeroEleve = n;
            membre.DateDebut = debut;
            membre.DateFin = fin;
            membre.Ident = b->XiRelationRessourceEleve()->ProchainIdent();
            b->XiRelationRessourceEleve()->CreerArticleSansControle(membre);
        }
        return n;
    };
    const TDateTime rentree = EncodeDate(2025, 9, 1), juillet = EncodeDate(2026, 7, 4);
    const uint32_t reste = eleve(u"Lefèvre-D'Almeida", {{seconde, rentree, juillet}});
    const uint32_t parti = eleve(u"N'Guessan", {{seconde, rentree, EncodeDate(2025, 10, 17)},
                                                {autre, EncodeDate(2025, 11, 3), juillet}});
    const uint32_t arrive = eleve(u"Öztürk", {{autre, rentree, EncodeDate(2025, 11, 9)},
                                             {seconde, EncodeDate(2025, 11, 10), juillet}});
    const uint32_t sortiAvant = eleve(u"Élodie", {{seconde, rentree, EncodeDate(2025, 11, 2)}});
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    uint32_t conseil = 0;
    Distant<IServiceConseilDeClasse>(auteur)->NouveauAvecClasses(session, std::span<const uint32_t>(&seconde, 1), {}, 0,
                                                                  false, false, conseil);
    essaitcp::Traiter(50);
    ASSERT_NE(conseil, 0u);
    const uint32_t numero = conseil;
    TXiConvocationConseil* convocations = b->XiConvocationConseil();
    EXPECT_NE(convocations->NumeroDeConvocation(GCC_Eleve, reste, numero), 0u);
    EXPECT_NE(convocations->NumeroDeConvocation(GCC_Eleve, arrive, numero), 0u) << "joined during the session";
    EXPECT_EQ(convocations->NumeroDeConvocation(GCC_Eleve, parti, numero), 0u) << "left the class in October";
    EXPECT_EQ(convocations->NumeroDeConvocation(GCC_Eleve, sortiAvant, numero), 0u) << "left the day before";
    EXPECT_EQ(convocations->ConvocationsDuConseil(numero).size(), 2u);
}

// Term 1's session copied into term 2 through the server: a pupil and a parents' delegate who
// stopped being delegates in between, kept in the term 1 council they sat on, are not convened
// to its copy; the delegates still in office and the president are.
TEST_F(ServicesConseilsServeur, ASessionCopiedConvenesOnlyThoseStillDelegates) {
    TBaseXiBrv* b = B.Base();
    B.Remplacer<IServiceRelationCoursEtiquette>();
    const uint32_t session = B.NouvelleSession(u"Trimestre 1");
    const uint32_t classe = B.NouvelleClasse(u"4e B", TColor(0));
    const uint32_t delegue = B.EleveDe(classe, u"Lefèvre", true), ancien = B.EleveDe(classe, u"N'Diaye", true);
    uint32_t conseil = 0;
    B.Conseils->NouveauAvecClasses(session, std::span<const uint32_t>(&classe, 1), {}, 0, false, false, conseil);
    auto responsable = [&](const String& ANom) {
        TypeResponsable r{};
        b->XiResponsable()->RemplirArticleDefaut(r);
        r.Nom = ANom;
        r.EstDelegue = true;
        r.Ident = b->XiResponsable()->ProchainIdent();
        return b->XiResponsable()->CreerArticleSansControle(r);
    };
    const uint32_t parent = responsable(u"Dupont-Aïdi"), ancienParent = responsable(u"O'Connor");
    const uint32_t president = B.NouveauPersonnel(u"Principal");
    auto convoquer = [&](TypeGenreConvocationConseil AGenre, uint32_t APersonne) {
        TypeConvocationConseil c{};
        b->XiConvocationConseil()->RemplirArticleDefaut(c);
        c.NumeroConseil = conseil;
        c.GenreConvoque = AGenre;
        c.NumeroConvoque = APersonne;
        c.EstObligatoire = AGenre == GCC_President;
        c.Ident = b->XiConvocationConseil()->ProchainIdent();
        b->XiConvocationConseil()->CreerArticleSansControle(c);
    };
    convoquer(GCC_Responsable, parent);
    convoquer(GCC_Responsable, ancienParent);
    convoquer(GCC_President, president);
    // Both leave office after the council, kept in it.
    TypeEleve e;
    b->XiEleve()->LireArticle(ancien, e);
    e.EstDelegue = false;
    b->XiEleve()->ModifierArticle(ancien, e);
    TypeResponsable r;
    b->XiResponsable()->LireArticle(ancienParent, r);
    r.EstDelegue = false;
    b->XiResponsable()->ModifierArticle(ancienParent, r);

    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    uint32_t copieSession = 0;
    Distant<IServiceSessionConseil>(auteur)->Dupliquer(session, u"Trimestre 2", EncodeDate(2026, 3, 2), false, false,
                                                      copieSession);
    essaitcp::Traiter(50);
    const std::vector<uint32_t> copies = b->XiConseilDeClasse()->ConseilsDeLaSession(copieSession);
    ASSERT_EQ(copies.size(), 1u);
    TXiConvocationConseil* t = b->XiConvocationConseil();
    EXPECT_NE(t->NumeroDeConvocation(GCC_Eleve, delegue, copies[0]), 0u);
    EXPECT_NE(t->NumeroDeConvocation(GCC_Responsable, parent, copies[0]), 0u);
    EXPECT_NE(t->NumeroDeConvocation(GCC_President, president, copies[0]), 0u);
    EXPECT_EQ(t->NumeroDeConvocation(GCC_Eleve, ancien, copies[0]), 0u) << "no longer a delegate";
    EXPECT_EQ(t->NumeroDeConvocation(GCC_Responsable, ancienParent, copies[0]), 0u) << "no longer a delegate";
    EXPECT_EQ(t->ConvocationsDuConseil(conseil).size(), 5u) << "the term 1 council keeps all of them";
}

// A council copied into the next term's session convenes the delegates who are still pupils of
// its class then: one who left the class in January, delegate of another class since, keeps his
// term 1 convocation and is not convened to the copy.
TEST_F(ServicesConseilsServeur, ASessionCopiedLeavesOutTheDelegatesWhoLeftTheClass) {
    TBaseXiBrv* b = B.Base();
    B.Remplacer<IServiceRelationCoursEtiquette>();
    const uint32_t session = B.NouvelleSession(u"Trimestre 1"); // 3 to 14 November 2025
    const uint32_t classe = B.NouvelleClasse(u"3e A", TColor(0)),
                   autre = B.NouvelleClasse(u"3e C", TColor(0));
    auto eleve = [&](const String& ANom,
                     std::initializer_list<std::tuple<uint32_t, TDateTime, TDateTime>> AClasses) {
        TypeEleve e;
        b->XiEleve()->InitialiserArticle(&e);
        e.Nom = ANom;
        e.EstDelegue = true;
        e.Ident = b->XiEleve()->ProchainIdent();
        const uint32_t n = b->XiEleve()->CreerArticleSansControle(e);
        for (const auto& [c, debut, fin] : AClasses) {
            TypeRelationRessourceEleve membre{};
            membre.GenreRessource = Classe;
            membre.NumeroRessource = c;
            membre.NumeroEleve = n;
            membre.DateDebut = debut;
            membre.DateFin = fin;
            membre.Ident = b->XiRelationRessourceEleve()->ProchainIdent();
            b->XiRelationRessourceEleve()->CreerArticleSansControle(membre);
        }
        return n;
    };
    const TDateTime rentree = EncodeDate(2025, 9, 1), juillet = EncodeDate(2026, 7, 4);
    const uint32_t reste = eleve(u"Lefèvre", {{classe, rentree, juillet}});
    const uint32_t parti = eleve(
        u"N'Guessan", {{classe, rentree, EncodeDate(2026, 1, 30)}, {autre, EncodeDate(2026, 2, 2), juillet}});
    uint32_t conseil = 0;
    B.Conseils->NouveauAvecClasses(session, std::span<const uint32_t>(&classe, 1), {}, 0, false, false,
                                   conseil);
    TXiConvocationConseil* t = b->XiConvocationConseil();
    ASSERT_NE(t->NumeroDeConvocation(GCC_Eleve, parti, conseil), 0u) << "a pupil of the class in November";

    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    uint32_t copieSession = 0;
    Distant<IServiceSessionConseil>(auteur)->Dupliquer(session, u"Trimestre 2", EncodeDate(2026, 3, 2), false,
                                                       false, copieSession);
    essaitcp::Traiter(50);
    const std::vector<uint32_t> copies = b->XiConseilDeClasse()->ConseilsDeLaSession(copieSession);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_NE(t->NumeroDeConvocation(GCC_Eleve, reste, copies[0]), 0u);
    EXPECT_EQ(t->NumeroDeConvocation(GCC_Eleve, parti, copies[0]), 0u) << "left the class in January";
    EXPECT_NE(t->NumeroDeConvocation(GCC_Eleve, parti, conseil), 0u) << "kept in the council he sat on";
}

} // namespace

// Last year's one-day session carried into the new year with its councils: a session of one day
// is a session, not one left past the year's end.
TEST_F(ServicesConseilsServeur, AOneDaySessionIsCarriedIntoTheNewYearWithItsCouncils) {
    TParametresAnnee* annee = B.Base()->ParametresAnnee();
    const uint32_t session = B.NouvelleSession(u"Conseils de mi-trimestre", 1, 6, EncodeDate(2025, 11, 3) - 364, 1);
    const uint32_t classe = B.NouvelleClasse(u"6A", TColor(0));
    uint32_t conseil = 0;
    B.Conseils->NouveauAvecClasses(session, std::span<const uint32_t>(&classe, 1), {}, 0, false, false, conseil);
    B.PlacerConseil(conseil, 2);
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    Distant<IServiceSessionConseil>(auteur)->TraiterSurChangementAnneeScolaire(session, true, false,
                                                                              annee->PremiereDate() - 364);
    essaitcp::Traiter(50);
    TypeSessionConseil s{};
    ASSERT_TRUE(B.Base()->XiSessionConseil()->TryLireArticle(session, s)) << "the session kept";
    EXPECT_EQ(s.DateDebut, EncodeDate(2025, 11, 3));
    EXPECT_EQ(s.DateFin, EncodeDate(2025, 11, 3));
    EXPECT_EQ(s.PlacesDansSession, 6u);
    ASSERT_TRUE(B.Base()->XiConseilDeClasse()->Existe(conseil));
    EXPECT_EQ(B.CoursDuConseil(conseil).Place, 2u);
}

// Last year's session of the last fortnight carried into a year that ends sooner: cut to the
// year's last day, it counts the working days left, and a council on a day past the year's end
// is unplaced.
TEST_F(ServicesConseilsServeur, ASessionCutToTheYearsLastDayCountsOnlyTheDaysLeft) {
    TBaseXiBrv* b = B.Base();
    TParametresAnnee* annee = b->ParametresAnnee();
    const TParametresGrille* grille = b->ParametresGrille();
    TDateTime debut = TDateTime(double(DateOf(annee->DerniereDate())) - 3);
    while (!grille->EstJourOuvre(debut)) debut = TDateTime(double(debut) - 1);
    const uint32_t session = B.NouvelleSession(u"Conseils de fin d'année", 1, 6, TDateTime(double(debut) - 364), 10);
    const uint32_t classe = B.NouvelleClasse(u"6A", TColor(0));
    uint32_t premier = 0, dernier = 0;
    B.Conseils->NouveauAvecClasses(session, std::span<const uint32_t>(&classe, 1), {}, 0, false, false, premier);
    B.Conseils->NouveauAvecClasses(session, std::span<const uint32_t>(&classe, 1), {}, 0, false, false, dernier);
    B.PlacerConseil(premier, 0);
    B.PlacerConseil(dernier, 54); // the tenth day
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    Distant<IServiceSessionConseil>(auteur)->TraiterSurChangementAnneeScolaire(session, true, false,
                                                                              annee->PremiereDate() - 364);
    essaitcp::Traiter(50);
    TypeSessionConseil s{};
    ASSERT_TRUE(b->XiSessionConseil()->TryLireArticle(session, s));
    EXPECT_EQ(s.DateDebut, debut);
    EXPECT_EQ(s.DateFin, annee->DerniereDate());
    const uint32_t jours = uint32_t(grille->NombreJoursOuvresEntre(debut, DateOf(annee->DerniereDate())));
    ASSERT_LT(jours, 10u);
    EXPECT_EQ(s.JoursDansSession, jours);
    EXPECT_EQ(s.PlacesDansSession, jours * 6);
    EXPECT_EQ(B.CoursDuConseil(premier).Place, 0u);
    EXPECT_EQ(B.CoursDuConseil(dernier).Etat, APoser);
}

// A placed council copied into a shorter session, or onto a day whose window it would run past,
// is unplaced there: it kept a place outside the target session.
TEST_F(ServicesConseilsServeur, ACouncilCopiedIntoAShorterSessionIsUnplacedWhereItWouldNotFit) {
    B.Remplacer<IServiceRelationCoursEtiquette>();
    const uint32_t source = B.NouvelleSession(u"Trimestre 1");
    const uint32_t courte = B.NouvelleSession(u"Semaine", 1, 6, EncodeDate(2026, 3, 2), 5);
    const uint32_t etroite = B.NouvelleSession(u"Matinées", 1, 3, EncodeDate(2026, 3, 2), 10);
    const uint32_t classe = B.NouvelleClasse(u"6A", TColor(0));
    uint32_t tard = 0, matin = 0;
    B.Conseils->NouveauAvecClasses(source, std::span<const uint32_t>(&classe, 1), {}, 0, false, false, tard);
    B.Conseils->NouveauAvecClasses(source, std::span<const uint32_t>(&classe, 1), {}, 0, false, false, matin);
    B.PlacerConseil(tard, 56); // the tenth day
    B.PlacerConseil(matin, 2); // the first day, third place
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ComPtr<IServiceConseilDeClasse> conseils = Distant<IServiceConseilDeClasse>(auteur);
    struct Cas {
        const char* Libelle;
        uint32_t Conseil, Session;
        bool Place;
    } const cas[] = {
        {"past the five days of the target", tard, courte, false},
        {"within them", matin, courte, true},
        {"past the three places of the target's day", matin, etroite, false},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Libelle);
        uint32_t copie = 0;
        conseils->DupliquerDansSession(k.Conseil, k.Session, false, false, copie);
        essaitcp::Traiter(20);
        ASSERT_NE(copie, 0u);
        const TypeCours c = B.CoursDuConseil(copie);
        EXPECT_EQ(c.Etat != APoser, k.Place);
        if (k.Place) {
            EXPECT_EQ(c.Place, B.CoursDuConseil(k.Conseil).Place);
        }
    }
}

// A class deleted with its councils: the council of that class alone goes with its course and
// unavailabilities, one shared with another class goes on for that class only, in one commit. The
// deletion was refused whole ("Modification impossible") as soon as the class had a council.
TEST_F(ServicesConseilsServeur, AClassIsDeletedWithItsCouncilsAndLeavesTheSharedOnesToTheOthers) {
    TServiceInvocable::Creer<TServiceClasse>(B.Liste.get(), B.Base());
    B.Remplacer<IServiceRelationCoursEtiquette>();
    TBaseXiBrv* b = B.Base();
    const uint32_t session = B.NouvelleSession(u"Trimestre 1");
    const uint32_t supprimee = B.NouvelleClasse(u"6A", TColor(0x0000FF));
    const uint32_t gardee = B.NouvelleClasse(u"6B", TColor(0x00FF00));
    const uint32_t deux[] = {supprimee, gardee};
    uint32_t seul = 0, commun = 0, autre = 0;
    B.Conseils->NouveauAvecClasses(session, std::span<const uint32_t>(&supprimee, 1), {}, 0, false, false, seul);
    B.Conseils->NouveauAvecClasses(session, deux, {}, 0, false, false, commun);
    B.Conseils->NouveauAvecClasses(session, std::span<const uint32_t>(&gardee, 1), {}, 0, false, false, autre);
    B.PlacerConseil(seul, 2);
    B.PlacerConseil(commun, 8);
    const uint32_t coursSeul = B.Conseil(seul).NumeroCours;
    ASSERT_FALSE(B.Indisponibilites(seul).empty());
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& temoin = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(temoin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(temoin);

    Distant<IServiceClasse>(auteur)->Supprimer(supprimee);
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(temoin) == vues + 1; }));
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(temoin), vues + 1) << "one commit";
    EXPECT_FALSE(b->XiClasse()->Existe(supprimee));
    EXPECT_FALSE(b->XiConseilDeClasse()->Existe(seul));
    EXPECT_FALSE(b->XiCours()->Existe(coursSeul));
    EXPECT_TRUE(b->XiIndisponibiliteConseil()->IndisponibilitesDuConseil(seul).empty());
    ASSERT_TRUE(b->XiConseilDeClasse()->Existe(commun));
    EXPECT_EQ(B.Participants(commun), (std::vector<std::tuple<TypeGenreRessource, uint32_t, bool>>{
                                          {TypeGenreRessource(Classe), gardee, true}}));
    EXPECT_EQ(B.CoursDuConseil(commun).Place, 8u) << "the shared council keeps its place";
    EXPECT_TRUE(b->XiConseilDeClasse()->Existe(autre));

    std::unique_ptr<TCoupleBrvEssai> relue = Relue("copie.tlx");
    EXPECT_EQ(relue->BaseXi->XiConseilDeClasse()->NombreArticles(), 2u);
    EXPECT_EQ(relue->BaseXi->XiCours()->NombreArticles(), b->XiCours()->NombreArticles());
}

// Last year's fortnight from a Monday carried into a year that starts a weekday later: from a
// Tuesday to a Saturday, it holds nine working days, not ten, and a council of its tenth day is
// unplaced. The session kept the ten days of its old dates, the council placed past its last day.
TEST_F(ServicesConseilsServeur, ASessionCarriedOntoOtherWeekdaysCountsTheWorkingDaysOfItsNewDates) {
    TBaseXiBrv* b = B.Base();
    TParametresAnnee* annee = b->ParametresAnnee();
    const uint32_t session = B.NouvelleSession(u"Trimestre 1", 1, 6, EncodeDate(2024, 11, 4), 10);
    const uint32_t classe = B.NouvelleClasse(u"6A", TColor(0));
    uint32_t dernierJour = 0, neuvieme = 0;
    B.Conseils->NouveauAvecClasses(session, std::span<const uint32_t>(&classe, 1), {}, 0, false, false, dernierJour);
    B.Conseils->NouveauAvecClasses(session, std::span<const uint32_t>(&classe, 1), {}, 0, false, false, neuvieme);
    B.PlacerConseil(dernierJour, 54); // the tenth working day
    B.PlacerConseil(neuvieme, 48);    // the ninth
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    Distant<IServiceSessionConseil>(auteur)->TraiterSurChangementAnneeScolaire(session, true, false,
                                                                              annee->PremiereDate() - 365);
    essaitcp::Traiter(50);
    TypeSessionConseil s{};
    ASSERT_TRUE(b->XiSessionConseil()->TryLireArticle(session, s));
    ASSERT_EQ(s.DateDebut, EncodeDate(2025, 11, 4));
    ASSERT_EQ(s.DateFin, EncodeDate(2025, 11, 15));
    EXPECT_EQ(s.JoursDansSession, 9u);
    EXPECT_EQ(s.PlacesDansSession, 54u);
    EXPECT_EQ(B.CoursDuConseil(dernierJour).Etat, APoser);
    EXPECT_EQ(B.CoursDuConseil(neuvieme).Place, 48u);
}
