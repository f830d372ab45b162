#include "engine/constraints/ContraintesCumulDemiJournee.h"

#include "data/settings/ParametresBrv_Calculateur.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "engine/constraints/ContexteContraintesCours.h"
#include "engine/constraints/ContraintesDemiPension.h"
#include "engine/constraints/ContraintesMatieres.h"
#include "engine/constraints/JeuContraintesCours.h"
#include "engine/evaluation/WinEvaluation.h"
#include "engine/foundations/UtilitaireTraceCalcul.h"
#include "engine/grid/MasqueCours.h"
#include "engine/grid/ParametresEvaluation.h"
#include "engine/grid/PoidsCours.h"
#include "engine/grid/ValeursIntermediaires.h"
#include "engine/grid/ValeursPlaces.h"
#include "foundation/options/WinOptions.h"
#include "queries/disponibilite/RequetesContraintes.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

#include <algorithm>
#include <bit>

TLX_CLASS_IMPL(TContrainteCumulDemiJournee)
TLX_CLASS_IMPL(TContrainteMaxHeureRessource)
TLX_CLASS_IMPL(TContraintePoidsPedagogiques)
TLX_CLASS_IMPL(TContrainteCumulMatieres)
TLX_CLASS_IMPL(TContrainteMaxHeuresMatiere)
TLX_CLASS_IMPL(TContrainteIncompatibiliteMatiere)

namespace {

// The four intermediate grids.
constexpr size_t CViMatin = 0, CViSoir = 1, CViMatinOuSoir = 2, CViJournee = 3;
constexpr uint32_t CSansDemiJournee = 0xFFFFFFFF;

template <class F>
void PourSemainesCumul(const TypeDomaine& ADomaine, F&& AFaire) {
    for (uint64_t bits = ADomaine.Semaines(); bits != 0; bits &= bits - 1) {
        const uint32_t w = uint32_t(std::countr_zero(bits));
        if (w >= 1 && w <= 52) AFaire(w);
    }
}

void DoublerPlaces(TypeDJEmpietees& AR) {
    AR.NbPlacesMatin *= 2;
    AR.NbPlacesSoir *= 2;
    AR.NbPlacesJoker *= 2;
    AR.NbPlacesJournee *= 2;
}

void DoublerTout(TypeDJEmpietees& AR) {
    DoublerPlaces(AR);
    AR.NbPlacesJokerMatin *= 2;
    AR.NbPlacesJokerSoir *= 2;
}

std::span<const TypeDomaine> EnExclus(const TTableauDomaine* ATable) {
    return ATable ? std::span<const TypeDomaine>(ATable->Donnees(), ATable->Count())
                  : std::span<const TypeDomaine>();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TContrainteCumulDemiJournee

TContrainteCumulDemiJournee::TContrainteCumulDemiJournee(const TypeDiagnostics& ADiagnostics,
                                                         TypeDiagnostic ADiagnosticPourViolation,
                                                         bool ACumulerSemainesJumelles,
                                                         TContrainte* AContrainteMere)
    : TContrainteIndirecteCours(ADiagnostics, ADiagnosticPourViolation, AContrainteMere),
      FCumulerSemainesJumelles(ACumulerSemainesJumelles) {
    DefinirNbValeursIntermediaires(4);
}

TContrainteCumulDemiJournee::~TContrainteCumulDemiJournee() {
    for (std::unique_ptr<TCumulParPlace>* c :
         {&FCumulMatin, &FCumulSoir, &FCumulJoker, &FCumulJournee, &FCumulJokerMatin, &FCumulJokerSoir})
        if (*c) TCumulParPlace::Liberer(*c);
}

String TContrainteCumulDemiJournee::StrPourTrace() const {
    String r = TContrainteIndirecteCours::StrPourTrace();
    if (FCumulerSemainesJumelles) r += u" - cumul jumelles AB";
    return r;
}

void TContrainteCumulDemiJournee::Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
    const TypeInfoGrilleCalcul& info = ContexteCours()->InfoBase;
    for (std::unique_ptr<TCumulParPlace>* c :
         {&FCumulMatin, &FCumulSoir, &FCumulJoker, &FCumulJournee, &FCumulJokerMatin, &FCumulJokerSoir})
        if (!*c) *c = TCumulParPlace::Instancier(info);
}

void TContrainteCumulDemiJournee::Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    for (std::unique_ptr<TCumulParPlace>* c :
         {&FCumulMatin, &FCumulSoir, &FCumulJoker, &FCumulJournee, &FCumulJokerMatin, &FCumulJokerSoir})
        if (*c) TCumulParPlace::Liberer(*c);
    TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
}

void TContrainteCumulDemiJournee::ContributionCoursAEvaluer(uint32_t, const TypeDJEmpietees& AEmpietees,
                                                            TypeDJEmpietees& AResult) {
    AResult = AEmpietees;
}

void TContrainteCumulDemiJournee::ContributionCousin(uint32_t, uint32_t, const TypeDJEmpietees& AContribution,
                                                     TValeursPlaces&, TypeDJEmpietees& AResult) {
    AResult = AContribution;
}

const TTableauDomaine* TContrainteCumulDemiJournee::GenantsPourCumul() const {
    if (OptionsVeltrane.evaluateur.activer_surdiagnostics) return nullptr;
    return ContexteCours()->Genants();
}

void TContrainteCumulDemiJournee::InitialiserSeuils(uint32_t ASeuilMatin, uint32_t ASeuilSoir,
                                                    bool ATolerance, const TypeDomaine& ADomaine,
                                                    uint32_t ASeuilJournee) {
    const TContexteContraintesCours& contexte = *ContexteCours();
    FSeuilMatinActif = ASeuilMatin != 0;
    FSeuilSoirActif = ASeuilSoir != 0;
    FSeuilJourneeActif = ASeuilJournee != 0;
    int32_t tm = int32_t(ASeuilMatin), ts = int32_t(ASeuilSoir), tj = int32_t(ASeuilJournee);
    if (FCumulerSemainesJumelles) {
        tm *= 2;
        ts *= 2;
        tj *= 2;
    } else if (ATolerance) {
        const int32_t demiSequence = int32_t(contexte.InfoBase.PlacesParSequence / 2);
        if (FSeuilMatinActif) tm += demiSequence;
        if (FSeuilSoirActif) ts += demiSequence;
        if (FSeuilJourneeActif) tj += demiSequence;
    }
    const std::array<bool, 4> actifs{FSeuilMatinActif, FSeuilSoirActif, FSeuilMatinActif && FSeuilSoirActif,
                                     FSeuilJourneeActif};
    for (size_t k = 0; k < 4; ++k) {
        if (!actifs[k]) continue;
        TValeursIntermediaires& vi = *ValeursIntermediairesNumero(k);
        vi.InitialiserValeurs(1, ADomaine);
        vi.DiviserLesDepassements = FCumulerSemainesJumelles;
    }
    ViderPlacesOuCousinGenantParJour();

    const TypeDemiPension& dp = FBaseXiBrv->ParametresGrille()->DemiPension();
    const uint32_t parJour = contexte.InfoBase.PlacesParJour;
    const uint32_t duree = contexte.CoursAEvaluer.Duree;
    const TMasqueCours* masque = contexte.CoursAEvaluerPlus.Masque;
    const auto* jeu = static_cast<const TJeuDeContraintesCours*>(Jeu());
    const bool enBloc = !(jeu && jeu->EstCoursPereHeterogene(contexte.CoursAEvaluer.Numero));
    const TArticle<TypeCours>* cours = FBaseXiBrv->XiCours()->GetArticle(contexte.CoursAEvaluer.Numero, 0);
    const bool doubler = FCumulerSemainesJumelles && cours && cours->Contenu().Periode == SemaineAB;
    if (duree == 0 || duree > parJour) return;
    TValeursIntermediaires* vi[4];
    for (size_t k = 0; k < 4; ++k) vi[k] = ValeursIntermediairesNumero(k);

    PourSemainesCumul(ADomaine, [&](uint32_t w) {
        uint32_t a, b;
        if (!BornesCoursDansSemaine(masque, duree, w, a, b)) return;
        const TypePlacesOccupeesCours occupees =
            masque ? masque->MasqueHebdomadaire(w, 0) : TypePlacesOccupeesCours();
        TypeDJEmpietees e, r;
        if (FSeuilMatinActif || FSeuilSoirActif) {
            for (uint32_t d = 0; d < contexte.InfoBase.JoursParSemaine; ++d) {
                if (!contexte.JourEstAEvaluer(d)) continue;
                const TypeInfoDJ& info = contexte.InfosDJ()[IndiceInfoJour(d, w)];
                for (uint32_t j = 0; j + duree <= parJour; ++j) {
                    if (j < info.DJEmpietees.size()) {
                        e = info.DJEmpietees[j];
                    } else {
                        CalculerDJEmpietees(dp, j, a, b, occupees, contexte.InfosDJAvant[IndiceInfoJour(d, w)],
                                            enBloc || !masque, e);
                    }
                    ContributionCoursAEvaluer(w, e, r);
                    if (doubler) DoublerPlaces(r);
                    const uint32_t x = d * parJour + j;
                    const int32_t m = int32_t(r.NbPlacesMatin), s = int32_t(r.NbPlacesSoir);
                    if (FSeuilMatinActif) vi[CViMatin]->SetValeur(w, x, tm - m + 1);
                    if (FSeuilSoirActif) vi[CViSoir]->SetValeur(w, x, ts - s + 1);
                    if (FSeuilMatinActif && FSeuilSoirActif)
                        vi[CViMatinOuSoir]->SetValeur(w, x, tm + ts - m - s - int32_t(r.NbPlacesJoker) + 1);
                    if (FSeuilJourneeActif)
                        vi[CViJournee]->SetValeur(w, x, tj - int32_t(r.NbPlacesJournee) + 1);
                }
            }
        } else if (FSeuilJourneeActif) {
            const uint32_t n = b - a + 1;
            uint32_t tenues = 0;
            for (uint32_t k = a; k <= b; ++k) tenues += !masque || masque->GetDomaine(k).Contient(w);
            e = TypeDJEmpietees();
            e.NbPlacesMatin = e.NbPlacesMatinPlusTrous = n / 2;
            e.NbPlacesSoir = e.NbPlacesSoirPlusTrous = n - n / 2;
            e.NbPlacesJournee = e.NbPlacesJourneePlusTrous = tenues;
            ContributionCoursAEvaluer(w, e, r);
            if (doubler) r.NbPlacesJournee *= 2;
            for (uint32_t d = 0; d < contexte.InfoBase.JoursParSemaine; ++d) {
                if (!contexte.JourEstAEvaluer(d)) continue;
                for (uint32_t j = 0; j + duree <= parJour; ++j)
                    vi[CViJournee]->SetValeur(w, d * parJour + j, tj - int32_t(r.NbPlacesJournee) + 1);
            }
        }
    });

    if (!FCumulerSemainesJumelles) return;
    // A week and its twin share one value: the two allowances spent together.
    uint64_t reste = ADomaine.Semaines();
    const uint32_t places = contexte.InfoBase.PlacesParSemaine;
    for (uint32_t w = 1; w <= 52; ++w) {
        if (!(reste & (uint64_t(1) << w))) continue;
        const uint32_t t = SemaineJumelle(w);
        // A week without twin (its own) is left alone.
        if (t == 0 || t == w || t > 52 || !(reste & (uint64_t(1) << t))) continue;
        reste &= ~(uint64_t(1) << t);
        for (size_t k = 0; k < 4; ++k) {
            if (!(k == CViMatin         ? FSeuilMatinActif
                  : k == CViSoir        ? FSeuilSoirActif
                  : k == CViMatinOuSoir ? FSeuilMatinActif && FSeuilSoirActif
                                        : FSeuilJourneeActif))
                continue;
            for (uint32_t x = 0; x < places; ++x) {
                const int32_t v = vi[k]->GetValeur(w, x) + vi[k]->GetValeur(t, x) - 1;
                vi[k]->SetValeur(w, x, v);
                vi[k]->SetValeur(t, x, v);
            }
        }
    }
}

void TContrainteCumulDemiJournee::AjouterAuxCumuls(uint32_t ASemaine, uint32_t AJour,
                                                   const TypeDJEmpietees& AR, const TTableauDomaine* AGenants,
                                                   uint32_t APere) {
    const std::span<const TypeDomaine> genants = EnExclus(AGenants);
    FCumulMatin->IncrementerValeursSurJourSaufGenants(ASemaine, AJour, genants, int32_t(AR.NbPlacesMatin),
                                                      APere);
    FCumulSoir->IncrementerValeursSurJourSaufGenants(ASemaine, AJour, genants, int32_t(AR.NbPlacesSoir),
                                                     APere);
    FCumulJoker->IncrementerValeursSurJourSaufGenants(ASemaine, AJour, genants, int32_t(AR.NbPlacesJoker),
                                                      APere);
    FCumulJokerMatin->IncrementerValeursSurJourSaufGenants(ASemaine, AJour, genants,
                                                           int32_t(AR.NbPlacesJokerMatin), APere);
    FCumulJokerSoir->IncrementerValeursSurJourSaufGenants(ASemaine, AJour, genants,
                                                          int32_t(AR.NbPlacesJokerSoir), APere);
    if (FSeuilJourneeActif)
        FCumulJournee->IncrementerValeursSurJourSaufGenants(ASemaine, AJour, genants,
                                                            int32_t(AR.NbPlacesJournee), APere);
}

void TContrainteCumulDemiJournee::CumulerCousin(const TypeDomaine& ADomaine, TValeursPlaces& AValeursPlaces,
                                                const TTableauDomaine* AGenants) {
    const TContexteContraintesCours& contexte = *ContexteCours();
    const TypeCours& cousin = FBaseXiBrv->XiCours()->Courant().Contenu;
    const uint32_t parJour = contexte.InfoBase.PlacesParJour;
    const uint32_t place = contexte.PlaceVraieCousin(cousin);
    if (parJour == 0 || place >= contexte.InfoBase.PlacesParSemaine || cousin.Duree == 0) return;
    const uint32_t d = place / parJour, s = place % parJour, n = cousin.Duree;
    if (!contexte.JourEstAEvaluer(d)) return;
    AjouterPlacesGenantesCousinCourant();
    const TypeDemiPension& dp = FBaseXiBrv->ParametresGrille()->DemiPension();
    const bool demiJournee = FSeuilMatinActif || FSeuilSoirActif;
    const uint32_t pere = cousin.NumeroCoursPere;
    const bool doubler = FCumulerSemainesJumelles && cousin.Periode == SemaineAB;
    PourSemainesCumul(ADomaine, [&](uint32_t w) {
        const TypeLimitesDemiJournees& lim = contexte.InfosDJAvant[IndiceInfoJour(d, w)];
        const uint32_t f = lim.FinMatin, k = lim.DebutSoir;
        TypeDJEmpietees brut, r;
        if (FSeuilMatinActif && s < f) brut.NbPlacesMatin = std::min(f - s, n);
        if (FSeuilSoirActif && s + n > k) brut.NbPlacesSoir = std::min(s + n - k, n);
        if (demiJournee && s >= f && s + n <= k) brut.NbPlacesJoker = n;
        brut.NbPlacesJournee = n;
        if (FSeuilSoirActif && f < k && s < f && s + n > dp.FDebutDemiPension)
            brut.NbPlacesJokerMatin = std::min(s + n - dp.FDebutDemiPension, n);
        if (FSeuilMatinActif && f < k && s + n > k && s < dp.FFinDemiPension)
            brut.NbPlacesJokerSoir = std::min(dp.FFinDemiPension - s, n);
        ContributionCousin(w, d, brut, AValeursPlaces, r);
        if (TraceCalculActive(tcEvaluationDecrementVI))
            TracerFormatCalcul(u"          jour %u sem %u : contrib M=%u S=%u MS=%u J=%u (jM=%u, jS=%u)",
                               {d, w, r.NbPlacesMatin, r.NbPlacesSoir, r.NbPlacesJoker, r.NbPlacesJournee,
                                r.NbPlacesJokerMatin, r.NbPlacesJokerSoir});
        const uint32_t t = FCumulerSemainesJumelles ? SemaineJumelle(w) : 0;
        const bool jumelle = t >= 1 && t <= 52 && t != w && ADomaine.Contient(t);
        if (doubler && jumelle) DoublerTout(r);
        AjouterAuxCumuls(w, d, r, AGenants, pere);
        if (jumelle) AjouterAuxCumuls(t, d, r, AGenants, pere);
    });
}

void TContrainteCumulDemiJournee::GenantsDe(const TCumulParPlace& ACumul, uint32_t APlace,
                                            uint32_t ASemaine) {
    FGenantsPlace.clear();
    for (const TGenant* g = ACumul.Genants().Genants(int32_t(APlace)); g; g = g->FGenantSuivant)
        if (g->ConcerneSemaine(ASemaine)) FGenantsPlace.push_back(g->NumeroGenant);
}

void TContrainteCumulDemiJournee::AppliquerSeuils(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine,
                                                  TypeDiagnostic ADiagJournee, TypeDiagnostic ADiagMatin,
                                                  TypeDiagnostic ADiagSoir, TypeDiagnostic ADiagMatinOuSoir,
                                                  TypeGenreDiagnostic AGenreDiagno) {
    const TContexteContraintesCours& contexte = *ContexteCours();
    const uint32_t parJour = contexte.InfoBase.PlacesParJour;
    const uint32_t duree = contexte.CoursAEvaluer.Duree;
    if (parJour == 0) return;
    TValeursIntermediaires* vi[4];
    for (size_t k = 0; k < 4; ++k) vi[k] = ValeursIntermediairesNumero(k);
    for (uint32_t d = 0; d < contexte.InfoBase.JoursParSemaine; ++d) {
        if (!contexte.JourEstAEvaluer(d)) continue;
        const uint32_t A = d * parJour, Z = A + parJour - 1;
        PourSemainesCumul(ADomaine, [&](uint32_t w) {
            if (FSeuilMatinActif || FSeuilSoirActif) {
                const TypeInfoDJ& L = contexte.InfosDJ()[IndiceInfoJour(d, w)];
                const TypeLimitesDemiJournees& avant = contexte.InfosDJAvant[IndiceInfoJour(d, w)];
                if (!L.DJApres.empty()) {
                    AValeursPlaces.ViderPlacesJusteNotifiees();
                    const bool jokerAvant = avant.FinMatin < avant.DebutSoir;
                    for (uint32_t j = 0; j + duree <= parJour && j < L.DJApres.size(); ++j) {
                        const TypeLimitesDemiJournees& lj = L.DJApres[j];
                        const TypeDJEmpietees& ej = L.DJEmpietees[j];
                        const uint32_t x = A + j;
                        if (FSeuilMatinActif && ej.NbPlacesMatin > 0 && lj.FinMatin > 0) {
                            PlagerViolation(A, A + lj.FinMatin - 1, pvMatin, lj.FinMatin, lj.DebutSoir);
                            int32_t extra = lj.FinMatin > avant.FinMatin ? FCumulJoker->GetValeur(w, x) : 0;
                            if (lj.FinMatin > lj.DebutSoir && jokerAvant)
                                extra += FCumulJokerSoir->GetValeur(w, x);
                            GenantsDe(*FCumulMatin, x, w);
                            vi[CViMatin]->DecrementerValPlace(w, x, FCumulMatin->GetValeur(w, x) + extra,
                                                              ADiagMatin, AGenreDiagno, false, FGenantsPlace,
                                                              FMatiere1, FMatiere2);
                        }
                        if (FSeuilSoirActif && ej.NbPlacesSoir > 0 && A + lj.DebutSoir <= Z) {
                            PlagerViolation(A + lj.DebutSoir, Z, pvSoir, lj.FinMatin, lj.DebutSoir);
                            int32_t extra = lj.DebutSoir < avant.DebutSoir ? FCumulJoker->GetValeur(w, x) : 0;
                            if (lj.FinMatin > lj.DebutSoir && jokerAvant)
                                extra += FCumulJokerMatin->GetValeur(w, x);
                            GenantsDe(*FCumulSoir, x, w);
                            vi[CViSoir]->DecrementerValPlace(w, x, FCumulSoir->GetValeur(w, x) + extra,
                                                             ADiagSoir, AGenreDiagno, false, FGenantsPlace,
                                                             FMatiere1, FMatiere2);
                        }
                        if (FSeuilMatinActif && FSeuilSoirActif && lj.FinMatin < lj.DebutSoir &&
                            ej.NbPlacesJoker > 0) {
                            PlagerViolation(A, Z, pvMatinOuSoir, lj.FinMatin, lj.DebutSoir);
                            int32_t q = 2 * FCumulJoker->GetValeur(w, x);
                            if (q > 1) --q;
                            vi[CViMatinOuSoir]->DecrementerValPlace(
                                w, x, FCumulMatin->GetValeur(w, x) + FCumulSoir->GetValeur(w, x) + q,
                                ADiagMatinOuSoir, AGenreDiagno, false, {}, FMatiere1, FMatiere2);
                        }
                    }
                    if (contexte.OptionsEvaluation.Contains(oeAvecDiagnostic)) {
                        TypeDomaine semaine;
                        semaine.AjouterSemaine(w);
                        AValeursPlaces.NotifierPlageBleue(semaine, A, Z, 0, ADiagJournee, AGenreDiagno);
                    }
                } else {
                    if (FSeuilMatinActif && avant.FinMatin > 0) {
                        PlagerViolation(A, A + avant.FinMatin - 1, pvMatin, avant.FinMatin, avant.DebutSoir);
                        vi[CViMatin]->DecrementerVal(w, A, std::min(A + avant.FinMatin - 1, Z), duree,
                                                     nullptr, *FCumulMatin, {}, ADiagMatin, AGenreDiagno,
                                                     true, FMatiere1, FMatiere2);
                    }
                    if (FSeuilSoirActif && A + avant.DebutSoir <= Z) {
                        PlagerViolation(A + avant.DebutSoir, Z, pvSoir, avant.FinMatin, avant.DebutSoir);
                        vi[CViSoir]->DecrementerVal(w, A + avant.DebutSoir, Z, duree, nullptr, *FCumulSoir,
                                                    {}, ADiagSoir, AGenreDiagno, true, FMatiere1, FMatiere2);
                    }
                }
            }
            if (FSeuilJourneeActif) {
                PlagerViolation(A, Z, pvJournee, CSansDemiJournee, CSansDemiJournee);
                vi[CViJournee]->DecrementerVal(w, A, Z, 0, nullptr, *FCumulJournee, {}, ADiagJournee,
                                               AGenreDiagno, true, FMatiere1, FMatiere2);
            }
        });
    }
}

// ---------------------------------------------------------------------------------------------
// TContrainteMaxHeureRessource

bool TContrainteMaxHeureRessource::Applicable(const TypeDomaine& ADomaine) const {
    if (!TContrainteCumulDemiJournee::Applicable(ADomaine)) return false;
    const TContexteContraintesCours* contexte = ContexteCours();
    if (!contexte) return false;
    const TypeRessourceContexte& r = contexte->RessourceAEvaluer;
    if (r.Genre != Professeur && r.Genre != Classe) return false;
    TypeContraintesRessource c;
    FBaseXiBrv->RequetesContraintes()->ContraintesRessource(r.Genre, r.Numero, c);
    return c.MaxHeuresMatin != 0 || c.MaxHeuresApresMidi != 0 || c.MaxHeuresParJour != 0;
}

void TContrainteMaxHeureRessource::Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    TContrainteCumulDemiJournee::Initialiser(AValeursPlaces, ADomaine);
    const TypeRessourceContexte& r = ContexteCours()->RessourceAEvaluer;
    TypeContraintesRessource c;
    FBaseXiBrv->RequetesContraintes()->ContraintesRessource(r.Genre, r.Numero, c);
    const bool tolerance = !FBaseXiBrv->ParametresCalculateur()->Valeurs().OptionsCalculQuinzaines.Contains(
        oqMaxHoraireClasseStrictChaqueQuinzaine);
    InitialiserSeuils(c.MaxHeuresMatin, c.MaxHeuresApresMidi, tolerance, ADomaine, c.MaxHeuresParJour);
}

void TContrainteMaxHeureRessource::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    TContrainteCumulDemiJournee::Appliquer(AValeursPlaces, ADomaine);
    // The cousins of the resources related to this one (a class's parts...) weigh on their own
    // resource, not on this one.
    const TypeRessourceContexte& r = ContexteCours()->RessourceAEvaluer;
    const TypeRelationCoursRessource& lien = FBaseXiBrv->XiRelationCoursRessource()->Courant().Contenu;
    if (lien.GenreRessource != r.Genre || lien.NumeroRessource != r.Numero) return;
    CumulerCousin(ADomaine, AValeursPlaces, GenantsPourCumul());
}

void TContrainteMaxHeureRessource::Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    if (FCumulerSemainesJumelles)
        AppliquerSeuils(AValeursPlaces, ADomaine, DiagMaximumHoraireRessourceJourneeAB,
                        DiagMaximumHoraireRessourceMatinAB, DiagMaximumHoraireRessourceSoirAB,
                        DiagMaximumHoraireRessourceMatinOuSoirAB, DiagnoPourRessource);
    else
        AppliquerSeuils(AValeursPlaces, ADomaine, DiagMaximumHoraireRessourceJourneeQ,
                        DiagMaximumHoraireRessourceMatinQ, DiagMaximumHoraireRessourceSoirQ,
                        DiagMaximumHoraireRessourceMatinOuSoirQ, DiagnoPourRessource);
    TContrainteCumulDemiJournee::Finaliser(AValeursPlaces, ADomaine);
}

// ---------------------------------------------------------------------------------------------
// TContraintePoidsPedagogiques

TContraintePoidsPedagogiques::TContraintePoidsPedagogiques(const TypeDiagnostics& ADiagnostics,
                                                           TypeDiagnostic ADiagnosticPourViolation,
                                                           TContrainte* AContrainteMere)
    : TContrainteCumulDemiJournee(ADiagnostics, ADiagnosticPourViolation, false, AContrainteMere) {}

TContraintePoidsPedagogiques::~TContraintePoidsPedagogiques() = default;

bool TContraintePoidsPedagogiques::Applicable(const TypeDomaine& ADomaine) const {
    if (!TContrainteCumulDemiJournee::Applicable(ADomaine)) return false;
    const TContexteContraintesCours* contexte = ContexteCours();
    if (!contexte) return false;
    const TypeInfosPoids& poids = FBaseXiBrv->ParametresCalculateur()->Valeurs().InfosPoids;
    if (poids.LimiteMatin == 0 && poids.LimiteApMidi == 0 && poids.LimiteJournee == 0) return false;
    const TypeGenreRessource genre = contexte->RessourceAEvaluer.Genre;
    return genre == Classe || genre == PartieDivision;
}

void TContraintePoidsPedagogiques::Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    TContrainteCumulDemiJournee::Initialiser(AValeursPlaces, ADomaine);
    const TContexteContraintesCours& contexte = *ContexteCours();
    const TypeRessourceContexte& r = contexte.RessourceAEvaluer;
    const uint32_t duree = contexte.CoursAEvaluer.Duree;
    const TMasqueCours* masque = contexte.CoursAEvaluerPlus.Masque;
    const bool creer = !contexte.OptionsEvaluation.Contains(oeAvecRessourceARemplacer);
    for (std::vector<int32_t>& semaine : FMasquePoidsCoursAEvaluer) semaine.clear();
    PourSemainesCumul(ADomaine, [&](uint32_t w) {
        std::vector<int32_t>& poids = FMasquePoidsCoursAEvaluer[w - 1];
        poids.assign(duree, 0);
        for (uint32_t p = 0; p < duree; ++p) {
            uint32_t numero = contexte.CoursAEvaluer.Numero;
            if (masque) {
                if (p >= masque->Duree() || !masque->GetDomaine(p).Contient(w)) continue;
                const int32_t n = masque->GetNumeroCoursHebdomadaire(w, p);
                if (n <= 0 || n == TMasqueCours::CPlusieursCours) continue;
                numero = uint32_t(n);
            }
            poids[p] = int32_t(PoidsDuCours(FBaseXiBrv, r.Genre, r.Numero, numero, creer));
        }
    });
    const TypeInfosPoids& limites = FBaseXiBrv->ParametresCalculateur()->Valeurs().InfosPoids;
    const uint32_t sequence = contexte.InfoBase.PlacesParSequence;
    InitialiserSeuils(sequence * limites.LimiteMatin, sequence * limites.LimiteApMidi, false, ADomaine,
                      sequence * limites.LimiteJournee);
}

void TContraintePoidsPedagogiques::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    TContrainteCumulDemiJournee::Appliquer(AValeursPlaces, ADomaine);
    const TypeRessourceContexte& r = ContexteCours()->RessourceAEvaluer;
    const TypeRelationCoursRessource& lien = FBaseXiBrv->XiRelationCoursRessource()->Courant().Contenu;
    if (lien.GenreRessource != r.Genre || lien.NumeroRessource != r.Numero) return;
    CumulerCousin(ADomaine, AValeursPlaces, GenantsPourCumul());
}

void TContraintePoidsPedagogiques::Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    AppliquerSeuils(AValeursPlaces, ADomaine, DiagPoidsPedagogiquesJournee, DiagPoidsPedagogiquesMatin,
                    DiagPoidsPedagogiquesSoir, DiagPoidsPedagogiquesMatinOuSoir, DiagnoPourRessource);
    for (std::vector<int32_t>& semaine : FMasquePoidsCoursAEvaluer) semaine.clear();
    TContrainteCumulDemiJournee::Finaliser(AValeursPlaces, ADomaine);
}

void TContraintePoidsPedagogiques::ContributionCoursAEvaluer(uint32_t ASemaine,
                                                             const TypeDJEmpietees& AEmpietees,
                                                             TypeDJEmpietees& AResult) {
    AResult = TypeDJEmpietees();
    const TContexteContraintesCours& contexte = *ContexteCours();
    uint32_t a, b;
    if (ASemaine < 1 || ASemaine > 52 ||
        !BornesCoursDansSemaine(contexte.CoursAEvaluerPlus.Masque, contexte.CoursAEvaluer.Duree, ASemaine, a,
                                b))
        return;
    const std::vector<int32_t>& poids = FMasquePoidsCoursAEvaluer[ASemaine - 1];
    auto somme = [&](uint32_t ADe, uint32_t AA) {
        int32_t s = 0;
        for (uint32_t p = ADe; p <= AA && p < poids.size(); ++p) s += poids[p];
        return uint32_t(std::max(s, 0));
    };
    if (AEmpietees.NbPlacesMatin != 0 && AEmpietees.NbPlacesMatinPlusTrous > 0)
        AResult.NbPlacesMatin = somme(a, a + AEmpietees.NbPlacesMatinPlusTrous - 1);
    if (AEmpietees.NbPlacesSoir != 0 && AEmpietees.NbPlacesSoirPlusTrous > 0)
        AResult.NbPlacesSoir = somme(b + 1 - std::min(AEmpietees.NbPlacesSoirPlusTrous, b + 1), b);
    if (AEmpietees.NbPlacesJournee != 0) AResult.NbPlacesJournee = somme(a, b);
    if (AEmpietees.NbPlacesJoker != 0) AResult.NbPlacesJoker = AResult.NbPlacesJournee;
}

void TContraintePoidsPedagogiques::ContributionCousin(uint32_t, uint32_t,
                                                      const TypeDJEmpietees& AContribution, TValeursPlaces&,
                                                      TypeDJEmpietees& AResult) {
    const TypeRessourceContexte& r = ContexteCours()->RessourceAEvaluer;
    const uint32_t numero = FBaseXiBrv->XiCours()->GestionCourant()->NumeroArticleCourant();
    const uint32_t poids =
        PoidsDuCours(FBaseXiBrv, r.Genre, r.Numero, numero,
                     !ContexteCours()->OptionsEvaluation.Contains(oeAvecRessourceARemplacer));
    AResult = AContribution;
    for (uint32_t* c : {&AResult.NbPlacesMatinPlusTrous, &AResult.NbPlacesMatin, &AResult.NbPlacesJokerMatin,
                        &AResult.NbPlacesJoker, &AResult.NbPlacesJokerSoir, &AResult.NbPlacesSoirPlusTrous,
                        &AResult.NbPlacesSoir, &AResult.NbPlacesJourneePlusTrous, &AResult.NbPlacesJournee})
        *c *= poids;
}

// ---------------------------------------------------------------------------------------------
// Subject pairs

namespace {

TContrainteIndirecteCours* CreerMaxHeuresMatiere(const TypeDiagnostics& ADiagnostics,
                                                 TypeDiagnostic ADiagnosticPourViolation,
                                                 bool ACumulerSemainesJumelles,
                                                 TContrainte* AContrainteMere) {
    return new TContrainteMaxHeuresMatiere(ADiagnostics, ADiagnosticPourViolation, ACumulerSemainesJumelles,
                                           AContrainteMere);
}

TContrainteIndirecteCours* CreerIncompatibiliteMatiere(const TypeDiagnostics& ADiagnostics,
                                                       TypeDiagnostic ADiagnosticPourViolation,
                                                       bool ACumulerSemainesJumelles,
                                                       TContrainte* AContrainteMere) {
    return new TContrainteIncompatibiliteMatiere(ADiagnostics, ADiagnosticPourViolation,
                                                 ACumulerSemainesJumelles, AContrainteMere);
}

// The pairs make their cumulative children through these makers.
const bool CFabriquesMatieresPosees = [] {
    CreerContrainteMaxHeuresMatiere = CreerMaxHeuresMatiere;
    CreerContrainteIncompatibiliteMatiere = CreerIncompatibiliteMatiere;
    return true;
}();

void UnSiNonNul(TypeDJEmpietees& AR) {
    for (uint32_t* c : {&AR.NbPlacesMatinPlusTrous, &AR.NbPlacesMatin, &AR.NbPlacesJokerMatin,
                        &AR.NbPlacesJoker, &AR.NbPlacesJokerSoir, &AR.NbPlacesSoirPlusTrous, &AR.NbPlacesSoir,
                        &AR.NbPlacesJourneePlusTrous, &AR.NbPlacesJournee})
        if (*c != 0) *c = 1;
}

} // namespace

TContrainteCumulMatieres::TContrainteCumulMatieres(const TypeDiagnostics& ADiagnostics,
                                                   TypeDiagnostic ADiagnosticPourViolation,
                                                   bool ACumulerSemainesJumelles,
                                                   TContrainte* AContrainteMere)
    : TContrainteCumulDemiJournee(ADiagnostics, ADiagnosticPourViolation, ACumulerSemainesJumelles,
                                  AContrainteMere),
      FCouple(dynamic_cast<TContrainteCoupleMatieres*>(AContrainteMere)) {
    (void)CFabriquesMatieresPosees;
    if (FCouple) DefinirMatieres(FCouple->Matiere1(), FCouple->Matiere2());
}

void TContrainteCumulMatieres::PlagerViolationRegles(uint32_t ADebutComplicite, uint32_t AFinComplicite,
                                                     TypePlageViolation APlage, uint32_t AFinMatin,
                                                     uint32_t ADebutSoir, uint32_t AReglesDemiJournee,
                                                     uint32_t AReglesJournee) {
    TContrainteCumulDemiJournee::PlagerViolation(ADebutComplicite, AFinComplicite, APlage, AFinMatin,
                                                 ADebutSoir);
    if (!FCouple) return;
    const TypeCardinalParGenreMatieres& numeros = FCouple->NumeroContrainte();
    if (APlage == pvMatin || APlage == pvSoir || APlage == pvMatinOuSoir)
        FViolable->PreViolation.FIdentite.FNumeroContrainteMatiere = numeros[AReglesDemiJournee];
    else if (APlage == pvJournee)
        FViolable->PreViolation.FIdentite.FNumeroContrainteMatiere = numeros[AReglesJournee];
}

void TContrainteCumulMatieres::PlacesDuCouple(uint32_t ASemaine, const TypeDJEmpietees& AEmpietees,
                                              TypeDJEmpietees& AResult) const {
    if (FCouple)
        FCouple->PlacesCoursAEvaluer(ASemaine, AEmpietees, 0, AResult);
    else
        AResult = AEmpietees;
}

int32_t TContrainteCumulMatieres::PoidsRegroupement() const {
    return FBaseXiBrv->ParametresCalculateur()->Valeurs().OptionsCalcul[RegroupementMatiere];
}

void TContrainteCumulMatieres::IncrementerSurPlage(TValeursPlaces& AValeursPlaces, uint32_t ASemaine,
                                                   uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                                                   int32_t AValeur) const {
    if (AValeur == 0 || AFin < ADebut) return;
    AValeursPlaces.Incrementer(ASemaine, ADebut, AFin, ADuree, nullptr, AValeur, {}, DiagAucun,
                               DiagnoPourRessource);
}

void TContrainteCumulMatieres::IncrementerJoursVoisins(TValeursPlaces& AValeursPlaces, uint32_t ASemaine,
                                                       uint32_t AJour, uint32_t ADuree,
                                                       int32_t AValeur) const {
    const TypeInfoGrilleCalcul& info = ContexteCours()->InfoBase;
    const uint32_t parJour = info.PlacesParJour;
    if (parJour == 0) return;
    if (AJour > 0)
        IncrementerSurPlage(AValeursPlaces, ASemaine, (AJour - 1) * parJour, AJour * parJour - 1, ADuree,
                            AValeur);
    if (AJour + 1 < info.JoursParSemaine)
        IncrementerSurPlage(AValeursPlaces, ASemaine, (AJour + 1) * parJour, (AJour + 2) * parJour - 1,
                            ADuree, AValeur);
}

// TContrainteMaxHeuresMatiere

void TContrainteMaxHeuresMatiere::Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    TContrainteCumulDemiJournee::Initialiser(AValeursPlaces, ADomaine);
    const bool tolerance = !FBaseXiBrv->ParametresCalculateur()->Valeurs().OptionsCalculQuinzaines.Contains(
        oqMaxHoraireMatiereStrictChaqueQuinzaine);
    const uint32_t demiJournee = FCouple ? FCouple->Seuil()[MaxHDemiJournee] : 0;
    const uint32_t journee = FCouple ? FCouple->Seuil()[MaxHJournee] : 0;
    InitialiserSeuils(demiJournee, demiJournee, tolerance, ADomaine, journee);
}

void TContrainteMaxHeuresMatiere::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    TContrainteCumulDemiJournee::Appliquer(AValeursPlaces, ADomaine);
    if (!FCouple || !(FCouple->CousinPorteMatiere1() || FCouple->CousinPorteMatiere2())) return;
    CumulerCousin(FCouple->DomaineApplicable(ADomaine), AValeursPlaces, GenantsPourCumul());
}

void TContrainteMaxHeuresMatiere::Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    if (FCumulerSemainesJumelles)
        AppliquerSeuils(AValeursPlaces, ADomaine, DiagMaximumHoraireMatiereJourneeAB,
                        DiagMaximumHoraireMatiereMatinAB, DiagMaximumHoraireMatiereSoirAB,
                        DiagMaximumHoraireMatiereMatinOuSoirAB, DiagnoPourRessource);
    else
        AppliquerSeuils(AValeursPlaces, ADomaine, DiagMaximumHoraireMatiereJourneeQ,
                        DiagMaximumHoraireMatiereMatinQ, DiagMaximumHoraireMatiereSoirQ,
                        DiagMaximumHoraireMatiereMatinOuSoirQ, DiagnoPourRessource);
    TContrainteCumulDemiJournee::Finaliser(AValeursPlaces, ADomaine);
}

void TContrainteMaxHeuresMatiere::PlagerViolation(uint32_t ADebutComplicite, uint32_t AFinComplicite,
                                                  TypePlageViolation APlage, uint32_t AFinMatin,
                                                  uint32_t ADebutSoir) {
    PlagerViolationRegles(ADebutComplicite, AFinComplicite, APlage, AFinMatin, ADebutSoir, MaxHDemiJournee,
                          MaxHJournee);
}

void TContrainteMaxHeuresMatiere::ContributionCoursAEvaluer(uint32_t ASemaine,
                                                            const TypeDJEmpietees& AEmpietees,
                                                            TypeDJEmpietees& AResult) {
    PlacesDuCouple(ASemaine, AEmpietees, AResult);
}

void TContrainteMaxHeuresMatiere::ContributionCousin(uint32_t ASemaine, uint32_t AJour,
                                                     const TypeDJEmpietees& AContribution,
                                                     TValeursPlaces& AValeursPlaces,
                                                     TypeDJEmpietees& AResult) {
    AResult = AContribution;
    if (FCumulerSemainesJumelles) return;
    const TContexteContraintesCours& contexte = *ContexteCours();
    const int32_t w = PoidsRegroupement();
    if (w == 0) return;
    const uint32_t parJour = contexte.InfoBase.PlacesParJour;
    const uint32_t duree = contexte.CoursAEvaluer.Duree;
    const uint32_t A = AJour * parJour, Z = A + parJour - 1;
    if (FSeuilJourneeActif) {
        IncrementerSurPlage(AValeursPlaces, ASemaine, A, Z, 0, 50 * w);
        IncrementerJoursVoisins(AValeursPlaces, ASemaine, AJour, duree, w);
    }
    if (FSeuilMatinActif || FSeuilSoirActif) {
        const TypeLimitesDemiJournees& lim = contexte.InfosDJAvant[IndiceInfoJour(AJour, ASemaine)];
        const uint32_t f = std::min(lim.FinMatin, parJour), k = std::min(lim.DebutSoir, parJour);
        const int32_t m = int32_t(AResult.NbPlacesMatin);
        if (m != 0) {
            if (f > 0) IncrementerSurPlage(AValeursPlaces, ASemaine, A, A + f - 1, duree, 8 * m * w);
            IncrementerSurPlage(AValeursPlaces, ASemaine, A + f, Z, duree, 4 * m * w);
        }
        if (AResult.NbPlacesSoir != 0) {
            IncrementerSurPlage(AValeursPlaces, ASemaine, A + k, Z, duree, 8 * w);
            if (k > 0) IncrementerSurPlage(AValeursPlaces, ASemaine, A, A + k - 1, duree, 4 * w);
        }
        if (AResult.NbPlacesJoker != 0) IncrementerSurPlage(AValeursPlaces, ASemaine, A, Z, duree, 8 * w);
        IncrementerJoursVoisins(AValeursPlaces, ASemaine, AJour, 0, int32_t(AResult.NbPlacesJournee) * w);
    }
}

// TContrainteIncompatibiliteMatiere

void TContrainteIncompatibiliteMatiere::Initialiser(TValeursPlaces& AValeursPlaces,
                                                    const TypeDomaine& ADomaine) {
    TContrainteCumulDemiJournee::Initialiser(AValeursPlaces, ADomaine);
    const uint32_t demiJournee = FCouple && FCouple->NumeroContrainte()[MemeDemiJournee] != 0 ? 1 : 0;
    const uint32_t journee = FCouple && FCouple->NumeroContrainte()[MemeJournee] != 0 ? 1 : 0;
    InitialiserSeuils(demiJournee, demiJournee, false, ADomaine, journee);
}

void TContrainteIncompatibiliteMatiere::Appliquer(TValeursPlaces& AValeursPlaces,
                                                  const TypeDomaine& ADomaine) {
    TContrainteCumulDemiJournee::Appliquer(AValeursPlaces, ADomaine);
    if (!FCouple) return;
    FMat1DansCousin = FCouple->CousinPorteMatiere1();
    FMat2DansCousin = FCouple->CousinPorteMatiere2();
    if (!FMat1DansCousin && !FMat2DansCousin) return;
    const TypeDomaine domaine = FCouple->DomaineApplicable(ADomaine);
    CumulerCousin(domaine, AValeursPlaces, GenantsPourCumul());

    // A course with incompatible cousins loses one of the days it may still be spared, once
    // per cousin, when scoring the best place.
    if (NombreJoursASucrer == 0) return;
    const TContexteContraintesCours& contexte = *ContexteCours();
    if (!contexte.OptionsEvaluation.Contains(oeAvecMeilleurePlace)) return;
    auto* jeu = static_cast<TJeuDeContraintesCours*>(Jeu());
    if (!jeu) return;
    const uint32_t pere = FBaseXiBrv->XiCours()->Courant().Contenu.NumeroCoursPere;
    if (!jeu->CoursIncompatiblesDejaTraites().Add(pere)) return;
    if (!domaine.EstVide()) --NombreJoursASucrer;
}

void TContrainteIncompatibiliteMatiere::Finaliser(TValeursPlaces& AValeursPlaces,
                                                  const TypeDomaine& ADomaine) {
    AppliquerSeuils(AValeursPlaces, ADomaine, DiagMatieresIncompatiblesJournee,
                    DiagMatieresIncompatiblesMatin, DiagMatieresIncompatiblesSoir,
                    DiagMatieresIncompatiblesMatinOuSoir, DiagnoPourRessource);
    TContrainteCumulDemiJournee::Finaliser(AValeursPlaces, ADomaine);
}

void TContrainteIncompatibiliteMatiere::PlagerViolation(uint32_t ADebutComplicite, uint32_t AFinComplicite,
                                                        TypePlageViolation APlage, uint32_t AFinMatin,
                                                        uint32_t ADebutSoir) {
    PlagerViolationRegles(ADebutComplicite, AFinComplicite, APlage, AFinMatin, ADebutSoir, MemeDemiJournee,
                          MemeJournee);
}

void TContrainteIncompatibiliteMatiere::ContributionCoursAEvaluer(uint32_t ASemaine,
                                                                  const TypeDJEmpietees& AEmpietees,
                                                                  TypeDJEmpietees& AResult) {
    PlacesDuCouple(ASemaine, AEmpietees, AResult);
    UnSiNonNul(AResult);
}

void TContrainteIncompatibiliteMatiere::ContributionCousin(uint32_t ASemaine, uint32_t AJour,
                                                           const TypeDJEmpietees& AContribution,
                                                           TValeursPlaces& AValeursPlaces,
                                                           TypeDJEmpietees& AResult) {
    AResult = TypeDJEmpietees();
    if (!FCouple || (!FMat1DansCousin && !FMat2DansCousin)) return;
    const TypePresenceMatieres& presence = FCouple->PresenceSemaine(ASemaine);
    if (!((FMat1DansCousin && presence.Matiere2) || (FMat2DansCousin && presence.Matiere1))) return;
    AResult = AContribution;
    const TContexteContraintesCours& contexte = *ContexteCours();
    const uint32_t parJour = contexte.InfoBase.PlacesParJour;
    const uint32_t duree = contexte.CoursAEvaluer.Duree;
    const uint32_t A = AJour * parJour, Z = A + parJour - 1;
    if (FSeuilMatinActif || FSeuilSoirActif) {
        const TypeLimitesDemiJournees& lim = contexte.InfosDJAvant[IndiceInfoJour(AJour, ASemaine)];
        const uint32_t f = std::min(lim.FinMatin, parJour), k = std::min(lim.DebutSoir, parJour);
        if (AResult.NbPlacesMatin != 0)
            IncrementerSurPlage(AValeursPlaces, ASemaine, A + f, Z, duree,
                                4 * int32_t(AResult.NbPlacesMatin));
        if (AResult.NbPlacesSoir != 0 && k != 0)
            IncrementerSurPlage(AValeursPlaces, ASemaine, A, A + k - 1, duree,
                                4 * int32_t(AResult.NbPlacesSoir));
        if (AResult.NbPlacesJoker != 0)
            IncrementerSurPlage(AValeursPlaces, ASemaine, A, Z, duree, 4 * int32_t(AResult.NbPlacesJoker));
    }
    IncrementerJoursVoisins(AValeursPlaces, ASemaine, AJour, duree, PoidsRegroupement() / 2);
    UnSiNonNul(AResult);
}
