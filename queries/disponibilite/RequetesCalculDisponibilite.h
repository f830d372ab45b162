#pragma once
// When a resource can be used, place by place over the week: for a resource and the resources
// linked to it, one grid per fortnight kind (index 0 the weeks of QZ1, index 1 those of QZ2)
// whose cells carry the course found at each place and the availability rules in force there.
//
// A cell:
//
//     bit 31   30    29    28    27        26   25   24        23 .............. 0
//        -    hard  soft  wish  whole     P1   P2   whole      course number, or a count of
//             unav. unav.       weeks          prio weeks      courses, or 0xFFFFFF when two
//                                (wish/unav.)   (priority)      different courses meet
//
// "whole weeks" marks a rule covering every asked week of the fortnight.

#include "data/valuetypes/GenreRessource.h"
#include "foundation/calendar/Domaine.h"
#include "queries/frame/CadreRequetes.h"
#include "tables/timetable/TableBrv_Disponibilite.h"

#include <array>
#include <cstdint>
#include <vector>

class TParametresAnnee;
class TParametresGrille;
class TRequetesCoursDeRessource;
class TRequetesRessource;
class TRequetesSubstituts;
class TXiCours;
class TXiPartieDeClasse;
class TXiRelationCoursRessource;
class TXiRelationSalles;
class TXiSalle;

using TypeSimpleTlxRessource = std::vector<uint32_t>;
using TypeGrillesTlxRessource = std::array<TypeSimpleTlxRessource, 2>;

inline constexpr uint32_t CMasqueNumeroDispo = 0x00FFFFFF;
inline constexpr uint32_t CNumeroDispoConflit = 0x00FFFFFF;
inline constexpr uint32_t CDispoVoeu = 0x10000000;
inline constexpr uint32_t CDispoIndispoSouple = 0x20000000;
inline constexpr uint32_t CDispoIndispoDure = 0x40000000;
inline constexpr uint32_t CDispoPriorite1 = 0x04000000;
inline constexpr uint32_t CDispoPriorite2 = 0x02000000;
inline constexpr uint32_t CDispoToutesSemaines = 0x08000000;
inline constexpr uint32_t CDispoPrioriteToutesSemaines = 0x01000000;

// The flag of an availability kind.
uint32_t DrapeauDisponibilite(TypeGenreDisponibilite AGenre);

class TRequetesCalculDisponibilite : public TRequetesXi {
    TLX_CLASS(TRequetesCalculDisponibilite, TRequetesXi)
public:
    TRequetesCalculDisponibilite(TXiDisponibilite* ADisponibilites, TXiCours* ACours,
                                 TXiRelationCoursRessource* ARelations, TXiSalle* ASalles,
                                 TXiRelationSalles* ARelationsSalles, TXiPartieDeClasse* AParties,
                                 TParametresAnnee* AAnnee, TParametresGrille* AGrille,
                                 TRequetesSubstituts* ASubstituts, TRequetesRessource* ARessources,
                                 TRequetesCoursDeRessource* ACoursDeRessource)
        : FDisponibilites(ADisponibilites), FCours(ACours), FRelations(ARelations), FSalles(ASalles),
          FRelationsSalles(ARelationsSalles), FParties(AParties), FAnnee(AAnnee), FGrille(AGrille),
          FSubstituts(ASubstituts), FRessources(ARessources), FCoursDeRessource(ACoursDeRessource) {}

    // Both grids sized to the places of the week.
    void InitialiserGrilles(TypeGrillesTlxRessource& AGrilles) const;
    static void ViderGrilles(TypeGrillesTlxRessource& AGrilles);

    // ASubstituts: every status but councils counts, and a course touched in the weeks by a
    // substitution or a cancellation is left out.
    void CalculerDisponibiliteRessource(TypeGenreRessource AGenre, uint32_t ARessource, bool AAvecLiees,
                                        const TypeDomaine& ADomaine, bool ASubstituts,
                                        TypeGrillesTlxRessource& AGrilles);
    // The resources tied to the resource through the course; nothing when the course does not exist.
    void CalculerDisponibiliteRessourceDuCours(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t ACours,
                                               const TypeDomaine& ADomaine, bool ASubstituts,
                                               TypeGrillesTlxRessource& AGrilles);

    // The inner steps. AComptage: cells count courses instead of naming one.
    void GrilleDeRessource(TypeGenreRessource AGenre, uint32_t ARessource, const TypeDomaine& ADomaine,
                           bool ASubstituts, bool AComptage, TypeGrillesTlxRessource& AResultat);
    void RemplirGrillesRessource(uint32_t ARessource, TypeGenreRessource AGenre, bool ASubstituts,
                                 const TypeDomaine& ADomaine, bool AComptage, TypeGrillesTlxRessource& AGrilles);
    void MarquerCoursRessource(uint32_t ACours, TypeGrillesTlxRessource& AGrilles, const TypeDomaine& ADomaine,
                               bool AComptage, bool ASubstituts);
    void MarquerDisponibilites(TypeGenreArticleDispo AGenre, uint32_t ANumero, const TypeDomaine& ADomaine,
                               TypeGrillesTlxRessource& AGrilles);
    static void FusionnerGrilles(const TypeGrillesTlxRessource& ATravail, TypeGrillesTlxRessource& AResultat,
                                 bool AComptage);

private:
    TXiDisponibilite* FDisponibilites;
    TXiCours* FCours;
    TXiRelationCoursRessource* FRelations;
    TXiSalle* FSalles;
    TXiRelationSalles* FRelationsSalles;
    TXiPartieDeClasse* FParties;
    TParametresAnnee* FAnnee;
    TParametresGrille* FGrille;
    TRequetesSubstituts* FSubstituts;
    TRequetesRessource* FRessources;
    TRequetesCoursDeRessource* FCoursDeRessource;
};
