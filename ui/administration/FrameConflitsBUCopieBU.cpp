#include "ui/administration/FrameConflitsBUCopieBU.h"

#include "foundation/files/NomsFichiers.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/people/TableBrv_CopieUtilisateur.h"
#include "tables/people/TableBrv_PrecisionDroit.h"
#include "ui/administration/FrameAdminUtilisateurs.h"
#include "ui/controls/CanevasListe.h"
#include "ui/controls/ChainesQt.h"
#include "ui/controls/CurseursTlx.h"
#include "ui/controls/DessinTexteCellule.h"
#include "ui/controls/VqSkinListe.h"
#include "ui/formes/VqSelec.h"
#include "ui/principale/DialogueFichiers.h"
#include "users/BaseXiUtilisateurs.h"
#include "users/TablesUtilisateurs.h"

#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QResizeEvent>

#include <algorithm>

namespace {

// Sorts after every name: the users without a group come last.
const String SansGroupe(69, u'z');
// The cursor the list shows over a line whose hint tells why it stands out.
constexpr int cCurseurHint = 2;

String Remplacer(String ATexte, const char16_t* AMarque, const String& AValeur) {
    const size_t p = ATexte.find(AMarque);
    if (p != String::npos) ATexte.replace(p, std::char_traits<char16_t>::length(AMarque), AValeur);
    return ATexte;
}

// The replacement user's chooser: the user copies that may take another's data, by name.
class TFrameDecoSelecRemplacant : public TContenuSelec {
public:
    TFrameDecoSelecRemplacant(const TAffichageConflitsBUCopieBU& ATable, uint32_t AExclue) {
        for (uint32_t n : ATable.Remplacants())
            if (n != AExclue) {
                Copies.push_back(n);
                Noms.push_back(QTexte(ATable.NomCopieUtilisateur(n)));
            }
    }
    bool Accepter(TListeSelec*, const TypeEnsembleInteger& AChoix, const TypeEnsembleInteger&) override {
        for (int32_t e = 0; e < int32_t(Copies.size()); ++e)
            if (AChoix.Contains(e)) {
                Choisie = Copies[size_t(e)];
                return true;
            }
        return false;
    }
    // The choice made stays selected when the list is filled again.
    int Charger(TListeSelec*, TypeEnsembleInteger&, TypeEnsembleInteger&, int32_t& ANombre, bool) override {
        ANombre = int32_t(Copies.size());
        return Copies.empty() ? 1 : 0;
    }
    void Texte(TListeSelec*, int32_t, int32_t AElement, bool&, QString& ATexte) override {
        ATexte = Noms[size_t(AElement)];
    }
    void TexteEntete(TListeSelec*, int32_t, QString& ATexte) override { ATexte = QStringLiteral("Utilisateurs"); }

    std::vector<uint32_t> Copies;
    std::vector<QString> Noms;
    uint32_t Choisie = 0;
};

} // namespace

bool TAffichageConflitsBUCopieBU::Reference(bool AGroupe, uint32_t ACopie) const {
    TXiPrecisionDroit* precisions = FBase->XiPrecisionDroit();
    if (!precisions) return false;
    std::vector<uint32_t> numeros;
    precisions->TousLesNumeros(numeros);
    const TypeGenrePrecisionDroitPour genre = AGroupe ? GPDP_GroupeUtilisateur : GPDP_Utilisateur;
    return std::any_of(numeros.begin(), numeros.end(), [&](uint32_t n) {
        TypePrecisionDroit p;
        return precisions->TryLireArticle(n, p) && p.Pour.Genre == genre && p.Pour.NumeroPour == ACopie;
    });
}

void TAffichageConflitsBUCopieBU::Remplir() {
    FLignes.clear();
    if (!FBase) return;
    TXiCopieUtilisateur* copies = FBase->XiCopieUtilisateur();
    TXiCopieGroupeUtilisateur* groupes = FBase->XiCopieGroupeUtilisateur();
    const auto existe = [&](uint32_t AOriginal, bool AGroupe) -> uint32_t {
        if (!FUtilisateurs || AOriginal == 0) return 0;
        return AGroupe ? (FUtilisateurs->Groupes()->Existe(AOriginal) ? AOriginal : 0)
                       : (FUtilisateurs->Utilisateurs()->Existe(AOriginal) ? AOriginal : 0);
    };
    bool avecSansGroupe = false;
    std::vector<uint32_t> numeros;
    copies->TousLesNumeros(numeros);
    for (uint32_t n : numeros) {
        TypeCopieUtilisateur c;
        if (!copies->TryLireArticle(n, c)) continue;
        TypeUtilisateur source;
        if (FUtilisateurs && c.NumeroOriginal != 0 && FUtilisateurs->Utilisateurs()->LireUtilisateur(c.NumeroOriginal, source) &&
            source.LoginUtilisateur.MemeValeurQue(StringView(u"INV")))
            continue;
        TypeAffichageConflitsBUCopieBU r;
        r.NumeroAdministre = n;
        r.NomAdministre = r.NomUtilisateur = c.Nom;
        TypeCopieGroupeUtilisateur g;
        if (c.NumeroCopieGroupe != 0 && groupes->TryLireArticle(c.NumeroCopieGroupe, g)) {
            r.NomGroupe = g.Nom;
        } else {
            r.NomGroupe = SansGroupe;
            avecSansGroupe = true;
        }
        r.NumeroBU = existe(c.NumeroOriginal, false);
        r.ReferenceDansBase = Reference(false, n);
        FLignes.push_back(r);
    }
    if (avecSansGroupe) {
        TypeAffichageConflitsBUCopieBU r;
        r.EstGroupe = true;
        r.NomAdministre = u"Sans groupe d'utilisateurs";
        r.NomGroupe = SansGroupe;
        FLignes.push_back(r);
    }
    groupes->TousLesNumeros(numeros);
    for (uint32_t n : numeros) {
        TypeCopieGroupeUtilisateur g;
        if (!groupes->TryLireArticle(n, g)) continue;
        TypeAffichageConflitsBUCopieBU r;
        r.EstGroupe = true;
        r.NumeroAdministre = n;
        r.NomAdministre = r.NomGroupe = g.Nom;
        r.NumeroBU = existe(g.NumeroOriginal, true);
        r.ReferenceDansBase = Reference(true, n);
        FLignes.push_back(r);
    }
    std::stable_sort(FLignes.begin(), FLignes.end(), [](const auto& A, const auto& B) {
        if (const int c = AnsiCompareText(A.NomGroupe, B.NomGroupe)) return c < 0;
        return AnsiCompareText(A.NomUtilisateur, B.NomUtilisateur) < 0;
    });
}

bool TAffichageConflitsBUCopieBU::PeutSupprimer(const TypeAffichageConflitsBUCopieBU& ARow) const {
    if (ARow.NumeroAdministre == 0 || ARow.ReferenceDansBase) return false;
    if (!ARow.EstGroupe) return true;
    std::vector<uint32_t> numeros;
    FBase->XiCopieUtilisateur()->TousLesNumeros(numeros);
    return std::none_of(numeros.begin(), numeros.end(), [&](uint32_t n) {
        TypeCopieUtilisateur c;
        return FBase->XiCopieUtilisateur()->TryLireArticle(n, c) && c.NumeroCopieGroupe == ARow.NumeroAdministre;
    });
}

std::vector<uint32_t> TAffichageConflitsBUCopieBU::Remplacants() const {
    std::vector<uint32_t> r;
    if (!FBase || !FUtilisateurs) return r;
    std::vector<uint32_t> numeros;
    FBase->XiCopieUtilisateur()->TousLesNumeros(numeros);
    for (uint32_t n : numeros) {
        TypeCopieUtilisateur c;
        TypeUtilisateur u;
        if (!FBase->XiCopieUtilisateur()->TryLireArticle(n, c) || c.NumeroOriginal == 0 ||
            !FUtilisateurs->Utilisateurs()->LireUtilisateur(c.NumeroOriginal, u))
            continue;
        if (u.LoginUtilisateur.MemeValeurQue(StringView(u"INV")) || u.LoginUtilisateur.MemeValeurQue(StringView(u"SPR")))
            continue;
        r.push_back(n);
    }
    return r;
}

String TAffichageConflitsBUCopieBU::NomCopieUtilisateur(uint32_t ACopie) const {
    TypeCopieUtilisateur c;
    return FBase && FBase->XiCopieUtilisateur()->TryLireArticle(ACopie, c) ? c.Nom : String();
}

uint32_t TAffichageConflitsBUCopieBU::IdentUtilisateurSource(uint32_t ACopie) const {
    TypeCopieUtilisateur c;
    TypeUtilisateur u;
    if (!FBase || !FUtilisateurs || !FBase->XiCopieUtilisateur()->TryLireArticle(ACopie, c) || c.NumeroOriginal == 0 ||
        !FUtilisateurs->Utilisateurs()->LireUtilisateur(c.NumeroOriginal, u))
        return 0;
    return u.Ident;
}

TFrameConflitsBUCopieBU::TFrameConflitsBUCopieBU(QWidget* AOwner, TBaseXiBrv* ABase, TBaseXiUtilisateurs* AUtilisateurs,
                                                 TServicesAdministrationUtilisateurs* AServices,
                                                 TCheminPreferencesUtilisateur ACheminPreferences)
    : TVqSkinFrame(AOwner), FBase(ABase), FServices(AServices), FCheminPreferences(std::move(ACheminPreferences)),
      FTable(ABase, AUtilisateurs) {
    setObjectName(QStringLiteral("FrameConflitsBUCopieBU"));
    FListe = new TVqSkinListe(this);
    FListe->setObjectName(QStringLiteral("ListeCopiesUtilisateurs"));
    const struct {
        const char* Nom;
        int Largeur;
        const char16_t* Titre;
    } colonnes[] = {{"Nom", 300, u"Nom"}, {"Serveur", 150, u"Existant sur le serveur"}, {"Base", 150, u"Référencé dans la base"}};
    for (int i = 0; i < 3; ++i) {
        const QString titre = QTexte(colonnes[i].Titre);
        FListe->AjouterColonne(
            QString::fromLatin1(colonnes[i].Nom), colonnes[i].Largeur,
            [titre](TTlxStringList* L, int, int, QRect& R, TListTlxDrawState) {
                TCanevasListe& c = *L->GetCanvasDessin();
                c.FillRect(R);
                c.Police.setBold(true);
                DessinerTexteFormate(c, R, titre, DT_CENTER | DT_VCENTER | DT_WORDBREAK);
            },
            {},
            [this, i](TTlxStringList* L, int, int ARow, QRect& R, TListTlxDrawState AState) {
                TCanevasListe& c = *L->GetCanvasDessin();
                const int32_t ligne = ARow - L->FixedRows() + 1;
                if (ligne < 1 || ligne > FTable.Nombre()) return c.FillRect(R);
                const TypeAffichageConflitsBUCopieBU& r = FTable.Ligne(ligne);
                if (i == 0 && !r.EstGroupe && !AState.Contains(gdSelected)) c.CouleurPinceau = QColor(0xF2, 0xF2, 0xE6);
                c.FillRect(R);
                if (i == 0) {
                    c.Police.setBold(r.EstGroupe);
                    if (!r.ExisteDansTableUtilisateurOuGroupeBidon() && !AState.Contains(gdSelected)) c.CouleurPolice = Qt::gray;
                    DessinerTexteFormate(c, R.adjusted(r.EstGroupe ? 3 : 18, 0, -3, 0),
                                         QTexte(r.NomAdministre), DT_LEFT | DT_VCENTER);
                    return;
                }
                const bool coche = i == 1 ? r.NumeroBU != 0 : r.ReferenceDansBase;
                if (!coche || r.NumeroAdministre == 0) return;
                c.Police.setBold(true);
                c.CouleurPolice = QColor(0x2E, 0x8B, 0x2E);
                DessinerTexteFormate(c, R, QStringLiteral("✔"), DT_CENTER | DT_VCENTER);
            },
            {}, i == 0 ? QString() : titre);
    }
    TTlxStringList* L = FListe->Liste();
    L->SetFixedCols(0);
    L->SetDefaultRowHeight(19);
    L->SetTlxOptions({AvecSuppression, AvecMultiSelec});
    L->SurRequeteSuppression = [this](TTlxCustomAbstractList* AListe, TListCoord ACellule) {
        const int32_t ligne = ACellule.Y - AListe->FixedRows() + 1;
        return ligne >= 1 && ligne <= FTable.Nombre() && FTable.PeutSupprimer(FTable.Ligne(ligne));
    };
    L->SurSuppression = [this](TTlxCustomAbstractList*) {
        if (FListe->NombreLignesSelectionnees() > 0) Supprimer(int32_t(FListe->GetLigneSelectionnee(1)));
    };
    // The hint: the name where it does not fit, a missing object's reason always.
    FListe->SurAccederHint = [this](QObject*, int, int ALigne, QString& ANomCol, int& ALargeurSup) {
        bool toujours = false;
        const QString texte = Hint(ALigne, ANomCol, toujours);
        // The name is drawn after its indent.
        if (!toujours && ALigne >= 1 && ALigne <= FTable.Nombre()) ALargeurSup = FTable.Ligne(ALigne).EstGroupe ? 6 : 21;
        return texte;
    };
    FListe->SurAutoriserHint = [this](TVqSkinListe*, int ALigne, const QString& ANomCol) {
        bool toujours = false;
        Hint(ALigne, ANomCol, toujours);
        return toujours;
    };
    L->viewport()->installEventFilter(this);
    L->OnContextPopup = [this](TTlxCustomAbstractList* AListe, QPoint APoint) {
        if (QMenu* menu = ConstruireMenu(); menu && !menu->isEmpty()) menu->popup(AListe->viewport()->mapToGlobal(APoint));
        return true;
    };
    Remplir();
}

void TFrameConflitsBUCopieBU::Remplir() {
    FTable.Remplir();
    FListe->DefinirNombreLignes(FTable.Nombre(), 0, 0);
    FListe->Liste()->InvaliderTout();
}

QMenu* TFrameConflitsBUCopieBU::ConstruireMenu() {
    delete FMenu;
    FMenu = new QMenu(this);
    FMenu->setObjectName(QStringLiteral("MenuCopiesUtilisateurs"));
    bool utilisateur = false, manquant = false;
    int32_t derniere = 0;
    for (int32_t i = 1; i <= FListe->NombreLignesSelectionnees() && !(utilisateur && manquant); ++i) {
        derniere = int32_t(FListe->GetLigneSelectionnee(i));
        if (derniere < 1 || derniere > FTable.Nombre()) continue;
        const TypeAffichageConflitsBUCopieBU& r = FTable.Ligne(derniere);
        utilisateur = utilisateur || !r.EstGroupe;
        manquant = manquant || !r.ExisteDansTableUtilisateurOuGroupeBidon();
    }
    if (TerminerSaisieDynamique(true) || derniere == 0) return FMenu;
    const TypeAffichageConflitsBUCopieBU& r = FTable.Ligne(derniere);
    if (utilisateur && r.ReferenceDansBase) {
        QAction* a = FMenu->addAction(QStringLiteral("Transférer ses données à ..."));
        a->setObjectName(QStringLiteral("ActionTransferer"));
        QObject::connect(a, &QAction::triggered, this, [this] {
            const int32_t premiere = int32_t(FListe->GetLigneSelectionnee(1));
            if (const uint32_t remplacant = ChoisirRemplacant(premiere, QCursor::pos())) Transferer(premiere, remplacant);
            else Remplir();
        });
    }
    if (manquant) {
        QAction* a = FMenu->addAction(QStringLiteral("Supprimer"));
        a->setObjectName(QStringLiteral("ActionSupprimer"));
        a->setEnabled(FTable.PeutSupprimer(r));
        QObject::connect(a, &QAction::triggered, this, [this] { Supprimer(int32_t(FListe->GetLigneSelectionnee(1))); });
    }
    if (utilisateur && FServices && FServices->OffreFichierParametreUtilisateur()) {
        QAction* a = FMenu->addAction(QStringLiteral("Réinitialiser ses préférences..."));
        a->setObjectName(QStringLiteral("ActionReinitialiserPreferences"));
        a->setEnabled(!manquant);
        QObject::connect(a, &QAction::triggered, this,
                         [this] { ReinitialiserPreferences(int32_t(FListe->GetLigneSelectionnee(1))); });
        if (!manquant && FListe->NombreLignesSelectionnees() == 1) {
            QAction* voir = FMenu->addAction(QStringLiteral("Voir le fichier de ses préférences"));
            voir->setObjectName(QStringLiteral("ActionVoirPreferences"));
            QObject::connect(voir, &QAction::triggered, this,
                             [this] { VoirPreferences(int32_t(FListe->GetLigneSelectionnee(1))); });
        }
    }
    return FMenu;
}

uint32_t TFrameConflitsBUCopieBU::ChoisirRemplacant(int32_t ALigne, const QPoint& APosition) {
    if (ALigne < 1 || ALigne > FTable.Nombre() || FTable.Ligne(ALigne).EstGroupe) return 0;
    TFrameDecoSelecRemplacant contenu(FTable, FTable.Ligne(ALigne).NumeroAdministre);
    TVqSelec fenetre(nullptr, QStringLiteral("Remplacement d'utilisateur référencé"), nullptr, QRect(APosition, QSize(1, 1)));
    fenetre.setObjectName(QStringLiteral("SelectionRemplacant"));
    fenetre.Liste()->DefinirLignesFixes({1.0});
    fenetre.Liste()->DefinirColonnes({0}, {200});
    return fenetre.Executer(&contenu, ModesSelec{msModal}, OptionsListeSelec{}) == 1 ? contenu.Choisie : 0;
}

bool TFrameConflitsBUCopieBU::Transferer(int32_t ALigne, uint32_t ARemplacant) {
    if (ALigne < 1 || ALigne > FTable.Nombre() || FTable.Ligne(ALigne).EstGroupe) return false;
    const TypeAffichageConflitsBUCopieBU r = FTable.Ligne(ALigne);
    bool fait = false;
    String texte = u"Confirmez-vous le transfert des références dans la base de %0:s à %1:s ?";
    texte = Remplacer(Remplacer(texte, u"%0:s", r.NomAdministre), u"%1:s", FTable.NomCopieUtilisateur(ARemplacant));
    if (ConfirmationAdministration(texte, u"Transfert")) {
        fait = FServices->TransfererCopieUtilisateur(r.NumeroAdministre, ARemplacant);
        if (!fait) MessageAdministration(u"Toutes les données n'ont pas pu être tranférées.", u"Echec du Transfert");
    }
    Remplir();
    return fait;
}

bool TFrameConflitsBUCopieBU::Supprimer(int32_t ALigne) {
    if (ALigne < 1 || ALigne > FTable.Nombre()) return false;
    const TypeAffichageConflitsBUCopieBU r = FTable.Ligne(ALigne);
    bool fait = false;
    if (ConfirmationAdministration(Remplacer(u"Confirmez-vous la suppression de %0:s?", u"%0:s", r.NomAdministre),
                                   u"Suppression"))
        fait = r.EstGroupe ? FServices->SupprimerCopieGroupe(r.NumeroAdministre)
                           : FServices->SupprimerCopieUtilisateur(r.NumeroAdministre);
    FListe->ViderSelection();
    Remplir();
    return fait;
}

void TFrameConflitsBUCopieBU::ReinitialiserPreferences(int32_t ALigne) {
    if (ALigne < 1 || ALigne > FTable.Nombre() || FTable.Ligne(ALigne).EstGroupe || !FServices) return;
    const uint32_t ident = FTable.IdentUtilisateurSource(FTable.Ligne(ALigne).NumeroAdministre);
    if (ident == 0) return;
    bool connecte = false, inexistant = false;
    FServices->SupprimerFichierParametreUtilisateur(ident, connecte, inexistant);
    if (inexistant)
        MessageAdministration(u"Cet utilisateur n'a pas de fichier de préférences", u"Réinitialisation impossible");
    else if (connecte)
        MessageAdministration(u"Cet utilisateur est connecté, il est impossible de réinitialiser ses préférences",
                              u"Réinitialisation impossible");
}

void TFrameConflitsBUCopieBU::VoirPreferences(int32_t ALigne) {
    if (ALigne < 1 || ALigne > FTable.Nombre() || FTable.Ligne(ALigne).EstGroupe) return;
    const uint32_t ident = FTable.IdentUtilisateurSource(FTable.Ligne(ALigne).NumeroAdministre);
    const String chemin = ident != 0 && FCheminPreferences ? FCheminPreferences(ident) : String();
    const QFileInfo fichier(chemin.empty() ? QString() : QString::fromStdString(CheminSysteme(chemin)));
    if (chemin.empty() || !fichier.isFile()) {
        MessageAdministration(u"Cet utilisateur n'a pas de fichier de préférences", u"Visualisation impossible");
        return;
    }
    // The file manager shows the file's folder (no file manager here is asked to select a file).
    if (!TVqDialogueFichiers::OuvrirRepertoire(fichier.absolutePath()))
        MessageAdministration(u"Il est impossible de lancer l'explorateur.", u"Visualisation impossible");
}

QString TFrameConflitsBUCopieBU::Hint(int32_t ALigne, const QString& AColonne, bool& AToujours) const {
    AToujours = false;
    if (ALigne < 1 || ALigne > FTable.Nombre()) return QString();
    const TypeAffichageConflitsBUCopieBU& r = FTable.Ligne(ALigne);
    AToujours = true;
    if (r.NumeroAdministre == 0)
        return QStringLiteral("Libellé permettant de regrouper les utilisateurs de la base sans groupe d'utilisateur");
    if (!r.ExisteDansTableUtilisateurOuGroupeBidon())
        return QTexte(Remplacer(u"%0:s existe dans la base alors qu'il n'existe plus en tant qu'utilisateur sur le serveur.",
                                u"%0:s", r.NomAdministre));
    AToujours = false;
    return AColonne == QLatin1String("Nom") ? QTexte(r.NomAdministre) : QString();
}

bool TFrameConflitsBUCopieBU::eventFilter(QObject* AObjet, QEvent* AEvent) {
    TTlxStringList* L = FListe->Liste();
    if (AObjet == L->viewport() && AEvent->type() == QEvent::MouseMove) {
        // Over a missing object's line the hint cursor says that its hint tells why (the list
        // takes it as it handles the move, after this).
        const QPoint point = static_cast<QMouseEvent*>(AEvent)->position().toPoint();
        const int32_t ligne = L->CelluleALaPosition(point.x(), point.y()).Y - L->FixedRows() + 1;
        if (ligne >= 1 && ligne <= FTable.Nombre()) {
            L->SetCurseurNormal(FTable.Ligne(ligne).ExisteDansTableUtilisateurOuGroupeBidon() ? QCursor(Qt::ArrowCursor)
                                                                                             : CurseurTlx(cCurseurHint));
        }
    }
    return TVqSkinFrame::eventFilter(AObjet, AEvent);
}

void TFrameConflitsBUCopieBU::resizeEvent(QResizeEvent* AEvent) {
    TVqSkinFrame::resizeEvent(AEvent);
    FListe->setGeometry(0, 0, std::min(width(), FListe->LargeurTotaleColonnes() + 24), height());
}

std::function<QWidget*(QWidget* AParent)> RecapitulatifDeBase(TBaseXiBrv* ABase, TBaseXiUtilisateurs* AUtilisateurs,
                                                             TServicesAdministrationUtilisateurs* AServices,
                                                             TCheminPreferencesUtilisateur ACheminPreferences) {
    if (!ABase || !ABase->XiCopieUtilisateur() || ABase->XiCopieUtilisateur()->NombreArticles() == 0) return {};
    return [=](QWidget* AParent) -> QWidget* {
        return new TFrameConflitsBUCopieBU(AParent, ABase, AUtilisateurs, AServices, ACheminPreferences);
    };
}
