#include "merge/tables/FusionRelationProfesseurPrevisionnel.h"

#include "declarations/forecast/ServicesPrevisions.h"
#include "merge/CustomFusionBasesTlx.h"
#include "queries/previsions/RequetesPrevisionnels.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_AlignementMatierePrevisionnel.h"
#include "tables/timetable/TableBrv_AlignementPrevisionnel.h"
#include "tables/timetable/TableBrv_ProfesseurPrevisionnel.h"
#include "tables/timetable/TableBrv_ServicePrevisionnel.h"

void TFusionRelationProfesseurPrevisionnel::FusionnerArticleType(uint32_t ANumeroSrc,
                                                                 const TypeRelationProfesseurPrevisionnel& AArticle,
                                                                 ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeRelationProfesseurPrevisionnel r = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiProfesseurPrevisionnel>(), r.NumeroPere, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiProfesseurPrevisionnel>(), r.NumeroFils, true))
        return;
    TrouverOuCreer(FTableDestT->IndexPereFils, ANumeroSrc, r, 0, AErreur);
    if (AErreur) return;
    TXiProfesseurPrevisionnel* professeurs = FTableDestT->ProfesseursPrev();
    TypeProfesseurPrevisionnel pere{};
    if (professeurs->TryLireArticle(r.NumeroPere, pere)) {
        pere.NumeroAlignementMatiere = 0;
        professeurs->ModifierArticleSansControle(r.NumeroPere, pere);
    }
}

void TFusionRelationProfesseurPrevisionnel::TerminerFusion(ComPtr<IErreur>& AErreur) {
    TFusionTable::TerminerFusion(AErreur);
    auto* dest = fusion_tlx::BaseDest(FusionBases());
    NettoyerAlignements(dest);
    AjusterProfesseurs(dest);
}

void TFusionRelationProfesseurPrevisionnel::NettoyerAlignements(TBaseXiBrv* ADest) {
    ComPtr<IServiceServicePrevisionnel> services;
    ComPtr<IServiceAlignementMatierePrevisionnel> alignementsMatiere;
    ComPtr<IServiceAlignementPrevisionnel> alignements;
    GetServiceDeListe(ADest->ListeServices(), services);
    GetServiceDeListe(ADest->ListeServices(), alignementsMatiere);
    GetServiceDeListe(ADest->ListeServices(), alignements);

    TXiServicePrevisionnel* tableServices = ADest->XiServicePrevisionnel();
    for (uint32_t numero : tableServices->TousLesNumeros()) {
        TypeServicePrevisionnel s{};
        if (!tableServices->TryLireArticle(numero, s) || s.NumeroAlignementMatiere == 0) continue;
        if (TXiServicePrevisionnel_Base::EstServicePrevisionnelFeuilleAvecDuree(s)) continue;
        if (services) fusion_tlx::SansEchec([&] { services->SupprimerAlignement(numero); });
    }
    TXiAlignementMatierePrevisionnel* tableAlignementsMatiere = ADest->XiAlignementMatierePrevisionnel();
    for (uint32_t numero : tableAlignementsMatiere->TousLesNumeros())
        if (tableServices->NombreServicesDeLAlignementMatiere(numero) == 0 && alignementsMatiere)
            fusion_tlx::SansEchec([&] { alignementsMatiere->Supprimer(numero); });
    for (uint32_t numero : ADest->XiAlignementPrevisionnel()->TousLesNumeros())
        if (tableAlignementsMatiere->NumerosAlignementsMatiereDeLAlignement(numero).empty() && alignements)
            fusion_tlx::SansEchec([&] { alignements->Supprimer(numero); });
}

void TFusionRelationProfesseurPrevisionnel::AjusterProfesseurs(TBaseXiBrv* ADest) {
    ComPtr<IServiceProfesseurPrevisionnel> service;
    GetServiceDeListe(ADest->ListeServices(), service);
    if (!service) return;
    TXiProfesseurPrevisionnel* professeurs = FTableDestT->ProfesseursPrev();
    TRequetesPrevisionnels* requetes = ADest->RequetesPrevisionnels();
    for (uint32_t numero : professeurs->TousLesNumeros()) {
        TypeProfesseurPrevisionnel p{};
        if (!professeurs->TryLireArticle(numero, p)) continue;
        if (p.NumeroAlignementMatiere != 0) {
            const TypeDuree duree =
                requetes->DureeCoursPrevisionnel(requetes->CoursPrevisionnelDuProfesseurPrevisionnel(numero), true);
            if (!(p.Duree == duree)) fusion_tlx::SansEchec([&] { service->InitialiserDuree(numero, duree); });
        } else if (FTableDestT->NumerosDescendants(numero).Count() == 0) {
            fusion_tlx::SansEchec([&] { service->Supprimer(numero); });
        }
    }
}
