#include "data/settings/ParametresBrv_Annee.h"
#include "declarations/ErreursServicesCours.h"
#include "declarations/calendar/ServicesAbsencesRessources.h"
#include "declarations/courses/ServiceSubstitut.h"
#include "declarations/courses/ServicesCours.h"
#include "declarations/courses/ServicesPlacementCours.h"
#include "engine/constraints/Utilitaire_MAJRessource.h"
#include "engine/foundations/BaseMoteur.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "queries/occupation/RequetesCacheOccupation.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/courses/ServiceCoursDirect.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_MemoCours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"

namespace {

TypeDomaine SemainesPeriodes(const TypeDomaine& ADomaine) {
    TypeDomaine annee;
    annee.AjouterIntervalle(1, 52);
    return ADomaine * annee;
}

bool EstPlacePeriodes(const TypeCours& ACours) {
    return ACours.Etat == Impose || ACours.Etat == Pose;
}

// The weeks of a domain carried over from the periods' old weeks to their new ones; a result
// that is the whole school year is stored as weeks 1 to 52.
class TRemappageSemainesPeriodes {
public:
    TRemappageSemainesPeriodes(const TypeDomaine& A1, const TypeDomaine& N1, const TypeDomaine& A2,
                               const TypeDomaine& N2, const TypeDomaine& AAnnee)
        : FA1(A1), FN1(N1), FA2(A2), FN2(N2), FAnnee(SemainesPeriodes(AAnnee)) {}

    TypeDomaine operator()(const TypeDomaine& ADomaine) const {
        const TypeDomaine d = SemainesPeriodes(ADomaine);
        TypeDomaine r = d - FA1 - FA2;
        if (!d.EstDisjoint(FA1)) r = r + FN1;
        if (!d.EstDisjoint(FA2)) r = r + FN2;
        if (!FAnnee.EstVide() && r == FAnnee) r = SemainesPeriodes(CDomainePlein);
        return r;
    }

private:
    TypeDomaine FA1, FN1, FA2, FN2, FAnnee;
};

} // namespace

void TServiceCoursDirect::MajDomainesTousCoursSurModificationPeriode(uint32_t ANumeroCalendrier,
                                                                     const TypeDomaine& AAncienDomaine1,
                                                                     const TypeDomaine& ANouveauDomaine1,
                                                                     const TypeDomaine& AAncienDomaine2,
                                                                     const TypeDomaine& ANouveauDomaine2,
                                                                     bool AForcerSuppressionSubstituts) {
    TBaseXiBrv* b = Base();
    const TypeDomaine a1 = SemainesPeriodes(AAncienDomaine1), n1 = SemainesPeriodes(ANouveauDomaine1);
    const TypeDomaine a2 = SemainesPeriodes(AAncienDomaine2), n2 = SemainesPeriodes(ANouveauDomaine2);
    if (a1 + a2 != n1 + n2)
        throw EArgumentInvalide(
            u"Modification périodes non équilibrée, les sommes des domaines avant et après diffèrent");
    b->XiCalendrier()->VerifierArticle(ANumeroCalendrier, false);
    if (a1 == n1) return;
    TRequetesDomaines* domaines = b->RequetesDomaines();
    domaines->CalculerDomainesClotures();
    if (!domaines->DomaineClotures(b->XiCalendrier()->GetRang(ANumeroCalendrier)).EstDisjoint(a1 + a2))
        throw EArgumentInvalide(u"Modification périodes avec semaines clotûrées !?");

    const TypeDomaine deplacees = (a1 + a2) - (a1 * n1) - (a2 * n2);
    const TRemappageSemainesPeriodes remapper(a1, n1, a2, n2, b->ParametresAnnee()->DomaineAnnee());
    TXiCours* tableCours = b->XiCours();
    std::vector<uint32_t> aSupprimer, aMettreAJour;
    for (uint32_t n : tableCours->NumerosCoursDuCalendrier(ANumeroCalendrier)) {
        TypeCours c;
        if (!TryLireCours(n, c) || c.StatutCours != EnseignementNormal) continue;
        const TypeDomaine potentiel = SemainesPeriodes(c.DomainePotentiel);
        if (n1.EstVide() && potentiel == a1) {
            if (c.Parente != CoursFils) aSupprimer.push_back(n);
        } else if (a1 <= potentiel || a2 <= potentiel) {
            aMettreAJour.push_back(n);
        }
    }
    const auto semainesFrequence = [&](const TypeCours& ACours) {
        return b->ParametresAnnee()->DomainesFrequences()[GenrePeriodeEnFrequencePlace(ACours.Periode)];
    };

    TMaintienCompactageCours maintien(this);
    EnTransaction([&] {
        if (!aSupprimer.empty() &&
            !Supprimer(aSupprimer, {cAutoriserSuppressionVerrouilles, cSupprimerAussiSurDomaineCloture})
                 .empty())
            throw EEtapeRefusee(u"Les cours à supprimer pour pouvoir modifier la période ont été refusés");

        // Unplaced first: a course left with none of its fortnight's weeks cannot stay on the grid.
        for (uint32_t n : aMettreAJour) {
            TypeCours c;
            LireCours(n, c);
            if (!(remapper(c.DomainePotentiel) * semainesFrequence(c)).EstVide()) continue;
            TypeCours racine;
            if (!TryLireCours(c.NumeroCoursPere, racine) || !EstPlacePeriodes(racine)) continue;
            ComPtr<IServicePlacementCoursDirect> placement;
            GetServicePlacementCoursDirect(GetListeProxiesServices(), placement);
            const uint32_t cours[] = {c.NumeroCoursPere};
            if (!placement
                     ->Deposer(cours, SemainesPeriodes(CDomainePlein), CDomaineVide,
                               {cAutoriserDeposeVerrouilles})
                     .empty())
                throw EEtapeRefusee(u"Les cours à déposer pour pouvoir modifier la période ont été refusés");
        }

        TXiRelationCoursRessource* liens = b->XiRelationCoursRessource();
        for (uint32_t n : aMettreAJour) {
            TypeCours c;
            LireCours(n, c);
            c.DomainePotentiel = remapper(c.DomainePotentiel);
            if (!c.DomaineCours.EstVide()) c.DomaineCours = c.DomainePotentiel * semainesFrequence(c);
            ModifierCours(n, c);
            for (uint32_t l : liens->NumerosRelationsDuCoursSurDomaine(n, a1 + a2)) {
                TypeRelationCoursRessource r;
                liens->LireArticle(l, r);
                r.DomaineRelation = remapper(r.DomaineRelation);
                if (r.DomaineRelation.EstVide())
                    SupprimerRelation(l);
                else
                    ModifierRelation(l, r);
            }
            if (b->XiMemoCours()->MemosDeCours(n).empty()) continue;
            try {
                ComPtr<IServiceMemoCours> memos;
                GetServiceMemoCours(GetListeProxiesServices(), memos);
                memos->CorrigerDomainesPourCours(n);
            } catch (const Exception&) {
                throw EEtapeRefusee(u"Des suppressions de mémo nécessaires ont été refusées");
            }
        }

        try {
            TXiAnnulationCours* annulations = b->XiAnnulationCours();
            for (uint32_t n : annulations->NumerosAnnulationsSurDomaine(deplacees)) {
                TypeAnnulationCours a;
                annulations->LireArticle(n, a);
                const TypeDomaine hors = a.DomaineAnnulation - tableCours->GetDomaineCours(a.NumeroCours);
                if (hors.EstVide()) continue;
                ComPtr<IServiceAnnulationCoursDirect> direct;
                GetServiceDeListe(GetListeProxiesServices(), direct);
                direct->ModifierDomaine(n, hors, CDomaineVide);
            }
            TXiRelationCoursSubstitut* substitutions = b->XiRelationCoursSubstitut();
            bool substituts = false;
            for (uint32_t n : substitutions->TousLesNumeros()) {
                TypeRelationCoursSubstitut r;
                if (!substitutions->TryLireArticle(n, r) || r.Domaine.EstDisjoint(deplacees)) continue;
                substituts = true;
                const TypeDomaine hors = r.Domaine - tableCours->GetDomaineCours(r.NumeroCoursNormal);
                if (!AForcerSuppressionSubstituts && !hors.EstVide())
                    throw EDomaineRefusePourCours(
                        u"Supprimerait sans autorisation un substitut hors domaine cours");
                const TypeDomaine w = r.Domaine.NombreSemaines() == 1
                                          ? tableCours->GetDomaineCours(r.NumeroCoursSubstitut)
                                          : hors;
                if (w.EstVide()) continue;
                ComPtr<IServiceSubstitut> service;
                GetServiceSubstitut(GetListeProxiesServices(), service);
                service->EnleverDomaineSubstitutMemeVerrouille(r.NumeroCoursSubstitut, w, 0);
            }
            if (substituts) {
                ComPtr<IServiceSubstitut> service;
                GetServiceSubstitut(GetListeProxiesServices(), service);
                service->FairePlaceTousSubstituts(deplacees);
            }
            // The cancellations that the absences of the courses' resources call for on the
            // moved weeks, derived again from the absences themselves.
            if (b->XiAbsenceRessource()->NombreArticles() > 0) {
                ComPtr<IServiceAbsenceRessource> absences;
                GetServiceAbsenceRessource(GetListeProxiesServices(), absences);
                absences->CreerLesAnnulationsCoursManquantesDues();
            }
        } catch (const EDomaineRefusePourCours&) {
            throw;
        } catch (const Exception&) {
            throw EEtapeRefusee(
                u"Des annulations nécessaires aux aménagements à la semaine ont été refusées");
        }

        if (BaseXiMoteur() == b) MajSuperpositionToutesRessources();
        // The weeks were rewritten without the placement that keeps the lunch break's
        // occupation in step: a cache in use is built again over every week.
        if (TRequetesCacheOccupation* cache = b->RequetesCacheOccupation(); cache && cache->EstInitialise())
            cache->Initialiser(CDomainePlein);
    });
}
