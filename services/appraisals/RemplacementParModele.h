#pragma once
// The whole-record setters of the appraisal, orientation and history services: the stored row
// replaced by the caller's record, its ident kept (the caller's own ident is ignored).

#include "data/xi/XiTypes.h"

template <class T>
void RemplacerParModele(TXiClientServeur<T>* ATable, uint32_t ANumero, T& AModele) {
    ATable->VerifierArticle(ANumero, false);
    AModele.Ident = ATable->IdentDeNumero(ANumero);
    ATable->ModifierArticle(ANumero, AModele);
}
