#include "storedtables/tables/NetTableBrv_Evaluation.h"

#include "data/persistence/NetBase.h"
#include "foundation/math/VqFactoryGUID.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Service.h"

TLX_CLASS_IMPL(TNetEvaluation)
TLX_CLASS_IMPL(TNetEvaluationAvantBrivel)
TLX_CLASS_IMPL(TNetEvaluationHistorique)

TXiClientServeur_* TableIndividuEvaluation(TNetXi* ANet, TypeGenreIndividu AGenre) {
    switch (AGenre) {
    case tGI_Personnel:
        return TableDeBase<TXiPersonnel>(ANet);
    case tGI_Professeur:
        return TableDeBase<TXiProfesseur>(ANet);
    case tGI_ProfesseurHistorique:
        return TableDeBase<TXiProfesseurHistorique>(ANet);
    case tGI_PersonnelHistorique:
        return TableDeBase<TXiPersonnelHistorique>(ANet);
    default:
        return nullptr;
    }
}

namespace {

constexpr const char16_t* SIndividuInexistantEvaluation = u"Individu inexistant";
constexpr const char16_t* SRessourceInexistanteEvaluation = u"Ressource inexistante";

template <class T>
uint32_t LireEvaluation(TNetXi* ANet, uint32_t AIdent, bool AObligatoire, ComPtr<IResultat>& AErreur) {
    return LireReference(ANet, TableDeBase<T>(ANet), AIdent, AObligatoire, AErreur);
}
template <class T>
uint32_t EcrireEvaluation(TNetXi* ANet, uint32_t ANumero, bool AObligatoire, ComPtr<IResultat>& AErreur) {
    return EcrireReference(ANet, TableDeBase<T>(ANet), ANumero, AObligatoire, AErreur);
}

// An evaluation's author is on the staff or a teacher; one of the past years' evaluations may
// also be in the past years' tables.
bool IndividuAdmisEvaluation(TypeGenreIndividu AGenre, bool AHistorique) {
    if (AHistorique) return AGenre >= tGI_Personnel && AGenre <= tGI_PersonnelHistorique;
    return AGenre == tGI_Personnel || AGenre == tGI_Professeur;
}

uint32_t LireIndividuEvaluation(TNetXi* ANet, TypeGenreIndividu AGenre, uint32_t AIdent, bool AHistorique,
                                ComPtr<IResultat>& AErreur) {
    if (IndividuAdmisEvaluation(AGenre, AHistorique))
        return LireReference(ANet, TableIndividuEvaluation(ANet, AGenre), AIdent, true, AErreur);
    ErreurDeserialisationNet(ANet, AErreur, SIndividuInexistantEvaluation);
    return 0;
}

uint32_t EcrireIndividuEvaluation(TNetXi* ANet, TypeGenreIndividu AGenre, uint32_t ANumero, bool AHistorique,
                                  ComPtr<IResultat>& AErreur) {
    if (IndividuAdmisEvaluation(AGenre, AHistorique))
        return EcrireReference(ANet, TableIndividuEvaluation(ANet, AGenre), ANumero, true, AErreur);
    ErreurSerialisationNet(ANet, AErreur, SIndividuInexistantEvaluation);
    return 0;
}

// The class or group an evaluation without service is made for.
TXiClientServeur_* TableRessourceEvaluation(TNetXi* ANet, TypeGenreRessource AGenre) {
    if (AGenre == Groupe) return TableDeBase<TXiGroupe>(ANet);
    if (AGenre == Classe) return TableDeBase<TXiClasse>(ANet);
    return nullptr;
}

} // namespace

// Competence evaluations ---------------------------------------------------------------------

void TNetEvaluation::StockeVersArticle(const TypeNetEvaluation& AStocke, TypeEvaluation& AArticle, uint8_t AAction,
                                       ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.IdentifiantGUID = AStocke.IdentifiantGUID;
    AArticle.Libelle = AStocke.Libelle;
    AArticle.Descriptif = AStocke.Descriptif;
    AArticle.DateValidation = AStocke.DateValidation;
    AArticle.AcquiseParDefaut = AStocke.AcquiseParDefaut;
    AArticle.DatePublication = AStocke.DatePublication;
    AArticle.Prive = AStocke.Prive;
    AArticle.GenreIndividu = AStocke.GenreIndividu;
    AArticle.GenreRessource = AStocke.GenreRessource;
    AArticle.NumeroIndividu = LireIndividuEvaluation(Net(), AStocke.GenreIndividu, AStocke.IdentIndividu, false, AErreur);
    AArticle.NumeroService = LireEvaluation<TXiService>(Net(), AStocke.IdentService, false, AErreur);
    AArticle.NumeroRessource = 0;
    if (TXiClientServeur_* ressources = TableRessourceEvaluation(Net(), AStocke.GenreRessource))
        AArticle.NumeroRessource = LireReference(Net(), ressources, AStocke.IdentRessource, false, AErreur);
    else
        ErreurDeserialisationNet(Net(), AErreur, SRessourceInexistanteEvaluation);
    AArticle.NumeroMatiere = LireEvaluation<TXiMatiere>(Net(), AStocke.IdentMatiere, false, AErreur);
    if (AAction == 0) AArticle.EstExtrait = true;
}

void TNetEvaluation::ArticleVersStocke(const TypeEvaluation& AArticle, TypeNetEvaluation& AStocke, uint8_t, uint32_t,
                                       ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentifiantGUID = AArticle.IdentifiantGUID;
    AStocke.Libelle = AArticle.Libelle;
    AStocke.Descriptif = AArticle.Descriptif;
    AStocke.DateValidation = AArticle.DateValidation;
    AStocke.AcquiseParDefaut = AArticle.AcquiseParDefaut;
    AStocke.DatePublication = AArticle.DatePublication;
    AStocke.Prive = AArticle.Prive;
    AStocke.GenreIndividu = AArticle.GenreIndividu;
    AStocke.GenreRessource = AArticle.GenreRessource;
    AStocke.IdentIndividu =
        EcrireIndividuEvaluation(Net(), AArticle.GenreIndividu, AArticle.NumeroIndividu, false, AErreur);
    AStocke.IdentService = EcrireEvaluation<TXiService>(Net(), AArticle.NumeroService, false, AErreur);
    AStocke.IdentRessource = 0;
    if (TXiClientServeur_* ressources = TableRessourceEvaluation(Net(), AArticle.GenreRessource))
        AStocke.IdentRessource = EcrireReference(Net(), ressources, AArticle.NumeroRessource, false, AErreur);
    else
        ErreurSerialisationNet(Net(), AErreur, SRessourceInexistanteEvaluation);
    AStocke.IdentMatiere = EcrireEvaluation<TXiMatiere>(Net(), AArticle.NumeroMatiere, false, AErreur);
}

// The marks product's evaluations before 20 belong to their service's teacher; they had no
// global identifier, which is unique: each takes one no other evaluation carries.
void TNetEvaluationAvantBrivel::StockeVersArticle(const TypeNetEvaluationAvantBrivel& AStocke,
                                                  TypeEvaluation& AArticle, uint8_t AAction,
                                                  ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = AStocke.Libelle;
    AArticle.Descriptif = AStocke.Descriptif;
    AArticle.DateValidation = AStocke.DateValidation;
    AArticle.AcquiseParDefaut = AStocke.AcquiseParDefaut;
    AArticle.NumeroService = LireEvaluation<TXiService>(Net(), AStocke.IdentService, false, AErreur);
    AArticle.GenreIndividu = tGI_Professeur;
    AArticle.NumeroIndividu = 0;
    if (auto* services = TableDeBase<TXiService>(Net())) {
        TypeService service;
        if (AArticle.NumeroService != 0 && services->TryLireArticle(AArticle.NumeroService, service))
            AArticle.NumeroIndividu = service.NumeroProfesseur;
    }
    AArticle.DatePublication = TDateTime(0);
    AArticle.Prive = false;
    if (AAction == 0) {
        AArticle.IdentifiantGUID = TVqFactoryGUID::CreateTGUID();
        if (auto* evaluations = TableDeBase<TXiEvaluation>(Net())) evaluations->RendreGUIDUnique(0, AArticle);
        AArticle.EstExtrait = true;
    }
}

TNetXi* TInstanciateurEvaluation::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_VARENTA, {20}) ? &TNetEvaluationAvantBrivel::ClassInfo
                                                                     : &TNetEvaluation::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiEvaluation>(), u"EVALUATION",
                           base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {12, 0, 0, 0}));
}

// Evaluations of past years ------------------------------------------------------------------

void TNetEvaluationHistorique::StockeVersArticle(const TypeNetEvaluationHistorique& AStocke,
                                                 TypeEvaluationHistorique& AArticle, uint8_t AAction,
                                                 ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.IdentifiantGUID = AStocke.IdentifiantGUID;
    AArticle.Libelle = AStocke.Libelle;
    AArticle.Descriptif = AStocke.Descriptif;
    AArticle.DateValidation = AStocke.DateValidation;
    AArticle.GenreIndividu = AStocke.GenreIndividu;
    AArticle.NumeroIndividu = LireIndividuEvaluation(Net(), AStocke.GenreIndividu, AStocke.IdentIndividu, true, AErreur);
    AArticle.NumeroMatiere = LireEvaluation<TXiMatiere>(Net(), AStocke.IdentMatiere, true, AErreur);
    AArticle.NumeroNiveau = LireEvaluation<TXiNiveau>(Net(), AStocke.IdentNiveau, true, AErreur);
    AArticle.NumeroMatiereLVE = LireEvaluation<TXiMatiere>(Net(), AStocke.IdentMatiereLVE, false, AErreur);
    if (AAction == 0) AArticle.EstExtrait = true;
}

void TNetEvaluationHistorique::ArticleVersStocke(const TypeEvaluationHistorique& AArticle,
                                                 TypeNetEvaluationHistorique& AStocke, uint8_t, uint32_t,
                                                 ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentifiantGUID = AArticle.IdentifiantGUID;
    AStocke.Libelle = AArticle.Libelle;
    AStocke.Descriptif = AArticle.Descriptif;
    AStocke.DateValidation = AArticle.DateValidation;
    AStocke.GenreIndividu = AArticle.GenreIndividu;
    AStocke.IdentIndividu =
        EcrireIndividuEvaluation(Net(), AArticle.GenreIndividu, AArticle.NumeroIndividu, true, AErreur);
    AStocke.IdentMatiere = EcrireEvaluation<TXiMatiere>(Net(), AArticle.NumeroMatiere, true, AErreur);
    AStocke.IdentNiveau = EcrireEvaluation<TXiNiveau>(Net(), AArticle.NumeroNiveau, true, AErreur);
    AStocke.IdentMatiereLVE = EcrireEvaluation<TXiMatiere>(Net(), AArticle.NumeroMatiereLVE, false, AErreur);
}

TNetXi* TInstanciateurEvaluationHistorique::Instancier(TNetBase* ANetBase) {
    return InstancierNetXi(ANetBase, &TNetEvaluationHistorique::ClassInfo, ClassOf<TXiEvaluationHistorique>(),
                           u"EVALUATIONHISTORIQUE", {20, 0, 0, 0});
}
