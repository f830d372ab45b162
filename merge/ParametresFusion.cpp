#include "merge/ParametresFusion.h"

#include "data/persistence/ListeNetBases.h"
#include "data/persistence/NetBase.h"

TLX_CLASS_IMPL(TErreurFusionArticle)
TLX_CLASS_IMPL(TNetParametresFusion)

TNetParametresFusion::TNetParametresFusion(TypeModeFusion AMode, void* AParametres)
    : FMode(AMode), FParametres(AParametres) {}

void TNetParametresFusion::AddErreur(IErreur* AErreur) {
    if (!AErreur) return;
    if (!FErreur) FErreur = ComPtr<IErreur>(new TErreur(fusion_messages::RS_ErreurPendantFusion));
    FErreur->AjouterResultat(AErreur);
}

void TNetParametresFusion::RetrieveErreurAndClear(ComPtr<IErreur>& AResult) {
    if (!FErreur) return;
    if (!AResult)
        AResult = FErreur;
    else
        AResult->AjouterResultat(FErreur.get());
    FErreur = nullptr;
}

void TNetParametresFusion::SetBaseSrc(TNetBase* ABase) {
    FBaseSrc = ABase;
    FIBaseSrc = ABase ? NumeroDeNetBase(ABase) : -1;
    if (ABase) FBaseXiSrc = ABase->BaseXi();
}

void TNetParametresFusion::SetBaseDest(TNetBase* ABase) {
    FBaseDest = ABase;
    FIBaseDest = ABase ? NumeroDeNetBase(ABase) : -1;
    if (ABase) FBaseXiDest = ABase->BaseXi();
}
