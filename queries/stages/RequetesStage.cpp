#include "queries/stages/RequetesStage.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "queries/eleves/RequetesBulletin.h"
#include "queries/eleves/RequetesEleve.h"
#include "tables/internships/TableBrv_DatesStage.h"
#include "tables/internships/TableBrv_RelationSessionDeStageRessource.h"

#include <algorithm>
#include <cmath>

TLX_CLASS_IMPL(TRequetesStage)

namespace {
double Jour(TDateTime ADate) {
    return std::trunc(double(ADate));
}
bool SeChevauchent(const TypeIntervalDateTime& A, TDateTime AD1, TDateTime AD2) {
    return double(A.DateDebut) <= double(AD2) && double(A.DateFin) >= double(AD1);
}
bool UnChevauche(const TIntervalDatetimeDynArray& AIntervalles, TDateTime AD1, TDateTime AD2) {
    return std::any_of(AIntervalles.begin(), AIntervalles.end(),
                       [&](const TypeIntervalDateTime& i) { return SeChevauchent(i, AD1, AD2); });
}
} // namespace

TIntervalDatetimeDynArray TRequetesStage::PeriodeValiditeStage(uint32_t AStage) {
    TIntervalDatetimeDynArray resultat;
    for (uint32_t n : FDates->DatesDuStage(AStage)) {
        TypeDatesStage d;
        if (FDates->TryLireArticle(n, d)) resultat.push_back(InitIntervalDateTime(d.DateDebut, d.DateFin));
    }
    std::stable_sort(resultat.begin(), resultat.end(),
                     [](const TypeIntervalDateTime& A, const TypeIntervalDateTime& B) {
                         return double(A.DateFin) < double(B.DateFin);
                     });
    return resultat;
}

TypeEtatStage TRequetesStage::EtatDuStage(uint32_t AStage, TDateTime ADate) {
    TypeStage s;
    if (FStages->TryLireArticle(AStage, s) && double(s.DateInterruption) > 0) return ST_Interrompu;
    std::vector<uint32_t> plages = FDates->DatesDuStage(AStage);
    if (plages.empty()) return ST_AVenir;
    // The ranges in the order of their creation, whatever their dates.
    std::sort(plages.begin(), plages.end());
    const double d = Jour(ADate);
    TypeEtatStage etat = ST_Termine;
    for (size_t i = 0; i < plages.size() && etat == ST_Termine; ++i) {
        TypeDatesStage p;
        if (!FDates->TryLireArticle(plages[i], p)) continue;
        const double debut = Jour(p.DateDebut), fin = Jour(p.DateFin);
        if (debut <= d && d <= fin)
            etat = ST_EnCours;
        else if (plages.size() >= 2 && i + 1 == plages.size() && d < debut && d < fin)
            etat = ST_EnCours;
        else if (i == 0 && d < debut)
            etat = ST_AVenir;
    }
    return etat;
}

bool TRequetesStage::StageEntreDates(uint32_t AStage, TDateTime AD1, TDateTime AD2) {
    for (uint32_t n : FDates->DatesDuStage(AStage)) {
        TypeDatesStage d;
        if (FDates->TryLireArticle(n, d) && double(d.DateDebut) <= double(AD2) && double(d.DateFin) >= double(AD1))
            return true;
    }
    return false;
}

bool TRequetesStage::EleveEnStageALaDate(uint32_t AEleve, TDateTime ADate) {
    for (uint32_t s : FStages->StagesDeLEleve(AEleve))
        for (uint32_t n : FDates->DatesDuStage(s)) {
            TypeDatesStage d;
            if (FDates->TryLireArticle(n, d) && double(d.DateDebut) <= double(ADate) &&
                double(ADate) <= double(d.DateFin))
                return true;
        }
    return false;
}

std::vector<uint32_t> TRequetesStage::StagesDeLEleveEntreDates(uint32_t AEleve, bool AJusquAInterruption,
                                                               TDateTime AD1, TDateTime AD2) {
    std::vector<uint32_t> resultat;
    for (uint32_t n : FStages->StagesDeLEleve(AEleve)) {
        TypeStage s;
        if (!FStages->TryLireArticle(n, s)) continue;
        const TIntervalDatetimeDynArray plages = PeriodeValiditeStage(n);
        const bool interrompu = EtatDuStage(n, Date()) == ST_Interrompu;
        // Up to its interruption: an internship interrupted before the period is not in it,
        // nor is a range after the period, whenever the interruption falls.
        const double fin =
            interrompu && AJusquAInterruption ? std::min(double(AD2), double(s.DateInterruption)) : double(AD2);
        if (fin >= double(AD1) && UnChevauche(plages, AD1, fin)) resultat.push_back(n);
    }
    return resultat;
}

TypeEnsembleCardinal TRequetesStage::StagesDeLaSessionPourRessource(uint32_t ASession, uint32_t ARessource,
                                                                    TypeGenreRessource AGenre, TDateTime AD1,
                                                                    TDateTime AD2) {
    TypeEnsembleCardinal resultat;
    for (uint32_t n : FStages->StagesDeLaSession(ASession)) {
        TypeStage s;
        if (!FStages->TryLireArticle(n, s) || s.NumeroSessionStageHistorique != 0) continue;
        if (!FEleves->EleveDansLaRessource(s.NumeroEleve, AGenre, ARessource, FAnnee->PremiereDate(),
                                           FAnnee->DerniereDate(), 0))
            continue;
        if (StageEntreDates(n, AD1, AD2)) resultat.Add(n);
    }
    return resultat;
}

TypeEnsembleCardinal TRequetesStage::SessionsDeStageDeLEleveAvecRessources(
    uint32_t AEleve, TypeGenreRessource AGenre, std::span<const uint32_t> ARessources,
    std::span<const TypeIntervalDateTime> AIntervalles) {
    TypeEnsembleCardinal resultat;
    for (uint32_t n : FStages->StagesDeLEleve(AEleve)) {
        TypeStage s;
        if (!FStages->TryLireArticle(n, s) || s.NumeroSessionDeStage == 0) continue;
        const TIntervalDatetimeDynArray plages = PeriodeValiditeStage(n);
        const bool chevauche = std::any_of(AIntervalles.begin(), AIntervalles.end(), [&](const TypeIntervalDateTime& i) {
            return UnChevauche(plages, i.DateDebut, i.DateFin);
        });
        if (!chevauche) continue;
        for (uint32_t r : FSessionsRessources->RessourcesDeLaSession(s.NumeroSessionDeStage, AGenre))
            if (std::find(ARessources.begin(), ARessources.end(), r) != ARessources.end()) {
                resultat.Add(s.NumeroSessionDeStage);
                break;
            }
    }
    return resultat;
}

TypeEnsembleCardinal TRequetesStage::StagesDeLaSessionParEtat(uint32_t ASession, TypeEtatsStage AEtats) {
    TypeEnsembleCardinal resultat;
    const TDateTime aujourdhui = Date();
    for (uint32_t n : FStages->StagesDeLaSession(ASession))
        if (AEtats.Contains(EtatDuStage(n, aujourdhui))) resultat.Add(n);
    return resultat;
}

TypeEnsembleCardinal TRequetesStage::ElevesDeLaClasseEnStage(uint32_t ASession, uint32_t AClasse) {
    TypeEnsembleCardinal resultat;
    const TypeEnsembleCardinal stages = StagesDeLaSessionParEtat(ASession, {ST_AVenir, ST_EnCours, ST_Termine});
    for (uint32_t n : stages) {
        TypeStage s;
        if (!FStages->TryLireArticle(n, s)) continue;
        if (FEleves->ClassesDeLEleve(s.NumeroEleve, FAnnee->PremiereDate(), FAnnee->DerniereDate()).Contains(AClasse))
            resultat.Add(s.NumeroEleve);
    }
    return resultat;
}

uint32_t TRequetesStage::BulletinDuStage(uint32_t AStage, uint32_t APeriode) {
    TypeStage s;
    if (!FStages->TryLireArticle(AStage, s) || !FBulletins) return 0;
    return FBulletins->BulletinDeLEleve(s.NumeroEleve, APeriode);
}
