// The automatic export form over a school base in service, its settings stored through the
// base's automatic-task settings service and the establishment's target through the
// establishments' service: what is chosen reaches the base only on a validation that passes its
// folder check (a folder outside the exports root is refused with the form open). With those
// settings, the server's scheduled export writes its file once the timetable changed.

#include "ui/echanges/tests/serveur/PiloteExportationEssai.h"

#include "data/settings/ParametresBrv_TachesAuto.h"
#include "data/xi/TransactionBase.h"
#include "exchange/exports/ExportationVarenta.h"
#include "exchange/exports/tests/BaseTablesVarentaEssai.h"
#include "host/ApplicationQt.h"
#include "server/core/ServicesInvocables.h"
#include "server/taches/ExportAuto.h"
#include "server/taches/tests/TachesEssai.h"
#include "storage/NotificationChgt.h"
#include "tables/common/PartenairesENT.h"
#include "transport/tests/FluxCrypteEssai.h"
#include "services/people/ServiceEtablissementBase.h"
#include "services/settings/ServicesParametres.h"
#include "storedtables/tests/BaseBrvEssai.h"
#include "tables/common/tests/BaseEnServiceEssai.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace essai_tables_export;
using namespace essai_tables_varenta;
namespace fs = std::filesystem;

namespace {

// The establishments' service refusing every export folder, as a server refuses a write.
class TServiceEtablissementBaseRefusEssai : public TServiceEtablissementBase {
    TLX_CLASS(TServiceEtablissementBaseRefusEssai, TServiceEtablissementBase)
public:
    using TServiceEtablissementBase::TServiceEtablissementBase;
    void ModifierCheminExportVarenta(uint32_t, const String&) override {
        throw Exception(u"Écriture refusée par le serveur");
    }
};
TLX_CLASS_IMPL(TServiceEtablissementBaseRefusEssai)

class ExportationAutoFiche : public TBaseTablesVarentaEssai {
protected:
    void SetUp() override {
        TApplicationQt::DefinirSortieMessages([](const String&, TApplicationQt::TypeBoite) {});
        Qt = std::make_unique<TApplicationQt>(Argc, Argv);
        TBaseTablesVarentaEssai::SetUp();
        TBaseXiBrvEssai& b = *Couple.BaseXi;
        TServiceInvocable::Creer<TServiceParametresTachesAuto>(Services.get(), &b);
        TServiceInvocable::Creer<TServiceEtablissementBase>(Services.get(), &b);
        b.SetListeServices(Services.get());
        EnService = std::make_unique<TBaseEnServiceEssai>(&b, 0);
        RacineAvant = TExportationVarenta::RacineExports;
        TExportationVarenta::RacineExports = FromUtf8((Racine.Chemin() / "exports").string());
        fs::create_directories(Racine.Chemin() / "exports" / "notes");
        fs::create_directories(Racine.Chemin() / "ailleurs");
    }
    void TearDown() override {
        TExportationVarenta::RacineExports = RacineAvant;
        EnService.reset();
        Couple.BaseXi->SetListeServices(nullptr);
        Services->Vider();
        Qt.reset();
        TApplicationQt::DefinirSortieMessages(nullptr);
    }
    void Remplir(TBaseXiBrvEssai& b) override {
        // A hosting number the folder target replaces, an interval no item shows, no condition.
        TXiEtablissementBase& bases = *b.XiEtablissementBase();
        const uint32_t principal = bases.TrouverOuCreerEtablissementPrincipal(false);
        TypeEtablissementBase e = bases.GetArticleExistant(principal)->Contenu();
        e.NumeroHebergement = u"H-0042";
        bases.ModifierArticle(principal, e);
        TypeExportAutoVarenta p = TParametresTachesAuto::InitialiserExportVarenta();
        p.PeriodeExport = TypeDuree(45.0 / 1440);
        p.TypeModif = TypeModificationsExportAutoVA{};
        b.ParametresTachesAuto()->SetExportationVarenta(true, p);
    }
    TypeEtablissementBase Principal() {
        TXiEtablissementBase& bases = *Couple.BaseXi->XiEtablissementBase();
        TypeEtablissementBase e{};
        bases.TryLireArticle(bases.NumeroEtablissementPrincipal(), e);
        return e;
    }
    String Dossier(const char* ANom) const { return FromUtf8((Racine.Chemin() / ANom).string()) + u"/"; }

    int Argc = 1;
    char Nom[8] = "test";
    char* Argv[2] = {Nom, nullptr};
    std::unique_ptr<TApplicationQt> Qt;
    std::unique_ptr<TListeProxiesServicesInvocables> Services{new TListeProxiesServicesInvocables()};
    std::unique_ptr<TBaseEnServiceEssai> EnService;
    TDossierEssai Racine{"tlx-fiche-export-auto-"};
    String RacineAvant;
};

TEST_F(ExportationAutoFiche, TheSettingsChosenAreStoredOnlyWithAFolderUnderTheExportsRoot) {
    const String refuse = Dossier("ailleurs"), absent = Dossier("exports/absent"), dossier = Dossier("exports/notes");
    const TReglageExportAuto r = ReglerExportAuto(Couple.BaseXi.get(), refuse, absent, dossier);
    EXPECT_EQ(r.PeriodeAffichee, u"2 heures") << "45 minutes is no item";
    EXPECT_EQ(r.AvisDossierAbsent, u"Le répertoire d'export n'existe pas. L'export automatique ne se fera pas.");
    EXPECT_EQ(r.Messages, std::vector<String>{u"Configuration incomplète: Le répertoire " + refuse +
                                              u" n'est pas sous le dossier des exports du serveur (" +
                                              TExportationVarenta::RacineExports + u")."});
    ASSERT_TRUE(r.Valide);

    const TypeExportAutoVarenta p = Couple.BaseXi->ParametresTachesAuto()->Valeurs().ExportVarenta[1];
    EXPECT_TRUE(p.Activer);
    EXPECT_TRUE(p.TypeModif.Contains(MEAVA_TLX));
    EXPECT_FALSE(p.TypeModif.Contains(MEAVA_ABS));
    EXPECT_FALSE(p.HeureFixe);
    EXPECT_NEAR(p.PeriodeExport.FValeur, 1.0 / 24, 1e-9);
    EXPECT_EQ(Principal().CheminExportationVarenta, dossier);
    EXPECT_EQ(Principal().NumeroHebergement, u"") << "the folder replaces the hosted upload";
}

// "Parcourir" opens the server's folder chooser only for its remote controller; the server
// itself asks in a local folder dialog, which still takes only a folder under the exports root.
TEST_F(ExportationAutoFiche, BrowsingOpensTheDialogOfTheProgramsKind) {
    const TParcoursExportAuto local = ParcourirExportAuto(Couple.BaseXi.get(), 0, Dossier("exports/notes"));
    EXPECT_EQ(local.Titre, u"Choix du répertoire d'export");
    EXPECT_EQ(local.Bouton, u"Valider");
    EXPECT_EQ(local.Dossier, Dossier("exports/notes"));
    EXPECT_TRUE(local.Messages.empty());

    const TParcoursExportAuto ailleurs = ParcourirExportAuto(Couple.BaseXi.get(), 0, Dossier("ailleurs"));
    EXPECT_EQ(ailleurs.Dossier, Principal().CheminExportationVarenta) << "the row keeps its folder";
    EXPECT_EQ(ailleurs.Messages,
              std::vector<String>{u": Le répertoire doit être sous le dossier des exports du serveur"});

    const TParcoursExportAuto pilote = ParcourirExportAuto(Couple.BaseXi.get(), 1, String());
    EXPECT_EQ(pilote.Titre, u"Choix d'un répertoire réseau accessible par le serveur");
}

// A missing folder is named as the server's to the user of its remote controller.
TEST_F(ExportationAutoFiche, AMissingFolderIsToldAsTheServersToItsRemoteController) {
    const String absent = Dossier("exports/absent");
    const String titre = u"Configuration incomplète: ";
    EXPECT_EQ(ValiderExportAuto(Couple.BaseXi.get(), 0, absent),
              std::vector<String>{titre + u"Le répertoire " + absent + u" n'existe pas."});
    EXPECT_EQ(ValiderExportAuto(Couple.BaseXi.get(), 1, absent),
              std::vector<String>{titre + u"Le répertoire " + absent + u" n'existe pas sur le serveur."});
}

// With the server stopped the base is not in service: the target goes through the form's base all
// the same, not lost behind a validation that closed.
TEST_F(ExportationAutoFiche, TheTargetIsStoredWithTheBaseOutOfService) {
    EnService.reset();
    const String dossier = Dossier("exports/notes");
    ASSERT_TRUE(ReglerExportAuto(Couple.BaseXi.get(), Dossier("ailleurs"), Dossier("exports/absent"), dossier).Valide);
    EXPECT_EQ(Principal().CheminExportationVarenta, dossier);
    EXPECT_TRUE(Couple.BaseXi->ParametresTachesAuto()->Valeurs().ExportVarenta[1].Activer);
}

// A target the server refuses to write is told, the form stays open and the settings are not stored.
TEST_F(ExportationAutoFiche, ATargetTheServerRefusesKeepsTheFormOpen) {
    Services->Vider();
    TBaseXiBrvEssai& b = *Couple.BaseXi;
    TServiceInvocable::Creer<TServiceParametresTachesAuto>(Services.get(), &b);
    TServiceInvocable::Creer<TServiceEtablissementBaseRefusEssai>(Services.get(), &b);
    const TReglageExportAuto r =
        ReglerExportAuto(&b, Dossier("ailleurs"), Dossier("exports/absent"), Dossier("exports/notes"));
    EXPECT_FALSE(r.Valide);
    ASSERT_EQ(r.Messages.size(), 2u);
    EXPECT_EQ(r.Messages[1], u"Configuration incomplète: Écriture refusée par le serveur");
    EXPECT_EQ(Principal().CheminExportationVarenta, u"");
    EXPECT_FALSE(b.ParametresTachesAuto()->Valeurs().ExportVarenta[1].Activer) << "nothing stored";
}

// The workspace platform "Aucun" leaves the automation off, which may be validated; an automatic
// export already going to the hosted server shows no folder edits and cannot be validated here.
TEST_F(ExportationAutoFiche, ThePlatformAndAHostedExportDecideWhatCanBeValidated) {
    const TEtatExportAuto socle = OuvrirExportAuto(Couple.BaseXi.get(), 2);
    EXPECT_EQ(socle.Socle, u"Aucun");
    EXPECT_FALSE(socle.Active);
    EXPECT_TRUE(socle.ValiderActif);
    EXPECT_EQ(socle.Edits, 1);

    TypeExportAutoVarenta p = Couple.BaseXi->ParametresTachesAuto()->Valeurs().ExportVarenta[1];
    p.Activer = true;
    ComPtr<ITransactionBase> t;
    Couple.BaseXi->DebuterTransaction(false, t);
    Couple.BaseXi->ParametresTachesAuto()->SetExportationVarenta(true, p);
    t->Valider();
    const TEtatExportAuto varenta = OuvrirExportAuto(Couple.BaseXi.get(), 0);
    EXPECT_EQ(varenta.Edits, 0);
    EXPECT_TRUE(varenta.NoteHeberge);
    EXPECT_FALSE(varenta.ValiderActif);
    // The hosted mode itself edits the hosting number.
    const TEtatExportAuto heberge = OuvrirExportAuto(Couple.BaseXi.get(), 1);
    EXPECT_EQ(heberge.Edits, 1);
    EXPECT_FALSE(heberge.NoteHeberge);
}

TEST_F(ExportationAutoFiche, WithTheSettingsChosenATimetableChangeStartsTheExport) {
    const String dossier = Dossier("exports/notes");
    ASSERT_TRUE(ReglerExportAuto(Couple.BaseXi.get(), Dossier("ailleurs"), Dossier("exports/absent"), dossier).Valide);
    for (TypeSocleEntPartenaire p : {TSEP_VELTRANE, TSEP_VARENTA})
        DefinirClePartenaire(p, essai_flux_crypte::Cle().Publique.Exposant, essai_flux_crypte::Cle().Publique.Modulo);
    ComPtr<INotificationChgt> notification(new TNotificationChgtTlx);
    TSingletonDictionnaireExtensions::AjouterExtension(INotificationChgt::IID, notification.get());
    // The server's task over the base, as it reads the settings stored.
    TTacheExportAutoVarentaServeur tache(Couple.BaseXi.get(), nullptr, true, false);
    tache.ChargerParametres(false);
    TExportAutoVarentaServeur exportation(&tache);
    const auto fichiers = [&] {
        std::vector<std::string> noms;
        for (const auto& f : fs::directory_iterator(Racine.Chemin() / "exports" / "notes"))
            noms.push_back(f.path().filename().string());
        std::sort(noms.begin(), noms.end());
        return noms;
    };
    ComPtr<IErreur> erreur;
    exportation.Sauvegarder(erreur);
    EXPECT_TRUE(fichiers().empty()) << "no change yet";
    notification->SignalerChangement(MEAVA_ABS);
    exportation.Sauvegarder(erreur);
    EXPECT_TRUE(fichiers().empty()) << "absences do not start it";
    notification->SignalerChangement(MEAVA_TLX);
    exportation.Sauvegarder(erreur);
    TSingletonDictionnaireExtensions::SupprimerExtension(INotificationChgt::IID);
    for (TypeSocleEntPartenaire p : {TSEP_VELTRANE, TSEP_VARENTA}) DefinirClePartenaire(p, {}, {});
    EXPECT_FALSE(erreur);
    EXPECT_EQ(fichiers(), (std::vector<std::string>{"BaseTlx.ini", "TLX_VARENTA.xml"}));
}

// A fixed hour chosen in the time picker: the server's task in service mode exports the changed
// timetable once its clock reaches that hour, not before.
TEST_F(ExportationAutoFiche, AFixedHourChosenInThePickerStartsTheExportWhenTheClockReachesIt) {
    const String dossier = Dossier("exports/notes");
    const THeureExportAuto r = ReglerExportAutoAHeureFixe(Couple.BaseXi.get(), 10 * 60 + 30, dossier);
    EXPECT_EQ(r.HeureProposee, u"08:00") << "the stored hour";
    EXPECT_EQ(r.HeureAffichee, u"10:30");
    ASSERT_TRUE(r.Valide);
    const TypeExportAutoVarenta p = Couple.BaseXi->ParametresTachesAuto()->Valeurs().ExportVarenta[1];
    EXPECT_TRUE(p.HeureFixe);
    EXPECT_EQ(p.HeureExport, 630u);

    for (TypeSocleEntPartenaire partenaire : {TSEP_VELTRANE, TSEP_VARENTA})
        DefinirClePartenaire(partenaire, essai_flux_crypte::Cle().Publique.Exposant,
                             essai_flux_crypte::Cle().Publique.Modulo);
    ComPtr<INotificationChgt> notification(new TNotificationChgtTlx);
    TSingletonDictionnaireExtensions::AjouterExtension(INotificationChgt::IID, notification.get());
    essaitaches::g_maintenant = essaitaches::Origine + essaitaches::Heure; // 09:00
    DefinirHorloge(&essaitaches::HorlogeEssai);
    TTacheExportAutoVarentaServeur tache(Couple.BaseXi.get(), nullptr, true, true);
    tache.ChargerParametres(false);
    TExportAutoVarentaServeur exportation(&tache);
    tache.AjouterSauvegardable(&exportation);
    const auto fichiers = [&] {
        std::vector<std::string> noms;
        for (const auto& f : fs::directory_iterator(Racine.Chemin() / "exports" / "notes"))
            noms.push_back(f.path().filename().string());
        std::sort(noms.begin(), noms.end());
        return noms;
    };
    notification->SignalerChangement(MEAVA_TLX);
    ComPtr<IErreur> erreur;
    essaitaches::g_maintenant = essaitaches::Origine + 2 * essaitaches::Heure + 29 * essaitaches::Minute;
    tache.Executer(erreur);
    const std::vector<std::string> avant = fichiers();
    essaitaches::g_maintenant += 2 * essaitaches::Minute;
    tache.Executer(erreur);
    const std::vector<std::string> apres = fichiers();
    tache.EnleverSauvegardable(&exportation);
    DefinirHorloge(nullptr);
    TSingletonDictionnaireExtensions::SupprimerExtension(INotificationChgt::IID);
    for (TypeSocleEntPartenaire partenaire : {TSEP_VELTRANE, TSEP_VARENTA}) DefinirClePartenaire(partenaire, {}, {});
    EXPECT_TRUE(avant.empty()) << "10:29, not yet";
    EXPECT_FALSE(erreur);
    EXPECT_EQ(apres, (std::vector<std::string>{"BaseTlx.ini", "TLX_VARENTA.xml"}));
}

} // namespace
