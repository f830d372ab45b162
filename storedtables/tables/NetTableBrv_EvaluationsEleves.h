#pragma once
// The stored evaluations of pupils in the competence reference, and the sub-items and
// competences attached to an evaluation:
//
//   RELATIONELEVEPILIERDECOMPETENCE Ident | IdentEleve | IdentPilierDeCompetence | IdentPalier
//                        (the three required) | IdentService | IdentNiveauDAcquisition |
//                        Observation s | Date
//     AvantBrivel        Evaluation u32 (an old evaluation value) in place of the level
//     VRTAvant12_0_0     Ident | IdentEleve | IdentPilierDeCompetence (old, placed by
//                        "PiliersAvantVrt12") | IdentService | Evaluation u8 | IdentObservation
//   RELATIONELEVECOMPETENCE Ident | IdentEleve | IdentCompetence | IdentRelationElevePilier (the
//                        three required) | IdentNiveauDAcquisition | DateEvaluation | DateVerrou |
//                        Importee | GenreIndividu u8 | IdentIndividu
//     VRTAvant22_0_0     no DateVerrou (the evaluation date)
//     AvantBrivel        Evaluation u8 in place of the level; no person
//     VRTAvant12_0_0     ... | IdentPeriode | IdentProfesseur | Evaluation u8 | DemandeValidation |
//                        IdentCommentaireValidation | DateEvaluation | IdentObservation | Importee
//   RELATIONELEVEELEMENTPILIER Ident | IdentEleve | IdentElementPilier | IdentRelationElevePilier
//                        (the three required) | IdentNiveauDAcquisition | Date | Observation s
//     AvantBrivel        Evaluation u32 in place of the level
//   RELATIONELEVESOUSITEM Ident | IdentEleve | IdentSousItem | IdentRelationElevePilier (the three
//                        required) | IdentNiveauDAcquisition | Date | DateVerrou | GenreIndividu u8 |
//                        IdentIndividu
//     Avant22            no DateVerrou (the date)
//     AvantBrivel        Evaluation u8 in place of the level; no DateVerrou, no person
//   RELATIONEVALUATIONSOUSITEM Ident | GenreEvaluation u8 | IdentEvaluation (an evaluation or one
//                        of past years by the kind, required) | IdentSousItem | IdentCompetence
//     AvantBrivel        no kind: an evaluation
//
// The person who gave a result: none for the administration, staff, teachers and their past
// years' tables for 2 to 5 (required), "Individu inexistant" for any other kind. The older
// layouts of the marks product make the predefined acquisition levels before their records
// are read, the old evaluation values becoming them.
//
// The marks product's bases before 12: pupil-pillar links of one pupil, pillar, service and
// stage are merged (the acquired level kept, the old ident translated through
// "RelationElevePilierDeCompetenceAvantVrt12"); pupil-competence links noted per period in
// "RelationEleveCompetenceAvantVrt12" are folded into one per competence that takes the level
// of the latest period, or of the evaluation without period; "RelEleveSousItemAvant12" makes
// the pupil-sub-item links from them once the base is read.

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "storedtables/conversion/ConvertisseurEvaluationCompetence.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "storedtables/tables/ConvertisseurPiliersAvantVrt12.h"
#include "tables/competences/TableBrv_RelationEleveCompetence.h"
#include "tables/competences/TableBrv_RelationEleveElementPilier.h"
#include "tables/competences/TableBrv_RelationElevePilierDeCompetence.h"
#include "tables/competences/TableBrv_RelationEleveSousItem.h"
#include "tables/competences/TableBrv_RelationEvaluationSousItem.h"

#include <map>
#include <tuple>


// Pupil-pillar links ---------------------------------------------------------------------------

struct TypeNetRelationElevePilierDeCompetence {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentPilierDeCompetence;
    uint32_t IdentPalier;
    uint32_t IdentService;
    uint32_t IdentNiveauDAcquisition;
    String Observation;
    TDateTime Date;
};
TLX_RECORD(TypeNetRelationElevePilierDeCompetence, Ident, IdentEleve, IdentPilierDeCompetence, IdentPalier,
           IdentService, IdentNiveauDAcquisition, Observation, Date)

struct TypeNetRelationElevePilierDeCompetenceAvantBrivel {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentPilierDeCompetence;
    uint32_t IdentPalier;
    uint32_t IdentService;
    uint32_t Evaluation;
    String Observation;
    TDateTime Date;
};
TLX_RECORD(TypeNetRelationElevePilierDeCompetenceAvantBrivel, Ident, IdentEleve, IdentPilierDeCompetence,
           IdentPalier, IdentService, Evaluation, Observation, Date)

struct TypeNetRelationElevePilierDeCompetenceVRTAvant12_0_0 {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentPilierDeCompetence;
    uint32_t IdentService;
    TypeEvaluationCompetenceAvantBrivel Evaluation;
    uint32_t IdentObservation;
};
TLX_RECORD(TypeNetRelationElevePilierDeCompetenceVRTAvant12_0_0, Ident, IdentEleve, IdentPilierDeCompetence,
           IdentService, Evaluation, IdentObservation)

template <class L>
using TNetRelationElevePilierDeCompetence_Base = TNetXiBrvType<TypeRelationElevePilierDeCompetence, L>;
template <class L>
using TNetRelationElevePilierDeCompetenceAncien_Base = TNetXiBrvTypeAncien<TypeRelationElevePilierDeCompetence, L>;

class TNetRelationElevePilierDeCompetence
    : public TNetRelationElevePilierDeCompetence_Base<TypeNetRelationElevePilierDeCompetence> {
    using Base_ = TNetRelationElevePilierDeCompetence_Base<TypeNetRelationElevePilierDeCompetence>;
    TLX_CLASS(TNetRelationElevePilierDeCompetence, Base_)
public:
    using Base_::Base_;
    void StockeVersArticle(const TypeNetRelationElevePilierDeCompetence& AStocke,
                           TypeRelationElevePilierDeCompetence& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeRelationElevePilierDeCompetence& AArticle,
                           TypeNetRelationElevePilierDeCompetence& AStocke, uint8_t AIndicateur, uint32_t ANumero,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetRelationElevePilierDeCompetenceAvantBrivel
    : public TNetRelationElevePilierDeCompetenceAncien_Base<TypeNetRelationElevePilierDeCompetenceAvantBrivel> {
    using Base_ = TNetRelationElevePilierDeCompetenceAncien_Base<TypeNetRelationElevePilierDeCompetenceAvantBrivel>;
    TLX_CLASS(TNetRelationElevePilierDeCompetenceAvantBrivel, Base_)
public:
    using Base_::Base_;
    void TraitementComplementaire(ComPtr<IResultat>& AResultat) override;
    void StockeVersArticle(const TypeNetRelationElevePilierDeCompetenceAvantBrivel& AStocke,
                           TypeRelationElevePilierDeCompetence& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetRelationElevePilierDeCompetenceVRTAvant12_0_0
    : public TNetRelationElevePilierDeCompetenceAncien_Base<TypeNetRelationElevePilierDeCompetenceVRTAvant12_0_0> {
    using Base_ =
        TNetRelationElevePilierDeCompetenceAncien_Base<TypeNetRelationElevePilierDeCompetenceVRTAvant12_0_0>;
    TLX_CLASS(TNetRelationElevePilierDeCompetenceVRTAvant12_0_0, Base_)
public:
    using Base_::Base_;
    void TraitementComplementaire(ComPtr<IResultat>& AResultat) override;
    void StockeVersArticle(const TypeNetRelationElevePilierDeCompetenceVRTAvant12_0_0& AStocke,
                           TypeRelationElevePilierDeCompetence& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

inline constexpr const char16_t* cTranslationRelationElevePilierAvantVrt12 = u"RelationElevePilierDeCompetenceAvantVrt12";

class TInstanciateurRelationElevePilierDeCompetence {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Pupil-competence links -----------------------------------------------------------------------

struct TypeNetRelationEleveCompetence {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentCompetence;
    uint32_t IdentRelationElevePilier;
    uint32_t IdentNiveauDAcquisition;
    TDateTime DateEvaluation;
    TDate DateVerrou;
    bool Importee;
    TypeGenreIndividu GenreIndividu;
    uint32_t IdentIndividu;
};
TLX_RECORD(TypeNetRelationEleveCompetence, Ident, IdentEleve, IdentCompetence, IdentRelationElevePilier,
           IdentNiveauDAcquisition, DateEvaluation, DateVerrou, Importee, GenreIndividu, IdentIndividu)

struct TypeNetRelationEleveCompetenceVRTAvant22_0_0 {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentCompetence;
    uint32_t IdentRelationElevePilier;
    uint32_t IdentNiveauDAcquisition;
    TDateTime DateEvaluation;
    bool Importee;
    TypeGenreIndividu GenreIndividu;
    uint32_t IdentIndividu;
};
TLX_RECORD(TypeNetRelationEleveCompetenceVRTAvant22_0_0, Ident, IdentEleve, IdentCompetence, IdentRelationElevePilier,
           IdentNiveauDAcquisition, DateEvaluation, Importee, GenreIndividu, IdentIndividu)

struct TypeNetRelationEleveCompetenceAvantBrivel {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentCompetence;
    uint32_t IdentRelationElevePilier;
    TypeEvaluationCompetenceAvantBrivel Evaluation;
    TDateTime DateEvaluation;
    bool Importee;
};
TLX_RECORD(TypeNetRelationEleveCompetenceAvantBrivel, Ident, IdentEleve, IdentCompetence, IdentRelationElevePilier,
           Evaluation, DateEvaluation, Importee)

// ReponseEleve (the pupil's request for validation and its comment) is written in place.
struct TypeNetRelationEleveCompetenceVRTAvant12_0_0 {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentCompetence;
    uint32_t IdentRelationElevePilier;
    uint32_t IdentPeriode;
    uint32_t IdentProfesseur;
    TypeEvaluationCompetenceAvantBrivel Evaluation;
    bool DemandeValidation;
    uint32_t IdentCommentaireValidation;
    TDateTime DateEvaluation;
    uint32_t IdentObservation;
    bool Importee;
};
TLX_RECORD(TypeNetRelationEleveCompetenceVRTAvant12_0_0, Ident, IdentEleve, IdentCompetence, IdentRelationElevePilier,
           IdentPeriode, IdentProfesseur, Evaluation, DemandeValidation, IdentCommentaireValidation, DateEvaluation,
           IdentObservation, Importee)

using TNetRelationEleveCompetence_Base = TNetXiBrvType<TypeRelationEleveCompetence, TypeNetRelationEleveCompetence>;
using TNetRelationEleveCompetenceVRTAvant22_0_0_Base =
    TNetXiBrvTypeAncien<TypeRelationEleveCompetence, TypeNetRelationEleveCompetenceVRTAvant22_0_0>;
using TNetRelationEleveCompetenceAvantBrivel_Base =
    TNetXiBrvTypeAncien<TypeRelationEleveCompetence, TypeNetRelationEleveCompetenceAvantBrivel>;
using TNetRelationEleveCompetenceVRTAvant12_0_0_Base =
    TNetXiBrvTypeAncien<TypeRelationEleveCompetence, TypeNetRelationEleveCompetenceVRTAvant12_0_0>;

class TNetRelationEleveCompetence : public TNetRelationEleveCompetence_Base {
    TLX_CLASS(TNetRelationEleveCompetence, TNetRelationEleveCompetence_Base)
public:
    using TNetRelationEleveCompetence_Base::TNetRelationEleveCompetence_Base;
    void StockeVersArticle(const TypeNetRelationEleveCompetence& AStocke, TypeRelationEleveCompetence& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeRelationEleveCompetence& AArticle, TypeNetRelationEleveCompetence& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetRelationEleveCompetenceVRTAvant22_0_0 : public TNetRelationEleveCompetenceVRTAvant22_0_0_Base {
    TLX_CLASS(TNetRelationEleveCompetenceVRTAvant22_0_0, TNetRelationEleveCompetenceVRTAvant22_0_0_Base)
public:
    using TNetRelationEleveCompetenceVRTAvant22_0_0_Base::TNetRelationEleveCompetenceVRTAvant22_0_0_Base;
    void StockeVersArticle(const TypeNetRelationEleveCompetenceVRTAvant22_0_0& AStocke,
                           TypeRelationEleveCompetence& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetRelationEleveCompetenceAvantBrivel : public TNetRelationEleveCompetenceAvantBrivel_Base {
    TLX_CLASS(TNetRelationEleveCompetenceAvantBrivel, TNetRelationEleveCompetenceAvantBrivel_Base)
public:
    using TNetRelationEleveCompetenceAvantBrivel_Base::TNetRelationEleveCompetenceAvantBrivel_Base;
    void TraitementComplementaire(ComPtr<IResultat>& AResultat) override;
    void StockeVersArticle(const TypeNetRelationEleveCompetenceAvantBrivel& AStocke,
                           TypeRelationEleveCompetence& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetRelationEleveCompetenceVRTAvant12_0_0 : public TNetRelationEleveCompetenceVRTAvant12_0_0_Base {
    TLX_CLASS(TNetRelationEleveCompetenceVRTAvant12_0_0, TNetRelationEleveCompetenceVRTAvant12_0_0_Base)
public:
    using TNetRelationEleveCompetenceVRTAvant12_0_0_Base::TNetRelationEleveCompetenceVRTAvant12_0_0_Base;
    void TraitementComplementaire(ComPtr<IResultat>& AResultat) override;
    void StockeVersArticle(const TypeNetRelationEleveCompetenceVRTAvant12_0_0& AStocke,
                           TypeRelationEleveCompetence& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

// "RelationEleveCompetenceAvantVrt12": the level noted per (pupil, competence, pupil-pillar
// link) while the old links are read, one per period; once the base is read each link kept
// takes the level retained and, when it had none, the end date of its period, through the
// pupil-competence service when the base has it.
class TConvertisseurEleveCompetenceAvantVrt12 : public TObjetInterfacable, public virtual IConvertisseurPostLecture {
    TLX_CLASS(TConvertisseurEleveCompetenceAvantVrt12, TObjetInterfacable)
    TLX_INTERFACES(IConvertisseurPostLecture)
public:
    static constexpr const char16_t* Nom = u"RelationEleveCompetenceAvantVrt12";
    explicit TConvertisseurEleveCompetenceAvantVrt12(TBaseXi* ABaseXi) : TObjetInterfacable(false), FBaseXi(ABaseXi) {}

    // A level noted replaces the one kept when it comes from a later period (a higher article
    // number) or from no period; once one without period is kept, only another without
    // period replaces it. A level 0 never replaces anything.
    void NoterEvaluation(uint32_t AEleve, uint32_t ACompetence, uint32_t ANiveau, uint32_t APeriode,
                         uint32_t ARelationElevePilier);
    // The level retained and the end date of its period (of the continuous period when none).
    bool EvaluationRetenue(uint32_t AEleve, uint32_t ACompetence, uint32_t ARelationElevePilier, uint32_t& ANiveau,
                           TDateTime& ADate);
    void TraiterPostLecture(ComPtr<IResultat>& AResultat) override;

private:
    struct TypeInfosEleveCompetencePeriode {
        uint32_t NumeroPeriode;
        uint32_t NumeroNiveauDAcquisition;
    };
    using TypeInfosEleveCompetenceKey = std::tuple<uint32_t, uint32_t, uint32_t>;

    TBaseXi* FBaseXi;
    std::map<TypeInfosEleveCompetenceKey, TypeInfosEleveCompetencePeriode> FEvaluations;
};

class TInstanciateurRelationEleveCompetence {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Pupil-element links --------------------------------------------------------------------------

struct TypeNetRelationEleveElementPilier {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentElementPilier;
    uint32_t IdentRelationElevePilier;
    uint32_t IdentNiveauDAcquisition;
    TDateTime Date;
    String Observation;
};
TLX_RECORD(TypeNetRelationEleveElementPilier, Ident, IdentEleve, IdentElementPilier, IdentRelationElevePilier,
           IdentNiveauDAcquisition, Date, Observation)

struct TypeNetRelationEleveElementPilierAvantBrivel {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentElementPilier;
    uint32_t IdentRelationElevePilier;
    uint32_t Evaluation;
    TDateTime Date;
    String Observation;
};
TLX_RECORD(TypeNetRelationEleveElementPilierAvantBrivel, Ident, IdentEleve, IdentElementPilier,
           IdentRelationElevePilier, Evaluation, Date, Observation)

using TNetRelationEleveElementPilier_Base =
    TNetXiBrvType<TypeRelationEleveElementPilier, TypeNetRelationEleveElementPilier>;
using TNetRelationEleveElementPilierAvantBrivel_Base =
    TNetXiBrvTypeAncien<TypeRelationEleveElementPilier, TypeNetRelationEleveElementPilierAvantBrivel>;

class TNetRelationEleveElementPilier : public TNetRelationEleveElementPilier_Base {
    TLX_CLASS(TNetRelationEleveElementPilier, TNetRelationEleveElementPilier_Base)
public:
    using TNetRelationEleveElementPilier_Base::TNetRelationEleveElementPilier_Base;
    void StockeVersArticle(const TypeNetRelationEleveElementPilier& AStocke, TypeRelationEleveElementPilier& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeRelationEleveElementPilier& AArticle, TypeNetRelationEleveElementPilier& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetRelationEleveElementPilierAvantBrivel : public TNetRelationEleveElementPilierAvantBrivel_Base {
    TLX_CLASS(TNetRelationEleveElementPilierAvantBrivel, TNetRelationEleveElementPilierAvantBrivel_Base)
public:
    using TNetRelationEleveElementPilierAvantBrivel_Base::TNetRelationEleveElementPilierAvantBrivel_Base;
    void TraitementComplementaire(ComPtr<IResultat>& AResultat) override;
    void StockeVersArticle(const TypeNetRelationEleveElementPilierAvantBrivel& AStocke,
                           TypeRelationEleveElementPilier& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurRelationEleveElementPilier {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Pupil-sub-item links -------------------------------------------------------------------------

struct TypeNetRelationEleveSousItem {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentSousItem;
    uint32_t IdentRelationElevePilier;
    uint32_t IdentNiveauDAcquisition;
    TDateTime Date;
    TDate DateVerrou;
    TypeGenreIndividu GenreIndividu;
    uint32_t IdentIndividu;
};
TLX_RECORD(TypeNetRelationEleveSousItem, Ident, IdentEleve, IdentSousItem, IdentRelationElevePilier,
           IdentNiveauDAcquisition, Date, DateVerrou, GenreIndividu, IdentIndividu)

struct TypeNetRelationEleveSousItemAvant22 {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentSousItem;
    uint32_t IdentRelationElevePilier;
    uint32_t IdentNiveauDAcquisition;
    TDateTime Date;
    TypeGenreIndividu GenreIndividu;
    uint32_t IdentIndividu;
};
TLX_RECORD(TypeNetRelationEleveSousItemAvant22, Ident, IdentEleve, IdentSousItem, IdentRelationElevePilier,
           IdentNiveauDAcquisition, Date, GenreIndividu, IdentIndividu)

struct TypeNetRelationEleveSousItemAvantBrivel {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentSousItem;
    uint32_t IdentRelationElevePilier;
    TypeEvaluationCompetenceAvantBrivel Evaluation;
    TDateTime Date;
};
TLX_RECORD(TypeNetRelationEleveSousItemAvantBrivel, Ident, IdentEleve, IdentSousItem, IdentRelationElevePilier,
           Evaluation, Date)

using TNetRelationEleveSousItem_Base = TNetXiBrvType<TypeRelationEleveSousItem, TypeNetRelationEleveSousItem>;
using TNetRelationEleveSousItemAvant22_Base =
    TNetXiBrvTypeAncien<TypeRelationEleveSousItem, TypeNetRelationEleveSousItemAvant22>;
using TNetRelationEleveSousItemAvantBrivel_Base =
    TNetXiBrvTypeAncien<TypeRelationEleveSousItem, TypeNetRelationEleveSousItemAvantBrivel>;

class TNetRelationEleveSousItem : public TNetRelationEleveSousItem_Base {
    TLX_CLASS(TNetRelationEleveSousItem, TNetRelationEleveSousItem_Base)
public:
    using TNetRelationEleveSousItem_Base::TNetRelationEleveSousItem_Base;
    void StockeVersArticle(const TypeNetRelationEleveSousItem& AStocke, TypeRelationEleveSousItem& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeRelationEleveSousItem& AArticle, TypeNetRelationEleveSousItem& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetRelationEleveSousItemAvant22 : public TNetRelationEleveSousItemAvant22_Base {
    TLX_CLASS(TNetRelationEleveSousItemAvant22, TNetRelationEleveSousItemAvant22_Base)
public:
    using TNetRelationEleveSousItemAvant22_Base::TNetRelationEleveSousItemAvant22_Base;
    void StockeVersArticle(const TypeNetRelationEleveSousItemAvant22& AStocke, TypeRelationEleveSousItem& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TNetRelationEleveSousItemAvantBrivel : public TNetRelationEleveSousItemAvantBrivel_Base {
    TLX_CLASS(TNetRelationEleveSousItemAvantBrivel, TNetRelationEleveSousItemAvantBrivel_Base)
public:
    using TNetRelationEleveSousItemAvantBrivel_Base::TNetRelationEleveSousItemAvantBrivel_Base;
    void TraitementComplementaire(ComPtr<IResultat>& AResultat) override;
    void StockeVersArticle(const TypeNetRelationEleveSousItemAvantBrivel& AStocke,
                           TypeRelationEleveSousItem& AArticle, uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

// "RelEleveSousItemAvant12": after a marks-product base before 12 is read, each pupil-competence
// link whose competence has a sub-item of the same identifier gets a pupil-sub-item link of the
// same result; then the pillars "B2I Collège" and "B2I Lycée" go with what hangs on them, and the
// competence reference is purged of what the import after the read did not meet. The links and
// the deletions go through the base's services when it has them.
class TConvertisseurRelEleveSousItemAvant12 : public TObjetInterfacable, public virtual IConvertisseurPostLecture {
    TLX_CLASS(TConvertisseurRelEleveSousItemAvant12, TObjetInterfacable)
    TLX_INTERFACES(IConvertisseurPostLecture)
public:
    static constexpr const char16_t* Nom = u"RelEleveSousItemAvant12";
    explicit TConvertisseurRelEleveSousItemAvant12(TBaseXi* ABaseXi) : TObjetInterfacable(false), FBaseXi(ABaseXi) {}
    void TraiterPostLecture(ComPtr<IResultat>& AResultat) override;

private:
    TBaseXi* FBaseXi;
};

class TInstanciateurRelationEleveSousItem {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Evaluation-sub-item links --------------------------------------------------------------------

struct TypeNetRelationEvaluationSousItem {
    uint32_t Ident;
    TypeGenreEvaluation GenreEvaluation;
    uint32_t IdentEvaluation;
    uint32_t IdentSousItem;
    uint32_t IdentCompetence;
};
TLX_RECORD(TypeNetRelationEvaluationSousItem, Ident, GenreEvaluation, IdentEvaluation, IdentSousItem,
           IdentCompetence)

struct TypeNetRelationEvaluationSousItemAvantBrivel {
    uint32_t Ident;
    uint32_t IdentEvaluation;
    uint32_t IdentSousItem;
    uint32_t IdentCompetence;
};
TLX_RECORD(TypeNetRelationEvaluationSousItemAvantBrivel, Ident, IdentEvaluation, IdentSousItem, IdentCompetence)

using TNetRelationEvaluationSousItem_Base =
    TNetXiBrvType<TypeRelationEvaluationSousItem, TypeNetRelationEvaluationSousItem>;
using TNetRelationEvaluationSousItemAvantBrivel_Base =
    TNetXiBrvTypeAncien<TypeRelationEvaluationSousItem, TypeNetRelationEvaluationSousItemAvantBrivel>;

class TNetRelationEvaluationSousItem : public TNetRelationEvaluationSousItem_Base {
    TLX_CLASS(TNetRelationEvaluationSousItem, TNetRelationEvaluationSousItem_Base)
public:
    using TNetRelationEvaluationSousItem_Base::TNetRelationEvaluationSousItem_Base;
    void StockeVersArticle(const TypeNetRelationEvaluationSousItem& AStocke, TypeRelationEvaluationSousItem& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeRelationEvaluationSousItem& AArticle, TypeNetRelationEvaluationSousItem& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetRelationEvaluationSousItemAvantBrivel : public TNetRelationEvaluationSousItemAvantBrivel_Base {
    TLX_CLASS(TNetRelationEvaluationSousItemAvantBrivel, TNetRelationEvaluationSousItemAvantBrivel_Base)
public:
    using TNetRelationEvaluationSousItemAvantBrivel_Base::TNetRelationEvaluationSousItemAvantBrivel_Base;
    void StockeVersArticle(const TypeNetRelationEvaluationSousItemAvantBrivel& AStocke,
                           TypeRelationEvaluationSousItem& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurRelationEvaluationSousItem {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
