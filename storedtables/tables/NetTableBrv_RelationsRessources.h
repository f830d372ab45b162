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
//     IdentRessource (the table of that kind); stored from 20, and a base read before 21 gives
//     every staff member every class once read (TConvertisseurAjoutRelations)
//   "RELATIONPROFMETAMATIERE"         Ident | IdentProfesseur | IdentMetaMatiere | IdentNiveau |
//     Moyennes, EcartsSup, EcartsInf, Coefficients u32
//   "RELATIONPROFESSEURETABLISSEMENTVS"  Ident | IdentProfesseur | IdentEtablissement (from 22)
//   "RELATIONASSOUPLISSEMENTMATIERERESSOURCE"  Ident | OrigineCreation u8 | Diagnostic u8 |
//     GenreRessource u8 | IdentRessource (the table of that kind) | IdentMatiere; this product
//     before 20 without the origin, which the empty relaxation (no diagnostic, the empty class
//     and subject) gets back. Every base holds the empty relaxation, found or made by the
//     manager of initial articles.
//
// Every reference is required.

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/marks/TableBrv_RelationProfMetaMatiere.h"
#include "tables/people/TableBrv_RelationIPRDiscipline.h"
#include "tables/people/TableBrv_RelationProfesseurEtablissementVS.h"
#include "tables/timetable/TableBrv_RelationAbsenceRessourceProf.h"
#include "tables/timetable/TableBrv_RelationAssouplissementMatiereRessource.h"
#include "tables/timetable/TableBrv_RelationPersonnelRessource.h"
#include "tables/timetable/TableBrv_RelationProfesseurPrevisionnel.h"
#include "tables/timetable/TableBrv_RelationSalles.h"

using TypeNetRelationProfesseurPrevisionnel = TypeRelationProfesseurPrevisionnel;
using TypeNetRelationInspecteurDiscipline = TypeRelationInspecteurDiscipline;
using TypeNetRelationInspecteurDisciplineVRTAvant12_0_0 = TypeRelationInspecteurDiscipline;
using TypeNetRelationSalles = TypeRelationSalles;
using TypeNetRelationAbsenceRessourceProf = TypeRelationAbsenceRessourceProf;
using TypeNetRelationPersonnelRessource = TypeRelationPersonnelRessource;
using TypeNetRelationProfMetaMatiere = TypeRelationProfMetaMatiere;
using TypeNetRelationProfesseurEtablissementVS = TypeRelationProfesseurEtablissementVS;
using TypeNetRelationAssouplissementMatiereRessource = TypeRelationAssouplissementMatiereRessource;

struct TypeNetRelationAssouplissementMatiereRessourceTlxAvantBrivel {
    uint32_t Ident;
    TypeDiagnostic Diagnostic;
    TypeGenreRessource GenreRessource;
    uint32_t IdentRessource;
    uint32_t IdentMatiere;
};
TLX_RECORD(TypeNetRelationAssouplissementMatiereRessourceTlxAvantBrivel, Ident, Diagnostic, GenreRessource,
           IdentRessource, IdentMatiere)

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
TLX_NET_RELATION_RESSOURCE(TNetRelationProfMetaMatiere, TypeRelationProfMetaMatiere)
TLX_NET_RELATION_RESSOURCE(TNetRelationProfesseurEtablissementVS, TypeRelationProfesseurEtablissementVS)
TLX_NET_RELATION_RESSOURCE(TNetRelationAssouplissementMatiereRessource, TypeRelationAssouplissementMatiereRessource)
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
// Bases before 21 kept no staff links, or not all of them: once such a base is read, every
// staff member, in ascending order, follows every class but the empty one, through the staff
// links' service when the base has it. A class the service refuses for one member costs only that
// link; anything else that fails ends the conversion, the members after it getting no links.
class TConvertisseurAjoutRelations : public TObjetInterfacable, public virtual IConvertisseurPostLecture {
    TLX_CLASS(TConvertisseurAjoutRelations, TObjetInterfacable)
    TLX_INTERFACES(IConvertisseurPostLecture)
public:
    static constexpr const char16_t* Nom = u"RelationPersonnelRessourceAvant20";
    explicit TConvertisseurAjoutRelations(TBaseXi* ABaseXi) : TObjetInterfacable(false), FBaseXi(ABaseXi) {}
    void TraiterPostLecture(ComPtr<IResultat>& AResultat) override;

private:
    TBaseXi* FBaseXi;
};

// Registers "RelationPersonnelRessourceAvant20" for a base before 21, whatever the table.
struct TInstanciateurRelationPersonnelRessource {
    static TNetXi* Instancier(TNetBase* ANetBase);
};

using TNetRelationAssouplissementMatiereRessourceTlxAvantBrivel_Base =
    TNetXiBrvTypeAncien<TypeRelationAssouplissementMatiereRessource,
                        TypeNetRelationAssouplissementMatiereRessourceTlxAvantBrivel>;
class TNetRelationAssouplissementMatiereRessourceTlxAvantBrivel
    : public TNetRelationAssouplissementMatiereRessourceTlxAvantBrivel_Base {
    TLX_CLASS(TNetRelationAssouplissementMatiereRessourceTlxAvantBrivel,
              TNetRelationAssouplissementMatiereRessourceTlxAvantBrivel_Base)
public:
    using TNetRelationAssouplissementMatiereRessourceTlxAvantBrivel_Base::
        TNetRelationAssouplissementMatiereRessourceTlxAvantBrivel_Base;
    void StockeVersArticle(const TypeNetRelationAssouplissementMatiereRessourceTlxAvantBrivel& AStocke,
                           TypeRelationAssouplissementMatiereRessource& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

// The empty relaxation, found or (unless only looking) made, registered in its table.
class TGestionnaireArticlesInitiauxRelationAssouplissementMatiereRessource : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxRelationAssouplissementMatiereRessource, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void Preparer(bool ARechercheSeule) override;
};

struct TInstanciateurRelationProfMetaMatiere {
    static TNetXi* Instancier(TNetBase* ANetBase);
};
struct TInstanciateurRelationProfesseurEtablissementVS {
    static TNetXi* Instancier(TNetBase* ANetBase);
};
struct TInstanciateurRelationAssouplissementMatiereRessource {
    static TNetXi* Instancier(TNetBase* ANetBase);
};
