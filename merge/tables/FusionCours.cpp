#include "merge/tables/FusionCours.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "data/valuetypes/OutilDuree.h"
#include "declarations/courses/ServicesPlacementCours.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "merge/CustomFusionBasesTlx.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/marks/TableBrv_ConseilDeClasse.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_LibelleCours.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Modalite.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_Site.h"

#include <algorithm>

namespace fusion_cours {
// The duration tool's options: round down, at least one place.
constexpr uint8_t ArrondiInferieurAuMoinsUnePlace = 1 | 8;

bool EstStatutAbsence(TypeStatutCours AStatut) {
    return AStatut == EnseignementRemplacement || AStatut == EnseignementAnnule ||
           AStatut == EnseignementPermanence;
}
bool EstPlace(TypeEtatCours AEtat) {
    return AEtat == Impose || AEtat == Pose;
}
// Within weeks 1 to 52, the merge's weeks are not the whole year.
bool PeriodePartielle(const TypeParametreTlxFusion& AParametre) {
    return AParametre.ContextesFusion.Contains(cfDansPeriode) && !(AParametre.DomaineFusion == CDomainePlein);
}
} // namespace fusion_cours

TIndexXi* TFusionCours::GetIndexParcours() {
    return FTableSrcT->IndexStatutParente;
}

void TFusionCours::PreparerFusion(ComPtr<IErreur>& AErreur) {
    TFusionTable::PreparerFusion(AErreur);
    if (AErreur) return;
    fusion_tlx::Fusion(FusionBases())->ParametreTlxFusion()->OffsetIdentifiantCours =
        FTableDestT->IdentifiantCoursMax();
}

void TFusionCours::FusionnerArticleType(uint32_t ANumeroSrc, const TypeCours& AArticle,
                                        ComPtr<IErreur>& AErreur) {
    namespace f = fusion_cours;
    AErreur = nullptr;
    auto* fusion = fusion_tlx::Fusion(FusionBases());
    TypeParametreTlxFusion& parametre = *fusion->ParametreTlxFusion();
    const TParametresGrille& grille = *fusion->BaseBrvDest()->ParametresGrille();
    const int64_t placesParJour = grille.PlacesParJour();
    const uint32_t sansPlace = grille.PlacesParSemaine();
    TypeCours c = AArticle;
    const bool absence = f::EstStatutAbsence(c.StatutCours);
    const bool normal = c.StatutCours == EnseignementNormal;
    const bool fils = c.Parente == CoursFils;
    const bool dansPeriode = parametre.ContextesFusion.Contains(cfDansPeriode);
    auto dureeDest = [&](uint32_t ADuree) {
        return std::max<int64_t>(1, std::min<int64_t>(fusion->DureeCorrespondante(ADuree), placesParJour));
    };

    if (absence && !parametre.AvecAbsences) return;

    // A child may not outlast its father: L is the father's length in the destination.
    int64_t limitePere = 0;
    if (normal && fils) {
        TypeCours pere;
        if (FTableSrcT->TryLireArticle(c.NumeroCoursPere, pere)) limitePere = dureeDest(pere.Duree);
    }

    TFusionBases* b = FusionBases();
    if (!b->TranslaterCle(ClassOf<TXiLibelleCours>(), c.NumeroLibelle, false) ||
        !b->TranslaterCle(ClassOf<TXiMatiere>(), c.NumeroMatiere, true) ||
        !b->TranslaterCle(ClassOf<TXiSite>(), c.NumeroSite, false) ||
        !b->TranslaterCle(ClassOf<TXiPonderation>(), c.NumeroPonderation, true))
        return;
    // Within a period the alternation is chosen again from the course's weeks (below).
    const bool alternanceRecalculee = normal && f::PeriodePartielle(parametre);
    if (!b->TranslaterCle(ClassOf<TXiAlternance>(), c.NumeroAlternance, true) && !alternanceRecalculee)
        return;
    if (!b->TranslaterCle(ClassOf<TXiModalite>(), c.NumeroModalite, true) ||
        !b->TranslaterCle(ClassOf<TXiCalendrier>(), c.NumeroCalendrier, false))
        return;

    if (c.StatutCours == ConseilDeClasse && ParametresFusion()->ModeEnCours() == MF_Fusion) {
        TXiConseilDeClasse* conseils = fusion->BaseBrvSrc()->XiConseilDeClasse();
        TypeConseilDeClasse conseil;
        if (const uint32_t n = conseils->ConseilDuCours(ANumeroSrc);
            n != 0 && conseils->TryLireArticle(n, conseil) &&
            !parametre.TableauSessionsConseils.Contains(conseil.NumeroSession))
            return;
    }

    c.IdentifiantCours += parametre.OffsetIdentifiantCours;

    if (normal || absence) {
        TypeInfosPositionCours position{sansPlace, c.Etat, c.Periode};
        c.DomaineCours.Vider();
        c.Duree = uint32_t(dureeDest(c.Duree));
        // A child's place is an offset in its father, converted as a duration.
        auto regleFils = [&] {
            c.Etat = APoser;
            const int64_t decalage = std::max<int32_t>(fusion->DureeCorrespondante(c.Place), 0);
            c.Place = uint32_t(decalage);
            if (limitePere < decalage + int64_t(c.Duree)) {
                if (limitePere <= decalage) return false;
                c.Duree = uint32_t(limitePere - decalage);
            }
            return true;
        };
        if (f::EstPlace(c.Etat)) {
            if (fils) {
                if (!regleFils()) return;
            } else {
                const uint32_t place = fusion->PlaceCorrespondante(c.Place, parametre.NbSequencesDebut);
                position.Place = place;
                if (place < sansPlace &&
                    int64_t(place % placesParJour) + int64_t(c.Duree) - 1 < placesParJour)
                    c.Etat = APoser;
                else if (absence)
                    return;
                else
                    c.Etat = EnEchec;
                if (c.Periode == SemaineA || c.Periode == SemaineB) c.Periode = SemaineQ;
                c.Place = sansPlace;
            }
        } else if (fils) {
            if (!regleFils()) return;
        } else {
            c.Place = sansPlace;
        }
        parametre.MappingInfosCours.SetValue(ANumeroSrc, position);
    }

    if (c.StatutCours == ConseilDeClasse && f::EstPlace(c.Etat)) ConvertirCoursConseil(ANumeroSrc, c);
    if (c.StatutCours != ConseilDeClasse) c.EstExtrait = true;

    if (dansPeriode && normal) {
        c.DomainePotentiel = c.DomainePotentiel * parametre.DomaineFusion;
        c.NumeroCalendrier = parametre.NumeroCalendrierFusion;
    }
    if (absence) {
        if (!fusion->ConvertirDomaineSurFusion(c.DomainePotentiel)) return;
    } else if (alternanceRecalculee) {
        c.NumeroAlternance = fusion->BaseBrvDest()->RequetesAlternance()->AlternanceDuCours(c);
    }

    c.NumeroCoursPere = 0;
    ComPtr<IServiceCoursBasNiveau> service;
    GetServiceCoursBasNiveau(fusion->BaseBrvDest()->ListeServices(), service);
    const uint32_t numero = service->DoCreerCours(c);
    CreerTranslationIdent(ANumeroSrc, numero);
}

void TFusionCours::ConvertirCoursConseil(uint32_t ANumeroSrc, TypeCours& ACours) {
    auto* fusion = fusion_tlx::Fusion(FusionBases());
    const TypeParametreTlxFusion& parametre = *fusion->ParametreTlxFusion();
    uint32_t place = TCustomFusionBasesTlx::cPlaceSessionHorsGrille;
    TypeConseilDeClasse conseil;
    TypeSessionConseil source;
    TBaseXiBrv* src = fusion->BaseBrvSrc();
    TBaseXiBrv* dest = fusion->BaseBrvDest();
    const uint32_t numeroConseil = src->XiConseilDeClasse()->ConseilDuCours(ANumeroSrc);
    if (numeroConseil != 0 && src->XiConseilDeClasse()->TryLireArticle(numeroConseil, conseil) &&
        src->XiSessionConseil()->TryLireArticle(conseil.NumeroSession, source)) {
        uint32_t numeroSession = conseil.NumeroSession;
        TypeSessionConseil cible;
        if (fusion->TranslaterCle(ClassOf<TXiSessionConseil>(), numeroSession, true) &&
            dest->XiSessionConseil()->TryLireArticle(numeroSession, cible)) {
            const bool fusionSimple = ParametresFusion()->ModeEnCours() == MF_Fusion;
            if (double(source.DateDebut) != 0 && source.DureeParJour != 0 &&
                (fusionSimple || !parametre.TableauSessionsConseils.Contains(conseil.NumeroSession)))
                place = fusion->PlaceCorrespondanteDansSessionConseil(
                    source.DureeParJour, source.PlacesParSequence, ACours.Place, source.DateDebut,
                    cible.PlacesParSequence, cible.DureeParJour);
            if (source.PlacesParSequence != 0 && cible.PlacesParSequence != 0) {
                const TypeDuree placeSrc =
                    src->ParametresGrille()->DureeSequence() / double(source.PlacesParSequence);
                const TypeDuree placeDest =
                    dest->ParametresGrille()->DureeSequence() / double(cible.PlacesParSequence);
                ACours.Duree = uint32_t(std::max(0, ExtensionDe<IOutilDuree>()->NombreDeFois(
                                                        placeSrc * double(ACours.Duree), placeDest,
                                                        fusion_cours::ArrondiInferieurAuMoinsUnePlace)));
            }
        }
    }
    if (place == TCustomFusionBasesTlx::cPlaceSessionHorsGrille) ACours.Etat = EnEchec;
    ACours.Place = place;
}
