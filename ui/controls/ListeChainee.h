#pragma once
// A minimal doubly linked list with positions from 1: the string list keeps its columns in two
// orders at once (declaration and display) with one node per column in each list; moving a
// column is unlinking its node and inserting it elsewhere. The payloads are not owned.

#include <cstdint>

struct TNoeudChaine {
    void* Donnee = nullptr;
    TNoeudChaine* Suivant = nullptr;
    TNoeudChaine* Precedent = nullptr;
};

struct TListeChainee {
    TNoeudChaine* Tete = nullptr;
    TNoeudChaine* Queue = nullptr;
};

TListeChainee* CreerListeChainee();
// Frees every node (not the payloads) and the list; clears the variable.
void LibererListeChainee(TListeChainee*& AListe);
TNoeudChaine* CreerNoeud();
// Unlinks the node when it belongs to the list, then frees it.
void LibererNoeud(TNoeudChaine* ANoeud, TListeChainee* AListe);
bool NoeudDansListe(const TNoeudChaine* ANoeud, const TListeChainee* AListe);
// Nothing for a node of another list.
void DetacherNoeud(TNoeudChaine* ANoeud, TListeChainee* AListe);
// Position 1 (or an empty list): at the head; past the count: at the end; else before the
// node at that position, so that it takes it.
void InsererNoeud(TNoeudChaine* ANoeud, int32_t APosition, TListeChainee* AListe);
// The node at the position, unlinked (the caller frees it); null past the end.
TNoeudChaine* ExtraireNoeud(int32_t APosition, TListeChainee* AListe);
// From 1; 0 when absent.
int32_t PositionNoeud(const TNoeudChaine* ANoeud, const TListeChainee* AListe);
TNoeudChaine* NoeudEnPosition(int32_t APosition, const TListeChainee* AListe);
int32_t NombreNoeuds(const TListeChainee* AListe);
