#pragma once
// The levels (years of study) to which classes, groups, forecast classes, MEF and the
// orientation settings are attached, one per label. Seven levels are predefined ("6EME" to
// "TERMINALE"), registered by the base's initial articles in a cache of their numbers (which
// follows the base's transactions and is forgotten by Vider), and are neither modified nor
// deleted. A display-order index lists the predefined levels first, in their order, then the
// others by label.

#include "foundation/rtl/Set.h"
#include "tables/pattern/TablePattern.h"

enum TypeOrigineCreationNiveau : uint8_t {
    OCN_Utilisateur,
    OCN_Pre_6EME,
    OCN_Pre_5EME,
    OCN_Pre_4EME,
    OCN_Pre_3EME,
    OCN_Pre_2ND,
    OCN_Pre_1ERE,
    OCN_Pre_TERMINALE
};
TLX_ENUM(TypeOrigineCreationNiveau, OCN_Utilisateur, OCN_Pre_6EME, OCN_Pre_5EME, OCN_Pre_4EME, OCN_Pre_3EME,
         OCN_Pre_2ND, OCN_Pre_1ERE, OCN_Pre_TERMINALE)

// What a family's orientation request for the level carries.
enum TypeOptionDemandeFamille : uint8_t {
    ODF_AvecSpecialite,
    ODF_AvecOptions,
    ODF_AvecEtablissementDAccueil,
    ODF_AvecCommentaireFamille,
    ODF_AvecAvisConseil,
    ODF_AvecCommentaireCE
};
TLX_ENUM(TypeOptionDemandeFamille, ODF_AvecSpecialite, ODF_AvecOptions, ODF_AvecEtablissementDAccueil,
         ODF_AvecCommentaireFamille, ODF_AvecAvisConseil, ODF_AvecCommentaireCE)
using TypeOptionsDemandeFamille = TSet<TypeOptionDemandeFamille>;

// What an orientation decision for the level carries.
enum TypeOptionDecisionOrientation : uint8_t {
    ODO_None,
    ODO_AvecSpecialite,
    ODO_AvecOptions,
    ODO_AvecEtablissementDAcceuil,
    ODO_AvecCommentaireConseil,
    ODO_AvecZone
};
TLX_ENUM(TypeOptionDecisionOrientation, ODO_None, ODO_AvecSpecialite, ODO_AvecOptions,
         ODO_AvecEtablissementDAcceuil, ODO_AvecCommentaireConseil, ODO_AvecZone)
using TypeOptionsDecisionOrientation = TSet<TypeOptionDecisionOrientation>;

using TypeOptionsDemandesFamille = TypeOptionsDemandeFamille[2];
using TypeOptionsDecisionsOrientation = TypeOptionsDecisionOrientation[2];
using TypeNombreDemandesFamille = int32_t[2];

struct TypeNiveau {
    uint32_t Ident;
    TypeOrigineCreationNiveau OrigineCreation;
    String Libelle;
    String TexteInformatif;
    bool PublierTexteInformatif;
    TypeOptionsDemandesFamille OptionsDemandeFamille;
    TypeOptionsDecisionsOrientation OptionsDecisionOrientation;
    TypeNombreDemandesFamille NombreMaxDemandeFamille;
};
TLX_RECORD(TypeNiveau, Ident, OrigineCreation, Libelle, TexteInformatif, PublierTexteInformatif,
           OptionsDemandeFamille, OptionsDecisionOrientation, NombreMaxDemandeFamille)

class TXiNiveau_Base : public TXiClientServeur<TypeNiveau> {
    TLX_CLASS(TXiNiveau_Base, TXiClientServeur<TypeNiveau>)
public:
    TXiNiveau_Base();

    TIndexComparaison<TypeNiveau>* IndexLibelle; // unique
    TIndexComparaison<TypeNiveau>* IndexOrigine; // the predefined levels alone
};

class TXiNiveau : public TXiNiveau_Base {
    TLX_CLASS(TXiNiveau, TXiNiveau_Base)
public:
    static constexpr uint32_t NombreNiveauxPredefinis = 7;

    TXiNiveau();

    TypeModeIndexation FiltreIndex(const TypeNiveau& ARecord) override {
        return ModeIndexOrigineCreation(ARecord.OrigineCreation);
    }
    // Made by a user; every option of requests and decisions but ODO_None and ODO_AvecZone,
    // four requests at most.
    void RemplirArticleDefaut(TypeNiveau& ARecord) override;
    // An existing user level only.
    bool EstModifiable(uint32_t ANumero) override;
    bool EstSupprimable(uint32_t ANumero) override { return EstModifiable(ANumero); }
    // Also empties the cache of predefined levels.
    void Vider() override;

    // Ignoring case; 0 when none.
    uint32_t ChercherParLibelle(const String& ALibelle);
    // 0 for an empty label; else ChercherParLibelle, the record read when found.
    uint32_t LireParLibelle(const String& ALibelle, TypeNiveau& ANiveau);
    uint32_t NiveauSansLibelle() { return ChercherParLibelle(String()); }
    // In the origin index; 0 for OCN_Utilisateur or when none.
    uint32_t NiveauPredefini(TypeOrigineCreationNiveau AOrigine);
    uint32_t Niveau6EME() { return NiveauPredefini(OCN_Pre_6EME); }
    uint32_t Niveau5EME() { return NiveauPredefini(OCN_Pre_5EME); }
    uint32_t Niveau4EME() { return NiveauPredefini(OCN_Pre_4EME); }
    uint32_t Niveau3EME() { return NiveauPredefini(OCN_Pre_3EME); }
    uint32_t Niveau2NDE() { return NiveauPredefini(OCN_Pre_2ND); }
    uint32_t Niveau1ERE() { return NiveauPredefini(OCN_Pre_1ERE); }
    uint32_t NiveauTERMINALE() { return NiveauPredefini(OCN_Pre_TERMINALE); }
    bool EstNiveauCollege(uint32_t ANumero);
    bool EstNiveauLycee(uint32_t ANumero);

    // The cache: AOrigine 1 to 7.
    void DeclarerNiveauPredefini(TypeOrigineCreationNiveau AOrigine, uint32_t ANumero);
    // The origin the number is registered under; 0 when none.
    uint32_t OrigineNiveauPredefini(uint32_t ANumero) const;
    // The registered level a label names: by its first character ("6" to "1", "T" or "t"),
    // else "SEC" for 2NDE; 0 otherwise or when not registered.
    uint32_t NiveauPredefiniDepuisLibelle(const String& ATexte) const;
    // The label, followed by " (<origin>)" with AAvecOrigine for a registered level; empty
    // for a missing level.
    String LibelleNiveau(uint32_t ANumero, bool AAvecOrigine) const;

    // Finds or makes the seven predefined levels and registers them: by origin, else by label
    // (then given the origin), else created. With AReinitialiserLibelles, a level found by its
    // origin takes the label back when it has another. A level refused is left as it was; the
    // next ones are still done.
    void TrouverOuCreerNiveauxPredefinis(bool ARechercheSeule, bool AReinitialiserLibelles = false);

    // Predefined levels first, in their order, then the others by label.
    TIndexComparaison<TypeNiveau>* IndexOrdre;

private:
    uint32_t FPredefinis[NombreNiveauxPredefinis + 1] = {}; // by origin, [0] unused
};
