#include "storedtables/tables/NetTableBrv_InformationBase.h"

#include "data/persistence/NetBase.h"

#include <algorithm>
#include <utility>

TLX_CLASS_IMPL(TNetInformationBase)
TLX_CLASS_IMPL(TNetInformationBaseBrvAvant22)
TLX_CLASS_IMPL(TNetInformationBaseVRTAvantBrivel)

namespace {

// The operations of the old import codes by provenance: (code, ordinal of the operation).
using TypeCodesProvenance = std::initializer_list<std::pair<int32_t, uint8_t>>;
const TypeCodesProvenance cCodesVarenta = {{0, 1},     {1, 2},     {2, 4},     {22, 4},    {3, 5},    {4, 7},
                                           {5, 8},     {6, 9},     {66, 9},    {7, 10},    {8, 11},   {9, 12},
                                           {99, 12},   {10, 13},   {1010, 13}, {11, 14},   {1111, 14}, {1120, 15},
                                           {1121, 16}, {1123, 17}, {1124, 18}, {1125, 19}, {1126, 20}, {1127, 21}};
const TypeCodesProvenance cCodesGEP = {{0, 22}, {1, 23}, {2, 24}, {3, 27}, {4, 26}, {5, 25}, {6, 28}};
const TypeCodesProvenance cCodesTlx = {{0, 29}, {1, 30}, {2, 31}, {3, 32}, {4, 33}, {5, 34}, {6, 35}, {7, 36}};
const TypeCodesProvenance cCodesAutre = {{0, 37}};
const TypeCodesProvenance cCodesStv = {{0, 38}, {1, 39}, {2, 40}, {3, 41}, {4, 42}};
const TypeCodesProvenance cCodesSconet = {{0, 43}, {1, 44}, {2, 45}};
const TypeCodesProvenance cCodesStsWeb = {{0, 46}, {1, 47}};

const TypeCodesProvenance* CodesDeProvenance(TypeGenreProvenance AProvenance) {
    switch (AProvenance) {
    case DepuisVarenta: return &cCodesVarenta;
    case DepuisGEP: return &cCodesGEP;
    case DepuisTlx: return &cCodesTlx;
    case DepuisAutre: return &cCodesAutre;
    case DepuisStv: return &cCodesStv;
    case DepuisSconet: return &cCodesSconet;
    case DepuisStsWeb: return &cCodesStsWeb;
    default: return nullptr;
    }
}

} // namespace

void TNetInformationBase::StockeVersArticle(const TypeNetInformationBase& AStocke, TypeInformationBase& AArticle,
                                            uint8_t, ComPtr<IResultat>&) {
    AArticle = AStocke;
}

void TNetInformationBase::ArticleVersStocke(const TypeInformationBase& AArticle, TypeNetInformationBase& AStocke,
                                            uint8_t, uint32_t, ComPtr<IResultat>&) {
    AStocke = AArticle;
}

void TNetInformationBaseBrvAvant22::StockeVersArticle(const TypeNetInformationBaseBrvAvant22& AStocke,
                                                      TypeInformationBase& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Date = AStocke.Date;
    AArticle.Operation = TypeInfoBaseOperation(AStocke.Operation > 60 ? AStocke.Operation + 2 : AStocke.Operation);
    AArticle.ResultatOperation = AStocke.ResultatOperation;
    AArticle.ComplementInfo = AStocke.ComplementInfo;
    AArticle.ApplicationInfo = AStocke.ApplicationInfo;
    AArticle.BaseInfo = AStocke.BaseInfo;
}

void TNetInformationBaseVRTAvantBrivel::OperationDepuisCode(TypeGenreProvenance AProvenance, const String& ACode,
                                                            TypeInformationBase& AArticle) {
    String code = ACode;
    AArticle.ResultatOperation = IBR_Ok;
    if (code.find(u"-1:") != String::npos) {
        AArticle.ResultatOperation = IBR_Echec;
        code = Trim(ReplaceAll(code, u"-1:", u""));
    }
    AArticle.Operation = IBO_NonDefini;
    if (AProvenance == DepuisAncienFormat) {
        AArticle.Operation = IBO_Conversion;
        TypeInfoBaseVersion version = AArticle.BaseInfo;
        uint32_t* numeros[] = {&version.NoVersion, &version.NoSousVersion, &version.NoRelease};
        size_t debut = 0, rang = 0;
        bool tousLus = true;
        for (;;) {
            const size_t fin = code.find(u'.', debut);
            int32_t valeur = 0;
            if (!TryStrToInt(StringView(code).substr(debut, fin == String::npos ? String::npos : fin - debut), valeur)) {
                tousLus = false;
                break;
            }
            if (rang < 3) *numeros[rang] = uint32_t(valeur);
            ++rang;
            if (fin == String::npos) break;
            debut = fin + 1;
        }
        if (tousLus && version.NoVersion != 0) version.NomApplication = u"VARENTA";
        AArticle.BaseInfo = version;
        return;
    }
    int32_t valeur = 0;
    const TypeCodesProvenance* codes = CodesDeProvenance(AProvenance);
    if (!codes || !TryStrToInt(code, valeur)) return;
    for (const auto& [cle, operation] : *codes)
        if (cle == valeur) AArticle.Operation = TypeInfoBaseOperation(operation);
}

void TNetInformationBaseVRTAvantBrivel::StockeVersArticle(const TypeNetInformationBaseVRTAvantBrivel& AStocke,
                                                          TypeInformationBase& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Date = AStocke.Date;
    AArticle.ComplementInfo.clear();
    TypeInfoBaseApplication application{};
    application.TypeAppli = IBTA_NonDefini;
    application.PaysDistribution = IBP_FRANCE;
    AArticle.ApplicationInfo = application;
    AArticle.BaseInfo = TypeInfoBaseVersion{};
    OperationDepuisCode(TypeGenreProvenance(AStocke.ProvenanceInfo), String(AStocke.CodeImport.Vue()), AArticle);
}

TNetXi* TInstanciateurInformationBase::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetInformationBase::ClassInfo;
    if (base.ProduitAvant(PVQ_VARENTA, {20}))
        classe = &TNetInformationBaseVRTAvantBrivel::ClassInfo;
    else if (base.Avant({22}))
        classe = &TNetInformationBaseBrvAvant22::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiInformationBase>(), u"INFORMATIONBASE",
                           base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
