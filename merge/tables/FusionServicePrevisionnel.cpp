#include "merge/tables/FusionServicePrevisionnel.h"

#include "data/valuetypes/ArrayOfCardinal.h"
#include "merge/ConversionsGrilleFusion.h"
#include "merge/ParametreTlxFusion.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/timetable/TableBrv_AlignementMatierePrevisionnel.h"
#include "tables/timetable/TableBrv_ClassePrev.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Ponderation.h"

namespace fusion_service_previsionnel {

TypeParametreTlxFusion* ParametreTlx(TNetParametresFusion* AParametres) {
    return AParametres ? static_cast<TypeParametreTlxFusion*>(AParametres->Parametres()) : nullptr;
}

bool MemeContenu(const TypeServicePrevisionnel& A, const TypeServicePrevisionnel& B) {
    return A.EstPere == B.EstPere && A.EstRegroupement == B.EstRegroupement &&
           A.NumeroDiscipline == B.NumeroDiscipline && A.NumeroClassePrev == B.NumeroClassePrev &&
           A.NumeroMatiere == B.NumeroMatiere && A.DureeClasse == B.DureeClasse &&
           A.DureeDedoublee == B.DureeDedoublee && A.DureeReduite == B.DureeReduite &&
           A.NumeroPonderation == B.NumeroPonderation && A.ModaliteDElection == B.ModaliteDElection;
}

} // namespace fusion_service_previsionnel

namespace fsp = fusion_service_previsionnel;

TIndexXi* TFusionServicePrevisionnel::GetIndexParcours() {
    return FTableSrcT->IndexRegroupementPereClasseMatiereModalite;
}

TArrayOfNumero* TFusionServicePrevisionnel::ServicesUtilises() const {
    TypeParametreTlxFusion* p = fsp::ParametreTlx(ParametresFusion());
    return p ? static_cast<TArrayOfNumero*>(p->ParametreLocal) : nullptr;
}

void TFusionServicePrevisionnel::PreparerFusion(ComPtr<IErreur>& AErreur) {
    TFusionTable::PreparerFusion(AErreur);
    if (TypeParametreTlxFusion* p = fsp::ParametreTlx(ParametresFusion()))
        p->ParametreLocal = new TArrayOfNumero(false, true);
}

void TFusionServicePrevisionnel::TerminerFusion(ComPtr<IErreur>& AErreur) {
    TFusionTable::TerminerFusion(AErreur);
    if (TypeParametreTlxFusion* p = fsp::ParametreTlx(ParametresFusion())) {
        delete static_cast<TArrayOfNumero*>(p->ParametreLocal);
        p->ParametreLocal = nullptr;
    }
}

uint32_t TFusionServicePrevisionnel::ServiceIdentique(const TypeServicePrevisionnel& AService) const {
    TArrayOfNumero* utilises = ServicesUtilises();
    TIndexComparaison_* index = FTableDestT->IndexRegroupementPereClasseMatiereModalite;
    TypeParcoursIndex parcours;
    ParcoursIndexDepuisCle(parcours, index, &AService, 0);
    TypeServicePrevisionnel dest{};
    // Past the services of the same key none can be equal in content: the walk stops there.
    while (ParcoursIndexLireSuivant(parcours, &dest)) {
        if (dest.EstRegroupement != AService.EstRegroupement || dest.EstPere != AService.EstPere ||
            dest.NumeroClassePrev != AService.NumeroClassePrev || dest.NumeroMatiere != AService.NumeroMatiere ||
            dest.ModaliteDElection != AService.ModaliteDElection)
            break;
        int32_t position = 0;
        if (utilises && utilises->Chercher(parcours.FNumero, utilises->ModeComparaison(), nullptr, position, 0, true))
            continue;
        if (fsp::MemeContenu(dest, AService)) return parcours.FNumero;
    }
    return 0;
}

void TFusionServicePrevisionnel::FusionnerArticleType(uint32_t ANumeroSrc, const TypeServicePrevisionnel& AArticle,
                                                      ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeServicePrevisionnel s = AArticle;
    const bool sansPere = s.EstRegroupement || s.NumeroServicePere == ANumeroSrc;
    TFusionBases* f = FusionBases();
    if (!f->TranslaterCle(ClassOf<TXiAlignementMatierePrevisionnel>(), s.NumeroAlignementMatiere, false) ||
        !f->TranslaterCle(ClassOf<TXiDiscipline>(), s.NumeroDiscipline, false) ||
        !f->TranslaterCle(ClassOf<TXiClassePrev>(), s.NumeroClassePrev, true) ||
        !f->TranslaterCle(ClassOf<TXiMatiere>(), s.NumeroMatiere, true) ||
        !f->TranslaterCle(ClassOf<TXiPonderation>(), s.NumeroPonderation, false))
        return;
    if (!sansPere && !f->TranslaterCle(ClassOf<TXiServicePrevisionnel>(), s.NumeroServicePere, true)) return;
    if (sansPere) s.NumeroServicePere = 0;
    s.NombreDeFils = 0;
    auto* dest = static_cast<TBaseXiBrv*>(f->BaseXiDest());
    conversions_grille_fusion::AjusterDureeALaGrille(s.DureeClasse, dest);
    conversions_grille_fusion::AjusterDureeALaGrille(s.DureeDedoublee, dest);
    conversions_grille_fusion::AjusterDureeALaGrille(s.DureeReduite, dest);

    TArrayOfNumero* utilises = ServicesUtilises();
    if (const uint32_t identique = ServiceIdentique(s); identique != 0) {
        CreerTranslationIdent(ANumeroSrc, identique);
        if (utilises) utilises->Ajouter(identique);
        return;
    }
    uint32_t numero = 0;
    CreerArticleDest(ANumeroSrc, s, AErreur, numero);
    if (AErreur || numero == 0) return;
    if (utilises) utilises->Ajouter(numero);
    TypeServicePrevisionnel cree{};
    FTableDestT->LireArticle(numero, cree);
    if (sansPere) {
        cree.NumeroServicePere = numero;
        FTableDestT->ModifierArticleSansControle(numero, cree);
        return;
    }
    TypeServicePrevisionnel pere{};
    if (FTableDestT->TryLireArticle(s.NumeroServicePere, pere)) {
        ++pere.NombreDeFils;
        FTableDestT->ModifierArticleSansControle(s.NumeroServicePere, pere);
        if (!cree.EstPere && cree.Desactive != pere.Desactive) {
            cree.Desactive = pere.Desactive;
            FTableDestT->ModifierArticleSansControle(numero, cree);
        }
    }
}
