#include "transport/ContexteDesactivation.h"

TLX_CLASS_IMPL(TContexteDesactivation)
