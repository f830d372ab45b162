#include "verification/tables/VerificateurClasseHistorique.h"

#include "foundation/rtl/Format.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/MessageVerification.h"

TLX_CLASS_IMPL(TVerificateurClasseHistorique_Base)
TLX_CLASS_IMPL(TVerificateurClasseHistorique)
TLX_CLASS_IMPL(TCorrecteurNiveauDeClasseHistorique)
TLX_VERIFICATEUR_TABLE(TVerificateurClasseHistorique, TXiClasseHistorique)

void TVerificateurClasseHistorique_Base::AjouterVerificateurs() {
    DeclarerCorrecteur(new TCorrecteurNiveauDeClasseHistorique);
}

void TCorrecteurNiveauDeClasseHistorique::Corriger(uint32_t ANumeroArticle, ComPtr<IErreur>& AResultat) {
    bool fait = false;
    try {
        TypeClasseHistorique classe;
        if (FXiObj->TryLireArticle(ANumeroArticle, &classe)) {
            classe.NumeroNiveau = 0;
            fait = FXiObj->Modifier(ANumeroArticle, &classe);
        }
    } catch (const Exception&) {
        fait = false;
    }
    AResultat = TMessageVerification::Texte(Format(u"%s (Table %s ArticleNumero %d)",
                                                   fait ? u"Modification article effectuée" : u"Modification article impossible",
                                                   FXiObj->ClassName(), ANumeroArticle));
}
