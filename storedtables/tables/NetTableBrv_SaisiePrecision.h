#pragma once
// The stored precisions entered on a resource of a course ("SAISIEPRECISION").
//
//   current, TlxAvantBrivel (this product below 20, the same fields): Ident |
//   IdentRelationCoursRessource u32 (obligatory) | IndiceGroupePrecision i32 | FormePrecision u8 |
//   IdentPartitionImposee u32 | PartitionPredefinie i32 | IdentMatierePrecisee,
//   IdentAlternancePrecisee, IdentPonderationPrecisee u32 (obligatory when read) |
//   DomainePrecise week set | NomGroupePrecise short 255
//
// Written, the partition, subject, alternation and weighting are their articles' plain idents
// (0 for none or a missing one, nothing reported).

#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/timetable/TableBrv_SaisiePrecision.h"

struct TypeNetSaisiePrecision {
    uint32_t Ident;
    uint32_t IdentRelationCoursRessource;
    int32_t IndiceGroupePrecision;
    TypeFormePrecision FormePrecision;
    uint32_t IdentPartitionImposee;
    int32_t PartitionPredefinie;
    uint32_t IdentMatierePrecisee;
    uint32_t IdentAlternancePrecisee;
    uint32_t IdentPonderationPrecisee;
    TypeDomaine DomainePrecise;
    TypeChaineCourte255 NomGroupePrecise;
};
TLX_RECORD(TypeNetSaisiePrecision, Ident, IdentRelationCoursRessource, IndiceGroupePrecision, FormePrecision,
           IdentPartitionImposee, PartitionPredefinie, IdentMatierePrecisee, IdentAlternancePrecisee,
           IdentPonderationPrecisee, DomainePrecise, NomGroupePrecise)
using TypeNetSaisiePrecisionTlxAvantBrivel = TypeNetSaisiePrecision;

using TNetSaisiePrecision_Base = TNetXiBrvType<TypeSaisiePrecision, TypeNetSaisiePrecision>;
using TNetSaisiePrecisionTlxAvantBrivel_Base =
    TNetXiBrvTypeAncien<TypeSaisiePrecision, TypeNetSaisiePrecisionTlxAvantBrivel>;

class TNetSaisiePrecision : public TNetSaisiePrecision_Base {
    TLX_CLASS(TNetSaisiePrecision, TNetSaisiePrecision_Base)
public:
    using TNetSaisiePrecision_Base::TNetSaisiePrecision_Base;
    void StockeVersArticle(const TypeNetSaisiePrecision& AStocke, TypeSaisiePrecision& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeSaisiePrecision& AArticle, TypeNetSaisiePrecision& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetSaisiePrecisionTlxAvantBrivel : public TNetSaisiePrecisionTlxAvantBrivel_Base {
    TLX_CLASS(TNetSaisiePrecisionTlxAvantBrivel, TNetSaisiePrecisionTlxAvantBrivel_Base)
public:
    using TNetSaisiePrecisionTlxAvantBrivel_Base::TNetSaisiePrecisionTlxAvantBrivel_Base;
    void StockeVersArticle(const TypeNetSaisiePrecisionTlxAvantBrivel& AStocke, TypeSaisiePrecision& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurSaisiePrecision {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
