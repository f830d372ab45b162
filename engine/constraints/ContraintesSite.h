#pragma once
// Establishments spread over several sites: a teacher, a class or a class part cannot be on two
// sites without time to travel, may have to change site only at the pauses allowed for it, and
// changes site at most so many times a day.
//
// TContrainteSite (level 3, both sets). The sites of a course for the resource under evaluation
// are the course's own site and the sites of its rooms and of their room groups, in the weeks
// the course is linked to the resource. A site set is summed up by a code: 0 empty, the site
// when it holds one, -1 when it holds several; two non-empty sets are incompatible unless they
// are the same single site. Per cousin on other sites, the course is kept off the places that
// would meet the cousin without a pause between them (SurPauses: DiagSitesIncompatiblesHeureTransition),
// or without the travel time between the sites (DiagSitesIncompatiblesDureeTrajet; a missing
// travel row closes the rest of the day). In Finaliser, the gaps between the cousins of a day
// where the course would add site changes beyond the day's maximum are closed
// (DiagSitesIncompatiblesNbTransitions). The course that comes first is the violation's master.
//
// A father course is followed child by child over its span: its sites at its start and at its
// end, and the changes inside it, per week.
//
// Main thread only.

#include "engine/constraints/ContraintesCours.h"

#include <array>
#include <cstdint>
#include <vector>

// A small set of sites, ascending.
struct TypeSitesCours {
    static constexpr uint32_t CCapacite = 16;
    uint32_t Nombre = 0;
    std::array<uint32_t, CCapacite> Sites{};

    void Vider() { Nombre = 0; }
    bool EstVide() const { return Nombre == 0; }
    // 0 is no site; a site beyond the capacity is dropped (no course has that many).
    void Ajouter(uint32_t ASite);
    void Ajouter(const TypeSitesCours& AAutres);
    bool Contient(uint32_t ASite) const;
    // 0 empty, the site for one, -1 for several.
    int32_t Code() const { return Nombre == 0 ? 0 : Nombre == 1 ? int32_t(Sites[0]) : -1; }
    // Both non-empty and not the same single site.
    bool IncompatibleAvec(const TypeSitesCours& AAutres) const;
};

// Two site codes differ when both are non-zero and either is -1 or they are unequal.
inline bool CodesSitesDifferent(int32_t A, int32_t B) {
    return A != 0 && B != 0 && (A == -1 || B == -1 || A != B);
}

class TContrainteSite : public TContrainteIndirecteCours {
    TLX_CLASS(TContrainteSite, TContrainteIndirecteCours)
public:
    using TContrainteIndirecteCours::TContrainteIndirecteCours;
    ~TContrainteSite() override;

    bool Applicable(const TypeDomaine& ADomaine) const override;
    void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
    void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
    void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

    const TypeSitesCours& TousSitesCAE() const { return FTousSitesCAE; }

    // The course's sites for a resource, collected once and read week by week.
    struct TypeSitesParSemaines {
        TypeDomaine DomaineLien; // the weeks the course is linked to the resource
        struct TypeSiteSemaines {
            uint32_t Site;
            TypeDomaine Domaine;
        };
        std::vector<TypeSiteSemaines> Sites;

        void Semaine(uint32_t ASemaine, TypeSitesCours& ASites) const;
        void Toutes(const TypeDomaine& ADomaine, TypeSitesCours& ASites) const;
    };

private:
    struct TypeSitesSemaine {
        TypeSitesCours Debut;
        TypeSitesCours Fin;
        uint32_t ChangementsInternes = 0;
        uint32_t PremierRunDebut = 0, PremierRunFin = 0;
        uint32_t DernierRunDebut = 0, DernierRunFin = 0;
    };
    struct TypeOccupationSite {
        int32_t Code = 0;
        bool IncompatibleDebut = false;
        bool IncompatibleFin = false;
        uint32_t Duree = 0; // 0: no cousin starts here
    };

    void CollecterSites(uint32_t ACours, TypeSitesParSemaines& ASites) const;
    void CalculerSitesDuCAE(const TypeDomaine& ADomaine);
    // In places; CTrajetManquant when the pair has no travel row.
    uint32_t DureeTrajet(uint32_t ADe, uint32_t AVers) const;
    uint32_t TrajetMax(const TypeSitesCours& ADe, const TypeSitesCours& AVers) const;
    void InterdireChevauchant(TValeursPlaces& AValeursPlaces, uint32_t ASemaine, uint32_t ADebut, uint32_t AFin,
                              TypeDiagnostic ADiagnostic, uint32_t AMaitre, uint32_t AEsclave);
    void FinaliserJour(TValeursPlaces& AValeursPlaces, uint32_t AJour, uint32_t ASemaine, uint32_t AMax);
    void Liberer();
    TypeOccupationSite& Occupation(uint32_t APlace, uint32_t ASemaine) {
        return FOccupationSites[size_t(APlace) * 52 + (ASemaine - 1)];
    }

    static constexpr uint32_t CTrajetManquant = 0xFFFFFFFF;

    mutable TypeSitesCours FTousSitesCAE;
    std::array<TypeSitesSemaine, 52> FSitesDuCAE{};
    // Per offset of the father course and week (offset-major): the site code of its child there.
    std::vector<int32_t> FSitesDuFilsALaPlace;
    // Per place of the week and week (place-major); only the places in FPlacesEcrites are set.
    std::vector<TypeOccupationSite> FOccupationSites;
    std::vector<uint32_t> FPlacesEcrites;
    std::array<TypeDomaine, 7> FSemainesCousinsDuJour{};
    mutable TypeSitesParSemaines FSitesTravail;
    TypeSitesCours FSitesSemaine;
};
