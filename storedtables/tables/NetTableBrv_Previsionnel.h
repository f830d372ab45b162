#pragma once
// The stored forecast alignments ("ALIGNEMENTPREVISIONNEL"), the subjects of alignments
// ("ALIGNEMENTMATIEREPREVISIONNEL") and the forecast courses ("COURSPREVISIONNEL").
//
//   ALIGNEMENTPREVISIONNEL        Ident | IdentMatiere u32 (obligatory) | Couleur i32
//   ALIGNEMENTMATIEREPREVISIONNEL Ident | IdentMatiere, IdentAlignementPrevisionnel u32
//                                 (both obligatory)
//   COURSPREVISIONNEL  current: Ident | IdentNiveau, IdentServicePrev, IdentAlignementPrev u32 |
//                      ListeCompositions: count, then 14 bytes each (NombreCours u32 |
//                      DureeCours f64 | Quinzaine bool | Dedoublement bool)
//                      TlxAvant2000 (this product 16 to 19): the same fields read by hand in
//                      another order: the count first, the four idents, the compositions
//                      TlxAvant1600: 12 slots of duration, count, period and kind; a slot
//                      of no course is no composition
//
// Every count read is checked against the bytes left before anything is reserved.

#include "storedtables/pattern/NetXiBrv.h"
#include "tables/timetable/TableBrv_AlignementMatierePrevisionnel.h"
#include "tables/timetable/TableBrv_AlignementPrevisionnel.h"
#include "tables/timetable/TableBrv_CoursPrevisionnel.h"

#include <vector>

// Alignments ---------------------------------------------------------------------------------------

struct TypeNetAlignementPrevisionnel {
    uint32_t Ident;
    uint32_t IdentMatiere;
    TColor Couleur;
};
TLX_RECORD(TypeNetAlignementPrevisionnel, Ident, IdentMatiere, Couleur)

using TNetAlignementPrevisionnel_Base = TNetXiBrvType<TypeAlignementPrevisionnel, TypeNetAlignementPrevisionnel>;

class TNetAlignementPrevisionnel : public TNetAlignementPrevisionnel_Base {
    TLX_CLASS(TNetAlignementPrevisionnel, TNetAlignementPrevisionnel_Base)
public:
    using TNetAlignementPrevisionnel_Base::TNetAlignementPrevisionnel_Base;
    void StockeVersArticle(const TypeNetAlignementPrevisionnel& AStocke, TypeAlignementPrevisionnel& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeAlignementPrevisionnel& AArticle, TypeNetAlignementPrevisionnel& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurAlignementPrevisionnel {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Subjects of alignments ---------------------------------------------------------------------------

struct TypeNetAlignementMatierePrevisionnel {
    uint32_t Ident;
    uint32_t IdentMatiere;
    uint32_t IdentAlignementPrevisionnel;
};
TLX_RECORD(TypeNetAlignementMatierePrevisionnel, Ident, IdentMatiere, IdentAlignementPrevisionnel)

using TNetAlignementMatierePrevisionnel_Base =
    TNetXiBrvType<TypeAlignementMatierePrevisionnel, TypeNetAlignementMatierePrevisionnel>;

class TNetAlignementMatierePrevisionnel : public TNetAlignementMatierePrevisionnel_Base {
    TLX_CLASS(TNetAlignementMatierePrevisionnel, TNetAlignementMatierePrevisionnel_Base)
public:
    using TNetAlignementMatierePrevisionnel_Base::TNetAlignementMatierePrevisionnel_Base;
    void StockeVersArticle(const TypeNetAlignementMatierePrevisionnel& AStocke,
                           TypeAlignementMatierePrevisionnel& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeAlignementMatierePrevisionnel& AArticle,
                           TypeNetAlignementMatierePrevisionnel& AStocke, uint8_t AIndicateur, uint32_t ANumero,
                           ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurAlignementMatierePrevisionnel {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Forecast courses ---------------------------------------------------------------------------------

struct TypeNetCompositionCoursPrev {
    uint32_t NombreCours;
    TypeDuree DureeCours;
    bool Quinzaine;
    bool Dedoublement;
};
TLX_RECORD(TypeNetCompositionCoursPrev, NombreCours, DureeCours, Quinzaine, Dedoublement)

struct TypeNetCoursPrevisionnel {
    uint32_t Ident;
    uint32_t IdentNiveau;
    uint32_t IdentServicePrev;
    uint32_t IdentAlignementPrev;
    std::vector<TypeNetCompositionCoursPrev> ListeCompositions;
};
TLX_RECORD(TypeNetCoursPrevisionnel, Ident, IdentNiveau, IdentServicePrev, IdentAlignementPrev, ListeCompositions)

// The same fields, which the layout reads itself.
struct TypeNetCoursPrevisionnelTlxAvant2000 {
    uint32_t Ident;
    uint32_t IdentNiveau;
    uint32_t IdentServicePrev;
    uint32_t IdentAlignementPrev;
    std::vector<TypeNetCompositionCoursPrev> ListeCompositions;
};
TLX_RECORD(TypeNetCoursPrevisionnelTlxAvant2000, Ident, IdentNiveau, IdentServicePrev, IdentAlignementPrev,
           ListeCompositions)

constexpr size_t cNombreTranchesCoursPrevAvant16 = 12;

struct TypeNetCoursPrevisionnelTlxAvant1600 {
    uint32_t Ident;
    uint32_t IdentNiveau;
    uint32_t IdentServicePrev;
    uint32_t IdentAlignementPrev;
    TypeDuree TableDureeCours[cNombreTranchesCoursPrevAvant16];
    uint32_t TableNombreCours[cNombreTranchesCoursPrevAvant16];
    uint32_t TablePeriodeCours[cNombreTranchesCoursPrevAvant16];
    uint32_t TableGenreDureeCours[cNombreTranchesCoursPrevAvant16];
};
TLX_RECORD(TypeNetCoursPrevisionnelTlxAvant1600, Ident, IdentNiveau, IdentServicePrev, IdentAlignementPrev,
           TableDureeCours, TableNombreCours, TablePeriodeCours, TableGenreDureeCours)

using TNetCoursPrevisionnel_Base = TNetXiBrvType<TypeCoursPrevisionnel, TypeNetCoursPrevisionnel>;
using TNetCoursPrevisionnelTlxAvant2000_Base =
    TNetXiBrvTypeAncien<TypeCoursPrevisionnel, TypeNetCoursPrevisionnelTlxAvant2000>;
using TNetCoursPrevisionnelTlxAvant1600_Base =
    TNetXiBrvTypeAncien<TypeCoursPrevisionnel, TypeNetCoursPrevisionnelTlxAvant1600>;

class TNetCoursPrevisionnel : public TNetCoursPrevisionnel_Base {
    TLX_CLASS(TNetCoursPrevisionnel, TNetCoursPrevisionnel_Base)
public:
    using TNetCoursPrevisionnel_Base::TNetCoursPrevisionnel_Base;
    void StockeVersArticle(const TypeNetCoursPrevisionnel& AStocke, TypeCoursPrevisionnel& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeCoursPrevisionnel& AArticle, TypeNetCoursPrevisionnel& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetCoursPrevisionnelTlxAvant2000 : public TNetCoursPrevisionnelTlxAvant2000_Base {
    TLX_CLASS(TNetCoursPrevisionnelTlxAvant2000, TNetCoursPrevisionnelTlxAvant2000_Base)
public:
    using TNetCoursPrevisionnelTlxAvant2000_Base::TNetCoursPrevisionnelTlxAvant2000_Base;
    // Read by the layout's own reader (with canaries).
    static TypeOptionsArticles GetOptionsArticles(TClasseNetTable Self);
    void LireArticleSpecifique(IFormatter* AFormateur, void* AStocke) override;
    void StockeVersArticle(const TypeNetCoursPrevisionnelTlxAvant2000& AStocke, TypeCoursPrevisionnel& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TNetCoursPrevisionnelTlxAvant1600 : public TNetCoursPrevisionnelTlxAvant1600_Base {
    TLX_CLASS(TNetCoursPrevisionnelTlxAvant1600, TNetCoursPrevisionnelTlxAvant1600_Base)
public:
    using TNetCoursPrevisionnelTlxAvant1600_Base::TNetCoursPrevisionnelTlxAvant1600_Base;
    void StockeVersArticle(const TypeNetCoursPrevisionnelTlxAvant1600& AStocke, TypeCoursPrevisionnel& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurCoursPrevisionnel {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
