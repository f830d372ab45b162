#pragma once
// The stored links of marking periods to pupils and internships, and of observations to their
// authors:
//
//   "RELATIONPERIODENOTATIONELEVE"  Ident | IdentPeriodeNotation | IdentEleve | IdentMention |
//                                   Commentaire (the marks product before 20: a short string of 255)
//   "RELATIONSTAGEPERIODENOTATION"  Ident | IdentStage | IdentPeriodeNotation
//   "RELATIONOBSERVATIONPROFESSEUR" Ident | IdentObservation | GenreIndividu u8 | IdentIndividu (a
//                                   teacher, or none for the administration; any other kind names
//                                   nothing: "Individu inexistant")
//
// References are required (the author not on writing).

#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/internships/TableBrv_RelationStagePeriodeNotation.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationEleve.h"
#include "tables/schoollife/TableBrv_RelationObservationProfesseur.h"

struct TypeNetRelationPeriodeNotationEleve {
    uint32_t Ident;
    uint32_t IdentPeriodeNotation;
    uint32_t IdentEleve;
    uint32_t IdentMention;
    String Commentaire;
};
TLX_RECORD(TypeNetRelationPeriodeNotationEleve, Ident, IdentPeriodeNotation, IdentEleve, IdentMention, Commentaire)

struct TypeNetRelationPeriodeEleveVRTAvantBrivel {
    uint32_t Ident;
    uint32_t IdentPeriodeNotation;
    uint32_t IdentEleve;
    uint32_t IdentMention;
    TypeChaineCourte255 Commentaire;
};
TLX_RECORD(TypeNetRelationPeriodeEleveVRTAvantBrivel, Ident, IdentPeriodeNotation, IdentEleve, IdentMention,
           Commentaire)

using TNetRelationPeriodeNotationEleve_Base =
    TNetXiBrvType<TypeRelationPeriodeNotationEleve, TypeNetRelationPeriodeNotationEleve>;
class TNetRelationPeriodeNotationEleve : public TNetRelationPeriodeNotationEleve_Base {
    TLX_CLASS(TNetRelationPeriodeNotationEleve, TNetRelationPeriodeNotationEleve_Base)
public:
    using TNetRelationPeriodeNotationEleve_Base::TNetRelationPeriodeNotationEleve_Base;
    void StockeVersArticle(const TypeNetRelationPeriodeNotationEleve& AStocke,
                           TypeRelationPeriodeNotationEleve& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeRelationPeriodeNotationEleve& AArticle,
                           TypeNetRelationPeriodeNotationEleve& AStocke, uint8_t AIndicateur, uint32_t ANumero,
                           ComPtr<IResultat>& AErreur) override;
};

using TNetRelationPeriodeEleveVRTAvantBrivel_Base =
    TNetXiBrvTypeAncien<TypeRelationPeriodeNotationEleve, TypeNetRelationPeriodeEleveVRTAvantBrivel>;
class TNetRelationPeriodeEleveVRTAvantBrivel : public TNetRelationPeriodeEleveVRTAvantBrivel_Base {
    TLX_CLASS(TNetRelationPeriodeEleveVRTAvantBrivel, TNetRelationPeriodeEleveVRTAvantBrivel_Base)
public:
    using TNetRelationPeriodeEleveVRTAvantBrivel_Base::TNetRelationPeriodeEleveVRTAvantBrivel_Base;
    void StockeVersArticle(const TypeNetRelationPeriodeEleveVRTAvantBrivel& AStocke,
                           TypeRelationPeriodeNotationEleve& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurRelationPeriodeNotationEleve {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

struct TypeNetRelationStagePeriodeNotation {
    uint32_t Ident;
    uint32_t IdentStage;
    uint32_t IdentPeriodeNotation;
};
TLX_RECORD(TypeNetRelationStagePeriodeNotation, Ident, IdentStage, IdentPeriodeNotation)

using TNetRelationStagePeriodeNotation_Base =
    TNetXiBrvType<TypeRelationStagePeriodeNotation, TypeNetRelationStagePeriodeNotation>;
class TNetRelationStagePeriodeNotation : public TNetRelationStagePeriodeNotation_Base {
    TLX_CLASS(TNetRelationStagePeriodeNotation, TNetRelationStagePeriodeNotation_Base)
public:
    using TNetRelationStagePeriodeNotation_Base::TNetRelationStagePeriodeNotation_Base;
    void StockeVersArticle(const TypeNetRelationStagePeriodeNotation& AStocke,
                           TypeRelationStagePeriodeNotation& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeRelationStagePeriodeNotation& AArticle,
                           TypeNetRelationStagePeriodeNotation& AStocke, uint8_t AIndicateur, uint32_t ANumero,
                           ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurRelationStagePeriodeNotation {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

struct TypeNetRelationObservationProfesseur {
    uint32_t Ident;
    uint32_t IdentObservation;
    TypeGenreIndividu GenreIndividu;
    uint32_t IdentIndividu;
};
TLX_RECORD(TypeNetRelationObservationProfesseur, Ident, IdentObservation, GenreIndividu, IdentIndividu)

using TNetRelationObservationProfesseur_Base =
    TNetXiBrvType<TypeRelationObservationProfesseur, TypeNetRelationObservationProfesseur>;
class TNetRelationObservationProfesseur : public TNetRelationObservationProfesseur_Base {
    TLX_CLASS(TNetRelationObservationProfesseur, TNetRelationObservationProfesseur_Base)
public:
    using TNetRelationObservationProfesseur_Base::TNetRelationObservationProfesseur_Base;
    void StockeVersArticle(const TypeNetRelationObservationProfesseur& AStocke,
                           TypeRelationObservationProfesseur& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeRelationObservationProfesseur& AArticle,
                           TypeNetRelationObservationProfesseur& AStocke, uint8_t AIndicateur, uint32_t ANumero,
                           ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurRelationObservationProfesseur {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
