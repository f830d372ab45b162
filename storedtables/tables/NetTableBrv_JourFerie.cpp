#include "storedtables/tables/NetTableBrv_JourFerie.h"

#include "data/persistence/NetBase.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "queries/schema/BaseXiBrv.h"
#include "storedtables/pattern/ConversionsBrv.h"

TLX_CLASS_IMPL(TNetJourFerie)
TLX_CLASS_IMPL(TNetJourFerieTlxAvantBrivel)
TLX_CLASS_IMPL(TNetJourFerieVRTAvantBrivel)

namespace {

// The school-year weeks depend on the holidays just read.
void OublierSemainesAnnee(TNetXi* ANetTable) {
    if (auto* base = BaseXiBrvDe(ANetTable->BaseXi()))
        if (TRequetesDomaines* domaines = base->RequetesDomaines()) domaines->InvaliderDomaineAnnee();
}

} // namespace

void TNetJourFerie::TraiterPostLecture(ComPtr<IResultat>& AResultat) {
    TNetJourFerie_Base::TraiterPostLecture(AResultat);
    OublierSemainesAnnee(Net());
}

void TNetJourFerieVRTAvantBrivel::TraiterPostLecture(ComPtr<IResultat>& AResultat) {
    TNetJourFerieVRTAvantBrivel_Base::TraiterPostLecture(AResultat);
    OublierSemainesAnnee(Net());
}

void TNetJourFerie::StockeVersArticle(const TypeNetJourFerie& AStocke, TypeJourFerie& AArticle, uint8_t,
                                      ComPtr<IResultat>&) {
    AArticle = AStocke;
}

void TNetJourFerie::ArticleVersStocke(const TypeJourFerie& AArticle, TypeNetJourFerie& AStocke, uint8_t, uint32_t,
                                      ComPtr<IResultat>&) {
    AStocke = AArticle;
}

void TNetJourFerieTlxAvantBrivel::StockeVersArticle(const TypeNetJourFerieTlxAvantBrivel& AStocke,
                                                    TypeJourFerie& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.DateDebut = AStocke.DateDebut;
    AArticle.DateFin = AStocke.DateFin;
    AArticle.Libelle.clear();
}

void TNetJourFerieVRTAvantBrivel::StockeVersArticle(const TypeNetJourFerieVRTAvantBrivel& AStocke,
                                                    TypeJourFerie& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.DateDebut = AStocke.DateDebut;
    AArticle.DateFin = AStocke.DateFin;
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
}

TNetXi* TInstanciateurJourFerie::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetJourFerie::ClassInfo;
    if (base.ProduitAvant(PVQ_TLX, {20}))
        classe = &TNetJourFerieTlxAvantBrivel::ClassInfo;
    else if (base.ProduitAvant(PVQ_VARENTA, {20}))
        classe = &TNetJourFerieVRTAvantBrivel::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiJourFerie>(), u"JOURFERIE",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {}));
}
