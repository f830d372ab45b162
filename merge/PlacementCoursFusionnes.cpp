#include "merge/PlacementCoursFusionnes.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "data/xi/TransactionBase.h"
#include "declarations/ServicesEnProcessus.h"
#include "declarations/courses/ServiceSubstitut.h"
#include "declarations/courses/ServiceSubstitutDirect.h"
#include "declarations/courses/ServicesCours.h"
#include "engine/constraints/AnalyseurSuperposition.h"
#include "engine/evaluation/WinCoursVolatils.h"
#include "engine/foundations/BaseMoteur.h"
#include "engine/placement/TransfertCours.h"
#include "merge/CustomFusionBasesTlx.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursEtiquette.h"

#include <vector>

namespace placement_cours_fusionnes {

// What keeps a merged course from its former place: a course that would have to move out of
// its way (imposed, in a closed period, counted in a room of several occurrences, simply
// there, or leaving an illicit remainder), or a place off the grid.
const TypeObstaclesSuperposition CGenantsRefuses{rasGenantsVerrouillesRouges,  rasGenantsClotures,
                                                 rasGenantsCollectifs,         rasGenantsSimples,
                                                 rasGenantsAvecResiduIllicite, rasHorsGrille};

// The walk over the source's courses, with the destination's services it places them through.
class TPlaceurCoursFusionnes {
public:
    explicit TPlaceurCoursFusionnes(TCustomFusionBasesTlx& AFusion)
        : FFusion(AFusion), FDest(AFusion.BaseBrvDest()),
          FPlacesParSemaine(FDest->ParametresGrille()->PlacesParSemaine()) {
        IListeServicesInvocables* liste = FDest->ListeServices();
        GetServiceCours(liste, FCours);
        GetServiceSubstitut(liste, FSubstituts);
        GetServiceSubstitutDirect(liste, FSubstitutsDirect);
        GetServiceRelationCoursEtiquette(liste, FEtiquettes);
    }

    // Every course inside one series of course operations, with the updates of the
    // cancellations made for room held until the end; both are released however it ends.
    void PlacerTout() {
        FCours->VerrouillerCompactage();
        try {
            FSubstituts->VerrouillerMajAnnulationsPourFairePlace();
            try {
                PlacerCoursSource();
            } catch (...) {
                FSubstituts->DeverrouillerMajAnnulationsPourFairePlace();
                throw;
            }
            FSubstituts->DeverrouillerMajAnnulationsPourFairePlace();
        } catch (...) {
            FCours->DeverrouillerCompactage();
            throw;
        }
        FCours->DeverrouillerCompactage();
    }

private:
    void PlacerCoursSource() {
        TXiCours* source = FFusion.BaseBrvSrc()->XiCours();
        std::vector<uint32_t> numeros;
        source->IndexMatierePlace->NumerosDansOrdre(numeros);
        for (uint32_t numeroSrc : numeros) {
            TypeCours s;
            if (!source->TryLireArticle(numeroSrc, s) || s.StatutCours == ConseilDeClasse ||
                s.Parente == CoursFils)
                continue;
            uint32_t numero = numeroSrc;
            if (!FFusion.TranslaterCle(ClassOf<TXiCours>(), numero, true)) continue;
            // Removing a course's arrangements may have taken a merged substitute along.
            TypeCours c;
            if (!FDest->XiCours()->TryLireArticle(numero, c)) continue;
            const TypeInfosPositionCours position = Position(numeroSrc);
            if (c.StatutCours == EnseignementNormal)
                EnUneTransaction([&] { PlacerNormal(numero, c, position); });
            else if (EstStatutSubstitution(c.StatutCours))
                EnUneTransaction([&] { PlacerSubstitut(numero, c, position); });
        }
    }

    // A course's steps nest in one transaction of the destination: one commit, which other
    // clients receive at once. A step that raises has undone its own changes; what the steps
    // before it and the restoring after it did is kept, as when each step committed alone.
    template <class F>
    void EnUneTransaction(F&& AEtapes) {
        ComPtr<ITransactionBase> transaction;
        FDest->DebuterTransaction(false, transaction);
        try {
            AEtapes();
        } catch (...) {
            transaction->Valider();
            throw;
        }
        transaction->Valider();
    }

    // The place the merger kept; none for a course it did not record.
    TypeInfosPositionCours Position(uint32_t ANumeroSrc) const {
        TypeInfosPositionCours position{FPlacesParSemaine, EnEchec, SemaineAB};
        FFusion.ParametreTlxFusion()->MappingInfosCours.TryGetValue(ANumeroSrc, position);
        return position;
    }

    void PlacerNormal(uint32_t ACours, TypeCours& ACoursLu, const TypeInfosPositionCours& APosition) {
        // Volatile children would be re-arranged by the placement: the father goes back as it was.
        const bool filsVolatiles = ACoursLu.CoursFilsVolatiles;
        ACoursLu.CoursFilsVolatiles = false;
        Ecrire(ACours, ACoursLu);
        try {
            if (APosition.Place < FPlacesParSemaine)
                ReplacerALaPlace(ACours, ACoursLu, APosition);
            else
                LaisserHorsGrille(ACours, ACoursLu, APosition);
        } catch (...) {
            Restaurer(ACours, filsVolatiles);
            throw;
        }
        Restaurer(ACours, filsVolatiles);
        // The count of arrangements reads the engine's base, the destination during a run.
        TypeCours c;
        FDest->XiCours()->LireArticle(ACours, c);
        if (c.Parente == CoursPere && c.CoursFilsVolatiles && BaseXiMoteur() == FDest &&
            TropDeDispositionsFilsVolatiles(ACours)) {
            c.CoursFilsVolatiles = false;
            Ecrire(ACours, c);
        }
    }

    void ReplacerALaPlace(uint32_t ACours, const TypeCours& ACoursLu,
                          const TypeInfosPositionCours& APosition) {
        TAnalyseurSuperposition analyseur(FDest, cAnalyseNormauxTlxAnnuel, cAnnulationsModeNormal);
        if (analyseur.GenantsExistent(ACours,
                                      InitPlaceEtDuree(APosition.Place, ACoursLu.Duree, APosition.Semaine,
                                                       ACoursLu.DomainePotentiel),
                                      CGenantsRefuses)) {
            FCours->ModifierRaisonEchecCours(ACours, Indetermine);
            RetirerAmenagements(ACours);
            return;
        }
        TypeResultatPlacement resultat;
        FCours->Placer(ACours, APosition.Place, APosition.Semaine, 0, ACoursLu.DomainePotentiel,
                       TypeOptionsPlacementCours{cConserverTousAmenagements}, resultat);
        if (resultat.EstUnRefus())
            FCours->ModifierRaisonEchecCours(ACours, Indetermine);
        else
            FCours->ModifierVerrouCours(ACours,
                                        APosition.Etat == Impose ? VerrouilleMemePlace : NonVerrouille);
    }

    // A course that was waiting to be placed waits again; one that had a place the destination
    // week lacks has failed.
    void LaisserHorsGrille(uint32_t ACours, const TypeCours& ACoursLu,
                           const TypeInfosPositionCours& APosition) {
        FCours->DeposerCours(ACours, ACoursLu.DomainePotentiel,
                             TypeOptionsDeposeCours{cAutoriserDeposeVerrouilles});
        FCours->ModifierRaisonEchecCours(ACours, APosition.Etat == APoser ? PasEnEchec : Indetermine);
        RetirerAmenagements(ACours);
    }

    // An unplaced course keeps no weekly arrangement nor week label of the source's timetable.
    void RetirerAmenagements(uint32_t ACours) {
        FSubstituts->SupprimerAmenagementsALaSemaine(ACours, false, false, false, CDomainePlein);
        TXiRelationCoursEtiquette* relations = FDest->XiRelationCoursEtiquette();
        std::vector<uint32_t> liens;
        for (uint32_t c : FDest->XiCours()->NumerosCoursFilsOuCours(ACours))
            for (uint32_t r : relations->RelationsDuCours(c)) liens.push_back(r);
        if (!liens.empty()) FEtiquettes->SupprimerTableau(liens, OOT_AnnulerSiErreur);
    }

    void Restaurer(uint32_t ACours, bool AFilsVolatiles) {
        TypeCours c;
        FDest->XiCours()->LireArticle(ACours, c);
        c.CoursFilsVolatiles = AFilsVolatiles;
        c.EstExtrait = c.Parente != CoursFils;
        Ecrire(ACours, c);
    }

    // A substitute, cancellation or permanence is put back as a new substitute placed on the
    // merged course's model. One without a length or whose place the destination week lacks is
    // not placed; a refusal of the placement does not stop the walk. The model then gives up its
    // weeks, which takes it out of the destination: it was never placed, and the substitute
    // interface only takes from a substitute the weeks it is placed in, so the direct service
    // does it.
    void PlacerSubstitut(uint32_t ACours, const TypeCours& ACoursLu,
                         const TypeInfosPositionCours& APosition) {
        if (ACoursLu.Duree != 0 && APosition.Place < FPlacesParSemaine) {
            try {
                FSubstituts->PlacerSubstitut(ACours, ACoursLu.DomainePotentiel, ACoursLu.DomainePotentiel,
                                             APosition.Place, ACoursLu.Duree, false);
            } catch (...) {
            }
        }
        TypeCours c;
        if (FDest->XiCours()->TryLireArticle(ACours, c))
            FSubstitutsDirect->EnleverDomaineSubstitut(ACours, c.DomainePotentiel, 0, false);
    }

    // A write that keeps the table's checks out, journaled and sent like the services' own.
    void Ecrire(uint32_t ACours, const TypeCours& ACoursLu) {
        ComPtr<ITransactionBase> transaction;
        FDest->DebuterTransaction(false, transaction);
        try {
            FDest->XiCours()->ModifierArticleSansControle(ACours, ACoursLu);
        } catch (...) {
            transaction->Annuler();
            throw;
        }
        transaction->Valider();
    }

    TCustomFusionBasesTlx& FFusion;
    TBaseXiBrv* FDest;
    uint32_t FPlacesParSemaine;
    ComPtr<IServiceCours> FCours;
    ComPtr<IServiceSubstitut> FSubstituts;
    ComPtr<IServiceSubstitutDirect> FSubstitutsDirect;
    ComPtr<IServiceRelationCoursEtiquette> FEtiquettes;
};

} // namespace placement_cours_fusionnes

void PlacerCoursFusionnes(TCustomFusionBasesTlx& AFusion) {
    placement_cours_fusionnes::TPlaceurCoursFusionnes(AFusion).PlacerTout();
}
