#include "foundation/xml/FonctionsDOM.h"

TListeNoeudsXML SelectionnerNoeuds(const TNoeudXML& ANoeud, const String& AXPath) {
    return ANoeud.SelectNodes(AXPath);
}

TNoeudXML SelectionnerNoeud(const TNoeudXML& ANoeud, const String& AXPath) {
    return ANoeud.SelectSingleNode(AXPath);
}

bool ExisteNoeud(const TNoeudXML& ANoeud, const String& AXPath) {
    return static_cast<bool>(SelectionnerNoeud(ANoeud, AXPath));
}

String ValeurNoeud(const TNoeudXML& ANoeud, const String& AXPath) {
    const TNoeudXML n = SelectionnerNoeud(ANoeud, AXPath);
    return n ? n.NodeValue() : String();
}

String TexteNoeud(const TNoeudXML& ANoeud) {
    return ValeurNoeud(ANoeud, u"text()");
}

String LireTexte(const TNoeudXML& ANoeud, const String& AXPath, const String& ADefaut) {
    const TNoeudXML n = SelectionnerNoeud(ANoeud, AXPath);
    return n ? TexteNoeud(n) : ADefaut;
}

int32_t LireEntier(const TNoeudXML& ANoeud, const String& AXPath, int32_t ADefaut) {
    int32_t r;
    return TryStrToInt(LireTexte(ANoeud, AXPath, {}), r) ? r : ADefaut;
}

bool LireBooleen(const TNoeudXML& ANoeud, const String& AXPath, bool ADefaut) {
    const String texte = LireTexte(ANoeud, AXPath, {});
    return texte.empty() ? ADefaut : SameText(texte, u"true");
}

void AffecterAttribut(const TNoeudXML& ANoeud, const String& ANom, const std::optional<String>& AValeur) {
    if (AValeur)
        ANoeud.SetAttribute(ANom, *AValeur);
    else
        ANoeud.RemoveAttribute(ANom);
}

TNoeudXML AjouterElementDOM(const TNoeudXML& ANoeud, const String& ANom,
                            const std::optional<String>& ATexte) {
    TDocumentXML doc = ANoeud.OwnerDocument();
    TNoeudXML element = doc.CreateElement(ANom);
    if (ATexte) element.AppendChild(doc.CreateTextNode(*ATexte));
    return ANoeud.AppendChild(element);
}

TNoeudXML AjouterElementBooleen(const TNoeudXML& ANoeud, const String& ANom, bool AValeur) {
    return AjouterElementDOM(ANoeud, ANom, String(AValeur ? u"true" : u"false"));
}

TNoeudXML AjouterElementEntier(const TNoeudXML& ANoeud, const String& ANom, int32_t AValeur) {
    return AjouterElementDOM(ANoeud, ANom, IntToStr(AValeur));
}
