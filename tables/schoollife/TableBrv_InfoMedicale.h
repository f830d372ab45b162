#pragma once
// The medical information items of the records: vaccinations, allergies and dietary
// restrictions. Twenty-three are predefined; the initial articles find or make them and
// protect them, and a protected item may be neither edited nor deleted. Emptying the table
// forgets the protections.

#include "foundation/collections/EnsembleDe.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

enum TypeGenreInfoMedicale : uint8_t { IFM_Vaccination, IFM_Allergie, IFM_Restriction };
TLX_ENUM(TypeGenreInfoMedicale, IFM_Vaccination, IFM_Allergie, IFM_Restriction)

enum TypeOrigineCreationInfoMedicale : uint8_t {
    OCIFM_Utilisateur,
    OCIFM_Pre_Vaccin_Tetanos,
    OCIFM_Pre_Vaccin_BCG,
    OCIFM_Pre_Vaccin_HepatiteB,
    OCIFM_Pre_Vaccin_ROR,
    OCIFM_Pre_Vaccin_DTPolio,
    OCIFM_Pre_Allergene_Arachide,
    OCIFM_Pre_Allergene_Oeuf,
    OCIFM_Pre_Allergene_Lait,
    OCIFM_Pre_Allergene_Soja,
    OCIFM_Pre_Allergene_Poisson,
    OCIFM_Pre_Allergene_Gluten,
    OCIFM_Pre_Allergene_FruitsCoques,
    OCIFM_Pre_Allergene_Crustaces,
    OCIFM_Pre_Allergene_Acariens,
    OCIFM_Pre_Allergene_Graminees,
    OCIFM_Pre_Allergene_Pollens,
    OCIFM_Pre_Allergene_Aspirine,
    OCIFM_Pre_Allergene_Chlore,
    OCIFM_Pre_Allergene_Peniciline,
    OCIFM_Pre_Allergene_Cortisone,
    OCIFM_Pre_Restriction_Casher,
    OCIFM_Pre_Restriction_Halal,
    OCIFM_Pre_Restriction_Vegetarien
};
TLX_ENUM(TypeOrigineCreationInfoMedicale, OCIFM_Utilisateur, OCIFM_Pre_Vaccin_Tetanos, OCIFM_Pre_Vaccin_BCG,
         OCIFM_Pre_Vaccin_HepatiteB, OCIFM_Pre_Vaccin_ROR, OCIFM_Pre_Vaccin_DTPolio, OCIFM_Pre_Allergene_Arachide,
         OCIFM_Pre_Allergene_Oeuf, OCIFM_Pre_Allergene_Lait, OCIFM_Pre_Allergene_Soja, OCIFM_Pre_Allergene_Poisson,
         OCIFM_Pre_Allergene_Gluten, OCIFM_Pre_Allergene_FruitsCoques, OCIFM_Pre_Allergene_Crustaces,
         OCIFM_Pre_Allergene_Acariens, OCIFM_Pre_Allergene_Graminees, OCIFM_Pre_Allergene_Pollens,
         OCIFM_Pre_Allergene_Aspirine, OCIFM_Pre_Allergene_Chlore, OCIFM_Pre_Allergene_Peniciline,
         OCIFM_Pre_Allergene_Cortisone, OCIFM_Pre_Restriction_Casher, OCIFM_Pre_Restriction_Halal,
         OCIFM_Pre_Restriction_Vegetarien)

struct TypeInfoMedicale {
    uint32_t Ident;
    TypeOrigineCreationInfoMedicale OrigineCreation;
    String Libelle;
    TypeGenreInfoMedicale TypeInfo;
    bool Alimentaire; // concerns food
};
TLX_RECORD(TypeInfoMedicale, Ident, OrigineCreation, Libelle, TypeInfo, Alimentaire)

class TXiInfoMedicale_Base : public TXiClientServeur<TypeInfoMedicale> {
    TLX_CLASS(TXiInfoMedicale_Base, TXiClientServeur<TypeInfoMedicale>)
public:
    TXiInfoMedicale_Base();

    TIndexComparaison<TypeInfoMedicale>* IndexTypeLibelle; // unique
    TIndexComparaison<TypeInfoMedicale>* IndexOrigine;     // the predefined items alone, unique
};

class TXiInfoMedicale : public TXiInfoMedicale_Base {
    TLX_CLASS(TXiInfoMedicale, TXiInfoMedicale_Base)
public:
    TypeModeIndexation FiltreIndex(const TypeInfoMedicale& ARecord) override {
        return ModeIndexOrigineCreation(ARecord.OrigineCreation);
    }
    bool EstModifiable(uint32_t ANumero) override { return !FInfosProtegees.Contains(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return !FInfosProtegees.Contains(ANumero); }
    // Also forgets the protections.
    void Vider() override;

    void ProtegerInfoMedicale(uint32_t ANumero) { FInfosProtegees.Add(ANumero); }
    const TypeEnsembleCardinal& InfosProtegees() const { return FInfosProtegees; }

    // The item of that kind and label; 0 when none.
    uint32_t InfoDeTypeEtLibelle(TypeGenreInfoMedicale ATypeInfo, const String& ALibelle);
    // The predefined item of that kind whose label it is (trimmed, ignoring case), else
    // OCIFM_Utilisateur: how the items of older bases are recognised.
    static TypeOrigineCreationInfoMedicale OrigineDuLibelle(const String& ALibelle, TypeGenreInfoMedicale ATypeInfo);
    // Each of the 23 predefined items: by origin, else (unless only looking) by kind and label
    // (then given the origin), else created; each found or made is protected. Their numbers in
    // the order of the origins (0 when none).
    std::vector<uint32_t> TrouverOuCreerInfosPredefinies(bool ARechercheSeule);

private:
    TypeEnsembleCardinal FInfosProtegees;
};
