#pragma once
// The settings of the school's web publication as one tree of named nodes: an inner node is a
// category, a leaf holds one typed value as text with its default, its display rank and its
// published flag (each with the default it came from and whether the user changed it). A node
// names its parent by persistent ident (0 at the root); a parent has at most one child of a
// name and index.
//
// The services keep the tree a tree, but nodes read from a file may name their parents in a
// cycle: every walk down remembers the nodes it expanded and never enters one twice.

#include "foundation/text/HttpChaine.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

struct TypePublicationSurInternet {
    uint32_t Ident;
    uint32_t IdentPere; // persistent ident of the parent, 0 at the root
    String Nom;
    uint32_t Indice;               // tells apart siblings of one name; 0 when there is only one
    TypeHttpVariable TypeVariable; // TypeHttpCategorie for an inner node
    String Valeur;
    String ValeurParDefaut;
    bool ValeurModifie;
    uint32_t Rang; // among its siblings
    uint32_t RangParDefaut;
    bool RangModifie;
    bool Publie;
    bool PublieParDefaut;
    bool PublieModifie;
};
TLX_RECORD(TypePublicationSurInternet, Ident, IdentPere, Nom, Indice, TypeVariable, Valeur, ValeurParDefaut,
           ValeurModifie, Rang, RangParDefaut, RangModifie, Publie, PublieParDefaut, PublieModifie)

class TXiPublicationSurInternet_Base : public TXiClientServeur<TypePublicationSurInternet> {
    TLX_CLASS(TXiPublicationSurInternet_Base, TXiClientServeur<TypePublicationSurInternet>)
public:
    TXiPublicationSurInternet_Base();

    void DeclarerReferencements() override;

    TIndexComparaison<TypePublicationSurInternet>* IndexPereNomIndice;     // unique
    TIndexComparaison<TypePublicationSurInternet>* IndexPereNomRangIndice; // the walk of a node's children
    TIndexComparaison<TypePublicationSurInternet>* IndexPere;
};

class TXiPublicationSurInternet : public TXiPublicationSurInternet_Base {
    TLX_CLASS(TXiPublicationSurInternet, TXiPublicationSurInternet_Base)
public:
    using TXiPublicationSurInternet_Base::TXiPublicationSurInternet_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiPublicationSurInternet; }

    // With an empty name and index 0, the node whose persistent ident is AIdentOuPere;
    // otherwise the child of that name and index of the node whose ident it is (0: the root).
    // 0 when none.
    uint32_t ChercherNoeud(uint32_t AIdentOuPere, const String& ANom, uint32_t AIndice);
    // The node's Publie; False when there is no such node.
    bool EstNoeudPublie(uint32_t AIdentOuPere, const String& ANom, uint32_t AIndice);
    bool EstNoeudPublieParIdent(uint32_t AIdent) { return EstNoeudPublie(AIdent, String(), 0); }
    // The node's Indice; 0 when there is no such node.
    uint32_t IndiceDeNoeud(uint32_t AIdentOuPere, const String& ANom, uint32_t AIndice);
    uint32_t IndiceDeNoeudParIdent(uint32_t AIdent) { return IndiceDeNoeud(AIdent, String(), 0); }
    // The node's Ident when it exists and is a category; 0 otherwise.
    uint32_t IdentCategorie(uint32_t AIdentPere, const String& ANom, uint32_t AIndice);
    // The nodes of the subtree below AIdentPere, depth first, each before its own subtree,
    // siblings by name, rank and index: those named ANom (any name when empty, compared
    // exactly) whose index is AIndice (any when 0; at the first level only). Every node is
    // searched below, kept or not; a node met again on a cycle is neither kept nor entered.
    std::vector<uint32_t> NoeudsDescendants(uint32_t AIdentPere, const String& ANom, uint32_t AIndice);
    // The "Onglet" nodes, at any depth, below the tab category of the web space AEspace (the
    // root's category "Espace" of that index, its category "Onglet"); a missing category
    // stands as 0, the root.
    std::vector<uint32_t> OngletsDeLEspace(uint8_t AEspace);

private:
    // The node's children in the walk order.
    std::vector<uint32_t> Enfants(uint32_t AIdentPere);
};
