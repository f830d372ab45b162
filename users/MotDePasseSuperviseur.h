#pragma once
// What the user base gives the empty teacher a school base makes: the supervisor's password,
// enciphered as the user base holds it, for that teacher's login of the teacher-side product
// (storedtables/tables/NetTableBrv_Professeur.h, IMotDePasseSuperviseur). Nothing while no user
// base is open or while the supervisor has no password: the login then keeps its random one.

// Registers the supervisor's password in the service locator, once.
void InstallerMotDePasseSuperviseur();
