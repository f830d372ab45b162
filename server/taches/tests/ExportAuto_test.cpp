// The automatic exports and the container of a base's automatic tasks: schedules, settings
// checks, which exports run for which establishments, and the container's blocking, getters
// and ordering over tasks of other units plugged in through the makers.

#include "data/settings/ParametresBrv_TachesAuto.h"
#include "data/xi/BaseXi.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "server/taches/ExportAuto.h"
#include "server/taches/TacheCompactage.h"
#include "server/taches/TachesAuto.h"
#include "server/taches/tests/TachesEssai.h"
#include "storage/NotificationChgt.h"

#include <cmath>
#include <filesystem>
#include <stdlib.h>

using namespace essaitaches;

namespace {

class TBaseXiExportAutoEssai : public TBaseXi {
public:
    TBaseXiExportAutoEssai() : TBaseXi(0) {}
    void CreerParametres() override {
        AjouterParametres(TachesAuto = new TParametresTachesAuto);
        TachesAuto->InitialiserValeurs();
    }
    void CreerTables() override {}
    TParametresTachesAuto* TachesAuto = nullptr;
};

// The establishments service and the exporter, recording what they are asked.
class TServicesExportAutoEssai : public TObjetInterfacable,
                                 public virtual IListeServicesInvocables,
                                 public virtual IEtablissementsExport,
                                 public virtual IExportateur {
    using inherited = TObjetInterfacable;
    TLX_INTERFACES(IListeServicesInvocables, IEtablissementsExport, IExportateur)
public:
    TServicesExportAutoEssai() : TObjetInterfacable(false) {}
    void GetService(const TGUID& AGuid, ComPtr<IInterface>& AService) override {
        AService = AGuid == IEtablissementsExport::IID ? static_cast<IEtablissementsExport*>(this) : nullptr;
    }
    void GetEtablissements(std::vector<TypeEtablissementExport>& AEtablissements) override {
        AEtablissements = Etablissements;
    }
    void Exporter(TExportation* AExportation) override {
        Exports.push_back({AExportation->NumeroEtablissement(), AExportation->Destination,
                           AExportation->FichierOuChemin, AExportation->NumeroHebergement});
    }
    struct TExport {
        int32_t Etablissement;
        TypeDestinationExport Destination;
        String Chemin;
        String Hebergement;
    };
    std::vector<TypeEtablissementExport> Etablissements;
    std::vector<TExport> Exports;
};

class ExportAuto : public TachesEssai {
protected:
    void SetUp() override {
        TachesEssai::SetUp();
        Base = TBaseXi::Creer<TBaseXiExportAutoEssai>();
        Base->SetListeServices(&Services);
        Notification = new TNotificationChgtTlx;
        TSingletonDictionnaireExtensions::AjouterExtension(INotificationChgt::IID, Notification.get());
        TSingletonDictionnaireExtensions::AjouterExtension(IExportateur::IID, static_cast<IExportateur*>(&Services));
        std::string modele = (std::filesystem::temp_directory_path() / "tlx-exportauto-XXXXXX").string();
        DossierNatif = ::mkdtemp(modele.data());
        Dossier = FromUtf8(DossierNatif);
    }
    void TearDown() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(INotificationChgt::IID);
        TSingletonDictionnaireExtensions::SupprimerExtension(IExportateur::IID);
        Base.reset();
        std::error_code e;
        std::filesystem::remove_all(DossierNatif, e);
        TachesEssai::TearDown();
    }
    void Etablissement(int32_t ANumero, bool APrincipal, const String& AHebergement, const String& AChemin) {
        Services.Etablissements.push_back({ANumero, APrincipal, AHebergement, AChemin, AChemin});
    }
    TypeExportAutoVarenta Actif(bool APourTous = false) {
        TypeExportAutoVarenta p = TParametresTachesAuto::InitialiserExportVarenta();
        p.Activer = true;
        p.ExportPourTousEtabs = APourTous;
        return p;
    }

    TServicesExportAutoEssai Services;
    std::unique_ptr<TBaseXiExportAutoEssai> Base;
    ComPtr<INotificationChgt> Notification;
    String Dossier;
    std::string DossierNatif;
};

TEST_F(ExportAuto, ProgrammeALHeureFixeOuParPeriode) {
    g_maintenant = std::trunc(Origine) + 9 * Heure;
    TTacheExportAutoVarentaServeur tache(Base.get(), nullptr, true, false);
    TypeExportAutoVarenta p = Actif();
    Base->TachesAuto->SetExportationVarenta(true, p);
    tache.ChargerParametres(false);
    EXPECT_NEAR(tache.GetDateDebut(), std::trunc(Origine) + 1 + 8 * Heure, Seconde);
    TypeDuree periode;
    tache.GetPeriode(periode);
    EXPECT_DOUBLE_EQ(periode.FValeur, 1.0);
    EXPECT_TRUE(tache.GetActive());

    p.HeureFixe = false;
    p.PeriodeExport = TypeDuree(2 * Heure);
    Base->TachesAuto->SetExportationVarenta(true, p);
    tache.ChargerParametres(true);
    EXPECT_NEAR(tache.GetDateDebut(), g_maintenant + 2 * Heure, Seconde);
    // Being set up: never active.
    EXPECT_FALSE(tache.GetActive());
}

TEST_F(ExportAuto, ReglagesHorsBornesRemplacesParLesDefauts) {
    TTacheExportAutoVarentaServeur tache(Base.get(), nullptr, true, false);
    for (auto [heure, periode] : {std::pair{20000u, 1.0}, std::pair{480u, 1.5}}) {
        TypeExportAutoVarenta p = Actif();
        p.HeureExport = heure;
        p.PeriodeExport = TypeDuree(periode);
        Base->TachesAuto->SetExportationVarenta(true, p);
        tache.ChargerParametres(false);
        EXPECT_EQ(tache.Parametres(), TParametresTachesAuto::InitialiserExportVarenta());
    }
}

TEST_F(ExportAuto, ChangementDesReglagesRechargeLaTacheDeLaCopieSuivie) {
    TTacheExportAutoVarentaServeur tache(Base.get(), nullptr, true, false);
    tache.GererAbonnement(true);
    int changements = 0;
    struct TCompteur {
        int* N;
        void Sur(TTacheExportAutoVarenta*) { ++*N; }
    } compteur{&changements};
    tache.GestionnaireInvocateurs()->Creer<TNotifExportVarentaAutoChangeEvent>().Ajouter(
        Methode<&TCompteur::Sur>(&compteur));
    // The single-user copy is not followed.
    Base->TachesAuto->SetExportationVarenta(false, Actif());
    EXPECT_FALSE(tache.GetActive());
    tache.AppliquerParametres(Actif());
    EXPECT_TRUE(tache.GetActive());
    EXPECT_GT(changements, 0);
    tache.GererAbonnement(false);
}

TEST_F(ExportAuto, SansChangementRienNestExporteEtLesIndicateursSontRemisAZero) {
    TTacheExportAutoVarentaServeur tache(Base.get(), nullptr, true, false);
    Base->TachesAuto->SetExportationVarenta(true, Actif());
    tache.ChargerParametres(false);
    TExportAutoVarentaServeur exportation(&tache);
    Etablissement(1, true, u"", Dossier);
    exportation.Exporter();
    EXPECT_TRUE(Services.Exports.empty());

    Notification->SignalerChangement(MEAVA_ABS);
    exportation.Exporter();
    ASSERT_EQ(Services.Exports.size(), 1u);
    EXPECT_EQ(Services.Exports[0].Etablissement, 1);
    EXPECT_EQ(Services.Exports[0].Destination, DE_Local);
    EXPECT_FALSE(Notification->ChangementEnAttente(MEAVA_ABS, 0));
    // The other consumer's flags stay.
    EXPECT_TRUE(Notification->ChangementEnAttente(MEAVA_ABS, 1));
}

TEST_F(ExportAuto, DestinationsParEtablissement) {
    struct Cas {
        const char* Nom;
        bool PourTous;
        std::vector<std::pair<String, String>> Etabs; // hosting number, path ("*" the test folder)
        std::vector<std::pair<int32_t, TypeDestinationExport>> Attendus;
    };
    const std::vector<Cas> cas = {
        {"two establishments, one export for all", true, {{u"", u"*"}, {u"", u"*"}}, {{-1, DE_Local}}},
        {"one each to its folder", false, {{u"", u"*"}, {u"", u"*"}}, {{1, DE_Local}, {2, DE_Local}}},
        {"missing folder: the others go on", false, {{u"", u"/nulle/part"}, {u"", u"*"}}, {{2, DE_Local}}},
        {"web-service address", false, {{u"", u"https://notes.example/ws"}}, {{1, DE_Distant}}},
        {"hosting: only those with a number", false, {{u"H1", u"*"}, {u"", u"*"}}, {{1, DE_Distant}}},
        {"hosting for all: the main one's number", true, {{u"H1", u"*"}, {u"H2", u"*"}}, {{-1, DE_Distant}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Services.Etablissements.clear();
        Services.Exports.clear();
        int32_t numero = 0;
        for (const auto& [hebergement, chemin] : c.Etabs) {
            ++numero;
            Etablissement(numero, numero == 1, hebergement, chemin == u"*" ? Dossier : chemin);
        }
        TTacheExportAutoVarentaServeur tache(Base.get(), nullptr, true, false);
        Base->TachesAuto->SetExportationVarenta(true, Actif(c.PourTous));
        tache.ChargerParametres(false);
        TExportAutoVarentaServeur exportation(&tache);
        Notification->SignalerChangement(MEAVA_TLX);
        exportation.Exporter();
        ASSERT_EQ(Services.Exports.size(), c.Attendus.size());
        for (size_t i = 0; i < c.Attendus.size(); ++i) {
            EXPECT_EQ(Services.Exports[i].Etablissement, c.Attendus[i].first);
            EXPECT_EQ(Services.Exports[i].Destination, c.Attendus[i].second);
        }
    }
}

TEST_F(ExportAuto, SansExportateurLeSauvegardableNeLevePasEtRienNestPerdu) {
    TSingletonDictionnaireExtensions::SupprimerExtension(IExportateur::IID);
    TTacheExportAutoVarentaServeur tache(Base.get(), nullptr, true, false);
    Base->TachesAuto->SetExportationVarenta(true, Actif());
    tache.ChargerParametres(false);
    TExportAutoVarentaServeur exportation(&tache);
    Etablissement(1, true, u"", Dossier);
    Notification->SignalerChangement(MEAVA_TLX);
    ComPtr<IErreur> erreur;
    EXPECT_NO_THROW(exportation.Sauvegarder(erreur));
    EXPECT_FALSE(erreur);
    TSingletonDictionnaireExtensions::AjouterExtension(IExportateur::IID, static_cast<IExportateur*>(&Services));
}

// Plugged-in stand-ins of the backup and archive, noting the order of calls.
struct TJournalTachesAutoEssai {
    std::vector<String> Appels;
};
class TSauvegardePeriodiqueEssai : public TTacheAutoSauvegardePeriodique {
public:
    TSauvegardePeriodiqueEssai(TGestionnaireInvocateursMultiples* AGestionnaire, TJournalTachesAutoEssai* AJournal)
        : FTache(AGestionnaire, false), FJournal(AJournal) {}
    TTacheSauvegarde* Tache() override { return &FTache; }
    bool AvecSauvegardable() override { return true; }
    void ChargerParametres(bool) override { FJournal->Appels.push_back(u"sauvegarde.charger"); }
    void ActualiserCompteur() override {}
    void GetParametres(TypeParametresSauvegarde& A) override { A.SauvegardeActive = true; }
    void AppliquerParametres(const TypeParametresSauvegarde&) override {}
    void SauvegarderALaMiseEnService() override { FJournal->Appels.push_back(u"sauvegarde.MS"); }
    bool SauvegarderMaintenant() override {
        FJournal->Appels.push_back(u"sauvegarde");
        return true;
    }
    void MasqueFichiers(const String&, bool, String& AMasque) override { AMasque = u"*_SAUV*.tmp"; }
    void NomSauvegardeCourante(String& ANom) override { ANom = u"b_SAUV1.tmp"; }
    IControleEtatApplication* ControleEtat() override { return nullptr; }

private:
    class TTacheEssai : public TTacheSauvegarde {
    public:
        using TTacheSauvegarde::TTacheSauvegarde;
    } FTache;
    TJournalTachesAutoEssai* FJournal;
};
class TArchivageEssai : public TTacheAutoArchivage {
public:
    TArchivageEssai(TGestionnaireInvocateursMultiples* AGestionnaire, TJournalTachesAutoEssai* AJournal)
        : FTache(AGestionnaire, false), FJournal(AJournal) {}
    TTacheSauvegarde* Tache() override { return &FTache; }
    bool AvecSauvegardable() override { return true; }
    void ChargerParametres(bool) override { FJournal->Appels.push_back(u"archive.charger"); }
    void ArchiverALOuverture() override { FJournal->Appels.push_back(u"archive.ouverture"); }
    void GetParametres(TypeArchivageAutomatiqueTlx&) override {}
    void AppliquerParametres(const TypeArchivageAutomatiqueTlx&) override {}
    void ArchiverALaMiseEnService() override { FJournal->Appels.push_back(u"archive.MS"); }
    bool ArchiverMaintenant() override {
        FJournal->Appels.push_back(u"archive");
        return true;
    }
    void MasqueFichiers(const String&, bool, String&) override {}
    IControleEtatApplication* ControleEtat() override { return nullptr; }

private:
    TTacheSauvegarde FTache;
    TJournalTachesAutoEssai* FJournal;
};

class TachesAutoConteneur : public ExportAuto {
protected:
    void SetUp() override {
        ExportAuto::SetUp();
        Sauvegarde = TFabriqueTachesAutoTlx::Instance();
        TFabriqueTachesAutoTlx& f = TFabriqueTachesAutoTlx::Instance();
        f.Copie = nullptr;
        f.ExportICal = nullptr;
        f.Sauvegarde = [this](TBaseXi*, TNetBase*, TGestionnaireInvocateursMultiples* G) {
            return std::make_unique<TSauvegardePeriodiqueEssai>(G, &Journal);
        };
        f.Archivage = [this](TBaseXi*, TNetBase*, TGestionnaireInvocateursMultiples* G) {
            return std::make_unique<TArchivageEssai>(G, &Journal);
        };
    }
    void TearDown() override {
        TFabriqueTachesAutoTlx::Instance() = Sauvegarde;
        ExportAuto::TearDown();
    }
    TFabriqueTachesAutoTlx Sauvegarde;
    TJournalTachesAutoEssai Journal;
    TGestionnaireInvocateursMultiples Gestionnaire;
};

TEST_F(TachesAutoConteneur, EnregistreSurLaBaseEtSuitSesReglages) {
    TTachesAutoServeurTlx* taches = TTachesAutoServeurTlx::Creer(&Gestionnaire, Base.get(), nullptr, nullptr);
    EXPECT_EQ(GetTachesAutoTlx(Base.get()), taches);
    ASSERT_TRUE(taches->GetTacheCompactage());
    EXPECT_EQ(taches->GetTacheCopie(), nullptr);
    EXPECT_EQ(taches->GetTacheExportICal(0), nullptr);

    taches->ChargerTaches(false);
    EXPECT_EQ(Journal.Appels, (std::vector<String>{u"sauvegarde.charger", u"archive.charger", u"archive.ouverture"}));
    EXPECT_FALSE(taches->GetTacheExportVarenta()->GetActive());
    // The container subscribed the export task to its key.
    taches->ModifierParametresExportVarenta(Actif());
    EXPECT_TRUE(taches->GetTacheExportVarenta()->GetActive());
    TypeExportAutoVarenta lu;
    taches->GetParametresExportVarenta(lu);
    EXPECT_EQ(lu, Actif());

    Journal.Appels.clear();
    taches->SauvegarderALaMiseEnService(3);
    taches->SauvegarderALaMiseEnService(2);
    EXPECT_EQ(Journal.Appels, (std::vector<String>{u"sauvegarde.MS", u"archive.MS", u"archive.MS"}));
    Journal.Appels.clear();
    taches->SauvegarderMaintenant(3);
    EXPECT_EQ(Journal.Appels, (std::vector<String>{u"sauvegarde", u"archive"})) << "named as the periodic copies";

    taches->DesactiverTaches();
    EXPECT_FALSE(taches->GetTacheExportVarenta()->GetActive());
    // Freed with the base.
}

TEST_F(TachesAutoConteneur, BlocagesCumulesEtGettersSansTache) {
    TFabriqueTachesAutoTlx::Instance() = {};
    TTachesAutoServeurTlx* taches = TTachesAutoServeurTlx::Creer(&Gestionnaire, Base.get(), nullptr, nullptr);
    taches->Bloquer(true);
    taches->Bloquer(true);
    taches->Bloquer(false);
    EXPECT_TRUE(taches->GetTacheCompactage()->EstBloquee());
    EXPECT_TRUE(taches->GetTacheExportVarenta()->EstBloquee());
    EXPECT_TRUE(taches->GetTacheExportSocleEnt()->EstBloquee());
    taches->Bloquer(false);
    EXPECT_FALSE(taches->GetTacheCompactage()->EstBloquee());

    TypeParametresSauvegarde sauvegarde;
    sauvegarde.SauvegardeActive = true;
    taches->GetParametresSauvegarde(sauvegarde);
    EXPECT_EQ(sauvegarde, TypeParametresSauvegarde{});
    EXPECT_EQ(taches->GetTacheSauvegarde(), nullptr);
    String masque = u"x";
    taches->MasqueFichiersSauvegarde(u"College", false, masque);
    EXPECT_TRUE(masque.empty());
}

TEST_F(TachesAutoConteneur, SocleIgnoreQuandVarentaPasseParLHebergement) {
    TTachesAutoServeurTlx* taches = TTachesAutoServeurTlx::Creer(&Gestionnaire, Base.get(), nullptr, nullptr);
    Etablissement(1, true, u"H1", Dossier);
    taches->ModifierParametresExportVarenta(Actif());
    TypeExportAutoSocleEnt socle = TParametresTachesAuto::InitialiserExportSocleEnt();
    socle.Activer = true;
    socle.SocleEntPartenaire = TSEP_KOSMOS;
    taches->ModifierParametresExportSocleEnt(socle);
    Notification->SignalerChangement(MEAVA_TLX);
    TExportAutoSocleENT exportation(taches->GetTacheExportSocleEnt());
    exportation.Exporter();
    EXPECT_TRUE(Services.Exports.empty());

    taches->ModifierParametresExportVarenta(TParametresTachesAuto::InitialiserExportVarenta());
    Notification->SignalerChangement(MEAVA_TLX);
    exportation.Exporter();
    ASSERT_EQ(Services.Exports.size(), 1u);
    EXPECT_EQ(Services.Exports[0].Destination, DE_SocleENT);
}

} // namespace
