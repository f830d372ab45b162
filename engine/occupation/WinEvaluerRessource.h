#pragma once
// The scoring of a resource's day for the best-place search. For one resource of the course
// under evaluation, the object holds the resource's occupation without the course (it is an
// occupation picture, filled by the constraints: unavailabilities, wishes, the courses of the
// related resources); for each candidate start place of each week it measures the day twice,
// as it is and with the course added, turns both measures into the solver's criteria, weighs
// the differences with the solver settings and adds the result to the place's value in the
// place-value grid.
//
//     TEvaluationRessource e(PlacesParSemaine, weeks, Professeur, 0);
//     e.Initialiser(Professeur, teacher);
//     e.AjouterOccupation(...);                         // what the constraints know
//     e.Appliquer(grid, context, mask, mask, weeks, duration, false);
//
// The measure of the day without the course is kept for one (resource, course, day, week) and
// reused for every place of that day. Appliquer measures each day content once: the weeks
// whose day holds the same courses, unavailabilities, wishes and twin-week courses, the course
// occupying the same offsets of its span, take the values of the first (unless the trace is on,
// which writes the lines of every place), and each place is written once per day content, to
// the content's weeks where it is possible. The scores of a day content's start places are kept
// per resource over scorings and reused where the same resource meets the same day content with
// the same course shape and settings (see the .cpp).
// The settings the scoring reads (criteria weights, lunch
// rules, the teacher's service) are read when a resource starts (construction, Initialiser).
// Day measures read the day's sets as bit words and find its stretches of free, taken and
// unavailable places a word at a time; nothing is allocated per place except trace lines when
// the trace is on. Main thread only.

#include "data/settings/TypesCalculateur.h"
#include "engine/occupation/WinOccupationRessource.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

class TContexteContraintesCours;
class TMasqueCours;
class TXi;
class TValeursPlaces;

// The measure of one day of one resource.
struct TypeStatistiquesSurJournee {
    int32_t Regroupement = 0;  // sum of the squares of the lengths of the free stretches
    int32_t DureeTrous = 0;    // places of the gaps between courses
    int32_t NombreTrous = 0;   // number of such gaps
    int32_t JourneeLibre = 0;  // 1 when the day has no course
    int32_t VoeuRessource = 0; // occupied places that are wished
    int32_t CoursImpair = 0;   // free stretches whose length is not a whole number of sequences
    int32_t TrousDemiH = 0;    // free stretches shorter than one sequence
    int32_t TrouQuinzaine = 0; // places taken in the twin week and free this week

    void Init() { *this = TypeStatistiquesSurJournee{}; }
    // One free stretch of ANombrePlaces places (the grid's places per sequence read from
    // G_GrilleOccupation); ACompterImpairs: whether an odd length counts.
    void AjouterPlageLibre(uint32_t ANombrePlaces, bool ACompterImpairs);
    // The criteria: Regroupement, TrouProf, TrouClasse, JourneeLibre, VoeuRessource, CoursImpair
    // and TrouQuinzaine; every other criterion 0.
    explicit operator TypeOptions() const;

    friend bool operator==(const TypeStatistiquesSurJournee&, const TypeStatistiquesSurJournee&) = default;
};

// The places of a day as four bit words: place p is bit p % 64 of word p / 64, which is the
// memory image of a set of the places of a day read word by word. A stretch of places is found
// with one count of zeros per word instead of a test per place.
struct TypeMotsJour {
    static_assert(std::endian::native == std::endian::little, "a set's bytes are read as words");
    static_assert(sizeof(TypeEnsemblePlacesJour) == 32, "a set of the places of a day is four words");
    std::array<uint64_t, 4> M{};

    static TypeMotsJour De(const TypeEnsemblePlacesJour& A) {
        TypeMotsJour m;
        std::memcpy(m.M.data(), A.Data(), sizeof(m.M));
        return m;
    }
    TypeMotsJour operator|(const TypeMotsJour& B) const {
        return {{M[0] | B.M[0], M[1] | B.M[1], M[2] | B.M[2], M[3] | B.M[3]}};
    }
    TypeMotsJour operator&(const TypeMotsJour& B) const {
        return {{M[0] & B.M[0], M[1] & B.M[1], M[2] & B.M[2], M[3] & B.M[3]}};
    }
    // The places of this set not in B.
    TypeMotsJour Sauf(const TypeMotsJour& B) const {
        return {{M[0] & ~B.M[0], M[1] & ~B.M[1], M[2] & ~B.M[2], M[3] & ~B.M[3]}};
    }
    // Words that are 0 are skipped: a day rarely fills more than the first.
    int32_t Compter() const {
        int32_t n = 0;
        for (uint64_t m : M)
            if (m) n += CompterMot(m);
        return n;
    }
    // The bits of a word, counted in place: without a population-count instruction in the
    // target, std::popcount is a call into the runtime library.
    static int32_t CompterMot(uint64_t m) {
        m -= (m >> 1) & 0x5555555555555555ull;
        m = (m & 0x3333333333333333ull) + ((m >> 2) & 0x3333333333333333ull);
        m = (m + (m >> 4)) & 0x0F0F0F0F0F0F0F0Full;
        return int32_t((m * 0x0101010101010101ull) >> 56);
    }
    bool Contient(int32_t P) const { return P >= 0 && P < 256 && (M[size_t(P >> 6)] >> (P & 63) & 1); }
    // Adds the places ADecalage + i of the bits i of AMot; those above 255 left out.
    void AjouterDecales(uint64_t AMot, uint32_t ADecalage) {
        const uint32_t i = ADecalage >> 6, b = ADecalage & 63;
        if (i >= 4) return;
        M[i] |= AMot << b;
        if (b && i + 1 < 4) M[i + 1] |= AMot >> (64 - b);
    }
    // The first place of [P, ALimite) in the set (Premier) or out of it (PremierLibre); ALimite
    // when there is none. ALimite is at most 256.
    int32_t Premier(int32_t P, int32_t ALimite) const { return Chercher(P, ALimite, 0); }
    int32_t PremierLibre(int32_t P, int32_t ALimite) const { return Chercher(P, ALimite, ~uint64_t(0)); }
    // The last place of [0, P] in the set (Dernier) or out of it (DernierLibre); -1 when none.
    int32_t Dernier(int32_t P) const { return ChercherArriere(P, 0); }
    int32_t DernierLibre(int32_t P) const { return ChercherArriere(P, ~uint64_t(0)); }

private:
    int32_t Chercher(int32_t P, int32_t ALimite, uint64_t AInverse) const {
        if (P < 0) P = 0;
        if (P >= ALimite) return ALimite;
        for (int32_t i = P >> 6; i < 4 && i * 64 < ALimite; ++i) {
            uint64_t w = M[size_t(i)] ^ AInverse;
            if (i == P >> 6) w &= ~uint64_t(0) << (P & 63);
            if (w) return std::min(ALimite, i * 64 + std::countr_zero(w));
        }
        return ALimite;
    }
    int32_t ChercherArriere(int32_t P, uint64_t AInverse) const {
        if (P < 0) return -1;
        if (P > 255) P = 255;
        for (int32_t i = P >> 6; i >= 0; --i) {
            uint64_t w = M[size_t(i)] ^ AInverse;
            if (i == P >> 6) w &= ~uint64_t(0) >> (63 - (P & 63));
            if (w) return i * 64 + 63 - std::countl_zero(w);
        }
        return -1;
    }
};

// What measuring one day of a resource reads besides the day's sets: the places of the day
// (at most the sets' 256), the lunch window [L1, L2) with its first service's S0 places when the
// scoring groups around lunch, and the cap of a gap between courses.
struct TypeMesureJour {
    int32_t N = 0;
    bool Repas = false;
    int32_t L1 = 0, L2 = 0, S0 = 0;
    int32_t Plafond = 0;

    // The measure of the day (occupied, twin week's courses, unavailable, wished) into AStats,
    // which must be zero on entry.
    void Mesurer(const TypeMotsJour& O, const TypeMotsJour& Q, const TypeMotsJour& I, const TypeMotsJour& V,
                 TypeStatistiquesSurJournee& AStats) const;

    friend bool operator==(const TypeMesureJour&, const TypeMesureJour&) = default;
};

class TEvaluationRessource : public TOccupationRessource {
public:
    // One content of a resource's day in a scoring (see the .cpp): its day, the offsets of the
    // course's span it occupies, the groups of weeks of its records, its first week, that
    // week's twin and its weeks.
    struct TypeContenuJour {
        uint32_t Jour = 0;
        uint64_t Decalages = 0;
        uint64_t Groupes = 0;
        uint32_t Semaine = 0;
        uint32_t Jumelle = 0;
        uint64_t Semaines = 0;

        // The same content: the records the scoring reads, the twin week's courses, the offsets.
        bool MemeJournee(const TypeContenuJour& A) const { return Groupes == A.Groupes && Decalages == A.Decalages; }
    };

    // The occupation picture; whether the odd-course criterion is off for the base (odd courses
    // are common, or the country's default weight is 0) is read when first needed.
    TEvaluationRessource(uint32_t ANombrePlaces, const TypeDomaine& ADomaineEvaluation,
                         TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource);

    // Starts a resource (number 0: the current article of the genre's table): the kept measure
    // is forgotten, the gap cap becomes the longer half-day, the settings are read, and the
    // picture is emptied.
    void Initialiser(TypeGenreRessource AGenre, uint32_t ANumero = 0);

    // Measures one day (sets of places of the day) into AStats, which must be zero on entry.
    void EvaluerJournee(const TypeEnsemblePlacesJour& AOccupees, const TypeEnsemblePlacesJour& AAutreSemaine,
                        const TypeEnsemblePlacesJour& AIndisponibles, const TypeEnsemblePlacesJour& AVoeux,
                        uint32_t AJour, TypeStatistiquesSurJournee& AStats) const;
    // The value of placing the course at week place APlace in week ASemaine for this resource;
    // ASemaineQuinzaine is the twin week (ASemaine itself for none). Without a mask the day is
    // measured as it is. Clamped into the bounds of the urgency evaluation in progress.
    int32_t EvaluerPlace(uint32_t ANumeroCours, uint32_t ASemaine, const TMasqueCours* AMasque,
                         uint32_t APlace, uint32_t ASemaineQuinzaine);
    // Adds EvaluerPlace to every possible (week, place) of ADomaine within the picture's weeks
    // (the single place only, in its weeks, when the context evaluates a single place), as a
    // resource diagnostic without cause. AMasqueCoursARetirer, ADuree and ATracer do not change
    // the result.
    void Appliquer(TValeursPlaces& AValeursPlaces, const TContexteContraintesCours& AContexte,
                   const TMasqueCours* AMasqueCoursAEvaluer, const TMasqueCours* AMasqueCoursARetirer,
                   const TypeDomaine& ADomaine, uint32_t ADuree, bool ATracer);

    bool SansOptionCoursImpairs() const;
    // The scorer as built for no resource (number 0, teacher) over other weeks and places,
    // in place; only whether odd courses are common in the base is kept once read (a set that
    // scores course after course walks the base's courses for it once), and the kept scores of
    // the resources, which hold for their own day contents only.
    void Recommencer(uint32_t ANombrePlaces, const TypeDomaine& ADomaineEvaluation);
    const TypeStatistiquesSurJournee& StatsDepart() const { return FStatsDepart; }
    const TypeOptions& NombresDepart() const { return FNombresDepart; }
    uint32_t JourCourant() const { return FJourCourant; }
    uint32_t SemaineCourante() const { return FSemaineCourante; }
    uint32_t MaxDureeLibre() const { return FMaxDureeLibre; }
    uint32_t Top() const { return FTop; }
    // How many times the measure without the course was computed since construction.
    uint32_t NombreCalculsDepart() const { return FNombreCalculsDepart; }

protected:
    // Read from the base when first needed: the share of odd courses is a walk of the base's
    // courses, and only classes and class parts with a weight for odd courses use it.
    mutable bool FSansOptionCoursImpairs = false;
    TypeStatistiquesSurJournee FStatsDepart;
    TypeOptions FNombresDepart{};
    uint32_t FNumeroRessourceCourante = 0;
    uint32_t FNumeroCoursCourantCalcul = 0;
    uint32_t FJourCourant = 0xFFFFFFFF;
    uint32_t FSemaineCourante = 0xFFFFFFFF;
    uint32_t FMaxDureeLibre = 0;
    uint32_t FTop = 0;

private:
    // What the scoring reads of the base, read when a resource starts.
    struct TypeReglages {
        bool RegrouperAutourDemiPension = false;
        uint32_t DureePremierServiceDP = 0; // S0 of the lunch rule; 0 without lunch management
        bool HeuresPleinesApresMidi = false;
        TypeOptions Poids{}; // the weights adjusted for the resource's genre

        friend bool operator==(const TypeReglages&, const TypeReglages&) = default;
    };
    // Everything a start place's score reads besides the day's sets and the course's shape; a
    // resource's kept scores hold for one value of it (see the .cpp). Each setting is one word,
    // so that keys compare as bytes, a resource's key being compared at each of its scorings:
    // the settings of TypeReglages, whether the half-sequence gaps count, the grid's places per
    // day and per sequence and its lunch break, then each day's measure (TypeMesureJour).
    struct TypeCleReglagesNotes {
        static constexpr size_t CMots = 3 + TypeOptions::Taille + 5 + 7 * 6;
        std::array<int32_t, CMots> Mots; // every word written where a key is made

        friend bool operator==(const TypeCleReglagesNotes& A, const TypeCleReglagesNotes& B) {
            return std::memcmp(A.Mots.data(), B.Mots.data(), sizeof(A.Mots)) == 0;
        }
    };
    // Which start places have a kept score in the entry of one day content of a resource with
    // one course shape. The entry's key lies before it (the day's sets as words: occupied, hard
    // unavailable, unavailable, the twin week's courses, wished, for days of at most 64 places;
    // the course's offsets and length), its scores after it (see the .cpp).
    struct TypeNotesJour {
        uint64_t Notees = 0; // bit d: the score of start place d of the day is kept
    };
    static constexpr uint32_t CNotesParJour = 32;
    // What a scoring that takes the plan reads of one of its day contents: the content's weeks
    // and which start places have their score kept (bit d of Connues: the plan's score d of the
    // content). The rest of the content is read only where a score is missing.
    struct TypeMotifGarde {
        uint64_t Semaines = 0;
        uint64_t Connues = 0;
    };
    // What a scoring that took a plan wrote to the grid, kept with the plan so that the next one
    // over the same impossible weeks makes the same writes without going through the contents
    // (see RejouerEcritures): the values added to each week set's layer, grouped by set across
    // the days, the places where only some weeks of a content were possible, written to their
    // rows, and the largest magnitude added. It holds for the bounds it was made under, and for
    // the impossible weeks it read: per day read, the places written in the grid before (bit d)
    // and, for each in turn, its impossible weeks among those of the day's contents.
    struct TypeValeurGardee {
        uint32_t Place = 0;
        int32_t Valeur = 0;
    };
    struct TypeCoucheGardee {
        uint64_t Semaines = 0;
        uint32_t Debut = 0, Fin = 0;       // the run of places handed for writing
        uint32_t Premiere = 0, Nombre = 0; // its values in Valeurs
    };
    struct TypeLigneGardee {
        uint32_t Place = 0;
        int32_t Valeur = 0;
        uint32_t Premiere = 0, Nombre = 0; // the row's indexes of its weeks in IndexSemaines
    };
    struct TypeMarqueGardee {
        uint64_t Semaines = 0;
        uint32_t Place = 0;
    };
    struct TypeEcrituresGardees {
        bool Valable = false;
        int32_t BorneInf = 0, BorneSup = 0;
        uint32_t AmpleurMax = 0;
        uint32_t JoursLus = 0; // bit j: day j's impossible weeks were read
        std::array<uint64_t, 7> PlacesEcrites{}, SemainesJour{};
        std::vector<uint64_t> Impossibles;
        std::vector<TypeCoucheGardee> Couches;
        std::vector<TypeValeurGardee> Valeurs;
        // Lignes: added to some weeks of a row; Marques: the weeks of a row marked written once
        // a day's rows are.
        std::vector<TypeLigneGardee> Lignes;
        std::vector<uint8_t> IndexSemaines;
        std::vector<TypeMarqueGardee> Marques;

        void Vider() {
            Valable = false;
            JoursLus = 0;
            Impossibles.clear();
            Couches.clear();
            Valeurs.clear();
            Lignes.clear();
            IndexSemaines.clear();
            Marques.clear();
        }
    };
    // A resource's last scoring by day contents, kept for the next one: what the contents were
    // gathered from (the picture's writes, the course's span and length, the weeks and places
    // scored, the twins, the grid's lunch days) and the contents found. A scoring whose inputs are
    // all equal finds the same contents and takes them instead of reading the picture again.
    // The fields tested first lie together at the start; the contents of every day lie in one
    // array, their scores in another (PasValeurs to a content, the places of a day), so that
    // taking the plan reads a few consecutive lines instead of one entry of 64 scores per content.
    struct TypePlanGarde {
        bool Valable = false;
        bool AvecIndispoSouples = false, AvecMasque = false, DemiPensionActive = false;
        std::array<bool, 7> JoursDemiPension{};
        uint64_t Semaines = 0;
        uint32_t Places = 0, Duree = 0;
        uint32_t PasValeurs = 0;
        // Day j's contents: [Debuts[j], Debuts[j + 1]) in Motifs, Contenus and (times PasValeurs)
        // Valeurs.
        std::array<uint16_t, 8> Debuts{};
        // The twins as the scoring read them: the weeks evaluated and the table of twins, which
        // compare in one pass where the twin of each week would be looked up and tested.
        uint64_t DomaineJumelles = 0;
        std::vector<TOccupationRessource::TypeEcriture> Ecritures;
        std::vector<uint64_t> Masque; // the weeks of each offset of the course's span
        std::vector<TypeMotifGarde> Motifs;
        std::vector<int16_t> Valeurs;
        std::vector<TypeContenuJour> Contenus;
        std::array<uint32_t, 52> TableJumelles{};
        TypeEcrituresGardees Ecrites;
    };
    // The scores kept for one resource: per day of the week, the day contents met (at most
    // CNotesParJour, then the oldest replaced), with PlacesParJour scores each before the bounds'
    // clamp, on 16 bits: a score beyond them is measured each time. They grow with what the
    // resource meets, not with the base.
    // A day's entries lie in one block of cache lines (TypeLigneNotes), each with its scores
    // (with days of 16 places or fewer, on one line); the record keeps an 8-bit digest of each
    // entry's content and shape, two days to a line. A lookup reads the day's digests and only
    // the entries whose digest is equal, so that a resource met again long after, its kept
    // scores cold, costs the record's first line, half a line of digests and the entry found a
    // day.
    struct alignas(64) TypeLigneNotes {
        unsigned char Octets[64];
    };
    struct alignas(64) TypeNotesRessource {
        // The line every lookup reads: each day's block, its number of entries, and the bytes of
        // an entry with its scores.
        std::array<std::unique_ptr<TypeLigneNotes[]>, 7> Jours;
        std::array<uint8_t, 7> Nombre{};
        uint8_t OctetsEntree = 0;
        std::array<std::array<uint8_t, CNotesParJour>, 7> Empreintes{};
        // The settings the scores hold for (an index into TypeMemoireNotes::Cles) and where each
        // full day replaces next.
        uint32_t Cle = 0;
        std::array<uint8_t, 7> Prochaine{};
        // The plans of the last scorings with different inputs (a resource is met by several
        // courses in turn), the oldest replaced.
        // Made with the first plan, released with them (TypeMemoireNotes::OublierPlansSiChange).
        std::unique_ptr<std::array<TypePlanGarde, 4>> Plans;
        uint8_t ProchainPlan = 0;
    };
    // The kept scores by genre and number of resource; a copy of the scorer starts without any.
    // Plans are kept while the courses and their links have not changed since they were made:
    // a placement changes the pictures of its resources, and plans that stayed with every
    // resource met would grow with the base for scorings that mostly find other pictures.
    struct TypeMemoireNotes {
        // By genre, then number: a resource's record is found at its number's slot, where a map
        // would read a bucket and a node first (numbers from CNumerosDirects on, rare, in Autres).
        static constexpr uint32_t CNumerosDirects = 1u << 16;
        std::array<std::vector<std::unique_ptr<TypeNotesRessource>>, NombreGenresRessource> Ressources;
        std::unordered_map<uint64_t, std::unique_ptr<TypeNotesRessource>> Autres;
        // The resource's slot; null when it was never made (Chercher), made when new (Place).
        std::unique_ptr<TypeNotesRessource>* Chercher(TypeGenreRessource AGenre, uint32_t ANumero);
        std::unique_ptr<TypeNotesRessource>& Place(TypeGenreRessource AGenre, uint32_t ANumero);
        void ViderRessources() {
            for (auto& genre : Ressources) genre.clear();
            Autres.clear();
        }
        // The distinct settings the resources' scores were kept for: a resource holds the index
        // of its own, one word to compare instead of the whole key.
        std::vector<TypeCleReglagesNotes> Cles;
        std::vector<TypeNotesRessource*> AvecPlans; // the resources holding plans
        uint64_t TamponPlans = 0;                   // the tables' change stamp when they were made
        const void* BasePlans = nullptr;
        // The tables' stamp as last read, with the shared stamp counter before it was read and
        // the tables it was read from: while the counter stands there, over the same tables, the
        // stamp stands, and reading it again (a walk of each table's hooks) is skipped.
        uint64_t TamponLu = 0, HorlogeLue = 0;
        std::array<const void*, 2> TablesLues{};
        uint64_t TamponTables(TXi* ACours, TXi* ALiens);
        TypeMemoireNotes() = default;
        TypeMemoireNotes(const TypeMemoireNotes&) {}
        TypeMemoireNotes(TypeMemoireNotes&&) = default;
        TypeMemoireNotes& operator=(const TypeMemoireNotes& A) {
            if (this != &A) {
                ViderRessources();
                Cles.clear();
                AvecPlans.clear();
                PlansLibres.clear();
                TamponPlans = 0;
                BasePlans = nullptr;
                TamponLu = HorlogeLue = 0;
                TablesLues = {};
            }
            return *this;
        }
        TypeMemoireNotes& operator=(TypeMemoireNotes&&) = default;
        // The index of ACle in Cles, added when new; the index AEssai compared first.
        uint32_t IndiceCle(const TypeCleReglagesNotes& ACle, uint32_t AEssai);
        static constexpr size_t CClesMax = 16;
        uint32_t DerniereCle = 0;
        // Every plan released when the stamp or the base differs: the memory of all but the
        // last few (PlansLibres), which the next plans made take.
        void OublierPlansSiChange(uint64_t ATampon, const void* ABase);
        std::unique_ptr<std::array<TypePlanGarde, 4>> NouveauxPlans();
        static constexpr size_t CPlansLibresMax = 4;
        std::vector<std::unique_ptr<std::array<TypePlanGarde, 4>>> PlansLibres;
    };
    void LireReglages();
    TypeMesureJour MesureJour(uint32_t AJour) const;
    // One day of one week read for scoring its start places: its sets as words, its measure
    // without the course and the criteria of that measure.
    struct TypeJourPrepare;
    // Reads the day and takes the measure without the course, unless it is kept for the same
    // (resource, course, day, week).
    void PreparerJour(TypeJourPrepare& AJourPrepare, uint32_t ANumeroCours, uint32_t ASemaine, uint32_t AJour,
                      uint32_t ASemaineQuinzaine);
    // The occupation rate and the length of the course, read again when the course or the
    // resource changed or the resource was started again.
    void LireCours(uint32_t ANumeroCours);
    // The value of the start place ADebut of the prepared day, the course taking the places of
    // ACours from it, or without them the places ADebut + i of the bits i of ADecalages;
    // APlace and ASemaine name it in the trace.
    int32_t Noter(const TypeJourPrepare& AJourPrepare, uint32_t ADebut, const TypeMotsJour* ACours,
                  uint64_t ADecalages, bool ATracer, uint32_t APlace, uint32_t ASemaine) const;
    // Noter before the clamp into the bounds of the urgency evaluation.
    int32_t NoterSansBornes(const TypeJourPrepare& AJourPrepare, uint32_t ADebut, const TypeMotsJour* ACours,
                            uint64_t ADecalages, bool ATracer) const;
    // The kept scores of the current resource, emptied when its settings changed; nil when days
    // are longer than 64 places.
    TypeNotesRessource* NotesRessource();
    // The entry of the day content of AJour in ASemaine (twin week AJumelle, itself for none)
    // with the course's shape, taken over from the oldest when there is none, and its scores in
    // AValeurs; nil when the records run past the first word.
    TypeNotesJour* TrouverNotes(TypeNotesRessource& ANotes, uint32_t AJour, uint32_t ASemaine, uint32_t AJumelle,
                                uint64_t ADecalages, int16_t*& AValeurs);
    // Appliquer over whole grids, the trace off: the weeks grouped by day content (see the .cpp).
    void AppliquerParMotifs(TValeursPlaces& AValeursPlaces, uint32_t ACours, const TMasqueCours* AMasque,
                            uint64_t ASemaines, uint32_t APlaces, const TypeDomaine& ADomaine);
    // The steps of AppliquerParMotifs over its plan (see the .cpp): the records of each day in
    // classes, the weeks by the course's offsets and twins, the day contents gathered (a week
    // left out measured on its own), then the contents' scores written.
    struct TypePlanMotifs;
    void ClasserEnregistrements(TypePlanMotifs& APlan, uint64_t ASemaines) const;
    void GrouperDecalages(TypePlanMotifs& APlan, const TMasqueCours* AMasque, uint64_t ASemaines,
                          const TypeDomaine& ADomaine) const;
    // False when some week and day was measured on its own (no room among the contents).
    bool ReleverContenus(const TypePlanMotifs& APlan, TValeursPlaces& AValeursPlaces, bool ASansTrace,
                         uint32_t ACours, const TMasqueCours* AMasque, uint64_t ASemaines, uint32_t APlaces);
    // The kept or measured scores of one content of EcrireContenus.
    struct TypeNotesContenu;
    // The writes of EcrireContenus noted into a plan's TypeEcrituresGardees as they are made.
    struct TypeEnregistrementEcritures;
    // The contents' scores written; the kept scores of ANotes (nil: none kept) are read and
    // noted, and those of AGarde (nil: no kept plan) too, AReprise telling whether its contents
    // are those of this scoring from before (else they were just gathered, without scores).
    void EcrireContenus(TValeursPlaces& AValeursPlaces, bool ASansTrace, uint32_t ACours, uint32_t AJours,
                        uint32_t APlaces, TypeNotesRessource* ANotes, TypePlanGarde* AGarde, bool AReprise);
    // The writes of AEcrites made again to AValeursPlaces over the first AJours days of
    // APlaces places (ALignes: its rows, as DebuterEcritureDirecte gave them); false, nothing
    // written, when they do not hold for the grid as it stands.
    static bool RejouerEcritures(TValeursPlaces& AValeursPlaces, std::array<int32_t, 52>* ALignes,
                                 const TypeEcrituresGardees& AEcrites, uint32_t AJours, uint32_t APlaces);
    // Whether AGarde was made from the same inputs as this scoring's (see TypePlanGarde).
    bool MemePlan(const TypePlanGarde& AGarde, const TMasqueCours* AMasque, uint64_t ASemaines, uint32_t APlaces,
                  const TypeDomaine& ADomaine) const;
    // Notes this scoring's inputs and the contents just gathered (without scores) in AGarde.
    void GarderPlan(TypePlanGarde& AGarde, const TMasqueCours* AMasque, uint64_t ASemaines, uint32_t APlaces,
                    const TypeDomaine& ADomaine, uint32_t AJours) const;
    // The scores of the places of AJour in ASemaine (twin AJumelle) where possible, one by one.
    void MesurerSemaineSeule(TValeursPlaces& AValeursPlaces, bool ASansTrace, uint32_t ACours,
                             const TMasqueCours* AMasque, uint32_t APlaces, uint32_t ASemaine, uint32_t AJumelle,
                             uint32_t AJour);
    // Adds AValeur to the weeks ASemaines of place APlace, through the trace's steps unless
    // ASansTrace.
    static void EcrireValeur(TValeursPlaces& AValeursPlaces, bool ASansTrace, uint64_t ASemaines, uint32_t APlace,
                             int32_t AValeur);
    // The day record in place; an empty one outside weeks 1 to 52 and days 0 to 6.
    const TypeOccupationParJour& JourLu(uint32_t ASemaine, uint32_t AJour) const;

    TypeReglages FReglages;
    mutable bool FSansOptionCoursImpairsLu = false;
    uint32_t FNombreCalculsDepart = 0;
    // The course of the kept key and its length.
    uint32_t FDureeCoursCourant = 0;
    // The course and resource whose rate and length were read (LireCours); false once the
    // resource is started again.
    bool FCoursLu = false;
    uint32_t FNumeroCoursLu = 0;
    uint32_t FNumeroRessourceLue = 0;
    TypeMemoireNotes FNotes;
};
