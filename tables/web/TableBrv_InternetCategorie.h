#pragma once
// The categories of the items published on the web space. Four are predefined (outings,
// sports, arts, miscellaneous), found or made by the base's initial articles, and can be
// neither modified nor deleted; users add their own. Names are unique.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiFichierExterne;

enum TypeOrigineCreationInternetCategorie : uint8_t {
    OCIC_Utilisateur,
    OCIC_Pre_Sorties,
    OCIC_Pre_EvenementsSportifs,
    OCIC_Pre_EvenementsArtistiques,
    OCIC_Pre_Divers
};
TLX_ENUM(TypeOrigineCreationInternetCategorie, OCIC_Utilisateur, OCIC_Pre_Sorties,
         OCIC_Pre_EvenementsSportifs, OCIC_Pre_EvenementsArtistiques, OCIC_Pre_Divers)

struct TypeInternetCategorie {
    uint32_t Ident;
    TypeOrigineCreationInternetCategorie OrigineCreation;
    String Nom;       // unique
    bool AvecReponse; // the items expect an answer
    bool Publiee;
    uint32_t NumeroFichierExterne; // the picture, 0 for none
};
TLX_RECORD(TypeInternetCategorie, Ident, OrigineCreation, Nom, AvecReponse, Publiee, NumeroFichierExterne)

class TXiInternetCategorie_Base : public TXiClientServeur<TypeInternetCategorie> {
    TLX_CLASS(TXiInternetCategorie_Base, TXiClientServeur<TypeInternetCategorie>)
public:
    explicit TXiInternetCategorie_Base(TXiFichierExterne* AFichiers);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeInternetCategorie>* IndexNom;     // unique
    TIndexComparaison<TypeInternetCategorie>* IndexOrigine; // the predefined categories, unique
    TIndexComparaison<TypeInternetCategorie>* IndexFichierExterne;

protected:
    TXiFichierExterne* FFichiers;
};

class TXiInternetCategorie : public TXiInternetCategorie_Base {
    TLX_CLASS(TXiInternetCategorie, TXiInternetCategorie_Base)
public:
    using TXiInternetCategorie_Base::TXiInternetCategorie_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiInternetCategorie(FFichiers); }
    TypeModeIndexation FiltreIndex(const TypeInternetCategorie& ARecord) override {
        return ModeIndexOrigineCreation(ARecord.OrigineCreation);
    }
    // Only an existing category of the user's.
    bool EstModifiable(uint32_t ANumero) override { return EstCategorieUtilisateur(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return EstCategorieUtilisateur(ANumero); }
    bool EstCategorieUtilisateur(uint32_t ANumero) const;

    // 0 when none.
    uint32_t CategorieDeNom(const String& ANom);
    // The predefined category of the origin; 0 for OCIC_Utilisateur or none.
    uint32_t CategorieDOrigine(TypeOrigineCreationInternetCategorie AOrigine);
    // The four predefined categories: by origin, else by name (which then takes the origin),
    // else (unless only looking) created. Their numbers in the order of the origins (0 when
    // none).
    std::vector<uint32_t> TrouverOuCreerCategoriesPredefinies(bool ARechercheSeule);

    // The name of a predefined category as a new base writes it; empty for OCIC_Utilisateur.
    static String NomCategoriePredefinie(TypeOrigineCreationInternetCategorie AOrigine);
    // The name of the picture resource a predefined category takes ("ActualiteSortie" ...);
    // empty for OCIC_Utilisateur.
    static String RessourceImageCategoriePredefinie(TypeOrigineCreationInternetCategorie AOrigine);
};
