#pragma once
// The declaration of the direct service of the resources of courses, reached by GUID without a
// getter: the precisions of a course-resource link, the replacement of resources over a list of
// courses, the weeks of a link, the differentiation of a variable-membership group and the
// application of a map of resource replacements.
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first).

#include "data/valuetypes/GenreRessource.h"
#include "data/valuetypes/TypesTraitementEmploiDuTemps.h"
#include "declarations/ServiceBrv.h"
#include "declarations/courses/SubstitutionRessources.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/collections/CollectionDe.h"

#include <span>

// The options of a change of the resources of courses, two bytes (option i at bit i): do not
// pass an addition or an emptied link on to the father course; a class part added to a child
// makes the father take its whole class; drop the father's link once no child uses it; leave
// group components alone; closed weeks may change; extend an existing link on other weeks;
// refuse one on overlapping weeks; a collective change; weeks of public holidays only may be
// added; keep the substitute courses in the way; give the link the full domain; a father keeps
// its children when it loses its last teacher (splitting); a replacing resource follows; the
// course takes its resources' preferred calendar after a full replacement.
enum TypeOptionModifRessource : uint8_t {
    cSansAjouterAuPere,
    cPartieFilsAjouteClassePere,
    cSupprimerDePereSiInutilisee,
    cSansGererComposantes,
    cAussiDomaineCloture,
    cCumulerDomainesConjoints,
    cInterdireDomainesConjoints,
    cModificationCollective,
    cAutoriserAjoutFeriePur,
    cSansSupprimerSubstitut,
    cForcerDomainePlein,
    cPourFractionnement,
    cRemplacantGaranti,
    cAffecteCalendrierPreferentiel
};
TLX_ENUM(TypeOptionModifRessource, cSansAjouterAuPere, cPartieFilsAjouteClassePere,
         cSupprimerDePereSiInutilisee, cSansGererComposantes, cAussiDomaineCloture, cCumulerDomainesConjoints,
         cInterdireDomainesConjoints, cModificationCollective, cAutoriserAjoutFeriePur,
         cSansSupprimerSubstitut, cForcerDomainePlein, cPourFractionnement, cRemplacantGaranti,
         cAffecteCalendrierPreferentiel)
using TypeOptionsModifRessource = TSet<TypeOptionModifRessource>;
static_assert(sizeof(TypeOptionsModifRessource) == 2);

// The precisions of a course-resource link to change: subject, alternation, weighting, group name.
enum TypePrecisionRelation : uint8_t {
    cccMatiereRelation,
    cccAlternanceRelation,
    cccPonderationRelation,
    cccNomGroupeRelation
};
TLX_ENUM(TypePrecisionRelation, cccMatiereRelation, cccAlternanceRelation, cccPonderationRelation,
         cccNomGroupeRelation)
using TypePrecisionsRelation = TSet<TypePrecisionRelation>;
static_assert(sizeof(TypePrecisionsRelation) == 1);

TLX_SERVICE(IServiceRessourceCoursDirect, "{C8F359AE-B6D9-4C17-90A2-D5CD00978D2F}",
    (void, ModifierPrecisionDeRelation, (Entree, uint32_t, ANumeroRelationCoursRessource),
        (Entree, TypePrecisionsRelation, APrecisions), (Entree, uint32_t, ANumeroMatiere),
        (Entree, uint32_t, ANumeroAlternance), (Entree, uint32_t, ANumeroPonderation),
        (Const, String, ANomGroupe)),
    (TypeRefusMultiple, ModifierRessources, (Const, std::span<const uint32_t>, AListeCours),
        (Entree, TypeGenreRessource, AGenreRessources), (Const, TCardinalDynArray, ARessourcesRemplacees),
        (Const, TCardinalDynArray, ARessourcesRemplacantes), (Const, TypeDomaineHebdomadaire, ADomaine),
        (Entree, TypeOptionsModifRessource, AOptions)),
    (void, AppliquerSubstitutionRessources, (Entree, TSubstitutionRessources*, ASubst)),
    (TypeRefus, DifferencierGaev, (Entree, uint32_t, ANoCours), (Entree, uint32_t, ANoGroupeRemplace),
        (Var, uint32_t, ANoGroupeRemplacant), (Const, String, ANouveauNom), (Const, TypeDomaine, ADomaine),
        (Entree, bool, AGroupeCreeDansTLX)),
    (TypeRefus, SetDomaineRelationCoursRessource, (Entree, uint32_t, ARelation),
        (Const, TypeDomaineHebdomadaire, ADomaine),
        (Entree, TypeGenreRessource, AGenreRessourcesRemplacantes),
        (Const, std::span<const uint32_t>, ANumerosRessourcesRemplacantes),
        (Entree, TypeOptionsModifRessource, AOptions)),
    (void, ModifierMatiereProfDansCours, (Entree, uint32_t, ACours), (Entree, uint32_t, AProf),
        (Entree, uint32_t, AMatiere)))
