#include "engine/constraints/ContraintesInitialisation.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Calculateur.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "engine/constraints/ContexteContraintesCours.h"
#include "engine/meetings/ParcoursBaseXi.h"
#include "engine/occupation/WinDispo.h"
#include "foundation/collections/Associations.h"
#include "queries/occupation/RequetesCacheOccupation.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"

#include <algorithm>
#include <bit>

TLX_CLASS_IMPL(TContrainteInitialisationInfosDJ)
TLX_CLASS_IMPL(TContrainteInitialisationInfosDP)

IRemplissageServicesSubstituts* G_RemplissageServicesSubstituts = nullptr;

namespace {

// The precalculated room-occurrence map holds the number of classes of the course under this key.
constexpr uint32_t CCleNombreClasses = 0xFFFFFFFF;
constexpr uint32_t CNombreServices = 4;

// Calls AFaire(w) for each week 1 to 52 of ADomaine.
template <class F>
void SemainesDeLAnnee(const TypeDomaine& ADomaine, F&& AFaire) {
    for (uint64_t bits = ADomaine.Semaines(); bits != 0; bits &= bits - 1) {
        const uint32_t w = uint32_t(std::countr_zero(bits));
        if (w >= 1 && w <= 52) AFaire(w);
    }
}

// A * B / C rounded to the nearest integer, halves away from zero; C > 0.
uint32_t MultiplierDiviser(uint32_t A, uint32_t B, uint32_t C) {
    return uint32_t((uint64_t(A) * B + C / 2) / C);
}

uint32_t NombreJours(const TContexteContraintesCours& AContexte) {
    return std::min<uint32_t>(AContexte.InfoBase.JoursParSemaine, 7);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Half-days

void TContrainteInitialisationInfosDJ::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
    TContexteContraintesCours& contexte = *ContexteCours();
    contexte.ViderInfosDJ();
    const TypeDemiPension& dp = FBaseXiBrv->ParametresGrille()->DemiPension();
    for (uint32_t j = 0; j < NombreJours(contexte); ++j) {
        if (!contexte.JourEstAEvaluer(j)) continue;
        SemainesDeLAnnee(ADomaine, [&](uint32_t w) {
            TypeLimitesDemiJournees& avant = contexte.InfosDJAvant[IndiceInfoJour(j, w)];
            avant.FinMatin = dp.FFinDemiPension;
            avant.DebutSoir = dp.FDebutDemiPension;
        });
    }
}

// ---------------------------------------------------------------------------------------------
// Lunch services

TContrainteInitialisationInfosDP::TContrainteInitialisationInfosDP(const TypeDiagnostics& ADiagnostics,
                                                                   bool APourSubstituts,
                                                                   TypeDiagnostic ADiagnosticPourViolation,
                                                                   TContrainte* AContrainteMere)
    : TContrainteCours(ADiagnostics, ADiagnosticPourViolation, AContrainteMere), FPourSubstituts(APourSubstituts) {}

TContrainteInitialisationInfosDP::~TContrainteInitialisationInfosDP() = default;

bool TContrainteInitialisationInfosDP::Applicable(const TypeDomaine& ADomaine) const {
    return TContrainteCours::Applicable(ADomaine) && FBaseXiBrv->ParametresGrille()->DemiPension().FActivation;
}

bool TContrainteInitialisationInfosDP::RepartitionActive() const {
    return FBaseXiBrv->ParametresGrille()->DemiPension().FActivationRepartition ||
           FBaseXiBrv->ParametresCalculateur()->Valeurs().RepartitionServicesDP;
}

void TContrainteInitialisationInfosDP::ChargerRemplissage(bool ARepartition, const TypeDomaine& ADomaine) {
    if (!ARepartition)
        FRemplissageDP = {};
    else if (FPourSubstituts && G_RemplissageServicesSubstituts)
        FRemplissageDP = G_RemplissageServicesSubstituts->GetRemplissageServices(FBaseXiBrv, ADomaine);
    else
        FBaseXiBrv->RequetesCacheOccupation()->CalculerRemplissage(ADomaine, FRemplissageDP);
}

void TContrainteInitialisationInfosDP::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
    TContexteContraintesCours& contexte = *ContexteCours();
    contexte.ViderInfosDP();
    const bool repartition = RepartitionActive();
    ChargerRemplissage(repartition, ADomaine);

    // Without spreading the filling is zero and stays so: no class has anything to leave.
    if (repartition) {
        const uint32_t taille = FBaseXiBrv->ParametresGrille()->PlacesParSemaine();
        if (!FTLXTemp || FTLXTemp->Taille() != taille)
            FTLXTemp = std::make_unique<TTlxAnnuelRessource>(FBaseXiBrv, FPourSubstituts);
        FTlxJournee.assign(contexte.InfoBase.PlacesParJour, 0);
        FParamParcours.Visitees.Clear();
        FParamParcours.NombreClasses = 0;
        FParamParcours.DerniereClasseDePartie = 0;
        FParamParcours.Domaine = ADomaine;
        auto visiter = [&](TBaseXiBrv*, void* AR) {
            const auto* r = static_cast<const TypeRessourceParcourue*>(AR);
            return VisiterRessource(r->Genre, r->Numero, r->Domaine);
        };
        try {
            ParcourirRessourcesDuCours(FBaseXiBrv, contexte.CoursAEvaluer.Numero, visiter, nullptr, {}, ADomaine);
        } catch (...) {
            FParamParcours.Visitees.Clear();
            throw;
        }
        FParamParcours.Visitees.Clear();
    }

    RemplirInfosDP(NombreClasses(repartition, ADomaine), ADomaine);
}

bool TContrainteInitialisationInfosDP::VisiterRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                        const TypeDomaine& ADomaineLien) {
    const TypeDomaine d = FParamParcours.Domaine * ADomaineLien * FBaseXiBrv->ParametresAnnee()->DomaineAnnee();
    if (d.EstVide()) return false;
    uint32_t classe = 0;
    if (AGenre == Classe) {
        classe = ANumero;
    } else if (AGenre == PartieDivision) {
        TypePartieDeClasse partie;
        if (!FBaseXiBrv->XiPartieDeClasse()->TryLireArticle(ANumero, partie)) return false;
        if (partie.NumeroClasse == FParamParcours.DerniereClasseDePartie) return false;
        classe = partie.NumeroClasse;
    } else {
        // Teachers, groups and rooms do not eat in the class services.
        return false;
    }
    if (AGenre == PartieDivision) FParamParcours.DerniereClasseDePartie = classe;
    if (!FParamParcours.Visitees.Add(classe)) return false;
    ++FParamParcours.NombreClasses;
    FTLXTemp->Vider(-1);
    FTLXTemp->AjouterRessourceNumeroDuGenre(Classe, classe, false, d, 0, false, 0);
    const TContexteContraintesCours& contexte = *ContexteCours();
    for (uint32_t j = 0; j < NombreJours(contexte); ++j) {
        if (!contexte.JourEstAEvaluer(j)) continue;
        SemainesDeLAnnee(d, [&](uint32_t w) {
            FTLXTemp->CopierSemaineJourDeLTLX(w, j, FTlxJournee.data(), contexte.InfoBase.PlacesParJour);
            EnleverClasseDuService(j, w);
        });
    }
    return false;
}

// The class of FTlxJournee eats in the one service during which it is free whole, when there is
// exactly one; that service then counts it once less.
void TContrainteInitialisationInfosDP::EnleverClasseDuService(uint32_t AJour, uint32_t ASemaine) {
    const TypeDemiPension& dp = FBaseXiBrv->ParametresGrille()->DemiPension();
    uint32_t suite[CNombreServices] = {};
    uint32_t comptes = 0;
    int32_t service = -1;
    const uint32_t fin = std::min<uint32_t>(dp.FFinDemiPension, uint32_t(FTlxJournee.size()));
    for (uint32_t p = dp.FDebutDemiPension; p < fin; ++p) {
        // Only the courses mark a place taken, as in the cache's filling this undoes.
        const bool libre = (FTlxJournee[p] & CMasqueNumeroCoursAnnuel) == 0;
        for (uint32_t s = 0; s < CNombreServices; ++s) {
            const TypeServiceDemiPension& sv = dp.FServices[s];
            suite[s] = libre && p >= sv.FDebutService && p < sv.FFinService ? suite[s] + 1 : 0;
            // A service without places is never one a class can be free for.
            if (sv.FServiceActif && sv.FFinService > sv.FDebutService &&
                suite[s] == sv.FFinService - sv.FDebutService) {
                ++comptes;
                service = int32_t(s);
            }
        }
    }
    if (comptes != 1) return;
    uint32_t& rempli = FRemplissageDP[size_t(service)][ASemaine - 1][AJour];
    if (rempli > 0) --rempli;
}

uint32_t TContrainteInitialisationInfosDP::NombreClasses(bool ARepartition, const TypeDomaine& ADomaine) {
    if (!ARepartition) return 0;
    const TContexteContraintesCours& contexte = *ContexteCours();
    if (contexte.NbOccurrencesSallesNecessairesPrecalculees)
        return contexte.NbOccurrencesSallesNecessairesPrecalculees->GetValeur(CCleNombreClasses);
    FParamParcours.Visitees.Clear();
    TXiPartieDeClasse* parties = FBaseXiBrv->XiPartieDeClasse();
    auto compter = [&](TBaseXiBrv*, void* AR) {
        const auto* r = static_cast<const TypeRessourceParcourue*>(AR);
        if (r->Genre == Classe) {
            FParamParcours.Visitees.Add(r->Numero);
        } else if (r->Genre == PartieDivision) {
            TypePartieDeClasse partie;
            if (parties->TryLireArticle(r->Numero, partie)) FParamParcours.Visitees.Add(partie.NumeroClasse);
        }
        return false;
    };
    ParcourirRessourcesDuCours(FBaseXiBrv, contexte.CoursAEvaluer.Numero, compter, nullptr, {}, ADomaine);
    uint32_t n = uint32_t(FParamParcours.Visitees.Count());
    FParamParcours.Visitees.Clear();
    // A class being added to the course.
    if (contexte.OptionsEvaluation.Contains(oeAvecRessourceARemplacer) && contexte.RessourceARemplacer.Genre == Classe &&
        contexte.RessourceARemplacer.Numero == 0)
        ++n;
    return n;
}

void TContrainteInitialisationInfosDP::RemplirInfosDP(uint32_t ANombreClasses, const TypeDomaine& ADomaine) {
    TContexteContraintesCours& contexte = *ContexteCours();
    const TParametresGrille& grille = *FBaseXiBrv->ParametresGrille();
    const TypeDemiPension& dp = grille.DemiPension();
    const uint32_t n = ANombreClasses;
    for (uint32_t j = 0; j < NombreJours(contexte); ++j) {
        if (!contexte.JourEstAEvaluer(j) || !grille.JoursConcernesDemiPension(j)) continue;
        SemainesDeLAnnee(ADomaine, [&](uint32_t w) {
            TypeInfoDP& info = contexte.InfosDP[IndiceInfoJour(j, w)];
            info.ServicesNonPleins = 0;
            info.ServicesPrioritaires = 0;
            uint32_t minimum = 100;
            uint32_t plusRempli = 0;
            for (uint32_t s = 0; s < CNombreServices; ++s) plusRempli = std::max(plusRempli, FRemplissageDP[s][w - 1][j]);
            for (uint32_t s = 0; s < CNombreServices; ++s) {
                const TypeServiceDemiPension& sv = dp.FServices[s];
                if (!sv.FServiceActif) continue;
                const uint32_t capacite = dp.FActivationRepartition ? std::max<uint32_t>(sv.FEffectifService, 1)
                                                                    : plusRempli + n + 1;
                const uint32_t p = MultiplierDiviser(FRemplissageDP[s][w - 1][j] + n, 100, capacite);
                if (p <= 100 || n == 0) info.ServicesNonPleins |= 1u << s;
                if (p < minimum) {
                    minimum = p;
                    info.ServicesPrioritaires = 1u << s;
                } else if (p == minimum) {
                    info.ServicesPrioritaires |= 1u << s;
                }
            }
        });
    }
}
