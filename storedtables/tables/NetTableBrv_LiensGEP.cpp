#include "storedtables/tables/NetTableBrv_LiensGEP.h"

#include "data/persistence/NetBase.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_EleveGEP.h"
#include "tables/mirrors/TableBrv_MEFGEP.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"
#include "tables/timetable/TableBrv_Matiere.h"

TLX_CLASS_IMPL(TNetRelationMatiereMatiereGEP)
TLX_CLASS_IMPL(TNetRelationMatiereMatiereGEPBrvAvant20_0_0)
TLX_CLASS_IMPL(TNetRelationDivisionMEFGEP)
TLX_CLASS_IMPL(TNetRelationMatiereEleveGEP)

namespace {

template <class T>
uint32_t LireLienGEP(TNetXi* ANet, uint32_t AIdent, ComPtr<IResultat>& AErreur) {
    return LireReference(ANet, TableDeBase<T>(ANet), AIdent, true, AErreur);
}
template <class T>
uint32_t EcrireLienGEP(TNetXi* ANet, uint32_t ANumero, ComPtr<IResultat>& AErreur) {
    return EcrireReference(ANet, TableDeBase<T>(ANet), ANumero, true, AErreur);
}

// Both layouts of a subject's national subject: the texts are those of the short strings in the
// older one.
template <class TypeNet>
void MatiereMatiereGEPVersArticle(TNetXi* ANet, const TypeNet& AStocke, TypeRelationMatiereMatiereGEP& AArticle,
                                  ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroMatiere = LireLienGEP<TXiMatiere>(ANet, AStocke.IdentMatiere, AErreur);
    AArticle.NumeroMatiereGEP = LireLienGEP<TXiMatiereGEP>(ANet, AStocke.IdentMatiereGEP, AErreur);
    AArticle.CodeMatiereGEP = TexteStocke(AStocke.CodeMatiereGEP);
    AArticle.MatriculeMatiereGEP = TexteStocke(AStocke.MatriculeMatiereGEP);
}

} // namespace

// Subjects of the base and national subjects -----------------------------------------------------

void TNetRelationMatiereMatiereGEP::StockeVersArticle(const TypeNetRelationMatiereMatiereGEP& AStocke,
                                                      TypeRelationMatiereMatiereGEP& AArticle, uint8_t,
                                                      ComPtr<IResultat>& AErreur) {
    MatiereMatiereGEPVersArticle(Net(), AStocke, AArticle, AErreur);
}

void TNetRelationMatiereMatiereGEP::ArticleVersStocke(const TypeRelationMatiereMatiereGEP& AArticle,
                                                      TypeNetRelationMatiereMatiereGEP& AStocke, uint8_t, uint32_t,
                                                      ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetRelationMatiereMatiereGEP{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentMatiere = EcrireLienGEP<TXiMatiere>(Net(), AArticle.NumeroMatiere, AErreur);
    AStocke.IdentMatiereGEP = EcrireLienGEP<TXiMatiereGEP>(Net(), AArticle.NumeroMatiereGEP, AErreur);
    AStocke.CodeMatiereGEP = AArticle.CodeMatiereGEP;
    AStocke.MatriculeMatiereGEP = AArticle.MatriculeMatiereGEP;
}

void TNetRelationMatiereMatiereGEPBrvAvant20_0_0::StockeVersArticle(
    const TypeNetRelationMatiereMatiereGEPBrvAvant20_0_0& AStocke, TypeRelationMatiereMatiereGEP& AArticle, uint8_t,
    ComPtr<IResultat>& AErreur) {
    MatiereMatiereGEPVersArticle(Net(), AStocke, AArticle, AErreur);
}

TNetXi* TInstanciateurRelationMatiereMatiereGEP::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.Avant({20}) ? &TNetRelationMatiereMatiereGEPBrvAvant20_0_0::ClassInfo
                                                 : &TNetRelationMatiereMatiereGEP::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiRelationMatiereMatiereGEP>(), u"RELATIONMATIEREMATIEREGEP",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {12, 0, 0, 0}));
}

// National divisions and study codes ------------------------------------------------------------

void TNetRelationDivisionMEFGEP::StockeVersArticle(const TypeNetRelationDivisionMEFGEP& AStocke,
                                                   TypeRelationDivisionMEFGEP& AArticle, uint8_t,
                                                   ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroDivision = LireLienGEP<TXiDivisionGEP>(Net(), AStocke.IdentDivision, AErreur);
    AArticle.NumeroMEF = LireLienGEP<TXiMEFGEP>(Net(), AStocke.IdentMEF, AErreur);
}

void TNetRelationDivisionMEFGEP::ArticleVersStocke(const TypeRelationDivisionMEFGEP& AArticle,
                                                   TypeNetRelationDivisionMEFGEP& AStocke, uint8_t, uint32_t,
                                                   ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetRelationDivisionMEFGEP{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentDivision = EcrireLienGEP<TXiDivisionGEP>(Net(), AArticle.NumeroDivision, AErreur);
    AStocke.IdentMEF = EcrireLienGEP<TXiMEFGEP>(Net(), AArticle.NumeroMEF, AErreur);
}

TNetXi* TInstanciateurRelationDivisionMEFGEP::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetRelationDivisionMEFGEP::ClassInfo, ClassOf<TXiRelationDivisionMEFGEP>(),
                           u"RELATIONDIVISIONMEFGEP", base.VersionMinimale({20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}

// National pupils and subjects ------------------------------------------------------------------

void TNetRelationMatiereEleveGEP::StockeVersArticle(const TypeNetRelationMatiereEleveGEP& AStocke,
                                                    TypeRelationMatiereEleveGEP& AArticle, uint8_t,
                                                    ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Rang = AStocke.Rang;
    AArticle.NumeroEleveGEP = LireLienGEP<TXiEleveGEP>(Net(), AStocke.IdentEleveGEP, AErreur);
    AArticle.NumeroMatiereGEP = LireLienGEP<TXiMatiereGEP>(Net(), AStocke.IdentMatiereGEP, AErreur);
    AArticle.ModaliteDElection = AStocke.ModaliteDElection;
}

void TNetRelationMatiereEleveGEP::ArticleVersStocke(const TypeRelationMatiereEleveGEP& AArticle,
                                                    TypeNetRelationMatiereEleveGEP& AStocke, uint8_t, uint32_t,
                                                    ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetRelationMatiereEleveGEP{};
    AStocke.Ident = AArticle.Ident;
    AStocke.Rang = AArticle.Rang;
    AStocke.IdentEleveGEP = EcrireLienGEP<TXiEleveGEP>(Net(), AArticle.NumeroEleveGEP, AErreur);
    AStocke.IdentMatiereGEP = EcrireLienGEP<TXiMatiereGEP>(Net(), AArticle.NumeroMatiereGEP, AErreur);
    AStocke.ModaliteDElection = AArticle.ModaliteDElection;
}

TNetXi* TInstanciateurRelationMatiereEleveGEP::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetRelationMatiereEleveGEP::ClassInfo, ClassOf<TXiRelationMatiereEleveGEP>(),
                           u"RELATIONMATIEREELEVEGEP", base.VersionMinimale({20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
