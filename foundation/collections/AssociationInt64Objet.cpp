#include "foundation/collections/AssociationInt64Objet.h"

#include "foundation/collections/AssociationsImpl.h"

template class TAssociation_BASE<int64_t, TObject*>;

TLX_CLASS_IMPL(TAssociationInt64Objet)

void TAssociationInt64Objet::LibererValeur(TObject*& AValeur) {
    TObject* objet = AValeur;
    AValeur = nullptr;
    delete objet;
}
