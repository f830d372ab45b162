#pragma once
// How the width a window has left over is spread over the columns of a list: each column named
// in the table takes a share proportional to its coefficient, up to its cap; what a capped
// column cannot take goes to the columns after it, the last uncapped one taking the rest.

#include <QString>

#include <cstdint>
#include <vector>

class TTlxStringList;

class TTableElargissementsColonnes {
public:
    struct TypeElargissementColonne {
        QString Nom;
        int32_t Coeff = 0;
        // Pixels; 0 for no cap.
        int32_t Maximum = 0;
        // Maximum / Coeff, +infinity without a cap: the capped entries come first.
        double Priorite = 0;
        void Clear() { *this = {}; }
    };

    // A zero coefficient is ignored. An uncapped entry goes last; a capped one before the first
    // entry of a priority greater than or equal to its own.
    void DefinirElargissement(const QString& ANomColonne, int32_t ACoefficient, int32_t AMaximum);
    // Widens the visible columns of the table; the width given out.
    int32_t Elargir(TTlxStringList& AListe, int32_t AEspaceDisponible) const;

    const std::vector<TypeElargissementColonne>& Entrees() const { return FEntrees; }

private:
    std::vector<TypeElargissementColonne> FEntrees;
};
