// A whole base sent by a client that goes before its upload's close changes nothing: the base in
// service keeps its rows while the pieces come and once the client has gone, serves the other
// clients and their commits, and is the base a restart reads. Its rows are decoded as the pieces
// come, beside the base in service: a row that cannot be read, two uploads under way at once and a
// stop of the server in the middle of one leave the base in service whole, or replaced whole.

#include "app/tests/ServeurReel.h"
#include "tables/remaining/TableBrv_InformationBase.h"

#include <algorithm>
#include <chrono>
#include <thread>

using namespace essai_reel;

namespace {

// Another base, of another phone prefix and ANombre rows in its log (several pieces of 1 MiB), as a
// client sends one: the file as one sized block.
TBytes BaseEnvoyeeInterrompue(const fs::path& AFichier, int32_t ANombre, const String& AIndicatif = u"+99") {
    {
        TCoupleBrvEssai autre;
        autre.Creer(FromUtf8(AFichier.string()));
        autre.BaseXi->Contact->SetIndicatifTelephonique(AIndicatif);
        autre.AjouterAuJournal(uint32_t(ANombre), [](uint32_t i, TypeInformationBase& ALigne) {
            ALigne.Operation = IBO_ImportSCO;
            ALigne.ComplementInfo = u"Envoi interrompu " + FromUtf8(std::to_string(i));
        });
        autre.Enregistrer();
    }
    std::ifstream f(AFichier, std::ios::binary);
    const TBytes fichier{std::istreambuf_iterator<char>(f), {}};
    TMemoryStream contenu, envoi;
    contenu.WriteBuffer(fichier.data(), int32_t(fichier.size()));
    contenu.SetPosition(0);
    TBinaryFormatterWithSize(TEncoding::UTF8(), true, &envoi, false).WriteStream(&contenu);
    const auto* p = static_cast<const uint8_t*>(envoi.Memory());
    return TBytes(p, p + envoi.Size());
}

struct TEtatBaseEnService {
    uint32_t Lignes = 0;
    String Indicatif;
    bool operator==(const TEtatBaseEnService&) const = default;
};

// The base in service as AClient downloads it (read in a file of ADossier).
TEtatBaseEnService EtatEnService(TClientServeurEssai& AClient, const fs::path& ADossier) {
    ComPtr<IResultat> lu;
    const std::unique_ptr<TCoupleBrvEssai> prise = BaseRecueBoutEnBout(
        TTransfertsBoutEnBout(AClient).Telecharger(std::make_unique<TInfosProductionFluxNetBase>()),
        ADossier / "prise.tlx", lu);
    EXPECT_EQ(lu, nullptr) << ToUtf8(TexteResultats(lu.get(), true, u"\n"));
    return TEtatBaseEnService{prise->BaseXi->Informations->NombreArticles(), prise->BaseXi->Contact->IndicatifTelephonique()};
}

// A raw upload of AEnvoi opened, its first APieces pieces of 1 MiB sent (every one: -1); its
// identifier.
int32_t EnvoyerMorceaux(TTransfertsBoutEnBout& AEnvoyeur, const TBytes& AEnvoi, int64_t APieces = -1) {
    auto infos = std::make_unique<TInfosExploitationFluxNetBase>();
    infos->SansCompression = true;
    const int32_t ident = AEnvoyeur.OuvrirEnvoi(std::move(infos), int64_t(AEnvoi.size()));
    for (size_t debut = 0, n = 0; debut < AEnvoi.size() && (APieces < 0 || int64_t(n) < APieces);
         debut += size_t(TailleMaxMorceauFlux), ++n) {
        const size_t fin = std::min(AEnvoi.size(), debut + size_t(TailleMaxMorceauFlux));
        AEnvoyeur.EnvoyerMorceau(ident, int64_t(debut),
                                 TBytes(AEnvoi.begin() + ptrdiff_t(debut), AEnvoi.begin() + ptrdiff_t(fin)));
    }
    return ident;
}

} // namespace

// Raw uploads of a base of several pieces, each cut by its client's going (its connection closed,
// as the system closes a killed process's): after its first piece, halfway, and with every piece
// in but no close. Meanwhile and after each, another client finds the base in service with all
// its rows and its own phone prefix, and commits to it; a restart reads that base.
TEST_F(ServeurBoutEnBout, AnUploadWhoseClientGoesBeforeItsCloseLeavesTheBaseInServiceWhole) {
    const TBytes envoi = BaseEnvoyeeInterrompue(Dossier / "autre.tlx", 40000);
    const int64_t morceaux = (int64_t(envoi.size()) + TailleMaxMorceauFlux - 1) / TailleMaxMorceauFlux;
    ASSERT_GE(morceaux, 3);
    const String motDePasse = FromUtf8(cMotDePasseBoutEnBout);
    const auto etat = [&](TClientServeurEssai& AClient) { return EtatEnService(AClient, Dossier); };
    TEtatBaseEnService attendu;
    {
        TProcessusServeurBoutEnBout serveur(Dossier);
        ASSERT_EQ(serveur.Ligne(), LigneEnService());
        TClientServeurEssai& autre = NouveauClient();
        ASSERT_EQ(autre.SeConnecter(u"SPR", motDePasse, DemandeModif), AutoriseModif);
        ComPtr<IServiceInformationBase> journal = JournalBase(autre);
        uint32_t cree = 0;
        for (int i = 0; i < 3; ++i) journal->Creer(IBO_ImportSCO, cree);
        attendu = etat(autre);
        ASSERT_NE(attendu.Indicatif, u"+99");

        for (const int64_t envoyes : {int64_t(1), morceaux / 2, morceaux}) {
            SCOPED_TRACE(envoyes);
            {
                TClientServeurEssai envoyeur(PortTcp);
                ASSERT_EQ(envoyeur.SeConnecter(u"SPR", motDePasse, DemandeModif), AutoriseModif);
                TTransfertsBoutEnBout transferts(envoyeur);
                EnvoyerMorceaux(transferts, envoi, envoyes);
                // While its pieces wait for their close, the base in service is the one it was.
                EXPECT_EQ(etat(autre), attendu);
                journal->Creer(IBO_ImportSCO, cree);
                ++attendu.Lignes;
            }
            // Its client gone, the server drops the upload; the base in service stays whole.
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            EXPECT_EQ(etat(autre), attendu);
            journal->Creer(IBO_ImportSCO, cree);
            ++attendu.Lignes;
        }
        Proxies.clear();
        Clients.clear();
        EXPECT_EQ(serveur.Arreter(), 0);
    }
    TProcessusServeurBoutEnBout serveur(Dossier);
    ASSERT_EQ(serveur.Ligne(), LigneEnService());
    TClientServeurEssai& lecteur = NouveauClient();
    ASSERT_EQ(lecteur.SeConnecter(u"SPR", motDePasse, DemandeConsult), AutoriseConsult);
    EXPECT_EQ(etat(lecteur), attendu);
    Clients.clear();
    EXPECT_EQ(serveur.Arreter(), 0);
}

// The rows of an upload are decoded as its pieces come: a base whose log holds a row that cannot be
// read is refused at its close (its client disconnected) and the base in service stays whole; of two
// uploads whose rows wait at once, each close puts its own base in service, whole; a server stopped
// while an upload's rows wait ends in order, and its restart reads the base it had in service.
TEST_F(ServeurBoutEnBout, AnUploadWhoseRowsAreDecodedAsItsPiecesComeLeavesNoHalfBase) {
    const TBytes envoiA = BaseEnvoyeeInterrompue(Dossier / "a.tlx", 40000);
    const TBytes envoiB = BaseEnvoyeeInterrompue(Dossier / "b.tlx", 30000, u"+98");
    // Row 20000's text given a length past the stream's end.
    TBytes endommage = envoiA;
    const std::string texte = "Envoi interrompu 20000";
    const auto position = std::search(endommage.begin(), endommage.end(), texte.begin(), texte.end());
    ASSERT_NE(position, endommage.end());
    std::fill(position - 4, position, uint8_t(0x7F));
    const String motDePasse = FromUtf8(cMotDePasseBoutEnBout);
    const auto etat = [&](TClientServeurEssai& AClient) { return EtatEnService(AClient, Dossier); };
    // The pieces sent, their rows given the time to be decoded.
    const auto envoyer = [&](TTransfertsBoutEnBout& AEnvoyeur, const TBytes& AEnvoi, int64_t APieces = -1) {
        const int32_t ident = EnvoyerMorceaux(AEnvoyeur, AEnvoi, APieces);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        return ident;
    };
    TEtatBaseEnService attendu, etatA;
    {
        TProcessusServeurBoutEnBout serveur(Dossier);
        ASSERT_EQ(serveur.Ligne(), LigneEnService());
        TClientServeurEssai& autre = NouveauClient();
        ASSERT_EQ(autre.SeConnecter(u"SPR", motDePasse, DemandeModif), AutoriseModif);
        ComPtr<IServiceInformationBase> journal = JournalBase(autre);
        uint32_t cree = 0;
        journal->Creer(IBO_ImportSCO, cree);
        attendu = etat(autre);
        ASSERT_NE(attendu.Indicatif, u"+99");
        {
            TClientServeurEssai envoyeur(PortTcp);
            ASSERT_EQ(envoyeur.SeConnecter(u"SPR", motDePasse, DemandeModif), AutoriseModif);
            TTransfertsBoutEnBout transferts(envoyeur);
            const int32_t ident = envoyer(transferts, endommage);
            // Refused: the server lets its client go rather than answer.
            EXPECT_ANY_THROW(transferts.Fermer(ident));
        }
        EXPECT_EQ(etat(autre), attendu);
        journal->Creer(IBO_ImportSCO, cree);
        ++attendu.Lignes;
        EXPECT_EQ(etat(autre), attendu);

        TClientServeurEssai envoyeurA(PortTcp), envoyeurB(PortTcp);
        ASSERT_EQ(envoyeurA.SeConnecter(u"SPR", motDePasse, DemandeModif), AutoriseModif);
        ASSERT_EQ(envoyeurB.SeConnecter(u"SPR", motDePasse, DemandeModif), AutoriseModif);
        TTransfertsBoutEnBout transfertsA(envoyeurA), transfertsB(envoyeurB);
        const int32_t a = envoyer(transfertsA, envoiA), b = envoyer(transfertsB, envoiB);
        EXPECT_EQ(etat(autre), attendu);
        transfertsB.Fermer(b);
        EXPECT_EQ(etat(autre), (TEtatBaseEnService{30000, u"+98"}));
        transfertsA.Fermer(a);
        etatA = etat(autre);
        EXPECT_EQ(etatA, (TEtatBaseEnService{40000, u"+99"}));
        Proxies.clear();
        Clients.clear();
        EXPECT_EQ(serveur.Arreter(), 0);
    }
    {
        TProcessusServeurBoutEnBout serveur(Dossier);
        ASSERT_EQ(serveur.Ligne(), LigneEnService());
        TClientServeurEssai& lecteur = NouveauClient();
        ASSERT_EQ(lecteur.SeConnecter(u"SPR", motDePasse, DemandeModif), AutoriseModif);
        EXPECT_EQ(etat(lecteur), etatA);
        // Stopped with half of an upload in, its rows decoded.
        TClientServeurEssai envoyeur(PortTcp);
        ASSERT_EQ(envoyeur.SeConnecter(u"SPR", motDePasse, DemandeModif), AutoriseModif);
        TTransfertsBoutEnBout transferts(envoyeur);
        envoyer(transferts, envoiB, int64_t(envoiB.size()) / TailleMaxMorceauFlux / 2);
        EXPECT_EQ(serveur.Arreter(), 0);
    }
    Proxies.clear();
    Clients.clear();
    TProcessusServeurBoutEnBout serveur(Dossier);
    ASSERT_EQ(serveur.Ligne(), LigneEnService());
    TClientServeurEssai& lecteur = NouveauClient();
    ASSERT_EQ(lecteur.SeConnecter(u"SPR", motDePasse, DemandeConsult), AutoriseConsult);
    EXPECT_EQ(etat(lecteur), etatA);
    Clients.clear();
    EXPECT_EQ(serveur.Arreter(), 0);
}
