#include "foundation/product/OptionsLibrairies.h"

TypeOptionsLibrairies OptionsLibrairies;
