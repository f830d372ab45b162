#include "verification/tables/VerificateurStructureAccueil.h"

#include "tables/schoollife/TableBrv_StructureAccueil.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurStructureAccueil_Base)
TLX_CLASS_IMPL(TVerificateurStructureAccueil)
TLX_VERIFICATEUR_TABLE(TVerificateurStructureAccueil, TXiStructureAccueil)

void TVerificateurStructureAccueil_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerModifications({u"NumeroCoordonnees"});
}
