#pragma once
// A base's two lock counters: one holds back the compaction of courses (the multi-step course
// operations hold it), the other the update of the cancellations made to make room for
// substitutes, beside the weeks whose cancellations await that update. The base's wiring
// creates them with the base and the base owns them; the server's transactions take their
// rollback records, so that all three are put back when a transaction is rolled back.

#include "engine/foundations/GestionCompteurVerrouillage.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/rtl/Object.h"

#include <memory>
#include <vector>

class TBaseXi;

class TCompteursVerrouillagesBrivel : public TObject {
    TLX_CLASS(TCompteursVerrouillagesBrivel, TObject)
public:
    // Owned by the base, which keeps it under its class (replacing an earlier one in the
    // look-up).
    static TCompteursVerrouillagesBrivel* Creer(TBaseXi* ABaseXi,
                                                std::unique_ptr<TGestionCompteurVerrouillage> ACompteurMajAnnulations,
                                                std::unique_ptr<TGestionCompteurVerrouillage> ACompteurCompactage);
    ~TCompteursVerrouillagesBrivel() override;

    // Both counters at 0 (a server counter forgets every share), no week awaiting.
    void Reinitialiser();
    void AjouterDomaineMajAnnulations(const TypeDomaine& ADomaine);
    // The weeks awaiting the update, which are then forgotten.
    TypeDomaine GetDomaineMajAnnulations();
    // Both counters stop following the connections of the network server, which goes first.
    void OublierServeur();
    // For the transaction, in order: the compaction counter's, the update counter's, the weeks'.
    std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> CreateInfosRollback();
    // The same records in the same order, without a vector (each commit opens two levels).
    static constexpr size_t NombreInfosRollback = 3;
    void CreateInfosRollback(std::unique_ptr<TInfosTransactionSupplementaire> (&AInfos)[NombreInfosRollback]);

    std::unique_ptr<TGestionCompteurVerrouillage> FPourCompactageCours;
    std::unique_ptr<TGestionCompteurVerrouillage> FPourMajAnnulations;
    TypeDomaine FDomaineMajAnnulations;

private:
    TCompteursVerrouillagesBrivel(std::unique_ptr<TGestionCompteurVerrouillage> ACompteurMajAnnulations,
                                  std::unique_ptr<TGestionCompteurVerrouillage> ACompteurCompactage);
};

// Puts back the weeks awaiting the update of cancellations.
class TInfosRollbackDomaineMajAnnulations : public TInfosTransactionSupplementaire {
    TLX_CLASS(TInfosRollbackDomaineMajAnnulations, TInfosTransactionSupplementaire)
public:
    explicit TInfosRollbackDomaineMajAnnulations(TCompteursVerrouillagesBrivel* ACible);
    void Rollback(bool AEtaitSimulation) override;

    TypeDomaine FDomaine;
    TCompteursVerrouillagesBrivel* FCible;
};

// The counters of the base; nil when it has none.
TCompteursVerrouillagesBrivel* GetCompteursVerrouillages(const TBaseXi* ABaseXi);
// Holds or releases the compaction of courses of the base with no connection's share; nothing
// when the base has no counters.
void VerrouillerCompactageDeBase(int32_t ADelta, const TBaseXi* ABaseXi);
