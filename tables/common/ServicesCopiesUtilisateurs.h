#pragma once
// The service of the copies of the user base's groups that a school base holds, as the server
// reaches it by GUID: after exclusive mode ends without keeping the locks, the published base
// synchronises its copies of the groups (and of the users) with the user base. The operations'
// order is wire protocol.

#include "foundation/objects/DeclarationService.h"

struct IListeServicesInvocables;

TLX_SERVICE(IServiceCopieGroupeUtilisateur, "{DE86CD30-9AB6-4399-A19F-8AC410E6ADB5}",
    (void, ModifierNom, (Entree, uint32_t, ANumeroCopieGroupeUtilisateur), (Const, String, ANom)),
    (void, Supprimer, (Entree, uint32_t, ANumeroCopieGroupeUtilisateur)),
    (void, Synchroniser, (Entree, bool, AEtCopieUtilisateur)))

// The service of a list of service proxies; nil when it has none.
ComPtr<IServiceCopieGroupeUtilisateur> GetServiceCopieGroupeUtilisateur(IListeServicesInvocables* AListe);
