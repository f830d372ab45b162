#include "verification/tables/VerificateurAbsenceFormatGEP.h"

#include "tables/remaining/TableBrv_AbsenceFormatGEP.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurAbsenceFormatGEP_Base)
TLX_CLASS_IMPL(TVerificateurAbsenceFormatGEP)
TLX_VERIFICATEUR_TABLE(TVerificateurAbsenceFormatGEP, TXiAbsenceFormatGEP)

void TVerificateurAbsenceFormatGEP_Base::AjouterVerificateurs() {
    DeclarerSuppressions({u"NumeroEleve"});
    DeclarerModifications({u"NumeroMotif"});
}
