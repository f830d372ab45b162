#include "merge/tables/FusionSessionConseil.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/valuetypes/OutilDuree.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "merge/CustomFusionBasesTlx.h"
#include "merge/tables/LibelleUniqueFusion.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"

#include <cstdlib>

TCustomFusionBasesTlx* TFusionSessionConseil::FusionTlx() const {
    return fusion_tlx::Fusion(FusionBases());
}

uint32_t TFusionSessionConseil::PlacesParSequenceDest(uint32_t ALongueurSrc, uint32_t ALongueurDest,
                                                      uint32_t APlacesGrilleDest, uint32_t AP,
                                                      bool& AModifie) {
    const uint32_t m = ALongueurSrc / AP; // a council place's length in the source
    // Council places of 4 and grid places of 6 (or the reverse) would not share their bounds.
    auto exclu = [APlacesGrilleDest](uint32_t c) {
        return (c == 4 && APlacesGrilleDest == 6) || (c == 6 && APlacesGrilleDest == 4);
    };
    uint32_t p = AP;
    if (ALongueurDest % AP != 0 || ALongueurDest / AP != m || exclu(AP)) {
        p = 0;
        int64_t meilleur = 0;
        for (uint32_t c : {6u, 4u, 2u, 1u}) {
            if (ALongueurDest % c != 0 || exclu(c)) continue;
            const int64_t ecart = std::llabs(int64_t(m) - int64_t(ALongueurDest / c));
            if (p == 0 || ecart < meilleur) {
                p = c;
                meilleur = ecart;
            }
        }
        if (p == 0) p = 1;
    }
    AModifie = ALongueurDest / p != m;
    return p;
}

void TFusionSessionConseil::AjusterDates(TypeSessionConseil& ASession) const {
    TBaseXiBrv* dest = FusionTlx()->BaseBrvDest();
    const TParametresAnnee* annee = dest->ParametresAnnee();
    const TParametresGrille* grille = dest->ParametresGrille();
    if (ASession.DateDebut < annee->PremiereDate()) ASession.DateDebut = annee->PremiereDate();
    if (ASession.DateFin > annee->DerniereDate()) ASession.DateFin = annee->DerniereDate();
    while (!grille->EstJourOuvre(ASession.DateDebut) && ASession.DateDebut <= ASession.DateFin)
        ASession.DateDebut = ASession.DateDebut + 1.0;
    while (!grille->EstJourOuvre(ASession.DateFin) && ASession.DateFin >= ASession.DateDebut)
        ASession.DateFin = ASession.DateFin - 1.0;
    if (ASession.DateDebut > ASession.DateFin) {
        ASession.JoursDansSession = 0;
        ASession.PlacesDansSession = 0;
    } else {
        ASession.JoursDansSession =
            uint32_t(grille->NombreJoursOuvresEntre(ASession.DateDebut, ASession.DateFin));
        ASession.PlacesDansSession = ASession.JoursDansSession * ASession.DureeParJour;
    }
}

void TFusionSessionConseil::FusionnerArticleType(uint32_t ANumeroSrc, const TypeSessionConseil& AArticle,
                                                 ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TCustomFusionBasesTlx* fusion = FusionTlx();
    TypeSessionConseil s = AArticle;
    if (!fusion->TranslaterCle(ClassOf<TXiPeriodeNotation>(), s.NumeroPeriodeNotation, true)) return;
    TypeParametreTlxFusion* p = fusion->ParametreTlxFusion();
    const TypeModeFusion mode = ParametresFusion()->ModeEnCours();
    if (mode == MF_Fusion && p && !p->TableauSessionsConseils.Contains(ANumeroSrc)) return;
    if (s.PlacesParSequence == 0) return;

    const TParametresGrille* grilleSrc = fusion->BaseBrvSrc()->ParametresGrille();
    const TParametresGrille* grilleDest = fusion->BaseBrvDest()->ParametresGrille();
    const uint32_t ls = uint32_t(DureeFoisEntierArrondi(grilleSrc->DureeSequence(), 1440));
    const uint32_t ld = uint32_t(DureeFoisEntierArrondi(grilleDest->DureeSequence(), 1440));
    bool modifie = false;
    const uint32_t ancienP = s.PlacesParSequence;
    const uint32_t nouveauP =
        PlacesParSequenceDest(ls, ld, grilleDest->PlacesParSequence(), ancienP, modifie);

    if (s.DureeParDefaut != 0)
        s.DureeParDefaut = uint32_t(fusion_tlx::OutilDuree().NombreDUnites(int32_t(s.DureeParDefaut),
                                                         grilleSrc->DureeSequence() / double(ancienP), 9,
                                                         grilleDest->DureeSequence() / double(nouveauP)));
    s.PlacesParSequence = nouveauP;

    if (s.PlaceRelativeATlx != 0 && grilleSrc->PlacesParSequence() != 0 &&
        grilleDest->PlacesParSequence() != 0) {
        const TypeDuree duree =
            grilleSrc->DureeSequence() / double(grilleSrc->PlacesParSequence()) * double(s.PlaceRelativeATlx);
        const int64_t place =
            int64_t(fusion_tlx::OutilDuree().DiviserDuree(duree, grilleDest->DureeSequence() /
                                                   double(grilleDest->PlacesParSequence()))) +
            int64_t(grilleDest->PlacesParSequence()) * (p ? p->NbSequencesDebut : 0);
        if (place < 0) {
            s.PlaceRelativeATlx = 0;
            modifie = true;
        } else {
            s.PlaceRelativeATlx = uint32_t(place);
        }
    }

    AjusterDates(s);
    TLibelleUniqueFusion::Rendre(FTableDestT->IndexLibelle, s);
    uint32_t dest = 0;
    ComPtr<IErreur> ignoree;
    CreerArticleDest(ANumeroSrc, s, ignoree, dest);
    if (dest != 0 && mode == MF_Conversion && modifie && p) p->TableauSessionsConseils.Add(ANumeroSrc);
}
