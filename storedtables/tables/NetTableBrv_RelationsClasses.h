#pragma once
// The stored links of classes and forecast structures that hang on no other stored link:
//
//   "RELATIONCLASSESIMULATION" (a class taking part in a timetable simulation), stored from
//     20.0.0.0 in bases of the family's common format and of this product, always in the others
//     TypeNetRelationClasseSimulation: Ident u32 | IdentSimulation u32 | IdentClasse u32
//   "RELATIONCLASSEMEF" (a study code of a class), stored from 20.0.0.0 in bases of the family's
//     common format, always in the others
//     TypeNetRelationClasseMEF: Ident u32 | IdentClasse u32 | IdentMEF u32
//     TypeNetRelationClasseMEFVRTAvant12_0_0: the same, the study code's ident being the one of
//       the marks product's older numbering, translated through "MEFVrtAvant12_GestionClePrimaire"
//   "RELATIONDISCIPLINESTRUCTUREPRV" (the discipline of one position of a forecast structure),
//     stored from 20.0.0.0 in bases of the family's common format and of the marks product
//     TypeNetRelationDisciplineStructurePRV: Ident u32 | IdentStructure u32 | IndiceStructure u32 |
//       IdentDiscipline u32 (0 for none) | GenreStructure enum (1 byte)
//     TypeNetRelationDisciplineStructurePRVTlxAvant1600: Ident | IdentStructure | IndiceStructure |
//       IdentDiscipline | IdentClassePrev u32 (dropped) | GenreStructure; the discipline without a
//       name counts as none

#include "storedtables/pattern/NetXiBrv.h"
#include "tables/timetable/TableBrv_RelationClasseMEF.h"
#include "tables/timetable/TableBrv_RelationClasseSimulation.h"
#include "tables/timetable/TableBrv_RelationDisciplineStructurePRV.h"

struct TypeNetRelationClasseSimulation {
    uint32_t Ident;
    uint32_t IdentSimulation;
    uint32_t IdentClasse;
};
TLX_RECORD(TypeNetRelationClasseSimulation, Ident, IdentSimulation, IdentClasse)

struct TypeNetRelationClasseMEF {
    uint32_t Ident;
    uint32_t IdentClasse;
    uint32_t IdentMEF;
};
TLX_RECORD(TypeNetRelationClasseMEF, Ident, IdentClasse, IdentMEF)

struct TypeNetRelationClasseMEFVRTAvant12_0_0 {
    uint32_t Ident;
    uint32_t IdentClasse;
    uint32_t IdentMEF;
};
TLX_RECORD(TypeNetRelationClasseMEFVRTAvant12_0_0, Ident, IdentClasse, IdentMEF)

struct TypeNetRelationDisciplineStructurePRV {
    uint32_t Ident;
    uint32_t IdentStructure;
    uint32_t IndiceStructure;
    uint32_t IdentDiscipline;
    TypeGenreStructure GenreStructure;
};
TLX_RECORD(TypeNetRelationDisciplineStructurePRV, Ident, IdentStructure, IndiceStructure, IdentDiscipline,
           GenreStructure)

struct TypeNetRelationDisciplineStructurePRVTlxAvant1600 {
    uint32_t Ident;
    uint32_t IdentStructure;
    uint32_t IndiceStructure;
    uint32_t IdentDiscipline;
    uint32_t IdentClassePrev;
    TypeGenreStructure GenreStructure;
};
TLX_RECORD(TypeNetRelationDisciplineStructurePRVTlxAvant1600, Ident, IdentStructure, IndiceStructure,
           IdentDiscipline, IdentClassePrev, GenreStructure)

using TNetRelationClasseSimulation_Base =
    TNetXiBrvType<TypeRelationClasseSimulation, TypeNetRelationClasseSimulation>;
using TNetRelationClasseMEF_Base = TNetXiBrvType<TypeRelationClasseMEF, TypeNetRelationClasseMEF>;
using TNetRelationClasseMEFVRTAvant12_0_0_Base =
    TNetXiBrvTypeAncien<TypeRelationClasseMEF, TypeNetRelationClasseMEFVRTAvant12_0_0>;
using TNetRelationDisciplineStructurePRV_Base =
    TNetXiBrvType<TypeRelationDisciplineStructurePRV, TypeNetRelationDisciplineStructurePRV>;
using TNetRelationDisciplineStructurePRVTlxAvant1600_Base =
    TNetXiBrvTypeAncien<TypeRelationDisciplineStructurePRV, TypeNetRelationDisciplineStructurePRVTlxAvant1600>;

class TNetRelationClasseSimulation : public TNetRelationClasseSimulation_Base {
    TLX_CLASS(TNetRelationClasseSimulation, TNetRelationClasseSimulation_Base)
public:
    using TNetRelationClasseSimulation_Base::TNetRelationClasseSimulation_Base;
    void StockeVersArticle(const TypeNetRelationClasseSimulation& AStocke, TypeRelationClasseSimulation& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeRelationClasseSimulation& AArticle, TypeNetRelationClasseSimulation& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetRelationClasseMEF : public TNetRelationClasseMEF_Base {
    TLX_CLASS(TNetRelationClasseMEF, TNetRelationClasseMEF_Base)
public:
    using TNetRelationClasseMEF_Base::TNetRelationClasseMEF_Base;
    void StockeVersArticle(const TypeNetRelationClasseMEF& AStocke, TypeRelationClasseMEF& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeRelationClasseMEF& AArticle, TypeNetRelationClasseMEF& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetRelationClasseMEFVRTAvant12_0_0 : public TNetRelationClasseMEFVRTAvant12_0_0_Base {
    TLX_CLASS(TNetRelationClasseMEFVRTAvant12_0_0, TNetRelationClasseMEFVRTAvant12_0_0_Base)
public:
    using TNetRelationClasseMEFVRTAvant12_0_0_Base::TNetRelationClasseMEFVRTAvant12_0_0_Base;
    void StockeVersArticle(const TypeNetRelationClasseMEFVRTAvant12_0_0& AStocke, TypeRelationClasseMEF& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TNetRelationDisciplineStructurePRV : public TNetRelationDisciplineStructurePRV_Base {
    TLX_CLASS(TNetRelationDisciplineStructurePRV, TNetRelationDisciplineStructurePRV_Base)
public:
    using TNetRelationDisciplineStructurePRV_Base::TNetRelationDisciplineStructurePRV_Base;
    void StockeVersArticle(const TypeNetRelationDisciplineStructurePRV& AStocke,
                           TypeRelationDisciplineStructurePRV& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeRelationDisciplineStructurePRV& AArticle,
                           TypeNetRelationDisciplineStructurePRV& AStocke, uint8_t AIndicateur, uint32_t ANumero,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetRelationDisciplineStructurePRVTlxAvant1600 : public TNetRelationDisciplineStructurePRVTlxAvant1600_Base {
    TLX_CLASS(TNetRelationDisciplineStructurePRVTlxAvant1600, TNetRelationDisciplineStructurePRVTlxAvant1600_Base)
public:
    using TNetRelationDisciplineStructurePRVTlxAvant1600_Base::TNetRelationDisciplineStructurePRVTlxAvant1600_Base;
    void StockeVersArticle(const TypeNetRelationDisciplineStructurePRVTlxAvant1600& AStocke,
                           TypeRelationDisciplineStructurePRV& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurRelationClasseSimulation {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
class TInstanciateurRelationClasseMEF {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
class TInstanciateurRelationDisciplineStructurePRV {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
