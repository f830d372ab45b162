#include "storedtables/tables/NetTableBrv_RelationAlternance.h"

#include "data/persistence/NetBase.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "queries/schema/BaseXiBrv.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"

TLX_CLASS_IMPL(TNetRelationAlternancePeriodeCalendrierCalendrier)
TLX_CLASS_IMPL(TNetRelationAlternancePeriodeCalendrierTlxAvant1600)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier)

namespace {

template <class S>
void ReferencesRelationAlternance(TNetXi* ANet, const S& AStocke, TypeRelationAlternancePeriodeCalendrierCalendrier& A,
                                  ComPtr<IResultat>& E) {
    A.Ident = AStocke.Ident;
    A.NumeroAlternance = LireReference(ANet, TableDeBase<TXiAlternance>(ANet), AStocke.IdentAlternance, true, E);
    A.NumeroPeriodeCalendrier =
        LireReference(ANet, TableDeBase<TXiPeriodeCalendrier>(ANet), AStocke.IdentPeriode, true, E);
    A.NumeroCalendrier = LireReference(ANet, TableDeBase<TXiCalendrier>(ANet), AStocke.IdentCalendrier, false, E);
}

// The origin of a link of a base without origins, from what it links.
TypeOrigineCreationRAPCC OrigineRelationAlternance(TNetXi* ANet, const TypeRelationAlternancePeriodeCalendrierCalendrier& A) {
    auto* alternances = TableDeBase<TXiAlternance>(ANet);
    auto* periodes = TableDeBase<TXiPeriodeCalendrier>(ANet);
    auto* calendriers = TableDeBase<TXiCalendrier>(ANet);
    TypeAlternance alternance;
    TypePeriodeCalendrier periode;
    if (!alternances || !periodes || A.NumeroAlternance == 0 || A.NumeroPeriodeCalendrier == 0 ||
        !alternances->TryLireArticle(A.NumeroAlternance, alternance) ||
        !periodes->TryLireArticle(A.NumeroPeriodeCalendrier, periode))
        return OCRAPCC_Utilisateur;
    if (alternance.OrigineCreation == OCA_Vide && periode.OrigineCreation == OCPC_Pre_AnneeComplete)
        return A.NumeroCalendrier == 0 ? OCRAPCC_Vide : OCRAPCC_Pre_AltVidePeAnnuelle;
    TypeCalendrier calendrier;
    if (alternance.OrigineCreation == OCA_Vide && A.NumeroCalendrier != 0 && calendriers &&
        calendriers->TryLireArticle(A.NumeroCalendrier, calendrier)) {
        if (calendrier.ModeleCalendrier == TypeModeleCalendrier::Trimestriel &&
            periode.OrigineCreation == OCPC_Expl_Trimestriel)
            return OCRAPCC_Expl_Trimestrielles;
        if (calendrier.ModeleCalendrier == TypeModeleCalendrier::Semestriel &&
            periode.OrigineCreation == OCPC_Expl_Semestriel)
            return OCRAPCC_Expl_Semestrielles;
        if (calendrier.ModeleCalendrier == TypeModeleCalendrier::Hebdomadaire &&
            periode.OrigineCreation == OCPC_Expl_Hebdo)
            return OCRAPCC_Expl_Hebdo;
        return OCRAPCC_Pre_AltVidePeriode;
    }
    const bool annuelle = alternance.OrigineCreation == OCA_Pre_H || alternance.OrigineCreation == OCA_Pre_Q ||
                          alternance.OrigineCreation == OCA_Pre_Q1 || alternance.OrigineCreation == OCA_Pre_Q2;
    return annuelle && periode.OrigineCreation == OCPC_Pre_AnneeComplete ? OCRAPCC_Expl_AltAnnuellesPeAnnuelle
                                                                         : OCRAPCC_Utilisateur;
}

} // namespace

void TNetRelationAlternancePeriodeCalendrierCalendrier::StockeVersArticle(
    const TypeRelationAlternancePeriodeCalendrierCalendrier& S, TypeRelationAlternancePeriodeCalendrierCalendrier& A,
    uint8_t, ComPtr<IResultat>& E) {
    A.OrigineCreation = S.OrigineCreation;
    A.Ident = S.Ident;
    A.NumeroAlternance = LireReference(Net(), TableDeBase<TXiAlternance>(Net()), S.NumeroAlternance, true, E);
    A.NumeroPeriodeCalendrier =
        LireReference(Net(), TableDeBase<TXiPeriodeCalendrier>(Net()), S.NumeroPeriodeCalendrier, true, E);
    A.NumeroCalendrier = LireReference(Net(), TableDeBase<TXiCalendrier>(Net()), S.NumeroCalendrier, false, E);
}

void TNetRelationAlternancePeriodeCalendrierCalendrier::ArticleVersStocke(
    const TypeRelationAlternancePeriodeCalendrierCalendrier& A, TypeRelationAlternancePeriodeCalendrierCalendrier& S,
    uint8_t, uint32_t, ComPtr<IResultat>& E) {
    S = A;
    S.NumeroAlternance = EcrireReference(Net(), TableDeBase<TXiAlternance>(Net()), A.NumeroAlternance, true, E);
    S.NumeroPeriodeCalendrier =
        EcrireReference(Net(), TableDeBase<TXiPeriodeCalendrier>(Net()), A.NumeroPeriodeCalendrier, true, E);
    S.NumeroCalendrier = EcrireReference(Net(), TableDeBase<TXiCalendrier>(Net()), A.NumeroCalendrier, false, E);
}

void TNetRelationAlternancePeriodeCalendrierTlxAvant1600::StockeVersArticle(
    const TypeNetRelationAlternancePeriodeCalendrierTlxAvant1600& S,
    TypeRelationAlternancePeriodeCalendrierCalendrier& A, uint8_t, ComPtr<IResultat>& E) {
    ReferencesRelationAlternance(Net(), S, A, E);
    A.OrigineCreation = OrigineRelationAlternance(Net(), A);
}

void TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier::Preparer(bool ARechercheSeule) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiRelationAlternancePeriodeCalendrierCalendrier>()
                              : nullptr;
    if (!table) return;
    uint32_t numero = table->NumeroRelationDeLOrigine(OCRAPCC_Vide);
    if (numero == 0 && !ARechercheSeule) {
        try {
            numero = table->CreerRelationVide();
        } catch (const Exception&) {
            numero = 0;
        }
    }
    table->SetNumeroRelationVide(numero);
    ArticleInitialTraite(ARechercheSeule, numero);
}

void TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier::Creer(bool ARechercheSeule) {
    auto* base = BaseXiBrvDe(BaseXiBrv());
    auto* table = base ? base->GetTableDeClasse<TXiRelationAlternancePeriodeCalendrierCalendrier>() : nullptr;
    auto* alternances = base ? base->GetTableDeClasse<TXiAlternance>() : nullptr;
    auto* periodes = base ? base->GetTableDeClasse<TXiPeriodeCalendrier>() : nullptr;
    if (ARechercheSeule || !table || !alternances || !periodes || !base->ParametresAnnee()) return;
    const uint32_t annee = periodes->NumeroPeriodeAnneeComplete();
    if (annee == 0) return;
    const TypeDomaine semaines = base->ParametresAnnee()->DomaineAnnee();
    for (TypeOrigineCreationAlternance origine : {OCA_Pre_H, OCA_Pre_Q, OCA_Pre_Q1, OCA_Pre_Q2}) {
        const uint32_t alternance = alternances->NumeroAlternancePredefinie(origine);
        if (alternance == 0 || !alternances->Existe(alternance) || table->ChercherRelationAPCC(alternance, 0, annee) != 0)
            continue;
        try {
            const TypeDomaine domaine = table->DomaineDeLAlternance(alternance) * semaines;
            if (!domaine.EstVide() && !(domaine == semaines)) continue;
            TypeRelationAlternancePeriodeCalendrierCalendrier relation;
            table->RemplirArticleDefaut(relation);
            relation.OrigineCreation = OCRAPCC_Expl_AltAnnuellesPeAnnuelle;
            relation.NumeroAlternance = alternance;
            relation.NumeroPeriodeCalendrier = annee;
            relation.NumeroCalendrier = 0;
            table->CreerArticle(relation);
        } catch (const Exception&) {
            // Refused: this alternation stays unlinked, the others are still tried.
        }
    }
}

TNetXi* TInstanciateurRelationAlternancePeriodeCalendrierCalendrier::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_TLX, {16})
                                    ? &TNetRelationAlternancePeriodeCalendrierTlxAvant1600::ClassInfo
                                    : &TNetRelationAlternancePeriodeCalendrierCalendrier::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiRelationAlternancePeriodeCalendrierCalendrier>(),
                                  u"RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER", {});
    DeclarerGestionnaireArticlesInitiaux(
        ANetBase, ClassOf<TXiRelationAlternancePeriodeCalendrierCalendrier>(),
        new TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier(ANetBase->BaseXi()));
    return net;
}
