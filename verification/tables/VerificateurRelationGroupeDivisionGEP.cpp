#include "verification/tables/VerificateurRelationGroupeDivisionGEP.h"

#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"
#include "tables/mirrors/TableBrv_RelationGroupeDivisionGEP.h"
#include "queries/schema/BaseXiBrv.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationGroupeDivisionGEP_Base)
TLX_CLASS_IMPL(TVerificateurRelationGroupeDivisionGEP)
TLX_CLASS_IMPL(TVerificateurGroupeGEPDeRelationGroupeDivisionGEP)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationGroupeDivisionGEP, TXiRelationGroupeDivisionGEP)

void TVerificateurRelationGroupeDivisionGEP_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroDivision"});
}

void TVerificateurRelationGroupeDivisionGEP::AjouterVerificateurs() {
    TVerificateurRelationGroupeDivisionGEP_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurGroupeGEPDeRelationGroupeDivisionGEP);
}

void TVerificateurGroupeGEPDeRelationGroupeDivisionGEP::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                               ComPtr<IErreur>& AResultat) {
    const auto lien = Article<TypeRelationGroupeDivisionGEP>(ANumeroArticle);
    bool existe = true;
    if (lien.GenreRelationRessourceGEP == tgr_GroupeComposante)
        existe = BaseXiBrv()->XiGroupeGEP()->Existe(lien.NumeroGroupe);
    else if (lien.GenreRelationRessourceGEP == tgr_ClassePartie)
        existe = BaseXiBrv()->XiDivisionGEP()->Existe(lien.NumeroGroupe);
    if (!existe)
        AResultat = new TErreur(u"GroupeGEP incorrect pour la RelationGroupeDivisionGEP numéro " +
                                IntToStr(int32_t(ANumeroArticle)));
}
