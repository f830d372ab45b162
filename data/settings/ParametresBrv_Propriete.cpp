#include "data/settings/ParametresBrv_Propriete.h"

#include "foundation/serialisation/DictionnaireParametres.h"

TLX_CLASS_IMPL(TParametresPropriete)

namespace {

TParametresPropriete::TGenerateurCarteIdentite g_generateurCarteIdentite = nullptr;

} // namespace

void TParametresPropriete::DefinirGenerateurCarteIdentite(TGenerateurCarteIdentite AGenerateur) {
    g_generateurCarteIdentite = AGenerateur;
}

bool TParametresPropriete::MemesValeurs(const TParametresBrv& AAutre) const {
    const auto* autre = dynamic_cast<const TParametresPropriete*>(&AAutre);
    return autre && autre->F == F;
}

void TParametresPropriete::InitialiserValeurs() {
    F = TValeurs{};
}

void TParametresPropriete::AppliquerModification(uint32_t AOperation, TDictionnaireParametres& AParametres) {
    const TDateTime date = AParametres.GetDateTime(u"");
    switch (AOperation) {
    case opDateDerniereModification:
        ModifierDateDerniereModification(date);
        break;
    case opDateDerniereMAJSMS:
        ModifierDateDerniereMAJSMS(date);
        break;
    case opDateCNIL:
        ModifierDateCNIL(date);
        break;
    case opDateReceptCNIL:
        ModifierDateReceptCNIL(date);
        break;
    default:
        break;
    }
}

void TParametresPropriete::ModifierDateDerniereModification(TDateTime ADate) {
    ModifierDateTime(opDateDerniereModification, F.DateDerniereModification, ADate);
}
void TParametresPropriete::ModifierDateDerniereMAJSMS(TDateTime ADate) {
    ModifierDateTime(opDateDerniereMAJSMS, F.DateDerniereMAJSMS, ADate);
}
void TParametresPropriete::ModifierDateCNIL(TDateTime ADate) {
    ModifierDateTime(opDateCNIL, F.DateCNIL, ADate);
}
void TParametresPropriete::ModifierDateReceptCNIL(TDateTime ADate) {
    ModifierDateTime(opDateReceptCNIL, F.DateReceptCNIL, ADate);
}

void TParametresPropriete::SetCarteIdentite(const String& ATexte) {
    Changer(F.CarteIdentite, ATexte);
}

void TParametresPropriete::PreparerEcriture(TBaseXi* ABase, const String& ANomBaseOrigine, bool ASansDateEcriture) {
    F.DateDerniereModification = ASansDateEcriture ? TDateTime(0) : Now();
    if (g_generateurCarteIdentite) F.CarteIdentite = g_generateurCarteIdentite(ABase, ANomBaseOrigine, ASansDateEcriture);
}
