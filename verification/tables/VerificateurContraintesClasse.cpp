#include "verification/tables/VerificateurContraintesClasse.h"

#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurContraintesClasse_Base)
TLX_CLASS_IMPL(TVerificateurContraintesClasse)
TLX_CLASS_IMPL(TVerificateurUnSeulReferencementDeContraintesClasse)
TLX_VERIFICATEUR_TABLE(TVerificateurContraintesClasse, TXiContraintesClasse)

void TVerificateurContraintesClasse::AjouterVerificateurs() {
    TVerificateurContraintesClasse_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurUnSeulReferencementDeContraintesClasse);
}

String TVerificateurUnSeulReferencementDeContraintesClasse::TexteTropReference() const {
    return u"Article est trop référencé !!! Il faut penser à mettre dans le ModifierContraintesClasse des tables référencantes pour empêcher le multiréférencement";
}

String TVerificateurUnSeulReferencementDeContraintesClasse::TexteNonReference() const {
    return u"Article n'est pas référencé !!!";
}
