#pragma once
// The skin manager: one per process, registered in the service locator under IGestionSkin
// (foundation/objects/GestionSkin.h, which the lower layers know): numbered skins (skin 1 is
// the windows' default), the catalogue of the 21 colour sets sorted by name, the set chosen for
// each skin, and the forms created already skinned from their class reference. Changing the
// colour set of a skin recolours it, and every control holding it repaints.
//
// Its operations, which only the window module calls, are those of IGestionSkinFenetres,
// answered by the same object.

#include "foundation/graphics/VqConstantes.h"
#include "foundation/objects/GestionSkin.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "ui/controls/ClassesFenetres.h"

#include <QImage>
#include <QString>

#include <map>
#include <memory>
#include <vector>

class TVqbsSkinData;
class TVqPopupMenu;

struct IGestionSkinFenetres : virtual IGestionSkin {
    static constexpr TGUID IID = TGUID::Parse("{2A4C27F1-5B1E-4C6F-9E2D-7F1B0C93A6E4}");
    // A new skin data with the standard skin loaded; not registered, the caller's.
    virtual std::unique_ptr<TVqbsSkinData> CreerSkinData() = 0;
    virtual void RechargerImages() = 0;
    // EArgumentOutOfRangeException "Argument hors limites" outside the list.
    virtual TVqbsSkinData* GetSkinData(int32_t ANumeroSkin) = 0;
    // An instance of the class with that owner, given the skin of that number.
    virtual QWidget* CreerFiche(TClasseFenetre AClasse, QWidget* AProprietaire, int32_t ANumeroSkin) = 0;
    // The same without owner (a window of its own), stored in AReference, with skin 1.
    virtual void CreerFicheApplication(TClasseFenetre AClasse, QWidget*& AReference) = 0;
    // EInvalidCast for a component that is not skinnable.
    virtual void AppliquerSkin(QWidget* AComposant, int32_t ANumeroSkin) = 0;
    virtual void AppliquerSkinMenu(TVqPopupMenu* AMenu, int32_t ANumeroSkin) = 0;
    virtual void AppliquerSkinMenuDegrade(TVqPopupMenu* AMenu, int32_t ANumeroSkin) = 0;
    // The picture registered under that name in the skin, null when none.
    virtual QImage* GetImage(const QString& ANom, int32_t ANumeroSkin) = 0;
    virtual void GetJeuCouleursSkin(int32_t ANumeroSkin, TJeuxCouleurs& AJeu) = 0;
    virtual TVqbsSkinData* GetSkinDataParDefaut() = 0;
    // EListError for a number never chosen.
    virtual void GetJeuCouleursChoisi(int32_t ANumeroSkin, TJeuxCouleurs& AJeu) = 0;
    virtual void SetJeuCouleurs(int32_t ANumeroSkin, const TJeuxCouleurs& AJeu) = 0;
    // The program's picture recoloured from the reference set to the skin's (only the
    // reference set's pixels with the flag); the caller's.
    virtual QImage GetBitmapRecolore(const QString& ANom, int32_t ANumeroSkin, bool AChangerSeulementCouleursDuJeu) = 0;
    virtual void AjouterImagesOutils(TVqbsSkinData* ASkinData) = 0;
    virtual int32_t NombreJeuxCouleurs() = 0;
    // Empty beyond the end.
    virtual String NomJeuCouleurs(int32_t AIndice) = 0;
    virtual bool ChercherJeuCouleurs(const String& ANom, TJeuxCouleurs& AJeu) = 0;
    // "Souris" beyond the end.
    virtual void JeuCouleurs(int32_t AIndice, TJeuxCouleurs& AJeu) = 0;
};

// The registered manager's operations; null when none is registered.
ComPtr<IGestionSkinFenetres> GetGestionSkinFenetres();
// The windows' default skin data, the skin manager's that window mode registers; null without one.
TVqbsSkinData* SkinDataFenetres();

class TGestionSkin : public TObjetInterfacable, public virtual IGestionSkinFenetres {
    TLX_CLASS(TGestionSkin, TObjetInterfacable)
    TLX_INTERFACES(IGestionSkin, IGestionSkinFenetres)
public:
    ~TGestionSkin() override;

    // A manager of class T, its skins filled (InitialiserSkins).
    template <class T, class... A>
    static ComPtr<T> Creer(A&&... AArgs) {
        ComPtr<T> gestion(new T(std::forward<A>(AArgs)...));
        gestion->InitialiserSkins();
        return gestion;
    }

    std::unique_ptr<TVqbsSkinData> CreerSkinData() override;
    void RechargerImages() override;
    TVqbsSkinData* GetSkinData(int32_t ANumeroSkin) override;
    QWidget* CreerFiche(TClasseFenetre AClasse, QWidget* AProprietaire, int32_t ANumeroSkin) override;
    void CreerFicheApplication(TClasseFenetre AClasse, QWidget*& AReference) override;
    void AppliquerSkin(QWidget* AComposant, int32_t ANumeroSkin) override;
    void AppliquerSkinMenu(TVqPopupMenu* AMenu, int32_t ANumeroSkin) override;
    void AppliquerSkinMenuDegrade(TVqPopupMenu* AMenu, int32_t ANumeroSkin) override;
    QImage* GetImage(const QString& ANom, int32_t ANumeroSkin) override;
    void GetJeuCouleursSkin(int32_t ANumeroSkin, TJeuxCouleurs& AJeu) override;
    TVqbsSkinData* GetSkinDataParDefaut() override;
    void GetJeuCouleursChoisi(int32_t ANumeroSkin, TJeuxCouleurs& AJeu) override;
    void SetJeuCouleurs(int32_t ANumeroSkin, const TJeuxCouleurs& AJeu) override;
    QImage GetBitmapRecolore(const QString& ANom, int32_t ANumeroSkin, bool AChangerSeulementCouleursDuJeu) override;
    void AjouterImagesOutils(TVqbsSkinData* ASkinData) override;
    int32_t NombreJeuxCouleurs() override { return int32_t(FCatalogue.size()); }
    String NomJeuCouleurs(int32_t AIndice) override;
    bool ChercherJeuCouleurs(const String& ANom, TJeuxCouleurs& AJeu) override;
    void JeuCouleurs(int32_t AIndice, TJeuxCouleurs& AJeu) override;

    // The window colour set changed: skin 1 takes it, without it being recorded as chosen.
    void ChangementJeuCouleursFenetre(const TJeuxCouleurs& AJeuxCouleurs);

    // The gradient ends of a skinned menu from two shades: saturation and luminance lowered
    // (AVersFin false) or raised by 0.3 and 0.07 percentage points.
    static TColor CouleurDegradeMenu(TColor ACouleur, bool AVersFin);

protected:
    TGestionSkin();
    // Fills the skin slots; run once by Creer.
    virtual void InitialiserSkins() = 0;
    // The skin data at that number (the count appends): the previous one freed, the tool
    // pictures added, the reference set given (no recolouring).
    void RemplacerSkinData(int32_t ANumeroSkin, std::unique_ptr<TVqbsSkinData> ASkinData);

private:
    TVqbsSkinData* SkinExistante(int32_t ANumeroSkin);

    std::vector<std::unique_ptr<TVqbsSkinData>> FSkins;
    std::vector<TJeuxCouleurs> FCatalogue;
    std::map<int32_t, TJeuxCouleurs> FJeuxChoisis;
};

// The manager of the tools' processes: skin 0 in "Caramel", skin 1 in "Souris".
class TGestionSkinOutils : public TGestionSkin {
    TLX_CLASS(TGestionSkinOutils, TGestionSkin)
    friend class TGestionSkin;

protected:
    TGestionSkinOutils() = default;
    void InitialiserSkins() override;
};
