#include "tables/timetable/TableBrv_PeriodeCalendrier.h"

#include "foundation/text/ChainesRessources.h"

TLX_CLASS_IMPL(TXiPeriodeCalendrier_Base)
TLX_CLASS_IMPL(TXiPeriodeCalendrier)

namespace {
TLX_RESOURCESTRING(TableBrv_PeriodeCalendrier, RS_LibelleAnneeComplete, u"  Année Complète")
TLX_RESOURCESTRING(TableBrv_PeriodeCalendrier, RS_AbreviationAnneeComplete, u"AC")
} // namespace

TXiPeriodeCalendrier_Base::TXiPeriodeCalendrier_Base() {
    IndexDomaineLibelle = DeclarerIndex(true, {u"DomainePeriode", u"Libelle"});
    IndexDomaine = DeclarerIndex(false, {u"DomainePeriode"});
    IndexLibelle = DeclarerIndex(false, {u"Libelle"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
}

TypeModeIndexation TXiPeriodeCalendrier::FiltreIndex(const TypePeriodeCalendrier& ARecord) {
    switch (ARecord.OrigineCreation) {
        case OCPC_Utilisateur: return modeNonIndexe;
        case OCPC_Pre_AnneeComplete: return modeUnique;
        default: return modeNonUnique;
    }
}

void TXiPeriodeCalendrier::RemplirArticleDefaut(TypePeriodeCalendrier& ARecord) {
    TXiPeriodeCalendrier_Base::RemplirArticleDefaut(ARecord);
    ARecord.Couleur = CouleurParDefaut;
}

bool TXiPeriodeCalendrier::EstModifiable(uint32_t ANumero) {
    return !EstPeriodeAnneeComplete(ANumero);
}

bool TXiPeriodeCalendrier::EstSupprimable(uint32_t ANumero) {
    return !EstPeriodeAnneeComplete(ANumero);
}

void TXiPeriodeCalendrier::Vider() {
    TXiPeriodeCalendrier_Base::Vider();
    FNumeroPeriodeAnneeComplete = 0;
}

uint32_t TXiPeriodeCalendrier::CreerPeriodeAnneeComplete() {
    uint32_t numero = ChercherParOrigine(IndexOrigine, OCPC_Pre_AnneeComplete);
    if (numero == 0) {
        TypePeriodeCalendrier periode;
        RemplirArticleDefaut(periode);
        periode.OrigineCreation = OCPC_Pre_AnneeComplete;
        periode.Libelle = RS_LibelleAnneeComplete;
        periode.Abreviation = RS_AbreviationAnneeComplete;
        periode.LibelleRacine = RS_AbreviationAnneeComplete;
        periode.DomainePeriode.AjouterIntervalle(1, 52);
        numero = CreerArticle(periode);
    }
    SetNumeroPeriodeAnneeComplete(numero);
    return numero;
}

uint32_t TXiPeriodeCalendrier::ChercherPeriode(const TypeDomaine& ADomaine, const String& ALibelle) {
    TypePeriodeCalendrier cle{};
    cle.DomainePeriode = ADomaine;
    cle.Libelle = ALibelle;
    return IndexDomaineLibelle->ChercherPremier(cle, 2);
}

bool TXiPeriodeCalendrier::EstSemaineDeLaPeriode(uint32_t APeriode, uint32_t ASemaine) const {
    const TArticle<TypePeriodeCalendrier>* periode = GetArticle(APeriode, 0);
    return periode && ASemaine <= 55 && periode->Contenu().DomainePeriode.Contient(ASemaine);
}

bool TXiPeriodeCalendrier::PeriodeCommenceEnSemaine(uint32_t APeriode, uint32_t ASemaine) const {
    const TArticle<TypePeriodeCalendrier>* periode = GetArticle(APeriode, 0);
    if (!periode) return false;
    const TypeDomaine& domaine = periode->Contenu().DomainePeriode;
    return domaine.Semaines() != 0 && domaine.PremiereSemaine() == ASemaine;
}

TypeDomaine TXiPeriodeCalendrier::DomaineDesPeriodes(std::span<const uint32_t> APeriodes) const {
    TypeDomaine domaine;
    for (uint32_t numero : APeriodes)
        if (const TArticle<TypePeriodeCalendrier>* periode = GetArticle(numero, 0))
            domaine.AjouterDomaine(periode->Contenu().DomainePeriode);
    return domaine;
}
