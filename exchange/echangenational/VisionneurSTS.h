#pragma once
// The viewer of the staff-and-services documents: an import document (root STS_TLX) or an
// export document (root TLX_STS), transformed by the program's two style sheets of its kind
// (menu and data, in the style sheets' folder) into two HTML pages, the menu page then opened in
// the user's browser. An export document may come with an import document whose labels the style
// sheets use to name its codes (the style sheet's parameter "nomDocumentImportAssocie").
//
// The documents come from outside: they are parsed as the reader parses them (no document type,
// so no entity; no network; bounded), and the transformation may neither write any file nor
// reach the network, and may read no file but the associated import document. The pages are
// written 0600 in the user's private folder (made 0700), a link in their place not followed.

#include "foundation/rtl/String.h"
#include "foundation/serialisation/Erreur.h"

#include <functional>

namespace echange_national {

class TVisionneurSTSWeb {
public:
    // The folder of the four style sheets ("importMenu.xslt", "importDonnees.xslt",
    // "exportMenu.xslt", "exportDonnees.xslt"); by default "xslt" beside the executable.
    static String DossierStyles;

    // The choice of the documents (the viewer form answers it): false when cancelled.
    std::function<bool(TVisionneurSTSWeb& AVisionneur)> ChoisirDocument;
    // Opens a page in the user's browser; false when it cannot.
    std::function<bool(const String& APage)> OuvrirDansNavigateur;
    // The user's private folder where the pages are written.
    String DossierPages;

    // The choice, then the viewing; a cancelled choice is the error "Erreur dans la boite de
    // dialogue visionneur STSWEB" (status 68).
    void VisionnerDocumentSTSWeb(ComPtr<IErreurStatut>& AErreur);
    // The two pages of the document written, then the menu page opened.
    void Visionner(const String& ADocument, ComPtr<IErreurStatut>& AErreur);
    // The document transformed by the style sheet (its file name), as HTML text.
    void Transformer(const String& ADocument, const String& AFeuilleStyle, String& ATexte,
                     ComPtr<IErreurStatut>& AErreur);
    // A well-formed document (read as the reader reads) whose root element is "STS_TLX"; a document
    // that does not load gives false with "Erreur lors chargement du document %s" (status 132).
    static bool isFichierImport(const String& AFichier, ComPtr<IErreurStatut>* AErreur = nullptr);

    // The menu and data pages of the last viewing.
    String PageMenu() const;
    String PageDonnees() const;

    String FFichierImportAssocie;
    String FFichierAVisionner;
    bool FIsFichierImport = false;
};

} // namespace echange_national
