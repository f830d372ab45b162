#include "engine/meetings/ServiceBrv_Rencontre.h"

#include "declarations/studentlife/ServiceRencontre.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/meetings/TableBrv_Rencontre.h"

#include <exception>

namespace {

template <class F>
bool Appeler(TBaseXiBrv* ABase, F AAppel) {
    try {
        ComPtr<IServiceRencontre> service;
        GetServiceRencontre(ABase->ListeServices(), service);
        AAppel(*service);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

uint32_t Courante(TBaseXiBrv* ABase) { return ABase->XiRencontre()->GestionCourant()->NumeroArticleCourant(); }

} // namespace

bool ModifierPlaceRencontre(TBaseXiBrv* ABase, uint32_t ANumeroRencontre, uint32_t APlace) {
    return Appeler(ABase, [&](IServiceRencontre& s) { s.ModifierPlace(ANumeroRencontre, APlace); });
}
bool ModifierMeilleurePlaceRencontre(TBaseXiBrv* ABase, uint32_t ANumeroRencontre, uint32_t AMeilleurePlace) {
    return Appeler(ABase, [&](IServiceRencontre& s) { s.ModifierMeilleurePlace(ANumeroRencontre, AMeilleurePlace); });
}
bool ModifierNonUrgenceRencontre(TBaseXiBrv* ABase, uint32_t ANumeroRencontre, int32_t ANonUrgence) {
    return Appeler(ABase, [&](IServiceRencontre& s) { s.ModifierNonUrgence(ANumeroRencontre, ANonUrgence); });
}
bool ModifierEtatRencontre(TBaseXiBrv* ABase, uint32_t ANumeroRencontre, TypeEtatCours AEtat) {
    return Appeler(ABase, [&](IServiceRencontre& s) { s.ModifierEtat(ANumeroRencontre, AEtat); });
}

bool ModifierPlaceRencontreCourante(TBaseXiBrv* ABase, uint32_t APlace) {
    return ModifierPlaceRencontre(ABase, Courante(ABase), APlace);
}
bool ModifierMeilleurePlaceRencontreCourante(TBaseXiBrv* ABase, uint32_t AMeilleurePlace) {
    return ModifierMeilleurePlaceRencontre(ABase, Courante(ABase), AMeilleurePlace);
}
bool ModifierNonUrgenceRencontreCourante(TBaseXiBrv* ABase, int32_t ANonUrgence) {
    return ModifierNonUrgenceRencontre(ABase, Courante(ABase), ANonUrgence);
}
bool ModifierEtatRencontreCourante(TBaseXiBrv* ABase, TypeEtatCours AEtat) {
    return ModifierEtatRencontre(ABase, Courante(ABase), AEtat);
}

bool MAJDElevePourSessionRencontre(TBaseXiBrv* ABase, uint32_t ANumeroEleve, uint32_t ANumeroSession,
                                   uint32_t AChoixResponsable) {
    return Appeler(ABase, [&](IServiceRencontre& s) { s.MAJDElevePourSession(ANumeroEleve, ANumeroSession, AChoixResponsable); });
}
bool ReunirResponsablesDElevePourSessionRencontre(TBaseXiBrv* ABase, uint32_t ANumeroEleve, uint32_t ANumeroSession) {
    return Appeler(ABase, [&](IServiceRencontre& s) { s.ReunirResponsablesDElevePourSession(ANumeroEleve, ANumeroSession); });
}
bool RemplacerResponsableAVenirDEleveRencontre(TBaseXiBrv* ABase, uint32_t ANumeroEleve,
                                               uint32_t ANumeroAncienResponsable, uint32_t ANumeroNouveauResponsable) {
    return Appeler(ABase, [&](IServiceRencontre& s) {
        s.RemplacerResponsableAVenirDEleve(ANumeroEleve, ANumeroAncienResponsable, ANumeroNouveauResponsable);
    });
}
