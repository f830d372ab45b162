// The export of a small school to the marks product and to a workspace partner: the enciphered
// file opened with the recipient's private key is a zip of the tables' flows; the ini file
// beside it; the previous export kept as ".BAK"; every file private; the refusals that write
// nothing; the scheduled export of a base in service; the hosted upload.

#include "data/settings/ParametresBrv_TachesAuto.h"
#include "data/xi/TransactionBase.h"
#include "exchange/exports/EnsembleTablesVarenta.h"
#include "exchange/exports/ExportDBF.h"
#include "exchange/exports/ExportationVarenta.h"
#include "exchange/exports/FichierDBase.h"
#include "exchange/exports/TablesPersonnelsVarenta.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "exchange/exports/TablesEmploiDuTempsVarenta.h"
#include "exchange/exports/tests/BaseTablesVarentaEssai.h"
#include "foundation/xml/DocumentXML.h"
#include "host/CablageServeur.h"
#include "host/tests/ServeurEssai.h"
#include "platform/tests/PlafondFichiers.h"
#include "server/application/PersistanceParametresApplicatif.h"
#include "server/application/tests/EssaiApplication.h"
#include "server/taches/ExportAuto.h"
#include "server/taches/TachesAuto.h"
#include "storage/NotificationChgt.h"
#include "tables/common/PartenairesENT.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/timetable/TableBrv_JourFerie.h"
#include "transport/tests/FluxCrypteEssai.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace essai_tables_export;
using namespace essai_tables_varenta;
namespace fs = std::filesystem;

namespace {

// The two forms of one table, as the table set would give them.
bool DeuxFlux(const TContexteTablesVarenta& AContexte, uint8_t, TypeSocleEntPartenaire, ICollectionFluxImportExport& AFlux) {
    for (uint8_t genre : {uint8_t(0), uint8_t(1)}) {
        ComPtr<IExportTable> table = CreerExportTable(u"TLX_JOURFERIE", genre);
        ExporterTableJourFerie(AContexte, *table);
        ComPtr<IFluxImportExport> flux;
        table->Terminer(flux);
        AFlux.Ajouter(flux.get());
    }
    return true;
}

// A table whose label its code page cannot hold.
bool UnFluxAvecPerte(const TContexteTablesVarenta&, uint8_t, TypeSocleEntPartenaire, ICollectionFluxImportExport& AFlux) {
    ComPtr<IExportTable> table = CreerExportDBase(u"TLX_MATIERE.DBF");
    ComPtr<IChampExportChaine> libelle;
    table->AjouterChampChaine(u"LIBELLE", 20, libelle, u"Libellé");
    table->NouvelEnregistrement();
    libelle->SetValeur(u"Grec ancien Ω", true);
    table->EcrireEnregistrement();
    ComPtr<IFluxImportExport> flux;
    table->Terminer(flux);
    AFlux.Ajouter(flux.get());
    return true;
}

std::vector<std::string> g_MessagesExport;
int32_t NoterMessageExport(const String& AMessage, const String& ATitre, TypeGenreMessageSimple) {
    g_MessagesExport.push_back(ToUtf8(ATitre) + ": " + ToUtf8(AMessage));
    return cReponseMessageSimpleOui;
}

// The messages of an export noted in g_MessagesExport while it lives, emptied first.
struct TMessagesExportNotes {
    ComPtr<IPileGestionMessageSimple> Pile{new TPileGestionMessageSimple(
        ComPtr<IGestionMessageSimple>(new TGestionMessageSimpleCallback(&NoterMessageExport, false, nullptr)).get())};
    TMessagesExportNotes() {
        g_MessagesExport.clear();
        TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, Pile.get());
    }
    ~TMessagesExportNotes() { TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID); }
    TMessagesExportNotes(const TMessagesExportNotes&) = delete;
    TMessagesExportNotes& operator=(const TMessagesExportNotes&) = delete;
};

class ExportationVarenta : public TBaseTablesVarentaEssai {
protected:
    void SetUp() override {
        TBaseTablesVarentaEssai::SetUp();
        fs::create_directories(Ecole);
        RacineAvant = TExportationVarenta::RacineExports;
        ConstructeurAvant = TExportationVarenta::ConstructeurTablesVarenta;
        TExportationVarenta::RacineExports = FromUtf8(Racine.Chemin().string());
        TExportationVarenta::ConstructeurTablesVarenta = DeuxFlux;
        for (TypeSocleEntPartenaire p : {TSEP_VELTRANE, TSEP_VARENTA, TSEP_RENNES})
            DefinirClePartenaire(p, essai_flux_crypte::Cle().Publique.Exposant, essai_flux_crypte::Cle().Publique.Modulo);
    }
    void TearDown() override {
        TExportationVarenta::ConstructeurTablesVarenta = ConstructeurAvant;
        TExportationVarenta::RacineExports = RacineAvant;
        for (TypeSocleEntPartenaire p : {TSEP_VELTRANE, TSEP_VARENTA, TSEP_RENNES}) DefinirClePartenaire(p, {}, {});
    }
    void Remplir(TBaseXiBrvEssai& b) override {
        Creer(*b.XiJourFerie(), TypeJourFerie{0, EncodeDate(2024, 11, 2), EncodeDate(2024, 11, 10), u"Toussaint"},
              "toussaint");
        ChangerUai(b, u"0350001A");
    }
    static void ChangerUai(TBaseXiBrvEssai& b, const String& AUai) {
        TXiEtablissementBase& bases = *b.XiEtablissementBase();
        const uint32_t entree =
            bases.GetArticleExistant(bases.TrouverOuCreerEtablissementPrincipal(false))->Contenu().NumeroEtablissement;
        TypeEtablissement e = b.XiEtablissement()->GetArticleExistant(entree)->Contenu();
        e.Nom = u"Lycée de la mer";
        e.NumeroRNE = AUai;
        b.XiEtablissement()->ModifierArticle(entree, e);
    }

    TExportationVarenta Export(TypeDestinationExportVarenta ADestination, const fs::path& ADossier,
                               TypeModeImportExport AType = TypeModeImportExport::ExportDBase) {
        TExportationVarenta e(Couple.BaseXi.get(), AType);
        e.FDestinationExport = ADestination;
        e.FSocleEntPartenaire = ADestination == DEV_SocleENT ? TSEP_RENNES : TSEP_Aucun;
        e.FFileOrPathToExport = FromUtf8(ADossier.string());
        e.FNomCompletBase = u"/ecoles/ecole.tlx";
        return e;
    }
    static unsigned Droits(const fs::path& AChemin) {
        struct stat s{};
        return ::stat(AChemin.c_str(), &s) == 0 ? unsigned(s.st_mode & 0777) : 0;
    }
    static std::vector<std::string> Fichiers(const fs::path& ADossier) {
        std::vector<std::string> noms;
        for (const auto& f : fs::directory_iterator(ADossier)) noms.push_back(f.path().filename().string());
        std::sort(noms.begin(), noms.end());
        return noms;
    }

    // The zip inside the envelope, opened with the recipient's key.
    static std::string ContenuPour(const std::string& AEnveloppe, const String& ADestinataire) {
        TDocumentXML document = TDocumentXML::Creer();
        EXPECT_TRUE(document.LoadOctets(AEnveloppe));
        const TNoeudXML cles = document.DocumentElement().SelectSingleNode(u"CLES");
        if (!cles || !cles.SelectSingleNode(ADestinataire)) return "no key for the recipient";
        const auto cle = essai_flux_crypte::OuvrirBlocCle(cles.SelectSingleNode(ADestinataire).Text());
        return essai_flux_crypte::Dechiffrer(cle, document.DocumentElement().SelectSingleNode(u"CONTENU").Text());
    }
    // Each entry of a zip as "name size deflated" per line, and whether each equals its flow.
    std::string Entrees(const std::string& AZip) const {
        const std::string zip = Racine.Ecrire("contenu.zip", AZip);
        const std::string dbf = Racine.Ecrire("attendu.dbf", Ecrire(u"TLX_JOURFERIE", ExporterTableJourFerie, 0));
        const std::string xml = Racine.Ecrire("attendu.xml", Ecrire(u"TLX_JOURFERIE", ExporterTableJourFerie, 1));
        int statut = -1;
        const std::string sortie = Sortie(
            "/usr/bin/python3 -c \"import sys,zipfile\nz=zipfile.ZipFile(sys.argv[1])\nfor i in z.infolist(): "
            "print(i.filename, i.compress_type == 8, z.read(i) == open(sys.argv[2 if i.filename.endswith('DBF') else 3],"
            "'rb').read())\" " + zip + " " + dbf + " " + xml, statut);
        return statut == 0 ? sortie : "python3 failed: " + sortie;
    }

    String RacineAvant;
    TConstructeurTablesVarenta ConstructeurAvant;
    TDossierEssai Racine{"tlx-exports-racine-"};
    fs::path Ecole = Racine.Chemin() / "ecole";
};

TEST_F(ExportationVarenta, TheEncipheredFileIsAZipOfTheFlowsWithTheIniBesideIt) {
    ASSERT_TRUE(Export(DEV_Local, Ecole).Exporter(false, false));
    const fs::path fichier = Ecole / "TLX_VARENTA.xml";
    EXPECT_EQ(Fichiers(Ecole), (std::vector<std::string>{"BaseTlx.ini", "TLX_VARENTA.xml"}));
    EXPECT_EQ(Droits(fichier), 0600u);
    EXPECT_EQ(Droits(Ecole / "BaseTlx.ini"), 0600u);
    EXPECT_EQ(LireFichierEssai((Ecole / "BaseTlx.ini").string()),
              "[SectionVARENTA]\r\nNomCompletBase=/ecoles/ecole.tlx\r\nEtab1=Lycée de la mer - 0350001A\r\nNbreEtab=1\r\n");
    const std::string enveloppe = LireFichierEssai(fichier.string());
    EXPECT_EQ(ContenuPour(enveloppe, u"VELTRANE"), ContenuPour(enveloppe, u"VARENTA"));
    if (access("/usr/bin/python3", X_OK) == 0) {
        EXPECT_EQ(Entrees(ContenuPour(enveloppe, u"VARENTA")), "TLX_JOURFERIE.DBF True True\nTLX_JOURFERIE.XML True True\n");
    }

    // Again: the previous file is kept aside, private too; an ini an older run left readable
    // by others is private again.
    fs::permissions(Ecole / "BaseTlx.ini", fs::perms(0644));
    ASSERT_TRUE(Export(DEV_Local, Ecole).Exporter(false, false));
    EXPECT_EQ(Droits(Ecole / "BaseTlx.ini"), 0600u);
    EXPECT_EQ(Fichiers(Ecole), (std::vector<std::string>{"BaseTlx.ini", "TLX_VARENTA.BAK", "TLX_VARENTA.xml"}));
    EXPECT_EQ(LireFichierEssai((Ecole / "TLX_VARENTA.BAK").string()), enveloppe);
    EXPECT_EQ(Droits(Ecole / "TLX_VARENTA.BAK"), 0600u);
    EXPECT_NE(LireFichierEssai(fichier.string()), enveloppe) << "a fresh key every time";
}

TEST_F(ExportationVarenta, ByDefaultTheFileHoldsTheMarksProductsTablesInTheirOrder) {
    TExportationVarenta::ConstructeurTablesVarenta = ConstructeurAvant;
    ASSERT_TRUE(Export(DEV_Local, Ecole).Exporter(false, false));
    const std::string zip = ContenuPour(LireFichierEssai((Ecole / "TLX_VARENTA.xml").string()), u"VARENTA");
    if (access("/usr/bin/python3", X_OK) != 0) GTEST_SKIP() << "/usr/bin/python3 is missing";
    int statut = -1;
    const std::string noms = Sortie("/usr/bin/python3 -c \"import sys,zipfile\nprint(' '.join(zipfile.ZipFile(sys.argv[1]).namelist()))\" " +
                                        Racine.Ecrire("tables.zip", zip),
                                    statut);
    std::string attendus;
    for (const String& nom : NomsTablesVarenta(true)) attendus += (attendus.empty() ? "TLX_" : " TLX_") + ToUtf8(nom) + ".DBF";
    EXPECT_EQ(noms, attendus + "\n");
}

TEST_F(ExportationVarenta, TheWorkspacePartnerOfTheEstablishmentsDepartmentReceivesItsFile) {
    ASSERT_TRUE(Export(DEV_SocleENT, Ecole).Exporter(false, false));
    const std::string enveloppe = LireFichierEssai((Ecole / "TLX_AC-RENNES.xml").string());
    if (access("/usr/bin/python3", X_OK) == 0) {
        EXPECT_EQ(Entrees(ContenuPour(enveloppe, u"AC-RENNES")), "TLX_JOURFERIE.DBF True True\nTLX_JOURFERIE.XML True True\n");
    }
    EXPECT_NE(LireFichierEssai((Ecole / "BaseTlx.ini").string()).find("[SectionAC-RENNES]\r\n"), std::string::npos);
}

// The envelope names the establishments the file holds: a partner files it by their numbers.
TEST_F(ExportationVarenta, TheEnvelopeNamesTheEstablishmentsTheFileHolds) {
    TBaseXiBrvEssai& b = *Couple.BaseXi;
    TXiEtablissementBase& bases = *b.XiEtablissementBase();
    uint32_t secondaire = 0;
    {
        ComPtr<ITransactionBase> t;
        b.DebuterTransaction(false, t);
        TypeCoordonnees c = Defaut(*b.XiCoordonnees());
        c.CodePostal = u"35400";
        const TypeEtablissementBase principal = bases.GetArticleExistant(bases.NumeroEtablissementPrincipal())->Contenu();
        TypeEtablissement lycee = b.XiEtablissement()->GetArticleExistant(principal.NumeroEtablissement)->Contenu();
        lycee.NumeroCoordonnees = Creer(*b.XiCoordonnees(), c, "c-lycee");
        b.XiEtablissement()->ModifierArticle(principal.NumeroEtablissement, lycee);
        c.CodePostal = u"29200";
        TypeEtablissement college = lycee;
        college.Nom = u"Collège d'Ouessant";
        college.NumeroRNE = u"0290002B";
        college.NumeroCoordonnees = Creer(*b.XiCoordonnees(), c, "c-college");
        TypeEtablissementBase second = principal;
        second.Rang = Et_Secondaire;
        second.NumeroEtablissement = Creer(*b.XiEtablissement(), college, "college");
        secondaire = Creer(bases, second, "college-base");
        t->Valider();
    }
    const auto champs = [&] {
        TDocumentXML document = TDocumentXML::Creer();
        EXPECT_TRUE(document.LoadOctets(LireFichierEssai((Ecole / "TLX_VARENTA.xml").string())));
        const TNoeudXML racine = document.DocumentElement();
        const auto cle = essai_flux_crypte::OuvrirBlocCle(racine.SelectSingleNode(u"CLES").SelectSingleNode(u"VARENTA").Text());
        std::string texte;
        // An empty text is an empty field.
        for (const char16_t* nom : {u"RNE", u"NOMETABLISSEMENT", u"CODEPOSTALVILLE"}) {
            const String chiffre = racine.SelectSingleNode(nom).Text();
            texte += (chiffre.empty() ? std::string() : essai_flux_crypte::Dechiffrer(cle, chiffre)) + "|";
        }
        return texte;
    };
    TExportationVarenta seul = Export(DEV_Local, Ecole);
    seul.SetNumeroEtablissement(secondaire);
    ASSERT_TRUE(seul.Exporter(false, false));
    EXPECT_EQ(champs(), "0290002B|Collège d'Ouessant|29200|");
    TExportationVarenta tous = Export(DEV_Local, Ecole);
    tous.SetNumeroEtablissement(uint32_t(-1));
    ASSERT_TRUE(tous.Exporter(false, false));
    EXPECT_EQ(champs(), "0350001A;0290002B|Lycée de la mer;Collège d'Ouessant|35400;29200|");
}

// A value the dBase file cannot hold in its code page is written "?", and the export says so
// once it is in place.
TEST_F(ExportationVarenta, AValueADBaseFileCannotHoldIsReportedAfterTheExport) {
    TExportationVarenta::ConstructeurTablesVarenta = UnFluxAvecPerte;
    const TMessagesExportNotes notes;
    TExportationVarenta e = Export(DEV_Local, Ecole);
    const bool exporte = e.Exporter(false, false);
    EXPECT_TRUE(exporte);
    ASSERT_EQ(g_MessagesExport.size(), 1u) << ::testing::PrintToString(g_MessagesExport);
    EXPECT_EQ(g_MessagesExport[0], ToUtf8(e.GetTitre()) +
                                       ": TLX_MATIERE.DBF : 1 valeur(s) contiennent des caractères que sa page de codes "
                                       "ne peut pas contenir, écrits \"?\" :\r\n\tLIBELLE = \"Grec ancien Ω\"");
}

// The ini file the program wrote in the ANSI code page in its Windows years: the establishment it
// names is this one, and the file goes on in UTF-8 with its other sections.
TEST_F(ExportationVarenta, AnIniOfTheAnsiYearsNamesTheSameEstablishment) {
    const std::string texte = "[SectionVARENTA]\r\nNomCompletBase=/ecoles/ecole.tlx\r\nEtab1=Lycée de la mer - 0350001A\r\n"
                              "NbreEtab=1\r\n[SectionAC-RENNES]\r\nEtab1=Collège - 0290002B\r\nNbreEtab=1\r\n";
    const auto utf16le = [&](bool AMarque) {
        std::string octets = AMarque ? "\xFF\xFE" : "";
        for (char16_t c : FromUtf8(texte)) octets += {char(c & 0xFF), char(c >> 8)};
        return octets;
    };
    std::string ansi = texte;
    for (const auto& [utf8, octet] : {std::pair{"\xC3\xA9", "\xE9"}, std::pair{"\xC3\xA8", "\xE8"}})
        ansi.replace(ansi.find(utf8), 2, octet);
    const struct {
        const char* Nom;
        std::string Octets;
    } cas[] = {
        {"ANSI", ansi},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + texte},
        {"UTF-16 with its mark", utf16le(true)},
        {"UTF-16 without a mark", utf16le(false)},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        Racine.Ecrire("ecole/TLX_VARENTA.xml", "previous");
        Racine.Ecrire("ecole/BaseTlx.ini", c.Octets);
        const TMessagesExportNotes notes;
        const bool exporte = Export(DEV_Local, Ecole).Exporter(true, false);
        EXPECT_TRUE(exporte);
        EXPECT_EQ(g_MessagesExport, std::vector<std::string>{}) << "no other establishment to overwrite";
        EXPECT_EQ(LireFichierEssai((Ecole / "BaseTlx.ini").string()), texte);
    }
}

TEST_F(ExportationVarenta, RefusalsWriteNothing) {
    TDossierEssai ailleurs("tlx-exports-ailleurs-");
    fs::create_directory_symlink(Ecole, Racine.Chemin() / "lien");
    struct TCas {
        const char* Nom;
        fs::path Dossier;
        TypeDestinationExportVarenta Destination;
        TypeModeImportExport Type;
        const char16_t* Uai;
    };
    const TCas cas[] = {
        {"outside the root", ailleurs.Chemin(), DEV_Local, TypeModeImportExport::ExportDBase, u"0350001A"},
        {"up and out of the root", Ecole / ".." / ".." , DEV_Local, TypeModeImportExport::ExportDBase, u"0350001A"},
        {"through a link", Racine.Chemin() / "lien", DEV_Local, TypeModeImportExport::ExportDBase, u"0350001A"},
        {"a department the partner does not serve", Ecole, DEV_SocleENT, TypeModeImportExport::ExportDBase,
         u"0750001A"},
        {"kind none", Ecole, DEV_Local, TypeModeImportExport::Aucun, u"0350001A"},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TBaseXiBrvEssai& b = *Couple.BaseXi;
        ComPtr<ITransactionBase> t;
        b.DebuterTransaction(false, t);
        ChangerUai(b, c.Uai);
        t->Valider();
        EXPECT_FALSE(Export(c.Destination, c.Dossier, c.Type).Exporter(false, false));
        EXPECT_TRUE(Fichiers(Ecole).empty());
        EXPECT_TRUE(Fichiers(ailleurs.Chemin()).empty());
    }
    // An ini file planted as a link is not written through, and the export stops there.
    fs::create_symlink(ailleurs.Chemin() / "cible.ini", Ecole / "BaseTlx.ini");
    EXPECT_FALSE(Export(DEV_Local, Ecole).Exporter(false, false));
    EXPECT_EQ(Fichiers(Ecole), std::vector<std::string>{"BaseTlx.ini"});
    EXPECT_TRUE(Fichiers(ailleurs.Chemin()).empty());
}

// A link planted in the name of the export or of its ini file is not written through: a manual
// export stops before writing anything, and says why.
TEST_F(ExportationVarenta, ALinkPlantedInAFilesNameStopsTheExportAndIsSaid) {
    for (const char* nom : {"TLX_VARENTA.xml", "BaseTlx.ini"}) {
        SCOPED_TRACE(nom);
        TDossierEssai ailleurs("tlx-exports-ailleurs-");
        fs::remove_all(Ecole);
        fs::create_directories(Ecole);
        fs::create_symlink(ailleurs.Chemin() / "cible", Ecole / nom);
        const TMessagesExportNotes notes;
        TExportationVarenta e = Export(DEV_Local, Ecole);
        const bool exporte = e.Exporter(true, false);
        EXPECT_FALSE(exporte);
        EXPECT_EQ(g_MessagesExport,
                  std::vector<std::string>{ToUtf8(e.GetTitre()) + ": Impossible de créer le fichier \"" +
                                           (Ecole / nom).string() + "\". " + ToUtf8(SysErrorMessage(ELOOP))});
        EXPECT_EQ(Fichiers(Ecole), std::vector<std::string>{nom});
        EXPECT_TRUE(Fichiers(ailleurs.Chemin()).empty());
    }
}

// The hosted service that does not answer as it should at the start of the run but does when
// the report is built: nothing was uploaded, and the user reads that, not a success.
TEST_F(ExportationVarenta, AHostedServiceThatAnswersOnlyOnTheSecondEchoIsAFailureSaid) {
    int argc = 1;
    char nom[8] = "test";
    char* argv[2] = {nom, nullptr};
    TApplicationQt qt(argc, argv);
    essaihttp::TServeurEssai serveur(
        [echos = 0](const essaihttp::TRequeteRecue&) mutable {
            const char* reponse = ++echos == 1 ? "Occupe" : "Serveur_Actif";
            return essaihttp::Reponse("200 OK", QByteArray("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/"
                                                           "envelope/\"><s:Body><EchoResponse xmlns=\"http://"
                                                           "tempuri.org/\"><EchoResult>") +
                                                    reponse + "</EchoResult></EchoResponse></s:Body></s:Envelope>");
        },
        false);
    TExportationVarenta::IdentifiantCompte = u"C-1234";
    TExportationVarenta e = Export(DEV_Distant, fs::path());
    e.FAdresseServiceWeb = u"http://127.0.0.1:" + IntToStr(serveur.Port()) + u"/svc";
    e.FNumeroHebergement = u"H56";
    const TMessagesExportNotes notes;
    const bool envoye = e.Exporter(true, true);
    TExportationVarenta::IdentifiantCompte.clear();
    EXPECT_FALSE(envoye);
    EXPECT_EQ(serveur.Recues().size(), 2u) << "two echoes, nothing uploaded";
    EXPECT_EQ(g_MessagesExport,
              std::vector<std::string>{ToUtf8(e.GetTitre()) +
                                       ": Echec de l'export\r\n\r\nLe service d'export vers VARENTA n'a pas répondu "
                                       "comme attendu : aucun fichier n'a été envoyé.\r\nRéessayez l'export."});
}

// A previous file that cannot be moved aside (a folder holds its ".BAK" name) stops the run:
// the file stays as it was, and the ini file does not record the run that did not happen.
TEST_F(ExportationVarenta, APreviousFileThatCannotBeKeptStopsTheRun) {
    ASSERT_TRUE(Export(DEV_Local, Ecole).Exporter(false, false));
    const std::string fichier = LireFichierEssai((Ecole / "TLX_VARENTA.xml").string());
    const std::string ini = LireFichierEssai((Ecole / "BaseTlx.ini").string());
    fs::create_directories(Ecole / "TLX_VARENTA.BAK" / "plein");
    TExportationVarenta e = Export(DEV_Local, Ecole);
    e.FNomCompletBase = u"/ecoles/autre.tlx";
    EXPECT_FALSE(e.Exporter(false, false));
    EXPECT_EQ(LireFichierEssai((Ecole / "TLX_VARENTA.xml").string()), fichier);
    EXPECT_EQ(LireFichierEssai((Ecole / "BaseTlx.ini").string()), ini);
    EXPECT_TRUE(fs::is_directory(Ecole / "TLX_VARENTA.BAK" / "plein"));
}

// A new file that cannot be written whole (files capped below its size, as on a full disk) stops
// the run: the previous export stays where the partner reads it, the one kept aside as it was,
// and the ini file does not record the run that did not happen.
TEST_F(ExportationVarenta, ANewFileThatCannotBeWrittenLeavesThePreviousOnesWhereTheyWere) {
    ASSERT_TRUE(Export(DEV_Local, Ecole).Exporter(false, false));
    ASSERT_TRUE(Export(DEV_Local, Ecole).Exporter(false, false));
    const std::string fichier = LireFichierEssai((Ecole / "TLX_VARENTA.xml").string());
    const std::string garde = LireFichierEssai((Ecole / "TLX_VARENTA.BAK").string());
    const std::string ini = LireFichierEssai((Ecole / "BaseTlx.ini").string());
    TExportationVarenta e = Export(DEV_Local, Ecole);
    e.FNomCompletBase = u"/ecoles/autre.tlx";
    bool exporte = true;
    {
        const TPlafondFichiers plafond(rlim_t(fichier.size() / 2));
        exporte = e.Exporter(false, false);
    }
    EXPECT_FALSE(exporte);
    EXPECT_EQ(Fichiers(Ecole), (std::vector<std::string>{"BaseTlx.ini", "TLX_VARENTA.BAK", "TLX_VARENTA.xml"}));
    EXPECT_TRUE(LireFichierEssai((Ecole / "TLX_VARENTA.xml").string()) == fichier);
    EXPECT_TRUE(LireFichierEssai((Ecole / "TLX_VARENTA.BAK").string()) == garde);
    EXPECT_EQ(LireFichierEssai((Ecole / "BaseTlx.ini").string()), ini);
}

// The establishments the scheduled exports read from the base's services.
class TEtablissementsEssai : public TObjetInterfacable,
                             public virtual IListeServicesInvocables,
                             public virtual IEtablissementsExport {
    using inherited = TObjetInterfacable;
    TLX_INTERFACES(IListeServicesInvocables, IEtablissementsExport)
public:
    TEtablissementsEssai() : TObjetInterfacable(false) {}
    void GetService(const TGUID& AGuid, ComPtr<IInterface>& AService) override {
        AService = AGuid == IEtablissementsExport::IID ? static_cast<IEtablissementsExport*>(this) : nullptr;
    }
    void GetEtablissements(std::vector<TypeEtablissementExport>& AEtablissements) override {
        AEtablissements = Etablissements;
    }
    std::vector<TypeEtablissementExport> Etablissements;
};

// The base's scheduled export, once a change it follows has occurred, writes the file.
TEST_F(ExportationVarenta, TheScheduledExportOfABaseInServiceWritesItsFile) {
    int argc = 1;
    char nom[8] = "test";
    char* argv[2] = {nom, nullptr};
    TApplicationQt qt(argc, argv);
    TBaseXiBrvEssai& b = *Couple.BaseXi;
    ComPtr<INotificationChgt> notification(new TNotificationChgtTlx);
    TSingletonDictionnaireExtensions::AjouterExtension(INotificationChgt::IID, notification.get());
    TEtablissementsEssai etablissements;
    const uint32_t principal = b.XiEtablissementBase()->NumeroEtablissementPrincipal();
    etablissements.Etablissements.push_back({int32_t(principal), true, u"", FromUtf8(Ecole.string()), u""});
    TTacheExportAutoVarentaServeur tache(&b, nullptr, true, false);
    TypeExportAutoVarenta p = TParametresTachesAuto::InitialiserExportVarenta();
    p.Activer = true;
    ComPtr<ITransactionBase> t;
    b.DebuterTransaction(false, t);
    b.ParametresTachesAuto()->SetExportationVarenta(true, p);
    t->Valider();
    tache.ChargerParametres(false);
    TExportAutoVarentaServeur exportation(&tache);
    IListeServicesInvocables* services = b.ListeServices();
    b.SetListeServices(&etablissements);
    // The exports make themselves the program's exporter from its start.
    ASSERT_TRUE(TSingletonDictionnaireExtensions::GetExtension(IExportateur::IID));
    ComPtr<IErreur> erreur;
    exportation.Sauvegarder(erreur);
    EXPECT_TRUE(Fichiers(Ecole).empty()) << "no change yet";
    notification->SignalerChangement(MEAVA_TLX);
    exportation.Sauvegarder(erreur);
    b.SetListeServices(services);
    TSingletonDictionnaireExtensions::SupprimerExtension(INotificationChgt::IID);
    EXPECT_FALSE(erreur);
    EXPECT_EQ(Fichiers(Ecole), (std::vector<std::string>{"BaseTlx.ini", "TLX_VARENTA.xml"}));
}

// A scheduled export refused without a message (a folder outside the root) fails the task.
TEST_F(ExportationVarenta, ARefusedScheduledExportFailsItsTask) {
    TDossierEssai ailleurs("tlx-exports-ailleurs-");
    TExportation exportation(TypeExport(0), 0);
    exportation.Base = Couple.BaseXi.get();
    exportation.FichierOuChemin = FromUtf8(ailleurs.Chemin().string());
    EXPECT_THROW(exportation.Exporter(0, 0), Exception);
    EXPECT_TRUE(Fichiers(ailleurs.Chemin()).empty());
}

// The hosted upload: the service answers, holds no base yet, and receives the zip of the
// flows named after the account; the ini file goes to the data folder. Once the zip is taken
// the run is a success: the service is not asked again (here it would fail).
TEST_F(ExportationVarenta, TheHostedUploadSendsTheZipOfTheFlows) {
    int argc = 1;
    char nom[8] = "test";
    char* argv[2] = {nom, nullptr};
    TApplicationQt qt(argc, argv);
    essaihttp::TServeurEssai serveur(
        [televerse = false](const essaihttp::TRequeteRecue& r) mutable {
            const QByteArray action = r.Entete("SOAPAction");
            QByteArray corps = "<UploadResponse xmlns=\"http://tempuri.org/\"/>";
            if (action.endsWith("/Echo\"") && televerse) return essaihttp::Reponse("500 Internal Server Error", "");
            televerse = televerse || action.endsWith("/Upload\"");
            if (action.endsWith("/Echo\""))
                corps = "<EchoResponse xmlns=\"http://tempuri.org/\"><EchoResult>Serveur_Actif</EchoResult></EchoResponse>";
            else if (!action.endsWith("/Upload\""))
                corps = "<WorkingAndCurrentServerDataBaseFullPathAreTheyDifferentResponse xmlns=\"http://tempuri.org/\"/>";
            return essaihttp::Reponse(
                "200 OK", "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>" + corps +
                              "</s:Body></s:Envelope>");
        },
        false);
    const fs::path donnees = Racine.Chemin() / "donnees";
    fs::create_directories(donnees);
    const String dossierAvant = TExportationVarenta::DossierDonnees;
    TExportationVarenta::DossierDonnees = FromUtf8(donnees.string());
    TExportationVarenta::IdentifiantCompte = u"C-1234";
    TExportationVarenta e = Export(DEV_Distant, fs::path());
    e.FAdresseServiceWeb = u"http://127.0.0.1:" + IntToStr(serveur.Port()) + u"/svc";
    e.FNumeroHebergement = u"H56";
    const bool envoye = e.Exporter(true, false);
    TExportationVarenta::DossierDonnees = dossierAvant;
    TExportationVarenta::IdentifiantCompte.clear();
    ASSERT_TRUE(envoye);
    const auto recues = serveur.Recues();
    ASSERT_EQ(recues.size(), 3u) << "echo, base check, upload";
    EXPECT_TRUE(recues[2].Corps.contains("<a:NbFichiersDsZip>2</a:NbFichiersDsZip>"));
    EXPECT_TRUE(recues[2].Corps.contains("<a:NomFichierZip>C-1234.zip</a:NomFichierZip>"));
    EXPECT_TRUE(recues[2].Corps.contains("<a:CheminCompletBaseTravail>/ecoles/ecole.tlx</a:CheminCompletBaseTravail>"));
    EXPECT_EQ(Droits(donnees / "BaseTlx.ini"), 0600u);
    EXPECT_TRUE(Fichiers(Ecole).empty());
}

// At the server's start the settings file gives the exports' settings; what it leaves out or
// blank keeps the value held.
TEST_F(ExportationVarenta, TheServersSettingsFileGivesTheExportsSettingsAtStart) {
    String* reglages[] = {&TExportationVarenta::RacineExports,     &TExportationVarenta::DossierDonnees,
                          &TExportationVarenta::IdentifiantCompte, &TExportationVarenta::CleCompte1,
                          &TExportationVarenta::CleCompte2,        &TExportDBF::HoteEditeur};
    std::vector<String> avant;
    for (String* r : reglages) avant.push_back(*r);
    const int32_t largeurInseeAvant = LargeurNumeroInseeVarenta;
    TExportationVarenta::IdentifiantCompte = u"C-0";
    const fs::path fichier = Racine.Chemin() / "tlxserveur.xcfg";
    Racine.Ecrire("tlxserveur.xcfg",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ROOT VERSION=\"1.0\"><ExportVarenta>"
                  "<RacineExports>/srv/exports</RacineExports><DossierDonnees> </DossierDonnees>"
                  "<CleCompte1>17</CleCompte1><CleCompte2>4242</CleCompte2>"
                  "<HoteEditeur>hote.exemple</HoteEditeur><LargeurNumeroInsee>13</LargeurNumeroInsee>"
                  "</ExportVarenta></ROOT>");
    ::chmod(fichier.c_str(), 0600);
    ComPtr<TPersistanceParametresApplicatif> persistance(
        new TPersistanceParametresApplicatif(FromUtf8(fichier.string()), nullptr));
    TSingletonDictionnaireExtensions::AjouterExtension(IPersistanceParametresApplicatif::IID,
                                                       persistance.get());
    CablerServeur(ECS_ParametresExports);
    TSingletonDictionnaireExtensions::SupprimerExtension(IPersistanceParametresApplicatif::IID);
    std::vector<String> lus;
    for (size_t i = 0; i < std::size(reglages); ++i) {
        lus.push_back(*reglages[i]);
        *reglages[i] = avant[i];
    }
    const int32_t largeurInsee = LargeurNumeroInseeVarenta;
    LargeurNumeroInseeVarenta = largeurInseeAvant;
    EXPECT_EQ(lus, (std::vector<String>{u"/srv/exports", avant[1], u"C-0", u"17", u"4242", u"hote.exemple"}));
    EXPECT_EQ(largeurInsee, 13) << "the teachers' national number takes the installation's width";
}

// Without a root in the settings, the exports' root is the data folder's "EXPORTS": made at the
// launch for the server's account alone, and held by its real path so that a folder proposed
// under it is taken; one that exists is left as it is.
TEST_F(ExportationVarenta, TheExportsRootIsTheDataFoldersMadeAtLaunch) {
    const String avant = TExportationVarenta::RacineExports;
    essaiapplication::TEnvironnement env;
    fs::create_directories(Racine.Chemin() / "etat");
    fs::create_directory_symlink(Racine.Chemin() / "etat", Racine.Chemin() / "lien");
    env.Definir("STATE_DIRECTORY", (Racine.Chemin() / "lien").string());
    ComPtr<IInformationApplication> information = essaiapplication::EnregistrerInformation(TypeVersion({22, 0, 1, 11}, u"TLX"));
    TExportationVarenta::RacineExports.clear();
    CablerServeur(ECS_ParametresExports);
    const fs::path racine = Racine.Chemin() / "lien" / "Veltrane" / "TLX" / "SERVEUR" / "EXPORTS";
    EXPECT_EQ(TExportationVarenta::RacineExports, FromUtf8(racine.string()));
    EXPECT_FALSE(fs::exists(racine)) << "made at the launch, not while reading the settings";
    CablerServeur(ECS_RacineExports);
    const fs::path reelle = Racine.Chemin() / "etat" / "Veltrane" / "TLX" / "SERVEUR" / "EXPORTS";
    EXPECT_EQ(TExportationVarenta::RacineExports, FromUtf8(fs::canonical(reelle).string()));
    struct stat etat{};
    ASSERT_EQ(::stat(reelle.c_str(), &etat), 0);
    EXPECT_EQ(etat.st_mode & 0777, 0700u);
    String canonique;
    EXPECT_TRUE(TExportationVarenta::DossierExportSur(TExportationVarenta::RacineExports, canonique))
        << "the root proposed is a folder the export takes";
    ::chmod(reelle.c_str(), 0750);
    CablerServeur(ECS_RacineExports);
    ASSERT_EQ(::stat(reelle.c_str(), &etat), 0);
    EXPECT_EQ(etat.st_mode & 0777, 0750u) << "an existing root left as it is";
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
    TExportationVarenta::RacineExports = avant;
}

} // namespace
