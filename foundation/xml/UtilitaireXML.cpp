#include "foundation/xml/UtilitaireXML.h"

#include "foundation/diagnostics/CustomTraceur.h"
#include "foundation/rtl/Format.h"

#include <filesystem>
#include <system_error>

TLX_CLASS_IMPL(TUtilitaireXML)

using namespace utilitaire_xml_messages;

namespace {

constexpr const char16_t* cEspaceInstanceSchema = u"http://www.w3.org/2001/XMLSchema-instance";
constexpr const char16_t* cSchemaLocation = u"xsi:schemaLocation";
constexpr const char16_t* cNoNamespaceSchemaLocation = u"xsi:noNamespaceSchemaLocation";

std::vector<TGUID>& Classes() {
    static std::vector<TGUID> classes;
    return classes;
}

ComPtr<IErreurStatut> Erreur(const String& AMessage, uint8_t AStatut) {
    return ComPtr<IErreurStatut>(new TErreurStatut(AMessage, AStatut));
}

void Tracer(TCustomTraceur* ATraceur, const String& ATexte) {
    if (ATraceur) ATraceur->TracerChaine(ATexte);
}

// The schema reference of the document: the value of its location attribute.
String ReferenceSchema(const TDocumentXML& ADoc) {
    const TNoeudXML racine = ADoc.DocumentElement();
    if (!racine) return {};
    String r = racine.GetAttribute(cSchemaLocation);
    return r.empty() ? racine.GetAttribute(cNoNamespaceSchemaLocation) : r;
}

} // namespace

ComPtr<IErreurStatut> TUtilitaireXML::VerifierExistanceFichier(const String& AFileName) {
    std::error_code e;
    if (std::filesystem::is_regular_file(std::filesystem::path(ToUtf8(AFileName)), e)) return nullptr;
    return Erreur(Format(RS_FichierInexistant, AFileName), StatutErreurFichierXML);
}

ComPtr<IErreurStatut> TUtilitaireXML::ChargerXML(const String& AFileName, const TDocumentXML& AXMLDocument,
                                                 TCustomTraceur* ATraceur) {
    ComPtr<IErreurStatut> erreur = VerifierExistanceFichier(AFileName);
    if (erreur) {
        String message;
        erreur->GetLibelle(message);
        Tracer(ATraceur, message);
    } else if (!AXMLDocument) {
        erreur = Erreur(RS_InitialisationDocument, StatutErreurDocumentXML);
    } else {
        AXMLDocument.SetPreserveWhiteSpace(false);
    }
    if (erreur) {
        Tracer(ATraceur, RS_InitialisationDocument);
        return erreur;
    }
    try {
        if (AXMLDocument.Load(AFileName)) return nullptr;
        const TErreurAnalyseXML& e = AXMLDocument.ParseError();
        Tracer(ATraceur, Format(u"ErreurStatut ligne %d", e.Ligne));
        Tracer(ATraceur, Format(u"Raison %s", e.Raison));
        Tracer(ATraceur, Format(u"Code %d ", e.Code));
        return Erreur(Format(RS_ErreurChargement, e.Raison, e.Ligne), StatutErreurFichierXML);
    } catch (const EDOMException& e) {
        Tracer(ATraceur, e.Message());
        return Erreur(e.Message(), StatutErreurDocumentXML);
    } catch (const Exception& e) {
        const String message = Format(RS_ErreurChargement, e.Message(), 0);
        Tracer(ATraceur, message);
        return Erreur(message, StatutErreurDocumentXML);
    }
}

void TUtilitaireXML::AjouterSchema(const TDocumentXML& ADoc, const String& ASchemaFileName) {
    TDocumentXML schema = TDocumentXML::Creer();
    if (!schema.Load(ASchemaFileName)) throw EDOMException(schema.ParseError().Raison);
    const String espace = schema.DocumentElement().GetAttribute(u"targetNamespace");
    const String url = Fichier2Url(ASchemaFileName);
    const String reference = ReferenceSchema(ADoc);
    if (!reference.empty() &&
        (reference.find(url) != String::npos || reference.find(ASchemaFileName) != String::npos))
        return;
    const TNoeudXML racine = ADoc.DocumentElement();
    if (!racine) throw EDOMException(u"Le document n'a pas d'élément racine");
    if (reference.empty()) {
        if (!espace.empty()) racine.SetAttribute(u"xmlns", espace);
        racine.SetAttribute(u"xmlns:xsi", cEspaceInstanceSchema);
    }
    if (!espace.empty())
        racine.SetAttribute(cSchemaLocation, espace + u" " + url);
    else
        racine.SetAttribute(cNoNamespaceSchemaLocation, ASchemaFileName);
}

ComPtr<IErreurStatut> TUtilitaireXML::ValiderXML(const TDocumentXML& AXMLDoc, const String& AschemaFileName,
                                                 TCustomTraceur* ATraceur) {
    ComPtr<IErreurStatut> resultat = VerifierExistanceFichier(AschemaFileName);
    TDocumentXML copie = TDocumentXML::Creer();
    try {
        copie.LoadXML(AXMLDoc.Xml());
        if (resultat) {
            String message;
            resultat->GetLibelle(message);
            Tracer(ATraceur, message);
            return resultat;
        }
        try {
            AjouterSchema(copie, AschemaFileName);
        } catch (const Exception& e) {
            Tracer(ATraceur, RS_SchemaNonAjoute);
            return Erreur(RS_AjoutSchema + e.ClassName(), StatutErreurDocumentXML);
        }
        // Read again from its own text: the declarations put the elements in the schema's
        // namespace, and the lines are those of that text.
        TErreurAnalyseXML e;
        if (copie.LoadXML(copie.Xml()) && copie.ValiderSchema(AschemaFileName, e)) {
            Tracer(ATraceur, RS_ValidePar + ReferenceSchema(copie));
            return nullptr;
        }
        if (e.Code == 0) e = copie.ParseError();
        Tracer(ATraceur, Format(u"Erreur ligne %d", e.Ligne));
        Tracer(ATraceur, Format(u"Raison %s", e.Raison));
        Tracer(ATraceur, Format(u"Code %d ", e.Code));
        return Erreur(Format(RS_FichierNonValide, e.Raison, e.Ligne), StatutErreurFichierXML);
    } catch (const Exception& e) {
        const String message = Format(RS_ErreurChargement, e.Message(), 0);
        Tracer(ATraceur, message);
        return Erreur(message, StatutErreurDocumentXML);
    }
}

ComPtr<IErreurStatut> TUtilitaireXML::GetXMLDocument(TDocumentXML& ADocument, const String& ADomVendor,
                                                     bool ALimitToMSXML3Et4) {
    if (ALimitToMSXML3Et4)
        LimiterClassesMSXML({TGUID::Parse("{88D96A05-F192-11D4-A65F-0040963251E5}"),
                             TGUID::Parse("{88D969C0-F192-11D4-A65F-0040963251E5}"),
                             TGUID::Parse("{F5078F32-C551-11D3-89B9-0000F81FE221}")});
    if (ADomVendor.empty() || AnsiSameText(ADomVendor, u"libxml2") || AnsiSameText(ADomVendor, u"MSXML")) {
        ADocument = TDocumentXML::Creer();
        return nullptr;
    }
    ADocument = TDocumentXML();
    return Erreur(RS_CreationDocument, StatutErreurDocumentXML);
}

TNoeudXML TUtilitaireXML::InitialiserEnteteFichierExport(const TDocumentXML& AXMLDoc, const String& ANomRoot,
                                                         const String& AEncoding, const String& AVersionXML,
                                                         const String& AStandalone) {
    AXMLDoc.SetDeclaration(AVersionXML, AEncoding, AStandalone);
    const TNoeudXML racine = AXMLDoc.CreateElement(ANomRoot);
    AXMLDoc.SetDocumentElement(racine);
    return racine;
}

String TUtilitaireXML::EchapperUrl(const String& AChaine) {
    static constexpr char chiffres[] = "0123456789ABCDEF";
    static constexpr std::string_view nonSurs = "\"#%<>[\\]^`{|}";
    String r;
    for (unsigned char c : ToUtf8(AChaine)) {
        if (c <= 0x20 || c >= 0x7F || nonSurs.find(char(c)) != std::string_view::npos) {
            r += u'%';
            r += char16_t(chiffres[c >> 4]);
            r += char16_t(chiffres[c & 0xF]);
        } else {
            r += char16_t(c);
        }
    }
    return r;
}

String TUtilitaireXML::Fichier2Url(const String& AChaine) {
    String chemin = ReplaceAll(AChaine, u"\\", u"/");
    String extension;
    const size_t point = chemin.rfind(u'.'), barre = chemin.rfind(u'/');
    if (point != String::npos && (barre == String::npos || point > barre)) {
        extension = chemin.substr(point);
        chemin.resize(point);
    }
    String resultat;
    const bool lecteur =
        chemin.size() >= 2 && chemin[1] == u':' &&
        ((chemin[0] >= u'A' && chemin[0] <= u'Z') || (chemin[0] >= u'a' && chemin[0] <= u'z'));
    if (lecteur) {
        resultat = chemin.substr(0, 2);
        chemin.erase(0, 2);
    }
    for (size_t debut = 0; debut <= chemin.size();) {
        size_t fin = chemin.find(u'/', debut);
        if (fin == String::npos) fin = chemin.size();
        if (fin > debut) resultat += u"/" + EchapperUrl(chemin.substr(debut, fin - debut));
        debut = fin + 1;
    }
    // A path without drive already begins with the root's "/".
    return (lecteur ? u"file:///" : u"file://") + resultat + extension;
}

ComPtr<IErreurStatut> TUtilitaireXML::GetNombreTotalNoeudFils(const TNoeudXML& AXMLNode, int32_t& ANombre) {
    ANombre += int32_t(AXMLNode.Attributes().size());
    const TListeNoeudsXML enfants = AXMLNode.ChildNodes();
    if (enfants.size() == 1 && enfants.front().NodeType() == ntTexte) return nullptr;
    ANombre += int32_t(enfants.size());
    for (const TNoeudXML& enfant : enfants) GetNombreTotalNoeudFils(enfant, ANombre);
    return nullptr;
}

ComPtr<IErreurStatut> TUtilitaireXML::AjouterXMLNode(const TNoeudXML& ANoeudXML, const String& ANom,
                                                     TNoeudXML& ANoeudResultat) {
    try {
        ANoeudResultat = ANoeudXML.AppendChild(ANoeudXML.OwnerDocument().CreateElement(ANom));
        return nullptr;
    } catch (const Exception&) {
        ANoeudResultat = TNoeudXML();
        return Erreur(Format(RS_AjoutNoeud, ANom), StatutErreurDocumentXML);
    }
}

ComPtr<IErreurStatut> TUtilitaireXML::AjouterXMLNodeAttribut(const TNoeudXML& ANoeudXML, const String& ANom,
                                                             const String& AValeur) {
    try {
        ANoeudXML.SetAttribute(ANom, AValeur);
        return nullptr;
    } catch (const Exception&) {
        return Erreur(Format(RS_AjoutAttribut, ANom), StatutErreurDocumentXML);
    }
}

ComPtr<IErreurStatut> TUtilitaireXML::AjouterXMLNodeElement(const TNoeudXML& ANoeudXML, const String& ANom,
                                                            const String& AValeur) {
    try {
        const TNoeudXML element = ANoeudXML.OwnerDocument().CreateElement(ANom);
        element.SetText(AValeur);
        ANoeudXML.AppendChild(element);
        return nullptr;
    } catch (const Exception&) {
        return Erreur(Format(RS_AjoutElement, ANom), StatutErreurDocumentXML);
    }
}

String TUtilitaireXML::GetXMLAttributValue(const TNoeudXML& AXMLNode, const String& AXMLNodeName) {
    return AXMLNode.GetAttribute(AXMLNodeName);
}

ComPtr<IErreurStatut> TUtilitaireXML::SupprimerNode(const TNoeudXML& ANoeudXML) {
    try {
        const TNoeudXML parent = ANoeudXML.ParentNode();
        if (!parent) throw EDOMException(u"Noeud sans parent");
        parent.RemoveChild(ANoeudXML);
        return nullptr;
    } catch (const Exception&) {
        return Erreur(Format(RS_SuppressionNoeud, ANoeudXML ? ANoeudXML.NodeName() : String()),
                      StatutErreurDocumentXML);
    }
}

void TUtilitaireXML::LimiterClassesMSXML(const std::vector<TGUID>& AClasses) {
    Classes() = AClasses;
}

std::vector<TGUID> TUtilitaireXML::ClassesMSXML() {
    return Classes();
}
