#pragma once
// The super user's own password, changed from the administration window: the password form asks
// the current password and the new one twice, and the user base's services store the new one
// once the current one is checked again against the stored one.

// True when the form closed with a new password stored.
bool ChangerMotDePasseSuperUtilisateur();
