#include "host/InvocateurMultiple.h"

TLX_CLASS_IMPL(TGestionnaireInvocateursMultiples)
