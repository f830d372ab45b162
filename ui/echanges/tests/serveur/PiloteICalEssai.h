#pragma once
// What a user does in the automatic iCal export form over the base given; the checks of the
// form itself inside. Declared without the windows' headers, for the tests that hold the
// server's.

#include "foundation/rtl/String.h"

#include <vector>

class TBaseXiBrv;

// The classes' page: the folder, the parts' calendars, the cancelled courses, the parts'
// filter, and no file for an empty calendar chosen; then "Fermer".
void ChoisirOptionsICalClasses(TBaseXiBrv* ABase, const String& ADossier);
// A new form on the classes' page shows what was chosen.
void VerifierOptionsICalClasses(TBaseXiBrv* ABase, const String& ADossier);
// "Tester" on the teachers' page with that folder (first without one, refused, when asked); the
// messages shown.
std::vector<String> TesterExportICalProfesseurs(TBaseXiBrv* ABase, const String& ADossier, bool ASansDossierDAbord);
