#pragma once
// XML services of the imports and exports of school data: loading a file with detailed error
// reporting, validating a document against an XML schema, creating documents and writing
// the header of an export file. Failures are answered as status errors (an empty result is
// success) and traced when a tracer is given; only what is no Exception passes.
//
// Statuses: 132 for the files themselves (missing, malformed, not valid), 68 for the
// operations that failed on the document.

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/serialisation/Erreur.h"
#include "foundation/xml/DocumentXML.h"

#include <vector>

class TCustomTraceur;

namespace utilitaire_xml_messages {
inline constexpr const char16_t* RS_FichierInexistant =
    u"Le fichier %s n'existe pas ou ne se trouve pas dans ce répertoire.";
inline constexpr const char16_t* RS_InitialisationDocument = u"L'initialisation du document a échoué";
inline constexpr const char16_t* RS_ErreurChargement =
    u"Erreur lors du chargement du fichier : %s à la ligne %d";
inline constexpr const char16_t* RS_FichierNonValide = u"Le fichier n'est pas valide : %s à la ligne %d";
inline constexpr const char16_t* RS_AjoutSchema = u"Statut dans l'ajout du schema : ";
inline constexpr const char16_t* RS_SchemaNonAjoute = u"Le schéma n'a pas pu étre ajouté";
inline constexpr const char16_t* RS_InitialisationValidation = u"L'initialisation de la validation a échoué";
inline constexpr const char16_t* RS_ValidePar = u"Validé par le schéma : ";
inline constexpr const char16_t* RS_CreationDocument = u"Impossible de créer un objet IXMLDocument";
inline constexpr const char16_t* RS_AjoutNoeud = u"L'ajout du noeud %s à échoué";
inline constexpr const char16_t* RS_AjoutAttribut = u"L'ajout de l'attribut %s à échoué";
inline constexpr const char16_t* RS_AjoutElement = u"L'ajout de l'element %s à échoué";
inline constexpr const char16_t* RS_SuppressionNoeud = u"La suppression de l'element %s à échoué";
} // namespace utilitaire_xml_messages

constexpr uint8_t StatutErreurFichierXML = 132;
constexpr uint8_t StatutErreurDocumentXML = 68;

class TUtilitaireXML : public TClasseNonInstanciable {
    TLX_CLASS(TUtilitaireXML, TClasseNonInstanciable)
public:
    // Status 132 when the file does not exist.
    static ComPtr<IErreurStatut> VerifierExistanceFichier(const String& AFileName);
    // Loads the file into the document, blank text dropped.
    static ComPtr<IErreurStatut> ChargerXML(const String& AFileName, const TDocumentXML& AXMLDocument,
                                            TCustomTraceur* ATraceur);
    // Validates a copy of the document against the schema file (and nothing else): the copy
    // receives the schema's declaration ("xsi:schemaLocation" with the schema's namespace and
    // URL, or "xsi:noNamespaceSchemaLocation") and is read again from its text, so that the
    // lines of the errors are those of that text.
    static ComPtr<IErreurStatut> ValiderXML(const TDocumentXML& AXMLDoc, const String& AschemaFileName,
                                            TCustomTraceur* ATraceur);
    // A new document of the DOM implementation: the platform's (empty name, "libxml2", or
    // "MSXML", which it stands for); status 68 for any other.
    static ComPtr<IErreurStatut> GetXMLDocument(TDocumentXML& ADocument, const String& ADomVendor,
                                                bool ALimitToMSXML3Et4);
    // Declares the version, the encoding (and standalone when given), creates the document
    // element and returns it.
    static TNoeudXML InitialiserEnteteFichierExport(const TDocumentXML& AXMLDoc, const String& ANomRoot,
                                                    const String& AEncoding, const String& AVersionXML,
                                                    const String& AStandalone = {});
    // "file:///" URL of a path: "C:\a b\s.xsd" gives "file:///C:/a%20b/s.xsd"; a path without
    // drive "/a b/s.xsd" gives "file:///a%20b/s.xsd".
    static String Fichier2Url(const String& AChaine);
    // The text's UTF-8 bytes, those unsafe in a URL and "%" written "%" and two upper-case
    // hexadecimal digits.
    static String EchapperUrl(const String& AChaine);
    // Adds to ANombre the node's attributes and, unless its only child is a text, its
    // children and each one's own total. Never an error.
    static ComPtr<IErreurStatut> GetNombreTotalNoeudFils(const TNoeudXML& AXMLNode, int32_t& ANombre);
    static ComPtr<IErreurStatut> AjouterXMLNode(const TNoeudXML& ANoeudXML, const String& ANom,
                                                TNoeudXML& ANoeudResultat);
    static ComPtr<IErreurStatut> AjouterXMLNodeAttribut(const TNoeudXML& ANoeudXML, const String& ANom,
                                                        const String& AValeur);
    // A child element holding the text (none for an empty text).
    static ComPtr<IErreurStatut> AjouterXMLNodeElement(const TNoeudXML& ANoeudXML, const String& ANom,
                                                       const String& AValeur);
    // Empty when absent.
    static String GetXMLAttributValue(const TNoeudXML& AXMLNode, const String& AXMLNodeName);
    static ComPtr<IErreurStatut> SupprimerNode(const TNoeudXML& ANoeudXML);

    // The list of MSXML class identifiers that documents would be created from, kept for the
    // process; the platform's DOM has no such classes, so the list
    // changes nothing here.
    static void LimiterClassesMSXML(const std::vector<TGUID>& AClasses);
    static std::vector<TGUID> ClassesMSXML();

private:
    static void AjouterSchema(const TDocumentXML& ADoc, const String& ASchemaFileName);
};
