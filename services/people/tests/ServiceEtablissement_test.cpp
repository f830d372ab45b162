// The establishment directory over a real school base: the address setters making the address
// record on first use or changing the existing one, the whole-row forms never moving the ident
// or the address; a deletion taking the address and the offer links with it and clearing the
// establishment as pupils' last or previous school and in the history, or refused whole when an owner of its
// links is not served; the in-process deletability check. Through the data server: a change a
// commit the other client receives and a restart replays; refusals decoded, nothing written.

#include "declarations/assessment/ServicesHistoriques.h"
#include "declarations/mirrors/ServicesGEP.h"
#include "declarations/orientation/ServicesOrientation.h"
#include "declarations/pupils/ServiceEleve.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "services/people/tests/PersonnesServeurEssai.h"
#include "services/teaching/ServicesEnseignementsOrientation.h"
#include "services/teaching/ServicesOffresEtablissements.h"
#include "storage/tests/TailleJournalEssai.h"
#include "tables/common/ServicesBase.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/history/TableBrv_Historique.h"
#include "tables/mirrors/TableBrv_EleveGEP.h"
#include "tables/orientation/TableBrv_OrientationEleve.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/references/TableBrv_Coordonnees.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A row put straight into its table under an ident of the test's own.
template <class X, class T>
uint32_t InsererEtablissementEssai(X* ATable, T ALigne, uint32_t AIdent) {
    ALigne.Ident = AIdent;
    return ATable->CreerArticleSansControle(ALigne);
}

class ServiceEtablissement : public ::testing::Test {
protected:
    uint32_t Etablissement(const String& ANom, uint32_t AIdent) {
        TypeEtablissement e{};
        B.Base()->XiEtablissement()->RemplirArticleDefaut(e);
        e.Nom = ANom;
        return InsererEtablissementEssai(B.Base()->XiEtablissement(), e, AIdent);
    }
    TypeEtablissement Lire(uint32_t N) const {
        TypeEtablissement e;
        B.Base()->XiEtablissement()->LireArticle(N, e);
        return e;
    }
    TBasePersonnesEssai B;
    ComPtr<IServiceEtablissement> Service = B.Service<IServiceEtablissement>();
};

TEST_F(ServiceEtablissement, AnAddressSetterMakesTheRecordOnFirstUseOrChangesTheOneThere) {
    struct Cas {
        const char* Libelle;
        std::function<void(IServiceEtablissement*, uint32_t)> Appel;
        std::function<void(const TypeCoordonnees&)> Verifier;
    };
    const Cas cas[] = {
        {"fax", [](IServiceEtablissement* s, uint32_t n) { s->ModifierFax(n, u"01 02"); },
         [](const TypeCoordonnees& c) { EXPECT_EQ(c.AutreTelephone, u"01 02"); }},
        {"office phone", [](IServiceEtablissement* s, uint32_t n) { s->ModifierTelSecretariat(n, u"03"); },
         [](const TypeCoordonnees& c) { EXPECT_EQ(c.TelephoneFixe, u"03"); }},
        {"school-office phone, dialling code emptied",
         [](IServiceEtablissement* s, uint32_t n) { s->ModifierTelScolarite(n, u"06 11"); },
         [](const TypeCoordonnees& c) {
             EXPECT_EQ(c.TelephonePortable.Numero, u"06 11");
             EXPECT_EQ(c.TelephonePortable.Indicatif, u"");
         }},
        {"e-mail, allowed by default",
         [](IServiceEtablissement* s, uint32_t n) { s->ModifierEmail(n, u"a@b.fr", true); },
         [](const TypeCoordonnees& c) {
             EXPECT_EQ(c.Email, u"a@b.fr");
             EXPECT_TRUE(c.EmailAutorise);
         }},
        {"country", [](IServiceEtablissement* s, uint32_t n) { s->ModifierPays(n, 0); },
         [](const TypeCoordonnees& c) { EXPECT_EQ(c.NumeroPays, 0u); }},
        {"whole address",
         [](IServiceEtablissement* s, uint32_t n) {
             TypeCoordonneesEtablissement a{};
             a.Adresse1 = u"1 rue Haute";
             a.TelScolarite = u"07";
             a.Fax = u"08";
             a.EMail = u"c@d.fr";
             s->ModifierCoordonnees(n, a);
         },
         [](const TypeCoordonnees& c) {
             EXPECT_EQ(c.Adresse1, u"1 rue Haute");
             EXPECT_EQ(c.TelephonePortable.Numero, u"07");
             EXPECT_EQ(c.TelephonePortable.Indicatif, u"");
             EXPECT_EQ(c.AutreTelephone, u"08");
             EXPECT_EQ(c.Email, u"c@d.fr");
         }},
    };
    uint32_t ident = 7000;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        // Without an address: one is made and linked.
        const uint32_t sans = Etablissement(u"Sans adresse", ++ident);
        const size_t adresses = B.Base()->XiCoordonnees()->NombreArticles();
        c.Appel(Service.get(), sans);
        const uint32_t faite = Lire(sans).NumeroCoordonnees;
        ASSERT_NE(faite, 0u);
        EXPECT_EQ(B.Base()->XiCoordonnees()->NombreArticles(), adresses + 1);
        c.Verifier(B.Coordonnees(faite));
        // With one, carrying a dialling code and an e-mail refused: that record is changed.
        TypeCoordonnees existante = B.Coordonnees(faite);
        existante.TelephonePortable.Indicatif = u"+33";
        existante.Email = u"";
        existante.EmailAutorise = false;
        B.Base()->XiCoordonnees()->ModifierArticle(faite, existante);
        const uint32_t avec = Etablissement(u"Avec adresse", ++ident);
        TypeEtablissement e = Lire(avec);
        e.NumeroCoordonnees = faite;
        B.Base()->XiEtablissement()->ModifierArticle(avec, e);
        B.Base()->XiEtablissement()->ModifierArticle(sans, [&] {
            TypeEtablissement s = Lire(sans);
            s.NumeroCoordonnees = 0;
            return s;
        }());
        c.Appel(Service.get(), avec);
        EXPECT_EQ(Lire(avec).NumeroCoordonnees, faite);
        EXPECT_EQ(B.Base()->XiCoordonnees()->NombreArticles(), adresses + 1) << "no second record";
        c.Verifier(B.Coordonnees(faite));
    }
}

TEST_F(ServiceEtablissement, TheWholeRowFormsNeverMoveTheIdentOrTheAddress) {
    TypeEtablissement modele{};
    B.Base()->XiEtablissement()->RemplirArticleDefaut(modele);
    modele.Nom = u"Copie";
    modele.NumeroCoordonnees = 12345;
    uint32_t cree = 0;
    Service->CreerSurModele(modele, cree);
    EXPECT_EQ(Lire(cree).NumeroCoordonnees, 0u) << "created without address";

    Service->ModifierFax(cree, u"09");
    const TypeEtablissement avant = Lire(cree);
    TypeEtablissement autre = avant;
    autre.Ident = avant.Ident + 1000;
    autre.NumeroCoordonnees = 0;
    autre.Nom = u"Renommé";
    Service->ModifierSurModele(cree, autre);
    const TypeEtablissement apres = Lire(cree);
    EXPECT_EQ(apres.Ident, avant.Ident);
    EXPECT_EQ(apres.NumeroCoordonnees, avant.NumeroCoordonnees);
    EXPECT_EQ(apres.Nom, u"Renommé");
    EXPECT_THROW(Service->ModifierSurModele(999999, autre), Exception);
}

class ServiceEtablissementSuppression : public ServiceEtablissement {
protected:
    void SetUp() override {
        TBaseXiBrvEssai* b = B.Base();
        E = Etablissement(u"Lycée voisin", 7100);
        Service->ModifierEmail(E, u"x@y.fr", false);
        Adresse = Lire(E).NumeroCoordonnees;
        TypeEleve eleve{};
        b->XiEleve()->RemplirArticleDefaut(eleve);
        eleve.Nom = u"Martin";
        eleve.NumeroDernierEtablissement = E;
        Eleve = InsererEtablissementEssai(b->XiEleve(), eleve, 7200);
        TypeHistorique h{};
        b->XiHistorique()->RemplirArticleDefaut(h);
        h.NumeroEtablissement = E;
        h.Annee = 2020;
        Historique = InsererEtablissementEssai(b->XiHistorique(), h, 7300);
        InsererEtablissementEssai(b->XiRelationEtablissementLV1(), TypeRelationEtablissementLV1{0, E, 1},
                                  7400);
        InsererEtablissementEssai(b->XiRelationOptionEtablissement(),
                                  TypeRelationOptionEtablissement{0, 1, E}, 7401);
        InsererEtablissementEssai(b->XiRelationOrientationEtablissement(),
                                  TypeRelationOrientationEtablissement{0, 1, E}, 7402);
        InsererEtablissementEssai(b->XiRelationSpecialiteEtablissement(),
                                  TypeRelationSpecialiteEtablissement{0, 1, E}, 7403);
    }
    // The offer-link owners' own services.
    void RemplacerLesLiens() {
        TServiceInvocable::Creer<TServiceRelationEtablissementLV1>(B.Liste.get(), B.Base());
        TServiceInvocable::Creer<TServiceRelationOptionEtablissement>(B.Liste.get(), B.Base());
        TServiceInvocable::Creer<TServiceRelationOrientationEtablissement>(B.Liste.get(), B.Base());
        TServiceInvocable::Creer<TServiceRelationSpecialiteEtablissement>(B.Liste.get(), B.Base());
    }
    uint32_t E = 0, Adresse = 0, Eleve = 0, Historique = 0;
};

TEST_F(ServiceEtablissementSuppression, ADeletionTakesItsAddressLinksAndHistoryAndClearsItsPupils) {
    TBaseXiBrvEssai* b = B.Base();
    RemplacerLesLiens();
    B.RecenserHistorique();
    bool utilise = false;
    ComPtr<IServiceIntegriteEtablissement> integrite = B.Service<IServiceIntegriteEtablissement>();
    EXPECT_FALSE(integrite->EstSupprimable(E, utilise)) << "offer links name it";
    EXPECT_TRUE(utilise);

    Service->Supprimer(E);
    EXPECT_FALSE(b->XiEtablissement()->Existe(E));
    EXPECT_FALSE(b->XiCoordonnees()->Existe(Adresse));
    EXPECT_EQ(B.Eleve(Eleve).NumeroDernierEtablissement, 0u);
    EXPECT_FALSE(b->XiHistorique()->Existe(Historique));
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             b->XiRelationEtablissementLV1(), b->XiRelationOptionEtablissement(),
             b->XiRelationOrientationEtablissement(), b->XiRelationSpecialiteEtablissement()})
        EXPECT_EQ(t->NombreArticles(), 0u);
}

TEST_F(ServiceEtablissementSuppression, AnOwnerNotServedRefusesTheWholeDeletion) {
    TBaseXiBrvEssai* b = B.Base();
    B.RecenserHistorique();
    struct Cas {
        const char* Libelle;
        std::function<void()> Preparer;
    };
    const Cas cas[] = {
        {"the offer links", [] {}},
        {"the orientation wishes",
         [&] {
             RemplacerLesLiens();
             TypeOrientationEleve o{};
             b->XiOrientationEleve()->RemplirArticleDefaut(o);
             o.NumeroEleve = Eleve;
             o.NumeroEtablissement = E;
             InsererEtablissementEssai(b->XiOrientationEleve(), o, 7500);
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        c.Preparer();
        const String message = essai_serveur::MessageDuRefus([&] { Service->Supprimer(E); });
        EXPECT_EQ(message.rfind(u"Service non recensé", 0), 0u) << ToUtf8(message);
        EXPECT_TRUE(b->XiEtablissement()->Existe(E));
        EXPECT_TRUE(b->XiCoordonnees()->Existe(Adresse));
        EXPECT_EQ(B.Eleve(Eleve).NumeroDernierEtablissement, E);
        EXPECT_TRUE(b->XiHistorique()->Existe(Historique));
        EXPECT_EQ(b->XiRelationOrientationEtablissement()->NombreArticles(), 1u);
    }
}

TEST_F(ServiceEtablissement, TheDeletabilityCheckNamesWhatHoldsTheEstablishment) {
    TBaseXiBrvEssai* b = B.Base();
    ComPtr<IServiceIntegriteEtablissement> integrite = B.Service<IServiceIntegriteEtablissement>();
    const uint32_t libre = Etablissement(u"Libre", 7600), gere = Etablissement(u"Géré", 7601),
                   ancien = Etablissement(u"Ancien", 7602);
    TypeEtablissementBase eb{};
    b->XiEtablissementBase()->RemplirArticleDefaut(eb);
    eb.Rang = Et_Secondaire;
    eb.NumeroEtablissement = gere;
    InsererEtablissementEssai(b->XiEtablissementBase(), eb, 7610);
    TypeEleve eleve{};
    b->XiEleve()->RemplirArticleDefaut(eleve);
    eleve.Nom = u"Petit";
    eleve.NumeroDernierEtablissement = ancien;
    InsererEtablissementEssai(b->XiEleve(), eleve, 7620);
    bool utilise = true;
    EXPECT_TRUE(integrite->EstSupprimable(libre, utilise));
    EXPECT_FALSE(utilise);
    EXPECT_FALSE(integrite->EstSupprimable(gere, utilise)) << "a base establishment points to it";
    EXPECT_FALSE(utilise);
    EXPECT_TRUE(integrite->EstSupprimable(ancien, utilise));
    EXPECT_TRUE(utilise) << "a pupil names it";
}

TEST_F(ServiceEtablissement, ABaseEstablishmentWithoutNumberAlwaysMakesItsEntry) {
    ComPtr<IServiceEtablissementBase> bases = B.Service<IServiceEtablissementBase>();
    const size_t entrees = B.Base()->XiEtablissement()->NombreArticles();
    uint32_t premier = 0, second = 0;
    bases->Creer(Et_Secondaire, u"Collège", u"", premier);
    bases->Creer(Et_Secondaire, u"Collège", u"", second);
    EXPECT_EQ(B.Base()->XiEtablissement()->NombreArticles(), entrees + 2);
    TypeEtablissementBase a, c;
    B.Base()->XiEtablissementBase()->LireArticle(premier, a);
    B.Base()->XiEtablissementBase()->LireArticle(second, c);
    EXPECT_NE(a.NumeroEtablissement, c.NumeroEtablissement);
    EXPECT_EQ(Lire(a.NumeroEtablissement).Nom, u"Collège");
}

} // namespace

namespace {

class ServiceEtablissementServeur : public essai_serveur::ServeurPersonnesEssai {};

TEST_F(ServiceEtablissementServeur, ChangesReachTheOthersAndRefusalsWriteNothing) {
    using namespace essai_serveur;
    TBaseXiBrvEssai* b = B.Base();
    TClientServeurEssai& modificateur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(modificateur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ComPtr<IServiceEtablissement> service = Distant<IServiceEtablissement>(modificateur);
    uint32_t garde = 0, ferme = 0;
    service->Creer(u"Collège Jean Moulin", u"0750002B", TypeUtilisationsEtablissement{}, garde);
    service->Creer(u"Lycée fermé", u"", TypeUtilisationsEtablissement{}, ferme);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 2; }));
    ASSERT_NE(b->XiEtablissement()->NumeroDeIdent(garde), 0u) << "the answer is the ident";

    // The address record made and linked: one commit.
    service->ModifierFax(garde, u"01 23");
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 3; }));
    service->Supprimer(ferme);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 4; }));
    const auto taille = TailleJournal(B.Dossier.Chemin + "/ecole.tlx");
    const size_t entrees = b->XiEtablissement()->NombreArticles();

    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
        const char16_t* Message;
    };
    const char16_t* const inexistant = u"Article inexistant";
    const Cas refus[] = {
        {"a consulting user", [&] { Distant<IServiceEtablissement>(autre)->ModifierNom(garde, u"X"); },
         u"Vous n'avez pas les droits suffisants pour effectuer cette opération."},
        {"an unknown ident", [&] { service->ModifierNom(999999, u"X"); }, inexistant},
        {"a deleted ident", [&] { service->ModifierFax(ferme, u"X"); }, inexistant},
        {"a deleted ident's deletion", [&] { service->Supprimer(ferme); }, inexistant},
        {"the deletability check from a peer",
         [&] {
             bool utilise = false;
             Distant<IServiceIntegriteEtablissement>(modificateur)->EstSupprimable(garde, utilise);
         },
         u"L'invocation à distance n'est pas autorisée pour ce type de service"},
    };
    for (const Cas& c : refus) {
        SCOPED_TRACE(c.Libelle);
        EXPECT_EQ(MessageDuRefus(c.Appel), c.Message);
    }
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), 4u);
    EXPECT_EQ(TailleJournal(B.Dossier.Chemin + "/ecole.tlx"), taille);
    EXPECT_EQ(b->XiEtablissement()->NombreArticles(), entrees);
    TypeEtablissement ligne;
    b->XiEtablissement()->LireArticle(b->XiEtablissement()->NumeroDeIdent(garde), ligne);
    EXPECT_EQ(ligne.Nom, u"Collège Jean Moulin");

    const auto relue = Relue();
    TXiEtablissement* relus = relue->BaseXi->XiEtablissement();
    EXPECT_EQ(relus->NumeroDeIdent(ferme), 0u);
    ASSERT_NE(relus->NumeroDeIdent(garde), 0u);
    relus->LireArticle(relus->NumeroDeIdent(garde), ligne);
    EXPECT_EQ(ligne.NumeroRNE, u"0750002B");
    ASSERT_NE(ligne.NumeroCoordonnees, 0u);
    TypeCoordonnees adresse;
    relue->BaseXi->XiCoordonnees()->LireArticle(ligne.NumeroCoordonnees, adresse);
    EXPECT_EQ(adresse.AutreTelephone, u"01 23");
}

// The school pupils came from leaves the directory: their previous schooling, in the base and in
// the imported data, no longer names it, in the deletion's one commit; a pupil from elsewhere
// keeps his.
TEST_F(ServiceEtablissementServeur, TheSchoolPupilsCameFromGoesAndTheirPreviousSchoolingForgetsIt) {
    using namespace essai_serveur;
    TBaseXiBrvEssai* b = B.Base();
    TClientServeurEssai& modificateur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(modificateur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceEtablissement> service = Distant<IServiceEtablissement>(modificateur);
    ComPtr<IServiceEleve> eleves = Distant<IServiceEleve>(modificateur);
    uint32_t ferme = 0, voisin = 0, lea = 0, hugo = 0;
    service->Creer(u"Collège Saint-Exupéry", u"0750003C", TypeUtilisationsEtablissement{}, ferme);
    service->Creer(u"Collège d'Arsonval", u"0750004D", TypeUtilisationsEtablissement{}, voisin);
    eleves->Creer(u"N'Diaye", u"Léa", TDateTime(40000), lea);
    eleves->Creer(u"Martin", u"Hugo", TDateTime(40100), hugo);
    eleves->ModifierEtablissementAnneePrecedente(lea, ferme);
    eleves->ModifierEtablissementAnneePrecedente(hugo, voisin);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 6; }));
    const uint32_t numeroFerme = b->XiEtablissement()->NumeroDeIdent(ferme);
    const uint32_t numeroVoisin = b->XiEtablissement()->NumeroDeIdent(voisin);
    TypeEleveGEP importe{};
    b->XiEleveGEP()->RemplirArticleDefaut(importe);
    importe.Nom = u"N'Diaye";
    importe.Prenom = u"Léa";
    importe.InfoAnneePrecedente.NumeroEtablissement = numeroFerme;
    uint32_t numeroImporte = 0;
    B.Service<IServiceEleveGEPDirect>()->CreerSurModele(importe, numeroImporte);
    essaitcp::Traiter(20);
    const size_t vues = Notifications(autre);

    service->Supprimer(ferme);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    EXPECT_EQ(b->XiEtablissement()->NumeroDeIdent(ferme), 0u);
    EXPECT_EQ(B.Eleve(B.Eleves()->NumeroDeIdent(lea)).ScolaritePrecedente.NumeroEtablissement, 0u);
    EXPECT_EQ(B.Eleve(B.Eleves()->NumeroDeIdent(hugo)).ScolaritePrecedente.NumeroEtablissement, numeroVoisin);
    b->XiEleveGEP()->LireArticle(numeroImporte, importe);
    EXPECT_EQ(importe.InfoAnneePrecedente.NumeroEtablissement, 0u);
    EXPECT_EQ(importe.Nom, u"N'Diaye") << "the imported pupil stays";

    const auto relue = Relue();
    EXPECT_EQ(relue->BaseXi->XiEtablissement()->NumeroDeIdent(ferme), 0u);
    TypeEleve relu;
    relue->BaseXi->XiEleve()->LireArticle(relue->BaseXi->XiEleve()->NumeroDeIdent(lea), relu);
    EXPECT_EQ(relu.ScolaritePrecedente.NumeroEtablissement, 0u);
    relue->BaseXi->XiEleve()->LireArticle(relue->BaseXi->XiEleve()->NumeroDeIdent(hugo), relu);
    EXPECT_EQ(relue->BaseXi->XiEtablissement()->IdentDeNumero(relu.ScolaritePrecedente.NumeroEtablissement), voisin);
}

} // namespace
