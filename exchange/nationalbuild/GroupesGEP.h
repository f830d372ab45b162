#pragma once
// The base's groups matched with the national groups of one establishment (by timetable name, when
// made of the same classes), renamed after them when asked, and given the pupils the national data
// lists as their members. The national accompaniment groups are never filled from it.
//
//     CorrectionNomsGroupes() = true;                 // a matched group takes the national name
//     MettreEnCorrespondanceGroupes(base, etablissement, true);

#include <cstdint>
#include <set>
#include <vector>

class TBaseXiBrv;

// Process-wide, initially false: whether a matched group takes the national group's name.
bool& CorrectionNomsGroupes();
// The groups whose last filling left pupils that could not be placed, once the user confirmed.
std::set<uint32_t>& GroupesAvecProblemeAffectation();

inline constexpr const char16_t* SGroupesNonConformesGEP =
    u"%d groupes de même nom n'ont pas pu être mis en correspondance car ils ne sont pas composés des mêmes classes";
inline constexpr const char16_t* SElevesNonAffectesGroupesGEP =
    u"Des élèves n'ont pas pu être affectés aux groupes :\r\n - soit les élèves ont changé de classe,\r\n - soit les "
    u"élèves ont cours en même temps que le groupe,\r\n - soit le groupe est un groupe d'accompagnement personnalisé.";
inline constexpr const char16_t* SGroupesGAEVJamaisAffectes =
    u"Les élèves des groupes d'accompagnement personnalisé ne sont jamais affectés à partir de ceux des groupes de %s.";
inline constexpr const char16_t* SCleConfirmationPbAffectationGroupe = u"ConfirmationPbGepAffectationEleveGroupe";

// Every base group not yet linked to a national group of the establishment to the one of its name,
// when no other group holds it and both are made of the same classes; groups of the same name made of
// other classes are counted in a message. With AAffecterEleves, the matched groups are then filled.
// The groups matched.
std::vector<uint32_t> MettreEnCorrespondanceGroupes(TBaseXiBrv* ABase, uint32_t AEtablissement,
                                                    bool AAffecterEleves);
// For a pupil run: the matching of each establishment it processes, then the pupils put into every
// group linked to a national group of one of them (nothing outside a pupil run).
void AffecterElevesGroupesGEP(TBaseXiBrv* ABase);
// The groups' pupils made those the national data lists as members of their national groups over the
// school year: the others removed, the members assigned in one call per group. Problems end in one
// message (or, for refusals, a confirmation that marks the groups concerned).
void AffecterElevesAuxGroupes(TBaseXiBrv* ABase, const std::vector<uint32_t>& AGroupes);
