#include "foundation/product/DialogueAssertion.h"

#include "platform/Debogueur.h"
#include "platform/Processus.h"

namespace {

TAfficheurMessageBox g_afficheur = nullptr;

constexpr uint32_t cStyleEchec = MB_YESNOCANCEL | MB_ICONERROR;     // 19
constexpr uint32_t cStyleConfirmation = MB_YESNO | MB_ICONQUESTION; // 36
constexpr uint32_t cStyleErreur = MB_ICONERROR;                     // 16

String TexteAucunDebogueur() {
    return u"Aucun débugger n'a été détecté.\r\nVeuiller attacher un debugger au processus actuel.\r\n\r\n" +
           FromUtf8(platform::NomExecutable()) + u" (" + IntToStr(platform::IdentifiantProcessus()) + u")";
}

} // namespace

void DefinirAfficheurMessageBox(TAfficheurMessageBox AAfficheur) {
    g_afficheur = AAfficheur;
}

int32_t MessageBoxAvecBoutons(const String& ACaption, const String& AText, uint32_t AStyle,
                              const TypeNomsBoutons& ANoms) {
    return g_afficheur ? g_afficheur(ACaption, AText, AStyle | MB_TASKMODAL, ANoms) : 0;
}

int32_t MessageBoxStandard(const String& ACaption, const String& AText, uint32_t AStyle) {
    return MessageBoxAvecBoutons(ACaption, AText, AStyle, TypeNomsBoutons());
}

int32_t AfficherEchecAssertion(const String& ACaption, const String& AText, const String& AConfirmation) {
    TypeNomsBoutons noms;
    noms[IDYES] = u"Arrêter (INT3)";
    noms[IDNO] = u"Continuer";
    noms[IDCANCEL] = u"Tjs ignorer";
    for (;;) {
        switch (MessageBoxAvecBoutons(ACaption, AText, cStyleEchec, noms)) {
        case IDCANCEL:
            if (MessageBoxStandard(u"Confirmation",
                                   AConfirmation +
                                       u"\r\n\r\n(Cliquez sur \"Non\" pour revenir à l'écran précédent)",
                                   cStyleConfirmation) == IDYES)
                return cEchecAssertionIgnorer;
            break;
        case IDYES:
            if (platform::DebogueurPresent()) return cEchecAssertionArreter;
            MessageBoxStandard(u"Opération impossible", TexteAucunDebogueur(), cStyleErreur);
            break;
        default:
            return cEchecAssertionContinuer;
        }
    }
}
