#pragma once
// The places of a substitute course for the teacher evaluated; substitute set only (the ordinary
// set eliminates their diagnostics).
//
// TContrainteRemplacementDansTrou (level 3) keeps the course inside a gap of the teacher's day:
// per start place and week it finds where the teacher's next course starts after the course
// would end, and where the latest course ending before it ends. A place with no course before or
// none after it that day, or in a gap longer than the course plus one sequence, is forbidden
// (DiagRemplacementHorsTrou), or costs 1 when that diagnostic is off.
//
// TContraintePrioriteRemplacementProf (level 2) keeps the course on the teacher's priority
// availabilities: for DiagRemplacementHorsPriorite1 those of priority 1, for
// DiagRemplacementHorsPriorite2 those of priority 2; every place outside them is forbidden with
// the diagnostic, in the weeks the rows do not cover.
//
// Main thread only.

#include "engine/constraints/ContraintesCours.h"

#include <array>
#include <cstdint>
#include <vector>

// A teacher's last few kept entries: his courses differ in their weeks, length and cousins, so
// that one entry would rarely serve the next evaluation. The oldest is replaced.
template <class T>
struct TDerniersGardesProf {
    static constexpr size_t Nombre = 4;
    std::array<T, Nombre> Entrees;
    uint8_t Prochaine = 0;
    // The oldest entry, to be filled; the next call gives the one after it.
    T& Remplacer() {
        T& e = Entrees[Prochaine];
        Prochaine = uint8_t((Prochaine + 1) % Nombre);
        return e;
    }
    // The entries of teacher ANumero in A, made when missing.
    static TDerniersGardesProf& DuProf(std::vector<TDerniersGardesProf>& A, uint32_t ANumero) {
        if (A.size() <= ANumero) A.resize(size_t(ANumero) + 1);
        return A[ANumero];
    }
};

class TContrainteRemplacementDansTrou : public TContrainteIndirecteCours {
    TLX_CLASS(TContrainteRemplacementDansTrou, TContrainteIndirecteCours)
public:
    using TContrainteIndirecteCours::TContrainteIndirecteCours;

    bool Applicable(const TypeDomaine& ADomaine) const override;
    void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
    void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
    bool CousinLuEnPlace() const override { return true; }
    void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

private:
    // Week w at index w - 1: places within a day (at most 1,440) and ends just after a course, held
    // in 16 bits so that a week's vectors of every place stay in the first-level cache. Four more
    // entries, always 0, make whole vectors of eight for the loops over every week (the weeks
    // they stand for are outside every domain).
    static constexpr uint32_t CEntrees = 56;
    using TypeVecteurSemaine = std::array<uint16_t, CEntrees>;

    enum : uint8_t { NoteSuivant = 1, NoteApres = 2 };

    // The place's vector of that kind, emptied when the place is first noted with it.
    TypeVecteurSemaine& Noter(uint32_t APlace, uint8_t ANote);
    // The notes of one cousin met by Appliquer: at its place P, of its length, in its weeks.
    void NoterCousin(uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines);

    // What Finaliser's runs are made of besides the cousins: equal keys and equal cousins make
    // equal runs.
    struct TypeCleTrou {
        uint64_t Domaine = 0;
        uint32_t Duree = 0, Longueur = 0, Jours = 0, ParJour = 0, Places = 0;
        uint32_t JourUnique = 0; // UINT32_MAX when every day is evaluated
        bool operator==(const TypeCleTrou&) const = default;
    };
    // A cousin as Appliquer met it: its place, its length and its weeks' bits.
    struct TypeCousinTrou {
        uint32_t Place = 0, Duree = 0;
        uint64_t Semaines = 0;
        bool operator==(const TypeCousinTrou&) const = default;
    };
    // The runs of one of his evaluations by runs, with what they were made of.
    struct TypeTrousGardes {
        bool Valable = false;
        TypeCleTrou Cle;
        std::vector<TypeCousinTrou> Cousins;
        std::vector<TypeEtendueInterdite> Etendues;
    };
    // The cousins met by this walk, noted in Finaliser: kept runs made of the same ones are
    // taken as they are.
    std::vector<TypeCousinTrou> FCousinsMet;
    // By teacher number, his last few.
    std::vector<TDerniersGardesProf<TypeTrousGardes>> FTrousGardes;

    // Per place of the week, between Initialiser and Finaliser; kept sized between evaluations.
    // A cousin is noted at one place of its day only, and Finaliser carries the notes over the
    // day, so that a cousin costs its weeks and not the day's places times its weeks. A vector
    // holds something only at a place marked with its kind in FNotes.
    // The place within the day where the teacher's next course starts after the course started
    // at that place would end; 0 for none. Noted at the last start place that ends before each
    // cousin (the earliest such start); a place takes the note at or after it in its day.
    std::vector<TypeVecteurSemaine> FPremierePlaceCousinSuivant;
    // The place within the day just after the latest course of the teacher ending at or before
    // that place; 0 for none. Noted at the place just after each cousin (the latest such end);
    // a place takes the note at or before it in its day.
    std::vector<TypeVecteurSemaine> FPlaceApresCousinPrecedent;
    std::vector<uint8_t> FNotes; // per place, NoteSuivant | NoteApres
    // Finaliser's runs of start places forbidden in the same weeks, written in one pass; emptied,
    // not freed.
    std::vector<TypeEtendueInterdite> FEtendues;
};

class TContraintePrioriteRemplacementProf : public TContrainteCours {
    TLX_CLASS(TContraintePrioriteRemplacementProf, TContrainteCours)
public:
    using TContrainteCours::TContrainteCours;

    void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

private:
    // Place -> the weeks not covered by a row yet; during Appliquer only, kept sized.
    std::vector<TypeDomaine> FSemainesParPlace;
    // The runs of both priorities, forbidden in one pass; emptied, not freed.
    std::vector<TypeEtendueInterdite> FEtendues;
    // The runs made at one of his evaluations by runs: they read nothing but
    // his rows of the availabilities table, the weeks evaluated, the places evaluated and the
    // priorities active, and stand while the table's stamp and those are unchanged.
    struct TypeSuitesGardees {
        uint64_t Tampon = 0; // 0: nothing kept
        const void* Table = nullptr;
        TypeDomaine Domaine;
        uint32_t Places = 0, ParJour = 0;
        bool PlaceUnique = false;
        uint32_t Place = 0; // the single place evaluated, when PlaceUnique
        bool Priorite1 = false, Priorite2 = false;
        std::vector<TypeEtendueInterdite> Etendues;
    };
    // By teacher number, his last few.
    std::vector<TDerniersGardesProf<TypeSuitesGardees>> FSuitesGardees;
};
