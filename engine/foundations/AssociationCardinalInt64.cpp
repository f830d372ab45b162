#include "engine/foundations/AssociationCardinalInt64.h"

#include "foundation/collections/AssociationsImpl.h"

template class TAssociation_BASE<uint32_t, int64_t>;

TLX_CLASS_IMPL(TAssociationCardinalInt64)
