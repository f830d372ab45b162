// The manual export to the marks product from the menu's entry, over a school base in a file that
// the server has in service: the export dialog typed and confirmed, its refusals, the wait window
// shown during the run, the overwrite question answered in its box; what the dialog's run writes
// is what the headless export writes, read back with the recipient's key; a folder outside the
// exports root gets nothing. The workspace platform proposed from the user's preference.

#include "ui/echanges/tests/serveur/PiloteExportationEssai.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "exchange/exports/ClesPartenaires.h"
#include "exchange/exports/ExportCLOEE.h"
#include "exchange/exports/ExportCharlemagne.h"
#include "exchange/exports/ExportationVarenta.h"
#include "exchange/exports/tests/BaseTablesVarentaEssai.h"
#include "exchange/exports/tests/ClesPartenairesEssai.h"
#include "foundation/registry/Registre.h"
#include "foundation/xml/DocumentXML.h"
#include "host/ApplicationQt.h"
#include "host/CablageServeur.h"
#include "host/PreferencesSession.h"
#include "host/tests/ServeurEssai.h"
#include "exchange/exports/ExportDBF.h"
#include "server/application/PersistanceParametresApplicatif.h"
#include "server/core/ServicesInvocables.h"
#include "services/people/ServiceEtablissementBase.h"
#include "storedtables/tests/BaseBrvEssai.h"
#include "storedtables/tests/BasesLiensEssai.h"
#include "tables/common/PartenairesENT.h"
#include "tables/common/tests/BaseEnServiceEssai.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "transport/tests/FluxCrypteEssai.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <optional>

using namespace essai_tables_export;
using namespace essai_tables_varenta;
namespace fs = std::filesystem;

namespace {

class TBasesExportFiche : public TListeBasesEssai {
public:
    TBasesExportFiche(TBaseXi* ABase, TNetBase* ANet) : TListeBasesEssai(ABase, 0), Net(ANet) {}
    TNetBase* GetNetBase(int32_t ANumero) override { return ANumero == 0 ? Net : nullptr; }
    TNetBase* Net;
};

constexpr const char16_t* cTitre = u"Export vers VARENTA: ";

// The hosting service: it answers, holds no base yet and takes the zip.
QByteArray ServiceHeberge(const essaihttp::TRequeteRecue& r) {
    const QByteArray action = r.Entete("SOAPAction");
    QByteArray corps = "<UploadResponse xmlns=\"http://tempuri.org/\"/>";
    if (action.endsWith("/Echo\""))
        corps = "<EchoResponse xmlns=\"http://tempuri.org/\"><EchoResult>Serveur_Actif</EchoResult></EchoResponse>";
    else if (!action.endsWith("/Upload\""))
        corps = "<WorkingAndCurrentServerDataBaseFullPathAreTheyDifferentResponse xmlns=\"http://tempuri.org/\"/>";
    return essaihttp::Reponse("200 OK", "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>" +
                                            corps + "</s:Body></s:Envelope>");
}

class ExportationFiche : public TBaseTablesVarentaEssai {
protected:
    void SetUp() override {
        TApplicationQt::DefinirSortieMessages([](const String&, TApplicationQt::TypeBoite) {});
        Qt = std::make_unique<TApplicationQt>(Argc, Argv);
        TBaseTablesVarentaEssai::SetUp();
        // The establishments' service, through which a hosting number typed is stored.
        TServiceInvocable::Creer<TServiceEtablissementBase>(Services.get(), Couple.BaseXi.get());
        Couple.BaseXi->SetListeServices(Services.get());
        Bases = std::make_unique<TBasesExportFiche>(Couple.BaseXi.get(), Couple.Net.get());
        TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, Bases.get());
        EmpilerNumeroBaseCourante();
        SetNumeroBaseCourante(0);
        RacineAvant = TExportationVarenta::RacineExports;
        TExportationVarenta::RacineExports = FromUtf8(Racine.Chemin().string());
        // The recipients' public keys as the server's start reads them: PEM files that its
        // settings name (the test's key standing for each).
        Racine.Ecrire("cle.pem", essai_cles_partenaires::PemPublique(essai_flux_crypte::Cle().Cle));
        std::string cles;
        for (const char* nom : {"VELTRANE", "VARENTA", "AC-RENNES"})
            cles += std::string("<") + nom + ">" + (Racine.Chemin() / "cle.pem").string() + "</" + nom + ">";
        Racine.Ecrire("tlxserveur.xcfg", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ROOT VERSION=\"1.0\">"
                                         "<ClesPartenaires>" + cles + "</ClesPartenaires></ROOT>");
        ::chmod((Racine.Chemin() / "tlxserveur.xcfg").c_str(), 0600);
        ComPtr<TPersistanceParametresApplicatif> reglages(
            new TPersistanceParametresApplicatif(FromUtf8((Racine.Chemin() / "tlxserveur.xcfg").string()), nullptr));
        TSingletonDictionnaireExtensions::AjouterExtension(IPersistanceParametresApplicatif::IID, reglages.get());
        CablerServeur(ECS_ParametresExports);
        TSingletonDictionnaireExtensions::SupprimerExtension(IPersistanceParametresApplicatif::IID);
        // The user's preferences in a folder of the test's.
        DefinirDossierRegistre(FromUtf8((Racine.Chemin() / "registre").string()));
        DefinirClefPreferences(u"TLX Essai Export", 22, 0);
        for (const char* d : {"fiche", "seule"}) fs::create_directories(Racine.Chemin() / d);
    }
    void TearDown() override {
        DefinirDossierRegistre(String());
        for (TypeSocleEntPartenaire p : {TSEP_VELTRANE, TSEP_VARENTA, TSEP_RENNES}) DefinirClePartenaire(p, {}, {});
        TExportationVarenta::RacineExports = RacineAvant;
        DepilerNumeroBaseCourante();
        TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
        Bases.reset();
        Couple.BaseXi->SetListeServices(nullptr);
        Services->Vider();
        Qt.reset();
        TApplicationQt::DefinirSortieMessages(nullptr);
    }
    void Remplir(TBaseXiBrvEssai& b) override {
        const uint32_t martin = liens_essai::ProfesseurLiens(b, u"Martin");
        const uint32_t c6a = CreerClasse(b, u"6/A", "c6a");
        TypeMatiere matiere = Defaut(*b.XiMatiere());
        matiere.Code = u"HG";
        matiere.Libelle = u"Histoire";
        TypeCours cours = Defaut(*b.XiCours());
        cours.NumeroMatiere = Creer(*b.XiMatiere(), matiere, "hg");
        cours.Etat = Pose;
        cours.Place = 0;
        cours.Duree = 2;
        cours.DansDomaine = true;
        for (uint32_t s : {1u, 2u}) cours.DomaineCours.AjouterSemaine(s);
        cours.DomainePotentiel = cours.DomaineCours;
        const uint32_t numero = Creer(*b.XiCours(), cours, "cours");
        for (const auto& [genre, ressource] : {std::pair{Professeur, martin}, std::pair{Classe, c6a}}) {
            TypeRelationCoursRessource r = Defaut(*b.XiRelationCoursRessource());
            r.NumeroCours = numero;
            r.GenreRessource = genre;
            r.NumeroRessource = ressource;
            r.DomaineRelation = cours.DomaineCours;
            b.XiRelationCoursRessource()->CreerArticle(r);
        }
        TXiEtablissementBase& bases = *b.XiEtablissementBase();
        const uint32_t entree =
            bases.GetArticleExistant(bases.TrouverOuCreerEtablissementPrincipal(false))->Contenu().NumeroEtablissement;
        TypeEtablissement e = b.XiEtablissement()->GetArticleExistant(entree)->Contenu();
        e.Nom = u"Lycée de la mer";
        e.NumeroRNE = u"0350001A";
        b.XiEtablissement()->ModifierArticle(entree, e);
    }

    String Dossier(const char* ANom) const { return FromUtf8((Racine.Chemin() / ANom).string()) + u"/"; }
    static std::vector<std::string> Fichiers(const fs::path& ADossier) {
        std::vector<std::string> noms;
        std::error_code e;
        for (const auto& f : fs::directory_iterator(ADossier, e)) noms.push_back(f.path().filename().string());
        std::sort(noms.begin(), noms.end());
        return noms;
    }
    // The zip inside the envelope, opened with the marks product's key, as "name CRC" lines.
    std::string Contenu(const fs::path& AFichier) const {
        TDocumentXML document = TDocumentXML::Creer();
        if (!document.LoadOctets(LireFichierEssai(AFichier.string()))) return "not an envelope";
        const TNoeudXML cle = document.DocumentElement().SelectSingleNode(u"CLES").SelectSingleNode(u"VARENTA");
        if (!cle) return "no key for the marks product";
        const std::string zip = Racine.Ecrire("contenu.zip", essai_flux_crypte::Dechiffrer(
                                                                 essai_flux_crypte::OuvrirBlocCle(cle.Text()),
                                                                 document.DocumentElement().SelectSingleNode(u"CONTENU").Text()));
        int statut = -1;
        const std::string sortie = Sortie("/usr/bin/python3 -c \"import sys,zipfile\nfor i in zipfile.ZipFile(sys.argv[1])"
                                          ".infolist(): print(i.filename, i.CRC)\" " + zip + " 2>&1",
                                          statut);
        return statut == 0 ? sortie : "python3 failed: " + sortie;
    }

    int Argc = 1;
    char Nom[8] = "test";
    char* Argv[2] = {Nom, nullptr};
    std::unique_ptr<TApplicationQt> Qt;
    std::unique_ptr<TBasesExportFiche> Bases;
    std::unique_ptr<TListeProxiesServicesInvocables> Services{new TListeProxiesServicesInvocables()};
    TDossierEssai Racine{"tlx-fiche-export-"};
    String RacineAvant;
};

TEST_F(ExportationFiche, TheDialogsRunWritesWhatTheHeadlessExportWrites) {
    TExportationVarenta seule(Couple.BaseXi.get(), TypeModeImportExport::ExportDBase);
    seule.FFileOrPathToExport = Dossier("seule");
    ASSERT_TRUE(seule.Exporter(false, false));

    // An empty target and a missing folder are refused with the dialog open.
    const String absent = Dossier("absent");
    const TDeroulementExportation d = ExporterDepuisFiche(Couple.BaseXi.get(), {{u"", absent, Dossier("fiche")}});
    ASSERT_TRUE(d.FicheVue);
    EXPECT_TRUE(d.Resultat);
    EXPECT_EQ(d.Titre, u"Export vers VARENTA");
    EXPECT_EQ(d.Cible, TExportationVarenta::RacineExports + u"/")
        << "without a preference, the exports root: the base's folder lies outside it";
    EXPECT_EQ(d.Statuts, u"       Exporter le cours et créer le service de notation correspondant (1/1),\n"
                         u"       Exporter le cours uniquement pour l'emploi du temps (0/1),\n"
                         u"       - Créer uniquement le service de notation correspondant (0/1),\n"
                         u"       Ne pas exporter le cours (0/1).");
    EXPECT_EQ(d.Images, std::vector<String>(4, u"13x13"));
    EXPECT_TRUE(d.ImagesSurLeursLignes);
    EXPECT_TRUE(d.ImagesDistinctes);
    EXPECT_EQ(d.Messages, (std::vector<String>{String(cTitre) + u"Vous devez saisir un nom de répertoire !",
                                               String(cTitre) + u"Le répertoire " + absent + u" n'existe pas !"}));
    EXPECT_TRUE(d.PatienceVisible);
    const String attente = u" Génération de la base VARENTA en cours...";
    EXPECT_EQ(d.Patiences, (std::vector<String>{attente, attente + u"\r\nPréparation des données",
                                                 attente + u"\r\nÉcriture du fichier xml"}));

    const fs::path fiche = Racine.Chemin() / "fiche", ref = Racine.Chemin() / "seule";
    EXPECT_EQ(Fichiers(fiche), (std::vector<std::string>{"BaseTlx.ini", "TLX_VARENTA.xml"}));
    EXPECT_EQ(LireFichierEssai((fiche / "BaseTlx.ini").string()), LireFichierEssai((ref / "BaseTlx.ini").string()));
    if (access("/usr/bin/python3", X_OK) == 0) {
        const std::string tables = Contenu(fiche / "TLX_VARENTA.xml");
        EXPECT_NE(tables.find("TLX_COURS.DBF "), std::string::npos) << tables;
        EXPECT_EQ(tables, Contenu(ref / "TLX_VARENTA.xml"));
    }
    // The folder chosen is proposed next time.
    EXPECT_EQ(LirePreferenceSession(u"Export Varenta"), Dossier("fiche"));
    EXPECT_EQ(ExporterDepuisFiche(Couple.BaseXi.get(), {}).Cible, Dossier("fiche"));
}

TEST_F(ExportationFiche, OverwritingAFileOfOtherEstablishmentsIsAskedFirst) {
    const fs::path fiche = Racine.Chemin() / "fiche";
    Racine.Ecrire("fiche/TLX_VARENTA.xml", "ancien");
    Racine.Ecrire("fiche/BaseTlx.ini", "[SectionVARENTA]\r\nNomCompletBase=/ecoles/ecole.tlx\r\nNbreEtab=1\r\n"
                                       "Etab1=Collège des dunes - 0350099Z\r\n");
    const String question = u"Attention fichier d'export existant: L'établissement :\r\n- Collège des dunes - "
                            u"0350099Z\r\nétait exporté dans le fichier existant.\r\n\r\nConfirmez-vous l'écrasement "
                            u"du fichier d'export ?";
    TDeroulementExportation non = ExporterDepuisFiche(Couple.BaseXi.get(), {{Dossier("fiche")}, false});
    EXPECT_FALSE(non.Resultat);
    EXPECT_EQ(non.Messages, std::vector<String>{question});
    EXPECT_TRUE(non.Patiences.empty()) << "nothing generated";
    EXPECT_EQ(LireFichierEssai((fiche / "TLX_VARENTA.xml").string()), "ancien");
    EXPECT_EQ(Fichiers(fiche), (std::vector<std::string>{"BaseTlx.ini", "TLX_VARENTA.xml"}));

    TDeroulementExportation oui = ExporterDepuisFiche(Couple.BaseXi.get(), {{Dossier("fiche")}, true});
    EXPECT_TRUE(oui.Resultat);
    EXPECT_EQ(oui.Messages, std::vector<String>{question});
    EXPECT_EQ(LireFichierEssai((fiche / "TLX_VARENTA.BAK").string()), "ancien");
    EXPECT_NE(LireFichierEssai((fiche / "BaseTlx.ini").string()).find("NbreEtab=1\r\n"), std::string::npos);
    EXPECT_EQ(LireFichierEssai((fiche / "BaseTlx.ini").string()).find("dunes"), std::string::npos);
    // Its own establishments again: no question.
    EXPECT_TRUE(ExporterDepuisFiche(Couple.BaseXi.get(), {{Dossier("fiche")}, false}).Messages.empty());
}

TEST_F(ExportationFiche, AFolderOutsideTheExportsRootOrACancelWritesNothing) {
    TDossierEssai dehors("tlx-fiche-export-dehors-");
    const String cible = FromUtf8(dehors.Chemin().string()) + u"/";
    const TDeroulementExportation d = ExporterDepuisFiche(Couple.BaseXi.get(), {{cible}});
    EXPECT_FALSE(d.Resultat);
    EXPECT_EQ(d.Messages, std::vector<String>{String(cTitre) + u"Le dossier d'export " + cible +
                                              u" n'est pas sous le dossier des exports autorisé (" +
                                              TExportationVarenta::RacineExports + u")."});
    EXPECT_TRUE(Fichiers(dehors.Chemin()).empty());

    const TDeroulementExportation annule = ExporterDepuisFiche(Couple.BaseXi.get(), {});
    EXPECT_TRUE(annule.FicheVue);
    EXPECT_FALSE(annule.Resultat);
    EXPECT_TRUE(annule.Messages.empty());
    EXPECT_TRUE(annule.Patiences.empty());
    EXPECT_TRUE(Fichiers(Racine.Chemin() / "fiche").empty());
}

// Without the marks product's key the container cannot be enciphered: the run says which file
// the key goes in and writes nothing.
TEST_F(ExportationFiche, WithoutTheRecipientsKeyTheRunSaysSoAndWritesNothing) {
    DefinirClePartenaire(TSEP_VARENTA, {}, {});
    const TDeroulementExportation d = ExporterDepuisFiche(Couple.BaseXi.get(), {{Dossier("fiche")}});
    EXPECT_FALSE(d.Resultat);
    EXPECT_EQ(d.Messages, std::vector<String>{String(cTitre) + MessageClePartenaireAbsente(u"VARENTA")});
    EXPECT_TRUE(Fichiers(Racine.Chemin() / "fiche").empty());
}

// A web-service address typed as the target, whatever its case, turns the run into the hosted
// upload to that address, the establishment's hosting number kept; no file is written.
TEST_F(ExportationFiche, AWebServiceAddressTypedSwitchesToTheHostedUpload) {
    essaihttp::TServeurEssai serveur(ServiceHeberge, false);
    fs::create_directories(Racine.Chemin() / "donnees");
    const String donneesAvant = TExportationVarenta::DossierDonnees;
    TExportationVarenta::DossierDonnees = FromUtf8((Racine.Chemin() / "donnees").string());
    TExportationVarenta::IdentifiantCompte = u"C-1234";
    const TDeroulementExportation d =
        ExporterDepuisFiche(Couple.BaseXi.get(), {{u"HTTP://127.0.0.1:" + IntToStr(serveur.Port()) + u"/svc"}});
    TExportationVarenta::DossierDonnees = donneesAvant;
    TExportationVarenta::IdentifiantCompte.clear();
    EXPECT_TRUE(d.Resultat);
    const auto recues = serveur.Recues();
    ASSERT_EQ(recues.size(), 3u) << "echo, base check, upload";
    EXPECT_TRUE(recues[2].Corps.contains("<a:NomFichierZip>C-1234.zip</a:NomFichierZip>"));
    EXPECT_TRUE(Fichiers(Racine.Chemin() / "fiche").empty());
    EXPECT_TRUE(LirePreferenceSession(u"Export Varenta").empty()) << "an address is no folder to propose";
}

// The hosted export proposes the establishment's hosting number; the number typed is stored for
// every establishment and the upload goes with it.
TEST_F(ExportationFiche, TheHostingNumberTypedIsStoredForEveryEstablishment) {
    essaihttp::TServeurEssai serveur(ServiceHeberge, false);
    TXiEtablissementBase& bases = *Couple.BaseXi->XiEtablissementBase();
    const uint32_t principal = bases.NumeroEtablissementPrincipal();
    ASSERT_TRUE(ModifierNumeroHebergementEtablissementBase(principal, u"H-1"));
    fs::create_directories(Racine.Chemin() / "donnees");
    const String donneesAvant = TExportationVarenta::DossierDonnees, adresseAvant = TExportDBF::AdresseServiceParDefaut;
    TExportationVarenta::DossierDonnees = FromUtf8((Racine.Chemin() / "donnees").string());
    TExportDBF::AdresseServiceParDefaut = u"http://127.0.0.1:" + IntToStr(serveur.Port()) + u"/svc";
    TExportationVarenta::IdentifiantCompte = u"C-1234";
    TActionsExportation actions;
    actions.VersHeberge = true;
    actions.Cibles = {u"H-2"};
    const TDeroulementExportation d = ExporterDepuisFiche(Couple.BaseXi.get(), actions);
    TExportationVarenta::DossierDonnees = donneesAvant;
    TExportDBF::AdresseServiceParDefaut = adresseAvant;
    TExportationVarenta::IdentifiantCompte.clear();
    EXPECT_EQ(d.Cible, u"H-1");
    EXPECT_TRUE(d.Resultat);
    TypeEtablissementBase e{};
    ASSERT_TRUE(bases.TryLireArticle(principal, e));
    EXPECT_EQ(e.NumeroHebergement, u"H-2");
    EXPECT_EQ(serveur.Recues().size(), 3u) << "echo, base check, upload";
}

// The platform proposed is the preference's when it is one of the partners, else "Aucun", with
// which nothing can be exported.
TEST_F(ExportationFiche, TheWorkspacePlatformComesFromThePreference) {
    const struct {
        const char16_t* Prefere;
        const char16_t* Socle;
        bool Actif;
    } cas[] = {{u"4", u"ENT Toutatice Rennes", true}, {u"12", u"Aucun", false}, {u"abc", u"Aucun", false},
               {u"", u"Aucun", false}};
    for (const auto& c : cas) {
        EcrirePreferenceSession(u"Export Socle ENT Partenaire", c.Prefere);
        TActionsExportation actions;
        actions.VersSocleENT = true;
        const TDeroulementExportation d = ExporterDepuisFiche(Couple.BaseXi.get(), actions);
        EXPECT_EQ(d.Titre, u"Export vers socle ENT");
        EXPECT_EQ(d.Socle, c.Socle) << ToUtf8(c.Prefere);
        EXPECT_EQ(d.ExporterActif, c.Actif) << ToUtf8(c.Prefere);
    }
    // Rennes serves the establishment's department: its file is written and the choice kept.
    EcrirePreferenceSession(u"Export Socle ENT Partenaire", u"4");
    TActionsExportation actions;
    actions.VersSocleENT = true;
    actions.Cibles = {Dossier("fiche")};
    EXPECT_TRUE(ExporterDepuisFiche(Couple.BaseXi.get(), actions).Resultat);
    EXPECT_EQ(Fichiers(Racine.Chemin() / "fiche"), (std::vector<std::string>{"BaseTlx.ini", "TLX_AC-RENNES.xml"}));
    EXPECT_EQ(LirePreferenceSession(u"Export Socle ENT"), Dossier("fiche"));
}

// The school-management text file of a base without calendars: nothing to choose but the file,
// which a save dialog asks, proposing the base's name; what it writes is the headless export's
// of the whole year. A cancelled dialog writes nothing.
TEST_F(ExportationFiche, WithoutPeriodsTheTextFileIsAskedInASaveDialog) {
    const std::string chemin = (Racine.Chemin() / "fiche" / "emploi.txt").string();
    TActionsExportation actions;
    actions.Charlemagne = true;
    const TDeroulementExportation annule = ExporterDepuisFiche(Couple.BaseXi.get(), actions);
    EXPECT_FALSE(annule.Resultat);
    EXPECT_FALSE(annule.FicheVue);
    EXPECT_EQ(annule.DialogueFichier,
              u"Export vers Charlemagne | &Exporter | Fichiers texte (*.TXT) | " +
                  FromUtf8(fs::path(ToUtf8(Couple.Net->NomFichier())).replace_extension(".TXT").string()));
    EXPECT_TRUE(Fichiers(Racine.Chemin() / "fiche").empty());

    actions.Fichier = FromUtf8(chemin);
    const TDeroulementExportation d = ExporterDepuisFiche(Couple.BaseXi.get(), actions);
    EXPECT_TRUE(d.Resultat);
    EXPECT_TRUE(d.DialogueFichierVu);
    const std::string reference = (Racine.Chemin() / "seule" / "emploi.txt").string();
    ASSERT_TRUE(ExporterCharlemagne(Couple.BaseXi.get(), FromUtf8(reference), 0));
    EXPECT_EQ(LireFichierEssai(chemin), LireFichierEssai(reference));
    EXPECT_EQ(LirePreferenceSession(u"Export Charlemagne"), FromUtf8(chemin)) << "proposed next time";
}

// Two calendars: the dialog lists the periods of both, calendar by calendar, and "Exporter"
// waits for one; the file written is the headless export's of the period chosen.
class ExportationFichePeriodes : public ExportationFiche {
protected:
    void Remplir(TBaseXiBrvEssai& b) override {
        ExportationFiche::Remplir(b);
        const std::pair<const char16_t*, std::vector<std::pair<uint32_t, uint32_t>>> calendriers[] = {
            {u"Semestres", {{27, 52}, {1, 26}}}, {u"Trimestres", {{1, 13}, {14, 26}, {27, 52}}}};
        uint32_t rang = 0;
        for (const auto& [nom, decoupage] : calendriers) {
            TypeCalendrier calendrier = Defaut(*b.XiCalendrier());
            calendrier.Libelle = nom;
            calendrier.Rang = ++rang;
            const uint32_t c = Creer(*b.XiCalendrier(), calendrier, ToUtf8(nom).c_str());
            for (const auto& [debut, fin] : decoupage) {
                TypePeriodeCalendrier periode = Defaut(*b.XiPeriodeCalendrier());
                periode.Libelle = periode.Abreviation = String(nom).substr(0, 1) + IntToStr(int32_t(debut));
                for (uint32_t s = debut; s <= fin; ++s) periode.DomainePeriode.AjouterSemaine(s);
                const uint32_t p = b.XiPeriodeCalendrier()->CreerArticle(periode);
                if (periode.Libelle == u"S27") Periode = p;
                TypeRelationAlternancePeriodeCalendrierCalendrier r =
                    Defaut(*b.XiRelationAlternancePeriodeCalendrierCalendrier());
                r.NumeroAlternance = b.XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
                r.NumeroPeriodeCalendrier = p;
                r.NumeroCalendrier = c;
                b.XiRelationAlternancePeriodeCalendrierCalendrier()->CreerArticle(r);
            }
        }
    }
    uint32_t Periode = 0;
};

TEST_F(ExportationFichePeriodes, ThePeriodIsChosenAmongTheCalendarsPeriods) {
    const std::string chemin = (Racine.Chemin() / "fiche" / "emploi.txt").string();
    TActionsExportation actions;
    actions.Charlemagne = true;
    actions.Cibles = {FromUtf8(chemin)};
    const TDeroulementExportation rien = ExporterDepuisFiche(Couple.BaseXi.get(), actions);
    EXPECT_FALSE(rien.Resultat) << "no period chosen";
    EXPECT_FALSE(rien.DialogueFichierVu);
    EXPECT_EQ(rien.Titre, u"Export vers Charlemagne");
    EXPECT_FALSE(rien.ExporterActif);
    EXPECT_EQ(rien.Periodes, (std::vector<String>{u"S1 (Semestres)", u"S27 (Semestres)", u"T1 (Trimestres)",
                                                   u"T14 (Trimestres)", u"T27 (Trimestres)"}));
    EXPECT_TRUE(Fichiers(Racine.Chemin() / "fiche").empty());

    actions.Periode = 2;
    EXPECT_TRUE(ExporterDepuisFiche(Couple.BaseXi.get(), actions).Resultat);
    const std::string periode = (Racine.Chemin() / "seule" / "periode.txt").string();
    const std::string annee = (Racine.Chemin() / "seule" / "annee.txt").string();
    ASSERT_TRUE(ExporterCharlemagne(Couple.BaseXi.get(), FromUtf8(periode), Periode));
    ASSERT_TRUE(ExporterCharlemagne(Couple.BaseXi.get(), FromUtf8(annee), 0));
    EXPECT_EQ(LireFichierEssai(chemin), LireFichierEssai(periode));
    EXPECT_NE(LireFichierEssai(periode), LireFichierEssai(annee)) << "the course lies in the first weeks only";
}

} // namespace

// The weekly file of the school software: the weeks clicked on the form's editor are the ones its
// course is written with, not the whole year's.
TEST_F(ExportationFiche, TheWeeksChosenInTheFormAreTheWeeksTheFileGivesTheCourse) {
    const String fichier = FromUtf8((Racine.Chemin() / "fiche" / "EPX_CRS_SEMAINE.TXT").string());
    const TSemainesCLOEE aucune = ChoisirSemainesCLOEE(Couple.BaseXi.get(), {}, fichier);
    EXPECT_FALSE(aucune.ExporterActifApres) << "no week chosen";
    EXPECT_FALSE(aucune.Resultat);
    EXPECT_EQ(aucune.DialogueFichier, u"") << "no file asked without a week";

    const TSemainesCLOEE choix = ChoisirSemainesCLOEE(Couple.BaseXi.get(), {2, 5}, fichier);
    EXPECT_EQ(choix.Titre, u"Export vers CLOEE");
    EXPECT_EQ(choix.Libelle, u"Choisir les semaines à exporter :");
    EXPECT_EQ(choix.AideSemaine2.substr(0, 10), u"Semaine 2 ");
    EXPECT_FALSE(choix.ExporterActifAvant);
    EXPECT_TRUE(choix.ExporterActifApres);
    EXPECT_EQ(choix.DialogueFichier, u"Export vers CLOEE | &Exporter | Fichiers texte (*.TXT *.txt)");
    ASSERT_TRUE(choix.Resultat);
    EXPECT_EQ(choix.Fichier, fichier);
    EXPECT_EQ(choix.Semaines, u"[2,5]");

    TypeDomaine semaines;
    for (uint8_t s : {2, 5}) semaines.AjouterSemaine(s);
    ASSERT_TRUE(TExportCLOEEActualise::Exporter(fichier, semaines));
    const std::string lignes =
        "NUMERO;DURÉE;FRÉQUENCE;PROFESSEUR;ABREV.;CODEMAT;MATIERE;CLASSE;SALLE;DISCIPLI;ALT;MOD;PONDERE;REPART;JOUR;"
        "HEURE;TYPE;SEMAINES\r\n"
        "1;1h00;[1..2];Martin;;HG;Histoire;6/A;;;[1..2];;1;;lundi;08h00;COURS;[2]\r\n";
    std::string attendu = "\xFF\xFE";
    for (char16_t c : FromUtf8(lignes)) attendu += {char(c & 0xFF), char(c >> 8)};
    EXPECT_EQ(LireFichierEssai(ToUtf8(fichier)), attendu);
}

// A year starting on a Tuesday: the editor's weeks are the year's, Monday to Sunday, so the
// weeks from Monday 1 to Sunday 28 February 2027 make February on the months strip, and the
// weeks chosen are the ones the file is written with.
TEST_F(ExportationFiche, TheWeeksFormCountsTheYearsWeeksFromItsFirstMonday) {
    Couple.BaseXi->ParametresGrille()->SetPremierJourSemaine(2); // Monday
    Couple.BaseXi->ParametresAnnee()->SetPremiereEtDerniereDate(true, EncodeDate(2027, 7, 2), EncodeDate(2026, 9, 1));
    const String fichier = FromUtf8((Racine.Chemin() / "fiche" / "EPX_CRS_SEMAINE.TXT").string());
    const TSemainesCLOEE fevrier = ChoisirSemainesCLOEE(Couple.BaseXi.get(), {23, 24, 25, 26}, fichier);
    EXPECT_EQ(fevrier.PremierJour.Valeur, EncodeDate(2026, 8, 31).Valeur);
    EXPECT_EQ(fevrier.MoisChoisis, std::vector<int>{2});
    ASSERT_TRUE(fevrier.Resultat);
    EXPECT_EQ(fevrier.Semaines, u"[23..26]");
}

// The national administration export asks its XML file in the same dialog: the establishment,
// the warning of national files read another day, the MEF choice, and the refusals of a target
// without file, without folder or in a folder that does not exist.
TEST_F(ExportationFiche, TheNationalExportsFileIsAskedWithItsEstablishmentAndItsRefusals) {
    TXiEtablissementBase& bases = *Couple.BaseXi->XiEtablissementBase();
    const uint32_t principal = bases.NumeroEtablissementPrincipal();
    TypeEtablissementBase e = bases.GetArticleExistant(principal)->Contenu();
    e.DateFichiersSconet = EncodeDate(2026, 9, 12);
    bases.ModifierArticle(principal, e);
    const String absent = FromUtf8((Racine.Chemin() / "absent").string());
    const String bon = FromUtf8((Racine.Chemin() / "fiche" / "sts.xml").string());
    const TFichierExportAdministration choix = ChoisirFichierExportAdministration(
        Couple.BaseXi.get(), false, true, true, {FromUtf8((Racine.Chemin() / "fiche").string()) + u"/", u"sts.xml",
                                                 absent + u"/sts.xml", bon});
    EXPECT_EQ(choix.Titre, u"Exportation STSWEB");
    EXPECT_EQ(choix.Etablissement.substr(0, 30), u"Export pour l'établissement : ");
    EXPECT_NE(choix.Etablissement.find(u"Lycée de la mer - 0350001A"), String::npos) << ToUtf8(choix.Etablissement);
    EXPECT_EQ(choix.Avis, u"\nAttention !\nLe fichier *.XML issu de STSWEB date du 12 septembre 2026.\nIl est conseillé de "
                          u"procéder à un nouveau import depuis STSWEB avec la commande \"Fichier > Etablir les "
                          u"correspondances\", si vous avez modifié les données dans STSWEB depuis cette date.\n");
    EXPECT_TRUE(choix.CaseVisible);
    EXPECT_FALSE(choix.CaseCochee) << "the MEF are tested";
    EXPECT_FALSE(choix.TestMEF) << "the box ticked: the courses that break them go out too";
    const String titre = u"Exportation STSWEB: ";
    EXPECT_EQ(choix.Messages, (std::vector<String>{titre + u"Vous devez saisir un nom de fichier !",
                                                   titre + u"Vous devez saisir un nom de répertoire !",
                                                   titre + u"Le répertoire " + absent + u" n'existe pas !"}));
    EXPECT_TRUE(choix.Resultat);
    EXPECT_EQ(choix.Chemin, bon);

    // Read today, and in the ProEco mode: no warning, no MEF choice; a cancel gives nothing.
    e.DateFichiersSconet = Date();
    bases.ModifierArticle(principal, e);
    const TFichierExportAdministration proeco =
        ChoisirFichierExportAdministration(Couple.BaseXi.get(), true, false, false, {});
    EXPECT_EQ(proeco.Titre, u"Exportation PROECO");
    EXPECT_EQ(proeco.Avis, u"");
    EXPECT_FALSE(proeco.CaseVisible);
    EXPECT_FALSE(proeco.Resultat);
}
