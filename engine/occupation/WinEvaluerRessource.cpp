#include "engine/occupation/WinEvaluerRessource.h"

#include "data/settings/ParametresBrv_Calculateur.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "engine/constraints/ContexteContraintesCours.h"
#include "engine/evaluation/WinEvaluation.h"
#include "engine/foundations/BaseMoteur.h"
#include "engine/foundations/TamponChangementsXi.h"
#include "engine/foundations/UtilitaireTraceCalcul.h"
#include "engine/grid/MasqueCours.h"
#include "engine/grid/ParametresEvaluation.h"
#include "engine/grid/ValeursPlaces.h"
#include "engine/occupation/PonderationsEtCoursImpairs.h"
#include "engine/occupation/WinTauxOccupation.h"
#include "engine/occupation/WinTraces.h"
#include "foundation/math/MethodesMathematique.h"
#include "foundation/options/WinOptions.h"
#include "foundation/product/OptionsLibrairies.h"
#include "queries/schema/BaseXiBrv.h"
#include "queries/visu/RequetesVisuRessource.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace {

constexpr uint32_t CAucun = 0xFFFFFFFF;
constexpr int32_t CSeuilTop = 90;
const TypeTracesCalculateur CTraceRessource{tcEvaluationTlxRessource};

// A grid without sequences is read as one place per sequence, so no division is by 0.
int32_t PlacesParSequence() {
    return int32_t(std::max<uint32_t>(G_GrilleOccupation.PlacesParSequence, 1));
}

// TMethodesMathematique::ProduitSansDebordement and IncrementerSansDebordement for 32 bits,
// inline: every place of every scored resource weighs eleven criteria with them, and the
// out-of-line calls (and the product's division) came to a tenth of a placement.
constexpr int64_t CInfini = 2147483647;

inline int32_t Produit(int32_t A, int32_t B) {
    if (A == 0) return 0;
    const int64_t a = A < 0 ? -int64_t(A) : A, b = B < 0 ? -int64_t(B) : B;
    // |B| < Infini div |A| exactly when (|B| + 1) * |A| <= Infini.
    if ((b + 1) * a <= CInfini) return int32_t(int64_t(A) * B);
    return (A < 0) != (B < 0) ? int32_t(-CInfini) : int32_t(CInfini);
}

inline void Ajouter(int32_t& R, int32_t I) { TMethodesMathematique::AjouterSansDebordement(R, I); }

// The place, off the trace's stack on every way out.
struct TPlaceEnTest {
    TTracesCalculateur* Traces;
    TPlaceEnTest(TTracesCalculateur* ATraces, uint32_t APlace) : Traces(ATraces) {
        if (Traces) Traces->PushPlaceEnTest(CTraceRessource, APlace);
    }
    ~TPlaceEnTest() {
        if (Traces) Traces->PopPlaceEnTest(CTraceRessource);
    }
    TPlaceEnTest(const TPlaceEnTest&) = delete;
    TPlaceEnTest& operator=(const TPlaceEnTest&) = delete;
};

// One content of the day records of one resource: within one scoring of a resource
// (Appliquer), every week whose day holds the same courses, unavailabilities, wishes and
// twin-week courses, and in which the course occupies the same offsets of its span, gets the
// same values, so they are measured once and written to all those weeks in one step. Weeks of
// a school fall into a few such patterns (fortnights, periods); the picture's groups of weeks
// with equal records tell them apart without reading the records. Decalages: the offsets of
// the course's span it occupies in the week; Groupes: the group of weeks of the day's records
// (equal records) in the low half, and that of its twin week's courses (0: none) in the high
// half, one word compared; Semaine: the first week with the content, where its places are
// measured; Jumelle: that week's twin as the scoring reads it (itself for none); Semaines: bit w
// for each week with the content.
using TypeValeursJour = TEvaluationRessource::TypeContenuJour;

// The sets of two day records the scoring reads, compared as bytes (the sets' own comparison
// goes byte by byte).
bool MemeEnsemble(const TypeEnsemblePlacesJour& A, const TypeEnsemblePlacesJour& B) {
    return std::memcmp(A.Data(), B.Data(), sizeof(TypeEnsemblePlacesJour)) == 0;
}
bool MemesEnsembles(const TypeOccupationParJour& A, const TypeOccupationParJour& B) {
    return MemeEnsemble(A.PlacesOccupees, B.PlacesOccupees) && MemeEnsemble(A.Indisponible, B.Indisponible) &&
           MemeEnsemble(A.IndispoSouple, B.IndispoSouple) && MemeEnsemble(A.Voeu, B.Voeu);
}

// The day contents of the scoring in progress: a few patterns per day of the week, engine-wide
// so that no scoring allocates (main thread only, one scoring at a time).
constexpr uint32_t CMotifsParJour = 52;
struct TypeMemoireValeursJour {
    std::array<std::array<TypeValeursJour, CMotifsParJour>, 7> Motifs;
    std::array<uint32_t, 7> Nombre{};

    void Vider() { Nombre.fill(0); }
    // A new entry for the day content ACle, which no entry holds, with the weeks ASemaines;
    // false when the day's patterns are all taken.
    bool Ajouter(const TypeValeursJour& ACle, uint64_t ASemaines) {
        const uint32_t j = ACle.Jour;
        if (Nombre[j] == CMotifsParJour) return false;
        TypeValeursJour& e = Motifs[j][Nombre[j]++];
        e = ACle;
        e.Semaines = ASemaines;
        return true;
    }
    // The entry of the day content ACle, the week added to it; a new one when there is room; nil
    // when the day's patterns are all taken.
    TypeValeursJour* Trouver(const TypeValeursJour& ACle) {
        const uint32_t j = ACle.Jour;
        TypeValeursJour* e = nullptr;
        for (uint32_t k = 0; k < Nombre[j] && !e; ++k)
            if (Motifs[j][k].MemeJournee(ACle)) e = &Motifs[j][k];
        if (!e) {
            if (Nombre[j] == CMotifsParJour) return nullptr;
            e = &Motifs[j][Nombre[j]++];
            e->Jour = j;
            e->Decalages = ACle.Decalages;
            e->Groupes = ACle.Groupes;
            e->Semaine = ACle.Semaine;
            e->Jumelle = ACle.Jumelle;
            e->Semaines = 0;
        }
        e->Semaines |= uint64_t(1) << ACle.Semaine;
        return e;
    }
};
TypeMemoireValeursJour G_MemoireValeursJour;

// Weeks 1 to 52 of a week word.
constexpr uint64_t CSemaines1A52 = ((uint64_t(1) << 53) - 1) & ~uint64_t(1);

// Four weeks of a row as one vector value: the adds below take four weeks per instruction on
// any target with 128-bit vectors, the compiler splitting them into scalar steps elsewhere.
typedef int32_t TypeQuatreSemaines __attribute__((vector_size(16)));

// The masks of four weeks: entry m holds -1 for the bits of m and 0 for the others.
constexpr std::array<std::array<int32_t, 4>, 16> CMasquesQuatreSemaines = [] {
    std::array<std::array<int32_t, 4>, 16> m{};
    for (uint32_t i = 0; i < 16; ++i)
        for (uint32_t j = 0; j < 4; ++j) m[i][j] = (i >> j & 1) ? -1 : 0;
    return m;
}();

// Adds AValeur to the weeks ASemaines (bit w: week w, 1 to 52) of a row (week w at index w - 1).
// A day content that holds most weeks of the year takes the row four weeks at a time
// (AParQuatre), each four added the value masked by their bits in one vector step (adding 0
// leaves a week as it is); one of a few weeks is added week by week. The caller chooses once
// per content, from the content's weeks: the weeks possible at a place are among them. The
// rows' elements are not aligned on 16 bytes: the four weeks are copied in and out, which
// compiles to unaligned vector moves.
inline void AjouterAuxSemaines(int32_t* ALigne, uint64_t ASemaines, int32_t AValeur, bool AParQuatre) {
    uint64_t s = ASemaines & CSemaines1A52;
    if (!AParQuatre) {
        for (; s; s &= s - 1) ALigne[std::countr_zero(s) - 1] += AValeur;
        return;
    }
    s >>= 1;
    const TypeQuatreSemaines v = {AValeur, AValeur, AValeur, AValeur};
    for (uint32_t k = 0; k < 13; ++k, s >>= 4) {
        TypeQuatreSemaines m, l;
        std::memcpy(&m, CMasquesQuatreSemaines[s & 15].data(), sizeof(m));
        std::memcpy(&l, ALigne + 4 * k, sizeof(l));
        l += v & m;
        std::memcpy(ALigne + 4 * k, &l, sizeof(l));
    }
}
// The weeks of a day content (bit w: week w, 1 to 52) as its places write them where every week
// of the content is possible, read once per content rather than per place: four weeks at a
// time through their masks when the content holds many weeks (AParQuatre), else the rows'
// indexes of its weeks.
struct TypeSemainesContenu {
    std::array<TypeQuatreSemaines, 13> M;
    std::array<uint8_t, 52> Index;
    uint32_t Nombre = 0;
    bool ParQuatre;

    TypeSemainesContenu(uint64_t ASemaines, bool AParQuatre) : ParQuatre(AParQuatre) {
        uint64_t s = ASemaines & CSemaines1A52;
        if (!ParQuatre) {
            for (; s; s &= s - 1) Index[Nombre++] = uint8_t(std::countr_zero(s) - 1);
            return;
        }
        s >>= 1;
        for (uint32_t k = 0; k < 13; ++k, s >>= 4) std::memcpy(&M[k], CMasquesQuatreSemaines[s & 15].data(), sizeof(M[k]));
    }
    // Adds AValeur to the content's weeks of a row.
    void Ajouter(int32_t* ALigne, int32_t AValeur) const {
        if (!ParQuatre) {
            for (uint32_t i = 0; i < Nombre; ++i) ALigne[Index[i]] += AValeur;
            return;
        }
        const TypeQuatreSemaines v = {AValeur, AValeur, AValeur, AValeur};
        for (uint32_t k = 0; k < 13; ++k) {
            TypeQuatreSemaines l;
            std::memcpy(&l, ALigne + 4 * k, sizeof(l));
            l += v & M[k];
            std::memcpy(ALigne + 4 * k, &l, sizeof(l));
        }
    }
};

// Whether a content of the weeks ASemaines is written four weeks at a time.
inline bool ParQuatreSemaines(uint64_t ASemaines) { return TypeMotsJour::CompterMot(ASemaines & CSemaines1A52) >= 12; }

const TypeOccupationParJour CJourVide{};

} // namespace

// Day measure ------------------------------------------------------------------------------

void TypeStatistiquesSurJournee::AjouterPlageLibre(uint32_t ANombrePlaces, bool ACompterImpairs) {
    const int32_t n = int32_t(ANombrePlaces), s = PlacesParSequence();
    Regroupement += n * n;
    if (ACompterImpairs && n % s != 0) ++CoursImpair;
    if (n < s) ++TrousDemiH;
}

namespace {

// The criteria a day measure gives (TrouProf and TrouClasse are both Trous); the scoring of a
// place reads these few rather than a whole table of criteria.
struct TypeCriteresJour {
    int32_t Regroupement = 0, Trous = 0, JourneeLibre = 0, VoeuRessource = 0, CoursImpair = 0, TrouQuinzaine = 0;
};

// The places per sequence, and its power of two (-1 for none): divisions by a power of two of
// counts that are not negative are shifts, and the criteria are read for every place scored.
struct TypeSequenceEvaluation {
    int32_t S = 1, K = 0;
    static TypeSequenceEvaluation Lire() {
        const int32_t s = PlacesParSequence();
        return {s, (s & (s - 1)) == 0 ? std::countr_zero(uint32_t(s)) : -1};
    }
};

inline TypeCriteresJour CriteresJour(const TypeStatistiquesSurJournee& AStats,
                                     TypeSequenceEvaluation ASequence = TypeSequenceEvaluation::Lire()) {
    const int32_t s = ASequence.S, k = ASequence.K;
    auto diviser = [&](int32_t x, int32_t d, int32_t ADecalage) {
        return k >= 0 && x >= 0 ? x >> ADecalage : x / d;
    };
    TypeCriteresJour c;
    c.Regroupement = diviser(AStats.Regroupement * 4, s * s, 2 * k) + AStats.JourneeLibre * 100;
    c.Trous = diviser(AStats.DureeTrous * 2, s, k);
    c.JourneeLibre = AStats.JourneeLibre * 5;
    c.VoeuRessource = AStats.VoeuRessource;
    c.CoursImpair = AStats.CoursImpair;
    c.TrouQuinzaine = diviser(AStats.TrouQuinzaine * 2, s, k);
    return c;
}

} // namespace

TypeStatistiquesSurJournee::operator TypeOptions() const {
    const TypeCriteresJour k = CriteresJour(*this);
    TypeOptions c{};
    c[::Regroupement] = k.Regroupement;
    c[::TrouProf] = c[::TrouClasse] = k.Trous;
    c[::JourneeLibre] = k.JourneeLibre;
    c[::VoeuRessource] = k.VoeuRessource;
    c[::CoursImpair] = k.CoursImpair;
    c[::TrouQuinzaine] = k.TrouQuinzaine;
    return c;
}

struct TEvaluationRessource::TypeJourPrepare {
    TypeMotsJour O, Indisponible, I, Q, V;
    TypeMesureJour Mesure;
    TypeCriteresJour D; // the criteria without the course
    TypeSequenceEvaluation Sequence;
    // The weights of the terms after the grouping one, 0 for the terms the resource's genre
    // leaves out: half sequence, free day, wish, gaps, short gaps, odd courses, twin week.
    std::array<int32_t, 7> Poids{};
};

// Building ---------------------------------------------------------------------------------

TEvaluationRessource::TEvaluationRessource(uint32_t ANombrePlaces, const TypeDomaine& ADomaineEvaluation,
                                           TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource)
    : TOccupationRessource(ANombrePlaces, ADomaineEvaluation, AGenreRessource, ANumeroRessource) {
    LireReglages();
}

bool TEvaluationRessource::SansOptionCoursImpairs() const {
    if (!FSansOptionCoursImpairsLu) {
        TBaseXiBrv* base = BaseXiMoteur();
        FSansOptionCoursImpairs = base && PoidsCoursImpairsParDefaut(base) == 0;
        FSansOptionCoursImpairsLu = true;
    }
    return FSansOptionCoursImpairs;
}

void TEvaluationRessource::Recommencer(uint32_t ANombrePlaces, const TypeDomaine& ADomaineEvaluation) {
    TOccupationRessource::Recommencer(ANombrePlaces, ADomaineEvaluation);
    FStatsDepart = {};
    FNombresDepart = {};
    FNumeroRessourceCourante = 0;
    FNumeroCoursCourantCalcul = 0;
    FJourCourant = CAucun;
    FSemaineCourante = CAucun;
    FMaxDureeLibre = 0;
    FCoursLu = false;
    FTop = 0;
    FNombreCalculsDepart = 0;
    FDureeCoursCourant = 0;
    LireReglages();
}

void TEvaluationRessource::Initialiser(TypeGenreRessource AGenre, uint32_t ANumero) {
    FJourCourant = CAucun;
    FCoursLu = false;
    FSemaineCourante = CAucun;
    if (TBaseXiBrv* base = BaseXiMoteur()) ChargerGrilleOccupation(*base->ParametresGrille());
    const TypeGrilleOccupation& g = G_GrilleOccupation;
    const int64_t apresMidi = int64_t(g.PlacesParJour) - int64_t(g.FinDemiPension);
    FMaxDureeLibre = uint32_t(std::max<int64_t>({int64_t(g.DebutDemiPension), apresMidi, 0}));
    TOccupationRessource::Initialiser(AGenre, ANumero);
    LireReglages();
}

void TEvaluationRessource::LireReglages() {
    FReglages = TypeReglages{};
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base) return;
    const TParametresGrille& grille = *base->ParametresGrille();
    const TypeDemiPension& dp = grille.DemiPension();
    FReglages.RegrouperAutourDemiPension =
        base->ParametresCalculateur()->Valeurs().RegrouperAutourDemiPension;
    if (dp.FActivation)
        FReglages.DureePremierServiceDP = dp.FServices[0].FFinService > dp.FServices[0].FDebutService
                                              ? dp.FServices[0].FFinService - dp.FServices[0].FDebutService
                                              : 0;
    FReglages.HeuresPleinesApresMidi = grille.AvecHeuresPleinesApresMidi();

    TypeOptions& w = FReglages.Poids;
    w = base->ParametresCalculateur()->Valeurs().OptionsCalcul;
    // Only classes and class parts score odd courses.
    const bool impairs = FGenreRessource == Classe || FGenreRessource == PartieDivision;
    if (impairs && w[CoursImpair] != 0 && SansOptionCoursImpairs()) w[CoursImpair] = 0;
    switch (FGenreRessource) {
    case Classe:
    case PartieDivision:
        w[JourneeLibre] = 3;
        break;
    case Salle:
        w[JourneeLibre] = 0;
        w[VoeuRessource] = 0;
        break;
    case Professeur: {
        // The half-days the teacher's service fills; the days left free may be rewarded.
        int32_t demiJournees = 0;
        if (FNumeroRessource != 0) {
            const int32_t minutes =
                DureeFoisEntierArrondi(OccupationDeRessource(Professeur, FNumeroRessource), 1440);
            const int32_t parDemiJournee =
                DureeFoisEntierArrondi(grille.DureeSequence(), 1440) * int32_t(grille.SequencesParJour()) / 2;
            // A grid without a half-day's length leaves every day open.
            if (parDemiJournee != 0) demiJournees = minutes / parDemiJournee;
        }
        const int32_t k = int32_t(grille.JoursParSemaine()) - demiJournees;
        w[JourneeLibre] = k > 0 ? Produit(w[JourneeLibre], k) : 0;
        break;
    }
    default:
        break;
    }
}

// Measuring a day --------------------------------------------------------------------------

void TEvaluationRessource::EvaluerJournee(const TypeEnsemblePlacesJour& AOccupees,
                                          const TypeEnsemblePlacesJour& AAutreSemaine,
                                          const TypeEnsemblePlacesJour& AIndisponibles,
                                          const TypeEnsemblePlacesJour& AVoeux, uint32_t AJour,
                                          TypeStatistiquesSurJournee& AStats) const {
    MesureJour(AJour).Mesurer(TypeMotsJour::De(AOccupees), TypeMotsJour::De(AAutreSemaine),
                              TypeMotsJour::De(AIndisponibles), TypeMotsJour::De(AVoeux), AStats);
}

TypeMesureJour TEvaluationRessource::MesureJour(uint32_t AJour) const {
    TypeMesureJour m;
    m.N = int32_t(std::min<uint32_t>(G_GrilleOccupation.PlacesParJour, 256));
    m.Repas = FReglages.RegrouperAutourDemiPension && AJour < 7;
    m.L1 = m.Repas ? int32_t(PlacesRepasParJour.Debut[AJour]) : 0;
    m.L2 = m.Repas ? int32_t(PlacesRepasParJour.Fin[AJour]) : 0;
    m.S0 = m.Repas ? int32_t(FReglages.DureePremierServiceDP) : 0;
    m.Plafond = int32_t(FMaxDureeLibre);
    return m;
}

void TypeMesureJour::Mesurer(const TypeMotsJour& O, const TypeMotsJour& Q, const TypeMotsJour& I,
                             const TypeMotsJour& V, TypeStatistiquesSurJournee& AStats) const {
    const int32_t Lw = L2 - L1;
    // AjouterPlageLibre with the places per sequence read once for the day; a length is tested
    // against a power of two by a mask (a division per stretch weighs on every place scored).
    const int32_t S = PlacesParSequence();
    const int32_t masqueS = (S & (S - 1)) == 0 ? S - 1 : -1;
    auto ajouter = [&](int32_t n, bool impairs) {
        AStats.Regroupement += n * n;
        if (impairs && (masqueS >= 0 ? n & masqueS : n % S) != 0) ++AStats.CoursImpair;
        if (n < S) ++AStats.TrousDemiH;
    };

    // A free stretch [s, e) before the first course (the whole day, unavailable places aside,
    // when it has none: a free day groups best, and its criterion comes on top).
    auto matin = [&](int32_t s, int32_t e) {
        int32_t n = e - s;
        if (Repas && e > L1 && L1 >= s) {
            if (e > L2) {
                if (Lw > S0) ajouter(Lw - S0, true);
                n = e - L2;
            } else {
                n = std::max(e - L1 - S0, 0);
            }
            if (s < L1) ajouter(L1 - s, true);
        }
        if (n > 0) ajouter(n, true);
    };
    // A free stretch after the last course: p is the place before it, e its last place.
    auto soir = [&](int32_t debut, int32_t fin) {
        const int32_t p = debut - 1, e = fin - 1;
        int32_t n = e - p;
        if (Repas && p + 1 < L2 && L2 <= e + 1) {
            if (p < L1) {
                if (Lw > S0) ajouter(Lw - S0, true);
                n = L1 - 1 - p;
            } else {
                n = std::max(L2 - 1 - p - S0, 0);
            }
            if (e - (L2 - 1) > 0) ajouter(e - (L2 - 1), true);
        }
        if (n > 0) ajouter(n, true);
    };
    // A gap [s, e) between courses, capped, and the k unavailable places just before it, which
    // group with it.
    auto trou = [&](int32_t s, int32_t e, int32_t k) {
        const int32_t n = std::min(e - s, Plafond);
        ajouter(n, true);
        AStats.DureeTrous += n;
        ++AStats.NombreTrous;
        if (k > 0) ajouter(k, false);
    };

    // A day of one word whose twin-week courses and wishes stay in that word (as a day's records
    // do) is counted on that word alone.
    if (N <= 64 && (Q.M[1] | Q.M[2] | Q.M[3] | V.M[1] | V.M[2] | V.M[3]) == 0) {
        const uint64_t ov = O.M[0] & V.M[0], qt = Q.M[0] & ~(O.M[0] | I.M[0]);
        AStats.VoeuRessource = ov ? TypeMotsJour::CompterMot(ov) : 0;
        AStats.TrouQuinzaine = qt ? TypeMotsJour::CompterMot(qt) : 0;
    } else {
        AStats.VoeuRessource = (O & V).Compter();
        AStats.TrouQuinzaine = Q.Sauf(O | I).Compter();
    }

    if (N <= 64) {
        // A day of one word: each free stretch is the lowest run of the free bits, then cleared.
        const uint64_t jour = N == 64 ? ~uint64_t(0) : (uint64_t(1) << N) - 1;
        const uint64_t o = O.M[0] & jour, l = I.M[0] & ~O.M[0] & jour;
        uint64_t libres = ~(O.M[0] | I.M[0]) & jour;
        if (!o) {
            for (; libres; libres &= libres + (libres & (0 - libres))) {
                const int32_t s = std::countr_zero(libres);
                matin(s, s + std::countr_one(libres >> s));
            }
            ++AStats.JourneeLibre;
            return;
        }
        const int32_t premier = std::countr_zero(o), dernier = 63 - std::countl_zero(o);
        for (; libres; libres &= libres + (libres & (0 - libres))) {
            const int32_t s = std::countr_zero(libres);
            const int32_t e = s + std::countr_one(libres >> s);
            if (e <= premier)
                matin(s, e);
            else if (s > dernier)
                soir(s, e);
            else // s > premier: the run of unavailable places ending at s - 1
                trou(s, e, std::countl_one(l << (64 - s)));
        }
        return;
    }

    const TypeMotsJour L = I.Sauf(O); // unavailable and free
    const TypeMotsJour T = O | I;     // taken
    const int32_t premier = O.Premier(0, N);
    for (int32_t p = 0;;) {
        const int32_t s = T.PremierLibre(p, premier);
        if (s >= premier) break;
        const int32_t e = T.Premier(s, premier);
        matin(s, e);
        p = e;
    }
    if (premier >= N) {
        ++AStats.JourneeLibre;
        return;
    }
    const int32_t F = O.PremierLibre(premier, N);
    if (F >= N) return;
    const int32_t dernier = O.Dernier(N - 1);
    for (int32_t q = dernier + 1;;) {
        const int32_t debut = T.PremierLibre(q, N);
        if (debut >= N) break;
        const int32_t fin = T.Premier(debut, N);
        soir(debut, fin);
        q = fin;
    }
    if (dernier < F) return;
    // The gaps: the free stretches after the first block of courses. F - 1 holds a course: the
    // unavailable stretch before a gap stops there at the latest.
    for (int32_t p = F;;) {
        const int32_t s = T.PremierLibre(p, dernier);
        if (s >= dernier) break;
        const int32_t e = T.Premier(s, dernier);
        trou(s, e, L.Contient(s - 1) ? s - 1 - L.DernierLibre(s - 1) : 0);
        p = e;
    }
}

// Scoring a place --------------------------------------------------------------------------

int32_t TEvaluationRessource::EvaluerPlace(uint32_t ANumeroCours, uint32_t ASemaine,
                                           const TMasqueCours* AMasque, uint32_t APlace,
                                           uint32_t ASemaineQuinzaine) {
    TTracesCalculateur* traces = OptionsLibrairies.trace.actif ? TracesCalculateur() : nullptr;
    const TPlaceEnTest placeEnTest(traces, APlace);
    const bool tracer = traces && TraceCalculActive(tcEvaluationTlxRessource);
    if (tracer)
        TracerFormatCalcul(u"          éval tlx ressource %s %u place %u semaine %u",
                           {TRequetesVisuRessource::LibelleGenreRessource(FGenreRessource), FNumeroRessource,
                            APlace, ASemaine});

    const TypeGrilleOccupation& g = G_GrilleOccupation;
    if (g.PlacesParJour == 0) return 0;
    const uint32_t jour = APlace / g.PlacesParJour;
    const uint32_t debut = APlace % g.PlacesParJour;
    TypeJourPrepare j;
    PreparerJour(j, ANumeroCours, ASemaine, jour, ASemaineQuinzaine);
    const TypeMotsJour cours = AMasque ? TypeMotsJour::De(AMasque->MasqueHebdomadaire(ASemaine, debut)) : TypeMotsJour{};
    return Noter(j, debut, &cours, 0, tracer, APlace, ASemaine);
}

void TEvaluationRessource::PreparerJour(TypeJourPrepare& J, uint32_t ANumeroCours, uint32_t ASemaine,
                                        uint32_t AJour, uint32_t ASemaineQuinzaine) {
    // The records are read in place: this runs for every day content the scoring measures.
    const TypeOccupationParJour& R = JourLu(ASemaine, AJour);
    J.O = TypeMotsJour::De(R.PlacesOccupees);
    J.Indisponible = TypeMotsJour::De(R.Indisponible);
    J.I = FAvecIndispoSouples ? J.Indisponible | TypeMotsJour::De(R.IndispoSouple) : J.Indisponible;
    J.Q = ASemaineQuinzaine == ASemaine ? TypeMotsJour{}
                                        : TypeMotsJour::De(JourLu(ASemaineQuinzaine, AJour).PlacesOccupees);
    J.V = TypeMotsJour::De(R.Voeu);
    J.Mesure = MesureJour(AJour);

    if (AJour != FJourCourant || ANumeroCours != FNumeroCoursCourantCalcul ||
        FNumeroRessource != FNumeroRessourceCourante || ASemaine != FSemaineCourante) {
        FStatsDepart.Init();
        J.Mesure.Mesurer(J.O, J.Q, J.I, J.V, FStatsDepart);
        FNombresDepart = TypeOptions(FStatsDepart);
        ++FNombreCalculsDepart;
        LireCours(ANumeroCours);
        FJourCourant = AJour;
        FNumeroCoursCourantCalcul = ANumeroCours;
        FNumeroRessourceCourante = FNumeroRessource;
        FSemaineCourante = ASemaine;
    }
    J.Sequence = TypeSequenceEvaluation::Lire();
    J.D = CriteresJour(FStatsDepart, J.Sequence);
    const TypeOptions& W = FReglages.Poids;
    const bool top = OptionsVeltrane.dev.SansTestTop || FTop >= uint32_t(CSeuilTop);
    const bool classe = FGenreRessource == Classe || FGenreRessource == PartieDivision;
    const TypeGenreOption trous = classe ? TrouClasse : TrouProf;
    const bool avecTrous = classe || FGenreRessource == Professeur;
    J.Poids = {W[DemiHeureStupide],
               W[JourneeLibre],
               W[VoeuRessource],
               avecTrous ? W[trous] : 0,
               avecTrous && top ? Produit(3, W[trous]) : 0,
               classe ? W[CoursImpair] : 0,
               W[TrouQuinzaine]};
}

void TEvaluationRessource::LireCours(uint32_t ANumeroCours) {
    if (FCoursLu && ANumeroCours == FNumeroCoursLu && FNumeroRessource == FNumeroRessourceLue) return;
    // The rate depends on the resource and the weeks only: measured again when the resource or
    // the course changes, not for each day.
    if (!OptionsVeltrane.dev.SansTestTop)
        FTop = uint32_t(
            TauxOccupationRessource(FGenreRessource, FNumeroRessource, OptionTauxAvecCoursPlaces, FDomaineEvaluation));
    TBaseXiBrv* base = BaseXiMoteur();
    const TArticle<TypeCours>* cours = base ? base->XiCours()->GetArticle(ANumeroCours, 0) : nullptr;
    FDureeCoursCourant = cours ? cours->Contenu().Duree : 0;
    FCoursLu = true;
    FNumeroCoursLu = ANumeroCours;
    FNumeroRessourceLue = FNumeroRessource;
}

int32_t TEvaluationRessource::Noter(const TypeJourPrepare& J, uint32_t ADebut, const TypeMotsJour* ACours,
                                    uint64_t ADecalages, bool tracer, uint32_t APlace, uint32_t ASemaine) const {
    int32_t A = NoterSansBornes(J, ADebut, ACours, ADecalages, tracer);
    A = std::clamp(A, BorneInfEvaluationRessource,
                   std::max(BorneInfEvaluationRessource, BorneSupEvaluationRessource));
    if (tracer) TracerFormatCalcul(u"          total place %u semaine %u = %d", {APlace, ASemaine, A});
    return A;
}

int32_t TEvaluationRessource::NoterSansBornes(const TypeJourPrepare& J, uint32_t ADebut, const TypeMotsJour* ACours,
                                              uint64_t ADecalages, bool tracer) const {
    const TypeGrilleOccupation& g = G_GrilleOccupation;
    // The offsets word is shifted here, word by word: a set built by the caller and read back
    // whole would wait on its stores.
    TypeMotsJour O = J.O;
    if (ACours) {
        O = O | *ACours;
    } else {
        O.AjouterDecales(ADecalages, ADebut);
    }
    TypeStatistiquesSurJournee E;
    J.Mesure.Mesurer(O, J.Q, J.I, J.V, E);
    const TypeCriteresJour C = CriteresJour(E, J.Sequence);
    const TypeCriteresJour& D = J.D;

    // A course that leaves half a sequence free next to it, or starts off the sequences.
    const int32_t S = int32_t(g.PlacesParSequence);
    const int32_t gd = int32_t(ADebut), d = int32_t(FDureeCoursCourant), N = int32_t(g.PlacesParJour);
    const int32_t decalage =
        FReglages.HeuresPleinesApresMidi && ADebut >= g.DebutDemiPension ? int32_t(g.FinDemiPension) : 0;
    int32_t demiHeure = 0;
    if (S > 1 && d % 2 == 0 && (gd + decalage) % 2 != 0) {
        demiHeure = 1;
    } else if (S > 1 && d % 2 != 0) {
        // Places of the day beyond the sets' 256 are never recorded: free.
        auto libre = [&](int32_t p) { return !O.Contient(p) && !J.Indisponible.Contient(p); };
        const bool avant = gd > 0 && libre(gd - 1);
        const bool apres = gd + d < N && libre(gd + d);
        if ((avant && !apres && (gd + decalage) % 2 != 0) ||
            (!avant && apres && (gd + d + decalage) % 2 != 0))
            demiHeure = 1;
    }

    // With every product below 2^27 in size, no product and no partial sum of at most eight
    // saturates: the plain sum is the saturated one, without a test per term.
    const TypeOptions& W = FReglages.Poids;
    constexpr int64_t CPetit = int64_t(1) << 27;
    const int64_t regroupement = int64_t(W[Regroupement]) * (int64_t(C.Regroupement) - D.Regroupement);
    uint64_t grand = uint64_t(regroupement + CPetit) >> 28;
    int64_t somme = regroupement / 100;
    // Term by term in registers (a table of the terms read back whole would wait on its stores).
    auto plus = [&](size_t k, int32_t AAvec, int32_t ASans) {
        const int64_t p = int64_t(J.Poids[k]) * (int64_t(AAvec) - ASans);
        grand |= uint64_t(p + CPetit) >> 28;
        somme += p;
    };
    plus(0, demiHeure, 0);
    plus(1, C.JourneeLibre, D.JourneeLibre);
    plus(2, C.VoeuRessource, D.VoeuRessource);
    plus(3, C.Trous, D.Trous);
    plus(4, E.TrousDemiH, FStatsDepart.TrousDemiH);
    plus(5, C.CoursImpair, D.CoursImpair);
    plus(6, C.TrouQuinzaine, D.TrouQuinzaine);
    int32_t A = int32_t(somme);
    if (grand || tracer) {
        const std::array<int32_t, 7> avec = {demiHeure, C.JourneeLibre, C.VoeuRessource, C.Trous, E.TrousDemiH,
                                             C.CoursImpair, C.TrouQuinzaine};
        const std::array<int32_t, 7> sans = {0, D.JourneeLibre, D.VoeuRessource, D.Trous, FStatsDepart.TrousDemiH,
                                             D.CoursImpair, D.TrouQuinzaine};
        // The saturating sum, term by term in the order of the criteria, each line traced.
        A = Produit(W[Regroupement], C.Regroupement - D.Regroupement) / 100;
        if (tracer)
            TracerFormatCalcul(u"            regroupement %d * (%d - %d) div 100 = %d",
                               {W[Regroupement], C.Regroupement, D.Regroupement, A});
        auto terme = [&](const String& ANom, size_t k) {
            Ajouter(A, Produit(J.Poids[k], avec[k] - sans[k]));
            if (tracer)
                TracerFormatCalcul(u"            %s + %d * (%d - %d) = %d", {ANom, J.Poids[k], avec[k], sans[k], A});
        };
        terme(GenreOptionEnChaine(DemiHeureStupide), 0);
        terme(GenreOptionEnChaine(JourneeLibre), 1);
        terme(GenreOptionEnChaine(VoeuRessource), 2);
        const bool top = OptionsVeltrane.dev.SansTestTop || FTop >= uint32_t(CSeuilTop);
        switch (FGenreRessource) {
        case Professeur:
        case Classe:
        case PartieDivision:
            terme(FGenreRessource == Professeur ? u"TrouProf" : u"TrouClasse", 3);
            if (top) terme(u"TrouDemiH", 4);
            if (FGenreRessource != Professeur) terme(u"CoursImpair", 5);
            break;
        default:
            break;
        }
        terme(u"TrouQuinzaine", 6);
    }
    return A;
}

void TEvaluationRessource::Appliquer(TValeursPlaces& AValeursPlaces,
                                     const TContexteContraintesCours& AContexte,
                                     const TMasqueCours* AMasqueCoursAEvaluer, const TMasqueCours*,
                                     const TypeDomaine& ADomaine, uint32_t, bool) {
    const uint32_t places = std::min(AContexte.InfoBase.PlacesParSemaine, AValeursPlaces.NombrePlaces());
    const bool placeUnique = AContexte.OptionsEvaluation.Contains(oeAvecPlaceUnique);
    const uint32_t cours = AContexte.CoursAEvaluer.Numero;
    const uint32_t parJour = G_GrilleOccupation.PlacesParJour;
    // A traced scoring writes the lines of every place: each place is measured. Spans beyond
    // 64 offsets, or days beyond the pictures' 256 places, are rare enough to be measured too.
    const bool retenir = !placeUnique && !OptionsLibrairies.trace.actif && parJour > 0 && parJour <= 256 &&
                         (!AMasqueCoursAEvaluer || AMasqueCoursAEvaluer->Duree() <= 64);
    const uint64_t semainesEvaluees = (ADomaine * FDomaineEvaluation).Semaines();
    auto jumelle = [&](uint32_t w) {
        const uint32_t j = SemaineJumelle(w);
        return ADomaine.Contient(j) ? j : w;
    };
    if (retenir) {
        AppliquerParMotifs(AValeursPlaces, cours, AMasqueCoursAEvaluer, semainesEvaluees & CSemaines1A52,
                           places, ADomaine);
        return;
    }
    for (uint64_t bits = semainesEvaluees; bits; bits &= bits - 1) {
        const uint32_t w = uint32_t(std::countr_zero(bits));
        const uint32_t q = jumelle(w);
        auto evaluer = [&](uint32_t P) {
            const int32_t v = EvaluerPlace(cours, w, AMasqueCoursAEvaluer, P, q);
            AValeursPlaces.IncrementerPlace(w, P, v, DiagAucun, DiagnoPourRessource);
        };
        if (placeUnique) {
            const uint32_t P = AContexte.CoursAEvaluer.PlaceUnique;
            if (P < places && AContexte.CoursAEvaluerPlus.DomaineUnique.Contient(w) &&
                AValeursPlaces.Possible(w, P))
                evaluer(P);
        } else {
            for (uint32_t P = 0; P < places; ++P)
                if (AValeursPlaces.Possible(w, P)) evaluer(P);
        }
    }
}

// The plan of one scoring by day contents: the picture's records of each day in classes of
// equal sets, and the weeks by the course's offsets and by twin.
struct TEvaluationRessource::TypePlanMotifs {
    uint32_t Jours = 0;
    // Classe[jour][k]: the class of the records of group k that day; ClasseJumelle[jour][k]: the
    // class of its courses alone (0: no course); SemainesClasse[jour][c]: the weeks scored whose
    // records fall in class c that day.
    std::array<std::array<uint8_t, 52>, 7> Classe, ClasseJumelle;
    std::array<std::array<uint64_t, 52>, 7> SemainesClasse;
    std::array<uint32_t, 7> Classes{};
    // The course's offsets in each week, the twin each week reads, the weeks gathered by offsets,
    // and the weeks whose twin is another week of the domain.
    std::array<uint64_t, 53> Decalages{};
    std::array<uint32_t, 53> Jumelles{};
    std::array<uint64_t, 52> DecalagesClasse, SemainesDecalages;
    uint32_t NombreDecalages = 0;
    uint64_t AvecJumelle = 0;
};

void TEvaluationRessource::EcrireValeur(TValeursPlaces& AValeursPlaces, bool ASansTrace, uint64_t ASemaines,
                                        uint32_t APlace, int32_t AValeur) {
    if (ASansTrace)
        AValeursPlaces.IncrementerPlaceSansTrace(ASemaines, APlace, AValeur);
    else if ((ASemaines & (ASemaines - 1)) == 0)
        AValeursPlaces.IncrementerPlace(uint32_t(std::countr_zero(ASemaines)), APlace, AValeur, DiagAucun,
                                        DiagnoPourRessource);
    else
        AValeursPlaces.IncrementerPlace(TypeDomaine::DepuisBits(ASemaines), APlace, AValeur, DiagAucun,
                                        DiagnoPourRessource);
}

void TEvaluationRessource::MesurerSemaineSeule(TValeursPlaces& AValeursPlaces, bool ASansTrace, uint32_t ACours,
                                               const TMasqueCours* AMasque, uint32_t APlaces, uint32_t ASemaine,
                                               uint32_t AJumelle, uint32_t AJour) {
    const uint32_t parJour = G_GrilleOccupation.PlacesParJour;
    const uint64_t bit = uint64_t(1) << ASemaine;
    for (uint32_t P = AJour * parJour; P < std::min(APlaces, (AJour + 1) * parJour); ++P)
        if (!(AValeursPlaces.DomaineImpossible(P).Bits() & bit))
            EcrireValeur(AValeursPlaces, ASansTrace, bit, P, EvaluerPlace(ACours, ASemaine, AMasque, P, AJumelle));
}

// The picture's groups of weeks with equal records, those whose records are equal joined:
// weeks written apart may hold the same records (one course over a period, another at the
// same place over the next one). Only the sets the scoring reads are compared.
// A twin week counts by its courses alone, and no twin as a twin without courses.
void TEvaluationRessource::ClasserEnregistrements(TypePlanMotifs& APlan, uint64_t ASemaines) const {
    for (uint32_t jour = 0; jour < APlan.Jours; ++jour) {
        const TypeGroupesSemainesJour& groupes = GroupesSemaines(jour);
        std::array<const TypeOccupationParJour*, 52> representants;
        std::array<const TypeEnsemblePlacesJour*, 53> occupees;
        uint32_t n = 0, m = 1;
        occupees[0] = &CJourVide.PlacesOccupees;
        for (uint32_t k = 0; k < groupes.Nombre; ++k) {
            const TypeOccupationParJour& r = JourLu(uint32_t(std::countr_zero(groupes.Semaines[k])), jour);
            uint32_t c = 0;
            while (c < n && !MemesEnsembles(r, *representants[c])) ++c;
            if (c == n) {
                representants[n] = &r;
                APlan.SemainesClasse[jour][n++] = 0;
            }
            APlan.Classe[jour][k] = uint8_t(c);
            APlan.SemainesClasse[jour][c] |= groupes.Semaines[k] & ASemaines;
            c = 0;
            while (c < m && !MemeEnsemble(r.PlacesOccupees, *occupees[c])) ++c;
            if (c == m) occupees[m++] = &r.PlacesOccupees;
            APlan.ClasseJumelle[jour][k] = uint8_t(c);
        }
        APlan.Classes[jour] = n;
    }
}

// Only the weeks whose twin is another week of the domain read a twin's courses.
void TEvaluationRessource::GrouperDecalages(TypePlanMotifs& APlan, const TMasqueCours* AMasque, uint64_t ASemaines,
                                            const TypeDomaine& ADomaine) const {
    for (uint64_t bits = ASemaines; bits; bits &= bits - 1) {
        const uint32_t w = uint32_t(std::countr_zero(bits));
        const uint32_t j = SemaineJumelle(w);
        const uint32_t q = ADomaine.Contient(j) ? j : w;
        APlan.Jumelles[w] = q;
        if (q != w && q >= 1 && q <= 52) APlan.AvecJumelle |= uint64_t(1) << w;
        uint64_t d = 0;
        if (AMasque)
            for (uint32_t i = 0; i < AMasque->Duree(); ++i)
                if (AMasque->GetDomaine(i).Contient(w)) d |= uint64_t(1) << i;
        APlan.Decalages[w] = d;
        uint32_t k = 0;
        while (k < APlan.NombreDecalages && APlan.DecalagesClasse[k] != d) ++k;
        if (k == APlan.NombreDecalages) {
            APlan.DecalagesClasse[k] = d;
            APlan.SemainesDecalages[k] = 0;
            ++APlan.NombreDecalages;
        }
        APlan.SemainesDecalages[k] |= uint64_t(1) << w;
    }
}

// The weeks without a twin by record class and offsets at once (their twin part is none), then
// each week with a twin on its own, joining the content its twin's courses give it. A week and
// day whose content finds no room among the kept ones is measured place by place.
bool TEvaluationRessource::ReleverContenus(const TypePlanMotifs& APlan, TValeursPlaces& AValeursPlaces,
                                           bool ASansTrace, uint32_t ACours, const TMasqueCours* AMasque,
                                           uint64_t ASemaines, uint32_t APlaces) {
    TypeMemoireValeursJour& memoire = G_MemoireValeursJour;
    memoire.Vider();
    bool complet = true;
    TypeValeursJour cle;
    for (uint32_t jour = 0; jour < APlan.Jours; ++jour) {
        cle.Jour = jour;
        for (uint32_t c = 0; c < APlan.Classes[jour]; ++c) {
            const uint64_t sansJumelle = APlan.SemainesClasse[jour][c] & ~APlan.AvecJumelle;
            if (!sansJumelle) continue;
            for (uint32_t k = 0; k < APlan.NombreDecalages; ++k) {
                const uint64_t semaines = sansJumelle & APlan.SemainesDecalages[k];
                if (!semaines) continue;
                const uint32_t w = uint32_t(std::countr_zero(semaines));
                cle.Decalages = APlan.DecalagesClasse[k];
                cle.Groupes = c;
                cle.Semaine = w;
                cle.Jumelle = APlan.Jumelles[w];
                if (!memoire.Ajouter(cle, semaines)) {
                    complet = false;
                    for (uint64_t b = semaines; b; b &= b - 1) {
                        const uint32_t x = uint32_t(std::countr_zero(b));
                        MesurerSemaineSeule(AValeursPlaces, ASansTrace, ACours, AMasque, APlaces, x,
                                            APlan.Jumelles[x], jour);
                    }
                }
            }
        }
        const TypeGroupesSemainesJour& groupes = GroupesSemaines(jour);
        for (uint64_t bits = ASemaines & APlan.AvecJumelle; bits; bits &= bits - 1) {
            const uint32_t w = uint32_t(std::countr_zero(bits));
            const uint32_t q = APlan.Jumelles[w];
            cle.Decalages = APlan.Decalages[w];
            cle.Semaine = w;
            cle.Jumelle = q;
            cle.Groupes = APlan.Classe[jour][groupes.Groupe[w]] |
                          uint64_t(APlan.ClasseJumelle[jour][groupes.Groupe[q]]) << 32;
            if (!memoire.Trouver(cle)) {
                complet = false;
                MesurerSemaineSeule(AValeursPlaces, ASansTrace, ACours, AMasque, APlaces, w, q, jour);
            }
        }
    }
    return complet;
}

// The scores of one content of a writing: those of the plan when it is the one from before (the
// resource's entry for the content is looked up only when a score is missing), else the
// resource's entry, whose scores the plan then takes; a score neither holds is measured.
struct TEvaluationRessource::TypeNotesContenu {
    TEvaluationRessource& Evaluation;
    TypeNotesRessource* const Notes;
    TypeMotifGarde* const G;
    int16_t* const ValeursG; // the plan's scores of the content (with G)
    const bool Reprise;
    const TypeValeursJour& Contenu;
    TypeJourPrepare& Prepare;
    const uint32_t Cours, Jour;
    TypeNotesJour* N = nullptr;
    int16_t* Gardees = nullptr;
    bool Cherchee = false, Pret = false;

    TypeNotesContenu(TEvaluationRessource& AEvaluation, TypeNotesRessource* ANotes, TypeMotifGarde* AGarde,
                     int16_t* AValeursGarde, bool AReprise, const TypeValeursJour& AContenu,
                     TypeJourPrepare& APrepare, uint32_t ACours, uint32_t AJour)
        : Evaluation(AEvaluation), Notes(ANotes), G(AGarde), ValeursG(AValeursGarde), Reprise(AReprise),
          Contenu(AContenu), Prepare(APrepare), Cours(ACours), Jour(AJour) {}
    bool DepuisPlan() const { return G && Reprise; }
    // The resource's entry for the content (nil without kept scores), looked up once.
    void Chercher() {
        if (Cherchee) return;
        Cherchee = true;
        const TypeValeursJour& e = Contenu;
        N = Notes ? Evaluation.TrouverNotes(*Notes, Jour, e.Semaine, e.Jumelle, e.Decalages, Gardees) : nullptr;
    }
    // The score of start place ADebut before the clamp, kept or measured.
    int32_t Noter(uint32_t ADebut) {
        const bool depuisPlan = DepuisPlan();
        if (depuisPlan && (G->Connues >> ADebut & 1)) return int32_t(ValeursG[ADebut]);
        Chercher();
        int32_t v;
        if (N && (N->Notees >> ADebut & 1)) {
            v = Gardees[ADebut];
        } else {
            const TypeValeursJour& e = Contenu;
            if (!Pret) {
                Evaluation.PreparerJour(Prepare, Cours, e.Semaine, Jour, e.Jumelle);
                Pret = true;
            }
            v = Evaluation.NoterSansBornes(Prepare, ADebut, nullptr, e.Decalages, false);
            if (N && v == int16_t(v)) {
                Gardees[ADebut] = int16_t(v);
                N->Notees |= uint64_t(1) << ADebut;
            }
        }
        if (depuisPlan && v == int16_t(v)) {
            ValeursG[ADebut] = int16_t(v);
            G->Connues |= uint64_t(1) << ADebut;
        }
        return v;
    }
    // After the content's writes, a plan just made takes the resource's entry's scores.
    void Garder(uint32_t APlacesParJour) { Garder(G, ValeursG, Reprise, N, Gardees, APlacesParJour); }
    static void Garder(TypeMotifGarde* AGarde, int16_t* AValeursGarde, bool AReprise,
                       const TypeNotesJour* AEntree, const int16_t* AGardees, uint32_t APlacesParJour) {
        if (AGarde && !AReprise && AEntree) {
            AGarde->Connues = AEntree->Notees;
            std::memcpy(AValeursGarde, AGardees, std::min<size_t>(APlacesParJour, 64) * sizeof(int16_t));
        }
    }
};

namespace {
// A value written to a layer as the writes are noted: the group of its week set, its place.
struct TypeValeurNotee {
    uint32_t Groupe, Place;
    int32_t Valeur;
};
// The values of the writing in progress, engine-wide so that noting them allocates only while
// the list grows (main thread only, one writing at a time).
std::vector<TypeValeurNotee> G_ValeursNotees;
} // namespace

struct TEvaluationRessource::TypeEnregistrementEcritures {
    TypeEcrituresGardees* E = nullptr; // nil: nothing noted (any more)
    uint32_t Groupe = 0;              // of the content being written

    explicit TypeEnregistrementEcritures(TypeEcrituresGardees* AEcrites) : E(AEcrites) {
        if (!E) return;
        E->Vider();
        G_ValeursNotees.clear();
    }
    // A write that is not made again as it stands (a saturating one, or one to the rows for want
    // of a layer): the writes are not kept.
    void Abandonner() { E = nullptr; }
    // Day AJour read: the places written before (APlaces), the impossible weeks among the day's
    // (ASemainesJour) of each.
    template <class F>
    void Jour(uint32_t AJour, uint64_t APlaces, uint64_t ASemainesJour, F AImpossibles) {
        E->JoursLus |= 1u << AJour;
        E->PlacesEcrites[AJour] = APlaces;
        E->SemainesJour[AJour] = ASemainesJour;
        for (uint64_t b = APlaces; b; b &= b - 1)
            E->Impossibles.push_back(AImpossibles(uint32_t(std::countr_zero(b))) & ASemainesJour);
    }
    // A content of the weeks ASemaines handed its layer over APlaces places from APremiere.
    void Contenu(uint64_t ASemaines, uint32_t APremiere, uint32_t APlaces) {
        uint32_t k = 0;
        while (k < E->Couches.size() && E->Couches[k].Semaines != ASemaines) ++k;
        if (k == E->Couches.size()) {
            if (k == TValeursPlaces::CCouches) return Abandonner();
            E->Couches.push_back({ASemaines, APremiere, APremiere + APlaces, 0, 0});
        }
        TypeCoucheGardee& c = E->Couches[k];
        c.Debut = std::min(c.Debut, APremiere);
        c.Fin = std::max(c.Fin, APremiere + APlaces);
        Groupe = k;
    }
    void Couche(uint32_t APlace, int32_t AValeur) { G_ValeursNotees.push_back({Groupe, APlace, AValeur}); }
    // The row's indexes of the weeks noted, read once at each write made again.
    void Ligne(uint32_t APlace, uint64_t ASemaines, int32_t AValeur) {
        const uint32_t premiere = uint32_t(E->IndexSemaines.size());
        for (uint64_t s = ASemaines & CSemaines1A52; s; s &= s - 1)
            E->IndexSemaines.push_back(uint8_t(std::countr_zero(s) - 1));
        E->Lignes.push_back({APlace, AValeur, premiere, uint32_t(E->IndexSemaines.size()) - premiere});
    }
    void Marque(uint32_t APlace, uint64_t ASemaines) { E->Marques.push_back({ASemaines, APlace}); }
    // The writing done: the values gathered by layer, and the writes kept.
    void Finir(uint32_t AAmpleurMax, int32_t ABorneInf, int32_t ABorneSup) {
        if (!E) return;
        std::vector<TypeCoucheGardee>& couches = E->Couches;
        for (const TypeValeurNotee& v : G_ValeursNotees) ++couches[v.Groupe].Nombre;
        uint32_t premiere = 0;
        for (TypeCoucheGardee& c : couches) {
            c.Premiere = premiere;
            premiere += c.Nombre;
            c.Nombre = 0;
        }
        E->Valeurs.resize(G_ValeursNotees.size());
        for (const TypeValeurNotee& v : G_ValeursNotees) {
            TypeCoucheGardee& c = couches[v.Groupe];
            E->Valeurs[c.Premiere + c.Nombre++] = {v.Place, v.Valeur};
        }
        E->AmpleurMax = AAmpleurMax;
        E->BorneInf = ABorneInf;
        E->BorneSup = ABorneSup;
        E->Valable = true;
    }
};

bool TEvaluationRessource::RejouerEcritures(TValeursPlaces& AValeursPlaces, std::array<int32_t, 52>* ALignes,
                                            const TypeEcrituresGardees& AEcrites, uint32_t AJours,
                                            uint32_t APlaces) {
    const int32_t borneInf = BorneInfEvaluationRessource,
                  borneSup = std::max(BorneInfEvaluationRessource, BorneSupEvaluationRessource);
    if (!AEcrites.Valable || AEcrites.BorneInf != borneInf || AEcrites.BorneSup != borneSup) return false;
    // The impossible weeks as the writes read them, day by day.
    const uint32_t parJour = G_GrilleOccupation.PlacesParJour;
    const TypeDomaine* const impossibles = AValeursPlaces.PlacesImpossibles().Donnees();
    const uint64_t* lue = AEcrites.Impossibles.data();
    for (uint32_t jour = 0; jour < AJours; ++jour) {
        if (!(AEcrites.JoursLus >> jour & 1)) continue;
        const uint32_t premiere = jour * parJour, places = std::min(APlaces, premiere + parJour) - premiere;
        const uint64_t duJour = places >= 64 ? ~uint64_t(0) : (uint64_t(1) << places) - 1;
        const uint64_t ecrites = AValeursPlaces.PlacesEcritesDepuis(premiere) & duJour;
        if (ecrites != AEcrites.PlacesEcrites[jour]) return false;
        const uint64_t semainesJour = AEcrites.SemainesJour[jour];
        for (uint64_t b = ecrites; b; b &= b - 1)
            if ((impossibles[premiere + uint32_t(std::countr_zero(b))].Bits() & semainesJour) != *lue++) return false;
    }
    // Every layer taken before any write: a grid out of layers gets the contents' own writes.
    std::array<uint32_t, TValeursPlaces::CCouches> couches;
    const size_t nombre = AEcrites.Couches.size();
    for (size_t k = 0; k < nombre; ++k) {
        couches[k] = AValeursPlaces.CoucheEcritureDirecte(AEcrites.Couches[k].Semaines);
        if (couches[k] == TValeursPlaces::CAucuneCouche) return false;
    }
    const TypeValeurGardee* const valeurs = AEcrites.Valeurs.data();
    for (size_t k = 0; k < nombre; ++k) {
        const TypeCoucheGardee& c = AEcrites.Couches[k];
        const TValeursPlaces::TypeEcritureCouche ecriture =
            AValeursPlaces.EcritureCoucheDirecte(couches[k], c.Debut, c.Fin - c.Debut);
        // Indexed by the week's places (the run's entries start at its first), each value read
        // once before its stores, which the compiler cannot tell apart from it. The two bases are
        // made opaque: seen through, they were taken apart again and a place's offsets added back
        // at each store.
        int32_t* entrees = ecriture.Entrees - c.Debut;
        uint64_t* marques = ecriture.Marques - c.Debut;
        __asm__("" : "+r"(entrees), "+r"(marques));
        const uint64_t bit = ecriture.Bit;
        for (const TypeValeurGardee* v = valeurs + c.Premiere, *fin = v + c.Nombre; v != fin; ++v) {
            const uint32_t p = v->Place;
            const int32_t x = v->Valeur;
            entrees[p] = int32_t(uint32_t(entrees[p]) + uint32_t(x));
            marques[p] |= bit;
        }
    }
    const uint8_t* const index = AEcrites.IndexSemaines.data();
    for (const TypeLigneGardee& l : AEcrites.Lignes) {
        AValeursPlaces.PreparerLigne(l.Place);
        int32_t* const ligne = ALignes[l.Place].data();
        const uint32_t x = uint32_t(l.Valeur);
        for (const uint8_t* i = index + l.Premiere, *fin = i + l.Nombre; i != fin; ++i) {
            const uint32_t w = *i;
            ligne[w] = int32_t(uint32_t(ligne[w]) + x);
        }
    }
    for (const TypeMarqueGardee& m : AEcrites.Marques) AValeursPlaces.MarquerEcritureDirecte(m.Place, m.Semaines);
    AValeursPlaces.FinirEcritureDirecte(AEcrites.AmpleurMax);
    return true;
}

// Each content's places measured in its first week and written to its weeks where possible:
// the day is read once per content, and the course's places at a start place are its offsets
// word shifted there. A score the resource kept for the same content and course shape is taken
// as it is. Without the trace, the rows are written directly while no add can saturate: each
// (place, week) takes one value of the scoring.
void TEvaluationRessource::EcrireContenus(TValeursPlaces& AValeursPlaces, bool ASansTrace, uint32_t ACours,
                                          uint32_t AJours, uint32_t APlaces, TypeNotesRessource* ANotes,
                                          TypePlanGarde* AGarde, bool AReprise) {
    const TypeMemoireValeursJour& memoire = G_MemoireValeursJour;
    const uint32_t parJour = G_GrilleOccupation.PlacesParJour;
    TypeNotesRessource* const notes = ANotes;
    const int32_t borneInf = BorneInfEvaluationRessource,
                  borneSup = std::max(BorneInfEvaluationRessource, BorneSupEvaluationRessource);
    TypeValeurIntParSemaine* const lignes = ASansTrace ? AValeursPlaces.DebuterEcritureDirecte() : nullptr;
    // A plan taken again writes what it wrote the time before when that still holds; else its
    // writes are noted for the next time (days of at most 64 places, whose places the impossible
    // weeks are read at below).
    const bool noter = lignes && AGarde && AReprise && parJour <= 64;
    if (noter && RejouerEcritures(AValeursPlaces, lignes, AGarde->Ecrites, AJours, APlaces)) return;
    TypeEnregistrementEcritures enregistrement(noter ? &AGarde->Ecrites : nullptr);
    TypeJourPrepare prepare;
    std::array<uint64_t, 256> ecrites;
    std::array<uint64_t, 64> groupeImpossibles, groupePlaces;
    uint32_t ampleurMax = 0;
    // Whether every kept score, clamped, is small enough to add directly: the clamp is monotonic,
    // so the 16-bit ends tell.
    auto ampleurBornee = [&](int32_t v) {
        v = std::clamp(v, borneInf, borneSup);
        return v < 0 ? 0u - uint32_t(v) : uint32_t(v);
    };
    const uint32_t ampleurGardees = std::max(ampleurBornee(INT16_MIN), ampleurBornee(INT16_MAX));
    const bool gardeesDirectes = ampleurGardees < TValeursPlaces::CAmpleurDirecte;
    const bool bornesLarges = borneInf <= INT16_MIN && borneSup >= INT16_MAX;
    for (uint32_t jour = 0; jour < AJours; ++jour) {
        const uint32_t premiere = jour * parJour, places = std::min(APlaces, premiere + parJour) - premiere;
        // The words of the day's places in the per-place bit sets below.
        const uint32_t mots = (places + 63) / 64;
        // The day's contents: the plan's when it is the one from before, else those just gathered.
        const bool duPlan = AGarde && AReprise;
        // A plan's contents of the day: its hot entries, scores and full contents from premierGarde.
        const uint32_t premierGarde = AGarde ? AGarde->Debuts[jour] : 0;
        const uint32_t contenus =
            duPlan ? uint32_t(AGarde->Debuts[jour + 1]) - premierGarde : memoire.Nombre[jour];
        if (!contenus) continue;
        auto contenu = [&](uint32_t k) -> const TypeValeursJour& {
            return duPlan ? AGarde->Contenus[premierGarde + k] : memoire.Motifs[jour][k];
        };
        auto semainesContenu = [&](uint32_t k) {
            return duPlan ? AGarde->Motifs[premierGarde + k].Semaines : memoire.Motifs[jour][k].Semaines;
        };
        // Writing values forbids nothing: the impossible weeks of each place are read in the grid
        // as they stand, and the places (of the first 64) with none noted; the others in groups of
        // neighbours with equal weeks (a run of start places that one interdiction touched), so
        // that a content tells its places by group. The places whose rows are written are noted
        // (their weeks in ecrites from the first write).
        const TypeDomaine* const impossiblesJour = AValeursPlaces.PlacesImpossibles().Donnees() + premiere;
        auto impossibles = [impossiblesJour](uint32_t d) { return impossiblesJour[d].Bits(); };
        uint64_t libres = 0;
        std::array<uint64_t, 4> lignesEcrites{};
        // Only the weeks of the day's contents matter there: a place closed in all of them is in
        // no group, one open in all of them is free.
        uint64_t semainesJour = 0;
        for (uint32_t k = 0; k < contenus; ++k) semainesJour |= semainesContenu(k);
        // A place not written since the grid's clear has no impossible week: only the written
        // ones are read, in ascending order as the groups need.
        uint32_t groupes = 0;
        const uint32_t lues = std::min<uint32_t>(places, 64);
        const uint64_t duJour = lues == 64 ? ~uint64_t(0) : (uint64_t(1) << lues) - 1;
        const uint64_t ecritesJour = AValeursPlaces.PlacesEcritesDepuis(premiere) & duJour;
        libres = duJour & ~ecritesJour;
        for (uint64_t b = ecritesJour; b; b &= b - 1) {
            const uint32_t d = uint32_t(std::countr_zero(b));
            const uint64_t x = impossibles(d) & semainesJour;
            if (x == 0) {
                libres |= uint64_t(1) << d;
            } else if (x != semainesJour) {
                if (groupes == 0 || groupeImpossibles[groupes - 1] != x) {
                    groupeImpossibles[groupes] = x;
                    groupePlaces[groupes++] = 0;
                }
                groupePlaces[groupes - 1] |= uint64_t(1) << d;
            }
        }
        if (enregistrement.E) enregistrement.Jour(jour, ecritesJour, semainesJour, impossibles);
        for (uint32_t k = 0; k < contenus; ++k) {
            const TypeValeursJour& e = contenu(k);
            const uint64_t semaines = semainesContenu(k);
            TypeMotifGarde* const g = AGarde ? &AGarde->Motifs[premierGarde + k] : nullptr;
            int16_t* const valeursG =
                AGarde ? AGarde->Valeurs.data() + size_t(premierGarde + k) * AGarde->PasValeurs : nullptr;
            const bool depuisPlan = g && AReprise;
            if (!lignes) {
                TypeNotesContenu notesContenu(*this, notes, g, valeursG, AReprise, e, prepare, ACours, jour);
                if (!depuisPlan) notesContenu.Chercher();
                for (uint32_t d = 0; d < places; ++d)
                    if (const uint64_t possibles = semaines & ~impossibles(d))
                        EcrireValeur(AValeursPlaces, ASansTrace, possibles, premiere + d,
                                     std::clamp(notesContenu.Noter(d), borneInf, borneSup));
                notesContenu.Garder(parJour);
                continue;
            }
            // Without the plan from before, the resource's entry for the content.
            TypeNotesJour* n = nullptr;
            int16_t* gardees = nullptr;
            if (!depuisPlan && notes) n = TrouverNotes(*notes, jour, e.Semaine, e.Jumelle, e.Decalages, gardees);
            // The kept scores written in one tight pass; the others, and values too large to
            // add directly, after it. A kept score added lies within the clamped 16-bit range,
            // whose larger end bounds what the pass adds.
            const uint64_t notees = !gardeesDirectes ? 0 : depuisPlan ? g->Connues : n ? n->Notees : 0;
            const int16_t* const valeursGardees = depuisPlan ? valeursG : gardees;
            // The weeks possible at a place are those of the content at most places: their value
            // goes to the entry of the content's layer, one store per place (while the grid has
            // a layer left), the others' to their rows.
            const uint32_t couche = AValeursPlaces.CoucheEcritureDirecte(semaines);
            const TValeursPlaces::TypeEcritureCouche ecriture =
                couche == TValeursPlaces::CAucuneCouche
                    ? TValeursPlaces::TypeEcritureCouche{nullptr, nullptr, 0}
                    : AValeursPlaces.EcritureCoucheDirecte(couche, premiere, places);
            int32_t* const entrees = ecriture.Entrees;
            uint64_t* const marques = ecriture.Marques;
            if (enregistrement.E) {
                if (entrees)
                    enregistrement.Contenu(semaines, premiere, places);
                else
                    enregistrement.Abandonner();
            }
            // Of the first 64 places, those where every week of the content is possible
            // (complètes) and those where some is (ouvertes), read at the places with some
            // impossible week only. The places left open (beyond 64 places, all) follow below.
            uint64_t completes = libres, ouvertes = libres;
            // One AND tells both: no impossible week of the content (complete), not all of
            // them impossible (open).
            for (uint32_t k = 0; k < groupes; ++k) {
                const uint64_t fermees = semaines & groupeImpossibles[k];
                const uint64_t p = groupePlaces[k];
                completes |= fermees == 0 ? p : 0;
                ouvertes |= fermees != semaines ? p : 0;
            }
            // With a layer, the kept scores of the places where every week of the content is
            // possible are added in one pass (bounds that hold the 16-bit range leave a kept
            // score as it is).
            const uint64_t prises = entrees ? completes & notees : 0;
            if (bornesLarges) {
                for (uint64_t b = prises; b; b &= b - 1) {
                    const uint32_t d = uint32_t(std::countr_zero(b));
                    entrees[d] = int32_t(uint32_t(entrees[d]) + uint32_t(int32_t(valeursGardees[d])));
                    marques[d] |= ecriture.Bit;
                }
            } else {
                for (uint64_t b = prises; b; b &= b - 1) {
                    const uint32_t d = uint32_t(std::countr_zero(b));
                    const int32_t v = std::clamp(int32_t(valeursGardees[d]), borneInf, borneSup);
                    entrees[d] = int32_t(uint32_t(entrees[d]) + uint32_t(v));
                    marques[d] |= ecriture.Bit;
                }
            }
            if (enregistrement.E)
                for (uint64_t b = prises; b; b &= b - 1) {
                    const uint32_t d = uint32_t(std::countr_zero(b));
                    const int32_t v = int32_t(valeursGardees[d]);
                    enregistrement.Couche(premiere + d, bornesLarges ? v : std::clamp(v, borneInf, borneSup));
                }
            bool gardeesEcrites = prises != 0;
            const uint64_t restantes = ouvertes & ~prises;
            if (restantes == 0 && places <= 64) {
                if (gardeesEcrites) ampleurMax = std::max(ampleurMax, ampleurGardees);
                if (!depuisPlan) TypeNotesContenu::Garder(g, valeursG, AReprise, n, gardees, parJour);
                continue;
            }
            TypeNotesContenu notesContenu(*this, notes, g, valeursG, AReprise, e, prepare, ACours, jour);
            notesContenu.N = n;
            notesContenu.Gardees = gardees;
            notesContenu.Cherchee = !depuisPlan;
            // Without a layer, the content's weeks are written to the rows four at a time or week
            // by week (so are, with one, the places where only some are possible: rare), chosen
            // once for the content.
            const bool parLignes = !entrees;
            const bool parQuatre = ParQuatreSemaines(semaines);
            const TypeSemainesContenu semainesContenu(parLignes ? semaines : 0, parLignes && parQuatre);
            auto ajouter = [&](uint32_t ADebut, uint64_t APossibles, int32_t AValeur) {
                if (APossibles == semaines && entrees) {
                    entrees[ADebut] = int32_t(uint32_t(entrees[ADebut]) + uint32_t(AValeur));
                    marques[ADebut] |= ecriture.Bit;
                    if (enregistrement.E) enregistrement.Couche(premiere + ADebut, AValeur);
                    return;
                }
                if (enregistrement.E) enregistrement.Ligne(premiere + ADebut, APossibles, AValeur);
                AValeursPlaces.PreparerLigne(premiere + ADebut);
                int32_t* const ligne = lignes[premiere + ADebut].data();
                if (APossibles == semaines)
                    semainesContenu.Ajouter(ligne, AValeur);
                else
                    AjouterAuxSemaines(ligne, APossibles, AValeur, parQuatre);
                uint64_t& notee = lignesEcrites[ADebut >> 6];
                const uint64_t bit = uint64_t(1) << (ADebut & 63);
                ecrites[ADebut] = (notee & bit ? ecrites[ADebut] : 0) | APossibles;
                notee |= bit;
            };
            std::array<uint64_t, 4> autres{};
            auto suivante = [&](uint32_t d) -> uint32_t {
                if (d < 64) {
                    const uint64_t apres = d == 0 ? restantes : restantes & (~uint64_t(0) << d);
                    if (apres) return uint32_t(std::countr_zero(apres));
                    return std::max<uint32_t>(places, 64) == 64 ? places : 64;
                }
                return d;
            };
            for (uint32_t d = suivante(0); d < places; d = suivante(d + 1)) {
                const uint64_t possibles = semaines & ~impossibles(d);
                if (!possibles) continue;
                if (d >= 64 || !(notees >> d & 1)) {
                    autres[d >> 6] |= uint64_t(1) << (d & 63);
                    continue;
                }
                const int32_t v = std::clamp(int32_t(valeursGardees[d]), borneInf, borneSup);
                if (v == 0) continue;
                ajouter(d, possibles, v);
                gardeesEcrites = true;
            }
            if (gardeesEcrites) ampleurMax = std::max(ampleurMax, ampleurGardees);
            for (uint32_t i = 0; i < mots; ++i)
                for (uint64_t b = autres[i]; b; b &= b - 1) {
                    const uint32_t d = i * 64 + uint32_t(std::countr_zero(b));
                    const uint64_t possibles = semaines & ~impossibles(d);
                    const int32_t v = std::clamp(notesContenu.Noter(d), borneInf, borneSup);
                    const uint32_t ampleur = v < 0 ? 0u - uint32_t(v) : uint32_t(v);
                    if (ampleur >= TValeursPlaces::CAmpleurDirecte) {
                        enregistrement.Abandonner();
                        EcrireValeur(AValeursPlaces, ASansTrace, possibles, premiere + d, v);
                    } else if (v != 0) {
                        ajouter(d, possibles, v);
                        ampleurMax = std::max(ampleurMax, ampleur);
                    }
                }
            notesContenu.Garder(parJour);
        }
        if (lignes)
            for (uint32_t i = 0; i < mots; ++i)
                for (uint64_t b = lignesEcrites[i]; b; b &= b - 1) {
                    const uint32_t d = i * 64 + uint32_t(std::countr_zero(b));
                    AValeursPlaces.MarquerEcritureDirecte(premiere + d, ecrites[d]);
                    if (enregistrement.E) enregistrement.Marque(premiere + d, ecrites[d]);
                }
    }
    if (lignes) AValeursPlaces.FinirEcritureDirecte(ampleurMax);
    enregistrement.Finir(ampleurMax, borneInf, borneSup);
}

void TEvaluationRessource::AppliquerParMotifs(TValeursPlaces& AValeursPlaces, uint32_t ACours,
                                              const TMasqueCours* AMasque, uint64_t ASemaines,
                                              uint32_t APlaces, const TypeDomaine& ADomaine) {
    const uint32_t parJour = G_GrilleOccupation.PlacesParJour;
    // Without the trace (which cannot come on during a scoring) the row step is taken inline.
    const bool sansTrace = !(OptionsLibrairies.trace.actif && TracesCalculateur());
    const uint32_t jours = std::min<uint32_t>((APlaces + parJour - 1) / parJour, 7);
    LireCours(ACours);
    TypeNotesRessource* const notes = NotesRessource();
    // A resource scored again over the same picture with the same course takes the contents it
    // found the time before, with their scores, instead of gathering them from the picture.
    TypePlanGarde* garde = nullptr;
    bool reprise = false;
    if (notes) {
        TBaseXiBrv* base = BaseXiMoteur();
        FNotes.OublierPlansSiChange(
            base ? FNotes.TamponTables(base->XiCours(), base->XiRelationCoursRessource()) : 0, base);
        if (notes->Plans)
            for (TypePlanGarde& p : *notes->Plans)
                if (MemePlan(p, AMasque, ASemaines, APlaces, ADomaine)) {
                    garde = &p;
                    reprise = true;
                    break;
                }
        if (!reprise) {
            if (!notes->Plans) {
                notes->Plans = FNotes.NouveauxPlans();
                notes->ProchainPlan = 0;
                FNotes.AvecPlans.push_back(notes);
            }
            garde = &(*notes->Plans)[notes->ProchainPlan];
            notes->ProchainPlan = uint8_t((notes->ProchainPlan + 1) % notes->Plans->size());
        }
    }
    // Taken from the plan, the contents are read there (EcrireContenus).
    if (!reprise) {
        // Made here only: its tables are cleared as it is made.
        TypePlanMotifs plan;
        plan.Jours = jours;
        ClasserEnregistrements(plan, ASemaines);
        GrouperDecalages(plan, AMasque, ASemaines, ADomaine);
        const bool complet = ReleverContenus(plan, AValeursPlaces, sansTrace, ACours, AMasque, ASemaines, APlaces);
        if (garde) {
            garde->Valable = complet && EcrituresNotees();
            if (garde->Valable)
                GarderPlan(*garde, AMasque, ASemaines, APlaces, ADomaine, jours);
            else
                garde = nullptr;
        }
    }
    EcrireContenus(AValeursPlaces, sansTrace, ACours, jours, APlaces, notes, garde, reprise);

    // Places beyond the pictures' days: measured week by week.
    for (uint32_t P = jours * parJour; P < APlaces; ++P)
        for (uint64_t b = ASemaines & ~AValeursPlaces.DomaineImpossible(P).Bits(); b; b &= b - 1) {
            const uint32_t w = uint32_t(std::countr_zero(b));
            const uint32_t j = SemaineJumelle(w);
            EcrireValeur(AValeursPlaces, sansTrace, uint64_t(1) << w, P,
                         EvaluerPlace(ACours, w, AMasque, P, ADomaine.Contient(j) ? j : w));
        }
}

// Scores kept per resource -----------------------------------------------------------------
//
// A resource meets the scorer again and again: each of its courses is evaluated, and each
// evaluation builds its picture anew, most days holding the records they held the time before.
// The score of a start place reads the day's sets (occupied, hard unavailable, unavailable with
// the soft ones when they count, the twin week's courses, wished), the course's shape (its
// offsets in the week and its length) and settings the resource holds for the scoring (the
// weights, the day measures' windows, the grid, whether the half-sequence gaps count). Each
// resource keeps, per day of the week, the day contents it met with a course shape and the
// scores of the start places measured on them. An entry serves only a day content and shape
// equal to its own under the same settings: a picture built again over courses placed, moved,
// taken off or put back (a rollback) meets either no entry or one measured on the very same
// day, and no notice of what changed in the base is needed. Scores are kept before the clamp
// into the bounds of the urgency evaluation, which change from one evaluation to the next.

namespace {
// How an entry of a resource's kept scores is laid out for days of APlacesParJour places: the key
// it is matched on (the five day words, the course's offsets, each as many bytes as the day's
// places need, and the course's length on one byte), the word of the start places whose score
// is kept, the scores, the whole rounded to 32 bytes. With 16 places or fewer an entry and its
// scores take one line.
struct TypeFormatNotes {
    uint32_t Largeur;      // bytes of a word of the key
    uint32_t OctetsCle;    // bytes of the key
    uint32_t PositionNotees;
    uint32_t Octets;       // of an entry with its scores
};
TypeFormatNotes FormatNotes(uint32_t APlacesParJour) {
    TypeFormatNotes f;
    f.Largeur = APlacesParJour <= 16 ? 2 : APlacesParJour <= 32 ? 4 : 8;
    f.OctetsCle = 6 * f.Largeur + 1;
    f.PositionNotees = (f.OctetsCle + 7) / 8 * 8;
    f.Octets = (f.PositionNotees + 8 + 2 * APlacesParJour + 31) / 32 * 32;
    return f;
}
} // namespace

TEvaluationRessource::TypeNotesRessource* TEvaluationRessource::NotesRessource() {
    const TypeGrilleOccupation& g = G_GrilleOccupation;
    if (g.PlacesParJour == 0 || g.PlacesParJour > 64) return nullptr;
    // A setting added to either is added to the key too.
    static_assert(sizeof(TypeReglages) == 3 * sizeof(int32_t) + sizeof(TypeOptions));
    static_assert(sizeof(TypeMesureJour) == 6 * sizeof(int32_t));
    TypeCleReglagesNotes cle;
    int32_t* mot = cle.Mots.data();
    *mot++ = FReglages.RegrouperAutourDemiPension;
    *mot++ = int32_t(FReglages.DureePremierServiceDP);
    *mot++ = FReglages.HeuresPleinesApresMidi;
    for (int32_t w : FReglages.Poids) *mot++ = w;
    *mot++ = OptionsVeltrane.dev.SansTestTop || FTop >= uint32_t(CSeuilTop);
    for (uint32_t x : {g.PlacesParJour, g.PlacesParSequence, g.DebutDemiPension, g.FinDemiPension})
        *mot++ = int32_t(x);
    // MesureJour(j) of each day, its common fields read once.
    const bool repas = FReglages.RegrouperAutourDemiPension;
    const int32_t n = int32_t(std::min<uint32_t>(g.PlacesParJour, 256));
    const int32_t s0 = repas ? int32_t(FReglages.DureePremierServiceDP) : 0;
    for (uint32_t j = 0; j < 7; ++j) {
        const int32_t l1 = repas ? int32_t(PlacesRepasParJour.Debut[j]) : 0;
        const int32_t l2 = repas ? int32_t(PlacesRepasParJour.Fin[j]) : 0;
        for (int32_t x : {n, int32_t(repas), l1, l2, s0, int32_t(FMaxDureeLibre)}) *mot++ = x;
    }
    // A resource's settings seldom change: its own key is tried first (resources of other
    // genres, met in turn, hold other keys).
    const std::unique_ptr<TypeNotesRessource>* connue = FNotes.Chercher(FGenreRessource, FNumeroRessource);
    const uint32_t indice = FNotes.IndiceCle(cle, connue && *connue ? (*connue)->Cle : FNotes.DerniereCle);
    const uint8_t octets = uint8_t(FormatNotes(g.PlacesParJour).Octets);
    // Taken after the key: a new key may have emptied the resources.
    std::unique_ptr<TypeNotesRessource>& r = FNotes.Place(FGenreRessource, FNumeroRessource);
    if (!r) {
        r = std::make_unique<TypeNotesRessource>();
    } else if (r->Cle != indice) {
        for (std::unique_ptr<TypeLigneNotes[]>& j : r->Jours) j.reset();
        r->Nombre = {};
        r->Prochaine = {};
        if (r->Plans)
            for (TypePlanGarde& p : *r->Plans) p.Valable = false;
    }
    r->Cle = indice;
    r->OctetsEntree = octets;
    return r.get();
}

uint32_t TEvaluationRessource::TypeMemoireNotes::IndiceCle(const TypeCleReglagesNotes& ACle, uint32_t AEssai) {
    if (AEssai < Cles.size() && Cles[AEssai] == ACle) return DerniereCle = AEssai;
    for (uint32_t i = 0; i < Cles.size(); ++i)
        if (i != AEssai && Cles[i] == ACle) return DerniereCle = i;
    // Settings that keep changing would grow the list for ever: past a few, every kept score
    // goes (they are measured again), and the list starts anew.
    if (Cles.size() == CClesMax) {
        OublierPlansSiChange(0, nullptr);
        ViderRessources();
        Cles.clear();
    }
    Cles.push_back(ACle);
    return DerniereCle = uint32_t(Cles.size() - 1);
}

std::unique_ptr<TEvaluationRessource::TypeNotesRessource>*
TEvaluationRessource::TypeMemoireNotes::Chercher(TypeGenreRessource AGenre, uint32_t ANumero) {
    if (size_t(AGenre) < Ressources.size() && ANumero < CNumerosDirects) {
        std::vector<std::unique_ptr<TypeNotesRessource>>& genre = Ressources[size_t(AGenre)];
        return ANumero < genre.size() ? &genre[ANumero] : nullptr;
    }
    const auto it = Autres.find(uint64_t(AGenre) << 32 | ANumero);
    return it != Autres.end() ? &it->second : nullptr;
}

std::unique_ptr<TEvaluationRessource::TypeNotesRessource>&
TEvaluationRessource::TypeMemoireNotes::Place(TypeGenreRessource AGenre, uint32_t ANumero) {
    if (size_t(AGenre) < Ressources.size() && ANumero < CNumerosDirects) {
        std::vector<std::unique_ptr<TypeNotesRessource>>& genre = Ressources[size_t(AGenre)];
        if (genre.size() <= ANumero) genre.resize(size_t(ANumero) + 1);
        return genre[ANumero];
    }
    return Autres[uint64_t(AGenre) << 32 | ANumero];
}

uint64_t TEvaluationRessource::TypeMemoireNotes::TamponTables(TXi* ACours, TXi* ALiens) {
    const uint64_t horloge = HorlogeChangementsXi();
    const std::array<const void*, 2> tables{ACours, ALiens};
    if (horloge != 0 && horloge == HorlogeLue && tables == TablesLues && TamponLu != 0) return TamponLu;
    // Taken before the stamp: a stamp taken while it is read moves the counter past it.
    HorlogeLue = horloge;
    TablesLues = tables;
    return TamponLu = TamponChangementsTables({ACours, ALiens});
}

void TEvaluationRessource::TypeMemoireNotes::OublierPlansSiChange(uint64_t ATampon, const void* ABase) {
    // A stamp of 0 (a table with a level open) tells nothing: the plans go as after a change.
    if (ATampon != 0 && ATampon == TamponPlans && ABase == BasePlans) return;
    TamponPlans = ATampon;
    BasePlans = ABase;
    // The few arrays of the last scorings are kept for the next ones (with their lists'
    // storage), so that a placement, which drops every plan, does not make the scorings after it
    // allocate and clear fresh memory for theirs.
    for (TypeNotesRessource* r : AvecPlans) {
        if (PlansLibres.size() < CPlansLibresMax) PlansLibres.push_back(std::move(r->Plans));
        r->Plans.reset();
    }
    AvecPlans.clear();
}

std::unique_ptr<std::array<TEvaluationRessource::TypePlanGarde, 4>> TEvaluationRessource::TypeMemoireNotes::NouveauxPlans() {
    if (PlansLibres.empty()) return std::make_unique<std::array<TypePlanGarde, 4>>();
    std::unique_ptr<std::array<TypePlanGarde, 4>> plans = std::move(PlansLibres.back());
    PlansLibres.pop_back();
    // GarderPlan writes every field a valid plan is read by.
    for (TypePlanGarde& p : *plans) p.Valable = false;
    return plans;
}

namespace {
// The entries a day's block has room for when it holds AEntrees (at least one): doubled as
// they come.
uint32_t CapaciteNotes(uint32_t AEntrees) { return std::max(4u, std::bit_ceil(AEntrees)); }
} // namespace

TEvaluationRessource::TypeNotesJour* TEvaluationRessource::TrouverNotes(TypeNotesRessource& ANotes, uint32_t AJour,
                                                                        uint32_t ASemaine, uint32_t AJumelle,
                                                                        uint64_t ADecalages, int16_t*& AValeurs) {
    const TypeOccupationParJour& r = JourLu(ASemaine, AJour);
    const TypeEnsemblePlacesJour& q = JourLu(AJumelle == ASemaine ? 0 : AJumelle, AJour).PlacesOccupees;
    // Word i of a set, read in place: only the first words are kept, the others tested for 0.
    auto mot = [](const TypeEnsemblePlacesJour& A, size_t i) {
        uint64_t m;
        std::memcpy(&m, A.Data() + 8 * i, sizeof(m));
        return m;
    };
    // Records of a day of at most 64 places fill the first word only; any other is not kept.
    uint64_t hors = 0;
    for (size_t i = 1; i < 4; ++i)
        hors |= mot(r.PlacesOccupees, i) | mot(r.Indisponible, i) | mot(r.IndispoSouple, i) | mot(r.Voeu, i) | mot(q, i);
    if (hors) return nullptr;
    const uint64_t d = mot(r.Indisponible, 0);
    const std::array<uint64_t, 5> contenu = {mot(r.PlacesOccupees, 0), d,
                                             FAvecIndispoSouples ? d | mot(r.IndispoSouple, 0) : d, mot(q, 0),
                                             mot(r.Voeu, 0)};
    // The key, each word on the bytes the day's places need: a word, offsets or length beyond
    // them is not kept.
    const TypeFormatNotes format = FormatNotes(G_GrilleOccupation.PlacesParJour);
    const uint64_t audela = format.Largeur == 8 ? 0 : ~uint64_t(0) << (8 * format.Largeur);
    uint64_t tous = ADecalages;
    for (uint64_t m : contenu) tous |= m;
    if ((tous & audela) != 0 || FDureeCoursCourant > 0xFF) return nullptr;
    std::array<unsigned char, 6 * 8 + 1> cle;
    auto ecrireMot = [&](uint32_t AIndice, uint64_t AMot) {
        for (uint32_t b = 0; b < format.Largeur; ++b) cle[AIndice * format.Largeur + b] = uint8_t(AMot >> (8 * b));
    };
    for (uint32_t i = 0; i < contenu.size(); ++i) ecrireMot(i, contenu[i]);
    ecrireMot(5, ADecalages);
    cle[6 * format.Largeur] = uint8_t(FDureeCoursCourant);
    // The digest mixes every word an entry is matched on.
    uint64_t h = ADecalages * 0x9E3779B97F4A7C15ull ^ FDureeCoursCourant;
    for (uint64_t m : contenu) h = (h ^ m) * 0xFF51AFD7ED558CCDull;
    const uint8_t empreinte = uint8_t(h >> 56);

    const uint32_t octets = ANotes.OctetsEntree;
    auto entree = [octets](TypeLigneNotes* ABloc, uint32_t AEntree) { return ABloc[0].Octets + AEntree * octets; };
    auto notes = [&format](unsigned char* AEntree) {
        return reinterpret_cast<TypeNotesJour*>(AEntree + format.PositionNotees);
    };
    TypeLigneNotes* bloc = ANotes.Jours[AJour].get();
    const uint32_t n = ANotes.Nombre[AJour];
    uint32_t capacite = n ? CapaciteNotes(n) : 0;
    uint32_t k = 0;
    if (n) {
        const uint8_t* const e = ANotes.Empreintes[AJour].data();
        while (k < n) {
            if (e[k] == empreinte && std::memcmp(entree(bloc, k), cle.data(), format.OctetsCle) == 0) break;
            ++k;
        }
    }
    if (k == n) {
        if (n < CNotesParJour) {
            const uint32_t plus = CapaciteNotes(n + 1);
            if (!bloc || plus != capacite) {
                // Grown by doubling: the entries moved into a block twice the size.
                auto nouveau = std::make_unique_for_overwrite<TypeLigneNotes[]>(
                    (plus * octets + sizeof(TypeLigneNotes) - 1) / sizeof(TypeLigneNotes));
                if (n) std::memcpy(entree(nouveau.get(), 0), entree(bloc, 0), size_t(n) * octets);
                ANotes.Jours[AJour] = std::move(nouveau);
                bloc = ANotes.Jours[AJour].get();
                capacite = plus;
            }
            ANotes.Nombre[AJour] = uint8_t(n + 1);
        } else {
            k = ANotes.Prochaine[AJour];
            ANotes.Prochaine[AJour] = uint8_t((k + 1) % CNotesParJour);
        }
        ANotes.Empreintes[AJour][k] = empreinte;
        std::memcpy(entree(bloc, k), cle.data(), format.OctetsCle);
        *notes(entree(bloc, k)) = TypeNotesJour{};
    }
    TypeNotesJour* const trouvee = notes(entree(bloc, k));
    AValeurs = reinterpret_cast<int16_t*>(trouvee + 1);
    return trouvee;
}

const TypeOccupationParJour& TEvaluationRessource::JourLu(uint32_t ASemaine, uint32_t AJour) const {
    if (ASemaine < 1 || ASemaine > 52 || AJour > 6) return CJourVide;
    return Record(ASemaine, AJour);
}

// The plan kept from a resource's last scoring -----------------------------------------------
//
// Within one grid and settings (the resource's kept scores are emptied, plan included, when
// they change), the contents a scoring gathers depend on the picture (its writes, in order),
// the course's span (its offsets' weeks) and length, the weeks and places scored, each week's
// twin and the grid's lunch days, which the picture's writes read. A resource evaluated again
// before its courses, unavailabilities or wishes change (a course evaluated twice, or another
// course's evaluation meanwhile with other resources) meets equal inputs.

bool TEvaluationRessource::MemePlan(const TypePlanGarde& AGarde, const TMasqueCours* AMasque, uint64_t ASemaines,
                                    uint32_t APlaces, const TypeDomaine& ADomaine) const {
    const TypeGrilleOccupation& g = G_GrilleOccupation;
    if (!AGarde.Valable || AGarde.Semaines != ASemaines || AGarde.Places != APlaces ||
        AGarde.Duree != FDureeCoursCourant || AGarde.AvecIndispoSouples != FAvecIndispoSouples ||
        AGarde.DemiPensionActive != g.DemiPensionActive ||
        AGarde.JoursDemiPension != g.JoursConcernesDemiPension || AGarde.AvecMasque != (AMasque != nullptr) ||
        AGarde.PasValeurs != g.PlacesParJour || !EcrituresNotees())
        return false;
    if (AMasque) {
        if (AGarde.Masque.size() != AMasque->Duree()) return false;
        for (uint32_t i = 0; i < AMasque->Duree(); ++i)
            if (AGarde.Masque[i] != AMasque->GetDomaine(i).Semaines()) return false;
    }
    // The twins last: a plan of another course or picture is told apart before.
    const std::span<const TypeEcriture> ecritures = Ecritures();
    if (!TOccupationRessource::MemesEcritures(ecritures, AGarde.Ecritures)) return false;
    // Equal weeks, table and evaluated weeks give equal twins (other weeks may give them too:
    // such a plan is only made again).
    return AGarde.DomaineJumelles == ADomaine.Bits() && AGarde.TableJumelles == g_semainesJumelles;
}

void TEvaluationRessource::GarderPlan(TypePlanGarde& AGarde, const TMasqueCours* AMasque, uint64_t ASemaines,
                                      uint32_t APlaces, const TypeDomaine& ADomaine, uint32_t AJours) const {
    const TypeGrilleOccupation& g = G_GrilleOccupation;
    const std::span<const TypeEcriture> ecritures = Ecritures();
    AGarde.Ecritures.assign(ecritures.begin(), ecritures.end());
    AGarde.Semaines = ASemaines;
    AGarde.Places = APlaces;
    AGarde.Duree = FDureeCoursCourant;
    AGarde.AvecIndispoSouples = FAvecIndispoSouples;
    AGarde.DemiPensionActive = g.DemiPensionActive;
    AGarde.JoursDemiPension = g.JoursConcernesDemiPension;
    AGarde.AvecMasque = AMasque != nullptr;
    AGarde.Masque.clear();
    if (AMasque)
        for (uint32_t i = 0; i < AMasque->Duree(); ++i) AGarde.Masque.push_back(AMasque->GetDomaine(i).Semaines());
    AGarde.DomaineJumelles = ADomaine.Bits();
    AGarde.TableJumelles = g_semainesJumelles;
    const TypeMemoireValeursJour& memoire = G_MemoireValeursJour;
    AGarde.PasValeurs = g.PlacesParJour;
    AGarde.Motifs.clear();
    AGarde.Contenus.clear();
    for (uint32_t jour = 0; jour < 7; ++jour) {
        AGarde.Debuts[jour] = uint16_t(AGarde.Motifs.size());
        if (jour >= AJours) continue;
        for (uint32_t k = 0; k < memoire.Nombre[jour]; ++k) {
            AGarde.Motifs.push_back({memoire.Motifs[jour][k].Semaines, 0});
            AGarde.Contenus.push_back(memoire.Motifs[jour][k]);
        }
    }
    AGarde.Debuts[7] = uint16_t(AGarde.Motifs.size());
    AGarde.Valeurs.resize(AGarde.Motifs.size() * AGarde.PasValeurs);
    AGarde.Ecrites.Vider();
}
