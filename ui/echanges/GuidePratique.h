#pragma once
// The product's practical guide and its online manual, for the main window's help menu. The
// guide's file is named by the value "GuidePratique" of the machine's key
// "Software\Veltrane\<product> Documentation <year>\<language>", else it is
// "<DossierDocumentation>/<product> Documentation <year>/Le Guide Pratique <product> <year>.pdf";
// a guide not found offers the online manual, the maker's redirection page
// "https://<HoteDocumentation>/redirect.php?produit=..&lg=..&page=Exe-Manuel&version=a.b.c.d".
// Both go to the desktop's opener (OuvrirAvecLeShell, which tests replace).

#include "foundation/rtl/String.h"

#include <functional>

class QUrl;
class QWidget;
struct IInformationApplication;

namespace guide_pratique {
// Settings: the folder of the documentation when the registry names no guide, and the host of
// the redirection page.
extern String DossierDocumentation;
extern String HoteDocumentation;
// Opens the address with the desktop's handler; True when it accepted.
extern std::function<bool(const QUrl& AAdresse)> OuvrirAvecLeShell;
} // namespace guide_pratique

// The guide's path for the program (the registered application information); True when that
// file exists.
bool CheminGuidePratique(String& AChemin);
bool CheminGuidePratique(IInformationApplication& AInformation, String& AChemin);
// The document opened by the desktop; True when it accepted.
bool OuvrirDocument(QWidget* AFenetre, const String& AChemin);
// The online manual's address for the program, and the page opened.
String AdresseManuelEnLigne(IInformationApplication& AInformation);
bool OuvrirManuelEnLigne(QWidget* AFenetre, IInformationApplication& AInformation);
// The guide opened, or, when it is not found, the online manual offered (Yes/No); True when
// something was opened.
bool OuvrirGuidePratique(IInformationApplication& AInformation, QWidget* AFenetre);
