// The display gallery: a window with its row of work groups, its row of tabs and display
// buttons, and a display laid out in four zones (two lists, the base zone and a period
// chooser) with the two bars; then the hover menu of a tab.

#include "ui/galerie/Galerie.h"

#include "ui/affichage/CompositionAffichage.h"
#include "ui/affichage/ControlesOnglets.h"
#include "ui/affichage/MoteurAffichageFenetre.h"
#include "ui/controls/CouleursQt.h"
#include "ui/controls/VqChoixPeriode.h"
#include "ui/controls/VqPopupMenu.h"
#include "ui/formes/VqEcranPatience.h"
#include "ui/controls/VqGaugeInfinie.h"
#include "ui/shell/FenetresAttente.h"
#include "ui/shell/Patienter.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QVBoxLayout>

namespace c84 {

// A zone drawn as a titled list of rows, in the group's colours.
class TZoneGalerie : public QWidget, public IAffichageListe, public IAffichage {
public:
    TZoneGalerie(QWidget* AOwner, QString ATitre, QStringList ALignes, TJeuxCouleurs AJeu, int ALargeur = 0)
        : QWidget(AOwner), FTitre(std::move(ATitre)), FLignes(std::move(ALignes)), FJeu(std::move(AJeu)),
          FLargeur(ALargeur) {}
    QWidget* Controle() override { return this; }
    void Installer(QWidget* AParent) override {
        setParent(AParent);
        show();
    }
    void Liberer() override {}
    void Positionner(uint16_t, TRectZone& ARect) override {
        if (FLargeur) ARect.Right = ARect.Left + FLargeur;
        setGeometry(ARect.Left, ARect.Top, ARect.Largeur(), ARect.Hauteur());
    }
    void TailleSouhaitee(uint16_t, TTailleZone& ATaille) override { ATaille.Largeur = ATaille.Largeur * 2 / 3; }
    void Positionner(uint16_t, TTailleZone&, TRectZone& ARect) override {
        setGeometry(ARect.Left, ARect.Top, ARect.Largeur(), ARect.Hauteur());
    }
    void Rafraichir() override { update(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // The rows stop above a period chooser laid at the bottom of the zone.
        int bas = height();
        if (const auto* periode = findChild<QWidget*>(QStringLiteral("FPanelPeriode"), Qt::FindDirectChildrenOnly))
            if (periode->isVisible()) bas = periode->y() - 3;
        p.fillRect(QRect(0, 0, width(), bas), Qt::white);
        p.setPen(VersQColor(FJeu.CouleurMoyen2));
        p.drawRect(QRect(0, 0, width(), bas).adjusted(0, 0, -1, -1));
        p.fillRect(QRect(1, 1, width() - 2, 20), VersQColor(FJeu.CouleurClaire));
        QFont gras = font();
        gras.setBold(true);
        p.setFont(gras);
        p.setPen(Qt::black);
        p.drawText(QRect(6, 1, width() - 12, 20), Qt::AlignLeft | Qt::AlignVCenter, FTitre);
        p.setFont(font());
        int y = 22;
        for (int i = 0; i < FLignes.size() && y + 18 < bas; ++i, y += 18) {
            if (i == 1) p.fillRect(QRect(1, y, width() - 2, 18), VersQColor(FJeu.CouleurLegere));
            p.drawText(QRect(6, y, width() - 12, 18), Qt::AlignLeft | Qt::AlignVCenter, FLignes[i]);
        }
    }

private:
    QString FTitre;
    QStringList FLignes;
    TJeuxCouleurs FJeu;
    int FLargeur;
};

// The period chooser of a display: the school year's terms across the bottom of the zone
// that hosts it, as wide as that zone.
class TZonePeriodeGalerie : public TVqChoixPeriodes, public IAffichagePeriode {
public:
    explicit TZonePeriodeGalerie(QWidget* AOwner) : TVqChoixPeriodes(AOwner) {
        SetLibelle(QStringLiteral("Période"));
        SetLeftDomaine(90);
        SetNombreCalendrier(1);
        for (const auto& [debut, fin] : {std::pair{1u, 13u}, {14u, 25u}, {26u, 52u}}) {
            TypeDomaine d;
            d.AjouterIntervalle(debut, fin);
            DecouperCalendrier(1, d);
        }
        SurAccederNomPeriode = [](TVqChoixPeriodes* AChoix, int, const TypeDomaine& ADomaine) {
            const QString nom = ADomaine.PremiereSemaine() == 1    ? QStringLiteral("1er trimestre")
                                : ADomaine.PremiereSemaine() == 14 ? QStringLiteral("2e trimestre")
                                                                   : QStringLiteral("3e trimestre");
            return AChoix->TexteTientDansDomaine(nom, ADomaine) ? nom : nom.left(2);
        };
        SurAccederCouleurPeriode = [](TVqChoixPeriodes*, int, const TypeDomaine& ADomaine) {
            return ADomaine.PremiereSemaine() == 1 ? TColor(0xC8E6C8) : ADomaine.PremiereSemaine() == 14 ? TColor(0xE6D2B4) : TColor(0xB4C8E6);
        };
    }
    void Installer(QWidget* APanel) override {
        // The band across its host, which the composition lays at the host's bottom.
        APanel->resize(APanel->width(), 40);
        auto* disposition = new QVBoxLayout(APanel);
        disposition->setContentsMargins(0, 0, 0, 0);
        disposition->addWidget(this);
        APanel->show();
        show();
    }
    void Liberer() override {}
    void Rafraichir() override { update(); }
};

struct TFenetreAffichageGalerie {
    QWidget Fenetre;
    TVqControleCollectionAffichage* Groupes;
    TVqControleOngletsEtAffichages* Onglets;
    QWidget* Hote;
    ComPtr<IMoteurAffichage> Reference;
    TMoteurAffichage* Moteur;

    TFenetreAffichageGalerie() {
        Fenetre.resize(900, 560);
        Fenetre.setAutoFillBackground(true);
        QPalette palette = Fenetre.palette();
        palette.setColor(QPalette::Window, VersQColor(JeuCouleurs(JeuCouleursReference).CouleurLight));
        Fenetre.setPalette(palette);
        Groupes = new TVqControleCollectionAffichage(&Fenetre);
        Groupes->setGeometry(0, 4, 900, Groupes->height());
        Onglets = new TVqControleOngletsEtAffichages(&Fenetre);
        Onglets->setGeometry(0, Groupes->geometry().bottom() + 1, 900, Onglets->height());
        Hote = new QWidget(&Fenetre);
        Hote->setGeometry(0, Onglets->geometry().bottom() + 1, 900, 560 - Onglets->geometry().bottom() - 1);

        auto arbre = std::make_unique<TVqGroupesDeTravail>();
        struct TDescription {
            const char16_t* ID;
            const char16_t* Libelle;
            int Jeu;
            std::vector<std::pair<const char16_t*, std::vector<const char16_t*>>> Onglets;
        };
        const std::vector<TDescription> descriptions = {
            {u"EDT", u"Emploi du temps", JeuCouleursReference,
             {{u"Cours", {u"Liste des cours", u"Grille", u"Semaines"}},
              {u"Professeurs", {u"Liste", u"Emploi du temps"}},
              {u"Classes", {u"Liste", u"Emploi du temps", u"Groupes"}},
              {u"Salles", {u"Liste"}}}},
            {u"RESSOURCES", u"Ressources", 14, {{u"Matières", {u"Liste"}}, {u"Personnels", {u"Liste", u"Services"}}}},
            {u"ADMIN", u"Administration", 7, {{u"Utilisateurs", {u"Comptes", u"Groupes"}}, {u"Sauvegardes", {u"Liste"}}}},
        };
        for (const TDescription& d : descriptions) {
            auto* groupe = new TGroupeDeTravail(arbre.get(), d.ID);
            groupe->SetTextes(d.Libelle, d.Libelle, {});
            groupe->SetJeuxCouleurs(JeuCouleurs(d.Jeu));
            int n = 0;
            for (const auto& [libelleOnglet, affichages] : d.Onglets) {
                auto* onglet = new TOnglet(groupe->Onglets(), u"O" + String(1, char16_t(u'0' + n++)));
                onglet->SetTextes(libelleOnglet, libelleOnglet, {});
                int m = 0;
                for (const char16_t* libelle : affichages) {
                    auto* a = new TVqAffichage(onglet->Affichages(), u"A" + String(1, char16_t(u'0' + m++)));
                    a->SetTextes(libelle, libelle, String(u"Afficher ") + libelle);
                    const TJeuxCouleurs jeu = JeuCouleurs(d.Jeu);
                    const QString titre = QString::fromStdU16String(libelle);
                    a->ClasseListe1 = [jeu](QWidget* o) {
                        return new TZoneGalerie(o, QStringLiteral("Professeurs"),
                                                {QStringLiteral("BERTIN Anne"), QStringLiteral("CARON Paul"),
                                                 QStringLiteral("DUMAS Léa"), QStringLiteral("FAURE Marc"),
                                                 QStringLiteral("GIRARD Inès"), QStringLiteral("LEROY Hugo")},
                                                jeu);
                    };
                    a->ClasseListe2 = [jeu](QWidget* o) {
                        return new TZoneGalerie(o, QStringLiteral("Classes"),
                                                {QStringLiteral("6A"), QStringLiteral("6B"), QStringLiteral("5A"),
                                                 QStringLiteral("4C"), QStringLiteral("3B")},
                                                jeu);
                    };
                    a->ClasseBase = [jeu, titre](QWidget* o) {
                        return new TZoneGalerie(o, titre,
                                                {QStringLiteral("Lundi 8h00 — Mathématiques, 6A, salle 12"),
                                                 QStringLiteral("Lundi 9h00 — Français, 6B, salle 4"),
                                                 QStringLiteral("Mardi 10h00 — Anglais, 5A, salle 7"),
                                                 QStringLiteral("Mercredi 8h00 — Histoire, 4C, salle 2")},
                                                jeu);
                    };
                    a->AvecPeriode = true;
                    a->ZonePeriode = 3;
                    a->FabriquePeriode = [](QWidget* o) { return new TZonePeriodeGalerie(o); };
                    a->PositionSeparateurHorizontal = 280;
                }
                onglet->Affichages()->Item(0)->Activer(false, false);
            }
            groupe->Onglets()->Item(0)->Activer(false, false);
        }
        Moteur = new TMoteurAffichage(std::move(arbre), std::make_unique<TCompositionAffichageFenetre>());
        Reference = static_cast<IMoteurAffichage*>(Moteur);
        Moteur->SetControles(Onglets, Groupes);
        Groupes->OnPageActivate = [this](TVqControleCollectionAffichage*, TObjetAffichage* o) {
            Onglets->Associer(static_cast<TGroupeDeTravail*>(o)->Onglets());
        };
        Onglets->OnAffichageActivate = [this](TVqControleCollectionAffichage*, TObjetAffichage* o) {
            if (auto* a = dynamic_cast<TVqAffichage*>(o)) Moteur->Afficher(a, Hote);
        };
        Moteur->GetGroupesDeTravail()->Item(0)->Activer(false, false);
        Groupes->Associer(Moteur->GetGroupesDeTravail());
    }
};

void AttendreC84() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// No tab hot: the pointer of the offscreen screen is nowhere a user would put it.
void SansSurvol(TFenetreAffichageGalerie& AFenetre) {
    for (TVqControleCollectionAffichage* c : {AFenetre.Groupes, static_cast<TVqControleCollectionAffichage*>(AFenetre.Onglets)})
        for (TGraphicTab* t : c->GraphicTabs()) t->Quitter();
}

} // namespace c84

bool RendreGalerieC84(const QString& ADossier) {
    using namespace c84;
    QDir().mkpath(ADossier);
    TFenetreAffichageGalerie f;
    f.Moteur->ActiverAdresse(u"EDT.O2.A1", true);
    f.Fenetre.show();
    AttendreC84();
    SansSurvol(f);
    bool fait = EcrireImageGalerie(ImageFenetreGalerie(f.Fenetre), ADossier + QStringLiteral("/affichage.png"));

    // The splitters moved, another group shown.
    f.Moteur->ActiverAdresse(u"ADMIN.O0.A1", true);
    if (TVqAffichage* a = f.Moteur->GetComposition()->AffichageCourant()) {
        a->PositionSeparateurVertical = 300;
        a->PositionSeparateurHorizontal = 160;
        f.Moteur->GetComposition()->Disposer();
    }
    AttendreC84();
    SansSurvol(f);
    fait &= EcrireImageGalerie(ImageFenetreGalerie(f.Fenetre), ADossier + QStringLiteral("/affichage-admin.png"));

    // The menu of a tab, drawn beside the window's top.
    f.Moteur->ActiverAdresse(u"EDT.O0.A0", true);
    AttendreC84();
    TGraphicTab* onglet = nullptr;
    for (TGraphicTab* t : f.Onglets->GraphicTabs())
        if (t->ObjetAffichage()->ID() == u"O2") onglet = t;
    if (onglet) {
        onglet->CreerMenu();
        AttendreC84();
        if (TVqPopupMenu* menu = onglet->Menu()) {
            QImage image(f.Fenetre.size(), QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter p(&image);
            f.Fenetre.render(&p);
            const QPoint ou = onglet->mapTo(&f.Fenetre, QPoint(0, onglet->height() + 5));
            menu->render(&p, ou);
            p.end();
            fait &= EcrireImageGalerie(image, ADossier + QStringLiteral("/menu-onglet.png"));
            menu->close();
        }
    }

    // A progress window mid-run: its text, its lines, its gauge and the interrupt button.
    {
        ComPtr<TVqSkinPatience> attente(new TVqSkinPatience(QStringLiteral("Fusion de la base « Collège Jean Moulin » ..."),
                                                            OP_Interruptible | OP_Pourcentage | OP_InfoProgression));
        // Each step a second after the last, so that each one is drawn.
        attente->Horloge = [t = 0u]() mutable { return t += 1000; };
        attente->SetTexteInfoProgression(QStringLiteral("Lecture du fichier de la base"));
        attente->SetTexteInfoProgression(QStringLiteral("Fusion des professeurs : 42 sur 120"));
        attente->SetValeur(100);
        attente->SetValeur(35);
        attente->Afficher();
        AttendreC84();
        fait &=
            EcrireImageGalerie(ImageFenetreGalerie(*attente->Fiche()), ADossier + QStringLiteral("/attente.png"));
        attente->Masquer();
    }
    // The wait hook's window: the endless gauge, its row of squares halfway across.
    {
        ComPtr<TVqSkinPatience> attente(new TVqSkinPatience(QStringLiteral("Vérification de la base ..."), OP_JaugeInfinie));
        attente->Afficher();
        AttendreC84();
        TVqGaugeInfinie* jauge = attente->JaugeInfinie();
        while (jauge->Position() < jauge->width() / 2) jauge->DessinerEtape();
        fait &= EcrireImageGalerie(ImageFenetreGalerie(*attente->Fiche()),
                                   ADossier + QStringLiteral("/attente-infinie.png"));
        attente->Masquer();
    }
    // The simple wait window.
    {
        TPatienter patienter(QStringLiteral("Chargement de la base ..."));
        patienter.show();
        AttendreC84();
        fait &= EcrireImageGalerie(ImageFenetreGalerie(patienter), ADossier + QStringLiteral("/patienter.png"));
        patienter.hide();
    }
    return fait;
}
