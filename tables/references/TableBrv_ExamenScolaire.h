#pragma once
// The series of the national brevet exam to which classes are registered, one per
// (abbreviation, long label). Twenty series are predefined; the ones registered as such
// (ProtegerExamen) are neither modified nor deleted, whatever their origin.

#include "foundation/collections/EnsembleDe.h"
#include "tables/pattern/TablePattern.h"

enum TypeOrigineCreationExamenScolaire : uint8_t {
    OCES_Utilisateur,
    OCES_Pre_BrevetSCLV2_LATIN,
    OCES_Pre_BrevetSCLV2_GREC,
    OCES_Pre_BrevetSCLV2_LANGUE,
    OCES_Pre_BrevetSCDPRO_LV2,
    OCES_Pre_BrevetSCDPRO_LANGUE,
    OCES_Pre_BrevetSP_LV1,
    OCES_Pre_BrevetSP_SCP,
    OCES_Pre_BrevetSPA,
    OCES_Pre_BrevetST,
    OCES_Pre_BrevetSTA,
    OCES_Pre_BrevetSCLV2_SANSOPTION,
    OCES_Pre_BrevetSCDPRO_SANSOPTION,
    OCES_Pre_BrevetSCLV2_DECOUVERTE_PROFESSIONNELLE,
    OCES_Pre_BrevetSCDPRO_LATIN,
    OCES_Pre_BrevetSCDPRO_GREC,
    OCES_Pre_BrevetSPDPRO_LV1,
    OCES_Pre_BrevetSPDPRO_SCP,
    OCES_Pre_BrevetSTDPRO,
    OCES_Pre_BrevetSCLV2_HISTOIRE_DES_ARTS,
    OCES_Pre_BrevetSCDPRO_HISTOIRE_DES_ARTS
};
TLX_ENUM(TypeOrigineCreationExamenScolaire, OCES_Utilisateur, OCES_Pre_BrevetSCLV2_LATIN,
         OCES_Pre_BrevetSCLV2_GREC, OCES_Pre_BrevetSCLV2_LANGUE, OCES_Pre_BrevetSCDPRO_LV2,
         OCES_Pre_BrevetSCDPRO_LANGUE, OCES_Pre_BrevetSP_LV1, OCES_Pre_BrevetSP_SCP, OCES_Pre_BrevetSPA,
         OCES_Pre_BrevetST, OCES_Pre_BrevetSTA, OCES_Pre_BrevetSCLV2_SANSOPTION,
         OCES_Pre_BrevetSCDPRO_SANSOPTION, OCES_Pre_BrevetSCLV2_DECOUVERTE_PROFESSIONNELLE,
         OCES_Pre_BrevetSCDPRO_LATIN, OCES_Pre_BrevetSCDPRO_GREC, OCES_Pre_BrevetSPDPRO_LV1,
         OCES_Pre_BrevetSPDPRO_SCP, OCES_Pre_BrevetSTDPRO, OCES_Pre_BrevetSCLV2_HISTOIRE_DES_ARTS,
         OCES_Pre_BrevetSCDPRO_HISTOIRE_DES_ARTS)

struct TypeExamenScolaire {
    uint32_t Ident;
    TypeOrigineCreationExamenScolaire OrigineCreation;
    String Abreviation;
    String LibelleCourt;
    String LibelleLong;
    String LibelleOption; // the optional subject, may be empty
};
TLX_RECORD(TypeExamenScolaire, Ident, OrigineCreation, Abreviation, LibelleCourt, LibelleLong, LibelleOption)

class TXiExamenScolaire_Base : public TXiClientServeur<TypeExamenScolaire> {
    TLX_CLASS(TXiExamenScolaire_Base, TXiClientServeur<TypeExamenScolaire>)
public:
    TXiExamenScolaire_Base();

    TIndexComparaison<TypeExamenScolaire>* IndexAbreviationLibelleLong; // unique
    TIndexComparaison<TypeExamenScolaire>* IndexOrigine;                // the predefined series alone
};

class TXiExamenScolaire : public TXiExamenScolaire_Base {
    TLX_CLASS(TXiExamenScolaire, TXiExamenScolaire_Base)
public:
    static constexpr uint32_t NombreExamensPredefinis = 20;

    TypeModeIndexation FiltreIndex(const TypeExamenScolaire& ARecord) override {
        return ModeIndexOrigineCreation(ARecord.OrigineCreation);
    }
    bool EstModifiable(uint32_t ANumero) override { return !FProteges.Contains(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return !FProteges.Contains(ANumero); }
    // Also forgets the protected series.
    void Vider() override;

    // 0 for OCES_Utilisateur or when none.
    uint32_t ExamenPredefini(TypeOrigineCreationExamenScolaire AOrigine);
    uint32_t ExamenSCLV2HistoireDesArts() { return ExamenPredefini(OCES_Pre_BrevetSCLV2_HISTOIRE_DES_ARTS); }
    uint32_t ExamenSCDPROHistoireDesArts() {
        return ExamenPredefini(OCES_Pre_BrevetSCDPRO_HISTOIRE_DES_ARTS);
    }
    void ProtegerExamen(uint32_t ANumero) { FProteges.Add(ANumero); }
    const TypeEnsembleCardinal& ExamensProteges() const { return FProteges; }
    // Finds or makes the twenty predefined series and protects them: by origin, else by
    // (abbreviation, long label) (then given the origin), else created with their texts; a
    // refused series leaves the next ones to be made.
    void TrouverOuCreerExamensPredefinis(bool ARechercheSeule);
    // The predefined series of that rank (0 to NombreExamensPredefinis - 1) as it is made:
    // its origin and texts.
    static TypeExamenScolaire ExamenPredefiniModele(uint32_t ARang);

private:
    TypeEnsembleCardinal FProteges;
};
