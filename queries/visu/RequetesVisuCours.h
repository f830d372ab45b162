#pragma once
// The display queries of courses: the course-label holder and, in this product's base, the
// display state of a course on the grid, the text of a course status and the occupation kind of
// a father course.

#include "data/valuetypes/EnumerationsCours.h"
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

private:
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
