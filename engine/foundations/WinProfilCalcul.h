#pragma once
// The profiler of the calculation: the time spent in a step, its passages and its longest
// passage, written to the calculation trace. A profile may give its figures, when it is freed,
// to a parent profile at a level: the parent then holds one figure record per level.
//
//     TProfilCalcul p(true, u"contraintes");   // started
//     ...; p.Stopper(); p.ClorePassage(); ...
//     p.TracerProfil(u"  ");                    // "  Profilage contraintes : total 1s234"
//
// Ticks are milliseconds of a 32-bit counter: differences are taken modulo 2^32.

#include "foundation/rtl/String.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// One figure record.
struct TypeDonneesProfil {
    uint32_t Total = 0;       // milliseconds
    uint32_t Passages = 0;
    uint32_t MaxPassage = 0;  // the longest passage, milliseconds
};

class TProfilCalcul {
public:
    // Unnamed parent, level 0; started when AActif.
    TProfilCalcul(bool AActif, const String& ANom);
    // Named "fils niveau <level> de <parent's name>"; gives its figures to the parent at the
    // level when freed.
    TProfilCalcul(bool AActif, TProfilCalcul* APere, int32_t ANiveau);
    ~TProfilCalcul();
    TProfilCalcul(const TProfilCalcul&) = delete;
    TProfilCalcul& operator=(const TProfilCalcul&) = delete;

    void AssignerPere(TProfilCalcul* APere) { FProfilPere = APere; }
    // One record {0, 1, 0}, no passage time, not corrupt, clock stopped; an empty name keeps
    // the name.
    void Initialiser(const String& ANom = {});
    // Starting a running clock, or stopping a stopped one, flags the figures as corrupt.
    void Lancer();
    void Stopper();
    void ClorePassage();
    uint32_t Cumul() const { return FDonnees[0].Total; }
    void TracerProfil(const String& APrefixe);
    void TracerProfilParDifferences();

    // "1mn01s234" from a minute up, else "1s234".
    static String StrTicks(uint32_t AMillisecondes);

    const std::vector<TypeDonneesProfil>& Donnees() const { return FDonnees; }
    bool EstInvalide() const { return FEstInvalide; }
    const String& Nom() const { return FNom; }

private:
    String TexteDonnees(const TypeDonneesProfil& ADonnees) const;

    bool FEstStoppe = true;
    uint32_t FTickDepart = 0;
    uint32_t FCumulPassage = 0;
    TProfilCalcul* FProfilPere = nullptr; // not owned
    int32_t FNiveau = 0;
    std::vector<TypeDonneesProfil> FDonnees;
    String FNom;
    bool FEstInvalide = false;
};

// The millisecond counter; tests put their own clock in (null: the system's steady clock).
using TypeHorlogeProfil = uint32_t (*)();
void DefinirHorlogeProfil(TypeHorlogeProfil AHorloge);

// The 21 debugging profiles "debug0" to "debug20", inactive, made on first use.
constexpr size_t NombreProfilsDebug = 21;
TProfilCalcul& ProfilDebug(size_t AIndice);
void LibererProfilsDebug();
