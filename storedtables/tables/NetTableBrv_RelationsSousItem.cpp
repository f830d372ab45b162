#include "storedtables/tables/NetTableBrv_RelationsSousItem.h"

#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/competences/TableBrv_Competence.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_Classe.h"

TLX_CLASS_IMPL(TNetRelationSousItemNiveau)
TLX_CLASS_IMPL(TNetRelationSousItemNiveauPersonnel)
TLX_CLASS_IMPL(TNetRelationSousItemNiveauProfesseur)

void TNetRelationSousItemNiveau::StockeVersArticle(const TypeNetRelationSousItemNiveau& S,
                                                   TypeRelationSousItemNiveau& A, uint8_t, ComPtr<IResultat>& E) {
    A.Ident = S.Ident;
    A.NumeroNiveau = LireReference(Net(), TableDeBase<TXiNiveau>(Net()), S.IdentNiveau, true, E);
    A.NumeroSousItem = LireReference(Net(), TableDeBase<TXiCompetence>(Net()), S.IdentSousItem, true, E);
}
void TNetRelationSousItemNiveau::ArticleVersStocke(const TypeRelationSousItemNiveau& A,
                                                   TypeNetRelationSousItemNiveau& S, uint8_t, uint32_t,
                                                   ComPtr<IResultat>& E) {
    S.Ident = A.Ident;
    S.IdentNiveau = EcrireReference(Net(), TableDeBase<TXiNiveau>(Net()), A.NumeroNiveau, true, E);
    S.IdentSousItem = EcrireReference(Net(), TableDeBase<TXiCompetence>(Net()), A.NumeroSousItem, true, E);
}

namespace {

// The assignment of a sub-item at a level to a person (teacher or staff member), for a class or
// for every class.
template <class TPersonne, class TypeNet, class TypeX>
void AffectationSousItemVersArticle(TNetXi* ANet, const TypeNet& AStocke, uint32_t AIdentPersonne, TypeX& AArticle,
                                    uint32_t& ANumeroPersonne, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    ANumeroPersonne = LireReference(ANet, TableDeBase<TPersonne>(ANet), AIdentPersonne, true, AErreur);
    AArticle.NumeroRelationSousItemNiveau = LireReference(ANet, TableDeBase<TXiRelationSousItemNiveau>(ANet),
                                                          AStocke.IdentRelationSousItemNiveau, true, AErreur);
    AArticle.NumeroClasse = LireReference(ANet, TableDeBase<TXiClasse>(ANet), AStocke.IdentClasse, false, AErreur);
}

template <class TPersonne, class TypeX, class TypeNet>
void AffectationSousItemVersStocke(TNetXi* ANet, const TypeX& AArticle, uint32_t ANumeroPersonne, TypeNet& AStocke,
                                   uint32_t& AIdentPersonne, ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AIdentPersonne = EcrireReference(ANet, TableDeBase<TPersonne>(ANet), ANumeroPersonne, true, AErreur);
    AStocke.IdentRelationSousItemNiveau = EcrireReference(ANet, TableDeBase<TXiRelationSousItemNiveau>(ANet),
                                                          AArticle.NumeroRelationSousItemNiveau, true, AErreur);
    AStocke.IdentClasse = EcrireReference(ANet, TableDeBase<TXiClasse>(ANet), AArticle.NumeroClasse, false, AErreur);
}

} // namespace

void TNetRelationSousItemNiveauPersonnel::StockeVersArticle(const TypeNetRelationSousItemNiveauPersonnel& S,
                                                            TypeRelationSousItemNiveauPersonnel& A, uint8_t,
                                                            ComPtr<IResultat>& E) {
    AffectationSousItemVersArticle<TXiPersonnel>(Net(), S, S.IdentPersonnel, A, A.NumeroPersonnel, E);
}
void TNetRelationSousItemNiveauPersonnel::ArticleVersStocke(const TypeRelationSousItemNiveauPersonnel& A,
                                                            TypeNetRelationSousItemNiveauPersonnel& S, uint8_t,
                                                            uint32_t, ComPtr<IResultat>& E) {
    AffectationSousItemVersStocke<TXiPersonnel>(Net(), A, A.NumeroPersonnel, S, S.IdentPersonnel, E);
}

void TNetRelationSousItemNiveauProfesseur::StockeVersArticle(const TypeNetRelationSousItemNiveauProfesseur& S,
                                                             TypeRelationSousItemNiveauProfesseur& A, uint8_t,
                                                             ComPtr<IResultat>& E) {
    AffectationSousItemVersArticle<TXiProfesseur>(Net(), S, S.IdentProfesseur, A, A.NumeroProfesseur, E);
}
void TNetRelationSousItemNiveauProfesseur::ArticleVersStocke(const TypeRelationSousItemNiveauProfesseur& A,
                                                             TypeNetRelationSousItemNiveauProfesseur& S, uint8_t,
                                                             uint32_t, ComPtr<IResultat>& E) {
    AffectationSousItemVersStocke<TXiProfesseur>(Net(), A, A.NumeroProfesseur, S, S.IdentProfesseur, E);
}

TNetXi* TInstanciateurRelationSousItemNiveau::Instancier(TNetBase* ANetBase) {
    return InstancierNetXi(ANetBase, &TNetRelationSousItemNiveau::ClassInfo, ClassOf<TXiRelationSousItemNiveau>(),
                           u"RELATIONSOUSITEMNIVEAU", {22});
}
TNetXi* TInstanciateurRelationSousItemNiveauPersonnel::Instancier(TNetBase* ANetBase) {
    return InstancierNetXi(ANetBase, &TNetRelationSousItemNiveauPersonnel::ClassInfo,
                           ClassOf<TXiRelationSousItemNiveauPersonnel>(), u"RELATIONSOUSITEMNIVEAUPERSONNEL", {21});
}
TNetXi* TInstanciateurRelationSousItemNiveauProfesseur::Instancier(TNetBase* ANetBase) {
    return InstancierNetXi(ANetBase, &TNetRelationSousItemNiveauProfesseur::ClassInfo,
                           ClassOf<TXiRelationSousItemNiveauProfesseur>(), u"RELATIONSOUSITEMNIVEAUPROFESSEUR", {21});
}
