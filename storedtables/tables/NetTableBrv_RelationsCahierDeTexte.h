#pragma once
// The stored links of the lesson book and of progressions.
//
// RELATIONCAHIERDETEXTEELEMENT       Ident | IdentCahierDeTexte | GenreElementCDT u8 |
//                                    IdentElementCDT (by kind) | Ordre i32 |
//                                    IdentRelationDossierProgressionElement (0 for none)
// RELATIONDOCUMENTJOINTTAF           Ident | IdentDocumentJoint | GenreElementCDT u8 | IdentElementCDT;
//   VRTAvantBrivel (marks product below 20) Ident | IdentDocumentJoint | IdentTravailAFaire (0: the
//                                    entry's lesson content) | IdentCahierDeTexte
// RELATIONTRAVAILAFAIREELEVE         Ident | IdentEleve | IdentTravailAFaire | DateRealisation
// RELATIONDOSSIERPROGRESSION         Ident | IdentPere | IdentFils | Ordre i32
// RELATIONDOSSIERPROGRESSIONELEMENT  Ident | IdentDossierProgression | GenreElementCDT u8 |
//                                    IdentElementCDT | Ordre i32 | EstPublic bool
// RELATIONPROGRESSIONPROFESSEUR      Ident | IdentProgression | IdentProfesseur
//
// An element of a kind beyond lesson content and homework names nothing: "ElementCDT inexistant",
// reading and writing.

#include "foundation/rtl/DateTime.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/homework/TableBrv_RelationCahierDeTexteElement.h"
#include "tables/homework/TableBrv_RelationDocumentJointTAF.h"
#include "tables/homework/TableBrv_RelationDossierProgression.h"
#include "tables/homework/TableBrv_RelationDossierProgressionElement.h"
#include "tables/homework/TableBrv_RelationProgressionProfesseur.h"
#include "tables/homework/TableBrv_RelationTravailAFaireEleve.h"

struct TypeNetRelationCahierDeTexteElement {
    uint32_t Ident;
    uint32_t IdentCahierDeTexte;
    TypeGenreElementCDT GenreElementCDT;
    uint32_t IdentElementCDT;
    int32_t Ordre;
    uint32_t IdentRelationDossierProgressionElement;
};
TLX_RECORD(TypeNetRelationCahierDeTexteElement, Ident, IdentCahierDeTexte, GenreElementCDT, IdentElementCDT, Ordre,
           IdentRelationDossierProgressionElement)

struct TypeNetRelationDocumentJointTAF {
    uint32_t Ident;
    uint32_t IdentDocumentJoint;
    TypeGenreElementCDT GenreElementCDT;
    uint32_t IdentElementCDT;
};
TLX_RECORD(TypeNetRelationDocumentJointTAF, Ident, IdentDocumentJoint, GenreElementCDT, IdentElementCDT)

struct TypeNetRelationDocumentJointTAFVRTAvantBrivel {
    uint32_t Ident;
    uint32_t IdentDocumentJoint;
    uint32_t IdentTravailAFaire;
    uint32_t IdentCahierDeTexte;
};
TLX_RECORD(TypeNetRelationDocumentJointTAFVRTAvantBrivel, Ident, IdentDocumentJoint, IdentTravailAFaire,
           IdentCahierDeTexte)

struct TypeNetRelationTravailAFaireEleve {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentTravailAFaire;
    TDateTime DateRealisation;
};
TLX_RECORD(TypeNetRelationTravailAFaireEleve, Ident, IdentEleve, IdentTravailAFaire, DateRealisation)

struct TypeNetRelationDossierProgression {
    uint32_t Ident;
    uint32_t IdentPere;
    uint32_t IdentFils;
    int32_t Ordre;
};
TLX_RECORD(TypeNetRelationDossierProgression, Ident, IdentPere, IdentFils, Ordre)

struct TypeNetRelationDossierProgressionElement {
    uint32_t Ident;
    uint32_t IdentDossierProgression;
    TypeGenreElementCDT GenreElementCDT;
    uint32_t IdentElementCDT;
    int32_t Ordre;
    bool EstPublic;
};
TLX_RECORD(TypeNetRelationDossierProgressionElement, Ident, IdentDossierProgression, GenreElementCDT,
           IdentElementCDT, Ordre, EstPublic)

struct TypeNetRelationProgressionProfesseur {
    uint32_t Ident;
    uint32_t IdentProgression;
    uint32_t IdentProfesseur;
};
TLX_RECORD(TypeNetRelationProgressionProfesseur, Ident, IdentProgression, IdentProfesseur)

// One class per current layout: its two conversions.
#define TLX_NET_RELATION_CDT(X)                                                                                \
    using TNet##X##_Base = TNetXiBrvType<Type##X, TypeNet##X>;                                                 \
    class TNet##X : public TNet##X##_Base {                                                                    \
        TLX_CLASS(TNet##X, TNet##X##_Base)                                                                     \
    public:                                                                                                    \
        using TNet##X##_Base::TNet##X##_Base;                                                                  \
        void StockeVersArticle(const TypeNet##X& AStocke, Type##X& AArticle, uint8_t AAction,                  \
                               ComPtr<IResultat>& AErreur) override;                                           \
        void ArticleVersStocke(const Type##X& AArticle, TypeNet##X& AStocke, uint8_t AIndicateur,              \
                               uint32_t ANumero, ComPtr<IResultat>& AErreur) override;                         \
    };                                                                                                         \
    class TInstanciateur##X {                                                                                  \
    public:                                                                                                    \
        static TNetXi* Instancier(TNetBase* ANetBase);                                                         \
    };

TLX_NET_RELATION_CDT(RelationCahierDeTexteElement)
TLX_NET_RELATION_CDT(RelationDocumentJointTAF)
TLX_NET_RELATION_CDT(RelationTravailAFaireEleve)
TLX_NET_RELATION_CDT(RelationDossierProgression)
TLX_NET_RELATION_CDT(RelationDossierProgressionElement)
TLX_NET_RELATION_CDT(RelationProgressionProfesseur)

#undef TLX_NET_RELATION_CDT

// A document of an older base names a homework, or else the entry whose lesson content it goes
// with: the entry's first lesson content, or one made for it from the default content.
using TNetRelationDocumentJointTAFAvantBrivel_Base =
    TNetXiBrvTypeAncien<TypeRelationDocumentJointTAF, TypeNetRelationDocumentJointTAFVRTAvantBrivel>;
class TNetRelationDocumentJointTAFAvantBrivel : public TNetRelationDocumentJointTAFAvantBrivel_Base {
    TLX_CLASS(TNetRelationDocumentJointTAFAvantBrivel, TNetRelationDocumentJointTAFAvantBrivel_Base)
public:
    using TNetRelationDocumentJointTAFAvantBrivel_Base::TNetRelationDocumentJointTAFAvantBrivel_Base;
    void StockeVersArticle(const TypeNetRelationDocumentJointTAFVRTAvantBrivel& AStocke,
                           TypeRelationDocumentJointTAF& AArticle, uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};
