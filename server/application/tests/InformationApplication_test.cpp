#include "foundation/files/NomsFichiers.h"
#include "host/ParametresProcessus.h"
#include "data/settings/ParametresBrv_TachesAuto.h"
#include "server/application/InformationApplicationTlx.h"
#include "server/application/tests/EssaiApplication.h"

using namespace essaiapplication;

namespace {

ComPtr<IInformationApplication> Serveur() {
    return TInformationApplication::Creer<TInformationApplicationTlx>(u"SERVEUR", true, IBTA_Serveur,
                                                                      PVQ_TLX);
}

TEST(InformationApplication, TheServerKnowsItsIdentity) {
    ComPtr<IInformationApplication> i = Serveur();
    EXPECT_EQ(i->GetGenreProgramme(), IBTA_Serveur);
    EXPECT_EQ(i->GetProduit(), PVQ_TLX);
    EXPECT_EQ(i->GetVersion(), TypeVersion({22, 0, 1, 11}));
    EXPECT_EQ(i->GetVersion().NomApplication, u"TLX");
    EXPECT_EQ(i->GetNomApplication(), u"TLX");
    EXPECT_EQ(i->GetNomProduitCourt(), u"TLX");
    EXPECT_EQ(i->GetNomProduitLong(), u"Serveur TLX");
    EXPECT_EQ(i->GetAnnee(), u"2012");
    EXPECT_EQ(i->GetTitre(), u"TLX 2012");
    EXPECT_EQ(i->GetSousRepertoire(), u"SERVEUR");
    EXPECT_EQ(i->GetCodeLangue(), u"ne");
    EXPECT_TRUE(i->GetDrapeau());
    EXPECT_FALSE(TInformationApplication::Creer<TInformationApplicationTlx>(u"", false, IBTA_Client, PVQ_TLX)
                     ->GetDrapeau());
}

TEST(InformationApplication, VersionTexts) {
    ComPtr<IInformationApplication> i = Serveur();
    struct Cas {
        int32_t nombre;
        uint32_t drapeaux;
        String attendu;
    };
    const Cas cas[] = {
        {4, 0, u"TLX 2012 - 0.1.11"},
        {2, 0, u"TLX 2012 - 0"},
        {1, 0, u"TLX 2012"},
        {0, 0, u"TLX"}, // the name alone, no year
        {4, TexteVersionNomLong, u"Serveur TLX 2012 - 0.1.11"},
        {1, TexteVersionSansNom, u" 2012"},
        {1, TexteVersionSansNom | TexteVersionNomLong, u" 2012"},
    };
    // Twice: the second pass answers from the texts kept by the first.
    for (int passe = 0; passe < 2; ++passe)
        for (const Cas& c : cas) {
            SCOPED_TRACE(ToUtf8(c.attendu));
            EXPECT_EQ(i->GetTexteVersion(c.nombre, c.drapeaux), c.attendu);
        }
    // Another product and kind: its own names and years.
    EXPECT_EQ(
        i->TexteVersionProduit(TypeVersion({21, 3, 2}), 3, IBTA_Client, PVQ_VARENTA, TexteVersionNomLong),
        u"Client VARENTA 2011 - 3.2");
    EXPECT_EQ(i->TexteVersionProduit(TypeVersion({8, 1}), 2, IBTA_Client, PVQ_VARENTA, 0), u"VARENTA 8.1");
    EXPECT_EQ(i->TexteVersionProduit(TypeVersion({8, 1}), 0, IBTA_Client, PVQ_VARENTA, 0), u"VARENTA");
    EXPECT_EQ(i->TexteVersionProduit(TypeVersion({22}), 3, IBTA_Serveur, PVQ_BRIVEL, 0),
              u"BRIVEL 2012 - 0.0");
}

// The common layer writes the application name and the numbers only.
class TInformationApplicationSimple : public TInformationApplication {
public:
    using TInformationApplication::TInformationApplication;
    void GetVersionProduit(TypeVersion& AVersion, String& AAnnee, String& ANomApplication) override {
        AVersion = TypeVersion({3, 2, 1});
        AAnnee = u"2003";
        ANomApplication = u"OUTIL";
    }
};

TEST(InformationApplication, TheCommonLayerWritesTheNameAndTheNumbers) {
    ComPtr<IInformationApplication> i =
        TInformationApplication::Creer<TInformationApplicationSimple>(u"", false, IBTA_NonDefini, PVQ_OUTIL);
    EXPECT_EQ(i->GetTexteVersion(2, 0), u"OUTIL 3.2");
    EXPECT_EQ(i->GetTexteVersion(9, 0), u"OUTIL 3.2.1");
    EXPECT_EQ(i->GetTexteVersion(3, TexteVersionSansNom), u"3.2.1");
    EXPECT_EQ(i->GetNomProduitCourt(), u"");
    EXPECT_EQ(i->GetTitre(), u" 2003");
}

TEST(InformationApplication, NamesByProductAndKind) {
    struct Cas {
        TypeProduitVeltrane produit;
        TypeInfoBaseTypeApplication genre;
        String court, long_;
    };
    const Cas cas[] = {
        {PVQ_TLX, IBTA_Serveur, u"TLX", u"Serveur TLX"},
        {PVQ_TLX, IBTA_Client, u"TLX", u"Client TLX"},
        {PVQ_TLX, IBTA_Relais, u"TLX", u"Relais TLX"},
        {PVQ_TLX, IBTA_Monoposte, u"TLX", u"TLX Monoposte"},
        {PVQ_TLX, IBTA_NonDefini, u"TLX", u"TLX"},
        {PVQ_TLX, IBTA_ServeurHTTP, u"TLX", u""},
        {PVQ_TLX, IBTA_ClientAdministration, u"TLX", u""},
        {PVQ_TLX, IBTA_Kelvora, u"TLX", u""},
        {PVQ_BRIVEL, IBTA_Serveur, u"BRIVEL", u"Serveur BRIVEL"},
        {PVQ_BRIVEL, IBTA_Relais, u"BRIVEL", u"Relais BRIVEL"},
        {PVQ_BRIVEL, IBTA_Client, u"BRIVEL", u""},
        {PVQ_BRIVEL, IBTA_Monoposte, u"BRIVEL", u""},
        {PVQ_BRIVEL, IBTA_ServeurHTTP, u"BRIVEL", u"BRIVEL.net"},
        {PVQ_BRIVEL, IBTA_NonDefini, u"BRIVEL", u"BRIVEL"},
        {PVQ_VARENTA, IBTA_Client, u"VARENTA", u"Client VARENTA"},
        {PVQ_VARENTA, IBTA_Monoposte, u"VARENTA", u"VARENTA Monoposte"},
        {PVQ_VARENTA, IBTA_ClientAdministration, u"VARENTA", u"VARENTA Administration Serveur"},
        {PVQ_VARENTA, IBTA_ServeurHTTP, u"VARENTA", u"VARENTA.net"},
        {PVQ_VARENTA, IBTA_Kelvora, u"Kelvora", u"Kelvora"},
        {PVQ_VARENTA, IBTA_Controleur, u"VARENTA", u""},
        {PVQ_STV, IBTA_Serveur, u"", u""},
        {PVQ_NONASSIGNE, IBTA_NonDefini, u"", u""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(ToUtf8(GetEnumName(c.produit) + u" " + GetEnumName(c.genre)));
        String court, long_;
        TInformationApplication::NomsProduit(c.produit, c.genre, court, long_);
        EXPECT_EQ(court, c.court);
        EXPECT_EQ(long_, c.long_);
    }
}

TEST(InformationApplication, YearTextsByProduct) {
    struct Cas {
        TypeProduitVeltrane produit;
        int32_t majeure;
        String annee;
    };
    const Cas cas[] = {
        {PVQ_TLX, 0, u"1994"},      {PVQ_TLX, 16, u"2010"},     {PVQ_TLX, 17, u"17"},
        {PVQ_TLX, 20, u"2011"},     {PVQ_TLX, 22, u"2012"},     {PVQ_TLX, 24, u"2013"},
        {PVQ_TLX, 25, u"25"},       {PVQ_VARENTA, 12, u"2010"}, {PVQ_VARENTA, 13, u"13"},
        {PVQ_VARENTA, 21, u"2011"}, {PVQ_VARENTA, 23, u"2012"}, {PVQ_BRIVEL, 21, u"2011"},
        {PVQ_BRIVEL, 23, u"2012"},  {PVQ_BRIVEL, 5, u"5"},      {PVQ_STV, 22, u"22"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(ToUtf8(GetEnumName(c.produit)) + " " + std::to_string(c.majeure));
        EXPECT_EQ(TInformationApplicationCustomBrv::TexteAnnee(c.produit, c.majeure), c.annee);
    }
}

TEST(InformationApplication, NeighbouringMajorVersions) {
    ComPtr<IInformationApplication> i = Serveur();
    struct Cas {
        TypeProduitVeltrane produit;
        int32_t majeure, pas, attendue;
    };
    const Cas cas[] = {
        {PVQ_TLX, 16, 1, 20},      {PVQ_TLX, 20, 1, 22},     {PVQ_TLX, 22, -1, 20}, {PVQ_TLX, 30, 1, 30},
        {PVQ_TLX, 18, 1, 18},      {PVQ_TLX, 1, -1, 1},      {PVQ_TLX, 14, 2, 16},  {PVQ_VARENTA, 12, 1, 21},
        {PVQ_VARENTA, 21, -1, 12}, {PVQ_VARENTA, 30, 1, 30}, {PVQ_BRIVEL, 5, 2, 7}, {PVQ_BRIVEL, 1, -1, 1},
        {PVQ_BRIVEL, 1, -5, 1},    {PVQ_STV, 7, 1, 7},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(ToUtf8(GetEnumName(c.produit)) + " " + std::to_string(c.majeure) + " " +
                     std::to_string(c.pas));
        EXPECT_EQ(i->VersionMajeureVoisine(c.produit, c.majeure, c.pas), c.attendue);
    }
}

class Repertoires : public DossierEssai {};

TEST_F(Repertoires, FoldersByKindAndLevel) {
    ComPtr<IInformationApplication> i = Serveur();
    const String d = Chemin(dossier);
    struct Cas {
        const char *etat, *configuration;
        int32_t genre, niveau;
        String attendu;
    };
    const Cas cas[] = {
        {nullptr, nullptr, GR_DonneesCommunes, 4, d + u"/donnees/Veltrane/TLX/SERVEUR/22-0/ne"},
        {nullptr, nullptr, GR_DonneesCommunes, 0, d + u"/donnees/Veltrane"},
        {nullptr, nullptr, GR_DonneesUtilisateur, 3, d + u"/donnees/Veltrane/TLX/SERVEUR/22-0"},
        {"/var/lib/tlx", nullptr, GR_DonneesCommunes, 2, u"/var/lib/tlx/Veltrane/TLX/SERVEUR"},
        {"/var/lib/tlx", nullptr, GR_DonneesUtilisateur, 1, u"/var/lib/tlx/Veltrane/TLX"},
        {nullptr, nullptr, GR_Temporaire, 1, d + u"/tmp/Veltrane/TLX"},
        {nullptr, nullptr, GR_Configuration, 2, d + u"/config/Veltrane/TLX/SERVEUR"},
        {nullptr, "/etc/tlx", GR_Configuration, 2, u"/etc/tlx/Veltrane/TLX/SERVEUR"},
        {nullptr, nullptr, 7, 4, ExtractFilePath(CheminExecutable())},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(ToUtf8(c.attendu));
        TEnvironnement e;
        e.Definir("STATE_DIRECTORY", c.etat ? std::optional<std::string>(c.etat) : std::nullopt);
        e.Definir("CONFIGURATION_DIRECTORY",
                  c.configuration ? std::optional<std::string>(c.configuration) : std::nullopt);
        String chemin;
        i->GetRepertoire(c.genre, c.niveau, chemin, false);
        EXPECT_EQ(chemin, c.attendu);
    }
    EXPECT_FALSE(fs::exists(dossier / "donnees")); // nothing created unasked
}

TEST_F(Repertoires, WithoutAnyFolderFromTheSystemTheExecutablesFolderIsTaken) {
    env.Definir("XDG_DATA_HOME", std::nullopt);
    env.Definir("XDG_CONFIG_HOME", std::nullopt);
    env.Definir("HOME", std::nullopt);
    String chemin;
    Serveur()->GetRepertoire(GR_Configuration, 2, chemin, true);
    EXPECT_EQ(chemin, ExtractFilePath(CheminExecutable()));
}

TEST_F(Repertoires, CreatedFoldersArePrivate) {
    String chemin;
    Serveur()->GetRepertoire(GR_DonneesCommunes, 4, chemin, true);
    const fs::path p = ToUtf8(chemin);
    ASSERT_TRUE(fs::is_directory(p));
    for (fs::path f = p; f != dossier; f = f.parent_path()) {
        SCOPED_TRACE(f.string());
        EXPECT_EQ(Mode(f), 0700u);
    }
}

TEST_F(Repertoires, DefaultBackupAndArchiveFoldersAreInTheDataFolderNotBesideTheProgram) {
    // An installed service's program folder is read-only: backups there could never be written.
    const String d = Chemin(dossier);
    EXPECT_EQ(ExtractFilePath(TParametresTachesAuto::RepertoireSauvegardesParDefaut()),
              ExtractFilePath(CheminExecutable()));
    ComPtr<IInformationApplication> i = Serveur();
    TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID, i.get());
    EXPECT_EQ(TParametresTachesAuto::RepertoireSauvegardesParDefaut(), d + u"/donnees/Veltrane/TLX/SERVEUR/SAUVEGARDES");
    EXPECT_EQ(TParametresTachesAuto::RepertoireArchivesParDefaut(), d + u"/donnees/Veltrane/TLX/SERVEUR/ARCHIVES");
}

} // namespace
