#include "verification/tables/VerificateurMetaMatiere.h"

#include "tables/timetable/TableBrv_MetaMatiere.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurMetaMatiere_Base)
TLX_CLASS_IMPL(TVerificateurMetaMatiere)
TLX_VERIFICATEUR_TABLE(TVerificateurMetaMatiere, TXiMetaMatiere)

void TVerificateurMetaMatiere_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerModifications({u"NumeroPilierDeCompetence"});
}
