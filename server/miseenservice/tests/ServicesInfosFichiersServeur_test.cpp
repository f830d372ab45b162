// The server's file services over real connections: what an administrator gets, what anyone
// else and any name outside the configured folders get, and an empty base put in service
// through the pilot.

#include "server/miseenservice/ServicesInfosFichiersServeur.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "server/core/AdmissionOrdres.h"
#include "server/donnees/OrdresBaseClientTest.h"
#include "foundation/files/File.h"
#include "foundation/rtl/Format.h"
#include "host/CarteIdentiteBrv.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/miseenservice/tests/ServeurFichiersEssai.h"
#include "server/taches/CopieBase.h"

#include <filesystem>
#include <fstream>

namespace {

using namespace essai_fichiers_serveur;
namespace fs = std::filesystem;

class ServicesInfosFichiersServeur : public ServeurFichiersEssai {
protected:
    void SetUp() override {
        ServeurFichiersEssai::SetUp();
        TServiceInvocable::Creer<TServiceInfosFichiersServeur>(&Liste);
        TServiceInvocable::Creer<TServiceParametresExportICAL>(&Liste);
    }
    ComPtr<IServiceInfosFichiersServeur> Fichiers(TClientServeurEssai& AClient) {
        return ServiceDistant<IServiceInfosFichiersServeur>(AClient);
    }
    // A copy of the base in service under that name, its card naming AOrigine as its base.
    void Copie(const String& ANom) {
        ASSERT_FALSE(EnregistrerUneCopieSous(BaseEnService(), ANom));
    }
    static void Toucher(const std::string& AChemin) { std::ofstream(AChemin) << "x"; }
};

TEST_F(ServicesInfosFichiersServeur, AnAdministratorListsTheCardsOfTheBackupsAMaskSelects) {
    Copie(Dossier.Nom("base_SAUV1.tmp"));
    Copie(Dossier.Nom("base_SAUV2.tmp"));
    Toucher(Dossier.Chemin + "/notes_SAUV3.tmp"); // no base: skipped
    Toucher(Dossier.Chemin + "/lisez-moi.txt");
    TClientServeurEssai& anne = Connecte(u"anne", u"mdp-anne");
    ComPtr<IServiceInfosFichiersServeur> service = Fichiers(anne);

    std::vector<String> cartes, noms;
    std::vector<int32_t> masques;
    std::vector<double> dates;
    const String motifs[] = {Dossier.Nom("*.tmp"), Dossier.Nom("*.tmp")};
    const String attendus[] = {u"base", u"autre"};
    service->CarteIdentiteBases(motifs, attendus, cartes, masques, noms, dates);
    EXPECT_EQ(noms, (std::vector<String>{Dossier.Nom("base_SAUV1.tmp"), Dossier.Nom("base_SAUV2.tmp")}));
    EXPECT_EQ(masques, (std::vector<int32_t>{0, 0})) << "the second mask expects another base";
    ASSERT_EQ(cartes.size(), 2u);
    TCarteIdentiteBrv carte;
    carte.LireXml(cartes[0]);
    EXPECT_EQ(carte.NomBaseOriginal, u"base");
    EXPECT_EQ(dates.size(), 2u);

    // A folder with its separator lists every base file of it.
    const String dossier[] = {FromUtf8(Dossier.Chemin + "/")};
    service->CarteIdentiteBases(dossier, {}, cartes, masques, noms, dates);
    EXPECT_EQ(noms, (std::vector<String>{FichierBase, Dossier.Nom("base_SAUV1.tmp"), Dossier.Nom("base_SAUV2.tmp")}));
    // An empty mask with no recent bases.
    const String vide[] = {String()};
    service->CarteIdentiteBases(vide, {}, cartes, masques, noms, dates);
    EXPECT_TRUE(noms.empty());
}

// The masks of a base's copies are made from its file name, in which only "*" and "?" are
// wildcards: brackets and backslashes a school put in the name stand for themselves, so the
// backups of "Lycée [2025-2026]" are listed, and no other base's.
TEST_F(ServicesInfosFichiersServeur, TheCopiesOfABaseWithBracketsInItsNameAreListed) {
    for (const char* nom : {"Lycée [2025-2026]_SAUV1.tmp", "Lycée 2_SAUV1.tmp", "Lycée \\x_SAUV1.tmp", "Lycée x_SAUV1.tmp"})
        Copie(Dossier.Nom(nom));
    TClientServeurEssai& anne = Connecte(u"anne", u"mdp-anne");
    ComPtr<IServiceInfosFichiersServeur> service = Fichiers(anne);
    const struct {
        const char* Masque;
        std::vector<String> Noms;
    } cas[] = {
        {"Lycée [2025-2026]_SAUV*.tmp", {Dossier.Nom("Lycée [2025-2026]_SAUV1.tmp")}},
        {"Lycée \\x_SAUV?.tmp", {Dossier.Nom("Lycée \\x_SAUV1.tmp")}},
        {"Lycée ?_SAUV1.tmp", {Dossier.Nom("Lycée 2_SAUV1.tmp"), Dossier.Nom("Lycée x_SAUV1.tmp")}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Masque);
        std::vector<String> cartes, noms;
        std::vector<int32_t> masques;
        std::vector<double> dates;
        const String masque[] = {Dossier.Nom(c.Masque)};
        service->CarteIdentiteBases(masque, {}, cartes, masques, noms, dates);
        EXPECT_EQ(noms, c.Noms);
    }
}

TEST_F(ServicesInfosFichiersServeur, AnEmptyBaseIsCreatedAndPutInService) {
    TClientServeurEssai& anne = Connecte(u"anne", u"mdp-anne");
    TypeParametresGrilleNouvelleBase grille;
    grille.InitSelonPays();
    grille.SequencesParJour = 9;
    Fichiers(anne)->CreerEtChargerBaseVideServeurEnService(u"nouvelle.tlx", TypeGrilleNouvelleBaseTransmise::De(grille));
    essaitcp::Attendre([&] { return Pilote->EtapesEnAttente() == 0 && BaseEnService() &&
                                    BaseEnService()->NomFichier() == Dossier.Nom("nouvelle.tlx"); },
                       10);
    ASSERT_TRUE(BaseEnService());
    EXPECT_EQ(BaseEnService()->NomFichier(), Dossier.Nom("nouvelle.tlx"));
    EXPECT_TRUE(BaseEnService()->EstChargee());
    auto* base = dynamic_cast<TBaseXiBrv*>(BaseEnService()->BaseXi());
    ASSERT_TRUE(base);
    EXPECT_EQ(base->ParametresGrille()->SequencesParJour(), 9u);
    EXPECT_TRUE(TFile::Exists(FichierBase)) << "the former base stays";

    String nom;
    Pilote->GetNomBase(nom);
    EXPECT_EQ(nom, Dossier.Nom("nouvelle.tlx"));
}

// A base named with a control character, U+FFFE or a line break is refused with its reason,
// by the service and wherever else a base is created or read; nothing is done and the base in
// service stays.
TEST_F(ServicesInfosFichiersServeur, BaseNamesWithControlCharactersAreRefusedWithTheirReason) {
    TClientServeurEssai& anne = Connecte(u"anne", u"mdp-anne");
    ComPtr<IServiceInfosFichiersServeur> service = Fichiers(anne);
    TypeParametresGrilleNouvelleBase grille;
    grille.InitSelonPays();
    const struct {
        String Nom, Montre, Code;
    } cas[] = {
        {u"a\x01" u"b.tlx", u"a?b.tlx", u"0001"},
        {u"\uFFFE.tlx", u"?.tlx", u"FFFE"},
        {u"lb\nBaseLB.tlx", u"lb?BaseLB.tlx", u"000A"},
        {Dossier.Nom("cr\rx.tlx"), Dossier.Nom("cr?x.tlx"), u"000D"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Montre));
        const String motif = Format(netbase_messages::SNomBaseControle, c.Montre, c.Code);
        EXPECT_EQ(MessageDuRefus([&] {
                      service->CreerEtChargerBaseVideServeurEnService(c.Nom, TypeGrilleNouvelleBaseTransmise::De(grille));
                  }),
                  motif);
        EXPECT_EQ(MessageDuRefus([&] { service->ChangerBaseServeurEnService(String(), c.Nom, {}); }), motif);
        EXPECT_EQ(Pilote->EtapesEnAttente(), 0u);
        EXPECT_EQ(BaseEnService()->NomFichier(), FichierBase);
    }
    // A file of such a name, as the window or the start would create or read it: refused too.
    FermerBaseServeur();
    EXPECT_FALSE(CreerBaseServeur(Dossier.Nom("a\x01" "b.tlx"), {}));
    EXPECT_FALSE(fs::exists(Dossier.Chemin + "/a\x01" "b.tlx"));
    fs::copy_file(ToUtf8(FichierBase), Dossier.Chemin + "/lb\nBaseLB.tlx");
    EXPECT_FALSE(OuvrirBaseServeur(Dossier.Nom("lb\nBaseLB.tlx")));
    EXPECT_TRUE(OuvrirBaseServeur(FichierBase));
    // A copy under such a name is refused, and leaves nothing.
    EXPECT_TRUE(EnregistrerUneCopieSous(BaseEnService(), Dossier.Nom("x\x1b" "y.tlx")));
    EXPECT_FALSE(fs::exists(Dossier.Chemin + "/x\x1b" "y.tlx"));
    // Names without any: accepted (a non-Latin name included).
    EXPECT_EQ(MotifNomBaseRefuse(u"/srv/Lycée \U0001F600 été.tlx"), u"");
}

TEST_F(ServicesInfosFichiersServeur, OnlyAdministratorsAndOnlyNamesUnderTheFoldersPass) {
    Copie(Dossier.Nom("base_SAUV1.tmp"));
    Toucher(Dossier.Chemin + "/notes.txt");
    Toucher(Ailleurs.Chemin + "/ailleurs.tlx");
    TClientServeurEssai& paul = Connecte(u"paul", u"mdp-paul", PVQ_TLX, DemandeConsult);
    String nom;
    EXPECT_EQ(MessageDuRefus([&] { Fichiers(paul)->NomExecutable(nom); }), SDroitsInsuffisants) << "consult-only";
    TClientServeurEssai& marie = Connecte(u"marie", u"mdp-marie");
    EXPECT_EQ(MessageDuRefus([&] { Fichiers(marie)->SupprimerFichier(Dossier.Nom("base_SAUV1.tmp")); }), SDroitsInsuffisants);

    TClientServeurEssai& anne = Connecte(u"anne", u"mdp-anne");
    ComPtr<IServiceInfosFichiersServeur> service = Fichiers(anne);
    const String autreDossier = FromUtf8(fs::path(Ailleurs.Chemin).filename().string());
    struct Cas {
        const char* Nom;
        String Fichier;
    } refus[] = {
        {"through ..", Dossier.Nom("../" + ToUtf8(autreDossier) + "/ailleurs.tlx")},
        {"absolute, outside", FromUtf8(Ailleurs.Chemin + "/ailleurs.tlx")},
        {"foreign extension", Dossier.Nom("notes.txt")},
        {"the user base", Donnees.Nom("Tlx2012.profils")},
        {"a bare name", u"base_SAUV1.tmp"},
        {"the base in service", FichierBase},
        // Judged whole, it would lie in the folder; the system would read the file outside it.
        {"a NUL byte", FromUtf8(Ailleurs.Chemin + "/ailleurs.tlx") + u'\0' + u"/../../" +
                           FromUtf8(fs::path(Dossier.Chemin).filename().string()) + u"/base_SAUV1.tmp"},
    };
    for (const Cas& c : refus) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(MessageDuRefus([&] { service->SupprimerFichier(c.Fichier); }), SActionRefusee);
    }
    EXPECT_TRUE(TFile::Exists(FromUtf8(Ailleurs.Chemin + "/ailleurs.tlx")));
    EXPECT_TRUE(TFile::Exists(Dossier.Nom("notes.txt")));
    EXPECT_TRUE(TFile::Exists(FichierBase));

    const String masque[] = {FromUtf8(Ailleurs.Chemin + "/*.tlx")};
    std::vector<String> cartes, noms;
    std::vector<int32_t> masques;
    std::vector<double> dates;
    EXPECT_EQ(MessageDuRefus([&] { service->CarteIdentiteBases(masque, {}, cartes, masques, noms, dates); }), SActionRefusee);
    TypesExisteCptr reponse;
    EXPECT_EQ(MessageDuRefus([&] { service->ExisteRepertoireOuFichier({eTAV_CreerRepertoire}, FromUtf8(Ailleurs.Chemin + "/cree"), reponse); }),
              SActionRefusee);
    EXPECT_FALSE(fs::exists(Ailleurs.Chemin + "/cree"));
    EXPECT_EQ(MessageDuRefus([&] { service->ChangerBaseServeurEnService(FromUtf8(Ailleurs.Chemin + "/ailleurs.tlx"), u"x.tlx", {}); }),
              SActionRefusee);
    EXPECT_EQ(MessageDuRefus([&] { service->ChangerBaseServeurEnService(Dossier.Nom("base_SAUV1.tmp"), u"x.profils", {}); }),
              SActionRefusee);
    EXPECT_EQ(MessageDuRefus([&] {
                  service->ChangerBaseServeurEnService(String(), String(u"x.tlx") + u'\0' + u".tlx", {});
              }),
              SActionRefusee);
    EXPECT_EQ(Pilote->EtapesEnAttente(), 0u);

    // What is allowed.
    service->SupprimerFichier(Dossier.Nom("base_SAUV1.tmp"));
    EXPECT_FALSE(TFile::Exists(Dossier.Nom("base_SAUV1.tmp")));
    // A deletion the system does not make is not answered as made.
    fs::create_directory(Dossier.Chemin + "/dossier_SAUV2.tmp");
    EXPECT_EQ(MessageDuRefus([&] { service->SupprimerFichier(Dossier.Nom("dossier_SAUV2.tmp")); }), SActionRefusee);
    EXPECT_TRUE(fs::is_directory(Dossier.Chemin + "/dossier_SAUV2.tmp"));
    service->ExisteRepertoireOuFichier({}, String(), reponse);
    EXPECT_EQ(reponse, TypesExisteCptr{eTEC_NomRepertoireVide});
    service->ExisteRepertoireOuFichier({eTAV_CreerRepertoire}, Dossier.Nom("SAUVEGARDES/nouveau"), reponse);
    EXPECT_EQ(reponse, TypesExisteCptr{});
    EXPECT_TRUE(fs::is_directory(Dossier.Chemin + "/SAUVEGARDES/nouveau"));
    service->ExisteRepertoireOuFichier({eTAV_NomFichierComplet, eTAV_ExisteFichier}, Dossier.Nom("absent.tlx"), reponse);
    EXPECT_EQ(reponse, TypesExisteCptr{eTEC_FichierNotExiste});
}

TEST_F(ServicesInfosFichiersServeur, TheICalSettingsAreKeptByteForByte) {
    TClientServeurEssai& anne = Connecte(u"anne", u"mdp-anne");
    ComPtr<IServiceParametresExportICAL> service = ServiceDistant<IServiceParametresExportICAL>(anne);
    TFluxSerialisable* lu = nullptr;
    service->LireParametres(lu);
    EXPECT_FALSE(lu) << "no file yet";

    TFluxSerialisable ecrit;
    ecrit.WriteBuffer("<ICAL a=\"1\"/>", 13);
    ecrit.SetPosition(5);
    service->EcrireParametres(&ecrit);
    const std::string fichier = Dossier.Chemin + "/base/ICAL/ExportAutoIcal.xml";
    ASSERT_TRUE(fs::exists(fichier));
    EXPECT_EQ(fs::status(fichier).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    service->LireParametres(lu);
    std::unique_ptr<TFluxSerialisable> garde(lu);
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->Position(), 0);
    EXPECT_EQ(std::string(static_cast<const char*>(lu->Memory()), size_t(lu->Size())), "<ICAL a=\"1\"/>");

    // Past the setting's size, nothing is written.
    Parametres.Definir(u"ExportICal", u"TailleMaxParametres", u"10");
    EXPECT_NE(MessageDuRefus([&] { service->EcrireParametres(&ecrit); }), String());
    std::ifstream relu(fichier);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(relu), {}), "<ICAL a=\"1\"/>");
}

} // namespace
