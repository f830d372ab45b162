#pragma once
// The stored sub-items at school levels and who assesses them, from the version 22 on for the
// first, 21 for the others, whatever the product:
//
//   "RELATIONSOUSITEMNIVEAU"            Ident, IdentNiveau, IdentSousItem u32 (both required; the
//                                       sub-item is a row of the competences)
//   "RELATIONSOUSITEMNIVEAUPERSONNEL"   Ident, IdentPersonnel, IdentRelationSousItemNiveau
//                                       (required), IdentClasse u32
//   "RELATIONSOUSITEMNIVEAUPROFESSEUR"  Ident, IdentProfesseur, IdentRelationSousItemNiveau
//                                       (required), IdentClasse u32

#include "storedtables/pattern/NetXiBrv.h"
#include "tables/competences/TableBrv_RelationSousItemNiveau.h"
#include "tables/competences/TableBrv_RelationSousItemNiveauPersonnel.h"
#include "tables/competences/TableBrv_RelationSousItemNiveauProfesseur.h"

struct TypeNetRelationSousItemNiveau {
    uint32_t Ident;
    uint32_t IdentNiveau;
    uint32_t IdentSousItem;
};
TLX_RECORD(TypeNetRelationSousItemNiveau, Ident, IdentNiveau, IdentSousItem)

struct TypeNetRelationSousItemNiveauPersonnel {
    uint32_t Ident;
    uint32_t IdentPersonnel;
    uint32_t IdentRelationSousItemNiveau;
    uint32_t IdentClasse;
};
TLX_RECORD(TypeNetRelationSousItemNiveauPersonnel, Ident, IdentPersonnel, IdentRelationSousItemNiveau, IdentClasse)

struct TypeNetRelationSousItemNiveauProfesseur {
    uint32_t Ident;
    uint32_t IdentProfesseur;
    uint32_t IdentRelationSousItemNiveau;
    uint32_t IdentClasse;
};
TLX_RECORD(TypeNetRelationSousItemNiveauProfesseur, Ident, IdentProfesseur, IdentRelationSousItemNiveau, IdentClasse)

#define TLX_NET_RELATION_SOUSITEM(Nom)                                                                        \
    using TNet##Nom##_Base = TNetXiBrvType<Type##Nom, TypeNet##Nom>;                                         \
    class TNet##Nom : public TNet##Nom##_Base {                                                               \
        TLX_CLASS(TNet##Nom, TNet##Nom##_Base)                                                                \
    public:                                                                                                   \
        using TNet##Nom##_Base::TNet##Nom##_Base;                                                             \
        void StockeVersArticle(const TypeNet##Nom& AStocke, Type##Nom& AArticle, uint8_t AAction,             \
                               ComPtr<IResultat>& AErreur) override;                                          \
        void ArticleVersStocke(const Type##Nom& AArticle, TypeNet##Nom& AStocke, uint8_t AIndicateur,         \
                               uint32_t ANumero, ComPtr<IResultat>& AErreur) override;                        \
    };                                                                                                        \
    struct TInstanciateur##Nom {                                                                              \
        static TNetXi* Instancier(TNetBase* ANetBase);                                                        \
    };

TLX_NET_RELATION_SOUSITEM(RelationSousItemNiveau)
TLX_NET_RELATION_SOUSITEM(RelationSousItemNiveauPersonnel)
TLX_NET_RELATION_SOUSITEM(RelationSousItemNiveauProfesseur)
#undef TLX_NET_RELATION_SOUSITEM
