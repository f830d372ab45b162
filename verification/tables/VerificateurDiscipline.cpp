#include "verification/tables/VerificateurDiscipline.h"

#include "tables/references/TableBrv_Discipline.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurDiscipline_Base)
TLX_CLASS_IMPL(TVerificateurDiscipline)
TLX_VERIFICATEUR_TABLE(TVerificateurDiscipline, TXiDiscipline)

void TVerificateurDiscipline_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerModifications({u"NumeroDisciplineGEP"});
}
