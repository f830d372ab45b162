#include "ui/administration/FrameBaseUtilisateur.h"

#include "foundation/rtl/Format.h"
#include "ui/administration/FrameDroitsFonctionnels.h"
#include "ui/controls/CanevasListe.h"
#include "ui/controls/ChainesQt.h"
#include "ui/controls/ChampsSaisie.h"
#include "ui/controls/DessinTexteCellule.h"
#include "ui/controls/VqCustomCheckBox.h"
#include "ui/controls/VqGroupBox.h"
#include "ui/controls/VqSkinListe.h"
#include "ui/controls/VqSkinPanel.h"
#include "users/BaseXiUtilisateurs.h"
#include "users/TablesUtilisateurs.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>

namespace {

using T = TypeEnumTableDeBaseUtilisateur;

// Sets the flag for its scope.
class TGardeSelection {
public:
    explicit TGardeSelection(bool& AFlag) : FFlag(AFlag), FAvant(AFlag) { FFlag = true; }
    ~TGardeSelection() { FFlag = FAvant; }

private:
    bool& FFlag;
    bool FAvant;
};

const String SGroupeAdministration = u"Il est impossible de modifier ou de supprimer le groupe Administration.";
constexpr int HauteurTitre = 22;
constexpr int HauteurLigneGroupes = 19;
// At the page's smallest: the groups' rows in view under the list's titles, and the display
// beside the list (a group's rights or users).
constexpr int LignesMinimalesGroupes = 6;
constexpr int LargeurMinimaleDroite = 400;

} // namespace

TFrameBaseUtilisateur::TFrameBaseUtilisateur(QWidget* AOwner, const TContexteAdministrationUtilisateurs& AContexte)
    : TVqSkinFrame(AOwner), FContexte(AContexte) {
    if (!FContexte.Administration) throw Exception(u"Pas d'interface d'administration");
    String nomProfil;
    FContexte.Administration->GetNomProfilServeurParDefaut(nomProfil);
    uint32_t profil = 0;
    if (FContexte.Base) {
        std::vector<uint32_t> profils;
        FContexte.Base->Profils()->TousLesNumeros(profils);
        for (uint32_t p : profils) {
            TypeProfilServeur lu;
            if (FContexte.Base->Profils()->LireProfilServeur(p, lu) && AnsiCompareText(lu.Nom, nomProfil) == 0) profil = p;
        }
    }
    if (profil == 0) throw Exception(u"Pas de profil serveur par défaut");
    FLectureSeule = !FContexte.Administration->PeutModifierBaseUtilisateur();
    FModele = std::make_unique<TInfosAffichageBaseUtilisateur>(FContexte.Base, FContexte.Administration, profil, 2,
                                                               ListeDeployee ? 2 : 1);
    FModele->InitialiserLigne(T::tbuGroupeUtilisateurs, FGroupe);
    FModele->InitialiserLigne(T::tbuUtilisateur, FUtilisateur);
    Construire();
}

TFrameBaseUtilisateur::~TFrameBaseUtilisateur() {
    // The users frame reads the model while it goes.
    delete FFrameUtilisateurs;
    FFrameUtilisateurs = nullptr;
}

bool TFrameBaseUtilisateur::EstSPR() const {
    return FContexte.Administration->EstSPR();
}

TypeArticleBaseUtilisateur TFrameBaseUtilisateur::Article(const TypeLigneBaseUtilisateur& ARow) const {
    TypeArticleBaseUtilisateur a;
    a.NumeroArticle = ARow.NumeroArticle();
    a.TableBaseUtilisateur = TypeTableBaseUtilisateur(uint8_t(ARow.Table()));
    return a;
}

void TFrameBaseUtilisateur::Construire() {
    FTitreListe = new QLabel(QStringLiteral(" Groupes d'utilisateurs"), this);
    FTitreListe->setObjectName(QStringLiteral("TitreListeProfils"));
    QFont gras = FTitreListe->font();
    gras.setBold(true);
    FTitreListe->setFont(gras);
    FListe = new TVqSkinListe(this);
    FListe->setObjectName(QStringLiteral("ListeProfilsUtilisateurs"));
    TTlxStringList* L = FListe->Liste();
    L->LibelleCreation = QStringLiteral("Nouveau");
    L->LibelleCreationLong = QStringLiteral("Cliquez ici pour créer un groupe");
    const struct {
        const char* Nom;
        int Largeur;
        const char16_t* Titre;
    } colonnes[] = {{"00", 173, u"Nom"}, {"01", 58, u"Type"}};
    // The kinds are drawn in bold, with room on each side of the widest.
    QFont grasListe = L->font();
    grasListe.setBold(true);
    int largeurType = colonnes[1].Largeur;
    for (TypeGenreAutorisation genre : {GA_Admin, GA_Modif, GA_Consult})
        largeurType = std::max(largeurType, QFontMetrics(grasListe).horizontalAdvance(QTexte(TexteGenreAutorisation(genre))) + 12);
    for (int i = 0; i < 2; ++i) {
        const QString titre = QTexte(colonnes[i].Titre);
        FListe->AjouterColonne(
            QString::fromLatin1(colonnes[i].Nom), i == 1 ? largeurType : colonnes[i].Largeur,
            [titre](TTlxStringList* AListe, int, int, QRect& R, TListTlxDrawState) {
                TCanevasListe& c = *AListe->GetCanvasDessin();
                c.FillRect(R);
                c.Police.setBold(true);
                DessinerTexteFormate(c, R, titre, DT_CENTER | DT_VCENTER | DT_WORDBREAK);
            },
            {},
            [this, i](TTlxStringList* AListe, int, int ARow, QRect& R, TListTlxDrawState AState) {
                DessinerCellule(AListe, i, ARow, R, AState);
            },
            [this, i](TTlxStringList*, int ACol, int ARow, TypeToucheDeValidation& ATouche, bool& AContinuer) {
                if (i == 0) return EditerNomGroupe(ACol, ARow, ATouche, AContinuer);
                AContinuer = false;
                if (ARow >= FListe->Liste()->FixedRows()) BasculerGenre();
            });
    }
    L->SetFixedCols(0);
    L->SetDefaultRowHeight(HauteurLigneGroupes);
    if (FLectureSeule) {
        L->SetTlxOptions({});
        L->SetFixedRows(1);
    } else {
        L->SetTlxOptions({AvecCreation, AvecSuppression, AvecModification, AvecDeplacement});
        L->SetFixedRows(2);
    }
    FListe->SetAvecBoutonDeploiement(true);
    FListe->OnBoutonDeploiementClick = [this](QObject*) {
        ListeDeployee = !ListeDeployee;
        FModele->SetNiveau(ListeDeployee ? 2 : 1);
        Actualiser();
    };
    FListe->SurSelection = [this](QObject*) {
        if (!FSelectionInterne) SurSelection();
    };
    L->SurRequeteModification = [this](TTlxCustomAbstractList*, TListCoord) { return RequeteModification(true); };
    L->SurRequeteSuppression = [this](TTlxCustomAbstractList*, TListCoord) { return RequeteModification(false); };
    L->SurRequeteDeplacement = [this](TTlxCustomAbstractList*, TListCoord) { return RequeteDeplacement(); };
    L->SurSuppression = [this](TTlxCustomAbstractList*) { SurSuppression(); };
    L->SurTerminerCreation = [](TTlxCustomAbstractList*) { return false; };
    L->SurDeplacement = [this](TTlxCustomAbstractList* AListe, Qt::MouseButton, Qt::KeyboardModifiers, int AX, int AY) {
        const TListCoord c = AListe->CelluleALaPosition(AX, AY);
        DeplacerVers(c.Y - AListe->FixedRows() + 1);
    };
    L->SurAccederInfoFantome = [this](TTlxCustomAbstractList*, int32_t, int32_t) {
        QString texte = QTexte(FGroupe.GroupeUtilisateurs.Nom);
        if (FUtilisateur.NumeroAffichage != 0)
            texte += QStringLiteral(" - ") + QTexte(FUtilisateur.LoginEnClair());
        return texte;
    };
    L->OnMouseDown = [this](TTlxCustomAbstractList* AListe, Qt::MouseButton, Qt::KeyboardModifiers, int AX, int AY) {
        const TListCoord c = AListe->CelluleALaPosition(AX, AY);
        FLignePressee = c.Y - AListe->FixedRows() + 1;
    };
    L->viewport()->installEventFilter(this);
    // A double click on a user's row opens the users of his group in a window of their own.
    L->OnDblClick = [this](TTlxCustomAbstractList*) {
        TypeLigneBaseUtilisateur utilisateur, groupe;
        if (FModele->GetUtilisateurCourant(utilisateur) == 0 || FModele->GetGroupeCourant(groupe) == 0) return;
        TCadreAdminListeUtilisateurs cadre(nullptr, groupe, FModele.get(), FContexte.Services, {});
        cadre.ShowModal();
        FModele->Remplir();
        Actualiser();
    };
    FMenuGroupe = new QMenu(this);
    FMenuGroupe->setObjectName(QStringLiteral("PopUpMenuGroupe"));
    QAction* deployer = FMenuGroupe->addAction(QStringLiteral("&Déployer"));
    deployer->setObjectName(QStringLiteral("CmdPopUpGroupeDeployer"));
    QAction* replier = FMenuGroupe->addAction(QStringLiteral("&Replier"));
    replier->setObjectName(QStringLiteral("CmdPopUpGroupeReplier"));
    QObject::connect(deployer, &QAction::triggered, this, [this] {
        FModele->Deployer(FLigneMenu);
        Actualiser();
    });
    QObject::connect(replier, &QAction::triggered, this, [this] {
        FModele->Replier(FLigneMenu);
        Actualiser();
    });
    L->OnContextPopup = [this, deployer, replier](TTlxCustomAbstractList* AListe, QPoint APoint) {
        const TListCoord c = AListe->CelluleALaPosition(APoint.x(), APoint.y());
        FLigneMenu = c.Y - AListe->FixedRows() + 1;
        TypeLigneBaseUtilisateur ligne;
        if (!FModele->LireLigneVisible(FLigneMenu, ligne) || !TInfosAffichageBaseUtilisateur::EstLigneGroupe(ligne)) return true;
        deployer->setEnabled(!ligne.EstDeploye);
        replier->setEnabled(ligne.EstDeploye);
        FMenuGroupe->popup(AListe->viewport()->mapToGlobal(APoint));
        return true;
    };

    FGBDeconnexion = new TVqSkinGroupBox(this);
    FGBDeconnexion->setObjectName(QStringLiteral("GBDeconnexionAutomatique"));
    FCBDeconnexion = new TVqSkinCheckBox(FGBDeconnexion);
    FCBDeconnexion->setObjectName(QStringLiteral("CBDeconnexionAutomatique"));
    FEditDelai = new QLineEdit(FGBDeconnexion);
    FEditDelai->setObjectName(QStringLiteral("EditDelaiDeconnexion"));
    FEditDelai->setReadOnly(true);
    FEditDelai->setAlignment(Qt::AlignRight);
    FLabelFin = new QLabel(QStringLiteral("mn."), FGBDeconnexion);
    FLabelFin->setObjectName(QStringLiteral("LabelFinDeconnexionAutomatique"));
    FGBDeconnexion->hide();

    FPanelDroit = new QWidget(this);
    FPanelDroit->setObjectName(QStringLiteral("PanelDroit"));
    FLabelProbleme = new QLabel(FPanelDroit);
    FLabelProbleme->setObjectName(QStringLiteral("LabelProblemeAffichageDroit"));
    FLabelProbleme->setAlignment(Qt::AlignCenter);
    FLabelProbleme->setWordWrap(true);
    FTitreDroit = new QLabel(FPanelDroit);
    FTitreDroit->setObjectName(QStringLiteral("PanelTitreAutorisations"));
    FTitreDroit->setFont(gras);
    FPanelDetails = new TVqSkinPanel(FPanelDroit);
    FPanelDetails->setObjectName(QStringLiteral("PanelDetailsAutorisations"));
    FPanelDetails->setFrameShape(QFrame::NoFrame);
    FPanelUtilisateurs = new TVqSkinPanel(FPanelDroit);
    FPanelUtilisateurs->setObjectName(QStringLiteral("PanelUtilisateurs"));
    FPanelUtilisateurs->setFrameShape(QFrame::NoFrame);
    FFrameUtilisateurs = new TFrameAdminUtilisateurUtilisateurs(FPanelUtilisateurs, [this] { Actualiser(); }, FModele.get(),
                                                                FContexte.Services);
    FModele->Remplir();
}

void TFrameBaseUtilisateur::DessinerCellule(TTlxStringList* L, int32_t AColonne, int32_t ARow, QRect& R,
                                            TListTlxDrawState AState) {
    TCanevasListe& c = *L->GetCanvasDessin();
    TypeLigneBaseUtilisateur ligne;
    if (!FModele->LireLigneVisible(ARow - L->FixedRows() + 1, ligne)) {
        c.FillRect(R);
        return;
    }
    const bool groupe = ligne.Table() == T::tbuGroupeUtilisateurs;
    const bool marquage = FContexte.Administration->AvecMarquageNonModifiables() && !AState.Contains(gdSelected);
    if (marquage && (FLectureSeule || !groupe || !FContexte.Administration->EstSupprimable(Article(ligne))))
        c.CouleurPinceau = Qt::lightGray;
    QFont police = c.Police;
    police.setBold(groupe);
    police.setItalic(!groupe);
    c.Police = police;
    if (!groupe) {
        // A user's row spans both columns: drawn once, from the first.
        if (AColonne != 0) return;
        QRect large = R;
        large.setRight(R.right() + FListe->GetLargeurColParNum(FListe->GetNumColParNom(QStringLiteral("01"))) + 1);
        c.FillRect(large);
        DessinerTexteFormate(c, large.adjusted(3, 0, -3, 0),
                             QStringLiteral("   ") + QTexte(ligne.LoginEnClair()) + QStringLiteral("-") +
                                 QTexte(ligne.Utilisateur.Nom),
                             DT_LEFT | DT_VCENTER);
        return;
    }
    c.FillRect(R);
    if (AColonne == 0)
        DessinerTexteFormate(c, R.adjusted(3, 0, -3, 0), QTexte(ligne.GroupeUtilisateurs.Nom),
                             DT_LEFT | DT_VCENTER);
    else
        DessinerTexteFormate(c, R, QTexte(TexteGenreAutorisation(ligne.GroupeUtilisateurs.Autorisations)),
                             DT_CENTER | DT_VCENTER);
}

void TFrameBaseUtilisateur::SurSelection() {
    TypeLigneBaseUtilisateur ligne;
    if (FListe->NombreLignesSelectionnees() == 1 && FModele->LireLigneVisible(int32_t(FListe->GetLigneSelectionnee(1)), ligne))
        FModele->SetAffichageCourant(ligne.NumeroAffichage);
    else
        FModele->SetAffichageCourant(0);
    FModele->GetUtilisateurCourant(FUtilisateur);
    FModele->GetGroupeCourant(FGroupe);
    FFrameUtilisateurs->SetGroupe(FGroupe);
    if (FPanelUtilisateurs->isVisible() && FUtilisateur.NumeroAffichage != 0)
        FFrameUtilisateurs->SelectionnerUtilisateur(FModele->RangUtilisateurDansGroupe(FGroupe, FUtilisateur));
    Actualiser();
}

void TFrameBaseUtilisateur::SelectionnerLigne(int32_t N) {
    N = std::min(N, FModele->NombreLignesVisibles());
    TypeLigneBaseUtilisateur ligne;
    if (FModele->LireLigneVisible(N, ligne)) {
        FModele->SetAffichageCourant(ligne.NumeroAffichage);
        if (!(FListe->NombreLignesSelectionnees() == 1 && int32_t(FListe->GetLigneSelectionnee(1)) == N)) {
            const TGardeSelection garde(FSelectionInterne);
            FListe->ViderSelection();
            FListe->AjouterLigneSelectionnee(uint32_t(N));
        }
    } else {
        FModele->SetAffichageCourant(0);
        const TGardeSelection garde(FSelectionInterne);
        FListe->ViderSelection();
    }
    SurSelection();
}

void TFrameBaseUtilisateur::Resynchroniser() {
    TypeLigneBaseUtilisateur courant, trouve;
    if (!FModele->GetAffichageCourant(courant)) {
        const bool utilisateur = FUtilisateur.NumeroArticle() != 0 &&
                                 FModele->ChercherLigne(T::tbuUtilisateur, FUtilisateur.NumeroArticle(), trouve);
        if (utilisateur || (FGroupe.NumeroArticle() != 0 &&
                            FModele->ChercherLigne(T::tbuGroupeUtilisateurs, FGroupe.NumeroArticle(), trouve)))
            FModele->SetAffichageCourant(trouve.NumeroAffichage);
    }
    const TGardeSelection garde(FSelectionInterne);
    FListe->ViderSelection();
    if (FModele->GetAffichageCourant(courant)) {
        if (const int32_t position = FModele->PositionLigne(courant)) FListe->AjouterLigneSelectionnee(uint32_t(position));
    }
}

void TFrameBaseUtilisateur::Actualiser() {
    FListe->DefinirNombreLignes(FModele->NombreLignesVisibles(), 0, 0);
    Resynchroniser();
    FModele->GetGroupeCourant(FGroupe);
    FModele->GetUtilisateurCourant(FUtilisateur);
    FListe->Liste()->InvaliderTout();
    FFrameUtilisateurs->Actualiser();
    Disposer();
}

bool TFrameBaseUtilisateur::RequeteModification(bool AMessages) {
    if (FLectureSeule || FModele->GetGroupeCourant(FGroupe) == 0) return false;
    if (FModele->GetUtilisateurCourant(FUtilisateur) != 0) return true;
    const auto refuser = [&](const String& AMessage) {
        if (AMessages) MessageAdministration(AMessage);
        return false;
    };
    if (FModele->EstGroupeAdministration(FGroupe)) return refuser(SGroupeAdministration);
    if (!EstSPR() && FModele->GroupeAUtilisateurs(FModele->Profil(), FGroupe.NumeroArticle()))
        return refuser(u"Impossible de modifier ou de supprimer un groupe dans lequel sont affectés des utilisateurs");
    if (!FContexte.Administration->EstModifiable(Article(FGroupe))) return refuser(u"Modification de ce groupe impossible");
    return true;
}

void TFrameBaseUtilisateur::EditerNomGroupe(int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche, bool& AContinuer) {
    AContinuer = false;
    const bool creation = FListe->Liste()->TlxOptions().Contains(AvecCreation) && ARow == FListe->Liste()->FixedRows() - 1;
    TypeLigneBaseUtilisateur groupe;
    if (creation) {
        FModele->InitialiserLigne(T::tbuGroupeUtilisateurs, groupe);
    } else {
        if (FModele->GetGroupeCourant(groupe) == 0 || FModele->GetUtilisateurCourant(FUtilisateur) != 0) return;
    }
    QString texte = QTexte(groupe.GroupeUtilisateurs.Nom);
    String nom;
    for (;;) {
        if (!EditerCelluleListe(FListe->Liste(), ACol, ARow, 32, true, false, ToucheValidationParDefaut, ATouche, texte))
            return Actualiser();
        nom = STexte(texte.trimmed());
        if (nom.empty()) {
            MessageAdministration(u"Le nom doit comporter au moins un caractère !");
            continue;
        }
        if (nom != groupe.GroupeUtilisateurs.Nom) {
            const uint32_t existant = FModele->ChercherGroupeParNom(nom);
            if (existant != 0 && existant != groupe.NumeroArticle()) {
                MessageAdministration(u"Groupe existant");
                continue;
            }
        }
        break;
    }
    if (nom != groupe.GroupeUtilisateurs.Nom) {
        if (creation) {
            TBytes droits, droitsTlx;
            FContexte.Administration->GetDroitsParDefaut(GA_Modif, droits);
            FContexte.Administration->GetDroitsTlxParDefaut(GA_Modif, droitsTlx);
            uint32_t numero = 0;
            if (FContexte.Services->CreerGroupe(GA_Modif, nom, droits, droitsTlx, numero)) {
                groupe.Article.NumeroArticle = numero;
                FModele->MettreAJourLigne(groupe);
            }
            if (groupe.NumeroAffichage != 0) {
                FListe->DefinirNombreLignes(FModele->NombreLignesVisibles(), 0, 0);
                return SelectionnerLigne(FModele->PositionLigne(groupe));
            }
            QApplication::beep();
        } else if (FContexte.Services->ModifierNomGroupe(groupe.NumeroArticle(), nom)) {
            FModele->MettreAJourLigne(groupe);
        }
    }
    Actualiser();
}

void TFrameBaseUtilisateur::BasculerGenre() {
    TypeLigneBaseUtilisateur groupe;
    if (FLectureSeule || FModele->GetGroupeCourant(groupe) == 0 || FModele->GetUtilisateurCourant(FUtilisateur) != 0) return;
    const TypeGenreAutorisation genre = groupe.GroupeUtilisateurs.Autorisations;
    if (genre != GA_Modif && genre != GA_Consult) return;
    const TypeGenreAutorisation nouveau = genre == GA_Modif ? GA_Consult : GA_Modif;
    // What changes, the group's own rights among it, before the question.
    if (!ConfirmationAdministration(Format(SConfirmationChangementGenre, groupe.GroupeUtilisateurs.Nom,
                                           String(nouveau == GA_Consult ? u"consultation" : u"modification"))))
        return;
    TServicesAdministrationUtilisateurs& s = *FContexte.Services;
    if (s.ModifierAutorisations(groupe.NumeroArticle(), nouveau)) {
        // The rights of the group model of that name and kind.
        TBytes droits, droitsTlx;
        FContexte.Administration->GetDroitsTlxDuModeleDeGroupe(nouveau, groupe.GroupeUtilisateurs.Nom, droitsTlx);
        FContexte.Administration->GetDroitsDuModeleDeGroupe(nouveau, groupe.GroupeUtilisateurs.Nom, droits);
        if (!droitsTlx.empty() && droitsTlx != groupe.GroupeUtilisateurs.DroitsTlx) s.ModifierDroitsTlx(groupe.NumeroArticle(), droitsTlx);
        if (!droits.empty() && droits != groupe.GroupeUtilisateurs.Droits) s.ModifierDroits(groupe.NumeroArticle(), droits);
        FModele->MettreAJourLigne(groupe);
    }
    Actualiser();
}

void TFrameBaseUtilisateur::SurSuppression() {
    TypeLigneBaseUtilisateur groupe, utilisateur;
    if (FModele->GetGroupeCourant(groupe) == 0) return;
    TServicesAdministrationUtilisateurs& s = *FContexte.Services;
    if (FModele->GetUtilisateurCourant(utilisateur) != 0) {
        if (!FContexte.Administration->EstSupprimable(Article(utilisateur)) || !EstSPR())
            return MessageAdministration(u"Suppression interdite");
        if (!ConfirmationAdministration(u"Voulez-vous vraiment supprimer l'utilisateur '" + utilisateur.LoginEnClair() + u"'?"))
            return;
        if (s.SupprimerUtilisateur(utilisateur.NumeroArticle())) {
            utilisateur.Article.NumeroArticle = 0;
            FModele->MettreAJourLigne(utilisateur);
        }
        return Actualiser();
    }
    const bool avecUtilisateurs = FModele->GroupeAUtilisateurs(FModele->Profil(), groupe.NumeroArticle());
    const String nom = groupe.GroupeUtilisateurs.Nom;
    if (avecUtilisateurs && !EstSPR())
        return MessageAdministration(u"Des utilisateurs sont affectés dans le groupe '" + nom +
                                     u"'.\r\nVous devez les réaffecter ou les supprimer.");
    if (!ConfirmationAdministration(u"Voulez-vous vraiment supprimer le groupe '" + nom +
                                    (avecUtilisateurs ? String(u" et les utilisateurs affectés à ce groupe") : String()) +
                                    u"'?"))
        return;
    std::vector<uint32_t> aSupprimer;
    if (avecUtilisateurs) {
        TBaseXiUtilisateurs* b = FContexte.Base;
        for (uint32_t a : b->Affectations()->AffectationsDeGroupe(groupe.NumeroArticle())) {
            TypeAffectationUtilisateur affectation;
            if (b->Affectations()->TryLireArticle(a, affectation) && b->Utilisateurs()->EstSupprimable(affectation.NumeroUtilisateur))
                aSupprimer.push_back(affectation.NumeroUtilisateur);
        }
    }
    bool reussi = s.SupprimerGroupe(groupe.NumeroArticle());
    for (uint32_t u : aSupprimer) reussi = reussi && s.SupprimerUtilisateur(u);
    if (!reussi && !s.DernierRefus().empty()) MessageAdministration(s.DernierRefus());
    if (reussi && aSupprimer.empty()) {
        groupe.Article.NumeroArticle = 0;
        FModele->MettreAJourLigne(groupe);
    } else {
        FModele->Remplir();
    }
    {
        const TGardeSelection garde(FSelectionInterne);
        FListe->ViderSelection();
    }
    Actualiser();
}

bool TFrameBaseUtilisateur::RequeteDeplacement() {
    if (FLectureSeule || FModele->GetGroupeCourant(FGroupe) == 0 || FModele->GetUtilisateurCourant(FUtilisateur) == 0)
        return false;
    if (FModele->EstParDefaut(T::tbuUtilisateur, FUtilisateur.NumeroArticle())) {
        MessageAdministration(u"Modification interdite! Utilisateur SPR par défaut.");
        return false;
    }
    if (FModele->EstGroupeAdministration(FGroupe) && !EstSPR()) {
        MessageAdministration(SGroupeAdministration);
        return false;
    }
    return true;
}

void TFrameBaseUtilisateur::DeplacerVers(int32_t ACible) {
    TypeLigneBaseUtilisateur cible, groupeCible;
    if (!FModele->LireLigneVisible(ACible, cible) || FModele->LireGroupeDeLigne(cible, groupeCible) == 0) return;
    if (FModele->GetGroupeCourant(FGroupe) == 0 || groupeCible.NumeroArticle() == FGroupe.NumeroArticle()) return;
    if (!RequeteDeplacement()) return;
    // Into the Administration group only for the super user, and only a user already allowed to
    // be an administrator: the window does not make one of him on the way (the service refuses
    // the others).
    if (FModele->EstGroupeAdministration(groupeCible) && !EstSPR()) return MessageAdministration(SGroupeAdministration);
    TServicesAdministrationUtilisateurs& s = *FContexte.Services;
    TypeAffectationUtilisateur affectation;
    const uint32_t numero = FModele->ChercherAffectation(FModele->Profil(), FUtilisateur.NumeroArticle(), affectation);
    bool reussi;
    if (numero != 0) {
        reussi = s.ModifierGroupeAffectation(numero, groupeCible.NumeroArticle());
        if (reussi && !FModele->EstGroupeAdministration(groupeCible) && FUtilisateur.Utilisateur.AdminPotentiel)
            s.ModifierAdminPotentiel(FUtilisateur.NumeroArticle(), false);
    } else {
        uint32_t cree = 0;
        reussi = s.CreerAffectation(FModele->Profil(), FUtilisateur.NumeroArticle(), groupeCible.NumeroArticle(), cree);
    }
    if (!reussi && !s.DernierRefus().empty()) MessageAdministration(s.DernierRefus());
    FModele->Remplir();
    Actualiser();
}

bool TFrameBaseUtilisateur::eventFilter(QObject* AObjet, QEvent* AEvent) {
    if (AEvent->type() == QEvent::MouseButtonPress && AObjet == FLabelFin && FLabelFin->isEnabled()) {
        FCBDeconnexion->Click();
        return true;
    }
    if (AEvent->type() == QEvent::MouseButtonPress && AObjet == FEditDelai && FEditDelai->isEnabled()) {
        EditerDelai();
        return true;
    }
    if (AEvent->type() == QEvent::MouseButtonRelease && FLignePressee > 0) {
        auto* souris = static_cast<QMouseEvent*>(AEvent);
        const int32_t pressee = FLignePressee;
        FLignePressee = 0;
        TypeLigneBaseUtilisateur ligne;
        if (souris->button() == Qt::LeftButton && FModele->LireLigneVisible(pressee, ligne) &&
            ligne.Table() == T::tbuUtilisateur) {
            TTlxStringList* L = FListe->Liste();
            const QPoint p = souris->position().toPoint();
            const TListCoord c = L->CelluleALaPosition(p.x(), p.y());
            const int32_t cible = c.Y - L->FixedRows() + 1;
            if (cible != pressee && cible >= 1) DeplacerVers(cible);
        }
    }
    return TVqSkinFrame::eventFilter(AObjet, AEvent);
}

void TFrameBaseUtilisateur::Disposer() {
    const int largeurListe = FListe->LargeurTotaleColonnes() + 24;
    FTitreListe->setGeometry(0, 0, largeurListe, HauteurTitre);
    int basListe = height();
    if (FGBDeconnexion->isVisibleTo(this)) {
        // The caption wraps on the box's width, measured in its font; the delay and its unit
        // under it, where its text starts; the box as high as they need.
        const int bord = FGBDeconnexion->BorderWidth();
        const int haut = FGBDeconnexion->HauteurTitre() + 4;
        FCBDeconnexion->SetWordWrap(true);
        FCBDeconnexion->setGeometry(6, haut, std::max(1, largeurListe - 6 - bord), FCBDeconnexion->height());
        FCBDeconnexion->SetAutoSize(true);
        const int texte = FCBDeconnexion->x() + FCBDeconnexion->GaucheCaption();
        FEditDelai->setGeometry(texte, FCBDeconnexion->geometry().bottom() + 2, 40, 20);
        const int unite = FLabelFin->fontMetrics().horizontalAdvance(FLabelFin->text()) + 2;
        FLabelFin->setGeometry(FEditDelai->geometry().right() + 5, FEditDelai->y() + 2, unite, 16);
        const int hauteur = FEditDelai->geometry().bottom() + 1 + 4 + bord;
        FGBDeconnexion->setGeometry(0, height() - hauteur, largeurListe, hauteur);
        basListe = height() - hauteur - 6;
    }
    FListe->setGeometry(0, HauteurTitre + 6, largeurListe, std::max(0, basListe - HauteurTitre - 12));
    FPanelDroit->setGeometry(largeurListe + 10, 0, std::max(0, width() - largeurListe - 10), height());
    const int w = FPanelDroit->width();
    FTitreDroit->setGeometry(0, 0, w, HauteurTitre);
    const QRect corps(0, HauteurTitre + 6, w, std::max(0, height() - HauteurTitre - 6));
    FPanelDetails->setGeometry(corps);
    FPanelUtilisateurs->setGeometry(corps);
    FLabelProbleme->setGeometry(20, HauteurTitre + 12 + corps.height() / 3, std::max(0, w - 40), 60);
    if (FFrameUtilisateurs) FFrameUtilisateurs->setGeometry(0, 0, corps.width(), corps.height());
    for (QObject* o : FPanelDetails->children())
        if (auto* w2 = qobject_cast<QWidget*>(o)) w2->setGeometry(0, 0, corps.width(), corps.height());
}

QSize TFrameBaseUtilisateur::minimumSizeHint() const {
    const int largeurListe = FListe->LargeurTotaleColonnes() + 24;
    // The rows and the list's own bar of column numbers and scroll arrows under them.
    const int liste = (FListe->Liste()->FixedRows() + LignesMinimalesGroupes) * HauteurLigneGroupes + 24;
    const int deconnexion = FGBDeconnexion->isVisibleTo(this) ? FGBDeconnexion->height() + 6 : 0;
    return {largeurListe + 10 + LargeurMinimaleDroite, HauteurTitre + 12 + liste + deconnexion};
}

void TFrameBaseUtilisateur::resizeEvent(QResizeEvent* AEvent) {
    TVqSkinFrame::resizeEvent(AEvent);
    Disposer();
}

// The groups and their rights ---------------------------------------------------------------------------

TFrameBaseUtilisateurGroupes::TFrameBaseUtilisateurGroupes(QWidget* AOwner, const TContexteAdministrationUtilisateurs& AContexte)
    : TFrameBaseUtilisateur(AOwner, AContexte) {
    setObjectName(QStringLiteral("FrameBaseUtilisateurGroupes"));
    FGBDeconnexion->show();
    FPanelUtilisateurs->hide();
    FGBDeconnexion->SetCaption(QStringLiteral("Déconnexion automatique"));
    const QString texte = QStringLiteral("Déconnecter les utilisateurs de ce groupe en cas d'inactivité supérieure à %d mn.");
    const qsizetype coupure = texte.indexOf(QStringLiteral(" %d "));
    FCBDeconnexion->SetCaption(coupure < 0 ? texte : texte.left(coupure));
    FLabelFin->setText(coupure < 0 ? QString() : texte.mid(coupure + 4));
    FCBDeconnexion->OnClick = [this] { CliquerDeconnexion(); };
    FEditDelai->installEventFilter(this);
    FLabelFin->installEventFilter(this);
    FDroits = new TFrameDroitsFonctionnels(FPanelDetails, this);
    FDroits->SetMarquageNonModifiables(FContexte.Administration &&
                                       FContexte.Administration->AvecMarquageNonModifiables());
    Actualiser();
}

TFrameBaseUtilisateurGroupes::~TFrameBaseUtilisateurGroupes() {
    delete FDroits;
    FDroits = nullptr;
}

void TFrameBaseUtilisateurGroupes::Actualiser() {
    TFrameBaseUtilisateur::Actualiser();
    ActualiserDeconnexion();
    if (!FDroits) return;
    if (FGroupe.NumeroAffichage != 0) {
        const TypeGenreAutorisation genre = FGroupe.GroupeUtilisateurs.Autorisations;
        // What the kind allows, in words: the label says it where no rights display stands; the
        // rights frame, given for every kind, takes its place.
        FLabelProbleme->setText(ExplicationGenre(genre));
        FLabelProbleme->hide();
        FDroits->Afficher();
        FPanelDetails->show();
        FTitreDroit->setText(QStringLiteral(" ") + QTexte(FGroupe.GroupeUtilisateurs.Nom) +
                             QStringLiteral(" - ") + QTexte(TexteGenreAutorisation(genre)) +
                             QStringLiteral(" - Autorisations"));
        FTitreDroit->show();
    } else {
        FPanelDetails->hide();
        FLabelProbleme->setText(QStringLiteral("Sélectionner un groupe pour pouvoir gérer ses autorisations"));
        FLabelProbleme->show();
        FTitreDroit->hide();
    }
    Disposer();
}

QString TFrameBaseUtilisateurGroupes::ExplicationGenre(TypeGenreAutorisation AGenre) {
    switch (AGenre) {
    case GA_Admin:
        return QStringLiteral("Les utilisateurs affectés à un groupe du type ADMIN ont tous les droits de modification de "
                              "la base. Ils ne pourront pas administrer les utilisateurs (réservé au SPR).");
    case GA_Modif:
        return QStringLiteral("Les utilisateurs affectés à un groupe du type MODIF ont tous les droits sauf ceux "
                              "nécessitant l'utilisation du mode : \"USAGE EXCLUSIF\".");
    default:
        return QStringLiteral("Autorisation de consultation seulement");
    }
}

void TFrameBaseUtilisateurGroupes::ActualiserDeconnexion() {
    const bool groupe = FGroupe.NumeroAffichage != 0;
    const bool editable = groupe && FUtilisateur.NumeroAffichage == 0 && !FLectureSeule;
    FCBDeconnexion->SetCheckedSansClic(groupe && FGroupe.GroupeUtilisateurs.DeconnexionAuto);
    FEditDelai->setText(groupe ? QString::number(FGroupe.GroupeUtilisateurs.DelaiDeconnexion / 60) : QString());
    FCBDeconnexion->setEnabled(editable);
    FLabelFin->setEnabled(editable);
    FEditDelai->setEnabled(editable && FCBDeconnexion->Checked());
}

void TFrameBaseUtilisateurGroupes::CliquerDeconnexion() {
    if (FGroupe.NumeroAffichage == 0 || FUtilisateur.NumeroAffichage != 0) return;
    if (FContexte.Services->ModifierDeconnexionAutomatique(FGroupe.NumeroArticle(), FCBDeconnexion->Checked(),
                                                           int32_t(FGroupe.GroupeUtilisateurs.DelaiDeconnexion)))
        FModele->MettreAJourLigne(FGroupe);
    Actualiser();
}

void TFrameBaseUtilisateurGroupes::EditerDelai() {
    TypeToucheDeValidation touche = tvAucune;
    int minutes = int(FGroupe.GroupeUtilisateurs.DelaiDeconnexion / 60);
    if (SaisieEntier(FGBDeconnexion, FEditDelai->geometry(), false, 1, 9999, true, false, ToucheValidationTabulation, touche,
                     minutes, false, QString()))
        ModifierDelai(minutes);
}

bool TFrameBaseUtilisateurGroupes::ModifierDelai(int32_t AMinutes) {
    if (AMinutes <= 0 || AMinutes > 9999 || FGroupe.NumeroAffichage == 0 || FUtilisateur.NumeroAffichage != 0) return false;
    const bool fait = FContexte.Services->ModifierDeconnexionAutomatique(
        FGroupe.NumeroArticle(), FGroupe.GroupeUtilisateurs.DeconnexionAuto, AMinutes * 60);
    if (fait) FModele->MettreAJourLigne(FGroupe);
    Actualiser();
    return fait;
}

TypeGenreAutorisation TFrameBaseUtilisateurGroupes::GetAutorisations() {
    return FGroupe.NumeroAffichage != 0 ? FGroupe.GroupeUtilisateurs.Autorisations : GA_Consult;
}

String TFrameBaseUtilisateurGroupes::GetNomGroupe() {
    return FGroupe.NumeroAffichage != 0 ? FGroupe.GroupeUtilisateurs.Nom : String();
}

TBytes TFrameBaseUtilisateurGroupes::GetDroitsTlx() {
    if (FGroupe.NumeroAffichage != 0 && !FGroupe.GroupeUtilisateurs.DroitsTlx.empty()) return FGroupe.GroupeUtilisateurs.DroitsTlx;
    TBytes defauts;
    FContexte.Administration->GetDroitsTlxParDefaut(GetAutorisations(), defauts);
    return defauts;
}

bool TFrameBaseUtilisateurGroupes::AppliquerDroitsTlx(const TBytes& ADroitsTlx) {
    if (EstEnLectureSeule()) return false;
    if (!FContexte.Services->ModifierDroitsTlx(FGroupe.NumeroArticle(), ADroitsTlx)) return false;
    FModele->MettreAJourLigne(FGroupe);
    return true;
}

bool TFrameBaseUtilisateurGroupes::EstEnLectureSeule() {
    return FLectureSeule || FGroupe.NumeroAffichage == 0 || FUtilisateur.NumeroAffichage != 0 ||
           FModele->EstGroupeAdministration(FGroupe);
}

// The groups and their users ----------------------------------------------------------------------------

TFrameBaseUtilisateurUtilisateurs::TFrameBaseUtilisateurUtilisateurs(QWidget* AOwner,
                                                                     const TContexteAdministrationUtilisateurs& AContexte)
    : TFrameBaseUtilisateur(AOwner, AContexte) {
    setObjectName(QStringLiteral("FrameBaseUtilisateurUtilisateurs"));
    FGBDeconnexion->hide();
    FPanelDetails->hide();
    Actualiser();
}

void TFrameBaseUtilisateurUtilisateurs::Actualiser() {
    TFrameBaseUtilisateur::Actualiser();
    FLabelProbleme->setVisible(FGroupe.NumeroAffichage == 0);
    if (FGroupe.NumeroAffichage != 0) {
        FTitreDroit->setText(QStringLiteral(" ") + QTexte(FGroupe.GroupeUtilisateurs.Nom) +
                             QStringLiteral(" - ") +
                             QTexte(TexteGenreAutorisation(FGroupe.GroupeUtilisateurs.Autorisations)) +
                             QStringLiteral(" - Utilisateurs"));
        FTitreDroit->show();
        FPanelUtilisateurs->show();
    } else {
        FLabelProbleme->setText(QStringLiteral("Sélectionner un groupe pour pouvoir gérer ses utilisateurs"));
        FTitreDroit->hide();
        FPanelUtilisateurs->hide();
    }
    ActualiserComplement();
    ActualiserDeconnexion();
    Disposer();
}
