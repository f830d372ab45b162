#pragma once
// The sites of the school (buildings or campuses) on which its rooms lie, with one predefined
// principal site, which can be renamed but not deleted.

#include "foundation/text/TypesAffichage.h"
#include "tables/pattern/TablePattern.h"

enum TypeOrigineCreationSite : uint8_t { OCS_Utilisateur, OCS_Pre_Principal };
TLX_ENUM(TypeOrigineCreationSite, OCS_Utilisateur, OCS_Pre_Principal)

struct TypeSite {
    uint32_t Ident;
    TypeOrigineCreationSite OrigineCreation;
    String Nom;
    TColor Couleur;
};
TLX_RECORD(TypeSite, Ident, OrigineCreation, Nom, Couleur)

class TXiSite_Base : public TXiClientServeur<TypeSite> {
    TLX_CLASS(TXiSite_Base, TXiClientServeur<TypeSite>)
public:
    TXiSite_Base();

    TIndexComparaison<TypeSite>* IndexNom;
    // The principal site alone.
    TIndexComparaison<TypeSite>* IndexOrigine;
};

class TXiSite : public TXiSite_Base {
    TLX_CLASS(TXiSite, TXiSite_Base)
public:
    // The colour of the principal site.
    static constexpr TColor CouleurSitePrincipal = 12632256;

    TXiSite();

    TypeModeIndexation FiltreIndex(const TypeSite& ARecord) override {
        return ModeIndexOrigineCreation(ARecord.OrigineCreation);
    }
    // Never the principal site.
    bool EstSupprimable(uint32_t ANumero) override;
    // Also forgets the principal site.
    void Vider() override;
    // What the table keeps when it takes over another: the principal site.
    void ReprendreEtat(const TXiSite& AAutre) { FNumeroSitePrincipal = AAutre.FNumeroSitePrincipal; }

    // 0 until the principal site is found or made; follows the base's transactions.
    uint32_t NumeroSitePrincipal() const { return FNumeroSitePrincipal; }
    // Finds the principal site by its origin, or (unless only looking) creates it named
    // "Principal" in its colour; remembers its number (0 when none).
    uint32_t TrouverOuCreerSitePrincipal(bool ARechercheSeule);

private:
    uint32_t FNumeroSitePrincipal = 0;
};
