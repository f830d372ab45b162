#include "engine/constraints/ContraintesSuccessions.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "engine/constraints/ContexteContraintesCours.h"
#include "engine/constraints/ContraintesMatieres.h"
#include "engine/grid/ValeursPlaces.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_ContrainteMatiereClasse.h"
#include "tables/timetable/TableBrv_Cours.h"

#include <algorithm>
#include <bit>

TLX_CLASS_IMPL(TContrainteTransitoireGlobale)
TLX_CLASS_IMPL(TContrainteSuccessionMatieres)
TLX_CLASS_IMPL(TContrainteSuccessionImposee)
TLX_CLASS_IMPL(TContrainteOrdreHebdo)

namespace {

constexpr uint32_t CSansPauseSuccession = 0xFFFFFFFF;

std::span<const TypeDomaine> GenantsDuCousin(const TContexteContraintesCours& AContexte) {
    const TTableauDomaine* genants = AContexte.Genants();
    return genants ? std::span<const TypeDomaine>(genants->Donnees(), genants->Count()) : std::span<const TypeDomaine>();
}

template <class F>
void PourChaqueSemaineDe(const TypeDomaine& ADomaine, F&& AFaire) {
    for (uint64_t b = ADomaine.Semaines(); b; b &= b - 1) {
        const uint32_t w = uint32_t(std::countr_zero(b));
        if (w >= 1 && w <= 52) AFaire(w);
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TContrainteTransitoireGlobale

TContrainteCoupleMatieres& TContrainteTransitoireGlobale::Paire() const {
    return *static_cast<TContrainteCoupleMatieres*>(ContrainteMere());
}

void TContrainteTransitoireGlobale::PlagerViolationGlobale(TypeIncompatibiliteMatiereClasse AGenre) {
    const uint32_t places = ContexteCours()->InfoBase.PlacesParSemaine;
    PlagerViolation(0, places ? places - 1 : 0, pvTransitoire, CSansPauseSuccession, CSansPauseSuccession);
    FViolable->PreViolation.FIdentite.FNumeroContrainteMatiere = Paire().NumeroContrainte()[AGenre];
}

// ---------------------------------------------------------------------------------------------
// TContrainteSuccessionMatieres

TContrainteCoupleMatieres& TContrainteSuccessionMatieres::Paire() const {
    return *static_cast<TContrainteCoupleMatieres*>(ContrainteMere());
}

void TContrainteSuccessionMatieres::PlagerViolation(uint32_t ADebutComplicite, uint32_t AFinComplicite,
                                                    TypePlageViolation APlage, uint32_t AFinMatin,
                                                    uint32_t ADebutSoir) {
    TContrainteIndirecteCours::PlagerViolation(ADebutComplicite, AFinComplicite, APlage, AFinMatin, ADebutSoir);
    FViolable->PreViolation.FIdentite.FNumeroContrainteMatiere = Paire().NumeroContrainte()[SuccessionInterdite];
}

void TContrainteSuccessionMatieres::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    TContrainteIndirecteCours::Appliquer(AValeursPlaces, ADomaine);
    const TContexteContraintesCours& contexte = *ContexteCours();
    const TContrainteCoupleMatieres& paire = Paire();
    TXiCours* cours = FBaseXiBrv->XiCours();
    const TypeCours& cousin = cours->Courant().Contenu;
    if (!contexte.JourDeLaPlaceEstAEvaluer(cours->PlaceEffective(cousin))) return;
    const bool m1 = paire.CousinPorteMatiere1(), m2 = paire.CousinPorteMatiere2();
    if (!m1 && !m2) return;
    const uint32_t parJour = contexte.InfoBase.PlacesParJour, parSequence = contexte.InfoBase.PlacesParSequence;
    if (parJour == 0) return;
    const uint32_t p = contexte.PlaceVraieCousin(cousin);
    const uint32_t s = p % parJour, a = p - s, e = s + cousin.Duree;
    PlagerViolation(a, a + parJour - 1, pvJournee, CSansPauseSuccession, CSansPauseSuccession);
    const std::span<const TypeDomaine> genants = GenantsDuCousin(contexte);
    const uint32_t numeroCousin = cours->GestionCourant()->NumeroArticleCourant();
    const uint32_t pere = cousin.NumeroCoursPere;
    const std::span<const uint32_t> contributeurs(&pere, 1);
    const uint32_t duree = contexte.CoursAEvaluer.Duree, mat1 = paire.Matiere1(), mat2 = paire.Matiere2();
    const TypeDomaine d = paire.DomaineApplicable(ADomaine);
    TypePreViolation& violation = FViolable->PreViolation;

    if (!paire.Mere()->CoursPereHeterogene()) {
        TypeDomaine w2, w1;
        PourChaqueSemaineDe(d, [&](uint32_t w) {
            const TypePresenceMatieres& entree = paire.PresenceSemaine(w);
            if (m1 && entree.Matiere2) w2.AjouterSemaine(w);
            if (m2 && entree.Matiere1) w1.AjouterSemaine(w);
        });
        // The course after the cousin, within a sequence and the day.
        if (!w2.EstVide() && e + 1 <= parJour) {
            violation.FCoursMaitre = numeroCousin;
            violation.FCoursEsclave = contexte.CoursAEvaluer.Numero;
            AValeursPlaces.Interdire(w2, a + e, a + std::min(e + parSequence - 1, parJour - 1), duree, nullptr, genants,
                                     DiagSuccessionMatiere, DiagnoPourRessource, true, contributeurs, mat1, mat2);
        }
        // The course before it.
        if (!w1.EstVide() && s > 0) {
            violation.FCoursMaitre = contexte.CoursAEvaluer.Numero;
            violation.FCoursEsclave = numeroCousin;
            AValeursPlaces.Interdire(w1, a + (s > parSequence ? s - parSequence : 0), a + s - 1, duree, nullptr,
                                     genants, DiagSuccessionMatiere, DiagnoPourRessource, true, contributeurs, mat1,
                                     mat2);
        }
        return;
    }

    // A father: place by place, the start that puts that place of the course next to the cousin.
    const bool surdiagnostic = AValeursPlaces.AvecSurdiagnostic();
    auto interdire = [&](uint32_t w, uint32_t t, uint32_t j, uint32_t AMaitre, uint32_t AEsclave) {
        if (t < j || t >= parJour) return;
        const uint32_t depart = t - j;
        if (!surdiagnostic && depart < genants.size() && genants[depart].Contient(w)) return;
        violation.FCoursMaitre = AMaitre;
        violation.FCoursEsclave = AEsclave;
        AValeursPlaces.InterdirePlace(w, a + depart, DiagSuccessionMatiere, DiagnoPourRessource, true, contributeurs,
                                      mat1, mat2);
    };
    PourChaqueSemaineDe(d, [&](uint32_t w) {
        const std::span<const TypePresenceMatieres> entrees = paire.Presences(w);
        for (uint32_t j = 0; j < duree && j < entrees.size(); ++j) {
            const TypePresenceMatieres& entree = entrees[j];
            for (uint32_t i = 0; i < parSequence; ++i) {
                if (m1 && entree.Matiere2) interdire(w, e + i, j, numeroCousin, entree.Cours);
                if (m2 && entree.Matiere1 && i < s) interdire(w, s - 1 - i, j, entree.Cours, numeroCousin);
            }
        }
    });
}

// ---------------------------------------------------------------------------------------------
// TContrainteSuccessionImposee

bool TContrainteSuccessionImposee::PlageLibre(uint32_t AJour, TypePlageJour APlage) const {
    const TypeDemiJoursLibres& libres = FBaseXiBrv->ParametresGrille()->JoursLibres();
    if (AJour >= 7) return false;
    switch (APlage) {
    case cMatin: return libres[Matin][AJour];
    case cSoir: return libres[ApresMidi][AJour];
    default: return libres[Matin][AJour] && libres[ApresMidi][AJour];
    }
}

size_t TContrainteSuccessionImposee::PlagesConnexes(uint32_t AJour, TypePlageJour APlage, bool AAvant,
                                                    TypePlagesConnexes& AResultat) const {
    const uint32_t jours = ContexteCours()->InfoBase.JoursParSemaine;
    if (jours == 0) return 0;
    uint32_t jour = AJour;
    TypePlageJour plage = APlage;
    bool saut = false;
    size_t n = 0;
    while (n < AResultat.size()) {
        // The adjacent range; crossing the end of the week sets the jump.
        if (!AAvant) {
            if (plage == cMatin)
                plage = cSoir;
            else {
                if (plage == cSoir) plage = cMatin;
                if (++jour == jours) jour = 0, saut = true;
            }
        } else {
            if (plage == cSoir)
                plage = cMatin;
            else {
                if (plage == cMatin) plage = cSoir;
                if (jour == 0)
                    jour = jours - 1, saut = true;
                else
                    --jour;
            }
        }
        AResultat[n++] = {jour, plage, saut};
        if ((jour == AJour && plage == APlage) || !PlageLibre(jour, plage)) break;
    }
    return n;
}

void TContrainteSuccessionImposee::Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    TContrainteTransitoireGlobale::Initialiser(AValeursPlaces, ADomaine);
    const TArticle<TypeContrainteMatiereClasse>* ligne =
        FBaseXiBrv->XiContrainteMatiereClasse()->GetArticle(Paire().NumeroContrainte()[SuccessionImposee], 0);
    FParJoursEntiers = !ligne || ligne->Contenu().GenreSuccessionImposee != gsiDemiJournee;
    FDomaineRempli = {};
    FDomaineAvecCousins = TypeDomaine();
}

void TContrainteSuccessionImposee::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    TContrainteTransitoireGlobale::Appliquer(AValeursPlaces, ADomaine);
    const TContrainteCoupleMatieres& paire = Paire();
    if (!paire.CousinPorteMatiere1() && !paire.CousinPorteMatiere2()) return;
    const TContexteContraintesCours& contexte = *ContexteCours();
    const uint32_t parJour = contexte.InfoBase.PlacesParJour;
    if (parJour == 0) return;
    const TypeCours& cousin = FBaseXiBrv->XiCours()->Courant().Contenu;
    const uint32_t p = contexte.PlaceVraieCousin(cousin);
    const uint32_t jour = p / parJour, s = p % parJour, e = s + (cousin.Duree ? cousin.Duree : 1) - 1;
    if (jour >= 7) return;
    const TypeDomaine d = paire.DomaineApplicable(ADomaine) * cousin.DomaineCours;
    const TypeDemiPension& dp = FBaseXiBrv->ParametresGrille()->DemiPension();
    auto remplir = [&](TypePlageJour APlage) {
        FDomaineRempli[jour][APlage][false].AjouterDomaine(d);
        if (cousin.Periode == SemaineAB) FDomaineRempli[jour][APlage][true].AjouterDomaine(d);
    };
    if (FParJoursEntiers)
        remplir(cJournee);
    else {
        const bool matin = s < dp.FDebutDemiPension, soir = e >= dp.FFinDemiPension;
        if (matin || !soir) remplir(cMatin);
        if (soir || !matin) remplir(cSoir);
    }
    FDomaineAvecCousins.AjouterDomaine(d);
}

void TContrainteSuccessionImposee::Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    PlagerViolationGlobale(SuccessionImposee);
    const TContexteContraintesCours& contexte = *ContexteCours();
    const TContrainteCoupleMatieres& paire = Paire();
    const uint32_t parJour = contexte.InfoBase.PlacesParJour;
    const uint32_t jours = std::min<uint32_t>(contexte.InfoBase.JoursParSemaine, 7);
    const uint32_t duree = contexte.CoursAEvaluer.Duree;
    const TMasqueCours* masque = contexte.CoursAEvaluerPlus.Masque;
    const TypeDemiPension& dp = FBaseXiBrv->ParametresGrille()->DemiPension();
    const uint32_t h = dp.FDebutDemiPension, k = dp.FFinDemiPension;
    const uint32_t mat1 = paire.Matiere1(), mat2 = paire.Matiere2();

    // Marks per day, range and week: 1 after a filled range, 2 before one, 4 filled.
    uint8_t marques[7][3][52] = {};
    TypePlagesConnexes connexes;
    auto marquer = [&](const TypeDomaine& AD, uint32_t AJour, TypePlageJour APlage, uint8_t AMarque) {
        PourChaqueSemaineDe(AD, [&](uint32_t w) { marques[AJour][APlage][w - 1] |= AMarque; });
    };
    for (uint32_t j = 0; j < jours; ++j)
        for (const TypePlageJour p : {cMatin, cSoir, cJournee}) {
            if ((p == cJournee) != FParJoursEntiers) continue;
            for (const bool avant : {false, true}) {
                const size_t n = PlagesConnexes(j, p, avant, connexes);
                for (size_t i = 0; i < n; ++i)
                    marquer(FDomaineRempli[j][p][connexes[i].SautSemaineConnexe], connexes[i].JourConnexe,
                            connexes[i].PlageConnexe, avant ? 2 : 1);
            }
            marquer(FDomaineRempli[j][p][false], j, p, 4);
        }

    PourChaqueSemaineDe(FDomaineAvecCousins, [&](uint32_t w) {
        bool sandwich = false;
        for (uint32_t j = 0; j < jours && !sandwich; ++j)
            for (uint32_t p = 0; p < 3; ++p) sandwich = sandwich || marques[j][p][w - 1] == 3;
        auto refusee = [&](uint32_t AJour, TypePlageJour APlage) {
            const uint8_t m = marques[AJour][APlage][w - 1];
            return sandwich ? m != 3 : m == 0;
        };
        // The span of the pair's places in the course.
        uint32_t f = 0, l = duree ? duree - 1 : 0;
        if (paire.Mere()->CoursPereHeterogene()) {
            f = 0xFFFFFFFF;
            l = 0;
            const std::span<const TypePresenceMatieres> entrees = paire.Presences(w);
            for (uint32_t j = 0; j < duree && j < entrees.size(); ++j)
                if (entrees[j].Matiere1 || entrees[j].Matiere2) {
                    f = std::min(f, j);
                    l = j;
                }
        }
        auto interdire = [&](uint32_t ADebut, uint32_t AFin, TypeDiagnostic ADiagnostic) {
            AValeursPlaces.Interdire(w, ADebut, AFin, duree, masque, {}, ADiagnostic, DiagnoPourRessource, true, {},
                                     mat1, mat2);
        };
        for (uint32_t j = 0; j < jours; ++j) {
            const uint32_t a = j * parJour, fin = a + parJour - 1;
            if (FParJoursEntiers) {
                if (refusee(j, cJournee)) interdire(a, fin, DiagEnchainementImposeJournee);
                continue;
            }
            const bool matin = refusee(j, cMatin), soir = refusee(j, cSoir);
            if (matin && soir) {
                interdire(a, fin, DiagEnchainementImposeDemiJournee);
                continue;
            }
            const int64_t dureeS = duree, fS = f, lS = l, hS = h, kS = k;
            auto plage = [&](int64_t ADebut, int64_t AFin) {
                if (ADebut < 0 || AFin < ADebut || AFin > int64_t(fin)) return;
                interdire(uint32_t(ADebut), uint32_t(AFin), DiagEnchainementImposeDemiJournee);
            };
            if (k != h) {
                if (matin && fS < hS) plage(a, a + hS - fS - 1);
                if (soir && lS < kS + dureeS) plage(a + kS + dureeS - lS - 1, fin);
            } else {
                if (matin && lS < kS) plage(a, a + kS - lS - 1);
                if (soir && dureeS - fS < hS) plage(a + hS + dureeS - fS - 1, fin);
            }
        }
    });
    TContrainteTransitoireGlobale::Finaliser(AValeursPlaces, ADomaine);
}

// ---------------------------------------------------------------------------------------------
// TContrainteOrdreHebdo

uint32_t TContrainteOrdreHebdo::DureeDuCours(uint32_t ANumero) const {
    const TArticle<TypeCours>* c = FBaseXiBrv->XiCours()->GetArticle(ANumero, 0);
    return c ? c->Contenu().Duree : 0;
}

void TContrainteOrdreHebdo::Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    TContrainteTransitoireGlobale::Initialiser(AValeursPlaces, ADomaine);
    FPlaceAvecBloqueur.fill(CAucunePlace);
    FPremierBloqueur.fill(0);
    FNbBloqueurs.fill(0);
    FPlaceAvecBloquable.fill(CAucunePlace);
    FPremierBloquable.fill(0);
}

void TContrainteOrdreHebdo::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    TContrainteTransitoireGlobale::Appliquer(AValeursPlaces, ADomaine);
    const TContrainteCoupleMatieres& paire = Paire();
    const bool m1 = paire.CousinPorteMatiere1(), m2 = paire.CousinPorteMatiere2();
    if (!m1 && !m2) return;
    TXiCours* cours = FBaseXiBrv->XiCours();
    const uint32_t g = cours->PlaceEffective(cours->Courant().Contenu);
    const uint32_t cousin = cours->GestionCourant()->NumeroArticleCourant();
    PourChaqueSemaineDe(paire.DomaineApplicable(ADomaine), [&](uint32_t w) {
        const size_t i = w - 1;
        if (m1) {
            ++FNbBloqueurs[i];
            if (g < FPlaceAvecBloqueur[i]) FPlaceAvecBloqueur[i] = g, FPremierBloqueur[i] = cousin;
        } else if (g < FPlaceAvecBloquable[i]) {
            FPlaceAvecBloquable[i] = g;
            FPremierBloquable[i] = cousin;
        }
    });
}

void TContrainteOrdreHebdo::Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    const TContexteContraintesCours& contexte = *ContexteCours();
    const TContrainteCoupleMatieres& paire = Paire();
    const uint32_t duree = contexte.CoursAEvaluer.Duree, places = contexte.InfoBase.PlacesParSemaine;
    const uint32_t n = paire.Mere()->CoursPereHeterogene() ? duree : 1;
    const uint32_t mat1 = paire.Matiere1(), mat2 = paire.Matiere2();
    PourChaqueSemaineDe(ADomaine, [&](uint32_t w) {
        const size_t i = w - 1;
        const std::span<const TypePresenceMatieres> entrees = paire.Presences(w);
        // The course carrying subject 2 goes after the first blocker.
        if (FPlaceAvecBloqueur[i] != CAucunePlace)
            for (uint32_t j = 0; j < n && j < entrees.size(); ++j) {
                if (!entrees[j].Matiere2) continue;
                const int64_t a = FNbBloqueurs[i] == 1 ? int64_t(duree) : 1 - int64_t(DureeDuCours(FPremierBloqueur[i]));
                const int64_t x = int64_t(FPlaceAvecBloqueur[i]) - a - j;
                if (x < 0) continue;
                PlagerViolationGlobale(OrdreHebdo);
                FViolable->PreViolation.FComplicesSontMat1 = true;
                AValeursPlaces.Interdire(w, 0, uint32_t(std::min<int64_t>(x, places - 1)), 0, nullptr, {},
                                         DiagOrdreHebdo, DiagnoPourRessource, true, {}, mat1, mat2);
                break;
            }
        // The course carrying subject 1 goes before the first blockable.
        const uint32_t b = FPlaceAvecBloquable[i];
        for (uint32_t j = 0; j < n && j < entrees.size() && b != CAucunePlace; ++j) {
            if (!entrees[j].Matiere1) continue;
            if (b < FPlaceAvecBloqueur[i]) {
                const uint32_t debut = b - j + DureeDuCours(FPremierBloquable[i]);
                if (b >= j && debut < places) {
                    PlagerViolationGlobale(OrdreHebdo);
                    FViolable->PreViolation.FComplicesSontMat1 = false;
                    AValeursPlaces.Interdire(w, debut, places - 1, 0, nullptr, {}, DiagOrdreHebdo, DiagnoPourRessource,
                                             true, {}, mat1, mat2);
                }
            } else if (b >= duree && b > j) {
                AValeursPlaces.Incrementer(w, 0, b - j - 1, 0, nullptr, 20, {}, DiagAucun, DiagnoPourRessource);
            }
            break;
        }
    });
    TContrainteTransitoireGlobale::Finaliser(AValeursPlaces, ADomaine);
}
