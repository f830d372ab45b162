#include "engine/constraints/ContraintesDemiJournees.h"

#include "data/settings/ParametresBrv_Calculateur.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "engine/constraints/ContexteContraintesCours.h"
#include "engine/grid/MasqueCours.h"
#include "engine/grid/ValeursPlaces.h"
#include "engine/grid/ValeursPlacesAssouplies.h"
#include "queries/disponibilite/RequetesContraintes.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Cours.h"

#include <algorithm>
#include <bit>

TLX_CLASS_IMPL(TContrainteRepartitionDemiJournees)
TLX_CLASS_IMPL(TContraintePlagesHorairesGaranties)
TLX_CLASS_IMPL(TContrainteMaxDemiJourneesTravaillees)
TLX_CLASS_IMPL(TContrainteRemplacementOuDejaPresent)

namespace {

constexpr uint32_t CMaxDemiJourneesSansLimite = 8;

template <class F>
void PourSemainesDemiJournees(const TypeDomaine& ADomaine, F&& AFaire) {
    for (uint64_t bits = ADomaine.Semaines(); bits != 0; bits &= bits - 1) {
        const uint32_t w = uint32_t(std::countr_zero(bits));
        if (w >= 1 && w <= 52) AFaire(w);
    }
}

TypeDomaine SemaineSeule(uint32_t ASemaine) {
    TypeDomaine d;
    d.AjouterSemaine(ASemaine);
    return d;
}

int8_t VersDelta(int32_t AValeur) {
    return int8_t(std::clamp<int32_t>(AValeur, -128, 127));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TContrainteRepartitionDemiJournees

void TContrainteRepartitionDemiJournees::Initialiser(TValeursPlaces& AValeursPlaces,
                                                     const TypeDomaine& ADomaine) {
    TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
    for (auto& jour : FOccupation) jour.fill(TypeDomaine());
    FDomaineOuCousins = TypeDomaine();
}

void TContrainteRepartitionDemiJournees::Appliquer(TValeursPlaces& AValeursPlaces,
                                                   const TypeDomaine& ADomaine) {
    TContrainteIndirecteCours::Appliquer(AValeursPlaces, ADomaine);
    const TContexteContraintesCours& contexte = *ContexteCours();
    const TypeCours& cousin = *CousinCourant().Cours;
    const uint32_t parJour = contexte.InfoBase.PlacesParJour;
    const uint32_t place = contexte.PlaceVraieCousin(cousin);
    if (parJour == 0 || place >= contexte.InfoBase.PlacesParSemaine || cousin.Duree == 0) return;
    const uint32_t d = place / parJour;
    if (d >= 7) return;
    const uint32_t s = place % parJour, e = s + cousin.Duree - 1;
    const TypeDomaine semaines = ADomaine * cousin.DomaineCours;
    const TypeDemiPension& dp = FBaseXiBrv->ParametresGrille()->DemiPension();
    FOccupation[d][odjJournee].AjouterDomaine(semaines);
    if (s < dp.FDebutDemiPension) FOccupation[d][odjMatin].AjouterDomaine(semaines);
    if (e >= dp.FFinDemiPension) FOccupation[d][odjSoir].AjouterDomaine(semaines);
    if (dp.FDebutDemiPension < e && s < dp.FFinDemiPension)
        FOccupation[d][odjDemiPension].AjouterDomaine(semaines);
    AjouterPlacesGenantesCousinCourant();
    FDomaineOuCousins.AjouterDomaine(semaines);
}

bool TContrainteRepartitionDemiJournees::PlaceSautee(uint32_t AJour, uint32_t APlaceDuJour,
                                                     uint32_t ASemaine) const {
    const TypeOptionsEvaluation& options = ContexteCours()->OptionsEvaluation;
    if (options.Contains(oeAvecDiagnostic) && !options.Contains(oeAvecPermutations)) return false;
    const TTableauDomaine* genants = PlacesOuCousinGenantDuJour(AJour);
    return genants && APlaceDuJour < genants->Count() && genants->GetDomaine(APlaceDuJour).Contient(ASemaine);
}

std::span<const TypeDomaine> TContrainteRepartitionDemiJournees::ExclusDuJour(uint32_t AJour) const {
    const TTableauDomaine* genants = PlacesOuCousinGenantDuJour(AJour);
    return genants ? std::span<const TypeDomaine>(genants->Donnees(), genants->Count())
                   : std::span<const TypeDomaine>();
}

// ---------------------------------------------------------------------------------------------
// TContraintePlagesHorairesGaranties

bool TContraintePlagesHorairesGaranties::Applicable(const TypeDomaine& ADomaine) const {
    if (!TContrainteRepartitionDemiJournees::Applicable(ADomaine)) return false;
    const TContexteContraintesCours* contexte = ContexteCours();
    if (!contexte || contexte->RessourceAEvaluer.Genre != Professeur) return false;
    TypeContraintesRessource c;
    FBaseXiBrv->RequetesContraintes()->ContraintesRessource(Professeur, contexte->RessourceAEvaluer.Numero,
                                                            c);
    return c.JoursLibresGarantis + c.DemiJoursLibresGarantis > 0;
}

void TContraintePlagesHorairesGaranties::Initialiser(TValeursPlaces& AValeursPlaces,
                                                     const TypeDomaine& ADomaine) {
    TContrainteRepartitionDemiJournees::Initialiser(AValeursPlaces, ADomaine);
    FViolable->DeltaSeuilViolation.FRespecte = false;
    FViolable->PlagerViolationSemaine();
}

void TContraintePlagesHorairesGaranties::Finaliser(TValeursPlaces& AValeursPlaces,
                                                   const TypeDomaine& ADomaine) {
    FViolable->DeltaSeuilViolation.FRespecte = false;
    FViolable->PlagerViolationSemaine();
    const TContexteContraintesCours& contexte = *ContexteCours();
    TypeContraintesRessource r;
    FBaseXiBrv->RequetesContraintes()->ContraintesRessource(Professeur, contexte.RessourceAEvaluer.Numero, r);
    const TParametresGrille& grille = *FBaseXiBrv->ParametresGrille();
    const TypeDemiJoursLibres& libres = grille.JoursLibres();
    const TypeJoursSemaine& ignores = FBaseXiBrv->ParametresCalculateur()->Valeurs().JourneesAIgnorer;
    const TypeDemiPension& dp = grille.DemiPension();
    const uint32_t jours = std::min<uint32_t>(contexte.InfoBase.JoursParSemaine, 7);
    const uint32_t parJour = contexte.InfoBase.PlacesParJour;
    const uint32_t duree = contexte.CoursAEvaluer.Duree;
    auto matinLibreEtab = [&](uint32_t x) { return libres[Matin][x]; };
    auto soirLibreEtab = [&](uint32_t x) { return libres[ApresMidi][x]; };
    auto ignore = [&](uint32_t x) { return ignores.Contains(TypeJourSemaine(x)); };
    std::array<uint32_t, 7> h{};
    for (uint32_t x = 0; x < jours; ++x) h[x] = (matinLibreEtab(x) ? 0 : 1) + (soirLibreEtab(x) ? 0 : 1);
    TValeursPlacesAssouplies* assouplie = AValeursPlaces.GrilleAssouplie();
    TypeDeltaSeuilViolation& delta = FViolable->DeltaSeuilViolation;

    PourSemainesDemiJournees(ADomaine, [&](uint32_t w) {
        delta.FPLG.FNbJoursHorsGarantie = 0;
        delta.FPLG.FNbDemiJoursHorsGarantie = 0;
        // What each day would leave unmet if the course went there.
        std::array<int32_t, 7> besoinJours{}, besoinDemis{};
        for (uint32_t i = 0; i < jours; ++i) {
            besoinJours[i] = int32_t(r.JoursLibresGarantis);
            besoinDemis[i] = int32_t(r.DemiJoursLibresGarantis);
            std::array<bool, 7> marque{};
            for (uint32_t k = 0; k <= 2 && besoinJours[i] > 0; ++k)
                for (uint32_t x = 0; x < jours && besoinJours[i] > 0; ++x) {
                    if (x == i || ignore(x) || h[x] != k || Occupe(x, odjJournee, w)) continue;
                    --besoinJours[i];
                    marque[x] = true;
                }
            for (uint32_t x = 0; x < jours; ++x) {
                if (x == i || marque[x]) continue;
                if (!matinLibreEtab(x) && !Occupe(x, odjMatin, w)) --besoinDemis[i];
                if (!soirLibreEtab(x) && !Occupe(x, odjSoir, w)) --besoinDemis[i];
            }
        }
        std::array<int32_t, 7> copieJours = besoinJours, copieDemis = besoinDemis;

        for (uint32_t i = 0; i < jours; ++i) {
            if (!contexte.JourEstAEvaluer(i) || (besoinJours[i] <= 0 && besoinDemis[i] <= 0)) continue;
            const bool m = !Occupe(i, odjMatin, w) && !matinLibreEtab(i);
            const bool a = !Occupe(i, odjSoir, w) && !soirLibreEtab(i);
            const bool f = !Occupe(i, odjJournee, w) && !ignore(i);
            copieDemis[i] -= int32_t(m) + int32_t(a);
            copieJours[i] -= int32_t(f);
            if (!m && !a && !f) continue;
            AValeursPlaces.ViderPlacesJusteNotifiees();
            const uint32_t debutJour = i * parJour;
            for (uint32_t p = 0; p + duree <= parJour; ++p) {
                if (PlaceSautee(i, p, w)) continue;
                int32_t nbJours = besoinJours[i], nbDemis = besoinDemis[i];
                if (m && p >= dp.FDebutDemiPension) --nbDemis;
                if (a && p + duree <= dp.FFinDemiPension) --nbDemis;
                delta.FPLG.FNbJoursHorsGarantie = VersDelta(nbJours);
                delta.FPLG.FNbDemiJoursHorsGarantie = VersDelta(nbDemis);
                const bool matinPris = m && p < dp.FDebutDemiPension;
                const bool soirPris = a && p + duree > dp.FFinDemiPension;
                // Taking a free day hands the count of free days to the next day of fewest
                // working half-days, whose halves then no longer count: the half-days may fall
                // short even where the course takes none of day i's.
                if ((f && (nbJours > 0 || nbDemis > 0)) || (nbDemis > 0 && (matinPris || soirPris)))
                    AValeursPlaces.InterdirePlace(w, debutJour + p, DiagPlageHoraireGarantie,
                                                  DiagnoPourRessource, false, {}, 0, 0);
            }
            if (contexte.OptionsEvaluation.Contains(oeAvecDiagnostic) && parJour > 0)
                AValeursPlaces.NotifierPlageBleue(SemaineSeule(w), debutJour, debutJour + parJour - 1, duree,
                                                  DiagPlageHoraireGarantie, DiagnoPourRessource);
        }

        if (assouplie && parJour > 0)
            for (uint32_t i = 0; i < jours; ++i) {
                if (!contexte.JourEstAEvaluer(i) || (copieJours[i] <= 0 && copieDemis[i] <= 0)) continue;
                delta.FPLG.FNbJoursHorsGarantie = VersDelta(copieJours[i]);
                delta.FPLG.FNbDemiJoursHorsGarantie = VersDelta(copieDemis[i]);
                assouplie->ViolationDelocalisee(w, i * parJour, i * parJour + parJour - 1, duree, nullptr,
                                                ExclusDuJour(i), DiagPlageHoraireGarantie,
                                                DiagnoPourRessource);
            }
    });
    TContrainteRepartitionDemiJournees::Finaliser(AValeursPlaces, ADomaine);
}

// ---------------------------------------------------------------------------------------------
// TContrainteMaxDemiJourneesTravaillees

bool TContrainteMaxDemiJourneesTravaillees::Applicable(const TypeDomaine& ADomaine) const {
    if (!TContrainteRepartitionDemiJournees::Applicable(ADomaine)) return false;
    const TContexteContraintesCours* contexte = ContexteCours();
    if (!contexte) return false;
    const TypeRessourceContexte& r = contexte->RessourceAEvaluer;
    if (r.Genre != Professeur && r.Genre != Classe && r.Genre != PartieDivision) return false;
    TypeContraintesRessource c;
    FBaseXiBrv->RequetesContraintes()->ContraintesRessource(r.Genre, r.Numero, c);
    return c.TravailEnDemiJournee || c.MaxMatinsTravailles != CMaxDemiJourneesSansLimite ||
           c.MaxApresMidisTravailles != CMaxDemiJourneesSansLimite;
}

void TContrainteMaxDemiJourneesTravaillees::Initialiser(TValeursPlaces& AValeursPlaces,
                                                        const TypeDomaine& ADomaine) {
    TContrainteRepartitionDemiJournees::Initialiser(AValeursPlaces, ADomaine);
    FViolable->DeltaSeuilViolation.FRespecte = false;
    FViolable->PlagerViolationSemaine();
}

void TContrainteMaxDemiJourneesTravaillees::Finaliser(TValeursPlaces& AValeursPlaces,
                                                      const TypeDomaine& ADomaine) {
    FViolable->DeltaSeuilViolation.FRespecte = false;
    FViolable->PlagerViolationSemaine();
    const TContexteContraintesCours& contexte = *ContexteCours();
    TypeContraintesRessource r;
    FBaseXiBrv->RequetesContraintes()->ContraintesRessource(contexte.RessourceAEvaluer.Genre,
                                                            contexte.RessourceAEvaluer.Numero, r);
    const int32_t mm = int32_t(r.MaxMatinsTravailles), ma = int32_t(r.MaxApresMidisTravailles);
    const bool parDemiJournee = r.TravailEnDemiJournee != 0;
    const TypeDemiPension& dp = FBaseXiBrv->ParametresGrille()->DemiPension();
    const uint32_t jours = std::min<uint32_t>(contexte.InfoBase.JoursParSemaine, 7);
    const uint32_t parJour = contexte.InfoBase.PlacesParJour;
    const uint32_t duree = contexte.CoursAEvaluer.Duree;
    TValeursPlacesAssouplies* assouplie = AValeursPlaces.GrilleAssouplie();
    auto& delta = FViolable->DeltaSeuilViolation.FDJT;

    PourSemainesDemiJournees(ADomaine, [&](uint32_t w) {
        int32_t nm = 0, na = 0, nl = 0;
        bool pleine = false;
        for (uint32_t x = 0; x < jours; ++x) {
            const bool matin = Occupe(x, odjMatin, w), soir = Occupe(x, odjSoir, w);
            nm += matin;
            na += soir;
            pleine = pleine || (matin && soir);
            if (!matin && !soir && Occupe(x, odjDemiPension, w)) ++nl;
        }
        if (!parDemiJournee && nm < mm && na < ma && nm + na + nl < mm + ma) return;

        for (uint32_t i = 0; i < jours; ++i) {
            const bool matin = Occupe(i, odjMatin, w), soir = Occupe(i, odjSoir, w);
            if (!contexte.JourEstAEvaluer(i) || (matin && soir)) continue;
            const bool rienCeJour = !matin && !soir && !Occupe(i, odjDemiPension, w);
            const uint32_t debutJour = i * parJour;
            for (uint32_t p = 0; p + duree <= parJour; ++p) {
                if (PlaceSautee(i, p, w)) continue;
                delta = {};
                const bool u = !matin && p < dp.FDebutDemiPension;
                const bool v = !soir && p + duree > dp.FFinDemiPension;
                const bool z = rienCeJour && !u && !v;
                if (!u && !v && !z) continue;
                if (u && nm >= mm) delta.FDeltaMatinsTravailles = VersDelta(nm - mm + 1);
                if (v && na >= ma) delta.FDeltaSoirsTravailles = VersDelta(na - ma + 1);
                if (parDemiJournee) {
                    if (soir && u)
                        delta.FDeltaMatinsTravailles =
                            VersDelta(std::max<int32_t>(delta.FDeltaMatinsTravailles + 1, 1));
                    if (matin && v)
                        delta.FDeltaSoirsTravailles =
                            VersDelta(std::max<int32_t>(delta.FDeltaSoirsTravailles + 1, 1));
                    if ((soir && u) || (matin && v) || (u && v)) ++delta.FDeltaJoursPleinsTravailles;
                }
                if (z && nm + na + nl >= mm + ma)
                    delta.FDeltaDemiJoursTravailles = VersDelta(nm + na + nl - (mm + ma) + 1);
                if (delta.FDeltaMatinsTravailles > 0 || delta.FDeltaSoirsTravailles > 0 ||
                    delta.FDeltaDemiJoursTravailles > 0 || delta.FDeltaJoursPleinsTravailles > 0)
                    AValeursPlaces.InterdirePlace(w, debutJour + p, DiagDemiJourneeTravaillee,
                                                  DiagnoPourRessource, false, {}, 0, 0);
            }
            if (contexte.OptionsEvaluation.Contains(oeAvecDiagnostic) && parJour > 0)
                AValeursPlaces.NotifierPlageBleue(SemaineSeule(w), debutJour, debutJour + parJour - 1, duree,
                                                  DiagDemiJourneeTravaillee, DiagnoPourRessource);
        }

        if (assouplie && parJour > 0 && (nm > mm || na > ma || (pleine && parDemiJournee)))
            for (uint32_t i = 0; i < jours; ++i)
                if (contexte.JourEstAEvaluer(i))
                    assouplie->ViolationDelocalisee(w, i * parJour, i * parJour + parJour - 1, duree, nullptr,
                                                    ExclusDuJour(i), DiagDemiJourneeTravaillee,
                                                    DiagnoPourRessource);
    });
    TContrainteRepartitionDemiJournees::Finaliser(AValeursPlaces, ADomaine);
}

// ---------------------------------------------------------------------------------------------
// TContrainteRemplacementOuDejaPresent

bool TContrainteRemplacementOuDejaPresent::Applicable(const TypeDomaine& ADomaine) const {
    if (!TContrainteRepartitionDemiJournees::Applicable(ADomaine)) return false;
    const TContexteContraintesCours* contexte = ContexteCours();
    return contexte && contexte->RessourceAEvaluer.Genre == Professeur;
}

void TContrainteRemplacementOuDejaPresent::Finaliser(TValeursPlaces& AValeursPlaces,
                                                     const TypeDomaine& ADomaine) {
    const TContexteContraintesCours& contexte = *ContexteCours();
    const TypeDemiPension& dp = FBaseXiBrv->ParametresGrille()->DemiPension();
    const uint32_t jours = std::min<uint32_t>(contexte.InfoBase.JoursParSemaine, 7);
    const uint32_t parJour = contexte.InfoBase.PlacesParJour;
    const uint32_t duree = contexte.CoursAEvaluer.Duree;
    const TMasqueCours* masque = contexte.CoursAEvaluerPlus.Masque;
    const bool journeeActive = !contexte.DiagnosticsInactifs().Contains(DiagRemplacementHorsJourneePresence);
    const bool demiActive = !contexte.DiagnosticsInactifs().Contains(DiagRemplacementHorsDemiJourneePresence);
    // Without collector, trace or violations to note, the days (a whole day closes exactly its
    // start places, as a one-place course's run would) and the half-days are gathered and each
    // kind written in one pass; a place takes its day's cause before its half-day's either way.
    const bool groupe = !AValeursPlaces.Diagnostics() && AValeursPlaces.InterdictionsGroupables();
    FJours.clear();
    FDemiJournees.clear();
    auto interdire = [&](std::vector<TypeEtendueInterdite>& AEtendues, const TypeDomaine& ASemaines, uint32_t ADebut,
                         uint32_t AFin, uint32_t ADuree, const TMasqueCours* AMasque, TypeDiagnostic ACause) {
        if (groupe)
            AEtendues.push_back({ASemaines, ADebut, AFin, ACause, false, 0});
        else
            AValeursPlaces.Interdire(ASemaines, ADebut, AFin, ADuree, AMasque, {}, ACause, DiagnoPourRessource, false,
                                     {}, 0, 0);
    };
    // The interdictions read the whole of ADomaine: once per day is the same as once per week.
    if (parJour > 0 && !ADomaine.EstVide())
        for (uint32_t i = 0; i < jours; ++i) {
            if (!contexte.JourEstAEvaluer(i)) continue;
            const uint32_t debutJour = i * parJour, finJour = debutJour + parJour - 1;
            const TypeDomaine absent = ADomaine - FDomaineOuCousins * FOccupation[i][odjJournee];
            if (!absent.EstVide() && journeeActive)
                interdire(FJours, absent, debutJour, finJour, 0, nullptr, DiagRemplacementHorsJourneePresence);
            const TypeDomaine sansMatin = ADomaine - FDomaineOuCousins * FOccupation[i][odjMatin];
            if (!sansMatin.EstVide() && demiActive && dp.FFinDemiPension != 0)
                interdire(FDemiJournees, sansMatin, debutJour, std::min(debutJour + dp.FFinDemiPension - 1, finJour),
                          duree, masque, DiagRemplacementHorsDemiJourneePresence);
            const TypeDomaine sansSoir = ADomaine - FDomaineOuCousins * FOccupation[i][odjSoir];
            if (!sansSoir.EstVide() && demiActive && dp.FDebutDemiPension < parJour)
                interdire(FDemiJournees, sansSoir, debutJour + dp.FDebutDemiPension, finJour, duree, masque,
                          DiagRemplacementHorsDemiJourneePresence);
        }
    if (!FJours.empty()) AValeursPlaces.InterdireEtendues(FJours, 1, nullptr, DiagnoPourRessource);
    if (!FDemiJournees.empty()) AValeursPlaces.InterdireEtendues(FDemiJournees, duree, masque, DiagnoPourRessource);
    FJours.clear();
    FDemiJournees.clear();
    TContrainteRepartitionDemiJournees::Finaliser(AValeursPlaces, ADomaine);
}
