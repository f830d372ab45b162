#pragma once
// Two engines over the display engine: the menu engine, which fills a menu with its tree (one
// entry per work group, tab and display, activating its object and opening a form afterwards),
// and the parameter engine of the settings windows, whose work groups are the categories and
// whose tabs are the pages. Window mode's start registers two parameter engines in the
// locator, one for the settings window (IMoteurAffichageParametre) and one for the preference
// windows (IMoteurAffichageParametresPref), each with its own tree; its stop removes them.
// Code anywhere in the windows opens the settings window on a category and a page with
// TGroupesParametres::AfficherFicheParametres. Main thread only.
//
//     TGroupesParametres::AfficherFicheParametres(false, u"RESEAU", u"PORTS");

#include "ui/affichage/MoteurAffichageFenetre.h"
#include "ui/controls/ClassesFenetres.h"

#include <memory>

class QMenu;
class QObject;
class TVqMenuItem;

struct IMoteurAffichageMenu : virtual IMoteurAffichage {
    static constexpr TGUID IID = TGUID::Parse("{E1506738-8B68-40BB-9AB7-5AEC6D083866}");
    // The display tree.
    virtual TVqGroupesDeTravail* GetGroupesDeTravail() const = 0;
    // Adds the tree's entries to the menu; opening the menu refreshes them.
    virtual void ConstruireMenu(QMenu* AMenu) = 0;
    virtual void GetIDGroupeSautDeColonne(String& AID) = 0;
    virtual void SetIDGroupeSautDeColonne(const String& AID) = 0;
    virtual TClasseFenetre GetClasseFiche() = 0;
    virtual void SetClasseFiche(TClasseFenetre AClasse) = 0;
};

struct IMoteurAffichageParametre : virtual IMoteurAffichageMenu {
    static constexpr TGUID IID = TGUID::Parse("{45697901-81DA-4069-A9B9-21A7D0B52F6D}");
    virtual bool GetOptionParametre() = 0;
    virtual void SetOptionParametre(bool AValeur) = 0;
};

struct IMoteurAffichageParametresPref : virtual IMoteurAffichageParametre {
    static constexpr TGUID IID = TGUID::Parse("{D3366AE5-CD7D-4D0F-A8C7-2597D76C9C3D}");
};

// A form opened from a menu entry: it is handed the engine, then shown.
struct IFicheMoteurAffichage {
    static constexpr TGUID IID = TGUID::Parse("{45FE4440-683B-4412-A725-43BCF0B02335}");
    virtual void SetMoteurAffichage(IMoteurAffichage* AMoteur) = 0;
    virtual void Afficher() = 0;

protected:
    ~IFicheMoteurAffichage() = default;
};

class TGroupesParametres;

// The settings window: it takes the work groups (their current group and tab are the page to
// show) and the creation mode, then is shown modally.
struct IFenetreParametres {
    static constexpr TGUID IID = TGUID::Parse("{7DFCC2AB-D737-47BA-B83F-166C39C4B790}");
    virtual void SetModeCreation(bool AModeCreation) = 0;
    virtual void SetGroupesDeTravail(TGroupesParametres* AGroupes) = 0;

protected:
    ~IFenetreParametres() = default;
};

class TMoteurAffichageMenu : public TMoteurAffichage, public virtual IMoteurAffichageMenu {
    TLX_CLASS(TMoteurAffichageMenu, TMoteurAffichage)
    TLX_INTERFACES(IMoteurAffichageMenu)
public:
    TMoteurAffichageMenu(std::unique_ptr<TVqGroupesDeTravail> AGroupes,
                         std::unique_ptr<TVqCompositionAffichage> AComposition);
    ~TMoteurAffichageMenu() override;

    TVqGroupesDeTravail* GetGroupesDeTravail() const override {
        return TMoteurAffichage::GetGroupesDeTravail();
    }
    void ConstruireMenu(QMenu* AMenu) override;
    void GetIDGroupeSautDeColonne(String& AID) override { AID = FIDGroupeSautDeColonne; }
    void SetIDGroupeSautDeColonne(const String& AID) override { FIDGroupeSautDeColonne = AID; }
    TClasseFenetre GetClasseFiche() override { return FClasseFiche; }
    void SetClasseFiche(TClasseFenetre AClasse) override { FClasseFiche = AClasse; }

    // What a click on an entry and the opening of the menu run.
    void ActiverEntree(TVqMenuItem* AItem);
    void RafraichirMenu(QMenu* AMenu);

private:
    String FIDGroupeSautDeColonne;
    TClasseFenetre FClasseFiche = nullptr;
    // The menus' connections live as long as the engine.
    std::unique_ptr<QObject> FContexte;
};

class TMoteurAffichageParametre : public TMoteurAffichageMenu, public virtual IMoteurAffichageParametre {
    TLX_CLASS(TMoteurAffichageParametre, TMoteurAffichageMenu)
    TLX_INTERFACES(IMoteurAffichageParametre)
public:
    using TMoteurAffichageMenu::TMoteurAffichageMenu;

    bool GetOptionParametre() override { return FOptionParametre; }
    void SetOptionParametre(bool AValeur) override { FOptionParametre = AValeur; }
    // The window holding the group control takes skin 1 again, then the rows are redrawn.
    void RafraichirControles() override;

private:
    bool FOptionParametre = false;
};

// The engine of the preference windows.
class TMoteurAffichageParametresPref : public TMoteurAffichageParametre,
                                       public virtual IMoteurAffichageParametresPref {
    TLX_CLASS(TMoteurAffichageParametresPref, TMoteurAffichageParametre)
    TLX_INTERFACES(IMoteurAffichageParametresPref)
public:
    using TMoteurAffichageParametre::TMoteurAffichageParametre;
};

// A page of the settings window.
class TOngletParametre : public TOnglet {
public:
    using TOnglet::TOnglet;
};

// The categories of the settings window: their colour set, and the class of the window.
class TGroupesParametres : public TVqGroupesDeTravail {
public:
    TGroupesParametres();

    const TJeuxCouleurs& JeuxCouleurs() const { return FJeuxCouleurs; }
    // Stores the set and gives it to every work group.
    void SetJeuxCouleurs(const TJeuxCouleurs& AJeu);
    TClasseFenetre FenetreParametresClass() const { return FFenetreParametresClass; }
    void SetFenetreParametresClass(TClasseFenetre AClasse) { FFenetreParametresClass = AClasse; }

    // A settings page may always be shown.
    void OnQueryActivation(TObjetAffichage* AObjet, bool AFromUserInterface, bool& AActivate) override;

    // Opens the settings window of the registered parameter engine on that category and, when
    // given, that page; nothing when none is registered or nothing matches.
    static void AfficherFicheParametres(bool AModeCreation, const String& ACategorie,
                                        const String& ASousOnglet);
    // The same on this tree. Never raises: a missing category or page, or a failure of the
    // window, leaves things as they were.
    void AfficherLaFicheParametres(bool AModeCreation, const String& ACategorie, const String& ASousOnglet);

protected:
    virtual void OnQueryActivationParametre(TObjetAffichage* AObjet, bool AFromUserInterface,
                                            bool& AActivate);

private:
    TJeuxCouleurs FJeuxCouleurs;
    TClasseFenetre FFenetreParametresClass = nullptr;
};

// The registered parameter engine; null when none.
ComPtr<IMoteurAffichageParametre> GetMoteurAffichageParametre();
