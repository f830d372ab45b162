#include "verification/rules/NiveauDAcquisitionActif.h"

#include "declarations/assessment/ServicesCompetences.h"
#include "foundation/rtl/Format.h"
#include "queries/schema/BaseXiBrv.h"
#include "verification/rules/FournisseurVerification.h"

TLX_CLASS_IMPL(TNiveauDAcquisitionActif)

void TNiveauDAcquisitionActif::Tester(TVerificationArticleBrv& ARegle, uint32_t ANiveau,
                                      TypeGenreValidationCompetence AGenre, const char16_t* AMessage,
                                      uint32_t ANumeroArticle, ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    if (ANiveau == 0) return;
    TXiNiveauDAcquisition* niveaux = ARegle.BaseXiBrv()->XiNiveauDAcquisition();
    if (niveaux->Existe(ANiveau) && niveaux->ActifPourDuNiveau(ANiveau).Contains(AGenre)) return;
    AResultat = new TErreur(Format(AMessage, ANiveau, ANumeroArticle));
}

void TNiveauDAcquisitionActif::Corriger(TVerificationArticleBrv& ARegle, uint32_t ANiveau,
                                        TypeGenreValidationCompetence AGenre) {
    TBaseXiBrv* base = ARegle.BaseXiBrv();
    TypeChoixValidationCompetence actifPour = base->XiNiveauDAcquisition()->ActifPourDuNiveau(ANiveau);
    actifPour.Include(AGenre);
    TFournisseurVerification::Service<IServiceNiveauDAcquisition>(base)->ModifierActifPour(ANiveau, actifPour);
}
