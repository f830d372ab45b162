// The companies, their offers, trades and professional domains in process: the address kept in a
// record made on first use, the trades replaced as a set, the head office forwarded, the deletion
// with what depends on the company, the offers' topic passed to their internships, the array
// forms' answers, and the getters that answer nil for a service the base does not serve.

#include "data/persistence/ResultatBase.h"
#include "services/companies/tests/EntreprisesEssai.h"
#include "tables/internships/TableBrv_RelationStageMaitreDeStage.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "transport/invocation/ListeProxiesServices.h"

#include <functional>
#include <memory>
#include <gtest/gtest.h>

namespace {

class ServicesEntreprises : public ::testing::Test {
protected:
    TBaseEntreprisesEssai B;
    ComPtr<IServiceEntreprise> Entreprises = B.Service<IServiceEntreprise>();
    ComPtr<IServiceOffreDeStage> Offres = B.Service<IServiceOffreDeStage>();
    uint32_t Durand = B.NouvelleEntreprise(u"Durand SA");

    size_t NombreAdresses() const { return B.Base()->XiCoordonnees()->NombreArticles(); }
    static std::vector<uint32_t> EnErreur(IResultat* AResultat) {
        std::vector<uint32_t> r;
        Supports<IResultatOperationTableau>(ComPtr<IResultat>(AResultat))->NumerosEnErreur(r);
        return r;
    }
};

TEST_F(ServicesEntreprises, AddressSettersMakeTheRecordOnceThenChangeIt) {
    const size_t avant = NombreAdresses();
    Entreprises->ModifierAdresse1(Durand, u"1 rue Haute");
    const uint32_t adresse = B.LireEntreprise(Durand).NumeroCoordonnees;
    ASSERT_NE(adresse, 0u);
    TypeCoordonnees attendue{};
    B.Base()->XiCoordonnees()->RemplirArticleDefaut(attendue);
    TypeCoordonnees faite = B.Coordonnees(adresse);
    EXPECT_EQ(faite.Adresse1, String(u"1 rue Haute"));
    EXPECT_EQ(faite.Adresse2, attendue.Adresse2);
    EXPECT_EQ(faite.EmailAutorise, attendue.EmailAutorise) << "the defaults elsewhere";
    EXPECT_EQ(NombreAdresses(), avant + 1);

    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
        std::function<bool(const TypeCoordonnees&)> Fait;
    };
    const Cas cas[] = {
        {"a second first line", [&] { Entreprises->ModifierAdresse1(Durand, u"2 rue Basse"); },
         [](const TypeCoordonnees& c) { return c.Adresse1 == u"2 rue Basse"; }},
        {"the town", [&] { Entreprises->ModifierCodePostal(Durand, u"69000"); },
         [](const TypeCoordonnees& c) { return c.CodePostal == u"69000"; }},
        {"the mobile", [&] { Entreprises->ModifierTelMobile(Durand, TypeTelephonePortable{u"+33", u"600000000"}); },
         [](const TypeCoordonnees& c) { return c.TelephonePortable.Numero == u"600000000"; }},
        {"the fax, in the other telephone", [&] { Entreprises->ModifierFax(Durand, u"0400000000"); },
         [](const TypeCoordonnees& c) { return c.AutreTelephone == u"0400000000"; }},
        {"the e-mail", [&] { Entreprises->ModifierEMail(Durand, u"contact@durand.example"); },
         [](const TypeCoordonnees& c) { return c.Email == u"contact@durand.example"; }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        c.Appel();
        EXPECT_EQ(B.LireEntreprise(Durand).NumeroCoordonnees, adresse);
        EXPECT_TRUE(c.Fait(B.Coordonnees(adresse)));
        EXPECT_EQ(NombreAdresses(), avant + 1) << "no second record";
    }

    const uint32_t autre = B.NouvelleEntreprise(u"Martin");
    Entreprises->ModifierEMail(autre, u"m@martin.example");
    const TypeCoordonnees m = B.Coordonnees(B.LireEntreprise(autre).NumeroCoordonnees);
    EXPECT_EQ(m.Email, String(u"m@martin.example"));
    EXPECT_EQ(m.EmailAutorise, attendue.EmailAutorise);
}

TEST_F(ServicesEntreprises, AMissingCompanyIsRefusedExceptByTheMobileSetter) {
    const uint32_t absente = Durand + 1000;
    const size_t adresses = NombreAdresses();
    EXPECT_NO_THROW(Entreprises->ModifierTelMobile(absente, TypeTelephonePortable{u"+33", u"6"}));
    const std::pair<const char*, std::function<void()>> cas[] = {
        {"the fixed telephone", [&] { Entreprises->ModifierTelFixe(absente, u"01"); }},
        {"the name", [&] { Entreprises->ModifierRaisonSociale(absente, u"?"); }},
        {"the whole record", [&] { TypeEntreprise e = B.LireEntreprise(Durand); Entreprises->Modifier(absente, e); }},
        {"the trades", [&] { Entreprises->ModifierMetiers(absente, std::vector<uint32_t>{B.Soudeur}); }},
        {"the head office's address", [&] { Entreprises->ModifierCoordonneesSiegeSocial(absente, TypeCoordonnees{}); }},
        {"the deletion", [&] { Entreprises->Supprimer(absente); }},
    };
    for (const auto& [libelle, appel] : cas) {
        SCOPED_TRACE(libelle);
        EXPECT_THROW(appel(), EExceptionArticleInexistant);
    }
    EXPECT_EQ(NombreAdresses(), adresses);
    EXPECT_TRUE(B.MetiersDe(absente).empty());
}

TEST_F(ServicesEntreprises, TradesAreReplacedAsASetAndATradeTwiceChangesNothing) {
    Entreprises->ModifierMetiers(Durand, std::vector<uint32_t>{B.Cuisinier});
    Entreprises->ModifierMetiers(Durand, std::vector<uint32_t>{B.Soudeur, 0, B.Vendeur});
    EXPECT_EQ(B.MetiersDe(Durand), (std::vector<uint32_t>{B.Soudeur, B.Vendeur}));
    const size_t liens = B.Base()->XiRelationEntrepriseMetier()->NombreArticles();
    EXPECT_ANY_THROW(Entreprises->ModifierMetiers(Durand, std::vector<uint32_t>{B.Cuisinier, B.Cuisinier}));
    EXPECT_EQ(B.MetiersDe(Durand), (std::vector<uint32_t>{B.Soudeur, B.Vendeur})) << "rolled back whole";
    EXPECT_EQ(B.Base()->XiRelationEntrepriseMetier()->NombreArticles(), liens);

    const uint32_t martin = B.NouvelleEntreprise(u"Martin");
    const std::vector<uint32_t> deux = {Durand, martin}, doublon = {B.Cuisinier, B.Cuisinier};
    ComPtr<IResultat> r = Entreprises->ModifierMetiersTableau(deux, doublon, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_EQ(EnErreur(r.get()), deux);
    EXPECT_EQ(B.MetiersDe(Durand), (std::vector<uint32_t>{B.Soudeur, B.Vendeur})) << "each company rolled back";
    EXPECT_EQ(Entreprises->ModifierMetiersTableau(deux, std::vector<uint32_t>{B.Cuisinier}, OOT_ContinuerSiErreur).get(),
              nullptr);
    EXPECT_EQ(B.MetiersDe(Durand), std::vector<uint32_t>{B.Cuisinier});
    EXPECT_EQ(B.MetiersDe(martin), std::vector<uint32_t>{B.Cuisinier});
    Entreprises->ModifierMetiers(Durand, std::vector<uint32_t>{});
    EXPECT_TRUE(B.MetiersDe(Durand).empty());
}

TEST_F(ServicesEntreprises, HeadOfficeAndLodging) {
    Entreprises->ModifierSiegeSocial(Durand, B.Siege);
    EXPECT_EQ(B.LireEntreprise(Durand).NumeroSiegeSocial, B.Siege);
    EXPECT_THROW(Entreprises->ModifierSiegeSocial(Durand, B.Siege + 1000), EExceptionArticleInexistant);
    EXPECT_EQ(B.LireEntreprise(Durand).NumeroSiegeSocial, B.Siege);

    TypeCoordonnees c{};
    c.Adresse1 = u"10 place du Siège";
    Entreprises->ModifierCoordonneesSiegeSocial(Durand, c);
    TypeSiegeSocial s{};
    B.Base()->XiSiegeSocial()->LireArticle(B.Siege, s);
    ASSERT_NE(s.NumeroCoordonnees, 0u) << "forwarded to the head office";
    EXPECT_EQ(B.Coordonnees(s.NumeroCoordonnees).Adresse1, String(u"10 place du Siège"));

    Entreprises->ModifierSiegeSocial(Durand, 0);
    EXPECT_EQ(B.LireEntreprise(Durand).NumeroSiegeSocial, 0u);
    const size_t sieges = B.Base()->XiSiegeSocial()->NombreArticles(), adresses = NombreAdresses();
    TypeSiegeSocial autre = s;
    autre.Nom = u"Ailleurs";
    EXPECT_NO_THROW(Entreprises->ModifierCoordonneesSiegeSocial(Durand, c));
    EXPECT_NO_THROW(Entreprises->ModifierSiegeSocialSurModele(Durand, autre));
    B.Base()->XiSiegeSocial()->LireArticle(B.Siege, s);
    EXPECT_EQ(s.Nom, String(u"Siège Durand")) << "without a head office nothing is forwarded";
    EXPECT_EQ(B.Base()->XiSiegeSocial()->NombreArticles(), sieges);
    EXPECT_EQ(NombreAdresses(), adresses);

    const bool h = B.LireEntreprise(Durand).Hebergement;
    Entreprises->InverserHebergement(Durand);
    EXPECT_EQ(B.LireEntreprise(Durand).Hebergement, !h);
    Entreprises->InverserHebergement(Durand);
    EXPECT_EQ(B.LireEntreprise(Durand).Hebergement, h);
}

TEST_F(ServicesEntreprises, DeletingACompanyTakesWhatDependsOnItAndLeavesItsHeadOffice) {
    TBaseXiBrv* b = B.Base();
    Entreprises->ModifierAdresse1(Durand, u"1 rue Haute");
    Entreprises->ModifierMetiers(Durand, std::vector<uint32_t>{B.Soudeur, B.Vendeur});
    Entreprises->ModifierSiegeSocial(Durand, B.Siege);
    Entreprises->ModifierDomaineProfessionnel(Durand, B.Industrie);
    uint32_t offre = 0;
    Offres->Creer(Durand, B.Genre, B.Sujet, offre);
    const uint32_t stage = B.StageDeLOffre(offre);
    const uint32_t tuteur = B.TuteurDe(Durand, u"Lenoir");
    uint32_t lienTuteur = 0;
    B.Service<IServiceRelationStageMaitreDeStage>()->Creer(stage, tuteur, lienTuteur);
    const uint32_t adresse = B.LireEntreprise(Durand).NumeroCoordonnees;
    const size_t liens = B.Base()->XiRelationEntrepriseMetier()->NombreArticles();

    Entreprises->Supprimer(Durand);
    EXPECT_FALSE(b->XiEntreprise()->Existe(Durand));
    EXPECT_FALSE(b->XiOffreDeStage()->Existe(offre));
    EXPECT_FALSE(b->XiStage()->Existe(stage));
    EXPECT_FALSE(b->XiRelationStageMaitreDeStage()->Existe(lienTuteur));
    EXPECT_FALSE(b->XiMaitreDeStage()->Existe(tuteur));
    EXPECT_TRUE(B.MetiersDe(Durand).empty());
    EXPECT_EQ(b->XiRelationEntrepriseMetier()->NombreArticles(), liens - 2);
    EXPECT_FALSE(b->XiCoordonnees()->Existe(adresse));
    EXPECT_TRUE(b->XiSiegeSocial()->Existe(B.Siege));
    EXPECT_TRUE(b->XiDomaineProfessionnel()->Existe(B.Industrie));
    EXPECT_TRUE(b->XiMaitreDeStage()->Existe(B.Maitre)) << "another company's tutor stays";
}

TEST_F(ServicesEntreprises, ArrayDeletionIsOneTransactionOnlyWhenAskedToStopAtTheFirstError) {
    const uint32_t martin = B.NouvelleEntreprise(u"Martin");
    const uint32_t absente = martin + 1000;
    const std::vector<uint32_t> deux = {Durand, absente};
    EXPECT_THROW(Entreprises->SupprimerTableau(deux, OOT_AnnulerSiErreur), EResultat);
    EXPECT_TRUE(B.Base()->XiEntreprise()->Existe(Durand)) << "the first deletion rolled back with the second";

    ComPtr<IResultat> r = Entreprises->SupprimerTableau(deux, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_EQ(EnErreur(r.get()), std::vector<uint32_t>{absente});
    EXPECT_FALSE(B.Base()->XiEntreprise()->Existe(Durand));
    EXPECT_TRUE(B.Base()->XiEntreprise()->Existe(martin));
}

// The array forms' answers, on the professional domain of companies.
TEST_F(ServicesEntreprises, ArrayFormsAnswerByOption) {
    const uint32_t martin = B.NouvelleEntreprise(u"Martin"), petit = B.NouvelleEntreprise(u"Petit");
    const uint32_t absente = petit + 1000;
    auto domaine = [&](uint32_t e) { return B.LireEntreprise(e).NumeroDomaineProfessionnel; };
    const std::vector<uint32_t> melange = {Durand, absente, martin}, bons = {Durand, martin}, vide;

    ComPtr<IResultat> r = Entreprises->ModifierDomaineProfessionnelTableau(melange, B.Industrie, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->NombreResultats(), 1);
    EXPECT_EQ(EnErreur(r.get()), std::vector<uint32_t>{absente});
    EXPECT_EQ(domaine(Durand), B.Industrie);
    EXPECT_EQ(domaine(martin), B.Industrie) << "the element after the failure is done";

    const std::vector<uint32_t> arret = {petit, absente, Durand};
    Entreprises->ModifierDomaineProfessionnel(Durand, 0);
    EXPECT_THROW(Entreprises->ModifierDomaineProfessionnelTableau(arret, B.Industrie, OOT_AnnulerSiErreur), EResultat);
    EXPECT_EQ(domaine(Durand), 0u) << "the third is not processed";

    EXPECT_EQ(Entreprises->ModifierDomaineProfessionnelTableau(bons, 0, OOT_ContinuerSiErreur).get(), nullptr);
    ComPtr<IResultat> succes = Entreprises->ModifierDomaineProfessionnelTableau(bons, 0, OOT_ContinuerSiErreurRetourSucces);
    ASSERT_TRUE(succes);
    EXPECT_EQ(succes->NombreResultats(), 0);
    EXPECT_EQ(Entreprises->ModifierDomaineProfessionnelTableau(vide, 0, OOT_ContinuerSiErreur).get(), nullptr);
    ComPtr<IResultat> vide2 = Entreprises->ModifierDomaineProfessionnelTableau(vide, 0, OOT_ContinuerSiErreurRetourSucces);
    ASSERT_TRUE(vide2);
    EXPECT_EQ(vide2->NombreResultats(), 0);
    EXPECT_THROW(Entreprises->ModifierDomaineProfessionnel(Durand, B.Industrie + 1000), EExceptionArticleInexistant);
}

TEST_F(ServicesEntreprises, AnOfferMadeChangedAndDeleted) {
    TBaseXiBrv* b = B.Base();
    const size_t offres = b->XiOffreDeStage()->NombreArticles();
    uint32_t refusee = 0;
    EXPECT_THROW(Offres->Creer(Durand, B.Genre, 0, refusee), EExceptionArticleInexistant);
    EXPECT_THROW(Offres->Creer(0, B.Genre, B.Sujet, refusee), EExceptionArticleInexistant);
    EXPECT_EQ(b->XiOffreDeStage()->NombreArticles(), offres) << "nothing made";

    uint32_t offre = 0;
    Offres->Creer(Durand, B.Genre, B.Sujet, offre);
    TypeOffreDeStage o{};
    b->XiOffreDeStage()->LireArticle(offre, o);
    EXPECT_EQ(o.Nombre, 1);
    EXPECT_TRUE(o.SujetDetaille.empty() && o.Commentaire.empty());
    Offres->ModifierNombre(offre, -3);
    b->XiOffreDeStage()->LireArticle(offre, o);
    EXPECT_EQ(o.Nombre, -3) << "any number";

    const std::vector<uint32_t> stages = {B.StageDeLOffre(offre), B.StageDeLOffre(offre), B.StageDeLOffre(offre)};
    const uint32_t vente = B.Creer(*b->XiSujetDeStage(), TypeSujetDeStage{0, u"Vente"});
    Offres->ModifierSujetDeStage(offre, vente);
    EXPECT_EQ(B.SujetsDesStages(stages), (std::vector<uint32_t>{vente, vente, vente}));
    EXPECT_THROW(Offres->ModifierSujetDeStage(offre, 0), EExceptionArticleInexistant);

    uint32_t seconde = 0;
    Offres->Creer(Durand, B.Genre, vente, seconde);
    const std::vector<uint32_t> aSupprimer = {offre, seconde + 1000, seconde};
    ComPtr<IResultat> r = Offres->SupprimerTableau(aSupprimer, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_EQ(EnErreur(r.get()), std::vector<uint32_t>{seconde + 1000});
    EXPECT_FALSE(b->XiOffreDeStage()->Existe(offre));
    EXPECT_FALSE(b->XiOffreDeStage()->Existe(seconde));
    for (uint32_t s : stages) {
        SCOPED_TRACE(s);
        ASSERT_TRUE(b->XiStage()->Existe(s)) << "the internships stay";
        TypeStage lu{};
        b->XiStage()->LireArticle(s, lu);
        EXPECT_EQ(lu.NumeroOffreDeStage, 0u);
    }
}

TEST_F(ServicesEntreprises, DeletingATradeOrADomainClearsItFromTheCompanies) {
    TBaseXiBrv* b = B.Base();
    ComPtr<IServiceMetier> metiers = B.Service<IServiceMetier>();
    ComPtr<IServiceDomaineProfessionnel> domaines = B.Service<IServiceDomaineProfessionnel>();
    Entreprises->ModifierMetiers(Durand, std::vector<uint32_t>{B.Soudeur, B.Vendeur});
    Entreprises->ModifierDomaineProfessionnel(Durand, B.Industrie);

    metiers->Supprimer(B.Soudeur);
    EXPECT_EQ(B.MetiersDe(Durand), std::vector<uint32_t>{B.Vendeur});
    domaines->Supprimer(B.Industrie);
    EXPECT_EQ(B.LireEntreprise(Durand).NumeroDomaineProfessionnel, 0u);

    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
        TXiClientServeur_* Table;
    };
    uint32_t n = 0;
    const Cas cas[] = {
        {"a trade named like another", [&] { metiers->Creer(u"Vendeur", n); }, b->XiMetier()},
        {"a trade renamed like another",
         [&] {
             uint32_t autre = 0;
             metiers->Creer(u"Plombier", autre);
             metiers->ModifierLibelle(autre, u"Vendeur");
         },
         b->XiMetier()},
        {"a domain named like another",
         [&] {
             uint32_t d = 0;
             domaines->Creer(u"Commerce", d);
             domaines->Creer(u"Commerce", d);
         },
         b->XiDomaineProfessionnel()},
        {"trades deleted up to a missing one",
         [&] {
             const std::vector<uint32_t> t = {B.Vendeur, B.Cuisinier + 1000, B.Cuisinier};
             metiers->SupprimerTableau(t, OOT_AnnulerSiErreur);
         },
         b->XiMetier()},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const size_t avant = c.Table->NombreArticles();
        EXPECT_ANY_THROW(c.Appel());
        EXPECT_LE(c.Table->NombreArticles(), avant + 1) << "at most the first of two creations";
    }
    EXPECT_TRUE(b->XiMetier()->Existe(B.Vendeur) && b->XiMetier()->Existe(B.Cuisinier))
        << "the array stopped and rolled back at the missing trade";
    EXPECT_EQ(B.MetiersDe(Durand), std::vector<uint32_t>{B.Vendeur});
}

TEST(GettersDesEntreprises, AnswerNilForAServiceTheListDoesNotServe) {
    auto liste = std::make_unique<TListeProxiesServicesInvocables>();
    TListeProxiesServicesInvocables* vide = liste.get();
    ComPtr<IServiceEntreprise> entreprises;
    ComPtr<IServiceOffreDeStage> offres;
    ComPtr<IServiceSiegeSocial> sieges;
    ComPtr<IServiceRelationEntrepriseMetier> metiers;
    ComPtr<IServiceRelationStageMaitreDeStage> tuteurs;
    GetServiceEntreprise(vide, entreprises);
    GetServiceOffreDeStage(vide, offres);
    GetServiceSiegeSocial(vide, sieges);
    GetServiceRelationEntrepriseMetier(vide, metiers);
    GetServiceRelationStageMaitreDeStage(vide, tuteurs);
    EXPECT_FALSE(entreprises || offres || sieges || metiers || tuteurs);
    GetServiceEntreprise(nullptr, entreprises);
    EXPECT_FALSE(entreprises);

    TBaseEntreprisesEssai b;
    GetServiceEntreprise(b.Liste.get(), entreprises);
    GetServiceOffreDeStage(b.Liste.get(), offres);
    EXPECT_TRUE(entreprises && offres);
}

} // namespace
