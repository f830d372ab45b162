#include "verification/tables/VerificateurNiveauDAcquisition.h"

#include "tables/competences/TableBrv_NiveauDAcquisition.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurNiveauDAcquisition)
TLX_VERIFICATEUR_TABLE(TVerificateurNiveauDAcquisition, TXiNiveauDAcquisition)
