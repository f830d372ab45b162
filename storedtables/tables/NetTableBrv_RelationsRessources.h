#pragma once
// The stored links of teachers and of the timetable's resources, each a few references:
//
//   "RELATIONPROFESSEURPREVISIONNEL"  Ident | IdentPere | IdentFils (forecast teachers)
//   "RELATIONINSPECTEURDISCIPLINE"    Ident | IdentInspecteur | IdentDiscipline; the marks
//     product before 12 names its inspectors as agents, translated by the staff reader's
//     translator "AgentVrtEnInspecteurPedagogique"
//   "RELATIONSALLES"                  Ident | IdentGroupe | IdentSalle | PrioriteSalle u32 (the
//     group is a row of the rooms)
//   "RELATIONABSENCERESSOURCEPROF"    Ident | IdentAbsenceRessource | IdentProf
//   "RELATIONPERSONNELRESSOURCE"      Ident | IdentPersonnel | GenreRessource u8 |
//     IdentRessource (the table of that kind)
//
// Every reference is required.

#include "storedtables/pattern/NetXiBrv.h"
#include "tables/people/TableBrv_RelationIPRDiscipline.h"
#include "tables/timetable/TableBrv_RelationAbsenceRessourceProf.h"
#include "tables/timetable/TableBrv_RelationPersonnelRessource.h"
#include "tables/timetable/TableBrv_RelationProfesseurPrevisionnel.h"
#include "tables/timetable/TableBrv_RelationSalles.h"

using TypeNetRelationProfesseurPrevisionnel = TypeRelationProfesseurPrevisionnel;
using TypeNetRelationInspecteurDiscipline = TypeRelationInspecteurDiscipline;
using TypeNetRelationInspecteurDisciplineVRTAvant12_0_0 = TypeRelationInspecteurDiscipline;
using TypeNetRelationSalles = TypeRelationSalles;
using TypeNetRelationAbsenceRessourceProf = TypeRelationAbsenceRessourceProf;
using TypeNetRelationPersonnelRessource = TypeRelationPersonnelRessource;

#define TLX_NET_RELATION_RESSOURCE(Classe, Type)                                                              \
    using Classe##_Base = TNetXiBrvType<Type, Type>;                                                          \
    class Classe : public Classe##_Base {                                                                     \
        TLX_CLASS(Classe, Classe##_Base)                                                                      \
    public:                                                                                                   \
        using Classe##_Base::Classe##_Base;                                                                   \
        void StockeVersArticle(const Type& AStocke, Type& AArticle, uint8_t AAction,                         \
                               ComPtr<IResultat>& AErreur) override;                                          \
        void ArticleVersStocke(const Type& AArticle, Type& AStocke, uint8_t AIndicateur, uint32_t ANumero,   \
                               ComPtr<IResultat>& AErreur) override;                                          \
    };

TLX_NET_RELATION_RESSOURCE(TNetRelationProfesseurPrevisionnel, TypeRelationProfesseurPrevisionnel)
TLX_NET_RELATION_RESSOURCE(TNetRelationInspecteurDiscipline, TypeRelationInspecteurDiscipline)
TLX_NET_RELATION_RESSOURCE(TNetRelationSalles, TypeRelationSalles)
TLX_NET_RELATION_RESSOURCE(TNetRelationAbsenceRessourceProf, TypeRelationAbsenceRessourceProf)
TLX_NET_RELATION_RESSOURCE(TNetRelationPersonnelRessource, TypeRelationPersonnelRessource)
#undef TLX_NET_RELATION_RESSOURCE

using TNetRelationInspecteurDisciplineVRTAvant12_0_0_Base =
    TNetXiBrvTypeAncien<TypeRelationInspecteurDiscipline, TypeNetRelationInspecteurDisciplineVRTAvant12_0_0>;
class TNetRelationInspecteurDisciplineVRTAvant12_0_0 : public TNetRelationInspecteurDisciplineVRTAvant12_0_0_Base {
    TLX_CLASS(TNetRelationInspecteurDisciplineVRTAvant12_0_0, TNetRelationInspecteurDisciplineVRTAvant12_0_0_Base)
public:
    using TNetRelationInspecteurDisciplineVRTAvant12_0_0_Base::TNetRelationInspecteurDisciplineVRTAvant12_0_0_Base;
    void StockeVersArticle(const TypeNetRelationInspecteurDisciplineVRTAvant12_0_0& AStocke,
                           TypeRelationInspecteurDiscipline& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

struct TInstanciateurRelationProfesseurPrevisionnel {
    static TNetXi* Instancier(TNetBase* ANetBase);
};
struct TInstanciateurRelationInspecteurDiscipline {
    static TNetXi* Instancier(TNetBase* ANetBase);
};
struct TInstanciateurRelationSalles {
    static TNetXi* Instancier(TNetBase* ANetBase);
};
struct TInstanciateurRelationAbsenceRessourceProf {
    static TNetXi* Instancier(TNetBase* ANetBase);
};
struct TInstanciateurRelationPersonnelRessource {
    static TNetXi* Instancier(TNetBase* ANetBase);
};
