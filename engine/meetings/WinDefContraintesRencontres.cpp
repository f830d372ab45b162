#include "engine/meetings/WinDefContraintesRencontres.h"

#include "data/settings/ParametresBrv_Calculateur.h"
#include "data/settings/TypesGrille.h"
#include "engine/grid/ContexteContraintes.h"
#include "engine/grid/ValeursPlaces.h"
#include "foundation/collections/Associations.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/meetings/TableBrv_DisponibiliteRencontre.h"
#include "tables/meetings/TableBrv_Rencontre.h"
#include "tables/meetings/TableBrv_SessionRencontre.h"

#include <algorithm>
#include <bit>

TLX_CLASS_IMPL(TContrainteHorsGrille)
TLX_CLASS_IMPL(TContrainteChevauchementHeures)
TLX_CLASS_IMPL(TContrainteIndisponibilitesSessionRencontre)
TLX_CLASS_IMPL(TContrainteIndisponibilitesRessourceRencontre)
TLX_CLASS_IMPL(TContrainteNonSimultaneiteRessourceRencontre)
TLX_CLASS_IMPL(TContrainteSuccessionRencontre)
TLX_CLASS_IMPL(TContrainteQualiteRessourceRencontre)

namespace {

constexpr int64_t CDerniere = int64_t(PlacesJourRencontres) - 1;

// What a constraint reads of the evaluation: the session (current in its table) and the meeting
// under evaluation. Places are signed here so that ranges that begin before midnight or end
// past the day clip cleanly.
struct TypeSession {
    int64_t Debut; // S0
    int64_t Fin;   // S1, the first minute after the session
};

const TypeSessionRencontre& SessionCourante(TBaseXiBrv* ABase) {
    return ABase->XiSessionRencontre()->Courant().Contenu;
}

TypeSession BornesSession(TBaseXiBrv* ABase) {
    const TypeSessionRencontre& s = SessionCourante(ABase);
    return {int64_t(s.DebutSession), int64_t(s.DebutSession) + int64_t(s.Duree)};
}

const TypeRencontre& CousinCourant(TBaseXiBrv* ABase) { return ABase->XiRencontre()->Courant().Contenu; }

// The grid writes take places within the day: a range is clipped to it, and nothing is
// written when nothing is left.
bool Borner(int64_t& ADebut, int64_t& AFin) {
    ADebut = std::max<int64_t>(ADebut, 0);
    AFin = std::min<int64_t>(AFin, CDerniere);
    return ADebut <= AFin;
}

void Interdire(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine, int64_t ADebut, int64_t AFin,
               uint32_t ADuree, std::span<const TypeDomaine> AExclus, TypeDiagnostic ACause,
               TypeGenreDiagnostic AGenre, bool AGererPlageBleue) {
    if (!Borner(ADebut, AFin)) return;
    AValeursPlaces.Interdire(ADomaine, uint32_t(ADebut), uint32_t(AFin), ADuree, nullptr, AExclus, ACause, AGenre,
                             AGererPlageBleue, {}, 0, 0);
}

// Every start place whose meeting would cover a minute of the session set in the record.
void AppliquerMinutes(TBaseXiBrv* ABase, uint32_t ADisponibilite, TValeursPlaces& AValeursPlaces,
                      const TypeDomaine& ADomaine, uint32_t ADuree) {
    const TypeDisponibiliteRencontre& d = ABase->XiDisponibiliteRencontre()->GetArticleExistant(ADisponibilite)->Contenu();
    TypeDiagnostic cause;
    TypeGenreDiagnostic genre;
    switch (d.GenreElement) {
    case GR_Session: cause = DiagIndisponibiliteCours, genre = DiagnoPourCours; break;
    case GR_Professeur:
    case GR_Responsable: cause = DiagIndisponibiliteDureRessource, genre = DiagnoPourRessource; break;
    default: return; // DiagAucun: no effect
    }
    int64_t debut, fin;
    {
        const TypeSession s = BornesSession(ABase);
        debut = s.Debut;
        fin = s.Fin - 1;
    }
    if (!Borner(debut, fin)) return;
    // The set bits of the session's minutes, a word at a time.
    for (uint32_t mot = uint32_t(debut) / 32; mot <= uint32_t(fin) / 32; ++mot) {
        uint64_t bits = d.Indisponibilites[mot];
        while (bits) {
            const uint32_t m = mot * 32 + uint32_t(std::countr_zero(bits));
            bits &= bits - 1;
            if (m < debut || m > fin) continue;
            AValeursPlaces.InterdireSurPlace(ADomaine, m, ADuree, nullptr, cause, genre, {});
        }
    }
}

// The priority of a meeting from its pair of wishes (0 the most urgent).
int32_t Priorite(const TypeRencontre& ARencontre) {
    return PrioriteRencontre(ARencontre.VoeuProfesseur, ARencontre.VoeuEleve);
}

} // namespace

std::unique_ptr<TJeuDeContraintesRencontres> CreerJeuDeContraintesRencontres(TBaseXiBrv* ABaseXiBrv) {
    auto jeu = std::make_unique<TJeuDeContraintesRencontres>(
        ABaseXiBrv, std::make_unique<TContexteContraintes>(InfoGrilleRencontres()));
    using D = TypeDiagnostics;
    jeu->AjouterContraintes(1, {new TContrainteHorsGrille(ABaseXiBrv, nullptr, D{DiagHorsGrille}),
                                new TContrainteChevauchementHeures(ABaseXiBrv, nullptr, D{DiagHorsGrille}),
                                new TContrainteIndisponibilitesSessionRencontre(ABaseXiBrv, nullptr,
                                                                                D{DiagIndisponibiliteCours})});
    jeu->AjouterContraintes(2, {new TContrainteIndisponibilitesRessourceRencontre(
                                   ABaseXiBrv, nullptr, D{DiagIndisponibiliteDureRessource})});
    jeu->AjouterContraintes(
        3, {new TContrainteNonSimultaneiteRessourceRencontre(ABaseXiBrv, nullptr, D{DiagOccupe, DiagOccupeVerrouilleDure}),
            new TContrainteSuccessionRencontre(ABaseXiBrv, nullptr, D{DiagIndisponibiliteSoupleCours}),
            new TContrainteQualiteRessourceRencontre(ABaseXiBrv, nullptr, D{})});
    return jeu;
}

// ---------------------------------------------------------------------------------------------
// The meeting's own constraints

void TContrainteHorsGrille::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    TContrainte::Appliquer(AValeursPlaces, ADomaine);
    const int64_t d = Contexte()->CoursAEvaluer.Duree;
    if (d < 2) return;
    const TypeSession s = BornesSession(FBaseXiBrv);
    Interdire(AValeursPlaces, ADomaine, s.Fin - d + 1, s.Fin - 1, 0, {}, DiagHorsGrille, DiagnoPourCours, false);
}

void TContrainteChevauchementHeures::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    TContrainte::Appliquer(AValeursPlaces, ADomaine);
    const int64_t d = Contexte()->CoursAEvaluer.Duree;
    if (d < 2) return;
    const int64_t p = Contexte()->InfoBase.PlacesParSequence;
    if (p == 0) return;
    const TypeSession s = BornesSession(FBaseXiBrv);
    for (int64_t b = (s.Debut / p + 1) * p; b <= s.Fin && b - d + 1 <= CDerniere; b += p)
        for (int64_t place = std::max<int64_t>(b - d + 1, 0); place <= b - 1 && place <= CDerniere; ++place)
            AValeursPlaces.InterdirePlace(ADomaine, uint32_t(place), DiagHorsGrille, DiagnoPourCours, false, {}, 0, 0);
}

void TContrainteIndisponibilitesSessionRencontre::Appliquer(TValeursPlaces& AValeursPlaces,
                                                            const TypeDomaine& ADomaine) {
    TContrainte::Appliquer(AValeursPlaces, ADomaine);
    const uint32_t session = FBaseXiBrv->XiSessionRencontre()->GestionCourant()->NumeroArticleCourant();
    if (const uint32_t d = FBaseXiBrv->XiDisponibiliteRencontre()->DisponibiliteDe(session, GR_Session, session))
        AppliquerMinutes(FBaseXiBrv, d, AValeursPlaces, ADomaine, Contexte()->CoursAEvaluer.Duree);
}

// ---------------------------------------------------------------------------------------------
// The person's constraints

void TContrainteIndisponibilitesRessourceRencontre::Appliquer(TValeursPlaces& AValeursPlaces,
                                                              const TypeDomaine& ADomaine) {
    TContrainte::Appliquer(AValeursPlaces, ADomaine);
    const TypeRessourceContexte& personne = Contexte()->RessourceAEvaluer;
    const uint32_t session = FBaseXiBrv->XiSessionRencontre()->GestionCourant()->NumeroArticleCourant();
    const TypeGenreRencontre genre = personne.Genre == Groupe ? GR_Responsable : GR_Professeur;
    if (const uint32_t d = FBaseXiBrv->XiDisponibiliteRencontre()->DisponibiliteDe(session, genre, personne.Numero))
        AppliquerMinutes(FBaseXiBrv, d, AValeursPlaces, ADomaine, Contexte()->CoursAEvaluer.Duree);
}

bool TContrainteNonSimultaneiteRessourceRencontre::CousinDeplacable() const {
    const TypeRencontre& cousin = CousinCourant(FBaseXiBrv);
    if (cousin.Etat != Pose) return false;
    const TypeCoursAEvaluer& evaluee = Contexte()->CoursAEvaluer;
    if (!(evaluee.NonUrgence < cousin.NonUrgence || evaluee.Duree >= cousin.Duree)) return false;
    TXiRencontre* rencontres = FBaseXiBrv->XiRencontre();
    TypeRencontre ligne;
    if (!rencontres->TryLireArticle(evaluee.Numero, ligne) || Priorite(cousin) < Priorite(ligne)) return false;
    // The chain of evictions from the cousin: it must end without reaching the meeting
    // evaluated and without looping. A chain never holds more links than there are meetings.
    const TAssociationCardinalCardinal& deposePar = Jeu()->DeposePar();
    const uint32_t premier = rencontres->GestionCourant()->NumeroArticleCourant();
    uint32_t lent = premier, rapide = premier;
    for (;;) {
        // Two steps of the fast walker, one of the slow one: they meet only on a loop.
        for (int pas = 0; pas < 2; ++pas) {
            rapide = deposePar.GetValeur(rapide);
            if (rapide == 0) return true;
            if (rapide == evaluee.Numero) return false;
        }
        lent = deposePar.GetValeur(lent);
        if (lent == rapide) return false;
    }
}

void TContrainteNonSimultaneiteRessourceRencontre::Appliquer(TValeursPlaces& AValeursPlaces,
                                                             const TypeDomaine& ADomaine) {
    TContrainteIndirecteRencontre::Appliquer(AValeursPlaces, ADomaine);
    const TypeRencontre& cousin = CousinCourant(FBaseXiBrv);
    const TypeDiagnostic cause = cousin.Etat == Impose ? DiagOccupeVerrouilleDure : DiagOccupe;
    int64_t debut = cousin.Place, fin = int64_t(cousin.Place) + int64_t(cousin.Duree) - 1;
    if (!Borner(debut, fin)) return;
    const uint32_t d = Contexte()->CoursAEvaluer.Duree;
    if (Contexte()->OptionsEvaluation.Contains(oeAvecSolutionEchec) && CousinDeplacable())
        AValeursPlaces.Incrementer(ADomaine, uint32_t(debut), uint32_t(fin), d, nullptr, cousin.NonUrgence, {}, cause,
                                   DiagnoPourRessource);
    else
        AValeursPlaces.Interdire(ADomaine, uint32_t(debut), uint32_t(fin), d, nullptr, {}, cause, DiagnoPourRessource,
                                 true, {}, 0, 0);
}

TContrainteSuccessionRencontre::TContrainteSuccessionRencontre(TBaseXiBrv* ABaseXiBrv, TContrainte* AContrainteMere,
                                                               const TypeDiagnostics& ADiagnostics)
    : TContrainteIndirecteRencontre(ABaseXiBrv, AContrainteMere, ADiagnostics), FGenants(PlacesJourRencontres) {}

namespace {

uint32_t EcartDeLaPersonne(TBaseXiBrv* ABase, TypeGenreRessource AGenre) {
    const TypeSessionRencontre& s = SessionCourante(ABase);
    switch (AGenre) {
    case Professeur: return s.DureeInterRencontresProfesseurs;
    case Groupe: return s.DureeInterRencontresResponsables;
    default: return 0;
    }
}

} // namespace

bool TContrainteSuccessionRencontre::Applicable(const TypeDomaine& ADomaine) const {
    return TContrainteIndirecteRencontre::Applicable(ADomaine) && Contexte() &&
           EcartDeLaPersonne(FBaseXiBrv, Contexte()->RessourceAEvaluer.Genre) != 0;
}

void TContrainteSuccessionRencontre::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    TContrainteIndirecteRencontre::Appliquer(AValeursPlaces, ADomaine);
    const TypeRencontre& cousin = CousinCourant(FBaseXiBrv);
    const TypeSession s = BornesSession(FBaseXiBrv);
    const int64_t d = Contexte()->CoursAEvaluer.Duree;
    const int64_t g = EcartDeLaPersonne(FBaseXiBrv, Contexte()->RessourceAEvaluer.Genre);
    const int64_t place = cousin.Place, fin = int64_t(cousin.Place) + int64_t(cousin.Duree);

    // Only the places the previous cousin marked need emptying.
    for (uint32_t p = FGenantsDebut; p < FGenantsFin; ++p) FGenants.SetDomaine(p, TypeDomaine{});
    int64_t debutGenants = std::max(s.Debut, place - d + 1), finGenants = fin - 1;
    FGenantsDebut = FGenantsFin = 0;
    if (Borner(debutGenants, finGenants)) {
        FGenantsDebut = uint32_t(debutGenants);
        FGenantsFin = uint32_t(finGenants) + 1;
        for (uint32_t p = FGenantsDebut; p < FGenantsFin; ++p) FGenants.Ajouter(1, p);
    }

    const std::span<const TypeDomaine> genants(FGenants.Donnees(), FGenants.Count());
    if (s.Debut < place)
        Interdire(AValeursPlaces, ADomaine, std::max(s.Debut, place - g), place - 1, uint32_t(d), genants,
                  DiagIndisponibiliteSoupleCours, DiagnoPourRessource, true);
    if (fin < s.Fin)
        Interdire(AValeursPlaces, ADomaine, fin, std::min(fin + g - 1, s.Fin - 1), 0, {}, DiagIndisponibiliteSoupleCours,
                  DiagnoPourRessource, true);
}

void TContrainteQualiteRessourceRencontre::Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    TContrainteIndirecteRencontre::Initialiser(AValeursPlaces, ADomaine);
    FPlaceDebutPresence = PlacesJourRencontres;
    FPlaceLiberation = 0;
    // Only the places the previous person's cousins reached need resetting.
    if (FDistanceDebut <= FDistanceFin)
        std::fill(FDistance.begin() + FDistanceDebut, FDistance.begin() + FDistanceFin + 1,
                  TypeDistance{DistanceInconnue, DistanceInconnue});
    FDistanceDebut = PlacesJourRencontres;
    FDistanceFin = 0;
}

void TContrainteQualiteRessourceRencontre::NoterDistances(int64_t ADebut, int64_t AFin) {
    if (ADebut > AFin) return;
    FDistanceDebut = std::min(FDistanceDebut, uint32_t(ADebut));
    FDistanceFin = std::max(FDistanceFin, uint32_t(AFin));
}

void TContrainteQualiteRessourceRencontre::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    TContrainteIndirecteRencontre::Appliquer(AValeursPlaces, ADomaine);
    const TypeRencontre& cousin = CousinCourant(FBaseXiBrv);
    const TypeSession s = BornesSession(FBaseXiBrv);
    const int64_t d = Contexte()->CoursAEvaluer.Duree;
    const int64_t place = cousin.Place, fin = int64_t(cousin.Place) + int64_t(cousin.Duree);

    // 1. The start places that overlap the cousin.
    int64_t debutChevauche = place < d ? 0 : place - d + 1, finChevauche = fin - 1;
    if (Borner(debutChevauche, finChevauche)) {
        NoterDistances(debutChevauche, finChevauche);
        for (int64_t p = debutChevauche; p <= finChevauche; ++p) FDistance[size_t(p)] = {0, 0};
    }

    // 2. The person's block.
    FPlaceDebutPresence = uint32_t(std::min<int64_t>(FPlaceDebutPresence, place));
    FPlaceLiberation = uint32_t(std::max<int64_t>(FPlaceLiberation, fin));

    // 3. The free stretch before the cousin, counted down from the place that ends on it.
    if (place >= d) {
        int64_t p = std::min(place - d, CDerniere), k = 0;
        for (; p >= s.Debut && p >= 0 && FDistance[size_t(p)].Apres != 0; --p) FDistance[size_t(p)].Apres = uint32_t(++k);
        for (int64_t q = std::min(place - d, CDerniere), n = k; n > 0; --q, --n) FDistance[size_t(q)].Avant = uint32_t(n);
        NoterDistances(p + 1, std::min(place - d, CDerniere));
    }
    // 4. The free stretch after the cousin, counted up from the place that starts at its end.
    if (place <= int64_t(PlacesJourRencontres) - d) {
        int64_t p = fin, k = 0;
        for (; p < s.Fin && p <= CDerniere && FDistance[size_t(p)].Avant != 0; ++p) FDistance[size_t(p)].Avant = uint32_t(++k);
        for (int64_t q = fin, n = k; n > 0; ++q, --n) FDistance[size_t(q)].Apres = uint32_t(n);
        NoterDistances(fin, p - 1);
    }
}

void TContrainteQualiteRessourceRencontre::Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    if (FPlaceLiberation != 0) {
        const TypeRegroupementRencontre regroupement =
            FBaseXiBrv->ParametresCalculateur()->Valeurs().RegroupementRencontres;
        int64_t w = 0, v = 0;
        switch (Contexte()->RessourceAEvaluer.Genre) {
        case Professeur: w = regroupement.Contains(rrProfs) ? -30 : -5, v = -1; break;
        case Groupe: w = regroupement.Contains(rrResponsables) ? -35 : -5, v = -1; break;
        default: break;
        }
        const TypeSession s = BornesSession(FBaseXiBrv);
        const int64_t d = Contexte()->CoursAEvaluer.Duree;
        const int64_t debut = FPlaceDebutPresence, liberation = FPlaceLiberation;
        auto incrementer = [&](int64_t APlace, int64_t AValeur) {
            AValeursPlaces.IncrementerPlace(ADomaine, uint32_t(APlace), int32_t(AValeur), DiagAucun,
                                            DiagnoPourRessource);
        };
        if (w != 0) {
            // Outside the block: the free time between the meeting and the block, plus D.
            if (s.Debut < debut)
                for (int64_t p = std::max<int64_t>(s.Debut, 0); p <= debut - d && p <= CDerniere; ++p)
                    incrementer(p, w * (debut - p));
            if (liberation < s.Fin)
                for (int64_t p = liberation; p <= s.Fin - 1 && p <= CDerniere; ++p)
                    incrementer(p, w * (d + p - liberation));
        }
        if (v != 0) {
            // Inside the block: the distance to the nearer cousin counts twice.
            for (int64_t p = debut + 1; p <= liberation - 2 && p <= CDerniere; ++p) {
                const TypeDistance& distance = FDistance[size_t(p)];
                if (distance.Avant == 0 || distance.Avant == DistanceInconnue || distance.Apres == DistanceInconnue)
                    continue;
                const int64_t avant = distance.Avant, apres = distance.Apres;
                incrementer(p, v * (std::max(avant, apres) + 2 * std::min(avant, apres) - 3));
            }
        }
    }
    TContrainteIndirecteRencontre::Finaliser(AValeursPlaces, ADomaine);
}
