#pragma once
// What the tests of the direct course service's structure operations stand on: the real
// service, reachable by clients, beside the real services of a course's dependants (week labels,
// imported-service links, hindered council sessions, availabilities, rights precisions). Stood
// in: the operations other work provides (the compaction hold, the alternation change, the
// deletion), the lesson book, the precisions entered on links, and the placement service, which
// reduces weeks, unplaces and places child sessions by writing the records through the course
// path.

#include "declarations/calendar/ServiceDisponibilite.h"
#include "declarations/courses/ServiceCoursGenantSession.h"
#include "declarations/courses/ServicesCours.h"
#include "declarations/courses/ServicesPlacementCours.h"
#include "declarations/lessonbook/ServicesCahierDeTexte.h"
#include "declarations/mirrors/ServicesServicesGEP.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/courses/ServiceCoursDirect.h"
#include "services/courses/ServiceCoursGenantSession.h"
#include "services/courses/ServiceDisponibilite.h"
#include "services/courses/ServiceMemoCours.h"
#include "services/courses/ServiceRelationCoursEtiquette.h"
#include "services/courses/ServiceRelationCoursServiceGEP.h"
#include "services/courses/tests/CoursEssai.h"
#include "services/people/ServicePrecisionDroit.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

#include <vector>

// What the stand-ins of the tests do not do.
[[noreturn]] inline void LeverOperationNonDisponible(const char16_t* AOperation) {
    throw EExceptionSerialisable(String(u"L'opération ") + AOperation + u" n'est pas disponible dans cet essai");
}

class TServiceCoursDirectEssai : public TServiceCoursDirect {
public:
    using TServiceCoursDirect::TServiceCoursDirect;
    // Reachable by the usual clients, numbers travelling as they are; the repair writes for the
    // server's own code (the substitute API writes links through them).
    void DeclarerProxies() override {
        EnregistrerService(IServiceCoursDirect::Declaration(), 2);
        EnregistrerService(IServiceCorrectionCoursDirect::Declaration(), 2);
    }

    void VerrouillerCompactage(int32_t ASens, std::span<const uint32_t>, uint32_t) override {
        Verrou += ASens;
        ++AppelsVerrou;
    }
    TypeRefusMultiple ModifierAlternance(std::span<const uint32_t> AListeCours,
                                         const TypeDomaineHebdomadaire&, uint32_t) override {
        for (uint32_t c : AListeCours) Alternances.push_back(c);
        TypeRefusMultiple r;
        if (RefuserAlternance) AjouterRefus(r, CODE_REFUS_COURS_VERROUILLE);
        return r;
    }
    TypeRefusMultiple Supprimer(std::span<const uint32_t> AListeCours,
                                const TypeOptionsSuppressionCours&) override {
        TypeRefusMultiple r;
        if (RefuserSuppression) {
            AjouterRefus(r, CODE_REFUS_COURS_VERROUILLE);
            return r;
        }
        EnTransaction([&] {
            for (uint32_t c : AListeCours) SupprimerCours(c, false);
        });
        return r;
    }

    int32_t Verrou = 0;
    int32_t AppelsVerrou = 0;
    std::vector<uint32_t> Alternances;
    bool RefuserAlternance = false;
    bool RefuserSuppression = false;
};

// Weeks taken off a course (its links with it), unplacing, and a child session placed where
// asked; every other operation answers that it is not available.
class TPlacementCoursDirectEssai : public TObjetInterfacable, public virtual IServicePlacementCoursDirect {
public:
    explicit TPlacementCoursDirectEssai(TServiceAccesCoursDirect* AAcces)
        : TObjetInterfacable(true), FAcces(AAcces) {}
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<IServicePlacementCoursDirect>(this, IID, Obj) ||
               TObjetInterfacable::ChercherInterface(IID, Obj);
    }

    TypeObstaclesSuperposition Placer(uint32_t, uint32_t, TypeGenrePeriode, uint32_t,
                                      TPassageEntree<TypeDomaine>, TPassageEntree<TypeDomaine>,
                                      TPassageEntree<TypeOptionsPlacementCours>,
                                      TCardinalDynArray&) override {
        LeverOperationNonDisponible(u"IServicePlacementCoursDirect.Placer");
    }
    TypeObstaclesSuperposition PoserFils(uint32_t ACoursFils, uint32_t APlaceRelative,
                                         TypeGenrePeriode AQuinzaine, uint32_t ADuree,
                                         TPassageEntree<TypeDomaine> ADomaine,
                                         TPassageEntree<TypeOptionsPlacementCours>,
                                         TCardinalDynArray&) override {
        TypeCours c;
        FAcces->LireCours(ACoursFils, c);
        TypeCours pere;
        FAcces->LireCours(c.NumeroCoursPere, pere);
        c.Place = APlaceRelative;
        c.Periode = AQuinzaine;
        c.Duree = ADuree;
        c.Etat = Pose;
        c.DomaineCours = pere.DomaineCours * ADomaine;
        FAcces->ModifierCours(ACoursFils, c);
        return ObstaclesPoserFils;
    }
    TypeRefusMultiple Deposer(TPassageEntree<std::span<const uint32_t>> AListeCours,
                              TPassageEntree<TypeDomaine> ADomaine, TPassageEntree<TypeDomaine>,
                              TPassageEntree<TypeOptionsDeposeCours>) override {
        for (uint32_t n : AListeCours) {
            Deposes.push_back(n);
            TypeCours c;
            FAcces->LireCours(n, c);
            c.DomaineCours = c.DomaineCours - ADomaine;
            if (c.DomaineCours.EstVide()) {
                c.Etat = APoser;
                c.Place = FAcces->Base()->ParametresGrille()->PlacesParSemaine();
            }
            FAcces->ModifierCours(n, c);
        }
        return {};
    }
    TypeRefusMultiple ModifierDomaine(TPassageEntree<std::span<const uint32_t>> AListeCours,
                                      TPassageEntree<TypeDomaine> AAjoute,
                                      TPassageEntree<TypeDomaine> AEnleve, uint32_t, bool, bool) override {
        TypeRefusMultiple r;
        if (RefusModifierDomaine != CODE_REFUS_OK) {
            AjouterRefus(r, RefusModifierDomaine);
            return r;
        }
        TXiRelationCoursRessource* liens = FAcces->Base()->XiRelationCoursRessource();
        for (uint32_t n : AListeCours) {
            std::vector<uint32_t> cours{n};
            for (uint32_t f : FAcces->Base()->XiCours()->NumerosCoursFils(n)) cours.push_back(f);
            for (uint32_t k : cours) {
                TypeCours c;
                FAcces->LireCours(k, c);
                c.DomainePotentiel = (c.DomainePotentiel - AEnleve) + AAjoute;
                c.DomaineCours = c.DomaineCours - AEnleve;
                FAcces->ModifierCours(k, c);
                for (uint32_t l : liens->NumerosRelationsDuCours(k)) {
                    TypeRelationCoursRessource lien;
                    liens->LireArticle(l, lien);
                    lien.DomaineRelation = lien.DomaineRelation - AEnleve;
                    if (lien.DomaineRelation.EstVide())
                        FAcces->SupprimerRelation(l);
                    else
                        FAcces->ModifierRelation(l, lien);
                }
            }
        }
        return r;
    }
    void ActiverViolations(TypeOptionViolation) override {
        LeverOperationNonDisponible(u"IServicePlacementCoursDirect.ActiverViolations");
    }
    void MettreAJourViolations(TPassageEntree<std::span<const uint32_t>>, TPassageEntree<TypeDomaine>,
                               uint32_t) override {
        LeverOperationNonDisponible(u"IServicePlacementCoursDirect.MettreAJourViolations");
    }

    std::vector<uint32_t> Deposes;
    TypeCodeRefus RefusModifierDomaine = CODE_REFUS_OK;
    TypeObstaclesSuperposition ObstaclesPoserFils;

private:
    TServiceAccesCoursDirect* FAcces;
};

struct TBaseCoursDirectEssai : TBaseCoursEssai {
    TBaseCoursDirectEssai() {
        TServiceInvocable::Creer<TServiceMemoCours>(Liste.get(), Base());
        Service = TServiceInvocable::Creer<TServiceCoursDirectEssai>(Liste.get(), Base());
        Placement = new TPlacementCoursDirectEssai(Service);
        RecenserEssai<IServicePlacementCoursDirect>(Liste.get(), Placement.get());
        // Cancellation changes carry week labels.
        TServiceInvocable::Creer<TServiceRelationCoursEtiquette>(Liste.get(), Base());
        // A deleted course hands its dependants to their services: the lesson book's stood in.
        TServiceInvocable::Creer<TServiceRelationCoursServiceGEP>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceCoursGenantSession>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceDisponibilite>(Liste.get(), Base());
        TServiceInvocable::Creer<TServicePrecisionDroit>(Liste.get(), Base());
        Remplacer<IServiceCahierDeTexte>();
        // The precisions entered on links, written for the courses the tests change.
        Saisies = &Remplacer<IServiceSaisiePrecision>();
    }
    TServiceCoursDirectEssai* Service = nullptr;
    ComPtr<TPlacementCoursDirectEssai> Placement;
    TRemplacantEssai* Saisies = nullptr;
};
