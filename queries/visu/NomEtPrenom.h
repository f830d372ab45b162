#pragma once
// The naming formats in which letters, messages and exports write a person's name, and the
// text each gives for the person's names and civility. The formats are one table per kind of
// person (most people, pupils, former pupils) in NomEtPrenom.cpp: every display query of
// people formats through FormerNomEtPrenom, none has its own switch.

#include "foundation/rtl/String.h"
#include "foundation/rtl/TypeInfo.h"

#include <cstdint>

enum TypeModeNomEtPrenom : uint8_t {
    MNP_Nom,
    MNP_Civ_Nom,
    MNP_Prenom,
    MNP_Nom_Prenom,
    MNP_Civ_Nom_Prenom,
    MNP_Nom_IPrenom,
    MNP_Civ_Nom_IPrenom,
    MNP_INom_IPrenom,
    MNP_IPrenom_Nom,
    MNP_Civ_IPrenom_Nom,
    MNP_Prenom_Nom,
    MNP_Civ_Prenom_Nom,
    MNP_1er_Prenom,
    MNP_2eme_Prenom,
    MNP_3eme_Prenom,
    MNP_Prenoms,
    MNP_Nom_Prenoms,
    MNP_Civ_Nom_Prenoms,
    MNP_Nom_PremierPrenomFormatte,
    MNP_PremierPrenomFormatte_Nom,
    MNP_1er_PrenomFormatte
};
TLX_ENUM(TypeModeNomEtPrenom, MNP_Nom, MNP_Civ_Nom, MNP_Prenom, MNP_Nom_Prenom, MNP_Civ_Nom_Prenom, MNP_Nom_IPrenom,
         MNP_Civ_Nom_IPrenom, MNP_INom_IPrenom, MNP_IPrenom_Nom, MNP_Civ_IPrenom_Nom, MNP_Prenom_Nom,
         MNP_Civ_Prenom_Nom, MNP_1er_Prenom, MNP_2eme_Prenom, MNP_3eme_Prenom, MNP_Prenoms, MNP_Nom_Prenoms,
         MNP_Civ_Nom_Prenoms, MNP_Nom_PremierPrenomFormatte, MNP_PremierPrenomFormatte_Nom, MNP_1er_PrenomFormatte)

// Whose formats apply: teachers, staff, inspectors, guardians, internship tutors and company
// managers share the standard ones; pupils have their three first names; former pupils have no
// civility and their text is not trimmed.
enum TypeFamilleNom : uint8_t { FNOM_Standard, FNOM_Eleve, FNOM_EleveHistorique };

// The texts a name is made of. Prenom holds all the first names of the kinds that keep them in
// one field; Prenom2 and Prenom3 are a pupil's second and third.
struct TypeNomEtPrenoms {
    String Nom;
    String Prenom;
    String Prenom2;
    String Prenom3;
    String Civilite; // as it is to be written, already trimmed
};

// The name in that format; any mode above the last gives the empty text.
String FormerNomEtPrenom(const TypeNomEtPrenoms& ANoms, TypeFamilleNom AFamille, TypeModeNomEtPrenom AMode);

// A first name as letters print it: stops at a space from the fourth character on, keeps the
// first character and each one after a hyphen as written, lowers the others ("JEAN-PIERRE
// MARC" gives "Jean-Pierre").
String PremierPrenomFormatte(StringView APrenom);
