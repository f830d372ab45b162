#include "tables/references/TableBrv_ModaliteService.h"

#include "tables/references/ModalitesPredefinies.h"

TLX_CLASS_IMPL(TXiModaliteService)

TXiModaliteService::TXiModaliteService() {
    IndexLibelle = DeclarerIndex(true, {u"Libelle"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
}

void TXiModaliteService::RemplirArticleDefaut(TypeModaliteService& ARecord) {
    TXiClientServeur::RemplirArticleDefaut(ARecord);
    ARecord.OrigineCreation = OCMS_Utilisateur;
}

bool TXiModaliteService::EstPredefini(uint32_t ANumero) const {
    TArticle<TypeModaliteService>* article;
    return TryGetArticle(ANumero, article) && article->Contenu().OrigineCreation != OCMS_Utilisateur;
}

void TXiModaliteService::TrouverOuCreerPredefinies(bool ARechercheSeule) {
    TrouverOuCreerModalitesPredefinies<TXiModaliteService, TypeOrigineCreationModaliteService>(
        *this, {{OCMS_Pre_MiTemps, u"MI-TMPS"}, {OCMS_Pre_TempsPlein, u"TMPS PLEIN"}, {OCMS_Pre_TempsPartage, u"TMPS PART"}}, ARechercheSeule);
}
