#pragma once
// The user's display parameters of courses and resources for the current base: how courses are
// coloured and lettered in the grids, how durations are shown, which complex courses and which
// resources are shown deployed (with their parts) rather than collapsed, and which family comes
// first for each kind of resource. Process-wide state of the unit, main thread only.
//
// The deployment exceptions hold persistent idents, not article numbers, so that they survive
// the renumbering of articles.

#include "data/valuetypes/GenreRessource.h"
#include "engine/foundations/Type_ChoixStyleRessourceGrille.h"
#include "foundation/collections/EnsembleDe.h"

#include <cstdint>

// The style of courses in the grids.
TypeStyleCours& StyleCours();

bool AffichageDureesEnHeuresMinutes();
// Also sets the duration tool's display mode: hours and minutes when AVal, hours and
// hundredths otherwise.
void SetAffichageDureesEnHeuresMinutes(bool AVal);

// The resources of a kind: deployed by default or not (False at start), and the idents whose
// deployment is the opposite.
bool RessourceDeployeeParDefaut(TypeGenreRessource AGenre);
void SetRessourceDeployeeParDefaut(TypeGenreRessource AGenre, bool ADeployer);
TypeEnsembleCardinal& IdentsExceptionsDeploiementRessource(TypeGenreRessource AGenre);
// The kind's default; for groups, classes and rooms inverted when the resource's ident (not 0)
// is among the kind's exceptions.
bool EstRessourceDeployee(TypeGenreRessource AGenre, uint32_t ANumero);

// Complex courses.
bool DeploiementCoursParDefaut();
const TypeEnsembleCardinal& IdentsExceptionsDeploiementCours();
// Empties the exceptions, then sets the default.
void SetDeploiementCoursParDefaut(bool ADeployer);
// False unless the course is a father; then the default, inverted when its ident is among the
// exceptions. Raises EExceptionArticleInexistant for a missing course.
bool EstCoursDeploye(uint32_t ANumeroCours);

// The first family of the families table, in number order, that accepts the kind and has a
// name; computed at the first call for a kind and kept; 0 when there is none.
uint32_t NumeroPremiereFamilleDuGenre(TypeGenreRessource AGenre);

// Back to the state at start (style, flags, exceptions, cached families).
void ReinitialiserParametresUtilisateur();

class TParametresAffCours {
public:
    TParametresAffCours() = delete;

    static void ViderIdentsExceptionsDeploiementCours();
    // Records that a complex course is to be shown deployed or collapsed: a child stands for its
    // father; a course that is not an ordinary one, or that is neither a child nor the father
    // of some course, is left alone. An ident whose wish differs from the default is added to
    // the exceptions; nothing is removed (emptying the set puts courses back to the default).
    static void DeployerCoursNumero(uint32_t ANumeroCours, bool ADeployer);
};
