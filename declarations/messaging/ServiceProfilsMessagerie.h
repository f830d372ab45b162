#pragma once
// The service of the messaging profiles the server keeps (named SMTP server settings that an
// administrator defines once for every client), served on the server's interlocutor 8. Every
// logged-in client may read the list; changing it needs the administration level.

#include "declarations/messaging/ParametresSmtp.h"
#include "foundation/objects/DeclarationService.h"

TLX_SERVICE(IServiceProfilsMessagerie, "{1330864F-3299-43DA-BD1D-46D3CA183B87}",
    (TArrayProfilMessagerie, RecupererListe),
    (void, AjouterProfil, (Const, TypeProfilMessagerie, AProfil)),
    (void, ModifierProfil, (Const, String, AIdentifiant), (Const, TypeProfilMessagerie, AProfil)),
    (void, SupprimerProfil, (Const, String, AIdentifiant)))

// The interlocutor whose default list serves it.
inline constexpr int32_t InterlocuteurProfilsMessagerie = 8;
