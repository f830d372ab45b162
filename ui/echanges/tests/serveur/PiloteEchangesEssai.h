#pragma once
// What a user does in the automatic iCal export form over the base given, and in the internet
// parameters dialog against the SMS gateway; the checks of the forms themselves inside.
// Declared without the windows' headers, for the tests that hold the server's.

#include "foundation/rtl/String.h"

#include <utility>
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

// The kinds the list offers (on a base not managed per pupil, a pupils' kind shows as
// teachers); then, when the list offers the pupils, "Tester" on their page with that folder, and
// the messages shown.
std::vector<String> GenresExportICal(TBaseXiBrv* ABase);
std::vector<String> TesterExportICalEleves(TBaseXiBrv* ABase, const String& ADossier);

// "Tester l'envoi de SMS" of the internet parameters dialog; the messages shown and their kinds
// (GMS_Information 0, GMS_Erreur 3).
std::vector<std::pair<String, int>> TesterEnvoiSMS();
