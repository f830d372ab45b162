#pragma once
// What a class's change of level or of grading kind carries to what the school stores about it:
// its groups' levels and grading, its history entries, and the marks-side rows that depend on the
// old value (subject groupings of the levels, teachers' averages, annual appraisals, orientation
// entries, pupils' service periods, appraisals by period, report-card layouts, roundings). The
// class service runs them inside its operation's transaction, so a refused step undoes the whole
// change, the class's own field included.
//
// The subject groups of the levels move with the class's subject services and its teachers'
// averages per subject group go, and the pupils' bonuses follow the new kind's periods, through
// their services. The other marks-side owners are not
// served yet: a change that would have to touch any of their rows is refused whole ("Service non
// recensé"); a class with none changes. The class's period links
// go through their owner's interface, asked only for the links the new kind changes.

#include "data/valuetypes/PeriodesNotation.h"
#include "foundation/rtl/DateTime.h"

#include <cstdint>
#include <set>
#include <vector>

class TBaseXiBrv;
class TParametresAnnee;
class TServicesBase;

// The default brevet publication date of a grading kind: the day after the second term's or the
// first semester's end, the year's first day for a yearly class (0 for no kind).
TDateTime DatePublierBrevetParDefaut(const TParametresAnnee& AAnnee, TypeGenreNotation AGenre);

class TChangementsNiveauGenreNotationClasse {
public:
    TChangementsNiveauGenreNotationClasse(const TServicesBase& AService, TBaseXiBrv* ABase)
        : FService(AService), FBase(ABase) {}

    // The class's level becomes ANiveau (0 for none; an unknown level refused before anything).
    // The same level changes nothing, not even the groups. With AAvecRepercutionSurGroupe, the
    // groups that hold the class or one of its parts and had the old level take the new one.
    void ModifierNiveau(uint32_t AClasse, uint32_t ANiveau, bool AAvecRepercutionSurGroupe);
    // The class's grading kind becomes AGenre (the cascade runs even when it is the same); its
    // groups' grading kind is brought up to date.
    void ModifierGenreNotation(uint32_t AClasse, TypeGenreNotation AGenre);

private:
    // The predefined third-year level, whose classes sit the brevet.
    bool EstNiveauDuBrevet(uint32_t ANiveau) const;
    // The groups that hold the class or one of its parts, ascending, each once.
    std::vector<uint32_t> GroupesDeLaClasse(uint32_t AClasse) const;
    // The subject groups of the subject services of the level's classes.
    std::set<uint32_t> MetaMatieresDuNiveau(uint32_t ANiveau) const;
    // The subject groups of the class's subject services leave the old level when no other of its
    // classes teaches them and join the new one; the averages of the class's teachers go.
    void DeplacerGroupesDeMatieres(uint32_t AClasse, uint32_t AAncien, uint32_t ANouveau);
    // The pupil's bonuses on service periods moved, copied or dropped for the new kind, through
    // their service; those on another class's services (one he went on to) stay as they are.
    void SuivreBonusDeLEleve(uint32_t AEleve, uint32_t AClasse, TypeGenreNotation AGenre);
    // The pupil's appraisals by period in the class moved to the period of the new kind that takes
    // their place; those given in another class (one he went on to) keep that class's periods.
    void SuivreAppreciationsDeLEleve(uint32_t AEleve, uint32_t AClasse, TypeGenreNotation AGenre);
    // A yearly class keeps no second-term family request and no council opinion of orientation.
    void SupprimerOrientationsDeFinDAnnee(uint32_t AEleve);
    // The assignment link's official periods become those of the new kind at the assignment's
    // date, through the links' service.
    void SuivrePeriodesDuDevoir(uint32_t ARelation, TypeGenreNotation AGenre);

    const TServicesBase& FService;
    TBaseXiBrv* FBase;
};
