#include "exchange/framework/AssociationStringDouble.h"

#include "foundation/collections/AssociationsImpl.h"

template class TAssociation_BASE<String, double>;

TLX_CLASS_IMPL(TAssociationStringDouble)
