#include "verification/rules/SuppressionParService.h"

TLX_CLASS_IMPL(TSuppressionParService)
