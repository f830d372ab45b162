#pragma once
// Stand-ins of the course services the course API forwards to, for the tests of the API and of
// the compaction while those services are built elsewhere:
// - TServiceCoursDirectAPIEssai: the direct course service with creation, deletion, duplication,
//   the alternation and label setters and the split answered over the tables (each call counted); every
//   other operation is the real service's. It registers itself as the real one does.
// - TPlacementCoursAPIEssai: the placement service, recording the unplacings and whether the
//   compaction was held during them.

#include "declarations/courses/ServicesPlacementCours.h"
#include "engine/foundations/CompteursVerrouillagesBrivel.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/rtl/Exceptions.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/courses/ServiceCoursDirect.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

#include <functional>
#include <vector>

class TServiceCoursDirectAPIEssai : public TServiceCoursDirect {
public:
    using TServiceCoursDirect::TServiceCoursDirect;

    TCardinalDynArray CreerCoursSimples(int32_t ANombreCours, TypeGenrePeriode,
                                        const TypeDomaineHebdomadaire& ADomaine, uint32_t ADuree, uint32_t,
                                        std::span<const uint32_t>, TypeGenreRessource, uint32_t ACalendrier,
                                        bool, uint32_t AIdentifiantCours) override {
        ++Appels;
        TCardinalDynArray crees;
        for (int32_t i = 0; i < ANombreCours; ++i) {
            TypeCours c;
            Base()->XiCours()->RemplirArticleDefaut(c);
            c.DomaineCours = c.DomainePotentiel = ADomaine;
            c.Duree = ADuree;
            c.NumeroCalendrier = ACalendrier;
            c.IdentifiantCours = AIdentifiantCours;
            c.AlternanceAutomatique = true;
            const uint32_t n = Base()->XiCours()->CreerArticle(c);
            c.NumeroCoursPere = n;
            Base()->XiCours()->ModifierArticle(n, c);
            crees.push_back(n);
        }
        return crees;
    }
    TypeRefusMultiple Supprimer(std::span<const uint32_t> AListeCours,
                                const TypeOptionsSuppressionCours&) override {
        ++Appels;
        TXiRelationCoursRessource* liens = Base()->XiRelationCoursRessource();
        for (uint32_t c : AListeCours) {
            if (!Base()->XiCours()->Existe(c)) continue;
            for (uint32_t f : Base()->XiCours()->NumerosCoursFils(c)) Supprimer({&f, 1}, {});
            for (uint32_t l : liens->NumerosRelationsDuCours(c)) liens->Supprimer(l);
            Base()->XiCours()->Supprimer(c);
            Supprimes.push_back(c);
        }
        return {};
    }
    // As many copies of the first model as CopiesParDuplication says.
    TCardinalDynArray Dupliquer(std::span<const uint32_t> AListeCoursModeles, uint32_t,
                                const TypeDomaineHebdomadaire& ADomaine, uint32_t ADuree,
                                TypeModeDuplicationCours AMode) override {
        ++Appels;
        DernierMode = AMode;
        if (AListeCoursModeles.empty()) return {};
        return CreerCoursSimples(CopiesParDuplication, SemaineAB, ADomaine, ADuree, 0, {}, Professeur, 0,
                                 false, 0);
    }
    TypeRefusMultiple ModifierAlternance(std::span<const uint32_t> AListeCours,
                                         const TypeDomaineHebdomadaire&, uint32_t AAlternance) override {
        ++Appels;
        if (PendantAppel) PendantAppel();
        TypeRefusMultiple refus;
        for (uint32_t c : AListeCours) {
            if (c == CoursRefuse) throw Exception(u"cours refusé pour l'essai");
            if (!Base()->XiCours()->Existe(c)) {
                AjouterRefus(refus, CODE_REFUS_COURS_INEXISTANT);
                continue;
            }
            TypeCours k;
            Base()->XiCours()->LireArticle(c, k);
            k.NumeroAlternance = AAlternance;
            Base()->XiCours()->ModifierArticleSansControle(c, k);
            Alternances.push_back(c);
        }
        return refus;
    }
    // Refused for CoursRefuse, as a locked course is.
    TypeRefusMultiple ModifierLibelle(std::span<const uint32_t> AListeCours, const TypeDomaineHebdomadaire&,
                                      uint32_t ALibelle) override {
        ++Appels;
        TypeRefusMultiple refus;
        for (uint32_t c : AListeCours) {
            if (c == CoursRefuse) {
                AjouterRefus(refus, CODE_REFUS_COURS_VERROUILLE);
                continue;
            }
            TypeCours k;
            Base()->XiCours()->LireArticle(c, k);
            k.NumeroLibelle = ALibelle;
            Base()->XiCours()->ModifierArticleSansControle(c, k);
        }
        return refus;
    }
    TypeRefus Fractionner(uint32_t, const TypeDomaineHebdomadaire&, uint32_t& ANumeroCree) override {
        ++Appels;
        ++Fractionnements;
        ANumeroCree = 0;
        return {};
    }

    int32_t Appels = 0, Fractionnements = 0, CopiesParDuplication = 1;
    uint32_t CoursRefuse = 0;
    TypeModeDuplicationCours DernierMode = dupFractionnement;
    std::vector<uint32_t> Supprimes, Alternances;
    std::function<void()> PendantAppel;
};

class TPlacementCoursAPIEssai : public TObjetInterfacable, public virtual IServicePlacementCoursDirect {
public:
    explicit TPlacementCoursAPIEssai(TBaseXiBrv* ABase) : TObjetInterfacable(true), FBase(ABase) {}
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<IServicePlacementCoursDirect>(this, IID, Obj) ||
               TObjetInterfacable::ChercherInterface(IID, Obj);
    }

    TypeObstaclesSuperposition Placer(uint32_t, uint32_t, TypeGenrePeriode, uint32_t, const TypeDomaine&,
                                      const TypeDomaine&, const TypeOptionsPlacementCours&,
                                      TCardinalDynArray& ACousins) override {
        ACousins = {7};
        return {rasGenantsSimples};
    }
    TypeObstaclesSuperposition PoserFils(uint32_t, uint32_t, TypeGenrePeriode, uint32_t, const TypeDomaine&,
                                         const TypeOptionsPlacementCours&, TCardinalDynArray&) override {
        return {};
    }
    TypeRefusMultiple Deposer(std::span<const uint32_t> AListeCours, const TypeDomaine&, const TypeDomaine&,
                              const TypeOptionsDeposeCours&) override {
        TCompteursVerrouillagesBrivel* compteurs = GetCompteursVerrouillages(FBase);
        CompactageTenuPendantDepose = compteurs && compteurs->FPourCompactageCours->EstVerrouille();
        Deposes.insert(Deposes.end(), AListeCours.begin(), AListeCours.end());
        return {};
    }
    TypeRefusMultiple ModifierDomaine(std::span<const uint32_t>, const TypeDomaine&, const TypeDomaine&,
                                      uint32_t, bool, bool) override {
        return {};
    }
    void ActiverViolations(TypeOptionViolation) override {}
    void MettreAJourViolations(std::span<const uint32_t>, const TypeDomaine&, uint32_t) override {}

    bool CompactageTenuPendantDepose = false;
    std::vector<uint32_t> Deposes;

private:
    TBaseXiBrv* FBase;
};
