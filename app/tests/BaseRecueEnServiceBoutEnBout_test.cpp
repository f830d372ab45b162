// A client takes a large base while another commits: every change reaches it once, in the base it
// takes or as a broadcast after it.

#include "app/tests/ServeurReel.h"

#include <QTimer>

#include <random>

using namespace essai_reel;

namespace {

// Whether the bytes hold the text (in UTF-8).
bool ContientTexteBaseRecue(const TBytes& AOctets, const std::string& ATexte) {
    return std::string(AOctets.begin(), AOctets.end()).find(ATexte) != std::string::npos;
}

} // namespace

// The base is large enough to be deflated on the side while the server serves the others; a
// change committed meanwhile is not in what the client takes, so it must reach it as a broadcast.
TEST_F(ServeurBoutEnBout, AChangeCommittedWhileABaseIsDeflatedReachesTheClientTakingIt) {
    TProcessusServeurBoutEnBout serveur(Dossier);
    ASSERT_EQ(serveur.Ligne(), LigneEnService());
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeModif), AutoriseModif);
    ComPtr<IServiceInformationBase> journal = JournalBase(auteur);
    // About 6 MiB of texts that do not deflate much.
    std::mt19937 hasard(7);
    std::uniform_int_distribution<int> lettre('a', 'z');
    std::string premier;
    for (int i = 0; i < 48; ++i) {
        std::string texte(128 * 1024, ' ');
        for (char& c : texte) c = char(lettre(hasard));
        if (i == 0) premier = texte.substr(0, 64);
        TypeInformationBase ligne;
        ligne.Operation = IBO_ImportSCO;
        ligne.ComplementInfo = FromUtf8(texte);
        uint32_t cree = 0;
        journal->CreerSurModele(ligne, true, cree);
    }

    TClientServeurEssai& lecteur = NouveauClient();
    ASSERT_EQ(lecteur.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeConsult), AutoriseConsult);
    lecteur.Point.OrdresGardes.push_back(TNotificationsReseau::ClassInfo.Name);
    // The change leaves as soon as the request for the base has left, so that the server has it
    // while it deflates the base.
    const std::string change = "changement pendant la compression";
    uint32_t cree = 0;
    QTimer::singleShot(0, [&] {
        TypeInformationBase ligne;
        ligne.Operation = IBO_ImportSCO;
        ligne.ComplementInfo = FromUtf8(change);
        journal->CreerSurModele(ligne, true, cree);
    });
    const TBytes base = TTransfertsBoutEnBout(lecteur).Telecharger(std::make_unique<TInfosProductionFluxNetBase>());
    ASSERT_GT(base.size(), size_t(4) << 20);
    ASSERT_TRUE(ContientTexteBaseRecue(base, premier)) << "the rows are read in the base's bytes";
    ASSERT_TRUE(essaitcp::Attendre([&] { return cree != 0; })) << "the change is committed";
    essaitcp::Traiter(200);
    size_t diffusions = 0;
    for (const auto& [nom, octets] : lecteur.Point.OctetsGardes) diffusions += ContientTexteBaseRecue(octets, change);
    EXPECT_EQ(size_t(ContientTexteBaseRecue(base, change)) + diffusions, 1u)
        << "in the base taken: " << ContientTexteBaseRecue(base, change) << ", broadcast: " << diffusions;

    journal = nullptr;
    Proxies.clear();
    Clients.clear();
    EXPECT_EQ(serveur.Arreter(), 0);
}
