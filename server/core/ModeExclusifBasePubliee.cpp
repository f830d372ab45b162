#include "server/core/ModeExclusifBasePubliee.h"

#include "data/persistence/NetBase.h"
#include "data/xi/BaseXi.h"
#include "server/core/ModeExclusif.h"
#include "tables/common/ServicesCopiesUtilisateurs.h"

TLX_CLASS_IMPL(TGestionChangementsModeExclusifSurBasePubliee)
TLX_CLASS_IMPL(TGestionChangementsModeExclusifSurBasePublieeBRV)

TGestionChangementsModeExclusifSurBasePubliee::TGestionChangementsModeExclusifSurBasePubliee(
    TBaseXi* ABaseXi, TNetBase* ANetBase, TGestionnaireInvocateursMultiples* AGestionnaire)
    : FBaseXi(ABaseXi), FNetBase(ANetBase), FGestionnaire(AGestionnaire) {
    FGestionnaire->Creer<TEvenementChangementModeExclusif>().Ajouter(
        Methode<&TGestionChangementsModeExclusifSurBasePubliee::SurChangementModeExclusif>(this));
    SuivreNetBase(true);
}

TGestionChangementsModeExclusifSurBasePubliee::~TGestionChangementsModeExclusifSurBasePubliee() {
    FGestionnaire->Creer<TEvenementChangementModeExclusif>().Enlever(
        Methode<&TGestionChangementsModeExclusifSurBasePubliee::SurChangementModeExclusif>(this));
    SuivreNetBase(false);
}

void TGestionChangementsModeExclusifSurBasePubliee::SuivreNetBase(bool ASuivre) {
    TGestionnaireInvocateursMultiples* evenements = FNetBase ? FNetBase->GestionnaireEvenements() : nullptr;
    if (!evenements) return;
    auto& evenement = evenements->Creer<TEvenementNetBase>();
    const auto methode = Methode<&TGestionChangementsModeExclusifSurBasePubliee::SurEvenementNetBase>(this);
    if (ASuivre)
        evenement.Ajouter(methode);
    else
        evenement.Enlever(methode);
}

void TGestionChangementsModeExclusifSurBasePubliee::SurEvenementNetBase(TNetBase* ANetBase, TypeEvenementNetBase AEvenement) {
    if (ANetBase != FNetBase || AEvenement != evt_DestructionBase) return;
    SuivreNetBase(false);
    FNetBase = nullptr;
}

void TGestionChangementsModeExclusifSurBasePubliee::SurChangementModeExclusif(bool AValeur, uint8_t AGenre, int32_t,
                                                                              uint8_t, bool AMaintenirVerrou, int32_t) {
    if (AGenre != GCME_Serveur) return;
    if (FNetBase) FNetBase->SetCommandesActives(!AValeur);
    ApresChangementModeExclusif(AValeur, AMaintenirVerrou);
}

void TGestionChangementsModeExclusifSurBasePublieeBRV::ApresChangementModeExclusif(bool AValeur,
                                                                                   bool AMaintenirVerrou) {
    if (AValeur || AMaintenirVerrou || !BaseXi()) return;
    try {
        if (ComPtr<IServiceCopieGroupeUtilisateur> service = GetServiceCopieGroupeUtilisateur(BaseXi()->ListeServices()))
            service->Synchroniser(true);
    } catch (...) {
        // The copies are brought up to date at the next occasion; the mode's end stands.
    }
}
