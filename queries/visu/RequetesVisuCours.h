#pragma once
// The display queries of courses: the label a course shows on some weeks and, in this product's
// base, the display state of a course on the grid, the text of a course status and the occupation kind of
// a father course.

#include "data/valuetypes/EnumerationsCours.h"
#include "foundation/calendar/Domaine.h"
#include "queries/cours/RequetesSubstituts.h"
#include "queries/frame/CadreRequetes.h"

#include <cstdint>

class TRequetesAbsenceRessource;
class TRequetesCours;
class TRequetesSubstituts;
class TRequetesVisuProfesseur;
class TXiAbsenceRessource;
class TXiAnnulationCours;
class TXiCours;
class TXiEtiquetteCours;
class TXiRelationCoursEtiquette;
class TXiRelationCoursRessource;
class TXiRelationCoursSubstitut;

class TRequetesVisuEtiquetteCours : public TRequetesXi {
    TLX_CLASS(TRequetesVisuEtiquetteCours, TRequetesXi)
public:
    struct TypeRecus {
        TXiEtiquetteCours* Etiquettes;
        TXiCours* Cours;
        TXiAnnulationCours* Annulations;
        TXiAbsenceRessource* AbsencesRessource;
        TXiRelationCoursEtiquette* RelationsEtiquette;
        TXiRelationCoursRessource* RelationsRessource;
        TXiRelationCoursSubstitut* RelationsSubstitut;
        TRequetesSubstituts* Substituts;
        TRequetesAbsenceRessource* RequetesAbsenceRessource;
        TRequetesVisuProfesseur* VisuProfesseur;
    };
    explicit TRequetesVisuEtiquetteCours(const TypeRecus& ARecus) : FRecus(ARecus) {}
    const TypeRecus& Recus() const { return FRecus; }

    // The text of the predefined label whose kind (its creation origin, 0 to 17) follows from
    // the course's status and from what affects it on the weeks; "Absences de professeur" when
    // absences of several reasons cancel it, "Remplacement de ..." (detailed) for a replacement
    // that names the teachers it replaces. Empty for a missing course.
    String LibelleEtiquetteCours(uint32_t ACours, const TypeDomaine& ADomaine, bool ADetaille) const;
    // The label kind of a replacement course from its flag word and that word's classification.
    static uint8_t GenreEtiquetteRemplacement(TypeDifferencesSubstitut ADrapeaux, TypeGenreSubstitut AGenre,
                                              bool ADetaille);

private:
    uint8_t GenreEtiquetteCoursNormal(uint32_t ACours, const TypeDomaine& ADomaine, bool& APlusieursMotifs) const;
    // For a replacement of label kind 12 whose flag word has dsElevesCommuns: the replaced
    // teachers (detailed), or kind 9 for the replacement of a single co-taught course; else empty.
    String LibelleRemplacementDeProfs(uint32_t ACours, const TypeDomaine& ADomaine, bool ADetaille) const;
    String LibelleDuGenre(uint8_t AGenre) const;

    TypeRecus FRecus;
};

class TRequetesVisuTlxCours : public TRequetesVisu {
    TLX_CLASS(TRequetesVisuTlxCours, TRequetesVisu)
public:
    TRequetesVisuTlxCours(TXiCours* ACours, TXiRelationCoursRessource* ARelations,
                          TRequetesCours* ARequetesCours)
        : FCours(ACours), FRelations(ARelations), FRequetesCours(ARequetesCours) {}

    // 0 failed or missing, 1 to place, 2 placed, 3 placed under the yellow lock, 4 imposed; a child
    // course shows its father's.
    uint8_t EtatAffichageCours(uint32_t ANumero) const;
    // "Enseignement", "Conseil", "Remplacement", "Annulé", "Permanence"; "??" for any other value.
    static String LibelleStatutCours(TypeStatutCours AStatut);
    // Over the whole year: 0 not a father course; 3 no teacher link without group name; else 1
    // or 2 by its classes, groups and class parts.
    uint8_t GenreOccupationCours(uint32_t ANumero) const;

private:
    TXiCours* FCours;
    TXiRelationCoursRessource* FRelations;
    TRequetesCours* FRequetesCours;
};
