#include "verification/tables/VerificateurCoefficientGeneral.h"

#include "queries/schema/BaseXiBrv.h"
#include "tables/marks/TableBrv_CoefficientGeneral.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurCoefficientGeneral_Base)
TLX_CLASS_IMPL(TVerificateurCoefficientGeneral)
TLX_CLASS_IMPL(TVerificateurClasseDeCoefficientGeneral)
TLX_CLASS_IMPL(TVerificateurValeurDeCoefficientGeneral)
TLX_VERIFICATEUR_TABLE(TVerificateurCoefficientGeneral, TXiCoefficientGeneral)

void TVerificateurCoefficientGeneral_Base::AjouterVerificateurs() {
    DeclarerSuppressions({u"NumeroMatiere", u"NumeroSimulation", u"NumeroJeuCoefficient", u"NumeroPeriodeNotation"});
}

void TVerificateurCoefficientGeneral::AjouterVerificateurs() {
    TVerificateurCoefficientGeneral_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurClasseDeCoefficientGeneral);
    AjouterVerificationArticle(new TVerificateurValeurDeCoefficientGeneral);
}

void TVerificateurClasseDeCoefficientGeneral::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                     ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    const auto c = Article<TypeCoefficientGeneral>(ANumeroArticle);
    if (c.NumeroSimulation == 0 && !BaseXiBrv()->XiClasse()->Existe(c.NumeroClasse))
        GenerationErreurStandard(u"NumeroClasse incorrect", ANumeroArticle, AResultat);
}

void TVerificateurValeurDeCoefficientGeneral::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                     ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    const auto c = Article<TypeCoefficientGeneral>(ANumeroArticle);
    if (c.Coefficient == 0xFFFF || c.Coefficient == 0xFFFE)
        GenerationErreurStandard(u"Coefficient général avec valeur incorrecte", ANumeroArticle, AResultat);
}
