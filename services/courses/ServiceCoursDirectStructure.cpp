#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/xi/TransactionBase.h"
#include "declarations/ErreursServicesCours.h"
#include "declarations/calendar/ServiceDisponibilite.h"
#include "declarations/calendar/ServicesAbsencesRessources.h"
#include "declarations/courses/ServiceSubstitut.h"
#include "declarations/courses/ServicesCours.h"
#include "declarations/courses/ServicesPlacementCours.h"
#include "engine/complexcourses/UtilitaireBrv_PrecisionCoursComplexe.h"
#include "engine/constraints/AnalyseurSuperposition.h"
#include "engine/evaluation/WinCoursVolatils.h"
#include "engine/foundations/BaseMoteur.h"
#include "engine/foundations/UtilitaireCoursTemporaires.h"
#include "engine/placement/TransfertCours.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "queries/cours/RequetesCours.h"
#include "queries/etablissement/RequetesStructuresGEP.h"
#include "queries/partitions/RequetesPartieDeClasse.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/core/ServicesInvocables.h"
#include "services/courses/ChevauchementCours.h"
#include "services/courses/DroitCours.h"
#include "services/courses/FractionnementCours.h"
#include "services/courses/ServiceCoursDirect.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/common/ServicesBase.h"
#include "tables/homework/TableBrv_CahierDeTexte.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Disponibilite.h"
#include "tables/timetable/TableBrv_MemoCours.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"
#include "tables/timetable/TableBrv_SaisiePrecision.h"

#include <algorithm>

namespace {

bool EstPlaceStructure(const TypeCours& ACours) {
    return ACours.Etat == Impose || ACours.Etat == Pose;
}

bool EstModeFractionnementStructure(TypeModeDuplicationCours AMode) {
    return AMode == dupFractionnement || AMode == dupFractionnementAvecDepose;
}

// The weeks the periods of the calendar cover; every week when it has no period of its own.
TypeDomaine SemainesDuCalendrierStructure(TBaseXiBrv* ABase, uint32_t ACalendrier) {
    const TypeDomaine d = ABase->RequetesDomaines()->DomainePeriodesCalendrier(CDomainePlein, ACalendrier);
    return d.EstVide() ? CDomainePlein : d;
}

// A course with a single teacher keeps that link's group name only when it is the national
// teaching-service group name of the course.
void AppliquerRegleNomGroupeStructure(TServiceCoursDirect* AService, uint32_t ACours) {
    TBaseXiBrv* b = AService->Base();
    TXiRelationCoursRessource* liens = b->XiRelationCoursRessource();
    const std::vector<uint32_t> profs = liens->NumerosRelationsDuCoursParGenre(ACours, Professeur);
    if (profs.size() != 1) return;
    TypeRelationCoursRessource l;
    liens->LireArticle(profs[0], l);
    if (l.NomGroupe.empty()) return;
    const String national = b->RequetesServiceGEP()->NomGroupeGEPDuCours(ACours);
    if (!national.empty() && national == l.NomGroupe) return;
    l.NomGroupe.clear();
    AService->ModifierRelation(profs[0], l);
}

// One model duplicated; 0 when it is skipped.
uint32_t DupliquerModeleStructure(TServiceCoursDirect* AService, uint32_t AModele,
                                  uint32_t ACoursPereDuplicata, const TypeDomaine& ADomaine, uint32_t ADuree,
                                  TypeModeDuplicationCours AMode) {
    TBaseXiBrv* b = AService->Base();
    TypeCours modele;
    if (!AService->TryLireCours(AModele, modele) || modele.StatutCours != EnseignementNormal) return 0;
    const bool fils = modele.Parente == CoursFils;
    if (fils && ACoursPereDuplicata == 0 && AMode != dupCreerSurModeleAccepterFils) return 0;
    VerifierDroitCours(b, AModele, true);

    const bool fractionnement = EstModeFractionnementStructure(AMode);
    TypeDomaine d;
    if (fractionnement) {
        if (!(ADomaine <= modele.DomainePotentiel)) return 0;
        d = ADomaine * SemainesDuCalendrierStructure(b, modele.NumeroCalendrier);
    } else {
        d = b->RequetesCours()->DomaineEffectifDuCoursEnregistrement(modele, ADomaine, false, false);
    }
    if (d.EstVide()) return 0;
    bool change = d != modele.DomainePotentiel;

    uint32_t cree = 0;
    AService->EnTransaction([&] {
        TypeCours copie = modele;
        if (fractionnement) {
            copie.DomaineCours = copie.DomaineCours * d;
            copie.DomainePotentiel = d;
        } else {
            copie.EstExtrait = true;
            if (!fils) copie.Place = b->ParametresGrille()->PlacesParSemaine();
            copie.Etat = APoser;
            copie.VerrouJaune = false;
            copie.DomaineCours.Vider();
            copie.DomainePotentiel = d;
            if (copie.Periode != SemaineAB && !fils) {
                if (copie.Periode != SemaineQ && copie.AlternanceAutomatique) change = true;
                copie.Periode = SemaineQ;
            }
            if (ADuree != 0) copie.Duree = ADuree;
            copie.RaisonEchec = Indetermine;
            if (AMode != dupCreerSurModeleAccepterFils) copie.IdentifiantCours = 0;
        }
        if (AMode != dupFractionnementAvecDepose && copie.DomaineCours.EstVide() && EstPlaceStructure(copie))
            throw EEtapeRefusee(u"Cours placé, duplicata refusé car fractionné sur domaine cours vide");
        // A child the split leaves without weeks gives the copy's coming unplacing nothing to take
        // off: it is written off the grid, as its father will be, or it would stay placed under an
        // unplaced father and hold the pieces apart.
        if (AMode == dupFractionnementAvecDepose && fils && copie.DomaineCours.EstVide() && EstPlaceStructure(copie))
            copie.Etat = APoser;
        if (AMode == dupDupliquerEnSimple) copie.Parente = CoursSimple;
        if (copie.Parente == CoursFils && ACoursPereDuplicata != 0)
            copie.NumeroCoursPere = ACoursPereDuplicata;
        cree = AService->CreerCours(copie, false);

        TXiRelationCoursRessource* liens = b->XiRelationCoursRessource();
        TXiSaisiePrecision* precisions = b->XiSaisiePrecision();
        for (uint32_t n : liens->NumerosRelationsDuCours(AModele)) {
            TypeRelationCoursRessource l;
            liens->LireArticle(n, l);
            if (AMode == dupCreerSurModeleSansLesSalles && l.GenreRessource == Salle) continue;
            l.NumeroCours = cree;
            l.DomaineRelation = l.DomaineRelation * d;
            if (l.DomaineRelation.EstVide()) continue;
            const uint32_t nouveau = AService->CreerRelation(l);
            const std::vector<uint32_t> saisies = precisions->NumerosParRelationCoursRessource(n);
            if (saisies.empty()) continue;
            ComPtr<IServiceSaisiePrecision> service;
            GetServiceSaisiePrecision(AService->GetListeProxiesServices(), service);
            for (uint32_t s : saisies) {
                TypeSaisiePrecision p;
                precisions->LireArticle(s, p);
                p.NumeroRelationCoursRessource = nouveau;
                uint32_t ignore = 0;
                service->CreerSurModele(p, ignore);
            }
        }
        if (copie.Parente != CoursFils) AppliquerRegleNomGroupeStructure(AService, cree);

        if (!b->XiDisponibilite()->NumerosDisponibilitesDeLArticle(AModele, GA_Cours).empty()) {
            ComPtr<IServiceDisponibilite> dispos;
            GetServiceDisponibilite(AService->GetListeProxiesServices(), dispos);
            dispos->CopierArticle(GA_Cours, AModele, cree, OOT_ContinuerSiErreur);
        }

        if (change) {
            TypeCours lu;
            AService->LireCours(cree, lu);
            const uint32_t alternance = b->RequetesAlternance()->AlternanceDuCours(lu);
            const uint32_t cours[] = {cree};
            if (!AService->ModifierAlternance(cours, d, alternance).empty())
                throw EEtapeRefusee(u"Cours duplicata abandonné car modification alternance refusée");
        }

        if ((modele.Parente == CoursSimple || fils) && AMode != dupDupliquerEnSimple) {
            TXiMemoCours* memos = b->XiMemoCours();
            ComPtr<IServiceMemoCours> service;
            for (uint32_t n : memos->MemosDeCours(AModele)) {
                TypeMemoCours m;
                if (!memos->TryLireArticle(n, m) || m.Domaine.EstDisjoint(d)) continue;
                if (!service) GetServiceMemoCours(AService->GetListeProxiesServices(), service);
                service->Affecter(cree, m.Domaine <= d ? m.Domaine : m.Domaine * d, m.Libelle);
            }
        }

        if (modele.Parente == CoursPere && AMode != dupDupliquerEnSimple) {
            const std::vector<uint32_t> enfants = b->XiCours()->NumerosCoursFils(AModele);
            if (!enfants.empty()) {
                const TCardinalDynArray copies = AService->Dupliquer(enfants, cree, d, 0, AMode);
                if (std::find(copies.begin(), copies.end(), 0u) != copies.end())
                    throw EEtapeRefusee(u"Cours père duplicata abandonné car duplication fils refusée");
            }
        }
    });
    return cree;
}

TypeDomaine SemainesAnneeStructure() {
    TypeDomaine d;
    d.AjouterIntervalle(1, 52);
    return d;
}

// Two sessions of a father meeting in time over shared weeks: sharing a room gives the room
// code, sharing any other resource the overlap code; OK when none do.
TypeCodeRefus ChevauchementSeancesStructure(TBaseXiBrv* ABase, const std::vector<uint32_t>& ASeances) {
    TXiRelationCoursRessource* liens = ABase->XiRelationCoursRessource();
    bool salle = false, autre = false;
    for (size_t i = 0; i < ASeances.size(); ++i)
        for (size_t j = i + 1; j < ASeances.size(); ++j) {
            if (!TChevauchementCours::Existe(ABase, ASeances[i], ASeances[j])) continue;
            for (uint32_t li : liens->NumerosRelationsDuCours(ASeances[i]))
                for (uint32_t lj : liens->NumerosRelationsDuCours(ASeances[j])) {
                    const TypeRelationCoursRessource& a = liens->GetArticleExistant(li)->Contenu();
                    const TypeRelationCoursRessource& c = liens->GetArticleExistant(lj)->Contenu();
                    if (a.GenreRessource != c.GenreRessource || a.NumeroRessource != c.NumeroRessource ||
                        a.DomaineRelation.EstDisjoint(c.DomaineRelation))
                        continue;
                    (a.GenreRessource == Salle ? salle : autre) = true;
                }
        }
    if (autre) return CODE_REFUS_SUPERPOSITION_MEME_COURS;
    if (salle) return CODE_REFUS_SUPERPOSITION_SALLES_MEME_COURS;
    return CODE_REFUS_OK;
}

// The substitute courses in the way of the course at its place give way on the weeks they
// share with it; the cancellations its resources' absences call for are made again.
void AnnulerSubstitutsEnConflitStructure(TServiceCoursDirect* AService, uint32_t ACours,
                                         const TypePlaceEtDuree& APlace, const TypeDomaine& ADomaineCours) {
    TBaseXiBrv* b = AService->Base();
    if (b->XiAbsenceRessource()->NombreArticles() > 0) {
        ComPtr<IServiceAbsenceRessource> absences;
        GetServiceAbsenceRessource(AService->GetListeProxiesServices(), absences);
        absences->CreerLesAnnulationsCoursManquantesDues();
    }
    TAnalyseurSuperposition analyse(b, cAnalyseAvecSubstitutsTlxAnnuel, cAnnulationsModeNormal);
    TypePlaceEtDuree e = APlace;
    e.Domaine = ADomaineCours;
    analyse.ChercherGenants(ACours, e, {});
    TypeEnsembleCardinal normaux, substituts, freres;
    analyse.GetDetailGenantsSimples(normaux, substituts, freres);
    ComPtr<IServiceSubstitut> service;
    for (uint32_t s : substituts) {
        TypeCours sub;
        if (!AService->TryLireCours(s, sub)) continue;
        if (sub.StatutCours != EnseignementRemplacement && sub.StatutCours != EnseignementAnnule &&
            sub.StatutCours != EnseignementPermanence)
            continue;
        const TypeDomaine semaines = ADomaineCours * sub.DomaineCours;
        if (semaines.EstVide()) continue;
        if (!service) GetServiceSubstitut(AService->GetListeProxiesServices(), service);
        service->AnnulerCours(s, semaines, cacPourFairePlace, 0, {});
    }
}

// A father's room-by-teacher choices kept for the simple course it becomes: each room of a
// session goes with the primary teacher of the precision group of that session's teacher, on
// the father's link to the same room. Nothing is read or written when no session has a room.
void GarderSallesParProfStructure(TBaseXiBrv* ABase, uint32_t APere, const std::vector<uint32_t>& ASeances) {
    TXiRelationCoursRessource* liens = ABase->XiRelationCoursRessource();
    const auto ressource = [&](uint32_t ALien) {
        return liens->GetArticleExistant(ALien)->Contenu().NumeroRessource;
    };
    bool salles = false;
    for (uint32_t f : ASeances) salles = salles || !liens->NumerosRelationsDuCoursParGenre(f, Salle).empty();
    if (!salles) return;
    TPrecisionsCoursComplexe precisions(ABase, APere, CDomainePlein, nullptr);
    precisions.Charger(ABase->RequetesGAEV()->CoursAvecGAEV(APere, false));
    bool associe = false;
    for (uint32_t f : ASeances) {
        const std::vector<uint32_t> profs = liens->NumerosRelationsDuCoursParGenre(f, Professeur);
        if (profs.empty()) continue;
        const uint32_t rprof = liens->ChercherRelation(APere, Professeur, ressource(profs[0]));
        const int32_t groupe = rprof ? precisions.IndiceGroupeDeRProf(rprof) : -1;
        if (groupe < 0) continue;
        const uint32_t primaire = precisions.GetGroupeDePrecision(groupe)->FRProfPrimaire;
        for (uint32_t ls : liens->NumerosRelationsDuCoursParGenre(f, Salle))
            for (uint32_t rs : liens->NumerosRelationsDuCoursEtDeLaRessource(APere, Salle, ressource(ls))) {
                precisions.PreciserRProfDeRSalle(rs, primaire);
                associe = true;
            }
    }
    if (!associe) return;
    bool gaev = false;
    precisions.Sauvegarder(false, gaev);
}

// The configuration's locked weeks emptied while the object lives (nothing done when there
// are none).
class TLeveeVerrouSemainesStructure {
public:
    explicit TLeveeVerrouSemainesStructure(TServiceCoursDirect* AService)
        : FService(AService),
          FVerrou(
              AService->Base()->ParametresConfiguration()->Valeurs().VerrouSemaines.FDomaineVerrouillage) {
        if (!FVerrou.EstVide()) Modifier(CDomaineVide);
    }
    ~TLeveeVerrouSemainesStructure() {
        if (FVerrou.EstVide()) return;
        try {
            Modifier(FVerrou);
        } catch (...) {
            // The operation's own exception, if any, is the one to report.
        }
    }
    TLeveeVerrouSemainesStructure(const TLeveeVerrouSemainesStructure&) = delete;
    TLeveeVerrouSemainesStructure& operator=(const TLeveeVerrouSemainesStructure&) = delete;

private:
    void Modifier(const TypeDomaine& ADomaine) {
        GetServiceParametresConfiguration(FService->GetListeProxiesServices())
            ->ModifierDomaineVerrouillageSemaines(ADomaine);
    }
    TServiceCoursDirect* FService;
    TypeDomaine FVerrou;
};

} // namespace

TCardinalDynArray TServiceCoursDirect::Dupliquer(std::span<const uint32_t> AListeCoursModeles,
                                                 uint32_t ACoursPereDuplicata,
                                                 const TypeDomaineHebdomadaire& ADomainePotentielDuplicata,
                                                 uint32_t ADuree, TypeModeDuplicationCours AMode) {
    const TypeDomaine d0(ADomainePotentielDuplicata);
    if (d0.EstVide()) throw EDomaineRefusePourCours(u"Duplication de cours sur domaine vide");
    // Sessions are only ever hung on a father: another number would leave them orphaned.
    if (ACoursPereDuplicata != 0) {
        VerifierReferenceArgument(Base()->XiCours(), ACoursPereDuplicata, false);
        if (!Base()->XiCours()->EstCoursPere(ACoursPereDuplicata))
            throw EArgumentInvalide(u"Le cours père du duplicata n'est pas un cours père");
    }
    TCardinalDynArray resultat;
    resultat.reserve(AListeCoursModeles.size());
    TMaintienCompactageCours maintien(this);
    // One commit for the call; a skipped model yields 0, an exception takes every copy back.
    EnTransaction([&] {
        for (uint32_t m : AListeCoursModeles)
            resultat.push_back(DupliquerModeleStructure(this, m, ACoursPereDuplicata, d0, ADuree, AMode));
    });
    return resultat;
}

uint32_t TServiceCoursDirect::DupliquerFils(uint32_t ACoursFils) {
    TBaseXiBrv* b = Base();
    TypeCours fils;
    LireCours(ACoursFils, fils);
    if (fils.Parente != CoursFils) throw EArgumentInvalide(u"DupliquerFils appelé sur cours non fils");
    VerifierDroitCours(b, ACoursFils, true);
    TypeCours pere;
    LireCours(fils.NumeroCoursPere, pere);

    // The first run of free places inside the father, tried on a temporary copy of the child.
    const uint32_t nonPlace = b->ParametresGrille()->PlacesParSemaine();
    uint32_t place = nonPlace, longueur = 0;
    TypeGenrePeriode periode = SemaineAB;
    std::vector<TypeGenrePeriode> periodes;
    if (pere.Periode == SemaineAB)
        periodes = {SemaineAB, SemaineA, SemaineB};
    else
        periodes = {fils.Periode};
    {
        // Studied on its own at each place: as a session it would carry its father and every
        // sibling along; the father stays out of the report, its sessions do not.
        TypeCours modele = fils;
        modele.Parente = CoursSimple;
        modele.NumeroCoursPere = 0;
        modele.Etat = APoser;
        modele.DomaineCours.Vider();
        const uint32_t tmp = CreerCoursTemporaire(b, modele);
        struct TLiberationCoursTemporaire {
            TBaseXiBrv* B;
            uint32_t N;
            ~TLiberationCoursTemporaire() {
                try {
                    SupprimerCoursTemporaire(B, N);
                } catch (...) {
                }
            }
        } liberation{b, tmp};
        TXiRelationCoursRessource* liens = b->XiRelationCoursRessource();
        for (uint32_t n : liens->NumerosRelationsDuCours(ACoursFils)) {
            TypeRelationCoursRessource l;
            liens->LireArticle(n, l);
            l.NumeroCours = tmp;
            CreerRelationTemporaire(b, l);
        }
        TAnalyseurSuperposition analyse(b, cAnalyseNormauxTlxAnnuel, cAnnulationsModeNormal);
        analyse.SetPereEnPersonnalisation(fils.NumeroCoursPere);
        const TypeObstaclesSuperposition arret{rasGenantsCollectifs, rasGenantsFreres,
                                               rasGenantsSimplesDontNormaux, rasGenantsAvecResiduIllicite,
                                               rasHorsGrille};
        const TypeEtatCours etatPere = b->XiCours()->EtatEffectif(fils.NumeroCoursPere);
        const uint32_t debut = (etatPere == Impose || etatPere == Pose) ? pere.Place : 0;
        const auto libre = [&](uint32_t APlace, TypeGenrePeriode APeriode) {
            return !analyse.GenantsExistent(tmp, InitPlaceEtDuree(APlace, 1, APeriode, fils.DomainePotentiel),
                                            arret);
        };
        for (uint32_t k = 0; k < pere.Duree; ++k) {
            if (place == nonPlace) {
                for (TypeGenrePeriode p : periodes)
                    if (libre(debut + k, p)) {
                        place = k;
                        longueur = 1;
                        periode = p == SemaineAB ? fils.Periode : p;
                        break;
                    }
            } else {
                if (longueur >= fils.Duree || !libre(debut + k, periode)) break;
                ++longueur;
            }
        }
    }
    if (place == nonPlace) return 0;

    TypeCours seance = fils;
    seance.Place = place;
    seance.Duree = std::min(longueur, fils.Duree);
    seance.Periode = (periode == SemaineAB && fils.Periode != SemaineAB) ? fils.Periode : periode;
    seance.DomaineCours =
        pere.DomaineCours *
        b->ParametresAnnee()->DomainesFrequences()[GenrePeriodeEnFrequencePlace(seance.Periode)];
    seance.Familles = {};
    seance.Parente = CoursFils;
    seance.IdentifiantCours = 0;
    // A fortnight alternation of the other fortnight no longer fits the session.
    TypeAlternance alternance;
    if (b->XiAlternance()->TryLireArticle(fils.NumeroAlternance, alternance) &&
        ((alternance.ChoixFrequence == TypeChoixFrequencePlace{QZ2} && seance.Periode == SemaineA) ||
         (alternance.ChoixFrequence == TypeChoixFrequencePlace{QZ1} && seance.Periode == SemaineB)))
        seance.NumeroAlternance = b->RequetesAlternance()->AlternanceDuCours(seance);
    uint32_t cree = 0;
    EnTransaction([&] {
        cree = CreerCours(seance, false);
        TXiRelationCoursRessource* liens = b->XiRelationCoursRessource();
        for (uint32_t n : liens->NumerosRelationsDuCours(ACoursFils)) {
            TypeRelationCoursRessource l;
            liens->LireArticle(n, l);
            l.NumeroCours = cree;
            CreerRelation(l);
        }
        ComPtr<IServicePlacementCoursDirect> placement;
        GetServicePlacementCoursDirect(GetListeProxiesServices(), placement);
        TCardinalDynArray cousins;
        const TypeObstaclesSuperposition obstacles = placement->PoserFils(
            cree, seance.Place, seance.Periode, seance.Duree, seance.DomainePotentiel, {}, cousins);
        const TypeObstaclesSuperposition bloquants{rasGenantsVerrouillesRouges,  rasGenantsClotures,
                                                   rasGenantsCollectifs,         rasGenantsSimples,
                                                   rasGenantsAvecResiduIllicite, rasHorsGrille};
        if (!(obstacles * bloquants).Empty() && cousins.empty())
            throw EOperationNonApplicable(u"Impossible de placer la séance.");
    });
    return cree;
}

TypeRefusMultiple TServiceCoursDirect::AncrerSeancesPere(uint32_t ACours, bool AAncrer) {
    TypeRefusMultiple refus;
    TypeCours c;
    if (!TryLireCours(ACours, c)) {
        AjouterRefus(refus, CODE_REFUS_COURS_INEXISTANT);
        return refus;
    }
    if (c.Parente != CoursPere) {
        AjouterRefus(refus, CODE_REFUS_COURS_NON_PERE);
        return refus;
    }
    VerifierDroitCours(Base(), ACours, true);
    // The arrangements are counted by the engine on the base it works on.
    if (!AAncrer && BaseXiMoteur() != Base())
        throw EOperationNonApplicable(u"Le moteur de placement ne travaille pas sur cette base");
    if (!AAncrer && TropDeDispositionsFilsVolatiles(ACours)) {
        AjouterRefus(refus, CODE_REFUS_TROP_AGENCEMENTS);
        return refus;
    }
    c.CoursFilsVolatiles = !AAncrer;
    EnTransaction([&] { ModifierCours(ACours, c); });
    return refus;
}

TypeRefusMultiple TServiceCoursDirect::CoursFilsEnSimples(std::span<const uint32_t> AListeCoursPeres,
                                                          TCardinalDynArray& ACoursSimplesFinaux) {
    TBaseXiBrv* b = Base();
    TypeRefusMultiple refus;
    ACoursSimplesFinaux.clear();
    TMaintienCompactageCours maintien(this);
    for (uint32_t p : AListeCoursPeres) {
        TypeCours pere;
        if (!TryLireCours(p, pere)) {
            AjouterRefus(refus, CODE_REFUS_COURS_INEXISTANT);
            continue;
        }
        if (pere.Parente != CoursPere) {
            AjouterRefus(refus, CODE_REFUS_COURS_NON_PERE);
            continue;
        }
        VerifierDroitSuppressionCours(b, p);
        const size_t avant = ACoursSimplesFinaux.size();
        try {
            // Each father in a commit of its own: an exception takes back that father only.
            EnTransaction([&] {
                for (uint32_t f : b->XiCours()->NumerosCoursFils(p)) {
                    TypeCours fils;
                    LireCours(f, fils);
                    fils.Place = b->XiCours()->PlaceEffective(fils);
                    fils.Parente = CoursSimple;
                    fils.NumeroCoursPere = f;
                    ModifierCours(f, fils);
                    ACoursSimplesFinaux.push_back(f);
                    AppliquerRegleNomGroupeStructure(this, f);
                }
                // The father's own lesson book (kept from before it was divided) goes to its first
                // session, as its cancellations went, rather than with the father.
                if (ACoursSimplesFinaux.size() > avant) {
                    ComPtr<IServiceCahierDeTexte> cahiers;
                    for (uint32_t n : b->XiCahierDeTexte()->CahiersDeTexteDuCours(p)) {
                        if (!cahiers) GetServiceCahierDeTexte(b, cahiers);
                        cahiers->ModifierCours(n, ACoursSimplesFinaux[avant]);
                    }
                }
                const uint32_t peres[] = {p};
                if (!Supprimer(peres, {cAutoriserSuppressionVerrouilles, cSupprimerAussiSurDomaineCloture})
                         .empty())
                    throw EEtapeRefusee(u"Cours père refusé à la suppression");
            });
        } catch (...) {
            ACoursSimplesFinaux.resize(avant);
            AjouterRefus(refus, CODE_REFUS_TRANSACTION);
            throw;
        }
    }
    return refus;
}

TypeRefusMultiple TServiceCoursDirect::CoursPeresEnSimples(std::span<const uint32_t> AListeCoursPeres,
                                                           bool AAutoriserDepose) {
    TBaseXiBrv* b = Base();
    TypeRefusMultiple refus;
    TMaintienCompactageCours maintien(this);
    // Locked weeks would keep the sessions from going; lifted for the call, put back after.
    TLeveeVerrouSemainesStructure levee(this);
    const uint32_t nonPlace = b->ParametresGrille()->PlacesParSemaine();
    for (uint32_t p : AListeCoursPeres) {
        TypeCours pere;
        if (!TryLireCours(p, pere)) {
            AjouterRefus(refus, CODE_REFUS_COURS_INEXISTANT);
            continue;
        }
        if (pere.Parente != CoursPere) {
            AjouterRefus(refus, CODE_REFUS_COURS_NON_PERE);
            continue;
        }
        VerifierDroitSuppressionCours(b, p);
        TypePlaceEtDuree placeEtDuree;
        b->XiCours()->GetPlaceEtDuree(p, placeEtDuree);
        const std::vector<uint32_t> seances = b->XiCours()->NumerosCoursFils(p);
        if (const TypeCodeRefus c = ChevauchementSeancesStructure(b, seances); c != CODE_REFUS_OK) {
            AjouterRefus(refus, c);
            continue;
        }

        // Whether the simple course could stand at the father's place, tried in a simulation
        // that is always undone.
        const bool place = EstPlaceStructure(pere);
        bool laisserDepose = false;
        if (place) {
            bool posable = false;
            ComPtr<ITransactionBase> simulation;
            CreerTransaction(simulation, true);
            try {
                ComPtr<IServicePlacementCoursDirect> placement;
                GetServicePlacementCoursDirect(GetListeProxiesServices(), placement);
                const uint32_t cours[] = {p};
                placement->Deposer(cours, SemainesAnneeStructure(), CDomaineVide,
                                   {cAutoriserDeposeVerrouilles});
                const TCardinalDynArray copie =
                    Dupliquer(cours, 0, pere.DomainePotentiel, 0, dupDupliquerEnSimple);
                if (copie.empty() || copie[0] == 0)
                    throw EEtapeRefusee(u"ANORMAL, DupliquerCoursEnSimple a été refusé");
                posable = CoursPosableSansGenants(b, copie[0], placeEtDuree.Place, placeEtDuree.Duree,
                                                  placeEtDuree.Periode, pere.DomaineCours);
            } catch (...) {
                simulation->Annuler();
                throw;
            }
            simulation->Annuler();
            if (!posable) {
                if (!AAutoriserDepose) {
                    AjouterRefus(refus, CODE_REFUS_SUPERPOSITION);
                    continue;
                }
                laisserDepose = true;
            }
        }

        EnTransaction([&] {
            GarderSallesParProfStructure(b, p, seances);
            // The sessions' week labels go to the father with their cancellations.
            std::vector<std::pair<uint32_t, uint32_t>> etiquettes;
            ComPtr<IServiceCahierDeTexte> cahiers;
            for (uint32_t f : seances) {
                const std::vector<std::pair<uint32_t, uint32_t>> e = EtiquettesDesSemaines(b, f, SemainesAnneeStructure());
                etiquettes.insert(etiquettes.end(), e.begin(), e.end());
                if (!b->XiAnnulationCours()->NumerosAnnulationsDuCours(f).empty())
                    TransfererAnnulationsCours(b, f, p, true, SemainesAnneeStructure());
                TransfererSubstitutionsCours(b, f, p);
                // The lesson book the teachers kept on a session stays with the course.
                for (uint32_t n : b->XiCahierDeTexte()->CahiersDeTexteDuCours(f)) {
                    if (!cahiers) GetServiceCahierDeTexte(b, cahiers);
                    cahiers->ModifierCours(n, p);
                }
            }
            if (!seances.empty() && !Supprimer(seances, {cAutoriserSuppressionVerrouilles}).empty())
                throw EEtapeRefusee(u"Séances du cours père refusées à la suppression");

            TypeCours c;
            LireCours(p, c);
            c.Parente = CoursSimple;
            c.ModeRepartition = TypeModeRepartition::Aucun;
            c.ModeRepartitionReel = TypeModeRepartition::Aucun;
            for (int64_t i = TypeInfosCours::Min; i <= TypeInfosCours::Max; ++i)
                if (c.InfosCours.Contains(TypeEnumereInfosCours(i))) {
                    c.InfosCours.Exclude(TypeEnumereInfosCours(i));
                    break;
                }
            c.ImpressionMonoBloc = {};
            c.ImpressionSeancesProfs = TISP_Aucun;
            if (laisserDepose) {
                c.Place = nonPlace;
                c.Etat = APoser;
            }
            ModifierCours(p, c);
            if (place && !laisserDepose)
                AnnulerSubstitutsEnConflitStructure(this, p, placeEtDuree, c.DomaineCours);
            DonnerEtiquettesDesSemaines(this, p, etiquettes);
        });
    }
    return refus;
}

TCardinalDynArray TServiceCoursDirect::DupliquerPermuter(uint32_t ACours,
                                                         const TypeDomaineHebdomadaire& ADomaine) {
    TBaseXiBrv* b = Base();
    TypeCours cours;
    LireCours(ACours, cours);
    const TypeDomaine domaine(ADomaine);
    if (b->RequetesCours()->RaisonCoursNonPermutable(ACours, domaine) != 0)
        throw EOperationNonApplicable(u"Cours non permutable");
    VerifierDroitCours(b, ACours, true);
    const TypeDomaine d = cours.DomainePotentiel * domaine;
    if (d.EstVide()) return {};

    TCardinalDynArray resultat{ACours};
    TMaintienCompactageCours maintien(this);
    TXiRelationCoursRessource* liens = b->XiRelationCoursRessource();
    const auto premierProf = [&](uint32_t ASeance) -> uint32_t {
        const std::vector<uint32_t> profs = liens->NumerosRelationsDuCoursParGenre(ASeance, Professeur);
        if (profs.empty()) return 0;
        TypeRelationCoursRessource l;
        liens->LireArticle(profs[0], l);
        return l.NumeroRessource;
    };
    EnTransaction([&] {
        const size_t n = b->XiCours()->NumerosCoursFils(ACours).size();
        uint32_t dernier = ACours;
        for (size_t tour = 1; tour < n; ++tour) {
            const uint32_t modele[] = {dernier};
            const TCardinalDynArray copie = Dupliquer(modele, 0, d, 0, dupCreerSurModele);
            if (copie.empty() || copie[0] == 0) throw EEtapeRefusee(u"Cours non permutable");
            dernier = copie[0];
            resultat.push_back(dernier);

            // Sessions in teacher order (those without a teacher keep their place at the end),
            // the first one again at the end so that the last passes its groups to it.
            std::vector<uint32_t> seances = b->XiCours()->NumerosCoursFils(dernier);
            std::stable_sort(seances.begin(), seances.end(), [&](uint32_t A, uint32_t B) {
                const uint32_t pa = premierProf(A), pb = premierProf(B);
                if (pa == 0 || pb == 0) return pa != 0 && pb == 0;
                return pa < pb;
            });
            if (seances.empty()) continue;
            seances.push_back(seances.front());
            std::vector<std::vector<uint32_t>> groupes(seances.size());
            for (size_t i = 0; i + 1 < seances.size(); ++i)
                for (uint32_t l : liens->NumerosRelationsDuCoursSurDomaine(seances[i], domaine)) {
                    const TypeGenreRessource g = liens->GetArticleExistant(l)->Contenu().GenreRessource;
                    if (g == Groupe || g == Classe || g == PartieDivision) groupes[i].push_back(l);
                }
            for (size_t i = 1; i < seances.size(); ++i)
                for (uint32_t l : groupes[i - 1]) {
                    TypeRelationCoursRessource r;
                    liens->LireArticle(l, r);
                    r.NumeroCours = seances[i];
                    ModifierRelation(l, r);
                }
        }
    });
    return resultat;
}

TypeRefus TServiceCoursDirect::Fractionner(uint32_t ACours, const TypeDomaineHebdomadaire& ADomaine,
                                           uint32_t& ANumeroCree) {
    ANumeroCree = 0;
    TypeCours c;
    if (!TryLireCours(ACours, c)) return {CODE_REFUS_COURS_INEXISTANT};
    const TypeDomaine domaine(ADomaine);
    if ((domaine * SemainesDuCalendrierStructure(Base(), c.NumeroCalendrier)) != domaine)
        throw EArgumentInvalide(u"Le domaine de fractionnement est incomplet.");
    VerifierDroitCours(Base(), ACours, true);
    TypeRefus refus;
    uint32_t cree = 0;
    try {
        EnTransaction([&] {
            // The split holds the compaction while it places its pieces (see TFractionnementCours).
            TFractionnementCours(this).FractionnerCoursSurDomaine(ACours, domaine, refus, cree);
            // A refused split is taken back whole.
            if (!refus.Empty()) throw ETransmetteurRefus(CODE_REFUS_FRACTIONNEMENT);
        });
    } catch (const ETransmetteurRefus&) {
        return refus;
    }
    ANumeroCree = cree;
    return refus;
}

void TServiceCoursDirect::FractionnerCoursDuTableau(std::span<const uint32_t> ATableauCours,
                                                    uint32_t ANumeroPeriodeFraction) {
    if (ATableauCours.empty()) return;
    TBaseXiBrv* b = Base();
    TypeDomaine p;
    TypePeriodeCalendrier periode;
    if (b->XiPeriodeCalendrier()->TryLireArticle(ANumeroPeriodeFraction, periode)) p = periode.DomainePeriode;
    for (uint32_t c : ATableauCours)
        if (CoursExiste(c) && !b->RequetesCours()->CoursActifALaDate(c, ANumeroPeriodeFraction))
            throw EDomaineRefusePourCours(u"Demande de fractionnement sur domaine incompatible");
    EnTransaction([&] {
        for (uint32_t c : ATableauCours) {
            if (!CoursExiste(c)) continue;
            TypeDomaine clos = DomaineClotureDuCours(c);
            if (clos.EstVide()) clos = CDomainePlein - b->ParametresAnnee()->DomaineAnnee();
            uint32_t cree = 0;
            Fractionner(c, p - clos, cree);
        }
    });
}
