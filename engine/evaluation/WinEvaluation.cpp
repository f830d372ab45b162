#include "engine/evaluation/WinEvaluation.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Calculateur.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "engine/constraints/JeuContraintesCours.h"
#include "engine/evaluation/WinCoursVolatils.h"
#include "engine/foundations/BaseMoteur.h"
#include "engine/foundations/UtilitaireTraceCalcul.h"
#include "engine/grid/ParametresEvaluation.h"
#include "engine/grid/ValeursPlaces.h"
#include "engine/meetings/ParcoursBaseXi.h"
#include "foundation/collections/EnsembleDe.h"
#include "foundation/options/WinOptions.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_ContrainteMatiereClasse.h"
#include "tables/timetable/TableBrv_Cours.h"

#include <algorithm>
#include <stdexcept>

namespace {
constexpr int32_t CMaxInt = 2147483647;
const TypeTracesCalculateur CTracesUrgence{tcEvaluationUrgence};

int32_t Borner(int64_t AValeur) { return int32_t(std::clamp<int64_t>(AValeur, -CMaxInt, CMaxInt)); }
bool EstInfini(int32_t AValeur) { return AValeur <= -CMaxInt || AValeur >= CMaxInt; }

// The trace's course stack for the urgency trace, popped on every way out.
struct TPileCoursUrgence {
    TTracesCalculateur* Traces;
    explicit TPileCoursUrgence(uint32_t ANumeroCours)
        : Traces(OptionsLibrairies.trace.actif ? TracesCalculateur() : nullptr) {
        if (Traces) Traces->PushCoursEnTest(CTracesUrgence, ANumeroCours);
    }
    ~TPileCoursUrgence() {
        if (Traces) Traces->PopCoursEnTest(CTracesUrgence);
    }
};

// RetenirCandidat: the candidate takes the best or the second place when it beats the second.
void RetenirCandidat(const TypeCandidatPlace& ACandidat, TypeCandidatPlace& AMeilleur, TypeCandidatPlace& ASecond,
                     uint32_t APlacesParJour) {
    if (!MeilleurCandidat(ACandidat, ASecond, APlacesParJour)) return;
    if (MeilleurCandidat(ACandidat, AMeilleur, APlacesParJour)) {
        ASecond = AMeilleur;
        AMeilleur = ACandidat;
    } else {
        ASecond = ACandidat;
    }
}

TValeursPlaces& GrilleCalcul(TBaseXiBrv* ABase, TypeInfoGrilleCalcul& AInfo) {
    ABase->ParametresGrille()->GetInfoGrilleCalcul(AInfo);
    if (!G_ValeursPlaces || !(G_ValeursPlaces->InfoBase() == AInfo))
        G_ValeursPlaces = std::make_unique<TValeursPlaces>(AInfo);
    return *G_ValeursPlaces;
}
} // namespace

int32_t BorneInfEvaluationRessource = -CMaxInt;
int32_t BorneSupEvaluationRessource = CMaxInt;
uint32_t NombreJoursASucrer = 0;
TypePlacesRepasParJour PlacesRepasParJour;

void FixerBornesEvaluationRessource(int32_t ANombreLiensRessources) {
    if (ANombreLiensRessources < 1) {
        BorneInfEvaluationRessource = -CMaxInt;
        BorneSupEvaluationRessource = CMaxInt;
        return;
    }
    BorneInfEvaluationRessource = -CMaxInt / ANombreLiensRessources;
    BorneSupEvaluationRessource = CMaxInt / ANombreLiensRessources;
}

void InitialiserPlacesRepasParJour() {
    PlacesRepasParJour = {};
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base) return;
    const TParametresGrille& grille = *base->ParametresGrille();
    const TypeDemiPension& dp = grille.DemiPension();
    for (uint32_t j = 0; j <= grille.JoursParSemaineMoins1() && j < 7; ++j) {
        PlacesRepasParJour.Debut[j] = dp.FDebutDemiPension;
        PlacesRepasParJour.Fin[j] = dp.FFinDemiPension;
    }
}

int32_t SommeUrgence(int32_t A, int32_t B) {
    if (EstInfini(A)) return A < 0 ? -CMaxInt : CMaxInt;
    if (EstInfini(B)) return B < 0 ? -CMaxInt : CMaxInt;
    return Borner(int64_t(A) + B);
}

int32_t ProduitUrgence(int32_t A, int32_t B) {
    if (A == 0 || B == 0) return 0;
    return Borner(int64_t(std::clamp(A, -CMaxInt, CMaxInt)) * std::clamp(B, -CMaxInt, CMaxInt));
}

TypeDomaine DomaineApplicationCours(TBaseXiBrv* ABase, uint32_t, const TypeDomaine& ADomaine, bool) {
    // Weeks 53 to 55 of a client's set are never applied: rows of the grid hold 52 weeks. Each
    // week is evaluated on its representative: the violations a placement commits are recorded
    // on the representative weeks and the consistency check evaluates them, and the twins and
    // the occupation cache are theirs.
    return SemainesRepresentantes(ADomaine * ABase->ParametresAnnee()->DomainesFrequences()[H]);
}

bool MeilleurCandidat(const TypeCandidatPlace& X, const TypeCandidatPlace& Y, uint32_t APlacesParJour) {
    // An open place beats a relaxed one whatever its value, and also when the values tie and
    // the open one lies farther in the day: a relaxed place is never kept over an open one.
    if (X.AvecAssouplissement != Y.AvecAssouplissement) return !X.AvecAssouplissement;
    if (X.Valeur != Y.Valeur) return X.Valeur > Y.Valeur;
    if (X.Distance != Y.Distance) return X.Distance < Y.Distance;
    const uint32_t ppj = std::max<uint32_t>(APlacesParJour, 1);
    return X.Place % ppj < Y.Place % ppj;
}

namespace {

// What the distance in the day reads of the base, read once for a sweep over the places.
struct TypeRepereJournee {
    uint32_t PlacesParJour = 1;
    bool AutourDemiPension = false;
};

TypeRepereJournee RepereJournee() {
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base) return {};
    return {std::max<uint32_t>(base->ParametresGrille()->PlacesParJour(), 1),
            base->ParametresCalculateur()->Valeurs().RegrouperAutourDemiPension};
}

uint32_t DistanceDansJournee(const TypeRepereJournee& ARepere, uint32_t APlace, uint32_t ADuree) {
    const uint32_t ppj = ARepere.PlacesParJour;
    const uint32_t q = APlace % ppj, j = std::min<uint32_t>(APlace / ppj, 6);
    if (!ARepere.AutourDemiPension) return q;
    const uint32_t b = PlacesRepasParJour.Debut[j];
    if (q + ADuree <= b) return b - (q + ADuree);
    if (b <= q) return q - b;
    return b - q;
}

} // namespace

uint32_t DistanceDansJournee(uint32_t APlace, uint32_t ADuree) {
    return DistanceDansJournee(RepereJournee(), APlace, ADuree);
}

bool ContrainteEntreMatieres(TBaseXiBrv* ABase, uint32_t AMatiere1, uint32_t AMatiere2,
                             TypeIncompatibiliteMatiereClasse& AIncompatibilite) {
    AIncompatibilite = Rien;
    TXiContrainteMatiereClasse* table = ABase->XiContrainteMatiereClasse();
    if (!table || AMatiere1 == 0) return false;
    // The first row of the pair in the index (subjects, then class): no list is built.
    TypeContrainteMatiereClasse cle{};
    cle.NumeroMatiere1 = AMatiere1;
    cle.NumeroMatiere2 = AMatiere2;
    const uint32_t numero = table->IndexMatieresClasse->ChercherPremier(cle, 2);
    TypeContrainteMatiereClasse ligne;
    if (numero == 0 || !table->TryLireArticle(numero, ligne)) return false;
    AIncompatibilite = ligne.Incompatibilite;
    return true;
}

TypeComptesRessourcesCours CompterRessourcesCours(TBaseXiBrv* ABase, uint32_t ANumeroCours,
                                                  const TypeDomaine& ADomaine) {
    TypeComptesRessourcesCours comptes;
    comptes.Domaine = ADomaine;
    TypeCours cours;
    ABase->XiCours()->LireArticle(ANumeroCours, cours);
    if (cours.StatutCours != EnseignementNormal) return comptes;
    comptes.NumeroCoursPere = cours.NumeroCoursPere;
    comptes.NumeroMatiere = cours.NumeroMatiere;
    // A course can only be constrained when some subject constraint names its subject second:
    // otherwise no course of its classes counts, and only the links are.
    bool matiereContrainte = false;
    if (TXiContrainteMatiereClasse* contraintes = ABase->XiContrainteMatiereClasse()) {
        TypeContrainteMatiereClasse cle{};
        cle.NumeroMatiere2 = cours.NumeroMatiere;
        matiereContrainte = contraintes->IndexMatiere2->ChercherPremier(cle, 1) != 0;
    }

    // The courses already counted for one class or part, kept from one evaluation to the next.
    static TypeEnsembleCardinal coursComptes;
    auto parRessource = [&](TBaseXiBrv* b, void* p) {
        const auto& r = *static_cast<TypeRessourceParcourue*>(p);
        comptes.NombreLiensRessources += uint32_t(std::max(NombreRelationsRessource, 0));
        if (!matiereContrainte || (r.Genre != Classe && r.Genre != PartieDivision)) return false;
        coursComptes.Clear();
        auto parLiee = [&](TBaseXiBrv* b2, void* p2) {
            const auto& liee = *static_cast<TypeRessourceParcourue*>(p2);
            uint32_t compte = 0;
            auto parCours = [&](TBaseXiBrv* b3, void*) {
                const uint32_t n = b3->XiCours()->GestionCourant()->NumeroArticleCourant();
                const TypeCours& c = b3->XiCours()->Courant().Contenu;
                if (c.Parente == CoursPere || c.StatutCours != EnseignementNormal || !coursComptes.Add(n))
                    return false;
                TypeIncompatibiliteMatiereClasse genre;
                if (!ContrainteEntreMatieres(b3, c.NumeroMatiere, cours.NumeroMatiere, genre)) return false;
                if (c.Parente == CoursFils && c.NumeroCoursPere == cours.NumeroCoursPere) return false;
                compte += genre == DeuxJours ? 2 : genre == SuccessionInterdite ? 0 : 1;
                return false;
            };
            ParcourirCoursDeRessource(b2, liee.Genre, liee.Numero, EnseignementNormal, parCours, nullptr, {},
                                      ADomaine);
            comptes.MaxCoursContraints = std::max(comptes.MaxCoursContraints, compte);
            return false;
        };
        ParcourirRessourceEtLieesNumero(b, r.Genre, r.Numero, parLiee, nullptr, true, true, true, false);
        return false;
    };
    ParcourirRessourcesDuCours(ABase, ANumeroCours, parRessource, nullptr, {}, ADomaine);
    return comptes;
}

void CumulerComptesRessources(TypeComptesRessourcesCours& ACumul, const TypeComptesRessourcesCours& AComptes) {
    ACumul.NombreLiensRessources += AComptes.NombreLiensRessources;
    ACumul.MaxCoursContraints = std::max(ACumul.MaxCoursContraints, AComptes.MaxCoursContraints);
}

void CompterPlacesParJour(const TValeursPlaces& AGrille, uint32_t AJoursASucrer, const TypeDomaine& ADomaine,
                          int32_t& ANombre, int32_t& ALaisses) {
    ANombre = ALaisses = 0;
    if (ADomaine.EstVide()) return;
    const TypeInfoGrilleCalcul& info = AGrille.InfoBase();
    std::array<int32_t, 7> parJour{};
    const uint32_t jours = std::min<uint32_t>(info.JoursParSemaine, 7);
    for (uint32_t j = 0; j < jours; ++j)
        for (uint32_t q = 0; q < info.PlacesParJour; ++q) {
            const uint32_t p = j * info.PlacesParJour + q;
            if (p < AGrille.NombrePlaces() && AGrille.Possible(ADomaine, p)) ++parJour[j];
        }
    for (uint32_t j = 0; j < jours; ++j) ANombre += parJour[j];
    ALaisses = ANombre;
    for (uint32_t k = 0; k < AJoursASucrer; ++k) {
        uint32_t riche = 0;
        for (uint32_t j = 1; j < jours; ++j)
            if (parJour[j] > parJour[riche]) riche = j;
        ALaisses -= parJour[riche];
        parJour[riche] = 0;
    }
}

void EvaluerUrgenceCours(uint32_t ANumeroCours, TypeModeEvaluationCours AModeEvaluation, bool AAvecDiagnostic,
                         const TypeDiagnostics& ADiagnosticsInactifs, const TypeDomaine& ADomaine,
                         bool AIgnorerFilsVolatiles, TypeEvaluationUrgence& AEvaluation) {
    AEvaluation = {};
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base) throw std::logic_error("EvaluerUrgenceCours: no base loaded");
    TypeCours cours;
    base->XiCours()->LireArticle(ANumeroCours, cours);
    TPileCoursUrgence pile(ANumeroCours);
    const bool tracer = TraceCalculActive(tcEvaluationUrgence);
    if (tracer) TracerFormatCalcul(u"+++ Evaluation urgences cours %u", {ANumeroCours});
    if (cours.Duree == 0 || cours.StatutCours != EnseignementNormal) {
        if (tracer) TracerLigneCalcul(u"+++ Cours invalide, exit !");
        return;
    }
    TJeuDeContraintesCours* jeu = G_JeuDeContraintesCours.get();
    if (!jeu) throw std::logic_error("EvaluerUrgenceCours: no course constraint set");
    TypeInfoGrilleCalcul info;
    TValeursPlaces& grille = GrilleCalcul(base, info);
    // The representative weeks of the base, computed at its load; computed here when nothing
    // did it before (a base with weeks always has some).
    if (G_DomaineSemainesRepresentatives.EstVide()) CalculerParametresEvaluation(*base);

    InitialiserPlacesRepasParJour();
    const TypeDomaine application = DomaineApplicationCours(base, ANumeroCours, ADomaine, jeu->EnModeAutomatique());

    TypeComptesRessourcesCours comptes;
    if (cours.Parente == CoursPere) {
        for (uint32_t fils : base->XiCours()->NumerosCoursFils(ANumeroCours))
            CumulerComptesRessources(comptes, CompterRessourcesCours(base, fils, application));
    } else {
        comptes = CompterRessourcesCours(base, ANumeroCours, application);
    }
    const int32_t liens = int32_t(std::min<uint32_t>(comptes.NombreLiensRessources, uint32_t(CMaxInt)));
    FixerBornesEvaluationRessource(liens);
    NombreJoursASucrer = comptes.MaxCoursContraints > 0 ? comptes.MaxCoursContraints - 1 : 0;

    if (cours.Parente == CoursPere && cours.CoursFilsVolatiles && !AIgnorerFilsVolatiles)
        CalculerMeilleuresDispositionsFilsVolatiles(ANumeroCours, application, AModeEvaluation, grille,
                                                    ADiagnosticsInactifs, AAvecDiagnostic);
    else
        jeu->AppliquerContraintesCoursNumero(ANumeroCours, application, AModeEvaluation, AAvecDiagnostic,
                                             ADiagnosticsInactifs, grille);

    const TypeDomainesFrequences& f = base->ParametresAnnee()->DomainesFrequences();
    const TypeDomaine semainesBase = f[H] * CMasqueDomaine;
    const TypeDomaine evaluation =
        grille.DomainePourEvaluation(base, application, cours.Periode != SemaineAB, cours.NumeroCalendrier,
                                     jeu->EnModeAutomatique() && cours.Fractionnable);
    const TypeDomaine sa = evaluation * f[QZ1] * semainesBase;
    const TypeDomaine sb = evaluation * f[QZ2] * semainesBase;
    TypeDomaine sh = evaluation * f[H] * semainesBase;
    // A fortnight lost whole leaves no week on which the course can be counted every week.
    if ((sa.EstVide() && !(application * f[QZ1] * semainesBase).EstVide()) ||
        (sb.EstVide() && !(application * f[QZ2] * semainesBase).EstVide()))
        sh = CDomaineVide;

    const uint32_t places = info.PlacesParSemaine;
    const TypeGenrePeriode genreVide = cours.Periode == SemaineAB ? SemaineAB : SemaineA;
    const TypeCandidatPlace vide{places, genreVide, -CMaxInt, uint32_t(CMaxInt), true};
    TypeCandidatPlace meilleur = vide, second = vide;
    const TypeRepereJournee journee = RepereJournee();
    auto balayer = [&](TypeGenrePeriode AGenre, const TypeDomaine& S) {
        if (S.EstVide()) return;
        for (uint32_t p = 0; p < places; ++p) {
            TypeCandidatPlace c{p, AGenre, grille.GetValeurMoyenneSurDomaine(S, p), 0, false};
            if (grille.PossibleSansAssouplissement(S, p)) {
                ++AEvaluation.NombrePlacesPossibles;
            } else if (grille.Possible(S, p)) {
                c.AvecAssouplissement = true;
            } else {
                continue;
            }
            c.Distance = DistanceDansJournee(journee, p, cours.Duree);
            RetenirCandidat(c, meilleur, second, info.PlacesParJour);
        }
    };
    if (cours.Periode != SemaineAB) {
        balayer(SemaineA, sa);
        balayer(SemaineB, sb);
    } else {
        balayer(SemaineAB, sh);
    }
    if (AModeEvaluation != meEvaluerCoursMeilleurePlace && AModeEvaluation != meEvaluerCoursSolutionEchec) return;

    // The current place of a placed course, read on the weeks of its own kind (a course in
    // SemaineQ on every week).
    const bool place = (cours.Etat == Impose || cours.Etat == Pose) && cours.Place < places;
    const TypeDomaine& courantes = cours.Periode == SemaineA ? sa : cours.Periode == SemaineB ? sb : sh;
    const bool ailleurs = place && (cours.Place != meilleur.Place || cours.Periode != meilleur.Semaine);
    if (ailleurs) {
        const TypeCandidatPlace courant{cours.Place, cours.Periode,
                                        grille.GetValeurMoyenneSurDomaine(courantes, cours.Place),
                                        DistanceDansJournee(journee, cours.Place, cours.Duree),
                                        !grille.PossibleSansAssouplissement(courantes, cours.Place)};
        if (!MeilleurCandidat(meilleur, courant, info.PlacesParJour)) {
            second = meilleur;
            meilleur = courant;
        }
    }
    AEvaluation.MeilleurePlace = meilleur.Place;
    AEvaluation.MeilleureSemaine = meilleur.Semaine;
    AEvaluation.DomaineRetenu = meilleur.Place < places ? evaluation : application;
    int32_t ouvertes = 0, laissees = 0;
    CompterPlacesParJour(grille, NombreJoursASucrer, sh, ouvertes, laissees);
    NombreJoursASucrer = 0;
    AEvaluation.PlaceAmeliorable = cours.Etat == Pose && AEvaluation.MeilleurePlace != cours.Place;
    if (place && (cours.Place != meilleur.Place || cours.Periode != meilleur.Semaine)) {
        second = meilleur;
        meilleur.Place = cours.Place;
        meilleur.Semaine = cours.Periode;
        meilleur.Valeur = grille.GetValeurMoyenneSurDomaine(courantes, cours.Place);
    }

    int32_t score;
    if (second.Place < places && !second.AvecAssouplissement) {
        score = EstInfini(second.Valeur) ? second.Valeur : SommeUrgence(second.Valeur, -meilleur.Valeur);
        if (tracer) TracerFormatCalcul(u"    NonUrgence = %d (différence des 2 mp)", {score});
    } else {
        const uint32_t pps = std::max<uint32_t>(info.PlacesParSequence, 1);
        const int64_t terme = int64_t(2 * uint64_t(cours.Duree) / pps) * 31 + liens;
        score = ProduitUrgence(-10, Borner(terme));
        if (tracer) TracerFormatCalcul(u"    NonUrgence = %d (moins de 2 mp)", {score});
    }
    const TypeOptions& options = base->ParametresCalculateur()->Valeurs().OptionsCalcul;
    score = ProduitUrgence(options[Esthetique], score);
    if (tracer)
        TracerFormatCalcul(u"    NonUrgence * %d = %d (OptionsCalcul [Esthetique])", {options[Esthetique], score});
    const int32_t produit = ProduitUrgence(laissees, ouvertes);
    score = SommeUrgence(score, ProduitUrgence(10, produit));
    if (tracer) {
        TracerFormatCalcul(u"    LNombrePlacesNonSucrees = %d, LNombrePlaces = %d :", {laissees, ouvertes});
        TracerFormatCalcul(u"    NonUrgence + produit * 10 = %d", {score});
    }
    if (options[TrouQuinzaine] < 0 && cours.Periode != SemaineAB) {
        score = SommeUrgence(score, -800);
        if (tracer) TracerFormatCalcul(u"    NonUrgence - 800 = %d (superposition quinzaines)", {score});
    }
    AEvaluation.NonUrgence = score;
}

void EvaluerUrgenceCoursParDefaut(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                  TypeEvaluationUrgence& AEvaluation) {
    EvaluerUrgenceCours(ANumeroCours, meEvaluerCoursMeilleurePlace, false, {}, ADomaine, false, AEvaluation);
}
