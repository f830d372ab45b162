#pragma once
// Writes into the base a map of resource replacements computed by the timetable engine (for
// each course-resource link and week, the resource that takes the link's place). A link's weeks
// cannot differ inside a period of its course's calendar, nor between the two fortnights of a
// course in weeks A and B, so the courses concerned are unplaced, split where the replacements
// differ between periods or fortnights, their links changed week by week, the room links of
// fortnightly courses corrected, and the courses placed again, children first. Every change
// goes through the course service, with its compaction held meanwhile; the caller holds the
// transaction and rolls it back when the application fails.

#include "data/valuetypes/EnumerationsCours.h"
#include "data/valuetypes/GenreRessource.h"
#include "declarations/courses/SubstitutionRessources.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/serialisation/ExceptionSerialisable.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

class TServiceRessourceCoursDirect;
class TBaseXiBrv;
struct IServiceCours;

// A replacement map that differs inside one fortnight of a period.
class ESubstitutionInvalide : public EExceptionSerialisable {
    TLX_EXCEPTION(ESubstitutionInvalide, EExceptionSerialisable)
public:
    using EExceptionSerialisable::EExceptionSerialisable;
    ESubstitutionInvalide() = default;
};

// What to do with a recorded course once its links are changed.
enum TypeFixEmplacementCours : uint8_t { cFixNone, cFixSupprimer, cFixEtendreAB };

// The placement of a course to restore after its links changed.
struct TEmplacementCours {
    TypeDomaine Domaine;
    uint32_t Place = 0;
    TypeEtatCours Etat = APoser;
    TypeGenrePeriode Periode = SemaineAB;
    bool FilsVolatils = false;
    TypeFixEmplacementCours Post = cFixNone;

    // The course as it stands, its potential weeks as the domain; empty for a missing course.
    static TEmplacementCours Lire(TBaseXiBrv* ABase, uint32_t ACours);
    // The trace line of the course's placement.
    String Str(uint32_t ACours) const;
};

class TApplicateurSubstitutionRessource {
public:
    TApplicateurSubstitutionRessource(TServiceRessourceCoursDirect* AService, TSubstitutionRessources* ASubst);
    ~TApplicateurSubstitutionRessource();

    // The whole map, or only the links of ARestreindreAuCours when not 0. False when an
    // unplacing, a split or a link change was refused (the base then holds part of the work:
    // the caller rolls back). Raises ESubstitutionInvalide for a map that differs inside one
    // fortnight of a period.
    bool AppliquerSubstitution(uint32_t ARestreindreAuCours);
    // The links of genre AGenre of a course of one fortnight: a link only on the other
    // fortnight's weeks is emptied, another one takes the other fortnight's weeks of the
    // periods wholly in one fortnight (ADomaineMonoquinzaine).
    void CorrigerDomainesRelationDuCours(uint32_t ACours, TypeGenreRessource AGenre,
                                         const TypeDomaine& ADomaineMonoquinzaine, TypeGenrePeriode AQuinzaine);

private:
    struct TRemplacementNote {
        uint32_t Cours;
        TypeGenreRessource Genre;
        uint32_t Ressource;
        TypeDomaine Semaines;
    };
    using TInfoPoseCours = std::map<uint32_t, TEmplacementCours>;

    bool Appliquer(uint32_t ARestreindreAuCours);
    bool DeposerCoursASubstituer();
    bool DedoublerCours(uint32_t ARestreindreAuCours);
    void DedoublerCoursAB(uint32_t ACours, const TypeDomaine& AP, const TypeDomaine& AS);
    void ReporterSubstitutionSurCopie(uint32_t ACours, uint32_t ACopie, const TypeDomaine& ASemainesQZ2,
                                      const TypeDomaine& AP);
    void EnregistrerFractions(uint32_t ACours, const TypeDomaine& AD, const std::set<uint32_t>& AFractionsAvant);
    bool ChangerLien(uint32_t ALien, uint32_t ACours, uint32_t ARemplacante, const TypeDomaine& AP, bool AToutDeLaPeriode);
    bool FaireRemplacements();
    void ReposerCours();
    void SupprimerJumeauxInutiles();

    // The links of the map in ascending number.
    std::vector<uint32_t> LiensDeLaMap() const;
    TVecteurSemaineCardinal& Vecteur(uint32_t ALien);
    // The weeks where the link's vector is above 0.
    TypeDomaine SemainesSubstituees(uint32_t ALien) const;
    TypeDomaine PeriodesDe(const TypeDomaine& ASemaines, uint32_t ACours) const;
    TypeDomaine Frequence(TypeGenrePeriode APeriode) const;
    // The course and, for a father, its children, with the courses sharing their identifier
    // and calendar.
    std::set<uint32_t> FractionsDuCours(uint32_t ACours) const;
    // Split on the weeks (the course keeps them); False when the course service refused.
    bool FractionnerCours(uint32_t ACours, const TypeDomaine& AP);
    void Tracer(const String& ALigne) const;

    TServiceRessourceCoursDirect* FService;
    TBaseXiBrv* FBase;
    TSubstitutionRessources* FSubst;
    IServiceCours* FApi = nullptr;
    std::unique_ptr<TInfoPoseCours> FInfosPoseCours;
    std::set<uint32_t> FCoursConcernes;
    std::set<uint32_t> FSallesConcernees;
    std::vector<TRemplacementNote> FRemplacements;
    bool FEchecFractionnement = false;
};
