#pragma once
// The categories of lesson contents. Six are predefined (lesson, correction, written test,
// oral test, tutorial, practical work), found or made by the base's initial articles, and can
// be neither modified nor deleted; labels are unique.

#include "tables/pattern/TablePattern.h"

enum TypeOrigineCreationCategorieCahierDeTexte : uint8_t {
    OCCCDT_Utilisateur,
    OCCCDT_Pre_Cours,
    OCCCDT_Pre_Correction,
    OCCCDT_Pre_Devoir,
    OCCCDT_Pre_Interro,
    OCCCDT_Pre_TD,
    OCCCDT_Pre_TP
};
TLX_ENUM(TypeOrigineCreationCategorieCahierDeTexte, OCCCDT_Utilisateur, OCCCDT_Pre_Cours,
         OCCCDT_Pre_Correction, OCCCDT_Pre_Devoir, OCCCDT_Pre_Interro, OCCCDT_Pre_TD, OCCCDT_Pre_TP)

struct TypeCategorieCahierDeTexte {
    uint32_t Ident;
    TypeOrigineCreationCategorieCahierDeTexte OrigineCreation;
    String Libelle; // unique
};
TLX_RECORD(TypeCategorieCahierDeTexte, Ident, OrigineCreation, Libelle)

class TXiCategorieCahierDeTexte_Base : public TXiClientServeur<TypeCategorieCahierDeTexte> {
    TLX_CLASS(TXiCategorieCahierDeTexte_Base, TXiClientServeur<TypeCategorieCahierDeTexte>)
public:
    TXiCategorieCahierDeTexte_Base();

    TIndexComparaison<TypeCategorieCahierDeTexte>* IndexOrigine; // the predefined categories, unique
    TIndexComparaison<TypeCategorieCahierDeTexte>* IndexLibelle; // unique
};

class TXiCategorieCahierDeTexte : public TXiCategorieCahierDeTexte_Base {
    TLX_CLASS(TXiCategorieCahierDeTexte, TXiCategorieCahierDeTexte_Base)
public:
    using TXiCategorieCahierDeTexte_Base::TXiCategorieCahierDeTexte_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiCategorieCahierDeTexte; }
    TypeModeIndexation FiltreIndex(const TypeCategorieCahierDeTexte& ARecord) override {
        return ModeIndexOrigineCreation(ARecord.OrigineCreation);
    }
    // Only an existing user-made category.
    bool EstModifiable(uint32_t ANumero) override { return EstCategorieUtilisateur(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return EstCategorieUtilisateur(ANumero); }
    bool EstCategorieUtilisateur(uint32_t ANumero) const;

    // The predefined category of the origin; 0 for OCCCDT_Utilisateur or none.
    uint32_t CategorieDOrigine(TypeOrigineCreationCategorieCahierDeTexte AOrigine);
    // For each predefined origin that no category holds: the category of its label takes it,
    // else one is created. Only looking (ARechercheSeule), nothing is changed or created.
    void TrouverOuCreerCategoriesPredefinies(bool ARechercheSeule);

    // The label of a predefined category as a new base writes it.
    static String LibelleCategoriePredefinie(TypeOrigineCreationCategorieCahierDeTexte AOrigine);
    // The predefined origin of a label, trimmed and compared ignoring case in the user's
    // locale; OCCCDT_Utilisateur when none. For categories read from layouts that had none.
    static TypeOrigineCreationCategorieCahierDeTexte OrigineDeLibelleCategorie(const String& ALibelle);
};
