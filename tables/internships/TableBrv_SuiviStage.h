#pragma once
// The follow-up of internships: dated entries with an object and a place of the pupil files'
// lists, a comment, the letter or text-message template used, the tutor and the member of
// staff concerned, named by kind through the base's association of person kinds (the
// administration has no table: its entries name nobody that is checked).

#include "data/valuetypes/GenreIndividu.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiLettreType;
class TXiLieuDossier;
class TXiMaitreDeStage;
class TXiObjetDossier;
class TXiPersonnel;
class TXiProfesseur;
class TXiSMSType;
class TXiStage;

// The letter template a follow-up names when it is a free letter: a value of its own, no row.
inline constexpr uint32_t cLettreTypeLibreSuiviStage = 0xFFFFFFFF;

struct TypeSuiviStage {
    uint32_t Ident;
    uint32_t NumeroStage;
    uint32_t NumeroObjetDossier;
    TDateTime Date;
    uint32_t NumeroLieuDossier; // 0 for none
    String Commentaire;
    uint32_t NumeroLettreType;    // 0 for none, cLettreTypeLibreSuiviStage for a free letter
    uint32_t NumeroSMSType;       // 0 for none
    uint32_t NumeroMaitreDeStage; // 0 for none
    TypeGenreIndividu GenreIndividu;
    uint32_t NumeroIndividu; // in the table of its kind; 0 for none
};
TLX_RECORD(TypeSuiviStage, Ident, NumeroStage, NumeroObjetDossier, Date, NumeroLieuDossier, Commentaire,
           NumeroLettreType, NumeroSMSType, NumeroMaitreDeStage, GenreIndividu, NumeroIndividu)

// What the table receives, in the alphabetical order of the tables' names.
struct TypeTablesSuiviStage {
    TXiLettreType* LettresTypes = nullptr;
    TXiLieuDossier* Lieux = nullptr;
    TXiMaitreDeStage* MaitresDeStage = nullptr;
    TXiObjetDossier* Objets = nullptr;
    TXiPersonnel* Personnels = nullptr;
    TXiProfesseur* Professeurs = nullptr;
    TXiSMSType* SMSTypes = nullptr;
    TXiStage* Stages = nullptr;
};

class TXiSuiviStage_Base : public TXiClientServeur<TypeSuiviStage> {
    TLX_CLASS(TXiSuiviStage_Base, TXiClientServeur<TypeSuiviStage>)
public:
    explicit TXiSuiviStage_Base(const TypeTablesSuiviStage& ATables);

    void DeclarerReferencements() override;
    const TypeTablesSuiviStage& Tables() const { return FTables; }

    TIndexComparaison<TypeSuiviStage>* IndexStageDate;
    TIndexComparaison<TypeSuiviStage>* IndexLettreType;
    TIndexComparaison<TypeSuiviStage>* IndexLieu;
    TIndexComparaison<TypeSuiviStage>* IndexMaitreDeStage;
    TIndexComparaison<TypeSuiviStage>* IndexObjet;
    TIndexComparaison<TypeSuiviStage>* IndexIndividu;
    TIndexComparaison<TypeSuiviStage>* IndexSMSType;

protected:
    TypeTablesSuiviStage FTables;
};

class TXiSuiviStage : public TXiSuiviStage_Base {
    TLX_CLASS(TXiSuiviStage, TXiSuiviStage_Base)
public:
    using TXiSuiviStage_Base::TXiSuiviStage_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiSuiviStage(FTables); }

    // By date.
    std::vector<uint32_t> SuivisDuStage(uint32_t AStage) {
        return NumerosParChamp(IndexStageDate, &TypeSuiviStage::NumeroStage, AStage);
    }
    std::vector<uint32_t> SuivisDeLaLettreType(uint32_t ALettreType) {
        return NumerosParChamp(IndexLettreType, &TypeSuiviStage::NumeroLettreType, ALettreType);
    }
    std::vector<uint32_t> SuivisDuSMSType(uint32_t ASMSType) {
        return NumerosParChamp(IndexSMSType, &TypeSuiviStage::NumeroSMSType, ASMSType);
    }
    std::vector<uint32_t> SuivisDuLieu(uint32_t ALieu) {
        return NumerosParChamp(IndexLieu, &TypeSuiviStage::NumeroLieuDossier, ALieu);
    }
    std::vector<uint32_t> SuivisDeLObjet(uint32_t AObjet) {
        return NumerosParChamp(IndexObjet, &TypeSuiviStage::NumeroObjetDossier, AObjet);
    }
};
