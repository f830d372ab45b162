#pragma once
// The services the placement routine calls, as test implementations over the tables, installed
// as G_ServicesPlacement while the object lives. They handle whole courses only:
//
//     Fractionner       nothing to do when the weeks hold every potential week of the course;
//                       any other split is refused (CODE_REFUS_NON_IMPLEMENTE)
//     compaction        the base's compaction counter (TCompteursVerrouillagesBrivel) held and
//                       released, no recompaction
//     DeposerCours      the course unplaced through the engine over its whole DomaineCours;
//                       refused for a locked course without cAutoriserDeposeVerrouilles, for a
//                       course in RefuserDepose and for part of its weeks
//     DoModifierCours   the record written as it stands
//     substitutes       EnleverDomaineSubstitutMemeVerrouille takes the weeks off the record (the
//                       course unplaced when none is left); the other operations are noted
//
// Every call is noted in order; LeverAuAppel makes the n-th written record raise instead.

#include "engine/foundations/CompteursVerrouillagesBrivel.h"
#include "engine/placement/PlacementCours.h"
#include "engine/placement/ServicesPlacement.h"
#include "foundation/rtl/Exceptions.h"
#include "queries/schema/BaseXiBrv.h"
#include "data/settings/ParametresBrv_Grille.h"

#include <set>
#include <vector>

class TServicesPlacementEssai : public IServicesPlacement {
public:
    struct TypeAmenagements {
        uint32_t Cours;
        bool ConserverAnnulations, ConserverMemos, ConserverPourFairePlace;
        TypeDomaine Domaine;
    };
    struct TypeAnnulation {
        uint32_t Cours;
        TypeDomaine Domaine;
        TypeCauseAnnulationCours Cause;
        uint32_t NumeroCause;
        TypeOptionsAnnulationCours Options;
    };
    struct TypeEnlevement {
        uint32_t Substitut;
        TypeDomaine Domaine;
        uint32_t DeposePar;
    };

    TServicesPlacementEssai() { G_ServicesPlacement = this; }
    ~TServicesPlacementEssai() override { G_ServicesPlacement = nullptr; }
    TServicesPlacementEssai(const TServicesPlacementEssai&) = delete;
    TServicesPlacementEssai& operator=(const TServicesPlacementEssai&) = delete;

    TypeRefus Fractionner(TBaseXiBrv* ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                          uint32_t& ANumeroCree) override {
        ++NombreFractionnements;
        ANumeroCree = 0;
        TypeCours c;
        ABase->XiCours()->LireArticle(ACours, c);
        if (c.DomainePotentiel * CMasqueDomaine <= ADomaine || c.DomaineCours * CMasqueDomaine == ADomaine) return {};
        return TypeRefus{CODE_REFUS_NON_IMPLEMENTE};
    }
    void VerrouillerCompactage(TBaseXiBrv* ABase) override {
        VerrouillerCompactageDeBase(1, ABase);
        ++NombreVerrouillages;
        MaxVerrouillage = std::max(MaxVerrouillage, Compactage(ABase));
    }
    void DeverrouillerCompactage(TBaseXiBrv* ABase, std::span<const uint32_t>) override {
        VerrouillerCompactageDeBase(-1, ABase);
    }
    void DeverrouillerCompactageSansCours(TBaseXiBrv* ABase) override { VerrouillerCompactageDeBase(-1, ABase); }
    TypeRefus DeposerCours(TBaseXiBrv* ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                           TypeOptionsDeposeCours AOptions) override {
        Deposes.push_back(ACours);
        TypeCours c;
        ABase->XiCours()->LireArticle(ACours, c);
        if (RefuserDepose.count(ACours) || (c.Etat == Impose && !AOptions.Contains(cAutoriserDeposeVerrouilles)))
            return TypeRefus{CODE_REFUS_COURS_VERROUILLE};
        if (!(c.DomaineCours <= ADomaine)) return TypeRefus{CODE_REFUS_NON_IMPLEMENTE};
        return DeposerCoursPlacement(ABase, ACours, c.DomaineCours, false, false, false,
                                     AOptions.Contains(cExtraireCoursDepose), CDomaineVide);
    }
    void ModifierRaisonEchec(TBaseXiBrv* ABase, uint32_t ACours, TypeRaisonEchec ARaison) override {
        TypeCours c;
        ABase->XiCours()->LireArticle(ACours, c);
        c.RaisonEchec = ARaison;
        ABase->XiCours()->ModifierArticleSansControle(ACours, c);
        RaisonsRemises.push_back(ACours);
    }
    void DoModifierCours(TBaseXiBrv* ABase, uint32_t ACours, TypeCours& AContenu) override {
        if (++NombreEcritures == LeverAuAppel) throw Exception(u"écriture refusée pour l'essai");
        ABase->XiCours()->ModifierArticleSansControle(ACours, AContenu);
        Ecrits.push_back(ACours);
    }
    void MettreAJourAnnulationsPourFairePlace(TBaseXiBrv*, const TypeDomaine& ADomaine) override {
        MisesAJourAnnulations.push_back(ADomaine);
    }
    void SupprimerAmenagementsALaSemaine(TBaseXiBrv*, uint32_t ACours, bool AConserverLesAnnulations,
                                         bool AConserverLesMemos, bool AConserverAnnulationsPourFairePlace,
                                         const TypeDomaine& ADomaineConcerne) override {
        Amenagements.push_back(
            {ACours, AConserverLesAnnulations, AConserverLesMemos, AConserverAnnulationsPourFairePlace, ADomaineConcerne});
    }
    void EnleverDomaineSubstitutMemeVerrouille(TBaseXiBrv* ABase, uint32_t ASubstitut, const TypeDomaine& ADomaine,
                                               uint32_t ADeposePar) override {
        Enlevements.push_back({ASubstitut, ADomaine, ADeposePar});
        TypeCours c;
        ABase->XiCours()->LireArticle(ASubstitut, c);
        c.DomaineCours = c.DomaineCours - ADomaine;
        if (c.DomaineCours.EstVide()) {
            c.Etat = APoser;
            c.Place = ABase->ParametresGrille()->PlacesParSemaine();
        }
        ABase->XiCours()->ModifierArticleSansControle(ASubstitut, c);
    }
    void AnnulerCours(TBaseXiBrv*, uint32_t ACours, const TypeDomaine& ADomaine, TypeCauseAnnulationCours ACause,
                      uint32_t ANumeroCause, TypeOptionsAnnulationCours AOptions) override {
        Annulations.push_back({ACours, ADomaine, ACause, ANumeroCause, AOptions});
    }

    static int32_t Compactage(TBaseXiBrv* ABase) {
        TCompteursVerrouillagesBrivel* compteurs = GetCompteursVerrouillages(ABase);
        return compteurs ? compteurs->FPourCompactageCours->FCompteur : 0;
    }

    std::set<uint32_t> RefuserDepose;
    int32_t LeverAuAppel = 0;
    int32_t NombreEcritures = 0;
    int32_t NombreFractionnements = 0;
    int32_t NombreVerrouillages = 0;
    int32_t MaxVerrouillage = 0;
    std::vector<uint32_t> Deposes, Ecrits, RaisonsRemises;
    std::vector<TypeDomaine> MisesAJourAnnulations;
    std::vector<TypeAmenagements> Amenagements;
    std::vector<TypeAnnulation> Annulations;
    std::vector<TypeEnlevement> Enlevements;
};

// The base's two lock counters, made once (plain counters).
inline void CreerCompteursVerrouillagesEssai(TBaseXi* ABase) {
    if (!GetCompteursVerrouillages(ABase))
        TCompteursVerrouillagesBrivel::Creer(ABase, std::make_unique<TGestionCompteurVerrouillage>(),
                                             std::make_unique<TGestionCompteurVerrouillage>());
}
