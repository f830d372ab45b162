#include "queries/detenteurs/RequetesAutorisation.h"

TLX_CLASS_IMPL(TRequetesAutorisation)
TLX_CLASS_IMPL(TRequetesActualite)
TLX_CLASS_IMPL(TRequetesAgenda)
