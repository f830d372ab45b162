#pragma once
// The label of a merged session made free in the destination: while the label index finds it
// and fewer than 98 relabellings were made, the label (cut to 37 characters) receives "_" and
// the attempt number, from 2 on, each after the one before: "T1" met twice ends as "T1_2_3".
// A label still taken after the last attempt is left so, and its creation fails on the index.

#include "data/xi/XiTypes.h"
#include "foundation/rtl/String.h"

struct TLibelleUniqueFusion {
    static constexpr int32_t cNombreMaxRenommages = 98;
    static constexpr size_t cLongueurCoupee = 37;

    template <class T>
    static void Rendre(TIndexComparaison<T>* AIndexLibelle, T& ARecord) {
        for (int32_t essai = 2; essai < 2 + cNombreMaxRenommages && AIndexLibelle->Chercher(ARecord, 0) != 0;
             ++essai) {
            if (ARecord.Libelle.size() > cLongueurCoupee) ARecord.Libelle.resize(cLongueurCoupee);
            ARecord.Libelle += u"_" + IntToStr(essai);
        }
    }
};
