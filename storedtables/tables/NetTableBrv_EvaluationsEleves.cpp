#include "storedtables/tables/NetTableBrv_EvaluationsEleves.h"

#include "data/persistence/ExceptionNet.h"
#include "data/persistence/NetBase.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "queries/schema/BaseXiBrv.h"
#include "storedtables/conversion/OperationsConversionsAnciennes.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "storedtables/tables/NetTableBrv_Competence.h"
#include "storedtables/tables/NetTableBrv_Evaluation.h"
#include "storedtables/tables/NetTableBrv_LecturesVrtAnciennes.h"
#include "tables/competences/TableBrv_Competence.h"
#include "tables/competences/TableBrv_ElementPilierDeCompetence.h"
#include "tables/competences/TableBrv_Evaluation.h"
#include "tables/competences/TableBrv_EvaluationHistorique.h"
#include "tables/competences/TableBrv_NiveauDAcquisition.h"
#include "tables/competences/TableBrv_Palier.h"
#include "tables/competences/TableBrv_SousItem.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/pedagogy/TableBrv_PilierDeCompetence.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/timetable/TableBrv_Service.h"

TLX_CLASS_IMPL(TNetRelationElevePilierDeCompetence)
TLX_CLASS_IMPL(TNetRelationElevePilierDeCompetenceAvantBrivel)
TLX_CLASS_IMPL(TNetRelationElevePilierDeCompetenceVRTAvant12_0_0)
TLX_CLASS_IMPL(TNetRelationEleveCompetence)
TLX_CLASS_IMPL(TNetRelationEleveCompetenceVRTAvant22_0_0)
TLX_CLASS_IMPL(TNetRelationEleveCompetenceAvantBrivel)
TLX_CLASS_IMPL(TNetRelationEleveCompetenceVRTAvant12_0_0)
TLX_CLASS_IMPL(TConvertisseurEleveCompetenceAvantVrt12)
TLX_CLASS_IMPL(TNetRelationEleveElementPilier)
TLX_CLASS_IMPL(TNetRelationEleveElementPilierAvantBrivel)
TLX_CLASS_IMPL(TNetRelationEleveSousItem)
TLX_CLASS_IMPL(TNetRelationEleveSousItemAvant22)
TLX_CLASS_IMPL(TNetRelationEleveSousItemAvantBrivel)
TLX_CLASS_IMPL(TConvertisseurRelEleveSousItemAvant12)
TLX_CLASS_IMPL(TNetRelationEvaluationSousItem)
TLX_CLASS_IMPL(TNetRelationEvaluationSousItemAvantBrivel)

namespace {

constexpr const char16_t* SIndividuInexistantResultat = u"Individu inexistant";
constexpr const char16_t* SEvaluationInexistanteResultat = u"Evaluation inexistante";
constexpr const char16_t* SDoublonRelationEleveCompetence =
    u"Conversion RelationEleveCompetence Avant P12 => doublon d'article possible";

template <class T>
uint32_t LireResultat(TNetXi* ANet, uint32_t AIdent, bool AObligatoire, ComPtr<IResultat>& AErreur) {
    return LireReference(ANet, TableDeBase<T>(ANet), AIdent, AObligatoire, AErreur);
}
template <class T>
uint32_t EcrireResultat(TNetXi* ANet, uint32_t ANumero, bool AObligatoire, ComPtr<IResultat>& AErreur) {
    return EcrireReference(ANet, TableDeBase<T>(ANet), ANumero, AObligatoire, AErreur);
}

// The person who gave a result: none for the administration, else the table of the kind.
uint32_t LireIndividuResultat(TNetXi* ANet, TypeGenreIndividu AGenre, uint32_t AIdent, ComPtr<IResultat>& AErreur) {
    if (AGenre == tGI_Administratif) return 0;
    if (AGenre >= tGI_Personnel && AGenre <= tGI_PersonnelHistorique)
        return LireReference(ANet, TableIndividuEvaluation(ANet, AGenre), AIdent, true, AErreur);
    ErreurDeserialisationNet(ANet, AErreur, SIndividuInexistantResultat);
    return 0;
}
uint32_t EcrireIndividuResultat(TNetXi* ANet, TypeGenreIndividu AGenre, uint32_t ANumero,
                                ComPtr<IResultat>& AErreur) {
    if (AGenre == tGI_Administratif) return 0;
    if (AGenre >= tGI_Personnel && AGenre <= tGI_PersonnelHistorique)
        return EcrireReference(ANet, TableIndividuEvaluation(ANet, AGenre), ANumero, true, AErreur);
    ErreurSerialisationNet(ANet, AErreur, SIndividuInexistantResultat);
    return 0;
}

// The older layouts of the marks product turn old evaluation values into the predefined
// acquisition levels: those are made before the records are read.
void CreerNiveauxAvantLecture(TNetXi* ANet, ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    if (auto* niveaux = TableDeBase<TXiNiveauDAcquisition>(ANet)) {
        try {
            niveaux->TrouverOuCreerNiveauxPredefinis(false);
        } catch (const Exception&) {
        }
    }
}

TBaseXi* BaseResultat(TNetXi* ANet) {
    return ANet->BaseXi();
}

TDictionnaireConvertisseurs* ConvertisseursResultat(TNetXi* ANet) {
    return ANet->DictionnaireConvertisseurs();
}

// The end date of an official period of the year (0 without the year's settings).
TDateTime FinPeriodeOfficielleResultat(TBaseXi* ABaseXi, TypePeriodeNotationOfficielle APeriode) {
    auto* base = BaseXiBrvDe(ABaseXi);
    TParametresAnnee* annee = base ? base->ParametresAnnee() : nullptr;
    return annee ? annee->GetDateFinPeriodeNotation(APeriode) : TDateTime(0);
}

} // namespace

// Pupil-pillar links ---------------------------------------------------------------------------

namespace {

template <class S>
void RelationElevePilierVersArticle(TNetXi* ANet, const S& AStocke, TypeRelationElevePilierDeCompetence& AArticle,
                                    ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroEleve = LireResultat<TXiEleve>(ANet, AStocke.IdentEleve, true, AErreur);
    AArticle.NumeroPilierDeCompetence =
        LireResultat<TXiPilierDeCompetence>(ANet, AStocke.IdentPilierDeCompetence, true, AErreur);
    AArticle.NumeroPalier = LireResultat<TXiPalier>(ANet, AStocke.IdentPalier, true, AErreur);
    AArticle.NumeroService = LireResultat<TXiService>(ANet, AStocke.IdentService, false, AErreur);
    AArticle.Observation = AStocke.Observation;
    AArticle.Date = AStocke.Date;
}

} // namespace

void TNetRelationElevePilierDeCompetence::StockeVersArticle(const TypeNetRelationElevePilierDeCompetence& AStocke,
                                                            TypeRelationElevePilierDeCompetence& AArticle, uint8_t,
                                                            ComPtr<IResultat>& AErreur) {
    RelationElevePilierVersArticle(Net(), AStocke, AArticle, AErreur);
    AArticle.NumeroNiveauDAcquisition =
        LireResultat<TXiNiveauDAcquisition>(Net(), AStocke.IdentNiveauDAcquisition, false, AErreur);
}

void TNetRelationElevePilierDeCompetence::ArticleVersStocke(const TypeRelationElevePilierDeCompetence& AArticle,
                                                            TypeNetRelationElevePilierDeCompetence& AStocke, uint8_t,
                                                            uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentEleve = EcrireResultat<TXiEleve>(Net(), AArticle.NumeroEleve, true, AErreur);
    AStocke.IdentPilierDeCompetence =
        EcrireResultat<TXiPilierDeCompetence>(Net(), AArticle.NumeroPilierDeCompetence, true, AErreur);
    AStocke.IdentPalier = EcrireResultat<TXiPalier>(Net(), AArticle.NumeroPalier, true, AErreur);
    AStocke.IdentService = EcrireResultat<TXiService>(Net(), AArticle.NumeroService, false, AErreur);
    AStocke.IdentNiveauDAcquisition =
        EcrireResultat<TXiNiveauDAcquisition>(Net(), AArticle.NumeroNiveauDAcquisition, false, AErreur);
    AStocke.Observation = AArticle.Observation;
    AStocke.Date = AArticle.Date;
}

void TNetRelationElevePilierDeCompetenceAvantBrivel::TraitementComplementaire(ComPtr<IResultat>& AResultat) {
    CreerNiveauxAvantLecture(Net(), AResultat);
}

void TNetRelationElevePilierDeCompetenceAvantBrivel::StockeVersArticle(
    const TypeNetRelationElevePilierDeCompetenceAvantBrivel& AStocke, TypeRelationElevePilierDeCompetence& AArticle,
    uint8_t, ComPtr<IResultat>& AErreur) {
    RelationElevePilierVersArticle(Net(), AStocke, AArticle, AErreur);
    AArticle.NumeroNiveauDAcquisition =
        TConvertisseurTypeEvaluationCompetenceAvantBrivel::NumeroNiveauDAcquisitionDeTypeEvaluationPourCompetence(
            BaseResultat(Net()), AStocke.Evaluation);
}

void TNetRelationElevePilierDeCompetenceVRTAvant12_0_0::TraitementComplementaire(ComPtr<IResultat>& AResultat) {
    CreerNiveauxAvantLecture(Net(), AResultat);
}

// The old pillar moves to its new pillar and stage; a link equal to one read before on pupil,
// pillar, stage and service is merged into it (an acquired level wins) and its ident then
// names the kept link for the pupil-competence links read after.
void TNetRelationElevePilierDeCompetenceVRTAvant12_0_0::StockeVersArticle(
    const TypeNetRelationElevePilierDeCompetenceVRTAvant12_0_0& AStocke, TypeRelationElevePilierDeCompetence& AArticle,
    uint8_t, ComPtr<IResultat>& AErreur) {
    TDictionnaireConvertisseurs* dictionnaire = ConvertisseursResultat(Net());
    uint32_t identPilier = 0, identPalier = 0;
    if (auto* piliers = dictionnaire ? dynamic_cast<IConvertisseurPiliersAvantVrt12*>(
                                           dictionnaire->Get(cConvertisseurPiliersAvantVrt12))
                                     : nullptr)
        if (!piliers->NouvelleClePilierPalier(AStocke.IdentPilierDeCompetence, identPilier, identPalier))
            identPilier = identPalier = 0;
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroEleve = LireResultat<TXiEleve>(Net(), AStocke.IdentEleve, true, AErreur);
    AArticle.NumeroPilierDeCompetence = LireResultat<TXiPilierDeCompetence>(Net(), identPilier, true, AErreur);
    AArticle.NumeroPalier = LireResultat<TXiPalier>(Net(), identPalier, true, AErreur);
    AArticle.NumeroService = LireResultat<TXiService>(Net(), AStocke.IdentService, false, AErreur);
    AArticle.Observation = LireTexteVrtAvant1200(Net(), AStocke.IdentObservation, AErreur);
    TBaseXi* base = BaseResultat(Net());
    AArticle.NumeroNiveauDAcquisition =
        TConvertisseurTypeEvaluationCompetenceAvantBrivel::NumeroNiveauDAcquisitionDeTypeEvaluationPourCompetence(
            base, AStocke.Evaluation);
    auto* niveaux = TableDeBase<TXiNiveauDAcquisition>(Net());
    const bool acquis = niveaux && niveaux->EstNiveauAcquis(AArticle.NumeroNiveauDAcquisition);
    AArticle.Date = acquis ? FinPeriodeOfficielleResultat(base, PeriodeContinue) : TDateTime(0);

    const bool translateur = dictionnaire && dictionnaire->ContainsKey(cTranslationRelationElevePilierAvantVrt12);
    auto* relations = TableDeBase<TXiRelationElevePilierDeCompetence>(Net());
    const uint32_t existant =
        relations ? relations->ChercherValidation(AArticle.NumeroEleve, AArticle.NumeroPilierDeCompetence,
                                                  AArticle.NumeroPalier, AArticle.NumeroService)
                  : 0;
    if (existant != 0) {
        if (acquis) {
            try {
                TypeRelationElevePilierDeCompetence ligne;
                if (relations->TryLireArticle(existant, ligne)) {
                    ligne.NumeroNiveauDAcquisition = AArticle.NumeroNiveauDAcquisition;
                    relations->ModifierArticle(existant, ligne);
                }
            } catch (const Exception&) {
            }
        }
        if (translateur)
            dictionnaire->AjouterTranslation(cTranslationRelationElevePilierAvantVrt12, AStocke.Ident,
                                             relations->IdentDeNumero(existant));
        AErreur = nullptr;
        AbandonnerLectureArticle(AErreur);
        return;
    }
    if (translateur) dictionnaire->AjouterTranslation(cTranslationRelationElevePilierAvantVrt12, AStocke.Ident, AStocke.Ident);
}

TNetXi* TInstanciateurRelationElevePilierDeCompetence::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetRelationElevePilierDeCompetence::ClassInfo;
    if (base.ProduitAvant(PVQ_VARENTA, {12}))
        classe = &TNetRelationElevePilierDeCompetenceVRTAvant12_0_0::ClassInfo;
    else if (base.ProduitAvant(PVQ_VARENTA, {20}))
        classe = &TNetRelationElevePilierDeCompetenceAvantBrivel::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiRelationElevePilierDeCompetence>(),
                                  u"RELATIONELEVEPILIERDECOMPETENCE",
                                  base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {10, 0, 0, 0}));
    if (base.ProduitAvant(PVQ_VARENTA, {12}))
        if (TDictionnaireConvertisseurs* dictionnaire = ANetBase->DictionnaireConvertisseurs())
            if (!dictionnaire->ContainsKey(cTranslationRelationElevePilierAvantVrt12))
                dictionnaire->AjouterTranslateurCardinal(cTranslationRelationElevePilierAvantVrt12);
    return net;
}

// Pupil-competence links -----------------------------------------------------------------------

namespace {

template <class S>
void RelationEleveCompetenceVersArticle(TNetXi* ANet, const S& AStocke, TypeRelationEleveCompetence& AArticle,
                                        ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroEleve = LireResultat<TXiEleve>(ANet, AStocke.IdentEleve, true, AErreur);
    AArticle.NumeroCompetence = LireResultat<TXiCompetence>(ANet, AStocke.IdentCompetence, true, AErreur);
    AArticle.NumeroRelationElevePilier =
        LireResultat<TXiRelationElevePilierDeCompetence>(ANet, AStocke.IdentRelationElevePilier, true, AErreur);
    AArticle.DateEvaluation = AStocke.DateEvaluation;
    AArticle.Importee = AStocke.Importee;
}

} // namespace

void TNetRelationEleveCompetence::StockeVersArticle(const TypeNetRelationEleveCompetence& AStocke,
                                                    TypeRelationEleveCompetence& AArticle, uint8_t,
                                                    ComPtr<IResultat>& AErreur) {
    RelationEleveCompetenceVersArticle(Net(), AStocke, AArticle, AErreur);
    AArticle.NumeroNiveauDAcquisition =
        LireResultat<TXiNiveauDAcquisition>(Net(), AStocke.IdentNiveauDAcquisition, false, AErreur);
    AArticle.DateVerrou = AStocke.DateVerrou;
    AArticle.GenreIndividu = AStocke.GenreIndividu;
    AArticle.NumeroIndividu = LireIndividuResultat(Net(), AStocke.GenreIndividu, AStocke.IdentIndividu, AErreur);
}

void TNetRelationEleveCompetence::ArticleVersStocke(const TypeRelationEleveCompetence& AArticle,
                                                    TypeNetRelationEleveCompetence& AStocke, uint8_t, uint32_t,
                                                    ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentEleve = EcrireResultat<TXiEleve>(Net(), AArticle.NumeroEleve, true, AErreur);
    AStocke.IdentCompetence = EcrireResultat<TXiCompetence>(Net(), AArticle.NumeroCompetence, true, AErreur);
    AStocke.IdentRelationElevePilier =
        EcrireResultat<TXiRelationElevePilierDeCompetence>(Net(), AArticle.NumeroRelationElevePilier, true, AErreur);
    AStocke.IdentNiveauDAcquisition =
        EcrireResultat<TXiNiveauDAcquisition>(Net(), AArticle.NumeroNiveauDAcquisition, false, AErreur);
    AStocke.DateEvaluation = AArticle.DateEvaluation;
    AStocke.DateVerrou = AArticle.DateVerrou;
    AStocke.Importee = AArticle.Importee;
    AStocke.GenreIndividu = AArticle.GenreIndividu;
    AStocke.IdentIndividu = EcrireIndividuResultat(Net(), AArticle.GenreIndividu, AArticle.NumeroIndividu, AErreur);
}

void TNetRelationEleveCompetenceVRTAvant22_0_0::StockeVersArticle(
    const TypeNetRelationEleveCompetenceVRTAvant22_0_0& AStocke, TypeRelationEleveCompetence& AArticle, uint8_t,
    ComPtr<IResultat>& AErreur) {
    RelationEleveCompetenceVersArticle(Net(), AStocke, AArticle, AErreur);
    AArticle.NumeroNiveauDAcquisition =
        LireResultat<TXiNiveauDAcquisition>(Net(), AStocke.IdentNiveauDAcquisition, false, AErreur);
    AArticle.DateVerrou = AStocke.DateEvaluation;
    AArticle.GenreIndividu = AStocke.GenreIndividu;
    AArticle.NumeroIndividu = LireIndividuResultat(Net(), AStocke.GenreIndividu, AStocke.IdentIndividu, AErreur);
}

void TNetRelationEleveCompetenceAvantBrivel::TraitementComplementaire(ComPtr<IResultat>& AResultat) {
    CreerNiveauxAvantLecture(Net(), AResultat);
}

void TNetRelationEleveCompetenceAvantBrivel::StockeVersArticle(
    const TypeNetRelationEleveCompetenceAvantBrivel& AStocke, TypeRelationEleveCompetence& AArticle, uint8_t,
    ComPtr<IResultat>& AErreur) {
    RelationEleveCompetenceVersArticle(Net(), AStocke, AArticle, AErreur);
    AArticle.DateVerrou = AStocke.DateEvaluation;
    AArticle.NumeroNiveauDAcquisition =
        TConvertisseurTypeEvaluationCompetenceAvantBrivel::NumeroNiveauDAcquisitionDeTypeEvaluationPourItem(
            BaseResultat(Net()), AStocke.Evaluation);
    AArticle.GenreIndividu = tGI_Administratif;
    AArticle.NumeroIndividu = 0;
}

void TNetRelationEleveCompetenceVRTAvant12_0_0::TraitementComplementaire(ComPtr<IResultat>& AResultat) {
    CreerNiveauxAvantLecture(Net(), AResultat);
}

// One link per period in those bases: the first read of a (pupil, competence, pupil-pillar link)
// is kept, the others refused; each one's level is noted for the converter, which gives the
// kept link the level of the latest period once the base is read.
void TNetRelationEleveCompetenceVRTAvant12_0_0::StockeVersArticle(
    const TypeNetRelationEleveCompetenceVRTAvant12_0_0& AStocke, TypeRelationEleveCompetence& AArticle, uint8_t,
    ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.DateEvaluation = AStocke.DateEvaluation;
    AArticle.Importee = AStocke.Importee;
    AArticle.DateVerrou = AStocke.DateEvaluation;
    ComPtr<IResultat> erreur;
    AArticle.NumeroEleve = LireResultat<TXiEleve>(Net(), AStocke.IdentEleve, true, erreur);
    AArticle.NumeroCompetence = LireResultat<TXiCompetence>(Net(), AStocke.IdentCompetence, true, erreur);
    TDictionnaireConvertisseurs* dictionnaire = ConvertisseursResultat(Net());
    const uint32_t identRelation =
        dictionnaire && dictionnaire->ContainsKey(cTranslationRelationElevePilierAvantVrt12)
            ? dictionnaire->Translater(cTranslationRelationElevePilierAvantVrt12, AStocke.IdentRelationElevePilier)
            : 0;
    AArticle.NumeroRelationElevePilier =
        LireResultat<TXiRelationElevePilierDeCompetence>(Net(), identRelation, true, erreur);
    const uint32_t periode = LireResultat<TXiPeriodeNotation>(Net(), AStocke.IdentPeriode, false, erreur);
    AArticle.NumeroNiveauDAcquisition =
        TConvertisseurTypeEvaluationCompetenceAvantBrivel::NumeroNiveauDAcquisitionDeTypeEvaluationPourItem(
            BaseResultat(Net()), AStocke.Evaluation);
    AArticle.GenreIndividu = tGI_Administratif;
    AArticle.NumeroIndividu = 0;
    if (erreur) {
        AErreur = erreur;
        return;
    }
    if (auto* convertisseur = dictionnaire ? dynamic_cast<TConvertisseurEleveCompetenceAvantVrt12*>(
                                                 dictionnaire->Get(TConvertisseurEleveCompetenceAvantVrt12::Nom))
                                           : nullptr)
        convertisseur->NoterEvaluation(AArticle.NumeroEleve, AArticle.NumeroCompetence,
                                       AArticle.NumeroNiveauDAcquisition, periode, AArticle.NumeroRelationElevePilier);
    auto* relations = TableDeBase<TXiRelationEleveCompetence>(Net());
    if (relations &&
        relations->ChercherResultat(AArticle.NumeroEleve, AArticle.NumeroCompetence, AArticle.NumeroRelationElevePilier) != 0)
        throw EExceptionDeserialisationArticle(SDoublonRelationEleveCompetence);
}

void TConvertisseurEleveCompetenceAvantVrt12::NoterEvaluation(uint32_t AEleve, uint32_t ACompetence,
                                                              uint32_t ANiveau, uint32_t APeriode,
                                                              uint32_t ARelationElevePilier) {
    const TypeInfosEleveCompetenceKey cle{AEleve, ACompetence, ARelationElevePilier};
    auto trouve = FEvaluations.find(cle);
    if (trouve == FEvaluations.end()) {
        FEvaluations.emplace(cle, TypeInfosEleveCompetencePeriode{APeriode, ANiveau});
        return;
    }
    if (ANiveau == 0) return;
    TypeInfosEleveCompetencePeriode& note = trouve->second;
    if (APeriode == 0)
        note = {0, ANiveau};
    else if (note.NumeroPeriode != 0 && note.NumeroPeriode < APeriode)
        note = {APeriode, ANiveau};
}

bool TConvertisseurEleveCompetenceAvantVrt12::EvaluationRetenue(uint32_t AEleve, uint32_t ACompetence,
                                                                uint32_t ARelationElevePilier, uint32_t& ANiveau,
                                                                TDateTime& ADate) {
    const auto trouve = FEvaluations.find({AEleve, ACompetence, ARelationElevePilier});
    if (trouve == FEvaluations.end()) return false;
    ANiveau = trouve->second.NumeroNiveauDAcquisition;
    TypePeriodeNotationOfficielle officielle = PeriodeContinue;
    auto* periodes = FBaseXi ? FBaseXi->GetTableDeClasse<TXiPeriodeNotation>() : nullptr;
    if (periodes && trouve->second.NumeroPeriode != 0) {
        const uint32_t indice = periodes->IndicePeriodeOfficielle(trouve->second.NumeroPeriode);
        if (indice < TXiPeriodeNotation::NombrePeriodesOfficielles) officielle = TypePeriodeNotationOfficielle(indice);
    }
    ADate = FinPeriodeOfficielleResultat(FBaseXi, officielle);
    return true;
}

void TConvertisseurEleveCompetenceAvantVrt12::TraiterPostLecture(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    auto* relations = FBaseXi ? FBaseXi->GetTableDeClasse<TXiRelationEleveCompetence>() : nullptr;
    if (!relations) return;
    std::vector<uint32_t> numeros;
    relations->TousLesNumeros(numeros);
    for (uint32_t numero : numeros) {
        try {
            TypeRelationEleveCompetence ligne;
            if (!relations->TryLireArticle(numero, ligne)) continue;
            uint32_t niveau = 0;
            TDateTime date;
            if (!EvaluationRetenue(ligne.NumeroEleve, ligne.NumeroCompetence, ligne.NumeroRelationElevePilier, niveau,
                                   date))
                continue;
            const bool sansDate = ligne.DateEvaluation == TDateTime(0);
            if (IOperationsConversionsAnciennes* services = OperationsConversionsAnciennes();
                services &&
                services->ModifierNiveauDAcquisitionRelationEleveCompetence(FBaseXi, numero, niveau)) {
                if (sansDate) services->ModifierDateEvaluationRelationEleveCompetence(FBaseXi, numero, date);
                continue;
            }
            ligne.NumeroNiveauDAcquisition = niveau;
            if (sansDate) ligne.DateEvaluation = date;
            relations->ModifierArticle(numero, ligne);
        } catch (const Exception&) {
        }
    }
}

TNetXi* TInstanciateurRelationEleveCompetence::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetRelationEleveCompetence::ClassInfo;
    if (base.ProduitAvant(PVQ_VARENTA, {12}))
        classe = &TNetRelationEleveCompetenceVRTAvant12_0_0::ClassInfo;
    else if (base.ProduitAvant(PVQ_VARENTA, {20}))
        classe = &TNetRelationEleveCompetenceAvantBrivel::ClassInfo;
    else if (base.ProduitAvant(PVQ_VARENTA, {22}))
        classe = &TNetRelationEleveCompetenceVRTAvant22_0_0::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiRelationEleveCompetence>(), u"RELATIONELEVECOMPETENCE",
                                  base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {10, 0, 0, 0}));
    if (net && base.ProduitAvant(PVQ_VARENTA, {12}))
        if (TDictionnaireConvertisseurs* dictionnaire = ANetBase->DictionnaireConvertisseurs())
            dictionnaire->AjouterConvertisseur(TConvertisseurEleveCompetenceAvantVrt12::Nom,
                                               new TConvertisseurEleveCompetenceAvantVrt12(ANetBase->BaseXi()));
    return net;
}

// Pupil-element links --------------------------------------------------------------------------

namespace {

template <class S>
void RelationEleveElementVersArticle(TNetXi* ANet, const S& AStocke, TypeRelationEleveElementPilier& AArticle,
                                     ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroEleve = LireResultat<TXiEleve>(ANet, AStocke.IdentEleve, true, AErreur);
    AArticle.NumeroElementPilier =
        LireResultat<TXiElementPilierDeCompetence>(ANet, AStocke.IdentElementPilier, true, AErreur);
    AArticle.NumeroRelationElevePilier =
        LireResultat<TXiRelationElevePilierDeCompetence>(ANet, AStocke.IdentRelationElevePilier, true, AErreur);
    AArticle.Date = AStocke.Date;
    AArticle.Observation = AStocke.Observation;
}

} // namespace

void TNetRelationEleveElementPilier::StockeVersArticle(const TypeNetRelationEleveElementPilier& AStocke,
                                                       TypeRelationEleveElementPilier& AArticle, uint8_t,
                                                       ComPtr<IResultat>& AErreur) {
    RelationEleveElementVersArticle(Net(), AStocke, AArticle, AErreur);
    AArticle.NumeroNiveauDAcquisition =
        LireResultat<TXiNiveauDAcquisition>(Net(), AStocke.IdentNiveauDAcquisition, false, AErreur);
}

void TNetRelationEleveElementPilier::ArticleVersStocke(const TypeRelationEleveElementPilier& AArticle,
                                                       TypeNetRelationEleveElementPilier& AStocke, uint8_t, uint32_t,
                                                       ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentEleve = EcrireResultat<TXiEleve>(Net(), AArticle.NumeroEleve, true, AErreur);
    AStocke.IdentElementPilier =
        EcrireResultat<TXiElementPilierDeCompetence>(Net(), AArticle.NumeroElementPilier, true, AErreur);
    AStocke.IdentRelationElevePilier =
        EcrireResultat<TXiRelationElevePilierDeCompetence>(Net(), AArticle.NumeroRelationElevePilier, true, AErreur);
    AStocke.IdentNiveauDAcquisition =
        EcrireResultat<TXiNiveauDAcquisition>(Net(), AArticle.NumeroNiveauDAcquisition, false, AErreur);
    AStocke.Date = AArticle.Date;
    AStocke.Observation = AArticle.Observation;
}

void TNetRelationEleveElementPilierAvantBrivel::TraitementComplementaire(ComPtr<IResultat>& AResultat) {
    CreerNiveauxAvantLecture(Net(), AResultat);
}

void TNetRelationEleveElementPilierAvantBrivel::StockeVersArticle(
    const TypeNetRelationEleveElementPilierAvantBrivel& AStocke, TypeRelationEleveElementPilier& AArticle, uint8_t,
    ComPtr<IResultat>& AErreur) {
    RelationEleveElementVersArticle(Net(), AStocke, AArticle, AErreur);
    AArticle.NumeroNiveauDAcquisition =
        TConvertisseurTypeEvaluationCompetenceAvantBrivel::NumeroNiveauDAcquisitionDeTypeEvaluationPourItem(
            BaseResultat(Net()), AStocke.Evaluation);
}

TNetXi* TInstanciateurRelationEleveElementPilier::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_VARENTA, {20})
                                    ? &TNetRelationEleveElementPilierAvantBrivel::ClassInfo
                                    : &TNetRelationEleveElementPilier::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiRelationEleveElementPilier>(), u"RELATIONELEVEELEMENTPILIER",
                           base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {12, 0, 0, 0}));
}

// Pupil-sub-item links -------------------------------------------------------------------------

namespace {

template <class S>
void RelationEleveSousItemVersArticle(TNetXi* ANet, const S& AStocke, TypeRelationEleveSousItem& AArticle,
                                      ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroEleve = LireResultat<TXiEleve>(ANet, AStocke.IdentEleve, true, AErreur);
    AArticle.NumeroSousItem = LireResultat<TXiSousItem>(ANet, AStocke.IdentSousItem, true, AErreur);
    AArticle.NumeroRelationElevePilier =
        LireResultat<TXiRelationElevePilierDeCompetence>(ANet, AStocke.IdentRelationElevePilier, true, AErreur);
    AArticle.Date = AStocke.Date;
}

} // namespace

void TNetRelationEleveSousItem::StockeVersArticle(const TypeNetRelationEleveSousItem& AStocke,
                                                  TypeRelationEleveSousItem& AArticle, uint8_t,
                                                  ComPtr<IResultat>& AErreur) {
    RelationEleveSousItemVersArticle(Net(), AStocke, AArticle, AErreur);
    AArticle.NumeroNiveauDAcquisition =
        LireResultat<TXiNiveauDAcquisition>(Net(), AStocke.IdentNiveauDAcquisition, false, AErreur);
    AArticle.DateVerrou = AStocke.DateVerrou;
    AArticle.GenreIndividu = AStocke.GenreIndividu;
    AArticle.NumeroIndividu = LireIndividuResultat(Net(), AStocke.GenreIndividu, AStocke.IdentIndividu, AErreur);
}

void TNetRelationEleveSousItem::ArticleVersStocke(const TypeRelationEleveSousItem& AArticle,
                                                  TypeNetRelationEleveSousItem& AStocke, uint8_t, uint32_t,
                                                  ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentEleve = EcrireResultat<TXiEleve>(Net(), AArticle.NumeroEleve, true, AErreur);
    AStocke.IdentSousItem = EcrireResultat<TXiSousItem>(Net(), AArticle.NumeroSousItem, true, AErreur);
    AStocke.IdentRelationElevePilier =
        EcrireResultat<TXiRelationElevePilierDeCompetence>(Net(), AArticle.NumeroRelationElevePilier, true, AErreur);
    AStocke.IdentNiveauDAcquisition =
        EcrireResultat<TXiNiveauDAcquisition>(Net(), AArticle.NumeroNiveauDAcquisition, false, AErreur);
    AStocke.Date = AArticle.Date;
    AStocke.DateVerrou = AArticle.DateVerrou;
    AStocke.GenreIndividu = AArticle.GenreIndividu;
    AStocke.IdentIndividu = EcrireIndividuResultat(Net(), AArticle.GenreIndividu, AArticle.NumeroIndividu, AErreur);
}

void TNetRelationEleveSousItemAvant22::StockeVersArticle(const TypeNetRelationEleveSousItemAvant22& AStocke,
                                                         TypeRelationEleveSousItem& AArticle, uint8_t,
                                                         ComPtr<IResultat>& AErreur) {
    RelationEleveSousItemVersArticle(Net(), AStocke, AArticle, AErreur);
    AArticle.NumeroNiveauDAcquisition =
        LireResultat<TXiNiveauDAcquisition>(Net(), AStocke.IdentNiveauDAcquisition, false, AErreur);
    AArticle.DateVerrou = AStocke.Date;
    AArticle.GenreIndividu = AStocke.GenreIndividu;
    AArticle.NumeroIndividu = LireIndividuResultat(Net(), AStocke.GenreIndividu, AStocke.IdentIndividu, AErreur);
}

void TNetRelationEleveSousItemAvantBrivel::TraitementComplementaire(ComPtr<IResultat>& AResultat) {
    CreerNiveauxAvantLecture(Net(), AResultat);
}

void TNetRelationEleveSousItemAvantBrivel::StockeVersArticle(const TypeNetRelationEleveSousItemAvantBrivel& AStocke,
                                                             TypeRelationEleveSousItem& AArticle, uint8_t,
                                                             ComPtr<IResultat>& AErreur) {
    RelationEleveSousItemVersArticle(Net(), AStocke, AArticle, AErreur);
    AArticle.DateVerrou = AStocke.Date;
    AArticle.NumeroNiveauDAcquisition =
        TConvertisseurTypeEvaluationCompetenceAvantBrivel::NumeroNiveauDAcquisitionDeTypeEvaluationPourItem(
            BaseResultat(Net()), AStocke.Evaluation);
    AArticle.GenreIndividu = tGI_Administratif;
    AArticle.NumeroIndividu = 0;
}

// A failure ends the work and becomes the converter's error.
void TConvertisseurRelEleveSousItemAvant12::TraiterPostLecture(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    if (!FBaseXi) return;
    auto* resultats = FBaseXi->GetTableDeClasse<TXiRelationEleveCompetence>();
    auto* competences = FBaseXi->GetTableDeClasse<TXiCompetence>();
    auto* sousItems = FBaseXi->GetTableDeClasse<TXiSousItem>();
    auto* liens = FBaseXi->GetTableDeClasse<TXiRelationEleveSousItem>();
    if (resultats && competences && sousItems && liens) {
        std::vector<uint32_t> numeros;
        resultats->TousLesNumeros(numeros);
        for (uint32_t numero : numeros) {
            TypeRelationEleveCompetence resultat;
            TypeCompetence competence;
            if (!resultats->TryLireArticle(numero, resultat) ||
                !competences->TryLireArticle(resultat.NumeroCompetence, competence))
                continue;
            const uint32_t sousItem = sousItems->ChercherParIdSousItem(competence.IdCompetence);
            if (sousItem == 0) continue;
            TypeRelationEleveSousItem lien;
            liens->RemplirArticleDefaut(lien);
            lien.NumeroEleve = resultat.NumeroEleve;
            lien.NumeroSousItem = sousItem;
            lien.NumeroRelationElevePilier = resultat.NumeroRelationElevePilier;
            lien.NumeroNiveauDAcquisition = resultat.NumeroNiveauDAcquisition;
            lien.Date = resultat.DateEvaluation;
            lien.GenreIndividu = resultat.GenreIndividu;
            lien.NumeroIndividu = resultat.NumeroIndividu;
            uint32_t cree = 0;
            if (IOperationsConversionsAnciennes* services = OperationsConversionsAnciennes();
                !services || !services->CreerRelationEleveSousItem(FBaseXi, lien, cree))
                liens->CreerArticle(lien);
        }
    }
    // The pillar's service takes with it what hangs on it; the table alone refuses a pillar still
    // named.
    if (auto* piliers = FBaseXi->GetTableDeClasse<TXiPilierDeCompetence>())
        for (const char16_t* code : {u"B2I Collège", u"B2I Lycée"})
            if (const uint32_t pilier = piliers->ChercherParCode(code, false))
                if (IOperationsConversionsAnciennes* services = OperationsConversionsAnciennes();
                    !services || !services->SupprimerPilierDeCompetence(FBaseXi, pilier))
                    piliers->Supprimer(pilier);
    // The reference is then cleared of what the import run after the read did not meet.
    if (TImportateurCompetencesBase* importateur = GetImportateurCompetence(FBaseXi, false, true))
        importateur->PurgerReferentiel();
}

TNetXi* TInstanciateurRelationEleveSousItem::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetRelationEleveSousItem::ClassInfo;
    if (base.ProduitAvant(PVQ_VARENTA, {20}))
        classe = &TNetRelationEleveSousItemAvantBrivel::ClassInfo;
    else if (base.ProduitAvant(PVQ_VARENTA, {22}))
        classe = &TNetRelationEleveSousItemAvant22::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiRelationEleveSousItem>(), u"RELATIONELEVESOUSITEM",
                                  base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {12, 0, 0, 0}));
    if (base.ProduitAvant(PVQ_VARENTA, {12}))
        if (TDictionnaireConvertisseurs* dictionnaire = ANetBase->DictionnaireConvertisseurs())
            dictionnaire->AjouterConvertisseur(TConvertisseurRelEleveSousItemAvant12::Nom,
                                               new TConvertisseurRelEleveSousItemAvant12(ANetBase->BaseXi()));
    return net;
}

// Evaluation-sub-item links --------------------------------------------------------------------

namespace {

TXiClientServeur_* TableEvaluationDeGenre(TNetXi* ANet, TypeGenreEvaluation AGenre) {
    if (AGenre == tGE_Evaluation) return TableDeBase<TXiEvaluation>(ANet);
    if (AGenre == tGE_EvaluationHistorique) return TableDeBase<TXiEvaluationHistorique>(ANet);
    return nullptr;
}

bool GenreEvaluationAdmis(TypeGenreEvaluation AGenre) {
    return AGenre == tGE_Evaluation || AGenre == tGE_EvaluationHistorique;
}

} // namespace

void TNetRelationEvaluationSousItem::StockeVersArticle(const TypeNetRelationEvaluationSousItem& AStocke,
                                                       TypeRelationEvaluationSousItem& AArticle, uint8_t,
                                                       ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.GenreEvaluation = AStocke.GenreEvaluation;
    AArticle.NumeroEvaluation = 0;
    if (GenreEvaluationAdmis(AStocke.GenreEvaluation))
        AArticle.NumeroEvaluation = LireReference(Net(), TableEvaluationDeGenre(Net(), AStocke.GenreEvaluation),
                                                  AStocke.IdentEvaluation, true, AErreur);
    else
        ErreurDeserialisationNet(Net(), AErreur, SEvaluationInexistanteResultat);
    AArticle.NumeroSousItem = LireResultat<TXiSousItem>(Net(), AStocke.IdentSousItem, false, AErreur);
    AArticle.NumeroCompetence = LireResultat<TXiCompetence>(Net(), AStocke.IdentCompetence, false, AErreur);
}

void TNetRelationEvaluationSousItem::ArticleVersStocke(const TypeRelationEvaluationSousItem& AArticle,
                                                       TypeNetRelationEvaluationSousItem& AStocke, uint8_t, uint32_t,
                                                       ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.GenreEvaluation = AArticle.GenreEvaluation;
    AStocke.IdentEvaluation = 0;
    if (GenreEvaluationAdmis(AArticle.GenreEvaluation))
        AStocke.IdentEvaluation = EcrireReference(Net(), TableEvaluationDeGenre(Net(), AArticle.GenreEvaluation),
                                                  AArticle.NumeroEvaluation, true, AErreur);
    else
        ErreurSerialisationNet(Net(), AErreur, SEvaluationInexistanteResultat);
    AStocke.IdentSousItem = EcrireResultat<TXiSousItem>(Net(), AArticle.NumeroSousItem, false, AErreur);
    AStocke.IdentCompetence = EcrireResultat<TXiCompetence>(Net(), AArticle.NumeroCompetence, false, AErreur);
}

void TNetRelationEvaluationSousItemAvantBrivel::StockeVersArticle(
    const TypeNetRelationEvaluationSousItemAvantBrivel& AStocke, TypeRelationEvaluationSousItem& AArticle, uint8_t,
    ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.GenreEvaluation = tGE_Evaluation;
    AArticle.NumeroEvaluation = LireResultat<TXiEvaluation>(Net(), AStocke.IdentEvaluation, true, AErreur);
    AArticle.NumeroSousItem = LireResultat<TXiSousItem>(Net(), AStocke.IdentSousItem, false, AErreur);
    AArticle.NumeroCompetence = LireResultat<TXiCompetence>(Net(), AStocke.IdentCompetence, false, AErreur);
}

TNetXi* TInstanciateurRelationEvaluationSousItem::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_VARENTA, {20})
                                    ? &TNetRelationEvaluationSousItemAvantBrivel::ClassInfo
                                    : &TNetRelationEvaluationSousItem::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiRelationEvaluationSousItem>(), u"RELATIONEVALUATIONSOUSITEM",
                           base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
