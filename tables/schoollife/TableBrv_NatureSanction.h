#pragma once
// The kinds of sanction. Eight are predefined and can be neither modified nor deleted; labels
// are unique, and unique within a genre.

#include "tables/pattern/TablePattern.h"

#include <vector>

// Scoped: the kinds of teaching support name their own origins OCNS_ too.
enum class TypeOrigineCreationNatureSanction : uint8_t {
    OCNS_Utilisateur,
    OCNS_Pre_Avertissement,
    OCNS_Pre_Blame,
    OCNS_Pre_ExclusionTemporaireEtablissement,
    OCNS_Pre_ExclusionTemporaireClasse,
    OCNS_Pre_ExclusionDefinitive,
    OCNS_Pre_ExclusionInternat,
    OCNS_Pre_ExclusionDP,
    OCNS_Pre_Responsabilisation
};
TLX_ENUM(TypeOrigineCreationNatureSanction, TypeOrigineCreationNatureSanction::OCNS_Utilisateur,
         TypeOrigineCreationNatureSanction::OCNS_Pre_Avertissement,
         TypeOrigineCreationNatureSanction::OCNS_Pre_Blame,
         TypeOrigineCreationNatureSanction::OCNS_Pre_ExclusionTemporaireEtablissement,
         TypeOrigineCreationNatureSanction::OCNS_Pre_ExclusionTemporaireClasse,
         TypeOrigineCreationNatureSanction::OCNS_Pre_ExclusionDefinitive,
         TypeOrigineCreationNatureSanction::OCNS_Pre_ExclusionInternat,
         TypeOrigineCreationNatureSanction::OCNS_Pre_ExclusionDP,
         TypeOrigineCreationNatureSanction::OCNS_Pre_Responsabilisation)

enum TypeGenreSanction : uint8_t {
    GS_Avertissement,
    GS_Blame,
    GS_ExclusionTemporaireEtablissement,
    GS_ExclusionTemporaireClasse,
    GS_ExclusionDefinitive,
    GS_Autre_Exclusion,
    GS_ExclusionInternat,
    GS_ExclusionDP,
    GS_Autre_Sanction,
    GS_Responsabilisation
};
TLX_ENUM(TypeGenreSanction, GS_Avertissement, GS_Blame, GS_ExclusionTemporaireEtablissement,
         GS_ExclusionTemporaireClasse, GS_ExclusionDefinitive, GS_Autre_Exclusion, GS_ExclusionInternat,
         GS_ExclusionDP, GS_Autre_Sanction, GS_Responsabilisation)

struct TypeNatureSanction {
    uint32_t Ident;
    TypeOrigineCreationNatureSanction OrigineCreation;
    String Libelle; // unique
    TypeGenreSanction GenreSanction;
    uint32_t NumeroLettreType; // 0 for none
    uint32_t NumeroSMSType;    // 0 for none
};
TLX_RECORD(TypeNatureSanction, Ident, OrigineCreation, Libelle, GenreSanction, NumeroLettreType,
           NumeroSMSType)

class TXiNatureSanction_Base : public TXiClientServeur<TypeNatureSanction> {
    TLX_CLASS(TXiNatureSanction_Base, TXiClientServeur<TypeNatureSanction>)
public:
    // The letter and SMS templates may be null (not checked).
    TXiNatureSanction_Base(TXiClientServeur_* ALettresTypes, TXiClientServeur_* ASMSTypes);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeNatureSanction>* IndexLibelle;      // unique
    TIndexComparaison<TypeNatureSanction>* IndexGenreLibelle; // unique
    TIndexComparaison<TypeNatureSanction>* IndexOrigine;      // the predefined natures, unique
    TIndexComparaison<TypeNatureSanction>* IndexLettreType;
    TIndexComparaison<TypeNatureSanction>* IndexSMSType;

protected:
    TXiClientServeur_* FLettresTypes;
    TXiClientServeur_* FSMSTypes;
};

class TXiNatureSanction : public TXiNatureSanction_Base {
    TLX_CLASS(TXiNatureSanction, TXiNatureSanction_Base)
public:
    using TXiNatureSanction_Base::TXiNatureSanction_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiNatureSanction(FLettresTypes, FSMSTypes);
    }
    TypeModeIndexation FiltreIndex(const TypeNatureSanction& ARecord) override {
        return ModeIndexOrigineCreation(uint32_t(ARecord.OrigineCreation));
    }
    // Only an existing user-made nature.
    bool EstModifiable(uint32_t ANumero) override { return EstNatureSanctionUtilisateur(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return EstNatureSanctionUtilisateur(ANumero); }
    bool EstNatureSanctionUtilisateur(uint32_t ANumero) const;

    std::vector<uint32_t> NaturesSanctionDeLettreType(uint32_t ANumero) {
        return NumerosParChamp(IndexLettreType, &TypeNatureSanction::NumeroLettreType, ANumero);
    }
    std::vector<uint32_t> NaturesSanctionDeSMSType(uint32_t ANumero) {
        return NumerosParChamp(IndexSMSType, &TypeNatureSanction::NumeroSMSType, ANumero);
    }
    // GS_Autre_Sanction for a missing nature.
    TypeGenreSanction GenreDeNatureSanction(uint32_t ANumero) const;
    bool NatureSanctionEstDeGenre(uint32_t ANumero, TypeGenreSanction AGenre) const;
    // The predefined origin of a label (texts of the interface language), ignoring case in the
    // user's locale; OCNS_Utilisateur when none.
    static TypeOrigineCreationNatureSanction OrigineDeLibelleNatureSanction(const String& ALibelle);
};
