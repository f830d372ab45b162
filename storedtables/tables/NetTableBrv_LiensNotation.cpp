#include "storedtables/tables/NetTableBrv_LiensNotation.h"

#include "data/persistence/ExceptionNet.h"
#include "data/persistence/NetBase.h"
#include "data/valuetypes/DefinitionBrevet.h"
#include "storedtables/conversion/ConvertisseurEvaluationCompetence.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/competences/TableBrv_NiveauDAcquisition.h"
#include "tables/competences/TableBrv_RelationEvaluationSousItem.h"
#include "tables/marks/TableBrv_Bulletin.h"
#include "tables/marks/TableBrv_Devoir.h"
#include "tables/marks/TableBrv_JeuCoefficient.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/references/TableBrv_ExamenScolaire.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"
#include "tables/timetable/TableBrv_Service.h"

#include <memory>

TLX_CLASS_IMPL(TNetRelationNiveauMetaMatiere)
TLX_CLASS_IMPL(TNetRelationNiveauPeriodeNotation)
TLX_CLASS_IMPL(TNetRelationNiveauPeriodeVRTAvantBrivel)
TLX_CLASS_IMPL(TNetRelationPeriodeNotationClasse)
TLX_CLASS_IMPL(TNetRelationPeriodeClasseVRTAvantBrivel)
TLX_CLASS_IMPL(TNetRelationPeriodeClasseVRTAvant12_0_0)
TLX_CLASS_IMPL(TNetRelationPeriodeNotationService)
TLX_CLASS_IMPL(TNetRelationPeriodeNotationServiceAvant21_0_0)
TLX_CLASS_IMPL(TNetRelationExamenScolaireMetaMatiere)
TLX_CLASS_IMPL(TNetRelationExamenScolaireMetaMatiereVRTAvantBrivel)
TLX_CLASS_IMPL(TNetRelationDevoirService)
TLX_CLASS_IMPL(TNetRelationEvaluationEleve)
TLX_CLASS_IMPL(TNetRelationEvaluationEleveAvantBrivel)
TLX_CLASS_IMPL(TNetRelationEleveJeuCoefficient)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxRelationNiveauPeriodeNotation)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxRelationExamenScolaireMetaMatiere)

namespace {

constexpr const char16_t* cClasseInvalideLiensNotation = u"RelationPeriodeClasse référençant une classe invalide (historique ?)";

template <class T>
uint32_t LireLienNotation(TNetXi* ANetTable, uint32_t AIdent, bool AObligatoire, ComPtr<IResultat>& AErreur) {
    return LireReference(ANetTable, TableDeBase<T>(ANetTable), AIdent, AObligatoire, AErreur);
}
template <class T>
uint32_t EcrireLienNotation(TNetXi* ANetTable, uint32_t ANumero, bool AObligatoire, ComPtr<IResultat>& AErreur) {
    return EcrireReference(ANetTable, TableDeBase<T>(ANetTable), ANumero, AObligatoire, AErreur);
}

// The fields every layout of a period-class link holds.
template <class TypeNet>
void PeriodeClasseVersArticle(TNetXi* ANetTable, const TypeNet& AStocke, TypeRelationPeriodeNotationClasse& AArticle,
                              ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroClasse = LireLienNotation<TXiClasse>(ANetTable, AStocke.IdentClasse, true, AErreur);
    AArticle.NumeroPeriodeNotation =
        LireLienNotation<TXiPeriodeNotation>(ANetTable, AStocke.IdentPeriodeNotation, false, AErreur);
    AArticle.NumeroBulletin = LireLienNotation<TXiBulletin>(ANetTable, AStocke.IdentBulletin, true, AErreur);
    AArticle.Coefficient = AStocke.Coefficient;
    AArticle.Arrondi = AStocke.Arrondi;
    AArticle.NoteCloturee = AStocke.NoteCloturee;
    AArticle.AppCloturee = AStocke.AppCloturee;
    AArticle.B2ICloture = AStocke.B2ICloture;
    AArticle.DateClotureVS = AStocke.DateClotureVS;
    AArticle.DatePublicationReleve = AStocke.DatePublicationReleve;
    AArticle.DatePublicationBulletin = AStocke.DatePublicationBulletin;
    AArticle.BulletinPublie = AStocke.BulletinPublie;
    AArticle.RelevePublie = AStocke.RelevePublie;
}

template <class TypeNet>
void PeriodeServiceVersArticle(TNetXi* ANetTable, const TypeNet& AStocke, TypeRelationPeriodeNotationService& AArticle,
                               ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroService = LireLienNotation<TXiService>(ANetTable, AStocke.IdentService, true, AErreur);
    AArticle.NumeroPeriodeNotation =
        LireLienNotation<TXiPeriodeNotation>(ANetTable, AStocke.IdentPeriodeNotation, false, AErreur);
    AArticle.PeriodeActive = AStocke.PeriodeActive;
    AArticle.MoyenneParSousMatiere = AStocke.MoyenneParSousMatiere;
    AArticle.AvecBonus = AStocke.AvecBonus;
    AArticle.UniquementNotesSupA10 = AStocke.UniquementNotesSupA10;
    AArticle.RefBulletinSurLaClasse = AStocke.RefBulletinSurLaClasse;
    AArticle.CoefficientService = AStocke.CoefficientService;
    AArticle.CoefficientNoteHaute = AStocke.CoefficientNoteHaute;
    AArticle.CoefficientNoteBasse = AStocke.CoefficientNoteBasse;
    AArticle.Arrondi = AStocke.Arrondi;
    AArticle.ArrondiMoyClasseGroupe = AStocke.ArrondiMoyClasseGroupe;
    AArticle.VolumeHoraire = AStocke.VolumeHoraire;
}

template <class TypeNet>
void ExamenMetaMatiereVersArticle(TNetXi* ANetTable, const TypeNet& AStocke,
                                  TypeRelationExamenScolaireMetaMatiere& AArticle, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroExamenScolaire =
        LireLienNotation<TXiExamenScolaire>(ANetTable, AStocke.IdentExamenScolaire, true, AErreur);
    AArticle.NumeroMetaMatiere = LireLienNotation<TXiMetaMatiere>(ANetTable, AStocke.IdentMetaMatiere, true, AErreur);
    AArticle.Ordre = AStocke.Ordre;
    AArticle.CodeEpreuve = TexteStocke(AStocke.CodeEpreuve);
    AArticle.Coefficient = AStocke.Coefficient;
    AArticle.Facultatif = AStocke.Facultatif;
    AArticle.NonCalculee = AStocke.NonCalculee;
}

} // namespace

// Levels' subject groups --------------------------------------------------------------------------

void TNetRelationNiveauMetaMatiere::StockeVersArticle(const TypeNetRelationNiveauMetaMatiere& AStocke,
                                                      TypeRelationNiveauMetaMatiere& AArticle, uint8_t,
                                                      ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroNiveau = LireLienNotation<TXiNiveau>(Net(), AStocke.IdentNiveau, true, AErreur);
    AArticle.NumeroMetaMatiere = LireLienNotation<TXiMetaMatiere>(Net(), AStocke.IdentMetaMatiere, true, AErreur);
}

void TNetRelationNiveauMetaMatiere::ArticleVersStocke(const TypeRelationNiveauMetaMatiere& AArticle,
                                                      TypeNetRelationNiveauMetaMatiere& AStocke, uint8_t, uint32_t,
                                                      ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetRelationNiveauMetaMatiere{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentNiveau = EcrireLienNotation<TXiNiveau>(Net(), AArticle.NumeroNiveau, true, AErreur);
    AStocke.IdentMetaMatiere = EcrireLienNotation<TXiMetaMatiere>(Net(), AArticle.NumeroMetaMatiere, true, AErreur);
}

// Levels' marking periods -------------------------------------------------------------------------

void TNetRelationNiveauPeriodeNotation::StockeVersArticle(const TypeNetRelationNiveauPeriodeNotation& AStocke,
                                                          TypeRelationNiveauPeriodeNotation& AArticle, uint8_t,
                                                          ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.OrigineCreation = AStocke.OrigineCreation;
    AArticle.NumeroNiveau = LireLienNotation<TXiNiveau>(Net(), AStocke.IdentNiveau, true, AErreur);
    AArticle.NumeroPeriodeNotation =
        LireLienNotation<TXiPeriodeNotation>(Net(), AStocke.IdentPeriodeNotation, true, AErreur);
}

void TNetRelationNiveauPeriodeNotation::ArticleVersStocke(const TypeRelationNiveauPeriodeNotation& AArticle,
                                                          TypeNetRelationNiveauPeriodeNotation& AStocke, uint8_t,
                                                          uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetRelationNiveauPeriodeNotation{};
    AStocke.Ident = AArticle.Ident;
    AStocke.OrigineCreation = AArticle.OrigineCreation;
    AStocke.IdentNiveau = EcrireLienNotation<TXiNiveau>(Net(), AArticle.NumeroNiveau, true, AErreur);
    AStocke.IdentPeriodeNotation =
        EcrireLienNotation<TXiPeriodeNotation>(Net(), AArticle.NumeroPeriodeNotation, true, AErreur);
}

void TNetRelationNiveauPeriodeVRTAvantBrivel::StockeVersArticle(const TypeNetRelationNiveauPeriodeVRTAvantBrivel& AStocke,
                                                                TypeRelationNiveauPeriodeNotation& AArticle, uint8_t,
                                                                ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroNiveau = LireLienNotation<TXiNiveau>(Net(), AStocke.IdentNiveau, true, AErreur);
    AArticle.NumeroPeriodeNotation = LireLienNotation<TXiPeriodeNotation>(Net(), AStocke.IdentPeriode, true, AErreur);
    // The origin was not stored: the explicit pairs are recognised by the origins of both ends.
    auto* niveaux = TableDeBase<TXiNiveau>(Net());
    auto* periodes = TableDeBase<TXiPeriodeNotation>(Net());
    TypeNiveau niveau;
    TypePeriodeNotation periode;
    if (niveaux && periodes && niveaux->TryLireArticle(AArticle.NumeroNiveau, niveau) &&
        periodes->TryLireArticle(AArticle.NumeroPeriodeNotation, periode))
        AArticle.OrigineCreation =
            TXiRelationNiveauPeriodeNotation::OrigineCreationRelation(niveau.OrigineCreation, periode.OrigineCreation);
}

// Classes' marking periods ------------------------------------------------------------------------

void TNetRelationPeriodeNotationClasse::StockeVersArticle(const TypeNetRelationPeriodeNotationClasse& AStocke,
                                                          TypeRelationPeriodeNotationClasse& AArticle, uint8_t,
                                                          ComPtr<IResultat>& AErreur) {
    PeriodeClasseVersArticle(Net(), AStocke, AArticle, AErreur);
    AArticle.DateConseilSaisie = AStocke.DateConseilSaisie;
}

void TNetRelationPeriodeNotationClasse::ArticleVersStocke(const TypeRelationPeriodeNotationClasse& AArticle,
                                                          TypeNetRelationPeriodeNotationClasse& AStocke, uint8_t,
                                                          uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetRelationPeriodeNotationClasse{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentClasse = EcrireLienNotation<TXiClasse>(Net(), AArticle.NumeroClasse, true, AErreur);
    AStocke.IdentPeriodeNotation =
        EcrireLienNotation<TXiPeriodeNotation>(Net(), AArticle.NumeroPeriodeNotation, false, AErreur);
    AStocke.IdentBulletin = EcrireLienNotation<TXiBulletin>(Net(), AArticle.NumeroBulletin, true, AErreur);
    AStocke.Coefficient = AArticle.Coefficient;
    AStocke.Arrondi = AArticle.Arrondi;
    AStocke.NoteCloturee = AArticle.NoteCloturee;
    AStocke.AppCloturee = AArticle.AppCloturee;
    AStocke.B2ICloture = AArticle.B2ICloture;
    AStocke.DateClotureVS = AArticle.DateClotureVS;
    AStocke.DatePublicationReleve = AArticle.DatePublicationReleve;
    AStocke.DatePublicationBulletin = AArticle.DatePublicationBulletin;
    AStocke.BulletinPublie = AArticle.BulletinPublie;
    AStocke.RelevePublie = AArticle.RelevePublie;
    AStocke.DateConseilSaisie = AArticle.DateConseilSaisie;
}

void TNetRelationPeriodeClasseVRTAvantBrivel::StockeVersArticle(
    const TypeNetRelationPeriodeNotationClasseAvantBrivel& AStocke, TypeRelationPeriodeNotationClasse& AArticle,
    uint8_t, ComPtr<IResultat>& AErreur) {
    PeriodeClasseVersArticle(Net(), AStocke, AArticle, AErreur);
}

void TNetRelationPeriodeClasseVRTAvant12_0_0::StockeVersArticle(const TypeNetRelationPeriodeClasseVRTAvant12_0_0& AStocke,
                                                                TypeRelationPeriodeNotationClasse& AArticle, uint8_t,
                                                                ComPtr<IResultat>& AErreur) {
    PeriodeClasseVersArticle(Net(), AStocke, AArticle, AErreur);
    // Before 12 the classes of past years left their links behind: such a link is not kept.
    if (AArticle.NumeroClasse == 0) throw EExceptionDeserialisationArticle(cClasseInvalideLiensNotation);
}

// Services' marking periods -----------------------------------------------------------------------

void TNetRelationPeriodeNotationService::StockeVersArticle(const TypeNetRelationPeriodeNotationService& AStocke,
                                                           TypeRelationPeriodeNotationService& AArticle, uint8_t,
                                                           ComPtr<IResultat>& AErreur) {
    PeriodeServiceVersArticle(Net(), AStocke, AArticle, AErreur);
    AArticle.NombreECTS = AStocke.NombreECTS;
}

void TNetRelationPeriodeNotationService::ArticleVersStocke(const TypeRelationPeriodeNotationService& AArticle,
                                                           TypeNetRelationPeriodeNotationService& AStocke, uint8_t,
                                                           uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetRelationPeriodeNotationService{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentService = EcrireLienNotation<TXiService>(Net(), AArticle.NumeroService, true, AErreur);
    AStocke.IdentPeriodeNotation =
        EcrireLienNotation<TXiPeriodeNotation>(Net(), AArticle.NumeroPeriodeNotation, false, AErreur);
    AStocke.PeriodeActive = AArticle.PeriodeActive;
    AStocke.MoyenneParSousMatiere = AArticle.MoyenneParSousMatiere;
    AStocke.AvecBonus = AArticle.AvecBonus;
    AStocke.UniquementNotesSupA10 = AArticle.UniquementNotesSupA10;
    AStocke.RefBulletinSurLaClasse = AArticle.RefBulletinSurLaClasse;
    AStocke.CoefficientService = AArticle.CoefficientService;
    AStocke.CoefficientNoteHaute = AArticle.CoefficientNoteHaute;
    AStocke.CoefficientNoteBasse = AArticle.CoefficientNoteBasse;
    AStocke.Arrondi = AArticle.Arrondi;
    AStocke.ArrondiMoyClasseGroupe = AArticle.ArrondiMoyClasseGroupe;
    AStocke.VolumeHoraire = AArticle.VolumeHoraire;
    AStocke.NombreECTS = AArticle.NombreECTS;
}

void TNetRelationPeriodeNotationServiceAvant21_0_0::StockeVersArticle(
    const TypeNetRelationPeriodeNotationServiceAvant21_0_0& AStocke, TypeRelationPeriodeNotationService& AArticle,
    uint8_t, ComPtr<IResultat>& AErreur) {
    PeriodeServiceVersArticle(Net(), AStocke, AArticle, AErreur);
}

// Exams' subject groups ---------------------------------------------------------------------------

void TNetRelationExamenScolaireMetaMatiere::StockeVersArticle(const TypeNetRelationExamenScolaireMetaMatiere& AStocke,
                                                              TypeRelationExamenScolaireMetaMatiere& AArticle, uint8_t,
                                                              ComPtr<IResultat>& AErreur) {
    ExamenMetaMatiereVersArticle(Net(), AStocke, AArticle, AErreur);
}

void TNetRelationExamenScolaireMetaMatiere::ArticleVersStocke(const TypeRelationExamenScolaireMetaMatiere& AArticle,
                                                              TypeNetRelationExamenScolaireMetaMatiere& AStocke,
                                                              uint8_t, uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetRelationExamenScolaireMetaMatiere{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentExamenScolaire =
        EcrireLienNotation<TXiExamenScolaire>(Net(), AArticle.NumeroExamenScolaire, true, AErreur);
    AStocke.IdentMetaMatiere = EcrireLienNotation<TXiMetaMatiere>(Net(), AArticle.NumeroMetaMatiere, true, AErreur);
    AStocke.Ordre = AArticle.Ordre;
    AStocke.CodeEpreuve = AArticle.CodeEpreuve;
    AStocke.Coefficient = AArticle.Coefficient;
    AStocke.Facultatif = AArticle.Facultatif;
    AStocke.NonCalculee = AArticle.NonCalculee;
}

void TNetRelationExamenScolaireMetaMatiereVRTAvantBrivel::StockeVersArticle(
    const TypeNetRelationExamenScolaireMetaMatiereVRTAvantBrivel& AStocke,
    TypeRelationExamenScolaireMetaMatiere& AArticle, uint8_t, ComPtr<IResultat>& AErreur) {
    ExamenMetaMatiereVersArticle(Net(), AStocke, AArticle, AErreur);
}

// Assignments' services ---------------------------------------------------------------------------

void TNetRelationDevoirService::StockeVersArticle(const TypeNetRelationDevoirService& AStocke,
                                                  TypeRelationDevoirService& AArticle, uint8_t,
                                                  ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroDevoir = LireLienNotation<TXiDevoir>(Net(), AStocke.IdentDevoir, true, AErreur);
    AArticle.NumeroService = LireLienNotation<TXiService>(Net(), AStocke.IdentService, true, AErreur);
    AArticle.NumeroPeriodeNotationPrincipale =
        LireLienNotation<TXiPeriodeNotation>(Net(), AStocke.IdentPeriodePrincipale, true, AErreur);
    AArticle.NumeroPeriodeNotationSecondaire =
        LireLienNotation<TXiPeriodeNotation>(Net(), AStocke.IdentPeriodeSecondaire, false, AErreur);
}

void TNetRelationDevoirService::ArticleVersStocke(const TypeRelationDevoirService& AArticle,
                                                  TypeNetRelationDevoirService& AStocke, uint8_t, uint32_t,
                                                  ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetRelationDevoirService{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentDevoir = EcrireLienNotation<TXiDevoir>(Net(), AArticle.NumeroDevoir, true, AErreur);
    AStocke.IdentService = EcrireLienNotation<TXiService>(Net(), AArticle.NumeroService, true, AErreur);
    AStocke.IdentPeriodePrincipale =
        EcrireLienNotation<TXiPeriodeNotation>(Net(), AArticle.NumeroPeriodeNotationPrincipale, true, AErreur);
    AStocke.IdentPeriodeSecondaire =
        EcrireLienNotation<TXiPeriodeNotation>(Net(), AArticle.NumeroPeriodeNotationSecondaire, false, AErreur);
}

// Pupils' evaluations -----------------------------------------------------------------------------

void TNetRelationEvaluationEleve::StockeVersArticle(const TypeNetRelationEvaluationEleve& AStocke,
                                                    TypeRelationEvaluationEleve& AArticle, uint8_t,
                                                    ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroRelationEvaluationSousItem = LireLienNotation<TXiRelationEvaluationSousItem>(
        Net(), AStocke.IdentRelationEvaluationSousItem, true, AErreur);
    AArticle.NumeroEleve = LireLienNotation<TXiEleve>(Net(), AStocke.IdentEleve, true, AErreur);
    AArticle.NumeroNiveauDAcquisition =
        LireLienNotation<TXiNiveauDAcquisition>(Net(), AStocke.IdentNiveauDAcquisition, false, AErreur);
    AArticle.DateEvaluation = AStocke.DateEvaluation;
    AArticle.Observation = AStocke.Observation;
}

void TNetRelationEvaluationEleve::ArticleVersStocke(const TypeRelationEvaluationEleve& AArticle,
                                                    TypeNetRelationEvaluationEleve& AStocke, uint8_t, uint32_t,
                                                    ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetRelationEvaluationEleve{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentRelationEvaluationSousItem = EcrireLienNotation<TXiRelationEvaluationSousItem>(
        Net(), AArticle.NumeroRelationEvaluationSousItem, true, AErreur);
    AStocke.IdentEleve = EcrireLienNotation<TXiEleve>(Net(), AArticle.NumeroEleve, true, AErreur);
    AStocke.IdentNiveauDAcquisition =
        EcrireLienNotation<TXiNiveauDAcquisition>(Net(), AArticle.NumeroNiveauDAcquisition, false, AErreur);
    AStocke.DateEvaluation = AArticle.DateEvaluation;
    AStocke.Observation = AArticle.Observation;
}

void TNetRelationEvaluationEleveAvantBrivel::StockeVersArticle(const TypeNetRelationEvaluationEleveAvantBrivel& AStocke,
                                                               TypeRelationEvaluationEleve& AArticle, uint8_t,
                                                               ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroRelationEvaluationSousItem = LireLienNotation<TXiRelationEvaluationSousItem>(
        Net(), AStocke.IdentRelationEvaluationSousItem, true, AErreur);
    AArticle.NumeroEleve = LireLienNotation<TXiEleve>(Net(), AStocke.IdentEleve, true, AErreur);
    // The acquisition level the old value stands for, selectable for evaluations.
    AArticle.NumeroNiveauDAcquisition =
        TConvertisseurTypeEvaluationCompetenceAvantBrivel::NumeroNiveauDAcquisitionDeTypeEvaluationPourEvaluation(
            Net()->BaseXi(), AStocke.Evaluation);
    AArticle.DateEvaluation = AStocke.DateEvaluation;
    AArticle.Observation = AStocke.Observation;
}

void TNetRelationEvaluationEleveAvantBrivel::TraitementComplementaire(ComPtr<IResultat>& AResultat) {
    inherited::TraitementComplementaire(AResultat);
    if (TBaseXi* base = BaseXiBrv()) base->CreerArticlesInitiaux(ClassOf<TXiNiveauDAcquisition>(), false);
}

// Pupils' coefficient sets ------------------------------------------------------------------------

void TNetRelationEleveJeuCoefficient::StockeVersArticle(const TypeNetRelationEleveJeuCoefficient& AStocke,
                                                        TypeRelationEleveJeuCoefficient& AArticle, uint8_t,
                                                        ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroEleve = LireLienNotation<TXiEleve>(Net(), AStocke.IdentEleve, true, AErreur);
    AArticle.NumeroJeuCoefficient = LireLienNotation<TXiJeuCoefficient>(Net(), AStocke.IdentJeuCoefficient, true, AErreur);
    AArticle.NumeroPeriodeNotation = LireLienNotation<TXiPeriodeNotation>(Net(), AStocke.IdentPeriode, true, AErreur);
}

void TNetRelationEleveJeuCoefficient::ArticleVersStocke(const TypeRelationEleveJeuCoefficient& AArticle,
                                                        TypeNetRelationEleveJeuCoefficient& AStocke, uint8_t, uint32_t,
                                                        ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetRelationEleveJeuCoefficient{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentEleve = EcrireLienNotation<TXiEleve>(Net(), AArticle.NumeroEleve, true, AErreur);
    AStocke.IdentJeuCoefficient =
        EcrireLienNotation<TXiJeuCoefficient>(Net(), AArticle.NumeroJeuCoefficient, true, AErreur);
    AStocke.IdentPeriode = EcrireLienNotation<TXiPeriodeNotation>(Net(), AArticle.NumeroPeriodeNotation, true, AErreur);
}

// Managers ----------------------------------------------------------------------------------------

void TGestionnaireArticlesInitiauxRelationNiveauPeriodeNotation::CreerSiVide(uint32_t ANombreAvant) {
    if (ANombreAvant != 0 || !BaseXiBrv()) return;
    auto* liens = BaseXiBrv()->GetTableDeClasse<TXiRelationNiveauPeriodeNotation>();
    auto* niveaux = BaseXiBrv()->GetTableDeClasse<TXiNiveau>();
    auto* periodes = BaseXiBrv()->GetTableDeClasse<TXiPeriodeNotation>();
    if (!liens || !niveaux || !periodes) return;
    const struct {
        TypeOrigineCreationRelationNiveauperiodeNotation Origine;
        TypeOrigineCreationNiveau Niveau;
        TypeOrigineCreationPeriodeNotation Periode;
    } exemples[] = {{OCRNPN_Expl_3iemeBrevetBlanc, OCN_Pre_3EME, OCPN_Expl_BrevetBlanc},
                    {OCRNPN_Expl_TerminaleBacBlanc, OCN_Pre_TERMINALE, OCPN_Expl_BacBlanc}};
    for (const auto& exemple : exemples) {
        // Each example stands alone: a refusal leaves the other one to be made.
        try {
            const uint32_t niveau = niveaux->NiveauPredefini(exemple.Niveau);
            const uint32_t periode = ChercherParOrigine(periodes->IndexOrigine, exemple.Periode);
            if (niveau == 0 || periode == 0) continue;
            uint32_t lien = liens->NumeroDeRelation(periode, niveau);
            if (lien == 0) {
                try {
                    TypeRelationNiveauPeriodeNotation nouveau{};
                    liens->InitialiserArticle(&nouveau);
                    nouveau.NumeroNiveau = niveau;
                    nouveau.NumeroPeriodeNotation = periode;
                    lien = liens->CreerArticle(nouveau);
                } catch (const Exception&) {
                    lien = 0;
                }
            }
            TypeRelationNiveauPeriodeNotation ligne;
            if (lien == 0 || !liens->TryLireArticle(lien, ligne)) continue;
            ligne.OrigineCreation = exemple.Origine;
            liens->ModifierArticle(lien, ligne);
        } catch (const Exception&) {
        }
    }
}

void TGestionnaireArticlesInitiauxRelationExamenScolaireMetaMatiere::Creer(bool ARechercheSeule) {
    if (ARechercheSeule || !BaseXiBrv()) return;
    auto* liens = BaseXiBrv()->GetTableDeClasse<TXiRelationExamenScolaireMetaMatiere>();
    auto* examens = BaseXiBrv()->GetTableDeClasse<TXiExamenScolaire>();
    auto* metaMatieres = BaseXiBrv()->GetTableDeClasse<TXiMetaMatiere>();
    if (!liens || !examens || !metaMatieres) return;
    auto epreuves = std::make_unique<TypeTableauEpreuveBrevet>();
    TUtilitaireDefinitionBrevet::InitialiserEpreuvesBrevets(*epreuves);
    for (uint32_t m = 1; m <= NombreMetaMatieresBrevet; ++m)
        for (uint32_t b = 1; b <= NombreBrevets; ++b) {
            const TypeDonneesEpreuve& epreuve = (*epreuves)[m - 1][b - 1];
            if (epreuve.Code.empty()) continue;
            try {
                const uint32_t examen = examens->ExamenPredefini(TypeOrigineCreationExamenScolaire(b));
                const uint32_t metaMatiere = metaMatieres->ChercherParOrigine(m);
                if (examen == 0 || metaMatiere == 0) continue;
                const bool facultatif = epreuve.Facultatif || epreuve.DansSocle;
                // The pair's link is made, or brought to the national test when it differs.
                const uint32_t lien = liens->LienExamenMetaMatiere(examen, metaMatiere);
                if (lien == 0) {
                    TypeRelationExamenScolaireMetaMatiere nouveau{};
                    liens->InitialiserArticle(&nouveau);
                    nouveau.NumeroExamenScolaire = examen;
                    nouveau.NumeroMetaMatiere = metaMatiere;
                    nouveau.Ordre = epreuve.Ordre;
                    nouveau.CodeEpreuve = epreuve.Code;
                    nouveau.Coefficient = epreuve.Coefficient;
                    nouveau.NonCalculee = epreuve.NonCalculee;
                    nouveau.Facultatif = facultatif;
                    liens->CreerArticle(nouveau);
                    continue;
                }
                TypeRelationExamenScolaireMetaMatiere ligne;
                if (!liens->TryLireArticle(lien, ligne)) continue;
                if (ligne.Ordre == epreuve.Ordre && ligne.CodeEpreuve == epreuve.Code &&
                    ligne.Coefficient == epreuve.Coefficient && ligne.NonCalculee == epreuve.NonCalculee &&
                    ligne.Facultatif == facultatif)
                    continue;
                ligne.Ordre = epreuve.Ordre;
                ligne.CodeEpreuve = epreuve.Code;
                ligne.Coefficient = epreuve.Coefficient;
                ligne.NonCalculee = epreuve.NonCalculee;
                ligne.Facultatif = facultatif;
                liens->ModifierArticle(lien, ligne);
            } catch (const Exception&) {
            }
        }
}

// Factories ---------------------------------------------------------------------------------------

TNetXi* TInstanciateurRelationNiveauMetaMatiere::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetRelationNiveauMetaMatiere::ClassInfo,
                           ClassOf<TXiRelationNiveauMetaMatiere>(), u"RELATIONNIVEAUMETAMATIERE",
                           base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}

TNetXi* TInstanciateurRelationNiveauPeriodeNotation::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetRelationNiveauPeriodeNotation::ClassInfo;
    if (base.ProduitAvant(PVQ_VARENTA, {20})) classe = &TNetRelationNiveauPeriodeVRTAvantBrivel::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiRelationNiveauPeriodeNotation>(),
                                  u"RELATIONNIVEAUPERIODENOTATION", base.VersionMinimale({20, 0, 0, 0}, {}, {}));
    DeclarerGestionnaireArticlesInitiaux(
        ANetBase, ClassOf<TXiRelationNiveauPeriodeNotation>(),
        new TGestionnaireArticlesInitiauxRelationNiveauPeriodeNotation(ANetBase->BaseXi()));
    return net;
}

TNetXi* TInstanciateurRelationPeriodeNotationClasse::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetRelationPeriodeNotationClasse::ClassInfo;
    if (base.ProduitAvant(PVQ_VARENTA, {12}))
        classe = &TNetRelationPeriodeClasseVRTAvant12_0_0::ClassInfo;
    else if (base.ProduitAvant(PVQ_VARENTA, {20}))
        classe = &TNetRelationPeriodeClasseVRTAvantBrivel::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiRelationPeriodeNotationClasse>(),
                           u"RELATIONPERIODENOTATIONCLASSE", base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}

TNetXi* TInstanciateurRelationPeriodeNotationService::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetRelationPeriodeNotationService::ClassInfo;
    if (base.Avant({21})) classe = &TNetRelationPeriodeNotationServiceAvant21_0_0::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiRelationPeriodeNotationService>(),
                           u"RELATIONPERIODENOTATIONSERVICE", base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}

TNetXi* TInstanciateurRelationExamenScolaireMetaMatiere::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetRelationExamenScolaireMetaMatiere::ClassInfo;
    if (base.ProduitAvant(PVQ_VARENTA, {20})) classe = &TNetRelationExamenScolaireMetaMatiereVRTAvantBrivel::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiRelationExamenScolaireMetaMatiere>(),
                                  u"RELATIONEXAMENSCOLAIREMETAMATIERE",
                                  base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
    DeclarerGestionnaireArticlesInitiaux(
        ANetBase, ClassOf<TXiRelationExamenScolaireMetaMatiere>(),
        new TGestionnaireArticlesInitiauxRelationExamenScolaireMetaMatiere(ANetBase->BaseXi()));
    return net;
}

TNetXi* TInstanciateurRelationDevoirService::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetRelationDevoirService::ClassInfo, ClassOf<TXiRelationDevoirService>(),
                           u"RELATIONDEVOIRSERVICE", base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}

TNetXi* TInstanciateurRelationEvaluationEleve::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetRelationEvaluationEleve::ClassInfo;
    if (base.ProduitAvant(PVQ_VARENTA, {20})) classe = &TNetRelationEvaluationEleveAvantBrivel::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiRelationEvaluationEleve>(), u"RELATIONEVALUATIONELEVE",
                           base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {12, 0, 0, 0}));
}

TNetXi* TInstanciateurRelationEleveJeuCoefficient::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetRelationEleveJeuCoefficient::ClassInfo,
                           ClassOf<TXiRelationEleveJeuCoefficient>(), u"RELATIONELEVEJEUCOEFFICIENT",
                           base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
