#include "ui/formes/FicheParametrageVeltrane.h"

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/options/OptionsWrapper.h"
#include "foundation/options/OptionsWrapperTest.h"
#include "foundation/properties/EncodageSetOf.h"
#include "ui/controls/ChainesQt.h"
#include "ui/controls/FabriqueControles.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinEdits.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QResizeEvent>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

TLX_CLASS_IMPL(TVqFicheParametrageVeltrane)

namespace parametrage_veltrane {

QWidget* g_saisie = nullptr;

// The columns' widths as the administrator left them, for the rest of the run.
std::map<int, int>& LargeursColonnes() {
    static std::map<int, int> largeurs;
    return largeurs;
}

struct TColonne {
    const char* Identifiant;
    const char* Titre;
    int Largeur;
};
constexpr TColonne cColonnes[] = {{"colProp", "Identifiant", 150},
                                  {"colDesc", "Description", 250},
                                  {"colType", "Type", 70},
                                  {"colVal", "Valeur", 120}};

// The hint of a cell: its whole text on one line, in bold as its row is. Always rich text, the
// option's text escaped, so that a value holding a '<' is shown as typed.
QString BulleCellule(const QString& ATexte, bool AGras) {
    const QString texte = ATexte.toHtmlEscaped();
    return QStringLiteral("<p style='white-space:pre'>") +
           (AGras ? QStringLiteral("<b>") + texte + QStringLiteral("</b>") : texte) + QStringLiteral("</p>");
}

TVqbsSkinButton* Bouton(QWidget* AParent, const char* ANom, const QString& ACaption, int ALargeur) {
    TVqbsSkinButton* b = fabrique::Bouton(ACaption, ANom, AParent);
    b->setFixedSize(ALargeur, 24);
    return b;
}

// The window of one value: a list of names, check boxes of a set's names, or a text.
class TFicheSaisieOption : public TVqSkinFormArrondie {
public:
    TFicheSaisieOption(const QString& ACaption, QWidget* AReference) : TVqSkinFormArrondie(nullptr) {
        setObjectName(QStringLiteral("FicheSaisieOption"));
        SetCaption(ACaption);
        auto* colonne = new QVBoxLayout(Client());
        colonne->setContentsMargins(10, 10, 10, 8);
        Corps = new QVBoxLayout;
        Corps->setSpacing(5);
        colonne->addLayout(Corps);
        auto* boutons = new QHBoxLayout;
        boutons->addStretch();
        BtnAnnuler = Bouton(Client(), "BtnAnnuler", QStringLiteral("Annuler"), 80);
        BtnAnnuler->SetCancel(true);
        BtnOk = Bouton(Client(), "BtnOk", QStringLiteral("Ok"), 80);
        BtnOk->SetDefault(true);
        boutons->addWidget(BtnOk);
        boutons->addWidget(BtnAnnuler);
        colonne->addLayout(boutons);
        QObject::connect(BtnOk, &QAbstractButton::clicked, this, [this] { Fermer(1); });
        QObject::connect(BtnAnnuler, &QAbstractButton::clicked, this, [this] { Fermer(2); });
        Reference = AReference;
    }
    void Fermer(int AResultat) {
        Resultat = AResultat;
        hide();
    }
    int Executer() {
        Client()->layout()->activate();
        SetClientWidth(std::max(320, Client()->layout()->sizeHint().width()));
        SetClientHeight(Client()->layout()->sizeHint().height());
        // Centred on the window it edits for.
        const QRect ref = Reference ? Reference->frameGeometry()
                                    : (QGuiApplication::primaryScreen()
                                           ? QGuiApplication::primaryScreen()->availableGeometry()
                                           : QRect());
        move(ref.left() + (ref.width() - width()) / 2, ref.top() + (ref.height() - height()) / 2);
        setWindowModality(Qt::ApplicationModal);
        show();
        if (QWidget* premier = Champ   ? static_cast<QWidget*>(Champ)
                               : Combo ? static_cast<QWidget*>(Combo)
                                       : nullptr)
            premier->setFocus();
        g_saisie = this;
        QEventLoop boucle;
        while (Resultat == 0 && isVisible()) boucle.processEvents(QEventLoop::WaitForMoreEvents);
        g_saisie = nullptr;
        hide();
        return Resultat == 0 ? 2 : Resultat;
    }
    QVBoxLayout* Corps = nullptr;
    TVqbsSkinComboBox* Combo = nullptr;
    QLineEdit* Champ = nullptr;
    std::vector<QCheckBox*> Cases;
    TVqbsSkinButton* BtnOk = nullptr;
    TVqbsSkinButton* BtnAnnuler = nullptr;
    QWidget* Reference = nullptr;
    int Resultat = 0;
};

} // namespace parametrage_veltrane

// The value editor the dialog gives the sets it shows.
class TSaisieOptionFiche : public TObjetInterfacable, public virtual IOptionSaisiesDiverses {
    TLX_CLASS(TSaisieOptionFiche, TObjetInterfacable)
    TLX_INTERFACES(IOptionSaisiesDiverses)
public:
    TSaisieOptionFiche() : TObjetInterfacable(true) {}
    bool SaisirValeur(TProprietes::TypeValeurProp& AValeur, const String& ACaption,
                      const TypeListeString& AListeEnum, void* AFicheReference) override {
        namespace p = parametrage_veltrane;
        using P = TProprietes;
        const P::TypeTypeProp genre = AValeur.TypeProp();
        if (genre == P::tvBoolean || genre == P::tvProprietes || genre == P::tvBlob) return false;
        const bool noms = AListeEnum.Count() > 0;
        p::TFicheSaisieOption fiche(QTexte(ACaption), static_cast<QWidget*>(AFicheReference));
        if ((genre == P::tvInteger || genre == P::tvCardinal) && noms) {
            fiche.Combo = new TVqbsSkinComboBox(fiche.Client());
            fiche.Combo->setObjectName(QStringLiteral("ComboSaisie"));
            for (int32_t i = 0; i < AListeEnum.Count(); ++i)
                fiche.Combo->addItem(QTexte(AListeEnum.GetVal(i)));
            const int64_t n =
                genre == P::tvInteger ? int64_t(AValeur.AsInteger()) : int64_t(AValeur.AsCardinal());
            fiche.Combo->setCurrentIndex(n >= 0 && n < AListeEnum.Count() ? int(n) : -1);
            fiche.Corps->addWidget(fiche.Combo);
        } else if (genre == P::tvSet && noms) {
            for (int32_t i = 0; i < AListeEnum.Count(); ++i) {
                auto* c = new QCheckBox(QTexte(AListeEnum.GetVal(i)), fiche.Client());
                c->setObjectName(QStringLiteral("CaseSaisie%1").arg(i));
                c->setChecked(AValeur.AsSet().Contains(uint8_t(i)));
                fiche.Cases.push_back(c);
                fiche.Corps->addWidget(c);
            }
        } else {
            fiche.Champ = new QLineEdit(fiche.Client());
            fiche.Champ->setObjectName(QStringLiteral("EditSaisie"));
            QString texte;
            switch (genre) {
            case P::tvInteger:
                texte = QString::number(AValeur.AsInteger());
                break;
            case P::tvCardinal:
                texte = QString::number(AValeur.AsCardinal());
                break;
            case P::tvInt64:
                texte = QString::number(qlonglong(AValeur.AsInt64()));
                break;
            case P::tvExtended:
                texte = QString::number(double(AValeur.AsExtended()), 'g', 14);
                break;
            case P::tvTDateTime:
                texte = QTexte(DateToStr(AValeur.AsDateTime()));
                break;
            case P::tvSet: {
                // Without names, the set's text form: [1..3,8].
                String forme;
                if (TEncodageSetOf::EncoderSetOfEnCHaine(forme, AValeur.AsSet())) texte = QTexte(forme);
                break;
            }
            default:
                texte = QTexte(AValeur.AsString());
                break;
            }
            fiche.Champ->setText(texte);
            fiche.Corps->addWidget(fiche.Champ);
            QObject::connect(fiche.Champ, &QLineEdit::returnPressed, fiche.BtnOk, &QAbstractButton::click);
        }
        if (fiche.Executer() != 1) return false;
        if (fiche.Combo) {
            const int i = fiche.Combo->currentIndex();
            if (i < 0) return false;
            AValeur = genre == P::tvInteger ? P::TypeValeurProp(int32_t(i)) : P::TypeValeurProp(uint32_t(i));
            return true;
        }
        if (!fiche.Cases.empty()) {
            P::TypeByteSet membres;
            for (size_t i = 0; i < fiche.Cases.size(); ++i)
                if (fiche.Cases[i]->isChecked()) membres.Include(uint8_t(i));
            AValeur = P::TypeValeurProp(membres);
            return true;
        }
        const QString texte = fiche.Champ->text().trimmed();
        bool ok = false;
        switch (genre) {
        case P::tvInteger: {
            const int v = texte.toInt(&ok);
            if (ok) AValeur = P::TypeValeurProp(int32_t(v));
            break;
        }
        case P::tvCardinal: {
            const uint v = texte.toUInt(&ok);
            if (ok) AValeur = P::TypeValeurProp(uint32_t(v));
            break;
        }
        case P::tvInt64: {
            const qlonglong v = texte.toLongLong(&ok);
            if (ok) AValeur = P::TypeValeurProp(int64_t(v));
            break;
        }
        case P::tvExtended: {
            const double v = QLocale().toDouble(texte, &ok);
            const double w = ok ? v : texte.toDouble(&ok);
            if (ok) AValeur = P::TypeValeurProp((long double)w);
            break;
        }
        case P::tvSet: {
            P::TypeByteSet membres;
            ok = TEncodageSetOf::DecoderChaineEnSetOf(STexte(texte), membres);
            if (ok) AValeur = P::TypeValeurProp(membres);
            break;
        }
        case P::tvTDateTime: {
            TDateTime d;
            ok = TryStrToDate(STexte(texte), d);
            if (ok) AValeur = P::TypeValeurProp(d);
            break;
        }
        default:
            AValeur = P::TypeValeurProp(STexte(fiche.Champ->text()));
            ok = true;
            break;
        }
        return ok;
    }
};

QWidget* SaisieOptionOuverte() {
    return parametrage_veltrane::g_saisie;
}

TLX_CLASS_IMPL(TSaisieOptionFiche)

TVqFicheParametrageVeltrane::TVqFicheParametrageVeltrane(QWidget* AOwner) : TVqSkinFormArrondie(AOwner) {
    namespace p = parametrage_veltrane;
    setObjectName(QStringLiteral("VqFicheParametrageVeltrane"));
    SetCaption(QStringLiteral("Configuration"));
    SetResizeable(true);
    auto* colonne = new QVBoxLayout(Client());
    colonne->setContentsMargins(8, 6, 8, 8);
    FPanelChoix = new QWidget(Client());
    FPanelChoix->setObjectName(QStringLiteral("PanelChoix"));
    auto* choix = new QHBoxLayout(FPanelChoix);
    choix->setContentsMargins(0, 0, 0, 0);
    FComboOptions = new TVqbsSkinComboBox(FPanelChoix);
    FComboOptions->setObjectName(QStringLiteral("ComboOptions"));
    FComboOptions->setMinimumWidth(260);
    choix->addWidget(FComboOptions);
    choix->addStretch();
    colonne->addWidget(FPanelChoix);

    FListe = new QTableWidget(0, 4, Client());
    FListe->setObjectName(QStringLiteral("ListeParam"));
    QStringList titres;
    for (const p::TColonne& c : p::cColonnes) titres << QString::fromUtf8(c.Titre);
    FListe->setHorizontalHeaderLabels(titres);
    FListe->verticalHeader()->hide();
    FListe->verticalHeader()->setDefaultSectionSize(20);
    FListe->horizontalHeader()->setSectionsMovable(true);
    FListe->setSelectionBehavior(QAbstractItemView::SelectRows);
    FListe->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int i = 0; i < 4; ++i) {
        const auto largeur = p::LargeursColonnes().find(i);
        FLargeurs[size_t(i)] =
            largeur != p::LargeursColonnes().end() ? largeur->second : p::cColonnes[i].Largeur;
        FListe->setColumnWidth(i, FLargeurs[size_t(i)]);
    }
    // A column the administrator widens keeps that width as its own.
    connect(FListe->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int AColonne, int, int ALargeur) {
                if (!FElargissement && AColonne >= 0 && AColonne < 4) FLargeurs[size_t(AColonne)] = ALargeur;
            });
    FListe->installEventFilter(this);
    // The scroll bar that comes or goes changes the width the columns share.
    FListe->viewport()->installEventFilter(this);
    FListe->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FListe, &QTableWidget::cellDoubleClicked, this,
            [this](int ALigne, int) { EditerOption(ALigne); });
    connect(FListe, &QWidget::customContextMenuRequested, this, [this](const QPoint& APoint) {
        QMenu menu(this);
        QAction* defaut = menu.addAction(QStringLiteral("Valeur par défaut"));
        if (menu.exec(FListe->viewport()->mapToGlobal(APoint)) != defaut) return;
        std::vector<int> lignes;
        for (const QModelIndex& i : FListe->selectionModel()->selectedRows()) lignes.push_back(i.row());
        ValeurParDefaut(lignes);
    });
    colonne->addWidget(FListe, 1);

    auto* defauts = new QHBoxLayout;
    FBtnReinitialiser =
        p::Bouton(Client(), "BtnReinitialiser", QStringLiteral("Réinitialiser les valeurs par defaut"), 230);
    FBtnSauvegarder = p::Bouton(Client(), "BtnSauvegarder", QStringLiteral("Sauvegarder"), 110);
    FBtnSauvegarder->setToolTip(QStringLiteral("Sauvegarder les options"));
    FBtnSupprimer = p::Bouton(Client(), "BtnSupprimer", QStringLiteral("Supprimer sauvegarde"), 150);
    FBtnSupprimer->setToolTip(QStringLiteral("Sauvegarder les options"));
    defauts->addWidget(FBtnReinitialiser);
    defauts->addWidget(FBtnSauvegarder);
    defauts->addWidget(FBtnSupprimer);
    defauts->addStretch();
    colonne->addLayout(defauts);
    auto* boutons = new QHBoxLayout;
    FBtnExemple = p::Bouton(Client(), "BtnExemple", QStringLiteral("Exemple"), 90);
    boutons->addWidget(FBtnExemple);
    boutons->addStretch();
    FBtnOk = p::Bouton(Client(), "BtnOk", QStringLiteral("Ok"), 90);
    FBtnAnnuler = p::Bouton(Client(), "BtnAnnuler", QStringLiteral("Annuler"), 90);
    FBtnAnnuler->SetCancel(true);
    boutons->addWidget(FBtnOk);
    boutons->addWidget(FBtnAnnuler);
    colonne->addLayout(boutons);

    connect(FComboOptions, &QComboBox::currentIndexChanged, this,
            [this](int AIndex) { SelectionnerJeu(AIndex); });
    connect(FBtnReinitialiser, &QAbstractButton::clicked, this, [this] { ReinitialiserValeursParDefaut(); });
    connect(FBtnSauvegarder, &QAbstractButton::clicked, this, [this] {
        if (TOptionsWrapper* jeu = JeuCourant()) jeu->ToFile();
    });
    connect(FBtnSupprimer, &QAbstractButton::clicked, this, [this] {
        if (TOptionsWrapper* jeu = JeuCourant()) jeu->DeleteFile();
    });
    connect(FBtnOk, &QAbstractButton::clicked, this, [this] {
        FResultat = 1;
        close();
    });
    connect(FBtnAnnuler, &QAbstractButton::clicked, this, [this] {
        FResultat = 2;
        close();
    });
    connect(FBtnExemple, &QAbstractButton::clicked, this, [this] { Exemple(); });
    SetClientWidth(640);
    SetClientHeight(420);
}

TVqFicheParametrageVeltrane::~TVqFicheParametrageVeltrane() {
    // The sets keep no editor of a form that is gone.
    for (TOptionsWrapper* jeu : FJeux) jeu->SetOptionSaisiesDiverses(nullptr);
}

void TVqFicheParametrageVeltrane::Attacher(TOptionsWrapper* AJeu) {
    AJeu->SetOptionSaisiesDiverses(ComPtr<IOptionSaisiesDiverses>(new TSaisieOptionFiche()));
    FJeux.push_back(AJeu);
}

TVqFicheParametrageVeltrane*
TVqFicheParametrageVeltrane::OuvrirParametrage(std::vector<std::unique_ptr<TOptionsWrapper>> AJeux,
                                               const QString& ACaption, bool AExemple, QWidget* AOwner) {
    auto* fiche = new TVqFicheParametrageVeltrane(AOwner);
    fiche->SetCaption(ACaption);
    fiche->FBtnExemple->setVisible(AExemple);
    fiche->FJeuxPossedes = std::move(AJeux);
    for (const std::unique_ptr<TOptionsWrapper>& jeu : fiche->FJeuxPossedes) fiche->Attacher(jeu.get());
    fiche->FBtnAnnuler->hide();
    fiche->FBtnOk->SetCaption(QStringLiteral("Fermer"));
    fiche->FImmediat = true;
    fiche->setAttribute(Qt::WA_DeleteOnClose);
    if (const QScreen* ecran = AOwner ? AOwner->screen() : QGuiApplication::primaryScreen())
        fiche->move(ecran->availableGeometry().center() - fiche->rect().center());
    fiche->show();
    return fiche;
}

int TVqFicheParametrageVeltrane::OuvrirParametrageModal(TOptionsWrapper& AJeu, const QString& ACaption,
                                                        bool AExemple, QWidget* AOwner) {
    TVqFicheParametrageVeltrane fiche(AOwner);
    fiche.SetCaption(ACaption);
    fiche.FBtnExemple->setVisible(AExemple);
    fiche.Attacher(&AJeu);
    AJeu.FromFile();
    return fiche.ExecuterModal();
}

int TVqFicheParametrageVeltrane::ExecuterModal() {
    FResultat = 0;
    setWindowModality(Qt::ApplicationModal);
    show();
    QEventLoop boucle;
    while (FResultat == 0 && isVisible()) boucle.processEvents(QEventLoop::WaitForMoreEvents);
    hide();
    return FResultat == 1 ? 1 : 2;
}

void TVqFicheParametrageVeltrane::showEvent(QShowEvent* AEvent) {
    TVqSkinFormArrondie::showEvent(AEvent);
    namespace p = parametrage_veltrane;
    FPanelChoix->setVisible(FJeux.size() > 1);
    const int avant = FComboOptions->currentIndex();
    {
        const QSignalBlocker bloque(FComboOptions);
        FComboOptions->clear();
        for (TOptionsWrapper* jeu : FJeux) FComboOptions->addItem(QTexte(jeu->NomOptions()));
        FComboOptions->setCurrentIndex(avant >= 0 && avant < int(FJeux.size()) ? avant
                                                                               : (FJeux.empty() ? -1 : 0));
    }
    SelectionnerJeu(FComboOptions->currentIndex());
}

void TVqFicheParametrageVeltrane::closeEvent(QCloseEvent* AEvent) {
    for (int i = 0; i < FListe->columnCount(); ++i)
        parametrage_veltrane::LargeursColonnes()[i] = FLargeurs[size_t(i)];
    if (FResultat == 0) FResultat = 2;
    TVqSkinFormArrondie::closeEvent(AEvent);
}

TOptionsWrapper* TVqFicheParametrageVeltrane::JeuCourant() const {
    const int i = FComboOptions->currentIndex();
    return i >= 0 && i < int(FJeux.size()) ? FJeux[size_t(i)] : nullptr;
}

void TVqFicheParametrageVeltrane::SelectionnerJeu(int AIndex) {
    if (AIndex != FComboOptions->currentIndex()) {
        FComboOptions->setCurrentIndex(AIndex);
        return;
    }
    if (TOptionsWrapper* jeu = JeuCourant()) jeu->Initialiser();
    Rafraichir();
}

void TVqFicheParametrageVeltrane::Rafraichir() {
    TOptionsWrapper* jeu = JeuCourant();
    FListe->setRowCount(jeu ? jeu->GetNbOptions() : 0);
    for (int i = 0; i < FListe->rowCount(); ++i) RemplirLigne(i);
    ElargirColonnes();
}

void TVqFicheParametrageVeltrane::ElargirColonnes() {
    // The spare width shared by the columns' weights (3 for the identifier, 2 for the others).
    static constexpr int cPoids[] = {3, 2, 2, 2};
    int total = 0;
    for (int l : FLargeurs) total += l;
    const int libre = std::max(0, FListe->viewport()->width() - total);
    FElargissement = true;
    int reste = libre;
    for (int i = 0; i < 4; ++i) {
        const int part = i == 3 ? reste : libre * cPoids[i] / 9;
        reste -= part;
        FListe->setColumnWidth(i, FLargeurs[size_t(i)] + part);
    }
    FElargissement = false;
}

int TVqFicheParametrageVeltrane::ChercherOption(const QString& ATexte) const {
    for (int i = 0; i < FListe->rowCount(); ++i)
        if (QString::compare(FListe->item(i, 0)->text(), ATexte, Qt::CaseInsensitive) >= 0) return i;
    return FListe->rowCount();
}

void TVqFicheParametrageVeltrane::resizeEvent(QResizeEvent* AEvent) {
    TVqSkinFormArrondie::resizeEvent(AEvent);
    ElargirColonnes();
}

bool TVqFicheParametrageVeltrane::eventFilter(QObject* AObjet, QEvent* AEvent) {
    if (AObjet == FListe->viewport() && AEvent->type() == QEvent::Resize) ElargirColonnes();
    if (AObjet == FListe && AEvent->type() == QEvent::KeyPress) {
        auto* touche = static_cast<QKeyEvent*>(AEvent);
        const QString texte = touche->text();
        if (!texte.isEmpty() && texte.at(0).isPrint() &&
            !(touche->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            // The letters typed in a row make one text; a pause starts another.
            const auto maintenant = std::chrono::steady_clock::now();
            if (maintenant - FFrappe > std::chrono::seconds(1)) FRecherche.clear();
            FFrappe = maintenant;
            FRecherche += texte;
            const int ligne = ChercherOption(FRecherche);
            if (ligne < FListe->rowCount())
                FListe->selectRow(ligne);
            else
                FListe->clearSelection();
            if (ligne < FListe->rowCount()) FListe->scrollTo(FListe->model()->index(ligne, 0));
            return true;
        }
    }
    return TVqSkinFormArrondie::eventFilter(AObjet, AEvent);
}

void TVqFicheParametrageVeltrane::RemplirLigne(int ANumero) {
    namespace p = parametrage_veltrane;
    TOptionsWrapper* jeu = JeuCourant();
    if (!jeu) return;
    const QString textes[] = {QTexte(jeu->GetStrIdentifiant(ANumero)),
                              QTexte(jeu->GetStrDescription(ANumero)), QTexte(jeu->GetStrType(ANumero)),
                              QTexte(jeu->GetStrValeur(ANumero))};
    bool defaut = true;
    try {
        defaut = jeu->GetEstValeurParDefaut(ANumero);
    } catch (const Exception&) {
        defaut = true;
    }
    for (int c = 0; c < 4; ++c) {
        auto* cellule = new QTableWidgetItem(textes[c]);
        if (!textes[c].isEmpty()) cellule->setToolTip(p::BulleCellule(textes[c], !defaut));
        QFont police = FListe->font();
        police.setBold(!defaut);
        cellule->setFont(police);
        FListe->setItem(ANumero, c, cellule);
    }
}

void TVqFicheParametrageVeltrane::EditerOption(int ANumero) {
    TOptionsWrapper* jeu = JeuCourant();
    if (!jeu || ANumero < 0 || ANumero >= jeu->GetNbOptions()) return;
    jeu->EditerOptionNumero(ANumero, this);
    if (FImmediat) jeu->Valider();
    RemplirLigne(ANumero);
}

void TVqFicheParametrageVeltrane::ValeurParDefaut(const std::vector<int>& ANumeros) {
    TOptionsWrapper* jeu = JeuCourant();
    if (!jeu) return;
    for (int n : ANumeros) {
        try {
            jeu->AffecterValeurParDefautAOptionNumero(n);
        } catch (const Exception&) {
            // An option without default keeps its value.
        }
    }
    if (FImmediat) jeu->Valider();
    Rafraichir();
}

void TVqFicheParametrageVeltrane::ReinitialiserValeursParDefaut() {
    TOptionsWrapper* jeu = JeuCourant();
    if (!jeu) return;
    std::vector<int> tous(size_t(jeu->GetNbOptions()));
    for (size_t i = 0; i < tous.size(); ++i) tous[i] = int(i);
    ValeurParDefaut(tous);
}

void TVqFicheParametrageVeltrane::Exemple() {
    TOptionsWrapperTest essai;
    essai.SetNomOptions(u"Test");
    essai.Initialiser();
    if (OuvrirParametrageModal(essai, QStringLiteral("Jeux de tests"), false, this) == 1) essai.Valider();
}
