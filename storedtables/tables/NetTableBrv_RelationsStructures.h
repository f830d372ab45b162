#pragma once
// The stored links of the structures, stored from 20.0.0.0 in bases of the family's common
// format and of the marks product, always in the others:
//
//   "RELATIONPARTIESDECLASSE"  Ident | IdentPartie1 | IdentPartie2 | Obligatoire bool |
//                                CreationManuelle bool (class parts)
//   "RELATIONGROUPECOMPOSANTE" Ident | IdentGroupe | IdentComposante | GenreComposante enum
//                                (a class, or a class part for every other kind)
//   "RELATIONCLASSEPREVMEF"    Ident | IdentClassePrev | IdentMef | Effectif u32

#include "storedtables/pattern/NetXiBrv.h"
#include "tables/timetable/TableBrv_RelationClassePrevMEF.h"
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
class TInstanciateurRelationClassePrevMEF {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
