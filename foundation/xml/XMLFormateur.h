#pragma once
// Edits a document while keeping it readable by hand: every element on its own line,
// indented with tabs, lines ending with CR LF, and the comments placed around an element kept
// with it when it moves or goes. The indentation lives in the whitespace text nodes between
// the elements (keep them: load such documents with PreserveWhiteSpace).
//
// The indentation of a node is the number of its ancestors minus one: the document element
// has 0, its children 1, and so on.

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/xml/DocumentXML.h"

class TXMLFormateur : public TClasseNonInstanciable {
    TLX_CLASS(TXMLFormateur, TClasseNonInstanciable)
public:
    static int32_t Indentation(const TNoeudXML& ANoeud);

    // Inserts the node under the parent before AAvant (last when none), with the line break
    // and tabs that keep the indentation; returns the node.
    static TNoeudXML AjouterElement(const TNoeudXML& AParent, const TNoeudXML& ANoeud,
                                    const TNoeudXML& AAvant);
    // The child at APosition (whitespace text included) becomes the node inserted before;
    // -1, or a position at or beyond the count, appends.
    static TNoeudXML AjouterElement(const TNoeudXML& AParent, const TNoeudXML& ANoeud, int32_t APosition);
    // A new element of the tag, inserted as above.
    static TNoeudXML AjouterElement(const TNoeudXML& AParent, const String& ATag, int32_t APosition);
    static TNoeudXML AjouterElement(const TNoeudXML& AParent, const String& ATag, const TNoeudXML& AAvant);
    // The same, holding the value as text.
    static TNoeudXML AjouterElement(const TNoeudXML& AParent, const String& ATag, int32_t APosition,
                                    const String& AValeur);

    // A comment; "*" gives a line of stars as long as the indentation allows, and "--",
    // which a comment cannot hold, is written "==".
    static TNoeudXML AjouterCommentaire(const TNoeudXML& AParent, const String& ATexte,
                                        const TNoeudXML& AAvant = {});
    // A boxed title: a line of stars, the title (when not empty), a line of stars.
    static void AjouterCommentaireTitre(const TNoeudXML& AParent, const String& ATexte,
                                        const TNoeudXML& AAvant = {});
    // Appends a copy of each node of the XML fragments, in order. Raises EDOMException when
    // the fragments are not well formed.
    static void AjouterXML(const TNoeudXML& AParent, const String& AContenu);

    // Removes the node, the whitespace that went with it, and the comment attached to it.
    static void SupprimerElement(const TNoeudXML& ANoeud);
    // Moves the node, with its comment, before the destination element (and before that
    // element's own comment).
    static void MonterElement(const TNoeudXML& ANoeud, const TNoeudXML& ADestination);
    // Moves the node, with its comment, after the destination element.
    static void DescendreElement(const TNoeudXML& ANoeud, const TNoeudXML& ADestination);
    // Sorts the element children by the attribute's value, without regard to case; true
    // when anything moved.
    static bool TrierNoeudsFils(const TNoeudXML& AParent, const String& AAttribut);

private:
    static void DeplacerElement(const TNoeudXML& ANoeud, const TNoeudXML& ADestination);
};
