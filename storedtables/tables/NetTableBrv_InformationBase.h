#pragma once
// The stored base information log ("INFORMATIONBASE"): one row per operation done on the base.
//
//   TypeNetInformationBase: Ident u32 | Date date | Operation enum (1 byte) |
//     ResultatOperation enum (1 byte) | ComplementInfo string | ApplicationInfo (Version:
//     NomApplication string, 4 x u32; IDNomProduit string; TypeAppli enum; PaysDistribution
//     enum; TitreApplication string) | BaseInfo (NomApplication string, 4 x u32)
//
// Stored from 20.0.0.0 in bases of the family's common format and of the timetabling product,
// always in the others. Bases before 22 numbered the operations without the two changes of
// school year and the six operations after the ASCII import (an old ordinal above 60 is 2
// more now); bases of the marks product before 20 kept a provenance and an import code
// (TypeNetInformationBaseVRTAvantBrivel, 39 bytes).

#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/remaining/TableBrv_InformationBase.h"

using TypeNetInformationBase = TypeInformationBase;

struct TypeNetInformationBaseBrvAvant22 {
    uint32_t Ident;
    TDateTime Date;
    uint8_t Operation; // TypeInfoBaseOperationBrvAvant22
    TypeInfoBaseResultatOperation ResultatOperation;
    String ComplementInfo;
    TypeInfoBaseApplication ApplicationInfo;
    TypeInfoBaseVersion BaseInfo;
};
TLX_RECORD(TypeNetInformationBaseBrvAvant22, Ident, Date, Operation, ResultatOperation, ComplementInfo,
           ApplicationInfo, BaseInfo)

enum TypeGenreProvenance : uint8_t {
    DepuisVarenta,
    DepuisGEP,
    DepuisTlx,
    DepuisAncienFormat,
    DepuisAutre,
    DepuisStv,
    DepuisSconet,
    DepuisStsWeb
};
TLX_ENUM(TypeGenreProvenance, DepuisVarenta, DepuisGEP, DepuisTlx, DepuisAncienFormat, DepuisAutre, DepuisStv,
         DepuisSconet, DepuisStsWeb)

struct TypeNetInformationBaseVRTAvantBrivel {
    uint32_t Ident;
    uint8_t ProvenanceInfo; // TypeGenreProvenance
    TypeChaineCourte12 CodeImport;
    TDateTime Date;
};
TLX_RECORD(TypeNetInformationBaseVRTAvantBrivel, Ident, ProvenanceInfo, CodeImport, Date)

using TNetInformationBase_Base = TNetXiBrvType<TypeInformationBase, TypeNetInformationBase>;
using TNetInformationBaseBrvAvant22_Base = TNetXiBrvTypeAncien<TypeInformationBase, TypeNetInformationBaseBrvAvant22>;
using TNetInformationBaseVRTAvantBrivel_Base =
    TNetXiBrvTypeAncien<TypeInformationBase, TypeNetInformationBaseVRTAvantBrivel>;

class TNetInformationBase : public TNetInformationBase_Base {
    TLX_CLASS(TNetInformationBase, TNetInformationBase_Base)
public:
    using TNetInformationBase_Base::TNetInformationBase_Base;
    void StockeVersArticle(const TypeNetInformationBase& AStocke, TypeInformationBase& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeInformationBase& AArticle, TypeNetInformationBase& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
    // Both conversions copy the record whole.
    bool ConversionIdentique() const override { return true; }
};

class TNetInformationBaseBrvAvant22 : public TNetInformationBaseBrvAvant22_Base {
    TLX_CLASS(TNetInformationBaseBrvAvant22, TNetInformationBaseBrvAvant22_Base)
public:
    using TNetInformationBaseBrvAvant22_Base::TNetInformationBaseBrvAvant22_Base;
    void StockeVersArticle(const TypeNetInformationBaseBrvAvant22& AStocke, TypeInformationBase& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TNetInformationBaseVRTAvantBrivel : public TNetInformationBaseVRTAvantBrivel_Base {
    TLX_CLASS(TNetInformationBaseVRTAvantBrivel, TNetInformationBaseVRTAvantBrivel_Base)
public:
    using TNetInformationBaseVRTAvantBrivel_Base::TNetInformationBaseVRTAvantBrivel_Base;
    void StockeVersArticle(const TypeNetInformationBaseVRTAvantBrivel& AStocke, TypeInformationBase& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;

    // The operation, its result and the version of an old row, from its provenance and code.
    static void OperationDepuisCode(TypeGenreProvenance AProvenance, const String& ACode, TypeInformationBase& AArticle);
};

class TInstanciateurInformationBase {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
