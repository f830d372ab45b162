// Changing the potential weeks of courses: each course is taken off the grid, rewritten with
// its family, links, alternation and cancellations, and placed again on its old place for the
// weeks it keeps, in a transaction of its own, so that a refused course leaves the others done.

#include "services/courses/ServicePlacementCoursDirect.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "declarations/courses/ServiceSubstitut.h"
#include "declarations/courses/ServicesCours.h"
#include "declarations/family/ServiceRessourceCoursDirect.h"
#include "declarations/family/ServicesCoursDirects.h"
#include "engine/constraints/AnalyseurSuperposition.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "queries/cours/RequetesCours.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/courses/ServiceCoursDirect.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursEtiquette.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

namespace {

bool EstSubstitutPourDomaine(const TypeCours& ACours) {
    return ACours.StatutCours == EnseignementRemplacement || ACours.StatutCours == EnseignementAnnule ||
           ACours.StatutCours == EnseignementPermanence;
}

template <class I>
ComPtr<I> ServiceDomainePlacement(IListeServicesInvocables* AListe) {
    ComPtr<I> service;
    GetServiceDeListe(AListe, service);
    return service;
}

// The labels the courses carry, by course, week and label.
struct TEtiquetteSemaine {
    uint32_t Cours, Semaine, Etiquette;
};
std::vector<TEtiquetteSemaine> EtiquettesDesCours(TBaseXiBrv* ABase, const std::vector<uint32_t>& ACours) {
    std::vector<TEtiquetteSemaine> r;
    TXiRelationCoursEtiquette* t = ABase->XiRelationCoursEtiquette();
    for (uint32_t c : ACours)
        for (uint32_t s = 1; s <= TXiRelationCoursEtiquette::DerniereSemaine; ++s)
            if (const uint32_t e = t->EtiquetteDuCoursEnSemaine(c, s)) r.push_back({c, s, e});
    return r;
}

} // namespace

TypeRefusMultiple TServicePlacementCoursDirect::ModifierDomaine(std::span<const uint32_t> AListeCours,
                                                                const TypeDomaine& ADomainePotentielAjoute,
                                                                const TypeDomaine& ADomainePotentielEnleve,
                                                                uint32_t ACalendrier,
                                                                bool APourFractionnementSansDepose,
                                                                bool AAutoriserReductionVerrouilles) {
    TypeRefusMultiple resultat;
    const TypeDomaine ajoute = ADomainePotentielAjoute * CDomainePlein;
    const TypeDomaine enleve = ADomainePotentielEnleve * CDomainePlein;
    if (AListeCours.empty() || (ajoute.EstVide() && enleve.EstVide() && ACalendrier == 0)) return resultat;
    if (!(ajoute * enleve).EstVide())
        throw EArgumentInvalide(u"Modification domaine cours: domaines enlevé et ajouté non disjoints");
    TBaseXiBrv* b = Base();
    VerifierReferenceArgument(b->XiCalendrier(), ACalendrier, true);
    for (uint32_t c : AListeCours)
        if (CoursExiste(c)) VerifierDroitCours(b, c, true);

    TAnalyseurSuperposition analyseur(b, cAnalyseNormauxTlxAnnuel, cAnnulationsModeIgnorer);
    ComPtr<IServiceCoursDirect> coursDirect = ServiceDomainePlacement<IServiceCoursDirect>(GetListeProxiesServices());
    // Split courses must not be merged back while their weeks are rewritten.
    const TMaintienCompactageCours maintien(coursDirect.get());
    std::vector<uint32_t> aSupprimer;
    EnTransaction([&] {
        for (uint32_t c : AListeCours)
            ModifierDomaineCours(c, ajoute, enleve, ACalendrier, APourFractionnementSansDepose,
                                 AAutoriserReductionVerrouilles, analyseur, aSupprimer, resultat);
        if (!aSupprimer.empty())
            FusionnerRefusMultiples(resultat, coursDirect->Supprimer(aSupprimer, {cAutoriserSuppressionVerrouilles}));
    });
    return resultat;
}

void TServicePlacementCoursDirect::ModifierDomaineCours(uint32_t ACours, const TypeDomaine& AAjoute,
                                                        const TypeDomaine& AEnleve, uint32_t ACalendrier,
                                                        bool APourFractionnementSansDepose,
                                                        bool AAutoriserReductionVerrouilles,
                                                        TAnalyseurSuperposition& AAnalyseur,
                                                        std::vector<uint32_t>& AASupprimer,
                                                        TypeRefusMultiple& AResultat) {
    TBaseXiBrv* b = Base();
    TXiCours* table = b->XiCours();
    IListeServicesInvocables* liste = GetListeProxiesServices();
    TypeCours cours;
    if (!TryLireCours(ACours, cours)) {
        AjouterRefus(AResultat, CODE_REFUS_COURS_INEXISTANT);
        return;
    }
    if (cours.Parente == CoursFils) {
        AjouterRefus(AResultat, CODE_REFUS_COURS_FILS);
        return;
    }
    TypeDomaine enleve = AEnleve;
    if (cours.Etat == Impose && !AAutoriserReductionVerrouilles) {
        if (AAjoute.EstVide()) {
            AjouterRefus(AResultat, CODE_REFUS_COURS_VERROUILLE);
            return;
        }
        // A locked course only gains weeks.
        enleve = CDomaineVide;
    }
    const uint32_t calendrier = ACalendrier ? ACalendrier : cours.NumeroCalendrier;
    TypeDomaine nouveau = ((cours.DomainePotentiel + AAjoute) - enleve) * CDomainePlein;
    if (EstSubstitutPourDomaine(cours)) {
        if (!AAjoute.EstVide())
            throw EArgumentInvalide(u"Mélange de cours normaux et substituts autorisé seulement pour diminuer domaine");
        if (!ServiceDomainePlacement<IServiceSubstitut>(liste)->EnleverDomaineSubstitut(ACours, enleve, 0))
            AjouterRefus(AResultat, CODE_REFUS_COURS_VERROUILLE);
        return;
    }
    nouveau = b->RequetesDomaines()->DomainePeriodesCalendrier(nouveau, calendrier) * CDomainePlein;
    if (nouveau.EstVide()) {
        AASupprimer.push_back(ACours);
        return;
    }

    const TypeEtatCours etatAvant = cours.Etat;
    TypePlaceEtDuree placeAvant;
    table->GetPlaceEtDuree(ACours, placeAvant);
    TypeDomaine repose;
    if (etatAvant == Impose || etatAvant == Pose) {
        repose = nouveau * SemainesDuGenre(cours.Periode);
        if (!repose.EstVide()) {
            if (cours.Parente == CoursPere)
                for (uint32_t f : table->NumerosCoursFils(ACours)) {
                    TypePlaceEtDuree fils;
                    table->GetPlaceEtDuree(f, fils);
                    if ((fils.Domaine * SemainesDuGenre(fils.Periode)).EstVide()) {
                        AjouterRefus(AResultat, CODE_REFUS_PLACEMENT_INVALIDE);
                        return;
                    }
                }
            TypePlaceEtDuree examinee = placeAvant;
            examinee.Domaine = repose;
            if (AAnalyseur.GenantsExistent(ACours, examinee,
                                           {rasGenantsCollectifs, rasGenantsSimplesDontNormaux, rasJourFerie})) {
                AjouterRefus(AResultat, CODE_REFUS_SUPERPOSITION);
                return;
            }
        }
    }

    try {
        EnTransaction([&] {
            // The weeks a locked course keeps are no weeks removed: their substitutes and
            // cancellations stay with it.
            TypeDomaine proteges = CDomainePlein - (AAjoute + enleve);
            TypeOptionsDeposeCours options{cAutoriserDeposeVerrouilles, cConserverMemosDepose};
            if (APourFractionnementSansDepose) {
                proteges = CDomaineVide;
                options.Include(cSubstitutsGarantisViables);
                options.Include(cAutoriserDeposeCloture);
            }
            // Taking the course off the grid drops the labels of its weeks; those of the weeks it
            // is placed on again are the user's still, and are given back below.
            std::vector<uint32_t> lus{ACours};
            if (cours.Parente == CoursPere)
                for (uint32_t f : table->NumerosCoursFils(ACours)) lus.push_back(f);
            const std::vector<TEtiquetteSemaine> etiquettes = EtiquettesDesCours(b, lus);

            const uint32_t seul[] = {ACours};
            if (!Deposer(seul, CDomainePlein, proteges, options).empty())
                throw ETransmetteurRefus(CODE_REFUS_PLACEMENT_INVALIDE);

            std::vector<uint32_t> famille{ACours};
            if (cours.Parente == CoursPere)
                for (uint32_t f : table->NumerosCoursFils(ACours)) famille.push_back(f);
            for (uint32_t m : famille) {
                TypeCours membre;
                LireCours(m, membre);
                membre.DomainePotentiel = nouveau;
                if (ACalendrier) membre.NumeroCalendrier = ACalendrier;
                ModifierCours(m, membre);
            }
            ComPtr<IServiceRessourceCoursDirect> ressources =
                ServiceDomainePlacement<IServiceRessourceCoursDirect>(liste);
            TypeOptionsModifRessource optionsLiens{cSansGererComposantes, cModificationCollective};
            if (APourFractionnementSansDepose) optionsLiens.Include(cPourFractionnement);
            for (uint32_t m : famille)
                for (uint32_t l : b->XiRelationCoursRessource()->NumerosRelationsDuCours(m)) {
                    TypeRelationCoursRessource lien;
                    b->XiRelationCoursRessource()->LireArticle(l, lien);
                    const TypeDomaine semaines = ((lien.DomaineRelation + AAjoute) - enleve) * CDomainePlein;
                    if (!ressources->SetDomaineRelationCoursRessource(l, semaines.FSemaines, lien.GenreRessource, {},
                                                                      optionsLiens)
                             .Empty())
                        throw ETransmetteurRefus(CODE_REFUS_PLACEMENT_INVALIDE);
                }
            ComPtr<IServiceAnnulationCoursDirect> annulations =
                ServiceDomainePlacement<IServiceAnnulationCoursDirect>(liste);
            for (uint32_t m : famille) {
                if (ACalendrier && !b->RequetesCours()->CoursAlignesSurCalendrier(m, ACalendrier))
                    throw ETransmetteurRefus(CODE_REFUS_CONDITIONS_SPECIFIQUES);
                TypeCours membre;
                if (!TryLireCours(m, membre)) continue;
                TypeCours pere;
                if (membre.Parente == CoursFils && TryLireCours(membre.NumeroCoursPere, pere) &&
                    pere.Periode == membre.Periode)
                    membre.NumeroAlternance = pere.NumeroAlternance;
                else
                    membre.NumeroAlternance = b->RequetesAlternance()->AlternanceDuCours(membre);
                ModifierCours(m, membre);
                for (uint32_t a : b->XiAnnulationCours()->NumerosAnnulationsDuCours(m))
                    annulations->ModifierDomaine(a, enleve, AAjoute);
            }
            if (!repose.EstVide()) {
                TypeOptionsPlacementCours optionsPose{cConserverVerrou};
                if (APourFractionnementSansDepose) optionsPose.Include(cConserverTousAmenagements);
                TCardinalDynArray cousins;
                const TypeObstaclesSuperposition obstacles = Placer(ACours, placeAvant.Place, placeAvant.Periode, 0,
                                                                    repose, proteges, optionsPose, cousins);
                if (!obstacles.Empty() && cousins.empty()) throw ETransmetteurRefus(CODE_REFUS_PLACEMENT_INVALIDE);
                if (etatAvant == Impose) {
                    const uint32_t verrou[] = {ACours};
                    if (!ServiceDomainePlacement<IServiceCoursDirect>(liste)->ModifierVerrou(verrou, VerrouilleMemePlace)
                             .empty())
                        throw ETransmetteurRefus(CODE_REFUS_PLACEMENT_INVALIDE);
                }
            }
            if (!etiquettes.empty()) {
                ComPtr<IServiceRelationCoursEtiquette> service =
                    ServiceDomainePlacement<IServiceRelationCoursEtiquette>(liste);
                TXiRelationCoursEtiquette* liens = b->XiRelationCoursEtiquette();
                for (const TEtiquetteSemaine& e : etiquettes) {
                    TypeCours membre;
                    if (!TryLireCours(e.Cours, membre) || !membre.DomaineCours.Contient(e.Semaine) ||
                        liens->RelationDuCoursEnSemaine(e.Cours, e.Semaine) != 0)
                        continue;
                    uint32_t cree = 0;
                    service->Creer(e.Cours, e.Etiquette, e.Semaine, cree);
                }
            }
            ComPtr<IServiceMemoCours> memos = ServiceDomainePlacement<IServiceMemoCours>(liste);
            for (uint32_t m : famille)
                if (CoursExiste(m)) memos->CorrigerDomainesPourCours(m);
        });
    } catch (const ETransmetteurRefus& refus) {
        AjouterRefusEnsemble(AResultat, refus.Codes);
    }
}
