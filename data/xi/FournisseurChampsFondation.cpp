// The field services of the engine over the foundation's record field descriptors and field
// comparers: the provider in use unless another is installed.

#include "data/xi/ChampsXi.h"
#include "foundation/serialisation/BaseComparer.h"
#include "foundation/serialisation/ComparateurChamps.h"
#include "foundation/serialisation/InfosChamps.h"

#include <map>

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

TComparateurXi Compile(TComparateurChamps AComparateur) {
    auto* c = new TComparateurChamps(std::move(AComparateur));
    TComparateurXi r;
    r.Objet.reset(c);
    r.Fonction = &ComparerChamps;
    for (const TInfoChamp* info : c->GetChamps()) r.Champs.push_back(ChampDe(info));
    r.Texte = c->ToString();
    if (c->NbChamps() == 1) {
        const TypeComparateur& cle = c->Comparateur(0);
        if (cle.FComparateur) r.Directe = {GenreDirect(cle.FComparateur), cle.FInverse, cle.FOffset};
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
