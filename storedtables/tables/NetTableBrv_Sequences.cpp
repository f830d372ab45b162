#include "storedtables/tables/NetTableBrv_Sequences.h"

#include "data/persistence/NetBase.h"
#include "storedtables/pattern/ConversionsBrv.h"

TLX_CLASS_IMPL(TNetSequenceAbsence)
TLX_CLASS_IMPL(TNetSequenceAbsenceVRTAvantBrivel)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxSequenceAbsence)
TLX_CLASS_IMPL(TNetSequence)
TLX_CLASS_IMPL(TNetSequenceBrvAvant20_0_0)
TLX_CLASS_IMPL(TNetSequenceGrille)
TLX_CLASS_IMPL(TNetSequenceGrilleBrvAvant2000)

// Time slots of absence entry -------------------------------------------------------------------

void TNetSequenceAbsence::StockeVersArticle(const TypeNetSequenceAbsence& AStocke,
                                            TypeSequenceAbsence& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.OrigineCreation = AStocke.OrigineCreation;
    AArticle.CodeSequence = AStocke.CodeSequence;
    AArticle.HeureDebutSequence = AStocke.HeureDebutSequence;
    AArticle.HeureFinSequence = AStocke.HeureFinSequence;
    AArticle.ChaineHeureDebut = AStocke.ChaineHeureDebut;
    AArticle.ChaineHeureFin = AStocke.ChaineHeureFin;
    AArticle.GenreSequence = AStocke.GenreSequence;
}

void TNetSequenceAbsence::ArticleVersStocke(const TypeSequenceAbsence& AArticle,
                                            TypeNetSequenceAbsence& AStocke, uint8_t, uint32_t,
                                            ComPtr<IResultat>&) {
    AStocke = TypeNetSequenceAbsence{};
    AStocke.Ident = AArticle.Ident;
    AStocke.OrigineCreation = AArticle.OrigineCreation;
    AStocke.CodeSequence = AArticle.CodeSequence;
    AStocke.HeureDebutSequence = AArticle.HeureDebutSequence;
    AStocke.HeureFinSequence = AArticle.HeureFinSequence;
    AStocke.ChaineHeureDebut = AArticle.ChaineHeureDebut;
    AStocke.ChaineHeureFin = AArticle.ChaineHeureFin;
    AStocke.GenreSequence = AArticle.GenreSequence;
}

void TNetSequenceAbsenceVRTAvantBrivel::StockeVersArticle(const TypeNetSequenceAbsenceVRTAvantBrivel& AStocke,
                                                          TypeSequenceAbsence& AArticle, uint8_t,
                                                          ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.CodeSequence = TexteStocke(AStocke.CodeSequence);
    AArticle.OrigineCreation = TXiSequenceAbsence::OrigineCreationDeCode(AArticle.CodeSequence);
    AArticle.HeureDebutSequence = AStocke.HeureDebutSequence;
    AArticle.HeureFinSequence = AStocke.HeureFinSequence;
    AArticle.ChaineHeureDebut = TexteStocke(AStocke.ChaineHeureDebut);
    AArticle.ChaineHeureFin = TexteStocke(AStocke.ChaineHeureFin);
    AArticle.GenreSequence = AStocke.GenreSequence;
}

void TGestionnaireArticlesInitiauxSequenceAbsence::CreerSiVide(uint32_t ANombreAvant) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiSequenceAbsence>() : nullptr;
    if (!table || ANombreAvant != 0) return;
    table->TrouverOuCreerSequencesPredefinies(false);
}

TNetXi* TInstanciateurSequenceAbsence::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_VARENTA, {20})
                                    ? &TNetSequenceAbsenceVRTAvantBrivel::ClassInfo
                                    : &TNetSequenceAbsence::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiSequenceAbsence>(), u"SEQUENCEABSENCE",
                                  base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
    DeclarerGestionnaireArticlesInitiaux(
        ANetBase, ClassOf<TXiSequenceAbsence>(),
        new TGestionnaireArticlesInitiauxSequenceAbsence(ANetBase->BaseXi()));
    return net;
}

// Sequences of the day ------------------------------------------------------------------------

void TNetSequence::StockeVersArticle(const TypeNetSequence& AStocke, TypeSequencePlaces& AArticle, uint8_t,
                                     ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.CodeSequence = AStocke.CodeSequence;
    AArticle.PlaceDebut = AStocke.PlaceDebut;
    AArticle.DureeSequence = AStocke.DureeSequence;
}

void TNetSequence::ArticleVersStocke(const TypeSequencePlaces& AArticle, TypeNetSequence& AStocke, uint8_t,
                                     uint32_t, ComPtr<IResultat>&) {
    AStocke = TypeNetSequence{};
    AStocke.Ident = AArticle.Ident;
    AStocke.CodeSequence = AArticle.CodeSequence;
    AStocke.PlaceDebut = AArticle.PlaceDebut;
    AStocke.DureeSequence = AArticle.DureeSequence;
}

void TNetSequenceBrvAvant20_0_0::StockeVersArticle(const TypeNetSequenceBrvAvant20_0_0& AStocke,
                                                   TypeSequencePlaces& AArticle, uint8_t,
                                                   ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.CodeSequence = TexteStocke(AStocke.CodeSequence);
    AArticle.PlaceDebut = AStocke.PlaceDebut;
    AArticle.DureeSequence = AStocke.DureeSequence;
}

TNetXi* TInstanciateurSequence::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe =
        base.Avant({20}) ? &TNetSequenceBrvAvant20_0_0::ClassInfo : &TNetSequence::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiSequence>(), u"SEQUENCE",
                           base.VersionMinimale({20, 0, 0, 0}, {16, 0, 0, 0}, {}));
}

// Sequence displays of the grid -----------------------------------------------------------------

void TNetSequenceGrille::StockeVersArticle(const TypeNetSequenceGrille& AStocke, TypeSequenceGrille& AArticle,
                                           uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Nom = AStocke.Nom;
    AArticle.AffichageSequence = AStocke.AffichageSequence;
}

void TNetSequenceGrille::ArticleVersStocke(const TypeSequenceGrille& AArticle, TypeNetSequenceGrille& AStocke,
                                           uint8_t, uint32_t, ComPtr<IResultat>&) {
    AStocke = TypeNetSequenceGrille{};
    AStocke.Ident = AArticle.Ident;
    AStocke.Nom = AArticle.Nom;
    AStocke.AffichageSequence = AArticle.AffichageSequence;
}

void TNetSequenceGrilleBrvAvant2000::StockeVersArticle(const TypeNetSequenceGrilleBrvAvant2000& AStocke,
                                                       TypeSequenceGrille& AArticle, uint8_t,
                                                       ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Nom = TexteStocke(AStocke.Nom);
    AArticle.AffichageSequence = AStocke.AffichageSequence;
}

TNetXi* TInstanciateurSequenceGrille::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_VARENTA, {20})
                                    ? &TNetSequenceGrilleBrvAvant2000::ClassInfo
                                    : &TNetSequenceGrille::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiSequenceGrille>(), u"SEQUENCEGRILLE",
                           base.VersionMinimale({20, 0, 0, 0}, {16, 0, 0, 0}, {}));
}
