#pragma once
// The value-type methods of the basic types (Methodes.h). Each type's registry entry has the
// name and GUID below; reals and dates are equal within a relative tolerance of 1E-12, and
// strings compare ignoring case in the user's locale.
//
//   class              type       name          aliases
//   TMethodesBooleen   bool       "BOOLEAN"
//   TMethodesCardinal  uint32_t   "CARDINAL"    "LONGWORD", "LONGCARD", "UINT32"
//   TMethodesDateTime  TDateTime  "TDateTime"
//   TMethodesInt64     int64_t    "INT64"
//   TMethodesInteger   int32_t    "INTEGER"     "LONGINT"
//   TMethodesReal      double     "REAL"        "DOUBLE"
//   TMethodesString    String     "STRING"

#include "foundation/serialisation/Methodes.h"

class TMethodesBooleen : public TMethodes<bool> {
    TLX_CLASS(TMethodesBooleen, TMethodes<bool>)
public:
    // As unsigned bytes: a Boolean whose byte is 2 comes after True.
    static TypeResultatComparaison Comparer(const bool& AValeur1, const bool& AValeur2, int32_t AMode,
                                            TObject* AParam);
    // "TRUE" or "FALSE".
    static String Tracer(const bool& AValeur, bool AComplet, TCustomTraceur* ATraceur);
    static void Serialiser(const bool& AValeur, IFormatter* AFormateur,
                           TypeClasseFormatSerialisation AFormat);
    static bool Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    static ComPtr<IMetaInfo> DeclarerMetaInfo();
};

class TMethodesCardinal : public TMethodes<uint32_t> {
    TLX_CLASS(TMethodesCardinal, TMethodes<uint32_t>)
public:
    static TypeResultatComparaison Comparer(const uint32_t& AValeur1, const uint32_t& AValeur2, int32_t AMode,
                                            TObject* AParam);
    static String Tracer(const uint32_t& AValeur, bool AComplet, TCustomTraceur* ATraceur);
    static void Serialiser(const uint32_t& AValeur, IFormatter* AFormateur,
                           TypeClasseFormatSerialisation AFormat);
    static uint32_t Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    static ComPtr<IMetaInfo> DeclarerMetaInfo();
};

class TMethodesDateTime : public TMethodes<TDateTime> {
    TLX_CLASS(TMethodesDateTime, TMethodes<TDateTime>)
public:
    // Only NaN is null; 0 is 30 December 1899.
    static bool EstValeurNulle(const TDateTime& AValeur);
    static TypeResultatComparaison Comparer(const TDateTime& AValeur1, const TDateTime& AValeur2,
                                            int32_t AMode, TObject* AParam);
    // The date and time in the process's format settings.
    static String Tracer(const TDateTime& AValeur, bool AComplet, TCustomTraceur* ATraceur);
    static void Serialiser(const TDateTime& AValeur, IFormatter* AFormateur,
                           TypeClasseFormatSerialisation AFormat);
    static TDateTime Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    static ComPtr<IMetaInfo> DeclarerMetaInfo();
};

template <>
class _METHODES_Classe<int64_t> : public TCustomMethodes {
    TLX_CLASS(_METHODES_Classe<int64_t>, TCustomMethodes)
public:
    static void Vider(int64_t& AValeur, bool ALiberer);
    static bool EstValeurNulle(const int64_t& AValeur);
    static TypeResultatComparaison Comparer(const int64_t& AValeur1, const int64_t& AValeur2, int32_t AMode,
                                            TObject* AParam);
    static String Tracer(const int64_t& AValeur, bool AComplet, TCustomTraceur* ATraceur);
    static void Serialiser(const int64_t& AValeur, IFormatter* AFormateur,
                           TypeClasseFormatSerialisation AFormat);
    static int64_t Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    static ComPtr<IMetaInfo> DeclarerMetaInfo();
};
class TMethodesInt64 : public _METHODES_Classe<int64_t> {
    TLX_CLASS(TMethodesInt64, _METHODES_Classe<int64_t>)
};

template <>
class _METHODES_Classe<int32_t> : public TCustomMethodes {
    TLX_CLASS(_METHODES_Classe<int32_t>, TCustomMethodes)
public:
    static void Vider(int32_t& AValeur, bool ALiberer);
    static bool EstValeurNulle(const int32_t& AValeur);
    static TypeResultatComparaison Comparer(const int32_t& AValeur1, const int32_t& AValeur2, int32_t AMode,
                                            TObject* AParam);
    static String Tracer(const int32_t& AValeur, bool AComplet, TCustomTraceur* ATraceur);
    static void Serialiser(const int32_t& AValeur, IFormatter* AFormateur,
                           TypeClasseFormatSerialisation AFormat);
    static int32_t Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    static ComPtr<IMetaInfo> DeclarerMetaInfo();
};
class TMethodesInteger : public _METHODES_Classe<int32_t> {
    TLX_CLASS(TMethodesInteger, _METHODES_Classe<int32_t>)
};

template <>
class _METHODES_Classe<double> : public TCustomMethodes {
    TLX_CLASS(_METHODES_Classe<double>, TCustomMethodes)
public:
    static void Vider(double& AValeur, bool ALiberer);
    // Only NaN is null.
    static bool EstValeurNulle(const double& AValeur);
    static TypeResultatComparaison Comparer(const double& AValeur1, const double& AValeur2, int32_t AMode,
                                            TObject* AParam);
    // The general floating format of the process's format settings.
    static String Tracer(const double& AValeur, bool AComplet, TCustomTraceur* ATraceur);
    static void Serialiser(const double& AValeur, IFormatter* AFormateur,
                           TypeClasseFormatSerialisation AFormat);
    static double Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    static ComPtr<IMetaInfo> DeclarerMetaInfo();
};
class TMethodesReal : public _METHODES_Classe<double> {
    TLX_CLASS(TMethodesReal, _METHODES_Classe<double>)
};

template <>
class _METHODES_Classe<String> : public TCustomMethodes {
    TLX_CLASS(_METHODES_Classe<String>, TCustomMethodes)
public:
    static void Vider(String& AValeur, bool ALiberer);
    // The empty string.
    static bool EstValeurNulle(const String& AValeur);
    // Ignoring case, in the user's locale.
    static TypeResultatComparaison Comparer(const String& AValeur1, const String& AValeur2, int32_t AMode,
                                            TObject* AParam);
    static String Tracer(const String& AValeur, bool AComplet, TCustomTraceur* ATraceur);
    static void Serialiser(const String& AValeur, IFormatter* AFormateur,
                           TypeClasseFormatSerialisation AFormat);
    static String Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    static ComPtr<IMetaInfo> DeclarerMetaInfo();
};
class TMethodesString : public _METHODES_Classe<String> {
    TLX_CLASS(TMethodesString, _METHODES_Classe<String>)
};
