#pragma once
// What the brevet exam needs of a pupil at a stage: the common-core level and the date of its
// certificate, the head's opinion and the regional-language result (stored as given).

#include "foundation/rtl/DateTime.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiPalier;

struct TypeInfosBrevetEleve {
    uint32_t Ident;
    uint32_t NumeroEleve;
    uint32_t NumeroPalier;
    uint32_t NumeroRelationElevePilier;     // a validation of the pupil, 0 for none
    uint32_t EvaluationA2LangueRegionale;   // the regional-language result at A2, not a reference
    uint32_t NumeroAvisChefDEtablissement;  // 0 for none
    uint32_t NumeroNiveauDAcquisitionSocle; // 0 for none
    TDateTime DateAttestationSocle;
};
TLX_RECORD(TypeInfosBrevetEleve, Ident, NumeroEleve, NumeroPalier, NumeroRelationElevePilier,
           EvaluationA2LangueRegionale, NumeroAvisChefDEtablissement, NumeroNiveauDAcquisitionSocle,
           DateAttestationSocle)

class TXiInfosBrevetEleve_Base : public TXiClientServeur<TypeInfosBrevetEleve> {
    TLX_CLASS(TXiInfosBrevetEleve_Base, TXiClientServeur<TypeInfosBrevetEleve>)
public:
    TXiInfosBrevetEleve_Base(TXiClientServeur_* AAvis, TXiClientServeur_* AEleves,
                             TXiClientServeur_* ANiveaux, TXiPalier* APaliers,
                             TXiClientServeur_* AValidations);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeInfosBrevetEleve>* IndexElevePalier; // unique
    TIndexComparaison<TypeInfosBrevetEleve>* IndexAvis;
    TIndexComparaison<TypeInfosBrevetEleve>* IndexNiveau;
    TIndexComparaison<TypeInfosBrevetEleve>* IndexPalier;
    TIndexComparaison<TypeInfosBrevetEleve>* IndexValidation;

protected:
    TXiClientServeur_* FAvis;
    TXiClientServeur_* FEleves;
    TXiClientServeur_* FNiveaux;
    TXiPalier* FPaliers;
    TXiClientServeur_* FValidations;
};

class TXiInfosBrevetEleve : public TXiInfosBrevetEleve_Base {
    TLX_CLASS(TXiInfosBrevetEleve, TXiInfosBrevetEleve_Base)
public:
    using TXiInfosBrevetEleve_Base::TXiInfosBrevetEleve_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiInfosBrevetEleve(FAvis, FEleves, FNiveaux, FPaliers, FValidations);
    }

    uint32_t ChercherInfos(uint32_t AEleve, uint32_t APalier);
    // At stage P3.
    uint32_t InfosP3DeLEleve(uint32_t AEleve);
    std::vector<uint32_t> NumerosInfosDeLEleve(uint32_t AEleve) {
        return NumerosParChamp(IndexElevePalier, &TypeInfosBrevetEleve::NumeroEleve, AEleve);
    }
    std::vector<uint32_t> NumerosInfosDuPalier(uint32_t APalier) {
        return NumerosParChamp(IndexPalier, &TypeInfosBrevetEleve::NumeroPalier, APalier);
    }
    std::vector<uint32_t> NumerosInfosDeLAvis(uint32_t AAvis) {
        return NumerosParChamp(IndexAvis, &TypeInfosBrevetEleve::NumeroAvisChefDEtablissement, AAvis);
    }
    std::vector<uint32_t> NumerosInfosDuNiveau(uint32_t ANiveau) {
        return NumerosParChamp(IndexNiveau, &TypeInfosBrevetEleve::NumeroNiveauDAcquisitionSocle, ANiveau);
    }
    std::vector<uint32_t> NumerosInfosDeLaValidation(uint32_t AValidation) {
        return NumerosParChamp(IndexValidation, &TypeInfosBrevetEleve::NumeroRelationElevePilier,
                               AValidation);
    }
};
