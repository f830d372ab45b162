// XML documents as settings and imports bring them: the input as a file loaded by the document
// model (encoding from its declaration), by the import utility (blank text dropped) and as a
// text (UTF-8); a document that loads is walked, searched and written back. The input's text is
// also a value written and loaded back, which must come back the same.

#include "foundation/xml/DocumentXML.h"
#include "foundation/xml/UtilitaireXML.h"
#include "fuzz/CibleFuzz.h"
#include "fuzz/FichierFuzz.h"

#include <cstdlib>

namespace {

void Parcourir(const TNoeudXML& ANoeud) {
    ANoeud.NodeName();
    ANoeud.NodeValue();
    for (const TNoeudXML& a : ANoeud.Attributes()) a.NodeValue();
    for (TNoeudXML n = ANoeud.FirstChild(); n; n = n.NextSibling()) Parcourir(n);
}

void Utiliser(const TDocumentXML& ADocument) {
    Parcourir(ADocument.Node());
    ADocument.Xml();
    ADocument.XmlOctets();
    if (TNoeudXML racine = ADocument.DocumentElement()) {
        racine.Text();
        racine.SelectNodes(u"//*[@nom]");
    }
}

} // namespace

// The input's text as a value (an attribute, a text alone in its element, a text beside
// another) written and loaded back: the same characters, as the tree held them, or the writer
// wrote what does not read back. The tree ends a text at its first U+0000, and a blank text
// beside an element reads back as the blanks between elements, which loading drops: the text
// beside another starts with a letter, so that what it holds is never blank.
void AllerRetour(const String& ATexte) {
    const TDocumentXML doc = TDocumentXML::Creer();
    doc.SetDeclaration(u"1.0", u"UTF-8");
    const TNoeudXML racine = doc.CreateElement(u"r");
    doc.SetDocumentElement(racine);
    const TNoeudXML seul = racine.AppendChild(doc.CreateElement(u"v"));
    seul.SetAttribute(u"a", ATexte);
    seul.SetText(ATexte);
    const TNoeudXML mele = racine.AppendChild(doc.CreateElement(u"m"));
    mele.AppendChild(doc.CreateTextNode(u"x" + ATexte));
    mele.AppendChild(doc.CreateElement(u"e"));
    const String attribut = seul.GetAttribute(u"a"), texte = seul.Text(), melange = mele.Text();
    const TDocumentXML relu = TDocumentXML::Creer();
    if (!relu.LoadOctets(doc.XmlOctets())) std::abort();
    const TNoeudXML v = relu.DocumentElement().FirstChild();
    if (v.GetAttribute(u"a") != attribut || v.Text() != texte || v.NextSibling().Text() != melange) std::abort();
}

extern "C" int TLX_FUZZ_ENTREE(xml_document)(const uint8_t* AData, size_t ATaille) {
    const auto chemin = DossierFuzz() / "document.xml";
    EcrireFichier(chemin, AData, ATaille);
    const String fichier = FromUtf8(chemin.string());
    try {
        const TDocumentXML document = TDocumentXML::Creer();
        if (document.Load(fichier)) Utiliser(document);
        const TDocumentXML import = TDocumentXML::Creer();
        if (!TUtilitaireXML::ChargerXML(fichier, import, nullptr)) Utiliser(import);
        const TDocumentXML texte = TDocumentXML::Creer();
        if (texte.LoadXML(TexteUtf8(AData, ATaille))) Utiliser(texte);
        AllerRetour(TexteUtf8(AData, ATaille));
    } catch (const Exception&) {
    }
    return 0;
}

// Documents written by the model, in the encodings of their declarations.
void TLX_FUZZ_GRAINES(xml_document)(std::vector<TGraine>& AGraines) {
    int n = 0;
    for (const char16_t* encodage : {u"UTF-8", u"ISO-8859-1", u"UTF-16", u"windows-1252"}) {
        const TDocumentXML document = TDocumentXML::Creer();
        document.SetDeclaration(u"1.0", encodage);
        document.SetIndentationAuto(n % 2 == 0);
        const TNoeudXML racine = document.CreateElement(u"Options");
        document.SetDocumentElement(racine);
        racine.AppendChild(document.CreateComment(u"réglages"));
        const TNoeudXML e = racine.AppendChild(document.CreateElement(u"Integer"));
        e.SetAttribute(u"nom", u"élèves");
        e.SetAttribute(u"val", u"12");
        racine.AppendChild(document.CreateElement(u"String")).SetText(u"texte <&> €");
        racine.AppendChild(document.CreateCDATASection(u"  "));
        racine.AppendChild(document.CreateProcessingInstruction(u"cible", u"données"));
        // What XML cannot carry, a value's CR and blanks alone, in their written forms.
        racine.AppendChild(document.CreateElement(u"Nom")).SetText(u"Vie\x1bscolaire\uFFFE\uFDD0\r\n");
        racine.AppendChild(document.CreateElement(u"Blanc")).SetText(u" ");
        const std::string octets = document.XmlOctets();
        AGraines.push_back({"document-" + std::to_string(++n), TBytes(octets.begin(), octets.end())});
    }
}
