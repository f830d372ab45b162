#pragma once
// Lock counters: some work on a base waits while other work is under way (the compaction of
// courses while courses are placed, the update of the cancellations made for room while
// placements are chained). A caller holds by incrementing, releases by decrementing; the work
// held back runs when the count falls back to 0. The server form also keeps each connection's
// share of the holds and gives it back when the connection goes away or when the server takes
// exclusive mode. Every change is undone with the transaction it was made in: the owner hands
// the records of CreateInfosRollback to the transaction. The server counter's record does not
// copy the shares (one per connection): while records live, each change of a share is noted
// with the value it replaces, and a rollback undoes the notes made since its record, newest
// first. Records are rolled back innermost first, as transactions nest.
//
//   holds          IncCompteur(+n, c)  count += n, share of c += n when c is known
//   releases       IncCompteur(-n, c)  count -= n (never below 0), share of c likewise
//   c connects     share of c := 0 (c becomes known)
//   c disconnects  count -= share of c, c forgotten
//   c may no longer modify (its rights lowered or withdrawn while connected: it could not
//   release what it holds)  count -= share of c, share of c := 0
//   server exclusive mode taken  count -= every share, every share := 0
//
// Main thread only: the connection and exclusive-mode events are raised there.

#include "data/xi/TransactionXi.h"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class TGestionnaireInvocateursMultiples;
struct IServeur;
enum TypeGenreChangementClientsConnectes : uint8_t;

class TGestionCompteurVerrouillage {
public:
    TGestionCompteurVerrouillage() = default;
    TGestionCompteurVerrouillage(const TGestionCompteurVerrouillage&) = delete;
    TGestionCompteurVerrouillage& operator=(const TGestionCompteurVerrouillage&) = delete;
    virtual ~TGestionCompteurVerrouillage() = default;

    bool EstVerrouille() const { return FCompteur > 0; }
    // Adds ADelta (positive holds, negative releases), the count never going below 0; a
    // connection other than 0 has its share adjusted. True while the count stays above 0: the
    // caller then leaves the held-back work for later.
    bool IncCompteur(int32_t ADelta, int32_t AIdConnexion);

    virtual void AjusterOrigine(int32_t ADelta, int32_t AIdConnexion);
    virtual void Reinitialiser();
    // A record of the present state for the transaction, which owns it.
    virtual std::unique_ptr<TInfosTransactionSupplementaire> CreateInfosRollback();

    int32_t FCompteur = 0;
};

class TGestionCompteurVerrouillageServeur : public TGestionCompteurVerrouillage {
public:
    // Follows the connections of AServeur's event manager (none when the server or its manager
    // is nil) and the exclusive-mode changes of the application's AGestionnaireEvenements.
    TGestionCompteurVerrouillageServeur(IServeur* AServeur, TGestionnaireInvocateursMultiples* AGestionnaireEvenements);
    // The same with the connection-event manager given directly; the statuses of the
    // connections are read from AServeur when one is given.
    TGestionCompteurVerrouillageServeur(TGestionnaireInvocateursMultiples* AGestionnaireEvenementsCS,
                                        TGestionnaireInvocateursMultiples* AGestionnaireEvenements,
                                        IServeur* AServeur = nullptr);
    ~TGestionCompteurVerrouillageServeur() override;

    // A connection absent from the map is not recorded.
    void AjusterOrigine(int32_t ADelta, int32_t AIdConnexion) override;
    void Reinitialiser() override;
    std::unique_ptr<TInfosTransactionSupplementaire> CreateInfosRollback() override;

    // Stops following the connections: the network server is going away before the base.
    void OublierServeur();

    void SurChangementClientsConnectes(TypeGenreChangementClientsConnectes AChangement, int32_t AIdentConnexion);
    void SurChangementModeExclusif(bool AModeExclusif, uint8_t AGenreProcess, int32_t ADetenteur, uint8_t AGenreBase,
                                   bool AMaintenirVerrou, int32_t AIdentConnexion);

    // Each known connection's share of the holds. Changed through the members above, which
    // note each change for the live rollback records.
    std::map<uint32_t, int32_t> FOriginesVerrous;

    // The changes of the shares since the oldest live record: the value each replaced (absent:
    // the connection was not known). Shared with the records, which may outlive the counter.
    struct TJournalParts {
        struct TNote {
            uint32_t Connexion;
            int32_t Ancienne;
            bool Existait;
        };
        std::vector<TNote> Notes;
        size_t Vivants = 0; // live records; none: nothing is noted
    };
    std::shared_ptr<TJournalParts> FJournal = std::make_shared<TJournalParts>();

    TGestionnaireInvocateursMultiples* FGestionnaireEvenementsCS;
    TGestionnaireInvocateursMultiples* FGestionnaireEvenements;
    IServeur* FServeur = nullptr; // whose connections' statuses are read; none: not read

private:
    // Before the share of AConnexion changes (it may be absent from the map).
    void Noter(uint32_t AConnexion);
    void Noter(std::map<uint32_t, int32_t>::const_iterator APart);
};

// Puts a counter back to its count when the record was made.
class TInfosRollbackCompteurVerrouillageSimple : public TInfosTransactionSupplementaire {
    TLX_CLASS(TInfosRollbackCompteurVerrouillageSimple, TInfosTransactionSupplementaire)
public:
    explicit TInfosRollbackCompteurVerrouillageSimple(TGestionCompteurVerrouillage* ACompteurPere);
    void Rollback(bool AEtaitSimulation) override;

    TGestionCompteurVerrouillage* FCompteurPere;
    int32_t FValeur;
};

// Puts back the connections' shares too, as they were, whoever came or went meanwhile: the
// changes noted since the record are undone.
class TInfosRollbackCompteurVerrouillageServeur : public TInfosRollbackCompteurVerrouillageSimple {
    TLX_CLASS(TInfosRollbackCompteurVerrouillageServeur, TInfosRollbackCompteurVerrouillageSimple)
public:
    explicit TInfosRollbackCompteurVerrouillageServeur(TGestionCompteurVerrouillageServeur* ACompteurPere);
    ~TInfosRollbackCompteurVerrouillageServeur() override;
    void Rollback(bool AEtaitSimulation) override;

    std::shared_ptr<TGestionCompteurVerrouillageServeur::TJournalParts> FJournal;
    size_t FDebut; // the first note made after the record
};
