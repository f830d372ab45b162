#include "data/persistence/ExceptionNet.h"
#include "engine/meetings/I_CalculateurRencontres.h"
#include "engine/violations/CorrecteurViolation.h"
#include "engine/violations/GestionViolationsBase.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/xml/FonctionsDOM.h"
#include "host/ApplicationQt.h"
#include "host/ApplicationServeurTlx.h"
#include "host/ControleurActiviteUtilisateur.h"
#include "host/ParametresProcessus.h"
#include "host/ServiceNTVeltrane.h"
#include "server/application/GestionDernieresBasesOuvertes.h"
#include "server/application/PersistanceParametresApplicatif.h"
#include "server/application/tests/EssaiApplication.h"
#include "storage/NotificationChgt.h"

#include <memory>

using namespace essaiapplication;

namespace {

class ApplicationServeur : public DossierEssai {
protected:
    void SetUp() override {
        DossierEssai::SetUp();
        DefinirParametresProcessus({u"/opt/tlx/tlxserveur"});
        RecreerServiceNTVeltrane();
        TApplicationQt::DefinirSortieMessages([](const String&, TApplicationQt::TypeBoite) {});
        qt = std::make_unique<TApplicationQt>(argc, argv);
    }
    void TearDown() override {
        qt.reset();
        TApplicationQt::DefinirSortieMessages(nullptr);
        DossierEssai::TearDown();
    }
    int argc = 1;
    char nom[8] = "test";
    char* argv[2] = {nom, nullptr};
    std::unique_ptr<TApplicationQt> qt;
};

TEST_F(ApplicationServeur, InitialiseRegistersTheInformationAndTheSettingsAndShutdownRemovesThem) {
    auto app = CreerApplication<TApplicationServeurTlx>();
    app->Initialiser();
    ComPtr<IInformationApplication> information = GetInformationApplication();
    ASSERT_TRUE(information);
    EXPECT_EQ(information->GetVersion(), TypeVersion({22, 0, 1, 11}));
    EXPECT_EQ(information->GetSousRepertoire(), u"SERVEUR");
    EXPECT_EQ(information->GetGenreProgramme(), IBTA_Serveur);

    ComPtr<IPersistanceParametresApplicatif> parametres = GetPersistanceParametresApplicatif();
    ASSERT_TRUE(parametres);
    ASSERT_TRUE(parametres->Enregistrer());
    const String attendu =
        Chemin(Configuration()) + u"/" + ChangeFileExt(ExtractFileName(CheminExecutable()), u".xcfg");
    EXPECT_EQ(ObjetDe<TPersistanceParametresApplicatif>(parametres.get())->NomFichier(), attendu);
    EXPECT_TRUE(fs::exists(Configuration() / "22- 0.mxcfg"));
    parametres = nullptr;
    information = nullptr;
    // The list of recently opened bases, with the server's capacity.
    ComPtr<IGestionDernieresBasesOuvertes> dernieres = ExtensionDe<IGestionDernieresBasesOuvertes>();
    ASSERT_TRUE(dernieres);
    EXPECT_EQ(dernieres->GetNbMaxBasesMemorisees(), 20);
    dernieres = nullptr;

    app->TerminerApplication();
    EXPECT_FALSE(GetInformationApplication());
    EXPECT_FALSE(GetPersistanceParametresApplicatif());
    EXPECT_FALSE(ExtensionDe<IGestionDernieresBasesOuvertes>());
}

// The meeting services of a base reach the calculator through the locator, and the verification
// of a base the violation corrector: a started server has both, and shutdown takes them out.
TEST_F(ApplicationServeur, TheMeetingsCalculatorAndTheViolationCorrectorAreRegisteredAtStartUpAndRemovedAtShutdown) {
    ASSERT_FALSE(GetCalculateurRencontres());
    ASSERT_FALSE(GetCorrecteurViolation());
    auto app = CreerApplication<TApplicationServeurTlx>();
    app->Initialiser();
    ComPtr<ICalculateurRencontres> calculateur = GetCalculateurRencontres();
    ASSERT_TRUE(calculateur);
    // Asked about a meeting of no base, it answers without a calculation.
    EXPECT_TRUE(calculateur->ResponsableGeneRencontre(nullptr, 1, 1));
    calculateur = nullptr;
    ComPtr<ICorrecteurViolation> correcteur = GetCorrecteurViolation();
    ASSERT_TRUE(correcteur);
    // Without a violation manager there is nothing to switch off.
    ASSERT_FALSE(G_Violations);
    correcteur->DesactiverGestionViolations();
    correcteur = nullptr;
    app->TerminerApplication();
    EXPECT_FALSE(GetCalculateurRencontres());
    EXPECT_FALSE(GetCorrecteurViolation());
}

// The automatic exports run only for the changes signalled to the tracker since they last ran:
// a started server has one, and shutdown takes it out.
TEST_F(ApplicationServeur, TheChangeTrackerOfTheAutomaticExportsIsRegisteredAtStartUp) {
    ASSERT_FALSE(GetExtensionNotificationChgt());
    auto app = CreerApplication<TApplicationServeurTlx>();
    app->Initialiser();
    ComPtr<INotificationChgt> suivi = GetExtensionNotificationChgt();
    ASSERT_TRUE(suivi);
    suivi->SignalerChangement(MEAVA_TLX);
    EXPECT_TRUE(suivi->ChangementEnAttente(MEAVA_TLX, 0));
    EXPECT_TRUE(suivi->ChangementEnAttente(MEAVA_TLX, 1));
    suivi = nullptr;
    app->TerminerApplication();
    EXPECT_FALSE(GetExtensionNotificationChgt());
}

// A base written by a later version asks for the update in the running product's words.
TEST_F(ApplicationServeur, ALaterBaseAsksForTheUpdateOfTheRunningProduct) {
    auto app = CreerApplication<TApplicationServeurTlx>();
    app->Initialiser();
    const TypeVersion lue({23, 0, 1});
    const String texteVersion = GetInformationApplication()->TexteVersion(lue, 3, 0);
    EXPECT_EQ(texteVersion.rfind(u"TLX ", 0), 0u) << ToUtf8(texteVersion);
    EExceptionAbandonLectureVersionUlterieure e(lue, nullptr, true, String());
    app->TerminerApplication();
    EXPECT_EQ(e.Titre(), u"Mettez à jour TLX !");
    EXPECT_EQ(e.Message(), u"Pour pouvoir ouvrir cette base, vous devez installer la dernière version de " + texteVersion +
                               u" (Assistance > Mettre à jour TLX)");
}

TEST_F(ApplicationServeur, TheTemporaryFolderIsTheApplicationsOwn) {
    auto app = CreerApplication<TApplicationServeurTlx>();
    EnregistrerInformation(TypeVersion({22, 0, 1, 11}));
    const fs::path attendu = dossier / "tmp" / "Veltrane" / "tlxserveur-22-TApplicationServeurTlx";
    EXPECT_EQ(app->GetDossierTemporaire(), Chemin(attendu) + u"/");
    EXPECT_EQ(Mode(attendu), 0700u);
    EXPECT_EQ(Mode(attendu.parent_path()), 0700u);
    EXPECT_EQ(app->GetDossierTemporaire(), Chemin(attendu) + u"/"); // again: the same

    // Another user's folder, or a link, in the shared temporary folder is refused.
    fs::remove_all(dossier / "tmp" / "Veltrane");
    fs::create_directories(dossier / "ailleurs");
    fs::create_directory_symlink(dossier / "ailleurs", dossier / "tmp" / "Veltrane");
    EXPECT_THROW(app->GetDossierTemporaire(), EOSError);
    EXPECT_TRUE(fs::is_empty(dossier / "ailleurs"));
}

class TControleurEssai : public TControleurActiviteUtilisateur {
public:
    using TControleurActiviteUtilisateur::TControleurActiviteUtilisateur;
    void Expirer() override {}
};

TEST_F(ApplicationServeur, TheInactivityDelayIsKeptInTheSettings) {
    EnregistrerInformation(TypeVersion({22, 0, 1, 11}));
    const String fichier = Chemin(dossier / "s.xcfg");
    {
        ComPtr<IPersistanceParametresApplicatif> p(new TPersistanceParametresApplicatif(fichier, nullptr));
        ComPtr<TControleurEssai> c(new TControleurEssai(p.get(), 0));
        EXPECT_EQ(c->GetDelai(), 180); // nothing saved yet: the default
        c->SetDelai(42);
        c->SetDelai(45); // the section is written anew, not appended to
    }
    ComPtr<IPersistanceParametresApplicatif> p(new TPersistanceParametresApplicatif(fichier, nullptr));
    TNoeudXML racine;
    p->GetRacine(racine);
    EXPECT_EQ(racine.SelectSingleNode(u"ControleurActiviteUtilisateur").Xml(),
              u"<ControleurActiviteUtilisateur VERSION=\"1\">\r\n  "
              u"<Delai>45</Delai>\r\n</ControleurActiviteUtilisateur>");
    ComPtr<TControleurEssai> c(new TControleurEssai(p.get(), 0));
    EXPECT_EQ(c->GetDelai(), 45);

    // A delay that is no number leaves the one given.
    racine.SelectSingleNode(u"ControleurActiviteUtilisateur/Delai").SetText(u"longtemps");
    ComPtr<TControleurEssai> d(new TControleurEssai(p.get(), 60));
    EXPECT_EQ(d->GetDelai(), 60);
}

} // namespace
