#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"

#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"

#include <algorithm>

TLX_CLASS_IMPL(TXiRelationAlternancePeriodeCalendrierCalendrier_Base)
TLX_CLASS_IMPL(TXiRelationAlternancePeriodeCalendrierCalendrier)

using TXiRelationAPCC = TXiRelationAlternancePeriodeCalendrierCalendrier;
using TypeRelationAPCC = TypeRelationAlternancePeriodeCalendrierCalendrier;

TXiRelationAlternancePeriodeCalendrierCalendrier_Base::TXiRelationAlternancePeriodeCalendrierCalendrier_Base(
    TXiAlternance* AAlternances, TXiCalendrier* ACalendriers, TXiPeriodeCalendrier* APeriodes)
    : FAlternances(AAlternances), FCalendriers(ACalendriers), FPeriodes(APeriodes) {
    IndexAlternanceCalendrierPeriode =
        DeclarerIndex(true, {u"NumeroAlternance", u"NumeroCalendrier", u"NumeroPeriodeCalendrier"});
    IndexCalendrierPeriode = DeclarerIndex(false, {u"NumeroCalendrier", u"NumeroPeriodeCalendrier"});
    IndexPeriodeCalendrier = DeclarerIndex(false, {u"NumeroPeriodeCalendrier", u"NumeroCalendrier"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
}

void TXiRelationAlternancePeriodeCalendrierCalendrier_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement(u"NumeroAlternance", FAlternances, false);
    DeclarerReferencement(u"NumeroCalendrier", FCalendriers, true);
    DeclarerReferencement(u"NumeroPeriodeCalendrier", FPeriodes, false);
}

TypeModeIndexation TXiRelationAPCC::FiltreIndex(const TypeRelation& ARecord) {
    switch (ARecord.OrigineCreation) {
        case OCRAPCC_Utilisateur: return modeNonIndexe;
        case OCRAPCC_Vide: return modeUnique;
        default: return modeNonUnique;
    }
}

void TXiRelationAPCC::RemplirArticleDefaut(TypeRelation& ARecord) {
    TXiRelationAlternancePeriodeCalendrierCalendrier_Base::RemplirArticleDefaut(ARecord);
    ARecord.NumeroAlternance = FAlternances ? FAlternances->NumeroAlternancePredefinie(OCA_Vide) : 0;
    ARecord.NumeroPeriodeCalendrier = FPeriodes ? FPeriodes->NumeroPeriodeAnneeComplete() : 0;
}

bool TXiRelationAPCC::EstSupprimable(uint32_t ANumero) {
    return FNumeroRelationVide == 0 || ANumero != FNumeroRelationVide;
}

void TXiRelationAPCC::Vider() {
    TXiRelationAlternancePeriodeCalendrierCalendrier_Base::Vider();
    FNumeroRelationVide = 0;
}

uint32_t TXiRelationAPCC::CreerRelationVide() {
    uint32_t numero = NumeroRelationDeLOrigine(OCRAPCC_Vide);
    if (numero == 0) {
        TypeRelation relation;
        RemplirArticleDefaut(relation);
        relation.OrigineCreation = OCRAPCC_Vide;
        numero = CreerArticle(relation);
    }
    SetNumeroRelationVide(numero);
    return numero;
}

namespace {

TypeRelationAPCC CleRelationAPCC(uint32_t AAlternance, uint32_t ACalendrier, uint32_t APeriode) {
    TypeRelationAPCC cle{};
    cle.NumeroAlternance = AAlternance;
    cle.NumeroCalendrier = ACalendrier;
    cle.NumeroPeriodeCalendrier = APeriode;
    return cle;
}

} // namespace

uint32_t TXiRelationAPCC::ChercherRelationAPCC(uint32_t AAlternance, uint32_t ACalendrier, uint32_t APeriode) {
    return IndexAlternanceCalendrierPeriode->ChercherPremier(CleRelationAPCC(AAlternance, ACalendrier, APeriode), 3);
}

std::vector<uint32_t> TXiRelationAPCC::NumerosRelationsDeLAlternance(uint32_t AAlternance) {
    return IndexAlternanceCalendrierPeriode->NumerosCorrespondants(CleRelationAPCC(AAlternance, 0, 0), 1);
}

std::vector<uint32_t> TXiRelationAPCC::NumerosRelationsDeLAlternanceDansLeCalendrier(uint32_t AAlternance,
                                                                                      uint32_t ACalendrier) {
    return IndexAlternanceCalendrierPeriode->NumerosCorrespondants(CleRelationAPCC(AAlternance, ACalendrier, 0), 2);
}

uint32_t TXiRelationAPCC::NombreRelationsDeLAlternanceDansLeCalendrier(uint32_t AAlternance, uint32_t ACalendrier) {
    return uint32_t(
        IndexAlternanceCalendrierPeriode->NombreCorrespondants(CleRelationAPCC(AAlternance, ACalendrier, 0), 2));
}

std::vector<uint32_t> TXiRelationAPCC::NumerosRelationsDuCalendrier(uint32_t ACalendrier) {
    return IndexCalendrierPeriode->NumerosCorrespondants(CleRelationAPCC(0, ACalendrier, 0), 1);
}

std::vector<uint32_t> TXiRelationAPCC::NumerosRelationsDeLaPeriodeDansLeCalendrier(uint32_t APeriode,
                                                                                   uint32_t ACalendrier) {
    return IndexCalendrierPeriode->NumerosCorrespondants(CleRelationAPCC(0, ACalendrier, APeriode), 2);
}

std::vector<uint32_t> TXiRelationAPCC::NumerosRelationsDeLaPeriode(uint32_t APeriode) {
    return IndexPeriodeCalendrier->NumerosCorrespondants(CleRelationAPCC(0, 0, APeriode), 1);
}

bool TXiRelationAPCC::ExisteRelationPeriodeCalendrier(uint32_t APeriode, uint32_t ACalendrier) {
    return IndexPeriodeCalendrier->ChercherPremier(CleRelationAPCC(0, ACalendrier, APeriode), 2) != 0;
}

uint32_t TXiRelationAPCC::NumeroRelationDeLOrigine(TypeOrigineCreationRAPCC AOrigine) {
    return ChercherParOrigine(IndexOrigine, AOrigine);
}

TypeDomaine TXiRelationAPCC::DomaineDeLAlternance(uint32_t AAlternance) {
    TypeDomaine domaine;
    for (uint32_t numero : NumerosRelationsDeLAlternance(AAlternance)) {
        const uint32_t periode = GetArticleExistant(numero)->Contenu().NumeroPeriodeCalendrier;
        TXi::VerifierArticle(FPeriodes, periode, false);
        domaine.AjouterDomaine(FPeriodes->GetArticleExistant(periode)->Contenu().DomainePeriode);
    }
    return domaine;
}

TypeEnsembleCardinal TXiRelationAPCC::NumerosPeriodesDuCalendrier(uint32_t ACalendrier,
                                                                  TypeModePeriodesDuCalendrier AMode) {
    TypeEnsembleCardinal periodes;
    // The index holds the calendar's relations in ascending period order.
    for (uint32_t numero : NumerosRelationsDuCalendrier(ACalendrier))
        periodes.Add(GetArticleExistant(numero)->Contenu().NumeroPeriodeCalendrier);
    const uint32_t anneeComplete = FPeriodes ? FPeriodes->NumeroPeriodeAnneeComplete() : 0;
    if (AMode == mpcSansAnneeComplete || (AMode == mpcSansAnneeCompleteSiAutres && periodes.Count() > 1))
        periodes.Remove(anneeComplete);
    return periodes;
}

uint32_t TXiRelationAPCC::NombrePeriodesDuCalendrier(uint32_t ACalendrier, TypeModePeriodesDuCalendrier AMode) {
    return uint32_t(NumerosPeriodesDuCalendrier(ACalendrier, AMode).Count());
}

TypeEnsembleCardinal TXiRelationAPCC::NumerosCalendriersDeLaPeriode(uint32_t APeriode) {
    TypeEnsembleCardinal calendriers;
    for (uint32_t numero : NumerosRelationsDeLaPeriode(APeriode))
        calendriers.Add(GetArticleExistant(numero)->Contenu().NumeroCalendrier);
    return calendriers;
}

TypeEnsembleCardinal TXiRelationAPCC::PeriodesPropresAuCalendrier(uint32_t ACalendrier) {
    TypeEnsembleCardinal propres;
    for (uint32_t periode : NumerosPeriodesDuCalendrier(ACalendrier, mpcToutes)) {
        const TypeEnsembleCardinal calendriers = NumerosCalendriersDeLaPeriode(periode);
        if (calendriers.Count() == 1) propres.Add(periode);
    }
    return propres;
}

std::vector<uint32_t> TXiRelationAPCC::AlternancesPropresALaPeriode(uint32_t APeriode, uint32_t ACalendrier) {
    std::vector<uint32_t> alternances;
    for (uint32_t numero : NumerosRelationsDeLaPeriode(APeriode)) {
        const TypeRelation& relation = GetArticleExistant(numero)->Contenu();
        if (relation.NumeroCalendrier == ACalendrier &&
            NombreRelationsDeLAlternanceDansLeCalendrier(relation.NumeroAlternance, ACalendrier) == 1)
            alternances.push_back(relation.NumeroAlternance);
    }
    return alternances;
}

uint32_t TXiRelationAPCC::AlternanceDeLaPeriode(uint32_t APeriode, uint32_t ACalendrier) {
    std::vector<uint32_t> propres = AlternancesPropresALaPeriode(APeriode, ACalendrier);
    if (propres.size() == 1) return propres.front();
    std::sort(propres.begin(), propres.end());
    const uint32_t anneeComplete = FPeriodes ? FPeriodes->NumeroPeriodeAnneeComplete() : 0;
    std::vector<uint32_t> annuelles = AlternancesPropresALaPeriode(anneeComplete, 0);
    std::sort(annuelles.begin(), annuelles.end());
    if (propres == annuelles) return FAlternances ? FAlternances->NumeroAlternancePredefinie(OCA_Pre_H) : 0;
    return AucuneAlternanceUnique;
}

uint32_t TXiRelationAPCC::PeriodeDuCalendrierContenantSemaine(uint32_t ACalendrier, uint32_t ASemaine) {
    if (!FPeriodes) return 0;
    for (uint32_t periode : NumerosPeriodesDuCalendrier(ACalendrier, mpcSansAnneeCompleteSiAutres))
        if (FPeriodes->EstSemaineDeLaPeriode(periode, ASemaine)) return periode;
    return 0;
}
