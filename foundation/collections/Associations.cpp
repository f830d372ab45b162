#include "foundation/collections/Associations.h"

#include "foundation/collections/AssociationsImpl.h"

template class TAssociation_BASE<uint32_t, uint32_t>;
template class TAssociation_BASE<String, uint32_t>;
template class TAssociation_BASE<TClass, TClass>;
template class TAssociation_BASE<TObject*, TClass>;
template class TAssociation_BASE<String, TObject*>;

TLX_CLASS_IMPL(TAssociationCardinalCardinal)
TLX_CLASS_IMPL(TMultiAssociationCardinalCardinal)
TLX_CLASS_IMPL(TAssociationStringCardinal)
TLX_CLASS_IMPL(TAssociationClasseClasse)
TLX_CLASS_IMPL(TAssociationObjetClasse)
TLX_CLASS_IMPL(TAssociationStringObject)

void TAssociationStringObject::LibererValeur(TObject*& AValeur) {
    TObject* objet = AValeur;
    AValeur = nullptr;
    delete objet;
}
