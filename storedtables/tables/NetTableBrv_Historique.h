#pragma once
// The stored history of past years: the past pupils ("ELEVEHISTORIQUE": Ident | Nom | Prenom |
// DateDeNaissance | NumeroNational, the row itself) and the history entries ("HISTORIQUE").
//
//   TypeNetHistorique: Ident | IdentHistoriquePere (an ident, kept as it is) | EstPere | Annee |
//     IdentEleve | GenreEleveHistorique | IdentMatiere | IdentMetaMatiere |
//     GenreProfesseurHistorique | IdentProfesseur | IdentEtablissement | GenreClasseHistorique |
//     IdentClasse | IdentNiveau | Occurrence | MoyenneEleve, MoyenneClasse u16
//   The pupil, teacher and class are read against the table their genre names (the genre
//   first). The marks product's layouts: before 20 the same fields, the pupil translated
//   through the pupils' separator; before 12 without genres, the pupil, teacher and class
//   translated through their separators, the establishment through the establishments'
//   translator.

#include "storedtables/pattern/NetXiBrv.h"
#include "tables/history/TableBrv_Historique.h"
#include "tables/history/TableBrv_ListesHistoriques.h"

using TypeNetEleveHistorique = TypeEleveHistorique;

using TNetEleveHistorique_Base = TNetXiBrvType<TypeEleveHistorique, TypeNetEleveHistorique>;
class TNetEleveHistorique : public TNetEleveHistorique_Base {
    TLX_CLASS(TNetEleveHistorique, TNetEleveHistorique_Base)
public:
    using TNetEleveHistorique_Base::TNetEleveHistorique_Base;
    void StockeVersArticle(const TypeNetEleveHistorique& AStocke, TypeEleveHistorique& AArticle, uint8_t,
                           ComPtr<IResultat>&) override {
        AArticle = AStocke;
    }
    void ArticleVersStocke(const TypeEleveHistorique& AArticle, TypeNetEleveHistorique& AStocke, uint8_t, uint32_t,
                           ComPtr<IResultat>&) override {
        AStocke = AArticle;
    }
};

class TInstanciateurEleveHistorique {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

struct TypeNetHistorique {
    uint32_t Ident;
    uint32_t IdentHistoriquePere;
    bool EstPere;
    uint32_t Annee;
    uint32_t IdentEleve;
    TypeGenreEleveHistorique GenreEleveHistorique;
    uint32_t IdentMatiere;
    uint32_t IdentMetaMatiere;
    TypeGenreProfesseurHistorique GenreProfesseurHistorique;
    uint32_t IdentProfesseur;
    uint32_t IdentEtablissement;
    TypeGenreClasseHistorique GenreClasseHistorique;
    uint32_t IdentClasse;
    uint32_t IdentNiveau;
    uint32_t Occurrence;
    uint16_t MoyenneEleve;
    uint16_t MoyenneClasse;
};
TLX_RECORD(TypeNetHistorique, Ident, IdentHistoriquePere, EstPere, Annee, IdentEleve, GenreEleveHistorique,
           IdentMatiere, IdentMetaMatiere, GenreProfesseurHistorique, IdentProfesseur, IdentEtablissement,
           GenreClasseHistorique, IdentClasse, IdentNiveau, Occurrence, MoyenneEleve, MoyenneClasse)

using TypeNetHistoriqueVRTAvantBrivel = TypeNetHistorique;

struct TypeNetHistoriqueVRTAvant12_0_0 {
    uint32_t Ident;
    uint32_t IdentHistoriquePere;
    bool EstPere;
    uint32_t Annee;
    uint32_t IdentEleve;
    uint32_t IdentMatiere;
    uint32_t IdentMetaMatiere;
    uint32_t IdentProfesseur;
    uint32_t IdentEtablissement;
    uint32_t IdentClasse;
    uint32_t IdentNiveau;
    uint32_t Occurrence;
    uint16_t MoyenneEleve;
    uint16_t MoyenneClasse;
};
TLX_RECORD(TypeNetHistoriqueVRTAvant12_0_0, Ident, IdentHistoriquePere, EstPere, Annee, IdentEleve, IdentMatiere,
           IdentMetaMatiere, IdentProfesseur, IdentEtablissement, IdentClasse, IdentNiveau, Occurrence,
           MoyenneEleve, MoyenneClasse)

using TNetHistorique_Base = TNetXiBrvType<TypeHistorique, TypeNetHistorique>;
class TNetHistorique : public TNetHistorique_Base {
    TLX_CLASS(TNetHistorique, TNetHistorique_Base)
public:
    using TNetHistorique_Base::TNetHistorique_Base;
    void StockeVersArticle(const TypeNetHistorique& AStocke, TypeHistorique& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeHistorique& AArticle, TypeNetHistorique& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

// The same fields as the current layout; its pupils are translated.
using TNetHistoriqueVRTAvantBrivel_Base = TNetXiBrvTypeAncien<TypeHistorique, TypeNetHistoriqueVRTAvantBrivel>;
class TNetHistoriqueVRTAvantBrivel : public TNetHistoriqueVRTAvantBrivel_Base {
    TLX_CLASS(TNetHistoriqueVRTAvantBrivel, TNetHistoriqueVRTAvantBrivel_Base)
public:
    using TNetHistoriqueVRTAvantBrivel_Base::TNetHistoriqueVRTAvantBrivel_Base;
    void StockeVersArticle(const TypeNetHistoriqueVRTAvantBrivel& AStocke, TypeHistorique& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

using TNetHistoriqueVRTAvant12_0_0_Base = TNetXiBrvTypeAncien<TypeHistorique, TypeNetHistoriqueVRTAvant12_0_0>;
class TNetHistoriqueVRTAvant12_0_0 : public TNetHistoriqueVRTAvant12_0_0_Base {
    TLX_CLASS(TNetHistoriqueVRTAvant12_0_0, TNetHistoriqueVRTAvant12_0_0_Base)
public:
    using TNetHistoriqueVRTAvant12_0_0_Base::TNetHistoriqueVRTAvant12_0_0_Base;
    void StockeVersArticle(const TypeNetHistoriqueVRTAvant12_0_0& AStocke, TypeHistorique& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurHistorique {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
