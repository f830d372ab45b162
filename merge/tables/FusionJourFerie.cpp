#include "merge/tables/FusionJourFerie.h"

#include "declarations/calendar/ServicesCalendrier.h"
#include "queries/schema/BaseXiBrv.h"

void TFusionJourFerie::FusionnerArticleType(uint32_t ANumeroSrc, const TypeJourFerie& AArticle,
                                            ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    if (ParametresFusion()->ModeEnCours() != MF_Conversion) return;
    TrouverOuCreer(FTableDestT->IndexDebut, ANumeroSrc, AArticle, 0, AErreur);
}

void TFusionJourFerie::TerminerFusion(ComPtr<IErreur>& AErreur) {
    TFusionTable::TerminerFusion(AErreur);
    if (AErreur || ParametresFusion()->ModeEnCours() != MF_Conversion) return;
    try {
        ComPtr<IServiceJourFerie> service;
        GetServiceDeListe(FusionBases()->BaseXiDest()->ListeServices(), service);
        service->Regrouper();
    } catch (...) {
        // Holidays left as they were carried are still valid ones.
    }
}
