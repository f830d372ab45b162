#pragma once
// A transactional sorted set of article numbers kept in step with its table: numbers
// removed from the table leave the set, emptying the table empties it, and its journal
// follows the table's transaction levels. A hook (TWrapperCollection) does the following.
//
// Destroying the set unregisters and frees its hook; destroying the hook (with its table)
// frees the set.

#include "data/xi/Xi.h"
#include "foundation/collections/EnsembleTransactionnel.h"

class TEnsembleNumerosArticles;

class TWrapperCollection : public THookXi {
    TLX_CLASS(TWrapperCollection, THookXi)
public:
    TWrapperCollection(TXi* ATable, TEnsembleNumerosArticles* AEnsemble)
        : THookXi(ATable), FEnsemble(AEnsemble) {}
    ~TWrapperCollection() override;

    void ApresRetrait(uint32_t ANumero) override;
    void ViderHook() override;
    THookXi* DebutNiveau() override;
    void AnnulerNiveau(THookXi* ASauvegarde) override;
    void ValiderNiveau(THookXi* ASauvegarde) override;

private:
    friend class TEnsembleNumerosArticles;
    TEnsembleNumerosArticles* FEnsemble;
};

class TEnsembleNumerosArticles : public TEnsemble_Transactionnel {
    TLX_CLASS(TEnsembleNumerosArticles, TEnsemble_Transactionnel)
public:
    explicit TEnsembleNumerosArticles(TXi* ATable);
    ~TEnsembleNumerosArticles() override;

private:
    friend class TWrapperCollection;
    TWrapperCollection* FHook;
};
