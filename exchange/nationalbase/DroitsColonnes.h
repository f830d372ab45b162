#pragma once
// Which columns of the teacher, class and group lists the logged user may see: the "authorised"
// bit of each column's row in the display's column-information table, recomputed from the user's
// rights and authorisations, the base's settings and the view switch of each resource kind. A
// column of the evaluation set (timetable quality) shows under the view switch, one of the data
// set (administrative) without it; a column in neither keeps its bit, one in both is refused.
//
// The column-information table and what the rights are read from sit behind two interfaces, so
// that the rules stand on their own:
//
//     TDroitsColonnesRessources droits(table, source);
//     droits.AppliquerDroitsColonnes(true);          // every teacher and class list
//     droits.AppliquerDroitsColonnesGroupes(false);  // and the groups' head-count columns

#include "foundation/rtl/String.h"

#include <cstdint>
#include <vector>

// List kinds of the column-information table.
inline constexpr uint8_t ListeProfesseurs = 4, ListeProfesseursSecondaire = 5, ListeGroupes = 6,
                         ListeClasses = 8, ListeClassesSecondaire = 9;
// The context of the rows these rules change.
inline constexpr uint8_t ContexteDroitsColonnes = 2;
// The right that governs the pupils' head counts.
inline constexpr uint8_t DroitEffectifsEleves = 65;
// Resource kinds of the view switch.
inline constexpr uint8_t GenreRessourceProfesseur = 0, GenreRessourceClasse = 2;

// The rows of the display's column-information table.
class ITableInfosColonnes {
public:
    virtual ~ITableInfosColonnes() = default;
    // The columns of a list kind, in the table's order.
    virtual std::vector<String> Colonnes(uint8_t AListe) = 0;
    // The row's authorised bit; false when no row matches.
    virtual bool LireAutorise(uint8_t AContexte, uint8_t AListe, const String& AColonne, bool& AAutorise) = 0;
    // The row written back with the bit changed.
    virtual void EcrireAutorise(uint8_t AContexte, uint8_t AListe, const String& AColonne, bool AAutorise) = 0;
};

// What the rules read of the user, the base and the display.
class ISourceDroitsColonnes {
public:
    virtual ~ISourceDroitsColonnes() = default;
    // A functional right of the user (the rights service's option of that code).
    virtual bool PossedeDroit(uint8_t ADroit) = 0;
    // The right the display gives for a teacher or class column; false when it gives none.
    virtual bool DroitDeColonne(const String& AColonne, uint8_t& ADroit) = 0;
    // The two bits of the teachers' authorisation: 0 for the discharge, 1 for the extra hours.
    virtual bool AutorisationProfesseur(uint8_t ABit) = 0;
    // The authorisation that governs a class column (level, main teacher, MEF).
    virtual bool AutorisationColonneClasse(const String& AColonne) = 0;
    // The authorisation queried for the groups' entered head counts.
    virtual bool AutorisationEffectifsGroupes() = 0;
    // The internal option "debug".
    virtual bool OptionDebug() = 0;
    virtual bool BaseOuverte() = 0;
    virtual bool GestionParEleves() = 0;
    virtual bool PlusieursEtablissements() = 0;
    // The view switch of a resource kind, and the kind the window shows.
    virtual bool Vue(uint8_t AGenreRessource) = 0;
    virtual uint8_t GenreRessourceCourant() = 0;
    // The display shown: its product, kind and view ("TLXANNUEL", "GROUPE", "PARTIE"); reloaded.
    virtual bool AffichageCourant(String& AProduit, String& AGenre, String& AVue) = 0;
    virtual void RechargerAffichage() = 0;
};

class TDroitsColonnesRessources {
public:
    TDroitsColonnesRessources(ITableInfosColonnes& ATable, ISourceDroitsColonnes& ASource)
        : FTable(ATable), FSource(ASource) {}

    // The teacher lists when they are shown (or AForcer), the class lists when they are.
    void AppliquerDroitsColonnes(bool AForcer);
    // The lists without forcing, then the groups' head-count columns; unless ASansRedessin, the
    // group or class-group display shown is reloaded.
    void AppliquerDroitsColonnesGroupes(bool ASansRedessin);
    // One column of a list.
    void AppliquerDroitColonne(uint8_t AListe, const String& AColonne);

private:
    void Ecrire(uint8_t AListe, const String& AColonne, bool AAutorise);

    ITableInfosColonnes& FTable;
    ISourceDroitsColonnes& FSource;
};
