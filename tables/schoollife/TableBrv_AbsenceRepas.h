#pragma once
// The meal absences of a pupil, one record per pupil and day: for the lunch and for the
// dinner, whether the absence was planned, happened, was validated; the letter and text
// message to send about it.

#include "data/settings/ParametresBrv_Configuration.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Set.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiEleve;
class TXiLettreType;
class TXiSMSType;

enum TypeEtatAbsenceRepas : uint8_t { EAR_Prevue, EAR_Effective, EAR_Validee };
TLX_ENUM(TypeEtatAbsenceRepas, EAR_Prevue, EAR_Effective, EAR_Validee)
using TypeSetEtatAbsenceRepas = TSet<TypeEtatAbsenceRepas>;
// The states of each meal, lunch first.
using TypeGenreAbsenceRepas = TTableauIndexe<TypeGenreRepasEleve, TypeSetEtatAbsenceRepas>;

// What a service operation does to one state of one meal.
enum TypeGenreActionEtatAbsenceRepas : uint8_t { tGEAR_Change, tGEAR_Enleve, tGEAR_Ajoute };
TLX_ENUM(TypeGenreActionEtatAbsenceRepas, tGEAR_Change, tGEAR_Enleve, tGEAR_Ajoute)

struct TypeAbsenceRepas {
    uint32_t Ident;
    uint32_t NumeroEleve;
    TDateTime DateRepas; // the day
    TypeGenreAbsenceRepas GenreAbsenceRepas;
    bool Reglee; // settled
    uint32_t NumeroLettreType;
    TDateTime DateEcheance;
    bool EnvoyerLettre;
    uint32_t NumeroSMSType;
    bool EnvoyerSMS;
};
TLX_RECORD(TypeAbsenceRepas, Ident, NumeroEleve, DateRepas, GenreAbsenceRepas, Reglee, NumeroLettreType, DateEcheance,
           EnvoyerLettre, NumeroSMSType, EnvoyerSMS)

class TXiAbsenceRepas_Base : public TXiClientServeur<TypeAbsenceRepas> {
    TLX_CLASS(TXiAbsenceRepas_Base, TXiClientServeur<TypeAbsenceRepas>)
public:
    TXiAbsenceRepas_Base(TXiEleve* AEleves, TXiLettreType* ALettresTypes, TXiSMSType* ASMSTypes);

    void DeclarerReferencements() override;
    TXiEleve* Eleves() const { return FEleves; }
    TXiLettreType* LettresTypes() const { return FLettresTypes; }
    TXiSMSType* SMSTypes() const { return FSMSTypes; }

    TIndexComparaison<TypeAbsenceRepas>* IndexEleveDate; // unique
    TIndexComparaison<TypeAbsenceRepas>* IndexDate;
    TIndexComparaison<TypeAbsenceRepas>* IndexLettreType;
    TIndexComparaison<TypeAbsenceRepas>* IndexSMSType;

private:
    TXiEleve* FEleves;
    TXiLettreType* FLettresTypes;
    TXiSMSType* FSMSTypes;
};

class TXiAbsenceRepas : public TXiAbsenceRepas_Base {
    TLX_CLASS(TXiAbsenceRepas, TXiAbsenceRepas_Base)
public:
    using TXiAbsenceRepas_Base::TXiAbsenceRepas_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiAbsenceRepas(Eleves(), LettresTypes(), SMSTypes());
    }

    // The pupil's record of exactly that day; 0 when none.
    uint32_t AbsenceRepasDEleveALaDate(uint32_t AEleve, TDateTime ADate);
    // By increasing day.
    std::vector<uint32_t> AbsencesRepasDEleve(uint32_t AEleve);
    std::vector<uint32_t> AbsencesRepasDeLettreType(uint32_t ALettreType);
    std::vector<uint32_t> AbsencesRepasDeSMSType(uint32_t ASMSType);
    // The pupil's record of that day plans the meal's absence.
    bool EstRepasPrevuAbsent(uint32_t AEleve, TypeGenreRepasEleve ARepas, TDateTime ADate);
    // The record exists and one of its meals is validated.
    bool EstAbsenceRepasValidee(uint32_t ANumero) const;
    // The pupil's records from that day on (included) with a planned absence of a meal, by
    // increasing day.
    std::vector<uint32_t> AbsencesRepasPrevuesDEleveDepuis(uint32_t AEleve, TDateTime ADate);
    // Of those, the ones planning an absence of that meal.
    std::vector<uint32_t> AbsencesRepasPrevuesDEleveDepuisPourRepas(uint32_t AEleve, TypeGenreRepasEleve ARepas,
                                                                    TDateTime ADate);
    // Every record by increasing day up to the day of ADate, that day included or not.
    std::vector<uint32_t> AbsencesRepasJusquAu(TDateTime ADate, bool AInclus);
};
