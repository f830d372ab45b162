#include "engine/foundations/AssociationCardinalString.h"

#include "foundation/collections/AssociationsImpl.h"

template class TAssociation_BASE<uint32_t, String>;

TLX_CLASS_IMPL(TAssociationCardinalString)
