#include "verification/tables/VerificateurRelationFamille.h"

#include "queries/schema/BaseXiBrv.h"
#include "tables/references/TableBrv_RelationFamille.h"
#include "tables/references/TableBrv_SousFamille.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/MessageVerification.h"

TLX_CLASS_IMPL(TVerificateurRelationFamille_Base)
TLX_CLASS_IMPL(TVerificateurRelationFamille)
TLX_CLASS_IMPL(TVerificateurCoherenceFamille)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationFamille, TXiRelationFamille)

void TVerificateurRelationFamille_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroElement", u"NumeroFamille", u"NumeroSousFamille"});
}

void TVerificateurRelationFamille::AjouterVerificateurs() {
    TVerificateurRelationFamille_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurCoherenceFamille);
}

void TVerificateurCoherenceFamille::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                           ComPtr<IErreur>& AResultat) {
    const TypeRelationFamille relation = Article<TypeRelationFamille>(ANumeroArticle);
    const TypeSousFamille sousFamille = ArticleDe<TypeSousFamille>(BaseXiBrv()->XiSousFamille(), relation.NumeroSousFamille);
    if (relation.NumeroFamille != sousFamille.NumeroFamille)
        AResultat = TMessageVerification::AvecNumero(u"Incohérence numeroFamille pour la Relation Famille numéro ",
                                                     ANumeroArticle);
}
