// The weighting, track and imported-discipline services behind the data server, called by
// logged-in clients over real loopback connections: each deletion re-points what used the row in
// one commit that the other client receives and that the base file's journal replays; refusals
// come back with the base unchanged.

#include "declarations/courses/ServicesCours.h"
#include "services/courses/APICoursNormal.h"
#include "services/courses/ServiceCoursDirect.h"
#include "services/forecast/ServiceStructureClassePrev.h"
#include "services/subjects/tests/FilieresPonderationsEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/mirrors/TableBrv_DisciplineGEP.h"
#include "tables/mirrors/TableBrv_ProfesseurGEP.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/timetable/TableBrv_StructureClassePrev.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace essai_serveur;

class ServicesFilieresPonderationsServeur : public essai_services::TServeurBaseEssai<TBaseFilieresPonderationsEssai> {};

} // namespace

TEST_F(ServicesFilieresPonderationsServeur, DeletionsRepointTheirUsersInOneCommitEachAndReplay) {
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServicePonderation> ponderations = Distant<IServicePonderation>(auteur);
    ComPtr<IServiceFiliere> filieres = Distant<IServiceFiliere>(auteur);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    ASSERT_NE(B.Standard(), 0u);

    uint32_t ponderation = 0, filiere = 0;
    ponderations->Creer(3, 2, false, ponderation);
    filieres->Creer(Lycee, u"1ère STMG", u"Sciences et technologies du management", filiere);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 2; })) << "one commit each";
    const uint32_t lien = B.LienPondere(ponderation);
    // A course of the weighting, which takes the standard one through the course service.
    B.Remplacer<IServiceRelationCoursEtiquette>();
    TServiceInvocable::Creer<TServiceCoursDirect>(B.Liste.get(), B.Base());
    TServiceInvocable::Creer<TAPICoursNormal>(B.Liste.get(), B.Base());
    const uint32_t cours = B.NouveauCoursPlace(B.Semaines(1, 10));
    TypeCours pondere = B.Cours(cours);
    pondere.NumeroPonderation = ponderation;
    B.Base()->XiCours()->ModifierArticle(cours, pondere);
    const uint32_t c1 = B.ClasseDeLaFiliere(u"1A", filiere), c2 = B.ClasseDeLaFiliere(u"1B", filiere);
    essaitcp::Traiter(50);
    const size_t avant = Notifications(autre);
    const uintmax_t taille = TailleBase();

    ponderations->Supprimer(ponderation);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == avant + 1; })) << "one commit";
    EXPECT_FALSE(B.Base()->XiPonderation()->Existe(ponderation));
    EXPECT_EQ(B.Lien(lien).NumeroPonderation, B.Standard());
    EXPECT_EQ(B.Cours(cours).NumeroPonderation, B.Standard());
    filieres->Supprimer(filiere);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == avant + 2; })) << "one commit";
    EXPECT_FALSE(B.Base()->XiFiliere()->Existe(filiere));
    EXPECT_EQ(B.Classe(c1).NumeroFiliere, 0u);
    EXPECT_EQ(B.Classe(c2).NumeroFiliere, 0u);
    EXPECT_GT(TailleBase(), taille) << "journaled";
    EXPECT_FALSE(B.Base()->EnTransaction());

    // A copy of the base file reads both deletions back from its journal.
    const std::string copie = B.Dossier.Chemin + "/copie.tlx";
    std::filesystem::copy_file(B.Dossier.Chemin + "/ecole.tlx", copie);
    TCoupleBrvEssai relue;
    relue.Lire(FromUtf8(copie));
    auto numero = [&](TXiClientServeur_* AIci, TXiClientServeur_* ALa, uint32_t AN) {
        return ALa->NumeroDeIdent(AIci->IdentDeNumero(AN));
    };
    const uint32_t l = numero(B.Base()->XiRelationCoursRessource(), relue.BaseXi->XiRelationCoursRessource(), lien);
    const uint32_t c = numero(B.Base()->XiClasse(), relue.BaseXi->XiClasse(), c1);
    ASSERT_NE(l, 0u);
    ASSERT_NE(c, 0u);
    EXPECT_EQ(relue.BaseXi->XiRelationCoursRessource()->GetArticleExistant(l)->Contenu().NumeroPonderation,
              relue.BaseXi->XiPonderation()->NumeroDeIdent(B.Base()->XiPonderation()->IdentDeNumero(B.Standard())));
    EXPECT_EQ(relue.BaseXi->XiClasse()->GetArticleExistant(c)->Contenu().NumeroFiliere, 0u);
    const uint32_t rc = numero(B.Base()->XiCours(), relue.BaseXi->XiCours(), cours);
    ASSERT_NE(rc, 0u);
    EXPECT_EQ(
        relue.BaseXi->XiCours()->GetArticleExistant(rc)->Contenu().NumeroPonderation,
        relue.BaseXi->XiPonderation()->NumeroDeIdent(B.Base()->XiPonderation()->IdentDeNumero(B.Standard())));
    EXPECT_EQ(relue.BaseXi->XiPonderation()->NombreArticles(), B.Base()->XiPonderation()->NombreArticles());
    EXPECT_EQ(relue.BaseXi->XiFiliere()->NombreArticles(), B.Base()->XiFiliere()->NombreArticles());
}

TEST_F(ServicesFilieresPonderationsServeur, RefusalsComeBackAndChangeNothing) {
    const uint32_t ponderation = B.NouvellePonderation(5, 4);
    const uint32_t filiere = B.NouvelleFiliere(u"Terminale STMG");
    const uint32_t supprimee = B.NouvelleFiliere(u"Ancienne");
    const uint32_t identSupprimee = B.Base()->XiFiliere()->IdentDeNumero(supprimee);
    B.Service<IServiceFiliere>()->Supprimer(supprimee);
    // A weighting a course uses: the course service that would re-point it is not offered.
    const uint32_t numeroCours = B.NouveauCoursPlace(B.Semaines(1, 5));
    TypeCours cours = B.Cours(numeroCours);
    const uint32_t utilisee = B.NouvellePonderation(7, 4);
    cours.NumeroPonderation = utilisee;
    B.Base()->XiCours()->ModifierArticle(numeroCours, cours);
    const uint32_t predefinie = B.Base()->XiFiliere()->FilierePredefinie(OCF_Pre_College_6eme);
    const uint32_t initiale = B.Base()->XiPonderation()->TrouverOuCreerPonderation({1.5, 1}, true);
    ASSERT_NE(predefinie, 0u);
    ASSERT_NE(initiale, 0u);

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServicePonderation> ponderations = Distant<IServicePonderation>(auteur);
    ComPtr<IServiceFiliere> filieres = Distant<IServiceFiliere>(auteur);
    ComPtr<IServiceFiliere> brut = Distant<IServiceFiliere>(auteur, true);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();
    const uint32_t nombrePonderations = B.Base()->XiPonderation()->NombreArticles();
    const uint32_t nombreFilieres = B.Base()->XiFiliere()->NombreArticles();

    const String parDefaut = u"Le traitement n'est pas autorisé sur un article par défaut";
    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
        String Attendu = {}; // the whole message, when it is the service's own
    };
    const Cas cas[] = {
        {"a predefined track deleted", [&] { filieres->Supprimer(predefinie); }, parDefaut},
        {"a predefined track modified",
         [&] {
             TypeFiliere f{};
             B.Base()->XiFiliere()->LireArticle(predefinie, f);
             f.LibelleLong = u"Autre";
             filieres->Modifier(predefinie, f);
         },
         parDefaut},
        {"the standard weighting modified", [&] { ponderations->ModifierNumerateur(B.Standard(), 2); }, parDefaut},
        {"the standard weighting deleted", [&] { ponderations->Supprimer(B.Standard()); }, parDefaut},
        {"an initial weighting deleted", [&] { ponderations->Supprimer(initiale); }, parDefaut},
        {"a zero denominator", [&] { ponderations->ModifierDenominateur(ponderation, 0); }, u"Modification impossible"},
        {"a zero denominator with its numerator",
         [&] { ponderations->ModifierNumerateurDenominateur(ponderation, 1, 0); }, u"Modification impossible"},
        {"a weighting a course uses", [&] { ponderations->Supprimer(utilisee); },
         u"Service non recensé {CAB25FC5-075B-4D99-B885-4C9F9277C09A}"}, // the course service
        {"an unknown ident", [&] { brut->Supprimer(999999); }},
        {"a deleted track", [&] { brut->Supprimer(identSupprimee); }},
        {"a consulting user's deletion", [&] { Distant<IServiceFiliere>(lecteur)->Supprimer(filiere); }},
        {"a consulting user's weighting",
         [&] { Distant<IServicePonderation>(lecteur)->ModifierNumerateur(ponderation, 3); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const String message = MessageDuRefus(c.Appel);
        EXPECT_FALSE(message.empty());
        if (!c.Attendu.empty()) {
            EXPECT_EQ(message, c.Attendu);
        }
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(B.Base()->XiPonderation()->NombreArticles(), nombrePonderations);
    EXPECT_EQ(B.Base()->XiFiliere()->NombreArticles(), nombreFilieres);
    EXPECT_EQ(B.Ponderation(ponderation).Denominateur, 4);
    EXPECT_EQ(B.Ponderation(ponderation).Numerateur, 5);
    EXPECT_FALSE(B.Base()->EnTransaction());
}

TEST_F(ServicesFilieresPonderationsServeur, AnImportedDisciplineGoesInOneReplayedCommitAndItsRefusalsChangeNothing) {
    TXiDisciplineGEP* importees = B.Base()->XiDisciplineGEP();
    TypeDisciplineGEP modele{};
    importees->RemplirArticleDefaut(modele);
    modele.Nom = u"L0422";
    const uint32_t libre = importees->CreerArticle(modele);
    modele.Nom = u"L1300";
    const uint32_t tenue = importees->CreerArticle(modele);
    const uint32_t identLibre = importees->IdentDeNumero(libre);
    uint32_t liee = 0;
    B.Service<IServiceDiscipline>()->Creer(u"ALL", u"Allemand", liee);
    B.Service<IServiceDiscipline>()->ModifierDisciplineGEP(liee, libre);
    TypeProfesseurGEP prof{};
    B.Base()->XiProfesseurGEP()->RemplirArticleDefaut(prof);
    prof.NumeroIndividu = u"12345";
    prof.NumeroDiscipline = tenue;
    B.Base()->XiProfesseurGEP()->CreerArticle(prof);

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceDisciplineGEP> s = Distant<IServiceDisciplineGEP>(auteur);
    essaitcp::Traiter(50);
    size_t vues = Notifications(autre);
    uintmax_t taille = TailleBase();

    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
    };
    const Cas refus[] = {
        {"held by an imported teacher", [&] { s->Supprimer(tenue); }},
        {"a consulting user's deletion", [&] { Distant<IServiceDisciplineGEP>(lecteur)->Supprimer(libre); }},
        {"a consulting user's label", [&] { Distant<IServiceDisciplineGEP>(lecteur)->ModifierLibelle(libre, u"X"); }},
        {"an unknown ident", [&] { Distant<IServiceDisciplineGEP>(auteur, true)->Supprimer(999999); }},
    };
    for (const Cas& c : refus) {
        SCOPED_TRACE(c.Libelle);
        EXPECT_FALSE(MessageDuRefus(c.Appel).empty());
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(importees->NombreArticles(), 2u);

    s->Supprimer(libre);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    EXPECT_FALSE(importees->Existe(libre));
    EXPECT_EQ(B.Base()->XiDiscipline()->GetArticleExistant(liee)->Contenu().NumeroDisciplineGEP, 0u);
    EXPECT_FALSE(B.Base()->EnTransaction());

    const std::string copie = B.Dossier.Chemin + "/copie.tlx";
    std::filesystem::copy_file(B.Dossier.Chemin + "/ecole.tlx", copie);
    TCoupleBrvEssai relue;
    relue.Lire(FromUtf8(copie));
    const uint32_t d = relue.BaseXi->XiDiscipline()->NumeroDeIdent(B.Base()->XiDiscipline()->IdentDeNumero(liee));
    ASSERT_NE(d, 0u);
    EXPECT_EQ(relue.BaseXi->XiDiscipline()->GetArticleExistant(d)->Contenu().NumeroDisciplineGEP, 0u);
    EXPECT_EQ(relue.BaseXi->XiDisciplineGEP()->NumeroDeIdent(identLibre), 0u);
    EXPECT_EQ(relue.BaseXi->XiDisciplineGEP()->NombreArticles(), 1u);
}

TEST_F(ServicesFilieresPonderationsServeur,
       ADisciplinesForecastClassStructuresLoseItThroughTheirServiceInOneReplayedCommit) {
    TServiceInvocable::Creer<TServiceStructureClassePrev>(B.Liste.get(), B.Base());
    uint32_t discipline = 0;
    B.Service<IServiceDiscipline>()->Creer(u"HG", u"Histoire-géographie", discipline);
    TypeStructureClassePrev structure{};
    B.Base()->XiStructureClassePrev()->RemplirArticleDefaut(structure);
    structure.NumeroDiscipline = discipline;
    const uint32_t prevue = B.Base()->XiStructureClassePrev()->CreerArticle(structure);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);

    Distant<IServiceDiscipline>(auteur)->Supprimer(discipline);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    EXPECT_FALSE(B.Base()->XiDiscipline()->Existe(discipline));
    EXPECT_EQ(B.Base()->XiStructureClassePrev()->GetArticleExistant(prevue)->Contenu().NumeroDiscipline, 0u);
    EXPECT_FALSE(B.Base()->EnTransaction());

    const std::string copie = B.Dossier.Chemin + "/copie.tlx";
    std::filesystem::copy_file(B.Dossier.Chemin + "/ecole.tlx", copie);
    TCoupleBrvEssai relue;
    relue.Lire(FromUtf8(copie));
    const uint32_t n = relue.BaseXi->XiStructureClassePrev()->NumeroDeIdent(
        B.Base()->XiStructureClassePrev()->IdentDeNumero(prevue));
    ASSERT_NE(n, 0u);
    EXPECT_EQ(relue.BaseXi->XiStructureClassePrev()->GetArticleExistant(n)->Contenu().NumeroDiscipline, 0u);
    EXPECT_EQ(relue.BaseXi->XiDiscipline()->NombreArticles(), B.Base()->XiDiscipline()->NombreArticles());
}

// An option rewritten whole by a client keeps its own ident whatever the record carries, in one
// commit that a copy of the base file replays; an unknown option is refused with nothing written.
TEST_F(ServicesFilieresPonderationsServeur, AnOptionRewrittenWholeKeepsItsOwnIdent) {
    uint32_t option = 0;
    B.Service<IServiceOption>()->Creer(u"Latin", u"Grec", u"", option);
    const uint32_t ident = B.Base()->XiOption()->IdentDeNumero(option);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceOption> options = Distant<IServiceOption>(auteur, true);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);

    TypeOption o{ident + 1000, u"Latin", u"Grec", u"Théâtre"};
    options->Modifier(option, o);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    const TypeOption apres = B.Base()->XiOption()->GetArticleExistant(option)->Contenu();
    EXPECT_EQ(apres.Ident, ident);
    EXPECT_EQ(apres.Option3, u"Théâtre");
    const auto relue = Relue("options");
    const uint32_t relu = relue->BaseXi->XiOption()->NumeroDeIdent(ident);
    ASSERT_NE(relu, 0u);
    EXPECT_EQ(relue->BaseXi->XiOption()->GetArticleExistant(relu)->Contenu().Option3, u"Théâtre");

    const auto taille = TailleBase();
    EXPECT_FALSE(MessageDuRefus([&] { options->Modifier(999999, o); }).empty());
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), vues + 1);
    EXPECT_EQ(TailleBase(), taille);
}
