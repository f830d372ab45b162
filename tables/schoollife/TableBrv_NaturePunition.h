#pragma once
// The kinds of punishment. Four are predefined (exclusion from a course, detention, work of
// general interest, extra homework) and can be neither modified nor deleted; labels are unique.

#include "tables/pattern/TablePattern.h"

#include <vector>

enum TypeOrigineCreationNaturePunition : uint8_t {
    OCNP_Utilisateur,
    OCNP_Pre_ExclusionCours,
    OCNP_Pre_Retenue,
    OCNP_Pre_TIG,
    OCNP_Pre_DevoirsSupp
};
TLX_ENUM(TypeOrigineCreationNaturePunition, OCNP_Utilisateur, OCNP_Pre_ExclusionCours, OCNP_Pre_Retenue,
         OCNP_Pre_TIG, OCNP_Pre_DevoirsSupp)

enum TypeGenrePunition : uint8_t { GP_ExclusionCours, GP_Retenues, GP_TIG, GP_Devoir, GP_Autre };
TLX_ENUM(TypeGenrePunition, GP_ExclusionCours, GP_Retenues, GP_TIG, GP_Devoir, GP_Autre)

struct TypeNaturePunition {
    uint32_t Ident;
    TypeOrigineCreationNaturePunition OrigineCreation;
    String Libelle; // unique
    TypeGenrePunition GenrePunition;
    uint32_t NumeroLettreType; // 0 for none
    uint32_t NumeroSMSType;    // 0 for none
};
TLX_RECORD(TypeNaturePunition, Ident, OrigineCreation, Libelle, GenrePunition, NumeroLettreType,
           NumeroSMSType)

class TXiNaturePunition_Base : public TXiClientServeur<TypeNaturePunition> {
    TLX_CLASS(TXiNaturePunition_Base, TXiClientServeur<TypeNaturePunition>)
public:
    // The letter and SMS templates may be null (not checked).
    TXiNaturePunition_Base(TXiClientServeur_* ALettresTypes, TXiClientServeur_* ASMSTypes);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeNaturePunition>* IndexLibelle;      // unique
    TIndexComparaison<TypeNaturePunition>* IndexGenreLibelle; // unique
    TIndexComparaison<TypeNaturePunition>* IndexOrigine;      // the predefined natures, unique
    TIndexComparaison<TypeNaturePunition>* IndexLettreType;
    TIndexComparaison<TypeNaturePunition>* IndexSMSType;

protected:
    TXiClientServeur_* FLettresTypes;
    TXiClientServeur_* FSMSTypes;
};

class TXiNaturePunition : public TXiNaturePunition_Base {
    TLX_CLASS(TXiNaturePunition, TXiNaturePunition_Base)
public:
    using TXiNaturePunition_Base::TXiNaturePunition_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiNaturePunition(FLettresTypes, FSMSTypes);
    }
    void RemplirArticleDefaut(TypeNaturePunition& ARecord) override;
    TypeModeIndexation FiltreIndex(const TypeNaturePunition& ARecord) override {
        return ModeIndexOrigineCreation(ARecord.OrigineCreation);
    }
    // Only an existing user-made nature.
    bool EstModifiable(uint32_t ANumero) override { return EstNatureUtilisateur(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return EstNatureUtilisateur(ANumero); }
    bool EstNatureUtilisateur(uint32_t ANumero) const;

    std::vector<uint32_t> NaturesDeLettreType(uint32_t ANumero) {
        return NumerosParChamp(IndexLettreType, &TypeNaturePunition::NumeroLettreType, ANumero);
    }
    std::vector<uint32_t> NaturesDeSMSType(uint32_t ANumero) {
        return NumerosParChamp(IndexSMSType, &TypeNaturePunition::NumeroSMSType, ANumero);
    }
    // The predefined nature of the origin; 0 for OCNP_Utilisateur or none.
    uint32_t NatureDOrigine(TypeOrigineCreationNaturePunition AOrigine);
    uint32_t NatureExclusionCours() { return NatureDOrigine(OCNP_Pre_ExclusionCours); }
    // A missing nature gives GP_Autre or 0.
    TypeGenrePunition GenreDeNature(uint32_t ANumero) const;
    uint32_t LettreTypeDeNature(uint32_t ANumero) const {
        return GetArticle(ANumero, 2)->Contenu().NumeroLettreType;
    }
    uint32_t SMSTypeDeNature(uint32_t ANumero) const {
        return GetArticle(ANumero, 2)->Contenu().NumeroSMSType;
    }
    // The predefined origin of a label, ignoring case in the user's locale; OCNP_Utilisateur
    // when none.
    static TypeOrigineCreationNaturePunition OrigineDeLibelleNaturePunition(const String& ALibelle);
};
