#pragma once
// The two jobs that write copies of the open base beside its archives:
//  - the periodic backup (TTacheSauvegardeTlx with its savable TSauvegardeBase): several
//    times a day into a backup folder, the slots counted from midnight, under rotating names
//    ("Lycee_SAUV1.tmp" ... "Lycee_SAUV<frequency + 1>.tmp"), a lock file ("Lycee_SAUV1_sem")
//    held during the write; the date and number of the last backup are kept in the base's
//    automatic-task settings; a safety copy (the backup asked for before the base in service is
//    replaced) that finds its rotating name taken adds "-2", "-3"... ("Lycee_SAUV3-2.tmp"),
//    outside the rotation;
//  - the working copy (TTacheBackup): every 15 minutes, when the base has changes not yet
//    saved, "Lycee.~tlx" next to the base; only the latest copy remains.
// Every copy is a complete base file written as CopieBase.h says: a failed write leaves the
// file of that name, an older backup of the rotation included, as it was.

#include "data/settings/Type_TachesAuto.h"
#include "server/etat/ControleurEtatApplication.h"
#include "server/taches/ParametresTaches.h"
#include "server/taches/TacheSauvegarde.h"

#include <memory>

class TBaseXi;
class TNetBase;
class TTacheSauvegardeTlx;

// Raised with the task each time it is programmed.
struct TSauvegardeAutoChangeEvent {
    using Signature = void(TTacheSauvegardeTlx* ATacheSauvegarde);
};

// The periodic backup is off.
class TErrSauvegardeNonParametre : public TErreur {
    TLX_CLASS(TErrSauvegardeNonParametre, TErreur)
public:
    TErrSauvegardeNonParametre();
    using TErreur::TErreur;
};

class TTacheSauvegardeTlx : public TTacheSauvegarde, public virtual IControleEtatApplication {
    TLX_CLASS(TTacheSauvegardeTlx, TTacheSauvegarde)
    TLX_INTERFACES(IControleEtatApplication)
public:
    // Inactive with the default settings. ASurParametresClientServeur: follows the server's
    // copy of the settings and uses rotating names (the server's choice); else one ".tmp" file.
    TTacheSauvegardeTlx(TBaseXi* ABase, TNetBase* ANetBase, TGestionnaireInvocateursMultiples* AGestionnaire,
                        bool ASurParametresClientServeur, bool AModeService);
    ~TTacheSauvegardeTlx() override;

    // Free, active, and the open base loaded.
    bool PeutSauvegarder() override;
    void TraiterErreurSauvegarde(IErreur* AErreur) override;

    // The followed settings (the defaults beyond 2 000 backups a day), then the schedule.
    void ChargerParametres(bool AInitialisation);
    // Through the base's settings service, when any field differs.
    void AppliquerParametres(const TypeParametresSauvegarde& AValeur);
    // The configured folder; else the base file's folder (single file on a removable drive:
    // the program's "SAUVEGARDES" folder).
    void RepertoireSauvegarde(String& ARepertoire);
    void MasqueFichiersSauvegarde(const String& ANomBase, bool AMiseEnService, String& AMasque);
    // Nil when the backup is on and its folder can be written.
    void VerifierEtat(ComPtr<IResultat>& AResultat) override;

    const TypeParametresSauvegarde& Parametres() const { return FParametres; }
    bool SurParametresClientServeur() const { return FSurParametresClientServeur; }
    TNetBase* NetBase() const { return FNetBase; }
    TBaseXi* Base() const { return FBase; }
    static TypeParametresSauvegarde ParametresParDefaut();

private:
    // The period of the frequency (hourly below 1), the first slot after the last backup.
    void ProgrammerSauvegarde(bool AInitialisation);
    static void SurModificationParametres(void* AObjet, bool ASurParametresClientServeur);
    static void SurModificationCompteur(void* AObjet, bool ASurParametresClientServeur);

    TBaseXi* FBase;
    TNetBase* FNetBase;
    TypeParametresSauvegarde FParametres;
    bool FSurParametresClientServeur;
    std::unique_ptr<TAbonnementParametreTaches> FAbonnementParametres;
    std::unique_ptr<TAbonnementParametreTaches> FAbonnementCompteur;
};

// The savable that writes the backups of its task. Owned by its creator; registers with the
// task and unregisters when destroyed.
class TSauvegardeBase : public TObjetInterfacable, public virtual ISauvegardable {
    TLX_CLASS(TSauvegardeBase, TObjetInterfacable)
    TLX_INTERFACES(ISauvegardable)
public:
    explicit TSauvegardeBase(TTacheSauvegardeTlx* ATache);
    ~TSauvegardeBase() override;

    // The next backup's path; AEnregistrerCompteur records its number in the settings.
    void NomSauvegarde(bool AEnregistrerCompteur, bool AMiseEnService, String& ANom);
    TObject* GetObjet() override { return this; }
    void Sauvegarder(ComPtr<IErreur>& AErreur) override;
    // One backup named for a putting in service; True when it was written.
    bool SauvegarderALaMiseEnService();
    // One backup now, named as the periodic ones; True when it was written.
    bool SauvegarderMaintenant();
    const String& NomSauvegardeCourante() const { return FNomSauvegarde; }

private:
    TTacheSauvegardeTlx* FTache;
    String FNomSauvegarde;
    bool FFichierUnique;
    bool FMiseEnService = false;
};

struct ITacheBackup : virtual ITachePlanifieeSauvegarde {
    static constexpr TGUID IID = TGUID::Parse("{6487E65D-A634-4FFA-8F54-42C7D28ECD41}");
    // Forgets the last copy; the file stays.
    virtual void OublierCopie() = 0;
};

class TTacheBackup : public TTacheSauvegarde, public virtual ITacheBackup, public virtual ISauvegardable {
    TLX_CLASS(TTacheBackup, TTacheSauvegarde)
    TLX_INTERFACES(ITacheBackup, ISauvegardable)
public:
    static constexpr int32_t MinutesServeur = 15;

    // Window mode; the first copy one period from now; its own savable.
    TTacheBackup(TBaseXi* ABase, TNetBase* ANetBase, TGestionnaireInvocateursMultiples* AGestionnaire, int32_t AMinutes);
    ~TTacheBackup() override;

    // Nothing at all for a base whose file is no ".tlx"; otherwise the last copy is deleted,
    // and switching on starts the period anew.
    void SetActive(bool AValeur) override;
    bool PeutSauvegarder() override;
    void TraiterErreurSauvegarde(IErreur* AErreur) override;
    void OublierCopie() override { FNomCopie.clear(); }
    bool PossedeSauvegardables() override { return TTacheSauvegarde::PossedeSauvegardables(); }

    // Deletes the last copy, and AAutre when it is another existing file.
    void SupprimerCopie(const String& AAutre);
    const String& NomCopie() const { return FNomCopie; }

    // ISauvegardable: the copy, when the base has unsaved changes.
    using TTacheSauvegarde::Sauvegarder;
    TObject* GetObjet() override { return this; }
    void Sauvegarder(ComPtr<IErreur>& AErreur) override;

private:
    TBaseXi* FBase;
    TNetBase* FNetBase;
    String FNomCopie;
};

namespace sauvegarde_tlx_messages {
inline constexpr const char16_t* SNotification = u"PSAUVEGARDETLX";
inline constexpr const char16_t* SNotificationCompteur = u"PCPTRSAUVEGARDETLX";
inline constexpr const char16_t* SCategorie = u"Sauvegarde";
inline constexpr const char16_t* SNonParametre = u"Sauvegarde automatique non paramétrée";
inline constexpr const char16_t* STitreErreur = u"Problème lors de la sauvegarde automatique";
inline constexpr const char16_t* STitreErreurBackup = u"TTacheSauvegarde.TraiterErreurSauvegarde";
inline constexpr const char16_t* SException = u"Exception levée lors de la sauvegarde automatique";
inline constexpr const char16_t* SErreur = u"Erreur lors de la sauvegarde automatique";
inline constexpr const char16_t* SRepertoireImpossible = u"Impossible de créer le  répertoire de sauvegarde '%s'.";
inline constexpr const char16_t* SFichierImpossible = u"Impossible de créer le  fichier '%s'.";
inline constexpr const char16_t* SExtensionCopie = u".~tlx";
inline constexpr const char16_t* SSauvegardeAutoEnCours = u"Sauvegarde automatique en cours";
inline constexpr const char16_t* SSauvegardeEnCours = u"Sauvegarde en cours";
} // namespace sauvegarde_tlx_messages
