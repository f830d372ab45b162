#include "queries/frame/CadreRequetes.h"

TLX_CLASS_IMPL(TRequetesVisu)
