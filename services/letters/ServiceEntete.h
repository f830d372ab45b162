#pragma once
// Letterheads: a logo and up to five text lines with their fonts, sizes, styles and colours,
// under a unique name. The common class edits them field by field (a line's position outside
// the field's does nothing at all); the school class adds the deletion that first hands the
// establishments using the letterhead to the principal one, which itself cannot go.

#include "declarations/lessonbook/ServicesCahierDeTexte.h"
#include "services/ServiceBrivel.h"

class TXiEnteteCP;

// It implements the common operations of the school interface (which holds them first); the
// school class adds the interface's own.
class TServiceEnteteCP : public TServiceBrivel, public virtual IServiceEntete {
    TLX_CLASS(TServiceEnteteCP, TServiceBrivel)
public:
    TServiceEnteteCP(TListeProxiesServicesInvocables* AListe, TXiEnteteCP* AEntetes, TBaseXiBrv* ABase);

    void Creer(const String& ALibelle, uint32_t& ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroEntete, const String& ALibelle) override;
    void ModifierAfficherLeLogo(uint32_t ANumeroEntete, bool AAfficherLeLogo) override;
    void ModifierTailleR(uint32_t ANumeroEntete, uint32_t ATailleR) override;
    void ModifierTailleB(uint32_t ANumeroEntete, uint32_t ATailleB) override;
    void ModifierAfficherLeTexte(uint32_t ANumeroEntete, bool AAfficherLeTexte) override;
    void ModifierProportions(uint32_t ANumeroEntete, bool AProportions) override;
    void ModifierAffichageADroite(uint32_t ANumeroEntete, bool AAffichageADroite) override;
    void ModifierAffichageCadre(uint32_t ANumeroEntete, bool AAffichageCadre) override;
    void ModifierTexte(uint32_t ANumeroEntete, uint32_t AIndex, const String& ATexte) override;
    void ModifierAutorisationTexte(uint32_t ANumeroEntete, uint32_t AIndex, bool AAutorisationTexte) override;
    void ModifierPolice(uint32_t ANumeroEntete, uint32_t AIndex, const String& APolice) override;
    void ModifierHeight(uint32_t ANumeroEntete, uint32_t AIndex, uint16_t AHeight) override;
    void ModifierStyle(uint32_t ANumeroEntete, uint32_t AIndex, uint16_t AStyle) override;
    void ModifierCouleur(uint32_t ANumeroEntete, uint32_t AIndex, int32_t ACouleur) override;
    void ModifierAlignementTexte(uint32_t ANumeroEntete, TypeAlignementTexte AAlignementTexte) override;
    void ModifierLogo(uint32_t ANumeroEntete, const TByteDynArray& ALogo) override;
    void SupprimerLogo(uint32_t ANumeroEntete) override;
    void _Supprimer(uint32_t ANumeroEntete) override;
    ComPtr<IResultat> _SupprimerTableau(std::span<const uint32_t> ATableauEntetes,
                                        TypeOptionOperationTableau AOption) override;
    // The record as received; the table's checks apply.
    void CreerSurModele(TypeEnteteCP& AEntete, uint32_t& ANumeroCree) override;
    // The caller's Ident is replaced by the stored one, which the caller gets back.
    void ModifierSurModele(uint32_t ANumeroEntete, TypeEnteteCP& AEntete) override;

protected:
    // The row changed after the table allowed changing it.
    template <class F>
    void ModifierAutorise(uint32_t ANumero, F&& AChangement);
    // One line of a positional field: a position outside 1..ANombre does nothing at all.
    template <class F>
    void ModifierPosition(uint32_t ANumero, uint32_t APosition, uint32_t ANombre, F&& AChangement);

    TXiEnteteCP* FEntetes;
};

class TServiceEntete : public TServiceEnteteCP {
    TLX_CLASS(TServiceEntete, TServiceEnteteCP)
    TLX_INTERFACES(IServiceEntete)
public:
    TServiceEntete(TListeProxiesServicesInvocables* AListe, TBaseXiBrv* ABase);
    void DeclarerProxies() override;

    // The establishments whose default letterhead it is get the principal one first, all or
    // none; a letterhead a template or a sent letter names is refused by the table.
    void Supprimer(uint32_t ANumeroEntete) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauEntetes,
                                       TypeOptionOperationTableau AOption) override;
};
