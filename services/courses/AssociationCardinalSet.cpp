#include "services/courses/AssociationCardinalSet.h"

#include "foundation/collections/AssociationsImpl.h"

template class TAssociation_BASE<uint32_t, TypeEnsembleCardinalSet>;

TLX_CLASS_IMPL(TAssociationCardinalSet)
