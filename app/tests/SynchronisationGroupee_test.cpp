// Commits of several clients at once share the journal's syncs; a server killed while such syncs
// run loses none of the changes it acknowledged.

#include "app/tests/ServeurReel.h"

#include <QTimer>

#include <set>

using namespace essai_reel;

namespace {

class SynchronisationGroupee : public ServeurBoutEnBout {
protected:
    static constexpr int NombreClients = 8;

    void Connecter() {
        Proxies.clear();
        Clients.clear();
        Journaux.clear();
        for (int i = 0; i < NombreClients; ++i) {
            TClientServeurEssai& client = NouveauClient();
            ASSERT_EQ(client.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeModif), AutoriseModif);
            Journaux.push_back(JournalBase(client));
        }
    }
    // One call of each client, every one sent before any waits for its reply: each client's call
    // is made from inside the wait of the one before, so that all are on their way together and
    // the server commits them in the same turns. The calls answered go to Acquittes, by the text
    // of their row. With ATuer, it runs once ATuerApres calls returned (0: once the last left).
    void AppelerEnsemble(int ATuerApres = 0, const std::function<void()>& ATuer = {}) {
        std::function<void(int)> appeler = [&](int AClient) {
            if (AClient == NombreClients) {
                if (ATuer && ATuerApres == 0) ATuer();
                return;
            }
            const String texte = FromUtf8("appel " + std::to_string(++Numero));
            QTimer::singleShot(0, [&appeler, AClient] { appeler(AClient + 1); });
            TypeInformationBase ligne;
            ligne.Operation = IBO_ImportSCO;
            ligne.ComplementInfo = texte;
            uint32_t cree = 0;
            try {
                Journaux[size_t(AClient)]->CreerSurModele(ligne, true, cree);
                Acquittes.insert(ToUtf8(texte));
            } catch (const Exception&) {
                // not acknowledged: the server went before it answered
            }
            // The calls return innermost first.
            if (ATuer && ATuerApres > 0 && AClient == NombreClients - ATuerApres) ATuer();
        };
        appeler(0);
        // What was posted and not run yet (after a call that failed at once) runs here.
        essaitcp::Traiter(5);
    }
    // The texts of the base-information rows of the base as it is on disk.
    std::set<std::string> TextesSurDisque() {
        TCoupleBrvEssai couple;
        couple.Lire(FromUtf8((DossierDonnees() / "BaseServeur.tlx").string()));
        std::set<std::string> textes;
        TXiInformationBase& table = *couple.BaseXi->Informations;
        for (uint32_t n : table) textes.insert(ToUtf8(table.GetArticleExistant(n)->Contenu().ComplementInfo.Texte()));
        return textes;
    }

    std::vector<ComPtr<IServiceInformationBase>> Journaux;
    std::set<std::string> Acquittes;
    int Numero = 0;
};

} // namespace

// Rounds of eight clients' calls, the server killed with SIGKILL in the middle of one (each round
// its own moment: right after the calls left, and once some were answered), started again: every
// call that was answered is in the base, in each restart and after a last stop.
TEST_F(SynchronisationGroupee, AServerKilledDuringGroupedSyncsKeepsEveryAcknowledgedChange) {
    for (const int tuerApres : {0, 2, 5}) {
        TProcessusServeurBoutEnBout serveur(Dossier);
        ASSERT_EQ(serveur.Ligne(), LigneEnService());
        Connecter();
        for (int tour = 0; tour < 3; ++tour) AppelerEnsemble();
        const size_t avant = Acquittes.size();
        // Killed once the round's last call left, or once tuerApres of them returned.
        bool tue = false;
        AppelerEnsemble(tuerApres, [&] {
            if (!std::exchange(tue, true)) serveur.Tuer();
        });
        EXPECT_TRUE(tue);
        EXPECT_GE(Acquittes.size(), avant + size_t(tuerApres));
        Proxies.clear();
        Clients.clear();
        Journaux.clear();
    }
    {
        TProcessusServeurBoutEnBout serveur(Dossier);
        ASSERT_EQ(serveur.Ligne(), LigneEnService());
        ASSERT_EQ(serveur.Arreter(), 0);
    }
    const std::set<std::string> surDisque = TextesSurDisque();
    for (const std::string& texte : Acquittes) EXPECT_TRUE(surDisque.count(texte)) << texte;
    EXPECT_GE(Acquittes.size(), size_t(3 * 3 * NombreClients));
}
