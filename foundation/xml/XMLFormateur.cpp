#include "foundation/xml/XMLFormateur.h"

#include <algorithm>
#include <vector>

TLX_CLASS_IMPL(TXMLFormateur)

namespace {

String Retrait(int32_t ANiveau) {
    return u"\r\n" + String(size_t(std::max(ANiveau, 0)), u'\t');
}

bool EstTexte(const TNoeudXML& n) {
    return n && n.NodeType() == ntTexte;
}
bool EstCommentaire(const TNoeudXML& n) {
    return n && n.NodeType() == ntCommentaire;
}

bool EstBlanc(const TNoeudXML& n) {
    if (!EstTexte(n)) return false;
    for (char16_t c : n.NodeValue())
        if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n') return false;
    return true;
}

// The first sibling before (or after) the node that is not whitespace text.
TNoeudXML VoisinAvant(const TNoeudXML& n) {
    TNoeudXML v = n.PreviousSibling();
    while (EstBlanc(v)) v = v.PreviousSibling();
    return v;
}
TNoeudXML VoisinApres(const TNoeudXML& n) {
    TNoeudXML v = n.NextSibling();
    while (EstBlanc(v)) v = v.NextSibling();
    return v;
}

// The comment attached to the node: right before (after) it, or across one whitespace text.
TNoeudXML CommentaireAvant(const TNoeudXML& n) {
    TNoeudXML v = n.PreviousSibling();
    if (EstBlanc(v)) v = v.PreviousSibling();
    return EstCommentaire(v) ? v : TNoeudXML();
}
TNoeudXML CommentaireApres(const TNoeudXML& n) {
    TNoeudXML v = n.NextSibling();
    if (EstBlanc(v)) v = v.NextSibling();
    return EstCommentaire(v) ? v : TNoeudXML();
}

// Removes the whitespace texts between two siblings (A before B).
void SupprimerBlancsEntre(const TNoeudXML& A, const TNoeudXML& B) {
    const TNoeudXML parent = A.ParentNode();
    for (TNoeudXML n = A.NextSibling(); n && !(n == B);) {
        TNoeudXML suivant = n.NextSibling();
        if (EstBlanc(n)) parent.RemoveChild(n);
        n = suivant;
    }
}

// Takes a node out of its line: the line break in front of it goes with it when another
// one follows.
void Extraire(const TNoeudXML& n) {
    const TNoeudXML parent = n.ParentNode();
    const TNoeudXML avant = n.PreviousSibling(), apres = n.NextSibling();
    if (EstTexte(avant) && EstTexte(apres)) parent.RemoveChild(avant);
    parent.RemoveChild(n);
}

} // namespace

int32_t TXMLFormateur::Indentation(const TNoeudXML& ANoeud) {
    int32_t ancetres = 0;
    for (TNoeudXML p = ANoeud.ParentNode(); p; p = p.ParentNode()) ++ancetres;
    return ancetres - 1;
}

TNoeudXML TXMLFormateur::AjouterElement(const TNoeudXML& AParent, const TNoeudXML& ANoeud,
                                        const TNoeudXML& AAvant) {
    const int32_t i = Indentation(AParent);
    TDocumentXML doc = AParent.OwnerDocument();
    if (!AParent.HasChildNodes()) {
        AParent.AppendChild(doc.CreateTextNode(Retrait(i + 1)));
    } else if (!AAvant) {
        // The closing indentation becomes the new node's.
        const TNoeudXML dernier = AParent.LastChild();
        if (EstTexte(dernier)) dernier.SetNodeValue(dernier.NodeValue() + u'\t');
    }
    if (AAvant) {
        AParent.InsertBefore(ANoeud, AAvant);
        AParent.InsertBefore(doc.CreateTextNode(Retrait(i + 1)), AAvant);
    } else {
        AParent.AppendChild(ANoeud);
        AParent.AppendChild(doc.CreateTextNode(Retrait(i)));
    }
    return ANoeud;
}

TNoeudXML TXMLFormateur::AjouterElement(const TNoeudXML& AParent, const TNoeudXML& ANoeud,
                                        int32_t APosition) {
    TNoeudXML avant;
    if (APosition >= 0) {
        avant = AParent.FirstChild();
        for (int32_t i = 0; i < APosition && avant; ++i) avant = avant.NextSibling();
    }
    return AjouterElement(AParent, ANoeud, avant);
}

TNoeudXML TXMLFormateur::AjouterElement(const TNoeudXML& AParent, const String& ATag, int32_t APosition) {
    return AjouterElement(AParent, AParent.OwnerDocument().CreateElement(ATag), APosition);
}

TNoeudXML TXMLFormateur::AjouterElement(const TNoeudXML& AParent, const String& ATag,
                                        const TNoeudXML& AAvant) {
    return AjouterElement(AParent, AParent.OwnerDocument().CreateElement(ATag), AAvant);
}

TNoeudXML TXMLFormateur::AjouterElement(const TNoeudXML& AParent, const String& ATag, int32_t APosition,
                                        const String& AValeur) {
    const TNoeudXML element = AjouterElement(AParent, ATag, APosition);
    element.AppendChild(AParent.OwnerDocument().CreateTextNode(AValeur));
    return element;
}

TNoeudXML TXMLFormateur::AjouterCommentaire(const TNoeudXML& AParent, const String& ATexte,
                                            const TNoeudXML& AAvant) {
    String texte = ATexte == u"*" ? String(size_t(std::max(69 - 4 * Indentation(AParent), 0)), u'*')
                                  : ReplaceAll(ATexte, u"--", u"==");
    // A comment may hold neither "--" nor a final "-", which would read as "--->".
    if (!texte.empty() && texte.back() == u'-') texte.back() = u'=';
    return AjouterElement(AParent, AParent.OwnerDocument().CreateComment(texte), AAvant);
}

void TXMLFormateur::AjouterCommentaireTitre(const TNoeudXML& AParent, const String& ATexte,
                                            const TNoeudXML& AAvant) {
    AjouterCommentaire(AParent, u"*", AAvant);
    if (!ATexte.empty()) {
        const int64_t marge = 65 - 4 * int64_t(Indentation(AParent)) - int64_t(ATexte.size());
        AjouterCommentaire(
            AParent, u"  " + ATexte + u"  " + String(size_t(std::max<int64_t>(marge, 0)), u' '), AAvant);
    }
    AjouterCommentaire(AParent, u"*", AAvant);
}

void TXMLFormateur::AjouterXML(const TNoeudXML& AParent, const String& AContenu) {
    TDocumentXML fragments = TDocumentXML::Creer();
    if (!fragments.LoadXML(u"<root>" + AContenu + u"</root>"))
        throw EDOMException(u"Contenu XML incorrect : " + fragments.ParseError().Raison);
    const TDocumentXML doc = AParent.OwnerDocument();
    for (const TNoeudXML& n : fragments.DocumentElement().ChildNodes())
        AjouterElement(AParent, doc.ImportNode(n, true), -1);
}

void TXMLFormateur::SupprimerElement(const TNoeudXML& ANoeud) {
    const TNoeudXML parent = ANoeud.ParentNode();
    const TNoeudXML precedent = ANoeud.PreviousSibling();
    if (!ANoeud.NextSibling() && EstTexte(precedent)) {
        precedent.SetNodeValue(Retrait(Indentation(parent)));
        parent.RemoveChild(ANoeud);
        return;
    }
    const TNoeudXML avant = VoisinAvant(ANoeud), apres = VoisinApres(ANoeud);
    if (EstCommentaire(avant) && (EstCommentaire(apres) || !apres)) {
        SupprimerBlancsEntre(avant, ANoeud);
        SupprimerElement(avant);
        parent.RemoveChild(ANoeud);
        return;
    }
    if (EstCommentaire(apres) && !avant) {
        SupprimerBlancsEntre(ANoeud, apres);
        SupprimerElement(apres);
        parent.RemoveChild(ANoeud);
        return;
    }
    if (EstTexte(precedent) && EstTexte(ANoeud.NextSibling())) parent.RemoveChild(precedent);
    parent.RemoveChild(ANoeud);
}

void TXMLFormateur::DeplacerElement(const TNoeudXML& ANoeud, const TNoeudXML& ADestination) {
    const TNoeudXML parent = ANoeud.ParentNode();
    const TNoeudXML avant = CommentaireAvant(ANoeud), apres = CommentaireApres(ANoeud);
    const bool versElement = ADestination && !EstCommentaire(ADestination);
    const TNoeudXML commentaire = versElement ? (apres ? apres : avant) : (avant ? avant : apres);
    if (ADestination && (ADestination == ANoeud || ADestination == commentaire)) return; // already there
    if (commentaire) {
        if (commentaire == avant)
            SupprimerBlancsEntre(avant, ANoeud);
        else
            SupprimerBlancsEntre(ANoeud, apres);
        Extraire(commentaire);
        AjouterElement(parent, commentaire, ADestination);
    }
    Extraire(ANoeud);
    AjouterElement(parent, ANoeud, ADestination);
}

void TXMLFormateur::MonterElement(const TNoeudXML& ANoeud, const TNoeudXML& ADestination) {
    TNoeudXML destination = ADestination;
    if (destination && destination.NodeType() == ntElement)
        if (const TNoeudXML c = CommentaireAvant(destination)) destination = c;
    DeplacerElement(ANoeud, destination);
}

void TXMLFormateur::DescendreElement(const TNoeudXML& ANoeud, const TNoeudXML& ADestination) {
    TNoeudXML destination = ADestination ? ADestination.NextSibling() : TNoeudXML();
    while (EstTexte(destination)) destination = destination.NextSibling();
    DeplacerElement(ANoeud, destination);
}

bool TXMLFormateur::TrierNoeudsFils(const TNoeudXML& AParent, const String& AAttribut) {
    bool deplace = false;
    for (bool passeUtile = true; passeUtile;) {
        passeUtile = false;
        // The values met so far, in order, with the element of each.
        std::vector<std::pair<String, TNoeudXML>> valeurs;
        for (TNoeudXML n = AParent.FirstChild(); n; n = n.NextSibling()) {
            if (n.NodeType() != ntElement) continue;
            const String valeur = n.GetAttribute(AAttribut);
            size_t place = 0;
            while (place < valeurs.size() && AnsiCompareText(valeurs[place].first, valeur) < 0) ++place;
            if (place == valeurs.size() || AnsiCompareText(valeurs[place].first, valeur) != 0)
                valeurs.insert(valeurs.begin() + std::ptrdiff_t(place), {valeur, n});
            if (place + 1 < valeurs.size()) {
                MonterElement(n, valeurs[place + 1].second);
                passeUtile = deplace = true;
                break;
            }
        }
    }
    return deplace;
}
