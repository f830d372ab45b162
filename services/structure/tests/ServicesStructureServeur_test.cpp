// The structure services behind the data server, called by logged-in clients over real loopback
// connections: each modifying call commits once, reaches the other logged-in client and is read
// back from the base file's journal; refusals come back decoded with the base unchanged; a
// consulting user is refused every change and the integrity checks refuse any peer.

#include "declarations/ErreursLienParties.h"
#include "declarations/ServicesEnProcessus.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "services/appraisals/ServiceAppreciation.h"
#include "services/appraisals/ServiceAppreciationAnnuelle.h"
#include "services/appraisals/ServiceOrientationEleve.h"
#include "services/competences/ServiceEvaluation.h"
#include "services/competences/ServiceRelationEvaluationSousItem.h"
#include "services/marks/ServiceCoefficientGeneral.h"
#include "services/marks/ServiceJeuCoefficient.h"
#include "services/structure/tests/StructureEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/competences/TableBrv_Evaluation.h"
#include "tables/marks/TableBrv_CoefficientGeneral.h"
#include "tables/marks/TableBrv_Appreciation.h"
#include "tables/marks/TableBrv_AppreciationAnnuelle.h"
#include "tables/marks/TableBrv_JeuCoefficient.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/orientation/TableBrv_OrientationEleve.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_RelationClasseSimulation.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_Simulation.h"
#include "transport/invocation/NotificationsReseau.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace essai_serveur;

class ServicesStructureServeur : public essai_services::TServeurBaseEssai<TBaseStructureEssai> {
protected:
    // A pupil's row as an import leaves it, and his stay in a class between two days.
    uint32_t Eleve(const String& ANom) {
        TypeEleve e;
        B.Base()->XiEleve()->InitialiserArticle(&e);
        e.Nom = ANom;
        e.Ident = B.Base()->XiEleve()->ProchainIdent();
        return B.Base()->XiEleve()->CreerArticleSansControle(e);
    }
    void Inscrire(uint32_t AEleve, uint32_t AClasse, TDateTime ADe, TDateTime AA) {
        TypeRelationRessourceEleve l{};
        B.Base()->XiRelationRessourceEleve()->RemplirArticleDefaut(l);
        l.GenreRessource = Classe;
        l.NumeroRessource = AClasse;
        l.NumeroEleve = AEleve;
        l.DateDebut = ADe;
        l.DateFin = AA;
        B.Base()->XiRelationRessourceEleve()->CreerArticle(l);
    }
};

// With the services of coefficients and evaluations a class's deletion hands its rows to.
struct TBaseStructureEvaluationsEssai : TBaseStructureEssai {
    TBaseStructureEvaluationsEssai() {
        TServiceInvocable::Creer<TServiceJeuCoefficient>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceCoefficientGeneral>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceEvaluation>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationEvaluationSousItem>(Liste.get(), Base());
    }
};
class ServicesStructureEvaluationsServeur
    : public essai_services::TServeurBaseEssai<TBaseStructureEvaluationsEssai> {};

} // namespace

TEST_F(ServicesStructureServeur, AClassItsDoublingAndItsLinksAreCommittedBroadcastAndReplayed) {
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceClasse> classes = Distant<IServiceClasse>(auteur);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();

    uint32_t classe = 0;
    classes->Creer(u"4B", false, classe);
    ASSERT_TRUE(B.Base()->XiClasse()->Existe(classe));
    EXPECT_EQ(B.Classe(classe).NumeroNiveau, B.Base()->XiNiveau()->NiveauPredefini(OCN_Pre_4EME));
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    EXPECT_GT(TailleBase(), taille) << "journaled";

    classes->ModifierNom(classe, u"4C");
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 2; }));
    uint32_t dedoublement = 0;
    Distant<IServicePartition>(auteur)->CreerDedoublement(classe, dedoublement);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 3; })) << "the doubling is one commit";
    const auto moities = B.Base()->XiPartieDeClasse()->NumerosPartiesDeLaPartition(dedoublement);
    ASSERT_EQ(moities.size(), 2u);
    // A GAEV partition's part, linked mandatorily with both halves in the same commit.
    uint32_t gaev = 0, partieGaev = 0;
    Distant<IServicePartition>(auteur)->Creer(u"Langues", classe, GAPAutre, true, gaev);
    Distant<IServicePartieDeClasse>(auteur)->Creer(u"L1", classe, gaev, true, partieGaev);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 5; }));
    for (uint32_t m : moities) EXPECT_TRUE(B.Lies(partieGaev, m));
    Distant<IServiceClasse>(auteur)->ModifierMaxHeuresParJour(classe, 6);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 6; }));
    EXPECT_FALSE(B.Base()->EnTransaction());

    // A copy of the base file reads every change back from its journal.
    const std::string copie = B.Dossier.Chemin + "/copie.tlx";
    std::filesystem::copy_file(B.Dossier.Chemin + "/ecole.tlx", copie);
    {
        TCoupleBrvEssai relue;
        relue.Lire(FromUtf8(copie));
        const uint32_t c = relue.BaseXi->XiClasse()->NumeroDeIdent(B.Base()->XiClasse()->IdentDeNumero(classe));
        ASSERT_NE(c, 0u);
        EXPECT_EQ(relue.BaseXi->XiClasse()->GetArticleExistant(c)->Contenu().Nom, u"4C");
        EXPECT_EQ(relue.BaseXi->XiPartieDeClasse()->NumerosPartiesDeLaClasse(c).size(), 3u);
        EXPECT_EQ(relue.BaseXi->XiRelationPartiesDeClasse()->NombreArticles(), 4u);
    }

    // The class deleted with its partitions, parts and links: one commit.
    classes->Supprimer(classe);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 7; }));
    EXPECT_FALSE(B.Base()->XiClasse()->Existe(classe));
    EXPECT_TRUE(B.Base()->XiPartieDeClasse()->NumerosPartiesDeLaClasse(classe).empty());
    EXPECT_EQ(B.Base()->XiRelationPartiesDeClasse()->NombreArticles(), 0u);
}

// A class that is a component of a group leaves the group through the components' service, and
// its simulations through the simulation links' service, in the class deletion's commit.
TEST_F(ServicesStructureServeur, AClassOfAGroupIsDeletedWithItsComponentLinkInOneCommit) {
    TBaseXiBrv* b = B.Base();
    const uint32_t classe = B.NouvelleClasse(u"5A"), autre = B.NouvelleClasse(u"5B");
    TypeGroupe g{};
    b->XiGroupe()->RemplirArticleDefaut(g);
    g.NomTlx = g.NomVarenta = u"CHORALE";
    g.CreeDansTlx = true;
    const uint32_t groupe = b->XiGroupe()->CreerArticle(g);
    uint32_t lien = 0, reste = 0;
    B.Service<IServiceRelationGroupeComposante>()->Creer(groupe, classe, Classe, lien);
    B.Service<IServiceRelationGroupeComposante>()->Creer(groupe, autre, Classe, reste);
    TypeSimulation simulation{};
    b->XiSimulation()->RemplirArticleDefaut(simulation);
    simulation.Libelle = u"Rentrée";
    const uint32_t numeroSimulation = b->XiSimulation()->CreerArticle(simulation);
    auto simulee = [&](uint32_t AClasse) {
        TypeRelationClasseSimulation l{};
        b->XiRelationClasseSimulation()->RemplirArticleDefaut(l);
        l.NumeroSimulation = numeroSimulation;
        l.NumeroClasse = AClasse;
        return b->XiRelationClasseSimulation()->CreerArticle(l);
    };
    const uint32_t simulationDeLaClasse = simulee(classe), simulationDeLAutre = simulee(autre);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& temoin = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(temoin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(temoin);

    Distant<IServiceClasse>(auteur)->Supprimer(classe);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(temoin) == vues + 1; }));
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(temoin), vues + 1) << "one commit";
    EXPECT_FALSE(b->XiClasse()->Existe(classe));
    EXPECT_FALSE(b->XiRelationGroupeComposante()->Existe(lien));
    EXPECT_TRUE(b->XiRelationGroupeComposante()->Existe(reste));
    EXPECT_FALSE(b->XiRelationClasseSimulation()->Existe(simulationDeLaClasse));
    EXPECT_TRUE(b->XiRelationClasseSimulation()->Existe(simulationDeLAutre));
    std::unique_ptr<TCoupleBrvEssai> relue = Relue("copie.tlx");
    EXPECT_EQ(relue->BaseXi->XiRelationGroupeComposante()->NombreArticles(), b->XiRelationGroupeComposante()->NombreArticles());
}

// The class's coefficient sets and general coefficients go one by one through their services, its
// evaluations through theirs, in the class deletion's commit; another class's stay.
TEST_F(ServicesStructureEvaluationsServeur, AClassIsDeletedWithItsCoefficientsAndEvaluationsInOneCommit) {
    TBaseXiBrv* b = B.Base();
    const uint32_t classe = B.NouvelleClasse(u"3A"), autre = B.NouvelleClasse(u"3B");
    auto ligne = [&]<class T>(auto* ATable, auto&& ARemplir) {
        T r{};
        ATable->RemplirArticleDefaut(r);
        ARemplir(r);
        r.Ident = ATable->ProchainIdent();
        return ATable->CreerArticleSansControle(r);
    };
    auto jeu = [&](uint32_t AClasse) {
        return ligne.template operator()<TypeJeuCoefficient>(b->XiJeuCoefficient(), [&](TypeJeuCoefficient& j) {
            j.NumeroClasse = AClasse;
            j.Libelle = u"Jeu";
        });
    };
    auto coefficient = [&](uint32_t AClasse) {
        return ligne.template operator()<TypeCoefficientGeneral>(
            b->XiCoefficientGeneral(), [&](TypeCoefficientGeneral& c) {
                c.NumeroClasse = AClasse;
                c.Coefficient = 2;
            });
    };
    auto evaluation = [&](uint32_t AClasse) {
        return ligne.template operator()<TypeEvaluation>(b->XiEvaluation(), [&](TypeEvaluation& e) {
            e.GenreIndividu = TypeGenreIndividu(0);
            e.Libelle = u"Contrôle";
            e.GenreRessource = Classe;
            e.NumeroRessource = AClasse;
        });
    };
    const uint32_t jeuDeLaClasse = jeu(classe), jeuDeLAutre = jeu(autre);
    const uint32_t coefficientDeLaClasse = coefficient(classe), coefficientDeLAutre = coefficient(autre);
    const uint32_t evaluationDeLaClasse = evaluation(classe), evaluationDeLAutre = evaluation(autre);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& temoin = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(temoin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(temoin);

    Distant<IServiceClasse>(auteur)->Supprimer(classe);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(temoin) == vues + 1; }));
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(temoin), vues + 1) << "one commit";
    EXPECT_FALSE(b->XiClasse()->Existe(classe));
    EXPECT_FALSE(b->XiJeuCoefficient()->Existe(jeuDeLaClasse));
    EXPECT_FALSE(b->XiCoefficientGeneral()->Existe(coefficientDeLaClasse));
    EXPECT_FALSE(b->XiEvaluation()->Existe(evaluationDeLaClasse));
    EXPECT_TRUE(b->XiJeuCoefficient()->Existe(jeuDeLAutre));
    EXPECT_TRUE(b->XiCoefficientGeneral()->Existe(coefficientDeLAutre));
    EXPECT_TRUE(b->XiEvaluation()->Existe(evaluationDeLAutre));
    EXPECT_FALSE(b->EnTransaction());
}

TEST_F(ServicesStructureServeur, RefusalsComeBackDecodedAndChangeNothing) {
    const uint32_t classe = B.NouvelleClasse(u"3A"), autreClasse = B.NouvelleClasse(u"3B");
    const uint32_t a1 = B.NouvellePartie(classe, B.NouvellePartition(classe, u"A"), u"A1");
    const uint32_t b1 = B.NouvellePartie(classe, B.NouvellePartition(classe, u"B"), u"B1");
    const uint32_t z1 = B.NouvellePartie(autreClasse, B.NouvellePartition(autreClasse, u"Z"), u"Z1");
    const uint32_t supprimee = B.NouvellePartie(classe, B.NouvellePartition(classe, u"C"), u"C1");
    TypeGroupe g{};
    B.Base()->XiGroupe()->RemplirArticleDefaut(g);
    g.NomTlx = g.NomVarenta = u"G1";
    g.Ident = 7000; // an ident no part bears
    B.Base()->XiGroupe()->SetCompteurIdent(7000);
    const uint32_t groupe = B.Base()->XiGroupe()->CreerArticleSansControle(g);
    ASSERT_EQ(B.Base()->XiPartieDeClasse()->NumeroDeIdent(7000), 0u);
    const uint32_t identSupprimee = B.Base()->XiPartieDeClasse()->IdentDeNumero(supprimee);
    B.Base()->XiPartieDeClasse()->Supprimer(supprimee);

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceGestionParties> liens = Distant<IServiceGestionParties>(auteur);
    ComPtr<IServiceGestionParties> brut = Distant<IServiceGestionParties>(auteur, true);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();
    const uint32_t parties = B.Base()->XiPartieDeClasse()->NombreArticles();
    const uint32_t classes = B.Base()->XiClasse()->NombreArticles();
    auto ident = [&](uint32_t APartie) { return B.Base()->XiPartieDeClasse()->IdentDeNumero(APartie); };
    const String n = String(1, char16_t(u'0' + a1));

    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
        String Attendu = {}; // the whole message, when it is the service's own
    };
    const Cas cas[] = {
        {"a part linked with itself", [&] { liens->LierLesParties(a1, a1, false, true, false); },
         u"Impossible de lier une partie avec elle-même (" + n + u" et " + n + u")"},
        {"parts of two classes", [&] { liens->LierLesParties(a1, z1, false, true, false); }},
        {"an unknown ident", [&] { brut->LierLesParties(999999, ident(b1), false, true, false); }},
        {"a group's ident as a part",
         [&] { brut->LierLesParties(B.Base()->XiGroupe()->IdentDeNumero(groupe), ident(b1), false, true, false); }},
        {"a deleted part", [&] { brut->LierLesParties(identSupprimee, ident(b1), false, true, false); }},
        {"a generation kind beyond its enumeration",
         [&] {
             uint32_t n = 0;
             Distant<IServicePartieDeClasse>(auteur)->CreerParGenerationAuto(
                 u"X", classe, B.Base()->XiPartieDeClasse()->GetNumeroPartition(a1),
                 TypeGenreGenerationAutomatiquePartie(200), 0, n);
         }},
        {"a consulting user's class", [&] {
             uint32_t n = 0;
             Distant<IServiceClasse>(lecteur)->Creer(u"5Z", true, n);
         }},
        {"a consulting user's link", [&] { Distant<IServiceGestionParties>(lecteur)->LierLesParties(a1, b1, false, true, false); }},
        {"a consulting user's deletion", [&] { Distant<IServiceClasse>(lecteur)->Supprimer(classe); }},
        {"the reserved class", [&] { Distant<IServiceClasse>(auteur)->Supprimer(B.Base()->XiClasse()->NumeroClasseVide()); },
         u"Le traitement n'est pas autorisé sur un article par défaut"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const String message = MessageDuRefus(c.Appel);
        EXPECT_FALSE(message.empty());
        if (!c.Attendu.empty()) {
            EXPECT_EQ(message, c.Attendu);
        }
    }
    // The link errors arrive as their own class.
    EXPECT_THROW(liens->LierLesParties(a1, z1, false, true, false), EErreurLienPartiespasMemeClasse);
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(B.Base()->XiPartieDeClasse()->NombreArticles(), parties);
    EXPECT_EQ(B.Base()->XiClasse()->NombreArticles(), classes);
    EXPECT_EQ(B.Base()->XiRelationPartiesDeClasse()->NombreArticles(), 0u);
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// Forced, a link takes their weeks off the substitutes in its way, also off those standing in
// the way of a substitute both parts have, in the link's one commit.
TEST_F(ServicesStructureServeur, AForcedLinkTakesTheirWeeksOffTheSubstitutesInTheWayOfACommonOne) {
    auto* substituts = new TSubstitutsLienEssai(B.Liste.get());
    RecenserEssai<IServiceSubstitut>(B.Liste.get(), substituts);
    const uint32_t classe = B.NouvelleClasse(u"3E");
    const uint32_t a1 = B.NouvellePartie(classe, B.NouvellePartition(classe, u"A"), u"A1");
    const uint32_t b1 = B.NouvellePartie(classe, B.NouvellePartition(classe, u"B"), u"B1");
    const TypeDomaine semaines = TBaseCoursEssai::Semaines(1, 20);
    // A substitute both parts have, and another of A1 at the same place.
    const uint32_t commun = B.NouveauCoursPlace(semaines, EnseignementRemplacement);
    B.Lier(commun, a1, PartieDivision, semaines);
    B.Lier(commun, b1, PartieDivision, semaines);
    const uint32_t autre = B.NouveauCoursPlace(semaines, EnseignementRemplacement);
    B.Lier(autre, a1, PartieDivision, semaines);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& temoin = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(temoin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceGestionParties> liens = Distant<IServiceGestionParties>(auteur);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(temoin);

    EXPECT_THROW(liens->LierLesParties(a1, b1, false, true, false), EErreurLienPartiesCoursSubstitutsCommuns);
    EXPECT_TRUE(substituts->Enleves.empty());
    liens->LierLesParties(a1, b1, false, true, true);
    EXPECT_TRUE(B.Lies(a1, b1));
    EXPECT_EQ(substituts->Enleves, (std::map<uint32_t, TypeDomaine>{{commun, semaines}, {autre, semaines}}));
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(temoin) == vues + 1; })) << "one commit";
    EXPECT_FALSE(B.Base()->EnTransaction());
}

TEST_F(ServicesStructureServeur, TheIntegrityChecksOfPartsRefuseAnyPeer) {
    const uint32_t classe = B.NouvelleClasse(u"3C");
    const uint32_t a1 = B.NouvellePartie(classe, B.NouvellePartition(classe, u"A"), u"A1");
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ComPtr<IProxyServiceInvocable> local = B.Liste->GetProxy(IServiceIntegriteGestionParties::IID);
    ASSERT_TRUE(local);
    // The server's own code reaches it; a peer's invocation of its first operation is refused.
    EXPECT_EQ(B.Service<IServiceIntegriteGestionParties>()->CodeErreurLienParties(a1, a1), 0x1);
    TBytes reponse;
    EXPECT_NE(MessageDuRefus([&] { local->Invoquer(3, nullptr, TBytes{}, reponse); })
                  .find(u"L'invocation à distance n'est pas autorisée"),
              String::npos);
}

// A pupil who went on from 5A to 5B in the year keeps his orientation when 5A changes level or
// goes yearly: his requests and 5B's council opinion are his new class's. The pupil who stayed
// in 5A loses his, as the change has it. They went with the old class's change, each time.
TEST_F(ServicesStructureServeur, AClassChangeLeavesTheOrientationOfThePupilsWhoWentOnToAnotherClass) {
    TServiceInvocable::Creer<TServiceOrientationEleve>(B.Liste.get(), B.Base());
    TBaseXiBrv* b = B.Base();
    const uint32_t cinquieme = b->XiNiveau()->ChercherParLibelle(u"5EME");
    const uint32_t quatrieme = b->XiNiveau()->ChercherParLibelle(u"4EME");
    const uint32_t a = B.NouvelleClasse(u"5A"), autre = B.NouvelleClasse(u"5B");
    ASSERT_EQ(b->XiClasse()->GetArticleExistant(a)->Contenu().NumeroNiveau, cinquieme);
    const TParametresAnnee* annee = b->ParametresAnnee();
    const TDateTime debut = annee->PremiereDate(), fin = annee->DerniereDate();
    const TDateTime milieu = TDateTime(double(debut) + 60);
    auto voeu = [&](uint32_t AEleve, TypeGenreOrientation AGenre) {
        TypeOrientationEleve v{};
        b->XiOrientationEleve()->RemplirArticleDefaut(v);
        v.NumeroEleve = AEleve;
        v.GenreOrientation = AGenre;
        v.Ordre = 1;
        return b->XiOrientationEleve()->CreerArticle(v);
    };
    const uint32_t reste = Eleve(u"Roux"), parti = Eleve(u"Petit");
    Inscrire(reste, a, debut, fin);
    Inscrire(parti, a, debut, milieu);
    Inscrire(parti, autre, TDateTime(double(milieu) + 1), fin);
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ComPtr<IServiceClasse> classes = Distant<IServiceClasse>(auteur);

    const uint32_t demandeParti = voeu(parti, CO_DemandeFamilleT2), avisParti = voeu(parti, CO_AvisConseil);
    const uint32_t avisReste = voeu(reste, CO_AvisConseil);
    classes->ModifierGenreNotation(a, TypeGenreNotation::Annuelle);
    essaitcp::Traiter(50);
    EXPECT_FALSE(b->XiOrientationEleve()->Existe(avisReste));
    EXPECT_TRUE(b->XiOrientationEleve()->Existe(demandeParti));
    EXPECT_TRUE(b->XiOrientationEleve()->Existe(avisParti));

    const uint32_t decisionReste = voeu(reste, CO_DecisionConseil);
    classes->ModifierNiveau(a, quatrieme, false);
    essaitcp::Traiter(50);
    EXPECT_EQ(b->XiClasse()->GetArticleExistant(a)->Contenu().NumeroNiveau, quatrieme);
    EXPECT_FALSE(b->XiOrientationEleve()->Existe(decisionReste));
    EXPECT_TRUE(b->XiOrientationEleve()->Existe(demandeParti));
    EXPECT_TRUE(b->XiOrientationEleve()->Existe(avisParti));
}

// 5A going yearly moves its pupils' first-term appraisals to the year: those of a pupil who went
// on to 5B, given in 5B, stay on 5B's first term. They moved with 5A's.
TEST_F(ServicesStructureServeur, AClassGoingYearlyLeavesTheAppraisalsOfAnotherClassWhereTheyAre) {
    TServiceInvocable::Creer<TServiceAppreciation>(B.Liste.get(), B.Base());
    TBaseXiBrv* b = B.Base();
    TXiPeriodeNotation* periodes = b->XiPeriodeNotation();
    const uint32_t t1 = periodes->GetPeriodeOfficielle(PremierTrimestre),
                   annee = periodes->GetPeriodeOfficielle(PeriodeContinue);
    ASSERT_TRUE(t1 && annee);
    const uint32_t a = B.NouvelleClasse(u"5A"), autre = B.NouvelleClasse(u"5B");
    const TDateTime debut = b->ParametresAnnee()->PremiereDate(), fin = b->ParametresAnnee()->DerniereDate();
    const TDateTime milieu = TDateTime(double(debut) + 60);
    const uint32_t parti = Eleve(u"Petit");
    Inscrire(parti, a, debut, milieu);
    Inscrire(parti, autre, TDateTime(double(milieu) + 1), fin);
    auto appreciation = [&](uint32_t AClasse) {
        TypeAppreciation x{};
        b->XiAppreciation()->RemplirArticleDefaut(x);
        x.NumeroEleve = parti;
        x.NumeroClasse = AClasse;
        x.NumeroPeriodeNotation = t1;
        x.Rang = 1;
        return b->XiAppreciation()->CreerArticle(x);
    };
    const uint32_t deA = appreciation(a), deB = appreciation(autre);
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);

    Distant<IServiceClasse>(auteur)->ModifierGenreNotation(a, TypeGenreNotation::Annuelle);
    essaitcp::Traiter(50);
    EXPECT_EQ(b->XiAppreciation()->GetArticleExistant(deA)->Contenu().NumeroPeriodeNotation, annee);
    EXPECT_EQ(b->XiAppreciation()->GetArticleExistant(deB)->Contenu().NumeroPeriodeNotation, t1);
}

// 5A moved to 4EME takes its pupils' yearly appraisals of 5EME with it: those of a pupil who went
// on to 5B, still of 5EME, stay of 5EME. They moved to 4EME with 5A's.
TEST_F(ServicesStructureServeur, AClassChangingLevelLeavesTheYearlyAppraisalsOfThePupilsWhoWentOn) {
    TServiceInvocable::Creer<TServiceAppreciationAnnuelle>(B.Liste.get(), B.Base());
    TBaseXiBrv* b = B.Base();
    const uint32_t cinquieme = b->XiNiveau()->ChercherParLibelle(u"5EME");
    const uint32_t quatrieme = b->XiNiveau()->ChercherParLibelle(u"4EME");
    const uint32_t a = B.NouvelleClasse(u"5A"), autre = B.NouvelleClasse(u"5B");
    const TDateTime debut = b->ParametresAnnee()->PremiereDate(), fin = b->ParametresAnnee()->DerniereDate();
    const TDateTime milieu = TDateTime(double(debut) + 60);
    auto annuelle = [&](uint32_t AEleve) {
        TypeAppreciationAnnuelle x{};
        b->XiAppreciationAnnuelle()->RemplirArticleDefaut(x);
        x.NumeroEleve = AEleve;
        x.NumeroNiveau = cinquieme;
        x.Libelle = u"Bon trimestre";
        return b->XiAppreciationAnnuelle()->CreerArticle(x);
    };
    const uint32_t reste = Eleve(u"Roux"), parti = Eleve(u"Petit");
    Inscrire(reste, a, debut, fin);
    Inscrire(parti, a, debut, milieu);
    Inscrire(parti, autre, TDateTime(double(milieu) + 1), fin);
    const uint32_t deReste = annuelle(reste), deParti = annuelle(parti);
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);

    Distant<IServiceClasse>(auteur)->ModifierNiveau(a, quatrieme, false);
    essaitcp::Traiter(50);
    EXPECT_EQ(b->XiAppreciationAnnuelle()->GetArticleExistant(deReste)->Contenu().NumeroNiveau, quatrieme);
    EXPECT_EQ(b->XiAppreciationAnnuelle()->GetArticleExistant(deParti)->Contenu().NumeroNiveau, cinquieme);
}
