#pragma once
// The persistence handler of a client-server table that is not stored in the base file: it
// only gives identifiers to the articles created, and records or notifies nothing.

#include "data/xi/XiClientServeur.h"

class TPersistanceBidonPourIdentsAuto : public TObjetInterfacable, public virtual IPersistanceXi {
    TLX_CLASS(TPersistanceBidonPourIdentsAuto, TObjetInterfacable)
    TLX_INTERFACES(IPersistanceXi)
public:
    // Reference-counted; the table is not owned.
    explicit TPersistanceBidonPourIdentsAuto(TXiClientServeur_* ATable)
        : TObjetInterfacable(true), FTable(ATable) {}

    // The table's next identifier; a refused creation gives it back and raises
    // EExceptionCreationImpossible.
    uint32_t Creer(void* ARecord) override;
    // Raises EExceptionModificationImpossible when refused.
    bool Modifier(uint32_t ANumero, void* ARecord) override;
    // Raises EExceptionArticleInexistant when refused.
    bool Supprimer(uint32_t ANumero) override;
    // The table's class name followed by "_tmp".
    String GetNom() override;

private:
    TXiClientServeur_* FTable;
};
