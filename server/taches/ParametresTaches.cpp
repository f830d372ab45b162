#include "server/taches/ParametresTaches.h"

#include "data/settings/ParametresBrv_TachesAuto.h"
#include "data/xi/BaseXi.h"
#include "foundation/rtl/Exceptions.h"
#include "server/parametres/ServicesParametresDeclares.h"

TParametresTachesAuto* ParametresTachesAutoDe(TBaseXi* ABase) {
    if (!ABase) return nullptr;
    for (int32_t i = 0; i < ABase->NombreParametresBase(); ++i)
        if (auto* p = dynamic_cast<TParametresTachesAuto*>(ABase->GetParametresBaseFromIndex(i))) return p;
    return nullptr;
}

ComPtr<IServiceParametresTachesAuto> ServiceParametresTachesAutoRequis(TBaseXi* ABase) {
    ComPtr<IServiceParametresTachesAuto> service = GetServiceParametresTachesAuto(ABase ? ABase->ListeServices() : nullptr);
    if (!service) throw Exception(u"Service non recensé IServiceParametresTachesAuto");
    return service;
}

TAbonnementParametreTaches::TAbonnementParametreTaches(TParametresTachesAuto* AParametres, const String& ANom,
                                                       TGestionnaire AGestionnaire, void* AObjet)
    : FParametres(AParametres), FPublisher(AParametres ? AParametres->Publisher() : nullptr), FNom(ANom),
      FGestionnaire(AGestionnaire), FObjet(AObjet) {
    if (FPublisher)
        FPublisher->GestionAbonnementParametreBase(true, FParametres, opApresModification, FNom,
                                                   {&SurNotification, this});
}

TAbonnementParametreTaches::~TAbonnementParametreTaches() {
    if (FPublisher)
        FPublisher->GestionAbonnementParametreBase(false, FParametres, opApresModification, FNom,
                                                   {&SurNotification, this});
}

// The setters pass the address of the use's flag.
void TAbonnementParametreTaches::SurNotification(void* AObjet, TPublisher*, std::span<const String>, void* AArg) {
    auto* abonnement = static_cast<TAbonnementParametreTaches*>(AObjet);
    abonnement->FGestionnaire(abonnement->FObjet, AArg && *static_cast<const bool*>(AArg));
}
