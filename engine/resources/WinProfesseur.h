#pragma once
// Teacher helpers of the current base (BaseXiMoteur): lookups by name, the real contribution
// of a teacher's service and the texts of its quotas. The lookups leave the found teacher
// current in the table (its window holds the record), as the imports that call them expect.

#include "data/valuetypes/Duree.h"
#include "foundation/rtl/String.h"

#include <cstdint>

// Sets the window's name and first name and searches the unique (Nom, Prenom) key; True on an
// exact match (the teacher is then current).
bool ChercherProfesseurParNomPrenom(const String& ANom, const String& APrenom);
// The one teacher with that surname and no first name, made current; False when there is none
// or more than one.
bool ProfesseurDeNomSeul(const String& ANom);
// 0 for "P" or "Principal", 1 for "S" or "Secondaire", 2 for any other text; case ignored.
uint8_t GenreSupportDeTexte(const String& ATexte);
// "Principal", "Secondaire", "Gelé", "??" for another value; empty for a missing teacher.
String TexteSupportProfesseur(uint32_t ANumeroProfesseur);
// The label of the teacher's preferred subject; empty when none.
String TexteMatierePreferee(uint32_t ANumeroProfesseur);
// "*" for no place; the whole hours of N grid places when they are whole, else the duration
// tool's text of their duration.
String TexteNombrePlaces(uint32_t ANombrePlaces);

// The texts of the maxima of a teacher's constraints (TexteNombrePlaces of the places); empty
// for a missing teacher. The variants without number read the current teacher.
String TexteMaxHeuresParJour(uint32_t ANumeroProfesseur);
String TexteMaxHeuresMatin(uint32_t ANumeroProfesseur);
String TexteMaxHeuresApresMidi(uint32_t ANumeroProfesseur);
String TexteMaxHeuresParJourCourant();
String TexteMaxHeuresMatinCourant();
String TexteMaxHeuresApresMidiCourant();
// Daily "-" morning "-" afternoon of the current teacher; the variant with a number makes that
// teacher current for the call (empty text when it does not exist).
String TexteMaxHeuresJourMatinApresMidi();
String TexteMaxHeuresJourMatinApresMidi(uint32_t ANumeroProfesseur);

// "*" when no day or no place; early: "N>=h" with the start hour of place P; late: "N<=h" with
// the start hour of place PlacesParJour - P.
String TexteJoursEcourtes(uint32_t ANombreJours, uint32_t APlaces, bool AAuPlusTard);
// The shortened days of the current teacher (early, late, both joined by "-"), and of the
// current class.
String TexteJoursEcourtesAuPlusTotProfesseur();
String TexteJoursEcourtesAuPlusTardProfesseur();
String TexteJoursEcourtesProfesseur();
String TexteJoursEcourtesAuPlusTotClasse();
String TexteJoursEcourtesAuPlusTardClasse();
String TexteJoursEcourtesClasse();

class TProfesseur {
public:
    TProfesseur() = delete;

    // True, with its number, when the first teacher of the (Nom, Prenom) key not below the
    // arguments has exactly that name and first name (case counts); ANumProf 0 otherwise.
    static bool ProfesseurDeNomPrenomExiste(const String& ANom, const String& APrenom, uint32_t& ANumProf);
    // Quota less rendered service, overtime and discharge; zero when not positive or when the
    // teacher does not exist.
    static TypeDuree ApportReel(uint32_t ANumero);
    // The duration tool's text of the rendered service; empty for a missing teacher.
    static String StrQuotiteServiceRendu(uint32_t ANumero);
};
