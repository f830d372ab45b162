#pragma once
// The stored links that place the competence reference in the school: the pillars of classes
// ("RELATIONCLASSEPILIERDECOMPETENCE"), of stages ("RELATIONPALIERPILIERDECOMPETENCE"), the items at
// levels ("RELATIONITEMNIVEAU") and who assesses them ("RELATIONITEMNIVEAUPERSONNEL",
// "RELATIONITEMNIVEAUPROFESSEUR").
//
// RELATIONCLASSEPILIERDECOMPETENCE
//   current          Ident, IdentClasse, IdentPilierDeCompetence, IdentPalier u32 (all obligatory)
//   VRTAvant12_0_0   (marks product below 12) Ident, IdentClasse, IdentPilierDeCompetence u32: the
//                    old pillar's new pillar and stage; a link of no class is refused, one met
//                    twice dropped. Bases before 21 also get every class working on "MATH" at "P2"
//                    working on "CSCT" there once the whole base is read.
// RELATIONPALIERPILIERDECOMPETENCE
//   current          Ident, IdentPalier, IdentPilierDeCompetence u32 | LectureSeule, AvecSousItems bool |
//                    ReferenceBO string | AvecValidationDomaine, DepuisXML bool | OrdreDansPalier i32 |
//                    IdLPC, CodeNOTANET string
//   Avant21          (any product below 21) no IdLPC nor CodeNOTANET
//   VRTAvantBrivel   (marks product below 20) Ident, IdentPalier, IdentPilierDeCompetence u32 |
//                    LectureSeule, AvecSousItems, AvecValidationDomaine bool | ReferenceBO string |
//                    DepuisXML bool: the order is the pillar's
//   TlxAvant20_0_0   (timetabling product below 20) Ident, IdentPalier, IdentPilierDeCompetence u32:
//                    the order is the pillar's, from the reference
//   An older link whose pillar is missing is kept without pillar, after the stage's last one.
// RELATIONITEMNIVEAU            Ident, IdentNiveau, IdentItem (obligatory), IdentMatiereLVE u32
// RELATIONITEMNIVEAUPERSONNEL   Ident, IdentPersonnel, IdentRelationItemNiveau (obligatory), IdentClasse u32
// RELATIONITEMNIVEAUPROFESSEUR  Ident, IdentProfesseur, IdentRelationItemNiveau (obligatory), IdentClasse u32

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/competences/TableBrv_RelationClassePilierDeCompetence.h"
#include "tables/competences/TableBrv_RelationItemNiveau.h"
#include "tables/competences/TableBrv_RelationItemNiveauPersonnel.h"
#include "tables/competences/TableBrv_RelationItemNiveauProfesseur.h"
#include "tables/competences/TableBrv_RelationPalierPilierDeCompetence.h"

// Pillars of classes ------------------------------------------------------------------------------

struct TypeNetRelationClassePilierDeCompetence {
    uint32_t Ident;
    uint32_t IdentClasse;
    uint32_t IdentPilierDeCompetence;
    uint32_t IdentPalier;
};
TLX_RECORD(TypeNetRelationClassePilierDeCompetence, Ident, IdentClasse, IdentPilierDeCompetence, IdentPalier)

struct TypeNetRelationClassePilierDeCompetenceVRTAvant12_0_0 {
    uint32_t Ident;
    uint32_t IdentClasse;
    uint32_t IdentPilierDeCompetence;
};
TLX_RECORD(TypeNetRelationClassePilierDeCompetenceVRTAvant12_0_0, Ident, IdentClasse, IdentPilierDeCompetence)

using TNetRelationClassePilierDeCompetence_Base =
    TNetXiBrvType<TypeRelationClassePilierDeCompetence, TypeNetRelationClassePilierDeCompetence>;
using TNetRelationClassePilierDeCompetenceVRTAvant12_0_0_Base =
    TNetXiBrvTypeAncien<TypeRelationClassePilierDeCompetence, TypeNetRelationClassePilierDeCompetenceVRTAvant12_0_0>;

class TNetRelationClassePilierDeCompetence : public TNetRelationClassePilierDeCompetence_Base {
    TLX_CLASS(TNetRelationClassePilierDeCompetence, TNetRelationClassePilierDeCompetence_Base)
public:
    using TNetRelationClassePilierDeCompetence_Base::TNetRelationClassePilierDeCompetence_Base;
    void StockeVersArticle(const TypeNetRelationClassePilierDeCompetence& AStocke,
                           TypeRelationClassePilierDeCompetence& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeRelationClassePilierDeCompetence& AArticle,
                           TypeNetRelationClassePilierDeCompetence& AStocke, uint8_t AIndicateur, uint32_t ANumero,
                           ComPtr<IResultat>& AErreur) override;
};

// The reference's stages are made before the old links are read.
class TNetRelationClassePilierDeCompetenceVRTAvant12_0_0
    : public TNetRelationClassePilierDeCompetenceVRTAvant12_0_0_Base {
    TLX_CLASS(TNetRelationClassePilierDeCompetenceVRTAvant12_0_0,
              TNetRelationClassePilierDeCompetenceVRTAvant12_0_0_Base)
public:
    using TNetRelationClassePilierDeCompetenceVRTAvant12_0_0_Base::
        TNetRelationClassePilierDeCompetenceVRTAvant12_0_0_Base;
    void StockeVersArticle(const TypeNetRelationClassePilierDeCompetenceVRTAvant12_0_0& AStocke,
                           TypeRelationClassePilierDeCompetence& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void TraitementComplementaire(ComPtr<IResultat>& AResultat) override;
};

// After a base before 21 is read: every class working on "MATH" at "P2" also works on "CSCT" at
// "P2", through the class-pillar service when the base has it. A link that cannot be made costs
// only itself.
class TConvertisseurRelationClassePilierDeCompetenceAvant21 : public TObjetInterfacable,
                                                              public virtual IConvertisseurPostLecture {
    TLX_CLASS(TConvertisseurRelationClassePilierDeCompetenceAvant21, TObjetInterfacable)
    TLX_INTERFACES(IConvertisseurPostLecture)
public:
    static constexpr const char16_t* Nom = u"RelClassePilierAvant21";
    explicit TConvertisseurRelationClassePilierDeCompetenceAvant21(TBaseXi* ABaseXi)
        : TObjetInterfacable(false), FBaseXi(ABaseXi) {}
    void TraiterPostLecture(ComPtr<IResultat>& AResultat) override;

private:
    TBaseXi* FBaseXi;
};

class TInstanciateurRelationClassePilierDeCompetence {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Pillars of stages -------------------------------------------------------------------------------

struct TypeNetRelationPalierPilierDeCompetence {
    uint32_t Ident;
    uint32_t IdentPalier;
    uint32_t IdentPilierDeCompetence;
    bool LectureSeule;
    bool AvecSousItems;
    String ReferenceBO;
    bool AvecValidationDomaine;
    bool DepuisXML;
    int32_t OrdreDansPalier;
    String IdLPC;
    String CodeNOTANET;
};
TLX_RECORD(TypeNetRelationPalierPilierDeCompetence, Ident, IdentPalier, IdentPilierDeCompetence, LectureSeule,
           AvecSousItems, ReferenceBO, AvecValidationDomaine, DepuisXML, OrdreDansPalier, IdLPC, CodeNOTANET)

struct TypeNetRelationPalierPilierDeCompetenceAvant21 {
    uint32_t Ident;
    uint32_t IdentPalier;
    uint32_t IdentPilierDeCompetence;
    bool LectureSeule;
    bool AvecSousItems;
    String ReferenceBO;
    bool AvecValidationDomaine;
    bool DepuisXML;
    int32_t OrdreDansPalier;
};
TLX_RECORD(TypeNetRelationPalierPilierDeCompetenceAvant21, Ident, IdentPalier, IdentPilierDeCompetence, LectureSeule,
           AvecSousItems, ReferenceBO, AvecValidationDomaine, DepuisXML, OrdreDansPalier)

struct TypeNetRelationPalierPilierDeCompetenceVRTAvantBrivel {
    uint32_t Ident;
    uint32_t IdentPalier;
    uint32_t IdentPilierDeCompetence;
    bool LectureSeule;
    bool AvecSousItems;
    bool AvecValidationDomaine;
    String ReferenceBO;
    bool DepuisXML;
};
TLX_RECORD(TypeNetRelationPalierPilierDeCompetenceVRTAvantBrivel, Ident, IdentPalier, IdentPilierDeCompetence,
           LectureSeule, AvecSousItems, AvecValidationDomaine, ReferenceBO, DepuisXML)

struct TypeNetRelationPalierPilierDeCompetenceTlxAvant20_0_0 {
    uint32_t Ident;
    uint32_t IdentPalier;
    uint32_t IdentPilierDeCompetence;
};
TLX_RECORD(TypeNetRelationPalierPilierDeCompetenceTlxAvant20_0_0, Ident, IdentPalier, IdentPilierDeCompetence)

using TNetRelationPalierPilierDeCompetence_Base =
    TNetXiBrvType<TypeRelationPalierPilierDeCompetence, TypeNetRelationPalierPilierDeCompetence>;
using TNetRelationPalierPilierDeCompetenceAvant21_Base =
    TNetXiBrvTypeAncien<TypeRelationPalierPilierDeCompetence, TypeNetRelationPalierPilierDeCompetenceAvant21>;
using TNetRelationPalierPilierDeCompetenceVRTAvantBrivel_Base =
    TNetXiBrvTypeAncien<TypeRelationPalierPilierDeCompetence, TypeNetRelationPalierPilierDeCompetenceVRTAvantBrivel>;
using TNetRelationPalierPilierDeCompetenceTlxAvant20_0_0_Base =
    TNetXiBrvTypeAncien<TypeRelationPalierPilierDeCompetence, TypeNetRelationPalierPilierDeCompetenceTlxAvant20_0_0>;

class TNetRelationPalierPilierDeCompetence : public TNetRelationPalierPilierDeCompetence_Base {
    TLX_CLASS(TNetRelationPalierPilierDeCompetence, TNetRelationPalierPilierDeCompetence_Base)
public:
    using TNetRelationPalierPilierDeCompetence_Base::TNetRelationPalierPilierDeCompetence_Base;
    void StockeVersArticle(const TypeNetRelationPalierPilierDeCompetence& AStocke,
                           TypeRelationPalierPilierDeCompetence& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeRelationPalierPilierDeCompetence& AArticle,
                           TypeNetRelationPalierPilierDeCompetence& AStocke, uint8_t AIndicateur, uint32_t ANumero,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetRelationPalierPilierDeCompetenceAvant21 : public TNetRelationPalierPilierDeCompetenceAvant21_Base {
    TLX_CLASS(TNetRelationPalierPilierDeCompetenceAvant21, TNetRelationPalierPilierDeCompetenceAvant21_Base)
public:
    using TNetRelationPalierPilierDeCompetenceAvant21_Base::TNetRelationPalierPilierDeCompetenceAvant21_Base;
    void StockeVersArticle(const TypeNetRelationPalierPilierDeCompetenceAvant21& AStocke,
                           TypeRelationPalierPilierDeCompetence& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetRelationPalierPilierDeCompetenceVRTAvantBrivel
    : public TNetRelationPalierPilierDeCompetenceVRTAvantBrivel_Base {
    TLX_CLASS(TNetRelationPalierPilierDeCompetenceVRTAvantBrivel,
              TNetRelationPalierPilierDeCompetenceVRTAvantBrivel_Base)
public:
    using TNetRelationPalierPilierDeCompetenceVRTAvantBrivel_Base::
        TNetRelationPalierPilierDeCompetenceVRTAvantBrivel_Base;
    void StockeVersArticle(const TypeNetRelationPalierPilierDeCompetenceVRTAvantBrivel& AStocke,
                           TypeRelationPalierPilierDeCompetence& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetRelationPalierPilierDeCompetenceTlxAvant20_0_0
    : public TNetRelationPalierPilierDeCompetenceTlxAvant20_0_0_Base {
    TLX_CLASS(TNetRelationPalierPilierDeCompetenceTlxAvant20_0_0,
              TNetRelationPalierPilierDeCompetenceTlxAvant20_0_0_Base)
public:
    using TNetRelationPalierPilierDeCompetenceTlxAvant20_0_0_Base::
        TNetRelationPalierPilierDeCompetenceTlxAvant20_0_0_Base;
    void StockeVersArticle(const TypeNetRelationPalierPilierDeCompetenceTlxAvant20_0_0& AStocke,
                           TypeRelationPalierPilierDeCompetence& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurRelationPalierPilierDeCompetence {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Items at levels and who assesses them -----------------------------------------------------------

struct TypeNetRelationItemNiveau {
    uint32_t Ident;
    uint32_t IdentNiveau;
    uint32_t IdentItem;
    uint32_t IdentMatiereLVE;
};
TLX_RECORD(TypeNetRelationItemNiveau, Ident, IdentNiveau, IdentItem, IdentMatiereLVE)

struct TypeNetRelationItemNiveauPersonnel {
    uint32_t Ident;
    uint32_t IdentPersonnel;
    uint32_t IdentRelationItemNiveau;
    uint32_t IdentClasse;
};
TLX_RECORD(TypeNetRelationItemNiveauPersonnel, Ident, IdentPersonnel, IdentRelationItemNiveau, IdentClasse)

struct TypeNetRelationItemNiveauProfesseur {
    uint32_t Ident;
    uint32_t IdentProfesseur;
    uint32_t IdentRelationItemNiveau;
    uint32_t IdentClasse;
};
TLX_RECORD(TypeNetRelationItemNiveauProfesseur, Ident, IdentProfesseur, IdentRelationItemNiveau, IdentClasse)

using TNetRelationItemNiveau_Base = TNetXiBrvType<TypeRelationItemNiveau, TypeNetRelationItemNiveau>;
using TNetRelationItemNiveauPersonnel_Base =
    TNetXiBrvType<TypeRelationItemNiveauPersonnel, TypeNetRelationItemNiveauPersonnel>;
using TNetRelationItemNiveauProfesseur_Base =
    TNetXiBrvType<TypeRelationItemNiveauProfesseur, TypeNetRelationItemNiveauProfesseur>;

class TNetRelationItemNiveau : public TNetRelationItemNiveau_Base {
    TLX_CLASS(TNetRelationItemNiveau, TNetRelationItemNiveau_Base)
public:
    using TNetRelationItemNiveau_Base::TNetRelationItemNiveau_Base;
    void StockeVersArticle(const TypeNetRelationItemNiveau& AStocke, TypeRelationItemNiveau& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeRelationItemNiveau& AArticle, TypeNetRelationItemNiveau& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetRelationItemNiveauPersonnel : public TNetRelationItemNiveauPersonnel_Base {
    TLX_CLASS(TNetRelationItemNiveauPersonnel, TNetRelationItemNiveauPersonnel_Base)
public:
    using TNetRelationItemNiveauPersonnel_Base::TNetRelationItemNiveauPersonnel_Base;
    void StockeVersArticle(const TypeNetRelationItemNiveauPersonnel& AStocke, TypeRelationItemNiveauPersonnel& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeRelationItemNiveauPersonnel& AArticle, TypeNetRelationItemNiveauPersonnel& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetRelationItemNiveauProfesseur : public TNetRelationItemNiveauProfesseur_Base {
    TLX_CLASS(TNetRelationItemNiveauProfesseur, TNetRelationItemNiveauProfesseur_Base)
public:
    using TNetRelationItemNiveauProfesseur_Base::TNetRelationItemNiveauProfesseur_Base;
    void StockeVersArticle(const TypeNetRelationItemNiveauProfesseur& AStocke,
                           TypeRelationItemNiveauProfesseur& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeRelationItemNiveauProfesseur& AArticle,
                           TypeNetRelationItemNiveauProfesseur& AStocke, uint8_t AIndicateur, uint32_t ANumero,
                           ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurRelationItemNiveau {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

class TInstanciateurRelationItemNiveauPersonnel {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

class TInstanciateurRelationItemNiveauProfesseur {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
