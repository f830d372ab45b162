#include "transport/orders/ParametresTransport.h"

#include "foundation/diagnostics/CustomTracable.h"
#include "foundation/diagnostics/CustomTraceur.h"
#include "data/valuetypes/FormateursDuree.h"
#include "foundation/rtl/Format.h"

#include <cmath>
#include <cstdint>

TLX_CLASS_IMPL(TMethodesDuree)
TLX_CLASS_IMPL(TMethodesInterface)
TLX_CLASS_IMPL(TMethodesSingle)
TLX_CLASS_IMPL(TParametreDuree)
TLX_CLASS_IMPL(TParametreInterface)
TLX_CLASS_IMPL(TParametreSingle)

namespace {

// The unit's initialisation: each value type names its parameter class from the start.
struct TInitialisationParametresTransport {
    TInitialisationParametresTransport() {
        for (TClasseParametre classe :
             {&TParametreDuree::ClassInfo, &TParametreInterface::ClassInfo, &TParametreSingle::ClassInfo})
            classe->DeclarerMetaInfoClasse();
    }
} g_initialisationParametresTransport;

template <class T>
TypeResultatComparaison Comparer(T A, T B, int32_t AMode) {
    return AppliquerModeComparaison(A < B ? -1 : B < A ? 1 : 0, AMode);
}

} // namespace

// Duration ------------------------------------------------------------------------------------

bool TMethodesDuree::EstValeurNulle(const TypeDuree& AValeur) {
    return AValeur.EstNAN();
}

TypeResultatComparaison TMethodesDuree::Comparer(const TypeDuree& AValeur1, const TypeDuree& AValeur2,
                                                 int32_t AMode, TObject*) {
    return AppliquerModeComparaison(TComparerDuree::ComparerDurees(AValeur1, AValeur2), AMode);
}

String TMethodesDuree::Tracer(const TypeDuree& AValeur, bool, TCustomTraceur* ATraceur) {
    return TracerDonnee(u"TypeDuree", TFormateurDureePourDebogage().DureeEnChaine(AValeur), ATraceur);
}

void TMethodesDuree::Serialiser(const TypeDuree& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->WriteDouble(AValeur.FValeur);
}

TypeDuree TMethodesDuree::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    TypeDuree valeur;
    AFormateur->ReadDouble(valeur.FValeur);
    return valeur;
}

ComPtr<IMetaInfo> TMethodesDuree::DeclarerMetaInfo() {
    return TSingletonMetaInfo::GetMetaInfo(TGUID::Parse("{A826BDB1-A2DC-4F9F-8691-1B72E32AE392}"), u"TypeDuree");
}

// Interface -----------------------------------------------------------------------------------

bool TMethodesInterface::EstValeurNulle(const ComPtr<IInterface>& AValeur) {
    return !AValeur;
}

TypeResultatComparaison TMethodesInterface::Comparer(const ComPtr<IInterface>& AValeur1,
                                                     const ComPtr<IInterface>& AValeur2, int32_t AMode,
                                                     TObject*) {
    return ::Comparer(reinterpret_cast<uintptr_t>(AValeur1.get()), reinterpret_cast<uintptr_t>(AValeur2.get()),
                      AMode);
}

String TMethodesInterface::Tracer(const ComPtr<IInterface>& AValeur, bool AComplet, TCustomTraceur* ATraceur) {
    TCustomTraceur* traceur = ATraceur ? ATraceur : TTraceurParDefaut::TraceurParDefaut();
    String texte = traceur->TracerDebutParagraphe(u"Donnee", u"IINTERFACE");
    texte += traceur->TracerAttribut(u"Valeur", u"$" + IntToHex(reinterpret_cast<uintptr_t>(AValeur.get()), 8));
    if (!AValeur)
        texte += traceur->TracerChaine(u"NIL");
    else if (auto tracable = Supports<ITracable>(AValeur))
        texte += tracable->Tracer(AComplet, traceur);
    else
        texte += traceur->TracerChaine(u"Interface non traçable");
    texte += traceur->TracerFinParagraphe(u"Donnee");
    return texte;
}

void TMethodesInterface::Serialiser(const ComPtr<IInterface>& AValeur, IFormatter* AFormateur,
                                    TypeClasseFormatSerialisation AFormat) {
    AFormateur->WriteInterface(AValeur.get(), AFormat);
}

ComPtr<IInterface> TMethodesInterface::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    return AFormateur->ReadInterface(AFormat);
}

ComPtr<IMetaInfo> TMethodesInterface::DeclarerMetaInfo() {
    return TSingletonMetaInfo::GetMetaInfo(IInterface::IID, u"IINTERFACE");
}

// Single --------------------------------------------------------------------------------------

bool TMethodesSingle::EstValeurNulle(const float& AValeur) {
    return std::isnan(AValeur);
}

TypeResultatComparaison TMethodesSingle::Comparer(const float& AValeur1, const float& AValeur2, int32_t AMode,
                                                  TObject*) {
    return ::Comparer(AValeur1, AValeur2, AMode);
}

String TMethodesSingle::Tracer(const float& AValeur, bool, TCustomTraceur* ATraceur) {
    return TracerDonnee(u"SINGLE", FloatToStr(AValeur), ATraceur);
}

void TMethodesSingle::Serialiser(const float& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->WriteDouble(AValeur);
}

float TMethodesSingle::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    double valeur = 0;
    AFormateur->ReadDouble(valeur);
    return float(valeur);
}

ComPtr<IMetaInfo> TMethodesSingle::DeclarerMetaInfo() {
    return TSingletonMetaInfo::GetMetaInfo(TGUID::Parse("{0201C41D-0A02-4722-A7D9-EC276EA5E949}"), u"SINGLE");
}
