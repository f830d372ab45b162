#pragma once
// The rules of the grid parameters window, without windows: the week (first day, working days),
// the cutting of a day into sequences of one length and of a sequence into places, and, when a
// base's existing grid is converted, the sequences added or removed at the start and the end of
// the day. Lengths are whole minutes (or hours) as the window enters them.

#include "data/settings/ParametresBrv.h"
#include "foundation/rtl/String.h"

#include <vector>

class TModeleParametresGrille {
public:
    enum TUnite : int { uHeures = 0, uMinutes = 1 };

    TModeleParametresGrille(const TypeParametresGrilleNouvelleBase& AGrille, bool AConversion);

    bool Conversion() const { return FConversion; }

    // The week. Day numbers: 1 = Sunday .. 7 = Saturday.
    uint32_t PremierJour() const { return FGrille.PremierJourSemaine; }
    // The day number of grid day AJour (0 to 6).
    uint32_t JourDeLaGrille(int AJour) const;
    // The first day's combo: the seven day numbers from the first day; choosing position
    // APosition makes that day the first one; the working flags keep their grid positions.
    std::vector<uint32_t> JoursDuCombo() const;
    void ChoisirPremierJour(int APosition);
    bool JourOuvre(int AJour) const { return FGrille.JoursOuvres[size_t(AJour)]; }
    // Grid days 1 to 6 toggle; day 0, the first of the week, does not.
    bool BasculerJour(int AJour);

    // The length of a sequence as entered.
    TUnite Unite() const { return FUnite; }
    int ValeurSaisie() const { return FValeur; }
    // Changing the unit converts the value: to minutes at least 30, to whole hours at least 1.
    void SetUnite(TUnite AUnite);
    // False (nothing changes) below the minimum or above the maximum of the unit.
    bool SetValeurSaisie(int AValeur);
    int MinimumSaisie() const { return FUnite == uMinutes ? 30 : 1; }
    // 720 minutes or 12 hours; in conversion, the most that the converted count fits in 24h00.
    int MaximumSaisie() const;
    int DureeMinutes() const { return FUnite == uMinutes ? FValeur : FValeur * 60; }

    // Sequences per day: 2 to min(24h00 div length, 24).
    int NbSequencesMax() const;
    int NbSequences() const { return FNbSequences; }
    void SetNbSequences(int ANombre);

    // 1 always; 2, 4, 6 when they divide the length in whole minutes.
    bool PlacesPermises(int APlaces) const;
    int Places() const { return FPlaces; }
    // False for a count not permitted under the length.
    bool SetPlaces(int APlaces);

    // Conversion: sequences added (AAjouter) or removed at the start and the end of the day.
    int NbSequencesOrigine() const { return FNbSequencesOrigine; }
    int NombreSequencesConverti() const;
    bool AjouterDebut() const { return FAjouterDebut; }
    bool AjouterFin() const { return FAjouterFin; }
    int SequencesDebut() const { return FSequencesDebut; }
    int SequencesFin() const { return FSequencesFin; }
    // The counts the start (end) combo offers.
    std::vector<int> ChoixSequences(bool ADebut) const;
    // Sets the count of a side; reset to 0 when the converted count would leave 2..max.
    void SetSequences(bool ADebut, int ANombre);
    // Switching a side to "Ajouter" is refused (false, AMessage set) when the count would make
    // a day longer than 24h00 or of more than 24 sequences; then the side stays on "Enlever".
    bool SetAjouter(bool ADebut, bool AAjouter, String& AMessage);
    bool ControlerAjoutSequences(bool ADebut, int ANombre, String& AMessage) const;
    // The signed start output: + added, - removed.
    int DecalageDebut() const { return (FAjouterDebut ? 1 : -1) * FSequencesDebut; }
    // Course lengths kept in sequences (new length / old) or in hours (1.0).
    double Coefficient(bool AConserverEnSequences) const;
    bool DureeChangee() const;

    // The parameters to create the base with; false with the message when none is valid.
    bool Valider(TypeParametresGrilleNouvelleBase& AGrille, String& AMessage) const;

private:
    TypeParametresGrilleNouvelleBase FGrille;
    bool FConversion;
    int FDureeOrigineMinutes;
    int FNbSequencesOrigine;
    TUnite FUnite = uMinutes;
    int FValeur = 60;
    int FNbSequences;
    int FPlaces;
    bool FAjouterDebut = true, FAjouterFin = true;
    int FSequencesDebut = 0, FSequencesFin = 0;
};

// "%d séquence" for 1, "%d séquences" above, with one leading space below 10.
String LibelleNombreSequences(int ANombre);

inline constexpr const char16_t* SJourOuvreRequis = u"Il faut au moins un jour ouvré.";
inline constexpr const char16_t* SJourneePlusDe24h =
    u"Les paramètres souhaités sont impossibles car ils induisent une journée de plus de 24h00 (nombre de séquence x "
    u"durée d'une séquence).";
inline constexpr const char16_t* SPlusDe24Sequences =
    u"Les paramètres souhaités sont impossibles car ils induisent une journée de plus de 24 séquences.";
inline constexpr const char16_t* SAjoutImpossible = u"Ajout de %d séquences impossible";
