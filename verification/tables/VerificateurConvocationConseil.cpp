#include "verification/tables/VerificateurConvocationConseil.h"

#include "queries/schema/BaseXiBrv.h"
#include "tables/marks/TableBrv_ConvocationConseil.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/MessageVerification.h"

TLX_CLASS_IMPL(TVerificateurConvocationConseil_Base)
TLX_CLASS_IMPL(TVerificateurConvocationConseil)
TLX_CLASS_IMPL(TVerificateurGenreParticipantDeConvocationConseil)
TLX_CLASS_IMPL(TVerificateurConvocationDePersonnell)
TLX_VERIFICATEUR_TABLE(TVerificateurConvocationConseil, TXiConvocationConseil)

void TVerificateurConvocationConseil_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroConseil", u"NumeroConvoque"});
}

void TVerificateurConvocationConseil::AjouterVerificateurs() {
    TVerificateurConvocationConseil_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurGenreParticipantDeConvocationConseil);
    AjouterVerificationArticle(new TVerificateurConvocationDePersonnell);
}

void TVerificateurGenreParticipantDeConvocationConseil::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                               ComPtr<IErreur>& AResultat) {
    if (uint32_t(Article<TypeConvocationConseil>(ANumeroArticle).GenreConvoque) > uint32_t(GCC_AutrePersonnel))
        AResultat = TMessageVerification::AvecNumero(u"GenreConvoque incorrect pour le ConvocationConseil numéro ",
                                                     ANumeroArticle);
}

void TVerificateurConvocationDePersonnell::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                  ComPtr<IErreur>& AResultat) {
    const TypeConvocationConseil c = Article<TypeConvocationConseil>(ANumeroArticle);
    if (c.GenreConvoque != GCC_AutrePersonnel) return;
    if (BaseXiBrv()->XiConvocationConseil()->NumeroDeConvocation(GCC_President, c.NumeroConvoque, c.NumeroConseil) != 0)
        AResultat = TMessageVerification::AvecNumero(
            u"Un personnel a ete ajoute dans le conseil en tant que president et en tant que autrepersonnel", ANumeroArticle);
}
