#pragma once
// The stored class councils ("CONSEILDECLASSE"), the people summoned to them
// ("CONVOCATIONCONSEIL") and the participants' unavailabilities during a council session
// ("INDISPONIBILITEPARTICIPANTCONSEIL").
//
//   CONSEILDECLASSE    Ident u32 | IdentSession u32 | IdentCours u32 | ClotureNotes f64 |
//                      CouleurConseil i32 (the row's extraction is not stored)
//   CONVOCATIONCONSEIL Ident u32 | IdentConseil u32 | GenreConvoque u8 | IdentConvoque u32 (in the
//                      table of that kind) | EstObligatoire u8
//     TlxAvantBrivel   (this product below 20) the same, the kind one of the old participant
//                      kinds: a pupil or a parent is today's pupil or guardian, any other kind
//                      a staff member
//   INDISPONIBILITEPARTICIPANTCONSEIL
//                      Ident u32 | IdentSession u32 | PlaceDebut u32 | PlaceFin u32 |
//                      GenreParticipant u8 | IdentParticipant u32 (in the table of that kind)
//     TlxAvantBrivel   (this product below 20) the same, the kind one of the old participant
//                      kinds: a president or another participant is a staff member
//
// Before 20 this product kept the presidents and the other participants of councils in tables
// of their own; their readers make staff members of them and register the translations of
// their old idents ("PresidentConseilTlxAvantBrivel", "AutreParticipantConseilTlxAvantBrivel").
// Without such a translation the person is none. An unavailability without participant is
// reported with "Participant conseil inexistant" and kept.
//
// A council created by a command (not by the read of the file) puts its course back in the
// timetable's domain and out of the selection.

#include "storedtables/pattern/NetXiBrv.h"
#include "tables/marks/TableBrv_ConseilDeClasse.h"
#include "tables/marks/TableBrv_ConvocationConseil.h"
#include "tables/marks/TableBrv_IndisponibiliteParticipantConseil.h"

// The participants of councils in this product's bases before 20.
enum TypeGenreParticipantConseilTlxAvantBrivel : uint8_t {
    pcProfesseurTlxAvantBrivel,
    pcPresidentTlxAvantBrivel,
    pcEleveTlxAvantBrivel,
    pcParentDEleveTlxAvantBrivel,
    pcAutreTlxAvantBrivel
};
TLX_ENUM(TypeGenreParticipantConseilTlxAvantBrivel, pcProfesseurTlxAvantBrivel, pcPresidentTlxAvantBrivel,
         pcEleveTlxAvantBrivel, pcParentDEleveTlxAvantBrivel, pcAutreTlxAvantBrivel)

// The translations of the old presidents and other participants into staff numbers.
inline constexpr const char16_t* cTranslationPresidentConseil = u"PresidentConseilTlxAvantBrivel";
inline constexpr const char16_t* cTranslationAutreParticipantConseil =
    u"AutreParticipantConseilTlxAvantBrivel";

struct TypeNetConseilDeClasse {
    uint32_t Ident;
    uint32_t IdentSession;
    uint32_t IdentCours;
    TDateTime ClotureNotes;
    TColor CouleurConseil;
};
TLX_RECORD(TypeNetConseilDeClasse, Ident, IdentSession, IdentCours, ClotureNotes, CouleurConseil)

// The kinds are read as their bytes: a value beyond the enumeration is a row without person.
template <class TGenre>
struct TypeNetConvocationConseil_ {
    uint32_t Ident;
    uint32_t IdentConseil;
    TGenre GenreConvoque;
    uint32_t IdentConvoque;
    bool EstObligatoire;
};
using TypeNetConvocationConseil = TypeNetConvocationConseil_<TypeGenreConvocationConseil>;
using TypeNetConvocationConseilAvantBrivel =
    TypeNetConvocationConseil_<TypeGenreParticipantConseilTlxAvantBrivel>;
TLX_RECORD(TypeNetConvocationConseil, Ident, IdentConseil, GenreConvoque, IdentConvoque, EstObligatoire)
TLX_RECORD(TypeNetConvocationConseilAvantBrivel, Ident, IdentConseil, GenreConvoque, IdentConvoque,
           EstObligatoire)

template <class TGenre>
struct TypeNetIndisponibiliteParticipantConseil_ {
    uint32_t Ident;
    uint32_t IdentSession;
    uint32_t PlaceDebut;
    uint32_t PlaceFin;
    TGenre GenreParticipant;
    uint32_t IdentParticipant;
};
using TypeNetIndisponibiliteParticipantConseil =
    TypeNetIndisponibiliteParticipantConseil_<TypeParticipantConseil>;
using TypeNetIndisponibiliteParticipantConseilTlxAvantBrivel =
    TypeNetIndisponibiliteParticipantConseil_<TypeGenreParticipantConseilTlxAvantBrivel>;
TLX_RECORD(TypeNetIndisponibiliteParticipantConseil, Ident, IdentSession, PlaceDebut, PlaceFin,
           GenreParticipant, IdentParticipant)
TLX_RECORD(TypeNetIndisponibiliteParticipantConseilTlxAvantBrivel, Ident, IdentSession, PlaceDebut, PlaceFin,
           GenreParticipant, IdentParticipant)

using TNetConseilDeClasse_Base = TNetXiBrvType<TypeConseilDeClasse, TypeNetConseilDeClasse>;
using TNetConvocationConseil_Base = TNetXiBrvType<TypeConvocationConseil, TypeNetConvocationConseil>;
using TNetConvocationConseilTlxAvantBrivel_Base =
    TNetXiBrvTypeAncien<TypeConvocationConseil, TypeNetConvocationConseilAvantBrivel>;
using TNetIndisponibiliteParticipantConseil_Base =
    TNetXiBrvType<TypeIndisponibiliteParticipantConseil, TypeNetIndisponibiliteParticipantConseil>;
using TNetIndisponibiliteParticipantConseilTlxAvantBrivel_Base =
    TNetXiBrvTypeAncien<TypeIndisponibiliteParticipantConseil,
                        TypeNetIndisponibiliteParticipantConseilTlxAvantBrivel>;

class TNetConseilDeClasse : public TNetConseilDeClasse_Base {
    TLX_CLASS(TNetConseilDeClasse, TNetConseilDeClasse_Base)
public:
    using TNetConseilDeClasse_Base::TNetConseilDeClasse_Base;
    void StockeVersArticle(const TypeNetConseilDeClasse& AStocke, TypeConseilDeClasse& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeConseilDeClasse& AArticle, TypeNetConseilDeClasse& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
    // A council created outside the read of the file: its course in the domain, not extracted.
    void ApresOperation(int32_t AGenre, uint32_t ANumero) override;
};

class TNetConvocationConseil : public TNetConvocationConseil_Base {
    TLX_CLASS(TNetConvocationConseil, TNetConvocationConseil_Base)
public:
    using TNetConvocationConseil_Base::TNetConvocationConseil_Base;
    void StockeVersArticle(const TypeNetConvocationConseil& AStocke, TypeConvocationConseil& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeConvocationConseil& AArticle, TypeNetConvocationConseil& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetConvocationConseilTlxAvantBrivel : public TNetConvocationConseilTlxAvantBrivel_Base {
    TLX_CLASS(TNetConvocationConseilTlxAvantBrivel, TNetConvocationConseilTlxAvantBrivel_Base)
public:
    using TNetConvocationConseilTlxAvantBrivel_Base::TNetConvocationConseilTlxAvantBrivel_Base;
    void StockeVersArticle(const TypeNetConvocationConseilAvantBrivel& AStocke,
                           TypeConvocationConseil& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetIndisponibiliteParticipantConseil : public TNetIndisponibiliteParticipantConseil_Base {
    TLX_CLASS(TNetIndisponibiliteParticipantConseil, TNetIndisponibiliteParticipantConseil_Base)
public:
    using TNetIndisponibiliteParticipantConseil_Base::TNetIndisponibiliteParticipantConseil_Base;
    void StockeVersArticle(const TypeNetIndisponibiliteParticipantConseil& AStocke,
                           TypeIndisponibiliteParticipantConseil& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeIndisponibiliteParticipantConseil& AArticle,
                           TypeNetIndisponibiliteParticipantConseil& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetIndisponibiliteParticipantConseilTlxAvantBrivel
    : public TNetIndisponibiliteParticipantConseilTlxAvantBrivel_Base {
    TLX_CLASS(TNetIndisponibiliteParticipantConseilTlxAvantBrivel,
              TNetIndisponibiliteParticipantConseilTlxAvantBrivel_Base)
public:
    using TNetIndisponibiliteParticipantConseilTlxAvantBrivel_Base::
        TNetIndisponibiliteParticipantConseilTlxAvantBrivel_Base;
    void StockeVersArticle(const TypeNetIndisponibiliteParticipantConseilTlxAvantBrivel& AStocke,
                           TypeIndisponibiliteParticipantConseil& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurConseilDeClasse {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

class TInstanciateurConvocationConseil {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

class TInstanciateurIndisponibiliteParticipantConseil {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
