#pragma once
// The programme file: "Programmes.xml" in the program's own folder, the official programme per
// level and subject as a tree of themes and contents. Nothing of the program writes it, and it is
// read from nowhere else.
//
// It is read bounded: a file above the size limit, one holding a document type declaration
// (and so any entity), an element deeper than the depth limit or no well-formed XML gives no
// document, as a missing file does. Loading never fetches anything (TDocumentXML).

#include "foundation/xml/DocumentXML.h"

#include <cstdint>
#include <functional>
#include <vector>

struct TLimitesFichierProgrammes {
    uint64_t TailleFichier = 16u << 20; // bytes
    int32_t Profondeur = 32;            // elements nested; the programmes need 7
};

class TFichierProgrammes {
public:
    // The document of the file; no document (false) when the file cannot be read or is refused.
    static TDocumentXML Charger(const TLimitesFichierProgrammes& ALimites = {});
    // The program's folder followed by "Programmes.xml".
    static String Chemin();
    // Tests read their own file from another folder (with its final separator); empty for the
    // program's folder again.
    static void DefinirDossierEssai(const String& ADossier);

    // The labels of the file's levels, in file order (a level without one skipped).
    static std::vector<String> Niveaux(const TDocumentXML& ADocument);
    // The level's subjects, in file order.
    static TListeNoeudsXML Matieres(const TDocumentXML& ADocument, const String& ANiveau);
    // The level's first subject of that label; null when none.
    static TNoeudXML Matiere(const TDocumentXML& ADocument, const String& ANiveau, const String& AMatiere);
    // A subject's programme in file order under the folder ARacine: ADossier(title, father) makes
    // a sub-folder and gives it, for each theme and each labelled sub-part; AContenu(title,
    // description or null, folder) makes a content, for each element below a sub-part (or each
    // child of one that has children). A sub-part without label puts its contents in its theme.
    static void Parcourir(const TNoeudXML& AMatiere, uint32_t ARacine,
                          const std::function<uint32_t(const String&, uint32_t)>& ADossier,
                          const std::function<void(const String&, const String*, uint32_t)>& AContenu);

    // An XPath 1.0 string literal of the text, whatever quotes it holds: a label put into an
    // expression stays one value and cannot change the query.
    static String LitteralXPath(const String& ATexte);
    // The element children of a node, in document order (text and comments skipped).
    static TListeNoeudsXML ElementsFils(const TNoeudXML& ANoeud);
    // A description made a content's text: each line break (CR LF, CR or LF) becomes "<br/>".
    static String TexteDescriptif(const String& ADescriptif);
};
