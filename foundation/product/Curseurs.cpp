#include "foundation/product/Curseurs.h"

#include "foundation/rtl/InitProc.h"

const TypeCurseurNomme CCurseursNommes[36] = {
    {1, u"CurseurDoubleClic"},
    {2, u"CurseurClicDroit"},
    {3, u"CurseurFlecheAvecPoigneeVersLeBas"},
    {4, u"CurseurFlecheAvecPoigneeVersLeHaut"},
    {5, u"CurseurFlecheAvecPoigneeDoubleVerticale"},
    {6, u"CurseurFlecheAvecPoigneeVersLaDroite"},
    {7, u"CurseurFlecheAvecPoigneeVersLaGauche"},
    {8, u"CurseurFlecheAvecPoigneeDoubleHorizontale"},
    {9, u"CurDeplacerFichier"},
    {10, u"CurRangerFichier"},
    {11, u"CurDetruireFichier"},
    {12, u"CurseurAbsence"},
    {13, u"CurseurRetard"},
    {14, u"CurseurEclusion"},
    {15, u"CurseurSensInterdit"},
    {16, u"CurseurPinceau"},
    {17, u"CurseurPinceauBleu"},
    {18, u"CurseurPinceauMagenta"},
    {19, u"CurseurPinceauViolet"},
    {20, u"CurseurPinceauBleuClair"},
    {21, u"CurseurPinceauOrange"},
    {22, u"CurseurPinceauRouge"},
    {23, u"CurseurPinceauVert"},
    {24, u"CurseurCliclong"},
    {25, u"CurseurMainOuverte"},
    {26, u"CurseurCreationCours"},
    {27, u"CurseurInfirmerie"},
    {28, u"CurseurClic"},
    {29, u"CurseurPinceauGris"},
    {30, u"CurseurAssistantActive"},
    {31, u"CurseurPeriodeCloturee"},
    {32, u"CurseurPinceauBlanc"},
    {33, u"CurseurCtrl+Clic"},
    {34, u"CurseurInclureDans"},
    {35, u"CurseurDeplacerIci"},
    {36, u"CurseurCalcul2"},
};

namespace {

const TEcranCurseurs* g_ecran = nullptr;
TInitProc g_initProcPrecedent = nullptr;

// The unit's initialisation.
struct TInitialisationCurseurs {
    TInitialisationCurseurs() { InstallerChargementCurseurs(); }
} g_initialisationCurseurs;

} // namespace

String NomRessourceCurseur(int32_t ANumero) {
    for (const TypeCurseurNomme& c : CCurseursNommes)
        if (c.Numero == ANumero) return c.NomRessource;
    return {};
}

int32_t NumeroCurseur(StringView ANomRessource) {
    for (const TypeCurseurNomme& c : CCurseursNommes)
        if (ANomRessource == c.NomRessource) return c.Numero;
    return 0;
}

void DefinirEcranCurseurs(const TEcranCurseurs* AEcran) {
    g_ecran = AEcran;
}

void ChargerCurseurs() {
    if (g_initProcPrecedent) g_initProcPrecedent();
    if (!g_ecran || !g_ecran->ChargerCurseur || !g_ecran->DefinirCurseur) return;
    const platform::ModuleHandle module = g_ecran->ModuleRessources ? g_ecran->ModuleRessources() : 0;
    for (const TypeCurseurNomme& c : CCurseursNommes)
        g_ecran->DefinirCurseur(c.Numero, g_ecran->ChargerCurseur(module, c.NomRessource));
}

void InstallerChargementCurseurs() {
    // Saving our own procedure would make it call itself without end.
    if (InitProc == &ChargerCurseurs) return;
    g_initProcPrecedent = InitProc;
    InitProc = &ChargerCurseurs;
}
