#include "foundation/rtl/TypeInfo.h"

#include <iterator>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>

const char16_t* TypeKindName(TTypeKind AKind) {
    static constexpr const char16_t* noms[] = {
        u"tkUnknown", u"tkInteger",  u"tkChar",    u"tkEnumeration", u"tkFloat",   u"tkString",
        u"tkSet",     u"tkClass",    u"tkMethod",  u"tkWChar",       u"tkLString", u"tkWString",
        u"tkVariant", u"tkArray",    u"tkRecord",  u"tkInterface",   u"tkInt64",   u"tkDynArray",
        u"tkUString", u"tkClassRef", u"tkPointer", u"tkProcedure"};
    static_assert(std::size(noms) == tkProcedure + 1);
    return size_t(AKind) < std::size(noms) ? noms[AKind] : u"tkUnknown";
}

namespace {
// The names of NomsValeurs, split once per type for the whole process, in a table that is never
// destroyed: objects destroyed at the exit name values too, after the exiting thread's own
// objects are gone (a cache of each thread was read there once freed).
const std::vector<String>& NomsDe(const TTypeInfo* AType) {
    struct TNoms {
        std::shared_mutex Verrou;
        std::unordered_map<const TTypeInfo*, std::vector<String>> ParType;
    };
    static TNoms& tous = *new TNoms;
    {
        std::shared_lock lecture(tous.Verrou);
        if (const auto it = tous.ParType.find(AType); it != tous.ParType.end()) return it->second;
    }
    std::vector<String> liste;
    if (AType->NomsValeurs) {
        StringView noms = AType->NomsValeurs;
        while (!noms.empty()) {
            size_t virgule = noms.find(u',');
            String nom = Trim(noms.substr(0, virgule));
            // A scoped enumeration lists its values qualified ("TypeX::Valeur").
            if (const size_t portee = nom.rfind(u"::"); portee != String::npos) nom.erase(0, portee + 2);
            liste.push_back(std::move(nom));
            noms = virgule == StringView::npos ? StringView() : noms.substr(virgule + 1);
        }
    }
    // A node's value stays where it is when the table grows: the reference outlives the lock.
    std::unique_lock ecriture(tous.Verrou);
    return tous.ParType.try_emplace(AType, std::move(liste)).first->second;
}
} // namespace

String GetEnumName(const TTypeInfo* AType, int64_t AValeur) {
    if (!AType || AType->Kind != tkEnumeration) return {};
    if (AType == TypeInfo<bool>()) return AValeur == 0 ? u"False" : AValeur == 1 ? u"True" : String();
    const auto& noms = NomsDe(AType);
    int64_t i = AValeur - AType->MinValue;
    return i >= 0 && i < int64_t(noms.size()) ? noms[size_t(i)] : String();
}

int64_t GetEnumValue(const TTypeInfo* AType, StringView ANom) {
    if (!AType || AType->Kind != tkEnumeration) return -1;
    if (AType == TypeInfo<bool>()) return SameText(ANom, u"False") ? 0 : SameText(ANom, u"True") ? 1 : -1;
    const auto& noms = NomsDe(AType);
    for (size_t i = 0; i < noms.size(); ++i)
        if (SameText(noms[i], ANom)) return AType->MinValue + int64_t(i);
    return -1;
}
