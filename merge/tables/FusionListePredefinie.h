#pragma once
// A merger of a list whose predefined rows (origin above 0, each list keeping a filtered index
// of them on "OrigineCreation") must meet the destination's row of the same origin even after
// a user renamed either; a user's row is matched by name.

#include "merge/FusionBases.h"

template <class T, class X>
class TFusionListePredefinie : public TFusionTable<T, X> {
public:
    using TFusionTable<T, X>::TFusionTable;

protected:
    // A predefined row: the destination's of its origin, else the one of its name; a user's
    // row: the one of its name. Created when none is found. The destination number, 0 with
    // the error.
    uint32_t TrouverOuCreerPredefini(TIndexComparaison_* AIndexOrigine, TIndexComparaison_* AIndexNom,
                                     uint32_t ANumeroSrc, const T& AArticle, ComPtr<IErreur>& AErreur) {
        uint32_t dest = 0;
        if (AArticle.OrigineCreation != 0)
            this->TrouverOuCreerMultiIndex({AIndexOrigine, AIndexNom}, AErreur, dest, {1, 0}, AArticle,
                                           ANumeroSrc);
        else
            this->TrouverOuCreer(AIndexNom, ANumeroSrc, AArticle, dest, 0, AErreur);
        return AErreur ? 0 : dest;
    }
    // As above for a list of AOrigineMax predefined rows: a row of a higher origin, which no
    // predefined row has, counts as a user's.
    uint32_t TrouverOuCreerPredefini(TIndexComparaison_* AIndexOrigine, TIndexComparaison_* AIndexNom,
                                     uint32_t ANumeroSrc, const T& AArticle, uint32_t AOrigineMax,
                                     ComPtr<IErreur>& AErreur) {
        if (uint32_t(AArticle.OrigineCreation) <= AOrigineMax)
            return TrouverOuCreerPredefini(AIndexOrigine, AIndexNom, ANumeroSrc, AArticle, AErreur);
        uint32_t dest = 0;
        this->TrouverOuCreer(AIndexNom, ANumeroSrc, AArticle, dest, 0, AErreur);
        return AErreur ? 0 : dest;
    }
    // In a conversion, the destination row found or made for a predefined source row takes the
    // source's record under its own identifier.
    void EcraserPredefiniEnConversion(uint32_t ANumeroDest, const T& AArticle, ComPtr<IErreur>& AErreur) {
        if (AErreur || ANumeroDest == 0 || AArticle.OrigineCreation == 0) return;
        if (this->ParametresFusion()->ModeEnCours() != MF_Conversion) return;
        T copie = AArticle;
        this->ModifierArticleDest(ANumeroDest, copie, AErreur);
    }
};
