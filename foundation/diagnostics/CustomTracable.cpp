#include "foundation/diagnostics/CustomTracable.h"

#include "foundation/diagnostics/CustomTraceur.h"

TLX_CLASS_IMPL(TCustomTracable)

String TCustomTracable::TracerAttributs(TCustomTraceur*) {
    return {};
}

String TCustomTracable::TracerElements(bool, TCustomTraceur*) {
    return {};
}

String TCustomTracable::DescriptionTrace() {
    return {};
}

String TracerParagrapheClasse(ITracable& ATracable, const String& ANomClasse, bool AComplet,
                              TCustomTraceur* ATraceur) {
    TCustomTraceur* traceur = ATraceur ? ATraceur : TTraceurParDefaut::TraceurParDefaut();
    String texte = traceur->TracerDebutParagraphe(u"classe", ANomClasse);
    traceur->SetIndentation(traceur->Indentation() + 1);
    texte += ATracable.TracerAttributs(traceur);
    texte += ATracable.TracerElements(AComplet, traceur);
    traceur->SetIndentation(traceur->Indentation() - 1);
    texte += traceur->TracerFinParagraphe(u"classe");
    return texte;
}

String TCustomTracable::Tracer(bool AComplet, TCustomTraceur* ATraceur) {
    if (!TracageActif) return {};
    return TracerParagrapheClasse(*this, ClassName(), AComplet, ATraceur);
}
