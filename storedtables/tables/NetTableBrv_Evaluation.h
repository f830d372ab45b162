#pragma once
// The stored competence evaluations and those of past years:
//
//   EVALUATION           Ident | IdentifiantGUID (16 bytes) | GenreIndividu u8 | IdentIndividu (staff
//                        or teacher by the kind) | IdentService | Libelle s | GenreRessource u8 |
//                        IdentRessource (a group or class by the kind) | IdentMatiere | Descriptif s |
//                        DateValidation | AcquiseParDefaut | DatePublication | Prive
//     AvantBrivel        Ident | IdentService | Libelle s | Descriptif s | DateValidation |
//                        AcquiseParDefaut: the author is the service's teacher, a fresh identifier
//   EVALUATIONHISTORIQUE Ident | IdentifiantGUID | GenreIndividu u8 | IdentIndividu (staff, teacher
//                        or their past-years tables by the kind) | Libelle s | Descriptif s |
//                        IdentMatiere (required) | IdentNiveau (required) | IdentMatiereLVE |
//                        DateValidation
//
// An author or resource of a kind that names no table of the evaluation is left out with an
// error ("Individu inexistant", "Ressource inexistante"). Every evaluation read or created is in
// the current extraction.

#include "storedtables/pattern/NetXiBrv.h"
#include "tables/competences/TableBrv_Evaluation.h"
#include "tables/competences/TableBrv_EvaluationHistorique.h"

// The table of an author of kind staff, teacher or their past-years tables (2 to 5); nil for
// the administration, inspectors and values beyond.
TXiClientServeur_* TableIndividuEvaluation(TNetXi* ANet, TypeGenreIndividu AGenre);

// Competence evaluations ---------------------------------------------------------------------

struct TypeNetEvaluation {
    uint32_t Ident;
    TGUID IdentifiantGUID;
    TypeGenreIndividu GenreIndividu;
    uint32_t IdentIndividu;
    uint32_t IdentService;
    String Libelle;
    TypeGenreRessource GenreRessource;
    uint32_t IdentRessource;
    uint32_t IdentMatiere;
    String Descriptif;
    TDateTime DateValidation;
    bool AcquiseParDefaut;
    TDateTime DatePublication;
    bool Prive;
};
TLX_RECORD(TypeNetEvaluation, Ident, IdentifiantGUID, GenreIndividu, IdentIndividu, IdentService, Libelle,
           GenreRessource, IdentRessource, IdentMatiere, Descriptif, DateValidation, AcquiseParDefaut,
           DatePublication, Prive)

struct TypeNetEvaluationAvantBrivel {
    uint32_t Ident;
    uint32_t IdentService;
    String Libelle;
    String Descriptif;
    TDateTime DateValidation;
    bool AcquiseParDefaut;
};
TLX_RECORD(TypeNetEvaluationAvantBrivel, Ident, IdentService, Libelle, Descriptif, DateValidation, AcquiseParDefaut)

using TNetEvaluation_Base = TNetXiBrvType<TypeEvaluation, TypeNetEvaluation>;
using TNetEvaluationAvantBrivel_Base = TNetXiBrvTypeAncien<TypeEvaluation, TypeNetEvaluationAvantBrivel>;

class TNetEvaluation : public TNetEvaluation_Base {
    TLX_CLASS(TNetEvaluation, TNetEvaluation_Base)
public:
    using TNetEvaluation_Base::TNetEvaluation_Base;
    void StockeVersArticle(const TypeNetEvaluation& AStocke, TypeEvaluation& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeEvaluation& AArticle, TypeNetEvaluation& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetEvaluationAvantBrivel : public TNetEvaluationAvantBrivel_Base {
    TLX_CLASS(TNetEvaluationAvantBrivel, TNetEvaluationAvantBrivel_Base)
public:
    using TNetEvaluationAvantBrivel_Base::TNetEvaluationAvantBrivel_Base;
    void StockeVersArticle(const TypeNetEvaluationAvantBrivel& AStocke, TypeEvaluation& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurEvaluation {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Evaluations of past years ------------------------------------------------------------------

struct TypeNetEvaluationHistorique {
    uint32_t Ident;
    TGUID IdentifiantGUID;
    TypeGenreIndividu GenreIndividu;
    uint32_t IdentIndividu;
    String Libelle;
    String Descriptif;
    uint32_t IdentMatiere;
    uint32_t IdentNiveau;
    uint32_t IdentMatiereLVE;
    TDateTime DateValidation;
};
TLX_RECORD(TypeNetEvaluationHistorique, Ident, IdentifiantGUID, GenreIndividu, IdentIndividu, Libelle, Descriptif,
           IdentMatiere, IdentNiveau, IdentMatiereLVE, DateValidation)

using TNetEvaluationHistorique_Base = TNetXiBrvType<TypeEvaluationHistorique, TypeNetEvaluationHistorique>;

class TNetEvaluationHistorique : public TNetEvaluationHistorique_Base {
    TLX_CLASS(TNetEvaluationHistorique, TNetEvaluationHistorique_Base)
public:
    using TNetEvaluationHistorique_Base::TNetEvaluationHistorique_Base;
    void StockeVersArticle(const TypeNetEvaluationHistorique& AStocke, TypeEvaluationHistorique& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeEvaluationHistorique& AArticle, TypeNetEvaluationHistorique& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurEvaluationHistorique {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
