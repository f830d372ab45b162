#pragma once
// The model of the check tree, without windows: nodes that carry a check box, a radio button
// or nothing, the way a change of their state spreads to the parent, the children and the
// siblings, the validity a parent grants its children, and the order lists through which
// siblings are reordered. The control (VqSkinTreeControl.h) draws it and feeds it the user's
// gestures.

#include "printing/commun/RenduCoursBRV.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// cCaseCocherLier: linked to its siblings, at least one of which stays checked;
// cCaseCocherPropager: passes its state to its children and takes it from them;
// cCaseCocher: independent; cRadioBouton: exclusive among its radio siblings; cLibelle: a
// label without check.
enum TypeControlNoeud : uint8_t { cCaseCocherLier, cCaseCocherPropager, cCaseCocher, cRadioBouton, cLibelle };

// The order lists are those of the course renderings (printing/commun/), which the tree
// reorders in place.

// One node of the tree and its data.
class TVqSkinDataNoeud {
public:
    TVqSkinDataNoeud(TVqSkinDataNoeud* APere, TypeControlNoeud ATypeControl, int32_t AIdent,
                     TOrdresNodeTreeControl* AOrdresNoeud, int32_t AElementOrdonne);

    TVqSkinDataNoeud* Pere() const { return FPere; }
    TOrdresNodeTreeControl* OrdresNoeud() const { return FOrdresNoeud; }
    int32_t ElementOrdonne() const { return FElementOrdonne; }
    TypeControlNoeud NodeTypeControl() const { return FTypeControl; }
    int32_t Ident() const { return FIdent; }
    bool ReductionPossible() const { return FReductionPossible; }
    void SetReductionPossible(bool AValue) { FReductionPossible = AValue; }
    // Children in the order they were added.
    int32_t NombreFils() const { return int32_t(FListeFils.size()); }
    TVqSkinDataNoeud* IemeFils(int32_t I) const;
    // Children in the order shown (sorted by their ranks).
    const std::vector<TVqSkinDataNoeud*>& FilsAffiches() const { return FAffiches; }
    // Its rank in its order list, -1 without one.
    int32_t GetOrdre() const;
    int32_t Niveau() const;

    bool Check() const { return FCheck; }
    bool Valide() const { return FValide; }
    bool Deploye() const { return FDeploye; }
    void SetDeploye(bool AValue) { FDeploye = AValue; }

    std::u16string Texte;
    std::u16string FontName = u"Arial";
    bool Gras = false;
    bool AvecHint = false;
    std::u16string TexteHint;

private:
    friend class TModeleArbreCoche;
    TVqSkinDataNoeud* FPere;
    TOrdresNodeTreeControl* FOrdresNoeud; // shared by the siblings it orders, not owned
    int32_t FElementOrdonne;
    TypeControlNoeud FTypeControl;
    int32_t FIdent;
    bool FReductionPossible = true;
    std::vector<TVqSkinDataNoeud*> FListeFils;
    std::vector<TVqSkinDataNoeud*> FAffiches;
    bool FCheck = false;
    bool FValide = true;
    bool FDeploye = true;
};

enum class TOrigineCoche : uint8_t { Utilisateur, VersLeBas, VersLeHaut };

class TModeleArbreCoche {
public:
    TModeleArbreCoche();
    ~TModeleArbreCoche();

    // Expand buttons are shown: a propagating node that gets checked expands.
    bool AvecChoixReduction = false;

    // Adds a node as the last child of its parent (or at the top), its state as given without
    // any spreading, its validity from its parent; then sorts by order.
    TVqSkinDataNoeud* AjouterNoeud(TVqSkinDataNoeud* APere, TypeControlNoeud AType, bool ACoche, std::u16string ATexte,
                                   int32_t AIdent, TOrdresNodeTreeControl* AOrdres = nullptr, int32_t AElement = -1,
                                   bool AReductionPossible = true);
    void Vider();
    const std::vector<TVqSkinDataNoeud*>& Racines() const { return FRacines; }
    // Every node in the order shown, expanded or not.
    std::vector<TVqSkinDataNoeud*> EnOrdre() const;
    // The expanded part, in the order shown.
    std::vector<TVqSkinDataNoeud*> Visibles() const;

    // Of the first node in tree order with the identifier; false / null when none.
    bool GetCoche(int32_t AIdent) const;
    bool GetValide(int32_t AIdent) const;
    TVqSkinDataNoeud* GetNoeud(int32_t AIdent) const;
    // Changes the state as a user would, then refreshes the validity below the node.
    void SetCoche(int32_t AIdent, bool AEtat);
    // The user's toggle: nothing for an invalid node or a label.
    void Basculer(TVqSkinDataNoeud* ANoeud);
    void ChangerCoche(TVqSkinDataNoeud* ANoeud, bool AEtat, TOrigineCoche AOrigine);
    // The node's validity from its parent, then its children's, then its ancestors' from
    // their children.
    void RafraichirValidite(TVqSkinDataNoeud* ANoeud);

    // Reordering among siblings that share an order list.
    bool Deplacer(TVqSkinDataNoeud* ANoeud, TVqSkinDataNoeud* ACible, bool AAvant);
    // The drop target for a dragged node over ASous: ASous climbed up its parents to a
    // sibling of the dragged node; null when that is the node itself, one of its ancestors or
    // descendants, or not in the same order list with both ranked on different elements.
    TVqSkinDataNoeud* CibleDeGlisse(TVqSkinDataNoeud* AGlisse, TVqSkinDataNoeud* ASous) const;
    // The sibling the arrows would move the node before (up) or after (down); null: the
    // arrow is disabled.
    TVqSkinDataNoeud* VoisinPourMonter(TVqSkinDataNoeud* ANoeud) const;
    TVqSkinDataNoeud* VoisinPourDescendre(TVqSkinDataNoeud* ANoeud) const;
    bool Monter(TVqSkinDataNoeud* ANoeud);
    bool Descendre(TVqSkinDataNoeud* ANoeud);
    const std::vector<TVqSkinDataNoeud*>& Freres(const TVqSkinDataNoeud* ANoeud) const;

private:
    void ValiditeDescendante(TVqSkinDataNoeud* ANoeud);
    void ValiditeMontante(TVqSkinDataNoeud* ANoeud);
    static void Trier(std::vector<TVqSkinDataNoeud*>& ANoeuds);

    std::vector<std::unique_ptr<TVqSkinDataNoeud>> FNoeuds; // owned, in the order added
    std::vector<TVqSkinDataNoeud*> FRacines;                // top nodes, in the order shown
    std::vector<TVqSkinDataNoeud*> FRacinesAjout;           // in the order added
};
