#pragma once
// The stored absences and lateness in the national administration's exchange format
// ("ABSENCEFORMATGEP"; from 20 in bases of the common format and of this product, in every base
// of the marks product):
//
//   current          Ident | IdentEleve | IdentMotif u32 | DateHeureDebut, DateHeureFin f64 |
//                    Genre u8 | DjAjustees f32 | NbRetards u32
//   VRTAvant12_0_0   (the marks product below 12) the same bytes, but the half-days and the
//                    lateness count were one 4-byte value: the second four bytes are kept, as a
//                    count for lateness, as a single-precision number of half-days otherwise
//
// The pupil is required, but a row without pupil is written with ident 0 and no error; the
// reason is optional, read in the lateness reasons for lateness and in the absence reasons
// otherwise.

#include "storedtables/pattern/NetXiBrv.h"
#include "tables/remaining/TableBrv_AbsenceFormatGEP.h"

struct TypeNetAbsenceFormatGEP {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentMotif;
    TDateTime DateHeureDebut;
    TDateTime DateHeureFin;
    TypeGenreAbsence Genre;
    float DjAjustees;
    uint32_t NbRetards;
};
TLX_RECORD(TypeNetAbsenceFormatGEP, Ident, IdentEleve, IdentMotif, DateHeureDebut, DateHeureFin, Genre, DjAjustees,
           NbRetards)

struct TypeNetAbsenceFormatGEPVRTAvant12_0_0 {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentMotif;
    TDateTime DateHeureDebut;
    TDateTime DateHeureFin;
    TypeGenreAbsence Genre;
    float DjAjustees;   // overlaid by NbRetards in those bases: never kept
    uint32_t NbRetards; // the kept value, a count or the bits of a float by Genre
};
TLX_RECORD(TypeNetAbsenceFormatGEPVRTAvant12_0_0, Ident, IdentEleve, IdentMotif, DateHeureDebut, DateHeureFin, Genre,
           DjAjustees, NbRetards)

using TNetAbsenceFormatGEP_Base = TNetXiBrvType<TypeAbsenceFormatGEP, TypeNetAbsenceFormatGEP>;
using TNetAbsenceFormatGEPVRTAvant12_0_0_Base =
    TNetXiBrvTypeAncien<TypeAbsenceFormatGEP, TypeNetAbsenceFormatGEPVRTAvant12_0_0>;

class TNetAbsenceFormatGEP : public TNetAbsenceFormatGEP_Base {
    TLX_CLASS(TNetAbsenceFormatGEP, TNetAbsenceFormatGEP_Base)
public:
    using TNetAbsenceFormatGEP_Base::TNetAbsenceFormatGEP_Base;
    void StockeVersArticle(const TypeNetAbsenceFormatGEP& AStocke, TypeAbsenceFormatGEP& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeAbsenceFormatGEP& AArticle, TypeNetAbsenceFormatGEP& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetAbsenceFormatGEPVRTAvant12_0_0 : public TNetAbsenceFormatGEPVRTAvant12_0_0_Base {
    TLX_CLASS(TNetAbsenceFormatGEPVRTAvant12_0_0, TNetAbsenceFormatGEPVRTAvant12_0_0_Base)
public:
    using TNetAbsenceFormatGEPVRTAvant12_0_0_Base::TNetAbsenceFormatGEPVRTAvant12_0_0_Base;
    void StockeVersArticle(const TypeNetAbsenceFormatGEPVRTAvant12_0_0& AStocke, TypeAbsenceFormatGEP& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurAbsenceFormatGEP {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
