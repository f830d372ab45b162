// Stands in for the record field descriptors in the engine's tests: the top-level fields of
// a record's type information and the elements of its arrays indexed by an enumeration,
// with a comparer for numbers, enumerations and (case-sensitive) texts.

#include "data/xi/ChampsXi.h"
#include "foundation/rtl/Exceptions.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <map>

namespace {

using TComparaisonValeur = int32_t (*)(const void*, const void*);

template <class V>
int32_t Comparer(const void* A, const void* B) {
    V a, b;
    std::memcpy(&a, A, sizeof a);
    std::memcpy(&b, B, sizeof b);
    return a < b ? -1 : b < a ? 1 : 0;
}
int32_t ComparerTexte(const void* A, const void* B) {
    const String& a = *static_cast<const String*>(A);
    const String& b = *static_cast<const String*>(B);
    return a < b ? -1 : b < a ? 1 : 0;
}

TComparaisonValeur ComparaisonDe(const TTypeInfo* T) {
    if (!T) return nullptr;
    switch (T->Kind) {
    case tkUString:
        return &ComparerTexte;
    case tkInteger:
    case tkEnumeration:
        switch (T->OrdType) {
        case otUByte:
            return &Comparer<uint8_t>;
        case otSByte:
            return &Comparer<int8_t>;
        case otULong:
            return &Comparer<uint32_t>;
        case otSLong:
            return &Comparer<int32_t>;
        default:
            return T->Size == 2 ? &Comparer<uint16_t> : nullptr;
        }
    case tkFloat:
        return T->Size == 8 ? &Comparer<double> : nullptr;
    default:
        return nullptr;
    }
}

String Minuscules(StringView s) {
    String r(s);
    for (char16_t& c : r)
        if (c >= u'A' && c <= u'Z') c = char16_t(c - u'A' + u'a');
    return r;
}

struct TCleEssai {
    int32_t Position;
    TComparaisonValeur Comparaison;
    bool Inverse;
};

class TComparateurEssai : public TObject {
public:
    std::vector<TCleEssai> Cles;

    static int32_t Comparer(void* ADonnee, const void* A, const void* B, int32_t N) {
        const auto& cles = static_cast<TComparateurEssai*>(ADonnee)->Cles;
        const size_t nb = N <= 0 ? cles.size() : std::min(size_t(N), cles.size());
        for (size_t i = 0; i < nb; ++i) {
            const TCleEssai& c = cles[i];
            int32_t r = c.Comparaison(static_cast<const char*>(A) + c.Position,
                                      static_cast<const char*>(B) + c.Position);
            if (c.Inverse) r = -r;
            if (r) return r;
        }
        return 0;
    }
};

class TFournisseurEssai : public TFournisseurChampsXi {
public:
    TChampXi Champ(const TTypeInfo* ARecord, StringView ANom) override {
        for (const TChampXi& c : Tous(ARecord))
            if (Minuscules(c.Nom) == Minuscules(ANom)) return c;
        return {};
    }
    std::vector<TChampXi> Champs(const TTypeInfo* ARecord, StringView ANom) override {
        const size_t etoile = ANom.find(u"[*]");
        if (etoile == StringView::npos) return {Champ(ARecord, ANom)};
        std::vector<TChampXi> r;
        const String prefixe = Minuscules(ANom.substr(0, etoile)) + u"[";
        for (const TChampXi& c : Tous(ARecord))
            if (Minuscules(c.Nom).starts_with(prefixe)) r.push_back(c);
        return r;
    }
    TComparateurXi ComparateurNoms(const TTypeInfo* ARecord, std::span<const String> ANoms) override {
        TComparateurXi r;
        auto* comparateur = new TComparateurEssai;
        r.Objet.reset(comparateur);
        r.Fonction = &TComparateurEssai::Comparer;
        for (const String& nom : ANoms) {
            const bool inverse = !nom.empty() && nom[0] == u'!';
            const TChampXi c = Champ(ARecord, inverse ? StringView(nom).substr(1) : StringView(nom));
            if (!c || !ComparaisonDe(c.Type))
                throw Exception(u"Erreur lors de la création de l'index : " + nom);
            comparateur->Cles.push_back({c.Position, ComparaisonDe(c.Type), inverse});
            r.Champs.push_back(c);
            r.Texte += (r.Texte.empty() ? u"[" : u", ") + nom;
        }
        r.Texte += u"]";
        return r;
    }
    TComparateurXi ComparateurChamps(const TTypeInfo* ARecord, std::span<const TChampXi> AChamps) override {
        std::vector<String> noms;
        for (const TChampXi& c : AChamps) noms.push_back(c.Nom);
        return ComparateurNoms(ARecord, noms);
    }

private:
    // Descriptors are identified by an address that stays: one list per record type.
    const std::deque<TChampXi>& Tous(const TTypeInfo* ARecord) {
        auto& champs = FCache[ARecord];
        if (!champs.empty() || !ARecord) return champs;
        auto ajouter = [&](String ANom, size_t APosition, const TTypeInfo* AType) {
            champs.push_back({std::move(ANom), int32_t(APosition), AType, nullptr});
            champs.back().Descripteur = &champs.back(); // a deque does not move its elements
        };
        for (size_t i = 0; i < ARecord->NbChamps; ++i) {
            const TChampInfo& ci = ARecord->Champs[i];
            ajouter(ci.Nom, ci.Offset, ci.Type);
            const TTypeInfo* t = ci.Type;
            if (t && t->Kind == tkArray && t->IndexType)
                for (size_t j = 0; j < t->ElCount; ++j)
                    ajouter(String(ci.Nom) + u"[" + GetEnumName(t->IndexType, t->MinValue + int64_t(j)) +
                                u"]",
                            ci.Offset + j * t->ElSize, t->ElType);
        }
        return champs;
    }
    std::map<const TTypeInfo*, std::deque<TChampXi>> FCache;
};

struct TInstallation {
    TFournisseurEssai Fournisseur;
    TInstallation() { DefinirFournisseurChampsXi(&Fournisseur); }
} g_installation;

} // namespace
