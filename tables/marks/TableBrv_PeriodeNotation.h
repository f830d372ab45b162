#pragma once
// The marking periods. Six official periods (three trimesters, two semesters, the whole
// year) take their dates from the school-year settings; three explicit ones (mock
// baccalaureate, mock brevet, outside any period) and the users' periods carry their own.
//
// Besides its articles the table keeps three registries, filled when the predefined periods
// are registered after a load: the protected periods (neither modified nor deleted), the
// periods counted as official, and six slots holding the official period of each kind in the
// order of TypePeriodeNotationOfficielle. Emptying the table forgets all three.

#include "data/settings/ParametresBrv_Annee.h"
#include "data/valuetypes/PeriodesNotation.h"
#include "foundation/collections/EnsembleDe.h"
#include "tables/pattern/TablePattern.h"

#include <array>

enum TypeOrigineCreationPeriodeNotation : uint8_t {
    OCPN_Utilisateur,
    OCPN_Pre_Trimestre1,
    OCPN_Pre_Trimestre2,
    OCPN_Pre_Trimestre3,
    OCPN_Pre_Semestre1,
    OCPN_Pre_Semestre2,
    OCPN_Pre_Annuelle,
    OCPN_Expl_BacBlanc,
    OCPN_Expl_BrevetBlanc,
    OCPN_Expl_HorsPeriode
};
TLX_ENUM(TypeOrigineCreationPeriodeNotation, OCPN_Utilisateur, OCPN_Pre_Trimestre1, OCPN_Pre_Trimestre2,
         OCPN_Pre_Trimestre3, OCPN_Pre_Semestre1, OCPN_Pre_Semestre2, OCPN_Pre_Annuelle, OCPN_Expl_BacBlanc,
         OCPN_Expl_BrevetBlanc, OCPN_Expl_HorsPeriode)

struct TypePeriodeNotation {
    uint32_t Ident;
    TypeOrigineCreationPeriodeNotation OrigineCreation;
    String Libelle; // unique
    String Abreviation;
    TypePeriodeDeNotation InfosPeriodeNotation;
    bool Modifiable;
    TDateTime DateDebut; // not used by the official periods
    TDateTime DateFin;
};
TLX_RECORD(TypePeriodeNotation, Ident, OrigineCreation, Libelle, Abreviation, InfosPeriodeNotation,
           Modifiable, DateDebut, DateFin)

// The extent of a period. Genre: 0 or 1 the whole school year, 2 an official period, 3 dates
// given by the caller, 4 a user period.
struct TypeBornesPeriode {
    uint8_t Genre;
    uint32_t NumeroPeriodeNotation; // 0 when none
    TypePeriodeDeNotation InfosPeriodeNotation;
    TDateTime DateDebut;
    TDateTime DateFin;
};
TLX_RECORD(TypeBornesPeriode, Genre, NumeroPeriodeNotation, InfosPeriodeNotation, DateDebut, DateFin)

class TXiPeriodeNotation_Base : public TXiClientServeur<TypePeriodeNotation> {
    TLX_CLASS(TXiPeriodeNotation_Base, TXiClientServeur<TypePeriodeNotation>)
public:
    explicit TXiPeriodeNotation_Base(TParametresAnnee* AAnnee);

    TIndexComparaison<TypePeriodeNotation>* IndexLibelle; // unique
    TIndexComparaison<TypePeriodeNotation>* IndexNonModifiableLibelle;
    TIndexComparaison<TypePeriodeNotation>* IndexInfos;
    TIndexComparaison<TypePeriodeNotation>* IndexOrigine; // the predefined and explicit periods, unique
    TIndexComparaison<TypePeriodeNotation>* IndexModifiableLibelle;

protected:
    TParametresAnnee* FAnnee;
};

class TXiPeriodeNotation : public TXiPeriodeNotation_Base {
    TLX_CLASS(TXiPeriodeNotation, TXiPeriodeNotation_Base)
public:
    static constexpr uint32_t NombrePeriodesOfficielles = 6;

    using TXiPeriodeNotation_Base::TXiPeriodeNotation_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiPeriodeNotation(FAnnee); }
    TypeModeIndexation FiltreIndex(const TypePeriodeNotation& ARecord) override {
        return ModeIndexOrigineCreation(ARecord.OrigineCreation);
    }
    bool EstModifiable(uint32_t ANumero) override { return !FProtegees.Contains(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return !FProtegees.Contains(ANumero); }
    // Also forgets the three registries.
    void Vider() override;

    // Finds or (unless only looking) makes the six official periods and the three explicit
    // ones, by origin, else by label (the period then takes the origin); registers the
    // official ones as protected, official and in their slot.
    void TrouverOuCreerPeriodesPredefinies(bool ARechercheSeule);

    uint32_t ChercherParLibelle(const String& ALibelle);
    // The predefined or explicit period of the origin; 0 for OCPN_Utilisateur or none.
    uint32_t PeriodeDOrigine(TypeOrigineCreationPeriodeNotation AOrigine);

    void AjouterPeriodeProtegee(uint32_t ANumero) { FProtegees.Add(ANumero); }
    void AjouterPeriodeOfficielle(uint32_t ANumero) { FOfficielles.Add(ANumero); }
    // Slots past 5 are ignored (read as 0).
    void SetPeriodeOfficielle(uint32_t ANumero, uint32_t AIndice);
    uint32_t GetPeriodeOfficielle(uint32_t AIndice) const;
    // The slot holding the period, searched from 0; 6 when the number designates no article or
    // is in no slot.
    uint32_t IndicePeriodeOfficielle(uint32_t ANumero) const;
    bool EstPeriodeOfficielle(uint32_t ANumero) const {
        return IndicePeriodeOfficielle(ANumero) < NombrePeriodesOfficielles;
    }
    std::vector<uint32_t> PeriodesOfficiellesDIndices(const std::vector<uint32_t>& AIndices) const;
    TypeGenrePeriodeNotation GenrePeriode(uint32_t ANumero) const;
    TypeGenreNotation GenreNotationDePeriode(uint32_t ANumero) const;
    // The periods in a slot of that genre of notation, ascending.
    std::vector<uint32_t> PeriodesOfficiellesDuGenre(TypeGenreNotation AGenre) const;
    // The periods made by users and the explicit ones, ascending.
    std::vector<uint32_t> PeriodesNonOfficielles() const;
    // Semester 1 for semesters, the whole year for yearly marking, trimester 1 otherwise.
    uint32_t PremierePeriodeOfficielleDuGenre(TypeGenreNotation AGenre) const;
    // 0 and the official periods become the period of slot 0; any other is kept.
    void PeriodeDeReference(uint32_t& APeriode) const;
    TDateTime DateDebutEffective(uint32_t ANumero) const;
    TDateTime DateFinEffective(uint32_t ANumero) const;
    TypeBornesPeriode BornesPeriode(uint8_t AGenre, uint32_t APeriode, TDateTime ADebut, TDateTime AFin);

private:
    TDateTime FinOfficielle(TypePeriodeNotationOfficielle APeriode) const;

    TypeEnsembleCardinal FProtegees;
    TypeEnsembleCardinal FOfficielles;
    std::array<uint32_t, NombrePeriodesOfficielles> FSlots{};
};
