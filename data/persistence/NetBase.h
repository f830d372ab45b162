#pragma once
// The net base: a base file being read or written. It owns the net data blocks of one base of
// tables, knows the file's versions and writing product, its mode set and its names, and
// publishes its life through its own event manager.
//
// Mode set (0 to 17, in 128 bits): changing a flag tells every net table (DebuterEtat /
// TerminerEtat); EnvoiPartiel also switches partial sending of the file's blocks. Including
// or excluding a flag already in that state does nothing.
//
// Versions: the base version is the version of the file read (or of the program for a new
// base); the write version is the file's as it was on disk before any conversion. Setting the
// version rebuilds the blocks (InstancierNetDonnees) unless its first three numbers stay.
//
// Reading a file (LireBase):
//
//   version and product checked (VerifierVersionLue), SetVersion(file, True): the blocks of
//   the file's version; the file takes the name and is opened (OuvrirFichier); PreparerBaseXi
//   LireDonnees, on a memory copy of the locked file:
//      1 cNotifAvantOuverture, evt_AvantLectureDonnees, AvantLecture
//      2 loaded flag off, publisher suspended, LectureDonnees on
//      3 the file's LireTout: header, every data block, journal commands
//      4 initial articles of the tables not read; forbidden values
//      5 AvantCorrections (when offered), post-read converters
//                                         6 LectureDonnees off, evt_FinLectureDonnees
//      7 verifier installed               8 step 4, patchers, ApresCorrections, ApresLecture
//      9 end-of-read verification        10 loaded, publisher resumed, evt_ChargementBaseChange,
//                                            cNotifApresOuverture
//   SetVersion(program, False): the blocks of the current layouts; post-read controllers;
//   ApresLectureVersion, ApresChargement, evt_FinLectureBase
//
// Every step's result is gathered under "Erreur lecture base"; any failure reaches the caller
// as EExceptionAbandonLecture carrying the whole report, after the base was cleared. Writing
// gathers under "Erreur écriture base" and fails with EExceptionEcritureFichier.
//
// Made with TNetBase::Creer<T>(...): a C++ constructor cannot reach the overrides that the
// creation steps call.

#include "data/persistence/GestionnaireResultatVerrouillageFichier.h"
#include "data/persistence/NetDonnee.h"
#include "data/persistence/NetFormatter.h"
#include "data/persistence/PersonnalisationNetBase.h"
#include "data/xi/BaseXi.h"
#include "foundation/rtl/Set.h"
#include "host/Methode.h"

#include <map>
#include <memory>
#include <span>
#include <vector>

class TBinaryFormatterWithSize;
class TCompresseurZip;
class TDictionnaireConvertisseurs;
class TGestionnaireInvocateursMultiples;
class TLectureEcritureCommandesModifications;
class TNetBase;
class TNetXi;
class TVerificateurBase;
struct IFournisseurFluxLecture;

// Flags of the mode set (0 to 17, in 128 bits).
namespace etats_netbase {
inline constexpr int32_t CreationFichier = 2;       // open attempts create the file
inline constexpr int32_t Conversion = 3;            // the file is older than the program
inline constexpr int32_t EnvoiPartiel = 8;          // partial sending on every block
inline constexpr int32_t CopieTravail = 10;         // working copy of a save-as: open attempts create
inline constexpr int32_t LectureFlux = 11;          // read from a stream
inline constexpr int32_t SansEffetLectureFlux = 12; // cancels the effects of LectureFlux
inline constexpr int32_t SansIdentifiant = 13;      // the base identifier reads as empty
inline constexpr int32_t Ecriture = 14;             // open attempts lock
inline constexpr int32_t Chargee = 15;              // the base is loaded
inline constexpr int32_t EnregistrementSous = 16;   // a save-as of this base runs
inline constexpr int32_t SansReinitialisationControleur = 17; // the controller is kept after a write
} // namespace etats_netbase

using TypeModesNetBase = TSet<uint8_t, 0, 127>;
using TInitialiseurBase = TMethode<void(TNetBase*)>;

enum TypeEvenementNetBase : uint8_t {
    evt_NomBaseChange,
    evt_ChargementBaseChange,
    evt_AvantLectureDonnees,
    evt_FinLectureDonnees,
    evt_FinLectureBase,
    evt_FinLectureParametresUtilisateurs,
    evt_DebutEnregistrerSous,
    evt_FinEnregistrerSous,
    evt_AvantEcritureBase,
    evt_AvantFermetureBase,
    evt_DestructionBase
};
TLX_ENUM(TypeEvenementNetBase, evt_NomBaseChange, evt_ChargementBaseChange, evt_AvantLectureDonnees,
         evt_FinLectureDonnees, evt_FinLectureBase, evt_FinLectureParametresUtilisateurs,
         evt_DebutEnregistrerSous, evt_FinEnregistrerSous, evt_AvantEcritureBase, evt_AvantFermetureBase,
         evt_DestructionBase)

// The events of a base, raised through its own event manager.
struct TEvenementNetBase {
    using Signature = void(TNetBase*, TypeEvenementNetBase);
};

enum TypeOperationOuverture : uint8_t {
    cNotifAvantOuverture,
    cNotifApresOuverture,
    cNotifAvantFermeture,
    cNotifApresFermeture
};
TLX_ENUM(TypeOperationOuverture, cNotifAvantOuverture, cNotifApresOuverture, cNotifAvantFermeture,
         cNotifApresFermeture)

// The opening and closing of a base of tables, raised through the application's manager.
struct TNotifOpenCloseBaseXi {
    using Signature = void(TBaseXi*, TypeOperationOuverture);
};

struct IBaseDeDonnees : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{1BACC77D-01BF-4F8F-9AB9-72C21E996D57}");
    virtual bool AvecNumeroOuTransaction() = 0;
    virtual bool AvecGestionnaireTransactions() = 0;
    // True for one caller until the next flush.
    virtual bool ReserverFlush() = 0;
    virtual void Flush() = 0;
};

struct IControleBase : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{1CD102C6-5150-4AA3-910F-4811F606704D}");
    virtual bool GetJournalActif() = 0;
    virtual void SetJournalActif(bool AValeur) = 0;
    virtual bool GetCommandesActives() = 0;
    virtual void SetCommandesActives(bool AValeur) = 0;
};

// The running program's version, answered by the application information of the server runtime.
struct IVersionApplication : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{81240D56-D65E-43A7-B579-528B1EFC3DDC}");
    virtual void GetVersion(TypeVersion& AVersion) = 0;
};

// Where a save-as writes: a file the user picks from a folder, or a file imposed.
struct TInfosFichierEnregistrerSous {
    bool FChoixUtilisateur = true;
    String FInitialDir;
    String FNomFichierControle;

    void InitChoixImpose(const String& ANom) {
        FChoixUtilisateur = false;
        FInitialDir.clear();
        FNomFichierControle = ANom;
    }
    void InitChoixUtilisateur(const String& ARepertoire) {
        FChoixUtilisateur = true;
        FInitialDir = ARepertoire;
        FNomFichierControle.clear();
    }
};

// Which companion files follow a base copied under another name.
struct TypeOptionsFichiersAnnexes {
    std::vector<String> Extensions;
    bool AvecFichiersUtilisateurs = false;
    bool SaufListees = false; // every extension but the listed ones
};

class TNetBase : public TObjetInterfacable,
                 public virtual IInfosNetBase,
                 public virtual INetDonneesParNom,
                 public virtual IBaseDeDonnees,
                 public virtual IControleBase {
public:
    using TDescripteur = TClassInfoAvec<TNetBase, int32_t, TGestionnaireInvocateursMultiples*,
                                        IPersonnalisationNetBase*, TypeModesNetBase, TBaseXi*>;
    TLX_CLASS(TNetBase, TObjetInterfacable)
    TLX_INTERFACES(IInfosNetBase, INetDonneesParNom, IBaseDeDonnees, IControleBase)
public:
    static constexpr const char16_t* SNomContexte = u"NetBase";

    // Constructs the base, then runs the creation steps.
    template <class T, class... A>
    static std::unique_ptr<T> Creer(A&&... AArgs) {
        std::unique_ptr<T> base(new T(std::forward<A>(AArgs)...));
        base->Initialiser();
        return base;
    }

    // Not counted. The invoker manager (the application's, optional), the customisation and
    // the base of tables are not owned. Call Initialiser next (Creer does).
    TNetBase(int32_t ANumeroBase, TGestionnaireInvocateursMultiples* AInvocateurs,
             IPersonnalisationNetBase* APersonnalisation, TypeModesNetBase AModes, TBaseXi* ABaseXi);
    ~TNetBase() override;
    // Frees what the base holds and raises evt_DestructionBase while the base is whole.
    void BeforeDestruction() override;

    // The creation steps, once: event manager, customisation, formats, base of tables, context,
    // file, command reader-writer, modification controller.
    void Initialiser();

    // Whether the base runs in this process: a request addressed to it then runs here.
    virtual bool EstLocale() const { return true; }

    // The virtual operations, in their order.
    virtual bool EstChargee();
    virtual void SetBaseXi(TBaseXi* ABaseXi);
    virtual void AvantLecture(ComPtr<IResultat>& AResultat);
    virtual void ApresLecture(IProgression* AProgression, ComPtr<IResultat>& AResultat);
    virtual void ApresChargement() {}
    virtual void ApresEnregistrerSous(const String& AAncienNom, IProgression* AProgression);
    // The product's base declares its net classes here (DeclarerNetClasse); this one calls
    // InstancierNetDonneesComplementaires.
    virtual void InstancierNetDonnees();
    virtual void InstancierNetDonneesComplementaires() {}
    // The writing product; the file takes the other's name when it differs.
    virtual void CopierDepuis(TNetBase* ABase);
    // AEtape: evt_FinLectureBase after a read, evt_AvantEcritureBase before a write.
    virtual void TraiterEtape(int32_t AEtape, ComPtr<IResultat>& AResultat);
    // 1 accepted, -1 refused (AResultat set), 0 undecided. Here: refused with "Lecture de base
    // ultérieure impossible" when the code is 1 and the file's version, cut to three numbers,
    // is above the program's; undecided otherwise.
    virtual int32_t VerifierVersionLue(IListeNetFormatterClass* AClasses, int32_t ACode,
                                       ComPtr<IResultat>& AResultat, TypeProduitVeltrane AProduit,
                                       const TypeVersion& AVersion, TClasseNetFormatter AClasse);
    // Tries the modes in order, each with the open operation the mode set chooses; True when one
    // is held. The last failure's result is kept (ResultatOuverture).
    virtual bool OuvrirFichier(const TModesOuvertureFichier& AModes, IEcouteurModeOuverture* AEcouteur);
    virtual void GetExtensionsAConserver(std::vector<String>& AExtensions);
    virtual bool AvecParametresUtilisateurs(bool AEcriture);
    virtual bool AvecControleFinLecture();
    // False and an empty name here: no one to ask.
    virtual bool ChoisirFichier(const String& ARepertoireInitial, String& ANom);
    // A new base in memory: AInitialiseur fills it. With ACharge the base counts as loaded.
    virtual void InitialiserBaseVide(TInitialiseurBase AInitialiseur, bool ACharge);
    // Creates the file, writes the new base, reads it back and writes it once more.
    virtual void CreerFichier(const String& ANom, const TModesOuvertureFichier& AModes,
                              IProgression* AProgression);
    // Reads the data of the file the provider lends; every failure raises
    // EExceptionAbandonLecture carrying the report (EExceptionLectureCommandesSurConversion
    // passes unchanged). AResultat: what was reported without failing.
    virtual void LireDonnees(IFournisseurFluxLecture* AFournisseur, IProgression* AProgression,
                             ComPtr<IResultat>& AResultat);
    virtual bool AvantLectureDonnees() { return true; }
    virtual bool ApresLectureVersion(const TypeVersion& AVersion, IProgression* AProgression);
    // Saves the user parameters when enabled, closes the file and clears the base.
    virtual void Fermer(bool ASauverParametresUtilisateurs);
    // ASource: the base whose working copy this is, nil to write the base itself. Raises
    // EExceptionEcritureFichier carrying the report when the write fails.
    virtual void Ecrire(TNetBase* ASource, IProgression* AProgression, ComPtr<IResultat>& AResultat);
    // When the file allows it, deletes every file named like the base with any extension.
    virtual bool SupprimerFichiersHomonymes();
    virtual void ApresEchecLecture() {}
    virtual void GetVersionProgramme(TypeVersion& AVersion);
    // The net table of the class, or nil: the table then lives in memory only.
    virtual TNetXi* DeclarerNetClasse(TClasseNetXi AClasseNet, TClass AClasseXi,
                                      const std::vector<uint8_t>& ANumerosVersion, const String& ANom);
    // Empties the base of tables and runs its own reset, with its publisher suspended; the
    // customisation completes it.
    virtual void PreparerBaseXi();
    virtual void Vider();
    virtual void LireParametresUtilisateurs(IFormatter* AFormateur, IProgression* AProgression);
    virtual void SauverCourants();
    // Each table's current article comes back AProfondeur saves down (at least one).
    virtual void RestaurerCourants(int32_t AProfondeur);
    virtual String NomFichierParametresUtilisateur(uint8_t A, uint32_t B, uint8_t C);
    virtual String NomFichierImport(uint8_t A, uint32_t B, uint8_t C);
    virtual void ApresLectureParametres(ComPtr<IResultat>& AResultat);
    virtual void EcrireParametresUtilisateurs(IFormatter* AFormateur, ComPtr<IResultat>& AResultat);
    virtual void ApresParametresUtilisateurs(ComPtr<IResultat>& AResultat);
    // The name made absolute. With ANomSeulement the base only keeps it; otherwise the file is
    // renamed (False, the old name kept, when refused). evt_NomBaseChange when the name changed.
    virtual bool SetNomFichier(const String& ANom, bool ANomSeulement);

    // IBaseDeDonnees.
    bool AvecNumeroOuTransaction() override { return FNumeroBase != 0; }
    bool AvecGestionnaireTransactions() override { return false; }
    bool ReserverFlush() override;
    // A refused flush is journalled, clears the base and raises EExceptionArretServeurNecessaire.
    void Flush() override;

    // IControleBase.
    bool GetJournalActif() override { return FJournalActif; }
    void SetJournalActif(bool AValeur) override { FJournalActif = AValeur; }
    bool GetCommandesActives() override { return FCommandesActives; }
    void SetCommandesActives(bool AValeur) override;

    // IInfosNetBase.
    TypeVersion GetVersionEcriture() override { return FVersionEcriture; }
    TypeVersion GetVersion() override { return FVersion; }
    TypeVersion GetVersionProgramme() override;
    uint32_t GetModes() override;
    int32_t GetNumeroBase() override { return FNumeroBase; }
    bool GetCreerArticlesInitiaux() override;

    // The name is translated first (translator of the file read, with the write version).
    TCustomNetDonnee* GetNetDonneeParNom(const String& ANom) override;
    TNetXi* GetNetTableParNom(const String& ANom);
    TNetXi* GetNetTableParNum(int32_t AIndex) const { return FTables.at(size_t(AIndex)); }
    int32_t NombreNetTables() const { return int32_t(FTables.size()); }
    // The base owns the block, registers it under its name and with its file.
    void AjouterNetDonnee(TCustomNetDonnee* ANetDonnee);
    // Moves whenever a block is registered or every block forgotten: a block found by its name
    // while no translator is set stays the answer for that name until it moves.
    uint64_t GenerationNetDonnees() const { return FGenerationNetDonnees; }
    bool TraduitNomsNetDonnees() const { return FTranslateur != nullptr; }

    // The file read cannot take the journal of the base as read: it is older than the program
    // (converted in memory; a journal is never replayed onto an older file), or a repair made
    // while it was read changed what the commands appended from then on name (persistent idents
    // renumbered). Whoever puts the base in service saves it whole before appending to it.
    // Cleared by each read and each save.
    void DemanderEnregistrementEntier() { FEnregistrementEntierDemande = true; }
    bool EnregistrementEntierDemande() const { return FEnregistrementEntierDemande; }

    // Reads a whole file. Every failure but the version check (EExceptionNet) reaches the
    // caller as EExceptionAbandonLecture carrying the report, the base cleared. AResultat:
    // what the read reported without failing.
    void LireBase(const String& ANom, const TModesOuvertureFichier& AModes, IProgression* AProgression,
                  ComPtr<IResultat>& AResultat);
    // Reads a base sent as one size-prefixed stream, then the user parameters when given.
    void LireBaseDepuisStream(TBinaryFormatterWithSize* AFormateur, IFormatter* AFormateurParametres,
                              IProgression* AProgression, ComPtr<IResultat>& AResultat);
    // Only the header and parameters of a file; False when anything fails.
    bool LireParametresFichier(const String& ANom);
    // "Enregistrement base en cours", Ecrire, then the user parameters when enabled.
    void Enregistrer(IProgression* AProgression, ComPtr<IResultat>& AResultat);
    // A copy of the base under ACible; nil on success, otherwise the failure's message.
    void EnregistrerUneCopieSous(const String& ACible, ComPtr<IResultat>& AResultat, bool ASupprimerHomonymes,
                                 const TypeOptionsFichiersAnnexes& AAnnexes);
    // Saves the base under another name, which it takes with its companion files. A target
    // refused by the user raises EExceptionAbandonUtilisateur.
    void EnregistrerSous(const TModesOuvertureFichier& AModes, IProgression* AProgression,
                         ComPtr<IResultat>& AResultat, IEcouteurModeOuverture* AEcouteur,
                         const TInfosFichierEnregistrerSous* AInfos);
    // Adds the base to the zip compressor: its own file (through the file object), then the
    // files of its folder named like it, but not itself: with AExclusion those whose extension
    // is not in AExtensions, without it only those (extensions without case); with
    // ARepertoire the files of its companion folder's "UTILISATEURS" as well. True when every
    // addition succeeded; a failure raises EExceptionNet carrying its message.
    bool AjouterAuZip(TCompresseurZip* ACompresseur, std::span<const String> AExtensions, bool AExclusion,
                      bool ARepertoire);
    // The same for a base file that is not open.
    static bool AjouterFichierBaseAuZip(const String& ANomFichier, TCompresseurZip* ACompresseur,
                                        std::span<const String> AExtensions, bool ARepertoire,
                                        bool AExclusion);
    // A base of the same class over the same base of tables, holding SansPersistance only: it
    // writes the base elsewhere. Its source is this base.
    std::unique_ptr<TNetBase> CreerCopieDeTravail();

    // The mode set. Changing a flag tells every net table; EnvoiPartiel also switches partial
    // sending of the file's blocks.
    void InclureEtat(int32_t AEtat);
    void ExclureEtat(int32_t AEtat);
    bool EtatInclus(int32_t AEtat) const { return FModes.Contains(uint8_t(AEtat)); }
    const TypeModesNetBase& Modes() const { return FModes; }

    // The version read (ALecture, also the write version) or taken; see the header of the .cpp.
    void SetVersion(const TypeVersion& AVersion, bool ALecture);
    void SetVersionEcriture(const TypeVersion& AVersion) { FVersionEcriture = AVersion; }

    // Empty when SansIdentifiant is included.
    String GetIdentifiantBase() const;
    void RenouvelerIdentifiantBase();
    // The identifier read from a file's header.
    void SetIdentifiantBase(const String& AIdentifiant) { FIdentifiantBase = AIdentifiant; }

    void InstallerVerificateur(TVerificateurBase* AVerificateur);
    TVerificateurBase* Verificateur() const { return FVerificateur.get(); }

    void AjouterControleursPostLecture(std::vector<ComPtr<IControleurPostLecture>> AControleurs) {
        FControleursPostLecture = std::move(AControleurs);
    }
    void AjouterControleursPreEcriture(std::vector<ComPtr<IControleurPreEcriture>> AControleurs) {
        FControleursPreEcriture = std::move(AControleurs);
    }
    void SetEcouteurModeOuverture(IEcouteurModeOuverture* AEcouteur) { FEcouteurModeOuverture = AEcouteur; }
    // The handler of lock results (none: a failed open raises the open's own error); a
    // working copy of the base gets the same.
    void SetGestionnaireVerrouillage(TCustomGestionnaireResultatVerrouillageFichier* AGestionnaire) {
        FGestionnaireVerrouillage = AGestionnaire;
    }
    TCustomGestionnaireResultatVerrouillageFichier* GestionnaireVerrouillage() const {
        return FGestionnaireVerrouillage.get();
    }
    // What compacts a file whose journal only an older version can replay; nil for none.
    void SetCompactage(ICompactageNetBase* ACompactage) { FCompactage = ACompactage; }
    ICompactageNetBase* Compactage() const { return FCompactage.get(); }
    void SetEcouteurCommandes(IEcouteurCommandes* AEcouteur) { FEcouteurCommandes = AEcouteur; }
    void SetTranslateur(INetTranslateurNomNetDonnee* ATranslateur) { FTranslateur = ATranslateur; }

    // The service proxies: the own list, a replacement, and the effective list handed to the
    // base of tables (the own one while clients are simulated).
    void SetListeServicesPropre(IListeServicesInvocables* AListe);
    void SetListeServicesRemplacement(IListeServicesInvocables* AListe);
    void DebuterSimulationClient();
    void TerminerSimulationClient();
    IListeServicesInvocables* ListeServices() const { return FListeServices; }
    IListeServicesInvocables* ListeServicesPropre() const { return FListeServicesPropre.get(); }

    // False when the file cannot be reopened.
    bool Reouvrir(bool AFlag);
    // Raises EExceptionEcritureFichier when asked to reopen first and that fails.
    void EcrireDansFormatterTaille(TBinaryFormatterWithSize* AFormateur, bool AReouvrir);

    int32_t NumeroBase() const { return FNumeroBase; }
    TBaseXi* BaseXi() const { return FBaseXi; }
    IFichierNetBase* Fichier() const { return FFichier.get(); }
    IPersonnalisationNetBase* Personnalisation() const { return FPersonnalisation.get(); }
    IListeNetFormatterClass* ListeNetFormatterClass() const { return FListeFormatterClass.get(); }
    IContexteSerialisation* Contexte() const { return FContexte.get(); }
    IControleurModifications* ControleurModifications() const { return FControleurModifications.get(); }
    // The changes made through its blocks so far (rows through their persistence handler,
    // settings), but for those of a file being read (its journal replayed): two counts that
    // differ tell that the base changed between them.
    uint64_t NombreModifications() const { return FNombreModifications; }
    void CompterModification() { ++FNombreModifications; }
    TLectureEcritureCommandesModifications* LectureEcritureCommandes() const {
        return FLectureEcritureCommandes.get();
    }
    TGestionnaireInvocateursMultiples* GestionnaireEvenements() const { return FEvenements.get(); }
    TGestionnaireInvocateursMultiples* Invocateurs() const { return FInvocateurs; }
    TDictionnaireConvertisseurs* DictionnaireConvertisseurs() const { return FConvertisseurs.get(); }
    TNetBase* Source() const { return FSource; }
    TModeOuvertureFichier ModeOuverture() const { return FModeOuverture; }
    TypeProduitVeltrane ProduitEcriture() const { return FProduitEcriture; }
    void SetProduitEcriture(TypeProduitVeltrane AProduit) { FProduitEcriture = AProduit; }
    const String& NomFichier() const { return FNomFichier; }
    const String& NomAffichage() const { return FNomAffichage; }
    void SetNomAffichage(const String& ANom) { FNomAffichage = ANom; }
    IResultat* ResultatOuverture() const { return FResultatOuverture.get(); }

    // Raises the event to every subscriber of the event manager.
    void Declencher(TypeEvenementNetBase AEvenement);

    // Objects attached to the base by the layers above, one per class, owned by the base and
    // freed when it goes (after evt_DestructionBase, while its event manager still exists), the
    // last attached first. An object of a class already attached replaces the former one.
    void AttacherObjet(std::unique_ptr<TObject> AObjet);
    // The object of exactly that class, or nil.
    TObject* ObjetAttache(TClass AClasse) const;

protected:
    // Notifies the opening or closing of the base of tables through the application's manager.
    void NotifierBaseXi(TypeOperationOuverture AOperation);
    // cNotifAvantFermeture, evt_AvantFermetureBase, Vider, cNotifApresFermeture.
    void ViderBase();
    // Forgets every block (their tables lose their persistence handler).
    void OublierNetDonnees();
    void MettreAJourServices();

    int32_t FCompteurSimulationClient = 0;

private:
    void OublierConvertisseurs();
    // The version and product of the file, checked; raises EExceptionNet with the refusal.
    void VerifierFichierLu(const String& ANom, TypeProduitVeltrane& AProduit, TypeVersion& AVersion);
    void DemarrerProgressionLecture(IProgression* AProgression);
    // An EExceptionAbandonLecture raised by a controller takes the report as its result.
    void ControlerPostLecture(IResultat* ARapport);
    // Opens with the modes and tells the lock-result handler, or raises
    // EExceptionVerrouillageFichier: the handler's error, else the last open's.
    static void OuvrirOuEchouer(TNetBase* ABase, const TModesOuvertureFichier& AModes,
                                IEcouteurModeOuverture* AEcouteur);
    TModesOuvertureFichier ModesOuParDefaut(const TModesOuvertureFichier& AModes);
    void SuspendrePublisher(bool ASuspendre);

    int32_t FNumeroBase;
    TGestionnaireInvocateursMultiples* FInvocateurs;
    std::unique_ptr<TGestionnaireInvocateursMultiples> FEvenements;
    std::unique_ptr<TVerificateurBase> FVerificateur;
    ComPtr<IControleurModifications> FControleurModifications;
    uint64_t FNombreModifications = 0;
    ComPtr<IFichierNetBase> FFichier;
    bool FJournalActif = false;
    bool FCommandesActives = false;
    bool FEnregistrementEntierDemande = false;
    ComPtr<IEcouteurModeOuverture> FEcouteurModeOuverture;
    ComPtr<TCustomGestionnaireResultatVerrouillageFichier> FGestionnaireVerrouillage;
    ComPtr<ICompactageNetBase> FCompactage;
    ComPtr<IEcouteurCommandes> FEcouteurCommandes;
    ComPtr<IContexteSerialisation> FContexte;
    std::unique_ptr<TLectureEcritureCommandesModifications> FLectureEcritureCommandes;
    TypeModesNetBase FModes;
    String FIdentifiantBase;
    ComPtr<INetTranslateurNomNetDonnee> FTranslateur;
    std::unique_ptr<TDictionnaireConvertisseurs> FConvertisseurs;
    TNetBase* FSource = nullptr;
    std::vector<ComPtr<IControleurPostLecture>> FControleursPostLecture;
    std::vector<ComPtr<IControleurPreEcriture>> FControleursPreEcriture;
    TBaseXi* FBaseXi = nullptr;
    ComPtr<IPersonnalisationNetBase> FPersonnalisation;
    // The customisation given at creation, kept for the working copies.
    ComPtr<IPersonnalisationNetBase> FPersonnalisationCreation;
    ComPtr<IListeNetFormatterClass> FListeFormatterClass;
    TModeOuvertureFichier FModeOuverture = 0;
    ComPtr<IListeServicesInvocables> FListeServicesPropre;
    ComPtr<IListeServicesInvocables> FListeServicesRemplacement;
    IListeServicesInvocables* FListeServices = nullptr;
    TypeVersion FVersion;
    TypeVersion FVersionEcriture;
    TypeProduitVeltrane FProduitEcriture = PVQ_NONASSIGNE;
    String FNomFichier;
    String FNomAffichage;
    std::vector<std::unique_ptr<TCustomNetDonnee>> FNetDonneesPossedees; // registration order
    std::map<String, TCustomNetDonnee*> FNetDonnees;
    uint64_t FGenerationNetDonnees = 0;
    std::vector<TNetXi*> FTables;
    bool FFlushReserve = false;
    bool FPublisherSuspendu = false;
    bool FInitialise = false;
    ComPtr<IResultat> FResultatOuverture;
    std::vector<std::unique_ptr<TObject>> FObjetsAttaches; // in the order attached
};

namespace netbase_messages {
inline constexpr const char16_t* SErreurLectureBase = u"Erreur lecture base";
inline constexpr const char16_t* SErreurEcritureBase = u"Erreur écriture base";
inline constexpr const char16_t* SPatchsCorrectifs = u"PATCHS CORRECTIFS";
inline constexpr const char16_t* SErreursLireBaseDepuisStream = u"Erreurs LireBaseDepuisStream";
inline constexpr const char16_t* SLectureUlterieureImpossible = u"Lecture de base ultérieure impossible";
inline constexpr const char16_t* SFichierInexistant = u"Le fichier n'existe pas !";
inline constexpr const char16_t* SFichierUtilise = u"Le fichier est utilisé par un autre processus";
inline constexpr const char16_t* SFichierInvalide = u"Fichier invalide";
inline constexpr const char16_t* SConversionBase = u"Conversion de la base de %s en %s";
inline constexpr const char16_t* SLectureBase = u"Lecture de la base %s";
inline constexpr const char16_t* SCreationBase = u"Création de la base %s";
inline constexpr const char16_t* SEnregistrementBase = u"Enregistrement base en cours";
inline constexpr const char16_t* SSourceJournal = u"Base";
inline constexpr const char16_t* STitreFlush = u"Flush en erreur";
inline constexpr const char16_t* SFermetureSurFlush = u"Erreur écriture fichier : fermeture base";
inline constexpr const char16_t* SErreurFlush = u"Erreur écriture fichier : Flush";
inline constexpr const char16_t* SCopieMemeFichier =
    u"Appel EnregistrerUneCopieSous avec même fichier que la base source";
inline constexpr const char16_t* SSuppressionHomonymes =
    u"Impossible de supprimer les fichiers de meme nom avant écriture";
inline constexpr const char16_t* SNomBaseControle =
    u"Le nom de base \"%s\" contient un caractère de contrôle (U+%s) : il est refusé. Choisissez un nom sans "
    u"saut de ligne ni caractère de contrôle.";
} // namespace netbase_messages

// A base file's name (its folders included) that holds a control character (a line break
// among them, U+2028 and U+2029 too), U+FFFE, U+FFFF or half of a surrogate pair is refused
// wherever a base is read, created or written under it (LireBase, CreerFichier, EnregistrerSous,
// EnregistrerUneCopieSous raise or report it): such a name would reach the settings file, the
// journals' lines and the identity cards. The refusal's text, the name shown with '?' for those
// characters; empty for a name that may be used.
String MotifNomBaseRefuse(const String& ANomFichier);
