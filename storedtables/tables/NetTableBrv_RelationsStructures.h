#pragma once
// The stored links of the structures, stored from 20.0.0.0 in bases of the family's common
// format and of the marks product, always in the others:
//
//   "RELATIONPARTIESDECLASSE"  Ident | IdentPartie1 | IdentPartie2 | Obligatoire bool |
//                                CreationManuelle bool (class parts)
//   "RELATIONGROUPECOMPOSANTE" Ident | IdentGroupe | IdentComposante | GenreComposante enum
//                                (a class, or a class part for every other kind)
//   "RELATIONCLASSEPREVMEF"    Ident | IdentClassePrev | IdentMef | Effectif u32
//   "RELATIONCLASSEMATIERE"    Ident | IdentClasse | IdentMatiere | Poids u32
//   "RELATIONSERVICESPREVISIONNELS"  Ident | IdentServicePere | IdentServiceFils (forecast
//                                services; each link read, from the file or the journal, gives
//                                the child its father, and makes it a father when it has
//                                children or its father groups others)
//   "RELATIONSERVICEPREVISIONNELMATIEREMEF"  Ident | IdentServicePrev | IdentRelationMatiereMEF
//   "RELATIONSTRUCTURESERVICECLASSEPREV"     Ident | IdentStructure | IdentService
//   "RELATIONSTRUCTUREMATIEREMEF"            Ident | IdentStructure | IdentRelationMatiereMef

#include "storedtables/pattern/NetXiBrv.h"
#include "tables/marks/TableBrv_RelationClasseMatiere.h"
#include "tables/timetable/TableBrv_RelationClassePrevMEF.h"
#include "tables/timetable/TableBrv_RelationServicePrevisionnelMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationServicesPrevisionnels.h"
#include "tables/timetable/TableBrv_RelationStructureMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationStructureServiceClassePrev.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_RelationPartiesDeClasse.h"

struct TypeNetRelationPartiesDeClasse {
    uint32_t Ident;
    uint32_t IdentPartie1;
    uint32_t IdentPartie2;
    bool Obligatoire;
    bool CreationManuelle;
};
TLX_RECORD(TypeNetRelationPartiesDeClasse, Ident, IdentPartie1, IdentPartie2, Obligatoire, CreationManuelle)

struct TypeNetRelationGroupeComposante {
    uint32_t Ident;
    uint32_t IdentGroupe;
    uint32_t IdentComposante;
    TypeGenreRessource GenreComposante;
};
TLX_RECORD(TypeNetRelationGroupeComposante, Ident, IdentGroupe, IdentComposante, GenreComposante)

struct TypeNetRelationClassePrevMef {
    uint32_t Ident;
    uint32_t IdentClassePrev;
    uint32_t IdentMef;
    uint32_t Effectif;
};
TLX_RECORD(TypeNetRelationClassePrevMef, Ident, IdentClassePrev, IdentMef, Effectif)

using TNetRelationPartiesDeClasse_Base = TNetXiBrvType<TypeRelationPartiesDeClasse, TypeNetRelationPartiesDeClasse>;
using TNetRelationGroupeComposante_Base =
    TNetXiBrvType<TypeRelationGroupeComposante, TypeNetRelationGroupeComposante>;
using TNetRelationClassePrevMef_Base = TNetXiBrvType<TypeRelationClassePrevMEF, TypeNetRelationClassePrevMef>;

class TNetRelationPartiesDeClasse : public TNetRelationPartiesDeClasse_Base {
    TLX_CLASS(TNetRelationPartiesDeClasse, TNetRelationPartiesDeClasse_Base)
public:
    using TNetRelationPartiesDeClasse_Base::TNetRelationPartiesDeClasse_Base;
    void StockeVersArticle(const TypeNetRelationPartiesDeClasse& AStocke, TypeRelationPartiesDeClasse& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeRelationPartiesDeClasse& AArticle, TypeNetRelationPartiesDeClasse& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetRelationGroupeComposante : public TNetRelationGroupeComposante_Base {
    TLX_CLASS(TNetRelationGroupeComposante, TNetRelationGroupeComposante_Base)
public:
    using TNetRelationGroupeComposante_Base::TNetRelationGroupeComposante_Base;
    void StockeVersArticle(const TypeNetRelationGroupeComposante& AStocke, TypeRelationGroupeComposante& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeRelationGroupeComposante& AArticle, TypeNetRelationGroupeComposante& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetRelationClassePrevMef : public TNetRelationClassePrevMef_Base {
    TLX_CLASS(TNetRelationClassePrevMef, TNetRelationClassePrevMef_Base)
public:
    using TNetRelationClassePrevMef_Base::TNetRelationClassePrevMef_Base;
    void StockeVersArticle(const TypeNetRelationClassePrevMef& AStocke, TypeRelationClassePrevMEF& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeRelationClassePrevMEF& AArticle, TypeNetRelationClassePrevMef& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurRelationPartiesDeClasse {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
class TInstanciateurRelationGroupeComposante {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
class TInstanciateurRelationClassePrevMef {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// The plain links whose stored record has the row's fields, references as idents.
#define TLX_NET_RELATION_STRUCTURE(Classe, Type)                                                              \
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

using TypeNetRelationClasseMatiere = TypeRelationClasseMatiere;
using TypeNetRelationServicesPrevisionnels = TypeRelationServicesPrevisionnels;
using TypeNetRelationServicePrevisionnelMatiereMEF = TypeRelationServicePrevisionnelMatiereMEF;
using TypeNetRelationStructureServiceClassePrev = TypeRelationStructureServiceClassePrev;
using TypeNetRelationStructureMatiereMEF = TypeRelationStructureMatiereMEF;

TLX_NET_RELATION_STRUCTURE(TNetRelationClasseMatiere, TypeRelationClasseMatiere)
TLX_NET_RELATION_STRUCTURE(TNetRelationServicePrevisionnelMatiereMEF, TypeRelationServicePrevisionnelMatiereMEF)
TLX_NET_RELATION_STRUCTURE(TNetRelationStructureServiceClassePrev, TypeRelationStructureServiceClassePrev)
TLX_NET_RELATION_STRUCTURE(TNetRelationStructureMatiereMEF, TypeRelationStructureMatiereMEF)
#undef TLX_NET_RELATION_STRUCTURE

// The father-child links of forecast services: the child learns its father after each link read
// (live changes do not repeat it).
using TNetRelationServicesPrevisionnels_Base =
    TNetXiBrvType<TypeRelationServicesPrevisionnels, TypeNetRelationServicesPrevisionnels>;
class TNetRelationServicesPrevisionnels : public TNetRelationServicesPrevisionnels_Base {
    TLX_CLASS(TNetRelationServicesPrevisionnels, TNetRelationServicesPrevisionnels_Base)
public:
    using TNetRelationServicesPrevisionnels_Base::TNetRelationServicesPrevisionnels_Base;
    void StockeVersArticle(const TypeNetRelationServicesPrevisionnels& AStocke,
                           TypeRelationServicesPrevisionnels& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeRelationServicesPrevisionnels& AArticle,
                           TypeNetRelationServicesPrevisionnels& AStocke, uint8_t AIndicateur, uint32_t ANumero,
                           ComPtr<IResultat>& AErreur) override;
    void ApresLectureArticle(const void* AStocke, uint32_t ANumero, ComPtr<IResultat>& AResultat,
                             void* AMemoire) override;
};

class TInstanciateurRelationClasseMatiere {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
class TInstanciateurRelationServicesPrevisionnels {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
class TInstanciateurRelationServicePrevisionnelMatiereMEF {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
class TInstanciateurRelationStructureServiceClassePrev {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
class TInstanciateurRelationStructureMatiereMEF {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
