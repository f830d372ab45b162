#include "ui/administration/FrameDroitsFonctionnels.h"

#include "ui/controls/CanevasListe.h"
#include "ui/controls/ChainesQt.h"
#include "ui/controls/DessinTexteCellule.h"
#include "ui/controls/VqCheckBoxGroupBox.h"
#include "ui/controls/VqCustomCheckBox.h"
#include "ui/controls/VqGroupBox.h"
#include "ui/controls/VqSkinListe.h"
#include "ui/controls/VqSkinPanel.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinEdits.h"

#include <QLabel>
#include <QFontMetrics>
#include <QResizeEvent>
#include <QTimer>

namespace {

constexpr int LargeurListe = 177;
constexpr int SemainesMax = 52;

} // namespace

TFrameDroitsFonctionnels::TFrameDroitsFonctionnels(QWidget* AOwner, IPiloteDroitsGroupe* APilote, bool AEcriture,
                                                   bool ADroitsProfesseur)
    : TVqSkinFrame(AOwner), FPilote(APilote), FEcriture(AEcriture), FDroitsProfesseur(ADroitsProfesseur) {
    setObjectName(QStringLiteral("FrameDroitsFonctionnels"));
    FLectureSeule = FPilote && FPilote->EstEnLectureSeule();
    FListeCategories = new TVqSkinListe(this);
    FListeCategories->setObjectName(QStringLiteral("ListeCategories"));
    FListeCategories->AjouterColonne(
        QStringLiteral("1"), LargeurListe,
        [](TTlxStringList* L, int, int, QRect& R, TListTlxDrawState) {
            TCanevasListe& c = *L->GetCanvasDessin();
            c.FillRect(R);
            c.Police.setBold(true);
            DessinerTexteFormate(c, R, QStringLiteral("Catégorie"), DT_CENTER | DT_VCENTER);
        },
        {},
        [this](TTlxStringList* L, int, int ARow, QRect& R, TListTlxDrawState AState) {
            TCanevasListe& c = *L->GetCanvasDessin();
            // A user who may not change the user base sees the rows he does not act on marked.
            if (FMarquageNonModifiables && !AState.Contains(gdSelected)) c.CouleurPinceau = Qt::lightGray;
            c.FillRect(R);
            const int indice = ARow - L->FixedRows();
            const TypeListeCategoriesAutorisations& liste = FGestion.ListeCategories();
            if (indice < 0 || indice >= int(liste.Count())) return;
            DessinerTexteFormate(
                c, R.adjusted(4, 0, -2, 0),
                QTexte(TGestionAdministrationDroits::LibelleCategorie(liste.GetValVerifiee(indice))),
                DT_LEFT | DT_VCENTER);
        },
        {});
    FListeCategories->Liste()->SetFixedCols(0);
    FListeCategories->Liste()->SetDefaultRowHeight(19);
    FListeCategories->Liste()->SetTlxOptions({});
    FListeCategories->SurSelection = [this](QObject*) {
        if (!FChargement) AfficherCategorie();
    };

    FGBDroits = new TVqSkinCheckBoxGroupBox(this);
    FGBDroits->setObjectName(QStringLiteral("GBDroits"));
    FGBDroits->OnCBClick = [this] { SurChangementDroit(FGBDroits); };
    FGBDroitsSansCheck = new TVqSkinGroupBox(this);
    FGBDroitsSansCheck->setObjectName(QStringLiteral("GBDroitsSansCheck"));
    FScrollBox = new TVqbsSkinScrollBox(FGBDroitsSansCheck);
    FScrollBox->setObjectName(QStringLiteral("ScrollBoxAutorisations"));
    FScrollBox->setFrameShape(QFrame::NoFrame);
    FScrollBox->setWidgetResizable(false);
    FPanelDroits = new TVqSkinPanel;
    FPanelDroits->setObjectName(QStringLiteral("PanelDroits"));
    FPanelDroits->setFrameShape(QFrame::NoFrame);
    FScrollBox->setWidget(FPanelDroits);
    FGBDroits->hide();
    FGBDroitsSansCheck->hide();
}

TFrameDroitsFonctionnels::~TFrameDroitsFonctionnels() = default;

void TFrameDroitsFonctionnels::SetLectureSeule(bool AValeur) {
    FLectureSeule = AValeur;
}

void TFrameDroitsFonctionnels::SetMarquageNonModifiables(bool AValeur) {
    FMarquageNonModifiables = AValeur;
    FListeCategories->Liste()->InvaliderTout();
}

int TFrameDroitsFonctionnels::LigneCategorie() const {
    return int(FListeCategories->GetLigneSelectionnee(1));
}

void TFrameDroitsFonctionnels::SelectionnerCategorie(int ALigne) {
    FChargement = true;
    FListeCategories->ViderSelection();
    if (ALigne >= 1 && ALigne <= FListeCategories->NombreLignes()) FListeCategories->AjouterLigneSelectionnee(uint32_t(ALigne));
    FChargement = false;
    AfficherCategorie();
}

void TFrameDroitsFonctionnels::Afficher() {
    if (!FPilote) return;
    FLectureSeule = FPilote->EstEnLectureSeule();
    const TypeGenreAutorisation genre = FPilote->GetAutorisations();
    FDroitsTlx.DepuisFormatMemoire(genre, FPilote->GetDroitsTlx());
    int ligne = 1;
    const int selection = LigneCategorie();
    if (FListeCategories->NombreLignes() > 0 && selection >= 2 && FGestion.GroupeEstDejaEnCours(genre, FPilote->GetNomGroupe()))
        ligne = selection;
    FGestion.Init(genre, FPilote->GetNomGroupe(), FDroitsProfesseur);
    FChargement = true;
    const int nombre = int(FGestion.ListeCategories().Count());
    FListeCategories->DefinirNombreLignes(nombre, 0, 0);
    FListeCategories->ViderSelection();
    if (nombre >= ligne) FListeCategories->AjouterLigneSelectionnee(uint32_t(ligne));
    FChargement = false;
    FListeCategories->Liste()->InvaliderTout();
    AfficherCategorie();
}

void TFrameDroitsFonctionnels::AfficherCategorie() {
    const TypeListeCategoriesAutorisations& liste = FGestion.ListeCategories();
    const int ligne = LigneCategorie();
    const auto categorie = ligne >= 1 && ligne <= int(liste.Count()) ? liste.GetValVerifiee(ligne - 1) : TypeCategoriesAutorisations(255);
    TypeDroitsFonctionnelsTlx defauts;
    const TypeGenreAutorisation genre = FPilote ? FPilote->GetAutorisations() : GA_Consult;
    if (FDroitsProfesseur) defauts.RemplirParDefautProf();
    else defauts.RemplirParDefaut(genre);
    String libelle;
    bool avecGlobal = false, valeurGlobale = false;
    DetruireControles();
    FGestion.InitialiserLesDroits(categorie, defauts, FDroitsTlx, libelle, avecGlobal, valeurGlobale);
    FGBDroits->hide();
    FGBDroitsSansCheck->hide();
    if (!FGestion.Categorie()) return;
    QWidget* parent;
    if (avecGlobal) {
        FGBDroits->SetCaption(QTexte(libelle));
        FGBDroits->SetCheckedSansClic(valeurGlobale);
        FGBDroits->SetCBEnabled(!FLectureSeule);
        parent = FGBDroits;
    } else {
        FGBDroitsSansCheck->SetCaption(QTexte(libelle));
        parent = FGBDroitsSansCheck;
    }
    FScrollBox->setParent(parent);
    FPanelDroits->setEnabled(!FLectureSeule);
    parent->show();
    FScrollBox->show();
    Disposer();
    ConstruireControles(!FLectureSeule);
}

void TFrameDroitsFonctionnels::DetruireControles() {
    for (QWidget* w : FSBDroit) delete w;
    for (QWidget* w : FPanelNbDroit) delete w;
    for (QWidget* w : FLabelPanelNbDroit) delete w;
    for (QWidget* w : FBtnDroit) delete w;
    FSBDroit.clear();
    FPanelNbDroit.clear();
    FLabelPanelNbDroit.clear();
    FBtnDroit.clear();
}

void TFrameDroitsFonctionnels::ConstruireControles(bool AEtatAutorise) {
    TCategorieDroitsFonctionnels* c = FGestion.Categorie();
    if (!c) return;
    int y = 4, r = 0;
    const int marge = 6;
    // Labels wider than the box wrap rather than run out of sight.
    const int largeur = std::max(120, FScrollBox->viewport()->width() - 24);
    for (int32_t i = 0; i < c->NombreDroitsTotal(); ++i) {
        const String code = c->GetNomDroitFromIndex(i);
        if (code.empty() || !c->GetVisibiliteDuDroit(code)) continue;
        const int gauche = marge + c->GetPlaceHorizontaleDuDroit(code);
        const bool actif = AEtatAutorise && c->GetActivationDuDroit(code);
        switch (c->GetTypeDuDroit(code)) {
        case tdf_Boolean: {
            auto* cb = new TVqSkinCheckBox(FPanelDroits);
            cb->setObjectName(QStringLiteral("SB") + QTexte(code));
            cb->SetCaption(QTexte(c->GetLibelleDuDroit(code)));
            cb->SetAutoSize(true);
            cb->move(gauche, y);
            cb->SetCheckedSansClic(ValeurDroitEnBooleen(c->GetValeurDuDroit(code)));
            cb->setEnabled(actif && !c->EstToujoursGrise(code, FDroitsTlx));
            cb->OnClick = [this, cb] { SurChangementDroit(cb); };
            cb->adjustSize();
            if (cb->x() + cb->width() > largeur) {
                cb->SetAutoSize(false);
                cb->SetWordWrap(true);
                const int w = largeur - cb->x();
                const int lignes = (cb->width() + w - 1) / std::max(w, 1);
                cb->resize(w, cb->height() * std::max(lignes, 1));
            }
            cb->show();
            y += cb->height() + 5;
            r = std::max(r, cb->x() + cb->width() + 5);
            FSBDroit.push_back(cb);
            break;
        }
        case tdf_IntegerPUD: {
            auto* se = new TVqbsSkinNumericEdit(FPanelDroits);
            se->setObjectName(QStringLiteral("SE") + QTexte(code));
            se->SetMinValue(0);
            se->SetMaxValue(SemainesMax);
            se->setMaxLength(2);
            se->setGeometry(gauche, y, 30, 20);
            se->SetValue(double(ValeurDroitEnEntier(c->GetValeurDuDroit(code))));
            se->setEnabled(actif);
            QObject::connect(se, &QLineEdit::editingFinished, this, [this, se] { SurChangementDroit(se); });
            se->show();
            auto* sl = new QLabel(QTexte(c->GetLibelleDuDroit(code)), FPanelDroits);
            sl->setObjectName(QStringLiteral("SL") + QTexte(code));
            sl->adjustSize();
            if (se->x() + se->width() + 2 + sl->width() > largeur) {
                sl->setWordWrap(true);
                sl->setFixedWidth(std::max(60, largeur - se->x() - se->width() - 2));
                sl->adjustSize();
            }
            sl->move(se->x() + se->width() + 2, y + std::min(0, (se->height() - sl->height()) / 2) + 2);
            sl->setEnabled(actif);
            sl->show();
            y += std::max(se->height(), sl->height()) + 5;
            r = std::max(r, sl->x() + sl->width() + 5);
            FPanelNbDroit.push_back(se);
            FLabelPanelNbDroit.push_back(sl);
            break;
        }
        case tdf_Bouton: {
            auto* bt = new TVqbsSkinButton(FPanelDroits);
            bt->setObjectName(QStringLiteral("BT") + QTexte(code));
            bt->SetCaption(QTexte(c->GetLibelleDuDroit(code)));
            bt->adjustSize();
            QWidget* associe = nullptr;
            const String nomAssocie = c->GetNomDroitAssocie(code);
            if (!nomAssocie.empty())
                for (const char* prefixe : {"SB", "SE", "BT"})
                    if (!associe)
                        associe = FPanelDroits->findChild<QWidget*>(QString::fromLatin1(prefixe) +
                                                                    QTexte(nomAssocie));
            if (associe) {
                bt->move(associe->x() + associe->width() + 5, associe->y() + (associe->height() - bt->height()) / 2);
            } else {
                bt->move(gauche, y);
                y += bt->height() + 5;
            }
            bt->setEnabled(actif && !c->EstToujoursGrise(code, FDroitsTlx));
            QObject::connect(bt, &QPushButton::clicked, this, [this, bt] { SurChangementDroit(bt); });
            bt->show();
            r = std::max(r, bt->x() + bt->width() + 5);
            FBtnDroit.push_back(bt);
            break;
        }
        default: break; // the global switch is the group box's
        }
    }
    FPanelDroits->resize(std::max(r, 50), std::max(y, 30));
}

void TFrameDroitsFonctionnels::ActualiserControles(bool AEtatAutorise) {
    TCategorieDroitsFonctionnels* c = FGestion.Categorie();
    if (!c) return;
    c->ActualiserDroitDeLaCategorie(FDroitsTlx);
    for (TVqSkinCheckBox* cb : FSBDroit) {
        const String code = STexte(cb->objectName().mid(2));
        cb->setEnabled(AEtatAutorise && c->GetActivationDuDroit(code) && !c->EstToujoursGrise(code, FDroitsTlx));
        cb->SetCheckedSansClic(ValeurDroitEnBooleen(c->GetValeurDuDroit(code)));
    }
    for (size_t i = 0; i < FPanelNbDroit.size(); ++i) {
        const String code = STexte(FPanelNbDroit[i]->objectName().mid(2));
        FPanelNbDroit[i]->setEnabled(AEtatAutorise && c->GetActivationDuDroit(code));
        FPanelNbDroit[i]->SetValue(double(ValeurDroitEnEntier(c->GetValeurDuDroit(code))));
        FLabelPanelNbDroit[i]->setEnabled(FPanelNbDroit[i]->isEnabled());
    }
    for (TVqbsSkinButton* bt : FBtnDroit) {
        const String code = STexte(bt->objectName().mid(2));
        bt->setEnabled(AEtatAutorise && c->GetActivationDuDroit(code) && !c->EstToujoursGrise(code, FDroitsTlx) &&
                       ValeurDroitEnBooleen(c->GetValeurDuDroit(code)));
    }
    bool valeurGlobale = false;
    if (FGBDroits->isVisible() && c->AvecGestionGlobale(valeurGlobale)) FGBDroits->SetCheckedSansClic(valeurGlobale);
}

void TFrameDroitsFonctionnels::SurChangementDroit(QWidget* ASender) {
    if (!FPilote || !ASender) return;
    String code;
    TypeValeurDroit valeur = false;
    if (ASender == FGBDroits) {
        valeur = FGBDroits->CBChecked();
    } else if (auto* cb = dynamic_cast<TVqSkinCheckBox*>(ASender)) {
        code = STexte(cb->objectName().mid(2));
        valeur = cb->Checked();
    } else if (auto* se = dynamic_cast<TVqbsSkinNumericEdit*>(ASender)) {
        code = STexte(se->objectName().mid(2));
        bool ok = false;
        const int n = se->text().toInt(&ok);
        valeur = int64_t(ok ? std::clamp(n, 0, SemainesMax) : int(se->Value()));
    } else {
        return; // a button's action: none for any right
    }
    bool accepte;
    if (FLectureSeule) {
        accepte = false;
    } else if (FEcriture) {
        accepte = FGestion.SurChangementDroit(*FPilote, code, valeur, FDroitsTlx);
    } else {
        accepte = FGestion.MettreAJourDroitsFonctionnels(code, valeur, FDroitsTlx);
    }
    // A single right that switched its category on or off as it was stored: the title's check
    // no longer says what is stored, so the whole frame is shown again.
    bool valeurGlobale = false;
    if (accepte && FEcriture && !code.empty() && FGBDroits->isVisible() && FGestion.Categorie() &&
        FGestion.Categorie()->AvecGestionGlobale(valeurGlobale) && valeurGlobale != FGBDroits->CBChecked())
        accepte = false;
    // Refused: everything back to the stored rights, once the control's handler has returned
    // (the reload rebuilds the controls, the sender among them).
    if (!accepte) {
        QTimer::singleShot(0, this, [this] { Afficher(); });
        return;
    }
    ActualiserControles(!FLectureSeule);
}

void TFrameDroitsFonctionnels::Disposer() {
    const int h = height();
    FListeCategories->setGeometry(0, 0, LargeurListe + 20, h);
    const QRect boite(FListeCategories->width() + 6, 0, std::max(0, width() - FListeCategories->width() - 12), h);
    FGBDroits->setGeometry(boite);
    FGBDroitsSansCheck->setGeometry(boite);
    QWidget* parent = FScrollBox->parentWidget();
    const int haut = parent == FGBDroits ? FGBDroits->HauteurTitre() + 4 : FGBDroitsSansCheck->HauteurTitre() + 4;
    FScrollBox->setGeometry(6, haut, std::max(0, boite.width() - 12), std::max(0, h - haut - 6));
}

void TFrameDroitsFonctionnels::resizeEvent(QResizeEvent* AEvent) {
    TVqSkinFrame::resizeEvent(AEvent);
    Disposer();
}

bool TronquerTexte(const QLabel* ALabel, int ALargeurMax, String& ATexte, int& ALargeur) {
    static const QString Points = QStringLiteral("...");
    const QFontMetrics mesure(ALabel->font());
    QString texte = QTexte(ATexte);
    ALargeur = mesure.horizontalAdvance(texte);
    if (ALargeur <= ALargeurMax) return false;
    while (!texte.isEmpty() && mesure.horizontalAdvance(texte) > ALargeurMax) texte.chop(1);
    texte = texte.left(std::max<qsizetype>(0, texte.size() - Points.size())) + Points;
    ALargeur = mesure.horizontalAdvance(texte);
    ATexte = STexte(texte);
    return true;
}
