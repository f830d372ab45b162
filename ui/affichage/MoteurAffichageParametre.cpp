#include "ui/affichage/MoteurAffichageParametre.h"
#include "ui/affichage/VqMenuItem.h"

#include "foundation/objects/DictionnaireExtensions.h"
#include "ui/affichage/ControlesOnglets.h"
#include "ui/controls/GestionSkin.h"
#include "ui/controls/Skinnable.h"

#include <QDialog>
#include <QEvent>
#include "ui/controls/BoucleModale.h"
#include <QMenu>
#include <QPointer>

TLX_CLASS_IMPL(TMoteurAffichageMenu)
TLX_CLASS_IMPL(TMoteurAffichageParametre)
TLX_CLASS_IMPL(TMoteurAffichageParametresPref)

namespace {

// A window of that class without owner, given skin 1 when a skin manager is registered.
std::unique_ptr<QWidget> CreerFicheSkinnee(TClasseFenetre AClasse) {
    if (ComPtr<IGestionSkinFenetres> gestion = GetGestionSkinFenetres())
        return std::unique_ptr<QWidget>(gestion->CreerFiche(AClasse, nullptr, 1));
    return std::unique_ptr<QWidget>(AClasse ? AClasse->Construire(nullptr) : nullptr);
}

// Shows the window modally and returns when it is hidden.
void MontrerModaleParametres(QWidget* AFenetre) {
    if (auto* dialogue = qobject_cast<QDialog*>(AFenetre)) {
        dialogue->exec();
        return;
    }
    AFenetre->setWindowModality(Qt::ApplicationModal);
    TBoucleModale boucle(AFenetre);
    AFenetre->show();
    boucle.Executer();
}

String TexteEntree(const TObjetAffichage* AObjet) {
    return AObjet->Parent() ? String(u"   ") + AObjet->Libelle() : UpperCase(AObjet->Libelle());
}

} // namespace

TMoteurAffichageMenu::TMoteurAffichageMenu(std::unique_ptr<TVqGroupesDeTravail> AGroupes,
                                           std::unique_ptr<TVqCompositionAffichage> AComposition)
    : TMoteurAffichage(std::move(AGroupes), std::move(AComposition)), FContexte(std::make_unique<QObject>()) {
}

TMoteurAffichageMenu::~TMoteurAffichageMenu() = default;

void TMoteurAffichageMenu::ConstruireMenu(QMenu* AMenu) {
    TVqGroupesDeTravail* groupes = GetGroupesDeTravail();
    if (!AMenu || !groupes) return;
    auto ajouter = [this, AMenu](TObjetAffichage* AObjet) {
        auto* item = new TVqMenuItem(AMenu);
        item->setText(QString::fromStdU16String(TexteEntree(AObjet)));
        item->setCheckable(true);
        item->setChecked(AObjet->EstCourant());
        item->Tag = AObjet;
        QObject::connect(item, &QAction::triggered, FContexte.get(), [this, item] { ActiverEntree(item); });
        AMenu->addAction(item);
        return item;
    };
    for (int i = 0; i < groupes->Nombre(); ++i) {
        if (i > 0) {
            auto* separateur = new TVqMenuItem(AMenu);
            separateur->setText(QStringLiteral("-"));
            separateur->setSeparator(true);
            AMenu->addAction(separateur);
        }
        TGroupeDeTravail* groupe = groupes->Item(i);
        ajouter(groupe)->SautDeColonne = groupe->ID() == FIDGroupeSautDeColonne;
        for (int j = 0; j < groupe->Onglets()->Nombre(); ++j) {
            TOnglet* onglet = groupe->Onglets()->Item(j);
            ajouter(onglet);
            for (int k = 0; k < onglet->Affichages()->Nombre(); ++k) ajouter(onglet->Affichages()->Item(k));
        }
    }
    QObject::disconnect(AMenu, &QMenu::aboutToShow, FContexte.get(), nullptr);
    QObject::connect(AMenu, &QMenu::aboutToShow, FContexte.get(), [this, AMenu] { RafraichirMenu(AMenu); });
}

void TMoteurAffichageMenu::ActiverEntree(TVqMenuItem* AItem) {
    if (!AItem || !AItem->Tag) return;
    AItem->Tag->Activer(true, true);
    if (!FClasseFiche) return;
    std::unique_ptr<QWidget> fiche = CreerFicheSkinnee(FClasseFiche);
    if (auto* f = dynamic_cast<IFicheMoteurAffichage*>(fiche.get())) {
        f->SetMoteurAffichage(this);
        f->Afficher();
    }
}

void TMoteurAffichageMenu::RafraichirMenu(QMenu* AMenu) {
    TVqGroupesDeTravail* groupes = GetGroupesDeTravail();
    if (!AMenu || !groupes) return;
    TypeChangementsUpdateCollectionAffichage changements = 0;
    groupes->Update(changements);
    const QList<QAction*> actions = AMenu->actions();
    for (QAction* action : actions) {
        auto* item = dynamic_cast<TVqMenuItem*>(action);
        if (!item || !item->Tag) continue;
        TObjetAffichage* objet = item->Tag;
        item->setText(QString::fromStdU16String(TexteEntree(objet)));
        const TObjetAffichage* parent = objet->Parent();
        item->setVisible(objet->Visible() && (!parent || parent->Visible()));
        item->setEnabled(objet->Actif());
        item->setChecked(objet->EstCourant());
    }
    for (qsizetype i = 0; i < actions.size(); ++i) {
        auto* item = dynamic_cast<TVqMenuItem*>(actions[i]);
        if (!item || item->Tag || !item->isSeparator()) continue;
        const QAction* avant = i > 0 ? actions[i - 1] : nullptr;
        const QAction* apres = i + 1 < actions.size() ? actions[i + 1] : nullptr;
        const auto* suivant = dynamic_cast<const TVqMenuItem*>(apres);
        item->setVisible(avant && avant->isVisible() && apres && apres->isVisible() &&
                         !(suivant && suivant->SautDeColonne));
    }
}

void TMoteurAffichageParametre::RafraichirControles() {
    if (TVqControleCollectionAffichage* controle = ControleGroupes()) {
        ComPtr<IGestionSkinFenetres> gestion = GetGestionSkinFenetres();
        if (auto* fenetre = dynamic_cast<ISkinnable*>(controle->window()); fenetre && gestion)
            fenetre->SetVqSkinData(gestion->GetSkinData(1));
    }
    TMoteurAffichageMenu::RafraichirControles();
}

TGroupesParametres::TGroupesParametres() : FJeuxCouleurs(JeuCouleurs(JeuCouleursDefaut)) {}

void TGroupesParametres::SetJeuxCouleurs(const TJeuxCouleurs& AJeu) {
    FJeuxCouleurs = AJeu;
    for (int i = 0; i < Nombre(); ++i) Item(i)->SetJeuxCouleurs(AJeu);
}

void TGroupesParametres::OnQueryActivation(TObjetAffichage* AObjet, bool AFromUserInterface,
                                           bool& AActivate) {
    OnQueryActivationParametre(AObjet, AFromUserInterface, AActivate);
}

void TGroupesParametres::OnQueryActivationParametre(TObjetAffichage*, bool, bool& AActivate) {
    AActivate = true;
}

void TGroupesParametres::AfficherFicheParametres(bool AModeCreation, const String& ACategorie,
                                                 const String& ASousOnglet) {
    ComPtr<IMoteurAffichageParametre> moteur = GetMoteurAffichageParametre();
    if (auto* groupes = moteur ? dynamic_cast<TGroupesParametres*>(moteur->GetGroupesDeTravail()) : nullptr)
        groupes->AfficherLaFicheParametres(AModeCreation, ACategorie, ASousOnglet);
}

void TGroupesParametres::AfficherLaFicheParametres(bool AModeCreation, const String& ACategorie,
                                                   const String& ASousOnglet) {
    TGroupeDeTravail* groupe = FFenetreParametresClass ? Item(ACategorie) : nullptr;
    if (!groupe) return;
    try {
        if (!ASousOnglet.empty()) {
            auto* page = dynamic_cast<TOngletParametre*>(groupe->Onglets()->Item(ASousOnglet));
            if (!page) return;
            page->Activer(true, false);
        } else {
            groupe->Activer(false, false);
        }
        std::unique_ptr<QWidget> fenetre = CreerFicheSkinnee(FFenetreParametresClass);
        auto* parametres = dynamic_cast<IFenetreParametres*>(fenetre.get());
        if (!parametres) return;
        parametres->SetGroupesDeTravail(this);
        parametres->SetModeCreation(AModeCreation);
        MontrerModaleParametres(fenetre.get());
    } catch (...) {
        // Opening the settings never reports an error.
    }
}

ComPtr<IMoteurAffichageParametre> GetMoteurAffichageParametre() {
    return ExtensionDe<IMoteurAffichageParametre>();
}
