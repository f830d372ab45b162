#include "users/InterventionsBaseUtilisateurs.h"

TLX_CLASS_IMPL(TInterventionsBaseUtilisateurs)
