#pragma once
// The reasons of lateness. Labels are unique; examples may be changed or deleted like the
// users' own. The filtered index on the origin stays empty (its filter takes no row).

#include "foundation/text/TypesAffichage.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

enum TypeOrigineCreationMotifRetard : uint8_t {
    OCMR_Utilisateur,
    OCMR_Expl_ConvocationAdministrative,
    OCMR_Expl_Divers,
    OCMR_Expl_ProblemeDeReveil,
    OCMR_Expl_ProblemeDeTransport,
    OCMR_Expl_RaisonFamilliale,
    OCMR_Expl_RDVAssistanteSociale,
    OCMR_Expl_RDVCOP,
    OCMR_Expl_RDVMedecinScolaire,
    OCMR_Expl_RDVMedicalExterieur,
    OCMR_Expl_ReunionAutre,
    OCMR_Expl_ReunionDelegues,
    OCMR_Expl_ReunionFSE,
    OCMR_Expl_SansExcuses
};
TLX_ENUM(TypeOrigineCreationMotifRetard, OCMR_Utilisateur, OCMR_Expl_ConvocationAdministrative,
         OCMR_Expl_Divers, OCMR_Expl_ProblemeDeReveil, OCMR_Expl_ProblemeDeTransport,
         OCMR_Expl_RaisonFamilliale, OCMR_Expl_RDVAssistanteSociale, OCMR_Expl_RDVCOP,
         OCMR_Expl_RDVMedecinScolaire, OCMR_Expl_RDVMedicalExterieur, OCMR_Expl_ReunionAutre,
         OCMR_Expl_ReunionDelegues, OCMR_Expl_ReunionFSE, OCMR_Expl_SansExcuses)

struct TypeMotifRetard {
    uint32_t Ident;
    TypeOrigineCreationMotifRetard OrigineCreation;
    String Code;
    String Libelle; // unique
    TColor Couleur;
    uint32_t NumeroLettreType; // 0 for none
    uint32_t NumeroSMSType;    // 0 for none
    bool Dispense;
};
TLX_RECORD(TypeMotifRetard, Ident, OrigineCreation, Code, Libelle, Couleur, NumeroLettreType, NumeroSMSType,
           Dispense)

class TXiMotifRetard_Base : public TXiClientServeur<TypeMotifRetard> {
    TLX_CLASS(TXiMotifRetard_Base, TXiClientServeur<TypeMotifRetard>)
public:
    // The letter and SMS templates may be null (not checked).
    TXiMotifRetard_Base(TXiClientServeur_* ALettresTypes, TXiClientServeur_* ASMSTypes);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeMotifRetard>* IndexLibelle; // unique
    TIndexComparaison<TypeMotifRetard>* IndexOrigine; // always empty
    TIndexComparaison<TypeMotifRetard>* IndexLettreType;
    TIndexComparaison<TypeMotifRetard>* IndexSMSType;

protected:
    TXiClientServeur_* FLettresTypes;
    TXiClientServeur_* FSMSTypes;
};

class TXiMotifRetard : public TXiMotifRetard_Base {
    TLX_CLASS(TXiMotifRetard, TXiMotifRetard_Base)
public:
    using TXiMotifRetard_Base::TXiMotifRetard_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiMotifRetard(FLettresTypes, FSMSTypes);
    }
    void RemplirArticleDefaut(TypeMotifRetard& ARecord) override;
    // True for every existing reason, False for a missing one.
    bool EstModifiable(uint32_t ANumero) override { return Existe(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return Existe(ANumero); }

    std::vector<uint32_t> MotifsRetardDeLettreType(uint32_t ANumeroLettreType) {
        return NumerosParChamp(IndexLettreType, &TypeMotifRetard::NumeroLettreType, ANumeroLettreType);
    }
    std::vector<uint32_t> MotifsRetardDeSMSType(uint32_t ANumeroSMSType) {
        return NumerosParChamp(IndexSMSType, &TypeMotifRetard::NumeroSMSType, ANumeroSMSType);
    }
    // False for 0 or a missing reason.
    bool EstMotifRetardDispense(uint32_t ANumero) const;
    // The example origin of a label, ignoring case in the user's locale; OCMR_Utilisateur when
    // no example has that label.
    static TypeOrigineCreationMotifRetard OrigineDeLibelleMotifRetard(const String& ALibelle);
};
