#pragma once
// The school bases in service, each at the number of its user base (0 to 3). The server's
// loading code puts a base here when it puts it in service and takes it away when it
// withdraws it; the logged users' rights read the school base of their user base through it.
// Main thread only, like the user bases.

#include "users/DroitDeTlx.h"

#include <cstdint>

class TBaseXiTlx;

void MettreBaseScolaireEnService(int32_t ANumero, TBaseXiTlx* ABase);
// Only when that base is still the one at the number.
void RetirerBaseScolaireDuService(int32_t ANumero, const TBaseXiTlx* ABase);
// Nil outside 0 to 3 and when none is in service there.
TBaseXiTlx* BaseScolaireEnService(int32_t ANumero);

// What the rights ask of the school base at a user-base number. Each answer reads the base in
// service at that number when it is still the one the view was made for; otherwise (the base
// withdrawn or replaced) the answers are empty, so that a rights service kept past the base's
// end reads no freed tables.
class TBaseDroitsTlxScolaire : public TObjetInterfacable, public virtual IBaseDroitsTlx {
    TLX_CLASS(TBaseDroitsTlxScolaire, TObjetInterfacable)
    TLX_INTERFACES(IBaseDroitsTlx)
public:
    // Reference-counted.
    TBaseDroitsTlxScolaire(int32_t ANumero, TBaseXiTlx* ABase);

    void RessourcesDuCours(uint32_t ACours, std::vector<uint32_t>& ARessources) override;
    bool EstCoursDeRemplacement(uint32_t ACours) override;
    uint32_t CoursNormalDuSubstitut(uint32_t ACours) override;
    void PrecisionsDuCours(uint32_t ACours, std::vector<TypePrecisionDroitTlx>& APrecisions) override;
    bool ExistePrecision(TypeGenrePrecisionDroit AGenre, TypeGenrePrecisionDroitSur AGenreSur, uint32_t ANumeroSur,
                         TypeGenrePrecisionDroitPour AGenrePour, uint32_t ANumeroPour) override;
    bool PossedePrecision(TypeGenrePrecisionDroit AGenre, TypeGenrePrecisionDroitPour AGenrePour,
                          uint32_t ANumeroPour) override;
    uint32_t GroupeDeLaSalle(uint32_t ASalle) override;

private:
    TBaseXiTlx* Base() const;

    int32_t FNumero;
    TBaseXiTlx* FBase;
};
