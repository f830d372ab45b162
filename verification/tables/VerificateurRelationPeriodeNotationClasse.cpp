#include "verification/tables/VerificateurRelationPeriodeNotationClasse.h"

#include "queries/schema/BaseXiBrv.h"
#include "tables/marks/TableBrv_Bulletin.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationClasse.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationPeriodeNotationClasse_Base)
TLX_CLASS_IMPL(TVerificateurRelationPeriodeNotationClasse)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationPeriodeNotationClasse, TXiRelationPeriodeNotationClasse)

void TVerificateurRelationPeriodeNotationClasse_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroClasse", u"NumeroPeriodeNotation"});
    DeclarerModifications({u"NumeroBulletin"}, [this] {
        return static_cast<TBaseXiBrv*>(FBaseXi)->XiBulletin()->NumeroBulletinStandard();
    });
}
