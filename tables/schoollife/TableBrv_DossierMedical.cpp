#include "tables/schoollife/TableBrv_DossierMedical.h"

TLX_CLASS_IMPL(TXiDossierMedical_Base)
TLX_CLASS_IMPL(TXiDossierMedical)
