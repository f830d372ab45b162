#pragma once
// A guard for the walks of the forecast trees (services' fathers and children, forecast
// teachers' fathers): a walk entering a row it is already inside ends there, as the tables' own
// walks do, so that a cycle a base file may carry cannot make an operation call itself forever.

#include <cstdint>
#include <set>

class TEntreeParcoursPrevisionnel {
public:
    TEntreeParcoursPrevisionnel(std::set<uint32_t>& AEnCours, uint32_t ANumero)
        : FEnCours(AEnCours), FNumero(ANumero), FEntre(AEnCours.insert(ANumero).second) {}
    ~TEntreeParcoursPrevisionnel() {
        if (FEntre) FEnCours.erase(FNumero);
    }
    TEntreeParcoursPrevisionnel(const TEntreeParcoursPrevisionnel&) = delete;
    TEntreeParcoursPrevisionnel& operator=(const TEntreeParcoursPrevisionnel&) = delete;
    // False when the walk is already inside this row.
    bool Entre() const { return FEntre; }

private:
    std::set<uint32_t>& FEnCours;
    uint32_t FNumero;
    bool FEntre;
};
