#include "engine/constraints/ContraintesRepartition.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Calculateur.h"
#include "engine/constraints/ContexteContraintesCours.h"
#include "engine/constraints/JeuContraintesCours.h"
#include "engine/constraints/OutilsContraintes.h"
#include "engine/grid/ValeursPlaces.h"
#include "engine/meetings/ParcoursBaseXi.h"
#include "engine/meetings/SauvegardeCourant.h"
#include "engine/occupation/WinTauxOccupation.h"
#include "queries/cours/RequetesCoursDeRessource.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationPartiesDeClasse.h"

#include <algorithm>

TLX_CLASS_IMPL(TContrainteRepartitionSemaine)
TLX_CLASS_IMPL(TContrainteRegroupementCoursDePartie)
TLX_CLASS_IMPL(TContrainteRepartitionQuinzaineMemeMatiere)

using outils_contraintes::PourChaqueSemaine;

namespace {

bool CoursPlaceOuImpose(const TypeCours& ACours) {
    return ACours.Etat == Impose || ACours.Etat == Pose;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TContrainteRepartitionSemaine

bool TContrainteRepartitionSemaine::Applicable(const TypeDomaine& ADomaine) const {
    const TContexteContraintesCours* contexte = ContexteCours();
    return TContrainteCours::Applicable(ADomaine) && contexte &&
           contexte->OptionsEvaluation.Contains(oeAvecMeilleurePlace);
}

void TContrainteRepartitionSemaine::TraiterCoursCourant() {
    TXiCours* cours = FBaseXiBrv->XiCours();
    const uint32_t numero = cours->GestionCourant()->NumeroArticleCourant();
    const TypeCours c = cours->Courant().Contenu;
    const bool retirerCours = CoursPlaceOuImpose(c);
    TXiOccupationRessource* occupations = nullptr;
    auto ressource = [&](TBaseXiBrv*, void* AR) {
        const auto* r = static_cast<const TypeRessourceParcourue*>(AR);
        if (r->Genre != Classe && r->Genre != PartieDivision) return false;
        // The row brought up to date (the answer only tells whether it needed it); the table
        // exists from then on.
        AccederOccupation(r->Genre, r->Numero);
        if (!occupations) occupations = TableOccupations();
        if (!occupations || !occupations->Chercher(r->Genre, r->Numero)) return false;
        const std::array<uint32_t, 52>& placee = occupations->Courant().DureePlacee;
        // The load of each week without the course itself.
        std::array<int32_t, 52> charge{};
        int32_t maximum = 0;
        PourChaqueSemaine(FDomaine, [&](uint32_t w) {
            int32_t l = int32_t(placee[w - 1]);
            if (retirerCours && c.DomaineCours.Contient(w)) l = std::max(0, l - int32_t(c.Duree));
            charge[w - 1] = l;
            maximum = std::max(maximum, l);
        });
        PourChaqueSemaine(FDomaine, [&](uint32_t w) { FSommeDeltaDureesPlacees[w - 1] += maximum - charge[w - 1]; });
        return false;
    };
    ParcourirRessourcesDuCours(FBaseXiBrv, numero, ressource, nullptr, {}, FDomaine);
}

void TContrainteRepartitionSemaine::CalculerEcarts(const TypeDomaine& ADomaine) {
    const TContexteContraintesCours& contexte = *ContexteCours();
    const uint32_t numero = contexte.CoursAEvaluer.Numero;
    // The gaps depend on the course and the weeks alone: the course's other resources, under
    // the same application, reuse them.
    if (contexte.ApplicationDuCours != 0 && contexte.ApplicationDuCours == FApplicationCalculee &&
        numero == FCoursCalcule && ADomaine == FDomaine)
        return;
    FApplicationCalculee = 0;
    FSommeDeltaDureesPlacees.fill(0);
    FDomaine = ADomaine;

    TXiCours* cours = FBaseXiBrv->XiCours();
    TSauvegardeCourant sc(cours);
    if (contexte.CoursAEvaluerPlus.Parente == CoursPere) {
        auto fils = [&](TBaseXiBrv*, void*) {
            TraiterCoursCourant();
            return false;
        };
        ParcourirCoursLies(FBaseXiBrv, numero, fils, nullptr);
    } else if (cours->GestionCourant()->Acceder(numero)) {
        TraiterCoursCourant();
    }
    FApplicationCalculee = contexte.ApplicationDuCours;
    FCoursCalcule = numero;
}

void TContrainteRepartitionSemaine::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
    if (ADomaine.Semaines() == 0) return;
    CalculerEcarts(ADomaine);

    int32_t minimum = INT32_MAX;
    PourChaqueSemaine(ADomaine, [&](uint32_t w) { minimum = std::min(minimum, FSommeDeltaDureesPlacees[w - 1]); });
    const TypeInfoGrilleCalcul& info = ContexteCours()->InfoBase;
    if (info.PlacesParSequence == 0) return;
    // Per week its bonus, added to every place of the week.
    std::array<int32_t, 52> bonus{};
    PourChaqueSemaine(ADomaine, [&](uint32_t w) {
        const int32_t ecart = std::min(FSommeDeltaDureesPlacees[w - 1] - minimum, int32_t(info.PlacesParJour));
        bonus[w - 1] = ecart * 2 / int32_t(info.PlacesParSequence);
    });
    AValeursPlaces.IncrementerToutesPlaces(ADomaine, bonus, info.PlacesParSemaine);
}

// ---------------------------------------------------------------------------------------------
// TContrainteRegroupementCoursDePartie

bool TContrainteRegroupementCoursDePartie::Applicable(const TypeDomaine& ADomaine) const {
    const TContexteContraintesCours* contexte = ContexteCours();
    return TContrainteCours::Applicable(ADomaine) && contexte &&
           !contexte->OptionsEvaluation.Contains(oeAvecPlaceUnique) &&
           contexte->OptionsEvaluation.Contains(oeAvecMeilleurePlace) &&
           contexte->RessourceAEvaluer.Genre == PartieDivision;
}

void TContrainteRegroupementCoursDePartie::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
    const TContexteContraintesCours& contexte = *ContexteCours();
    FNumeroPartieCourante = contexte.RessourceAEvaluer.Numero;
    TXiPartieDeClasse* parties = FBaseXiBrv->XiPartieDeClasse();
    TSauvegardeCourant sp(parties);
    TypePartieDeClasse partie;
    if (!parties->TryLireArticle(FNumeroPartieCourante, partie)) return;

    struct TFin {
        TContrainteRegroupementCoursDePartie* C;
        ~TFin() {
            C->FListePartiesNonLiees.Clear();
            C->FValeursPlaces = nullptr;
        }
    } fin{this};
    TXiRelationPartiesDeClasse* liens = FBaseXiBrv->XiRelationPartiesDeClasse();
    auto autre = [&](TBaseXiBrv*, void*) {
        const uint32_t n = parties->GestionCourant()->NumeroArticleCourant();
        if (n != FNumeroPartieCourante && !liens->ExisteRelation(FNumeroPartieCourante, n))
            FListePartiesNonLiees.Add(n);
        return false;
    };
    ParcourirPartiesDeLaClasse(FBaseXiBrv, partie.NumeroClasse, autre, nullptr);

    FDomaine = ADomaine;
    FValeursPlaces = &AValeursPlaces;
    const int32_t increment = FBaseXiBrv->ParametresCalculateur()->Valeurs().OptionsCalcul[Regroupement] / 2;
    const auto* jeu = static_cast<const TJeuDeContraintesCours*>(Jeu());
    TXiCours* cours = FBaseXiBrv->XiCours();
    TXiRelationCoursRessource* relations = FBaseXiBrv->XiRelationCoursRessource();
    const uint32_t evalue = contexte.CoursAEvaluer.Numero;
    const uint32_t places = contexte.InfoBase.PlacesParSemaine;
    auto coursDeLaPartie = [&](TBaseXiBrv*, void*) {
        const uint32_t n = cours->GestionCourant()->NumeroArticleCourant();
        const TypeCours& c = cours->Courant().Contenu;
        if (n == evalue || !CoursPlaceOuImpose(c) || (jeu && jeu->EstCoursPereHeterogene(n))) return false;
        const TypeDomaine d = c.DomaineCours * relations->Courant().Contenu.DomaineRelation * FDomaine;
        if (d.EstVide()) return false;
        const uint32_t debut = cours->PlaceEffective(c);
        for (uint32_t x = debut; x < debut + c.Duree && x < places; ++x)
            FValeursPlaces->IncrementerPlace(d, x, increment, DiagAucun, DiagnoPourRessource);
        return false;
    };
    for (int32_t i = 0; i < FListePartiesNonLiees.Count(); ++i)
        ParcourirCoursDeRessource(FBaseXiBrv, PartieDivision, FListePartiesNonLiees.GetVal(i), EnseignementNormal,
                                  coursDeLaPartie, nullptr, {}, ADomaine);
}

// ---------------------------------------------------------------------------------------------
// TContrainteRepartitionQuinzaineMemeMatiere

bool TContrainteRepartitionQuinzaineMemeMatiere::Applicable(const TypeDomaine& ADomaine) const {
    const TContexteContraintesCours* contexte = ContexteCours();
    if (!TContrainteIndirecteCours::Applicable(ADomaine) || !contexte) return false;
    const TypeRessourceContexte& r = contexte->RessourceAEvaluer;
    return FBaseXiBrv->ParametresCalculateur()->Valeurs().OptionsCalculQuinzaines.Contains(
               oqRepartirQuinzaineMemeMatiere) &&
           !contexte->OptionsEvaluation.Contains(oeAvecPermutations) &&
           contexte->CoursAEvaluerPlus.Frequence != SemaineAB && (r.Genre == Classe || r.Genre == PartieDivision);
}

void TContrainteRepartitionQuinzaineMemeMatiere::Initialiser(TValeursPlaces& AValeursPlaces,
                                                             const TypeDomaine& ADomaine) {
    TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
    FNbCoursQMemeSemaine.fill(0);
}

void TContrainteRepartitionQuinzaineMemeMatiere::Appliquer(TValeursPlaces& AValeursPlaces,
                                                           const TypeDomaine& ADomaine) {
    TContrainte::Appliquer(AValeursPlaces, ADomaine);
    TXiCours* cours = FBaseXiBrv->XiCours();
    const uint32_t n = cours->GestionCourant()->NumeroArticleCourant();
    const TypeCours& c = cours->Courant().Contenu;
    if (c.Periode == SemaineAB || !CoursPlaceOuImpose(c)) return;
    const TContexteContraintesCours& contexte = *ContexteCours();
    FMatieres.clear();
    FBaseXiBrv->RequetesCoursDeRessource()->MatieresDuCours(n, contexte.RessourceAEvaluer.Genre,
                                                           contexte.RessourceAEvaluer.Numero, true, CDomainePlein,
                                                           FMatieres);
    // A subject named by several links of the cousin counts once.
    std::sort(FMatieres.begin(), FMatieres.end());
    FMatieres.erase(std::unique(FMatieres.begin(), FMatieres.end()), FMatieres.end());
    const TypeDomaine semaines = c.DomaineCours * ADomaine;
    const int32_t duree = int32_t(c.Duree);
    for (uint32_t m : FMatieres) {
        if (m == 0 || !contexte.NumerosMatieresAEvaluer.Contains(m)) continue;
        PourChaqueSemaine(semaines, [&](uint32_t w) { FNbCoursQMemeSemaine[w - 1] += duree; });
    }
}

void TContrainteRepartitionQuinzaineMemeMatiere::Finaliser(TValeursPlaces& AValeursPlaces,
                                                           const TypeDomaine& ADomaine) {
    const TContexteContraintesCours& contexte = *ContexteCours();
    const TypeDomainesFrequences& frequences = FBaseXiBrv->ParametresAnnee()->DomainesFrequences();
    const TypeDomaine w1 = ADomaine * frequences[QZ1];
    const TypeDomaine w2 = ADomaine * frequences[QZ2];
    auto maximum = [&](const TypeDomaine& W) {
        int32_t m = 0;
        PourChaqueSemaine(W, [&](uint32_t w) { m = std::max(m, FNbCoursQMemeSemaine[w - 1]); });
        return m;
    };
    const int32_t m1 = maximum(w1), m2 = maximum(w2);
    if (m1 != m2) {
        // The fortnight that carries more is barred to a course of the other.
        const int32_t k = m1 < m2 ? 1 : 0;
        const TypeDomaine& barrees = k == 1 ? w2 : w1;
        if (k != int32_t(contexte.CoursAEvaluerPlus.Frequence) && !barrees.EstVide()) {
            if (contexte.OptionsEvaluation.Contains(oeAvecPlaceUnique))
                AValeursPlaces.InterdireSurPlace(barrees, contexte.CoursAEvaluer.PlaceUnique,
                                                 contexte.CoursAEvaluer.Duree, nullptr, DiagRepartitionQuinzaine,
                                                 DiagnoPourCours, {});
            else
                AValeursPlaces.Interdire(barrees, 0, contexte.InfoBase.PlacesParSemaineMoins1, 0, nullptr, {},
                                         DiagRepartitionQuinzaine, DiagnoPourCours, true, {}, 0, 0);
        }
    }
    TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
}
