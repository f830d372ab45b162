// The field services of the engine over the foundation's record field descriptors and field
// comparers: the provider in use unless another is installed.

#include "data/xi/ChampsXi.h"
#include "foundation/serialisation/BaseComparer.h"
#include "foundation/serialisation/ComparateurChamps.h"
#include "foundation/serialisation/InfosChamps.h"

#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace {

TChampXi ChampDe(const TInfoChamp* AInfo) {
    if (!AInfo) return {};
    return {AInfo->NomChamp(), AInfo->Offset(), AInfo->GetTypeInfo(), AInfo};
}

int32_t ComparerChamps(void* ADonnee, const void* A, const void* B, int32_t N) {
    return static_cast<const TComparateurChamps*>(ADonnee)->ComparerArticles(A, B, N);
}

// The plain types whose comparers compare by value (a < b, b < a).
TypeCleDirecte GenreDirect(TComparateur_ AComparateur) {
    using C = TBaseComparer;
    if (AComparateur == &C::ComparerByte || AComparateur == &C::ComparerBoolean ||
        AComparateur == &C::ComparerAnsiChar)
        return cleU8;
    if (AComparateur == &C::ComparerWord || AComparateur == &C::ComparerChar) return cleU16;
    if (AComparateur == &C::ComparerInteger || AComparateur == &C::ComparerLongInt) return cleI32;
    if (AComparateur == &C::ComparerCardinal) return cleU32;
    if (AComparateur == &C::ComparerInt64) return cleI64;
    if (AComparateur == &C::ComparerDate || AComparateur == &C::ComparerDouble) return cleF64;
    return cleAucune;
}

// A comparer of several keys that are all plain fields: compared by value in one loop, as the
// field comparers would (first differing key, its order negated when descending), without a
// call per key. The index searches on keys such as (course, genre, resource) spend their time
// here.
class TComparateurChampsDirects : public TObject {
public:
    explicit TComparateurChampsDirects(std::unique_ptr<TComparateurChamps> AComparateur)
        : FComparateur(std::move(AComparateur)) {}
    std::unique_ptr<TComparateurChamps> FComparateur;
    std::vector<TCleDirecte> FCles;
};

template <class T>
int32_t OrdreValeurs(const void* A, const void* B, int32_t APosition) {
    T a, b;
    std::memcpy(&a, static_cast<const char*>(A) + APosition, sizeof a);
    std::memcpy(&b, static_cast<const char*>(B) + APosition, sizeof b);
    return a < b ? -1 : b < a ? 1 : 0;
}

int32_t ComparerChampsDirects(void* ADonnee, const void* A, const void* B, int32_t N) {
    const std::vector<TCleDirecte>& cles = static_cast<const TComparateurChampsDirects*>(ADonnee)->FCles;
    const int32_t nombre = int32_t(cles.size());
    const int32_t n = N <= 0 || N > nombre ? nombre : N;
    for (int32_t i = 0; i < n; ++i) {
        const TCleDirecte& cle = cles[size_t(i)];
        int32_t r = 0;
        switch (cle.Genre) {
        case cleU8:
            r = OrdreValeurs<uint8_t>(A, B, cle.Position);
            break;
        case cleU16:
            r = OrdreValeurs<uint16_t>(A, B, cle.Position);
            break;
        case cleI32:
            r = OrdreValeurs<int32_t>(A, B, cle.Position);
            break;
        case cleU32:
            r = OrdreValeurs<uint32_t>(A, B, cle.Position);
            break;
        case cleI64:
            r = OrdreValeurs<int64_t>(A, B, cle.Position);
            break;
        case cleF64:
            r = OrdreValeurs<double>(A, B, cle.Position);
            break;
        case cleAucune:
            break;
        }
        if (r != 0) return cle.Inverse ? -r : r;
    }
    return 0;
}

TComparateurXi Compile(TComparateurChamps AComparateur) {
    auto c = std::make_unique<TComparateurChamps>(std::move(AComparateur));
    TComparateurXi r;
    for (const TInfoChamp* info : c->GetChamps()) r.Champs.push_back(ChampDe(info));
    r.Texte = c->ToString();
    if (c->NbChamps() == 1) {
        const TypeComparateur& cle = c->Comparateur(0);
        if (cle.FComparateur) r.Directe = {GenreDirect(cle.FComparateur), cle.FInverse, cle.FOffset};
    }
    std::vector<TCleDirecte> cles;
    for (int32_t i = 0; i < c->NbChamps(); ++i) {
        const TypeComparateur& cle = c->Comparateur(i);
        const TypeCleDirecte genre = cle.FComparateur ? GenreDirect(cle.FComparateur) : cleAucune;
        if (genre == cleAucune) break;
        cles.push_back({genre, cle.FInverse, cle.FOffset});
    }
    if (c->NbChamps() >= 2 && int32_t(cles.size()) == c->NbChamps()) {
        auto directs = std::make_unique<TComparateurChampsDirects>(std::move(c));
        directs->FCles = std::move(cles);
        r.Objet = std::move(directs);
        r.Fonction = &ComparerChampsDirects;
    } else {
        r.Objet = std::move(c);
        r.Fonction = &ComparerChamps;
    }
    return r;
}

class TFournisseurFondation : public TFournisseurChampsXi {
public:
    TChampXi Champ(const TTypeInfo* ARecord, StringView ANom) override {
        return ChampDe(Infos(ARecord).GetInfoChamp(ANom));
    }
    std::vector<TChampXi> Champs(const TTypeInfo* ARecord, StringView ANom) override {
        std::vector<TChampXi> r;
        for (const TInfoChamp* info : Infos(ARecord).GetChamps(ANom)) r.push_back(ChampDe(info));
        return r;
    }
    TComparateurXi ComparateurNoms(const TTypeInfo* ARecord, std::span<const String> ANoms) override {
        return Compile(TComparateurChamps::CreerDepuisChamps(TStringDynArray(ANoms.begin(), ANoms.end()),
                                                             Infos(ARecord)));
    }
    TComparateurXi ComparateurChamps(const TTypeInfo*, std::span<const TChampXi> AChamps) override {
        TInfoChampDynArray infos;
        for (const TChampXi& c : AChamps)
            infos.push_back(const_cast<TInfoChamp*>(static_cast<const TInfoChamp*>(c.Descripteur)));
        return Compile(TComparateurChamps::CreerDepuisInfosChamps(infos));
    }

private:
    // Built once per record type and kept, as the tables keep theirs.
    const TInfosChamps& Infos(const TTypeInfo* ARecord) {
        auto& infos = FInfos[ARecord];
        if (!infos) infos = std::make_unique<TInfosChamps>(ARecord);
        return *infos;
    }
    std::map<const TTypeInfo*, std::unique_ptr<TInfosChamps>> FInfos;
};

} // namespace

TFournisseurChampsXi& FournisseurChampsFondation() {
    static TFournisseurFondation fournisseur;
    return fournisseur;
}
