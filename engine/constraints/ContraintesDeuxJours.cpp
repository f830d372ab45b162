#include "engine/constraints/ContraintesDeuxJours.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "engine/constraints/ContexteContraintesCours.h"
#include "engine/constraints/ContraintesMatieres.h"
#include "engine/constraints/JeuContraintesCours.h"
#include "engine/evaluation/WinEvaluation.h"
#include "engine/grid/ValeursPlaces.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Cours.h"

#include <algorithm>
#include <array>

TLX_CLASS_IMPL(TContrainteDeuxJoursMatiere)

namespace {

constexpr uint32_t CSansPauseDeuxJours = 0xFFFFFFFF;
// By rank from an end of a run of open days.
constexpr std::array<int32_t, 4> CValeursPositionJour{0, -10000, -4000, -6000};

const TypeDiagnostics CDisponibilites{DiagIndisponibiliteSoupleClasse, DiagIndisponibiliteSoupleProf,
                                      DiagIndisponibiliteSoupleSalle,  DiagIndisponibiliteSoupleCours,
                                      DiagIndisponibiliteCours,        DiagChoixSemaineCours,
                                      DiagIndisponibiliteDureRessource, DiagPeriodeCloturee,
                                      DiagIndisponibiliteEtablissement};

// Adds the rank values to the days of a run, from both of its ends.
void ValoriserRun(std::span<const uint32_t> ARun, int32_t ABiais, std::array<int32_t, 7>& AValeurs) {
    const size_t n = ARun.size();
    for (size_t k = 0; n > 0 && k <= n / 2 && k < CValeursPositionJour.size(); ++k) {
        const int32_t v = CValeursPositionJour[k] + ABiais;
        AValeurs[ARun[k]] += v;
        if (n - 1 - k != k) AValeurs[ARun[n - 1 - k]] += v;
    }
}

} // namespace

TContrainteDeuxJoursMatiere::TContrainteDeuxJoursMatiere(const TypeDiagnostics& ADiagnostics,
                                                         TypeDiagnostic ADiagnosticPourViolation,
                                                         TContrainte* AContrainteMere)
    : TContrainteIndirecteCours(ADiagnostics, ADiagnosticPourViolation, AContrainteMere) {}

TContrainteCoupleMatieres& TContrainteDeuxJoursMatiere::Paire() const {
    return *static_cast<TContrainteCoupleMatieres*>(ContrainteMere());
}

void TContrainteDeuxJoursMatiere::Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    FJoursInterdits = TypeJours();
    TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
}

void TContrainteDeuxJoursMatiere::PlagerViolation(uint32_t ADebutComplicite, uint32_t AFinComplicite,
                                                  TypePlageViolation APlage, uint32_t AFinMatin, uint32_t ADebutSoir) {
    TContrainteIndirecteCours::PlagerViolation(ADebutComplicite, AFinComplicite, APlage, AFinMatin, ADebutSoir);
    FViolable->PreViolation.FIdentite.FNumeroContrainteMatiere = Paire().NumeroContrainte()[DeuxJours];
}

void TContrainteDeuxJoursMatiere::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    TContrainteIndirecteCours::Appliquer(AValeursPlaces, ADomaine);
    const TContexteContraintesCours& contexte = *ContexteCours();
    const TContrainteCoupleMatieres& paire = Paire();
    const bool m1 = paire.CousinPorteMatiere1(), m2 = paire.CousinPorteMatiere2();
    if (!m1 && !m2) return;
    TypeDomaine d = paire.DomaineApplicable(ADomaine);
    for (uint64_t b = d.Semaines(); b; b &= b - 1) {
        const uint32_t w = uint32_t(std::countr_zero(b));
        const TypePresenceMatieres& e = paire.PresenceSemaine(w);
        if (!((m1 && e.Matiere2) || (m2 && e.Matiere1))) d.EnleverSemaine(w);
    }
    if (d.EstVide()) return;

    const TypeCours& cousin = FBaseXiBrv->XiCours()->Courant().Contenu;
    const uint32_t pere = cousin.NumeroCoursPere;
    if (contexte.OptionsEvaluation.Contains(oeAvecMeilleurePlace) && Is<TJeuDeContraintesCours>(Jeu()) &&
        static_cast<TJeuDeContraintesCours*>(Jeu())->CoursIncompatiblesDejaTraites().Add(pere) &&
        NombreJoursASucrer > 0)
        --NombreJoursASucrer;

    const uint32_t parJour = contexte.InfoBase.PlacesParJour, jours = contexte.InfoBase.JoursParSemaine;
    if (parJour == 0) return;
    const uint32_t g = contexte.PlaceVraieCousin(cousin) / parJour;
    if (g >= jours) return;
    FJoursInterdits.Include(uint8_t(g));
    const uint32_t a = g * parJour, z = a + parJour - 1;
    const TParametresGrille& grille = *FBaseXiBrv->ParametresGrille();
    const uint32_t v = grille.JourGrilleDuRangOuvre(g) % 7;
    const uint32_t avant = (v + 6) % 7, apres = (v + 1) % 7;
    const bool avecAvant = grille.JoursOuvres()[avant], avecApres = grille.JoursOuvres()[apres];
    uint32_t p = a, n = z;
    if (avecAvant) {
        p = grille.NombreJoursOuvresParmi(avant) * parJour;
        if (g > 0) FJoursInterdits.Include(uint8_t(g - 1));
    }
    if (avecApres) {
        n = grille.NombreJoursOuvresParmi(apres) * parJour + parJour - 1;
        if (g + 1 < jours) FJoursInterdits.Include(uint8_t(g + 1));
    }

    const std::span<const uint32_t> genants(&pere, 1);
    const TTableauDomaine* exclus = contexte.Genants();
    const std::span<const TypeDomaine> aExclure =
        exclus ? std::span<const TypeDomaine>(exclus->Donnees(), exclus->Count()) : std::span<const TypeDomaine>();
    const uint32_t mat1 = paire.Matiere1(), mat2 = paire.Matiere2();
    PlagerViolation(a, z, pvJournee, CSansPauseDeuxJours, CSansPauseDeuxJours);
    AValeursPlaces.Interdire(d, a, z, contexte.CoursAEvaluer.Duree, nullptr, aExclure,
                             DiagMatieresIncompatiblesDeuxJours, DiagnoPourRessource, true, genants, mat1, mat2);
    PlagerViolation(p, z, pvJournee, CSansPauseDeuxJours, CSansPauseDeuxJours);
    if (avecAvant)
        AValeursPlaces.Interdire(d, p, p + parJour - 1, 0, nullptr, {}, DiagMatieresIncompatiblesDeuxJours,
                                 DiagnoPourRessource, true, genants, mat1, mat2);
    PlagerViolation(a, n, pvJournee, CSansPauseDeuxJours, CSansPauseDeuxJours);
    if (avecApres)
        AValeursPlaces.Interdire(d, n + 1 - parJour, n, 0, nullptr, {}, DiagMatieresIncompatiblesDeuxJours,
                                 DiagnoPourRessource, true, genants, mat1, mat2);
}

void TContrainteDeuxJoursMatiere::AjouterJoursFermes(const TValeursPlaces& AValeursPlaces,
                                                     const TypeDomaine& ADomaine) {
    const TContexteContraintesCours& contexte = *ContexteCours();
    const uint32_t parJour = contexte.InfoBase.PlacesParJour;
    const uint32_t duree = std::max<uint32_t>(contexte.CoursAEvaluer.Duree, 1);
    for (uint32_t j = 0; j < contexte.InfoBase.JoursParSemaine; ++j) {
        bool ferme = true;
        for (uint32_t s = j * parJour; ferme && duree <= parJour && s <= (j + 1) * parJour - duree; ++s)
            ferme = !(AValeursPlaces.DiagnosticsALaPlace(s, ADomaine) * CDisponibilites).Empty();
        if (ferme) FJoursInterdits.Include(uint8_t(j));
    }
}

void TContrainteDeuxJoursMatiere::Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    const TContexteContraintesCours& contexte = *ContexteCours();
    const uint32_t parJour = contexte.InfoBase.PlacesParJour;
    const uint32_t jours = std::min<uint32_t>(contexte.InfoBase.JoursParSemaine, 7);
    AjouterJoursFermes(AValeursPlaces, ADomaine);
    auto interdit = [&](uint32_t AJour) { return FJoursInterdits.Contains(uint8_t(AJour)); };

    // The first run of open days, walking up, then the last one, walking down to where the
    // first walk stopped.
    std::array<uint32_t, 7> premier{}, dernier{};
    size_t n1 = 0, n2 = 0;
    uint32_t j = 0;
    while (j < jours && interdit(j)) ++j;
    while (j < jours && !interdit(j)) premier[n1++] = j++;
    const uint32_t arret = j;
    {
        int32_t k = int32_t(jours) - 1;
        while (k >= int32_t(arret) && interdit(uint32_t(k))) --k;
        while (k >= int32_t(arret) && !interdit(uint32_t(k))) dernier[n2++] = uint32_t(k--);
    }
    const int32_t biais = n1 < n2 ? 0 : n1 > n2 ? -400 : -200;
    std::array<int32_t, 7> valeurs{};
    ValoriserRun(std::span<const uint32_t>(premier.data(), n1), biais, valeurs);
    ValoriserRun(std::span<const uint32_t>(dernier.data(), n2), -biais, valeurs);
    if (jours > 0) {
        if (!interdit(0)) valeurs[0] += 1000;
        if (!interdit(jours - 1)) valeurs[jours - 1] += 1000;
    }
    for (uint32_t d = 0; d < jours; ++d)
        if (valeurs[d] != 0)
            AValeursPlaces.Incrementer(ADomaine, d * parJour, (d + 1) * parJour - 1, 0, nullptr, valeurs[d], {},
                                       DiagAucun, DiagnoPourRessource);
    TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
}
