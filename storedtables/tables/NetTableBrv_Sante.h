#pragma once
// The stored health tables: the pupils' medical files ("DOSSIERMEDICAL"), the medical
// information items ("INFOMEDICALE": vaccinations, allergies, dietary restrictions), the acts
// ("ACTEMEDICAL") and symptoms ("SYMPTOMEMEDICAL") the infirmary records, and the visits to the
// infirmary ("PASSAGEINFIRMERIE").
//
// Older visits carried one act and one symptom inside the visit; today they are rows of two
// relation tables, which a post-read action of the older layouts makes once the visit exists.
// The current layout keeps both fields, always written 0 and never read. The marks product's
// layouts before 12 keep comments as idents of its old text table; older items and symptoms
// find their predefined origin from their labels. The managers find or make the 23 items and
// 7 symptoms (a base only looking finds them by origin alone).

#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/schoollife/TableBrv_ActeMedical.h"
#include "tables/schoollife/TableBrv_DossierMedical.h"
#include "tables/schoollife/TableBrv_InfoMedicale.h"
#include "tables/schoollife/TableBrv_PassageInfirmerie.h"
#include "tables/schoollife/TableBrv_SymptomeMedical.h"

// Medical files ------------------------------------------------------------------------------

struct TypeNetDossierMedical {
    uint32_t Ident;
    String NomMedecin;
    String TelephoneMedecin;
    bool HospitatlisationAutorise;
    String Commentaire;
    String CommentaireParent;
};
TLX_RECORD(TypeNetDossierMedical, Ident, NomMedecin, TelephoneMedecin, HospitatlisationAutorise, Commentaire,
           CommentaireParent)

struct TypeNetDossierMedicalVRTAvant12_0_0 {
    uint32_t Ident;
    TypeChaineCourte50 NomMedecin;
    TypeChaineCourte20 NoTelephoneMedecin;
    bool HospitatlisationAutorise;
    uint32_t IdentCommentaire;       // in the old text table
    uint32_t IdentCommentaireParent; // in the old text table
};
TLX_RECORD(TypeNetDossierMedicalVRTAvant12_0_0, Ident, NomMedecin, NoTelephoneMedecin, HospitatlisationAutorise,
           IdentCommentaire, IdentCommentaireParent)

using TNetDossierMedical_Base = TNetXiBrvType<TypeDossierMedical, TypeNetDossierMedical>;
class TNetDossierMedical : public TNetDossierMedical_Base {
    TLX_CLASS(TNetDossierMedical, TNetDossierMedical_Base)
public:
    using TNetDossierMedical_Base::TNetDossierMedical_Base;
    void StockeVersArticle(const TypeNetDossierMedical& AStocke, TypeDossierMedical& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeDossierMedical& AArticle, TypeNetDossierMedical& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

using TNetDossierMedicalVRTAvant12_0_0_Base =
    TNetXiBrvTypeAncien<TypeDossierMedical, TypeNetDossierMedicalVRTAvant12_0_0>;
class TNetDossierMedicalVRTAvant12_0_0 : public TNetDossierMedicalVRTAvant12_0_0_Base {
    TLX_CLASS(TNetDossierMedicalVRTAvant12_0_0, TNetDossierMedicalVRTAvant12_0_0_Base)
public:
    using TNetDossierMedicalVRTAvant12_0_0_Base::TNetDossierMedicalVRTAvant12_0_0_Base;
    void StockeVersArticle(const TypeNetDossierMedicalVRTAvant12_0_0& AStocke, TypeDossierMedical& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurDossierMedical {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Medical information items ------------------------------------------------------------------

// The two enumerations are read from the low byte of their word.
struct TypeNetInfoMedicale {
    uint32_t Ident;
    uint32_t OrigineCreation;
    String Libelle;
    uint32_t TypeInfo;
    bool Alimentaire;
};
TLX_RECORD(TypeNetInfoMedicale, Ident, OrigineCreation, Libelle, TypeInfo, Alimentaire)

struct TypeNetInfoMedicaleVRTAvant12_0_0 {
    uint32_t Ident;
    TypeChaineCourte50 Libelle;
    TypeGenreInfoMedicale TypeInfo;
    bool Alimentaire;
};
TLX_RECORD(TypeNetInfoMedicaleVRTAvant12_0_0, Ident, Libelle, TypeInfo, Alimentaire)

using TNetInfoMedicale_Base = TNetXiBrvType<TypeInfoMedicale, TypeNetInfoMedicale>;
class TNetInfoMedicale : public TNetInfoMedicale_Base {
    TLX_CLASS(TNetInfoMedicale, TNetInfoMedicale_Base)
public:
    using TNetInfoMedicale_Base::TNetInfoMedicale_Base;
    void StockeVersArticle(const TypeNetInfoMedicale& AStocke, TypeInfoMedicale& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeInfoMedicale& AArticle, TypeNetInfoMedicale& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

using TNetInfoMedicaleVRTAvant12_0_0_Base = TNetXiBrvTypeAncien<TypeInfoMedicale, TypeNetInfoMedicaleVRTAvant12_0_0>;
class TNetInfoMedicaleVRTAvant12_0_0 : public TNetInfoMedicaleVRTAvant12_0_0_Base {
    TLX_CLASS(TNetInfoMedicaleVRTAvant12_0_0, TNetInfoMedicaleVRTAvant12_0_0_Base)
public:
    using TNetInfoMedicaleVRTAvant12_0_0_Base::TNetInfoMedicaleVRTAvant12_0_0_Base;
    void StockeVersArticle(const TypeNetInfoMedicaleVRTAvant12_0_0& AStocke, TypeInfoMedicale& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

// The 23 predefined items, each found by its origin, else (unless only looking) by its type
// and label, which then takes the origin, else created; each is protected from change and
// deletion. A refusal leaves that item missing.
class TGestionnaireArticlesInitiauxInfoMedicale : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxInfoMedicale, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void Preparer(bool ARechercheSeule) override;
};

class TInstanciateurInfoMedicale {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Medical acts -------------------------------------------------------------------------------

struct TypeNetActeMedical {
    uint32_t Ident;
    String Libelle;
};
TLX_RECORD(TypeNetActeMedical, Ident, Libelle)

struct TypeNetActeMedicalBrvAvant20_0_0 {
    uint32_t Ident;
    TypeChaineCourte40 Libelle;
};
TLX_RECORD(TypeNetActeMedicalBrvAvant20_0_0, Ident, Libelle)

using TNetActeMedical_Base = TNetXiBrvType<TypeActeMedical, TypeNetActeMedical>;
class TNetActeMedical : public TNetActeMedical_Base {
    TLX_CLASS(TNetActeMedical, TNetActeMedical_Base)
public:
    using TNetActeMedical_Base::TNetActeMedical_Base;
    void StockeVersArticle(const TypeNetActeMedical& AStocke, TypeActeMedical& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeActeMedical& AArticle, TypeNetActeMedical& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

using TNetActeMedicalBrvAvant20_0_0_Base = TNetXiBrvTypeAncien<TypeActeMedical, TypeNetActeMedicalBrvAvant20_0_0>;
class TNetActeMedicalBrvAvant20_0_0 : public TNetActeMedicalBrvAvant20_0_0_Base {
    TLX_CLASS(TNetActeMedicalBrvAvant20_0_0, TNetActeMedicalBrvAvant20_0_0_Base)
public:
    using TNetActeMedicalBrvAvant20_0_0_Base::TNetActeMedicalBrvAvant20_0_0_Base;
    void StockeVersArticle(const TypeNetActeMedicalBrvAvant20_0_0& AStocke, TypeActeMedical& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurActeMedical {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Symptoms -----------------------------------------------------------------------------------

// The origin is one byte here, unlike the other origins of the health tables.
struct TypeNetSymptomeMedical {
    uint32_t Ident;
    TypeOrigineCreationSymptomeMedical OrigineCreation;
    String Libelle;
};
TLX_RECORD(TypeNetSymptomeMedical, Ident, OrigineCreation, Libelle)

struct TypeNetSymptomeMedicalVRTAvantBrivel {
    uint32_t Ident;
    TypeChaineCourte40 Libelle;
};
TLX_RECORD(TypeNetSymptomeMedicalVRTAvantBrivel, Ident, Libelle)

using TNetSymptomeMedical_Base = TNetXiBrvType<TypeSymptomeMedical, TypeNetSymptomeMedical>;
class TNetSymptomeMedical : public TNetSymptomeMedical_Base {
    TLX_CLASS(TNetSymptomeMedical, TNetSymptomeMedical_Base)
public:
    using TNetSymptomeMedical_Base::TNetSymptomeMedical_Base;
    void StockeVersArticle(const TypeNetSymptomeMedical& AStocke, TypeSymptomeMedical& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeSymptomeMedical& AArticle, TypeNetSymptomeMedical& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

using TNetSymptomeMedicalVRTAvantBrivel_Base =
    TNetXiBrvTypeAncien<TypeSymptomeMedical, TypeNetSymptomeMedicalVRTAvantBrivel>;
class TNetSymptomeMedicalVRTAvantBrivel : public TNetSymptomeMedicalVRTAvantBrivel_Base {
    TLX_CLASS(TNetSymptomeMedicalVRTAvantBrivel, TNetSymptomeMedicalVRTAvantBrivel_Base)
public:
    using TNetSymptomeMedicalVRTAvantBrivel_Base::TNetSymptomeMedicalVRTAvantBrivel_Base;
    void StockeVersArticle(const TypeNetSymptomeMedicalVRTAvantBrivel& AStocke, TypeSymptomeMedical& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

// The 7 predefined symptoms, each found by its origin, else (unless only looking) by its label
// or created, then given its origin. A refusal leaves that symptom missing.
class TGestionnaireArticlesInitiauxSymptomeMedical : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxSymptomeMedical, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void Preparer(bool ARechercheSeule) override;
};

class TInstanciateurSymptomeMedical {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Visits to the infirmary --------------------------------------------------------------------

struct TypeNetPassageInfirmerie {
    uint32_t Ident;
    uint32_t IdentEleve;
    TDateTime HeureDepart;
    TDateTime HeureRetour;
    uint32_t IdentAccompagnateur; // a pupil
    String Commentaire;
    bool HorsCours;
    uint32_t IdentSymptomeMedical; // always 0: the relation tables hold them
    uint32_t IdentActeMedical;     // always 0
    uint32_t TypeIntervention;
    uint32_t IssueIntervention;
    bool Confidentiel;
    bool PublicationWeb;
};
TLX_RECORD(TypeNetPassageInfirmerie, Ident, IdentEleve, HeureDepart, HeureRetour, IdentAccompagnateur, Commentaire,
           HorsCours, IdentSymptomeMedical, IdentActeMedical, TypeIntervention, IssueIntervention, Confidentiel,
           PublicationWeb)

struct TypeNetPassageInfirmerieVRTAvant22_0_0 {
    uint32_t Ident;
    uint32_t IdentEleve;
    TDateTime HeureDepart;
    TDateTime HeureRetour;
    uint32_t IdentAccompagnateur;
    String Commentaire;
    bool HorsCours;
    uint32_t IdentSymptomeMedical;
    uint32_t IdentActeMedical;
    uint32_t TypeIntervention;
    uint32_t IssueIntervention;
};
TLX_RECORD(TypeNetPassageInfirmerieVRTAvant22_0_0, Ident, IdentEleve, HeureDepart, HeureRetour, IdentAccompagnateur,
           Commentaire, HorsCours, IdentSymptomeMedical, IdentActeMedical, TypeIntervention, IssueIntervention)
using TypeNetPassageInfirmerieVRTAvantBrivel = TypeNetPassageInfirmerieVRTAvant22_0_0;

struct TypeNetPassageInfirmerieVRTAvant12_0_0 {
    uint32_t Ident;
    uint32_t IdentEleve;
    TDateTime HeureDepart;
    TDateTime HeureRetour;
    uint32_t IdentAccompagnateur;
    uint32_t IdentCommentaire; // in the old text table
    bool HorsCours;
    uint32_t IdentSymptomeMedical;
    uint32_t IdentActeMedical;
    TypeTypeInterventionInfirmerie TypeIntervention;
    TypeIssueInterventionInfirmerie IssueIntervention;
};
TLX_RECORD(TypeNetPassageInfirmerieVRTAvant12_0_0, Ident, IdentEleve, HeureDepart, HeureRetour, IdentAccompagnateur,
           IdentCommentaire, HorsCours, IdentSymptomeMedical, IdentActeMedical, TypeIntervention, IssueIntervention)

// After an older visit is created: its act and symptom become relation rows. An ident that
// designates no row is reported under the reading heading; a refused relation is left out.
class TActionPLACreationRelationsPassageInfirmerie : public TActionPostLectureArticleBrv {
    TLX_CLASS(TActionPLACreationRelationsPassageInfirmerie, TActionPostLectureArticleBrv)
public:
    using TActionPostLectureArticleBrv::TActionPostLectureArticleBrv;
    // The idents of the record being read; arms the action.
    void SetInfos(uint32_t AIdentActeMedical, uint32_t AIdentSymptomeMedical);

protected:
    void Executer(uint32_t ANumeroArticle, ComPtr<IResultat>& AResultat) override;

private:
    uint32_t FIdentActeMedical = 0;
    uint32_t FIdentSymptomeMedical = 0;
};

using TNetPassageInfirmerie_Base = TNetXiBrvType<TypePassageInfirmerie, TypeNetPassageInfirmerie>;
class TNetPassageInfirmerie : public TNetPassageInfirmerie_Base {
    TLX_CLASS(TNetPassageInfirmerie, TNetPassageInfirmerie_Base)
public:
    using TNetPassageInfirmerie_Base::TNetPassageInfirmerie_Base;
    void StockeVersArticle(const TypeNetPassageInfirmerie& AStocke, TypePassageInfirmerie& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypePassageInfirmerie& AArticle, TypeNetPassageInfirmerie& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

using TNetPassageInfirmerieVRTAvant22_0_0_Base =
    TNetXiBrvTypeAncien<TypePassageInfirmerie, TypeNetPassageInfirmerieVRTAvant22_0_0>;
class TNetPassageInfirmerieVRTAvant22_0_0 : public TNetPassageInfirmerieVRTAvant22_0_0_Base {
    TLX_CLASS(TNetPassageInfirmerieVRTAvant22_0_0, TNetPassageInfirmerieVRTAvant22_0_0_Base)
public:
    using TNetPassageInfirmerieVRTAvant22_0_0_Base::TNetPassageInfirmerieVRTAvant22_0_0_Base;
    void StockeVersArticle(const TypeNetPassageInfirmerieVRTAvant22_0_0& AStocke, TypePassageInfirmerie& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    // The action this table was given, which each record arms.
    void SetActionRelations(TActionPLACreationRelationsPassageInfirmerie* AAction) { FActionRelations = AAction; }

protected:
    TActionPLACreationRelationsPassageInfirmerie* FActionRelations = nullptr;
};

// The same record as before 22; a visit whose pupil went to the past pupils is dropped.
class TNetPassageInfirmerieVRTAvantBrivel : public TNetPassageInfirmerieVRTAvant22_0_0 {
    TLX_CLASS(TNetPassageInfirmerieVRTAvantBrivel, TNetPassageInfirmerieVRTAvant22_0_0)
public:
    using TNetPassageInfirmerieVRTAvant22_0_0::TNetPassageInfirmerieVRTAvant22_0_0;
    void StockeVersArticle(const TypeNetPassageInfirmerieVRTAvantBrivel& AStocke, TypePassageInfirmerie& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

using TNetPassageInfirmerieVRTAvant12_0_0_Base =
    TNetXiBrvTypeAncien<TypePassageInfirmerie, TypeNetPassageInfirmerieVRTAvant12_0_0>;
class TNetPassageInfirmerieVRTAvant12_0_0 : public TNetPassageInfirmerieVRTAvant12_0_0_Base {
    TLX_CLASS(TNetPassageInfirmerieVRTAvant12_0_0, TNetPassageInfirmerieVRTAvant12_0_0_Base)
public:
    using TNetPassageInfirmerieVRTAvant12_0_0_Base::TNetPassageInfirmerieVRTAvant12_0_0_Base;
    void StockeVersArticle(const TypeNetPassageInfirmerieVRTAvant12_0_0& AStocke, TypePassageInfirmerie& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    // The action this table was given, which each record arms.
    void SetActionRelations(TActionPLACreationRelationsPassageInfirmerie* AAction) { FActionRelations = AAction; }

private:
    TActionPLACreationRelationsPassageInfirmerie* FActionRelations = nullptr;
};

class TInstanciateurPassageInfirmerie {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
