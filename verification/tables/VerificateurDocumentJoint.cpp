#include "verification/tables/VerificateurDocumentJoint.h"

#include "tables/homework/TableBrv_DocumentJoint.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurDocumentJoint_Base)
TLX_CLASS_IMPL(TVerificateurDocumentJoint)
TLX_VERIFICATEUR_TABLE(TVerificateurDocumentJoint, TXiDocumentJoint)

void TVerificateurDocumentJoint_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"LienExterne.NumeroFichierExterne", u"NumeroProfesseur"});
}
