#pragma once
// Small helpers on the document model for settings kept in XML (connection, security,
// messaging, automatic update): read a value at an XPath with a default, append simple
// elements.
//
//     int32_t port = LireEntier(racine, u"Serveur/Port", 49500);
//     AjouterElementBooleen(racine, u"Actif", true);        // <Actif>true</Actif>

#include "foundation/xml/DocumentXML.h"

#include <optional>

TListeNoeudsXML SelectionnerNoeuds(const TNoeudXML& ANoeud, const String& AXPath);
// The first node selected; none when none is.
TNoeudXML SelectionnerNoeud(const TNoeudXML& ANoeud, const String& AXPath);
bool ExisteNoeud(const TNoeudXML& ANoeud, const String& AXPath);
// The node value of the first node selected (empty for an element); empty when none is.
String ValeurNoeud(const TNoeudXML& ANoeud, const String& AXPath);
// The value of the node's first text child.
String TexteNoeud(const TNoeudXML& ANoeud);
// TexteNoeud of the first node selected; the default when none is.
String LireTexte(const TNoeudXML& ANoeud, const String& AXPath, const String& ADefaut);
// The default when nothing is selected or the text is empty or no integer.
int32_t LireEntier(const TNoeudXML& ANoeud, const String& AXPath, int32_t ADefaut);
// The default when the text is empty; else whether it is "true" in any letter case.
bool LireBooleen(const TNoeudXML& ANoeud, const String& AXPath, bool ADefaut);

// Sets the attribute, or removes it when the value is null (std::nullopt).
void AffecterAttribut(const TNoeudXML& ANoeud, const String& ANom, const std::optional<String>& AValeur);
// Appends to the node a new element of its document, holding a text node when a text is
// given, and returns it.
TNoeudXML AjouterElementDOM(const TNoeudXML& ANoeud, const String& ANom, const std::optional<String>& ATexte);
TNoeudXML AjouterElementBooleen(const TNoeudXML& ANoeud, const String& ANom, bool AValeur); // "true"/"false"
TNoeudXML AjouterElementEntier(const TNoeudXML& ANoeud, const String& ANom, int32_t AValeur);
