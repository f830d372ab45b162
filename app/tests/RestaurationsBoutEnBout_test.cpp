// Two administrators of the real server ask for a restoration at the same moment, each wanting a
// backup and an archive first: one is carried out, the other is answered at once with the reason
// (the first one under way, and who asked for it), both are journalled, and when the second is
// asked again once the server is back, its backup and archive are new files beside the first's,
// which stay as they were: the base as it was before both survives in them.

#include "app/tests/ComptesBoutEnBout.h"
#include "foundation/crypto/Empreintes.h"
#include "host/ApplicationQt.h"
#include "server/miseenservice/ServicesInfosFichiersServeur.h"

#include <map>
#include <set>

using namespace essai_reel;

namespace {

class RestaurationsBoutEnBout : public ComptesBoutEnBout {
protected:
    // The backups and archives under the data folder, each with a digest of its bytes.
    std::map<fs::path, std::string> Copies() const {
        std::map<fs::path, std::string> copies;
        for (const auto& f : fs::recursive_directory_iterator(Dossier / "data")) {
            const std::string nom = f.path().filename().string();
            if (!f.is_regular_file() || (nom.find("_SAUV") == std::string::npos && f.path().extension() != ".arch"))
                continue;
            std::ifstream in(f.path(), std::ios::binary);
            const std::string octets{std::istreambuf_iterator<char>(in), {}};
            TypeEmpreinteSha256 empreinte;
            Sha256DeTampon(octets.data(), octets.size(), empreinte);
            copies[f.path()] = ToUtf8(EmpreinteSha256EnHexa(empreinte));
        }
        return copies;
    }
    // Those of AApres that AAvant does not hold.
    static std::map<fs::path, std::string> Nouvelles(const std::map<fs::path, std::string>& AAvant,
                                                     const std::map<fs::path, std::string>& AApres) {
        std::map<fs::path, std::string> nouvelles;
        for (const auto& [chemin, empreinte] : AApres)
            if (!AAvant.contains(chemin)) nouvelles.emplace(chemin, empreinte);
        return nouvelles;
    }
    static size_t Sauvegardes(const std::map<fs::path, std::string>& ACopies) {
        return size_t(std::count_if(ACopies.begin(), ACopies.end(),
                                    [](const auto& c) { return c.first.extension() == ".tmp"; }));
    }
    // The restoration of the file under the base's name, backed up and archived first, asked
    // through the client's connection; the refusal's message.
    String Restaurer(TClientServeurEssai& AClient, const fs::path& AFichier) {
        ComPtr<IServiceInfosFichiersServeur> service = ServiceDistant<IServiceInfosFichiersServeur>(AClient, TGUID{});
        return MessageDuRefus([&] {
            service->ChangerBaseServeurEnService(FromUtf8(AFichier.string()), u"BaseServeur.tlx",
                                                 TypesActionAFaireAvant{eAAFA_Sauvegarde, eAAFA_Archivage});
        });
    }
    // The server serves again after the n-th replacement of its base.
    bool RemiseEnService(size_t ANumero) {
        if (!essaitcp::Attendre([&] { return JournalCompte("Base en service remplacée") >= ANumero; }, 60)) return false;
        // The line comes once the base is open, before the network server listens again.
        return essaitcp::Attendre([&] {
            TClientServeurEssai essai(PortTcp);
            return essai.Connexion != 0 &&
                   essai.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeConsult) == AutoriseConsult;
        }, 60);
    }
};

} // namespace

TEST_F(RestaurationsBoutEnBout, TwoRestorationsAtOnceRunOneAtATimeAndNoSafetyCopyOverwritesAnother) {
    TProcessusServeurBoutEnBout serveur(Dossier);
    ASSERT_EQ(serveur.Ligne(), LigneEnService());
    TClientServeurEssai& spr = Connecte(u"SPR");
    CreerUtilisateur(spr, GA_Admin, u"admin1");
    CreerUtilisateur(spr, GA_Admin, u"admin2");
    // A backup to restore: the base served again under its name, backed up first.
    TClientServeurEssai& premier = Connecte(u"admin1");
    ServiceDistant<IServiceInfosFichiersServeur>(premier, TGUID{})
        ->ChangerBaseServeurEnService(u"", u"BaseServeur.tlx", TypesActionAFaireAvant{eAAFA_Sauvegarde});
    ASSERT_TRUE(RemiseEnService(1)) << Journal();
    Proxies.clear();
    Clients.clear();
    const std::map<fs::path, std::string> avant = Copies();
    ASSERT_EQ(avant.size(), 1u);
    const fs::path aRestaurer = avant.begin()->first;

    // Both at once: the second leaves while the first waits for its answer.
    TClientServeurEssai& admin1 = Connecte(u"admin1");
    TClientServeurEssai& admin2 = Connecte(u"admin2");
    String refus1 = u"(no answer)", refus2 = u"(no answer)";
    TApplicationQt::Poster([&] { refus2 = Restaurer(admin2, aRestaurer); });
    refus1 = Restaurer(admin1, aRestaurer);
    ASSERT_TRUE(essaitcp::Attendre([&] { return refus2 != u"(no answer)"; }, 30));
    EXPECT_TRUE(refus1.empty() != refus2.empty()) << "one carried out, one refused: '" << ToUtf8(refus1) << "', '"
                                                  << ToUtf8(refus2) << "'";
    const String refus = refus1.empty() ? refus2 : refus1;
    const std::string refuse = refus1.empty() ? "admin2" : "admin1";
    const std::string mene = refus1.empty() ? "admin1" : "admin2";
    EXPECT_NE(refus.find(u"est en cours : réessayez une fois la base remise en service"), String::npos) << ToUtf8(refus);
    EXPECT_NE(refus.find(FromUtf8("(" + mene + ") (connexion #")), String::npos) << ToUtf8(refus);
    ASSERT_TRUE(RemiseEnService(2)) << Journal();
    EXPECT_EQ(JournalCompte("Base en service remplacée"), 2u) << Journal();
    EXPECT_EQ(JournalCompte("Changement de la base en service refusé"), 1u) << Journal();
    EXPECT_TRUE(JournalContient("(" + refuse + ") (connexion #")) << Journal();
    Proxies.clear();
    Clients.clear();
    const std::map<fs::path, std::string> premieres = Nouvelles(avant, Copies());
    EXPECT_EQ(premieres.size(), 2u);
    EXPECT_EQ(Sauvegardes(premieres), 1u) << "the first one's backup and archive";

    // The second asked again once the server is back: its copies are new files, the first's as
    // they were.
    EXPECT_EQ(ToUtf8(Restaurer(Connecte(FromUtf8(refuse)), aRestaurer)), "");
    ASSERT_TRUE(RemiseEnService(3)) << Journal();
    Proxies.clear();
    Clients.clear();
    const std::map<fs::path, std::string> apres = Copies();
    for (const auto& [chemin, empreinte] : premieres) {
        ASSERT_TRUE(apres.contains(chemin)) << chemin;
        EXPECT_EQ(apres.at(chemin), empreinte) << chemin;
    }
    const std::map<fs::path, std::string> secondes = Nouvelles(avant, apres);
    EXPECT_EQ(secondes.size(), 4u);
    // The base read took on the counter of the base it replaced: the backups go on from there.
    std::set<std::string> sauvegardes;
    for (const auto& [chemin, empreinte] : apres)
        if (chemin.extension() == ".tmp") sauvegardes.insert(chemin.filename().string());
    EXPECT_EQ(sauvegardes, (std::set<std::string>{"BaseServeur_SAUV1.tmp", "BaseServeur_SAUV2.tmp", "BaseServeur_SAUV3.tmp"}));
    EXPECT_EQ(serveur.Arreter(), 0);
}

// A restoration asked with a backup first, whose backup cannot be made (its folder replaced by a
// file): the base in service stays in service as it is, nothing is restored over it, the journal
// says why, and the server serves on.
TEST_F(RestaurationsBoutEnBout, ARestorationWhoseBackupFailsKeepsTheBaseInService) {
    TProcessusServeurBoutEnBout serveur(Dossier);
    ASSERT_EQ(serveur.Ligne(), LigneEnService());
    CreerUtilisateur(Connecte(u"SPR"), GA_Admin, u"admin1");
    ServiceDistant<IServiceInfosFichiersServeur>(Connecte(u"admin1"), TGUID{})
        ->ChangerBaseServeurEnService(u"", u"BaseServeur.tlx", TypesActionAFaireAvant{eAAFA_Sauvegarde});
    ASSERT_TRUE(RemiseEnService(1)) << Journal();
    Proxies.clear();
    Clients.clear();
    const std::map<fs::path, std::string> copies = Copies();
    ASSERT_EQ(copies.size(), 1u);
    const fs::path ancienne = DossierDonnees() / "Ancienne.tlx";
    fs::copy_file(copies.begin()->first, ancienne);
    const fs::path sauvegardes = copies.begin()->first.parent_path();
    fs::rename(sauvegardes, sauvegardes.string() + ".avant");
    std::ofstream(sauvegardes) << "no folder";

    EXPECT_EQ(ToUtf8(MessageDuRefus([&] {
                  ServiceDistant<IServiceInfosFichiersServeur>(Connecte(u"admin1"), TGUID{})
                      ->ChangerBaseServeurEnService(FromUtf8(ancienne.string()), u"BaseServeur.tlx",
                                                    TypesActionAFaireAvant{eAAFA_Sauvegarde});
              })),
              "");
    ASSERT_TRUE(essaitcp::Attendre([&] { return JournalContient("Changement de la base en service refusé"); }, 60))
        << Journal();
    EXPECT_TRUE(JournalContient("la sauvegarde demandée avant le changement")) << Journal();
    essaitcp::Traiter(500);
    EXPECT_EQ(JournalCompte("Base en service remplacée"), 1u) << Journal();
    Proxies.clear();
    Clients.clear();
    EXPECT_EQ(NouveauClient().SeConnecter(u"admin1", u"mdp-admin1", DemandeConsult), AutoriseConsult);
    Proxies.clear();
    Clients.clear();
    EXPECT_EQ(serveur.Arreter(), 0);
}
