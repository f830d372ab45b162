#include "foundation/serialisation/MethodesTypesSimples.h"

#include "foundation/rtl/Format.h"
#include "foundation/text/Comparaisons.h"

#include <cmath>
#include <cstring>

TLX_CLASS_IMPL(TMethodesBooleen)
TLX_CLASS_IMPL(TMethodesCardinal)
TLX_CLASS_IMPL(TMethodesDateTime)
TLX_CLASS_IMPL(_METHODES_Classe<int64_t>)
TLX_CLASS_IMPL(TMethodesInt64)
TLX_CLASS_IMPL(_METHODES_Classe<int32_t>)
TLX_CLASS_IMPL(TMethodesInteger)
TLX_CLASS_IMPL(_METHODES_Classe<double>)
TLX_CLASS_IMPL(TMethodesReal)
TLX_CLASS_IMPL(_METHODES_Classe<String>)
TLX_CLASS_IMPL(TMethodesString)

namespace {

template <class T>
TypeResultatComparaison Comparer(T A, T B, int32_t AMode) {
    return AppliquerModeComparaison(A < B ? -1 : B < A ? 1 : 0, AMode);
}

TypeResultatComparaison ComparerAvecTolerance(double A, double B, int32_t AMode) {
    int32_t r;
    ComparerReelsTolerance(A, B, r);
    return AppliquerModeComparaison(r, AMode);
}

// A Boolean's byte, whatever it holds.
uint8_t Octet(const bool& AValeur) {
    uint8_t octet;
    std::memcpy(&octet, &AValeur, 1);
    return octet;
}

template <class T, class F>
T Lire(IFormatter* AFormateur, F ALecture) {
    T valeur{};
    (AFormateur->*ALecture)(valeur);
    return valeur;
}

} // namespace

// Boolean -------------------------------------------------------------------------------------

TypeResultatComparaison TMethodesBooleen::Comparer(const bool& AValeur1, const bool& AValeur2, int32_t AMode,
                                                   TObject*) {
    return ::Comparer(Octet(AValeur1), Octet(AValeur2), AMode);
}

String TMethodesBooleen::Tracer(const bool& AValeur, bool, TCustomTraceur* ATraceur) {
    return TracerDonnee(u"BOOLEAN", Octet(AValeur) ? u"TRUE" : u"FALSE", ATraceur);
}

void TMethodesBooleen::Serialiser(const bool& AValeur, IFormatter* AFormateur,
                                  TypeClasseFormatSerialisation) {
    AFormateur->WriteBool(AValeur);
}

bool TMethodesBooleen::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    return Lire<bool>(AFormateur, &IFormatter::ReadBool);
}

ComPtr<IMetaInfo> TMethodesBooleen::DeclarerMetaInfo() {
    return TSingletonMetaInfo::GetMetaInfo(TGUID::Parse("{D5381AE6-CC50-4DE4-A078-91796D74706F}"),
                                           u"BOOLEAN");
}

// Cardinal ------------------------------------------------------------------------------------

TypeResultatComparaison TMethodesCardinal::Comparer(const uint32_t& AValeur1, const uint32_t& AValeur2,
                                                    int32_t AMode, TObject*) {
    return ::Comparer(AValeur1, AValeur2, AMode);
}

String TMethodesCardinal::Tracer(const uint32_t& AValeur, bool, TCustomTraceur* ATraceur) {
    return TracerDonnee(u"CARDINAL", UIntToStr(AValeur), ATraceur);
}

void TMethodesCardinal::Serialiser(const uint32_t& AValeur, IFormatter* AFormateur,
                                   TypeClasseFormatSerialisation) {
    AFormateur->WriteCardinal(AValeur);
}

uint32_t TMethodesCardinal::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    return Lire<uint32_t>(AFormateur, &IFormatter::ReadCardinal);
}

ComPtr<IMetaInfo> TMethodesCardinal::DeclarerMetaInfo() {
    return TSingletonMetaInfo::GetMetaInfo(TGUID::Parse("{D4B4E294-DF27-413D-9616-D75D69765B60}"),
                                           u"CARDINAL", {u"LONGWORD", u"LONGCARD", u"UINT32"});
}

// Date-time -----------------------------------------------------------------------------------

bool TMethodesDateTime::EstValeurNulle(const TDateTime& AValeur) {
    return std::isnan(AValeur.Valeur);
}

TypeResultatComparaison TMethodesDateTime::Comparer(const TDateTime& AValeur1, const TDateTime& AValeur2,
                                                    int32_t AMode, TObject*) {
    return ComparerAvecTolerance(AValeur1, AValeur2, AMode);
}

String TMethodesDateTime::Tracer(const TDateTime& AValeur, bool, TCustomTraceur* ATraceur) {
    return TracerDonnee(u"TDateTime", DateTimeToStr(AValeur), ATraceur);
}

void TMethodesDateTime::Serialiser(const TDateTime& AValeur, IFormatter* AFormateur,
                                   TypeClasseFormatSerialisation) {
    AFormateur->WriteDateTime(AValeur);
}

TDateTime TMethodesDateTime::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    return Lire<TDateTime>(AFormateur, &IFormatter::ReadDateTime);
}

ComPtr<IMetaInfo> TMethodesDateTime::DeclarerMetaInfo() {
    return TSingletonMetaInfo::GetMetaInfo(TGUID::Parse("{C975B4F3-007D-4FC7-BC86-0EF14028FD5D}"),
                                           u"TDateTime");
}

// Int64 ---------------------------------------------------------------------------------------

void _METHODES_Classe<int64_t>::Vider(int64_t& AValeur, bool) {
    AValeur = 0;
}

bool _METHODES_Classe<int64_t>::EstValeurNulle(const int64_t&) {
    return false;
}

TypeResultatComparaison _METHODES_Classe<int64_t>::Comparer(const int64_t& AValeur1, const int64_t& AValeur2,
                                                            int32_t AMode, TObject*) {
    return ::Comparer(AValeur1, AValeur2, AMode);
}

String _METHODES_Classe<int64_t>::Tracer(const int64_t& AValeur, bool, TCustomTraceur* ATraceur) {
    return TracerDonnee(u"INT64", IntToStr(AValeur), ATraceur);
}

void _METHODES_Classe<int64_t>::Serialiser(const int64_t& AValeur, IFormatter* AFormateur,
                                           TypeClasseFormatSerialisation) {
    AFormateur->WriteInt64(AValeur);
}

int64_t _METHODES_Classe<int64_t>::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    return Lire<int64_t>(AFormateur, &IFormatter::ReadInt64);
}

ComPtr<IMetaInfo> _METHODES_Classe<int64_t>::DeclarerMetaInfo() {
    return TSingletonMetaInfo::GetMetaInfo(TGUID::Parse("{D15B85B0-D6DE-4430-BC7C-300B6B69116C}"), u"INT64");
}

// Integer -------------------------------------------------------------------------------------

void _METHODES_Classe<int32_t>::Vider(int32_t& AValeur, bool) {
    AValeur = 0;
}

bool _METHODES_Classe<int32_t>::EstValeurNulle(const int32_t&) {
    return false;
}

TypeResultatComparaison _METHODES_Classe<int32_t>::Comparer(const int32_t& AValeur1, const int32_t& AValeur2,
                                                            int32_t AMode, TObject*) {
    return ::Comparer(AValeur1, AValeur2, AMode);
}

String _METHODES_Classe<int32_t>::Tracer(const int32_t& AValeur, bool, TCustomTraceur* ATraceur) {
    return TracerDonnee(u"INTEGER", IntToStr(AValeur), ATraceur);
}

void _METHODES_Classe<int32_t>::Serialiser(const int32_t& AValeur, IFormatter* AFormateur,
                                           TypeClasseFormatSerialisation) {
    AFormateur->WriteInteger(AValeur);
}

int32_t _METHODES_Classe<int32_t>::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    return Lire<int32_t>(AFormateur, &IFormatter::ReadInteger);
}

ComPtr<IMetaInfo> _METHODES_Classe<int32_t>::DeclarerMetaInfo() {
    return TSingletonMetaInfo::GetMetaInfo(TGUID::Parse("{E1964C5D-A1DE-4C43-B074-B4E5071FCDA2}"), u"INTEGER",
                                           {u"LONGINT"});
}

// Real ----------------------------------------------------------------------------------------

void _METHODES_Classe<double>::Vider(double& AValeur, bool) {
    AValeur = 0;
}

bool _METHODES_Classe<double>::EstValeurNulle(const double& AValeur) {
    return std::isnan(AValeur);
}

TypeResultatComparaison _METHODES_Classe<double>::Comparer(const double& AValeur1, const double& AValeur2,
                                                           int32_t AMode, TObject*) {
    return ComparerAvecTolerance(AValeur1, AValeur2, AMode);
}

String _METHODES_Classe<double>::Tracer(const double& AValeur, bool, TCustomTraceur* ATraceur) {
    return TracerDonnee(u"REAL", FloatToStr(AValeur), ATraceur);
}

void _METHODES_Classe<double>::Serialiser(const double& AValeur, IFormatter* AFormateur,
                                          TypeClasseFormatSerialisation) {
    AFormateur->WriteDouble(AValeur);
}

double _METHODES_Classe<double>::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    return Lire<double>(AFormateur, &IFormatter::ReadDouble);
}

ComPtr<IMetaInfo> _METHODES_Classe<double>::DeclarerMetaInfo() {
    return TSingletonMetaInfo::GetMetaInfo(TGUID::Parse("{D7216D02-09B3-4B38-9C83-F7435A77B025}"), u"REAL",
                                           {u"DOUBLE"});
}

// String --------------------------------------------------------------------------------------

void _METHODES_Classe<String>::Vider(String& AValeur, bool) {
    AValeur.clear();
}

bool _METHODES_Classe<String>::EstValeurNulle(const String& AValeur) {
    return AValeur.empty();
}

TypeResultatComparaison _METHODES_Classe<String>::Comparer(const String& AValeur1, const String& AValeur2,
                                                           int32_t AMode, TObject*) {
    int32_t r;
    ComparerChaines(AValeur1, AValeur2, r);
    return AppliquerModeComparaison(r, AMode);
}

String _METHODES_Classe<String>::Tracer(const String& AValeur, bool, TCustomTraceur* ATraceur) {
    return TracerDonnee(u"STRING", AValeur, ATraceur);
}

void _METHODES_Classe<String>::Serialiser(const String& AValeur, IFormatter* AFormateur,
                                          TypeClasseFormatSerialisation) {
    AFormateur->WriteString(AValeur);
}

String _METHODES_Classe<String>::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    return Lire<String>(AFormateur, &IFormatter::ReadString);
}

ComPtr<IMetaInfo> _METHODES_Classe<String>::DeclarerMetaInfo() {
    return TSingletonMetaInfo::GetMetaInfo(TGUID::Parse("{D1A6AC12-502B-45F7-ACB9-66CBE41680B7}"), u"STRING");
}
