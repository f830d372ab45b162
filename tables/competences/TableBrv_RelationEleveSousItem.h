#pragma once
// A pupil's result on a sub-item, within one of the pupil's validations, with the person who
// gave it.

#include "data/valuetypes/GenreIndividu.h"
#include "foundation/rtl/DateTime.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

struct TypeRelationEleveSousItem {
    uint32_t Ident;
    uint32_t NumeroEleve;
    uint32_t NumeroSousItem;
    uint32_t NumeroRelationElevePilier; // the validation
    uint32_t NumeroNiveauDAcquisition;  // 0 for none
    TDateTime Date;
    TDate DateVerrou;
    TypeGenreIndividu GenreIndividu; // kind of the person who gave the result
    uint32_t NumeroIndividu;         // 0 for none
};
TLX_RECORD(TypeRelationEleveSousItem, Ident, NumeroEleve, NumeroSousItem, NumeroRelationElevePilier,
           NumeroNiveauDAcquisition, Date, DateVerrou, GenreIndividu, NumeroIndividu)

class TXiRelationEleveSousItem_Base : public TXiClientServeur<TypeRelationEleveSousItem> {
    TLX_CLASS(TXiRelationEleveSousItem_Base, TXiClientServeur<TypeRelationEleveSousItem>)
public:
    // The persons are reached through the genres of the base.
    TXiRelationEleveSousItem_Base(TXiClientServeur_* AEleves, TXiClientServeur_* ANiveaux,
                                  TXiClientServeur_* APersonnels, TXiClientServeur_* APersonnelsHistoriques,
                                  TXiClientServeur_* AProfesseurs, TXiClientServeur_* AProfesseursHistoriques,
                                  TXiClientServeur_* AValidations, TXiClientServeur_* ASousItems);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationEleveSousItem>* IndexEleveSousItemValidation; // unique
    TIndexComparaison<TypeRelationEleveSousItem>* IndexValidationSousItemEleve;
    TIndexComparaison<TypeRelationEleveSousItem>* IndexNiveau;
    TIndexComparaison<TypeRelationEleveSousItem>* IndexIndividu;
    TIndexComparaison<TypeRelationEleveSousItem>* IndexSousItem;

protected:
    TXiClientServeur_* FEleves;
    TXiClientServeur_* FNiveaux;
    TXiClientServeur_* FPersonnels;
    TXiClientServeur_* FPersonnelsHistoriques;
    TXiClientServeur_* FProfesseurs;
    TXiClientServeur_* FProfesseursHistoriques;
    TXiClientServeur_* FValidations;
    TXiClientServeur_* FSousItems;
};

class TXiRelationEleveSousItem : public TXiRelationEleveSousItem_Base {
    TLX_CLASS(TXiRelationEleveSousItem, TXiRelationEleveSousItem_Base)
public:
    using TXiRelationEleveSousItem_Base::TXiRelationEleveSousItem_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationEleveSousItem(FEleves, FNiveaux, FPersonnels, FPersonnelsHistoriques,
                                            FProfesseurs, FProfesseursHistoriques, FValidations, FSousItems);
    }

    // By sub-item, validation.
    std::vector<uint32_t> NumerosResultatsDeLEleve(uint32_t AEleve) {
        return NumerosParChamp(IndexEleveSousItemValidation, &TypeRelationEleveSousItem::NumeroEleve, AEleve);
    }
    std::vector<uint32_t> NumerosResultatsDuSousItem(uint32_t ASousItem) {
        return NumerosParChamp(IndexSousItem, &TypeRelationEleveSousItem::NumeroSousItem, ASousItem);
    }
    // By sub-item, pupil.
    std::vector<uint32_t> NumerosResultatsDeLaValidation(uint32_t AValidation) {
        return NumerosParChamp(IndexValidationSousItemEleve,
                               &TypeRelationEleveSousItem::NumeroRelationElevePilier, AValidation);
    }
    std::vector<uint32_t> NumerosResultatsDuNiveau(uint32_t ANiveau) {
        return NumerosParChamp(IndexNiveau, &TypeRelationEleveSousItem::NumeroNiveauDAcquisition, ANiveau);
    }
    std::vector<uint32_t> NumerosResultatsDeLIndividu(uint32_t AIndividu, TypeGenreIndividu AGenre);
    // Those the person gave on a date in [ADebut, AFin], bounds included, ascending.
    std::vector<uint32_t> NumerosResultatsDeLIndividuEntre(uint32_t AIndividu, TypeGenreIndividu AGenre,
                                                           TDateTime ADebut, TDateTime AFin);
};
