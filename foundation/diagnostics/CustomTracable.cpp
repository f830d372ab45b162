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

String TCustomTracable::Tracer(bool AComplet, TCustomTraceur* ATraceur) {
    if (!TracageActif) return {};
    TCustomTraceur* traceur = ATraceur ? ATraceur : TTraceurParDefaut::TraceurParDefaut();
    String texte = traceur->TracerDebutParagraphe(u"classe", ClassName());
    traceur->SetIndentation(traceur->Indentation() + 1);
    texte += TracerAttributs(traceur);
    texte += TracerElements(AComplet, traceur);
    traceur->SetIndentation(traceur->Indentation() - 1);
    texte += traceur->TracerFinParagraphe(u"classe");
    return texte;
}
