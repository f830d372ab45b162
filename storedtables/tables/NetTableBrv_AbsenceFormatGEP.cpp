#include "storedtables/tables/NetTableBrv_AbsenceFormatGEP.h"

#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/schoollife/TableBrv_MotifAbsenceEleve.h"
#include "tables/schoollife/TableBrv_MotifRetard.h"

#include <bit>

TLX_CLASS_IMPL(TNetAbsenceFormatGEP)
TLX_CLASS_IMPL(TNetAbsenceFormatGEPVRTAvant12_0_0)

namespace {

// The reasons of the kind: lateness reasons for lateness, absence reasons otherwise.
TXiClientServeur_* MotifsFormatGEP(TNetXi* ANet, TypeGenreAbsence AGenre) {
    if (AGenre == T_Retard) return TableDeBase<TXiMotifRetard>(ANet);
    return TableDeBase<TXiMotifAbsenceEleve>(ANet);
}

// What both layouts share: the kind first, which names the reasons' table.
template <class S>
void AbsenceFormatGEPCommune(TNetXi* ANet, const S& AStocke, TypeAbsenceFormatGEP& AArticle,
                             ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Genre = AStocke.Genre;
    AArticle.NumeroEleve = LireReference(ANet, TableDeBase<TXiEleve>(ANet), AStocke.IdentEleve, true, AErreur);
    AArticle.NumeroMotif = LireReference(ANet, MotifsFormatGEP(ANet, AArticle.Genre), AStocke.IdentMotif, false, AErreur);
    AArticle.DateHeureDebut = AStocke.DateHeureDebut;
    AArticle.DateHeureFin = AStocke.DateHeureFin;
}

} // namespace

void TNetAbsenceFormatGEP::StockeVersArticle(const TypeNetAbsenceFormatGEP& AStocke, TypeAbsenceFormatGEP& AArticle,
                                             uint8_t, ComPtr<IResultat>& AErreur) {
    AbsenceFormatGEPCommune(Net(), AStocke, AArticle, AErreur);
    AArticle.DjAjustees = AStocke.DjAjustees;
    AArticle.NbRetards = AStocke.NbRetards;
}

void TNetAbsenceFormatGEP::ArticleVersStocke(const TypeAbsenceFormatGEP& AArticle, TypeNetAbsenceFormatGEP& AStocke,
                                             uint8_t, uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    // A row without pupil is written as it is; reading it back reports the missing pupil.
    AStocke.IdentEleve = AArticle.NumeroEleve == 0
                             ? 0
                             : EcrireReference(Net(), TableDeBase<TXiEleve>(Net()), AArticle.NumeroEleve, true, AErreur);
    AStocke.IdentMotif = EcrireReference(Net(), MotifsFormatGEP(Net(), AArticle.Genre), AArticle.NumeroMotif, false, AErreur);
    AStocke.DateHeureDebut = AArticle.DateHeureDebut;
    AStocke.DateHeureFin = AArticle.DateHeureFin;
    AStocke.Genre = AArticle.Genre;
    AStocke.DjAjustees = AArticle.DjAjustees;
    AStocke.NbRetards = AArticle.NbRetards;
}

void TNetAbsenceFormatGEPVRTAvant12_0_0::StockeVersArticle(const TypeNetAbsenceFormatGEPVRTAvant12_0_0& AStocke,
                                                           TypeAbsenceFormatGEP& AArticle, uint8_t,
                                                           ComPtr<IResultat>& AErreur) {
    AbsenceFormatGEPCommune(Net(), AStocke, AArticle, AErreur);
    if (AArticle.Genre == T_Retard) {
        AArticle.NbRetards = AStocke.NbRetards;
        AArticle.DjAjustees = 0;
    } else {
        AArticle.DjAjustees = std::bit_cast<float>(AStocke.NbRetards);
        AArticle.NbRetards = 0;
    }
}

TNetXi* TInstanciateurAbsenceFormatGEP::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_VARENTA, {12}) ? &TNetAbsenceFormatGEPVRTAvant12_0_0::ClassInfo
                                                                      : &TNetAbsenceFormatGEP::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiAbsenceFormatGEP>(), u"ABSENCEFORMATGEP",
                           base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
