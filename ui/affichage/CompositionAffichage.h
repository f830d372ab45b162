#pragma once
// The layout of a display in up to four zones inside one client panel: a first and a second
// list zone stacked on the left, the base zone on the right and, optionally, a period chooser
// inside one of them; a vertical bar between the lists and the base zone and a horizontal bar
// between the lists let the user resize them. TVqAffichage says which factories make the
// zones and how they are arranged; TVqCompositionAffichage builds the zones of the display
// shown, places them, places them again when a bar moves, and tears them down when another
// display is shown. The bar positions live in the displays, so they survive a change of
// display and back. Main thread only.

#include "ui/affichage/ObjetsAffichage.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>

class TVqGroupesDeTravail;

// A rectangle as the layout reckons: Right and Bottom exclusive.
struct TRectZone {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Largeur() const { return Right - Left; }
    int Hauteur() const { return Bottom - Top; }
};

struct TTailleZone {
    int Largeur = 0;
    int Hauteur = 0;
};

// What the components that make zones implement (found with dynamic_cast).
struct IAffichageListe {
    virtual ~IAffichageListe() = default;
    virtual QWidget* Controle() = 0;
    virtual void Installer(QWidget* AParent) = 0;
    virtual void Liberer() = 0;
    // The zone places itself in the rectangle and may shrink it or move its top.
    virtual void Positionner(uint16_t AOptions, TRectZone& ARect) = 0;
    virtual void Rafraichir() = 0;
};

struct IAffichage {
    virtual ~IAffichage() = default;
    virtual QWidget* Controle() = 0;
    virtual void Installer(QWidget* AParent) = 0;
    virtual void Liberer() = 0;
    virtual void TailleSouhaitee(uint16_t AOptions, TTailleZone& ATaille) = 0;
    virtual void Positionner(uint16_t AOptions, TTailleZone& ATaille, TRectZone& ARect) = 0;
    virtual void Rafraichir() = 0;
};

struct IAffichagePeriode {
    virtual ~IAffichagePeriode() = default;
    virtual void Installer(QWidget* APanel) = 0;
    virtual void Liberer() = 0;
    virtual void Rafraichir() = 0;
};

// What the administration frames implement.
struct IAffichageTemporaire {
    virtual ~IAffichageTemporaire() = default;
    virtual bool EstTemporaire() = 0;
};

struct IUserSeparateur {
    virtual ~IUserSeparateur() = default;
    virtual void SeparateurDeplace() = 0;
};

// Makes a zone component owned by AOwner.
using TFabriqueZone = std::function<QObject*(QWidget* AOwner)>;

class TVqAffichage : public TAffichage {
public:
    using TAffichage::TAffichage;

    // 0: the vertical bar inactive; 1: active; 2: active when SeparateurActif says so.
    uint8_t ModeSeparateur = 1;
    TFabriqueZone ClasseListe1;
    TFabriqueZone ClasseListe2;
    TFabriqueZone ClasseBase;
    TFabriqueZone FabriquePeriode;
    // 1: first list, 2: second list, 3: base zone; other: none.
    uint8_t ZonePeriode = 0;
    uint8_t Genre = 0;
    bool LargeurBaseFixe = false;
    bool SansSeparateurListes = false;
    bool Liste2CommeListe1 = false;

    virtual bool SeparateurActif() { return false; }
    virtual QObject* CreerZone(QWidget* AOwner, const TFabriqueZone& AClasse) { return AClasse ? AClasse(AOwner) : nullptr; }
};

class TGestionSeparateur {
public:
    TGestionSeparateur(QWidget* AOwner, TVqGroupesDeTravail* AGroupes, IUserSeparateur* AUser, TVqAffichage* AAffichage);
    virtual ~TGestionSeparateur();
    TGestionSeparateur(const TGestionSeparateur&) = delete;
    TGestionSeparateur& operator=(const TGestionSeparateur&) = delete;

    bool EstActif() const { return FEstActif; }
    void SetEstActif(bool AActif);
    bool Dragging() const { return FDragging; }
    QWidget* PanelSeparateur() const { return FPanelSeparateur; }
    void SetPositionMaxi(int APosition) { FPositionMax = APosition; }

    // 0 when never set; else the stored position kept 20 pixels inside the parent.
    virtual int GetCoordonneeSeparatrice() const;
    virtual void SetCoordonneeSeparatrice(int AValeur);
    virtual int CoordonneeDuPoint(QPoint APoint) const = 0;
    virtual void InitialiserCurseur() = 0;
    virtual void RetaillerEtPositionner(int ALongueur, int /*APosition*/) { FLongueurBarre = ALongueur; }

    // The bar's mouse events.
    void Enfoncer();
    void Deplacer(QPoint APointParent);
    void Relacher();
    void Survoler(bool AEntre);

protected:
    virtual int Limite() const = 0;
    virtual int& PositionStockee() const = 0;
    int FLongueurBarre = 0;
    // Watched: the client panel that holds it may go first.
    QPointer<QWidget> FPanelSeparateur;
    TVqAffichage* FObjetAffichage;

private:
    void Surligner(bool AOui);
    bool FEstActif = true;
    bool FDragging = false;
    TVqGroupesDeTravail* FGroupeDeTravail;
    IUserSeparateur* FUserSeparateur;
    int FPositionMax = 0x7FFFFFFF;
};

// The vertical bar between the lists and the base zone.
class TGestionSeparateurAffichage : public TGestionSeparateur {
public:
    TGestionSeparateurAffichage(QWidget* AOwner, TVqGroupesDeTravail* AGroupes, IUserSeparateur* AUser, TVqAffichage* AAffichage);
    int CoordonneeDuPoint(QPoint APoint) const override { return APoint.x(); }
    void InitialiserCurseur() override;
    void RetaillerEtPositionner(int ALongueur, int APosition) override;

protected:
    int Limite() const override;
    int& PositionStockee() const override { return FObjetAffichage->PositionSeparateurVertical; }
};

// The horizontal bar between the two lists.
class TGestionSeparateurListes : public TGestionSeparateur {
public:
    TGestionSeparateurListes(QWidget* AOwner, TVqGroupesDeTravail* AGroupes, IUserSeparateur* AUser, TVqAffichage* AAffichage);
    int CoordonneeDuPoint(QPoint APoint) const override { return APoint.y(); }
    void InitialiserCurseur() override;
    void RetaillerEtPositionner(int ALongueur, int APosition) override;

protected:
    int Limite() const override;
    int& PositionStockee() const override { return FObjetAffichage->PositionSeparateurHorizontal; }
};

class TVqCompositionAffichage : public IUserSeparateur {
public:
    TVqCompositionAffichage() = default;
    virtual ~TVqCompositionAffichage();
    TVqCompositionAffichage(const TVqCompositionAffichage&) = delete;
    TVqCompositionAffichage& operator=(const TVqCompositionAffichage&) = delete;

    void SetGroupesDeTravail(TVqGroupesDeTravail* AGroupes) { FGroupesDeTravail = AGroupes; }
    TVqAffichage* AffichageCourant() const { return FAffichageCourant; }
    IAffichageListe* ZoneListe1() const { return FZoneListe1; }
    IAffichageListe* ZoneListe2() const { return FZoneListe2; }
    IAffichage* ZoneBase() const { return FZoneBase; }
    IAffichagePeriode* ZonePeriode() const { return FZonePeriode; }
    QWidget* PanelZoneClient() const { return FPanelZoneClient; }
    QWidget* PanelPeriode() const { return FPanelPeriode; }
    TGestionSeparateurAffichage* SeparateurVertical() const { return FSeparateurVertical; }
    TGestionSeparateurListes* SeparateurHorizontal() const { return FSeparateurHorizontal; }

    // Shows a display in the parent, or (nil) closes the one shown.
    virtual void ChangerAffichage(TVqAffichage* AAffichage, QWidget* AParent);
    // Refreshes one zone: the first list when asked and present, else the second, else the base.
    void Rafraichir(bool AListe1, bool AListe2);
    void Disposer();
    void SeparateurDeplace() override { Disposer(); }

protected:
    virtual bool Fermer(bool AAutreSuit);
    virtual void Construire(TVqAffichage* AAffichage, QWidget* AParent);
    virtual void Initialiser();
    virtual TRectZone ZoneClient(QWidget* AParent) const;
    virtual void AvantChangement(TVqAffichage*, TVqAffichage*) {}
    virtual uint16_t OptionsDisposition(int ALargeur, int AHauteur) = 0;
    virtual void AjusterZoneListes(uint16_t, TRectZone&) {}

private:
    bool FEnChangement = false;
    bool FEnRafraichissement = false;
    TVqAffichage* FAffichageCourant = nullptr;
    IAffichageListe* FZoneListe1 = nullptr;
    IAffichageListe* FZoneListe2 = nullptr;
    IAffichage* FZoneBase = nullptr;
    IAffichagePeriode* FZonePeriode = nullptr;
    // Watched: the parent they were shown in may be destroyed before the composition.
    QPointer<QWidget> FPanelZoneClient;
    QPointer<QWidget> FPanelPeriode;
    TGestionSeparateurAffichage* FSeparateurVertical = nullptr;
    TGestionSeparateurListes* FSeparateurHorizontal = nullptr;
    TVqGroupesDeTravail* FGroupesDeTravail = nullptr;
};

// The composition of the desktop windows' displays; its options are 0.
class TCompositionAffichageFenetre : public TVqCompositionAffichage {
protected:
    uint16_t OptionsDisposition(int, int) override { return 0; }
};

// The parameter windows' composition.
class TCompositionAffichageParametre : public TVqCompositionAffichage {
protected:
    uint16_t OptionsDisposition(int, int) override { return 0x0505; }
};
