#pragma once
// The automatic archive of an open base: dated complete copies of the base file in an archive
// folder, written once a day at a set hour, at each opening or at the first opening of the
// day, and when a base is put in service; the oldest archives of one base beyond a maximum
// count are destroyed.
//
// Archive names: the base file's name without extension ("-MS" added for a putting in
// service), "_", the day, month and year, "_", the hour, "h", the minutes, ".arch":
//
//     Lycee_05032026_13h00.arch        Lycee-MS_05032026_07h42.arch
//
// A safety copy (made before the base in service is replaced) that finds its name taken adds
// "-2", "-3"... after the minutes (Lycee_05032026_13h00-2.arch), read as an archive of that time;
// so does any archive whose name a file written outside that minute already holds (the hour the
// clocks repeat in autumn, a clock set back).
//
// Only a base whose file ends in ".tlx" is archived. Each use (single-user or client-server)
// has its own settings; the task follows one of them and re-programs itself when it changes.

#include "data/settings/Type_TachesAuto.h"
#include "server/etat/ControleurEtatApplication.h"
#include "server/taches/ParametresTaches.h"
#include "server/taches/TacheSauvegarde.h"

#include <memory>
#include <vector>

class TBaseXi;
class TNetBase;
class TTacheArchivageTlx;
class TDossierCopies;

// A file of the archive folder with the date its name gives.
struct TFichierEtDate {
    String Fichier;
    TDateTime Date;
};

// Raised with the task whenever its schedule or its active or blocked state changes.
struct TArchivageAutoChangeEvent {
    using Signature = void(TTacheArchivageTlx* ATacheArchivage);
};

// The archive is off, or not daily.
class TErrArchivageNonParametre : public TErreur {
    TLX_CLASS(TErrArchivageNonParametre, TErreur)
public:
    TErrArchivageNonParametre();
    using TErreur::TErreur;
};

class TTacheArchivageTlx : public TTacheSauvegarde, public virtual IControleEtatApplication {
    TLX_CLASS(TTacheArchivageTlx, TTacheSauvegarde)
    TLX_INTERFACES(IControleEtatApplication)
public:
    // Window mode unless AModeService; inactive, with the default settings. The base holds the
    // automatic-task settings; the net base gives the file name and writes the copies. Both
    // must outlive the task.
    TTacheArchivageTlx(TBaseXi* ABase, TNetBase* ANetBase, TGestionnaireInvocateursMultiples* AGestionnaire,
                       bool ASurParametresClientServeur, bool AModeService);
    ~TTacheArchivageTlx() override;

    // Raises TArchivageAutoChangeEvent when the flag changes.
    void SetActive(bool AValeur) override;
    // Outside a system service, the error is shown.
    void TraiterErreurSauvegarde(IErreur* AErreur) override;
    void EtatBlocageChange() override;

    // The settings of the followed use (the defaults when they are out of range), then the
    // schedule. AInitialisation: the task stays inactive.
    void ChargerParametres(bool AInitialisation);
    // Sends the values through the base's settings service when any differs; they come back
    // through the change notification.
    void AppliquerParametres(const TypeArchivageAutomatiqueTlx& AValeur);
    // Nil when a daily archive is set and its folder can be written.
    void VerifierEtat(ComPtr<IResultat>& AResultat) override;
    // The mask of the base's archives in the folder (ANomBase empty: the open base's file).
    void MasqueFichiersArchive(const String& ANomBase, bool AMiseEnService, String& AMasque);

    const TypeArchivageAutomatiqueTlx& Parametres() const { return FParametres; }
    bool SurParametresClientServeur() const { return FSurParametresClientServeur; }
    TNetBase* NetBase() const { return FNetBase; }
    TBaseXi* Base() const { return FBase; }

    // The defaults: daily at 13:00, 15 archives, off.
    static TypeArchivageAutomatiqueTlx ParametresParDefaut();

private:
    // The next daily mark at the set hour; active when the settings ask for a daily archive.
    void ProgrammerArchivage(bool AInitialisation);
    void Publier();
    static void SurModificationParametre(void* AObjet, bool ASurParametresClientServeur);

    TBaseXi* FBase;
    TNetBase* FNetBase;
    TypeArchivageAutomatiqueTlx FParametres;
    TypeDuree FPeriode{1.0};
    bool FSurParametresClientServeur;
    std::unique_ptr<TAbonnementParametreTaches> FAbonnement;
};

// The savable that writes the archives of its task. Owned by its creator; it registers with
// its task and unregisters when destroyed.
class TArchivageBase : public TObjetInterfacable, public virtual ISauvegardable {
    TLX_CLASS(TArchivageBase, TObjetInterfacable)
    TLX_INTERFACES(ISauvegardable)
public:
    explicit TArchivageBase(TTacheArchivageTlx* ATache);
    ~TArchivageBase() override;

    TObject* GetObjet() override { return this; }
    // The daily archive. Exceptions go to the event journal; AErreur reports a copy that failed.
    void Sauvegarder(ComPtr<IErreur>& AErreur) override;
    // At the opening of a base, when the settings ask for it; a folder set that does not exist
    // is asked before it is made (window mode).
    void ArchiverALOuverture();
    // True when the archive was written.
    bool ArchiverALaMiseEnService();
    // One archive now, named as the periodic ones, its missing folder asked as at an opening;
    // True when it was written.
    bool ArchiverMaintenant();

    // True when no archive of the open base carries today's date.
    bool AucuneArchiveDuJour();
    // Keeps the NombreMax newest archives of the same base as the new one (a bare name) in the
    // folder (by the dates of their names), deleting the others and the folder named like each.
    void DetruireAnciennesArchives(const TDossierCopies& ADossier, const String& ANouvelleArchive);
    const String& NomArchiveCourante() const { return FNomArchive; }

    // The extension is ".arch" (any letter case).
    static bool EstFichierArchive(const String& ANom);
    // The archive's name for the base file at this moment; False for a file not ending in ".tlx".
    static bool NomArchive(const String& ANomFichierBase, String& ANomArchive, bool AMiseEnService);
    // Splits an archive's name into the base part, the date and the 15-character suffix;
    // False when it is no archive name or its date does not exist.
    static bool AnalyserNomArchive(const String& AFichier, String& ABase, TDateTime& ADate, String& ASuffixe);

private:
    // The copy, the folder created when missing (with ADemanderCreation in window mode, once the
    // administrator agrees: no archive else); the error of a failed copy (nil else).
    ComPtr<IErreur> ArchiverLaBaseCourante(bool AMiseEnService, bool ADemanderCreation);
    // The same, a failure journaled under AEchec; True when written.
    bool ArchiverJournalise(bool AMiseEnService, bool ADemanderCreation, const String& AEchec);
    // The folder's archives of that base part.
    std::vector<TFichierEtDate> ArchivesDeBase(const TDossierCopies& ADossier, const String& ABase);

    TTacheArchivageTlx* FTache;
    String FNomArchive;
    // The last archive was not made: the administrator declined to make its folder.
    bool FCreationRefusee = false;
};

namespace archivage_messages {
inline constexpr const char16_t* SExtensionBase = u".tlx";
inline constexpr const char16_t* SExtensionArchive = u".arch";
inline constexpr const char16_t* SMiseEnService = u"-MS";
inline constexpr const char16_t* SNotification = u"PARCHIVAGETLX";
inline constexpr const char16_t* SCategorie = u"Archivage";
inline constexpr const char16_t* SNonParametre = u"Archivage automatique non paramétré";
inline constexpr const char16_t* STitreErreur = u"Problème lors de l'archivage automatique";
inline constexpr const char16_t* SExceptionExecution = u"Exception levée lors de l'archivage en cours d'exécution TLX";
inline constexpr const char16_t* SExceptionOuverture = u"Exception levée lors de l'archivage à l'ouverture d'une base TLX";
inline constexpr const char16_t* SExceptionMiseEnService =
    u"Exception levée lors de l'archivage au cours de la mise en service TLX";
inline constexpr const char16_t* SDestructionImpossible =
    u"Un problème est survenu lors de la destruction d'anciennes archives !";
inline constexpr const char16_t* SArchivageEnCours = u"Archivage en cours";
inline constexpr const char16_t* SCreerRepertoire =
    u"Le répertoire d'archivage \"%s\" n'existe pas. Voulez-vous que TLX le crée afin d'archiver la base ? ";
inline constexpr const char16_t* SCreationRefusee = u"Répertoire d'archivage non créé : la base n'est pas archivée";
} // namespace archivage_messages
