#pragma once
// The stored links that attach teachers to what they teach and to each other; every reference is
// required, every other field copied:
//
//   "RELATIONPROFMATIERE"             Ident | IdentProf | IdentMatiere u32 | MatierePrincipale,
//                                     CreationManuelle bool (14 bytes)
//   "RELATIONPROFNIVEAU"              Ident | IdentProf | IdentNiveau u32 | Ordre, NombreMaxClasses
//                                     u32 (the signed values bit for bit) | CreationManuelle bool;
//                                     the counted classes and the level's duration are not kept
//   "RELATIONPROFPOLEDISCIPLINAIRE"   Ident | IdentProf | IdentPole u32
//   "RELATIONPROFSINCOMPATIBLES"      Ident | IdentProf1 | IdentProf2 u32
//   "RELATIONPROFAHE"                 Ident | IdentAHE | IdentProfesseur u32 | DureeAHE f64 (hours)
//   "RELATIONPROFESSEURPROFESSEURGEP" Ident | IdentProfesseur | IdentProfesseurGEP u32 |
//                                     NumeroIndividuGEP string; the timetabling product before 20
//                                     holds the number in a short string of 10 (34 bytes)
//   "RELATIONREMPLACANTMATIERE"       Ident | IdentRemplacant | IdentMatiere u32

#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/people/TableBrv_RelationProfAHE.h"
#include "tables/people/TableBrv_RelationProfMatiere.h"
#include "tables/people/TableBrv_RelationProfNiveau.h"
#include "tables/people/TableBrv_RelationProfPoleDisciplinaire.h"
#include "tables/people/TableBrv_RelationProfesseurProfesseurGEP.h"
#include "tables/people/TableBrv_RelationProfsIncompatibles.h"
#include "tables/people/TableBrv_RelationRemplacantMatiere.h"

struct TypeNetRelationProfMatiere {
    uint32_t Ident;
    uint32_t IdentProf;
    uint32_t IdentMatiere;
    bool MatierePrincipale;
    bool CreationManuelle;
};
TLX_RECORD(TypeNetRelationProfMatiere, Ident, IdentProf, IdentMatiere, MatierePrincipale, CreationManuelle)

struct TypeNetRelationProfNiveau {
    uint32_t Ident;
    uint32_t IdentProf;
    uint32_t IdentNiveau;
    uint32_t Ordre;
    uint32_t NombreMaxClasses;
    bool CreationManuelle;
};
TLX_RECORD(TypeNetRelationProfNiveau, Ident, IdentProf, IdentNiveau, Ordre, NombreMaxClasses, CreationManuelle)

struct TypeNetRelationProfPoleDisciplinaire {
    uint32_t Ident;
    uint32_t IdentProf;
    uint32_t IdentPole;
};
TLX_RECORD(TypeNetRelationProfPoleDisciplinaire, Ident, IdentProf, IdentPole)

struct TypeNetRelationProfsIncompatibles {
    uint32_t Ident;
    uint32_t IdentProf1;
    uint32_t IdentProf2;
};
TLX_RECORD(TypeNetRelationProfsIncompatibles, Ident, IdentProf1, IdentProf2)

struct TypeNetRelationProfAHE {
    uint32_t Ident;
    uint32_t IdentAHE;
    uint32_t IdentProfesseur;
    TypeDuree DureeAHE;
};
TLX_RECORD(TypeNetRelationProfAHE, Ident, IdentAHE, IdentProfesseur, DureeAHE)

struct TypeNetRelationProfesseurProfesseurGEP {
    uint32_t Ident;
    uint32_t IdentProfesseur;
    uint32_t IdentProfesseurGEP;
    String NumeroIndividuGEP;
};
TLX_RECORD(TypeNetRelationProfesseurProfesseurGEP, Ident, IdentProfesseur, IdentProfesseurGEP, NumeroIndividuGEP)

struct TypeNetRelationProfesseurProfesseurGEPTlxAvantBrivel {
    uint32_t Ident;
    uint32_t IdentProfesseur;
    uint32_t IdentProfesseurGEP;
    TypeChaineCourte10 NumeroIndividuGEP;
};
TLX_RECORD(TypeNetRelationProfesseurProfesseurGEPTlxAvantBrivel, Ident, IdentProfesseur, IdentProfesseurGEP,
           NumeroIndividuGEP)

struct TypeNetRelationRemplacantMatiere {
    uint32_t Ident;
    uint32_t IdentRemplacant;
    uint32_t IdentMatiere;
};
TLX_RECORD(TypeNetRelationRemplacantMatiere, Ident, IdentRemplacant, IdentMatiere)

#define TLX_NET_RELATION_PROFESSEUR(Nom)                                                                      \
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

TLX_NET_RELATION_PROFESSEUR(RelationProfMatiere)
TLX_NET_RELATION_PROFESSEUR(RelationProfNiveau)
TLX_NET_RELATION_PROFESSEUR(RelationProfPoleDisciplinaire)
TLX_NET_RELATION_PROFESSEUR(RelationProfsIncompatibles)
TLX_NET_RELATION_PROFESSEUR(RelationProfAHE)
TLX_NET_RELATION_PROFESSEUR(RelationProfesseurProfesseurGEP)
TLX_NET_RELATION_PROFESSEUR(RelationRemplacantMatiere)
#undef TLX_NET_RELATION_PROFESSEUR

using TNetRelationProfesseurProfesseurGEPTlxAvantBrivel_Base =
    TNetXiBrvTypeAncien<TypeRelationProfesseurProfesseurGEP, TypeNetRelationProfesseurProfesseurGEPTlxAvantBrivel>;
class TNetRelationProfesseurProfesseurGEPTlxAvantBrivel : public TNetRelationProfesseurProfesseurGEPTlxAvantBrivel_Base {
    TLX_CLASS(TNetRelationProfesseurProfesseurGEPTlxAvantBrivel, TNetRelationProfesseurProfesseurGEPTlxAvantBrivel_Base)
public:
    using TNetRelationProfesseurProfesseurGEPTlxAvantBrivel_Base::TNetRelationProfesseurProfesseurGEPTlxAvantBrivel_Base;
    void StockeVersArticle(const TypeNetRelationProfesseurProfesseurGEPTlxAvantBrivel& AStocke,
                           TypeRelationProfesseurProfesseurGEP& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};
