#pragma once
// The extraction: the records the user has picked out for display and processing (classes,
// pupils, groups, subjects, teachers, guardians, rooms, courses, meetings). It is the Boolean
// flag EstExtrait (EstExtraite) of each row; these operations set and read it on the tables of
// the engine's current base, with the rules that tie records together: a child course follows
// its father, a room inside a room group answers through its group, an unwanted meeting cannot
// be extracted.
//
// Flags are written without the client-server checks (ModifierArticleSansControle): these
// operations are for server-side code only. No operation raises for a missing record; every
// one does nothing (or answers False) when no base is current. The table's "none" article
// (the empty class, group, subject or room, the reserved teachers) is never changed.

#include "data/valuetypes/GenreRessource.h"

#include <cstdint>
#include <span>

// The class's flag; True when written (not for the empty class, a missing class or an
// unchanged flag).
bool ExtraireClasse(uint32_t ANumeroClasse, bool AExtraire);
// With AViderAvant every class is set to not extracted first; then each listed one extracted.
void ExtraireClasses(std::span<const uint32_t> ANumeros, bool AViderAvant);

// The current pupil's flag, written even when unchanged; the write's answer.
bool ExtraireEleveCourant(bool AExtraire);
// The same by number; False for a missing pupil.
bool ExtraireEleve(uint32_t ANumeroEleve, bool AExtraire);
// Every pupil whose flag differs.
void ExtraireTousLesEleves(bool AExtraire);

// False for a missing or empty group; True, without writing, when the flag is already right.
bool ExtraireGroupe(uint32_t ANumeroGroupe, bool AExtraire);
void ExtraireGroupes(std::span<const uint32_t> ANumeros, bool AViderAvant);

// True, without writing, when already right; False for the empty subject or none current.
bool ExtraireMatiereCourante(bool AExtraire);
// False for a missing subject.
bool ExtraireMatiere(uint32_t ANumeroMatiere, bool AExtraire);
void ExtraireMatieres(std::span<const uint32_t> ANumeros, bool AViderAvant);

// The reserved teachers are never touched.
void ExtraireTousLesProfesseurs(bool AExtraire);
void ExtraireProfesseurs(std::span<const uint32_t> ANumeros, bool AViderAvant);
// Every extracted teacher not listed is set to not extracted.
void RestreindreProfesseursExtraits(std::span<const uint32_t> ANumeros);

// True, without writing, when already right.
bool ExtraireResponsableCourant(bool AExtraire);

// False for the empty room; True, without writing, when already right.
bool ExtraireSalleCourante(bool AExtraire);
// False for a missing room.
bool ExtraireSalle(uint32_t ANumeroSalle, bool AExtraire);
// A room inside a room group is set to not extracted, every other room to AExtraire.
void ExtraireToutesLesSalles(bool AExtraire);

// False, without writing, when AExtraire and the meeting is unwanted (a wish PasRencontre, or
// both wishes Facultatif); otherwise written, True.
bool ExtraireRencontreCourante(bool AExtraire);

// Teachers, groups, classes and rooms through their table's operation; False for other kinds.
bool ExtraireRessource(TypeGenreRessource AGenre, uint32_t ANumero, bool AExtraire);

// An ordinary course (nothing for another status or a missing course): a child changes its
// father instead (without forcing the children); a father sets its children first when
// AForcerFils, when it is shown deployed or when AExtraire is False; then the course itself.
void ExtraireCours(uint32_t ANumeroCours, bool AExtraire, bool AForcerFils);

// A room's own flag when set; otherwise, for a room inside a room group, its topmost group's
// flag, provided AViaGroupe, or AViaGroupeDeploye and its direct group is shown deployed, or
// the room has several occurrences. False for a missing room.
bool EstSalleExtraite(uint32_t ANumeroSalle, bool AViaGroupeDeploye, bool AViaGroupe);
// The current article's flag of the kind's table (a room as EstSalleExtraite(room, True,
// False)); False for other kinds.
bool EstRessourceCouranteExtraite(TypeGenreRessource AGenre);
// The flag as the resource lists show it: a room inside a room group reports its topmost
// group's flag. False for other kinds and missing resources.
bool EstRessourceExtraite(TypeGenreRessource AGenre, uint32_t ANumero);
