#include "data/xi/EnsembleNumerosArticles.h"

#include <utility>

TLX_CLASS_IMPL(TWrapperCollection)
TLX_CLASS_IMPL(TEnsembleNumerosArticles)

TWrapperCollection::~TWrapperCollection() {
    if (TEnsembleNumerosArticles* ensemble = std::exchange(FEnsemble, nullptr)) {
        ensemble->FHook = nullptr;
        delete ensemble;
    }
}

void TWrapperCollection::ApresRetrait(uint32_t ANumero) {
    FEnsemble->Remove(ANumero);
}

void TWrapperCollection::ViderHook() {
    FEnsemble->Clear();
}

THookXi* TWrapperCollection::DebutNiveau() {
    FEnsemble->InitTrans();
    return nullptr;
}

void TWrapperCollection::AnnulerNiveau(THookXi*) {
    FEnsemble->Rollback();
}

void TWrapperCollection::ValiderNiveau(THookXi*) {
    FEnsemble->Commit();
}

TEnsembleNumerosArticles::TEnsembleNumerosArticles(TXi* ATable)
    : FHook(new TWrapperCollection(ATable, this)) {
    ATable->AjouterHook(FHook);
}

TEnsembleNumerosArticles::~TEnsembleNumerosArticles() {
    if (TWrapperCollection* hook = std::exchange(FHook, nullptr)) {
        hook->FEnsemble = nullptr;
        hook->Table()->RetirerHook(hook);
        delete hook;
    }
}
