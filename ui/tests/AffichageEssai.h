#pragma once
// A window with the display engine over a tree of 2 groups x 3 tabs x 3 displays, each display
// laid out in a first list zone and a base zone that the tests can watch.

#include "ui/affichage/CompositionAffichage.h"
#include "ui/affichage/ControlesOnglets.h"
#include "ui/affichage/MoteurAffichageFenetre.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

namespace affichage_essai {

// A list zone that takes a fixed width (0: the whole rectangle).
class TZoneListeEssai : public QWidget, public IAffichageListe {
public:
    explicit TZoneListeEssai(QWidget* AOwner, int ALargeur = 0) : QWidget(AOwner), Largeur(ALargeur) {}
    int Largeur;
    int Rafraichissements = 0;
    TRectZone Place;
    std::function<void()> AInstaller;
    QWidget* Controle() override { return this; }
    void Installer(QWidget* AParent) override {
        setParent(AParent);
        if (AInstaller) AInstaller();
    }
    void Liberer() override {}
    void Positionner(uint16_t, TRectZone& ARect) override {
        if (Largeur) ARect.Right = ARect.Left + Largeur;
        Place = ARect;
        setGeometry(ARect.Left, ARect.Top, ARect.Largeur(), ARect.Hauteur());
        show();
    }
    void Rafraichir() override { ++Rafraichissements; }
};

class TZoneBaseEssai : public QWidget, public IAffichage {
public:
    explicit TZoneBaseEssai(QWidget* AOwner) : QWidget(AOwner) {}
    TRectZone Place;
    int Rafraichissements = 0;
    QWidget* Controle() override { return this; }
    void Installer(QWidget* AParent) override { setParent(AParent); }
    void Liberer() override {}
    void TailleSouhaitee(uint16_t, TTailleZone& ATaille) override { ATaille.Largeur = ATaille.Largeur / 2; }
    void Positionner(uint16_t, TTailleZone&, TRectZone& ARect) override {
        Place = ARect;
        setGeometry(ARect.Left, ARect.Top, ARect.Largeur(), ARect.Hauteur());
        show();
    }
    void Rafraichir() override { ++Rafraichissements; }
};

struct TFenetreAffichage {
    QWidget Fenetre;
    TVqControleCollectionAffichage* ControleGroupes;
    TVqControleOngletsEtAffichages* ControleOnglets;
    QWidget* Hote;
    ComPtr<IMoteurAffichage> Reference;
    TMoteurAffichage* Moteur;
    std::vector<QPointer<TZoneListeEssai>> Listes;
    std::vector<QPointer<TZoneBaseEssai>> Bases;

    TFenetreAffichage() {
        Fenetre.resize(900, 600);
        ControleGroupes = new TVqControleCollectionAffichage(&Fenetre);
        ControleGroupes->setGeometry(0, 0, 900, ControleGroupes->height());
        ControleOnglets = new TVqControleOngletsEtAffichages(&Fenetre);
        ControleOnglets->setGeometry(0, ControleGroupes->height(), 900, ControleOnglets->height());
        Hote = new QWidget(&Fenetre);
        const int haut = ControleGroupes->height() + ControleOnglets->height();
        Hote->setGeometry(0, haut, 900, 600 - haut);

        auto groupes = std::make_unique<TVqGroupesDeTravail>();
        int jeu = 3;
        for (const char16_t* g : {u"G1", u"G2"}) {
            auto* groupe = new TGroupeDeTravail(groupes.get(), g);
            groupe->SetTextes(String(u"Groupe ") + g, g, {});
            groupe->SetJeuxCouleurs(JeuCouleurs(jeu));
            jeu += 4;
            for (const char16_t* t : {u"T1", u"T2", u"T3"}) {
                auto* onglet = new TOnglet(groupe->Onglets(), t);
                onglet->SetTextes(String(u"Onglet ") + t, t, {});
                for (const char16_t* a : {u"A1", u"A2", u"A3"}) {
                    auto* affichage = new TVqAffichage(onglet->Affichages(), a);
                    affichage->SetTextes(String(u"Affichage ") + a, a, String(u"Afficher ") + a);
                    affichage->ClasseListe1 = [this](QWidget* o) {
                        auto* z = new TZoneListeEssai(o);
                        Listes.emplace_back(z);
                        return z;
                    };
                    affichage->ClasseBase = [this](QWidget* o) {
                        auto* z = new TZoneBaseEssai(o);
                        Bases.emplace_back(z);
                        return z;
                    };
                }
                onglet->Affichages()->Item(0)->Activer(false, false);
            }
            groupe->Onglets()->Item(0)->Activer(false, false);
        }
        Moteur = new TMoteurAffichage(std::move(groupes), std::make_unique<TCompositionAffichageFenetre>());
        Reference = static_cast<IMoteurAffichage*>(Moteur);
        Moteur->SetControles(ControleOnglets, ControleGroupes);
        // What the main window binds: a group shown gives its tabs to the tab row, a display
        // made current through the row is shown.
        ControleGroupes->OnPageActivate = [this](TVqControleCollectionAffichage*, TObjetAffichage* o) {
            ControleOnglets->Associer(static_cast<TGroupeDeTravail*>(o)->Onglets());
        };
        ControleOnglets->OnAffichageActivate = [this](TVqControleCollectionAffichage*, TObjetAffichage* o) {
            if (auto* a = dynamic_cast<TVqAffichage*>(o)) Moteur->Afficher(a, Hote);
        };
        EnregistrerMoteurAffichage(Moteur);
        Moteur->GetGroupesDeTravail()->Item(0)->Activer(false, false);
        ControleGroupes->Associer(Moteur->GetGroupesDeTravail());
        Fenetre.show();
    }
    ~TFenetreAffichage() {
        DesenregistrerMoteurAffichage();
        Reference = nullptr;
    }
    String Affiche() const {
        TVqAffichage* a = Moteur->GetComposition()->AffichageCourant();
        return a ? a->Adresse() : String();
    }
    TVqAffichage* A(const char16_t* AAdresse) const {
        return static_cast<TVqAffichage*>(Moteur->GetGroupesDeTravail()->AffichageFromAdresse(AAdresse));
    }
};

} // namespace affichage_essai
