#include "services/courses/AssociationCardinalEnsembleCardinal.h"

#include "foundation/collections/AssociationsImpl.h"

template class TAssociation_BASE<uint32_t, TypeEnsembleCardinal>;

TLX_CLASS_IMPL(TAssociationCardinalEnsembleCardinal)
