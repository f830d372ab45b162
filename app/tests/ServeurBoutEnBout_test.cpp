// The real server executable end to end, on loopback ports: a first run creates its base and
// user base (its folders private, the guest's first password in a private file) and takes the
// super user's password from its file; then clients made of the project's client-side classes
// discover it over UDP, identify, answer the challenge, switch to enciphered frames and log in;
// one fetches the published base's proxies with their descriptors and creates a row of the
// base-operation log through its service; the client that took the base receives the change,
// one that did not receives nothing; a wrong password is refused and penalised; after SIGTERM
// and a restart the row is in the base, replayed from its journal. A base whose read reports
// problems starts, and the event journal holds each report; one whose table was cut short is
// saved whole at once, the file as read kept beside it, and its clients take it whole.

#include "app/tests/ServeurReel.h"
#include "declarations/ServiceFichierParametreUtilisateur.h"
#include "declarations/assessment/ServicesQuestionnaires.h"
#include "declarations/family/ServicesCoursDirects.h"
#include "declarations/family/ServicesFamille.h"
#include "declarations/lessonbook/ServicesCahierDeTexte.h"
#include "declarations/lessonbook/ServicesDocumentsJoints.h"
#include "declarations/lessonbook/ServicesProgressions.h"
#include "declarations/messaging/ServicesLettreEnvoyee.h"
#include "declarations/pupils/ServicesEleves.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/serialisation/BinaryFormatterWithSize.h"
#include "server/core/ServiceGestionProxies.h"
#include "server/core/ServicesInvocables.h"
#include "server/miseenservice/ServicesInfosFichiersServeur.h"
#include "services/documents/ServiceBrv_FichierExterne.h"
#include "services/documents/ServiceRapportDImport.h"
#include "services/people/ServicesPersonnes.h"
#include "transport/base/GestionDonneesAnnexesBaseXi.h"
#include "users/GestionBaseUtilisateurs.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>
#include <zlib.h>

TLX_SERVICE_IMPL(IServiceEssaiServeur)
TLX_CLASS_IMPL(essai_serveur::TServiceEssaiServeur)
TLX_CLASS_IMPL(TGestionBaseUtilisateursEssai)
TLX_CLASS_IMPL(TServiceUtilisateurEssai)
TLX_CLASS_IMPL(TBaseXiBrvEssai)
TLX_CLASS_IMPL(TPersonnalisationBrvEssai)
TLX_CLASS_IMPL(TNetBaseBrvEssai)

using namespace essai_reel;

namespace {

// How much the server's peak of resident memory may grow under the hostile uploads below. A
// sanitized server keeps what it frees in quarantine for a while, which counts as resident.
#if defined(__SANITIZE_ADDRESS__)
constexpr int64_t kCroissanceMaxMemoireServeur = int64_t(256) << 20;
#else
constexpr int64_t kCroissanceMaxMemoireServeur = int64_t(64) << 20;
#endif

// A zlib stream of AMio MiB of zeros, made fast: after a full flush a deflater holds nothing of
// what came before, so every MiB compresses to the same bytes, which are repeated.
TBytes BombeZlib(int64_t AMio) {
    z_stream z{};
    deflateInit(&z, 9);
    std::vector<uint8_t> zeros(1 << 20, 0), sortie(1 << 21);
    auto passe = [&](int AVidage, bool AEntree) {
        z.next_in = zeros.data();
        z.avail_in = AEntree ? uInt(zeros.size()) : 0;
        z.next_out = sortie.data();
        z.avail_out = uInt(sortie.size());
        deflate(&z, AVidage);
        return TBytes(sortie.data(), sortie.data() + (sortie.size() - z.avail_out));
    };
    const TBytes premier = passe(Z_FULL_FLUSH, true);
    const TBytes suivant = passe(Z_FULL_FLUSH, true);
    TBytes fin = passe(Z_FINISH, false);
    deflateEnd(&z);
    EXPECT_EQ(TBytes(premier.begin() + 2, premier.end()), suivant);
    TBytes bombe = premier;
    for (int64_t i = 1; i < AMio; ++i) bombe.insert(bombe.end(), suivant.begin(), suivant.end());
    // The check value of so many zeros: 1, and their count modulo 65521, big-endian.
    const uint32_t adler = uint32_t(((AMio << 20) % 65521) << 16) | 1u;
    fin.resize(fin.size() - 4);
    for (int decalage : {24, 16, 8, 0}) fin.push_back(uint8_t(adler >> decalage));
    bombe.insert(bombe.end(), fin.begin(), fin.end());
    return bombe;
}

} // namespace

TEST_F(ServeurBoutEnBout, ClientsDiscoverLogInShareAChangeAndTheChangeOutlivesARestart) {
    const fs::path base = Dossier / "data" / "Veltrane" / "TLX" / "SERVEUR" / "BaseServeur.tlx";
    uint32_t cree = 0;
    {
        TCoupleBrvEssai copie; // a client's copy of the base, in which it reads what it receives
        copie.Net->InitialiserBaseVide({}, false);
        TProcessusServeurBoutEnBout serveur(Dossier);
        ASSERT_EQ(serveur.Ligne(), LigneEnService());
        EXPECT_TRUE(fs::exists(base)) << "the first run creates the start base";
        // With its backup and archive folders, private to the service like its other folders.
        for (const char* dossier : {"SAUVEGARDES", "ARCHIVES"}) {
            struct stat etat {};
            ASSERT_EQ(lstat((DossierDonnees() / dossier).c_str(), &etat), 0) << dossier;
            EXPECT_EQ(etat.st_mode & 07777, 0700u) << dossier;
        }

        // Both clients discover it over UDP.
        TDecouverteUdpBoutEnBout decouvertes[2];
        for (TDecouverteUdpBoutEnBout& decouverte : decouvertes) {
            ASSERT_TRUE(decouverte.Demander(PortUdp));
            ASSERT_TRUE(essaitcp::Attendre([&] { return !decouverte.Serveurs.empty(); }));
            EXPECT_EQ(decouverte.Serveurs.front(), PortUdp);
        }

        // Identification, challenge, enciphered frames and log-in, for three clients.
        TClientServeurEssai& auteur = NouveauClient();
        TClientServeurEssai& lecteur = NouveauClient();
        TClientServeurEssai& temoin = NouveauClient();
        ASSERT_EQ(auteur.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeModif), AutoriseModif);
        ASSERT_EQ(lecteur.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeConsult), AutoriseConsult);
        ASSERT_EQ(temoin.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeConsult), AutoriseConsult);

        // The published base's list gives its proxies, each with its service's descriptor, and
        // the annex data of its calls, read in the client's copy of the base.
        {
            const TGUID liste = ServiceDistant<IServiceBasePubliee>(auteur, TGUID{})->IdentifiantReseauBasePubliee();
            TypeTableauProxies proxies, notifications;
            ComPtr<IGestionDonneesAnnexes> annexes;
            ServiceDistant<IServiceGestionProxies>(auteur, liste, copie.Net->Contexte())
                ->RecupererProxies(2, proxies, annexes, notifications);
            const auto trouve = std::find_if(proxies.begin(), proxies.end(), [](const ComPtr<IProxyServiceInvocable>& p) {
                TGUID guid{};
                p->GetGuidService(guid);
                return guid == IServiceInformationBase::IID;
            });
            ASSERT_NE(trouve, proxies.end());
            ComPtr<IInfoServiceInvocable> descripteur;
            Supports<IAvecInfoServiceInvocable>(*trouve)->GetInfoServiceInvocable(descripteur);
            ASSERT_TRUE(descripteur);
            EXPECT_EQ(descripteur->NombreMethodes(),
                      3 + int32_t(IServiceInformationBase::Declaration().Methodes.size()));
            auto* gestion = dynamic_cast<TGestionDonneesAnnexesBaseXi*>(annexes.get());
            ASSERT_TRUE(gestion);
            EXPECT_EQ(gestion->BaseXi(), copie.BaseXi.get());
        }

        // One creates a row through the base's service; the client that took the base receives
        // the change, the one that did not receives nothing.
        EXPECT_FALSE(TTransfertsBoutEnBout(lecteur).Telecharger(std::make_unique<TInfosProductionFluxNetBase>()).empty());
        JournalBase(auteur)->Creer(IBO_ImportSCO, cree);
        EXPECT_NE(cree, 0u);
        EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(lecteur) == 1; }));
        essaitcp::Traiter(20);
        EXPECT_EQ(Notifications(temoin), 0u);
        EXPECT_EQ(Notifications(auteur), 0u);

        // The guest's first password is in its private file, not in the journal (the guest is
        // the account the school base's persons log in under, never identified directly: the
        // teachers' and staff's log-in test tries it, a failure here would cost the address
        // the points counted below).
        {
            const fs::path fichier = DossierDonnees() / cNomFichierMotDePasseInvite;
            struct stat etat {};
            ASSERT_EQ(lstat(fichier.c_str(), &etat), 0);
            EXPECT_EQ(etat.st_mode & 07777, 0600u);
            std::string motDePasse;
            std::getline(std::ifstream(fichier), motDePasse);
            ASSERT_EQ(motDePasse.size(), 16u);
            EXPECT_FALSE(JournalContient(motDePasse));
            EXPECT_TRUE(JournalContient(fichier.string()));
        }

        // A wrong password: the challenge's answer is refused, the log-in too, and each failure
        // costs its address points; at the third the address is blacklisted, and the security
        // journal says so.
        TClientServeurEssai& intrus = NouveauClient();
        EXPECT_EQ(intrus.Identifier(u"SPR", u"pas le bon"), 0);
        EXPECT_EQ(intrus.Authentifier(), MotDePasseIncorrect);
        EXPECT_EQ(intrus.Login(DemandeModif).first, NonAutorise);
        EXPECT_FALSE(JournalContient("Blacklistage"));
        for (int i = 0; i < 2; ++i) {
            intrus.Identifier(u"SPR", u"pas le bon");
            EXPECT_EQ(intrus.Authentifier(), MotDePasseIncorrect);
        }
        EXPECT_TRUE(essaitcp::Attendre([&] { return JournalContient("\"Sécurité\", \"Informations\", \"Blacklistage\""); }, 10));

        Proxies.clear();
        Clients.clear();
        EXPECT_EQ(serveur.Arreter(), 0);
    }
    // The restarted server serves the base, the row replayed from its journal.
    TProcessusServeurBoutEnBout serveur(Dossier);
    ASSERT_EQ(serveur.Ligne(), LigneEnService());
    const fs::path copie = Dossier / "copie.tlx";
    fs::copy_file(base, copie);
    TCoupleBrvEssai lue;
    lue.Lire(FromUtf8(copie.string()));
    EXPECT_NE(lue.BaseXi->Informations->NumeroDeIdent(cree), 0u);
    EXPECT_EQ(serveur.Arreter(), 0);
}

namespace {

// The stored names of the DATA sections of a base file, and the bytes of its CMD sections
// (strings: a 32-bit length, then the bytes; the PARAM section from byte 320).
struct TSectionsBoutEnBout {
    std::vector<std::string> Donnees;
    std::string Commandes;
};
TSectionsBoutEnBout LireSectionsBoutEnBout(const std::string& AOctets) {
    TSectionsBoutEnBout sections;
    size_t p = 320;
    auto entier = [&] {
        int32_t v = 0;
        if (p + 4 <= AOctets.size()) std::memcpy(&v, AOctets.data() + p, 4);
        p += 4;
        return v;
    };
    auto chaine = [&] {
        const int32_t n = entier();
        std::string texte = AOctets.substr(std::min(p, AOctets.size()), size_t(std::max(n, 0)));
        p += size_t(std::max(n, 0));
        return texte;
    };
    if (chaine() != "PARAM") return sections;
    p += size_t(entier());
    while (p < AOctets.size()) {
        const std::string marqueur = chaine();
        if (marqueur == "DATA") {
            sections.Donnees.push_back(chaine());
            chaine();
            p += size_t(entier());
        } else if (marqueur == "CMD") {
            const size_t taille = size_t(entier());
            sections.Commandes += AOctets.substr(std::min(p, AOctets.size()), taille);
            p += taille;
        } else {
            break;
        }
    }
    return sections;
}

std::string ChaineStockee(const std::string& ATexte) {
    const int32_t n = int32_t(ATexte.size());
    return std::string(reinterpret_cast<const char*>(&n), 4) + ATexte;
}

} // namespace

// A base whose DATA section was renamed and whose journal holds a command of that unknown block
// still starts; the event journal holds both reports with their texts, and the start line says
// the base was read with problems.
TEST_F(ServeurBoutEnBout, WhatTheReadOfTheBaseReportsReachesTheJournal) {
    const fs::path base = DossierDonnees() / "BaseServeur.tlx";
    {
        TProcessusServeurBoutEnBout serveur(Dossier);
        ASSERT_EQ(serveur.Ligne(), LigneEnService());
        TClientServeurEssai& auteur = NouveauClient();
        ASSERT_EQ(auteur.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeModif), AutoriseModif);
        uint32_t cree = 0;
        JournalBase(auteur)->Creer(IBO_ImportSCO, cree);
        Proxies.clear();
        Clients.clear();
        serveur.Tuer(); // the row stays in the journal: a stop would save the base whole
    }
    // The block the journal's command names, renamed everywhere (same length).
    std::string octets;
    {
        std::ifstream f(base, std::ios::binary);
        octets.assign(std::istreambuf_iterator<char>(f), {});
    }
    const TSectionsBoutEnBout sections = LireSectionsBoutEnBout(octets);
    std::string nom;
    for (const std::string& d : sections.Donnees)
        if (sections.Commandes.find(ChaineStockee(d)) != std::string::npos) nom = d;
    ASSERT_FALSE(nom.empty());
    const std::string ancien = ChaineStockee(nom), nouveau = ChaineStockee(std::string(nom.size(), 'Z'));
    for (size_t p = octets.find(ancien); p != std::string::npos; p = octets.find(ancien, p + 1))
        octets.replace(p, ancien.size(), nouveau);
    {
        std::ofstream f(base, std::ios::binary | std::ios::trunc);
        f << octets;
    }

    TProcessusServeurBoutEnBout serveur(Dossier);
    EXPECT_EQ(serveur.Ligne(), LigneEnService() + ", base lue avec des problèmes (voir le journal des évènements)");
    const std::string zz(nom.size(), 'Z');
    // The journal's texts are script strings: a quote is escaped.
    EXPECT_TRUE(JournalContient("\"Avertissement\", \"Lecture de la base\"") &&
                JournalContient("La netdonnee " + zz + " est écrite dans le fichier mais n\\'est plus connue (peut-être normal)"));
    EXPECT_TRUE(JournalContient("\"Anomalie\", \"Lecture de la base\"") &&
                JournalContient("Commande de la donnée inconnue " + zz + " ignorée"));
    EXPECT_EQ(serveur.Arreter(), 0);
}

// A base whose table's section was cut short (its last row's bytes gone, its size mended) starts:
// the start line says the base was read with problems and the journal holds the cut; the file as
// it was read is kept beside the base, which is saved whole at once, so that a client takes it and
// reads it without a report, with the rows before the cut.
TEST_F(ServeurBoutEnBout, ABaseWithATableCutShortStartsSavedWholeForItsClients) {
    const fs::path base = DossierDonnees() / "BaseServeur.tlx";
    {
        TProcessusServeurBoutEnBout serveur(Dossier);
        ASSERT_EQ(serveur.Ligne(), LigneEnService());
        TClientServeurEssai& auteur = NouveauClient();
        ASSERT_EQ(auteur.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeModif), AutoriseModif);
        uint32_t cree = 0;
        JournalBase(auteur)->Creer(IBO_ImportSCO, cree);
        JournalBase(auteur)->Creer(IBO_ImportSCO, cree);
        Proxies.clear();
        Clients.clear();
        ASSERT_EQ(serveur.Arreter(), 0); // saved whole
    }
    std::string octets;
    {
        std::ifstream f(base, std::ios::binary);
        octets.assign(std::istreambuf_iterator<char>(f), {});
    }
    // The operation log's section: "DATA", its name, its class, then its size and content (the
    // ident counter, then the count).
    size_t p = octets.find(ChaineStockee("DATA") + ChaineStockee("INFORMATIONBASE"));
    ASSERT_NE(p, std::string::npos);
    p += 8 + 4 + 15;
    uint32_t n = 0, taille = 0;
    int32_t annonces = 0;
    std::memcpy(&n, octets.data() + p, 4);
    p += 4 + n;
    std::memcpy(&taille, octets.data() + p, 4);
    std::memcpy(&annonces, octets.data() + p + 4 + 4, 4);
    ASSERT_GE(annonces, 2);
    octets.erase(p + 4 + taille - 3, 3);
    taille -= 3;
    std::memcpy(octets.data() + p, &taille, 4);
    {
        std::ofstream f(base, std::ios::binary | std::ios::trunc);
        f << octets;
    }

    TProcessusServeurBoutEnBout serveur(Dossier);
    EXPECT_EQ(serveur.Ligne(), LigneEnService() + ", base lue avec des problèmes (voir le journal des évènements)");
    EXPECT_TRUE(JournalContient("Section de la netdonnee INFORMATIONBASE coupée : " + std::to_string(annonces - 1) +
                                " articles gardés sur les " + std::to_string(annonces) + " annoncés"))
        << Journal();
    EXPECT_TRUE(JournalContient("Base enregistrée après la lecture de sections coupées")) << Journal();
    {
        std::ifstream f(base.string() + ".1.tronque", std::ios::binary);
        EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(f), {}) == octets) << "the file as it was read";
    }
    TClientServeurEssai& lecteur = NouveauClient();
    ASSERT_EQ(lecteur.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeConsult), AutoriseConsult);
    ComPtr<IResultat> lu;
    const std::unique_ptr<TCoupleBrvEssai> prise = BaseRecueBoutEnBout(
        TTransfertsBoutEnBout(lecteur).Telecharger(std::make_unique<TInfosProductionFluxNetBase>()),
        Dossier / "prise.tlx", lu);
    EXPECT_EQ(lu, nullptr) << ToUtf8(TexteResultats(lu.get(), true, u"\n"));
    EXPECT_EQ(prise->BaseXi->Informations->NombreArticles(), uint32_t(annonces - 1));
    Clients.clear();
    EXPECT_EQ(serveur.Arreter(), 0);
}

// Through real sockets, as logged-in users: four uploads announcing 1 GiB with one byte written
// at their end, and a user's parameter file of 2 MB that inflates to 2 GiB, leave the server's
// peak of resident memory within 64 MiB of what it was before them (they held 6 GiB), and the
// server serving; a base sent replaces the base in service and a user's parameter file goes
// there and back.
TEST_F(ServeurBoutEnBout, HostileUploadsLeaveTheServerSmallAndServing) {
    const fs::path base = Dossier / "data" / "Veltrane" / "TLX" / "SERVEUR" / "BaseServeur.tlx";
    const String motDePasse = FromUtf8(cMotDePasseBoutEnBout);
    // Another base, of another phone prefix, as a client sends one: the file as one sized block.
    TBytes renvoi;
    {
        const String nom = FromUtf8((Dossier / "autre.tlx").string());
        TCoupleBrvEssai autre;
        autre.Creer(nom);
        autre.BaseXi->Contact->SetIndicatifTelephonique(u"+99");
        autre.Enregistrer();
        autre.Net->Fermer(false);
        std::ifstream f(Dossier / "autre.tlx", std::ios::binary);
        const TBytes fichier{std::istreambuf_iterator<char>(f), {}};
        TMemoryStream contenu, envoi;
        contenu.WriteBuffer(fichier.data(), int32_t(fichier.size()));
        contenu.SetPosition(0);
        TBinaryFormatterWithSize(TEncoding::UTF8(), true, &envoi, false).WriteStream(&contenu);
        const auto* p = static_cast<const uint8_t*>(envoi.Memory());
        renvoi.assign(p, p + envoi.Size());
    }
    {
        TProcessusServeurBoutEnBout serveur(Dossier);
        ASSERT_EQ(serveur.Ligne(), LigneEnService());
        TClientServeurEssai& admin = NouveauClient();
        ASSERT_EQ(admin.SeConnecter(u"SPR", motDePasse, DemandeModif), AutoriseModif);
        const uint32_t spr = admin.IdentUtilisateur;
        TTransfertsBoutEnBout transferts(admin);
        // A download first: the server's memory has served a base before the peak is taken.
        EXPECT_FALSE(transferts.Telecharger(std::make_unique<TInfosProductionFluxNetBase>()).empty());

        const int64_t picAvant = int64_t(serveur.Memoire("VmHWM"));
        ASSERT_GT(picAvant, 0);
        for (int i = 0; i < 4; ++i) {
            const int32_t ident = transferts.OuvrirEnvoi(std::make_unique<TInfosExploitationFluxNetBase>(), int64_t(1) << 30);
            transferts.EnvoyerMorceau(ident, (int64_t(1) << 30) - 1, TBytes{1});
        }
        TClientServeurEssai& second = NouveauClient();
        ASSERT_EQ(second.SeConnecter(u"SPR", motDePasse, DemandeModif), AutoriseModif);
        TTransfertsBoutEnBout bombes(second);
        const TBytes bombe = BombeZlib(2048);
        EXPECT_LT(bombe.size(), size_t(3) << 20);
        EXPECT_EQ(MessageDuRefus([&] { bombes.Televerser(ParametresDe(spr), bombe); }),
                  u"Flux décompressé trop volumineux (plus de 16777216 octets)");
        const int64_t picApres = int64_t(serveur.Memoire("VmHWM"));
        EXPECT_LT(picApres - picAvant, kCroissanceMaxMemoireServeur) << "peak before " << picAvant << ", after " << picApres;

        // Another client is served meanwhile.
        TClientServeurEssai& autre = NouveauClient();
        ASSERT_EQ(autre.SeConnecter(u"SPR", motDePasse, DemandeModif), AutoriseModif);
        EXPECT_NE(ServiceDistant<IServiceBasePubliee>(autre, TGUID{})->IdentifiantReseauBasePubliee(), TGUID{});

        // A base sent replaces the base in service; a parameter file goes there and back.
        EXPECT_EQ(MessageDuRefus(
                      [&] { bombes.Televerser(std::make_unique<TInfosExploitationFluxNetBase>(), CompresserBoutEnBout(renvoi)); }),
                  String());
        TBytes preferences(300000);
        for (size_t i = 0; i < preferences.size(); ++i) preferences[i] = uint8_t(i % 251);
        bombes.Televerser(ParametresDe(spr), CompresserBoutEnBout(preferences));
        EXPECT_EQ(bombes.Telecharger(ParametresDe(spr)), preferences);

        Proxies.clear();
        Clients.clear();
        EXPECT_EQ(serveur.Arreter(), 0);
    }
    const fs::path copie = Dossier / "copie.tlx";
    fs::copy_file(base, copie);
    TCoupleBrvEssai lue;
    lue.Lire(FromUtf8(copie.string()));
    EXPECT_EQ(lue.BaseXi->Contact->IndicatifTelephonique(), u"+99");
}

// The proxies a client of type 2 receives, of the server's own list and of the published base:
// every operation travels with no special authorisation but the file fetches, the photos, the
// programme's subjects, the news categories' pictures and the letter templates' files that must
// pass while another connection works alone. The store of files, local-only, is not among them;
// a client of every type receives it as its service alone, with no descriptor, and a call of it
// from the client is refused.
TEST_F(ServeurBoutEnBout, ClientsReceiveEachOperationsOwnAuthorisationsAndNoLocalOnlyService) {
    struct Attendue {
        TGUID Service;
        const char16_t* Methode; // null: every operation
        int32_t Autorisations;
    };
    const Attendue attendues[] = {
        {IServiceFichierExterneServeur::IID, u"GetStreamFichierServeur", AS_AutoriseDetenteur},
        {IServiceRapportDImport::IID, u"RecupererStreamFichier", AS_AutoriseAutresConnexions},
        {IServiceCoursDirect::IID, u"VerrouillerCompactage", AS_AutoriseAutresConnexions},
        {IServiceDossierProgression::IID, u"ListeMatieres", AS_AutoriseTous},
        {IServiceInternetCategorieServeur::IID, u"LireImage", AS_AutoriseTous},
        {IServiceInfosFichiersServeur::IID, nullptr, AS_AutoriseTous},
        {IServiceParametresExportICAL::IID, nullptr, AS_AutoriseTous},
        {IServicePhotoEleve::IID, nullptr, AutorisationsLecturePhoto},
        {IServicePhotoProfesseur::IID, nullptr, AutorisationsLecturePhoto},
        {IServicePhotoPersonnel::IID, nullptr, AutorisationsLecturePhoto},
        {IServiceQuestionnaireServeur::IID, u"RecupererContenuSurLeClient", 0x0C},
        {IServiceLettreEnvoyeeServeur::IID, u"RecupererStreamFichier", AS_AutoriseTous},
        {IServiceDocumentJointServeur::IID, u"RecupererSurLeClient", 0x0C},
        {IServiceDocJointEtablissementServeur::IID, u"RecupererSurLeClient", 0x0C},
        {IServiceLettreTypeServeur::IID, u"RecupererStreamFichier", AS_AutoriseTous},
        {IServiceFichierParametreUtilisateur::IID, nullptr, 0x0C},
    };
    auto attendue = [&](const TGUID& AService, const String& AMethode) {
        for (const Attendue& a : attendues)
            if (a.Service == AService && (!a.Methode || AMethode == a.Methode)) return a.Autorisations;
        return 0;
    };
    TCoupleBrvEssai copie;
    copie.Net->InitialiserBaseVide({}, false);
    TProcessusServeurBoutEnBout serveur(Dossier);
    ASSERT_EQ(serveur.Ligne(), LigneEnService());
    TClientServeurEssai& client = NouveauClient();
    ASSERT_EQ(client.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeModif), AutoriseModif);
    const TGUID publiee = ServiceDistant<IServiceBasePubliee>(client, TGUID{})->IdentifiantReseauBasePubliee();
    auto recevoir = [&](const TGUID& AListe, uint32_t AType) {
        TypeTableauProxies proxies, notifications;
        ComPtr<IGestionDonneesAnnexes> annexes;
        ServiceDistant<IServiceGestionProxies>(client, AListe, copie.Net->Contexte())
            ->RecupererProxies(AType, proxies, annexes, notifications);
        return proxies;
    };
    auto trouver = [](const TypeTableauProxies& AProxies, const TGUID& AService) -> ComPtr<IProxyServiceInvocable> {
        for (const ComPtr<IProxyServiceInvocable>& p : AProxies) {
            TGUID guid{};
            p->GetGuidService(guid);
            if (guid == AService) return p;
        }
        return nullptr;
    };
    std::set<TGUID> vus;
    for (const TGUID& liste : {TGUID{}, publiee}) {
        const TypeTableauProxies proxies = recevoir(liste, 2);
        EXPECT_FALSE(trouver(proxies, IServiceFichierExterne::IID));
        for (const ComPtr<IProxyServiceInvocable>& p : proxies) {
            TGUID guid{};
            p->GetGuidService(guid);
            vus.insert(guid);
            const auto avecInfo = Supports<IAvecInfoServiceInvocable>(p);
            ASSERT_TRUE(avecInfo) << ToUtf8(GUIDToString(guid));
            ComPtr<IInfoServiceInvocable> descripteur;
            avecInfo->GetInfoServiceInvocable(descripteur);
            ASSERT_TRUE(descripteur) << ToUtf8(GUIDToString(guid));
            for (int32_t i = 3; i < descripteur->NombreMethodes(); ++i) {
                const TInfoMethodeServiceInvocable* m = descripteur->GetInfoMethodeDIndice(i);
                EXPECT_EQ(m->FAutorisationsSpeciales, attendue(guid, m->FNom))
                    << ToUtf8(GUIDToString(guid)) << " " << ToUtf8(m->FNom);
            }
        }
    }
    for (const Attendue& a : attendues) EXPECT_TRUE(vus.count(a.Service)) << ToUtf8(GUIDToString(a.Service));
    EXPECT_TRUE(vus.count(IServiceInformationBase::IID));

    const ComPtr<IProxyServiceInvocable> local = trouver(recevoir(publiee, uint32_t(-1)), IServiceFichierExterne::IID);
    ASSERT_TRUE(local);
    EXPECT_FALSE(Supports<IAvecInfoServiceInvocable>(local)) << "no descriptor";
    EXPECT_FALSE(local->GetAsynchronePossible());
    TFluxSerialisable* flux = nullptr;
    EXPECT_EQ(MessageDuRefus([&] { ServiceDistant<IServiceFichierExterne>(client, publiee)->GetStreamFichier(1, flux); }),
              u"L'invocation à distance n'est pas autorisée pour ce type de service")
        << "the store answered a peer";
    delete flux;
    Proxies.clear();
    Clients.clear();
    EXPECT_EQ(serveur.Arreter(), 0);
}

// Pictures are decoded by a module loaded the first time one is, and the windows live in a module
// loaded only in window mode: the server in service has loaded neither the graphics library nor
// the widgets, nor the twenty-odd libraries that they bring.
TEST_F(ServeurBoutEnBout, TheServerInServiceHasNotLoadedTheGraphicsLibrary) {
    TProcessusServeurBoutEnBout serveur(Dossier);
    ASSERT_EQ(serveur.Ligne(), LigneEnService());
    std::ifstream f("/proc/" + std::to_string(serveur.Pid()) + "/maps");
    const std::string carte((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_NE(carte.find("libQt6Core"), std::string::npos);
    EXPECT_EQ(carte.find("libQt6Gui"), std::string::npos);
    EXPECT_EQ(carte.find("libQt6Widgets"), std::string::npos);
    EXPECT_EQ(carte.find("tlx_fenetres"), std::string::npos);
    EXPECT_EQ(serveur.Arreter(), 0);
}

// In window mode the server loads its window module, which takes the lower libraries' symbols
// from the server's dynamic table: a name the server does not export would make the loader
// refuse the module, and the server would go on without windows.
TEST_F(ServeurBoutEnBout, InWindowModeTheServerLoadsItsWindowModule) {
    fs::create_directories(Dossier / "run");
    fs::permissions(Dossier / "run", fs::perms::owner_all, fs::perm_options::replace);
    std::vector<std::string> environnement = {"QT_QPA_PLATFORM=offscreen",
                                              "XDG_RUNTIME_DIR=" + (Dossier / "run").string()};
    // A sanitized build's server reports as the test does (fontconfig's caches are not its leaks).
    for (const char* nom : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
        if (const char* valeur = std::getenv(nom)) environnement.push_back(std::string(nom) + "=" + valeur);
    TProcessusServeurBoutEnBout serveur(Dossier, {}, environnement, {"-fenetres"});
    ASSERT_EQ(serveur.Ligne(), LigneEnService());
    std::ifstream f("/proc/" + std::to_string(serveur.Pid()) + "/maps");
    const std::string carte((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_NE(carte.find("/tlx_fenetres.so"), std::string::npos) << "the window module was not loaded";
    EXPECT_NE(carte.find("libQt6Widgets"), std::string::npos);
    EXPECT_EQ(serveur.Arreter(), 0);
}

// Installed, the server loads the window module beside it and no other: not the build's, which
// may be gone or of another version.
TEST_F(ServeurBoutEnBout, AnInstalledServerLoadsTheWindowModuleBesideItOnly) {
    fs::create_directories(Dossier / "run");
    fs::permissions(Dossier / "run", fs::perms::owner_all, fs::perm_options::replace);
    std::vector<std::string> environnement = {"QT_QPA_PLATFORM=offscreen", "XDG_RUNTIME_DIR=" + (Dossier / "run").string()};
    for (const char* nom : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
        if (const char* valeur = std::getenv(nom)) environnement.push_back(std::string(nom) + "=" + valeur);
    const fs::path construit = fs::path(TLX_SERVEUR).parent_path();
    const fs::path installe = Dossier / "bin";
    fs::create_directories(installe);
    fs::permissions(installe, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec, fs::perm_options::replace);
    for (const char* fichier : {"tlxserveur", "tlx_codec_images.so"}) fs::copy_file(construit / fichier, installe / fichier);
    const auto carte = [](const TProcessusServeurBoutEnBout& AServeur) {
        std::ifstream f("/proc/" + std::to_string(AServeur.Pid()) + "/maps");
        return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    };
    {
        TProcessusServeurBoutEnBout serveur(Dossier, {}, environnement, {"-fenetres"}, (installe / "tlxserveur").string());
        ASSERT_EQ(serveur.Ligne(), LigneEnService());
        EXPECT_EQ(carte(serveur).find("tlx_fenetres"), std::string::npos) << "the build's module was loaded";
        EXPECT_EQ(serveur.Arreter(), 0);
    }
    fs::copy_file(construit / "tlx_fenetres.so", installe / "tlx_fenetres.so");
    TProcessusServeurBoutEnBout serveur(Dossier, {}, environnement, {"-fenetres"}, (installe / "tlxserveur").string());
    ASSERT_EQ(serveur.Ligne(), LigneEnService());
    EXPECT_NE(carte(serveur).find((installe / "tlx_fenetres.so").string()), std::string::npos);
    EXPECT_EQ(serveur.Arreter(), 0);
}

// Under systemd the unit reports ready once the launch has put the base in service: both
// listeners answer by then, and the status says where.
TEST_F(ServeurBoutEnBout, UnderSystemdReadyComesOnceBothListenersAreUp) {
    const std::string chemin = (Dossier / "notify").string();
    const int fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::strncpy(a.sun_path, chemin.c_str(), sizeof a.sun_path - 1);
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);

    TProcessusServeurBoutEnBout serveur(Dossier, chemin);
    pollfd p{fd, POLLIN, 0};
    ASSERT_EQ(poll(&p, 1, 30000), 1);
    char b[1024];
    const ssize_t n = recv(fd, b, sizeof b, 0);
    ASSERT_GT(n, 0);
    const std::string pret(b, size_t(n));
    EXPECT_EQ(pret, "READY=1\nSTATUS=" + LigneEnService());

    const int tcp = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in s{};
    s.sin_family = AF_INET;
    s.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    s.sin_port = htons(PortTcp);
    EXPECT_EQ(connect(tcp, reinterpret_cast<sockaddr*>(&s), sizeof s), 0);
    close(tcp);
    TDecouverteUdpBoutEnBout decouverte;
    ASSERT_TRUE(decouverte.Demander(PortUdp));
    EXPECT_TRUE(essaitcp::Attendre([&] { return !decouverte.Serveurs.empty(); }));

    EXPECT_EQ(serveur.Arreter(), 0);
    close(fd);
}

// A user-base file that cannot be opened ends the start by itself, its opening's cause on the
// start's one line: the journal holds the launch and the stop, and nothing listens.
TEST_F(ServeurBoutEnBout, AUserBaseThatCannotBeOpenedEndsTheStart) {
    fs::create_directories(Dossier / "data" / "Veltrane" / "TLX" / "SERVEUR" / "Tlx2012.profils");
    TProcessusServeurBoutEnBout serveur(Dossier, {}, {}, {}, TLX_SERVEUR, true);
    EXPECT_EQ(serveur.Reste(), "tlxserveur : aucune base en service : la base des utilisateurs n'a pas pu être "
                               "ouverte : Le fichier Tlx2012.profils est en cours d'utilisation, données dans " +
                                   DossierDonnees().string() + "/\n");
    EXPECT_EQ(serveur.Attendre(), 1);
    EXPECT_TRUE(JournalContient("\"Lancement application\""));
    EXPECT_TRUE(JournalContient("\"Arrêt application\""));
    EXPECT_FALSE(fs::exists(Dossier / "data" / "Veltrane" / "TLX" / "SERVEUR" / "BaseServeur.tlx"));
}
