#pragma once
// The message editor: one stored message (its kind, the buttons each kind allows, its title,
// page and rich text) and the box that shows it. Placed on a form it holds the box inside
// itself; created alone, the box is a window of its own. TMonsieurFiche, the help-message
// service, loads a message from the module's resources into an editor created alone, shows its
// box and answers the button chosen.

#include "foundation/objects/MonsieurFiche.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "ui/controls/VqFrame.h"
#include "ui/texte/VqSkinCadreEditeur.h"

#include <array>

struct TEditeurPossible {
    bool Possible = false;
    TVqBDBoutons Boutons;
    bool operator==(const TEditeurPossible&) const = default;
};

class TVqTraductionEditeur : public TVqSkinFrame {
public:
    // Placed on a form.
    explicit TVqTraductionEditeur(QWidget* AOwner = nullptr);
    TVqTraductionEditeur(QWidget* AOwner, TVqbsSkinData* ASkinData, bool ASeul);
    ~TVqTraductionEditeur() override;

    // The resource ":/tlx/messages/<name>.dfm"; EResNotFound when there is none.
    void ChargerDepuisRessource(const QString& ANomRessource);
    // The editor's properties in the order of the text; ETexteComposantInvalide, or
    // EConvertError for a value of the wrong kind.
    void ChargerDepuisFlux(const QByteArray& ATexte);

    TVqTypeEditeur TypeCourant() const { return FTypeCourant; }
    void SetTypeCourant(TVqTypeEditeur AType);
    // The kinds by position (VqAucun .. VqAide); other positions are ignored.
    TEditeurPossible Editeur(int APosition) const;
    void SetEditeur(int APosition, const TEditeurPossible& AEditeur);
    QString Titre() const { return FTitre; }
    void SetTitre(const QString& ATitre);
    TEntetePage Header() const { return FEntete; }
    void SetHeader(const TEntetePage& AEntete);
    std::string TexteRiche() const;
    void SetTexteRiche(const std::string& ARtf);
    int LargeurEditeur() const;
    int HauteurEditeur() const;
    void SetLargeurEditeur(int AValeur);
    void SetHauteurEditeur(int AValeur);

    // The box shown (none for VqAucun) and the editor frame in it.
    TVqCustomBoiteDeDialogue* BoiteDialogue() const { return FBoite; }
    TVqSkinCadreEditeur* Cadre() const { return FCadre; }

protected:
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    void InitialiserEditeurMessage();
    void ValiderTypeCourant();
    void SauvegarderContenu(TVqTypeEditeur APrecedent);
    void AppliquerEntete();
    void LibererHote();
    void ConstruireHote();
    QWidget* Hote() const;
    void AppliquerPropriete(const struct TProprieteComposant& APropriete);

    bool FSeul = false;
    bool FChargement = false;
    bool FSauvegarde = false;
    TVqModeEditeur FMode = VqMVisualisation;
    std::array<TEditeurPossible, 5> FEditeurs;
    TVqTypeEditeur FTypeCourant = VqAucun;
    TEntetePage FEntete;
    std::string FTexteRiche;
    QString FTitre;
    TVqSkinCadreEditeur* FCadre = nullptr;
    TVqCustomBoiteDeDialogue* FBoite = nullptr;
};

class TMonsieurFiche : public TObjetInterfacable, public virtual IMonsieurFiche {
    TLX_CLASS(TMonsieurFiche, TObjetInterfacable)
    TLX_INTERFACES(IMonsieurFiche)
public:
    TMonsieurFiche();
    int32_t AfficherMessageRessource(const String& ANomRessource) override;
    String TitreMessageRessource(const String& ANomRessource) override;
};
