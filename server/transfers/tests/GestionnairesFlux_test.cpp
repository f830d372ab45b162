// The server's stream managers over the transfer manager and a real school base in service:
// the whole base and the minimal stream in pieces, a base sent by a client that replaces the
// one in service (and the refusals that leave it untouched), users' parameter files, archives,
// and the exact bytes of the descriptions that travel.

#include "data/persistence/EntreesAnticipeesNetXi.h"
#include "data/persistence/NetXi.h"
#include "data/persistence/tests/OctetsEssai.h"
#include "data/settings/ParametresBrv_TachesAuto.h"
#include "data/xi/TransactionBase.h"
#include "foundation/objects/SynchronisationDifferee.h"
#include "foundation/objects/tests/JournauxEssai.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/BinaryFormatterWithSize.h"
#include "foundation/xml/DocumentXML.h"
#include "platform/tests/PlafondFichiers.h"
#include "server/donnees/ConfigurationFichierExterneServeur.h"
#include "server/taches/CopieBase.h"
#include "server/taches/ParametresTaches.h"
#include "server/transfers/FluxTransfert.h"
#include "server/transfers/GestionnaireTransfertFluxServeur.h"
#include "server/transfers/tests/BasePublieeEssai.h"
#include "storage/FluxNetBase.h"
#include "storage/UtilitairesSqueletteNetFichier.h"
#include "storage/tests/ZipEssai.h"
#include "transport/FluxZlib.h"
#include "transport/orders/ModesSerialisation.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>
#include <utility>
#include <zip.h>
#include <zlib.h>

TLX_CLASS_IMPL(TBaseXiBrvEssai)
TLX_CLASS_IMPL(TPersonnalisationBrvEssai)
TLX_CLASS_IMPL(TNetBaseBrvEssai)

using namespace essaibasepubliee;

namespace {

TBytes OctetsSerialises(TInfosFlux& AInfos) {
    TMemoryStream flux;
    {
        TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false);
        AInfos.Serialiser(&f, &TFSModeRequete::ClassInfo);
    }
    return net_essai::Contenu(flux);
}

TEST(InfosFluxServeur, OctetsExacts) {
    TInfosProductionFluxNetBase production;
    production.SansCompression = true;
    production.Empreintes = {0xAB, 0xCD};
    production.NomsAIgnorer = {u"X"};
    EXPECT_EQ(OctetsSerialises(production),
              (TBytes{1, 2, 0, 0, 0, 0xAB, 0xCD, 1, 0, 0, 0, 1, 0, 0, 0, 'X'}));

    // No SansCompression byte in a user's parameter file description.
    TInfosFluxParametresUtilisateur utilisateur;
    utilisateur.EstProfesseur = true;
    utilisateur.NumeroUtilisateur = 3;
    utilisateur.NumeroProfesseur = 42;
    utilisateur.Produit = PVQ_TLX;
    utilisateur.GenreBase = GBD_BasePubliee;
    EXPECT_EQ(OctetsSerialises(utilisateur),
              (TBytes{1, 3, 0, 0, 0, 42, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}));

    // A peer's count beyond the bound is refused before anything is allocated.
    TBytes faux{0, 0xFF, 0xFF, 0xFF, 0x7F};
    TMemoryStream flux;
    flux.WriteBuffer(faux.data(), int32_t(faux.size()));
    flux.SetPosition(0);
    TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false);
    TInfosProductionFluxNetBase lu;
    EXPECT_THROW(lu.Deserialiser(&f, &TFSModeRequete::ClassInfo), EExceptionLimiteTransfertFlux);
}

// The names of a folder's entries.
std::vector<std::string> Entrees(const std::filesystem::path& ADossier) {
    std::vector<std::string> noms;
    for (const auto& e : std::filesystem::directory_iterator(ADossier)) noms.push_back(e.path().filename().string());
    std::sort(noms.begin(), noms.end());
    return noms;
}

class GestionnairesFlux : public ::testing::Test {
protected:
    void SetUp() override {
        Bases.Creer(Nom);
        Bases.Base()->Contact->SetIndicatifTelephonique(u"+31");
        Bases.Enregistrer();
        Bases.Squelette->ActualiserSquelette();
        EnregistrerGestionnairesFluxServeur(Transferts.get());
        Droits.Lecteurs = {1, 2};
        Droits.Remplacants = {3};
    }

    struct TTelechargement {
        TBytes Octets;
        String NomFichier;
        bool FluxMinimal = false;
    };
    // The transfers anew, a received stream moving to its file past ASeuil bytes.
    void SeuilMemoireTransferts(int64_t ASeuil) {
        TypeLimitesTransfertFlux limites;
        limites.TailleMaxTransfertEnMemoire = ASeuil;
        Transferts = new TGestionnaireTransfertFluxServeur(nullptr, limites);
        EnregistrerGestionnairesFluxServeur(Transferts.get());
    }
    TTelechargement Telecharger(int32_t AClient, const TBytes& AEmpreintes) {
        auto demande = std::make_unique<TInfosProductionFluxNetBase>();
        demande->SansCompression = true;
        demande->Empreintes = AEmpreintes;
        TInfosFlux* produit = nullptr;
        int64_t taille = 0;
        const uint32_t id = Transferts->DemanderInfosFlux(AClient, std::move(demande), produit, taille);
        TTelechargement t;
        t.Octets.resize(size_t(taille));
        for (int64_t position = 0; position < taille; position += TailleMaxMorceauFlux)
            Transferts->LireFlux(AClient, id, uint32_t(position), t.Octets.data() + position,
                                 int32_t(std::min<int64_t>(TailleMaxMorceauFlux, taille - position)));
        auto* p = dynamic_cast<TInfosFluxNetBaseProduit*>(produit);
        t.NomFichier = p->NomFichier;
        t.FluxMinimal = p->FluxMinimal;
        Transferts->TerminerTransfert(AClient, id, true);
        return t;
    }
    // The stream a client sends: the base file as one sized block.
    static TBytes FluxEnvoi(const TBytes& AFichier) {
        TMemoryStream envoi;
        TMemoryStream contenu;
        contenu.WriteBuffer(AFichier.data(), int32_t(AFichier.size()));
        contenu.SetPosition(0);
        TBinaryFormatterWithSize(TEncoding::UTF8(), true, &envoi, false).WriteStream(&contenu);
        return net_essai::Contenu(envoi);
    }
    void Envoyer(int32_t AClient, const TBytes& AFlux, int32_t APosition = 0) {
        auto infos = std::make_unique<TInfosExploitationFluxNetBase>();
        infos->SansCompression = true;
        Envoyer(AClient, AFlux, std::move(infos), APosition);
    }
    // The stream in one piece, under the infos given.
    void Envoyer(int32_t AClient, const TBytes& AFlux, std::unique_ptr<TInfosExploitationFluxNetBase> AInfos,
                 int32_t APosition = 0) {
        const uint32_t id = Transferts->EnvoyerInfosFlux(AClient, std::move(AInfos), int64_t(AFlux.size()));
        Transferts->EcrireFlux(AClient, id, uint32_t(APosition), AFlux.data(), int32_t(AFlux.size()));
        Transferts->TerminerTransfert(AClient, id, true);
    }
    // Another base's file, whose phone prefix is APrefixe.
    TBytes AutreBase(const String& APrefixe) {
        TCoupleBrvEssai autre;
        const String nom = Dossier.Nom("autre" + std::to_string(++FAutres) + ".tlx");
        autre.Creer(nom);
        autre.BaseXi->Contact->SetIndicatifTelephonique(APrefixe);
        autre.Enregistrer();
        autre.Net->Fermer(false);
        return OctetsFichier(nom);
    }
    String Prefixe() { return Bases.Base()->Contact->IndicatifTelephonique(); }
    // What replacements of the base file left beside it (".College.tlx.XXXXXX").
    int FichiersDeRemplacement() {
        const std::filesystem::path base(ToUtf8(Nom));
        const std::string prefixe = "." + base.filename().string() + ".";
        int n = 0;
        for (const auto& entree : std::filesystem::directory_iterator(base.parent_path()))
            n += entree.path().filename().string().starts_with(prefixe);
        return n;
    }

    TDossierBrvEssai Dossier;
    String Nom = Dossier.Nom("College.tlx");
    TBasesPublieesEssai Bases;
    TDroitsFluxEssai Droits;
    ComPtr<TGestionnaireTransfertFluxServeur> Transferts{new TGestionnaireTransfertFluxServeur(nullptr)};
    int FAutres = 0;
};

TEST_F(GestionnairesFlux, LaBaseEntiereEnMorceaux) {
    const TTelechargement t = Telecharger(1, {});
    EXPECT_FALSE(t.FluxMinimal);
    EXPECT_EQ(t.NomFichier, Nom);
    TMemoryStream attendu;
    EcrireFluxNetBase(Bases.Net(), {}, &attendu);
    EXPECT_EQ(t.Octets, net_essai::Contenu(attendu));
    // Its file's bytes are inside.
    TBinaryFormatterWithSize lecture(TEncoding::UTF8(), true, new TPointerStream(t.Octets.data(), int64_t(t.Octets.size())), true);
    String nom;
    lecture.ReadString(nom);
    TMemoryStream fichier;
    lecture.ReadStream(&fichier);
    EXPECT_EQ(net_essai::Contenu(fichier), OctetsFichier(Nom));
}

// The base file is lent to a raw download rather than copied: what a commit appends and a
// save that renames a new file over the base do after the opening are not in its pieces.
TEST_F(GestionnairesFlux, UnTelechargementDonneLesOctetsDeSonOuverture) {
    TMemoryStream attendu;
    EcrireFluxNetBase(Bases.Net(), {}, &attendu);
    {
        TBudgetTransferts budget(int64_t(1) << 30);
        TFluxTransfert flux(&budget, 1 << 20);
        EcrireFluxNetBase(Bases.Net(), {}, &flux);
        EXPECT_TRUE(flux.Emprunte());
    }
    auto demande = std::make_unique<TInfosProductionFluxNetBase>();
    demande->SansCompression = true;
    TInfosFlux* produit = nullptr;
    int64_t taille = 0;
    const uint32_t id = Transferts->DemanderInfosFlux(1, std::move(demande), produit, taille);
    const TBytes ouverture = OctetsFichier(Nom);
    ComPtr<ITransactionBase> t;
    Bases.Base()->DebuterTransaction(false, t);
    Bases.Base()->Contact->SetIndicatifTelephonique(u"+35");
    t->Valider();
    EXPECT_GT(OctetsFichier(Nom).size(), ouverture.size());
    Bases.Enregistrer();
    ASSERT_NE(OctetsFichier(Nom), ouverture);
    TBytes octets(static_cast<size_t>(taille));
    for (int64_t position = 0; position < taille; position += 1000)
        Transferts->LireFlux(1, id, uint32_t(position), octets.data() + position,
                             int32_t(std::min<int64_t>(1000, taille - position)));
    Transferts->TerminerTransfert(1, id, true);
    EXPECT_EQ(octets, net_essai::Contenu(attendu));
}

// A commit whose sync is owed (its reply not sent yet) does not keep the file from being lent:
// the sync is made at the opening, which then holds the commit, as the copy did.
TEST_F(GestionnairesFlux, UnCommitDontLaSynchronisationEstDueNEmpechePasLePret) {
    const size_t avant = OctetsFichier(Nom).size();
    TPorteeSynchronisationDifferee portee;
    ComPtr<ITransactionBase> t;
    Bases.Base()->DebuterTransaction(false, t);
    Bases.Base()->Contact->SetIndicatifTelephonique(u"+36");
    t->Valider();
    ASSERT_TRUE(SynchronisationDue());
    TBudgetTransferts budget(int64_t(1) << 30);
    TFluxTransfert flux(&budget, 1 << 20);
    EcrireFluxNetBase(Bases.Net(), {}, &flux);
    EXPECT_TRUE(flux.Emprunte());
    TMemoryStream attendu;
    EcrireFluxNetBase(Bases.Net(), {}, &attendu);
    // The file as it is, the commit's section at its end.
    const TBytes octets = OctetsFichier(Nom), contenu = net_essai::Contenu(attendu);
    EXPECT_GT(octets.size(), avant);
    ASSERT_GE(contenu.size(), octets.size());
    EXPECT_TRUE(std::equal(octets.rbegin(), octets.rend(), contenu.rbegin()));
    EXPECT_NO_THROW(SolderSynchronisation());
}

TEST_F(GestionnairesFlux, UneCopieAncienneRecoitLesSeulsBlocsChanges) {
    // The client's copy, its skeleton and digests.
    const TBytes ancienne = OctetsFichier(Nom);
    TMemoryStream* fluxAncien = new TMemoryStream;
    fluxAncien->WriteBuffer(ancienne.data(), int32_t(ancienne.size()));
    TNetFormatterBrv22 formateur(TEncoding::UTF8(), true, fluxAncien, true);
    ComPtr<IDecoupeurDonneesBrutes> decoupeur(new TDecoupeurDonneesBrutesStandard(64));
    auto squelette = ConstruireSquelette(&formateur, decoupeur.get());
    TBytes empreintes;
    TUtilitairesSqueletteNetFichier::SerialiserEmpreintes(*squelette, empreintes);

    Bases.Base()->Contact->SetIndicatifTelephonique(u"+32");
    Bases.Enregistrer();
    Bases.Squelette->ActualiserSquelette();

    const TTelechargement t = Telecharger(2, empreintes);
    ASSERT_TRUE(t.FluxMinimal);
    TBytes reconstitue;
    TUtilitairesSqueletteNetFichier::ReconstituerFluxComplet(t.Octets, fluxAncien, reconstitue, *squelette);
    EXPECT_EQ(reconstitue, OctetsFichier(Nom));
    EXPECT_LT(t.Octets.size(), reconstitue.size());
}

TEST_F(GestionnairesFlux, UnEnvoiAutoriseRemplaceLaBaseEnService) {
    const TBytes envoi = FluxEnvoi(AutreBase(u"+99"));
    Envoyer(3, envoi);
    EXPECT_EQ(Prefixe(), u"+99");
    EXPECT_EQ(Droits.VerrousMaintenus, 1);
    // Written to the base's file: read again, it holds the new content.
    TCoupleBrvEssai relue;
    Bases.Net()->Fermer(false);
    relue.Lire(Nom);
    EXPECT_EQ(relue.BaseXi->Contact->IndicatifTelephonique(), u"+99");
}

// A client that predates the streams deflated in pieces sends its base as one zlib stream,
// deflated whole: the server inflates it and the base it holds replaces the one in service.
TEST_F(GestionnairesFlux, UnEnvoiDUnSeulFluxZlibRemplaceLaBaseEnService) {
    const TBytes clair = FluxEnvoi(AutreBase(u"+98"));
    TBytes compresse(compressBound(uLong(clair.size())));
    uLongf taille = uLongf(compresse.size());
    ASSERT_EQ(compress2(compresse.data(), &taille, clair.data(), uLong(clair.size()), 6), Z_OK);
    compresse.resize(taille);
    auto infos = std::make_unique<TInfosExploitationFluxNetBase>();
    infos->SansCompression = false;
    Envoyer(3, compresse, std::move(infos));
    EXPECT_EQ(Prefixe(), u"+98");
    TCoupleBrvEssai relue;
    Bases.Net()->Fermer(false);
    relue.Lire(Nom);
    EXPECT_EQ(relue.BaseXi->Contact->IndicatifTelephonique(), u"+98");
}

// The texts of the base-information rows, in ident order.
std::vector<String> TextesInformations(TXiInformationBase& ATable) {
    std::vector<uint32_t> numeros;
    ATable.TousLesNumeros(numeros);
    std::vector<std::pair<uint32_t, String>> lignes;
    for (uint32_t n : numeros) {
        TypeInformationBase ligne;
        if (ATable.TryLireArticle(n, ligne)) lignes.emplace_back(ligne.Ident, ligne.ComplementInfo);
    }
    std::sort(lignes.begin(), lignes.end());
    std::vector<String> textes;
    for (auto& l : lignes) textes.push_back(l.second);
    return textes;
}

// The threshold of the blocks read ahead, for a scope.
struct TSeuilLectureEnAvance {
    explicit TSeuilLectureEnAvance(uint32_t ASeuil) : Avant(std::exchange(TNetXi::SeuilLectureEnAvance, ASeuil)) {}
    ~TSeuilLectureEnAvance() { TNetXi::SeuilLectureEnAvance = Avant; }
    uint32_t Avant;
};

void AjouterInformation(TXiInformationBase& ATable, const String& ATexte) {
    TypeInformationBase ligne;
    ATable.RemplirArticleDefaut(ligne);
    ligne.Ident = ATable.CompteurIdent() + 1;
    ligne.ComplementInfo = ATexte;
    ATable.CreerArticleSansControle(ligne);
    ATable.SetCompteurIdent(ligne.Ident);
}

// The sent base's rows replace those in service: a row of the same ident takes the sent
// content, a row the sent base lacks goes, and the file saved holds the same.
TEST_F(GestionnairesFlux, UnEnvoiRemplaceLesLignesDeLaBaseEnService) {
    AjouterInformation(*Bases.Base()->Informations, u"en service 1");
    AjouterInformation(*Bases.Base()->Informations, u"en service 2");
    TCoupleBrvEssai autre;
    const String nom = Dossier.Nom("autre.tlx");
    autre.Creer(nom);
    AjouterInformation(*autre.BaseXi->Informations, u"envoyée");
    autre.Enregistrer();
    const std::vector<String> attendu = TextesInformations(*autre.BaseXi->Informations);
    autre.Net->Fermer(false);
    ASSERT_NE(attendu, TextesInformations(*Bases.Base()->Informations));

    Envoyer(3, FluxEnvoi(OctetsFichier(nom)));
    EXPECT_EQ(TextesInformations(*Bases.Base()->Informations), attendu);
    TCoupleBrvEssai relue;
    Bases.Net()->Fermer(false);
    relue.Lire(Nom);
    EXPECT_EQ(TextesInformations(*relue.BaseXi->Informations), attendu);
}

TEST_F(GestionnairesFlux, LesEnvoisRefusesNeChangentRien) {
    const TBytes envoi = FluxEnvoi(AutreBase(u"+99"));
    const TBytes fichier = OctetsFichier(Nom);
    // A consult-only connection; nobody's answer at all.
    EXPECT_THROW(Envoyer(1, envoi), EExceptionAccesTransfertFlux);
    // Another connection's transfer.
    auto infos = std::make_unique<TInfosExploitationFluxNetBase>();
    infos->SansCompression = true;
    const uint32_t id = Transferts->EnvoyerInfosFlux(3, std::move(infos), int64_t(envoi.size()));
    EXPECT_THROW(Transferts->EcrireFlux(1, id, 0, envoi.data(), int32_t(envoi.size())), EExceptionTransfertFluxInconnu);
    EXPECT_THROW(Transferts->TerminerTransfert(1, id, true), EExceptionTransfertFluxInconnu);
    // A position beyond the announced size.
    EXPECT_THROW(Transferts->EcrireFlux(3, id, 1, envoi.data(), int32_t(envoi.size())), EExceptionLimiteTransfertFlux);
    Transferts->TerminerTransfert(3, id, false);
    EXPECT_EQ(Prefixe(), u"+31");
    EXPECT_EQ(OctetsFichier(Nom), fichier);
    EXPECT_EQ(Droits.VerrousMaintenus, 0);

    // A stream that is no base, and a base cut short: the base is read again from its file,
    // which stays as it was.
    TBytes coupee = AutreBase(u"+98");
    coupee.resize(coupee.size() / 2);
    for (const TBytes& fichierEnvoye : {TBytes{1, 2, 3, 4}, coupee}) {
        Envoyer(3, FluxEnvoi(fichierEnvoye));
        EXPECT_EQ(Prefixe(), u"+31");
        EXPECT_TRUE(Bases.Net()->EstChargee());
        EXPECT_EQ(OctetsFichier(Nom), fichier);
        EXPECT_EQ(FichiersDeRemplacement(), 0);
    }
}

// A sent base that cannot be read leaves the rows in service as they were, those committed to
// the file's journal since its last save included, and the file as it was.
TEST_F(GestionnairesFlux, UnEnvoiIllisibleLaisseLesLignesEnService) {
    const size_t image = OctetsFichier(Nom).size();
    for (const char16_t* texte : {u"journal 1", u"journal 2"}) {
        ComPtr<ITransactionBase> t;
        Bases.Base()->DebuterTransaction(false, t);
        TypeInformationBase ligne;
        Bases.Base()->Informations->RemplirArticleDefaut(ligne);
        ligne.ComplementInfo = texte;
        Bases.Base()->Informations->CreerArticle(ligne);
        t->Valider();
    }
    const std::vector<String> avant = TextesInformations(*Bases.Base()->Informations);
    ASSERT_EQ(avant.size(), 2u);
    const TBytes fichier = OctetsFichier(Nom);
    ASSERT_GT(fichier.size(), image);
    TBytes coupee = AutreBase(u"+98");
    coupee.resize(coupee.size() * 2 / 3);
    Envoyer(3, FluxEnvoi(coupee));
    EXPECT_EQ(TextesInformations(*Bases.Base()->Informations), avant);
    EXPECT_EQ(Prefixe(), u"+31");
    EXPECT_EQ(OctetsFichier(Nom), fichier);
}

// A sent base read whole whose save fails (a disk too full for its new file): the base in
// service is given back its file's content, as for a sent base that cannot be read, so that
// what is committed next is journalled onto the base it was made on.
TEST_F(GestionnairesFlux, UnEnvoiQuiNePeutEtreEnregistreLaisseLaBaseDeSonFichier) {
    const TBytes fichier = OctetsFichier(Nom);
    // Sent deflated, the stream is far smaller than the base it holds.
    const TBytes clair = FluxEnvoi(AutreBase(u"+99"));
    TBytes compresse(compressBound(uLong(clair.size())));
    uLongf taille = uLongf(compresse.size());
    ASSERT_EQ(compress2(compresse.data(), &taille, clair.data(), uLong(clair.size()), 9), Z_OK);
    compresse.resize(taille);
    ASSERT_LT(compresse.size() * 2, fichier.size());
    {
        TPlafondFichiers plafond(rlim_t(fichier.size() / 2));
        auto infos = std::make_unique<TInfosExploitationFluxNetBase>();
        infos->SansCompression = false;
        try {
            Envoyer(3, compresse, std::move(infos));
        } catch (const Exception&) {
            // the failure may be the closing's
        }
    }
    EXPECT_EQ(Prefixe(), u"+31");
    EXPECT_EQ(OctetsFichier(Nom), fichier);
    EXPECT_EQ(FichiersDeRemplacement(), 0);
    {
        ComPtr<ITransactionBase> t;
        Bases.Base()->DebuterTransaction(false, t);
        TypeInformationBase ligne;
        Bases.Base()->Informations->RemplirArticleDefaut(ligne);
        ligne.ComplementInfo = u"après";
        Bases.Base()->Informations->CreerArticle(ligne);
        t->Valider();
    }
    const std::vector<String> lignes = TextesInformations(*Bases.Base()->Informations);
    TCoupleBrvEssai relue;
    Bases.Net()->Fermer(false);
    relue.Lire(Nom);
    EXPECT_EQ(relue.BaseXi->Contact->IndicatifTelephonique(), u"+31");
    EXPECT_EQ(TextesInformations(*relue.BaseXi->Informations), lignes);
}

// A sent base whose information rows are many is read with those rows read ahead on a helper
// thread: in full it replaces the rows in service; damaged within those rows, it is refused and
// leaves the rows in service and the file as they were.
TEST_F(GestionnairesFlux, UnEnvoiLuEnAvanceRemplaceOuLaisseLesLignesEnService) {
    const TSeuilLectureEnAvance seuil(1000);
    TCoupleBrvEssai autre;
    const String nom = Dossier.Nom("nombreuse.tlx");
    autre.Creer(nom);
    for (int i = 0; i < 4000; ++i)
        AjouterInformation(*autre.BaseXi->Informations, u"envoyee " + FromUtf8(std::to_string(i)));
    autre.Enregistrer();
    const std::vector<String> envoyees = TextesInformations(*autre.BaseXi->Informations);
    autre.Net->Fermer(false);
    const TBytes envoi = OctetsFichier(nom);

    AjouterInformation(*Bases.Base()->Informations, u"en service");
    Bases.Enregistrer();
    const std::vector<String> avant = TextesInformations(*Bases.Base()->Informations);
    const TBytes fichier = OctetsFichier(Nom);
    // Row 2000's text given a length past the stream's end: its read stops on the helper thread.
    const std::string texte = "envoyee 2000";
    TBytes coupee = envoi;
    const auto position = std::search(coupee.begin(), coupee.end(), texte.begin(), texte.end());
    ASSERT_NE(position, coupee.end());
    std::fill(position - 4, position, uint8_t(0x7F));
    // Read ahead at the close, or decoded as the stream came (when that had begun by the close).
    const auto luesEnAvance = [] { return TNetXi::ArticlesLusEnAvance + TEntreesAnticipeesNetXi::EntreesPrises; };
    uint64_t lus = luesEnAvance();
    Envoyer(3, FluxEnvoi(coupee));
    EXPECT_GT(luesEnAvance(), lus + 1000);
    EXPECT_LT(luesEnAvance(), lus + 4000);
    EXPECT_EQ(TextesInformations(*Bases.Base()->Informations), avant);
    EXPECT_EQ(OctetsFichier(Nom), fichier);

    lus = luesEnAvance();
    Envoyer(3, FluxEnvoi(envoi));
    EXPECT_GE(luesEnAvance(), lus + 4000);
    EXPECT_EQ(TextesInformations(*Bases.Base()->Informations), envoyees);
    TCoupleBrvEssai relue;
    Bases.Net()->Fermer(false);
    relue.Lire(Nom);
    EXPECT_EQ(TextesInformations(*relue.BaseXi->Informations), envoyees);
}

// A sent base whose information rows are many has them decoded as its pieces come, on a thread
// beside the connections: the close inserts them, and the base in service is the one sent. An upload
// dropped, or one whose rows are damaged, leaves the base in service and its file as they were; two
// uploads under way at once each decode their own; with no room in the transfers' budget for the
// rows beside the stream, they are read at the close as before.
TEST_F(GestionnairesFlux, LesLignesDUnEnvoiSontLuesAMesureQuIlArrive) {
    const TSeuilLectureEnAvance seuil(1000);
    Droits.Remplacants.insert(4);
    const auto base = [&](const char* ANom, const std::string& APrefixe) {
        TCoupleBrvEssai autre;
        const String nom = Dossier.Nom(ANom);
        autre.Creer(nom);
        for (int i = 0; i < 5000; ++i)
            AjouterInformation(*autre.BaseXi->Informations, FromUtf8(APrefixe + std::to_string(i)));
        autre.Enregistrer();
        std::pair<TBytes, std::vector<String>> resultat{FluxEnvoi(OctetsFichier(nom)),
                                                        TextesInformations(*autre.BaseXi->Informations)};
        autre.Net->Fermer(false);
        return resultat;
    };
    const auto [envoiA, lignesA] = base("a.tlx", "a ");
    const auto [envoiB, lignesB] = base("b.tlx", "b ");
    // The stream in pieces of 64 KiB as the piece orders bring them, the rows decoded from them
    // waited for (a decoding that stalls fails the test after a minute).
    const auto ouvrir = [&](int32_t AClient, const TBytes& AFlux, uint64_t AAttendues = 5000) {
        const uint64_t decodees = TEntreesAnticipeesNetXi::EntreesDecodees;
        auto infos = std::make_unique<TInfosExploitationFluxNetBase>();
        infos->SansCompression = true;
        const uint32_t id = Transferts->EnvoyerInfosFlux(AClient, std::move(infos), int64_t(AFlux.size()));
        for (size_t p = 0; p < AFlux.size(); p += 65536) {
            TBytes morceau(AFlux.begin() + ptrdiff_t(p), AFlux.begin() + ptrdiff_t(std::min(AFlux.size(), p + 65536)));
            Transferts->EcrireFluxPris(AClient, id, uint32_t(p), morceau);
        }
        const auto limite = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (TEntreesAnticipeesNetXi::EntreesDecodees - decodees < AAttendues &&
               std::chrono::steady_clock::now() < limite)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return id;
    };
    AjouterInformation(*Bases.Base()->Informations, u"en service");
    Bases.Enregistrer();
    const std::vector<String> avant = TextesInformations(*Bases.Base()->Informations);
    const TBytes fichier = OctetsFichier(Nom);

    // Dropped once its rows are decoded: nothing of it stays, beside the base or in it.
    uint64_t inserees = TEntreesAnticipeesNetXi::EntreesPrises;
    ouvrir(3, envoiA);
    Transferts->AbandonnerTransfertsClient(3);
    EXPECT_EQ(FichiersDeRemplacement(), 0);
    EXPECT_EQ(TextesInformations(*Bases.Base()->Informations), avant);
    EXPECT_EQ(OctetsFichier(Nom), fichier);

    // Row 2500's text given a length past the stream's end: the upload is refused.
    TBytes coupee = envoiA;
    const std::string texte = "a 2500";
    const auto position = std::search(coupee.begin(), coupee.end(), texte.begin(), texte.end());
    ASSERT_NE(position, coupee.end());
    std::fill(position - 4, position, uint8_t(0x7F));
    Transferts->TerminerTransfert(3, ouvrir(3, coupee, 2400), true);
    EXPECT_EQ(TextesInformations(*Bases.Base()->Informations), avant);
    EXPECT_EQ(OctetsFichier(Nom), fichier);
    EXPECT_GT(TEntreesAnticipeesNetXi::EntreesPrises, inserees + 2400);
    EXPECT_LT(TEntreesAnticipeesNetXi::EntreesPrises, inserees + 5000);

    // Two at once: each base in service in its turn, its rows the ones decoded from it.
    inserees = TEntreesAnticipeesNetXi::EntreesPrises;
    const uint32_t a = ouvrir(3, envoiA), b = ouvrir(4, envoiB);
    Transferts->TerminerTransfert(4, b, true);
    EXPECT_EQ(TextesInformations(*Bases.Base()->Informations), lignesB);
    Transferts->TerminerTransfert(3, a, true);
    EXPECT_EQ(TextesInformations(*Bases.Base()->Informations), lignesA);
    EXPECT_EQ(TEntreesAnticipeesNetXi::EntreesPrises, inserees + 10000);

    // A budget with room for the stream alone: the rows are read at the close.
    TypeLimitesTransfertFlux limites;
    limites.TailleMaxTotaleTransferts = int64_t(envoiB.size()) * 3 / 2;
    Transferts = new TGestionnaireTransfertFluxServeur(nullptr, limites);
    EnregistrerGestionnairesFluxServeur(Transferts.get());
    inserees = TEntreesAnticipeesNetXi::EntreesPrises;
    Transferts->TerminerTransfert(4, ouvrir(4, envoiB, 0), true);
    EXPECT_EQ(TextesInformations(*Bases.Base()->Informations), lignesB);
    EXPECT_EQ(TEntreesAnticipeesNetXi::EntreesPrises, inserees);
    EXPECT_EQ(FichiersDeRemplacement(), 0);
    TCoupleBrvEssai relue;
    Bases.Net()->Fermer(false);
    relue.Lire(Nom);
    EXPECT_EQ(TextesInformations(*relue.BaseXi->Informations), lignesB);
}

// A base that its read leaves as it came is put in place as it was sent; one that the server
// changes (its own backup settings kept) is written anew, with them.
TEST_F(GestionnairesFlux, UnEnvoiIntactDevientLeFichierTelQuel) {
    // The sent file's last change is in its journal, which a whole new image would not have.
    const String nom = Dossier.Nom("journal.tlx");
    TBytes envoye;
    {
        TCoupleBrvEssai autre;
        autre.Creer(nom);
        const auto image = OctetsFichier(nom).size();
        ComPtr<ITransactionBase> t;
        autre.BaseXi->DebuterTransaction(false, t);
        autre.BaseXi->Contact->SetIndicatifTelephonique(u"+99");
        t->Valider();
        autre.Net->Fermer(false);
        envoye = OctetsFichier(nom);
        ASSERT_GT(envoye.size(), image);
    }
    Envoyer(3, FluxEnvoi(envoye));
    EXPECT_EQ(Prefixe(), u"+99");
    EXPECT_EQ(OctetsFichier(Nom), envoye);
    EXPECT_EQ(FichiersDeRemplacement(), 0);

    TParametresTachesAuto* taches = ParametresTachesAutoDe(Bases.Base());
    ASSERT_TRUE(taches);
    TypeParametresSauvegarde sauvegarde = taches->Valeurs().SauvegardeVarenta;
    sauvegarde.RepertoireSauvegarde = u"/srv/sauvegardes";
    taches->SetSauvegardeVarenta(sauvegarde);
    Bases.Enregistrer();
    const TBytes autre = AutreBase(u"+97");
    Envoyer(3, FluxEnvoi(autre));
    EXPECT_EQ(Prefixe(), u"+97");
    EXPECT_NE(OctetsFichier(Nom), autre);
    EXPECT_EQ(FichiersDeRemplacement(), 0); // the copy written ahead is dropped
    Bases.Net()->Fermer(false);
    TCoupleBrvEssai relue;
    relue.Lire(Nom);
    EXPECT_EQ(relue.BaseXi->Contact->IndicatifTelephonique(), u"+97");
    ASSERT_TRUE(ParametresTachesAutoDe(relue.BaseXi.get()));
    EXPECT_EQ(ParametresTachesAutoDe(relue.BaseXi.get())->Valeurs().SauvegardeVarenta.RepertoireSauvegarde,
              u"/srv/sauvegardes");
}

// A base sent in pieces is written to the base's new file as the pieces come in order: the file
// left beside the base meanwhile is that new file, put in place as sent when the read leaves the
// base intact. Pieces out of order (a gap, a piece sent again, the size split over pieces) end
// that writing, and the image is then written at the close, the same bytes. Pieces handed over
// with their buffer (as a received piece order does) end the same way.
TEST_F(GestionnairesFlux, UnEnvoiEnMorceauxDevientLeFichierTelQuel) {
    const TBytes envoye = AutreBase(u"+99");
    const TBytes flux = FluxEnvoi(envoye);
    const uint32_t t = uint32_t(flux.size());
    struct TCas {
        const char* Nom;
        std::vector<std::pair<uint32_t, uint32_t>> Morceaux; // start, end
        int FichiersAvantFermeture;                         // the new file written ahead, or none
        bool Pris = false;                                  // each piece's buffer handed over
    };
    const TCas cas[] = {
        {"in order, the size split", {{0, 1}, {1, 3}, {3, 1000}, {1000, t}}, 1},
        {"in order, one byte of image first", {{0, 5}, {5, t / 2}, {t / 2, t}}, 1},
        {"a gap filled afterwards", {{0, 100}, {200, t}, {100, 200}}, 0},
        {"a piece sent again", {{0, t / 2}, {0, t / 2}, {t / 2, t}}, 0},
        {"handed over, in order", {{0, 5}, {5, 1000}, {1000, t / 2}, {t / 2, t}}, 1, true},
        {"handed over, the size alone first", {{0, 4}, {4, t - 1}, {t - 1, t}}, 1, true},
        {"handed over, a piece sent again", {{0, 5}, {5, t / 2}, {5, t / 2}, {t / 2, t}}, 0, true},
        {"handed over, a gap filled afterwards", {{0, 5}, {5, 100}, {200, t}, {100, 200}}, 0, true},
    };
    // Held in memory, or in the reception's file from the first KiB on (pieces taken in order
    // are then written there by the thread that writes the new file).
    for (const TCas& c : cas)
        for (const int64_t seuil : {TypeLimitesTransfertFlux().TailleMaxTransfertEnMemoire, int64_t(1024)}) {
            SCOPED_TRACE(c.Nom);
            SCOPED_TRACE(seuil);
            SeuilMemoireTransferts(seuil);
            Envoyer(3, FluxEnvoi(AutreBase(u"+31")));
            ASSERT_EQ(Prefixe(), u"+31");
            auto infos = std::make_unique<TInfosExploitationFluxNetBase>();
            infos->SansCompression = true;
            const uint32_t id = Transferts->EnvoyerInfosFlux(3, std::move(infos), int64_t(flux.size()));
            TBytes tampon; // what an order holds from one piece to the next
            for (const auto& [debut, fin] : c.Morceaux) {
                if (!c.Pris) {
                    Transferts->EcrireFlux(3, id, debut, flux.data() + debut, int32_t(fin - debut));
                    continue;
                }
                tampon.assign(flux.begin() + debut, flux.begin() + fin);
                Transferts->EcrireFluxPris(3, id, debut, tampon);
            }
            EXPECT_EQ(FichiersDeRemplacement(), c.FichiersAvantFermeture);
            Transferts->TerminerTransfert(3, id, true);
            EXPECT_EQ(Prefixe(), u"+99");
            EXPECT_EQ(OctetsFichier(Nom), envoye);
            EXPECT_EQ(FichiersDeRemplacement(), 0);
        }
}

// An upload that stops at any stage leaves the base in service, its file and its folder as they
// were: the new file written ahead goes with the transfer.
TEST_F(GestionnairesFlux, UnEnvoiInterrompuNeLaisseRien) {
    const TBytes fichier = OctetsFichier(Nom);
    TBytes illisible = AutreBase(u"+98");
    for (size_t i = 100; i < illisible.size(); i += 7) illisible[i] ^= 0x5A;
    enum TFin { Abandon, ConnexionPerdue, Illisible, TailleImpossible };
    for (const TFin fin : {Abandon, ConnexionPerdue, Illisible, TailleImpossible})
        for (const int64_t seuil : {TypeLimitesTransfertFlux().TailleMaxTransfertEnMemoire, int64_t(1024)}) {
            SCOPED_TRACE(int(fin));
            SCOPED_TRACE(seuil);
            SeuilMemoireTransferts(seuil);
            TBytes flux = FluxEnvoi(fin == Illisible ? illisible : AutreBase(u"+99"));
            if (fin == TailleImpossible) flux[3] = 0x7F; // an image larger than the stream
            auto infos = std::make_unique<TInfosExploitationFluxNetBase>();
            infos->SansCompression = true;
            const uint32_t id = Transferts->EnvoyerInfosFlux(3, std::move(infos), int64_t(flux.size()));
            const uint32_t tiers = uint32_t(flux.size() / 3);
            // Pieces as a piece order gives them: the last ones taken in order with their buffer.
            TBytes morceau(flux.begin(), flux.begin() + tiers);
            Transferts->EcrireFluxPris(3, id, 0, morceau);
            morceau.assign(flux.begin() + tiers, flux.begin() + 2 * tiers);
            Transferts->EcrireFluxPris(3, id, tiers, morceau);
            EXPECT_EQ(FichiersDeRemplacement(), fin == TailleImpossible ? 0 : 1);
            if (fin == ConnexionPerdue) {
                Transferts->AbandonnerTransfertsClient(3);
            } else {
                morceau.assign(flux.begin() + 2 * tiers, flux.end());
                Transferts->EcrireFluxPris(3, id, 2 * tiers, morceau);
                Transferts->TerminerTransfert(3, id, fin != Abandon);
            }
            EXPECT_EQ(Prefixe(), u"+31");
            EXPECT_TRUE(Bases.Net()->EstChargee());
            EXPECT_EQ(OctetsFichier(Nom), fichier);
            EXPECT_EQ(FichiersDeRemplacement(), 0);
            EXPECT_EQ(Transferts->GetNombreTransferts(), 0);
        }
}

// A write of the reception's file that fails on the thread that writes the pieces taken in order
// (files of this process capped at a size past the first piece): the upload is not exploited,
// and the base in service, its file and its folder stay as they were.
TEST_F(GestionnairesFlux, UnEnvoiDontUneEcritureEchoueNeLaisseRien) {
    SeuilMemoireTransferts(1024);
    const TBytes fichier = OctetsFichier(Nom);
    const TBytes flux = FluxEnvoi(AutreBase(u"+99"));
    auto infos = std::make_unique<TInfosExploitationFluxNetBase>();
    infos->SansCompression = true;
    const uint32_t id = Transferts->EnvoyerInfosFlux(3, std::move(infos), int64_t(flux.size()));
    const size_t tiers = flux.size() / 3;
    ASSERT_GT(tiers, size_t(2048));
    TBytes morceau(flux.begin(), flux.begin() + std::ptrdiff_t(tiers));
    Transferts->EcrireFluxPris(3, id, 0, morceau); // into the reception's file, here
    {
        // Writes past the first piece now fail.
        TPlafondFichiers plafond(tiers);
        for (size_t debut = tiers; debut < flux.size(); debut += tiers) {
            const size_t fin = std::min(flux.size(), debut + tiers);
            morceau.assign(flux.begin() + std::ptrdiff_t(debut), flux.begin() + std::ptrdiff_t(fin));
            try {
                Transferts->EcrireFluxPris(3, id, uint32_t(debut), morceau);
            } catch (const Exception&) {
                // the failure may show on a later piece already, or only at the close
            }
        }
        EXPECT_THROW(Transferts->TerminerTransfert(3, id, true), EWriteError);
    }
    EXPECT_EQ(Prefixe(), u"+31");
    EXPECT_TRUE(Bases.Net()->EstChargee());
    EXPECT_EQ(OctetsFichier(Nom), fichier);
    EXPECT_EQ(FichiersDeRemplacement(), 0);
    EXPECT_EQ(Transferts->GetNombreTransferts(), 0);
}

// Once the reception is in its file, the pieces taken in order are stored in the base's new
// file alone. Pieces that then come out of order (sent again over those bytes, or after a gap)
// get them back into the reception, which puts the base in place as sent; an upload that fails
// (a piece missing, bytes that do not read as a base, the client gone) leaves the base, its file
// and its folder as they were. Either way the next upload, in order, is put in place as sent.
TEST_F(GestionnairesFlux, UnEnvoiDontLesMorceauxSontGardesUneFois) {
    SeuilMemoireTransferts(1024);
    TBytes illisible = AutreBase(u"+98");
    for (size_t i = 100; i < illisible.size(); i += 7) illisible[i] ^= 0x5A;
    struct TCas {
        const char* Nom;
        std::vector<std::pair<int, int>> Morceaux; // start and end, in eighths of the stream
        bool Reussit;
        bool Illisible = false;
        bool ConnexionPerdue = false;
        int Altere = -1; // the piece first sent with other bytes
    };
    const TCas cas[] = {
        {"in order", {{0, 2}, {2, 4}, {4, 8}}, true},
        {"a piece sent again over kept bytes", {{0, 2}, {2, 4}, {3, 4}, {4, 8}}, true},
        {"kept bytes sent again, other ones", {{0, 2}, {2, 4}, {2, 4}, {4, 8}}, true, false, false, 1},
        {"a gap after kept bytes, filled", {{0, 2}, {2, 4}, {5, 8}, {4, 5}}, true},
        {"a piece missing after kept bytes", {{0, 2}, {2, 4}, {5, 8}}, false},
        {"a piece sent again, then one missing", {{0, 2}, {2, 4}, {3, 4}, {5, 8}}, false},
        {"unreadable kept bytes", {{0, 2}, {2, 4}, {4, 8}}, false, true},
        {"the client gone", {{0, 2}, {2, 4}, {4, 6}}, false, false, true},
    };
    int prefixes = 0;
    const auto envoyer = [&](const TBytes& AFlux, const std::vector<std::pair<int, int>>& AMorceaux, int AAltere) {
        auto infos = std::make_unique<TInfosExploitationFluxNetBase>();
        infos->SansCompression = true;
        const uint32_t id = Transferts->EnvoyerInfosFlux(3, std::move(infos), int64_t(AFlux.size()));
        TBytes morceau;
        for (int i = 0; i < int(AMorceaux.size()); ++i) {
            const size_t de = AFlux.size() * size_t(AMorceaux[size_t(i)].first) / 8;
            const size_t a = AFlux.size() * size_t(AMorceaux[size_t(i)].second) / 8;
            morceau.assign(AFlux.begin() + std::ptrdiff_t(de), AFlux.begin() + std::ptrdiff_t(a));
            if (i == AAltere)
                for (uint8_t& octet : morceau) octet ^= 0xFF;
            Transferts->EcrireFluxPris(3, id, uint32_t(de), morceau);
        }
        return id;
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const String avant = Prefixe();
        const TBytes fichier = OctetsFichier(Nom);
        const String prefixe = Format(u"+%d", 40 + ++prefixes);
        const TBytes envoye = c.Illisible ? illisible : AutreBase(prefixe);
        const TBytes flux = FluxEnvoi(envoye);
        ASSERT_GT(flux.size() / 8, size_t(1024)); // the first piece moves the reception to its file
        const uint32_t id = envoyer(flux, c.Morceaux, c.Altere);
        bool enOrdre = true; // the new file is then still written ahead
        for (size_t i = 1; i < c.Morceaux.size(); ++i) enOrdre = enOrdre && c.Morceaux[i].first == c.Morceaux[i - 1].second;
        EXPECT_EQ(FichiersDeRemplacement(), enOrdre ? 1 : 0);
        if (c.ConnexionPerdue)
            Transferts->AbandonnerTransfertsClient(3);
        else
            Transferts->TerminerTransfert(3, id, true);
        EXPECT_EQ(Prefixe(), c.Reussit ? prefixe : avant);
        EXPECT_TRUE(Bases.Net()->EstChargee());
        EXPECT_EQ(OctetsFichier(Nom), c.Reussit ? envoye : fichier);
        EXPECT_EQ(FichiersDeRemplacement(), 0);
        EXPECT_EQ(Transferts->GetNombreTransferts(), 0);

        const TBytes suivant = AutreBase(u"+39");
        Transferts->TerminerTransfert(3, envoyer(FluxEnvoi(suivant), {{0, 2}, {2, 4}, {4, 8}}, -1), true);
        EXPECT_EQ(Prefixe(), u"+39");
        EXPECT_EQ(OctetsFichier(Nom), suivant);
        EXPECT_EQ(FichiersDeRemplacement(), 0);
    }
}

// The external files sent after a base whose image was kept in its new file: the image read
// from that file, what follows it from the reception, each file created with its exact bytes.
TEST_F(GestionnairesFlux, LesFichiersExternesSuiventUneImageGardee) {
    TXiFichierExterne* fichiers = Bases.Base()->XiFichierExterne();
    fichiers->SetInstanciateurConfiguration(
        ComPtr<IInstanciateurConfigurationFichierExterne>(
            new TInstanciateurConfigurationFichierExterneBRV(Bases.Base(), Dossier.Nom("fichiers")))
            .get());
    fichiers->InitialiserConfiguration(Nom);
    // The block: its size, then the deletions and the creations (kind, relative path, size, bytes).
    TMemoryStream bloc;
    {
        TBinaryFormatterWithSize f(TEncoding::UTF8(), true, &bloc, false);
        f.WriteLongInt(0);
        f.WriteLongInt(2);
        for (const auto& [nom, contenu] : {std::pair{u"a.txt", "abc"}, std::pair{u"b.txt", "\x00\xFFz"}}) {
            f.WriteLongInt(1);
            f.WriteString(nom);
            f.WriteLongInt(3);
            f.WriteBuffer(contenu, 3);
        }
    }
    const TBytes octetsBloc = net_essai::Contenu(bloc);
    TMemoryStream taille;
    TBinaryFormatterWithSize(TEncoding::UTF8(), true, &taille, false).WriteLongInt(int32_t(octetsBloc.size()));
    const TBytes octetsTaille = net_essai::Contenu(taille);
    int prefixe = 0;
    for (const int64_t seuil : {TypeLimitesTransfertFlux().TailleMaxTransfertEnMemoire, int64_t(1024)}) {
        SCOPED_TRACE(seuil);
        SeuilMemoireTransferts(seuil);
        const String attendu = Format(u"+7%d", ++prefixe);
        const TBytes envoye = AutreBase(attendu);
        TBytes flux = FluxEnvoi(envoye);
        flux.insert(flux.end(), octetsTaille.begin(), octetsTaille.end());
        flux.insert(flux.end(), octetsBloc.begin(), octetsBloc.end());
        auto infos = std::make_unique<TInfosExploitationFluxNetBase>();
        infos->SansCompression = true;
        infos->AvecFichiersExternes = true;
        const uint32_t id = Transferts->EnvoyerInfosFlux(3, std::move(infos), int64_t(flux.size()));
        TBytes morceau;
        for (const auto& [debut, fin] : {std::pair{0, 2}, std::pair{2, 4}, std::pair{4, 8}}) {
            const size_t de = flux.size() * size_t(debut) / 8, a = flux.size() * size_t(fin) / 8;
            morceau.assign(flux.begin() + std::ptrdiff_t(de), flux.begin() + std::ptrdiff_t(a));
            Transferts->EcrireFluxPris(3, id, uint32_t(de), morceau);
        }
        Transferts->TerminerTransfert(3, id, true);
        EXPECT_EQ(Prefixe(), attendu);
        EXPECT_EQ(OctetsFichier(Nom), envoye);
        EXPECT_EQ(OctetsFichier(fichiers->CheminCompletDuGenre(1, u"a.txt")), (TBytes{'a', 'b', 'c'}));
        EXPECT_EQ(OctetsFichier(fichiers->CheminCompletDuGenre(1, u"b.txt")), (TBytes{0x00, 0xFF, 'z'}));
        // For the server's account alone, as the file store keeps them.
        const std::filesystem::path a(ToUtf8(fichiers->CheminCompletDuGenre(1, u"a.txt")));
        EXPECT_EQ(std::filesystem::status(a).permissions(), std::filesystem::perms(0600));
        EXPECT_EQ(std::filesystem::status(a.parent_path()).permissions(), std::filesystem::perms(0700));
        std::filesystem::remove_all(ToUtf8(Dossier.Nom("fichiers")));
    }
}

// External files sent after a base, one of which cannot be written whole (files capped at a size
// below its content): the file of that name keeps its former content, nothing is left beside it,
// and the journal says the external files failed; the base sent is in service.
TEST_F(GestionnairesFlux, UnFichierExterneQuiNePeutEtreEcritGardeSonContenu) {
    TJournauxEnregistresEssai journaux;
    TXiFichierExterne* fichiers = Bases.Base()->XiFichierExterne();
    fichiers->SetInstanciateurConfiguration(
        ComPtr<IInstanciateurConfigurationFichierExterne>(
            new TInstanciateurConfigurationFichierExterneBRV(Bases.Base(), Dossier.Nom("fichiers")))
            .get());
    fichiers->InitialiserConfiguration(Nom);
    const std::filesystem::path ancien(ToUtf8(fichiers->CheminCompletDuGenre(1, u"a.txt")));
    std::filesystem::create_directories(ancien.parent_path());
    std::ofstream(ancien, std::ios::binary) << "ancien contenu";
    const std::vector<std::string> avant = Entrees(ancien.parent_path());

    const TBytes envoye = AutreBase(u"+66");
    const size_t plafond = envoye.size() * 2 + 65536;
    const std::string contenu(plafond + 4096, 'n');
    TMemoryStream bloc;
    {
        TBinaryFormatterWithSize f(TEncoding::UTF8(), true, &bloc, false);
        f.WriteLongInt(0);
        f.WriteLongInt(1);
        f.WriteLongInt(1);
        f.WriteString(u"a.txt");
        f.WriteLongInt(int32_t(contenu.size()));
        f.WriteBuffer(contenu.data(), int32_t(contenu.size()));
    }
    const TBytes octetsBloc = net_essai::Contenu(bloc);
    TBytes flux = FluxEnvoi(envoye);
    TMemoryStream taille;
    TBinaryFormatterWithSize(TEncoding::UTF8(), true, &taille, false).WriteLongInt(int32_t(octetsBloc.size()));
    const TBytes octetsTaille = net_essai::Contenu(taille);
    flux.insert(flux.end(), octetsTaille.begin(), octetsTaille.end());
    flux.insert(flux.end(), octetsBloc.begin(), octetsBloc.end());
    // Compressed, as it travels: what the reception holds stays below the cap.
    TMemoryStream compresse;
    {
        TZCompressionStream z(&compresse);
        z.WriteBuffer(flux.data(), int32_t(flux.size()));
    }
    const TBytes envoi = net_essai::Contenu(compresse);
    ASSERT_LT(envoi.size(), plafond);
    {
        TPlafondFichiers plafondFichiers(plafond);
        auto infos = std::make_unique<TInfosExploitationFluxNetBase>();
        infos->AvecFichiersExternes = true;
        Envoyer(3, envoi, std::move(infos));
    }
    EXPECT_EQ(Prefixe(), u"+66");
    const TBytes reste = OctetsFichier(FromUtf8(ancien.string()));
    EXPECT_TRUE(std::string(reste.begin(), reste.end()) == "ancien contenu") << reste.size() << " bytes";
    EXPECT_EQ(Entrees(ancien.parent_path()), avant);
    EXPECT_TRUE(std::any_of(journaux.Lignes.begin(), journaux.Lignes.end(), [](const String& l) {
        return l.starts_with(String(u"Reseau|Anomalie|") + gestionnaires_flux_messages::SErreurFichiersExternes);
    }));
}

// The digests of a skeleton, and those of the skeleton built from the base file as it is now
// (blocks of 64 bytes, as the fixture's holder cuts them).
TBytes EmpreintesSquelette(const TSqueletteNetFichier* ASquelette) {
    TBytes octets;
    if (ASquelette) TUtilitairesSqueletteNetFichier::SerialiserEmpreintes(*ASquelette, octets);
    return octets;
}

TBytes EmpreintesDuFichier(const String& ANom) {
    const TBytes fichier = OctetsFichier(ANom);
    auto* flux = new TMemoryStream;
    flux->WriteBuffer(fichier.data(), int32_t(fichier.size()));
    TNetFormatterBrv22 formateur(TEncoding::UTF8(), true, flux, true);
    ComPtr<IDecoupeurDonneesBrutes> decoupeur(new TDecoupeurDonneesBrutesStandard(64));
    return EmpreintesSquelette(ConstruireSquelette(&formateur, decoupeur.get()).get());
}

// The skeleton that the minimal streams are cut from follows the file through every kind of
// upload: one put in place as sent (its skeleton built from the sent bytes during the read), one
// written anew, one that fails.
TEST_F(GestionnairesFlux, LeSqueletteSuitLeFichierApresChaqueEnvoi) {
    // A client's copy from before: after the upload its minimal stream still rebuilds the file.
    const TBytes ancienne = OctetsFichier(Nom);
    auto* fluxAncien = new TMemoryStream;
    fluxAncien->WriteBuffer(ancienne.data(), int32_t(ancienne.size()));
    TNetFormatterBrv22 formateurAncien(TEncoding::UTF8(), true, fluxAncien, true);
    ComPtr<IDecoupeurDonneesBrutes> decoupeur(new TDecoupeurDonneesBrutesStandard(64));
    const auto squeletteAncien = ConstruireSquelette(&formateurAncien, decoupeur.get());
    TBytes empreintesAnciennes;
    TUtilitairesSqueletteNetFichier::SerialiserEmpreintes(*squeletteAncien, empreintesAnciennes);

    const TBytes tel = AutreBase(u"+99");
    Envoyer(3, FluxEnvoi(tel));
    ASSERT_EQ(OctetsFichier(Nom), tel);
    EXPECT_EQ(EmpreintesSquelette(Bases.Squelette->Squelette()), EmpreintesDuFichier(Nom));
    const TTelechargement t = Telecharger(2, empreintesAnciennes);
    ASSERT_TRUE(t.FluxMinimal);
    TBytes reconstitue;
    TUtilitairesSqueletteNetFichier::ReconstituerFluxComplet(t.Octets, fluxAncien, reconstitue, *squeletteAncien);
    EXPECT_EQ(reconstitue, tel);

    TParametresTachesAuto* taches = ParametresTachesAutoDe(Bases.Base());
    ASSERT_TRUE(taches);
    TypeParametresSauvegarde sauvegarde = taches->Valeurs().SauvegardeVarenta;
    sauvegarde.RepertoireSauvegarde = u"/srv/sauvegardes";
    taches->SetSauvegardeVarenta(sauvegarde);
    Bases.Enregistrer();
    Bases.Squelette->ActualiserSquelette();
    const TBytes reecrite = AutreBase(u"+97");
    Envoyer(3, FluxEnvoi(reecrite));
    ASSERT_NE(OctetsFichier(Nom), reecrite);
    EXPECT_EQ(EmpreintesSquelette(Bases.Squelette->Squelette()), EmpreintesDuFichier(Nom));

    const TBytes avant = EmpreintesSquelette(Bases.Squelette->Squelette());
    TBytes coupee = AutreBase(u"+98");
    coupee.resize(coupee.size() / 2);
    Envoyer(3, FluxEnvoi(coupee));
    EXPECT_EQ(Prefixe(), u"+97");
    EXPECT_EQ(EmpreintesSquelette(Bases.Squelette->Squelette()), avant);
    EXPECT_EQ(EmpreintesSquelette(Bases.Squelette->Squelette()), EmpreintesDuFichier(Nom));
}

// A skeleton prepared from bytes is adopted only for those bytes, and only once; one that does
// not walk is never adopted, and the skeleton held stays.
TEST_F(GestionnairesFlux, UnSquelettePrepareNeSertQuePourSesOctets) {
    const TBytes fichier = OctetsFichier(Nom);
    const TBytes attendu = EmpreintesSquelette(Bases.Squelette->Squelette());
    const TBytes copie = fichier;
    Bases.Squelette->PreparerSqueletteImage(fichier.data(), int64_t(fichier.size()));
    EXPECT_FALSE(Bases.Squelette->AdopterSqueletteImage(copie.data(), int64_t(copie.size())));
    EXPECT_FALSE(Bases.Squelette->AdopterSqueletteImage(fichier.data(), int64_t(fichier.size())));
    Bases.Squelette->PreparerSqueletteImage(fichier.data(), int64_t(fichier.size()));
    EXPECT_TRUE(Bases.Squelette->AdopterSqueletteImage(fichier.data(), int64_t(fichier.size())));
    EXPECT_EQ(EmpreintesSquelette(Bases.Squelette->Squelette()), attendu);

    const TBytes rompue(fichier.begin(), fichier.begin() + int64_t(fichier.size() / 3));
    Bases.Squelette->PreparerSqueletteImage(rompue.data(), int64_t(rompue.size()));
    EXPECT_FALSE(Bases.Squelette->AdopterSqueletteImage(rompue.data(), int64_t(rompue.size())));
    EXPECT_EQ(EmpreintesSquelette(Bases.Squelette->Squelette()), attendu);
    // A preparation dropped, or never adopted, is waited for before its bytes go.
    Bases.Squelette->PreparerSqueletteImage(fichier.data(), int64_t(fichier.size()));
    Bases.Squelette->AbandonnerSqueletteImage();
    EXPECT_FALSE(Bases.Squelette->AdopterSqueletteImage(fichier.data(), int64_t(fichier.size())));
}

TEST_F(GestionnairesFlux, ParametresUtilisateurNommesEtAllerRetour) {
    TInfosFluxParametresUtilisateur infos;
    infos.EstProfesseur = true;
    infos.NumeroProfesseur = 42;
    infos.Produit = PVQ_TLX;
    infos.GenreBase = GBD_BasePubliee;
    EXPECT_TRUE(TGestionFluxParametresUtilisateur::NomFichier(infos).ends_with(u"/UTILISATEURS/01_0000002A_02.util"));
    infos.GenreBase = GBD_BaseAnneePrecedente;
    EXPECT_TRUE(TGestionFluxParametresUtilisateur::NomFichier(infos).empty());
    infos.GenreBase = GBD_BasePubliee;

    const TBytes contenu{9, 8, 7};
    auto copie = [&] {
        auto c = std::make_unique<TInfosFluxParametresUtilisateur>();
        c->EstProfesseur = infos.EstProfesseur;
        c->NumeroProfesseur = infos.NumeroProfesseur;
        c->Produit = infos.Produit;
        c->GenreBase = infos.GenreBase;
        c->SansCompression = true;
        return c;
    };
    auto envoi = copie();
    const uint32_t id = Transferts->EnvoyerInfosFlux(1, std::move(envoi), 3);
    Transferts->EcrireFlux(1, id, 0, contenu.data(), 3);
    Transferts->TerminerTransfert(1, id, true);
    EXPECT_EQ(OctetsFichier(TGestionFluxParametresUtilisateur::NomFichier(infos)), contenu);

    auto demande = copie();
    TInfosFlux* produit = nullptr;
    int64_t taille = 0;
    const uint32_t lecture = Transferts->DemanderInfosFlux(1, std::move(demande), produit, taille);
    TBytes lu(3);
    EXPECT_EQ(taille, 3);
    Transferts->LireFlux(1, lecture, 0, lu.data(), 3);
    Transferts->TerminerTransfert(1, lecture, true);
    EXPECT_EQ(lu, contenu);
    EXPECT_EQ(Droits.Liberes, std::vector<int32_t>{1});
    // Another user's file is refused.
    auto autre = copie();
    EXPECT_THROW(Transferts->DemanderInfosFlux(3, std::move(autre), produit, taille), EExceptionAccesTransfertFlux);
}

TEST_F(GestionnairesFlux, UnFichierDeParametresResteDeLaTailleDUnFichierDeParametres) {
    auto infos = [] {
        auto i = std::make_unique<TInfosFluxParametresUtilisateur>();
        i->NumeroUtilisateur = 7;
        i->Produit = PVQ_TLX;
        i->GenreBase = GBD_BasePubliee;
        return i; // compressed, as it travels
    };
    const String fichier = TGestionFluxParametresUtilisateur::NomFichier(*infos());
    auto envoyer = [&](const TBytes& AOctets) {
        TMemoryStream compresse;
        {
            TZCompressionStream z(&compresse);
            z.WriteBuffer(AOctets.data(), int32_t(AOctets.size()));
        }
        const TBytes octets = net_essai::Contenu(compresse);
        const uint32_t id = Transferts->EnvoyerInfosFlux(1, infos(), int64_t(octets.size()));
        Transferts->EcrireFlux(1, id, 0, octets.data(), int32_t(octets.size()));
        Transferts->TerminerTransfert(1, id, true);
    };
    const int64_t max = Transferts->Limites().TailleMaxParametresUtilisateur;
    EXPECT_EQ(max, 16 << 20);
    const TBytes juste(size_t(max), 'p');
    envoyer(juste);
    EXPECT_EQ(OctetsFichier(fichier), juste);

    // One byte more, inflated or announced, and the file stays as it was.
    try {
        envoyer(TBytes(size_t(max) + 1, 0));
        ADD_FAILURE() << "accepted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Flux décompressé trop volumineux (plus de 16777216 octets)");
    }
    try {
        Transferts->EnvoyerInfosFlux(1, infos(), max + 1);
        ADD_FAILURE() << "accepted";
    } catch (const EExceptionLimiteTransfertFlux& e) {
        EXPECT_EQ(e.Message(), u"Taille de flux annoncée hors limites : 16777217 octets (au plus 16777216)");
    }
    EXPECT_EQ(OctetsFichier(fichier), juste);
    EXPECT_EQ(Transferts->GetNombreTransferts(), 0);
    EXPECT_EQ(Transferts->Budget().Total(), 0);
}

// A user's parameter file sent again that cannot be written whole (files capped at a size below
// the new content): the former file stays as it was, nothing is left beside it, and the journal
// names the file.
TEST_F(GestionnairesFlux, UnFichierDeParametresQuiNePeutEtreEcritGardeSonContenu) {
    TJournauxEnregistresEssai journaux;
    auto infos = [] {
        auto i = std::make_unique<TInfosFluxParametresUtilisateur>();
        i->NumeroUtilisateur = 7;
        i->Produit = PVQ_TLX;
        i->GenreBase = GBD_BasePubliee;
        i->SansCompression = true;
        return i;
    };
    const String fichier = TGestionFluxParametresUtilisateur::NomFichier(*infos());
    auto envoyer = [&](const TBytes& AOctets) {
        const uint32_t id = Transferts->EnvoyerInfosFlux(1, infos(), int64_t(AOctets.size()));
        Transferts->EcrireFlux(1, id, 0, AOctets.data(), int32_t(AOctets.size()));
        Transferts->TerminerTransfert(1, id, true);
    };
    const TBytes ancien(1000, 'a');
    envoyer(ancien);
    ASSERT_EQ(OctetsFichier(fichier), ancien);
    const std::filesystem::path dossier = std::filesystem::path(ToUtf8(fichier)).parent_path();
    const std::vector<std::string> avant = Entrees(dossier);
    {
        TPlafondFichiers plafond(4096);
        envoyer(TBytes(65536, 'n'));
    }
    EXPECT_TRUE(OctetsFichier(fichier) == ancien) << OctetsFichier(fichier).size() << " bytes";
    EXPECT_EQ(Entrees(dossier), avant);
    EXPECT_TRUE(std::any_of(journaux.Lignes.begin(), journaux.Lignes.end(), [&](const String& l) {
        return l.starts_with(u"Reseau|Anomalie|" + Format(gestionnaires_flux_messages::SEchecAccesFichier, fichier));
    }));
}

TEST_F(GestionnairesFlux, ArchivesDansLesSeulsDossiersPrevus) {
    TParametresTachesAuto* taches = ParametresTachesAutoDe(Bases.Base());
    ASSERT_TRUE(taches);
    const std::string dossier = Dossier.Chemin + "/ARCHIVES";
    std::filesystem::create_directories(dossier);
    TypeArchivageAutomatiqueTlx archivage = taches->Valeurs().ArchivageTlx[1];
    archivage.Repertoire = FromUtf8(dossier);
    taches->SetArchivageTlx(true, archivage);

    // A zip archive named in capitals, holding a base named in capitals.
    const String zip = FromUtf8(dossier + "/College.ZIP");
    const TBytes base = OctetsFichier(Nom);
    {
        int erreur = 0;
        zip_t* z = zip_open(ToUtf8(zip).c_str(), ZIP_CREATE | ZIP_TRUNCATE, &erreur);
        zip_source_t* texte = zip_source_buffer(z, "notes", 5, 0);
        zip_file_add(z, "LISEZMOI.txt", texte, 0);
        zip_source_t* s = zip_source_buffer(z, base.data(), base.size(), 0);
        zip_file_add(z, "College.TLX", s, 0);
        ASSERT_EQ(zip_close(z), 0);
    }
    const auto demanderArchive = [&](const String& AChemin) {
        auto demande = std::make_unique<TInfosProductionFluxBaseArchivee>();
        demande->SansCompression = true;
        demande->CheminArchive = AChemin;
        demande->GenreBase = GBD_BaseArchive;
        return demande;
    };
    TInfosFlux* produit = nullptr;
    int64_t taille = 0;
    // Until the server notes it as a copy of its own, the file is anybody's: refused.
    EXPECT_THROW(Transferts->DemanderInfosFlux(1, demanderArchive(zip), produit, taille), EExceptionAccesTransfertFlux);
    NoterCopieServeur(zip);
    const uint32_t id = Transferts->DemanderInfosFlux(1, demanderArchive(zip), produit, taille);
    TBytes lu(size_t(taille), 0);
    Transferts->LireFlux(1, id, 0, lu.data(), int32_t(taille));
    EXPECT_EQ(lu, base);
    EXPECT_EQ(dynamic_cast<TInfosFluxBaseArchiveProduit*>(produit)->NomFichier, u"College.TLX");
    EXPECT_EQ(dynamic_cast<TInfosFluxBaseArchiveProduit*>(produit)->DateArchive.size(), 16u);
    Transferts->TerminerTransfert(1, id, true);

    // A base that inflates past what its entry announced stops at once: nothing is produced.
    {
        const std::vector<uint8_t> bombe = zip_essai::Archive({zip_essai::Zeros("Bombe.tlx", 1024, 1000)});
        std::ofstream(dossier + "/Bombe.zip", std::ios::binary)
            .write(reinterpret_cast<const char*>(bombe.data()), std::streamsize(bombe.size()));
        NoterCopieServeur(FromUtf8(dossier + "/Bombe.zip"));
        auto refuse = std::make_unique<TInfosProductionFluxBaseArchivee>();
        refuse->SansCompression = true;
        refuse->CheminArchive = FromUtf8(dossier + "/Bombe.zip");
        refuse->GenreBase = GBD_BaseArchive;
        TInfosFlux* rien = nullptr;
        int64_t tailleBombe = -1;
        const uint32_t idBombe = Transferts->DemanderInfosFlux(1, std::move(refuse), rien, tailleBombe);
        EXPECT_EQ(tailleBombe, 0);
        EXPECT_EQ(rien, nullptr);
        Transferts->TerminerTransfert(1, idBombe, true);
    }

    // Outside the folders (the base itself among them), through a link, or of another kind:
    // refused, noted as a copy or not.
    std::filesystem::create_symlink(ToUtf8(Nom), dossier + "/lien.tlx");
    for (const String& note : {Nom, FromUtf8(dossier + "/lien.tlx"), FromUtf8(dossier + "/notes.txt")})
        NoterCopieServeur(note);
    // A NUL byte: the system would read the noted copy before it.
    for (const String& chemin : {Nom, FromUtf8(dossier + "/lien.tlx"), FromUtf8(dossier + "/../College.tlx"),
                                 FromUtf8(dossier + "/notes.txt"), zip + u'\0' + u"/../College.zip"}) {
        SCOPED_TRACE(ToUtf8(chemin));
        auto refuse = std::make_unique<TInfosProductionFluxBaseArchivee>();
        refuse->CheminArchive = chemin;
        EXPECT_THROW(Transferts->DemanderInfosFlux(1, std::move(refuse), produit, taille), EExceptionAccesTransfertFlux);
    }
}

// A skeleton holder whose minimal stream has the size asked.
class TSqueletteTailleEssai : public TObjetInterfacable, public virtual IGestionSqueletteNetBase {
    using inherited = TObjetInterfacable;
    TLX_INTERFACES(IGestionSqueletteNetBase)
public:
    TSqueletteTailleEssai() : TObjetInterfacable(true) {}
    void ActualiserSquelette() override {}
    void FabriquerFluxBase(const TBytes&, const std::vector<String>&, TBytes& AFlux, bool& AComplet) override {
        AFlux.assign(size_t(Taille), 7);
        AComplet = false;
    }
    int64_t Taille = 0;
};

TEST_F(GestionnairesFlux, StatistiquesDesFluxMinimaux) {
    ComPtr<TSqueletteTailleEssai> squelette(new TSqueletteTailleEssai);
    AttacherGestionSquelette(Bases.Net(), squelette.get());
    const int64_t fichier = int64_t(OctetsFichier(Nom).size());
    TGestionProductionFluxNetBase production;
    for (int64_t pourcent : {60, 61}) {
        squelette->Taille = fichier * pourcent / 100 + (pourcent == 61 ? 1 : 0);
        TInfosProductionFluxNetBase demande;
        demande.Empreintes = {1};
        TMemoryStream flux;
        std::unique_ptr<TInfosFlux> produit;
        production.ProduireFlux(&demande, &flux, produit);
        EXPECT_TRUE(static_cast<TInfosFluxNetBaseProduit*>(produit.get())->FluxMinimal);
    }
    EXPECT_EQ(production.NbMinimaux, 2);
    EXPECT_EQ(production.NbMinimauxPeuEfficaces, 1);
    // No full stream yet: no average of full streams.
    TDocumentXML document = TDocumentXML::Creer();
    const TNoeudXML racine = document.CreateElement(u"Stats");
    document.SetDocumentElement(racine);
    production.EcrireStatistiques(racine);
    const String xml = racine.Xml();
    EXPECT_EQ(xml.find(u"TailleMoyenneTransfertsComplets"), String::npos);
    EXPECT_NE(xml.find(u"TailleMoyenneTransfertsPartiels"), String::npos);
}

} // namespace
