#include "engine/constraints/ContraintesDemiPension.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "engine/constraints/ContexteContraintesCours.h"
#include "engine/constraints/JeuContraintesCours.h"
#include "engine/foundations/UtilitaireTraceCalcul.h"
#include "engine/grid/MasqueCours.h"
#include "engine/grid/ValeursIntermediaires.h"
#include "engine/grid/ValeursPlaces.h"
#include "engine/meetings/ParcoursBaseXi.h"
#include "engine/meetings/SauvegardeCourant.h"
#include "foundation/rtl/Format.h"
#include "queries/disponibilite/RequetesContraintes.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Cours.h"

#include <algorithm>
#include <bit>

TLX_CLASS_IMPL(TContrainteRecreation)
TLX_CLASS_IMPL(TContrainteDeDemiPension)

namespace {

constexpr uint32_t CSansLimiteDemiPension = 0xFFFFFFFF;
constexpr uint32_t CServicesDemiPension = 4;

// The active services, one bit each.
uint32_t ServicesActifs(const TypeDemiPension& ADemiPension) {
    uint32_t r = 0;
    for (uint32_t s = 0; s < CServicesDemiPension; ++s)
        if (ADemiPension.FServices[s].FServiceActif) r |= 1u << s;
    return r;
}

template <class F>
void PourSemainesDemiPension(const TypeDomaine& ADomaine, F&& AFaire) {
    for (uint64_t bits = ADomaine.Semaines(); bits != 0; bits &= bits - 1) {
        const uint32_t w = uint32_t(std::countr_zero(bits));
        if (w >= 1 && w <= 52) AFaire(w);
    }
}

bool CollecterFilsRecreation(TBaseXiBrv* ABase, void* AListe) {
    static_cast<std::vector<uint32_t>*>(AListe)->push_back(
        ABase->XiCours()->GestionCourant()->NumeroArticleCourant());
    return false;
}

} // namespace

bool BornesCoursDansSemaine(const TMasqueCours* AMasque, uint32_t ADuree, uint32_t ASemaine,
                            uint32_t& APremiere, uint32_t& ADerniere) {
    if (!AMasque) {
        APremiere = 0;
        ADerniere = ADuree ? ADuree - 1 : 0;
        return ADuree > 0;
    }
    if (!AMasque->Domaine().Contient(ASemaine)) return false;
    const int32_t a = AMasque->PlacesDebut().GetValeurEntiereHebdomadaire(ASemaine);
    const int32_t b = AMasque->PlacesFin().GetValeurEntiereHebdomadaire(ASemaine);
    if (a < 0 || b < a) return false;
    APremiere = uint32_t(a);
    ADerniere = uint32_t(b);
    return true;
}

// ---------------------------------------------------------------------------------------------
// TContrainteRecreation

bool TContrainteRecreation::Applicable(const TypeDomaine& ADomaine) const {
    if (!TContrainteCours::Applicable(ADomaine)) return false;
    const TContexteContraintesCours* contexte = ContexteCours();
    if (!contexte) return false;
    const TypeGenreRessource genre = contexte->RessourceAEvaluer.Genre;
    if (genre != Classe && genre != PartieDivision) return false;
    const TypeInterClasse& ic = FBaseXiBrv->ParametresGrille()->InterClasse();
    if (!ic.FActive[0] && !ic.FActive[1]) return false;
    const TArticle<TypeCours>* c = FBaseXiBrv->XiCours()->GetArticle(contexte->CoursAEvaluer.Numero, 0);
    return c && c->Contenu().AvecInterClasse;
}

void TContrainteRecreation::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
    const TContexteContraintesCours& contexte = *ContexteCours();
    FValeursIntermediaires = AValeursPlaces.InstancierValeursIntermediaires();
    struct TRendre {
        TValeursPlaces& Grille;
        TValeursIntermediaires*& VI;
        ~TRendre() {
            if (VI) Grille.LibererValeursIntermediaires(VI);
        }
    } rendre{AValeursPlaces, FValeursIntermediaires};
    FValeursIntermediaires->InitialiserValeurs(1, ADomaine);
    FDomaine = ADomaine;

    const uint32_t numero = contexte.CoursAEvaluer.Numero;
    const auto* jeu = static_cast<const TJeuDeContraintesCours*>(Jeu());
    TXiCours* cours = FBaseXiBrv->XiCours();
    if (jeu && jeu->EstCoursPereHeterogene(numero)) {
        FFils.clear();
        {
            TSauvegardeCourant sc(cours);
            ParcourirCoursLies(FBaseXiBrv, numero, CollecterFilsRecreation, &FFils);
        }
        for (uint32_t f : FFils) {
            const TArticle<TypeCours>* a = cours->GetArticle(f, 0);
            if (a)
                TraiterCours(a->Contenu().Parente == CoursFils ? a->Contenu().Place : 0, a->Contenu().Duree);
        }
    } else {
        TraiterCours(0, contexte.CoursAEvaluer.Duree);
    }
}

void TContrainteRecreation::TraiterCours(uint32_t ADecalage, uint32_t ADuree) {
    if (ADuree < 2) return;
    const TContexteContraintesCours& contexte = *ContexteCours();
    const TypeInterClasse& ic = FBaseXiBrv->ParametresGrille()->InterClasse();
    const uint32_t parJour = contexte.InfoBase.PlacesParJour;
    for (uint32_t j = 0; j < contexte.InfoBase.JoursParSemaine; ++j) {
        if (!contexte.JourEstAEvaluer(j)) continue;
        for (uint32_t i = 0; i < 2; ++i) {
            const uint32_t place = ic.FPlace[i];
            // A break at or past the end of the day separates nothing.
            if (!ic.FActive[i] || ADecalage >= place || place >= parJour) continue;
            FValeursIntermediaires->DecrementerValSurPlace(FDomaine, place + j * parJour - ADecalage - 1,
                                                           ADuree - 1, nullptr, 1, DiagRecreation,
                                                           DiagnoPourCours);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// TContrainteDeDemiPension

TContrainteDeDemiPension::TContrainteDeDemiPension(const TypeDiagnostics& ADiagnostics,
                                                   TypeDiagnostic ADiagnosticPourViolation,
                                                   TContrainte* AContrainteMere)
    : TContrainteIndirecteCours(ADiagnostics, ADiagnosticPourViolation, AContrainteMere) {
    DefinirNbValeursIntermediaires(2);
}

TContrainteDeDemiPension::~TContrainteDeDemiPension() = default;

bool TContrainteDeDemiPension::ToucheTousLesServices(uint32_t APremiere, uint32_t AFin,
                                                     uint32_t ALongueur) const {
    const TypeDemiPension& dp = FBaseXiBrv->ParametresGrille()->DemiPension();
    uint32_t premiereFin = ContexteCours()->InfoBase.PlacesParJour, dernierDebut = 0;
    for (const TypeServiceDemiPension& s : dp.FServices) {
        if (!s.FServiceActif) continue;
        premiereFin = std::min(premiereFin, s.FFinService);
        dernierDebut = std::max(dernierDebut, s.FDebutService);
    }
    return dernierDebut < APremiere + ALongueur && AFin < ALongueur + premiereFin;
}

bool TContrainteDeDemiPension::Applicable(const TypeDomaine& ADomaine) const {
    if (!TContrainteIndirecteCours::Applicable(ADomaine)) return false;
    const TContexteContraintesCours* contexte = ContexteCours();
    if (!contexte || !FBaseXiBrv->ParametresGrille()->DemiPension().FActivation) return false;
    const TypeRessourceContexte& r = contexte->RessourceAEvaluer;
    if (r.Genre == Salle) return false;
    if (r.Genre == Professeur) {
        const TArticle<TypeProfesseur>* p = FBaseXiBrv->XiProfesseur()->GetArticle(r.Numero, 0);
        if (!p || p->Contenu().NombreDOccurences != 1) return false;
    }

    const uint32_t numero = contexte->CoursAEvaluer.Numero;
    const uint32_t duree = contexte->CoursAEvaluer.Duree;
    const uint32_t parJour = contexte->InfoBase.PlacesParJour;
    const auto* jeu = static_cast<const TJeuDeContraintesCours*>(Jeu());
    if (!jeu || !jeu->EstCoursPereHeterogene(numero)) {
        if (ToucheTousLesServices(0, parJour, duree)) return false;
    } else {
        const TArticle<TypeCours>* c = FBaseXiBrv->XiCours()->GetArticle(numero, 0);
        if (!c || !c->Contenu().CoursFilsVolatiles) {
            const TMasqueCours* masque = contexte->CoursAEvaluerPlus.Masque;
            bool touche = false;
            PourSemainesDemiPension(ADomaine, [&](uint32_t w) {
                uint32_t a, b;
                if (touche || !masque || !BornesCoursDansSemaine(masque, duree, w, a, b)) return;
                // The longest run of occupied offsets that week.
                uint32_t plusLongue = 0, suite = 0;
                for (uint32_t k = 0; k < masque->Duree(); ++k) {
                    suite = masque->GetDomaine(k).Contient(w) ? suite + 1 : 0;
                    plusLongue = std::max(plusLongue, suite);
                }
                touche = ToucheTousLesServices(a, parJour + b - duree + 1, plusLongue);
            });
            if (touche) return false;
        }
    }

    FJoursConcernesRessource = 0;
    if (r.Genre == Professeur || r.Genre == Classe || r.Genre == PartieDivision)
        FJoursConcernesRessource =
            FBaseXiBrv->RequetesContraintes()->JoursDemiPensionRessource(r.Genre, r.Numero);
    return true;
}

TypeDiagnostic TContrainteDeDemiPension::DiagnosticDuJour(uint32_t AJour, TypeDiagnostic ADiagnostic) const {
    if (ContexteCours()->DiagnosticsInactifs().Contains(ADiagnostic)) return DiagAucun;
    if (AJour >= 32 || !(FJoursConcernesRessource & (1u << AJour))) return DiagAucun;
    return ADiagnostic;
}

void TContrainteDeDemiPension::Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
    TContexteContraintesCours& contexte = *ContexteCours();
    const TParametresGrille& grille = *FBaseXiBrv->ParametresGrille();
    const TypeDemiPension& dp = grille.DemiPension();
    const uint32_t actifs = ServicesActifs(dp);
    const bool professeur = contexte.RessourceAEvaluer.Genre == Professeur;
    if (contexte.OptionsEvaluation.Contains(oeAvecDiagnostic)) AValeursPlaces.ViderPlacesJusteNotifiees();
    TValeursIntermediaires& vi0 = *ValeursIntermediairesNumero(0);
    TValeursIntermediaires& vi1 = *ValeursIntermediairesNumero(1);
    vi0.InitialiserValeurs(0, ADomaine);
    vi1.InitialiserValeurs(0, ADomaine);

    const uint32_t parJour = contexte.InfoBase.PlacesParJour;
    const uint32_t duree = contexte.CoursAEvaluer.Duree;
    const TMasqueCours* masque = contexte.CoursAEvaluerPlus.Masque;
    // Services the engine cannot use (no place, or past the day) are left out of the bits.
    auto decrementer = [&](TValeursIntermediaires& AVI, uint32_t ASemaine, uint32_t ADebutJour,
                           uint32_t AServices, TypeDiagnostic ADiag) {
        for (uint32_t s = 0; s < CServicesDemiPension; ++s) {
            const TypeServiceDemiPension& sv = dp.FServices[s];
            if (!(AServices & (1u << s)) || sv.FFinService <= sv.FDebutService || sv.FDebutService >= parJour)
                continue;
            AVI.DecrementerBits(ASemaine, ADebutJour + sv.FDebutService,
                                ADebutJour + std::min(sv.FFinService, parJour) - 1, duree, masque,
                                TMethodesBitSet::CardinalEnBitSet(1u << s), {}, ADiag, DiagnoPourRessource,
                                false);
        }
    };
    // A lunch range past the day's end is read as none.
    const bool plage = dp.FFinDemiPension != 0 && dp.FFinDemiPension <= parJour;
    for (uint32_t j = 0; j < contexte.InfoBase.JoursParSemaine; ++j) {
        if (!grille.JoursConcernesDemiPension(j) || !contexte.JourEstAEvaluer(j)) continue;
        const uint32_t debutJour = j * parJour;
        PlagerViolation(debutJour, debutJour + parJour - 1, pvJournee, CSansLimiteDemiPension,
                        CSansLimiteDemiPension);
        const uint32_t s0 =
            dp.FDebutDemiPension < duree ? debutJour : debutJour + dp.FDebutDemiPension - duree + 1;
        const uint32_t finDP = plage ? debutJour + dp.FFinDemiPension - 1 : 0;
        const TypeDiagnostic diagPasDeService = DiagnosticDuJour(j, DiagDemiPensionPasDeService);
        const TypeDiagnostic diagMaxima = DiagnosticDuJour(j, DiagDemiPensionMaximaDepasses);
        PourSemainesDemiPension(ADomaine, [&](uint32_t w) {
            TypeInfoDP& info = contexte.InfosDP[IndiceInfoJour(j, w)];
            info.ServicesLibres = professeur ? actifs : info.ServicesNonPleins;
            if (!plage) return;
            if (info.ServicesLibres == 0 && dp.FDebutDemiPension < dp.FFinDemiPension &&
                diagMaxima != DiagAucun)
                AValeursPlaces.Interdire(w, debutJour + dp.FDebutDemiPension, finDP, duree, nullptr, {},
                                         DiagDemiPensionMaximaDepasses, DiagnoPourRessource, false, {}, 0, 0);
            if (s0 <= finDP) {
                vi0.IncrementerBits(w, s0, finDP, TMethodesBitSet::CardinalEnBitSet(actifs));
                decrementer(vi0, w, debutJour, actifs, diagPasDeService);
                if (info.ServicesLibres != 0) {
                    vi1.IncrementerBits(w, s0, finDP, TMethodesBitSet::CardinalEnBitSet(info.ServicesLibres));
                    decrementer(vi1, w, debutJour, info.ServicesLibres, diagMaxima);
                }
            }
        });
    }
}

void TContrainteDeDemiPension::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    TContrainteIndirecteCours::Appliquer(AValeursPlaces, ADomaine);
    TContexteContraintesCours& contexte = *ContexteCours();
    const TParametresGrille& grille = *FBaseXiBrv->ParametresGrille();
    const TypeDemiPension& dp = grille.DemiPension();
    const TypeCours& cousin = FBaseXiBrv->XiCours()->Courant().Contenu;
    const uint32_t parJour = contexte.InfoBase.PlacesParJour;
    const uint32_t place = contexte.PlaceVraieCousin(cousin);
    if (parJour == 0 || place >= contexte.InfoBase.PlacesParSemaine || cousin.Duree == 0) return;
    const uint32_t jour = place / parJour, p = place % parJour, q = p + cousin.Duree - 1;
    if (!grille.JoursConcernesDemiPension(jour) || !contexte.JourEstAEvaluer(jour)) return;
    const uint32_t debutJour = jour * parJour;
    PlagerViolation(debutJour, debutJour + parJour - 1, pvJournee, CSansLimiteDemiPension,
                    CSansLimiteDemiPension);

    uint32_t pris = 0;
    for (uint32_t s = 0; s < CServicesDemiPension; ++s) {
        const TypeServiceDemiPension& sv = dp.FServices[s];
        if (sv.FServiceActif && p < sv.FFinService && q >= sv.FDebutService) pris |= 1u << s;
    }
    if (pris == 0) return;
    const TTableauDomaine* genants = contexte.Genants();
    const std::span<const TypeDomaine> exclus =
        genants ? std::span<const TypeDomaine>(genants->Donnees(), genants->Count())
                : std::span<const TypeDomaine>();
    const bool plage = dp.FDebutDemiPension < dp.FFinDemiPension && dp.FFinDemiPension <= parJour;
    const BitSet bits = TMethodesBitSet::CardinalEnBitSet(pris);
    const uint32_t duree = contexte.CoursAEvaluer.Duree;
    const TypeDiagnostic diagPasDeService = DiagnosticDuJour(jour, DiagDemiPensionPasDeService);
    const TypeDiagnostic diagMaxima = DiagnosticDuJour(jour, DiagDemiPensionMaximaDepasses);
    PourSemainesDemiPension(ADomaine, [&](uint32_t w) {
        contexte.InfosDP[IndiceInfoJour(jour, w)].ServicesLibres &= ~pris;
        if (!plage) return;
        const uint32_t debut = debutJour + dp.FDebutDemiPension, fin = debutJour + dp.FFinDemiPension - 1;
        ValeursIntermediairesNumero(0)->DecrementerBits(w, debut, fin, duree, nullptr, bits, exclus,
                                                        diagPasDeService, DiagnoPourRessource, false);
        ValeursIntermediairesNumero(1)->DecrementerBits(w, debut, fin, duree, nullptr, bits, exclus,
                                                        diagMaxima, DiagnoPourRessource, false);
    });
}

void TContrainteDeDemiPension::CalculerDJ(uint32_t AJour, uint32_t ASemaine, bool AEnBloc) {
    TContexteContraintesCours& contexte = *ContexteCours();
    const TypeDemiPension& dp = FBaseXiBrv->ParametresGrille()->DemiPension();
    TypeInfoDJ& info = contexte.InfoDJAEcrire(AJour, ASemaine);
    TypeLimitesDemiJournees& avant = contexte.InfosDJAvant[IndiceInfoJour(AJour, ASemaine)];
    const uint32_t libres = contexte.InfosDP[IndiceInfoJour(AJour, ASemaine)].ServicesLibres;
    CalculerLimitesDemiJournees(dp, TMethodesBitSet::CardinalEnBitSet(libres), 0, 0, avant);

    const uint32_t parJour = contexte.InfoBase.PlacesParJour;
    const uint32_t duree = contexte.CoursAEvaluer.Duree;
    const TMasqueCours* masque = contexte.CoursAEvaluerPlus.Masque;
    uint32_t a, b;
    if (duree == 0 || duree > parJour || !BornesCoursDansSemaine(masque, duree, ASemaine, a, b)) return;
    const uint32_t n = parJour - duree + 1;
    const TypePlacesOccupeesCours occupees =
        masque ? masque->MasqueHebdomadaire(ASemaine, 0) : TypePlacesOccupeesCours();
    const bool avecApres = avant.FinMatin < avant.DebutSoir;
    if (avecApres) info.DJApres.assign(n, avant);
    info.DJEmpietees.resize(n);
    for (uint32_t i = 0; i < n; ++i) {
        if (avecApres && i + b >= avant.FinMatin && i + a < avant.DebutSoir)
            CalculerLimitesDemiJournees(dp, TMethodesBitSet::CardinalEnBitSet(libres), i + a, b - a + 1,
                                        info.DJApres[i]);
        CalculerDJEmpietees(dp, i, a, b, occupees, avecApres ? info.DJApres[i] : avant, AEnBloc,
                            info.DJEmpietees[i]);
    }
}

void TContrainteDeDemiPension::Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    TContexteContraintesCours& contexte = *ContexteCours();
    const TParametresGrille& grille = *FBaseXiBrv->ParametresGrille();
    const TypeDemiPension& dp = grille.DemiPension();
    const uint32_t parJour = contexte.InfoBase.PlacesParJour;
    const uint32_t duree = contexte.CoursAEvaluer.Duree;
    const auto* jeu = static_cast<const TJeuDeContraintesCours*>(Jeu());
    const bool enBloc = !(jeu && jeu->EstCoursPereHeterogene(contexte.CoursAEvaluer.Numero));

    contexte.ViderInfosDJ();
    for (uint32_t j = 0; j < contexte.InfoBase.JoursParSemaine; ++j) {
        if (!contexte.JourEstAEvaluer(j)) continue;
        const uint32_t debutJour = j * parJour;
        PourSemainesDemiPension(ADomaine, [&](uint32_t w) {
            if (contexte.OptionsEvaluation.Contains(oeAvecDiagnostic) && dp.FFinDemiPension != 0 &&
                dp.FFinDemiPension <= parJour && dp.FDebutDemiPension < dp.FFinDemiPension) {
                TypeDomaine semaine;
                semaine.AjouterSemaine(w);
                AValeursPlaces.NotifierPlageBleue(
                    semaine, debutJour + dp.FDebutDemiPension, debutJour + dp.FFinDemiPension - 1, duree,
                    DiagnosticDuJour(j, DiagDemiPensionPasDeService), DiagnoPourRessource);
            }
            contexte.InfosDJAvant[IndiceInfoJour(j, w)] = {dp.FFinDemiPension, dp.FDebutDemiPension};
            if (grille.JoursConcernesDemiPension(j)) CalculerDJ(j, w, enBloc);
        });
    }

    // Classes and class parts are drawn to the least filled services.
    const TypeGenreRessource genre = contexte.RessourceAEvaluer.Genre;
    if (genre == Classe || genre == PartieDivision) {
        uint32_t f = dp.FFinDemiPension, g = dp.FDebutDemiPension;
        for (const TypeServiceDemiPension& s : dp.FServices) {
            if (!s.FServiceActif) continue;
            f = std::min(f, s.FDebutService);
            g = std::max(g, s.FFinService);
        }
        g = std::min(g, parJour);
        const TValeursIntermediaires& vi1 = *ValeursIntermediairesNumero(1);
        for (uint32_t j = 0; j < contexte.InfoBase.JoursParSemaine; ++j) {
            if (!contexte.JourEstAEvaluer(j)) continue;
            const uint32_t debutJour = j * parJour;
            const uint32_t de = debutJour + (f + 1 > duree ? f + 1 - duree : 0);
            for (uint32_t x = de; x < debutJour + g; ++x)
                PourSemainesDemiPension(ADomaine, [&](uint32_t w) {
                    const uint32_t prioritaires = contexte.InfosDP[IndiceInfoJour(j, w)].ServicesPrioritaires;
                    if ((prioritaires & ~uint32_t(vi1.GetValeur(w, x))) == 0)
                        AValeursPlaces.IncrementerPlace(w, x, 10, DiagAucun, DiagnoPourRessource);
                });
        }
    }

    if (TraceCalculActive(tcDemiJourneesContraintes)) Tracer(ADomaine);
    TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
}

void TContrainteDeDemiPension::Tracer(const TypeDomaine& ADomaine) const {
    const TContexteContraintesCours& contexte = *ContexteCours();
    const uint32_t premiere = ADomaine.EstVide() ? 0 : uint32_t(std::countr_zero(ADomaine.Semaines()));
    TracerLigneCalcul(
        Format(u"~~~ 1/2 journées cours %u semaine %d", {contexte.CoursAEvaluer.Numero, int32_t(premiere)}));
    if (premiere < 1 || premiere > 52) return;
    for (uint32_t j = 0; j < contexte.InfoBase.JoursParSemaine; ++j) {
        if (!contexte.JourEstAEvaluer(j)) continue;
        const TypeInfoDJ& info = contexte.InfosDJ()[IndiceInfoJour(j, premiere)];
        const TypeLimitesDemiJournees& avant = contexte.InfosDJAvant[IndiceInfoJour(j, premiere)];
        String ligne = Format(u"    Jour %u : (%u,%u)", {j, avant.FinMatin, avant.DebutSoir});
        for (size_t i = 0; i < info.DJApres.size() && i < info.DJEmpietees.size(); ++i) {
            if (i > 0 && i % 5 == 0) {
                TracerLigneCalcul(ligne);
                ligne = Format(u"           %2u", {uint32_t(i)});
            }
            const TypeDJEmpietees& e = info.DJEmpietees[i];
            ligne += Format(u" (%2u,%2u)[%u,%u,%u] ", {info.DJApres[i].FinMatin, info.DJApres[i].DebutSoir,
                                                       e.NbPlacesMatin, e.NbPlacesJoker, e.NbPlacesSoir});
        }
        TracerLigneCalcul(ligne);
    }
    TracerLigneCalcul(u"~~~ Fin 1/2 journées");
}
