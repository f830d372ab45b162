#pragma once
// The run-time state of the server profiles: the base a profile is associated with, whether its
// planning is loaded and by which machine (the profile's host), and whether it is in service.
// Only the host (the machine whose connection loaded the planning) changes them, and the server
// itself (connection 2147483647, in its own work only); senders are found through the network
// server (IServeur), a client's call always being its own connection's.

#include "server/userbase/ServicesUtilisateurs.h"
#include "users/ServicesBaseUtilisateurs.h"

#include <netinet/in.h>

// The connection that stands for the server itself.
inline constexpr int32_t IdentConnexionServeurLui = 2147483647;

class TServiceEtatProfilServeur : public TServiceBaseUtilisateurs, public virtual IServiceEtatProfilServeur {
    TLX_CLASS(TServiceEtatProfilServeur, TServiceBaseUtilisateurs)
    TLX_INTERFACES(IServiceEtatProfilServeur)
public:
    using TServiceBaseUtilisateurs::TServiceBaseUtilisateurs;
    void DeclarerProxies() override;

    void ModifierBaseAssociee(uint32_t aNumeroProfilServeur, int32_t aIdentConnexion, const String& aNomBase,
                              bool aPourCopiePlanning) override;
    void ModifierPlanningCharge(uint32_t aNumeroProfilServeur, int32_t aIdentConnexion, bool aCharge,
                                const String& aNomPosteHote) override;
    void ModifierPlanningEnService(uint32_t aNumeroProfilServeur, int32_t aIdentConnexion, bool aEnService) override;

    // The socket address of the client of that connection; false without server or connection.
    static bool AdresseEmetteur(int32_t AIdentConnexion, sockaddr_in& AAdresse);
    // The sender becomes the profile's host unless another machine is.
    static bool AssocierPosteHote(TypeProfilServeur& AProfil, const sockaddr_in& AEmetteur, const String& APosteHote);
    static bool EstPosteHote(const TypeProfilServeur& AProfil, const sockaddr_in& AEmetteur);

private:
    // The connection a call comes from: a client's own, never one it names; in the server's
    // own work, the one given.
    static int32_t ConnexionEmettrice(int32_t AIdentConnexion);
    void Ecrire(uint32_t ANumero, TypeProfilServeur& AProfil);
};
