#include "tables/references/TableBrv_ModaliteAffectation.h"

#include "tables/references/ModalitesPredefinies.h"

TLX_CLASS_IMPL(TXiModaliteAffectation)

TXiModaliteAffectation::TXiModaliteAffectation() {
    IndexLibelle = DeclarerIndex(true, {u"Libelle"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
}

void TXiModaliteAffectation::RemplirArticleDefaut(TypeModaliteAffectation& ARecord) {
    TXiClientServeur::RemplirArticleDefaut(ARecord);
    ARecord.OrigineCreation = OCMA_Utilisateur;
}

bool TXiModaliteAffectation::EstPredefini(uint32_t ANumero) const {
    TArticle<TypeModaliteAffectation>* article;
    return TryGetArticle(ANumero, article) && article->Contenu().OrigineCreation != OCMA_Utilisateur;
}

void TXiModaliteAffectation::TrouverOuCreerPredefinies(bool ARechercheSeule) {
    TrouverOuCreerModalitesPredefinies<TXiModaliteAffectation, TypeOrigineCreationModaliteAffectation>(
        *this, {{OCMA_Pre_PosteDefinitif, u"POSTE DEF"}, {OCMA_Pre_Remplacement, u"REMPLACEME"}}, ARechercheSeule);
}
