#include "storedtables/tables/NetTableBrv_SessionConseil.h"

#include "data/persistence/NetBase.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"

TLX_CLASS_IMPL(TNetSessionConseil)
TLX_CLASS_IMPL(TNetSessionConseilTlxAvantBrivel)

namespace {

// Every field of a session but its label and final flag, from either layout.
template <class TypeNet>
void SessionConseilVersArticle(TNetXi* ANetTable, const TypeNet& AStocke, TypeSessionConseil& AArticle,
                               ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.DateDebut = AStocke.DateDebut;
    AArticle.DateFin = AStocke.DateFin;
    AArticle.PlaceRelativeATlx = AStocke.PlaceRelativeAZoV;
    AArticle.PlacesParSequence = AStocke.PlacesParSequence;
    AArticle.DureeParJour = AStocke.DureeParJour;
    AArticle.JoursDansSession = AStocke.JoursDansSession;
    AArticle.PlacesDansSession = AStocke.PlacesDansSession;
    AArticle.DureeParDefaut = AStocke.DureeParDefaut;
    AArticle.NumeroPeriodeNotation =
        LireReference(ANetTable, TableDeBase<TXiPeriodeNotation>(ANetTable), AStocke.IdentPeriodeNotation, true, AErreur);
    AArticle.NbMaxConseils = AStocke.NbMaxConseils;
}

} // namespace

void TNetSessionConseil::StockeVersArticle(const TypeNetSessionConseil& AStocke, TypeSessionConseil& AArticle,
                                           uint8_t, ComPtr<IResultat>& AErreur) {
    SessionConseilVersArticle(Net(), AStocke, AArticle, AErreur);
    AArticle.Libelle = AStocke.Libelle;
    AArticle.ProfsObligatoiresSurAjoutConseil = AStocke.ProfsObligatoiresSurAjoutConseil;
}

void TNetSessionConseil::ArticleVersStocke(const TypeSessionConseil& AArticle, TypeNetSessionConseil& AStocke, uint8_t,
                                           uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetSessionConseil{};
    AStocke.Ident = AArticle.Ident;
    AStocke.Libelle = AArticle.Libelle;
    AStocke.DateDebut = AArticle.DateDebut;
    AStocke.DateFin = AArticle.DateFin;
    AStocke.PlaceRelativeAZoV = AArticle.PlaceRelativeATlx;
    AStocke.PlacesParSequence = AArticle.PlacesParSequence;
    AStocke.DureeParJour = AArticle.DureeParJour;
    AStocke.JoursDansSession = AArticle.JoursDansSession;
    AStocke.PlacesDansSession = AArticle.PlacesDansSession;
    AStocke.DureeParDefaut = AArticle.DureeParDefaut;
    AStocke.IdentPeriodeNotation =
        EcrireReference(Net(), TableDeBase<TXiPeriodeNotation>(Net()), AArticle.NumeroPeriodeNotation, true, AErreur);
    AStocke.NbMaxConseils = AArticle.NbMaxConseils;
    AStocke.ProfsObligatoiresSurAjoutConseil = AArticle.ProfsObligatoiresSurAjoutConseil;
}

void TNetSessionConseilTlxAvantBrivel::StockeVersArticle(const TypeNetSessionConseilTlxAvantBrivel& AStocke,
                                                         TypeSessionConseil& AArticle, uint8_t,
                                                         ComPtr<IResultat>& AErreur) {
    SessionConseilVersArticle(Net(), AStocke, AArticle, AErreur);
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
}

TNetXi* TInstanciateurSessionConseil::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_TLX, {20}) ? &TNetSessionConseilTlxAvantBrivel::ClassInfo
                                                                  : &TNetSessionConseil::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiSessionConseil>(), u"SESSIONCONSEIL",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
