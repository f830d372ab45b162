#include "merge/DialoguesFusion.h"

namespace {
IDialoguesFusion* g_Dialogues = nullptr;
} // namespace

void InstallerDialoguesFusion(IDialoguesFusion* ADialogues) { g_Dialogues = ADialogues; }
IDialoguesFusion* DialoguesFusion() { return g_Dialogues; }

bool TRapportFusion::ApresDifferent(TypeRubriqueFusion ARubrique) const {
    const TypeDonneeRapport& d = Donnees[ARubrique];
    return d.NbDestApres != (Conversion ? d.NbSource : d.NbDestAvant);
}

String rapport_fusion::LibelleRubrique(TypeRubriqueFusion ARubrique) {
    static const char16_t* const libelles[cNombreRubriquesFusion] = {
        u"Matières", u"Professeurs", u"Classes", u"Parties", u"Groupes", u"Élèves", u"Salles", u"Sites", u"MEF",
        u"Services prévisionnels", u"Cours", u"     dont en échec", u"Absences", u"Conseils de classe",
        u"     dont en échec", u"Rencontres", u"     dont en échec"};
    return libelles[ARubrique];
}
