#pragma once
// The symptoms the infirmary records. Seven are predefined, one per origin; a predefined
// symptom may be neither edited nor deleted.

#include "tables/pattern/TablePattern.h"

#include <vector>

enum TypeOrigineCreationSymptomeMedical : uint8_t {
    OCSM_Utilisateur,
    OCSM_Pre_Brulure,
    OCSM_Pre_Coupure,
    OCSM_Pre_Fievre,
    OCSM_Pre_Foulure,
    OCSM_Pre_MauxDeTete,
    OCSM_Pre_MauxDeVentre,
    OCSM_Pre_MembreCasse
};
TLX_ENUM(TypeOrigineCreationSymptomeMedical, OCSM_Utilisateur, OCSM_Pre_Brulure, OCSM_Pre_Coupure, OCSM_Pre_Fievre,
         OCSM_Pre_Foulure, OCSM_Pre_MauxDeTete, OCSM_Pre_MauxDeVentre, OCSM_Pre_MembreCasse)

struct TypeSymptomeMedical {
    uint32_t Ident;
    TypeOrigineCreationSymptomeMedical OrigineCreation;
    String Libelle; // unique
};
TLX_RECORD(TypeSymptomeMedical, Ident, OrigineCreation, Libelle)

class TXiSymptomeMedical_Base : public TXiClientServeur<TypeSymptomeMedical> {
    TLX_CLASS(TXiSymptomeMedical_Base, TXiClientServeur<TypeSymptomeMedical>)
public:
    TXiSymptomeMedical_Base();

    TIndexComparaison<TypeSymptomeMedical>* IndexLibelle; // unique
    TIndexComparaison<TypeSymptomeMedical>* IndexOrigine; // the predefined symptoms alone, unique
};

class TXiSymptomeMedical : public TXiSymptomeMedical_Base {
    TLX_CLASS(TXiSymptomeMedical, TXiSymptomeMedical_Base)
public:
    TypeModeIndexation FiltreIndex(const TypeSymptomeMedical& ARecord) override {
        return ModeIndexOrigineCreation(ARecord.OrigineCreation);
    }
    // Only an existing symptom made by a user.
    bool EstModifiable(uint32_t ANumero) override { return EstSymptomeUtilisateur(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return EstSymptomeUtilisateur(ANumero); }

    // The predefined origin whose label it is, ignoring case but not accents nor blanks
    // ("Brûlure" .. "Membre cassé"), else OCSM_Utilisateur: how the symptoms of older layouts
    // get their origin.
    static TypeOrigineCreationSymptomeMedical OrigineCreationDeLibelle(const String& ALibelle);

    // The symptom of that label; 0 when none.
    uint32_t SymptomeDeLibelle(const String& ALibelle);
    // Each of the seven predefined symptoms: by origin, else (unless only looking) by label
    // (then given the origin), else created. Their numbers in the order of the origins (0 when
    // none).
    std::vector<uint32_t> TrouverOuCreerSymptomesPredefinis(bool ARechercheSeule);

private:
    bool EstSymptomeUtilisateur(uint32_t ANumero) const;
};
