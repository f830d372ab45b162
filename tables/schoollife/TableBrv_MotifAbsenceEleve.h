#pragma once
// The reasons of pupils' absences, with their flags (health, receivable, outside the
// establishment, exemption) and the letter and SMS templates sent for them. Labels are
// unique; each of the eighteen example origins occurs at most once, and examples stay free
// to change.

#include "foundation/text/TypesAffichage.h"
#include "tables/pattern/TablePattern.h"

enum TypeOrigineCreationMotifAbsenceEleve : uint8_t {
    OCMAE_Utilisateur,
    OCMAE_Expl_Infirmerie,
    OCMAE_Expl_MaladieAvecCertificat,
    OCMAE_Expl_MaladieSansCertificat,
    OCMAE_Expl_RDVMedicalExterieur,
    OCMAE_Expl_VisiteMedicale,
    OCMAE_Expl_ConvocationAdministrative,
    OCMAE_Expl_Divers,
    OCMAE_Expl_ExclusionTemporaire,
    OCMAE_Expl_ProblemeDeTransport,
    OCMAE_Expl_RaisonFamilliale,
    OCMAE_Expl_RDVAssistanteSociale,
    OCMAE_Expl_RDVCOP,
    OCMAE_Expl_ReunionAutre,
    OCMAE_Expl_ReunionDelegues,
    OCMAE_Expl_ReunionFSE,
    OCMAE_Expl_SansExcuses,
    OCMAE_Expl_SortieScolaire,
    OCMAE_Expl_StageEntreprise
};
TLX_ENUM(TypeOrigineCreationMotifAbsenceEleve, OCMAE_Utilisateur, OCMAE_Expl_Infirmerie,
         OCMAE_Expl_MaladieAvecCertificat, OCMAE_Expl_MaladieSansCertificat, OCMAE_Expl_RDVMedicalExterieur,
         OCMAE_Expl_VisiteMedicale, OCMAE_Expl_ConvocationAdministrative, OCMAE_Expl_Divers,
         OCMAE_Expl_ExclusionTemporaire, OCMAE_Expl_ProblemeDeTransport, OCMAE_Expl_RaisonFamilliale,
         OCMAE_Expl_RDVAssistanteSociale, OCMAE_Expl_RDVCOP, OCMAE_Expl_ReunionAutre,
         OCMAE_Expl_ReunionDelegues, OCMAE_Expl_ReunionFSE, OCMAE_Expl_SansExcuses, OCMAE_Expl_SortieScolaire,
         OCMAE_Expl_StageEntreprise)

struct TypeMotifAbsenceEleve {
    uint32_t Ident;
    TypeOrigineCreationMotifAbsenceEleve OrigineCreation;
    String Code;
    String Libelle; // unique
    TColor Couleur;
    bool Sante;
    bool Recevable;
    bool HorsEtablissement;
    uint32_t NumeroLettreType; // 0 for none
    bool Dispense;
    uint32_t NumeroSMSType; // 0 for none
};
TLX_RECORD(TypeMotifAbsenceEleve, Ident, OrigineCreation, Code, Libelle, Couleur, Sante, Recevable,
           HorsEtablissement, NumeroLettreType, Dispense, NumeroSMSType)

class TXiMotifAbsenceEleve_Base : public TXiClientServeur<TypeMotifAbsenceEleve> {
    TLX_CLASS(TXiMotifAbsenceEleve_Base, TXiClientServeur<TypeMotifAbsenceEleve>)
public:
    // The letter and SMS templates (null: not checked).
    TXiMotifAbsenceEleve_Base(TXiClientServeur_* ALettresTypes, TXiClientServeur_* ASMSTypes);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeMotifAbsenceEleve>* IndexLibelle; // unique
    TIndexComparaison<TypeMotifAbsenceEleve>* IndexOrigine; // the examples alone, unique
    TIndexComparaison<TypeMotifAbsenceEleve>* IndexLettreType;
    TIndexComparaison<TypeMotifAbsenceEleve>* IndexSMSType;

protected:
    TXiClientServeur_* FLettresTypes;
    TXiClientServeur_* FSMSTypes;
};

class TXiMotifAbsenceEleve : public TXiMotifAbsenceEleve_Base {
    TLX_CLASS(TXiMotifAbsenceEleve, TXiMotifAbsenceEleve_Base)
public:
    using TXiMotifAbsenceEleve_Base::TXiMotifAbsenceEleve_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiMotifAbsenceEleve(FLettresTypes, FSMSTypes);
    }
    void RemplirArticleDefaut(TypeMotifAbsenceEleve& ARecord) override;
    TypeModeIndexation FiltreIndex(const TypeMotifAbsenceEleve& ARecord) override {
        return ModeIndexOrigineCreation(ARecord.OrigineCreation);
    }

    std::vector<uint32_t> MotifsDeLettreType(uint32_t ANumeroLettreType) {
        return NumerosParChamp(IndexLettreType, &TypeMotifAbsenceEleve::NumeroLettreType, ANumeroLettreType);
    }
    std::vector<uint32_t> MotifsDeSMSType(uint32_t ANumeroSMSType) {
        return NumerosParChamp(IndexSMSType, &TypeMotifAbsenceEleve::NumeroSMSType, ANumeroSMSType);
    }
    // False for 0 or a missing reason.
    bool EstMotifDispense(uint32_t ANumero) const;
    // The example origin of a label, ignoring case in the user's locale (old bases give their
    // reasons an origin through it); OCMAE_Utilisateur when no example has that label.
    static TypeOrigineCreationMotifAbsenceEleve OrigineDeLibelleMotifAbsence(const String& ALibelle);
};
