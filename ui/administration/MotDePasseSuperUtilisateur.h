#pragma once
// The super user's own password, from the administration window: without one the definition
// form asks it twice (its first one); with one, the password form asks the current password and
// the new one twice. The user base's services store it, the current one checked again against
// the stored one, as they do for a client.

// ADefinir: the definition form (the super user has no password). True when the form closed
// with a new password stored.
bool ChangerMotDePasseSuperUtilisateur(bool ADefinir = false);
