#include "ui/controls/MenuContextuel.h"

#include "foundation/graphics/UtilitairesCouleur.h"
#include "foundation/graphics/VqConstantes.h"
#include "ui/controls/Skinnable.h"
#include "ui/controls/VqPopupMenu.h"
#include "ui/controls/VqbsSkinData.h"

#include <QAction>
#include <QCollator>
#include <QMenu>

#include <algorithm>

namespace {

std::unique_ptr<TMenuContextuelItem> Copie(const TMenuContextuelItem& AItem) {
    auto copie = std::make_unique<TMenuContextuelItem>(AItem.FMenuItem, AItem.FGroupe, AItem.FRang, AItem.FImageInd,
                                                       AItem.FImageEna, AItem.FCaption);
    if (AItem.FListeSousMenusAssocies) {
        copie->FListeSousMenusAssocies = std::make_unique<TListeMenuContextuelItem>();
        for (const auto& sous : AItem.FListeSousMenusAssocies->FItems)
            copie->FListeSousMenusAssocies->FItems.push_back(Copie(*sous));
    }
    return copie;
}

TColor DecalerHSL(TColor ACouleur, double ASaturation, double ALuminance) {
    double h = 0, s = 0, l = 0;
    TUtilitairesCouleur::RGBtoHSL(ACouleur, h, s, l);
    return TUtilitairesCouleur::HSLtoRGB(h, std::clamp(s + ASaturation, 0.0, 100.0), std::clamp(l + ALuminance, 0.0, 100.0));
}

// A copy's sub-menu, looking as the menu it opens from.
QMenu* SousMenu(QAction* AItem, TVqPopupMenu* AParent) {
    if (!AItem->menu()) {
        auto* sous = new TVqPopupMenu(AParent);
        sous->CopierApparence(*AParent);
        AItem->setMenu(sous);
    }
    return AItem->menu();
}

} // namespace

TMenuContextuelItem::TMenuContextuelItem(QAction* AMenuItem, uint32_t AGroupe, uint32_t ARang, const QIcon& AImageInd,
                                         const QIcon& AImageEna, const QString& ACaption)
    : FMenuItem(AMenuItem), FGroupe(AGroupe), FCaption(ACaption), FImageInd(AImageInd), FImageEna(AImageEna),
      FRang(ARang) {}

TMenuContextuelItem::~TMenuContextuelItem() = default;

QString TMenuContextuelItem::Libelle() const {
    if (!FCaption.isEmpty() || !FMenuItem) return FCaption;
    return FMenuItem->text();
}

bool TMenuContextuelItem::EstActif() const {
    if (FMenuItem) return FMenuItem->isEnabled();
    if (!FListeSousMenusAssocies) return false;
    return std::any_of(FListeSousMenusAssocies->FItems.begin(), FListeSousMenusAssocies->FItems.end(),
                       [](const auto& e) { return e->FMenuItem && e->FMenuItem->isEnabled(); });
}

TMenuContextuelItem* TListeMenuContextuelItem::Ajouter(QAction* AMenuItem, uint32_t AGroupe, uint32_t ARang,
                                                       const QString& ACaption, const QIcon& AImageInd,
                                                       const QIcon& AImageEna) {
    FItems.push_back(std::make_unique<TMenuContextuelItem>(AMenuItem, AGroupe, ARang, AImageInd, AImageEna, ACaption));
    return FItems.back().get();
}

TMenuContextuelItem* TListeMenuContextuelItem::AjouterDeployable(const QString& ACaptionMenuDeployable, uint32_t AGroupe,
                                                                 uint32_t ARang, const QIcon& AImageInd,
                                                                 const QIcon& AImageEna) {
    TMenuContextuelItem* item = Ajouter(nullptr, AGroupe, ARang, ACaptionMenuDeployable, AImageInd, AImageEna);
    item->FListeSousMenusAssocies = std::make_unique<TListeMenuContextuelItem>();
    return item;
}

void TListeMenuContextuelItem::Trier() {
    QCollator ordre;
    ordre.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(FItems.begin(), FItems.end(), [&](const auto& a, const auto& b) {
        if (a->FGroupe != b->FGroupe) return a->FGroupe < b->FGroupe;
        if (a->FRang != b->FRang) return a->FRang < b->FRang;
        return ordre.compare(a->Libelle(), b->Libelle()) < 0;
    });
}

TMenuContextuel::TMenuContextuel(TVqPopupMenu* AMenu) : FMenu(AMenu) {
    AMenu->MenuItemHeight = 20;
    AMenu->SeparatorHeight = 10;
    // Each group keeps its separator line, also around a group whose items are all hidden.
    AMenu->setSeparatorsCollapsible(false);
    connect(AMenu, &QMenu::aboutToShow, this, [this] { Construire(); });
}

TMenuContextuel::~TMenuContextuel() = default;

void TMenuContextuel::AjouterItems(const std::vector<uint32_t>& AGroupes, const TListeMenuContextuelItem& AListe) {
    for (const auto& item : AListe.FItems)
        if (std::find(AGroupes.begin(), AGroupes.end(), item->FGroupe) != AGroupes.end())
            FListe.FItems.push_back(Copie(*item));
}

bool TMenuContextuel::EstVisibleDansMenu(QAction* AItem) {
    if (!AItem->isVisible()) return false;
    for (QObject* objet : AItem->associatedObjects()) {
        auto* menu = qobject_cast<QMenu*>(objet);
        if (!menu || menu->menuAction() == AItem || menu == FMenu) continue;
        QAction* parent = menu->menuAction();
        if (parent && (!parent->isEnabled() || !EstVisibleDansMenu(parent))) return false;
    }
    return true;
}

// An item that runs its source's command, drawn as one (never as a title line).
QAction* TMenuContextuel::CreerMenuItem(QObject* AOwner) { return TVqPopupMenu::CreerElement(QString(), {}, AOwner); }

void TMenuContextuel::CopierMenuItem(QAction* ASource, QAction* ACible) {
    ACible->setText(ASource->text());
    QPointer<QAction> source(ASource);
    connect(ACible, &QAction::triggered, ASource, [source] {
        if (source) source->trigger();
    });
    ACible->setVisible(EstVisibleDansMenu(ASource));
    ACible->setEnabled(ASource->isEnabled());
    ACible->setIcon(ASource->icon());
    ACible->setData(ASource->data());
    if (QMenu* sous = ASource->menu()) {
        QMenu* cible = SousMenu(ACible, FMenu.data());
        for (QAction* a : sous->actions()) {
            if (a->isSeparator()) {
                cible->addSeparator();
                continue;
            }
            QAction* copie = CreerMenuItem(cible);
            cible->addAction(copie);
            CopierMenuItem(a, copie);
        }
    }
}

void TMenuContextuel::AppliquerImage(const TMenuContextuelItem& AEntree, QAction* AItem) {
    QIcon image = !AEntree.FImageInd.isNull() ? AEntree.FImageInd : AEntree.FMenuItem ? AEntree.FMenuItem->icon() : QIcon();
    if (!image.isNull() && !AEntree.EstActif() && !AEntree.FImageEna.isNull()) image = AEntree.FImageEna;
    AItem->setIcon(image);
}

void TMenuContextuel::Construire() {
    if (!FMenu) return;
    // The previous copies go with their submenus.
    for (QAction* a : FMenu->actions()) {
        FMenu->removeAction(a);
        if (a->parent() == FMenu) {
            if (QMenu* sous = a->menu()) sous->deleteLater();
            a->deleteLater();
        }
    }
    FListe.Trier();
    if (SurPreparation) SurPreparation(this);
    const TMenuContextuelItem* precedent = nullptr;
    for (const auto& entree : FListe.FItems) {
        if (precedent && precedent->FGroupe != entree->FGroupe) FMenu->addSeparator();
        precedent = entree.get();
        QAction* item = CreerMenuItem(FMenu);
        FMenu->addAction(item);
        if (entree->EstDeployable()) {
            TListeMenuContextuelItem& sous = *entree->FListeSousMenusAssocies;
            sous.Trier();
            QMenu* menu = SousMenu(item, FMenu.data());
            bool visible = false;
            const TMenuContextuelItem* precedentSous = nullptr;
            for (const auto& e : sous.FItems) {
                if (precedentSous && precedentSous->FGroupe != e->FGroupe) menu->addSeparator();
                precedentSous = e.get();
                QAction* copie = CreerMenuItem(menu);
                menu->addAction(copie);
                if (e->FMenuItem) {
                    CopierMenuItem(e->FMenuItem, copie);
                    visible |= EstVisibleDansMenu(e->FMenuItem);
                }
                copie->setText(e->Libelle());
                AppliquerImage(*e, copie);
            }
            item->setVisible(visible);
        } else if (entree->FMenuItem) {
            CopierMenuItem(entree->FMenuItem, item);
        }
        item->setText(entree->Libelle());
        AppliquerImage(*entree, item);
    }
    if (SurMenuConstruit) SurMenuConstruit(FMenu);
    TVqbsSkinData* skin = nullptr;
    if (QWidget* controle = FMenu->parentWidget(); controle && TOutilSkinnable::ChercherSkinData(controle, skin) && skin) {
        const TJeuxCouleurs& jeu = skin->SkinJeuxCouleurs();
        FMenu->Degrade = true;
        FMenu->Color = DecalerHSL(jeu.CouleurLight, -0.3, -0.07);
        FMenu->EndGradientColor = DecalerHSL(jeu.CouleurMoyen1, 0.3, 0.07);
        FMenu->BarWidth = 10;
        FMenu->BarColor = jeu.CouleurMoyen1;
        FMenu->SelectedColor = jeu.CouleurFoncee;
        FMenu->SelectedBorderColor = jeu.CouleurMoyen1;
        FMenu->SeparatorColor = jeu.CouleurFoncee;
    }
    // The sub-menus of the copies look as the menu does, its skin's colours included.
    for (QAction* a : FMenu->actions())
        if (auto* sous = dynamic_cast<TVqPopupMenu*>(a->menu())) sous->CopierApparence(*FMenu);
}
