#pragma once
// The cancellations of courses: one article per course and cause, holding the cancelled weeks.
// Only a cancellation for the absence of a resource names an article the table checks (the
// absence); the causes of the other kinds are stored unchecked.

#include "data/valuetypes/GenreRessource.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiAbsenceRessource;
class TXiCours;

enum TypeCauseAnnulationCours : uint8_t {
    cacAbsence,
    cacManuelle,
    cacPourFairePlace,
    cacTemporaire,
    cacSubstitut,
    cacSessionConseil,
    cacConseilDeClasse,
    cacJourFerie,
    cacVarenta,
    cacVarentaSuperposition
};
TLX_ENUM(TypeCauseAnnulationCours, cacAbsence, cacManuelle, cacPourFairePlace, cacTemporaire, cacSubstitut,
         cacSessionConseil, cacConseilDeClasse, cacJourFerie, cacVarenta, cacVarentaSuperposition)
using TypeCausesAnnulationCours = TSet<TypeCauseAnnulationCours>;

struct TypeAnnulationCours {
    uint32_t Ident;
    uint32_t NumeroCours;
    TypeCauseAnnulationCours GenreCauseAnnulation;
    uint32_t NumeroCauseAnnulation; // the absence for cacAbsence
    TypeDomaine DomaineAnnulation;
};
TLX_RECORD(TypeAnnulationCours, Ident, NumeroCours, GenreCauseAnnulation, NumeroCauseAnnulation, DomaineAnnulation)

class TXiAnnulationCours_Base : public TXiClientServeur<TypeAnnulationCours> {
    TLX_CLASS(TXiAnnulationCours_Base, TXiClientServeur<TypeAnnulationCours>)
public:
    TXiAnnulationCours_Base(TXiAbsenceRessource* AAbsences, TXiCours* ACours);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeAnnulationCours>* IndexCoursCause; // unique
    TIndexComparaison<TypeAnnulationCours>* IndexCause;

    // 0 when none.
    uint32_t ChercherAnnulation(uint32_t ACours, TypeCauseAnnulationCours AGenre, uint32_t ACause);
    std::vector<uint32_t> NumerosAnnulationsDuCours(uint32_t ACours) {
        return NumerosParChamp(IndexCoursCause, &TypeAnnulationCours::NumeroCours, ACours);
    }
    // Empty for a missing cancellation.
    TypeDomaine GetDomaineAnnulation(uint32_t AAnnulation) const {
        return GetArticle(AAnnulation, 2)->Contenu().DomaineAnnulation;
    }
    TypeDomaine DomaineAnnulationDuCoursEtDeLaCause(uint32_t ACours, TypeCauseAnnulationCours AGenre, uint32_t ACause) {
        return GetDomaineAnnulation(ChercherAnnulation(ACours, AGenre, ACause));
    }
    // The weeks cancelled for one of the kinds of cause.
    TypeDomaine DomaineAnnuleDuCours(uint32_t ACours, TypeCausesAnnulationCours AGenres);
    // Raises for a missing cancellation.
    bool EstAnnulationDAbsence(uint32_t AAnnulation) const {
        return GetArticleExistant(AAnnulation)->Contenu().GenreCauseAnnulation == cacAbsence;
    }
    // In ascending number.
    std::vector<uint32_t> NumerosAnnulationsDeLAbsence(uint32_t AAbsence) const;
    std::vector<uint32_t> NumerosCoursAnnulesParLAbsence(uint32_t AAbsence) const;
    std::vector<uint32_t> NumerosAnnulationsSurDomaine(const TypeDomaine& ADomaine);
    // The absences of the course's absence cancellations meeting the domain whose resource is of
    // one of the kinds, and the weeks they cancel within the domain. Raises for a missing absence.
    std::vector<uint32_t> AbsencesDuCoursSurDomaine(uint32_t ACours, const TypeDomaine& ADomaine,
                                                    TypeGenresRessource AGenres, TypeDomaine& ADomaineAbsences);
    // Those of one kind; with a resource, only the absences of that resource.
    std::vector<uint32_t> AbsencesDeLaRessourceSurCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                                        TypeGenreRessource AGenre, uint32_t ARessource);
    // The absence cancellations meeting the domain, of that course (0: any), whose absence is of
    // that kind (and resource, unless 0).
    std::vector<uint32_t> NumerosAnnulationsParAbsenceSurDomaine(const TypeDomaine& ADomaine,
                                                                 TypeGenreRessource AGenre, uint32_t ARessource,
                                                                 uint32_t ACours);

protected:
    TXiAbsenceRessource* FAbsences;
    TXiCours* FCours;
};

class TXiAnnulationCours : public TXiAnnulationCours_Base {
    TLX_CLASS(TXiAnnulationCours, TXiAnnulationCours_Base)
public:
    using TXiAnnulationCours_Base::TXiAnnulationCours_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiAnnulationCours(FAbsences, FCours); }
};
