#pragma once
// The stored links of school life: the family situations of a profession
// ("RELATIONPROFESSIONSITUATION"), the acts and the symptoms of an infirmary visit
// ("RELATIONACTEMEDICALPASSAGEINFIRMERIE", "RELATIONSYMPTOMEMEDICALPASSAGEINFIRMERIE"), the
// medical information items of a pupil's medical file ("RELATIONDOSSIERINFOMEDICAL") and the
// earlier sanctions a sanction takes into account ("RELATIONSANCTIONSANCTIONSPRECEDENTES").
//
// Each has a single layout: its ident, then its references as stored idents, all required (a
// reference that points nowhere is reported and left 0; the row is still read). The two infirmary
// layouts name their fields "Numero..." but hold idents like the others.

#include "storedtables/pattern/NetXiBrv.h"
#include "tables/references/TableBrv_RelationProfessionSituation.h"
#include "tables/schoollife/TableBrv_RelationActeMedicalPassageInfirmerie.h"
#include "tables/schoollife/TableBrv_RelationDossierInfoMedical.h"
#include "tables/schoollife/TableBrv_RelationSanctionSanctionsPrecedentes.h"
#include "tables/schoollife/TableBrv_RelationSymptomeMedicalPassageInfirmerie.h"

// Family situations of a profession ----------------------------------------------------------

struct TypeNetRelationProfessionSituation {
    uint32_t Ident;
    uint32_t IdentProfession;
    uint32_t IdentSituation;
};
TLX_RECORD(TypeNetRelationProfessionSituation, Ident, IdentProfession, IdentSituation)

using TNetRelationProfessionSituation_Base =
    TNetXiBrvType<TypeRelationProfessionSituation, TypeNetRelationProfessionSituation>;
class TNetRelationProfessionSituation : public TNetRelationProfessionSituation_Base {
    TLX_CLASS(TNetRelationProfessionSituation, TNetRelationProfessionSituation_Base)
public:
    using TNetRelationProfessionSituation_Base::TNetRelationProfessionSituation_Base;
    void StockeVersArticle(const TypeNetRelationProfessionSituation& AStocke, TypeRelationProfessionSituation& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeRelationProfessionSituation& AArticle, TypeNetRelationProfessionSituation& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurRelationProfessionSituation {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Acts of an infirmary visit -----------------------------------------------------------------

struct TypeNetRelationActeMedicalPassageInfirmerie {
    uint32_t Ident;
    uint32_t NumeroPassageInfirmerie; // an ident
    uint32_t NumeroActeMedical;       // an ident
};
TLX_RECORD(TypeNetRelationActeMedicalPassageInfirmerie, Ident, NumeroPassageInfirmerie, NumeroActeMedical)

using TNetRelationActeMedicalPassageInfirmerie_Base =
    TNetXiBrvType<TypeRelationActeMedicalPassageInfirmerie, TypeNetRelationActeMedicalPassageInfirmerie>;
class TNetRelationActeMedicalPassageInfirmerie : public TNetRelationActeMedicalPassageInfirmerie_Base {
    TLX_CLASS(TNetRelationActeMedicalPassageInfirmerie, TNetRelationActeMedicalPassageInfirmerie_Base)
public:
    using TNetRelationActeMedicalPassageInfirmerie_Base::TNetRelationActeMedicalPassageInfirmerie_Base;
    void StockeVersArticle(const TypeNetRelationActeMedicalPassageInfirmerie& AStocke,
                           TypeRelationActeMedicalPassageInfirmerie& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeRelationActeMedicalPassageInfirmerie& AArticle,
                           TypeNetRelationActeMedicalPassageInfirmerie& AStocke, uint8_t AIndicateur, uint32_t ANumero,
                           ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurRelationActeMedicalPassageInfirmerie {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Symptoms of an infirmary visit -------------------------------------------------------------

struct TypeNetRelationSymptomeMedicalPassageInfirmerie {
    uint32_t Ident;
    uint32_t NumeroPassageInfirmerie; // an ident
    uint32_t NumeroSymptomeMedical;   // an ident
};
TLX_RECORD(TypeNetRelationSymptomeMedicalPassageInfirmerie, Ident, NumeroPassageInfirmerie, NumeroSymptomeMedical)

using TNetRelationSymptomeMedicalPassageInfirmerie_Base =
    TNetXiBrvType<TypeRelationSymptomeMedicalPassageInfirmerie, TypeNetRelationSymptomeMedicalPassageInfirmerie>;
class TNetRelationSymptomeMedicalPassageInfirmerie : public TNetRelationSymptomeMedicalPassageInfirmerie_Base {
    TLX_CLASS(TNetRelationSymptomeMedicalPassageInfirmerie, TNetRelationSymptomeMedicalPassageInfirmerie_Base)
public:
    using TNetRelationSymptomeMedicalPassageInfirmerie_Base::TNetRelationSymptomeMedicalPassageInfirmerie_Base;
    void StockeVersArticle(const TypeNetRelationSymptomeMedicalPassageInfirmerie& AStocke,
                           TypeRelationSymptomeMedicalPassageInfirmerie& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeRelationSymptomeMedicalPassageInfirmerie& AArticle,
                           TypeNetRelationSymptomeMedicalPassageInfirmerie& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurRelationSymptomeMedicalPassageInfirmerie {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Medical information items of a medical file ------------------------------------------------

struct TypeNetRelationDossierInfoMedical {
    uint32_t Ident;
    uint32_t IdentDossierMedical;
    uint32_t IdentInfoMedicale;
    TDateTime DateRappel;
};
TLX_RECORD(TypeNetRelationDossierInfoMedical, Ident, IdentDossierMedical, IdentInfoMedicale, DateRappel)

using TNetRelationDossierInfoMedical_Base =
    TNetXiBrvType<TypeRelationDossierInfoMedical, TypeNetRelationDossierInfoMedical>;
class TNetRelationDossierInfoMedical : public TNetRelationDossierInfoMedical_Base {
    TLX_CLASS(TNetRelationDossierInfoMedical, TNetRelationDossierInfoMedical_Base)
public:
    using TNetRelationDossierInfoMedical_Base::TNetRelationDossierInfoMedical_Base;
    void StockeVersArticle(const TypeNetRelationDossierInfoMedical& AStocke, TypeRelationDossierInfoMedical& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeRelationDossierInfoMedical& AArticle, TypeNetRelationDossierInfoMedical& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurRelationDossierInfoMedical {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Earlier sanctions of a sanction ------------------------------------------------------------

struct TypeNetRelationSanctionSanctionsPrecedentes {
    uint32_t Ident;
    uint32_t IdentSanction;
    uint32_t IdentSanctionPrecedente;
};
TLX_RECORD(TypeNetRelationSanctionSanctionsPrecedentes, Ident, IdentSanction, IdentSanctionPrecedente)

using TNetRelationSanctionSanctionsPrecedentes_Base =
    TNetXiBrvType<TypeRelationSanctionSanctionsPrecedentes, TypeNetRelationSanctionSanctionsPrecedentes>;
class TNetRelationSanctionSanctionsPrecedentes : public TNetRelationSanctionSanctionsPrecedentes_Base {
    TLX_CLASS(TNetRelationSanctionSanctionsPrecedentes, TNetRelationSanctionSanctionsPrecedentes_Base)
public:
    using TNetRelationSanctionSanctionsPrecedentes_Base::TNetRelationSanctionSanctionsPrecedentes_Base;
    void StockeVersArticle(const TypeNetRelationSanctionSanctionsPrecedentes& AStocke,
                           TypeRelationSanctionSanctionsPrecedentes& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeRelationSanctionSanctionsPrecedentes& AArticle,
                           TypeNetRelationSanctionSanctionsPrecedentes& AStocke, uint8_t AIndicateur, uint32_t ANumero,
                           ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurRelationSanctionSanctionsPrecedentes {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
