#include "storage/parametres/NetParametresImportTexte.h"

#include "data/settings/ParametresBrv_ImportTexte.h"
#include "foundation/serialisation/Formatter.h"

TLX_CLASS_IMPL(TNetParametresImportTexte)
TLX_CLASS_IMPL(TNetDonneeParametresImportTexte)

TNetParametresImportTexte::TNetParametresImportTexte(TNetBase* ANetBase, TBaseXi* ABaseXi,
                                                     TParametresImportTexte* AParametres)
    : TNetParametresBaseBrivel(ANetBase, ABaseXi, cTag, AParametres), FParametresBloc(AParametres) {}

void TNetParametresImportTexte::Ecrire(IFormatter* AFormateur) {
    inherited::Ecrire(AFormateur);
    AFormateur->WriteBool(FParametresBloc->PonderationsEnSoixantiemes());
}

void TNetParametresImportTexte::Lire(IFormatter* AFormateur) {
    inherited::Lire(AFormateur);
    FParametresBloc->SetPonderationsEnSoixantiemes(LireBooleen(AFormateur));
}

TNetDonneeParametresImportTexte::TNetDonneeParametresImportTexte(TNetBase* ANetBase, TNetParametresImportTexte* ABloc)
    : TCustomNetDonnee(ANetBase, cNom), FBloc(ABloc) {}

bool TNetDonneeParametresImportTexte::OmiseALEcriture() const {
    return !FBloc || FBloc->ParametresBloc()->ParDefaut();
}

void TNetDonneeParametresImportTexte::EcrireDonnees(IFormatter* AFormateur, ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    if (FBloc) FBloc->Ecrire(AFormateur);
}

void TNetDonneeParametresImportTexte::LireDonnees(IFormatter* AFormateur, ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    if (FBloc) FBloc->Lire(AFormateur);
}
