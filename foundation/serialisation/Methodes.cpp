#include "foundation/serialisation/Methodes.h"

#include "foundation/diagnostics/CustomTraceur.h"

TLX_CLASS_IMPL(TCustomMethodes)

void ErreurMethodeAbstraite() {
    throw EAbstractError(rtl_messages::SAbstractError);
}

ComPtr<IMetaInfo> TCustomMethodes::DeclarerMetaInfo() {
    ErreurMethodeAbstraite();
}

String TracerDonnee(const String& ATypeDonnee, const String& AValeur, TCustomTraceur* ATraceur) {
    TCustomTraceur* traceur = ATraceur ? ATraceur : TTraceurParDefaut::TraceurParDefaut();
    String texte = traceur->TracerDebutParagraphe(u"Donnee", ATypeDonnee);
    texte += traceur->TracerAttribut(u"Valeur", AValeur);
    texte += traceur->TracerFinParagraphe(u"Donnee");
    return texte;
}
