#include "foundation/serialisation/CustomFormatter.h"

#include "foundation/objects/ConversionObjet.h"
#include "foundation/objects/MetaInfo.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "foundation/rtl/TexteCompact.h"
#include "foundation/serialisation/FormatSerialisation.h"

TLX_CLASS_IMPL(TCustomFormatter)

namespace {

constexpr const char16_t* SNil = u"NIL";
constexpr const char16_t* SMetaInfoManquante =
    u"Les méta-informations de nom \"%s\" sont incomplètes ou manquantes.";
constexpr const char16_t* SEcritureImpossible = u"%s.Write () ne sait pas écrire une donnée de type %s";
constexpr const char16_t* SLectureImpossible = u"%s.Read () ne sait pas lire une donnée de type %s";

bool CompatibleAscii(TEncoding* AEncoding) {
    switch (AEncoding->CodePage()) {
    case 65001: // UTF-8
    case 20127: // ASCII
    case 1252:  // Windows-1252
    case 28591: // ISO 8859-1
        return true;
    default:
        return false;
    }
}

// Reads into a temporary and stores it only when the read did not fail.
template <class T, class F>
int32_t LireSiReussi(T& AValeur, F ALire) {
    T valeur{};
    int32_t r = ALire(valeur);
    if (r >= 0) AValeur = valeur;
    return r;
}

} // namespace

TCustomFormatter::TCustomFormatter(TEncoding* AEncoding, bool AStrict, TStream* AStream, bool AOwnsStream)
    : TObjetInterfacable(false), FOwnsStream(AOwnsStream), FStrict(AStrict), FStream(AStream),
      FEncoding(nullptr) {
    if (!FStream) {
        FStream = new TMemoryStream;
        FOwnsStream = true;
    }
    SetEncoding(AEncoding);
}

TCustomFormatter::~TCustomFormatter() {
    if (FOwnsStream) delete FStream;
}

void TCustomFormatter::SetEncoding(TEncoding* AEncoding) {
    FEncoding = AEncoding ? AEncoding : TEncoding::UTF8();
    FEncodingCompatibleAscii = CompatibleAscii(FEncoding);
}

int32_t TCustomFormatter::ReadInteger(int32_t& AValue) {
    return LireSiReussi(AValue, [this](int32_t& v) { return ReadLongInt(v); });
}

int32_t TCustomFormatter::ReadCardinal(uint32_t& AValue) {
    return LireSiReussi(AValue, [this](uint32_t& v) { return ReadLongWord(v); });
}

int32_t TCustomFormatter::ReadReal(double& AValue) {
    return LireSiReussi(AValue, [this](double& v) { return ReadDouble(v); });
}

// Class identities --------------------------------------------------------------------------

int32_t TCustomFormatter::WriteClassIdentity(IMetaInfo* AMetaInfo) {
    // Every journaled change writes its class's name: no string made for the name of none.
    if (!AMetaInfo) {
        static const String nil = SNil;
        return WriteString(nil);
    }
    String nom;
    AMetaInfo->GetNom(nom);
    return WriteString(nom);
}

int32_t TCustomFormatter::ReadClassIdentity(ComPtr<IMetaInfo>& AMetaInfo) {
    AMetaInfo = nullptr;
    String nom;
    int32_t r = ReadString(nom);
    if (r == -1 || nom == SNil) return r;
    AMetaInfo = TSingletonMetaInfo::GetMetaInfoParNom(nom);
    if (!AMetaInfo) throw Exception(Format(SMetaInfoManquante, nom));
    return r;
}

int32_t TCustomFormatter::WriteClass(TClass AClasse) {
    TVerrouMetaInfo verrou;
    return WriteClassIdentity(TSingletonMetaInfo::GetMetaInfoClasse(AClasse).get());
}

int32_t TCustomFormatter::ReadClass(TClass& AClasse) {
    ComPtr<IMetaInfo> meta;
    int32_t r;
    {
        TVerrouMetaInfo verrou;
        r = ReadClassIdentity(meta);
    }
    auto classe = Supports<IMetaInfoClasse>(meta);
    AClasse = classe ? classe->GetClasse() : nullptr;
    return r;
}

// Objects -------------------------------------------------------------------------------------

void TCustomFormatter::WriteInterface(IInterface* AObjet, TypeClasseFormatSerialisation AFormat) {
    if (!AObjet) {
        WriteClassIdentity(nullptr);
        return;
    }
    auto avecMetaInfo = Supports<IAvecMetaInfoClasse>(AObjet);
    if (!avecMetaInfo) return;
    {
        TVerrouMetaInfo verrou;
        ComPtr<IMetaInfoClasse> meta;
        avecMetaInfo->GetMetaInfoClasse(meta);
        WriteClassIdentity(meta.get());
    }
    AFormat->Serialiser(AObjet, this);
}

ComPtr<IInterface> TCustomFormatter::ReadInterface(TypeClasseFormatSerialisation AFormat) {
    // Counts this object among those being read, one inside the other.
    struct TNiveau {
        int32_t& Profondeur;
        explicit TNiveau(int32_t& AProfondeur) : Profondeur(AProfondeur) {
            if (Profondeur >= ProfondeurMaximaleObjets) throw EReadError(rtl_messages::SReadError);
            ++Profondeur;
        }
        ~TNiveau() { --Profondeur; }
    } niveau(FProfondeurLecture);
    ComPtr<IInterface> resultat;
    {
        TVerrouMetaInfo verrou;
        ComPtr<IMetaInfo> meta;
        ReadClassIdentity(meta);
        auto instanciateur = Supports<IInstanciateur>(meta);
        if (!instanciateur) return nullptr;
        TObject* objet = instanciateur->Instancier();
        if (!objet) return nullptr;
        resultat = InterfaceDe(objet);
        if (!resultat) {
            delete objet; // nothing could reach it
            return nullptr;
        }
    }
    try {
        AFormat->Deserialiser(resultat.get(), this);
    } catch (...) {
        // Nobody owns an object that failed to read: free it rather than lose it.
        LibererObjetLu(resultat);
        throw;
    }
    return resultat;
}

void TCustomFormatter::WriteObject(TObject* AObjet, TypeClasseFormatSerialisation AFormat) {
    if (!AObjet)
        WriteInterface(nullptr, AFormat);
    else if (IInterface* i = InterfaceDe(AObjet))
        WriteInterface(i, AFormat);
}

TObject* TCustomFormatter::ReadObject(TypeClasseFormatSerialisation AFormat) {
    ComPtr<IInterface> i = ReadInterface(AFormat);
    TObject* objet = ObjetDe(i.get());
    // The caller owns what it gets: a counted object would otherwise go with `i`.
    if (auto* oi = ConversionObjet<TObjetInterfacable>(objet)) oi->NePlusCompterReferences();
    return objet;
}

void LibererObjetLu(ComPtr<IInterface>& AObjet) {
    TObject* objet = ObjetDe(AObjet.get());
    auto* interfacable = ConversionObjet<TObjetInterfacable>(objet);
    // Decided before the release, which destroys a counted object.
    bool possede = objet && !(interfacable && interfacable->AvecComptageReferences());
    AObjet = nullptr;
    if (possede) delete objet;
}

void SerialiserContenu(TypeClasseFormatSerialisation AFormat, TObject* AObjet, IFormatter* AFormateur) {
    if (IInterface* i = InterfaceDe(AObjet)) AFormat->Serialiser(i, AFormateur);
}

void DeserialiserContenu(TypeClasseFormatSerialisation AFormat, TObject* AObjet, IFormatter* AFormateur) {
    if (IInterface* i = InterfaceDe(AObjet)) AFormat->Deserialiser(i, AFormateur);
}

// Typed values --------------------------------------------------------------------------------

int32_t TCustomFormatter::Write(const void* AValeur, const TTypeInfo* ATypeInfo) {
    if (ATypeInfo->Kind == tkTexteCompact) return WriteString(static_cast<const TTexteCompact*>(AValeur)->Texte());
    switch (ATypeInfo->Kind) {
    case tkInteger:
        switch (ATypeInfo->OrdType) {
        case otSByte:
            return WriteShortInt(*static_cast<const int8_t*>(AValeur));
        case otUByte:
            return WriteByte(*static_cast<const uint8_t*>(AValeur));
        case otSWord:
            return WriteSmallInt(*static_cast<const int16_t*>(AValeur));
        case otUWord:
            return WriteWord(*static_cast<const uint16_t*>(AValeur));
        case otSLong:
            return WriteInteger(*static_cast<const int32_t*>(AValeur));
        case otULong:
            return WriteCardinal(*static_cast<const uint32_t*>(AValeur));
        }
        break;
    case tkFloat:
        switch (ATypeInfo->FloatType) {
        case ftSingle:
            return WriteSingle(*static_cast<const float*>(AValeur));
        case ftDouble:
            return WriteDouble(*static_cast<const double*>(AValeur));
        case ftExtended:
            return WriteExtended(*static_cast<const long double*>(AValeur));
        case ftComp:
        case ftCurr:
            return 0;
        }
        break;
    case tkClass:
        return WriteClass(*static_cast<const TClass*>(AValeur));
    case tkInt64:
        return WriteInt64(*static_cast<const int64_t*>(AValeur));
    case tkUString:
        return WriteString(*static_cast<const String*>(AValeur));
    default:
        break;
    }
    throw Exception(Format(SEcritureImpossible, ClassName(), TypeKindName(ATypeInfo->Kind)));
}

int32_t TCustomFormatter::Read(void* AValeur, const TTypeInfo* ATypeInfo) {
    if (ATypeInfo->Kind == tkTexteCompact) {
        String texte;
        const int32_t r = ReadString(texte);
        *static_cast<TTexteCompact*>(AValeur) = texte;
        return r;
    }
    switch (ATypeInfo->Kind) {
    case tkInteger:
        switch (ATypeInfo->OrdType) {
        case otSByte:
            return ReadShortInt(*static_cast<int8_t*>(AValeur));
        case otUByte:
            return ReadByte(*static_cast<uint8_t*>(AValeur));
        case otSWord:
            return ReadSmallInt(*static_cast<int16_t*>(AValeur));
        case otUWord:
            return ReadWord(*static_cast<uint16_t*>(AValeur));
        case otSLong:
            return ReadInteger(*static_cast<int32_t*>(AValeur));
        case otULong:
            return ReadCardinal(*static_cast<uint32_t*>(AValeur));
        }
        break;
    case tkFloat:
        switch (ATypeInfo->FloatType) {
        case ftSingle:
            return ReadSingle(*static_cast<float*>(AValeur));
        case ftDouble:
            return ReadDouble(*static_cast<double*>(AValeur));
        case ftExtended:
            return ReadExtended(*static_cast<long double*>(AValeur));
        case ftComp:
        case ftCurr:
            return 0;
        }
        break;
    case tkClass:
        return ReadClass(*static_cast<TClass*>(AValeur));
    case tkInt64:
        return ReadInt64(*static_cast<int64_t*>(AValeur));
    case tkUString: {
        auto& s = *static_cast<String*>(AValeur);
        s.clear();
        return ReadString(s);
    }
    default:
        break;
    }
    throw Exception(Format(SLectureImpossible, ClassName(), TypeKindName(ATypeInfo->Kind)));
}

// Blocks ----------------------------------------------------------------------------------------

int32_t TCustomFormatter::WriteBuffer(const void* ABuffer, int32_t ACount) {
    auto* octets = static_cast<const uint8_t*>(ABuffer);
    int32_t total = 0;
    for (int32_t i = 0; i < ACount; ++i) Cumuler(total, WriteByte(octets[i]));
    return total;
}

int32_t TCustomFormatter::ReadBuffer(void* ABuffer, int32_t ACount) {
    auto* octets = static_cast<uint8_t*>(ABuffer);
    int32_t total = 0;
    for (int32_t i = 0; i < ACount; ++i) Cumuler(total, ReadByte(octets[i]));
    return total;
}
