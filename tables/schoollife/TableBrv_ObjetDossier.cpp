#include "tables/schoollife/TableBrv_ObjetDossier.h"

TLX_CLASS_IMPL(TXiObjetDossier_Base)
TLX_CLASS_IMPL(TXiObjetDossier)

TXiObjetDossier_Base::TXiObjetDossier_Base() {
    IndexCategorieLibelle = DeclarerIndex(true, {u"GenreCategorieDossier", u"Libelle"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
}

void TXiObjetDossier::RemplirArticleDefaut(TypeObjetDossier& ARecord) {
    TXiObjetDossier_Base::RemplirArticleDefaut(ARecord);
    ARecord.Couleur = 0x00FFFFFF;
}

void TXiObjetDossier::Vider() {
    TXiObjetDossier_Base::Vider();
    FNumeroObjetEnvoiCourrier = 0;
}

bool TXiObjetDossier::EstOriginePredefinie(TypeOrigineCreationObjetDossier AOrigine) {
    return AOrigine == OCOD_Pre_Stage_EnvoieCourrier ||
           AOrigine == OCOD_Pre_Absenteisme_SignalementALaFamille ||
           AOrigine == OCOD_Pre_Absenteisme_SignalementAcademique;
}

bool TXiObjetDossier::EstObjetPredefini(uint32_t ANumero) const {
    TArticle<TypeObjetDossier>* article;
    return TryGetArticle(ANumero, article) && EstOriginePredefinie(article->Contenu().OrigineCreation);
}

bool TXiObjetDossier::ObjetExigeDossier(uint32_t ANumero) const {
    TArticle<TypeObjetDossier>* article;
    return ANumero != 0 && TryGetArticle(ANumero, article) && article->Contenu().DossierObligatoire;
}
