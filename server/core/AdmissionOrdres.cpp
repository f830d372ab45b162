#include "server/core/AdmissionOrdres.h"

#include "server/core/ServicesInvocables.h"

#include "transport/ClientsIP.h"
#include "transport/CommandesChargementBase.h"
#include "transport/invocation/InfoServiceInvocable.h"
#include "transport/invocation/ListeProxiesServices.h"
#include "transport/invocation/NotificationsReseau.h"
#include "transport/invocation/ProxyServiceInvocable.h"
#include "transport/orders/OrdreDeclencherException.h"
#include "transport/users/OrdresBaseUtilisateurs.h"
#include "users/AccesBaseUtilisateurs.h"
#include "users/TablesUtilisateurs.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<TClass>& OrdresReservesAuServeur() {
    static std::vector<TClass> ordres{&TOrdreModificationBaseUtilisateurs::ClassInfo, &TNotificationsReseau::ClassInfo,
                                      &TCommandeModificationChargementBase::ClassInfo,
                                      &TOrdreDeclencherException::ClassInfo};
    return ordres;
}

} // namespace

bool DeclarerOrdreReserveAuServeur(TClass AClasse) {
    OrdresReservesAuServeur().push_back(AClasse);
    return true;
}

bool EstOrdreReserveAuServeur(TClass AClasse) {
    const auto& ordres = OrdresReservesAuServeur();
    return AClasse && std::any_of(ordres.begin(), ordres.end(), [&](TClass c) { return AClasse->InheritsFrom(c); });
}

bool LireDeclarationMethode(TListeProxiesServicesInvocables* AListe, const TGUID& AGuidService, int32_t ANumeroMethode,
                            TypeNiveauAcces& ANiveau, int32_t& AAutorisations) {
    ComPtr<IProxyServiceInvocable> proxy = AListe ? AListe->GetProxy(AGuidService) : nullptr;
    ComPtr<IAvecInfoServiceInvocable> avecInfo = Supports<IAvecInfoServiceInvocable>(proxy);
    if (!avecInfo) return false;
    ComPtr<IInfoServiceInvocable> info;
    avecInfo->GetInfoServiceInvocable(info);
    if (!info || ANumeroMethode < 3 || ANumeroMethode >= info->NombreMethodes()) return false;
    const TInfoMethodeServiceInvocable* methode = info->GetInfoMethodeLue(ANumeroMethode);
    ANiveau = methode->FNiveauAcces;
    AAutorisations = methode->FAutorisationsSpeciales;
    return true;
}

int32_t AutorisationsModeExclusif(TypeNiveauAcces ANiveau, int32_t AAutorisationsSpeciales) {
    if (ANiveau == NAC_Consultation) return AAutorisationsSpeciales;
    return AAutorisationsSpeciales | AS_SoumisModeExclusif | AS_AutoriseDetenteur;
}

TypeStatutConnection StatutSelonBaseUtilisateurs(const TypeClientIP& AClient, uint32_t AIdentProfilServeur) {
    // A person of the school base runs under the persons account: its group is theirs.
    if (!AClient.Logue() || AClient.GenreClient != GP_Client) return AClient.Statut;
    TXiUtilisateur* utilisateurs = GetXiUtilisateur();
    TXiAffectationUtilisateur* affectations = GetXiAffectationUtilisateur();
    if (!utilisateurs || !affectations) return AClient.Statut;
    const uint32_t compte = utilisateurs->NumeroDeIdent(AClient.IdentUtilisateur);
    if (compte == 0) return NonAutorise;
    if (compte == utilisateurs->NumeroSuperUtilisateur) return AClient.Statut;
    TXiProfilServeur* profils = GetXiProfilServeur();
    const uint32_t identProfil = AClient.IdentProfilServeur != 0 ? AClient.IdentProfilServeur : AIdentProfilServeur;
    const uint32_t profil = profils && identProfil != 0 ? profils->NumeroDeIdent(identProfil) : 0;
    TypeGroupeUtilisateurs groupe;
    if (affectations->LireGroupeDeUtilisateurSurProfil(compte, profil, groupe) == 0) return NonAutorise;
    switch (groupe.Autorisations) {
    case GA_Admin:
    case GA_Modif: return AClient.Statut;
    case GA_ModifRestreinte: return AClient.Statut == AutoriseModifRestreinte ? AutoriseModifRestreinte : NonAutorise;
    case GA_Consult: return AutoriseConsult;
    }
    return NonAutorise;
}

bool NiveauAccesAccorde(TypeNiveauAcces ANiveau, const TypeClientIP& AClient, uint32_t AIdentProfilServeur) {
    const TypeStatutConnection statut = StatutSelonBaseUtilisateurs(AClient, AIdentProfilServeur);
    if (!EstLogue(statut)) return false;
    if (ANiveau == NAC_Consultation) return true;
    if (statut != AutoriseModif && statut != AutoriseModifRestreinte) return false;
    if (ANiveau == NAC_Modification) return true;
    // Administration: an account of the user base, never a person of the school base.
    if (AClient.GenreUtilisateur != 0) return false;
    TXiUtilisateur* utilisateurs = GetXiUtilisateur();
    TXiAffectationUtilisateur* affectations = GetXiAffectationUtilisateur();
    TXiProfilServeur* profils = GetXiProfilServeur();
    if (!utilisateurs || !affectations) return false;
    const uint32_t compte = utilisateurs->NumeroDeIdent(AClient.IdentUtilisateur);
    if (compte == 0) return false;
    if (compte == utilisateurs->NumeroSuperUtilisateur) return true;
    const uint32_t profil = profils ? profils->NumeroDeIdent(AIdentProfilServeur) : 0;
    return profil != 0 && affectations->EstAdministrateurSurProfil(compte, profil);
}
