#include "ui/administration/FrameAdminUtilisateurs.h"

#include "foundation/objects/GestionMessageSimple.h"
#include "ui/controls/CanevasListe.h"
#include "ui/controls/ChainesQt.h"
#include "ui/controls/CouleursQt.h"
#include "ui/controls/ChampsSaisie.h"
#include "ui/controls/DessinTexteCellule.h"
#include "ui/controls/VqGraphicType.h"
#include "ui/controls/VqSkinListe.h"
#include "users/BaseXiUtilisateurs.h"
#include "users/TablesUtilisateurs.h"

#include "ui/controls/VqbsSkinButton.h"

#include <QApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

using T = TypeEnumTableDeBaseUtilisateur;

String Rogner(const QString& ATexte) {
    return STexte(ATexte.trimmed());
}

// The characters a typed password keeps once enciphered: those up to U+0020 at both ends are cut
// (no copy of the secret is made to count them).
qsizetype LongueurUtileMotDePasse(const QString& ATexte) {
    qsizetype debut = 0, fin = ATexte.size();
    while (debut < fin && ATexte[debut].unicode() <= 0x20) ++debut;
    while (fin > debut && ATexte[fin - 1].unicode() <= 0x20) --fin;
    return fin - debut;
}

// A typed secret overwritten before its memory goes back.
void Effacer(QString& ATexte) {
    ATexte.fill(QChar(u'\0'));
    ATexte.clear();
}

const QString SModificationInterdite = QStringLiteral("Modification interdite! Utilisateur par défaut.");
const QString SSeulSPR = QStringLiteral("Modification interdite! Seul le SPR peut faire cette modification.");

constexpr int NombreColonnes = 4;
const char* const NomsColonnes[NombreColonnes] = {"00", "01", "03", "04"};
const int LargeursColonnes[NombreColonnes] = {160, 200, 120, 20};
const char16_t* const TitresColonnes[NombreColonnes] = {u"Identifiant de connexion", u"Nom", u"Mot de passe", u"V"};

} // namespace

namespace {

// A creation's cell left empty by a click elsewhere (Fermer, another control): the creation
// was not begun, it is dropped rather than refused.
bool CreationQuitteeVide(const QString& ATexte) {
    return ATexte.trimmed().isEmpty() && (DrapeauxFinSaisie() & cFinDeLExterieur);
}

} // namespace

void MessageAdministration(const String& AMessage, const String& ATitre) {
    MessageSimple(true, AMessage, ATitre, GMS_Information, TypeBoutonsMessageSimple{BMS_OK}, nullptr, true, true);
}

bool ConfirmationAdministration(const String& AMessage, const String& ATitre) {
    return MessageSimple(true, AMessage, ATitre, GMS_Question, TypeBoutonsMessageSimple{BMS_Oui, BMS_Non}, nullptr, true,
                         true) == cReponseMessageSimpleOui;
}

TFrameAdminUtilisateurUtilisateurs::TFrameAdminUtilisateurUtilisateurs(QWidget* AOwner, std::function<void()> ARafraichir,
                                                                       TInfosAffichageBaseUtilisateur* AModele,
                                                                       TServicesAdministrationUtilisateurs* AServices)
    : TVqSkinFrame(AOwner), FRafraichir(std::move(ARafraichir)), FModele(AModele), FServices(AServices) {
    setObjectName(QStringLiteral("FrameAdminUtilisateurUtilisateurs"));
    FLectureSeule = !FModele->Administration() || !FModele->Administration()->PeutModifierBaseUtilisateur();
    FModele->InitialiserLigne(T::tbuUtilisateur, FCourant);
    FModele->InitialiserLigne(T::tbuGroupeUtilisateurs, FGroupe);
    FListe = new TVqSkinListe(this);
    FListe->setObjectName(QStringLiteral("ListeUtilisateurs"));
    TTlxStringList* L = FListe->Liste();
    L->LibelleCreation = QStringLiteral("Nouveau");
    L->LibelleCreationLong = QStringLiteral("Cliquez ici pour créer un utilisateur");
    for (int i = 0; i < NombreColonnes; ++i) {
        const QString titre = QTexte(TitresColonnes[i]);
        FListe->AjouterColonne(
            QString::fromLatin1(NomsColonnes[i]), LargeursColonnes[i],
            [titre](TTlxStringList* AListe, int, int, QRect& R, TListTlxDrawState) {
                TCanevasListe& c = *AListe->GetCanvasDessin();
                c.FillRect(R);
                c.Police.setBold(true);
                DessinerTexteFormate(c, R, titre, DT_CENTER | DT_VCENTER | DT_WORDBREAK);
            },
            [this, i](TTlxStringList* AListe, int, int, QRect& R, TListTlxDrawState) {
                // While a user is being created, the login already typed.
                if (i != 0 || !FCourant.EstEnCreation) return;
                TCanevasListe& c = *AListe->GetCanvasDessin();
                c.FillRect(R);
                DessinerTexteFormate(c, R.adjusted(3, 0, -3, 0), QTexte(FCourant.LoginEnClair()),
                                     DT_LEFT | DT_VCENTER);
            },
            [this, i](TTlxStringList* AListe, int, int ARow, QRect& R, TListTlxDrawState AState) {
                DessinerCellule(AListe, i, ARow, R, AState);
            },
            [this, i](TTlxStringList*, int ACol, int ARow, TypeToucheDeValidation& ATouche, bool& AContinuer) {
                switch (i) {
                case 0: EditerLogin(ACol, ARow, ATouche, AContinuer); break;
                case 1: EditerNom(ACol, ARow, ATouche, AContinuer); break;
                case 2: EditerMotDePasse(ACol, ARow, ATouche, AContinuer); break;
                default: BasculerVerrou(ARow, AContinuer); break;
                }
            },
            i == 3 ? QStringLiteral("Verrou : pour interdire la modification du mot de passe par l'utilisateur") : QString());
    }
    L->SetFixedCols(0);
    L->SetDefaultRowHeight(19);
    if (FLectureSeule) {
        L->SetTlxOptions({});
        L->SetFixedRows(1);
    } else {
        L->SetTlxOptions({AvecCreation, AvecSuppression, AvecModification});
        L->SetFixedRows(2);
    }
    L->SurRequeteModification = [this](TTlxCustomAbstractList*, TListCoord) {
        TypeLigneBaseUtilisateur u;
        return TInfosAffichageBaseUtilisateur::EstLigneDeLArbre(FGroupe) && FModele->GetUtilisateurCourantListe(u) != 0;
    };
    L->SurRequeteSuppression = L->SurRequeteModification;
    L->SurSuppression = [this](TTlxCustomAbstractList*) { SurSuppression(); };
    // The ghost of a dragged row: the group, and the login of the current user.
    L->SurAccederInfoFantome = [this](TTlxCustomAbstractList*, int32_t, int32_t) {
        QString texte = QTexte(FGroupe.GroupeUtilisateurs.Nom);
        TypeLigneBaseUtilisateur u;
        if (FModele->GetUtilisateurCourantListe(u) != 0) texte += QStringLiteral(" - ") + QTexte(u.LoginEnClair());
        return texte;
    };
    L->SurTerminerCreation = [](TTlxCustomAbstractList*) { return false; };
    // In the creation line Tab, like Enter, goes on from the login to the name.
    L->SurContinuerEdition = [this](TTlxCustomAbstractList* AListe, TListCoord ACellule, TypeToucheDeValidation ATouche,
                                    TListCoord& AOffset) {
        if (EstCreation(ACellule.Y) && ATouche == tvTabulationAvant) AOffset = {1, 0};
        else AListe->OffsetEditionParDefaut(ACellule, ATouche, AOffset);
    };
    FListe->SurSelection = [this](QObject*) {
        if (FSelectionInterne) return;
        SelectionnerUtilisateur(FListe->NombreLignesSelectionnees() == 1 ? int32_t(FListe->GetLigneSelectionnee(1)) : 0);
        Notifier();
    };
    FListe->hide();
}

bool TFrameAdminUtilisateurUtilisateurs::EstSPR() const {
    return FModele->Administration() && FModele->Administration()->EstSPR();
}

TypeArticleBaseUtilisateur TFrameAdminUtilisateurUtilisateurs::Article(const TypeLigneBaseUtilisateur& ARow) const {
    TypeArticleBaseUtilisateur a;
    a.NumeroArticle = ARow.NumeroArticle();
    a.TableBaseUtilisateur = TypeTableBaseUtilisateur(uint8_t(ARow.Table()));
    return a;
}

bool TFrameAdminUtilisateurUtilisateurs::EstCreation(int32_t ARow) const {
    const TTlxStringList* L = FListe->Liste();
    return L->TlxOptions().Contains(AvecCreation) && ARow == L->FixedRows() - 1;
}

bool TFrameAdminUtilisateurUtilisateurs::LireUtilisateurListe(int32_t ARow, TypeLigneBaseUtilisateur& AUtilisateur) const {
    return FModele->LireUtilisateurDuGroupe(FGroupe, ARow - FListe->Liste()->FixedRows() + 1, AUtilisateur);
}

void TFrameAdminUtilisateurUtilisateurs::SetGroupe(const TypeLigneBaseUtilisateur& AGroupe) {
    FGroupe = AGroupe;
    FListe->setVisible(TInfosAffichageBaseUtilisateur::EstLigneDeLArbre(FGroupe));
    Actualiser();
}

void TFrameAdminUtilisateurUtilisateurs::Actualiser() {
    const uint32_t groupe = FModele->GetGroupeCourant(FGroupe);
    FListe->setVisible(groupe != 0);
    FListe->DefinirNombreLignes(FModele->NombreUtilisateursDuGroupe(FGroupe), 0, 0);
    FListe->Liste()->InvaliderTout();
}

void TFrameAdminUtilisateurUtilisateurs::SelectionnerUtilisateur(int32_t I) {
    TypeLigneBaseUtilisateur u;
    const bool avant = FSelectionInterne;
    FSelectionInterne = true;
    FListe->ViderSelection();
    if (I >= 1 && FModele->LireUtilisateurDuGroupe(FGroupe, I, u)) {
        FListe->AjouterLigneSelectionnee(uint32_t(I));
        FModele->SetAffichageCourantUtilisateur(u.NumeroAffichage);
        FCourant = u;
    } else {
        FModele->SetAffichageCourantUtilisateur(0);
        if (!FCourant.EstEnCreation) FModele->InitialiserLigne(T::tbuUtilisateur, FCourant);
    }
    FSelectionInterne = avant;
}

int32_t TFrameAdminUtilisateurUtilisateurs::LargeurNecessaire() const {
    return FListe->x() + FListe->LargeurTotaleColonnes();
}

void TFrameAdminUtilisateurUtilisateurs::Notifier() {
    Actualiser();
    if (FRafraichir) FRafraichir();
}

void TFrameAdminUtilisateurUtilisateurs::DessinerCellule(TTlxStringList* L, int32_t AColonne, int32_t ARow, QRect& R,
                                                         TListTlxDrawState AState) {
    TCanevasListe& c = *L->GetCanvasDessin();
    TypeLigneBaseUtilisateur u;
    if (!LireUtilisateurListe(ARow, u)) {
        c.FillRect(R);
        return;
    }
    IAdministrationBaseUtilisateur* admin = FModele->Administration();
    const bool marquage = admin && admin->AvecMarquageNonModifiables() && !AState.Contains(gdSelected);
    const bool superUtilisateur = FModele->EstParDefaut(T::tbuUtilisateur, u.NumeroArticle());
    bool marquer = marquage && (FLectureSeule || !admin->EstSupprimable(Article(u)));
    if (AColonne == 2 && superUtilisateur) marquer = marquage && !EstSPR();
    if (marquer) c.CouleurPinceau = VersQColor(TVqSkinListe::CouleurLightDeListe(L));
    c.FillRect(R);
    QFont police = c.Police;
    police.setItalic(true);
    c.Police = police;
    const QRect texte = R.adjusted(3, 0, -3, 0);
    switch (AColonne) {
    case 0: DessinerTexteFormate(c, texte, QTexte(u.LoginEnClair()), DT_LEFT | DT_VCENTER); break;
    case 1: DessinerTexteFormate(c, texte, QTexte(u.Utilisateur.Nom), DT_LEFT | DT_VCENTER); break;
    case 2: {
        QFont arial(QStringLiteral("Arial"));
        arial.setPointSize(police.pointSize() > 0 ? police.pointSize() : 9);
        c.Police = arial;
        const auto longueur = u.Utilisateur.MotDePasse.EnChaineOuVide().size();
        DessinerTexteFormate(c, texte, QString(qsizetype(longueur), QChar(u'*')), DT_LEFT | DT_VCENTER);
        break;
    }
    default:
        if (!u.Utilisateur.MDPModifiable) {
            // The red lock, to the row's height.
            static const QImage verrou =
                CreerGraphiqueDepuisRessource(TClasseGraphique::VqPngImage, QStringLiteral("VerrouRouge"));
            if (verrou.isNull()) {
                c.Police.setBold(true);
                c.CouleurPolice = Qt::darkRed;
                DessinerTexteFormate(c, R, QStringLiteral("V"), DT_CENTER | DT_VCENTER);
                break;
            }
            const int cote = std::min({R.height() - 4, R.width() - 2, verrou.height()});
            const QImage petit = verrou.scaled(cote, cote, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            c.Draw(R.x() + (R.width() - petit.width()) / 2, R.y() + (R.height() - petit.height()) / 2, petit);
        }
        break;
    }
}

void TFrameAdminUtilisateurUtilisateurs::EditerLogin(int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche,
                                                     bool& AContinuer) {
    AContinuer = false;
    IAdministrationBaseUtilisateur* admin = FModele->Administration();
    const bool creation = EstCreation(ARow);
    if (creation) {
        TypeArticleBaseUtilisateur g;
        g.NumeroArticle = FGroupe.NumeroArticle();
        g.TableBaseUtilisateur = tbuGroupeUtilisateurs;
        if (!EstSPR() && (FModele->EstGroupeAdministration(FGroupe) || !admin || !admin->EstModifiable(g))) return;
        FModele->NouvelleLigneUtilisateur(FGroupe, FCourant);
        FCourant.EstEnCreation = true;
    } else {
        if (!LireUtilisateurListe(ARow, FCourant)) return;
        if (!admin || !admin->EstModifiable(Article(FCourant)))
            return MessageAdministration(STexte(SModificationInterdite));
    }
    const String ancien = FCourant.LoginEnClair();
    QString texte = QTexte(ancien);
    String login;
    for (;;) {
        if (!EditerCelluleListe(FListe->Liste(), ACol, ARow, 31, true, false, ToucheValidationTabulation, ATouche, texte) ||
            (creation && CreationQuitteeVide(texte))) {
            if (creation) FModele->InitialiserLigne(T::tbuUtilisateur, FCourant);
            return Notifier();
        }
        login = Rogner(texte);
        QString sansEspaces = texte;
        sansEspaces.remove(u' ');
        if (sansEspaces.size() < 2) {
            MessageAdministration(u"Le code doit comporter 2 caractères !");
            continue;
        }
        if (login != ancien) {
            const uint32_t existant = FModele->ChercherUtilisateurParLogin(login);
            if (existant != 0 && existant != FCourant.NumeroArticle()) {
                MessageAdministration(u"Utilisateur existant");
                continue;
            }
        }
        break;
    }
    if (login != ancien) {
        TypeLoginChiffre chiffre;
        chiffre.DeChaine(login);
        if (creation) {
            FCourant.Utilisateur.LoginUtilisateur = chiffre;
            AContinuer = true; // on to the name
        } else if (FServices->ModifierLogin(FCourant.NumeroArticle(), chiffre)) {
            FModele->MettreAJourLigne(FCourant);
        } else if (!FServices->DernierRefus().empty()) {
            MessageAdministration(FServices->DernierRefus());
        }
    }
    Notifier();
}

void TFrameAdminUtilisateurUtilisateurs::EditerNom(int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche,
                                                   bool& AContinuer) {
    AContinuer = false;
    if (EstCreation(ARow)) {
        if (!FCourant.EstEnCreation) return;
        QString texte;
        String nom;
        for (;;) {
            if (!EditerCelluleListe(FListe->Liste(), ACol, ARow, 32, true, false, ToucheValidationTabulation, ATouche, texte) ||
                CreationQuitteeVide(texte)) {
                FModele->InitialiserLigne(T::tbuUtilisateur, FCourant);
                return Notifier();
            }
            nom = Rogner(texte);
            if (nom.empty()) {
                MessageAdministration(u"Le nom de l'utilisateur est obligatoire");
                continue;
            }
            if (FModele->ChercherUtilisateurParNom(nom) != 0) {
                MessageAdministration(u"Utilisateur existant avec le même nom");
                continue;
            }
            break;
        }
        FCourant.EstEnCreation = false;
        const TypeLoginChiffre login = FCourant.Utilisateur.LoginUtilisateur;
        String refus;
        if (CreerUtilisateur(nom, login, refus)) {
            FModele->MettreAJourLigne(FCourant);
        } else {
            FModele->InitialiserLigne(T::tbuUtilisateur, FCourant);
            QApplication::beep();
            // The server's reason (a login its log-in cannot tell from another's, which the
            // search above lets through): without it the administrator cannot tell what to change.
            if (!refus.empty()) MessageAdministration(refus);
        }
        if (FCourant.NumeroAffichage != 0) {
            Actualiser();
            SelectionnerUtilisateur(FModele->RangUtilisateurDansGroupe(FGroupe, FCourant));
        } else {
            SelectionnerUtilisateur(0);
        }
        return Notifier();
    }
    if (!LireUtilisateurListe(ARow, FCourant)) return;
    IAdministrationBaseUtilisateur* admin = FModele->Administration();
    if (!admin || !admin->EstModifiable(Article(FCourant)))
        return MessageAdministration(STexte(SModificationInterdite));
    QString texte = QTexte(FCourant.Utilisateur.Nom);
    if (!EditerCelluleListe(FListe->Liste(), ACol, ARow, 32, true, false, ToucheValidationParDefaut, ATouche, texte)) return;
    const bool deLExterieur = DrapeauxFinSaisie() & cFinDeLExterieur;
    const String nom = Rogner(texte);
    bool continuer = !nom.empty() && PeutContinuerEdition(1, ARow);
    if (!nom.empty() && nom != FCourant.Utilisateur.Nom) {
        if (FModele->ChercherUtilisateurParNom(nom) != 0) {
            MessageAdministration(u"Utilisateur existant avec le même nom");
            continuer = false;
        } else if (FServices->ModifierNomUtilisateur(FCourant.NumeroArticle(), nom)) {
            FModele->MettreAJourLigne(FCourant);
        } else {
            continuer = false;
            if (!FServices->DernierRefus().empty()) MessageAdministration(FServices->DernierRefus());
        }
    }
    AContinuer = continuer && !deLExterieur;
    Notifier();
}

void TFrameAdminUtilisateurUtilisateurs::EditerMotDePasse(int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche,
                                                          bool& AContinuer) {
    AContinuer = false;
    if (EstCreation(ARow) || !LireUtilisateurListe(ARow, FCourant)) return;
    if (FModele->EstParDefaut(T::tbuUtilisateur, FCourant.NumeroArticle()) && !EstSPR())
        return MessageAdministration(STexte(SSeulSPR));
    if (!FCourant.Utilisateur.MDPModifiable && !EstSPR())
        return MessageAdministration(STexte(SSeulSPR) + u" Le mot de passe est verrouillé !",
                                     u"Modification interdite");
    QString texte;
    for (;;) {
        if (!SaisieMotDePasseCellule(FListe->Liste(), ACol, ARow, LongueurMaximaleMotDePasse, false,
                                     ToucheValidationParDefaut, ATouche, texte)) {
            Effacer(texte);
            return;
        }
        if (LongueurUtileMotDePasse(texte) < LongueurMinimaleMotDePasse) {
            Effacer(texte);
            MessageAdministration(u"Le mot de passe doit comporter au moins 8 caractères !");
            continue;
        }
        break;
    }
    const bool deLExterieur = DrapeauxFinSaisie() & cFinDeLExterieur;
    TypeMotDePasseChiffre motDePasse;
    {
        String clair = STexte(texte);
        motDePasse.DeChaine(clair);
        std::fill(clair.begin(), clair.end(), u'\0');
    }
    Effacer(texte);
    TypeLigneBaseUtilisateur relu = FCourant;
    if (FServices->ModifierMotDePasse(FCourant.NumeroArticle(), motDePasse) && FModele->LireArticle(relu) &&
        relu.Utilisateur.MotDePasse.MemeValeurQue(motDePasse)) {
        FModele->MettreAJourLigne(FCourant);
        AContinuer = !deLExterieur && PeutContinuerEdition(2, ARow);
    } else {
        MessageAdministration(u"Le mot de passe n'a pas pu être modifié !");
    }
    Notifier();
}

void TFrameAdminUtilisateurUtilisateurs::BasculerVerrou(int32_t ARow, bool& AContinuer) {
    AContinuer = false;
    if (EstCreation(ARow) || !LireUtilisateurListe(ARow, FCourant)) return;
    if (FModele->EstParDefaut(T::tbuUtilisateur, FCourant.NumeroArticle()))
        return MessageAdministration(u"Modification interdite! Utilisateur SPR par défaut.");
    if (FServices->ModifierMDPModifiable(FCourant.NumeroArticle(), !FCourant.Utilisateur.MDPModifiable))
        FModele->MettreAJourLigne(FCourant);
    Notifier();
}

bool TFrameAdminUtilisateurUtilisateurs::PeutContinuerEdition(int AColonne, int32_t ARow) const {
    TypeLigneBaseUtilisateur suivant;
    IAdministrationBaseUtilisateur* admin = FModele->Administration();
    if (!admin || !LireUtilisateurListe(ARow + 1, suivant)) return false;
    const bool superUtilisateur = FModele->EstParDefaut(T::tbuUtilisateur, suivant.NumeroArticle());
    switch (AColonne) {
    case 0:
    case 1: return admin->EstModifiable(Article(suivant));
    case 2: return superUtilisateur ? EstSPR() : suivant.Utilisateur.MDPModifiable || EstSPR();
    default: return !superUtilisateur;
    }
}

void TFrameAdminUtilisateurUtilisateurs::DemarrerEdition() {
    TTlxStringList* L = FListe->Liste();
    if (!L->TlxOptions().Contains(AvecCreation)) return;
    const QPoint coin = L->RectangleCellule(0, L->FixedRows() - 1).topLeft() + QPoint(1, 1);
    QWidget* vue = L->viewport();
    QCoreApplication::postEvent(vue, new QMouseEvent(QEvent::MouseButtonPress, QPointF(coin), QPointF(vue->mapToGlobal(coin)),
                                                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
}

bool TFrameAdminUtilisateurUtilisateurs::CreerUtilisateur(const String& ANom, const TypeLoginChiffre& ALogin,
                                                           String& ARefus) {
    ARefus.clear();
    uint32_t numero = 0;
    if (!FServices->CreerUtilisateur(ANom, ALogin, numero)) {
        ARefus = FServices->DernierRefus();
        return false;
    }
    TypeLigneBaseUtilisateur u = FCourant;
    u.Article.NumeroArticle = numero;
    if (!FModele->LireArticle(u)) return false;
    const bool administration = FModele->EstGroupeAdministration(FGroupe);
    if (administration != u.Utilisateur.AdminPotentiel && FServices->ModifierAdminPotentiel(numero, administration))
        u.Utilisateur.AdminPotentiel = administration;
    uint32_t affectation = 0;
    if (!FServices->CreerAffectation(FModele->Profil(), numero, FGroupe.NumeroArticle(), affectation)) {
        ARefus = FServices->DernierRefus();
        FServices->SupprimerUtilisateur(numero);
        return false;
    }
    u.NumeroGroupe = FGroupe.NumeroAffichage;
    u.NumeroAffichage = 0;
    FCourant = u;
    return true;
}

void TFrameAdminUtilisateurUtilisateurs::SurSuppression() {
    TypeLigneBaseUtilisateur u;
    IAdministrationBaseUtilisateur* admin = FModele->Administration();
    if (FModele->GetUtilisateurCourantListe(u) == 0 || !admin || !admin->EstSupprimable(Article(u)) || !EstSPR())
        return MessageAdministration(u"Suppression interdite");
    if (!ConfirmationAdministration(u"Voulez-vous vraiment supprimer l'utilisateur '" + u.LoginEnClair() + u"'?")) return;
    if (FServices->SupprimerUtilisateur(u.NumeroArticle())) {
        u.Article.NumeroArticle = 0;
        FModele->MettreAJourLigne(u);
        SelectionnerUtilisateur(0);
    }
    Notifier();
}

void TFrameAdminUtilisateurUtilisateurs::resizeEvent(QResizeEvent* AEvent) {
    TVqSkinFrame::resizeEvent(AEvent);
    FListe->setGeometry(0, 0, width(), height());
    auto numero = [this](int AColonne) { return FListe->GetNumColParNom(QString::fromLatin1(NomsColonnes[AColonne])); };
    const int panneau = width();
    if (panneau > FListe->LargeurTotaleColonnes()) {
        // Wider than the columns: each column in turn by its first width over the total as it
        // then stands, and the last one takes what remains.
        for (int i = 0; i < NombreColonnes; ++i)
            FListe->SetLargeurColParNum(
                numero(i), int(std::lround(double(LargeursColonnes[i]) * panneau / FListe->LargeurTotaleColonnes())));
        const int dernier = numero(NombreColonnes - 1);
        FListe->SetLargeurColParNum(dernier, FListe->GetLargeurColParNum(dernier) + panneau - FListe->LargeurTotaleColonnes());
        return;
    }
    // Narrower (the list beside the tree is, in these windows): the columns but the lock share
    // the width by their first widths, so that the lock column stays in sight.
    int colonnes = 0;
    for (int i = 0; i < NombreColonnes; ++i) colonnes += FListe->GetLargeurColParNum(numero(i));
    const int disponible = panneau - (FListe->LargeurTotaleColonnes() - colonnes);
    if (disponible < NombreColonnes * 20) return;
    const int partage = disponible - LargeursColonnes[NombreColonnes - 1];
    int base = 0;
    for (int i = 0; i < NombreColonnes - 1; ++i) base += LargeursColonnes[i];
    int utilise = 0;
    for (int i = 0; i < NombreColonnes - 2; ++i) {
        const int w = int(std::lround(double(LargeursColonnes[i]) * partage / base));
        FListe->SetLargeurColParNum(numero(i), w);
        utilise += w;
    }
    FListe->SetLargeurColParNum(numero(NombreColonnes - 2), partage - utilise);
    FListe->SetLargeurColParNum(numero(NombreColonnes - 1), LargeursColonnes[NombreColonnes - 1]);
}

TCadreAdminListeUtilisateurs::TCadreAdminListeUtilisateurs(QWidget* AOwner, const TypeLigneBaseUtilisateur& AGroupe,
                                                           TInfosAffichageBaseUtilisateur* AModele,
                                                           TServicesAdministrationUtilisateurs* AServices,
                                                           std::function<void()> ARafraichir)
    : TVqSkinFormArrondie(AOwner) {
    setObjectName(QStringLiteral("CadreAdminListeUtilisateurs"));
    SetCaption(QStringLiteral("Administration des utilisateurs du groupe ") +
               QTexte(AGroupe.GroupeUtilisateurs.Nom));
    QWidget* client = Client();
    FFrame = new TFrameAdminUtilisateurUtilisateurs(client, std::move(ARafraichir), AModele, AServices);
    FFrame->SetGroupe(AGroupe);
    auto* fermer = new TVqbsSkinButton(client);
    fermer->setObjectName(QStringLiteral("BtnFermer"));
    fermer->SetCaption(QStringLiteral("Fermer"));
    fermer->SetCancel(true);
    QObject::connect(fermer, &QPushButton::clicked, this, [this] {
        FModalResult = 2;
        close();
    });
    fermer->setFixedSize(75, 26);
    // The list takes the room the window is given, the button under it on the right.
    auto* colonne = new QVBoxLayout(client);
    colonne->setContentsMargins(6, 6, 6, 6);
    colonne->setSpacing(6);
    colonne->addWidget(FFrame, 1);
    colonne->addWidget(fermer, 0, Qt::AlignRight);
    SetClientWidth(FFrame->LargeurNecessaire() + 6 + 12);
    SetClientHeight(300);
    // Its size as opened is its least: a window manager's resize must not cut the list's columns
    // or the button.
    SetTailleMinimale(TTailleMinimale::Taille);
    // The creation of a user starts as the window opens.
    FFrame->DemarrerEdition();
}

int TCadreAdminListeUtilisateurs::ShowModal() {
    FModalResult = 0;
    setWindowModality(Qt::ApplicationModal);
    show();
    QEventLoop boucle;
    while (FModalResult == 0 && isVisible()) boucle.processEvents(QEventLoop::WaitForMoreEvents);
    hide();
    if (FModalResult == 0) FModalResult = 2;
    return FModalResult;
}
