#pragma once
// The average of a set of marks and the mean deviations around a reference mark, on the
// base's maximum mark M (the notation settings' scale, 20.00 unless changed). Marks,
// coefficients and scales are words of hundredths (data/valuetypes/Notes.h); the codes -7 to
// -1 never take part in a computation, and -2 is the answer "no mark".

#include "data/valuetypes/Notes.h"
#include "data/valuetypes/Type_Arrondi.h"
#include "data/xi/BaseXi.h"

#include <cstdint>

class TParametresNotation;

class TRequetesCalculMoyenne : public TRequetesXi {
    TLX_CLASS(TRequetesCalculMoyenne, TRequetesXi)
public:
    explicit TRequetesCalculMoyenne(TParametresNotation* ANotation) : FNotation(ANotation) {}

    uint16_t NoteMaximale() const;
    uint16_t DemiNoteMaximale() const;
    // M / 2 for a scale of M, else half the scale.
    uint16_t DemiBareme(uint16_t ABareme) const;

    void AjouterNote(uint16_t ANote, uint16_t ACoefficient, bool AFacultatifNote, bool AFacultatifBonus,
                     bool ASiSuperieureA10, uint16_t ABareme, bool ARamenerSur20, TypeTableauDeNotes& ANotes) const;

    // The average on M. The two coefficients multiply those of the highest and of the lowest
    // mark (256 changes nothing); they apply only with the rules.
    uint16_t Moyenne(const TypeTableauDeNotes& ANotes, bool AAvecRegles, uint16_t ACoefficientMeilleure,
                     uint16_t ACoefficientPire, Type_Arrondi::TypeArrondi AArrondi) const;
    // The mean distance of the marks above and below the reference; both 0 when the reference
    // is a code or the set has no ordinary mark.
    void Ecarts(const TypeTableauDeNotes& ANotes, uint16_t& AEcartHaut, uint16_t& AEcartBas, uint16_t AReference,
                Type_Arrondi::TypeArrondi AArrondi) const;
    // Codes and words above 0xFFE0 are left alone; the result never exceeds M.
    uint16_t Arrondir(uint16_t ANote, Type_Arrondi::TypeArrondi AArrondi) const;

private:
    struct TSelection {
        bool Toutes = false;
        bool Ordinaires = false;
        bool Facultatives = false;
        bool Bonus = false;
        bool RegleSuperieureA10 = false;
    };

    uint16_t CalculerMoyenne(const TypeTableauDeNotes& ANotes, bool AAvecRegles, uint16_t ACoefficientMeilleure,
                             uint16_t ACoefficientPire, Type_Arrondi::TypeArrondi AArrondi,
                             uint16_t ABaremeResultat) const;
    uint16_t MoyenneUneNote(const TypeTableauDeNotes& ANotes, bool AAvecRegles, bool ASurBaremes,
                            Type_Arrondi::TypeArrondi AArrondi) const;
    uint32_t MoyenneAvecRegles(const TypeTableauDeNotes& ANotes, uint16_t ACoefficientMeilleure,
                               uint16_t ACoefficientPire, bool ASurBaremes) const;
    uint32_t MoyennePonderee(const TypeTableauDeNotes& ANotes, bool ASurBaremes) const;
    uint32_t SommeNotes(const TypeTableauDeNotes& ANotes, bool APonderee) const;
    uint32_t SommePoids(const TypeTableauDeNotes& ANotes, bool APonderee) const;
    void CopierNotes(const TypeTableauDeNotes& ASource, TypeTableauDeNotes& ACible, const TSelection& ASelection) const;
    void AjouterCopie(const TypeTableauDeNotes& ASource, int32_t I, TypeTableauDeNotes& ACible) const;
    // m x M / S.
    uint32_t RamenerAuMaximum(uint32_t ANote, uint16_t ABareme) const;

    TParametresNotation* FNotation;
};
