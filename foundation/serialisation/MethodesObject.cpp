#include "foundation/serialisation/MethodesObject.h"

#include "foundation/diagnostics/CustomTracable.h"
#include "foundation/diagnostics/CustomTraceur.h"
#include "foundation/serialisation/CustomComparable.h"

#include <cstdint>
#include <utility>

TLX_CLASS_IMPL(_METHODES_Classe<TObject*>)
TLX_CLASS_IMPL(TMethodesObject)

void _METHODES_Classe<TObject*>::Vider(TObject*& AValeur, bool ALiberer) {
    TObject* objet = std::exchange(AValeur, nullptr);
    if (ALiberer) delete objet;
}

bool _METHODES_Classe<TObject*>::EstValeurNulle(TObject* const& AValeur) {
    return AValeur == nullptr;
}

TypeResultatComparaison _METHODES_Classe<TObject*>::Comparer(TObject* const& AValeur1,
                                                             TObject* const& AValeur2, int32_t AMode,
                                                             TObject*) {
    return TCustomComparable::ComparerObjets(AValeur1, AValeur2, AMode);
}

String _METHODES_Classe<TObject*>::Tracer(TObject* const& AValeur, bool AComplet, TCustomTraceur* ATraceur) {
    TCustomTraceur* traceur = ATraceur ? ATraceur : TTraceurParDefaut::TraceurParDefaut();
    String texte = traceur->TracerDebutParagraphe(u"Donnee", u"TOBJECT");
    // At least 8 digits: the whole address on a 64-bit system.
    texte += traceur->TracerAttribut(u"Valeur", u"$" + IntToHex(reinterpret_cast<uintptr_t>(AValeur), 8));
    if (!AValeur)
        texte += traceur->TracerChaine(u"NIL");
    else if (auto tracable = SupportsObjet<ITracable>(AValeur))
        texte += tracable->Tracer(AComplet, traceur);
    else
        texte += traceur->TracerChaine(u"Objet non traçable");
    texte += traceur->TracerFinParagraphe(u"Donnee");
    return texte;
}

void _METHODES_Classe<TObject*>::Serialiser(TObject* const& AValeur, IFormatter* AFormateur,
                                            TypeClasseFormatSerialisation AFormat) {
    AFormateur->WriteObject(AValeur, AFormat);
}

TObject* _METHODES_Classe<TObject*>::Deserialiser(IFormatter* AFormateur,
                                                  TypeClasseFormatSerialisation AFormat) {
    return AFormateur->ReadObject(AFormat);
}

ComPtr<IMetaInfo> _METHODES_Classe<TObject*>::DeclarerMetaInfo() {
    return TSingletonMetaInfo::GetMetaInfoClasse(&TObject::ClassInfo);
}
