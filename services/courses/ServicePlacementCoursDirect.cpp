#include "services/courses/ServicePlacementCoursDirect.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "declarations/family/ServicesCoursDirects.h"
#include "engine/evaluation/WinCoursVolatils.h"
#include "engine/foundations/BaseMoteur.h"
#include "engine/meetings/SauvegardeCourant.h"
#include "engine/placement/PlacementCours.h"
#include "engine/violations/GestionViolationsBase.h"
#include "foundation/rtl/Format.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/courses/DroitCours.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_Cours.h"

TLX_CLASS_IMPL(TServicePlacementCoursDirect)

void TServicePlacementCoursDirect::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiCours* cours = b->XiCours();
    // The usual clients only.
    constexpr int32_t typesDeClient = 2;
    EnregistrerService(IServicePlacementCoursDirect::Declaration(), typesDeClient,
                       {{u"Placer", u"ACours", cours},
                        {u"Placer", u"ACousinsGenants.Elements", cours},
                        {u"PoserFils", u"ACoursFils", cours},
                        {u"PoserFils", u"ACousinsGenants.Elements", cours},
                        {u"Deposer", u"AListeCours.Elements", cours},
                        {u"ModifierDomaine", u"AListeCours.Elements", cours},
                        {u"ModifierDomaine", u"ACalendrier", b->XiCalendrier()},
                        {u"MettreAJourViolations", u"ACours.Elements", cours}});
}

namespace {
// Raised inside a placement's transaction to take back a move that was refused.
struct TDeplacementRefuse {};

// A client's value travels as a byte: one past the kinds is no week kind.
void VerifierGenrePeriodePlacement(TypeGenrePeriode AQuinzaine) {
    if (AQuinzaine > SemaineQ) throw EArgumentInvalide(Format(u"Genre de semaines %u invalide", {uint32_t(AQuinzaine)}));
}
} // namespace

TypeDomaine TServicePlacementCoursDirect::SemainesDuGenre(TypeGenrePeriode AQuinzaine) const {
    return Base()->ParametresAnnee()->DomainesFrequences()[GenrePeriodeEnFrequencePlace(AQuinzaine)];
}

uint32_t TServicePlacementCoursDirect::DureeMinimale(uint32_t ACours, const TypeCours& ALu) const {
    uint32_t fin = 1;
    if (ALu.Parente != CoursPere) return fin;
    TXiCours* table = Base()->XiCours();
    for (uint32_t f : table->NumerosCoursFils(ACours)) {
        TypeCours fils;
        if (table->TryLireArticle(f, fils) && fils.StatutCours == EnseignementNormal)
            fin = std::max(fin, fils.Place + fils.Duree);
    }
    return fin;
}

bool TServicePlacementCoursDirect::FilsAlignesSurPere(uint32_t APere, const TypeCours& ALu) const {
    TXiCours* table = Base()->XiCours();
    for (uint32_t f : table->NumerosCoursFils(APere)) {
        TypeCours fils;
        if (table->TryLireArticle(f, fils) && (fils.Duree != ALu.Duree || fils.Periode != ALu.Periode)) return false;
    }
    return true;
}

void TServicePlacementCoursDirect::CorrigerImpressionMonoBloc(uint32_t APere) {
    TypeCours pere;
    LireCours(APere, pere);
    if (pere.Parente != CoursPere || !pere.ImpressionMonoBloc.Contains(TISC_Regroupement) ||
        FilsAlignesSurPere(APere, pere))
        return;
    pere.ImpressionMonoBloc.Exclude(TISC_Regroupement);
    ModifierCours(APere, pere);
}

TypeObstaclesSuperposition TServicePlacementCoursDirect::Placer(uint32_t ACours, uint32_t APlace,
                                                                TypeGenrePeriode AQuinzaine, uint32_t ADuree,
                                                                const TypeDomaine& ADomaine,
                                                                const TypeDomaine& ADomaineSubstitutsProteges,
                                                                const TypeOptionsPlacementCours& AOptionsPlacement,
                                                                TCardinalDynArray& ACousinsGenants) {
    ACousinsGenants.clear();
    VerifierGenrePeriodePlacement(AQuinzaine);
    TypeObstaclesSuperposition resultat;
    TBaseXiBrv* b = Base();
    TypeCours cours;
    LireCours(ACours, cours);
    if (cours.Parente == CoursFils)
        throw EArgumentInvalide(u"Utilisation de .Placer au lieu de .PlacerFils pour un fils");
    const TypeDomaine semaines = ADomaine * cours.DomainePotentiel * CDomainePlein;
    if (semaines.EstVide()) return resultat;
    const uint32_t places = b->ParametresGrille()->PlacesParSemaine();
    if (APlace >= places && (cours.Etat == Impose || cours.Etat == Pose))
        throw EArgumentInvalide(u"Utilisation de .Placer au lieu de .Deposer pour déposer un cours");
    if (APlace < places && AQuinzaine == SemaineQ) throw EArgumentInvalide(u"Placement d'un cours en SemaineQ");
    VerifierDroitCours(b, ACours, true);
    if (ADuree > 0 && ADuree < cours.Duree && ADuree < DureeMinimale(ACours, cours))
        resultat.Include(rasGenantsFreres);
    if ((semaines * SemainesDuGenre(AQuinzaine)).EstVide()) resultat.Include(rasDomaineCoursVide);
    if (!resultat.Empty()) return resultat;

    const bool alternanceASuivre = AQuinzaine != cours.Periode && cours.AlternanceAutomatique;
    const bool etaitPlace = cours.Etat == Impose || cours.Etat == Pose;
    TSauvegardeCourant curseur(b->XiCours());
    try {
        EnTransaction([&] {
            TypeResultatPlacement pose;
            PlacerCours(b, ACours, APlace, pose, AOptionsPlacement, ADomaineSubstitutsProteges, ADuree, semaines,
                        AQuinzaine);
            resultat = pose.ConditionsBloquantes;
            ACousinsGenants = pose.CousinsGenants;
            // A refusal of the engine (the course's own split, or a course in the way that could
            // not be taken off) leaves the course where it was, perhaps with courses in the way
            // already off the grid: the whole call is taken back. The answer holds only obstacles,
            // so the refusal is named as one, which every caller counts as blocking; an empty
            // answer would read as the course placed.
            if (!pose.Refus.Empty()) {
                resultat.Include(rasGenantsAvecResiduIllicite);
                throw TDeplacementRefuse{};
            }
            // A father of volatile children comes off the grid before its new place is studied: a
            // move refused there must not leave it off, so the whole call is taken back.
            if (etaitPlace && APlace < places) {
                LireCours(ACours, cours);
                if (cours.Etat != Impose && cours.Etat != Pose) throw TDeplacementRefuse{};
            }

            // The arrangements of volatile children are searched only while they stay few; the
            // count reads the engine's base.
            LireCours(ACours, cours);
            if (cours.Parente == CoursPere && cours.CoursFilsVolatiles && BaseXiMoteur() == b &&
                TropDeDispositionsFilsVolatiles(ACours)) {
                cours.CoursFilsVolatiles = false;
                ModifierCours(ACours, cours);
            }
            if (alternanceASuivre) {
                LireCours(ACours, cours);
                const uint32_t alternance = b->RequetesAlternance()->AlternanceDuCours(cours);
                // The engine writes the matching alternation with the record; the course service
                // carries any other over to what depends on it.
                if (alternance != cours.NumeroAlternance) {
                    ComPtr<IServiceCoursDirect> service;
                    GetServiceDeListe(GetListeProxiesServices(), service);
                    const uint32_t liste[] = {ACours};
                    if (!service->ModifierAlternance(liste, CDomainePlein.FSemaines, alternance).empty())
                        throw EEtapeRefusee(u"Problème de màj des alternances après placement cours");
                }
            }
            if (cours.Parente == CoursPere) CorrigerImpressionMonoBloc(ACours);
        });
    } catch (const TDeplacementRefuse&) {
        // Taken back whole: the obstacles and the courses in the way are the answer.
    }
    return resultat;
}

TypeObstaclesSuperposition TServicePlacementCoursDirect::PoserFils(uint32_t ACoursFils, uint32_t APlaceRelative,
                                                                   TypeGenrePeriode AQuinzaine, uint32_t ADuree,
                                                                   const TypeDomaine& ADomaine,
                                                                   const TypeOptionsPlacementCours& AOptions,
                                                                   TCardinalDynArray& ACousinsGenants) {
    ACousinsGenants.clear();
    VerifierGenrePeriodePlacement(AQuinzaine);
    TBaseXiBrv* b = Base();
    TypeCours fils;
    LireCours(ACoursFils, fils);
    if (fils.Parente != CoursFils) throw EArgumentInvalide(u"PoserFils appelé sur cours non fils");
    TypeCours pere;
    LireCours(fils.NumeroCoursPere, pere);
    // A duration of 0 keeps the child's own, which must fit in its father as well.
    if (uint64_t(APlaceRelative) + (ADuree ? ADuree : fils.Duree) > pere.Duree)
        throw EArgumentInvalide(u"Pose d'un fils dépassant de son père");
    if (!(ADomaine * CDomainePlein <= pere.DomainePotentiel))
        throw EArgumentInvalide(u"Pose d'un fils sur domaine hors de celui de son père");
    VerifierDroitCours(b, ACoursFils, true);
    TypeOptionsPlacementCours options = AOptions;
    options.Include(cConserverVerrou);
    options.Exclude(cReorganiserSiFilsVolatiles);
    TypeObstaclesSuperposition resultat;
    try {
        EnTransaction([&] {
            TypeResultatPlacement pose;
            PoserCoursFils(b, ACoursFils, APlaceRelative, pose, options, CDomaineVide, ADomaine * CDomainePlein,
                           ADuree, AQuinzaine);
            resultat = pose.ConditionsBloquantes;
            ACousinsGenants = pose.CousinsGenants;
            // As in Placer: a course in the way that could not be taken off leaves the child where
            // it was, the others already taken off put back.
            if (!pose.Refus.Empty()) {
                resultat.Include(rasGenantsAvecResiduIllicite);
                throw TDeplacementRefuse{};
            }
            CorrigerImpressionMonoBloc(fils.NumeroCoursPere);
        });
    } catch (const TDeplacementRefuse&) {
    }
    return resultat;
}

TypeRefusMultiple TServicePlacementCoursDirect::Deposer(std::span<const uint32_t> AListeCours,
                                                        const TypeDomaine& ADomaine,
                                                        const TypeDomaine& ADomaineSubstitutsProteges,
                                                        const TypeOptionsDeposeCours& AOptionsDepose) {
    TypeRefusMultiple resultat;
    const TypeDomaine semaines = ADomaine * CDomainePlein;
    if (AListeCours.empty() || semaines.EstVide()) return resultat;
    TBaseXiBrv* b = Base();
    // The rights are asked before anything is taken off.
    for (uint32_t c : AListeCours)
        if (CoursExiste(c)) VerifierDroitCours(b, c, true);
    EnTransaction([&] {
        for (uint32_t c : AListeCours) {
            TypeCours cours;
            if (!TryLireCours(c, cours)) {
                AjouterRefus(resultat, CODE_REFUS_COURS_INEXISTANT);
                continue;
            }
            if (cours.Parente == CoursFils && !AOptionsDepose.Contains(cAutoriserDeposeFils)) {
                AjouterRefus(resultat, CODE_REFUS_COURS_FILS);
                continue;
            }
            const TypeDomaine d = semaines * cours.DomaineCours;
            if (d.EstVide()) continue;
            const TypeDomaine clotures =
                AOptionsDepose.Contains(cAutoriserDeposeCloture) ? CDomaineVide : DomaineClotureDuCours(c);
            if (d <= clotures) {
                AjouterRefus(resultat, CODE_REFUS_COURS_CLOTURE);
                continue;
            }
            if (!AOptionsDepose.Contains(cAutoriserDeposeVerrouilles)) {
                if (cours.Etat == Impose) {
                    AjouterRefus(resultat, CODE_REFUS_COURS_VERROUILLE);
                    continue;
                }
                if (!cours.Fractionnable && !(d * clotures).EstVide()) {
                    AjouterRefus(resultat, CODE_REFUS_COURS_FIXE_PARTIELLEMENT_CLOTURE);
                    continue;
                }
            }
            const TypeRefus refus = DeposerCoursPlacement(
                b, c, semaines, AOptionsDepose.Contains(cConserverMemosDepose),
                AOptionsDepose.Contains(cConserverAnnulationsDepose), AOptionsDepose.Contains(cSubstitutsGarantisViables),
                AOptionsDepose.Contains(cExtraireCoursDepose), ADomaineSubstitutsProteges);
            const TypeDomaine& annee = b->ParametresAnnee()->DomainesFrequences()[QZ1];
            const TypeDomaine& anneeB = b->ParametresAnnee()->DomainesFrequences()[QZ2];
            if (refus == TypeRefus{CODE_REFUS_FRACTIONNEMENT} && AOptionsDepose.Contains(cEtendreDeposeQuinzaineNonPlacee) &&
                cours.Parente == CoursPere && (semaines <= annee || semaines <= anneeB)) {
                // The fortnight that is not placed goes with it: the whole course comes off.
                const uint32_t seul[] = {c};
                FusionnerRefusMultiples(resultat, Deposer(seul, cours.DomainePotentiel, ADomaineSubstitutsProteges,
                                                          TypeOptionsDeposeCours{cAutoriserDeposeVerrouilles}));
            } else {
                AjouterRefusEnsemble(resultat, refus);
            }
        }
    });
    return resultat;
}

// The switch and the rebuild write every row through the violation service: one transaction,
// so that other clients receive one commit and a refused rebuild leaves the rows as they were.
void TServicePlacementCoursDirect::ActiverViolations(TypeOptionViolation AAction) {
    EnTransaction([&] { ActiverViolationsSurServeur(AAction); });
}

void TServicePlacementCoursDirect::MettreAJourViolations(std::span<const uint32_t> ACours,
                                                         const TypeDomaine& ADomaineModifie,
                                                         uint32_t AAnciennePlaceVraie) {
    EnTransaction([&] { MettreAJourViolationsSurServeur(ACours, ADomaineModifie, AAnciennePlaceVraie); });
}
