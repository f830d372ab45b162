#include "storedtables/tables/NetTableBrv_Questionnaire.h"

#include "data/persistence/NetBase.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/competences/TableBrv_Competence.h"
#include "tables/establishment/TableCP_FichierExterne.h"
#include "tables/homework/TableBrv_TravailAFaire.h"
#include "tables/internships/TableBrv_MaitreDeStage.h"
#include "tables/marks/TableBrv_Devoir.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_IPR.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_Responsable.h"

TLX_CLASS_IMPL(TNetQuestionnaire)
TLX_CLASS_IMPL(TNetStatsPageInternet)
TLX_CLASS_IMPL(TNetStatsUtilisateurInternet)
TLX_CLASS_IMPL(TNetStatsUtilisateurInternetVRTAvant12_0_0)
TLX_CLASS_IMPL(TNetRelationQuestionnaireExploitant)
TLX_CLASS_IMPL(TNetRelationQuestionnaireRepondant)

namespace {

template <class T>
uint32_t LireQuestionnaire(TNetXi* ANet, uint32_t AIdent, ComPtr<IResultat>& AErreur) {
    return LireReference(ANet, TableDeBase<T>(ANet), AIdent, true, AErreur);
}
template <class T>
uint32_t EcrireQuestionnaire(TNetXi* ANet, uint32_t ANumero, ComPtr<IResultat>& AErreur) {
    return EcrireReference(ANet, TableDeBase<T>(ANet), ANumero, true, AErreur);
}

// A reference whose table its kind names; a kind that names none is nobody, with the table's
// error text in both directions.
uint32_t LireParGenre(TNetXi* ANet, TXiClientServeur_* ATable, bool AGenreConnu, uint32_t AIdent,
                      const char16_t* AErreurGenre, ComPtr<IResultat>& AErreur) {
    if (AGenreConnu) return LireReference(ANet, ATable, AIdent, true, AErreur);
    ErreurDeserialisationNet(ANet, AErreur, AErreurGenre);
    return 0;
}
uint32_t EcrireParGenre(TNetXi* ANet, TXiClientServeur_* ATable, bool AGenreConnu, uint32_t ANumero,
                        const char16_t* AErreurGenre, ComPtr<IResultat>& AErreur) {
    if (AGenreConnu) return EcrireReference(ANet, ATable, ANumero, true, AErreur);
    ErreurSerialisationNet(ANet, AErreur, AErreurGenre);
    return 0;
}

constexpr const char16_t* SProprietaireInexistant = u"ProprietaireQuestionnaire inexistant";
constexpr const char16_t* SExploitantInexistant = u"ExploitantQuestionnaire inexistant";
constexpr const char16_t* SRepondantInexistant = u"RepondantQuestionnaire inexistant";

TXiClientServeur_* TableProprietaire(TNetXi* ANet, TypeGenreProprietaireQuestionnaire AGenre) {
    if (AGenre == GPQ_Professeur) return TableDeBase<TXiProfesseur>(ANet);
    if (AGenre == GPQ_Personnel) return TableDeBase<TXiPersonnel>(ANet);
    return nullptr;
}
TXiClientServeur_* TableExploitant(TNetXi* ANet, TypeGenreExploitantQuestionnaire AGenre) {
    if (AGenre == GEQ_TravailAFaire) return TableDeBase<TXiTravailAFaire>(ANet);
    if (AGenre == GEQ_Devoir) return TableDeBase<TXiDevoir>(ANet);
    if (AGenre == GEQ_Competence) return TableDeBase<TXiCompetence>(ANet);
    return nullptr;
}
TXiClientServeur_* TableRepondant(TNetXi* ANet, TypeGenreRepondantQuestionnaire AGenre) {
    if (AGenre == GRQ_Eleve) return TableDeBase<TXiEleve>(ANet);
    if (AGenre == GRQ_Responsable) return TableDeBase<TXiResponsable>(ANet);
    return nullptr;
}
// The people of a web space; nil for a space without users of its own.
TXiClientServeur_* TableUtilisateurEspace(TNetXi* ANet, TypeGenreEspace AEspace) {
    switch (AEspace) {
    case Espace_Professeur:
        return TableDeBase<TXiProfesseur>(ANet);
    case Espace_Parent:
        return TableDeBase<TXiResponsable>(ANet);
    case Espace_Eleve:
        return TableDeBase<TXiEleve>(ANet);
    case Espace_Entreprise:
        return TableDeBase<TXiMaitreDeStage>(ANet);
    case Espace_Academie:
        return TableDeBase<TXiInspecteurPedagogique>(ANet);
    case Espace_Etablissement:
        return TableDeBase<TXiPersonnel>(ANet);
    default:
        return nullptr;
    }
}

} // namespace

void TNetQuestionnaire::StockeVersArticle(const TypeNetQuestionnaire& AStocke, TypeQuestionnaire& AArticle, uint8_t,
                                          ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = AStocke.Libelle;
    AArticle.GenreProprietaire = AStocke.GenreProprietaire;
    TXiClientServeur_* proprietaires = TableProprietaire(Net(), AStocke.GenreProprietaire);
    AArticle.NumeroProprietaire = LireParGenre(Net(), proprietaires, AStocke.GenreProprietaire <= GPQ_Personnel,
                                               AStocke.IdentProprietaire, SProprietaireInexistant, AErreur);
    AArticle.NumeroFichierExterne = LireQuestionnaire<TXiFichierExterne>(Net(), AStocke.IdentFichierExterne, AErreur);
    AArticle.DateDeCreation = AStocke.DateDeCreation;
    AArticle.DateDePublication = AStocke.DateDePublication;
    AArticle.DureeEnLigne = AStocke.DureeEnLigne;
    AArticle.ModeFonctionnement = AStocke.ModeFonctionnement;
    AArticle.OrdreSequentiel = AStocke.OrdreSequentiel;
    AArticle.AccesFeedback = AStocke.AccesFeedback;
    AArticle.DureeMaxReponse = AStocke.DureeMaxReponse;
    AArticle.Pagination = AStocke.Pagination;
    AArticle.MelangerLesExos = AStocke.MelangerLesExos;
    AArticle.NombreDeQuestions = AStocke.NombreDeQuestions;
    AArticle.NombreExosSoumis = AStocke.NombreExosSoumis;
    AArticle.FormatIndiceReponse = AStocke.FormatIndiceReponse;
    AArticle.MelangerLesReponses = AStocke.MelangerLesReponses;
    AArticle.Solutions = AStocke.Solutions;
}

void TNetQuestionnaire::ArticleVersStocke(const TypeQuestionnaire& AArticle, TypeNetQuestionnaire& AStocke, uint8_t,
                                          uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.Libelle = AArticle.Libelle;
    AStocke.GenreProprietaire = AArticle.GenreProprietaire;
    TXiClientServeur_* proprietaires = TableProprietaire(Net(), AArticle.GenreProprietaire);
    AStocke.IdentProprietaire = EcrireParGenre(Net(), proprietaires, AArticle.GenreProprietaire <= GPQ_Personnel,
                                               AArticle.NumeroProprietaire, SProprietaireInexistant, AErreur);
    AStocke.IdentFichierExterne = EcrireQuestionnaire<TXiFichierExterne>(Net(), AArticle.NumeroFichierExterne, AErreur);
    AStocke.DateDeCreation = AArticle.DateDeCreation;
    AStocke.DateDePublication = AArticle.DateDePublication;
    AStocke.DureeEnLigne = AArticle.DureeEnLigne;
    AStocke.ModeFonctionnement = AArticle.ModeFonctionnement;
    AStocke.OrdreSequentiel = AArticle.OrdreSequentiel;
    AStocke.AccesFeedback = AArticle.AccesFeedback;
    AStocke.DureeMaxReponse = AArticle.DureeMaxReponse;
    AStocke.Pagination = AArticle.Pagination;
    AStocke.MelangerLesExos = AArticle.MelangerLesExos;
    AStocke.NombreDeQuestions = AArticle.NombreDeQuestions;
    AStocke.NombreExosSoumis = AArticle.NombreExosSoumis;
    AStocke.FormatIndiceReponse = AArticle.FormatIndiceReponse;
    AStocke.MelangerLesReponses = AArticle.MelangerLesReponses;
    AStocke.Solutions = AArticle.Solutions;
}

void TNetStatsPageInternet::StockeVersArticle(const TypeNetStatsPageInternet& AStocke, TypeStatsPageInternet& AArticle,
                                              uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Onglet = AStocke.Onglet;
    AArticle.Espace = AStocke.Espace;
    AArticle.Date = AStocke.Date;
    AArticle.NombreDAcces = AStocke.NombreDAcces;
    AArticle.NombreDeVisualisation = AStocke.NombreDeVisualisation;
    AArticle.TempsSurPage = AStocke.TempsSurPage;
}

void TNetStatsPageInternet::ArticleVersStocke(const TypeStatsPageInternet& AArticle, TypeNetStatsPageInternet& AStocke,
                                              uint8_t, uint32_t, ComPtr<IResultat>&) {
    AStocke.Ident = AArticle.Ident;
    AStocke.Onglet = AArticle.Onglet;
    AStocke.Espace = AArticle.Espace;
    AStocke.Date = AArticle.Date;
    AStocke.NombreDAcces = AArticle.NombreDAcces;
    AStocke.NombreDeVisualisation = AArticle.NombreDeVisualisation;
    AStocke.TempsSurPage = AArticle.TempsSurPage;
}

void TNetStatsUtilisateurInternet::StockeVersArticle(const TypeNetStatsUtilisateurInternet& AStocke,
                                                     TypeStatsUtilisateurInternet& AArticle, uint8_t,
                                                     ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Espace = AStocke.Espace;
    if (TXiClientServeur_* utilisateurs = TableUtilisateurEspace(Net(), AStocke.Espace))
        AArticle.NumeroUtilisateur = LireReference(Net(), utilisateurs, AStocke.IdentUtilisateur, true, AErreur);
    AArticle.RangUtilisateur = AStocke.RangUtilisateur;
    AArticle.Connexion = AStocke.Connexion;
}

void TNetStatsUtilisateurInternet::ArticleVersStocke(const TypeStatsUtilisateurInternet& AArticle,
                                                     TypeNetStatsUtilisateurInternet& AStocke, uint8_t, uint32_t,
                                                     ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.Espace = AArticle.Espace;
    AStocke.IdentUtilisateur = 0;
    if (TXiClientServeur_* utilisateurs = TableUtilisateurEspace(Net(), AArticle.Espace))
        AStocke.IdentUtilisateur = EcrireReference(Net(), utilisateurs, AArticle.NumeroUtilisateur, true, AErreur);
    AStocke.RangUtilisateur = AArticle.RangUtilisateur;
    AStocke.Connexion = AArticle.Connexion;
}

void TNetStatsUtilisateurInternetVRTAvant12_0_0::StockeVersArticle(
    const TypeNetStatsUtilisateurInternetVRTAvant12_0_0& AStocke, TypeStatsUtilisateurInternet& AArticle, uint8_t,
    ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Espace = AStocke.Espace;
    if (AStocke.Espace >= Espace_Professeur && AStocke.Espace <= Espace_Entreprise)
        AArticle.NumeroUtilisateur = LireReference(Net(), TableUtilisateurEspace(Net(), AStocke.Espace),
                                                   AStocke.IdentUtilisateur, true, AErreur);
    else if (AStocke.Espace == Espace_Academie)
        AArticle.NumeroUtilisateur =
            LireReference(Net(), TableDeBase<TXiInspecteurPedagogique>(Net()),
                          TranslaterLecture(Net(), u"AgentVrtEnInspecteurPedagogique", AStocke.IdentUtilisateur), true,
                          AErreur);
    AArticle.RangUtilisateur = AStocke.RangUtilisateur;
    AArticle.Connexion = AStocke.Connexion;
}

void TNetRelationQuestionnaireExploitant::StockeVersArticle(const TypeNetRelationQuestionnaireExploitant& AStocke,
                                                            TypeRelationQuestionnaireExploitant& AArticle, uint8_t,
                                                            ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroQuestionnaire = LireQuestionnaire<TXiQuestionnaire>(Net(), AStocke.IdentQuestionnaire, AErreur);
    AArticle.GenreExploitant = AStocke.GenreExploitant;
    AArticle.NumeroExploitant =
        LireParGenre(Net(), TableExploitant(Net(), AStocke.GenreExploitant), AStocke.GenreExploitant <= GEQ_Competence,
                     AStocke.IdentExploitant, SExploitantInexistant, AErreur);
}

void TNetRelationQuestionnaireExploitant::ArticleVersStocke(const TypeRelationQuestionnaireExploitant& AArticle,
                                                            TypeNetRelationQuestionnaireExploitant& AStocke, uint8_t,
                                                            uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentQuestionnaire = EcrireQuestionnaire<TXiQuestionnaire>(Net(), AArticle.NumeroQuestionnaire, AErreur);
    AStocke.GenreExploitant = AArticle.GenreExploitant;
    AStocke.IdentExploitant =
        EcrireParGenre(Net(), TableExploitant(Net(), AArticle.GenreExploitant), AArticle.GenreExploitant <= GEQ_Competence,
                       AArticle.NumeroExploitant, SExploitantInexistant, AErreur);
}

void TNetRelationQuestionnaireRepondant::StockeVersArticle(const TypeNetRelationQuestionnaireRepondant& AStocke,
                                                           TypeRelationQuestionnaireRepondant& AArticle, uint8_t,
                                                           ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroQuestionnaire = LireQuestionnaire<TXiQuestionnaire>(Net(), AStocke.IdentQuestionnaire, AErreur);
    AArticle.GenreRepondant = AStocke.GenreRepondant;
    AArticle.NumeroRepondant =
        LireParGenre(Net(), TableRepondant(Net(), AStocke.GenreRepondant), AStocke.GenreRepondant <= GRQ_Responsable,
                     AStocke.IdentRepondant, SRepondantInexistant, AErreur);
    AArticle.EtatQuestionnaire = AStocke.EtatQuestionnaire;
    AArticle.DureeDeResponse = AStocke.DureeDeResponse;
    AArticle.Reponses = AStocke.Reponses;
}

void TNetRelationQuestionnaireRepondant::ArticleVersStocke(const TypeRelationQuestionnaireRepondant& AArticle,
                                                           TypeNetRelationQuestionnaireRepondant& AStocke, uint8_t,
                                                           uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentQuestionnaire = EcrireQuestionnaire<TXiQuestionnaire>(Net(), AArticle.NumeroQuestionnaire, AErreur);
    AStocke.GenreRepondant = AArticle.GenreRepondant;
    AStocke.IdentRepondant =
        EcrireParGenre(Net(), TableRepondant(Net(), AArticle.GenreRepondant), AArticle.GenreRepondant <= GRQ_Responsable,
                       AArticle.NumeroRepondant, SRepondantInexistant, AErreur);
    AStocke.EtatQuestionnaire = AArticle.EtatQuestionnaire;
    AStocke.DureeDeResponse = AArticle.DureeDeResponse;
    AStocke.Reponses = AArticle.Reponses;
}

// Questionnaires and their links are stored from 22 in every base, whatever its product.
TNetXi* TInstanciateurQuestionnaire::Instancier(TNetBase* ANetBase) {
    return InstancierNetXi(ANetBase, &TNetQuestionnaire::ClassInfo, ClassOf<TXiQuestionnaire>(), u"QUESTIONNAIRE",
                           {22, 0, 0});
}

TNetXi* TInstanciateurStatsPageInternet::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const std::vector<uint8_t> minimale = base.Produit == PVQ_BRIVEL ? std::vector<uint8_t>{20, 0, 0, 0}
                                          : base.Produit == PVQ_TLX  ? std::vector<uint8_t>{16, 0, 0, 0}
                                                                     : std::vector<uint8_t>{};
    return InstancierNetXi(ANetBase, &TNetStatsPageInternet::ClassInfo, ClassOf<TXiStatsPageInternet>(),
                           u"STATSPAGEINTERNET", minimale);
}

TNetXi* TInstanciateurStatsUtilisateurInternet::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_VARENTA, {12})
                                    ? &TNetStatsUtilisateurInternetVRTAvant12_0_0::ClassInfo
                                    : &TNetStatsUtilisateurInternet::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiStatsUtilisateurInternet>(), u"STATSUTILISATEURINTERNET",
                           base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}

TNetXi* TInstanciateurRelationQuestionnaireExploitant::Instancier(TNetBase* ANetBase) {
    return InstancierNetXi(ANetBase, &TNetRelationQuestionnaireExploitant::ClassInfo,
                           ClassOf<TXiRelationQuestionnaireExploitant>(), u"RELATIONQUESTIONNAIREEXPLOITANT",
                           {22, 0, 0, 0});
}

TNetXi* TInstanciateurRelationQuestionnaireRepondant::Instancier(TNetBase* ANetBase) {
    return InstancierNetXi(ANetBase, &TNetRelationQuestionnaireRepondant::ClassInfo,
                           ClassOf<TXiRelationQuestionnaireRepondant>(), u"RELATIONQUESTIONNAIREREPONDANT",
                           {22, 0, 0, 0});
}
