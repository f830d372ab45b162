#include "foundation/serialisation/InfosChamps.h"

#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/RecordPartage.h"
#include "foundation/rtl/TexteCompact.h"
#include "foundation/serialisation/DebugStream.h"

#include <algorithm>
#include <cstring>

TLX_CLASS_IMPL(TInfoChamp)
TLX_CLASS_IMPL(TInfosChamps)

namespace {

constexpr const char16_t* kTexteInvalide = u"<Invalide, exception dans TInfoChamp.StrContenuChamp>";
constexpr const char16_t* kContenuInexistant = u"<>";

const uint8_t* Octets(const void* AAdresse, int64_t ADecalage = 0) {
    return static_cast<const uint8_t*>(AAdresse) + ADecalage;
}

bool Signe(const TTypeInfo* AType) {
    if (AType->Kind == tkInt64) return AType->MinValue < 0;
    return AType->OrdType == otSByte || AType->OrdType == otSWord || AType->OrdType == otSLong;
}

template <class T>
T LireChamp(const void* AAdresse) {
    T v;
    std::memcpy(&v, AAdresse, sizeof v);
    return v;
}

int64_t LireOrdinal(const void* AAdresse, const TTypeInfo* AType) {
    const bool signe = Signe(AType);
    switch (AType->Size) {
    case 1:
        return signe ? LireChamp<int8_t>(AAdresse) : LireChamp<uint8_t>(AAdresse);
    case 2:
        return signe ? LireChamp<int16_t>(AAdresse) : LireChamp<uint16_t>(AAdresse);
    case 4:
        return signe ? LireChamp<int32_t>(AAdresse) : LireChamp<uint32_t>(AAdresse);
    default:
        return LireChamp<int64_t>(AAdresse);
    }
}

String TexteOrdinal(int64_t AValeur, const TTypeInfo* AType) {
    if (AType && AType->Kind == tkEnumeration) {
        String nom = GetEnumName(AType, AValeur);
        if (!nom.empty()) return nom;
    }
    return IntToStr(AValeur);
}

// "[1,3]": the members of a set from its memory image.
String TexteEnsemble(const void* AAdresse, const TTypeInfo* AType) {
    const TTypeInfo* element = AType->CompType;
    if (!element) return u"[]";
    String texte = u"[";
    for (int64_t v = element->MinValue; v <= element->MaxValue; ++v) {
        const uint8_t octet = *Octets(AAdresse, v / 8 - element->MinValue / 8);
        if (!(octet >> (v % 8) & 1)) continue;
        if (texte.size() > 1) texte += u',';
        texte += TexteOrdinal(v, element);
    }
    return texte + u"]";
}

String TexteGenerique(const void* AAdresse, const TTypeInfo* AType) {
    if (!AType) return u"(unknown)";
    if (AType->Kind == tkTexteCompact) return static_cast<const TTexteCompact*>(AAdresse)->Texte();
    if (AType->Kind == tkRecordPartage) return u"(record)";
    switch (AType->Kind) {
    case tkInteger:
    case tkEnumeration:
        return TexteOrdinal(LireOrdinal(AAdresse, AType), AType);
    case tkInt64:
        return Signe(AType) ? IntToStr(LireChamp<int64_t>(AAdresse)) : UIntToStr(LireChamp<uint64_t>(AAdresse));
    case tkChar:
        return TEncoding::Default()->GetString(Octets(AAdresse), 1);
    case tkWChar:
        return String(1, LireChamp<char16_t>(AAdresse));
    case tkFloat:
        if (AType == TypeInfo<TDateTime>()) return DateTimeToStr(LireChamp<double>(AAdresse));
        if (AType->FloatType == ftSingle) return FloatToStr(LireChamp<float>(AAdresse));
        if (AType->FloatType == ftExtended) return FloatToStr(double(LireChamp<long double>(AAdresse)));
        return FloatToStr(LireChamp<double>(AAdresse));
    case tkString:
        return TEncoding::Default()->GetString(Octets(AAdresse, 1), *Octets(AAdresse));
    case tkUString:
        return *static_cast<const String*>(AAdresse);
    case tkSet:
        return TexteEnsemble(AAdresse, AType);
    case tkClass: {
        const TClass classe = LireChamp<TClass>(AAdresse);
        return classe ? String(classe->Name) : String(u"nil");
    }
    case tkRecord:
        return u"(record)";
    case tkArray:
        return u"(array)";
    case tkDynArray:
        return u"(dynamic array)";
    default:
        return u"(unknown)";
    }
}

// Whether two values of a type are the same: their bytes, except that strings and dynamic
// arrays (which hold their contents elsewhere) compare by content, and records and arrays
// element by element (padding bytes do not count).
bool MemeContenu(const void* A, const void* B, const TTypeInfo* AType, int32_t ASize) {
    if (!AType) return ASize <= 0 || std::memcmp(A, B, size_t(ASize)) == 0;
    if (AType->Kind == tkTexteCompact)
        return *static_cast<const TTexteCompact*>(A) == *static_cast<const TTexteCompact*>(B);
    switch (AType->Kind) {
    case tkUString:
        return *static_cast<const String*>(A) == *static_cast<const String*>(B);
    case tkRecord:
        if (AType->NbChamps == 0) break;
        for (size_t i = 0; i < AType->NbChamps; ++i) {
            const TChampInfo& champ = AType->Champs[i];
            const int32_t taille = champ.Type ? int32_t(champ.Type->Size) : 0;
            if (!MemeContenu(Octets(A, int64_t(champ.Offset)), Octets(B, int64_t(champ.Offset)), champ.Type,
                             taille))
                return false;
        }
        return true;
    case tkArray:
        for (size_t i = 0; i < AType->ElCount; ++i) {
            const int64_t place = int64_t(i * AType->ElSize);
            if (!MemeContenu(Octets(A, place), Octets(B, place), AType->ElType, int32_t(AType->ElSize)))
                return false;
        }
        return true;
    case tkDynArray: {
        const size_t n = AType->Length(A);
        if (n != AType->Length(B)) return false;
        for (size_t i = 0; i < n; ++i)
            if (!MemeContenu(AType->Element(const_cast<void*>(A), i), AType->Element(const_cast<void*>(B), i),
                             AType->ElType, int32_t(AType->ElSize)))
                return false;
        return true;
    }
    default:
        break;
    }
    return std::memcmp(A, B, AType->Size) == 0;
}

bool Selectionne(const TInfoChamp& AChamp, TypeModeFiltreChamps AFiltre) {
    if (AFiltre == mfRaw) return true;
    return !AChamp.Parent_Has_Repr() && (AChamp.StringRepr() || AChamp.TypeKind() != tkRecord);
}

} // namespace

// Descriptor ---------------------------------------------------------------------------------

TInfoChamp::TInfoChamp(String ANomChamp, TInfoChamp* AParent, int32_t AOffset, const TTypeInfo* ATypeInfo,
                       int32_t ASize)
    : FNomChamp(std::move(ANomChamp)), FParent(AParent), FOffset(AOffset), FSize(ASize), FTypeInfo(ATypeInfo),
      FTypeKind(ATypeInfo ? ATypeInfo->Kind : tkUnknown), FComparateur(TrouverComparateur(ATypeInfo, ASize)),
      FSerialiseur(TrouverSerialiseur(ATypeInfo, ASize)), FStringRepr(TrouverStringRepr(ATypeInfo, ASize)) {}

String TInfoChamp::StrContenuChamp(const void* AData) const {
    try {
        const void* adresse = Adresse(AData);
        if (FStringRepr) return FStringRepr->ToStringRepr(adresse);
        return TexteGenerique(adresse, FTypeInfo);
    } catch (...) {
        return kTexteInvalide;
    }
}

String TInfoChamp::ToString() const {
    return FNomChamp + u" @" + IntToStr(FOffset) + u" : " + TypeKindName(FTypeKind);
}

bool TInfoChamp::Parent_Has_Repr() const {
    for (const TInfoChamp* p = FParent; p; p = p->FParent)
        if (p->FStringRepr) return true;
    return false;
}

// Descriptors of a record type ------------------------------------------------------------------

namespace {

// The order of the descriptors by name: their ASCII-lower-cased names, unit by unit.
int ComparerNomsInfosChamps(StringView A, StringView B) {
    const auto minuscule = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
    const size_t n = std::min(A.size(), B.size());
    for (size_t i = 0; i < n; ++i) {
        const char16_t a = minuscule(A[i]), b = minuscule(B[i]);
        if (a != b) return a < b ? -1 : 1;
    }
    return A.size() == B.size() ? 0 : A.size() < B.size() ? -1 : 1;
}

} // namespace

TInfosChamps::TInfosChamps(const TTypeInfo* ARecord) {
    Parcourir(ARecord, String(), nullptr, 0);
    FChampsParNom.reserve(FChamps.size());
    for (const auto& champ : FChamps) FChampsParNom.push_back(champ.get());
    std::stable_sort(FChampsParNom.begin(), FChampsParNom.end(),
                     [](const TInfoChamp* A, const TInfoChamp* B) {
                         return ComparerNomsInfosChamps(A->NomChamp(), B->NomChamp()) < 0;
                     });
}

TInfosChamps::~TInfosChamps() = default;

TInfoChamp* TInfosChamps::Ajouter(String ANom, TInfoChamp* AParent, int32_t AOffset, const TTypeInfo* AType) {
    const int32_t taille = AType ? int32_t(AType->Size) : -1;
    FChamps.push_back(std::make_unique<TInfoChamp>(std::move(ANom), AParent, AOffset, AType, taille));
    return FChamps.back().get();
}

void TInfosChamps::Parcourir(const TTypeInfo* AType, const String& APrefixe, TInfoChamp* AParent,
                             int32_t ABase) {
    if (!AType || AType->Kind != tkRecord) return;
    for (size_t i = 0; i < AType->NbChamps; ++i) {
        const TChampInfo& info = AType->Champs[i];
        TInfoChamp* champ = Ajouter(APrefixe + info.Nom, AParent, ABase + int32_t(info.Offset), info.Type);
        const TTypeInfo* type = info.Type;
        if (!type) continue;
        if (type->Kind == tkRecord) Parcourir(type, champ->NomChamp() + u".", champ, champ->Offset());
        if (type->Kind != tkArray || !type->IndexType || type->IndexType->Kind != tkEnumeration) continue;

        // An array indexed by an enumeration: one descriptor per element, named after the
        // value. An enumeration without names (explicit ordinals) gives none.
        TStringDynArray valeurs;
        for (int64_t v = type->IndexType->MinValue; v <= type->IndexType->MaxValue; ++v)
            valeurs.push_back(GetEnumName(type->IndexType, v));
        if (valeurs.size() != type->ElCount || valeurs.front().empty()) continue;
        champ->SetValeursEnum(valeurs);
        for (size_t j = 0; j < valeurs.size(); ++j) {
            TInfoChamp* element = Ajouter(champ->NomChamp() + u"[" + valeurs[j] + u"]", champ,
                                          champ->Offset() + int32_t(j * type->ElSize), type->ElType);
            Parcourir(type->ElType, element->NomChamp() + u".", element, element->Offset());
        }
    }
}

TInfoChamp* TInfosChamps::GetInfoChamp(StringView ANomChamp) const {
    // The name asked for lowered by the locale, the descriptors' names by ASCII.
    const String cle = AnsiLowerCase(ANomChamp);
    const auto it = std::lower_bound(FChampsParNom.begin(), FChampsParNom.end(), StringView(cle),
                                     [](const TInfoChamp* AChamp, StringView ACle) {
                                         return ComparerNomsInfosChamps(AChamp->NomChamp(), ACle) < 0;
                                     });
    return it != FChampsParNom.end() && ComparerNomsInfosChamps((*it)->NomChamp(), cle) == 0 ? *it : nullptr;
}

TInfoChampDynArray TInfosChamps::GetChamps(StringView ANomChamp) const {
    constexpr StringView kTous = u"[*]";
    const size_t p = ANomChamp.find(kTous);
    if (p == StringView::npos) return {GetInfoChamp(ANomChamp)};
    const StringView nomTableau = ANomChamp.substr(0, p);
    const TInfoChamp* tableau = GetInfoChamp(nomTableau);
    if (!tableau) return {};
    TInfoChampDynArray champs;
    for (const String& valeur : tableau->ValeursEnum())
        champs.push_back(GetInfoChamp(String(nomTableau) + u"[" + valeur + u"]" +
                                      String(ANomChamp.substr(p + kTous.size()))));
    return champs;
}

TInfoChampDynArray TInfosChamps::GetListeChamps() const {
    TInfoChampDynArray champs;
    champs.reserve(FChamps.size());
    for (const auto& champ : FChamps) champs.push_back(champ.get());
    return champs;
}

TInfoChampDynArray TInfosChamps::CompareContenus(const void* AContenu1, const void* AContenu2) const {
    TInfoChampDynArray differents;
    for (const auto& champ : FChamps)
        if (!MemeContenu(champ->Adresse(AContenu1), champ->Adresse(AContenu2), champ->GetTypeInfo(),
                         champ->Size()))
            differents.push_back(champ.get());
    return differents;
}

TStringDynArray TInfosChamps::StrContenu(const void* AData, bool AAvecNomChamp) const {
    TStringDynArray textes;
    textes.reserve(FChamps.size());
    for (const auto& champ : FChamps) {
        String texte = champ->StrContenuChamp(AData);
        textes.push_back(AAvecNomChamp ? champ->NomChamp() + u":" + texte : std::move(texte));
    }
    return textes;
}

void TInfosChamps::AjouterNomsChamps(TDebugStream& AListe, TypeModeFiltreChamps AFiltre) const {
    for (const auto& champ : FChamps)
        if (Selectionne(*champ, AFiltre)) AListe.AjouterChaine(champ->ToString());
}

void TInfosChamps::AjouterStrContenu(const void* AData, TDebugStream& AListe,
                                     TypeModeFiltreChamps AFiltre) const {
    for (const auto& champ : FChamps)
        if (Selectionne(*champ, AFiltre)) AListe.AjouterChaine(champ->StrContenuChamp(AData));
}

void TInfosChamps::AjouterContenuInexistant(TDebugStream& AListe, TypeModeFiltreChamps AFiltre) const {
    for (const auto& champ : FChamps)
        if (Selectionne(*champ, AFiltre)) AListe.AjouterChaine(kContenuInexistant);
}

String TInfosChamps::ToString() const {
    String texte;
    for (const auto& champ : FChamps) texte += champ->ToString() + u"; ";
    return texte;
}
