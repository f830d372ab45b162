#pragma once
// What the server checks before it runs an order for a connection, beyond its being logged in:
// the orders only the server sends (its notifications and the user base's changes), which it
// never takes from a peer; and, for a service call, the level of access the service declares on
// this server and the flags of the server's own descriptor, never those the caller sent.

#include "foundation/objects/DeclarationService.h"
#include "foundation/rtl/Object.h"

class TListeProxiesServicesInvocables;
struct TypeClientIP;
enum TypeStatutConnection : uint8_t;

inline constexpr const char16_t* SDroitsInsuffisants =
    u"Vous n'avez pas les droits suffisants pour effectuer cette opération.";
inline constexpr const char16_t* SRefusModeExclusif =
    u"Opération impossible : un autre utilisateur travaille en mode exclusif.";

// The flags of an operation the server does not know: subject to exclusive mode.
inline constexpr int32_t AS_SoumisModeExclusifParDefaut = 0x1;

// An order class (or one derived from it) that only the server sends; from static initialisers.
bool DeclarerOrdreReserveAuServeur(TClass AClasse);
bool EstOrdreReserveAuServeur(TClass AClasse);

// The level and flags of operation ANumeroMethode of a service of the list; false (both left)
// when the list has no proxy of the service or the method is unknown.
bool LireDeclarationMethode(TListeProxiesServicesInvocables* AListe, const TGUID& AGuidService, int32_t ANumeroMethode,
                            TypeNiveauAcces& ANiveau, int32_t& AAutorisations);

// The flag word the exclusive-mode filter applies to a call of an operation the server declares:
// the operation's special authorisations and, when it needs more than consultation, subject to
// exclusive mode and allowed to its holder. What the caller sent plays no part.
int32_t AutorisationsModeExclusif(TypeNiveauAcces ANiveau, int32_t AAutorisationsSpeciales);

// The status a client program logged in with an account of the user base may still hold, as the
// user base stands now rather than as it stood at the log-in: none (NonAutorise) once the account
// is deleted or has no group left on the profile it logged in under (AIdentProfilServeur for 0);
// consultation once that group is a consulting one; restricted modification only while its
// group is of that level; otherwise the status it holds. A person of the school base is judged
// by the persons account it logged in under. The super user keeps his; the server's peers are
// not looked at, nor is anything without a user base.
TypeStatutConnection StatutSelonBaseUtilisateurs(const TypeClientIP& AClient, uint32_t AIdentProfilServeur);

// Consultation: a granted status; modification: AutoriseModif or AutoriseModifRestreinte;
// administration: modification as the super user or as a member of an administration group
// on the server's profile. The status is the one the user base grants now
// (StatutSelonBaseUtilisateurs).
bool NiveauAccesAccorde(TypeNiveauAcces ANiveau, const TypeClientIP& AClient, uint32_t AIdentProfilServeur);
