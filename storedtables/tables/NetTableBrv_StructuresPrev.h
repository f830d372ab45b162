#pragma once
// The stored forecast structures of levels ("STRUCTUREPRV") and of forecast classes
// ("STRUCTURECLASSEPREV").
//
//   STRUCTUREPRV         Ident | IdentNiveau, IdentMatiere, IdentSousMatiere (a subject),
//                        IdentDiscipline, IdentPonderation u32 | DureeMEF f64 | EffectifReel,
//                        NombreClasses, NombreGroupes u32 | GenreDuree u8 | Modalite u8
//   STRUCTURECLASSEPREV  Ident | IdentDiscipline u32 | Effectif i32 | GenreDuree u8 |
//                        NombreStructures u32
//
// The layouts of this product before 16 hold the same fields; the discipline without name
// they may name is not kept (the row keeps a new row's discipline).

#include "storedtables/pattern/NetXiBrv.h"
#include "tables/timetable/TableBrv_StructureClassePrev.h"
#include "tables/timetable/TableBrv_StructurePRV.h"

struct TypeNetStructurePRV {
    uint32_t Ident;
    uint32_t IdentNiveau;
    uint32_t IdentMatiere;
    uint32_t IdentSousMatiere;
    uint32_t IdentDiscipline;
    uint32_t IdentPonderation;
    TypeDuree DureeMEF;
    uint32_t EffectifReel;
    uint32_t NombreClasses;
    uint32_t NombreGroupes;
    TypeGenreDureePrev GenreDuree;
    TypeModaliteDElection Modalite;
};
TLX_RECORD(TypeNetStructurePRV, Ident, IdentNiveau, IdentMatiere, IdentSousMatiere, IdentDiscipline,
           IdentPonderation, DureeMEF, EffectifReel, NombreClasses, NombreGroupes, GenreDuree, Modalite)
using TypeNetStructurePRVTlxAvant1600 = TypeNetStructurePRV;

struct TypeNetStructureClassePrev {
    uint32_t Ident;
    uint32_t IdentDiscipline;
    int32_t Effectif;
    TypeGenreDureePrev GenreDuree;
    uint32_t NombreStructures;
};
TLX_RECORD(TypeNetStructureClassePrev, Ident, IdentDiscipline, Effectif, GenreDuree, NombreStructures)
using TypeNetStructureClassePrevTlxAvant1600 = TypeNetStructureClassePrev;

using TNetStructurePRV_Base = TNetXiBrvType<TypeStructurePRV, TypeNetStructurePRV>;
using TNetStructurePRVTlxAvant1600_Base = TNetXiBrvTypeAncien<TypeStructurePRV, TypeNetStructurePRVTlxAvant1600>;
using TNetStructureClassePrev_Base = TNetXiBrvType<TypeStructureClassePrev, TypeNetStructureClassePrev>;
using TNetStructureClassePrevTlxAvant1600_Base =
    TNetXiBrvTypeAncien<TypeStructureClassePrev, TypeNetStructureClassePrevTlxAvant1600>;

class TNetStructurePRV : public TNetStructurePRV_Base {
    TLX_CLASS(TNetStructurePRV, TNetStructurePRV_Base)
public:
    using TNetStructurePRV_Base::TNetStructurePRV_Base;
    void StockeVersArticle(const TypeNetStructurePRV& AStocke, TypeStructurePRV& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeStructurePRV& AArticle, TypeNetStructurePRV& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetStructurePRVTlxAvant1600 : public TNetStructurePRVTlxAvant1600_Base {
    TLX_CLASS(TNetStructurePRVTlxAvant1600, TNetStructurePRVTlxAvant1600_Base)
public:
    using TNetStructurePRVTlxAvant1600_Base::TNetStructurePRVTlxAvant1600_Base;
    void StockeVersArticle(const TypeNetStructurePRVTlxAvant1600& AStocke, TypeStructurePRV& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TNetStructureClassePrev : public TNetStructureClassePrev_Base {
    TLX_CLASS(TNetStructureClassePrev, TNetStructureClassePrev_Base)
public:
    using TNetStructureClassePrev_Base::TNetStructureClassePrev_Base;
    void StockeVersArticle(const TypeNetStructureClassePrev& AStocke, TypeStructureClassePrev& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeStructureClassePrev& AArticle, TypeNetStructureClassePrev& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetStructureClassePrevTlxAvant1600 : public TNetStructureClassePrevTlxAvant1600_Base {
    TLX_CLASS(TNetStructureClassePrevTlxAvant1600, TNetStructureClassePrevTlxAvant1600_Base)
public:
    using TNetStructureClassePrevTlxAvant1600_Base::TNetStructureClassePrevTlxAvant1600_Base;
    void StockeVersArticle(const TypeNetStructureClassePrevTlxAvant1600& AStocke, TypeStructureClassePrev& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurStructurePRV {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

class TInstanciateurStructureClassePrev {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
