#include "verification/tables/VerificateurSignatureCP.h"

#include "tables/messaging/TableCP_Signature.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurSignatureCP_Base)
TLX_CLASS_IMPL(TVerificateurSignatureCP)
TLX_VERIFICATEUR_TABLE(TVerificateurSignatureCP, TXiSignatureCP)
