// The server's periodic backup, archive and working copy, made for the container of a base's
// automatic tasks: each task with its savable, following the client-server settings in window
// mode. The tasks follow their settings keys themselves.

#include "server/taches/TacheArchivage.h"
#include "server/taches/TacheSauvegardeTlx.h"
#include "server/taches/TachesAuto.h"

namespace {

class TSauvegardePeriodiqueServeur : public TTacheAutoSauvegardePeriodique {
public:
    TSauvegardePeriodiqueServeur(TBaseXi* ABase, TNetBase* ANetBase, TGestionnaireInvocateursMultiples* AGestionnaire)
        : FTache(ABase, ANetBase, AGestionnaire, true, false), FSauvegardable(&FTache) {}
    TTacheSauvegarde* Tache() override { return &FTache; }
    bool AvecSauvegardable() override { return true; }
    void ChargerParametres(bool AInitialisation) override { FTache.ChargerParametres(AInitialisation); }
    void ActualiserCompteur() override {}
    void GetParametres(TypeParametresSauvegarde& AParametres) override { AParametres = FTache.Parametres(); }
    void AppliquerParametres(const TypeParametresSauvegarde& AParametres) override {
        FTache.AppliquerParametres(AParametres);
    }
    void SauvegarderALaMiseEnService() override { FSauvegardable.SauvegarderALaMiseEnService(); }
    bool SauvegarderMaintenant() override { return FSauvegardable.SauvegarderMaintenant(); }
    void MasqueFichiers(const String& ANomBase, bool AMiseEnService, String& AMasque) override {
        FTache.MasqueFichiersSauvegarde(ANomBase, AMiseEnService, AMasque);
    }
    void NomSauvegardeCourante(String& ANom) override { FSauvegardable.NomSauvegarde(false, false, ANom); }
    IControleEtatApplication* ControleEtat() override { return &FTache; }
    bool SuitSesParametres() override { return true; }

private:
    // The savable goes before its task.
    TTacheSauvegardeTlx FTache;
    TSauvegardeBase FSauvegardable;
};

class TArchivageServeur : public TTacheAutoArchivage {
public:
    TArchivageServeur(TBaseXi* ABase, TNetBase* ANetBase, TGestionnaireInvocateursMultiples* AGestionnaire)
        : FTache(ABase, ANetBase, AGestionnaire, true, false), FSauvegardable(&FTache) {}
    TTacheSauvegarde* Tache() override { return &FTache; }
    bool AvecSauvegardable() override { return true; }
    void ChargerParametres(bool AInitialisation) override { FTache.ChargerParametres(AInitialisation); }
    void ArchiverALOuverture() override { FSauvegardable.ArchiverALOuverture(); }
    void GetParametres(TypeArchivageAutomatiqueTlx& AParametres) override { AParametres = FTache.Parametres(); }
    void AppliquerParametres(const TypeArchivageAutomatiqueTlx& AParametres) override {
        FTache.AppliquerParametres(AParametres);
    }
    void ArchiverALaMiseEnService() override { FSauvegardable.ArchiverALaMiseEnService(); }
    bool ArchiverMaintenant() override { return FSauvegardable.ArchiverMaintenant(); }
    void MasqueFichiers(const String& ANomBase, bool AMiseEnService, String& AMasque) override {
        FTache.MasqueFichiersArchive(ANomBase, AMiseEnService, AMasque);
    }
    IControleEtatApplication* ControleEtat() override { return &FTache; }
    bool SuitSesParametres() override { return true; }

private:
    TTacheArchivageTlx FTache;
    TArchivageBase FSauvegardable;
};

struct TInstallationTachesAutoServeur {
    TInstallationTachesAutoServeur() {
        TFabriqueTachesAutoTlx& fabrique = TFabriqueTachesAutoTlx::Instance();
        fabrique.Sauvegarde = [](TBaseXi* ABase, TNetBase* ANetBase, TGestionnaireInvocateursMultiples* AGestionnaire) {
            return std::unique_ptr<TTacheAutoSauvegardePeriodique>(
                new TSauvegardePeriodiqueServeur(ABase, ANetBase, AGestionnaire));
        };
        fabrique.Archivage = [](TBaseXi* ABase, TNetBase* ANetBase, TGestionnaireInvocateursMultiples* AGestionnaire) {
            return std::unique_ptr<TTacheAutoArchivage>(new TArchivageServeur(ABase, ANetBase, AGestionnaire));
        };
        fabrique.Copie = [](TBaseXi* ABase, TNetBase* ANetBase, TGestionnaireInvocateursMultiples* AGestionnaire,
                            int32_t AMinutes) {
            return std::unique_ptr<TTacheSauvegarde>(new TTacheBackup(ABase, ANetBase, AGestionnaire, AMinutes));
        };
    }
} g_installationTachesAutoServeur;

} // namespace
