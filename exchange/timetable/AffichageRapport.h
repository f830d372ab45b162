#pragma once
// The display rows of the other entities (neither the import's main one) that a detailed
// report's lines created or changed: one table per entity, its rows ordered by their sort
// text (as strings; equal texts keep the order they came in), and the visible ones among
// them. A row of level n > 1 hangs under the parent rows of levels 1 to n-1 that carry its
// links; only levels 0 and 1 are visible until a parent is unfolded.

#include "foundation/rtl/String.h"
#include "foundation/rtl/TypeInfo.h"

#include <map>
#include <vector>

struct TypeAffichageRapport {
    String ValeurTriChaine;
    int32_t Niveau = 0;
    int32_t NumeroLigne = 0;
    uint32_t Occurence = 0; // 1-based rank among the line's elements of that entity and kind
    bool EstDeployee = false;
    bool Visible = false;
    bool EstCree = false;
    int32_t NombreFils = 0;
    uint32_t CouleurTri = 0; // 0: none
};
TLX_RECORD(TypeAffichageRapport, ValeurTriChaine, Niveau, NumeroLigne, Occurence, EstDeployee, Visible,
           EstCree, NombreFils, CouleurTri)

class TAffichageRapport {
public:
    // Adds the row; a level above 1 sets AvecNiveaux.
    void AjouterLigne(const TypeAffichageRapport& ALigne);
    // The row of that sort text and level; nil when none.
    TypeAffichageRapport* TrouverLigne(const String& AValeurTri, int32_t ANiveau);
    // One more child for the row of the same sort text and level, or the row added.
    void AjouterOuCompterParent(const TypeAffichageRapport& ALigne);
    // The visible row at a position from 1; nil beyond the count.
    const TypeAffichageRapport* LigneVisible(int32_t APosition) const;
    int32_t NombreVisibles() const;
    int32_t NombreCrees() const { return FNombreCrees; }
    // Folds or unfolds the row's descendants (the following rows of a greater level).
    void DeployerLigne(const TypeAffichageRapport& ALigne, bool ADeployer);
    // Turns over the visible row at the position, when its level is above 0.
    void BasculerLigne(int32_t APosition);
    void DeployerTout(bool ADeployer);
    bool AvecNiveaux() const { return FAvecNiveaux; }

private:
    using TOrdre = std::multimap<String, size_t>;
    void Inserer(const TypeAffichageRapport& ALigne);
    void DeployerDepuis(TOrdre::iterator APosition, bool ADeployer);
    const std::vector<size_t>& Visibles() const;

    std::vector<TypeAffichageRapport> FLignes;
    std::vector<TOrdre::iterator> FPositions; // each row's place in the sort order
    TOrdre FOrdre;
    mutable std::vector<size_t> FVisibles;
    mutable bool FVisiblesAJour = true;
    int32_t FNombreCrees = 0;
    bool FAvecNiveaux = false;
};
