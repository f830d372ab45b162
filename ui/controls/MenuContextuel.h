#pragma once
// A context menu filled anew each time it is about to show, from entries that point to actions
// living elsewhere (a window's main menu): ordered by group, then rank, then caption; groups
// separated; entries gathered under a deployable entry become a submenu. Each copy mirrors its
// source action's text, handler, visibility (the action and every menu above it shown and
// enabled), enabled state and icon at that moment, and the menu takes the colours of the skin
// of the control it pops up for.

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class TVqPopupMenu;
class TListeMenuContextuelItem;

class TMenuContextuelItem {
public:
    // AImageInd null: the source action's icon; AImageEna: the icon shown instead while the
    // entry is inactive.
    TMenuContextuelItem(QAction* AMenuItem, uint32_t AGroupe, uint32_t ARang, const QIcon& AImageInd,
                        const QIcon& AImageEna, const QString& ACaption);
    ~TMenuContextuelItem();

    QPointer<QAction> FMenuItem; // null for a deployable entry
    uint32_t FGroupe;
    QString FCaption;
    QIcon FImageInd;
    QIcon FImageEna;
    uint32_t FRang;
    std::unique_ptr<TListeMenuContextuelItem> FListeSousMenusAssocies; // a deployable entry's

    // The own caption, else the source action's.
    QString Libelle() const;
    bool EstDeployable() const { return !FMenuItem && FListeSousMenusAssocies; }
    // The source enabled, or for a deployable entry one of its entries' sources.
    bool EstActif() const;
};

class TListeMenuContextuelItem {
public:
    TMenuContextuelItem* Ajouter(QAction* AMenuItem, uint32_t AGroupe, uint32_t ARang, const QString& ACaption = {},
                                 const QIcon& AImageInd = {}, const QIcon& AImageEna = {});
    // A deployable entry captioned ACaptionMenuDeployable with an empty list, to which the
    // caller adds its entries.
    TMenuContextuelItem* AjouterDeployable(const QString& ACaptionMenuDeployable, uint32_t AGroupe, uint32_t ARang,
                                           const QIcon& AImageInd = {}, const QIcon& AImageEna = {});
    size_t Count() const { return FItems.size(); }
    TMenuContextuelItem* Items(size_t AIndex) const { return FItems[AIndex].get(); }
    // By group, then rank, then caption without case in the user's locale.
    void Trier();
    std::vector<std::unique_ptr<TMenuContextuelItem>> FItems;
};

class TMenuContextuel : public QObject {
public:
    // Fills AMenu each time it is about to show; items 20 high, separators 10.
    explicit TMenuContextuel(TVqPopupMenu* AMenu);
    ~TMenuContextuel() override;

    // Copies of the entries of AListe whose group is among AGroupes (deployable ones with copies
    // of all their entries); the caller keeps AListe.
    void AjouterItems(const std::vector<uint32_t>& AGroupes, const TListeMenuContextuelItem& AListe);
    TListeMenuContextuelItem& Liste() { return FListe; }

    // Before the menu is filled (the window sets its source actions here), and after.
    std::function<void(TMenuContextuel*)> SurPreparation;
    std::function<void(TVqPopupMenu*)> SurMenuConstruit;

    virtual void CopierMenuItem(QAction* ASource, QAction* ACible);
    // The action is visible, and every menu above it visible and enabled.
    virtual bool EstVisibleDansMenu(QAction* AItem);
    virtual QAction* CreerMenuItem(QObject* AOwner);

    void Construire();

private:
    void AppliquerImage(const TMenuContextuelItem& AEntree, QAction* AItem);

    QPointer<TVqPopupMenu> FMenu;
    TListeMenuContextuelItem FListe;
};
