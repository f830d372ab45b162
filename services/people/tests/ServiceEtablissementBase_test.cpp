// The establishments the base manages, through the data server: one created on the directory
// entry of its national number (no entry created), a commit the other client receives and a
// restart replays; the export paths and the synchronisation credentials an administrator's, the
// password kept enciphered as received; a consulting user, a modifying non-administrator on
// those setters, a rank out of range and a second principal (the entry it made undone) refused,
// with nothing written.

#include "services/people/tests/PersonnesServeurEssai.h"
#include "storage/tests/TailleJournalEssai.h"
#include "tables/common/ServicesBase.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace {

class ServiceEtablissementBaseServeur : public essai_serveur::ServeurPersonnesEssai {};

TEST_F(ServiceEtablissementBaseServeur,
       ABaseEstablishmentIsLinkedByNumberAndItsCredentialsAreAnAdministrators) {
    using namespace essai_serveur;
    TBaseXiBrvEssai* b = B.Base();
    TypeEtablissement e{};
    b->XiEtablissement()->RemplirArticleDefaut(e);
    e.Nom = u"Lycée du Parc";
    e.NumeroRNE = u"0750001A";
    e.Ident = 9001;
    const uint32_t annuaire = b->XiEtablissement()->CreerArticleSansControle(e);
    const size_t entrees = b->XiEtablissement()->NombreArticles(),
                 bases = b->XiEtablissementBase()->NombreArticles();

    TClientServeurEssai& admin = NouveauClient();
    TClientServeurEssai& modificateur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(admin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ASSERT_EQ(modificateur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ComPtr<IServiceEtablissementBase> service = Distant<IServiceEtablissementBase>(modificateur);

    uint32_t cree = 0;
    service->Creer(Et_Secondaire, u"Ignoré", u"0750001A", cree);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 1; }));
    const uint32_t numero = b->XiEtablissementBase()->NumeroDeIdent(cree);
    ASSERT_NE(numero, 0u) << "the answer is the ident";
    TypeEtablissementBase ligne;
    b->XiEtablissementBase()->LireArticle(numero, ligne);
    EXPECT_EQ(ligne.NumeroEtablissement, annuaire);
    EXPECT_EQ(ligne.Rang, Et_Secondaire);
    EXPECT_EQ(b->XiEtablissement()->NombreArticles(), entrees) << "no entry created";
    const auto taille = TailleJournal(B.Dossier.Chemin + "/ecole.tlx");

    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
    };
    const Cas refus[] = {
        {"a consulting user",
         [&] { Distant<IServiceEtablissementBase>(autre)->ModifierSensible(cree, true); }},
        {"an export path by a non-administrator",
         [&] { service->ModifierCheminExportVarenta(cree, u"/tmp/x"); }},
        {"the other export path by a non-administrator",
         [&] { service->ModifierCheminExportSocleEnt(cree, u"/tmp/x"); }},
        {"the credentials by a non-administrator",
         [&] {
             service->ModifierInfosSynchroSconet(cree, {1, 2}, TBasePersonnesEssai::MotDePasseHexa(u"s"),
                                                 u"R");
         }},
        {"the password by a non-administrator",
         [&] {
             service->ModifierMotDePasseSynchroSconetEnHexa(cree, TBasePersonnesEssai::MotDePasseHexa(u"s"));
         }},
        {"a rank of 2", [&] { service->ModifierRang(cree, TypeRangEtablissement(2)); }},
        {"an unknown row", [&] { service->ModifierSensible(999999, true); }},
        {"a second principal, its new entry undone",
         [&] { service->Creer(Et_Principal, u"Collège", u"", cree); }},
    };
    const uint32_t identCree = cree;
    for (const Cas& c : refus) {
        SCOPED_TRACE(c.Libelle);
        EXPECT_FALSE(MessageDuRefus(c.Appel).empty());
        cree = identCree;
    }
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), 1u);
    EXPECT_EQ(TailleJournal(B.Dossier.Chemin + "/ecole.tlx"), taille);
    EXPECT_EQ(b->XiEtablissementBase()->NombreArticles(), bases + 1);
    EXPECT_EQ(b->XiEtablissement()->NombreArticles(), entrees);

    const String motDePasse = TBasePersonnesEssai::MotDePasseHexa(u"secret-synchro");
    Distant<IServiceEtablissementBase>(admin)->ModifierInfosSynchroSconet(cree, {7, 8, 9}, motDePasse,
                                                                          u"REF-1");
    Distant<IServiceEtablissementBase>(admin)->ModifierCheminExportVarenta(cree, u"/exports/notes");
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 3; }));
    const auto relue = Relue();
    relue->BaseXi->XiEtablissementBase()->LireArticle(
        relue->BaseXi->XiEtablissementBase()->NumeroDeIdent(cree), ligne);
    EXPECT_EQ(ligne.CertificatSynchroSconetChiffre, (TBytes{7, 8, 9}));
    EXPECT_EQ(ligne.MotDePasseSynchroSconet.EnChaineHexa(), motDePasse) << "kept enciphered as received";
    EXPECT_EQ(ligne.ReferenceClient, u"REF-1");
    EXPECT_EQ(ligne.CheminExportationVarenta, u"/exports/notes");
}

} // namespace
