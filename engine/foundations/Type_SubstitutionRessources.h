#pragma once
// Reading and writing the replacements of a map of resource replacements (the map and its
// fields are declared with the services that receive it). For each course-resource link the map
// holds, week by week, the resource that replaces the link's resource (0: none); every read and
// write is limited to the map's filter of weeks.

#include "declarations/courses/SubstitutionRessources.h"
#include "data/valuetypes/GenreRessource.h"
#include "foundation/collections/EnsembleDe.h"
#include "foundation/rtl/String.h"

#include <cstdint>
#include <vector>

// The answer of GetSubstitution when the weeks hold different replacements.
inline constexpr uint32_t cSubstitutionsDiverses = 0xFFFFFFFFu;

// The resource replacing the link's resource over ADomaine and the filter: 0 when the link has
// no replacements or those weeks are none; the common value when every week holds the same;
// cSubstitutionsDiverses otherwise.
uint32_t GetSubstitution(const TSubstitutionRessources& AMap, uint32_t ANumeroRelation, const TypeDomaine& ADomaine);
// Sets AValeur in the weeks of ADomaine and the filter, the link's vector made (all 0) when absent.
void SetSubstitution(TSubstitutionRessources& AMap, uint32_t ANumeroRelation, const TypeDomaine& ADomaine,
                     uint32_t AValeur);
// Adds every link whose vector holds AValeur in a week of ADomaine and the filter.
void AjouterNumerosSubstituesPar(const TSubstitutionRessources& AMap, uint32_t AValeur, const TypeDomaine& ADomaine,
                                 TypeEnsembleCardinal& ATab);
// The weeks in which the resource is in the course once replacements are applied, within the
// filter and the course's potential weeks: the links of that kind of the course, replaced
// weeks counting for the replacing resource, the others for the link's own resource.
TypeDomaine DomainePresence(const TSubstitutionRessources& AMap, TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                            uint32_t ANumeroCours);
// One line per replacement, for debugging: "#link = Cours n kind : #res (label) --> #res (label) sur weeks".
std::vector<String> ToStrings(const TSubstitutionRessources& AMap);
