#pragma once
// The absences of boarders from the boarding house over a span of dates, with their reason
// (one of the pupils' absence reasons) and the letter and text message to send about them.

#include "foundation/rtl/DateTime.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiEleve;
class TXiLettreType;
class TXiSMSType;

struct TypeAbsenceInternat {
    uint32_t Ident;
    uint32_t NumeroEleve;
    uint32_t NumeroMotif; // 0 for none
    TDateTime DateDebut;
    TDateTime DateFin;
    bool Reglee; // settled
    uint32_t NumeroLettreType;
    TDateTime DateEcheance;
    bool EnvoyerLettre;
    uint32_t NumeroSMSType;
    bool EnvoyerSMS;
};
TLX_RECORD(TypeAbsenceInternat, Ident, NumeroEleve, NumeroMotif, DateDebut, DateFin, Reglee, NumeroLettreType,
           DateEcheance, EnvoyerLettre, NumeroSMSType, EnvoyerSMS)

class TXiAbsenceInternat_Base : public TXiClientServeur<TypeAbsenceInternat> {
    TLX_CLASS(TXiAbsenceInternat_Base, TXiClientServeur<TypeAbsenceInternat>)
public:
    // AMotifs: the pupils' absence reasons; without them the reason is not checked.
    TXiAbsenceInternat_Base(TXiEleve* AEleves, TXiLettreType* ALettresTypes, TXiClientServeur_* AMotifs,
                            TXiSMSType* ASMSTypes);

    void DeclarerReferencements() override;
    TXiEleve* Eleves() const { return FEleves; }
    TXiLettreType* LettresTypes() const { return FLettresTypes; }
    TXiClientServeur_* Motifs() const { return FMotifs; }
    TXiSMSType* SMSTypes() const { return FSMSTypes; }

    TIndexComparaison<TypeAbsenceInternat>* IndexEleveDebut; // unique
    TIndexComparaison<TypeAbsenceInternat>* IndexEleveFin;
    TIndexComparaison<TypeAbsenceInternat>* IndexDebut;
    TIndexComparaison<TypeAbsenceInternat>* IndexLettreType;
    TIndexComparaison<TypeAbsenceInternat>* IndexMotif;
    TIndexComparaison<TypeAbsenceInternat>* IndexSMSType;

private:
    TXiEleve* FEleves;
    TXiLettreType* FLettresTypes;
    TXiClientServeur_* FMotifs;
    TXiSMSType* FSMSTypes;
};

class TXiAbsenceInternat : public TXiAbsenceInternat_Base {
    TLX_CLASS(TXiAbsenceInternat, TXiAbsenceInternat_Base)
public:
    using TXiAbsenceInternat_Base::TXiAbsenceInternat_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiAbsenceInternat(Eleves(), LettresTypes(), Motifs(), SMSTypes());
    }

    // By increasing end.
    std::vector<uint32_t> AbsencesInternatDEleve(uint32_t AEleve);
    std::vector<uint32_t> AbsencesInternatDeLettreType(uint32_t ALettreType);
    std::vector<uint32_t> AbsencesInternatDeMotif(uint32_t AMotif);
    std::vector<uint32_t> AbsencesInternatDeSMSType(uint32_t ASMSType);
    // The absences that meet the span, bounds included (start <= AFin, end >= ADebut), by
    // increasing start.
    std::vector<uint32_t> AbsencesInternatDEleveEntre(uint32_t AEleve, TDateTime ADebut, TDateTime AFin);
    // The first absence that holds that date; 0 when none.
    uint32_t AbsenceInternatDEleveALaDate(uint32_t AEleve, TDateTime ADate);
    // Every absence by increasing start up to the day of ADate, that day included or not.
    std::vector<uint32_t> AbsencesInternatJusquAu(TDateTime ADate, bool AInclus);
};
