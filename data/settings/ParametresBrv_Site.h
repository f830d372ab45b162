#pragma once
// The rules for changes of site during the day ("SIT"): when a change may happen, up to three
// breaks of the day (a break lies between places PositionPause - 1 and PositionPause of every
// day), and the greatest number of site changes per day for a teacher and for a pupil.

#include "data/settings/ParametresBrv.h"

enum TypeGenreActivation : uint8_t { Aucune, ToutMoment, SurPauses };
TLX_ENUM(TypeGenreActivation, Aucune, ToutMoment, SurPauses)

struct TypePauseSite {
    bool ActivationPause = false;
    uint32_t PositionPause = 0;
    friend bool operator==(const TypePauseSite&, const TypePauseSite&) = default;
};

class TParametresSite : public TParametresBrv {
    TLX_CLASS(TParametresSite, TParametresBrv)
public:
    enum : uint32_t { opGenreActivation = 0, opActivationPause = 1, opPositionPause = 2, opMaxChangements = 3 };
    static constexpr const char16_t* cEtiquette = u"SIT";

    struct TValeurs {
        TypeGenreActivation GenreActivation = Aucune;
        std::array<TypePauseSite, 3> Pauses{}; // breaks 1 to 3
        uint32_t MaxChangementsProfs = 0;
        uint32_t MaxChangementsEleves = 0;
        friend bool operator==(const TValeurs&, const TValeurs&) = default;
    };

    String Etiquette() const override { return cEtiquette; }
    bool MemesValeurs(const TParametresBrv& AAutre) const override;
    const TValeurs& Valeurs() const { return F; }

    // InitialiserSelonPlacesParJour(0); the reset of a base then gives the grid's places.
    void InitialiserValeurs() override { InitialiserSelonPlacesParJour(0); }
    void InitialiserSelonPlacesParJour(uint32_t APlacesParJour);
    void AppliquerModification(uint32_t AOperation, TDictionnaireParametres& AParametres) override;

    TypeGenreActivation GenreActivation() const { return F.GenreActivation; }
    // Breaks 1 to 3; False and 0 for any other number.
    bool ActivationPause(uint32_t ANumeroPause) const;
    uint32_t PositionPause(uint32_t ANumeroPause) const;
    uint32_t MaxChangementsProfs() const { return F.MaxChangementsProfs; }
    uint32_t MaxChangementsEleves() const { return F.MaxChangementsEleves; }

    void SetGenreActivation(TypeGenreActivation AValeur);
    // A break number other than 1 to 3 changes nothing.
    void SetActivationPause(uint32_t ANumeroPause, bool AActivation);
    void SetPositionPause(uint32_t ANumeroPause, uint32_t APosition);
    void SetMaxChangementsProfs(uint32_t AValeur);
    void SetMaxChangementsEleves(uint32_t AValeur);
    // The activation, the three break flags and both maximums of another block, with break
    // positions given for this grid; neither backed up nor published.
    void CopierDepuis(const TParametresSite& ASource, uint32_t APositionPause1, uint32_t APositionPause2,
                      uint32_t APositionPause3);

private:
    TValeurs F;
};
