#pragma once
// What the tasks that follow a base's automatic-task settings share: the base's settings group,
// and a subscription to one of its change notifications ("PARCHIVAGETLX"...), whose argument
// is the use that changed (single-user or client-server, a Boolean).

#include "data/xi/Publisher.h"
#include "foundation/rtl/Interface.h"

class TBaseXi;
class TParametresTachesAuto;
struct IServiceParametresTachesAuto;

// The base's automatic-task settings; nil when the base has none.
TParametresTachesAuto* ParametresTachesAutoDe(TBaseXi* ABase);

// The base's automatic-task settings service, through which the tasks record their changes;
// raises when the base (or its list) has none.
ComPtr<IServiceParametresTachesAuto> ServiceParametresTachesAutoRequis(TBaseXi* ABase);

// Calls the handler, while it lives, after each change notified under the name.
class TAbonnementParametreTaches {
public:
    using TGestionnaire = void (*)(void* AObjet, bool ASurParametresClientServeur);
    TAbonnementParametreTaches(TParametresTachesAuto* AParametres, const String& ANom, TGestionnaire AGestionnaire,
                               void* AObjet);
    ~TAbonnementParametreTaches();
    TAbonnementParametreTaches(const TAbonnementParametreTaches&) = delete;
    TAbonnementParametreTaches& operator=(const TAbonnementParametreTaches&) = delete;

private:
    static void SurNotification(void* AObjet, TPublisher* ASender, std::span<const String> AEvenement, void* AArg);

    TParametresTachesAuto* FParametres;
    TPublisherParametresBase* FPublisher;
    String FNom;
    TGestionnaire FGestionnaire;
    void* FObjet;
};
