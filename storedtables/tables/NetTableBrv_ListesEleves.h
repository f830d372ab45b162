#pragma once
// The stored lists a pupil's record refers to, none of which refers to another table:
//
//   "REGIMEELEVE"   TypeNetRegimeEleve (the row): Ident | LibelleCourt | LibelleLong |
//                     GenreRegime set (1 byte) | Internat bool | CodeSconet
//                   TypeNetRegimeEleveVRTAvant12_0_0: Ident | LibelleLong sc50 | GenreRegime |
//                     Internat | CodeSconet sc2
//                   TypeNetRegimeTlxAvant1600: Ident | LibelleLong sc40 | LibelleCourt sc10 |
//                     CodeGEP sc2 (the meals follow from the long label)
//   "REGIMESORTIE"  Ident | Code | Description; before 20: sc3, sc255
//   "STATUTELEVE", "PROVENANCE", "MOTIFDESORTIE"
//                   Ident | LibelleLong | LibelleCourt | CodeSconet; before 20: sc40, sc10 and
//                     sc2 (sc1 for the origins)
//   "CONTRAT"       Ident | Code | CodeGestion | LabelCourt | LabelLong; before 20: sc1, sc2,
//                     sc10, sc40
//   "COMPAGNIEASSURANCE", "MUTUELLE" Ident | Nom; "RAISONNONCOTISATIONMUTUELLE" Ident | Libelle
//
// (scN: a short string of N characters.) A new base holds the three boarding regimes, and the
// exit regime and contract of empty code that are their tables' default rows.

#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/references/TableBrv_CompagnieAssurance.h"
#include "tables/references/TableBrv_Contrat.h"
#include "tables/references/TableBrv_MotifDeSortie.h"
#include "tables/references/TableBrv_Mutuelle.h"
#include "tables/references/TableBrv_Provenance.h"
#include "tables/references/TableBrv_RaisonNonCotisationMutuelle.h"
#include "tables/references/TableBrv_RegimeEleve.h"
#include "tables/references/TableBrv_RegimeSortie.h"
#include "tables/references/TableBrv_StatutEleve.h"

using TypeNetRegimeEleve = TypeRegimeEleve;
using TypeNetRegimeSortie = TypeRegimeSortie;
using TypeNetStatutEleve = TypeStatutEleve;
using TypeNetProvenance = TypeProvenance;
using TypeNetMotifDeSortie = TypeMotifDeSortie;
using TypeNetContrat = TypeContrat;
using TypeNetCompagnieAssurance = TypeCompagnieAssurance;
using TypeNetMutuelle = TypeMutuelle;
using TypeNetRaisonNonCotisationMutuelle = TypeRaisonNonCotisationMutuelle;

struct TypeNetRegimeEleveVRTAvant12_0_0 {
    uint32_t Ident;
    TypeChaineCourte50 LibelleLong;
    TypeRepasEleve GenreRegime;
    bool Internat;
    TypeChaineCourte2 CodeSconet;
};
TLX_RECORD(TypeNetRegimeEleveVRTAvant12_0_0, Ident, LibelleLong, GenreRegime, Internat, CodeSconet)

struct TypeNetRegimeTlxAvant1600 {
    uint32_t Ident;
    TypeChaineCourte40 LibelleLong;
    TypeChaineCourte10 LibelleCourt;
    TypeChaineCourte2 CodeGEP;
};
TLX_RECORD(TypeNetRegimeTlxAvant1600, Ident, LibelleLong, LibelleCourt, CodeGEP)

struct TypeNetRegimeSortieBrvAvant2000 {
    uint32_t Ident;
    TypeChaineCourte3 Code;
    TypeChaineCourte255 Description;
};
TLX_RECORD(TypeNetRegimeSortieBrvAvant2000, Ident, Code, Description)

struct TypeNetStatutEleveBrvAvant20_0_0 {
    uint32_t Ident;
    TypeChaineCourte40 LibelleLong;
    TypeChaineCourte10 LibelleCourt;
    TypeChaineCourte2 CodeSconet;
};
TLX_RECORD(TypeNetStatutEleveBrvAvant20_0_0, Ident, LibelleLong, LibelleCourt, CodeSconet)

struct TypeNetProvenanceBrvAvant2000 {
    uint32_t Ident;
    TypeChaineCourte40 LibelleLong;
    TypeChaineCourte10 LibelleCourt;
    TypeChaineCourte1 CodeSconet;
};
TLX_RECORD(TypeNetProvenanceBrvAvant2000, Ident, LibelleLong, LibelleCourt, CodeSconet)

struct TypeNetMotifDeSortieBrvAvant20_0_0 {
    uint32_t Ident;
    TypeChaineCourte40 LibelleLong;
    TypeChaineCourte10 LibelleCourt;
    TypeChaineCourte2 CodeSconet;
};
TLX_RECORD(TypeNetMotifDeSortieBrvAvant20_0_0, Ident, LibelleLong, LibelleCourt, CodeSconet)

struct TypeNetContratBrvAvant2000 {
    uint32_t Ident;
    TypeChaineCourte1 Code;
    TypeChaineCourte2 CodeGestion;
    TypeChaineCourte10 LabelCourt;
    TypeChaineCourte40 LabelLong;
};
TLX_RECORD(TypeNetContratBrvAvant2000, Ident, Code, CodeGestion, LabelCourt, LabelLong)

// A list stored as its row: copied both ways.
template <class TypeX>
class TNetListeEleveCopie : public TNetXiBrvType<TypeX, TypeX> {
public:
    using TNetXiBrvType<TypeX, TypeX>::TNetXiBrvType;
    void StockeVersArticle(const TypeX& AStocke, TypeX& AArticle, uint8_t, ComPtr<IResultat>&) override {
        AArticle = AStocke;
    }
    void ArticleVersStocke(const TypeX& AArticle, TypeX& AStocke, uint8_t, uint32_t, ComPtr<IResultat>&) override {
        AStocke = AArticle;
    }
};

#define TLX_NET_LISTE_ELEVE(X)                                                                                \
    class TNet##X : public TNetListeEleveCopie<Type##X> {                                                     \
        TLX_CLASS(TNet##X, TNetListeEleveCopie<Type##X>)                                                      \
    public:                                                                                                   \
        using TNetListeEleveCopie<Type##X>::TNetListeEleveCopie;                                              \
    };
TLX_NET_LISTE_ELEVE(RegimeEleve)
TLX_NET_LISTE_ELEVE(RegimeSortie)
TLX_NET_LISTE_ELEVE(StatutEleve)
TLX_NET_LISTE_ELEVE(Provenance)
TLX_NET_LISTE_ELEVE(MotifDeSortie)
TLX_NET_LISTE_ELEVE(Contrat)
TLX_NET_LISTE_ELEVE(CompagnieAssurance)
TLX_NET_LISTE_ELEVE(Mutuelle)
TLX_NET_LISTE_ELEVE(RaisonNonCotisationMutuelle)
#undef TLX_NET_LISTE_ELEVE

#define TLX_NET_LISTE_ELEVE_ANCIENNE(C, TypeX, TypeAncien)                                                    \
    using C##_Base = TNetXiBrvTypeAncien<TypeX, TypeAncien>;                                                  \
    class C : public C##_Base {                                                                               \
        TLX_CLASS(C, C##_Base)                                                                                \
    public:                                                                                                   \
        using C##_Base::C##_Base;                                                                             \
        void StockeVersArticle(const TypeAncien& AStocke, TypeX& AArticle, uint8_t AAction,                   \
                               ComPtr<IResultat>& AErreur) override;                                          \
    };
TLX_NET_LISTE_ELEVE_ANCIENNE(TNetRegimeEleveVRTAvant12_0_0, TypeRegimeEleve, TypeNetRegimeEleveVRTAvant12_0_0)
// The meals of a regime follow from its long label: "INTERNE" both meals and boarding,
// "DEMI-PENSIONNAIRE" lunch (case ignored, nothing trimmed).
TLX_NET_LISTE_ELEVE_ANCIENNE(TNetRegimeTlxAvant1600, TypeRegimeEleve, TypeNetRegimeTlxAvant1600)
TLX_NET_LISTE_ELEVE_ANCIENNE(TNetRegimeSortieBrvAvant2000, TypeRegimeSortie, TypeNetRegimeSortieBrvAvant2000)
TLX_NET_LISTE_ELEVE_ANCIENNE(TNetStatutEleveBrvAvant20_0_0, TypeStatutEleve, TypeNetStatutEleveBrvAvant20_0_0)
TLX_NET_LISTE_ELEVE_ANCIENNE(TNetProvenanceBrvAvant2000, TypeProvenance, TypeNetProvenanceBrvAvant2000)
TLX_NET_LISTE_ELEVE_ANCIENNE(TNetMotifDeSortieBrvAvant20_0_0, TypeMotifDeSortie, TypeNetMotifDeSortieBrvAvant20_0_0)
TLX_NET_LISTE_ELEVE_ANCIENNE(TNetContratBrvAvant2000, TypeContrat, TypeNetContratBrvAvant2000)
#undef TLX_NET_LISTE_ELEVE_ANCIENNE

// The three boarding regimes, made only in a table that was empty before the managers ran;
// each refusal stays with its row.
class TGestionnaireArticlesInitiauxRegimeEleve : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxRegimeEleve, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void CreerSiVide(uint32_t ANombreArticlesAvant) override;
};

// The exit regime of empty code, found or (unless only looking) made: the table's default row.
class TGestionnaireArticlesInitiauxRegimeSortie : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxRegimeSortie, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void Preparer(bool ARechercheSeule) override;
};

// The contract of empty code, found or (unless only looking) made: the table's default row.
class TGestionnaireArticlesInitiauxContrat : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxContrat, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void Preparer(bool ARechercheSeule) override;
};

#define TLX_INSTANCIATEUR_LISTE_ELEVE(X)                                                                      \
    class TInstanciateur##X {                                                                                 \
    public:                                                                                                   \
        static TNetXi* Instancier(TNetBase* ANetBase);                                                        \
    };
TLX_INSTANCIATEUR_LISTE_ELEVE(RegimeEleve)
TLX_INSTANCIATEUR_LISTE_ELEVE(RegimeSortie)
TLX_INSTANCIATEUR_LISTE_ELEVE(StatutEleve)
TLX_INSTANCIATEUR_LISTE_ELEVE(Provenance)
TLX_INSTANCIATEUR_LISTE_ELEVE(MotifDeSortie)
TLX_INSTANCIATEUR_LISTE_ELEVE(Contrat)
TLX_INSTANCIATEUR_LISTE_ELEVE(CompagnieAssurance)
TLX_INSTANCIATEUR_LISTE_ELEVE(Mutuelle)
TLX_INSTANCIATEUR_LISTE_ELEVE(RaisonNonCotisationMutuelle)
#undef TLX_INSTANCIATEUR_LISTE_ELEVE
