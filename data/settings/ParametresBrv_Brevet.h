#pragma once
// The settings of the national brevet exam ("BRE"): the rounding of the general mark, the
// thresholds of automatic assignment (mark words) and whether the history of arts is hidden.

#include "data/settings/ParametresBrv.h"
#include "data/valuetypes/Type_Arrondi.h"

enum TypeGenreAffectationAuto : uint8_t { Aff_Auto_MaitriseA2, Aff_Auto_Avis };
TLX_ENUM(TypeGenreAffectationAuto, Aff_Auto_MaitriseA2, Aff_Auto_Avis)
using TypeSeuilsAffectationMaitrise = TTableauIndexe<TypeGenreAffectationAuto, uint32_t>;

class TParametresBrevet : public TParametresBrv {
    TLX_CLASS(TParametresBrevet, TParametresBrv)
public:
    enum : uint32_t { opArrondiGeneral = 0, opSeuilAffectationMaitrise = 1, opMasquerMatiereHistoireDesArts = 2 };
    static constexpr const char16_t* cEtiquette = u"BRE";

    struct TValeurs {
        Type_Arrondi::TypeArrondi ArrondiGeneral = Type_Arrondi::PasDArrondi;
        TypeSeuilsAffectationMaitrise SeuilsAffectationMaitrise{};
        bool MasquerMatiereHistoireDesArts = false;
        friend bool operator==(const TValeurs&, const TValeurs&) = default;
    };

    String Etiquette() const override { return cEtiquette; }
    bool MemesValeurs(const TParametresBrv& AAutre) const override;
    const TValeurs& Valeurs() const { return F; }

    void InitialiserValeurs() override;
    void AppliquerModification(uint32_t AOperation, TDictionnaireParametres& AParametres) override;
    // Both thresholds to their defaults (10.00 and 110.00); not published.
    void InitialiserSeuilsAffectationMaitrise();

    uint32_t GetSeuilAffectationMaitrise(TypeGenreAffectationAuto AGenreAffectationAuto) const {
        return F.SeuilsAffectationMaitrise[AGenreAffectationAuto];
    }
    void SetArrondiGeneral(Type_Arrondi::TypeArrondi AValeur);
    void SetSeuilAffectationMaitrise(TypeGenreAffectationAuto AGenreAffectationAuto, uint32_t ASeuil);
    void SetMasquerMatiereHistoireDesArts(bool AValeur) {
        ModifierBooleen(opMasquerMatiereHistoireDesArts, F.MasquerMatiereHistoireDesArts, AValeur);
    }

private:
    TValeurs F;
};
