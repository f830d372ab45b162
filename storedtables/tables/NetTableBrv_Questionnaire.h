#pragma once
// The stored questionnaires, the web spaces' statistics and what uses and answers a
// questionnaire.
//
// QUESTIONNAIRE   Ident | Libelle | GenreProprietaire u8 | IdentProprietaire (teacher or staff
//                 by kind, required; a kind above 1 names nobody: "ProprietaireQuestionnaire
//                 inexistant") | IdentFichierExterne (required) | DateDeCreation |
//                 DateDePublication | DureeEnLigne f64 | ModeFonctionnement u8 | OrdreSequentiel |
//                 AccesFeedback u8 | DureeMaxReponse f64 | Pagination u8 | MelangerLesExos |
//                 NombreDeQuestions i32 | NombreExosSoumis i32 | FormatIndiceReponse u8 |
//                 MelangerLesReponses | Solutions (count, bytes)
// STATSPAGEINTERNET          Ident | Onglet u8 | Espace u8 | Date | NombreDAcces u32 |
//                            NombreDeVisualisation u32 | TempsSurPage date
// STATSUTILISATEURINTERNET   Ident | Espace u8 | IdentUtilisateur (the space's people, required;
//                            other spaces leave it unconverted) | RangUtilisateur u32 |
//                            Connexion 12 x 4 bytes (months in order)
//   marks product before 12: the academy space's users are old agents translated to inspectors;
//   the establishment space's are left unconverted
// RELATIONQUESTIONNAIREEXPLOITANT  Ident | IdentQuestionnaire | GenreExploitant u8 |
//                                  IdentExploitant (homework, assignment or competence by kind;
//                                  beyond: "ExploitantQuestionnaire inexistant")
// RELATIONQUESTIONNAIREREPONDANT   Ident | IdentQuestionnaire | GenreRepondant u8 |
//                                  IdentRepondant (pupil or guardian by kind; beyond:
//                                  "RepondantQuestionnaire inexistant") | EtatQuestionnaire u8 |
//                                  DureeDeResponse f64 | Reponses (count, bytes)

#include "storedtables/pattern/NetXiBrv.h"
#include "tables/messaging/TableBrv_StatsPageInternet.h"
#include "tables/people/TableBrv_StatsUtilisateurInternet.h"
#include "tables/questionnaires/TableBrv_Questionnaire.h"
#include "tables/questionnaires/TableBrv_RelationQuestionnaireExploitant.h"
#include "tables/questionnaires/TableBrv_RelationQuestionnaireRepondant.h"

struct TypeNetQuestionnaire {
    uint32_t Ident;
    String Libelle;
    TypeGenreProprietaireQuestionnaire GenreProprietaire;
    uint32_t IdentProprietaire;
    uint32_t IdentFichierExterne;
    TDateTime DateDeCreation;
    TDateTime DateDePublication;
    TypeDuree DureeEnLigne;
    TypeModeQuestionnaire ModeFonctionnement;
    bool OrdreSequentiel;
    TypeFeedbackQuestionnaire AccesFeedback;
    TypeDuree DureeMaxReponse;
    TypePaginationQuestionnaire Pagination;
    bool MelangerLesExos;
    int32_t NombreDeQuestions;
    int32_t NombreExosSoumis;
    TypeFormatIndiceReponse FormatIndiceReponse;
    bool MelangerLesReponses;
    TypeXMLCompresse Solutions;
};
TLX_RECORD(TypeNetQuestionnaire, Ident, Libelle, GenreProprietaire, IdentProprietaire, IdentFichierExterne,
           DateDeCreation, DateDePublication, DureeEnLigne, ModeFonctionnement, OrdreSequentiel, AccesFeedback,
           DureeMaxReponse, Pagination, MelangerLesExos, NombreDeQuestions, NombreExosSoumis, FormatIndiceReponse,
           MelangerLesReponses, Solutions)

struct TypeNetStatsPageInternet {
    uint32_t Ident;
    TypeGenreOngletInternet Onglet;
    TypeGenreEspace Espace;
    TDateTime Date;
    uint32_t NombreDAcces;
    uint32_t NombreDeVisualisation;
    TDateTime TempsSurPage;
};
TLX_RECORD(TypeNetStatsPageInternet, Ident, Onglet, Espace, Date, NombreDAcces, NombreDeVisualisation, TempsSurPage)

struct TypeNetStatsUtilisateurInternet {
    uint32_t Ident;
    TypeGenreEspace Espace;
    uint32_t IdentUtilisateur;
    uint32_t RangUtilisateur;
    TypeTableauFixeDeDomaineJour Connexion;
};
TLX_RECORD(TypeNetStatsUtilisateurInternet, Ident, Espace, IdentUtilisateur, RangUtilisateur, Connexion)
using TypeNetStatsUtilisateurInternetVRTAvant12_0_0 = TypeNetStatsUtilisateurInternet;

struct TypeNetRelationQuestionnaireExploitant {
    uint32_t Ident;
    uint32_t IdentQuestionnaire;
    TypeGenreExploitantQuestionnaire GenreExploitant;
    uint32_t IdentExploitant;
};
TLX_RECORD(TypeNetRelationQuestionnaireExploitant, Ident, IdentQuestionnaire, GenreExploitant, IdentExploitant)

struct TypeNetRelationQuestionnaireRepondant {
    uint32_t Ident;
    uint32_t IdentQuestionnaire;
    TypeGenreRepondantQuestionnaire GenreRepondant;
    uint32_t IdentRepondant;
    TypeEtatQuestionnairePourRepondant EtatQuestionnaire;
    TypeDuree DureeDeResponse;
    TypeXMLCompresse Reponses;
};
TLX_RECORD(TypeNetRelationQuestionnaireRepondant, Ident, IdentQuestionnaire, GenreRepondant, IdentRepondant,
           EtatQuestionnaire, DureeDeResponse, Reponses)

#define TLX_NET_QUESTIONNAIRE(Classe, Instanciateur, TypeX, TypeNet)                                                   \
    using Classe##_Base = TNetXiBrvType<TypeX, TypeNet>;                                                               \
    class Classe : public Classe##_Base {                                                                              \
        TLX_CLASS(Classe, Classe##_Base)                                                                               \
    public:                                                                                                            \
        using Classe##_Base::Classe##_Base;                                                                            \
        void StockeVersArticle(const TypeNet& AStocke, TypeX& AArticle, uint8_t AAction,                               \
                               ComPtr<IResultat>& AErreur) override;                                                   \
        void ArticleVersStocke(const TypeX& AArticle, TypeNet& AStocke, uint8_t AIndicateur, uint32_t ANumero,         \
                               ComPtr<IResultat>& AErreur) override;                                                   \
    };                                                                                                                 \
    class Instanciateur {                                                                                              \
    public:                                                                                                            \
        static TNetXi* Instancier(TNetBase* ANetBase);                                                                 \
    };

TLX_NET_QUESTIONNAIRE(TNetQuestionnaire, TInstanciateurQuestionnaire, TypeQuestionnaire, TypeNetQuestionnaire)
TLX_NET_QUESTIONNAIRE(TNetStatsPageInternet, TInstanciateurStatsPageInternet, TypeStatsPageInternet,
                      TypeNetStatsPageInternet)
TLX_NET_QUESTIONNAIRE(TNetStatsUtilisateurInternet, TInstanciateurStatsUtilisateurInternet,
                      TypeStatsUtilisateurInternet, TypeNetStatsUtilisateurInternet)
TLX_NET_QUESTIONNAIRE(TNetRelationQuestionnaireExploitant, TInstanciateurRelationQuestionnaireExploitant,
                      TypeRelationQuestionnaireExploitant, TypeNetRelationQuestionnaireExploitant)
TLX_NET_QUESTIONNAIRE(TNetRelationQuestionnaireRepondant, TInstanciateurRelationQuestionnaireRepondant,
                      TypeRelationQuestionnaireRepondant, TypeNetRelationQuestionnaireRepondant)
#undef TLX_NET_QUESTIONNAIRE

// Read only.
using TNetStatsUtilisateurInternetVRTAvant12_0_0_Base =
    TNetXiBrvTypeAncien<TypeStatsUtilisateurInternet, TypeNetStatsUtilisateurInternetVRTAvant12_0_0>;
class TNetStatsUtilisateurInternetVRTAvant12_0_0 : public TNetStatsUtilisateurInternetVRTAvant12_0_0_Base {
    TLX_CLASS(TNetStatsUtilisateurInternetVRTAvant12_0_0, TNetStatsUtilisateurInternetVRTAvant12_0_0_Base)
public:
    using TNetStatsUtilisateurInternetVRTAvant12_0_0_Base::TNetStatsUtilisateurInternetVRTAvant12_0_0_Base;
    void StockeVersArticle(const TypeNetStatsUtilisateurInternetVRTAvant12_0_0& AStocke,
                           TypeStatsUtilisateurInternet& AArticle, uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};
