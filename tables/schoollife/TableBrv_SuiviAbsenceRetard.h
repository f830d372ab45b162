#pragma once
// The follow-up of absences, lateness, meal absences and boarding absences: each exchange
// about one record (what was sent, by which medium and whom, when, to whom, and the reply).
// The record is named by genre; two entries may not agree on every field of the exchange.

#include "foundation/rtl/DateTime.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiAbsenceEleve;
class TXiPersonnel;
class TXiRetard;

enum TypeGenreAbsenceRetard : uint8_t { GAR_Absence, GAR_Retard, GAR_AbsenceRepas, GAR_AbsenceInternat };
TLX_ENUM(TypeGenreAbsenceRetard, GAR_Absence, GAR_Retard, GAR_AbsenceRepas, GAR_AbsenceInternat)

// One side of an exchange.
struct TypeEchange {
    uint32_t NumeroMedia;     // 0 for none
    uint32_t NumeroPersonnel; // 0 for none
    TDateTime Date;
    String Interlocuteur; // the person on the other side
};
TLX_RECORD(TypeEchange, NumeroMedia, NumeroPersonnel, Date, Interlocuteur)

struct TypeSuiviAbsenceRetard {
    uint32_t Ident;
    TypeGenreAbsenceRetard GenreAbsenceRetard;
    uint32_t NumeroElement; // in the table of the genre, required
    uint32_t NumeroLettreType;
    uint32_t NumeroSMSType;
    String Commentaire;
    bool Deploye;
    bool PublicationWeb;
    TypeEchange Envoi;
    TypeEchange Reponse;
};
TLX_RECORD(TypeSuiviAbsenceRetard, Ident, GenreAbsenceRetard, NumeroElement, NumeroLettreType, NumeroSMSType,
           Commentaire, Deploye, PublicationWeb, Envoi, Reponse)

class TXiSuiviAbsenceRetard_Base : public TXiClientServeur<TypeSuiviAbsenceRetard> {
    TLX_CLASS(TXiSuiviAbsenceRetard_Base, TXiClientServeur<TypeSuiviAbsenceRetard>)
public:
    // The followed records are reached through the genre association; the meal and boarding
    // absences, templates and media may be null (not checked).
    TXiSuiviAbsenceRetard_Base(TXiAbsenceEleve* AAbsences, TXiClientServeur_* AAbsencesInternat,
                               TXiClientServeur_* AAbsencesRepas, TXiClientServeur_* ALettresTypes,
                               TXiClientServeur_* AMedias, TXiPersonnel* APersonnels, TXiRetard* ARetards,
                               TXiClientServeur_* ASMSTypes);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeSuiviAbsenceRetard>* IndexEchange; // unique, on every field of the exchange
    TIndexComparaison<TypeSuiviAbsenceRetard>* IndexDateEnvoi;
    TIndexComparaison<TypeSuiviAbsenceRetard>* IndexLettreType;
    TIndexComparaison<TypeSuiviAbsenceRetard>* IndexMediaEnvoi;
    TIndexComparaison<TypeSuiviAbsenceRetard>* IndexMediaReponse;
    TIndexComparaison<TypeSuiviAbsenceRetard>* IndexPersonnelEnvoi;
    TIndexComparaison<TypeSuiviAbsenceRetard>* IndexPersonnelReponse;
    TIndexComparaison<TypeSuiviAbsenceRetard>* IndexSMSType;

protected:
    TXiAbsenceEleve* FAbsences;
    TXiClientServeur_* FAbsencesInternat;
    TXiClientServeur_* FAbsencesRepas;
    TXiClientServeur_* FLettresTypes;
    TXiClientServeur_* FMedias;
    TXiPersonnel* FPersonnels;
    TXiRetard* FRetards;
    TXiClientServeur_* FSMSTypes;
};

class TXiSuiviAbsenceRetard : public TXiSuiviAbsenceRetard_Base {
    TLX_CLASS(TXiSuiviAbsenceRetard, TXiSuiviAbsenceRetard_Base)
public:
    using TXiSuiviAbsenceRetard_Base::TXiSuiviAbsenceRetard_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiSuiviAbsenceRetard(FAbsences, FAbsencesInternat, FAbsencesRepas, FLettresTypes, FMedias,
                                         FPersonnels, FRetards, FSMSTypes);
    }

    // In the order of the unique index.
    std::vector<uint32_t> SuivisDEnregistrement(uint32_t ANumeroElement, TypeGenreAbsenceRetard AGenre);
    std::vector<uint32_t> SuivisDeLettreType(uint32_t ANumeroLettreType) {
        return NumerosParChamp(IndexLettreType, &TypeSuiviAbsenceRetard::NumeroLettreType, ANumeroLettreType);
    }
    std::vector<uint32_t> SuivisDeSMSType(uint32_t ANumeroSMSType) {
        return NumerosParChamp(IndexSMSType, &TypeSuiviAbsenceRetard::NumeroSMSType, ANumeroSMSType);
    }
    std::vector<uint32_t> SuivisDePersonnelEnvoi(uint32_t ANumeroPersonnel);
    std::vector<uint32_t> SuivisDePersonnelReponse(uint32_t ANumeroPersonnel);
    // By a walk over the whole table in the order of its main index.
    std::vector<uint32_t> SuivisDeMediaEnvoi(uint32_t ANumeroMedia) {
        return SuivisDeMedia(ANumeroMedia, &TypeSuiviAbsenceRetard::Envoi);
    }
    std::vector<uint32_t> SuivisDeMediaReponse(uint32_t ANumeroMedia) {
        return SuivisDeMedia(ANumeroMedia, &TypeSuiviAbsenceRetard::Reponse);
    }
    // True when the record has an entry sent by no medium.
    bool ASuiviSansMediaEnvoi(uint32_t ANumeroElement, TypeGenreAbsenceRetard AGenre);

private:
    std::vector<uint32_t> SuivisDeMedia(uint32_t ANumeroMedia, TypeEchange TypeSuiviAbsenceRetard::*ACote);
};
