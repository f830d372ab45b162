#include "storedtables/tables/NetTableBrv_LiensNotationEleve.h"

#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/internships/TableBrv_Stage.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Mention.h"
#include "tables/schoollife/TableBrv_Observation.h"

TLX_CLASS_IMPL(TNetRelationPeriodeNotationEleve)
TLX_CLASS_IMPL(TNetRelationPeriodeEleveVRTAvantBrivel)
TLX_CLASS_IMPL(TNetRelationStagePeriodeNotation)
TLX_CLASS_IMPL(TNetRelationObservationProfesseur)

namespace {

constexpr const char16_t* SIndividuInexistantAuteurObservation = u"Individu inexistant";

template <class T>
uint32_t LireLienNotationEleve(TNetXi* ANet, uint32_t AIdent, ComPtr<IResultat>& AErreur) {
    return LireReference(ANet, TableDeBase<T>(ANet), AIdent, true, AErreur);
}
template <class T>
uint32_t EcrireLienNotationEleve(TNetXi* ANet, uint32_t ANumero, ComPtr<IResultat>& AErreur) {
    return EcrireReference(ANet, TableDeBase<T>(ANet), ANumero, true, AErreur);
}

template <class S>
void PeriodeEleveVersArticle(TNetXi* ANet, const S& AStocke, TypeRelationPeriodeNotationEleve& AArticle,
                             ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroPeriodeNotation = LireLienNotationEleve<TXiPeriodeNotation>(ANet, AStocke.IdentPeriodeNotation, AErreur);
    AArticle.NumeroEleve = LireLienNotationEleve<TXiEleve>(ANet, AStocke.IdentEleve, AErreur);
    AArticle.NumeroMention = LireLienNotationEleve<TXiMention>(ANet, AStocke.IdentMention, AErreur);
    AArticle.Commentaire = TexteStocke(AStocke.Commentaire);
}

} // namespace

void TNetRelationPeriodeNotationEleve::StockeVersArticle(const TypeNetRelationPeriodeNotationEleve& AStocke,
                                                         TypeRelationPeriodeNotationEleve& AArticle, uint8_t,
                                                         ComPtr<IResultat>& AErreur) {
    PeriodeEleveVersArticle(Net(), AStocke, AArticle, AErreur);
}

void TNetRelationPeriodeNotationEleve::ArticleVersStocke(const TypeRelationPeriodeNotationEleve& AArticle,
                                                         TypeNetRelationPeriodeNotationEleve& AStocke, uint8_t,
                                                         uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetRelationPeriodeNotationEleve{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentPeriodeNotation = EcrireLienNotationEleve<TXiPeriodeNotation>(Net(), AArticle.NumeroPeriodeNotation, AErreur);
    AStocke.IdentEleve = EcrireLienNotationEleve<TXiEleve>(Net(), AArticle.NumeroEleve, AErreur);
    AStocke.IdentMention = EcrireLienNotationEleve<TXiMention>(Net(), AArticle.NumeroMention, AErreur);
    AStocke.Commentaire = AArticle.Commentaire;
}

void TNetRelationPeriodeEleveVRTAvantBrivel::StockeVersArticle(const TypeNetRelationPeriodeEleveVRTAvantBrivel& AStocke,
                                                               TypeRelationPeriodeNotationEleve& AArticle, uint8_t,
                                                               ComPtr<IResultat>& AErreur) {
    PeriodeEleveVersArticle(Net(), AStocke, AArticle, AErreur);
}

TNetXi* TInstanciateurRelationPeriodeNotationEleve::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_VARENTA, {20}) ? &TNetRelationPeriodeEleveVRTAvantBrivel::ClassInfo
                                                                      : &TNetRelationPeriodeNotationEleve::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiRelationPeriodeNotationEleve>(),
                           u"RELATIONPERIODENOTATIONELEVE",
                           base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {10, 0, 0, 0}));
}

void TNetRelationStagePeriodeNotation::StockeVersArticle(const TypeNetRelationStagePeriodeNotation& AStocke,
                                                         TypeRelationStagePeriodeNotation& AArticle, uint8_t,
                                                         ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroStage = LireLienNotationEleve<TXiStage>(Net(), AStocke.IdentStage, AErreur);
    AArticle.NumeroPeriodeNotation = LireLienNotationEleve<TXiPeriodeNotation>(Net(), AStocke.IdentPeriodeNotation, AErreur);
}

void TNetRelationStagePeriodeNotation::ArticleVersStocke(const TypeRelationStagePeriodeNotation& AArticle,
                                                         TypeNetRelationStagePeriodeNotation& AStocke, uint8_t,
                                                         uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetRelationStagePeriodeNotation{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentStage = EcrireLienNotationEleve<TXiStage>(Net(), AArticle.NumeroStage, AErreur);
    AStocke.IdentPeriodeNotation = EcrireLienNotationEleve<TXiPeriodeNotation>(Net(), AArticle.NumeroPeriodeNotation, AErreur);
}

TNetXi* TInstanciateurRelationStagePeriodeNotation::Instancier(TNetBase* ANetBase) {
    return InstancierNetXi(ANetBase, &TNetRelationStagePeriodeNotation::ClassInfo,
                           ClassOf<TXiRelationStagePeriodeNotation>(), u"RELATIONSTAGEPERIODENOTATION", {22, 0, 0, 0});
}

void TNetRelationObservationProfesseur::StockeVersArticle(const TypeNetRelationObservationProfesseur& AStocke,
                                                          TypeRelationObservationProfesseur& AArticle, uint8_t,
                                                          ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroObservation = LireLienNotationEleve<TXiObservation>(Net(), AStocke.IdentObservation, AErreur);
    AArticle.GenreIndividu = AStocke.GenreIndividu;
    AArticle.NumeroIndividu = 0;
    if (AStocke.GenreIndividu == tGI_Professeur)
        AArticle.NumeroIndividu = LireLienNotationEleve<TXiProfesseur>(Net(), AStocke.IdentIndividu, AErreur);
    else if (AStocke.GenreIndividu != tGI_Administratif)
        ErreurDeserialisationNet(Net(), AErreur, SIndividuInexistantAuteurObservation);
}

void TNetRelationObservationProfesseur::ArticleVersStocke(const TypeRelationObservationProfesseur& AArticle,
                                                          TypeNetRelationObservationProfesseur& AStocke, uint8_t,
                                                          uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetRelationObservationProfesseur{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentObservation = EcrireLienNotationEleve<TXiObservation>(Net(), AArticle.NumeroObservation, AErreur);
    AStocke.GenreIndividu = AArticle.GenreIndividu;
    if (AArticle.GenreIndividu == tGI_Professeur)
        AStocke.IdentIndividu =
            EcrireReference(Net(), TableDeBase<TXiProfesseur>(Net()), AArticle.NumeroIndividu, false, AErreur);
    else if (AArticle.GenreIndividu != tGI_Administratif)
        ErreurSerialisationNet(Net(), AErreur, SIndividuInexistantAuteurObservation);
}

TNetXi* TInstanciateurRelationObservationProfesseur::Instancier(TNetBase* ANetBase) {
    return InstancierNetXi(ANetBase, &TNetRelationObservationProfesseur::ClassInfo,
                           ClassOf<TXiRelationObservationProfesseur>(), u"RELATIONOBSERVATIONPROFESSEUR",
                           {22, 0, 0, 0});
}
