// Companies and their offers behind the data server, called by logged-in clients over real
// loopback connections: a company given an address, trades and a head office, an offer whose
// topic its internships follow, and the company deleted with what depends on it, each one commit
// the other logged-in client receives and a copy of the base file replays; refusals come back
// decoded with the base unchanged.

#include "services/companies/tests/EntreprisesEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/internships/TableBrv_FonctionEntreprise.h"
#include "tables/internships/TableBrv_MaitreDeStage.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/references/TableBrv_CompagnieAssurance.h"
#include "tables/references/TableBrv_Coordonnees.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;

class EntreprisesServeur : public essai_services::TServeurBaseEssai<TBaseEntreprisesEssai> {
protected:
    void SetUp() override {
        essai_services::TServeurBaseEssai<TBaseEntreprisesEssai>::SetUp();
        Auteur = &NouveauClient();
        Autre = &NouveauClient();
        ASSERT_EQ(Auteur->SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
        ASSERT_EQ(Autre->SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
        essaitcp::Traiter(50);
        Vues = Notifications(*Autre);
    }
    // One commit more has reached the other client, and no second one.
    void UnCommit(const char* AQuoi) {
        EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(*Autre) == Vues + 1; })) << AQuoi;
        essaitcp::Traiter(20);
        EXPECT_EQ(Notifications(*Autre), Vues + 1) << AQuoi;
        Vues = Notifications(*Autre);
    }
    // The rows the fixture writes straight to the tables commit too: counted once arrived.
    void RangeesDirectes() {
        essaitcp::Traiter(100);
        Vues = Notifications(*Autre);
    }

    TClientServeurEssai* Auteur = nullptr;
    TClientServeurEssai* Autre = nullptr;
    size_t Vues = 0;
};

TEST_F(EntreprisesServeur, ACompanyItsOfferAndItsDeletionAreOneCommitEachAndReplayed) {
    TBaseXiBrv* b = B.Base();
    ComPtr<IServiceEntreprise> entreprises = Distant<IServiceEntreprise>(*Auteur);
    ComPtr<IServiceOffreDeStage> offres = Distant<IServiceOffreDeStage>(*Auteur);

    uint32_t durand = 0;
    entreprises->Creer(u"Durand SA", durand);
    UnCommit("a company");
    ASSERT_TRUE(b->XiEntreprise()->Existe(durand));
    entreprises->ModifierAdresse1(durand, u"1 rue Haute");
    UnCommit("its address, made");
    entreprises->ModifierEMail(durand, u"contact@durand.example");
    UnCommit("its e-mail, in the same address");
    entreprises->ModifierMetiers(durand, std::vector<uint32_t>{B.Soudeur, 0, B.Cuisinier});
    UnCommit("its trades");
    EXPECT_EQ(B.MetiersDe(durand), (std::vector<uint32_t>{B.Soudeur, B.Cuisinier}));
    entreprises->ModifierSiegeSocial(durand, B.Siege);
    UnCommit("its head office");

    uint32_t offre = 0;
    offres->Creer(durand, B.Genre, B.Sujet, offre);
    UnCommit("an offer");
    const std::vector<uint32_t> stages = {B.StageDeLOffre(offre), B.StageDeLOffre(offre), B.StageDeLOffre(offre)};
    const uint32_t vente = B.Creer(*b->XiSujetDeStage(), TypeSujetDeStage{0, u"Vente"});
    RangeesDirectes();
    offres->ModifierSujetDeStage(offre, vente);
    UnCommit("the offer's topic, with its three internships");
    EXPECT_EQ(B.SujetsDesStages(stages), (std::vector<uint32_t>{vente, vente, vente}));

    {
        auto relue = Relue("copie-entreprise.tlx");
        TBaseXiBrv* r = relue->BaseXi.get();
        const uint32_t e = r->XiEntreprise()->NumeroDeIdent(b->XiEntreprise()->IdentDeNumero(durand));
        ASSERT_NE(e, 0u);
        TypeEntreprise lue{};
        r->XiEntreprise()->LireArticle(e, lue);
        EXPECT_EQ(lue.RaisonSociale, String(u"Durand SA"));
        EXPECT_EQ(r->XiSiegeSocial()->IdentDeNumero(lue.NumeroSiegeSocial), b->XiSiegeSocial()->IdentDeNumero(B.Siege));
        TypeCoordonnees c{};
        r->XiCoordonnees()->LireArticle(lue.NumeroCoordonnees, c);
        EXPECT_EQ(c.Adresse1, String(u"1 rue Haute"));
        EXPECT_EQ(c.Email, String(u"contact@durand.example"));
        EXPECT_EQ(r->XiRelationEntrepriseMetier()->MetiersDeLEntreprise(e).size(), 2u);
        const uint32_t o = r->XiOffreDeStage()->NumeroDeIdent(b->XiOffreDeStage()->IdentDeNumero(offre));
        EXPECT_EQ(r->XiStage()->StagesDeLOffre(o).size(), 3u);
        for (uint32_t s : r->XiStage()->StagesDeLOffre(o)) {
            TypeStage lu{};
            r->XiStage()->LireArticle(s, lu);
            EXPECT_EQ(r->XiSujetDeStage()->IdentDeNumero(lu.NumeroSujetDeStage), b->XiSujetDeStage()->IdentDeNumero(vente));
        }
    }

    const uint32_t tuteur = B.TuteurDe(durand, u"Lenoir");
    const uint32_t adresse = B.LireEntreprise(durand).NumeroCoordonnees;
    const uint32_t identDurand = b->XiEntreprise()->IdentDeNumero(durand);
    const uint32_t identTuteur = b->XiMaitreDeStage()->IdentDeNumero(tuteur);
    RangeesDirectes();
    entreprises->Supprimer(durand);
    UnCommit("the company deleted with its offer, internships, tutor, trades and address");
    EXPECT_FALSE(b->XiEntreprise()->Existe(durand));
    EXPECT_FALSE(b->XiOffreDeStage()->Existe(offre));
    for (uint32_t s : stages) EXPECT_FALSE(b->XiStage()->Existe(s));
    EXPECT_FALSE(b->XiMaitreDeStage()->Existe(tuteur));
    EXPECT_FALSE(b->XiCoordonnees()->Existe(adresse));
    EXPECT_TRUE(B.MetiersDe(durand).empty());
    EXPECT_TRUE(b->XiSiegeSocial()->Existe(B.Siege));

    auto relue = Relue("copie-entreprise-supprimee.tlx");
    TBaseXiBrv* r = relue->BaseXi.get();
    EXPECT_EQ(r->XiEntreprise()->NumeroDeIdent(identDurand), 0u);
    EXPECT_EQ(r->XiOffreDeStage()->NombreArticles(), b->XiOffreDeStage()->NombreArticles());
    EXPECT_EQ(r->XiStage()->NombreArticles(), b->XiStage()->NombreArticles());
    EXPECT_EQ(r->XiMaitreDeStage()->NumeroDeIdent(identTuteur), 0u);
    EXPECT_EQ(r->XiRelationEntrepriseMetier()->NombreArticles(), b->XiRelationEntrepriseMetier()->NombreArticles());
    EXPECT_EQ(r->XiCoordonnees()->NombreArticles(), b->XiCoordonnees()->NombreArticles());
}

TEST_F(EntreprisesServeur, TradesDomainsHeadOfficesAndTopicsReachTheCompaniesInOneCommitEach) {
    TBaseXiBrv* b = B.Base();
    ComPtr<IServiceEntreprise> entreprises = Distant<IServiceEntreprise>(*Auteur);
    entreprises->ModifierMetiers(B.Entreprise, std::vector<uint32_t>{B.Soudeur, B.Vendeur});
    UnCommit("trades");
    entreprises->ModifierDomaineProfessionnel(B.Entreprise, B.Industrie);
    UnCommit("a domain");
    uint32_t plombier = 0, commerce = 0;
    Distant<IServiceMetier>(*Auteur)->Creer(u"Plombier", plombier);
    UnCommit("a trade made");
    Distant<IServiceDomaineProfessionnel>(*Auteur)->Creer(u"Commerce", commerce);
    UnCommit("a domain made");
    Distant<IServiceMetier>(*Autre)->Supprimer(B.Soudeur);
    UnCommit("a trade deleted with its link");
    EXPECT_EQ(B.MetiersDe(B.Entreprise), std::vector<uint32_t>{B.Vendeur});
    Distant<IServiceDomaineProfessionnel>(*Autre)->Supprimer(B.Industrie);
    UnCommit("a domain deleted, its company left without");
    EXPECT_EQ(B.LireEntreprise(B.Entreprise).NumeroDomaineProfessionnel, 0u);
    EXPECT_TRUE(b->XiMetier()->Existe(plombier) && b->XiDomaineProfessionnel()->Existe(commerce));

    entreprises->ModifierSiegeSocial(B.Entreprise, B.Siege);
    UnCommit("a head office");
    Distant<IServiceSiegeSocial>(*Autre)->Supprimer(B.Siege);
    UnCommit("the head office deleted, its company left without");
    EXPECT_FALSE(b->XiSiegeSocial()->Existe(B.Siege));
    EXPECT_EQ(B.LireEntreprise(B.Entreprise).NumeroSiegeSocial, 0u);
    uint32_t offre = 0;
    Distant<IServiceOffreDeStage>(*Auteur)->Creer(B.Entreprise, B.Genre, B.Sujet, offre);
    UnCommit("an offer");
    Distant<IServiceSujetDeStage>(*Autre)->Supprimer(B.Sujet);
    UnCommit("its topic deleted with it");
    EXPECT_FALSE(b->XiOffreDeStage()->Existe(offre));
}

TEST_F(EntreprisesServeur, RefusalsComeBackDecodedAndChangeNothing) {
    TBaseXiBrv* b = B.Base();
    TClientServeurEssai& lecteur = NouveauClient();
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ComPtr<IServiceEntreprise> entreprises = Distant<IServiceEntreprise>(*Auteur);
    ComPtr<IServiceEntreprise> brut = Distant<IServiceEntreprise>(*Auteur, true);
    ComPtr<IServiceOffreDeStage> offres = Distant<IServiceOffreDeStage>(*Auteur);
    entreprises->ModifierMetiers(B.Entreprise, std::vector<uint32_t>{B.Vendeur});
    UnCommit("a first trade");
    uint32_t offre = 0;
    offres->Creer(B.Entreprise, B.Genre, B.Sujet, offre);
    UnCommit("an offer");
    const uint32_t identOffre = b->XiOffreDeStage()->IdentDeNumero(offre);
    Distant<IServiceOffreDeStage>(*Autre)->Supprimer(offre);
    UnCommit("the offer deleted by another client");
    essaitcp::Traiter(50);
    Vues = Notifications(*Autre);

    const uintmax_t taille = TailleBase();
    const size_t nbEntreprises = b->XiEntreprise()->NombreArticles(), nbOffres = b->XiOffreDeStage()->NombreArticles(),
                 nbLiens = b->XiRelationEntrepriseMetier()->NombreArticles();
    uint32_t refuse = 0;
    const std::pair<const char*, std::function<void()>> cas[] = {
        {"a consulting user", [&] { Distant<IServiceEntreprise>(lecteur)->ModifierRaisonSociale(B.Entreprise, u"Lu"); }},
        {"a trade twice", [&] { entreprises->ModifierMetiers(B.Entreprise, std::vector<uint32_t>{B.Soudeur, B.Soudeur}); }},
        {"an unknown company", [&] { brut->ModifierRaisonSociale(999999, u"?"); }},
        {"an offer of an unknown company",
         [&] {
             Distant<IServiceOffreDeStage>(*Auteur, true)
                 ->Creer(999999, b->XiTypeDeStage()->IdentDeNumero(B.Genre), b->XiSujetDeStage()->IdentDeNumero(B.Sujet),
                         refuse);
         }},
        {"an array option beyond its enumeration",
         [&] {
             brut->SupprimerTableau(std::vector<uint32_t>{b->XiEntreprise()->IdentDeNumero(B.Entreprise)},
                                    TypeOptionOperationTableau(9));
         }},
        {"an offer another client just deleted",
         [&] { Distant<IServiceOffreDeStage>(*Auteur, true)->ModifierCommentaire(identOffre, u"?"); }},
        {"an offer without topic", [&] { offres->Creer(B.Entreprise, B.Genre, 0, refuse); }},
    };
    for (const auto& [libelle, appel] : cas) {
        SCOPED_TRACE(libelle);
        EXPECT_FALSE(MessageDuRefus(appel).empty());
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(*Autre), Vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(b->XiEntreprise()->NombreArticles(), nbEntreprises);
    EXPECT_EQ(b->XiOffreDeStage()->NombreArticles(), nbOffres);
    EXPECT_EQ(b->XiRelationEntrepriseMetier()->NombreArticles(), nbLiens);
    EXPECT_EQ(B.MetiersDe(B.Entreprise), std::vector<uint32_t>{B.Vendeur}) << "the previous trades kept";
    EXPECT_EQ(B.LireEntreprise(B.Entreprise).RaisonSociale, String(u"Acme"));
}

TEST_F(EntreprisesServeur, InsuranceCompaniesAndContactFunctionsAreOneCommitPerOperationAndReplayed) {
    TBaseXiBrv* b = B.Base();
    ComPtr<IServiceCompagnieAssurance> assurances = Distant<IServiceCompagnieAssurance>(*Auteur);
    ComPtr<IServiceFonctionEntreprise> fonctions = Distant<IServiceFonctionEntreprise>(*Auteur);

    uint32_t maaf = 0, macif = 0, axa = 0;
    assurances->Creer(u"Maaf", maaf);
    UnCommit("an insurance company made from its name");
    TypeCompagnieAssurance modele{0, u"Macif"};
    assurances->CreerSurModele(modele, macif);
    UnCommit("an insurance company made from a record");
    assurances->Creer(u"Axx", axa);
    UnCommit("a third one");
    assurances->ModifierNom(axa, u"Axa");
    UnCommit("renamed");
    TypeCompagnieAssurance lue{};
    b->XiCompagnieAssurance()->LireArticle(axa, lue);
    EXPECT_EQ(lue.Nom, String(u"Axa"));

    const uint32_t durand = B.NouvelleEntreprise(u"Durand SA");
    for (uint32_t e : {B.Entreprise, durand}) {
        TypeEntreprise r = B.LireEntreprise(e);
        r.NumeroCompagnieAssurance = maaf;
        b->XiEntreprise()->ModifierArticle(e, r);
    }
    TypeEleve eleve{};
    b->XiEleve()->LireArticle(B.Stevens, eleve);
    eleve.NumeroCompagnieAssurance = maaf;
    b->XiEleve()->ModifierArticle(B.Stevens, eleve);
    RangeesDirectes();
    Distant<IServiceCompagnieAssurance>(*Autre)->Supprimer(maaf);
    UnCommit("deleted, its two companies and its pupil left without");
    EXPECT_FALSE(b->XiCompagnieAssurance()->Existe(maaf));
    EXPECT_EQ(B.LireEntreprise(B.Entreprise).NumeroCompagnieAssurance, 0u);
    EXPECT_EQ(B.LireEntreprise(durand).NumeroCompagnieAssurance, 0u);
    b->XiEleve()->LireArticle(B.Stevens, eleve);
    EXPECT_EQ(eleve.NumeroCompagnieAssurance, 0u);
    assurances->SupprimerTableau(std::vector<uint32_t>{macif, axa}, OOT_AnnulerSiErreur);
    UnCommit("two deleted in one array call");
    EXPECT_EQ(b->XiCompagnieAssurance()->NombreArticles(), 0u);

    uint32_t gerant = 0, tuteur = 0, chef = 0;
    fonctions->Creer(u"Gérant", gerant);
    UnCommit("a function");
    fonctions->Creer(u"Tuteur", tuteur);
    UnCommit("a second function");
    fonctions->Creer(u"Chef", chef);
    UnCommit("a third function");
    fonctions->ModifierNom(chef, u"Chef d'atelier");
    UnCommit("a function renamed");
    fonctions->Supprimer(gerant);
    UnCommit("a function deleted");
    fonctions->SupprimerTableau(std::vector<uint32_t>{tuteur}, OOT_AnnulerSiErreur);
    UnCommit("a function deleted in an array call");
    EXPECT_FALSE(b->XiFonctionEntreprise()->Existe(gerant) || b->XiFonctionEntreprise()->Existe(tuteur));

    auto relue = Relue("copie-listes-entreprises.tlx");
    TBaseXiBrv* r = relue->BaseXi.get();
    EXPECT_EQ(r->XiCompagnieAssurance()->NombreArticles(), 0u);
    const uint32_t e = r->XiEntreprise()->NumeroDeIdent(b->XiEntreprise()->IdentDeNumero(durand));
    ASSERT_NE(e, 0u);
    TypeEntreprise relueDurand{};
    r->XiEntreprise()->LireArticle(e, relueDurand);
    EXPECT_EQ(relueDurand.NumeroCompagnieAssurance, 0u);
    ASSERT_EQ(r->XiFonctionEntreprise()->NombreArticles(), 1u);
    TypeFonctionEntreprise f{};
    r->XiFonctionEntreprise()->LireArticle(r->XiFonctionEntreprise()->NumeroDeIdent(b->XiFonctionEntreprise()->IdentDeNumero(chef)), f);
    EXPECT_EQ(f.Nom, String(u"Chef d'atelier"));
}

TEST_F(EntreprisesServeur, InsuranceCompanyAndFunctionRefusalsChangeNothing) {
    TBaseXiBrv* b = B.Base();
    TClientServeurEssai& lecteur = NouveauClient();
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ComPtr<IServiceCompagnieAssurance> assurances = Distant<IServiceCompagnieAssurance>(*Auteur);
    ComPtr<IServiceCompagnieAssurance> assurancesBrut = Distant<IServiceCompagnieAssurance>(*Auteur, true);
    ComPtr<IServiceFonctionEntreprise> fonctions = Distant<IServiceFonctionEntreprise>(*Auteur);
    ComPtr<IServiceFonctionEntreprise> fonctionsBrut = Distant<IServiceFonctionEntreprise>(*Auteur, true);
    uint32_t maaf = 0, macif = 0, gerant = 0, tuteur = 0;
    assurances->Creer(u"Maaf", maaf);
    assurances->Creer(u"Macif", macif);
    fonctions->Creer(u"Gérant", gerant);
    fonctions->Creer(u"Tuteur", tuteur);
    // Macif covers a company and the head office; the tutor holds the function "Tuteur".
    TypeEntreprise entreprise = B.LireEntreprise(B.Entreprise);
    entreprise.NumeroCompagnieAssurance = macif;
    b->XiEntreprise()->ModifierArticle(B.Entreprise, entreprise);
    TypeSiegeSocial siege{};
    b->XiSiegeSocial()->LireArticle(B.Siege, siege);
    siege.NumeroCompagnieAssurance = macif;
    b->XiSiegeSocial()->ModifierArticle(B.Siege, siege);
    TypeMaitreDeStage maitre{};
    b->XiMaitreDeStage()->LireArticle(B.Maitre, maitre);
    maitre.NumeroFonctionEntreprise = tuteur;
    b->XiMaitreDeStage()->ModifierArticle(B.Maitre, maitre);
    RangeesDirectes();

    const uintmax_t taille = TailleBase();
    const size_t nbAssurances = b->XiCompagnieAssurance()->NombreArticles(),
                 nbFonctions = b->XiFonctionEntreprise()->NombreArticles();
    const uint32_t identMaaf = b->XiCompagnieAssurance()->IdentDeNumero(maaf);
    uint32_t refuse = 0;
    const std::pair<const char*, std::function<void()>> cas[] = {
        {"a consulting user creating an insurance company",
         [&] { Distant<IServiceCompagnieAssurance>(lecteur)->Creer(u"Axa", refuse); }},
        {"a consulting user renaming a function",
         [&] { Distant<IServiceFonctionEntreprise>(lecteur)->ModifierNom(gerant, u"Lu"); }},
        {"an insurance company named like another", [&] { assurances->Creer(u"Maaf", refuse); }},
        {"an insurance company renamed like another", [&] { assurances->ModifierNom(macif, u"Maaf"); }},
        {"a function named like another", [&] { fonctions->Creer(u"Tuteur", refuse); }},
        {"a function renamed like another", [&] { fonctions->ModifierNom(gerant, u"Tuteur"); }},
        {"an unknown insurance company renamed", [&] { assurancesBrut->ModifierNom(999999, u"?"); }},
        {"an unknown insurance company deleted", [&] { assurancesBrut->Supprimer(999999); }},
        {"an unknown function deleted", [&] { fonctionsBrut->Supprimer(999999); }},
        {"an insurance company a head office still names, its company kept",
         [&] { assurances->Supprimer(macif); }},
        {"a function a tutor holds", [&] { fonctions->Supprimer(tuteur); }},
        {"an array stopping at an unknown insurance company",
         [&] { assurancesBrut->SupprimerTableau(std::vector<uint32_t>{identMaaf, 999999}, OOT_AnnulerSiErreur); }},
    };
    for (const auto& [libelle, appel] : cas) {
        SCOPED_TRACE(libelle);
        EXPECT_FALSE(MessageDuRefus(appel).empty());
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(*Autre), Vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(b->XiCompagnieAssurance()->NombreArticles(), nbAssurances);
    EXPECT_EQ(b->XiFonctionEntreprise()->NombreArticles(), nbFonctions);
    EXPECT_EQ(B.LireEntreprise(B.Entreprise).NumeroCompagnieAssurance, macif) << "the company's clearing undone";
    TypeFonctionEntreprise f{};
    b->XiFonctionEntreprise()->LireArticle(gerant, f);
    EXPECT_EQ(f.Nom, String(u"Gérant"));
}

} // namespace

// A second site entered as a copy of a company's record, or a head office's, would share its
// address record: the one's new address would be the other's, and the one's deletion would be
// refused. Such a record is refused with nothing written; a copy without address makes its own.
TEST_F(EntreprisesServeur, ACopyOfACompanyOrHeadOfficeNeverSharesItsAddress) {
    TBaseXiBrv* b = B.Base();
    ComPtr<IServiceEntreprise> entreprises = Distant<IServiceEntreprise>(*Auteur);
    ComPtr<IServiceSiegeSocial> sieges = Distant<IServiceSiegeSocial>(*Auteur);
    uint32_t durand = 0, autre = 0;
    entreprises->Creer(u"Durand SA", durand);
    UnCommit("a company");
    entreprises->ModifierAdresse1(durand, u"1 rue Haute");
    UnCommit("its address");
    entreprises->Creer(u"Dupont & Fils", autre);
    UnCommit("another company");
    TypeCoordonnees c{};
    b->XiCoordonnees()->RemplirArticleDefaut(c);
    c.Adresse1 = u"3 place d'Armes";
    sieges->ModifierCoordonnees(B.Siege, c);
    UnCommit("the head office's coordinates");
    TypeEntreprise modele{};
    b->XiEntreprise()->LireArticle(durand, modele);
    modele.RaisonSociale = u"Durand SA – site de Lyon";
    TypeSiegeSocial siege{};
    b->XiSiegeSocial()->LireArticle(B.Siege, siege);
    siege.Nom = u"Siège de Lyon";

    const uintmax_t taille = TailleBase();
    const size_t entreprisesAvant = b->XiEntreprise()->NombreArticles();
    const size_t siegesAvant = b->XiSiegeSocial()->NombreArticles();
    const struct {
        const char* Libelle;
        std::function<void()> Appel;
    } refus[] = {
        {"a company made from another's record", [&] { uint32_t n; entreprises->CreerSurModele(modele, n); }},
        {"a company rewritten with another's address", [&] { entreprises->Modifier(autre, modele); }},
        {"a head office made from another's record", [&] { uint32_t n; sieges->CreerSurModele(siege, n); }},
        {"a company's address given to a head office", [&] {
             TypeSiegeSocial s = siege;
             s.NumeroCoordonnees = modele.NumeroCoordonnees;
             sieges->ModifierSurModele(B.Siege, s);
         }},
    };
    for (const auto& r : refus) {
        SCOPED_TRACE(r.Libelle);
        EXPECT_EQ(MessageDuRefus(r.Appel), u"Modification impossible");
    }
    essaitcp::Traiter(30);
    EXPECT_EQ(Notifications(*Autre), Vues);
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(b->XiEntreprise()->NombreArticles(), entreprisesAvant);
    EXPECT_EQ(b->XiSiegeSocial()->NombreArticles(), siegesAvant);

    // Without the address, the copy is made and its address is its own.
    modele.NumeroCoordonnees = 0;
    uint32_t lyon = 0;
    entreprises->CreerSurModele(modele, lyon);
    UnCommit("the copy without address");
    entreprises->ModifierAdresse1(lyon, u"9 quai de Saône");
    UnCommit("the copy's own address");
    TypeEntreprise lue{};
    b->XiEntreprise()->LireArticle(durand, lue);
    TypeCoordonnees adresse{};
    b->XiCoordonnees()->LireArticle(lue.NumeroCoordonnees, adresse);
    EXPECT_EQ(adresse.Adresse1, u"1 rue Haute");
    // A whole record keeping the company's own address is written.
    lue.Commentaire = u"Accueille deux stagiaires";
    entreprises->Modifier(durand, lue);
    UnCommit("the company rewritten with its own address");
    entreprises->Supprimer(lyon);
    UnCommit("the copy deleted");
    EXPECT_TRUE(b->XiCoordonnees()->Existe(lue.NumeroCoordonnees));
}
