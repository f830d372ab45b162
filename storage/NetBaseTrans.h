#pragma once
// Network transactions: every change of a loaded base runs in a transaction opened on its net
// base, which is the transaction manager of its base of tables. A transaction opens one level
// on every table and transactional singleton, collects the serialised commands of the changes
// made meanwhile, and commits or rolls back. An inner transaction hands its commands to its
// parent; the outermost commit hands them to CommitCommandes, which appends them to the base
// file's journal, forces them to disk and only then gives the same bytes to the broadcast:
//
//     ComPtr<ITransactionBase> t;
//     baseXi->DebuterTransaction(false, t);       // reaches TNetBaseTrans::CreerTransaction
//     ... changes in tables ...                   // each one a command, serialised at once
//     t->Valider();                               // outermost: journal, fdatasync, broadcast
//
// A journal that cannot be written, even after one reopening of the file, raises
// EExceptionArretServeurNecessaire: the in-memory change stays, nothing was acknowledged.

#include "data/persistence/NetBase.h"
#include "data/xi/SetupBaseXi.h"
#include "storage/NetParametresBase.h"
#include "data/xi/TransactionBase.h"

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <vector>

class TCommandeModification;
struct IModeCommit;

enum TypeEvenementTransaction : uint8_t { evtTransactionDebut, evtTransactionCommit, evtTransactionRollback };
TLX_ENUM(TypeEvenementTransaction, evtTransactionDebut, evtTransactionCommit, evtTransactionRollback)

// Published through the net base's manager of multicast invokers.
struct TEvenementTransaction {
    using Signature = void(ITransactionBase*, TypeEvenementTransaction);
};

// Where committed commands go to the clients: the transport's network notifier fills it.
struct INotifiantCommandes : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{0E6B2D8C-5A41-4F3B-9D27-7C1E84A3B6F0}");
    // Sends, asynchronously, the commands whose actions hold ACS_DiffusionClient.
    virtual void NotifierCommandes(std::span<const TypeCommandeSerialisee> ACommandes) = 0;
};

struct INetBaseTrans : virtual IBaseTrans {
    static constexpr TGUID IID = TGUID::Parse("{4BED4A90-2294-434F-B03A-3D1026A57E8B}");
    virtual void DebuterSimulation() = 0;
    virtual void TerminerSimulation() = 0;
    virtual void CommitCommandes(std::span<const TypeCommandeSerialisee> ACommandes, bool ARetenter,
                                 bool AForcer) = 0;
};

// One transaction level: nesting, table levels, rollback participants.
class TTransactionBaseMemoire : public TObjetInterfacable, public virtual ITransactionBase {
    TLX_CLASS(TTransactionBaseMemoire, TObjetInterfacable)
    TLX_INTERFACES(ITransactionBase)
public:
    // Reference-counted. Becomes the base's current transaction, nested under the former one.
    TTransactionBaseMemoire(IBaseTrans* ABase, bool ASimulation, TBaseXi* ABaseXi);
    ~TTransactionBaseMemoire() override;

    int32_t GetNiveau() override { return FNiveau; }
    void Annuler() override;
    void Valider() override;
    void CreerTransaction(ComPtr<ITransactionBase>& ATransaction) override;
    void AjouterInfosSupplementaires(std::span<TInfosTransactionSupplementaire* const> AInfos) override;
    // A record declared here is made when first asked for by name (GetInfosSupplementaire),
    // then kept as one added: for the kinds that begin empty and note what the level changes,
    // which most levels never ask for. ANom outlives the level (a constant of the record's
    // class); AContexte is handed to AFabrique.
    using TFabriqueInfos = TInfosTransactionSupplementaire* (*)(void* AContexte);
    void DeclarerInfosAuBesoin(StringView ANom, TFabriqueInfos AFabrique, void* AContexte);
    TInfosTransactionSupplementaire* GetInfosSupplementaire(StringView ANom) override;
    void GetParent(ComPtr<ITransactionBase>& AParent) override { AParent = FParent; }
    bool EstSimulation() override { return FSimulation; }

protected:
    // The virtual operations, in their order.
    virtual void RollbackNiveau();
    virtual void CommitNiveau();
    virtual void TerminerNiveau();

    IBaseTrans* Base() const { return FBase.get(); }

private:
    // Rolls back what was left open inside this transaction and this one, then raises
    // "GestionOubliFinTransaction", unless this transaction is the current one.
    void VerifierFinTransaction();
    void Publier(TypeEvenementTransaction AEvenement);

    int32_t FNiveau = 0;
    ComPtr<IBaseTrans> FBase;
    ComPtr<ITransactionBase> FParent;
    TypeTransactionBaseXi FTables;
    std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> FInfos;
    struct TInfosAuBesoin {
        StringView Nom;
        TFabriqueInfos Fabrique = nullptr;
        void* Contexte = nullptr;
    };
    std::array<TInfosAuBesoin, 2> FAuBesoin; // the records declared, not made yet
    size_t FNombreAuBesoin = 0;
    bool FSimulation = false;
    bool FTerminee = false;
};

class TNetTransaction : public TTransactionBaseMemoire, public virtual ITransactionNetBase {
    TLX_CLASS(TNetTransaction, TTransactionBaseMemoire)
    TLX_INTERFACES(ITransactionNetBase)
public:
    TNetTransaction(INetBaseTrans* ABase, bool ASimulation, TBaseXi* ABaseXi);
    ~TNetTransaction() override;

    void AjouterCommandes(std::span<const TypeCommandeSerialisee> ACommandes) override;
    // The same, the commands' bytes moved instead of copied (an inner level's commit, a command
    // just serialised); ACommandes is left empty.
    void PrendreCommandes(std::vector<TypeCommandeSerialisee>& ACommandes);
    void PrendreCommande(TypeCommandeSerialisee&& ACommande);
    const std::vector<TypeCommandeSerialisee>& Commandes() const { return FCommandes; }

protected:
    void RollbackNiveau() override;
    void CommitNiveau() override;
    void TerminerNiveau() override;

private:
    INetBaseTrans* FNetBase;
    std::vector<TypeCommandeSerialisee> FCommandes;
};

// The net base of shared bases: the transaction manager of its base of tables, until it goes.
class TNetBaseTrans : public TNetBase, public virtual INetBaseTrans, public virtual IGestionNetModifParametreBase {
    TLX_CLASS(TNetBaseTrans, TNetBase)
    TLX_INTERFACES(INetBaseTrans, IBaseTrans, IGestionNetModifParametreBase)
public:
    using TNetBase::TNetBase;
    ~TNetBaseTrans() override;
    // Its base of tables is left without a transaction manager.
    void BeforeDestruction() override;

    // IBaseTrans. A transaction asked on a base of tables bound to another list of services
    // than the base's own (a client's copy) is a simulation; the developer option
    // netbase.boitechecktransactionclient then shows an error through the simple-message
    // handler. A base with a datum "PARAMBASE" gives every new transaction the rollback of its
    // settings.
    void CreerTransaction(bool ASimulation, ComPtr<ITransactionBase>& ATransaction) override;
    void GetTransactionCourante(ComPtr<ITransactionNetBase>& ATransaction) override {
        ATransaction = FTransactionCourante;
    }
    void SetTransactionCourante(ITransactionBase* ATransaction) override;
    bool EstEnSimulation() override;
    TGestionnaireInvocateursMultiples* GetGestionnaireInvocateurs() override { return GestionnaireEvenements(); }

    // INetBaseTrans.
    void DebuterSimulation() override { DebuterSimulationClient(); }
    void TerminerSimulation() override { TerminerSimulationClient(); }
    // Appends the commands to the journal and forces them to disk (when forced or the journal
    // is active), then hands them to the broadcast (journal active). A failed write or sync is
    // journalled ("Anomalie"); with ARetenter the file is reopened and the commands written
    // once more; any failure left raises EExceptionArretServeurNecessaire. With ARetenter and a
    // scope of deferred sync open on the thread, the wait for the disk is started and left owed
    // until the thread's next bytes leave (foundation/objects/SynchronisationDifferee.h); its
    // failures are then handled, and raised, there. Appends owed so far stay owed: one wait, one
    // sync covers them all (written again with the next if a failure reopens the file).
    void CommitCommandes(std::span<const TypeCommandeSerialisee> ACommandes, bool ARetenter,
                         bool AForcer) override;

    // Whether changes produce commands now: not in simulation, not when the application's
    // commit mode is not local, not while the file is read; only when the base is loaded.
    virtual bool ProduireCommandes();
    // Serialises the command (the caller keeps it) and gives it to the current transaction,
    // or commits it at once when there is none.
    void AjouterCommande(TCommandeModification* ACommande, bool AForcer);
    void CreerTransactionSimulation(ComPtr<ITransactionBase>& ATransaction) { CreerTransaction(true, ATransaction); }
    // The records a new level of this base declares (DeclarerInfosAuBesoin), called by
    // CreerTransaction: here the settings' backups when the base has its settings.
    virtual void DeclarerInfosNiveau(TTransactionBaseMemoire& ANiveau);
    // The broadcast of committed commands (the transport's notifier; none: nothing is sent).
    void SetNotifiant(INotifiantCommandes* ANotifiant) { FNotifiant = ANotifiant; }

    // IGestionNetModifParametreBase: a parameter command on "PARAMBASE" when the base tracks
    // commands and produces them now, and its journal is active or AForcer.
    void NotifierModificationParametreBase(const String& ATag, uint32_t AIndex,
                                           std::span<const ComPtr<ICustomParametre>> AParametres,
                                           bool AForcer) override;

    void SetBaseXi(TBaseXi* ABaseXi) override;
    bool AvecGestionnaireTransactions() override { return true; }
    // Rolls back the open transactions first.
    void Flush() override;

    // The full save the administrator asks for: a base file on a drive that is not ready (a
    // network share gone, a removed medium) raises EExceptionEcritureDisqueNonPret with the
    // drive's message, nothing written; otherwise the whole base is written.
    using TNetBase::Enregistrer;
    void Enregistrer(ComPtr<IResultat>& AResultat);

private:
    // The settings block every transaction takes a rollback of, null when none. Looked up by
    // name (a string made, a map searched and a cast, about 600 instructions) only when the
    // registered blocks moved since the last look-up, or under a name translator.
    TNetDonneeParametresBase* ParametresBase();
    // AEcrire writes the commands to the journal (or only waits for them) in the file given;
    // its failures handled as CommitCommandes says, the second call told it is not the first.
    void EcrireJournal(std::span<const TypeCommandeSerialisee> ACommandes, bool ARetenter,
                       const std::function<void(IFichierNetBase*, bool)>& AEcrire);
    // The wait a commit left owed (SynchronisationDifferee.h): its commands on disk, or, once
    // the file reopened, written again; raises as CommitCommandes.
    void AttendreCommandesDues();
    // The application's commit mode, null when none is registered (or off the main thread).
    IModeCommit* ModeCommit();

    ComPtr<INotifiantCommandes> FNotifiant;
    // The appends owed, in their order: kept for a write again after a failure.
    std::vector<TypeCommandeSerialisee> FCommandesDues;
    ComPtr<ITransactionNetBase> FTransactionCourante;
    // The same as a net transaction, looked up at the first command it takes (most levels take
    // none): the later ones join it without a cast.
    TNetTransaction* FTransactionCouranteNet = nullptr;
    bool FTransactionCouranteNetConnue = false;
    TNetDonneeParametresBase* FParametresBase = nullptr;
    uint64_t FGenerationParametresBase = UINT64_MAX;
    IModeCommit* FModeCommit = nullptr; // held by the locator while registered
    uint64_t FGenerationModeCommit = 0; // never a generation
};

namespace netbase_trans_messages {
inline constexpr const char16_t* SOubliFinTransaction = u"GestionOubliFinTransaction";
inline constexpr const char16_t* SEcritureCommande = u"EExceptionEcritureCommande";
inline constexpr const char16_t* SErreurEcritureArticle = u"Erreur écriture article mode client/serveur";
inline constexpr const char16_t* SReconnexionEchec = u"TentativeReconnexion en échec";
inline constexpr const char16_t* SExceptionInattendue = u"Exception inattendue sur CommitCommandes";
inline constexpr const char16_t* STransactionClientHorsSimulation =
    u"Il faut toujours créer des transactions en simulation côté client";
inline constexpr const char16_t* STraitementSousTransaction =
    u"un traitement sous transaction sur le client ne doit pas laisser passer les messages Windows";
} // namespace netbase_trans_messages
