#pragma once
// Switching a base to pupil management (head counts computed from the pupils instead of entered
// by hand): the part links are made to agree with the pupils the parts share
// (PartiesElevesEnCommun.h), the entered head counts are cleared once confirmed, and what linking
// parts changed (courses modified or unplaced, groups changed) is recorded meanwhile by the one
// TGestionEleve of the switch, then summed up. Its question goes through MessageSimple (answered
// "yes" without a window), its summary through the box with a check box of WinAffichage.h (not
// shown without a window: nothing is extracted). Every change goes through the services of the current base, one
// transaction per user action. The pupil import and the converters call it before they turn
// pupil management on. Main thread only.

#include "data/valuetypes/GenreRessource.h"
#include "foundation/collections/EnsembleDe.h"
#include "foundation/rtl/String.h"

#include <cstdint>
#include <functional>
#include <span>

class TGestionEleve {
public:
    bool CoursModifies() const { return TableauCoursModifies.Count() > 0 || TableauCoursDepositionnes.Count() > 0; }
    bool GroupesModifies() const { return TableauGroupesModifies.Count() > 0; }
    bool DonneesModifiees() const { return CoursModifies() || GroupesModifies(); }
    // The summary, one line per kind, lines after the first preceded by "\r\n".
    String MessageDonneesModifiees() const;

    TypeEnsembleCardinal TableauCoursModifies;
    TypeEnsembleCardinal TableauCoursDepositionnes; // a child is recorded by its father
    TypeEnsembleCardinal TableauGroupesModifies;
};

// The switch's one instance while it runs; nil otherwise.
TGestionEleve* GestionEleve();

// The consequences of linking a part P (the second part of a pair) to another: the courses of P
// among ACours unplaced, the courses taken off P, the groups that lose P. Each change goes
// through its service; a refusal is swallowed (the item still counts).
void EnregistrerCoursDepositionnes(std::span<const uint32_t> ACours, uint32_t APartie);
void EnregistrerCoursModifies(std::span<const uint32_t> ACours, uint32_t APartie);
void EnregistrerGroupesModifies(std::span<const uint32_t> AGroupes, uint32_t APartie);

// With AAvecRemplacement the question names the pupils' source application. Always True.
bool ActiverGestionParEleve(bool AAvecRemplacement);

// The summary's option: the extraction emptied, then the unplaced courses, the changed courses
// and the changed groups extracted, and the courses list (else the groups list) shown.
void ExtraireDonneesModifiees(const TGestionEleve& AGestion);

// Refreshes the pupil displays after a change of pupil data, by the pupil-modification context.
struct TypeContexteModificationEleve {
    uint8_t Mode = 0;
    uint8_t Valeur = 0;
    uint8_t Genre = 0;
};
extern TypeContexteModificationEleve ContexteModificationEleve;
void RafraichirSelonGenre(int32_t AGenre);

// Runs AAction in one transaction of the current base: committed at its end, rolled back when it
// raises (the exception passes on). Without a base, AAction runs alone.
void EnTransactionUtilisateur(const std::function<void()>& AAction);
