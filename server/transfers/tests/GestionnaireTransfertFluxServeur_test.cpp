#include "foundation/files/NomsFichiers.h"
#include "foundation/registry/Registre.h"
#include "server/transfers/CompressionParMorceaux.h"
#include "server/transfers/tests/TransfertFluxEssai.h"
#include "transport/tests/ClientEssai.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

using namespace essaitransfert;

namespace {

TBytes OctetsRepetes(size_t ATaille, uint8_t AValeur) {
    return TBytes(ATaille, AValeur);
}

TBytes Debut(const TBytes& AOctets, size_t ATaille) {
    return TBytes(AOctets.begin(), AOctets.begin() + ptrdiff_t(ATaille));
}

// Connection 1 holds an upload of 100 bytes, half written, and a download of 5,000 bytes, both
// raw; connection 2 holds nothing.
class RefusTransfert : public AvecGestionnaireTransfert {
public:
    void SetUp() override {
        Creer({1000, 2, 4096});
        Flux->Contenu = ContenuEssai(5000);
        Envoi = Un.OuvrirEnvoi(u"envoi", true, 100);
        Un.EnvoyerMorceau(Envoi, 0, OctetsRepetes(50, 'A'));
        int64_t taille = 0;
        Telechargement = Un.OuvrirTelechargement(u"telechargement", true, taille);
    }

    struct TEtat {
        int32_t Nombre;
        int64_t Taille;
        size_t Exploites;
        bool operator==(const TEtat&) const = default;
    };
    TEtat Etat() {
        return {Gestionnaire->GetNombreTransferts(), Gestionnaire->GetTailleTotaleTransferts(), Flux->Exploites.size()};
    }

    TClientTransfert Un{1};
    TClientTransfert Deux{2};
    int32_t Envoi = 0;
    int32_t Telechargement = 0;
};

TEST_F(RefusTransfert, EachRefusalGivesItsErrorAndChangesNothing) {
    const struct {
        const char* Cas;
        std::function<void(RefusTransfert&)> Action;
        const char16_t* Erreur;
    } cas[] = {
        {"a piece from another connection", [](auto& t) { t.Deux.EnvoyerMorceau(t.Envoi, 0, OctetsRepetes(10, 'X')); },
         u"Transfert de flux inconnu (1)"},
        {"a piece asked by another connection", [](auto& t) { t.Deux.Morceau(t.Telechargement, 0, 10); },
         u"Transfert de flux inconnu (2)"},
        {"a closing from another connection", [](auto& t) { t.Deux.Fermer(t.Envoi); }, u"Transfert de flux inconnu (1)"},
        {"an identifier no transfer holds", [](auto& t) { t.Un.EnvoyerMorceau(99, 0, OctetsRepetes(1, 'X')); },
         u"Transfert de flux inconnu (99)"},
        {"a piece written into a download", [](auto& t) { t.Un.EnvoyerMorceau(t.Telechargement, 0, OctetsRepetes(1, 'X')); },
         u"Transfert de flux inconnu (2)"},
        {"a piece past the announced size", [](auto& t) { t.Un.EnvoyerMorceau(t.Envoi, 90, OctetsRepetes(20, 'X')); },
         u"Morceau hors du flux annoncé : 20 octets à la position 90, pour 100 octets annoncés"},
        {"a position beyond 2 GiB", [](auto& t) { t.Un.EnvoyerMorceau(t.Envoi, -16, OctetsRepetes(1, 'X')); },
         u"Morceau hors du flux annoncé : 1 octets à la position 4294967280, pour 100 octets annoncés"},
        {"an oversized piece sent",
         [](auto& t) { t.Un.EnvoyerMorceau(t.Envoi, 0, OctetsRepetes(TailleMaxMorceauFlux + 1, 'X')); },
         u"Morceau de flux invalide : 1048577 octets (au plus 1048576)"},
        {"an oversized piece asked", [](auto& t) { t.Un.Morceau(t.Telechargement, 0, TailleMaxMorceauFlux + 1); },
         u"Morceau de flux invalide : 1048577 octets (au plus 1048576)"},
        {"a negative piece asked", [](auto& t) { t.Un.Morceau(t.Telechargement, 0, -1); },
         u"Morceau de flux invalide : -1 octets (au plus 1048576)"},
        {"a size over the cap", [](auto& t) { t.Deux.OuvrirEnvoi(u"y", true, 1001); },
         u"Taille de flux annoncée hors limites : 1001 octets (au plus 1000)"},
        {"a negative size", [](auto& t) { t.Deux.OuvrirEnvoi(u"y", true, -1); },
         u"Taille de flux annoncée hors limites : -1 octets (au plus 1000)"},
        {"too many open transfers, upload", [](auto& t) { t.Un.OuvrirEnvoi(u"y", true, 10); },
         u"Trop de transferts de flux ouverts pour la connexion (2 au plus)"},
        {"too many open transfers, download",
         [](auto& t) {
             int64_t taille;
             t.Un.OuvrirTelechargement(u"y", true, taille);
         },
         u"Trop de transferts de flux ouverts pour la connexion (2 au plus)"},
        {"an access the stream manager refuses",
         [](auto& t) {
             t.Flux->Refuses = {2};
             t.Deux.OuvrirEnvoi(u"y", true, 10);
         },
         u"Exploitation refusée"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        TearDown();
        SetUp();
        const TEtat avant = Etat();
        EXPECT_EQ(ErreurDe([&] { c.Action(*this); }), c.Erreur);
        EXPECT_EQ(Etat(), avant);
        Flux->Refuses.clear();
        // The owner's transfers are whole: the upload completes with its own bytes only, the
        // download gives the content.
        EXPECT_EQ(Un.Morceau(Telechargement, 4990, 10), TBytes(Flux->Contenu.end() - 10, Flux->Contenu.end()));
        Un.Fermer(Telechargement);
        Un.EnvoyerMorceau(Envoi, 50, OctetsRepetes(50, 'B'));
        Un.Fermer(Envoi);
        ASSERT_EQ(Flux->Exploites.size(), 1u);
        EXPECT_EQ(Flux->Exploites[0], OctetsRepetes(50, 'A') + OctetsRepetes(50, 'B'));
    }
    // Another connection still opens its own.
    EXPECT_EQ(Deux.OuvrirEnvoi(u"y", true, 1000), 3);
}

TEST_F(RefusTransfert, AStreamThatInflatesPastTheBoundOrDoesNotInflateIsNotExploited) {
    const struct {
        const char* Cas;
        TBytes Octets;
        const char16_t* Erreur;
    } cas[] = {
        {"inflate bomb", CompresserEssai(OctetsRepetes(4097, 0)), u"Flux décompressé trop volumineux (plus de 4096 octets)"},
        {"damaged", Hex("78 9C FF FF FF FF"), u"Flux compressé invalide (-3)"},
        {"truncated", Debut(CompresserEssai(ContenuEssai(1000)), 20), u"Flux compressé invalide (-5)"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        ASSERT_LE(c.Octets.size(), 1000u);
        const int32_t ident = Deux.OuvrirEnvoi(u"bombe", false, int64_t(c.Octets.size()));
        Deux.EnvoyerMorceau(ident, 0, c.Octets);
        EXPECT_EQ(ErreurDe([&] { Deux.Fermer(ident); }), c.Erreur);
        EXPECT_TRUE(Flux->Exploites.empty());
        EXPECT_EQ(Gestionnaire->GetNombreTransferts(), 2); // connection 1's only
        EXPECT_EQ(ErreurDe([&] { Deux.Fermer(ident); }), Format(u"Transfert de flux inconnu (%d)", ident));
    }
    // Exactly the bound inflates.
    Deux.Televerser(u"juste", false, OctetsRepetes(4096, 7), 1000);
    ASSERT_EQ(Flux->Exploites.size(), 1u);
    EXPECT_EQ(Flux->Exploites[0], OctetsRepetes(4096, 7));
}

TEST_F(RefusTransfert, AnAccessRefusedAtTheClosingExploitsNothing) {
    Flux->Refuses = {1};
    Un.EnvoyerMorceau(Envoi, 50, OctetsRepetes(50, 'B'));
    EXPECT_EQ(ErreurDe([&] { Un.Fermer(Envoi); }), u"Exploitation refusée");
    EXPECT_TRUE(Flux->Exploites.empty());
    EXPECT_EQ(Gestionnaire->GetNombreTransferts(), 1);
    // The download is only released.
    Un.Fermer(Telechargement);
    EXPECT_EQ(Gestionnaire->GetNombreTransferts(), 0);
}

using GestionTransferts = AvecGestionnaireTransfert;

// The process's resident memory, from the system.
int64_t MemoireResidente() {
    std::ifstream status("/proc/self/status");
    std::string ligne;
    while (std::getline(status, ligne))
        if (ligne.rfind("VmRSS:", 0) == 0) return std::stoll(ligne.substr(6)) * 1024;
    return 0;
}

TEST_F(GestionTransferts, AnUploadHoldsWhatArrivedNotWhatWasAnnounced) {
    TypeLimitesTransfertFlux limites;
    limites.TailleMaxTransfertEnMemoire = 64 * 1024;
    Creer(limites);
    TClientTransfert client(1);
    const int64_t avant = MemoireResidente();
    // Four uploads announcing 1 GiB, each with one byte at its end: four bytes held.
    for (int i = 0; i < 4; ++i) {
        const int32_t ident = client.OuvrirEnvoi(u"creux", false, int64_t(1) << 30);
        client.EnvoyerMorceau(ident, int32_t((int64_t(1) << 30) - 1), TBytes{1});
    }
    EXPECT_EQ(Gestionnaire->Budget().Total(), 4);
    EXPECT_EQ(Gestionnaire->GetTailleTotaleTransferts(), int64_t(4) << 30);
    EXPECT_LT(MemoireResidente() - avant, 64 << 20);
    Deconnecter(1);
    EXPECT_EQ(Gestionnaire->GetNombreTransferts(), 0);
    EXPECT_EQ(Gestionnaire->Budget().Total(), 0);
}

TEST_F(GestionTransferts, OneBudgetBoundsWhatAllTransfersHold) {
    TypeLimitesTransfertFlux limites;
    limites.TailleMaxTotaleTransferts = 300 * 1024;
    limites.TailleMaxTransfertEnMemoire = 64 * 1024;
    Creer(limites);
    const auto refus = [](int64_t ATotal) {
        return Format(u"Transferts de flux trop volumineux : le serveur en tient déjà %d octets (au plus %d)", ATotal,
                      int64_t(300 * 1024));
    };
    TClientTransfert un(1), deux(2);
    const int32_t envoi = un.Televerser(u"a", true, ContenuEssai(200 * 1024), 50 * 1024, false);
    EXPECT_EQ(Gestionnaire->Budget().Total(), 200 * 1024);

    // Another connection's download, upload piece and inflation would pass the budget: each is
    // refused and holds nothing, the download is not cut short.
    Flux->Contenu = ContenuEssai(150 * 1024);
    int64_t taille = 0;
    EXPECT_EQ(ErreurDe([&] { deux.OuvrirTelechargement(u"b", true, taille); }), refus(200 * 1024));
    const int32_t piece = deux.OuvrirEnvoi(u"c", true, 150 * 1024);
    EXPECT_EQ(ErreurDe([&] { deux.EnvoyerMorceau(piece, 0, ContenuEssai(150 * 1024)); }), refus(200 * 1024));
    const TBytes bombe = CompresserEssai(TBytes(150 * 1024, 0));
    const int32_t gonfle = deux.OuvrirEnvoi(u"d", false, int64_t(bombe.size()));
    deux.EnvoyerMorceau(gonfle, 0, bombe);
    EXPECT_EQ(ErreurDe([&] { deux.Fermer(gonfle); }), refus((200 + 64) * 1024)); // the bomb itself in 64 KiB of memory
    EXPECT_EQ(Gestionnaire->GetNombreTransferts(), 2); // the first upload, the refused piece's
    EXPECT_EQ(Gestionnaire->Budget().Total(), 200 * 1024);
    EXPECT_TRUE(Flux->Exploites.empty());

    // Once the first is exploited, it holds nothing and the others go through.
    un.Fermer(envoi);
    EXPECT_EQ(Gestionnaire->Budget().Total(), 0);
    EXPECT_EQ(deux.Telecharger(u"b", true, 64 * 1024), Flux->Contenu);
    deux.Televerser(u"d", false, TBytes(150 * 1024, 0), 64 * 1024);
    ASSERT_EQ(Flux->Exploites.size(), 2u);
    EXPECT_EQ(Flux->Exploites[1], TBytes(150 * 1024, 0));
}

TEST_F(GestionTransferts, AKindBoundsItsOwnStreamsBelowTheServersBounds) {
    Flux->TailleMaxGenre = 100;
    TClientTransfert client(1);
    EXPECT_EQ(ErreurDe([&] { client.OuvrirEnvoi(u"a", true, 101); }),
              u"Taille de flux annoncée hors limites : 101 octets (au plus 100)");
    EXPECT_EQ(ErreurDe([&] { client.Televerser(u"b", false, TBytes(101, 0), 100); }),
              u"Flux décompressé trop volumineux (plus de 100 octets)");
    EXPECT_TRUE(Flux->Exploites.empty());
    client.Televerser(u"c", false, TBytes(100, 0), 100);
    ASSERT_EQ(Flux->Exploites.size(), 1u);
    EXPECT_EQ(Flux->Exploites[0], TBytes(100, 0));
}

TEST_F(GestionTransferts, ADisconnectedClientLosesItsTransfersUnexploited) {
    TClientTransfert un(1), deux(2);
    const int32_t envoi = un.Televerser(u"a", true, ContenuEssai(100), 40, false);
    const int32_t autre = deux.Televerser(u"b", true, ContenuEssai(10), 40, false);
    Deconnecter(1);
    EXPECT_EQ(Gestionnaire->GetNombreTransferts(), 1);
    EXPECT_EQ(ErreurDe([&] { un.Fermer(envoi); }), Format(u"Transfert de flux inconnu (%d)", envoi));
    EXPECT_TRUE(Flux->Exploites.empty());
    deux.Fermer(autre);
    ASSERT_EQ(Flux->Exploites.size(), 1u);
    EXPECT_EQ(Flux->Exploites[0], ContenuEssai(10));
    // Other changes of the connected clients change nothing.
    const int32_t encore = deux.Televerser(u"c", true, ContenuEssai(5), 40, false);
    Evenements.Creer<TEvenementChangementClientsConnectes>().Invoquer(GCCC_Modification, 2);
    deux.Fermer(encore);
    EXPECT_EQ(Flux->Exploites.size(), 2u);
}

TEST_F(GestionTransferts, FailuresOfTheStreamManagerAreSwallowed) {
    TClientTransfert client(4);
    // A production that fails: the sending carries what was written, without information.
    Flux->Contenu = ContenuEssai(1000);
    Flux->EchecProduction = true;
    int64_t taille = 0;
    String produit;
    const int32_t ident = client.OuvrirTelechargement(u"a", true, taille, &produit);
    EXPECT_EQ(taille, 500);
    EXPECT_EQ(produit, u"(aucune)");
    EXPECT_EQ(client.Morceau(ident, 0, 500), TBytes(Flux->Contenu.begin(), Flux->Contenu.begin() + 500));
    client.Fermer(ident);
    // Compressed, the compressed stream still ends: what was written inflates.
    EXPECT_EQ(client.Telecharger(u"b", false, 100), TBytes(Flux->Contenu.begin(), Flux->Contenu.begin() + 500));
    EXPECT_TRUE(Flux->Journal.empty()); // no FinProduction after a failure

    // An exploitation that fails: the closing succeeds, FinExploitation is not called.
    Flux->EchecExploitation = true;
    client.Televerser(u"c", true, ContenuEssai(10), 4);
    EXPECT_EQ(Flux->Journal, (std::vector<String>{u"ExploiterFlux 4 c"}));
    EXPECT_EQ(Gestionnaire->GetNombreTransferts(), 0);
}

// A stream manager that keeps no access control serves no one.
class TGestionFluxSansControle : public TGestionFlux {
    TLX_CLASS(TGestionFluxSansControle, TGestionFlux)
public:
    bool EstGestionnaire(TInfosFlux*, TypeTraitementFlux) override { return true; }
};
TLX_CLASS_IMPL(TGestionFluxSansControle)

TEST_F(GestionTransferts, TheFirstAcceptingStreamManagerServesAndOneWithoutAccessControlRefuses) {
    ComPtr<TGestionnaireTransfertFluxServeur> gestionnaire(new TGestionnaireTransfertFluxServeur(nullptr));
    gestionnaire->AjouterGestionFlux(new TGestionFluxSansControle);
    gestionnaire->AjouterGestionFlux(Flux.get());
    TInfosFlux* produit = nullptr;
    int64_t taille = 0;
    EXPECT_EQ(ErreurDe([&] { gestionnaire->DemanderInfosFlux(1, std::make_unique<TInfosFluxEssai>(u"a", true), produit, taille); }),
              u"Transfert de flux non autorisé");
    EXPECT_EQ(Flux->Productions, 0);
    EXPECT_EQ(gestionnaire->GetNombreTransferts(), 0);
}

TEST_F(GestionTransferts, SupervisionListsTheTransfersAndTheirSizes) {
    TClientTransfert client(6);
    Flux->Contenu = ContenuEssai(700);
    int64_t taille = 0;
    const int32_t telechargement = client.OuvrirTelechargement(u"a", true, taille);
    client.Morceau(telechargement, 0, 200);
    client.Televerser(u"b", true, ContenuEssai(300), 100, false);
    EXPECT_EQ(Gestionnaire->GetTailleTotaleTransferts(), 1000);

    TypeTableauInfosTransferts infos;
    EXPECT_EQ(Gestionnaire->GetInfosTransferts(infos, Now() + 1.0), 2);
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0].NomClasse, u"TGestionFluxEssai");
    EXPECT_EQ(infos[0].IdentClient, 6);
    EXPECT_EQ(infos[0].Sens, TF_Production);
    EXPECT_EQ(infos[0].TailleTotale, 700);
    EXPECT_EQ(infos[0].Position, 200);
    EXPECT_EQ(infos[1].Sens, TF_Exploitation);
    EXPECT_EQ(infos[1].TailleTotale, 300);
    EXPECT_EQ(Gestionnaire->GetInfosTransferts(infos, infos[0].DateDebut), 0);
    EXPECT_TRUE(infos.empty());
    EXPECT_EQ(LibelleTraitementFlux(TF_Exploitation), u"Exploitation");

    TDocumentXML document = TDocumentXML::Creer();
    const TNoeudXML racine = document.CreateElement(u"Serveur");
    document.SetDocumentElement(racine);
    Gestionnaire->AjouterGestionFlux(new TGestionFluxSansControle); // keeps no counters
    Gestionnaire->EcrireStatistiques(racine);
    EXPECT_EQ(racine.Xml(), u"<Serveur><StatistiquesTransfertsFlux><TGestionFluxEssai><NbTransferts>1</NbTransferts>"
                            u"</TGestionFluxEssai></StatistiquesTransfertsFlux></Serveur>");
}

TEST(LimitesTransfertFlux, TheBoundsComeFromTheSettingsStore) {
    namespace fs = std::filesystem;
    const fs::path dossier = fs::temp_directory_path() / ("tlx_limites_transfert_" + std::to_string(getpid()));
    fs::create_directories(dossier);
    DefinirDossierRegistre(CheminDeSysteme(dossier.string()));
    const TypeLimitesTransfertFlux defaut = LireLimitesTransfertFlux();
    EXPECT_EQ(defaut.TailleMaxFluxRecu, int64_t(1) << 30);
    EXPECT_EQ(defaut.NbMaxTransfertsParConnexion, 4);
    EXPECT_EQ(defaut.TailleMaxFluxDecompresse, int64_t(1) << 31);
    EXPECT_EQ(defaut.TailleMaxParametresUtilisateur, 16 << 20);
    EXPECT_EQ(defaut.TailleMaxTotaleTransferts, int64_t(4) << 30);
    EXPECT_EQ(defaut.TailleMaxTransfertEnMemoire, 4 << 20);

    std::ofstream(dossier / "HKEY_LOCAL_MACHINE.xml") << R"(<?xml version="1.0" encoding="UTF-8"?>
<Registre><Cle Nom="Software"><Cle Nom="Veltrane"><Cle Nom="Reseau">
  <Valeur Nom="TailleMaxFluxRecuMo" Type="REG_DWORD">8</Valeur>
  <Valeur Nom="NbMaxTransfertsFluxParConnexion" Type="REG_DWORD">0</Valeur>
  <Valeur Nom="TailleMaxFluxDecompresseMo" Type="REG_DWORD">1000000</Valeur>
  <Valeur Nom="TailleMaxParametresUtilisateurMo" Type="REG_DWORD">2</Valeur>
  <Valeur Nom="TailleMaxTotaleTransfertsMo" Type="REG_DWORD">8192</Valeur>
  <Valeur Nom="TailleMaxTransfertEnMemoireMo" Type="REG_DWORD">-1</Valeur>
</Cle></Cle></Cle></Registre>)";
    const TypeLimitesTransfertFlux lues = LireLimitesTransfertFlux();
    EXPECT_EQ(lues.TailleMaxFluxRecu, 8 * 1024 * 1024);
    EXPECT_EQ(lues.NbMaxTransfertsParConnexion, 4);               // not positive: the default
    EXPECT_EQ(lues.TailleMaxFluxDecompresse, int64_t(UINT32_MAX)); // positions travel on 32 bits
    EXPECT_EQ(lues.TailleMaxParametresUtilisateur, 2 << 20);
    EXPECT_EQ(lues.TailleMaxTotaleTransferts, int64_t(8) << 30); // all transfers together may pass 4 GiB
    EXPECT_EQ(lues.TailleMaxTransfertEnMemoire, 4 << 20);
    DefinirDossierRegistre(String());
    fs::remove_all(dossier);
}

} // namespace

namespace {

// The check of a frame deciphered without it, as the reception of a large piece leaves it to
// another thread; a damaged one fails.
std::shared_ptr<TVerificationEmpreinte> VerificationEssai(bool AIntacte) {
    TChiffreurClientServeur chiffreur(u"clé de session d'essai");
    const TBytes clair = ContenuEssai(5000);
    TBytes bloc(size_t(TChiffreurClientServeur::TailleApresChiffrement(int32_t(clair.size()))));
    chiffreur.Chiffrer(clair.data(), int32_t(clair.size()), bloc.data(), int32_t(bloc.size()));
    if (!AIntacte) bloc[20] ^= 1; // in the digest
    const int32_t n = chiffreur.DechiffrerSurPlaceSansVerifier(bloc.data(), int32_t(bloc.size()));
    return TVerificationEmpreinte::VerifierPlusTard(std::move(bloc), n);
}

} // namespace

// Pieces written while their frames are still being checked count once the checks held: one
// that fails leaves the stream unexploited, its closing refused.
TEST_F(GestionTransferts, APieceWhoseFrameFailsItsCheckIsNeverExploited) {
    TClientTransfert client(1);
    const TBytes contenu = ContenuEssai(300);
    for (const bool intacte : {true, false}) {
        SCOPED_TRACE(intacte);
        const int32_t ident = client.OuvrirEnvoi(u"verifiee", true, int64_t(contenu.size()));
        for (int32_t p = 0; p < 300; p += 100) {
            TBytes piece(contenu.begin() + p, contenu.begin() + p + 100);
            Gestionnaire->EcrireFluxPris(1, uint32_t(ident), uint32_t(p), piece, VerificationEssai(intacte || p != 100));
        }
        if (intacte) {
            client.Fermer(ident);
        } else {
            EXPECT_EQ(ErreurDe([&] { client.Fermer(ident); }), u"Morceau de flux altéré");
        }
        EXPECT_EQ(Flux->Exploites.size(), 1u);
        EXPECT_EQ(Gestionnaire->GetNombreTransferts(), 0);
    }
    EXPECT_EQ(Flux->Exploites[0], contenu);
}

namespace {

// Openings whose stream may be deflated apart, with the loop that brings their answers back.
class OuvertureDifferee : public AvecGestionnaireTransfert {
protected:
    void SetUp() override {
        FQt = std::make_unique<TApplicationQt>(argc, argv);
        AvecGestionnaireTransfert::SetUp();
        Flux->Contenu = Grand;
    }
    void TearDown() override {
        AvecGestionnaireTransfert::TearDown();
        essaitcp::Traiter();
        FQt.reset();
    }

    struct TReponse {
        bool Venue = false;
        uint32_t Ident = 0;
        int64_t Taille = 0;
        String Erreur;
    };
    TReponse& Ouvrir(int32_t AConnexion, bool ASansCompression = false) {
        TReponse* reponse = Reponses.emplace_back(std::make_unique<TReponse>()).get();
        Gestionnaire->DemanderInfosFluxDiffere(
            AConnexion, std::make_unique<TInfosFluxEssai>(u"base", ASansCompression),
            [reponse](uint32_t AIdent, int64_t ATaille, TInfosFlux*, std::exception_ptr AErreur) {
                reponse->Venue = true;
                reponse->Ident = AIdent;
                reponse->Taille = ATaille;
                reponse->Erreur = ErreurDe([&] {
                    if (AErreur) std::rethrow_exception(AErreur);
                });
            });
        return *reponse;
    }
    TBytes Lire(int32_t AConnexion, const TReponse& AReponse) {
        TBytes octets(size_t(AReponse.Taille));
        for (int64_t p = 0; p < AReponse.Taille; p += TailleMaxMorceauFlux) {
            const int32_t n = int32_t(std::min<int64_t>(TailleMaxMorceauFlux, AReponse.Taille - p));
            EXPECT_EQ(Gestionnaire->LireFlux(AConnexion, AReponse.Ident, uint32_t(p), octets.data() + p, n), n);
        }
        return octets;
    }

    const TBytes Grand = ContenuEssai(size_t(5 * TailleMorceauCompression) + 1000);
    std::vector<std::unique_ptr<TReponse>> Reponses;
    int argc = 1;
    char nom[8] = "test";
    char* argv[2] = {nom, nullptr};
    std::unique_ptr<TApplicationQt> FQt;
};

} // namespace

// A large stream to deflate is deflated on other threads: the opening is answered later, from
// the loop, and counted as a transfer only then; a raw stream, or a small one, from the call.
TEST_F(OuvertureDifferee, ALargeStreamToDeflateIsAnsweredFromTheLoopOnceDeflated) {
    TReponse& grande = Ouvrir(1);
    EXPECT_FALSE(grande.Venue);
    EXPECT_EQ(Gestionnaire->GetNombreTransferts(), 0);
    ASSERT_TRUE(essaitcp::Attendre([&] { return grande.Venue; }));
    EXPECT_EQ(grande.Erreur, u"(aucune erreur)");
    EXPECT_EQ(Gestionnaire->GetNombreTransferts(), 1);
    EXPECT_EQ(DecompresserEssai(Lire(1, grande)), Grand);
    EXPECT_GE(Gestionnaire->Budget().Total(), grande.Taille);

    TReponse& brute = Ouvrir(2, true);
    EXPECT_TRUE(brute.Venue);
    EXPECT_EQ(Lire(2, brute), Grand);
    Flux->Contenu = ContenuEssai(5000);
    TReponse& petite = Ouvrir(2);
    EXPECT_TRUE(petite.Venue);
    EXPECT_EQ(DecompresserEssai(Lire(2, petite)), Flux->Contenu);
    EXPECT_EQ(Flux->Journal, (std::vector<String>{u"FinProduction 1", u"FinProduction 2", u"FinProduction 2"}));
}

// While its stream is deflated, an opening counts among its connection's transfers; a
// connection that leaves meanwhile is answered as for an unknown transfer, and nothing stays;
// a manager that goes meanwhile answers nobody.
TEST_F(OuvertureDifferee, AnOpeningUnderWayCountsAndGoesWithItsConnection) {
    TypeLimitesTransfertFlux limites;
    limites.NbMaxTransfertsParConnexion = 1;
    Creer(limites);
    Flux->Contenu = Grand;
    TReponse& premiere = Ouvrir(1);
    EXPECT_EQ(ErreurDe([&] { Ouvrir(1); }), u"Trop de transferts de flux ouverts pour la connexion (1 au plus)");
    Deconnecter(1);
    ASSERT_TRUE(essaitcp::Attendre([&] { return premiere.Venue; }));
    EXPECT_EQ(premiere.Erreur, u"Transfert de flux inconnu (0)");
    EXPECT_EQ(Gestionnaire->GetNombreTransferts(), 0);
    EXPECT_EQ(Gestionnaire->Budget().Total(), 0);

    TReponse& orpheline = Ouvrir(2);
    Creer(limites);
    essaitcp::Traiter(20);
    EXPECT_FALSE(orpheline.Venue);
}
