#pragma once
// The services of the copies of the user base's groups and users that a school base holds, as the
// server reaches them by GUID: after exclusive mode ends without keeping the locks, the published base
// synchronises its copies of the groups (and of the users) with the user base. The operations'
// order is wire protocol.

#include "foundation/objects/DeclarationService.h"

struct IListeServicesInvocables;

TLX_SERVICE(IServiceCopieGroupeUtilisateur, "{DE86CD30-9AB6-4399-A19F-8AC410E6ADB5}",
    (void, ModifierNom, (Entree, uint32_t, ANumeroCopieGroupeUtilisateur), (Const, String, ANom)),
    (void, Supprimer, (Entree, uint32_t, ANumeroCopieGroupeUtilisateur)),
    (void, Synchroniser, (Entree, bool, AEtCopieUtilisateur)))

// The service of the copies of the user base's users, which right precisions name.
TLX_SERVICE(IServiceCopieUtilisateur, "{887900F8-22E8-4A2F-8611-90BBF66A2D45}",
    (void, ModifierIdentite, (Entree, uint32_t, ANumeroCopieUtilisateur), (Const, String, ANom),
        (Const, String, APrenom)),
    (void, TransfererA, (Entree, uint32_t, ANumeroCopieUtilisateur), (Entree, uint32_t, ARemplacant)),
    (void, AffecterCopieGroupeParDefautANumero, (Entree, uint32_t, ANumeroCopieUtilisateur)),
    (void, Supprimer, (Entree, uint32_t, ANumeroCopieUtilisateur)),
    (void, Synchroniser))

// The service of a list of service proxies; nil when it has none.
ComPtr<IServiceCopieGroupeUtilisateur> GetServiceCopieGroupeUtilisateur(IListeServicesInvocables* AListe);
ComPtr<IServiceCopieUtilisateur> GetServiceCopieUtilisateur(IListeServicesInvocables* AListe);
