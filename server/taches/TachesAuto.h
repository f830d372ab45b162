#pragma once
// The automatic tasks of a base: every base the server opens owns one container that creates,
// wires and drives its periodic backup, archive, working copy, compaction, the two automatic
// exports and five calendar (iCal) exports. The tasks are programmed once the base has been
// read (evt_FinLectureBase) and stopped before it closes (evt_AvantFermetureBase); the writing
// tasks are blocked and released together; each task follows its settings key of the base's
// "PTA" block. The container is a companion of the base of tables under TTachesAutoTlx
// (GetTachesAutoTlx), which owns it.
//
// The backup, archive, working-copy and calendar tasks are made by their own units, which
// register a maker here (TFabriqueTachesAutoTlx); a kind with no maker registered is simply
// absent from the container, as the getters answer (nil, all-zero settings).

#include "data/persistence/NetBase.h"
#include "data/settings/Type_TachesAuto.h"
#include "server/taches/TacheSauvegarde.h"

#include <array>
#include <functional>
#include <memory>
#include <span>

class TBaseXi;
class TPublisher;
class TTacheCompactage;
class TTacheExportAutoVarenta;
class TTacheExportAutoSocleENT;
class TExportAutoVarenta;
class TExportAutoSocleENT;
struct IControleEtatApplication;
struct IControleurEtatApplication;

// The periodic backup of a base, task and savable, as the container drives it.
class TTacheAutoSauvegardePeriodique {
public:
    virtual ~TTacheAutoSauvegardePeriodique() = default;
    virtual TTacheSauvegarde* Tache() = 0;
    virtual bool AvecSauvegardable() = 0;
    virtual void ChargerParametres(bool AInitialisation) = 0;
    virtual void ActualiserCompteur() = 0;
    virtual void GetParametres(TypeParametresSauvegarde& AParametres) = 0;
    virtual void AppliquerParametres(const TypeParametresSauvegarde& AParametres) = 0;
    virtual void SauvegarderALaMiseEnService() = 0;
    // One backup now, named and kept as the periodic ones, whether or not they are on; true when
    // it was made.
    virtual bool SauvegarderMaintenant() = 0;
    virtual void MasqueFichiers(const String& ANomBase, bool AMiseEnService, String& AMasque) = 0;
    // The name of the next backup, the counter not recorded.
    virtual void NomSauvegardeCourante(String& ANom) = 0;
    // The check to pass before the base is put in service; nil when none.
    virtual IControleEtatApplication* ControleEtat() = 0;
    // True when the task follows its settings keys itself (the container then does not).
    virtual bool SuitSesParametres() { return false; }
};

// The archive of a base, task and savable.
class TTacheAutoArchivage {
public:
    virtual ~TTacheAutoArchivage() = default;
    virtual TTacheSauvegarde* Tache() = 0;
    virtual bool AvecSauvegardable() = 0;
    virtual void ChargerParametres(bool AInitialisation) = 0;
    virtual void ArchiverALOuverture() = 0;
    virtual void GetParametres(TypeArchivageAutomatiqueTlx& AParametres) = 0;
    virtual void AppliquerParametres(const TypeArchivageAutomatiqueTlx& AParametres) = 0;
    virtual void ArchiverALaMiseEnService() = 0;
    // One archive now, named and kept as the periodic ones; true when it was made.
    virtual bool ArchiverMaintenant() = 0;
    virtual void MasqueFichiers(const String& ANomBase, bool AMiseEnService, String& AMasque) = 0;
    virtual IControleEtatApplication* ControleEtat() = 0;
    virtual bool SuitSesParametres() { return false; }
};

// One automatic calendar export.
class TTacheAutoExportICal {
public:
    virtual ~TTacheAutoExportICal() = default;
    virtual TTacheSauvegarde* Tache() = 0;
    virtual void ChargerParametres(bool AInitialisation) = 0;
    virtual void ExporterALEnregistrement() = 0;
    virtual void ExporterPeriodique() = 0;
};

// The makers of the tasks that other units provide; each is called with the container's base,
// open base and event manager.
struct TFabriqueTachesAutoTlx {
    using TCreerSauvegarde = std::function<std::unique_ptr<TTacheAutoSauvegardePeriodique>(
        TBaseXi*, TNetBase*, TGestionnaireInvocateursMultiples*)>;
    using TCreerArchivage =
        std::function<std::unique_ptr<TTacheAutoArchivage>(TBaseXi*, TNetBase*, TGestionnaireInvocateursMultiples*)>;
    // The working copy, with its period in minutes.
    using TCreerCopie = std::function<std::unique_ptr<TTacheSauvegarde>(TBaseXi*, TNetBase*,
                                                                        TGestionnaireInvocateursMultiples*, int32_t)>;
    using TCreerExportICal = std::function<std::unique_ptr<TTacheAutoExportICal>(
        TBaseXi*, uint8_t, TGestionnaireInvocateursMultiples*, TNetBase*)>;

    TCreerSauvegarde Sauvegarde;
    TCreerArchivage Archivage;
    TCreerCopie Copie;
    TCreerExportICal ExportICal;

    // The process's makers (set from static initialisers or by tests).
    static TFabriqueTachesAutoTlx& Instance();
};

class TCustomTachesAutoBrivel : public TObjetInterfacable {
    TLX_CLASS(TCustomTachesAutoBrivel, TObjetInterfacable)
public:
    TCustomTachesAutoBrivel() : TObjetInterfacable(false) {}
    virtual void Bloquer(bool ABloquer) = 0;
    virtual void SauvegarderSiEnAttente() = 0;
    virtual void DesactiverTaches() = 0;
    virtual ITachePlanifieeSauvegarde* GetTacheSauvegarde() = 0;
    virtual ITachePlanifieeSauvegarde* GetTacheArchivage() = 0;
    virtual TTacheCompactage* GetTacheCompactage() = 0;
};

class TTachesAutoTlx : public TCustomTachesAutoBrivel {
    TLX_CLASS(TTachesAutoTlx, TCustomTachesAutoBrivel)
public:
    virtual void GetParametresExportVarenta(TypeExportAutoVarenta& AParametres) = 0;
    virtual void ModifierParametresExportVarenta(const TypeExportAutoVarenta& AParametres) = 0;
    virtual void GetParametresExportSocleEnt(TypeExportAutoSocleEnt& AParametres) = 0;
    virtual void ModifierParametresExportSocleEnt(const TypeExportAutoSocleEnt& AParametres) = 0;
    virtual void GetParametresSauvegarde(TypeParametresSauvegarde& AParametres) = 0;
    virtual void ModifierParametresSauvegarde(const TypeParametresSauvegarde& AParametres) = 0;
    virtual void GetParametresArchivage(TypeArchivageAutomatiqueTlx& AParametres) = 0;
    virtual void ModifierParametresArchivage(const TypeArchivageAutomatiqueTlx& AParametres) = 0;
    virtual bool ExportVarentaHeberge() = 0;
    // Bit 1 the backup, bit 2 the archive, in that order.
    virtual void SauvegarderALaMiseEnService(uint8_t AGenres) = 0;
    // The same copies asked by the administrator, named as the periodic ones (not as those of a
    // putting in service), made whether or not the periodic copies are on. True when each copy
    // asked was made (a kind the container lacks counts as made).
    virtual bool SauvegarderMaintenant(uint8_t AGenres) = 0;
    virtual void ExporterALEnregistrement() = 0;
    virtual void ExporterPeriodique() = 0;
    virtual void MasqueFichiersSauvegarde(const String& ANomBase, bool AMiseEnService, String& AMasque) = 0;
    virtual void MasqueFichiersArchive(const String& ANomBase, bool AMiseEnService, String& AMasque) = 0;
    virtual void NomSauvegardeCourante(String& ANom) = 0;
    virtual TTacheSauvegarde* GetTacheCopie() = 0;
    virtual TTacheExportAutoVarenta* GetTacheExportVarenta() = 0;
    virtual TTacheExportAutoSocleENT* GetTacheExportSocleEnt() = 0;
    virtual TTacheSauvegarde* GetTacheExportICal(uint8_t ANumero) = 0;
};

class TImplTachesAutoTlx : public TTachesAutoTlx {
    TLX_CLASS(TImplTachesAutoTlx, TTachesAutoTlx)
public:
    static constexpr int32_t NombreExportsICal = 5;
    static constexpr int32_t MinutesCopie = 15;

    ~TImplTachesAutoTlx() override;

    void Bloquer(bool ABloquer) override;
    void SauvegarderSiEnAttente() override;
    void DesactiverTaches() override;
    ITachePlanifieeSauvegarde* GetTacheSauvegarde() override;
    ITachePlanifieeSauvegarde* GetTacheArchivage() override;
    TTacheCompactage* GetTacheCompactage() override { return FTacheCompactage.get(); }
    void GetParametresExportVarenta(TypeExportAutoVarenta& AParametres) override;
    void ModifierParametresExportVarenta(const TypeExportAutoVarenta& AParametres) override;
    void GetParametresExportSocleEnt(TypeExportAutoSocleEnt& AParametres) override;
    void ModifierParametresExportSocleEnt(const TypeExportAutoSocleEnt& AParametres) override;
    void GetParametresSauvegarde(TypeParametresSauvegarde& AParametres) override;
    void ModifierParametresSauvegarde(const TypeParametresSauvegarde& AParametres) override;
    void GetParametresArchivage(TypeArchivageAutomatiqueTlx& AParametres) override;
    void ModifierParametresArchivage(const TypeArchivageAutomatiqueTlx& AParametres) override;
    bool ExportVarentaHeberge() override;
    void SauvegarderALaMiseEnService(uint8_t AGenres) override;
    bool SauvegarderMaintenant(uint8_t AGenres) override;
    void ExporterALEnregistrement() override;
    void ExporterPeriodique() override;
    void MasqueFichiersSauvegarde(const String& ANomBase, bool AMiseEnService, String& AMasque) override;
    void MasqueFichiersArchive(const String& ANomBase, bool AMiseEnService, String& AMasque) override;
    void NomSauvegardeCourante(String& ANom) override;
    TTacheSauvegarde* GetTacheCopie() override { return FTacheCopie.get(); }
    TTacheExportAutoVarenta* GetTacheExportVarenta() override;
    TTacheExportAutoSocleENT* GetTacheExportSocleEnt() override;
    TTacheSauvegarde* GetTacheExportICal(uint8_t ANumero) override;

    // Programs every task from the base's settings (AInitialisation: nothing activated).
    void ChargerTaches(bool AInitialisation);
    TNetBase* NetBase() const { return FNetBase; }
    TBaseXi* Base() const { return FBase; }

protected:
    // Stores the references and creates the tasks (CreerTaches); Initialiser, once the object
    // is whole, subscribes and registers it with the base.
    TImplTachesAutoTlx(TNetBase* ANetBase, TGestionnaireInvocateursMultiples* AGestionnaire, TBaseXi* ABase);
    void Initialiser();
    virtual void CreerTaches() = 0;

    TNetBase* FNetBase;
    TBaseXi* FBase;
    TGestionnaireInvocateursMultiples* FGestionnaire;
    std::unique_ptr<TTacheAutoSauvegardePeriodique> FSauvegarde;
    std::unique_ptr<TTacheAutoArchivage> FArchivage;
    std::unique_ptr<TTacheExportAutoVarenta> FTacheExportVarenta;
    std::unique_ptr<TExportAutoVarenta> FExportVarenta;
    std::unique_ptr<TTacheExportAutoSocleENT> FTacheExportSocleEnt;
    std::unique_ptr<TExportAutoSocleENT> FExportSocleEnt;
    std::unique_ptr<TTacheSauvegarde> FTacheCopie;
    std::unique_ptr<TTacheCompactage> FTacheCompactage;
    std::array<std::unique_ptr<TTacheAutoExportICal>, NombreExportsICal> FExportsICal;

private:
    void SurEvenementBase(TNetBase* ANetBase, TypeEvenementNetBase AEvenement);
    void GererAbonnements(bool AAbonner);
    static void SurParametresSauvegarde(void* AObjet, TPublisher*, std::span<const String>, void* AArg);
    static void SurCompteurSauvegarde(void* AObjet, TPublisher*, std::span<const String>, void* AArg);
    static void SurParametresArchivage(void* AObjet, TPublisher*, std::span<const String>, void* AArg);
    static void SurParametresICal(void* AObjet, TPublisher*, std::span<const String>, void* AArg);

    bool FAbonne = false;
};

// The server's container: the exports, compaction and calendar tasks are blocked with the
// rest, and the checks of the backup and archive are registered with the application-state
// controller.
class TTachesAutoServeurTlx : public TImplTachesAutoTlx {
    TLX_CLASS(TTachesAutoServeurTlx, TImplTachesAutoTlx)
public:
    // Creates the container, which the base of tables then owns.
    static TTachesAutoServeurTlx* Creer(TGestionnaireInvocateursMultiples* AGestionnaire, TBaseXi* ABase,
                                        TNetBase* ANetBase, IControleurEtatApplication* AControleur);
    ~TTachesAutoServeurTlx() override;

    void Bloquer(bool ABloquer) override;
    void SauvegarderSiEnAttente() override;

protected:
    TTachesAutoServeurTlx(TGestionnaireInvocateursMultiples* AGestionnaire, TBaseXi* ABase, TNetBase* ANetBase,
                          IControleurEtatApplication* AControleur);
    void CreerTaches() override;

private:
    ComPtr<IControleurEtatApplication> FControleur;
};

// The container of the base; nil when it has none.
TTachesAutoTlx* GetTachesAutoTlx(TBaseXi* ABase);
