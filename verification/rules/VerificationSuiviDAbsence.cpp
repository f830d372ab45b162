#include "verification/rules/VerificationSuiviDAbsence.h"

#include "declarations/studentlife/ServicesAbsencesPunitions.h"
#include "queries/schema/BaseXiBrv.h"
#include "verification/rules/FournisseurVerification.h"

TLX_CLASS_IMPL(TVerificationSuiviDAbsence)

void TVerificationSuiviDAbsence::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                        ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    if (!SuiviAttendu(ANumeroArticle)) return;
    if (!BaseXiBrv()->XiSuiviAbsenceRetard()->ASuiviSansMediaEnvoi(ANumeroArticle, FGenre))
        GenerationErreurStandard(FMessage, ANumeroArticle, AResultat);
}

void TVerificationSuiviDAbsence::Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                          ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TypeSuiviAbsenceRetard suivi{};
    BaseXiBrv()->XiSuiviAbsenceRetard()->RemplirArticleDefaut(suivi);
    suivi.GenreAbsenceRetard = FGenre;
    suivi.NumeroElement = ANumeroArticle;
    uint32_t cree = 0;
    TFournisseurVerification::Service<IServiceSuiviAbsenceRetard>(BaseXiBrv())->Creer(suivi, cree);
}
