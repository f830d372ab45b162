#pragma once
// The stored links of the marking side: subject groups shown for a level
// ("RELATIONNIVEAUMETAMATIERE"), marking periods of a level ("RELATIONNIVEAUPERIODENOTATION"),
// of a class ("RELATIONPERIODENOTATIONCLASSE") and of a teaching service
// ("RELATIONPERIODENOTATIONSERVICE"), subject groups of a national exam with their tests
// ("RELATIONEXAMENSCOLAIREMETAMATIERE"), services and periods of an assignment
// ("RELATIONDEVOIRSERVICE"), pupils' acquisition levels ("RELATIONEVALUATIONELEVE") and pupils'
// coefficient sets ("RELATIONELEVEJEUCOEFFICIENT"). References are idents, obligatory unless
// said; every other field is copied.
//
// RELATIONNIVEAUMETAMATIERE        Ident | IdentNiveau | IdentMetaMatiere (order and display are not stored)
// RELATIONNIVEAUPERIODENOTATION    Ident | OrigineCreation u8 | IdentNiveau | IdentPeriodeNotation
//   VRTAvantBrivel (marks product below 20): no origin; it is derived from the level and period
// RELATIONPERIODENOTATIONCLASSE    Ident | IdentClasse | IdentPeriodeNotation (optional) | IdentBulletin |
//                                  Coefficient u16 | Arrondi u8 | NoteCloturee, AppCloturee, B2ICloture |
//                                  DateClotureVS, DatePublicationReleve, DatePublicationBulletin |
//                                  BulletinPublie, RelevePublie | DateConseilSaisie
//   VRTAvantBrivel (marks product below 20), VRTAvant12_0_0 (below 12): no DateConseilSaisie; below 12
//   a link of a class that is gone (a class of past years) is dropped with an error
// RELATIONPERIODENOTATIONSERVICE   Ident | IdentService | IdentPeriodeNotation (optional) | five flags |
//                                  three coefficients u16 | two roundings u8 | VolumeHoraire u32 | NombreECTS i32
//   Avant21_0_0 (every product below 21): no NombreECTS
// RELATIONEXAMENSCOLAIREMETAMATIERE Ident | IdentExamenScolaire | IdentMetaMatiere | Ordre u32 |
//                                  CodeEpreuve string | Coefficient u16 | Facultatif, NonCalculee
//   VRTAvantBrivel (marks product below 20): the code a short string of 3
// RELATIONDEVOIRSERVICE            Ident | IdentDevoir | IdentService | IdentPeriodePrincipale |
//                                  IdentPeriodeSecondaire (optional)
// RELATIONEVALUATIONELEVE          Ident | IdentRelationEvaluationSousItem | IdentEleve |
//                                  IdentNiveauDAcquisition (optional) | DateEvaluation | Observation string
//   AvantBrivel (marks product below 20): Evaluation u32 in place of the level, mapped to the
//   predefined level of that value (made before the rows are read) and made selectable for
//   evaluations (storedtables/conversion/ConvertisseurEvaluationCompetence.h)
// RELATIONELEVEJEUCOEFFICIENT      Ident | IdentEleve | IdentJeuCoefficient | IdentPeriode
//
// A new base gets the two example level-period links (third form's mock brevet, final year's
// mock baccalaureate) when the table starts empty, and every opening links the national exams to
// their subject groups with the tests of the national definition.

#include "foundation/rtl/DateTime.h"
#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/competences/TableBrv_RelationEvaluationEleve.h"
#include "tables/marks/TableBrv_RelationDevoirService.h"
#include "tables/marks/TableBrv_RelationEleveJeuCoefficient.h"
#include "tables/marks/TableBrv_RelationExamenScolaireMetaMatiere.h"
#include "tables/marks/TableBrv_RelationNiveauMetaMatiere.h"
#include "tables/marks/TableBrv_RelationNiveauPeriodeNotation.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationService.h"

struct TypeNetRelationNiveauMetaMatiere {
    uint32_t Ident;
    uint32_t IdentNiveau;
    uint32_t IdentMetaMatiere;
};
TLX_RECORD(TypeNetRelationNiveauMetaMatiere, Ident, IdentNiveau, IdentMetaMatiere)

struct TypeNetRelationNiveauPeriodeNotation {
    uint32_t Ident;
    TypeOrigineCreationRelationNiveauperiodeNotation OrigineCreation;
    uint32_t IdentNiveau;
    uint32_t IdentPeriodeNotation;
};
TLX_RECORD(TypeNetRelationNiveauPeriodeNotation, Ident, OrigineCreation, IdentNiveau, IdentPeriodeNotation)

struct TypeNetRelationNiveauPeriodeVRTAvantBrivel {
    uint32_t Ident;
    uint32_t IdentNiveau;
    uint32_t IdentPeriode;
};
TLX_RECORD(TypeNetRelationNiveauPeriodeVRTAvantBrivel, Ident, IdentNiveau, IdentPeriode)

struct TypeNetRelationPeriodeNotationClasse {
    uint32_t Ident;
    uint32_t IdentClasse;
    uint32_t IdentPeriodeNotation;
    uint32_t IdentBulletin;
    uint16_t Coefficient;
    Type_Arrondi::TypeArrondi Arrondi;
    bool NoteCloturee;
    bool AppCloturee;
    bool B2ICloture;
    TDateTime DateClotureVS;
    TDateTime DatePublicationReleve;
    TDateTime DatePublicationBulletin;
    bool BulletinPublie;
    bool RelevePublie;
    TDateTime DateConseilSaisie;
};
TLX_RECORD(TypeNetRelationPeriodeNotationClasse, Ident, IdentClasse, IdentPeriodeNotation, IdentBulletin, Coefficient,
           Arrondi, NoteCloturee, AppCloturee, B2ICloture, DateClotureVS, DatePublicationReleve,
           DatePublicationBulletin, BulletinPublie, RelevePublie, DateConseilSaisie)

// Both older layouts of the period-class links.
struct TypeNetRelationPeriodeNotationClasseAvantBrivel {
    uint32_t Ident;
    uint32_t IdentClasse;
    uint32_t IdentPeriodeNotation;
    uint32_t IdentBulletin;
    uint16_t Coefficient;
    Type_Arrondi::TypeArrondi Arrondi;
    bool NoteCloturee;
    bool AppCloturee;
    bool B2ICloture;
    TDateTime DateClotureVS;
    TDateTime DatePublicationReleve;
    TDateTime DatePublicationBulletin;
    bool BulletinPublie;
    bool RelevePublie;
};
TLX_RECORD(TypeNetRelationPeriodeNotationClasseAvantBrivel, Ident, IdentClasse, IdentPeriodeNotation, IdentBulletin,
           Coefficient, Arrondi, NoteCloturee, AppCloturee, B2ICloture, DateClotureVS, DatePublicationReleve,
           DatePublicationBulletin, BulletinPublie, RelevePublie)
using TypeNetRelationPeriodeClasseVRTAvant12_0_0 = TypeNetRelationPeriodeNotationClasseAvantBrivel;

struct TypeNetRelationPeriodeNotationService {
    uint32_t Ident;
    uint32_t IdentService;
    uint32_t IdentPeriodeNotation;
    bool PeriodeActive;
    bool MoyenneParSousMatiere;
    bool AvecBonus;
    bool UniquementNotesSupA10;
    bool RefBulletinSurLaClasse;
    uint16_t CoefficientService;
    uint16_t CoefficientNoteHaute;
    uint16_t CoefficientNoteBasse;
    Type_Arrondi::TypeArrondi Arrondi;
    Type_Arrondi::TypeArrondi ArrondiMoyClasseGroupe;
    uint32_t VolumeHoraire;
    int32_t NombreECTS;
};
TLX_RECORD(TypeNetRelationPeriodeNotationService, Ident, IdentService, IdentPeriodeNotation, PeriodeActive,
           MoyenneParSousMatiere, AvecBonus, UniquementNotesSupA10, RefBulletinSurLaClasse, CoefficientService,
           CoefficientNoteHaute, CoefficientNoteBasse, Arrondi, ArrondiMoyClasseGroupe, VolumeHoraire, NombreECTS)

struct TypeNetRelationPeriodeNotationServiceAvant21_0_0 {
    uint32_t Ident;
    uint32_t IdentService;
    uint32_t IdentPeriodeNotation;
    bool PeriodeActive;
    bool MoyenneParSousMatiere;
    bool AvecBonus;
    bool UniquementNotesSupA10;
    bool RefBulletinSurLaClasse;
    uint16_t CoefficientService;
    uint16_t CoefficientNoteHaute;
    uint16_t CoefficientNoteBasse;
    Type_Arrondi::TypeArrondi Arrondi;
    Type_Arrondi::TypeArrondi ArrondiMoyClasseGroupe;
    uint32_t VolumeHoraire;
};
TLX_RECORD(TypeNetRelationPeriodeNotationServiceAvant21_0_0, Ident, IdentService, IdentPeriodeNotation, PeriodeActive,
           MoyenneParSousMatiere, AvecBonus, UniquementNotesSupA10, RefBulletinSurLaClasse, CoefficientService,
           CoefficientNoteHaute, CoefficientNoteBasse, Arrondi, ArrondiMoyClasseGroupe, VolumeHoraire)

struct TypeNetRelationExamenScolaireMetaMatiere {
    uint32_t Ident;
    uint32_t IdentExamenScolaire;
    uint32_t IdentMetaMatiere;
    uint32_t Ordre;
    String CodeEpreuve;
    uint16_t Coefficient;
    bool Facultatif;
    bool NonCalculee;
};
TLX_RECORD(TypeNetRelationExamenScolaireMetaMatiere, Ident, IdentExamenScolaire, IdentMetaMatiere, Ordre, CodeEpreuve,
           Coefficient, Facultatif, NonCalculee)

struct TypeNetRelationExamenScolaireMetaMatiereVRTAvantBrivel {
    uint32_t Ident;
    uint32_t IdentExamenScolaire;
    uint32_t IdentMetaMatiere;
    uint32_t Ordre;
    TypeChaineCourte<3> CodeEpreuve;
    uint16_t Coefficient;
    bool Facultatif;
    bool NonCalculee;
};
TLX_RECORD(TypeNetRelationExamenScolaireMetaMatiereVRTAvantBrivel, Ident, IdentExamenScolaire, IdentMetaMatiere,
           Ordre, CodeEpreuve, Coefficient, Facultatif, NonCalculee)

struct TypeNetRelationDevoirService {
    uint32_t Ident;
    uint32_t IdentDevoir;
    uint32_t IdentService;
    uint32_t IdentPeriodePrincipale;
    uint32_t IdentPeriodeSecondaire;
};
TLX_RECORD(TypeNetRelationDevoirService, Ident, IdentDevoir, IdentService, IdentPeriodePrincipale,
           IdentPeriodeSecondaire)

struct TypeNetRelationEvaluationEleve {
    uint32_t Ident;
    uint32_t IdentRelationEvaluationSousItem;
    uint32_t IdentEleve;
    uint32_t IdentNiveauDAcquisition;
    TDateTime DateEvaluation;
    String Observation;
};
TLX_RECORD(TypeNetRelationEvaluationEleve, Ident, IdentRelationEvaluationSousItem, IdentEleve,
           IdentNiveauDAcquisition, DateEvaluation, Observation)

struct TypeNetRelationEvaluationEleveAvantBrivel {
    uint32_t Ident;
    uint32_t IdentRelationEvaluationSousItem;
    uint32_t IdentEleve;
    uint32_t Evaluation;
    TDateTime DateEvaluation;
    String Observation;
};
TLX_RECORD(TypeNetRelationEvaluationEleveAvantBrivel, Ident, IdentRelationEvaluationSousItem, IdentEleve, Evaluation,
           DateEvaluation, Observation)

struct TypeNetRelationEleveJeuCoefficient {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentJeuCoefficient;
    uint32_t IdentPeriode;
};
TLX_RECORD(TypeNetRelationEleveJeuCoefficient, Ident, IdentEleve, IdentJeuCoefficient, IdentPeriode)

// A current layout: both conversions.
#define TLX_NET_LIEN_NOTATION(Classe, TypeX, TypeNet)                                                               \
    using Classe##_Base = TNetXiBrvType<TypeX, TypeNet>;                                                            \
    class Classe : public Classe##_Base {                                                                           \
        TLX_CLASS(Classe, Classe##_Base)                                                                            \
    public:                                                                                                         \
        using Classe##_Base::Classe##_Base;                                                                         \
        void StockeVersArticle(const TypeNet& AStocke, TypeX& AArticle, uint8_t AAction,                            \
                               ComPtr<IResultat>& AErreur) override;                                                \
        void ArticleVersStocke(const TypeX& AArticle, TypeNet& AStocke, uint8_t AIndicateur, uint32_t ANumero,      \
                               ComPtr<IResultat>& AErreur) override;                                                \
    };
// An older layout: read only.
#define TLX_NET_LIEN_NOTATION_ANCIEN(Classe, TypeX, TypeNet)                                                        \
    using Classe##_Base = TNetXiBrvTypeAncien<TypeX, TypeNet>;                                                      \
    class Classe : public Classe##_Base {                                                                           \
        TLX_CLASS(Classe, Classe##_Base)                                                                            \
    public:                                                                                                         \
        using Classe##_Base::Classe##_Base;                                                                         \
        void StockeVersArticle(const TypeNet& AStocke, TypeX& AArticle, uint8_t AAction,                            \
                               ComPtr<IResultat>& AErreur) override;                                                \
    };

TLX_NET_LIEN_NOTATION(TNetRelationNiveauMetaMatiere, TypeRelationNiveauMetaMatiere, TypeNetRelationNiveauMetaMatiere)
TLX_NET_LIEN_NOTATION(TNetRelationNiveauPeriodeNotation, TypeRelationNiveauPeriodeNotation,
                      TypeNetRelationNiveauPeriodeNotation)
TLX_NET_LIEN_NOTATION_ANCIEN(TNetRelationNiveauPeriodeVRTAvantBrivel, TypeRelationNiveauPeriodeNotation,
                             TypeNetRelationNiveauPeriodeVRTAvantBrivel)
TLX_NET_LIEN_NOTATION(TNetRelationPeriodeNotationClasse, TypeRelationPeriodeNotationClasse,
                      TypeNetRelationPeriodeNotationClasse)
TLX_NET_LIEN_NOTATION_ANCIEN(TNetRelationPeriodeClasseVRTAvantBrivel, TypeRelationPeriodeNotationClasse,
                             TypeNetRelationPeriodeNotationClasseAvantBrivel)
TLX_NET_LIEN_NOTATION_ANCIEN(TNetRelationPeriodeClasseVRTAvant12_0_0, TypeRelationPeriodeNotationClasse,
                             TypeNetRelationPeriodeClasseVRTAvant12_0_0)
TLX_NET_LIEN_NOTATION(TNetRelationPeriodeNotationService, TypeRelationPeriodeNotationService,
                      TypeNetRelationPeriodeNotationService)
TLX_NET_LIEN_NOTATION_ANCIEN(TNetRelationPeriodeNotationServiceAvant21_0_0, TypeRelationPeriodeNotationService,
                             TypeNetRelationPeriodeNotationServiceAvant21_0_0)
TLX_NET_LIEN_NOTATION(TNetRelationExamenScolaireMetaMatiere, TypeRelationExamenScolaireMetaMatiere,
                      TypeNetRelationExamenScolaireMetaMatiere)
TLX_NET_LIEN_NOTATION_ANCIEN(TNetRelationExamenScolaireMetaMatiereVRTAvantBrivel,
                             TypeRelationExamenScolaireMetaMatiere,
                             TypeNetRelationExamenScolaireMetaMatiereVRTAvantBrivel)
TLX_NET_LIEN_NOTATION(TNetRelationDevoirService, TypeRelationDevoirService, TypeNetRelationDevoirService)
TLX_NET_LIEN_NOTATION(TNetRelationEvaluationEleve, TypeRelationEvaluationEleve, TypeNetRelationEvaluationEleve)
TLX_NET_LIEN_NOTATION(TNetRelationEleveJeuCoefficient, TypeRelationEleveJeuCoefficient,
                      TypeNetRelationEleveJeuCoefficient)
#undef TLX_NET_LIEN_NOTATION
#undef TLX_NET_LIEN_NOTATION_ANCIEN

// Old evaluations: read only, with the predefined acquisition levels made before the rows.
using TNetRelationEvaluationEleveAvantBrivel_Base =
    TNetXiBrvType<TypeRelationEvaluationEleve, TypeNetRelationEvaluationEleveAvantBrivel>;
class TNetRelationEvaluationEleveAvantBrivel : public TNetRelationEvaluationEleveAvantBrivel_Base {
    TLX_CLASS(TNetRelationEvaluationEleveAvantBrivel, TNetRelationEvaluationEleveAvantBrivel_Base)
public:
    using TNetRelationEvaluationEleveAvantBrivel_Base::TNetRelationEvaluationEleveAvantBrivel_Base;
    void StockeVersArticle(const TypeNetRelationEvaluationEleveAvantBrivel& AStocke,
                           TypeRelationEvaluationEleve& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeRelationEvaluationEleve&, TypeNetRelationEvaluationEleveAvantBrivel&, uint8_t,
                           uint32_t, ComPtr<IResultat>&) override {
        LayoutStockeAncienNonEcrit();
    }
    void TraitementComplementaire(ComPtr<IResultat>& AResultat) override;
};

// The two example level-period links of a table that starts empty.
class TGestionnaireArticlesInitiauxRelationNiveauPeriodeNotation : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxRelationNiveauPeriodeNotation, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void CreerSiVide(uint32_t ANombreAvant) override;
};

// The national exams' subject groups with their tests, ensured at every opening.
class TGestionnaireArticlesInitiauxRelationExamenScolaireMetaMatiere : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxRelationExamenScolaireMetaMatiere, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void Creer(bool ARechercheSeule) override;
};

class TInstanciateurRelationNiveauMetaMatiere {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
class TInstanciateurRelationNiveauPeriodeNotation {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
class TInstanciateurRelationPeriodeNotationClasse {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
class TInstanciateurRelationPeriodeNotationService {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
class TInstanciateurRelationExamenScolaireMetaMatiere {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
class TInstanciateurRelationDevoirService {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
class TInstanciateurRelationEvaluationEleve {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
class TInstanciateurRelationEleveJeuCoefficient {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
