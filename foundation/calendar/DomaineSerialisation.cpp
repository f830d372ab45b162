#include "foundation/calendar/DomaineSerialisation.h"

#include "foundation/calendar/MethodesDomaine.h"
#include "foundation/serialisation/Formatter.h"

TLX_CLASS_IMPL(TComparerDomaine)
TLX_CLASS_IMPL(TSerializerDomaine)
TLX_CLASS_IMPL(TStringReprDomaine)
TLX_CLASS_IMPL(_METHODES_Classe<TypeDomaine>)

int32_t EcrireDomaine(IFormatterTypesSimples& AFormatter, const TypeDomaine& ADomaine) {
    return AFormatter.WriteInt64(int64_t(ADomaine.Bits()));
}

int32_t LireDomaine(IFormatterTypesSimples& AFormatter, TypeDomaine& ADomaine) {
    int64_t valeur = 0;
    const int32_t resultat = AFormatter.ReadInt64(valeur);
    // Any answer but -1 is a read that succeeded: 8 here, 12 from a size-prefixed formatter.
    if (resultat >= 0) ADomaine = TypeDomaine::DepuisBits(uint64_t(valeur));
    return resultat;
}

int32_t SerialiserDomaine(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter) {
    auto& domaine = *static_cast<TypeDomaine*>(AContenu);
    switch (AMode) {
    case mSerialise:
        return EcrireDomaine(*AFormatter, domaine);
    case mDeserialise:
        return LireDomaine(*AFormatter, domaine);
    }
    return 0;
}

// Declarers -------------------------------------------------------------------------------------

TComparateur_ TComparerDomaine::GetComparateur(TClasseComparerDecl) {
    return &ComparerDomaines;
}

TSerialiseur_ TSerializerDomaine::GetSerialiseur(TClasseSerializerDecl) {
    return &SerialiserDomaine;
}

String TStringReprDomaine::ToStringRepr(TClassStringReprDecl, const void* AContenu) {
    return static_cast<const TypeDomaine*>(AContenu)->ToString();
}

// Value-type methods ----------------------------------------------------------------------------

void _METHODES_Classe<TypeDomaine>::Vider(TypeDomaine& AValeur, bool) {
    AValeur.Vider();
}

bool _METHODES_Classe<TypeDomaine>::EstValeurNulle(const TypeDomaine& AValeur) {
    return AValeur.Semaines() == 0;
}

TypeResultatComparaison _METHODES_Classe<TypeDomaine>::Comparer(const TypeDomaine& AValeur1,
                                                                const TypeDomaine& AValeur2, int32_t AMode,
                                                                TObject*) {
    const int64_t a = TMethodesDomaine::DomaineEnInt64(AValeur1);
    const int64_t b = TMethodesDomaine::DomaineEnInt64(AValeur2);
    return -AppliquerModeComparaison(a < b ? -1 : a > b ? 1 : 0, AMode);
}

String _METHODES_Classe<TypeDomaine>::Tracer(const TypeDomaine& AValeur, bool, TCustomTraceur* ATraceur) {
    return TracerDonnee(u"TypeDomaine", AValeur.ToString(), ATraceur);
}

void _METHODES_Classe<TypeDomaine>::Serialiser(const TypeDomaine& AValeur, IFormatter* AFormateur,
                                               TypeClasseFormatSerialisation) {
    EcrireDomaine(*AFormateur, AValeur);
}

TypeDomaine _METHODES_Classe<TypeDomaine>::Deserialiser(IFormatter* AFormateur,
                                                        TypeClasseFormatSerialisation) {
    TypeDomaine domaine;
    LireDomaine(*AFormateur, domaine);
    return domaine;
}

ComPtr<IMetaInfo> _METHODES_Classe<TypeDomaine>::DeclarerMetaInfo() {
    return TSingletonMetaInfo::GetMetaInfo(TGUID::Parse("{B4FD8BFA-4CC8-44D2-94F4-409DEE7B6160}"),
                                           u"TypeDomaine");
}
