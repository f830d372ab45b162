#pragma once
// The stored time slots of absence entry ("SEQUENCEABSENCE"), sequences of the day ("SEQUENCE")
// and named sequence displays of the grid ("SEQUENCEGRILLE"); every field copied both ways.
//
//   SEQUENCEABSENCE  current         Ident u32 | OrigineCreation u8 | CodeSequence string |
//                                    HeureDebutSequence date | HeureFinSequence date |
//                                    ChaineHeureDebut string | ChaineHeureFin string |
//                                    GenreSequence u8
//                    VRTAvantBrivel  (the marks product below 20) no origin, the code a short
//                                    string of 2 and the hour texts short strings of 5; the
//                                    origin is derived from the code
//   SEQUENCE         current         Ident u32 | CodeSequence string | PlaceDebut u32 |
//                                    DureeSequence u32
//                    BrvAvant20_0_0  (any product below 20) the code a short string of 2
//   SEQUENCEGRILLE   current         Ident u32 | Nom string | AffichageSequence two bools
//                                    (screen, print)
//                    BrvAvant2000    (the marks product below 20) the name a short string of 3
//
// An empty table of time slots receives the ten predefined ones (M1 to M5, S0 to S4).

#include "foundation/rtl/DateTime.h"
#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/schoollife/TableBrv_SequenceAbsence.h"
#include "tables/timetable/TableBrv_Sequence.h"
#include "tables/timetable/TableBrv_SequenceGrille.h"

// Time slots of absence entry -------------------------------------------------------------------

struct TypeNetSequenceAbsence {
    uint32_t Ident;
    TypeOrigineCreationSequenceAbsence OrigineCreation;
    String CodeSequence;
    TDateTime HeureDebutSequence;
    TDateTime HeureFinSequence;
    String ChaineHeureDebut;
    String ChaineHeureFin;
    TypeGenreSequence GenreSequence;
};
TLX_RECORD(TypeNetSequenceAbsence, Ident, OrigineCreation, CodeSequence, HeureDebutSequence, HeureFinSequence,
           ChaineHeureDebut, ChaineHeureFin, GenreSequence)

struct TypeNetSequenceAbsenceVRTAvantBrivel {
    uint32_t Ident;
    TypeChaineCourte2 CodeSequence;
    TDateTime HeureDebutSequence;
    TDateTime HeureFinSequence;
    TypeChaineCourte5 ChaineHeureDebut;
    TypeChaineCourte5 ChaineHeureFin;
    TypeGenreSequence GenreSequence;
};
TLX_RECORD(TypeNetSequenceAbsenceVRTAvantBrivel, Ident, CodeSequence, HeureDebutSequence, HeureFinSequence,
           ChaineHeureDebut, ChaineHeureFin, GenreSequence)

using TNetSequenceAbsence_Base = TNetXiBrvType<TypeSequenceAbsence, TypeNetSequenceAbsence>;
using TNetSequenceAbsenceVRTAvantBrivel_Base =
    TNetXiBrvTypeAncien<TypeSequenceAbsence, TypeNetSequenceAbsenceVRTAvantBrivel>;

class TNetSequenceAbsence : public TNetSequenceAbsence_Base {
    TLX_CLASS(TNetSequenceAbsence, TNetSequenceAbsence_Base)
public:
    using TNetSequenceAbsence_Base::TNetSequenceAbsence_Base;
    void StockeVersArticle(const TypeNetSequenceAbsence& AStocke, TypeSequenceAbsence& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeSequenceAbsence& AArticle, TypeNetSequenceAbsence& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetSequenceAbsenceVRTAvantBrivel : public TNetSequenceAbsenceVRTAvantBrivel_Base {
    TLX_CLASS(TNetSequenceAbsenceVRTAvantBrivel, TNetSequenceAbsenceVRTAvantBrivel_Base)
public:
    using TNetSequenceAbsenceVRTAvantBrivel_Base::TNetSequenceAbsenceVRTAvantBrivel_Base;
    void StockeVersArticle(const TypeNetSequenceAbsenceVRTAvantBrivel& AStocke, TypeSequenceAbsence& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

// When the table held nothing before the read, each predefined slot whose code it lacks is made;
// one the table refuses is left out and the others are still made.
class TGestionnaireArticlesInitiauxSequenceAbsence : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxSequenceAbsence, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void CreerSiVide(uint32_t ANombreAvant) override;
};

class TInstanciateurSequenceAbsence {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Sequences of the day ------------------------------------------------------------------------

struct TypeNetSequence {
    uint32_t Ident;
    String CodeSequence;
    uint32_t PlaceDebut;
    uint32_t DureeSequence;
};
TLX_RECORD(TypeNetSequence, Ident, CodeSequence, PlaceDebut, DureeSequence)

struct TypeNetSequenceBrvAvant20_0_0 {
    uint32_t Ident;
    TypeChaineCourte2 CodeSequence;
    uint32_t PlaceDebut;
    uint32_t DureeSequence;
};
TLX_RECORD(TypeNetSequenceBrvAvant20_0_0, Ident, CodeSequence, PlaceDebut, DureeSequence)

using TNetSequence_Base = TNetXiBrvType<TypeSequencePlaces, TypeNetSequence>;
using TNetSequenceBrvAvant20_0_0_Base =
    TNetXiBrvTypeAncien<TypeSequencePlaces, TypeNetSequenceBrvAvant20_0_0>;

class TNetSequence : public TNetSequence_Base {
    TLX_CLASS(TNetSequence, TNetSequence_Base)
public:
    using TNetSequence_Base::TNetSequence_Base;
    void StockeVersArticle(const TypeNetSequence& AStocke, TypeSequencePlaces& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeSequencePlaces& AArticle, TypeNetSequence& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetSequenceBrvAvant20_0_0 : public TNetSequenceBrvAvant20_0_0_Base {
    TLX_CLASS(TNetSequenceBrvAvant20_0_0, TNetSequenceBrvAvant20_0_0_Base)
public:
    using TNetSequenceBrvAvant20_0_0_Base::TNetSequenceBrvAvant20_0_0_Base;
    void StockeVersArticle(const TypeNetSequenceBrvAvant20_0_0& AStocke, TypeSequencePlaces& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurSequence {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Sequence displays of the grid -----------------------------------------------------------------

struct TypeNetSequenceGrille {
    uint32_t Ident;
    String Nom;
    TypeTableauAffichageSequence AffichageSequence;
};
TLX_RECORD(TypeNetSequenceGrille, Ident, Nom, AffichageSequence)

struct TypeNetSequenceGrilleBrvAvant2000 {
    uint32_t Ident;
    TypeChaineCourte3 Nom;
    TypeTableauAffichageSequence AffichageSequence;
};
TLX_RECORD(TypeNetSequenceGrilleBrvAvant2000, Ident, Nom, AffichageSequence)

using TNetSequenceGrille_Base = TNetXiBrvType<TypeSequenceGrille, TypeNetSequenceGrille>;
using TNetSequenceGrilleBrvAvant2000_Base =
    TNetXiBrvTypeAncien<TypeSequenceGrille, TypeNetSequenceGrilleBrvAvant2000>;

class TNetSequenceGrille : public TNetSequenceGrille_Base {
    TLX_CLASS(TNetSequenceGrille, TNetSequenceGrille_Base)
public:
    using TNetSequenceGrille_Base::TNetSequenceGrille_Base;
    void StockeVersArticle(const TypeNetSequenceGrille& AStocke, TypeSequenceGrille& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeSequenceGrille& AArticle, TypeNetSequenceGrille& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetSequenceGrilleBrvAvant2000 : public TNetSequenceGrilleBrvAvant2000_Base {
    TLX_CLASS(TNetSequenceGrilleBrvAvant2000, TNetSequenceGrilleBrvAvant2000_Base)
public:
    using TNetSequenceGrilleBrvAvant2000_Base::TNetSequenceGrilleBrvAvant2000_Base;
    void StockeVersArticle(const TypeNetSequenceGrilleBrvAvant2000& AStocke, TypeSequenceGrille& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurSequenceGrille {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
