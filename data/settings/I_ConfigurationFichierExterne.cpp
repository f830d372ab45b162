#include "data/settings/I_ConfigurationFichierExterne.h"

TLX_CLASS_IMPL(TInstanciateurConfigurationFichierExterne)
