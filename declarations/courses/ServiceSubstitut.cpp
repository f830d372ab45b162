#include "declarations/courses/ServiceSubstitut.h"

TLX_SERVICE_EN_PROCESSUS_IMPL(IServiceSubstitut)
