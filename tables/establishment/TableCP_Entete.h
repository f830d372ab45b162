#pragma once
// The letter headers (a logo and up to five text lines) used when letters and reports are
// printed, with one predefined principal header, which cannot be deleted.

#include "foundation/text/ChainesRessources.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

// The principal header's name when it is made.
TLX_RESOURCESTRING(TableCP_Entete, RS_EntetePrincipal, u"Principal")

enum TypeOrigineCreationEntete : uint8_t { OCE_Utilisateur, OCE_Pre_Principal };
TLX_ENUM(TypeOrigineCreationEntete, OCE_Utilisateur, OCE_Pre_Principal)

enum TypeAlignementTexte : uint8_t { at_Gauche, at_Centre, at_Droit };
TLX_ENUM(TypeAlignementTexte, at_Gauche, at_Centre, at_Droit)

using TypeLogoTexte = String[5];
using TypeLogoAutorisationTexte = bool[5];
using TypeLogoPolice = String[2];
using TypeLogoTaille = uint16_t[5];
using TypeLogoStyle = uint16_t[5];
using TypeLogoCouleur = int32_t[5];

struct TypeEnteteCP {
    uint32_t Ident;
    TypeOrigineCreationEntete OrigineCreation;
    String Libelle;
    bool AfficherLeLogo;
    uint32_t TailleR;
    uint32_t TailleB;
    bool AfficherLeTexte;
    bool Proportions;
    bool AffichageADroite;
    bool AffichageCadre;
    TypeLogoTexte Texte;
    TypeLogoAutorisationTexte AutorisationTexte; // which lines are shown
    TypeLogoPolice Police;
    TypeLogoTaille Height;
    TypeLogoStyle Style;
    TypeLogoCouleur Couleur;
    TypeAlignementTexte AlignementTexte;
    std::vector<uint8_t> Logo; // the picture
};
TLX_RECORD(TypeEnteteCP, Ident, OrigineCreation, Libelle, AfficherLeLogo, TailleR, TailleB, AfficherLeTexte,
           Proportions, AffichageADroite, AffichageCadre, Texte, AutorisationTexte, Police, Height, Style, Couleur,
           AlignementTexte, Logo)

class TXiEnteteCP_Base : public TXiClientServeur<TypeEnteteCP> {
    TLX_CLASS(TXiEnteteCP_Base, TXiClientServeur<TypeEnteteCP>)
public:
    TXiEnteteCP_Base();

    TIndexComparaison<TypeEnteteCP>* IndexLibelle;
    // The principal header alone.
    TIndexComparaison<TypeEnteteCP>* IndexOrigine;
};

class TXiEnteteCP : public TXiEnteteCP_Base {
    TLX_CLASS(TXiEnteteCP, TXiEnteteCP_Base)
public:
    TXiEnteteCP();

    TypeModeIndexation FiltreIndex(const TypeEnteteCP& ARecord) override {
        return ModeIndexOrigineCreation(ARecord.OrigineCreation);
    }
    // Logo and text shown, framed, on the right, sizes 84, fonts of 9, 9, 8, 8, 8 points.
    void RemplirArticleDefaut(TypeEnteteCP& ARecord) override;
    // Never the principal header.
    bool EstSupprimable(uint32_t ANumero) override;
    void Vider() override;

    // 0 until the principal header is found or made; follows the base's transactions.
    uint32_t NumeroEntetePrincipal() const { return FNumeroEntetePrincipal; }
    // Finds the principal header, or (unless only looking) creates it with the default
    // values and the name "Principal"; remembers its number (0 when none).
    uint32_t TrouverOuCreerEntetePrincipal(bool ARechercheSeule);
    // The verification's repair names another principal header.
    void SetNumeroEntetePrincipal(uint32_t ANumero);

private:
    uint32_t FNumeroEntetePrincipal = 0;
};
