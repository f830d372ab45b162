#include "ui/administration/tests/serveur/PiloteFenetreUtilisateurs.h"

#include "ui/administration/FicheBaseUtilisateur.h"
#include "ui/controls/CouleursQt.h"
#include "ui/controls/VqFlatBoutonImage.h"
#include "ui/administration/FrameConflitsBUCopieBU.h"
#include "ui/administration/FrameDroitsFonctionnels.h"
#include "ui/administration/MotDePasseSuperUtilisateur.h"
#include "ui/branchement/PagesServeurPrincipal.h"
#include "ui/controls/ChainesQt.h"
#include "ui/controls/CurseursTlx.h"
#include "server/miseenservice/AdministrationServeur.h"
#include "ui/formes/VqSelec.h"
#include "ui/principale/DialogueFichiers.h"
#include "ui/principale/FicheServeurPrincipal.h"
#include "ui/controls/VqbsSkinEdits.h"
#include "ui/utilisateurs/DialoguesMotDePasse.h"
#include "ui/controls/ChampsSaisie.h"
#include "ui/controls/VqCustomCheckBox.h"
#include "ui/controls/VqSkinListe.h"
#include "ui/controls/VqSkinPanel.h"

#include "ui/controls/VqbsSkinButton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <deque>

namespace {

using T = TypeEnumTableDeBaseUtilisateur;

// A text typed key by key; a character the test library has no key for (outside ASCII: an
// accent, another alphabet) comes as the text of a key press, as an input method gives it.
void TaperTexte(QWidget* AChamp, const QString& ATexte) {
    for (QChar c : ATexte) {
        if (c.unicode() < 0x80) {
            QTest::keyClicks(AChamp, QString(c));
            continue;
        }
        QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(AChamp, &appui);
        QKeyEvent relache(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(AChamp, &relache);
    }
}

// Types the queued texts into the in-place entries as they open, one per entry, each ended by
// its key.
class TSaisiesEssai {
public:
    TSaisiesEssai() {
        FMinuterie.setInterval(10);
        QObject::connect(&FMinuterie, &QTimer::timeout, [this] { Taper(); });
        FMinuterie.start();
    }
    void Ajouter(const QString& ATexte, Qt::Key ATouche = Qt::Key_Return) { FFile.push_back({ATexte, ATouche}); }
    void Vider() { FFile.clear(); }

private:
    void Taper() {
        IControleDynamiqueSaisie* c = ControleDynamiqueCourant();
        if (FFile.empty() || !c || !c->EstEnCours()) return;
        auto* champ = dynamic_cast<QLineEdit*>(c);
        if (!champ) return;
        champ->setFocus();
        const auto [texte, touche] = FFile.front();
        FFile.pop_front();
        champ->selectAll();
        TaperTexte(champ, texte);
        QTest::keyClick(champ, touche);
    }
    std::deque<std::pair<QString, Qt::Key>> FFile;
    QTimer FMinuterie;
};

QPoint Centre(TTlxStringList* L, int32_t AColonne, int32_t ALigne) {
    return L->RectangleCellule(AColonne, L->FixedRows() - 1 + ALigne).center();
}

} // namespace

namespace {

// A server without a base, out of service: the main window only shows its pages.
struct TServeurSansBase : IAdministrationServeur {
    bool BaseChargee() override { return false; }
    String NomFichierBase() override { return {}; }
    bool EnService() override { return false; }
    bool Modifiee() override { return false; }
    bool Archive() override { return false; }
    bool ModeExclusif() override { return false; }
    bool ServiceInstalle() override { return false; }
    bool ServicesInstalles() override { return false; }
    bool Administrateur() override { return false; }
    void DemarrerBaseAuLancement() override {}
    void BasculerMiseEnService() override {}
    bool ArreterServeur() override { return true; }
    TypeEcritureBase EcrireBase() override { return {}; }
    TypeEcritureBase EcrireBaseSous(const String&) override { return {}; }
    TypeEcritureBase EcrireCopieBase(const String&) override { return {}; }
    void FermerBase() override {}
    bool OuvrirBase(const String&) override { return false; }
    bool CreerBase(const String&) override { return false; }
    void Quitter() override {}
};

} // namespace

struct TPiloteFenetreUtilisateurs::TEtat {
    TServicesAdministrationUtilisateurs Services;
    std::unique_ptr<TFicheBaseUtilisateur> Fiche;
    TServeurSansBase Serveur;
    std::unique_ptr<TFormServeurPrincipal> Principale;
    TSaisiesEssai Saisies;

    explicit TEtat(TSourceServicesUtilisateurs ASource) : Services(std::move(ASource)) {}
    TFrameBaseUtilisateur& Arbre() const {
        if (Fiche) return *dynamic_cast<TFrameBaseUtilisateur*>(Fiche->FrameActive());
        for (QWidget* w : Principale->PageCourante()->findChildren<QWidget*>())
            if (auto* frame = dynamic_cast<TFrameBaseUtilisateur*>(w)) return *frame;
        throw Exception(u"Pas de frame sur la page des utilisateurs");
    }
    TTlxStringList* ListeArbre() const { return Arbre().ListeProfilsUtilisateurs()->Liste(); }
    TTlxStringList* ListeUtilisateurs() const { return Arbre().FrameUtilisateurs()->ListeUtilisateurs()->Liste(); }
    TFrameDroitsFonctionnels* Droits() const {
        auto* g = dynamic_cast<TFrameBaseUtilisateurGroupes*>(&Arbre());
        return g ? g->FrameDroits() : nullptr;
    }
    void Creer(TTlxStringList* L) {
        QTest::mousePress(L->viewport(), Qt::LeftButton, {}, Centre(L, 0, 0));
        QTest::mouseRelease(L->viewport(), Qt::LeftButton, {}, Centre(L, 0, 0));
        Saisies.Vider();
    }
};

TPiloteFenetreUtilisateurs::TPiloteFenetreUtilisateurs(TBaseXiUtilisateurs* ABase,
                                                       IAdministrationBaseUtilisateur* AAdministration,
                                                       TSourceServicesUtilisateurs ASource, TBaseXiBrv* AEcole,
                                                       std::function<String(uint32_t)> APreferences)
    : F(std::make_unique<TEtat>(std::move(ASource))) {
    TContexteAdministrationUtilisateurs contexte;
    contexte.Base = ABase;
    contexte.Administration = AAdministration;
    contexte.Services = &F->Services;
    F->Fiche = std::make_unique<TFicheBaseUtilisateur>(nullptr, contexte, RecapitulatifDeBase(AEcole, ABase, &F->Services, std::move(APreferences)));
    F->Fiche->show();
    QApplication::setActiveWindow(F->Fiche.get());
    QApplication::processEvents();
}

TPiloteFenetreUtilisateurs::TPiloteFenetreUtilisateurs(TSurPagePrincipale, TBaseXiUtilisateurs* ABase,
                                                       IAdministrationBaseUtilisateur* AAdministration,
                                                       TSourceServicesUtilisateurs ASource)
    : F(std::make_unique<TEtat>(std::move(ASource))) {
    F->Principale = std::make_unique<TFormServeurPrincipal>(&F->Serveur);
    auto contexte = std::make_shared<TContexteAdministrationUtilisateurs>();
    contexte->Base = ABase;
    contexte->Administration = AAdministration;
    contexte->Services = &F->Services;
    BrancherPagesServeurPrincipal(*F->Principale, [contexte] { return contexte; });
    F->Principale->AfficherOnglet(TypeOngletServeur::Administration);
    F->Principale->show();
    QApplication::setActiveWindow(F->Principale.get());
    QApplication::processEvents();
}

TPiloteFenetreUtilisateurs::~TPiloteFenetreUtilisateurs() = default;

int TPiloteFenetreUtilisateurs::AffichageActif() const {
    return F->Fiche->AffichageActif();
}

bool TPiloteFenetreUtilisateurs::AvecFrame() const {
    return F->Fiche->FrameActive() != nullptr;
}

bool TPiloteFenetreUtilisateurs::Visible() const {
    return F->Fiche->isVisible();
}

void TPiloteFenetreUtilisateurs::Fermer() {
    QTest::mouseClick(F->Fiche->BtnFermer(), Qt::LeftButton);
}

bool TPiloteFenetreUtilisateurs::ChangerAffichagePendantSaisie(const String& ANom, int AAffichage, bool& ASaisieFinie) {
    bool change = true;
    ASaisieFinie = false;
    QTimer::singleShot(30, F->Fiche.get(), [&] {
        change = F->Fiche->ActiverAffichage(AAffichage);
        // The refused switch ends the entry itself, taken; dropped here only if it did not.
        const uint8_t drapeaux = DrapeauxFinSaisie();
        ASaisieFinie = (drapeaux & cFinDeLExterieur) && !(drapeaux & cSaisieAbandonnee);
        if (!ASaisieFinie) TerminerSaisieDynamique(true);
    });
    TTlxStringList* L = F->ListeArbre();
    QTest::mouseDClick(L->viewport(), Qt::LeftButton, {}, Centre(L, 0, LigneArbre(ANom)));
    return change;
}

bool TPiloteFenetreUtilisateurs::Afficher(int AAffichage) {
    if (F->Principale) {
        auto* affichages = F->Principale->PageCourante()->findChild<QTabWidget*>(QStringLiteral("AffichagesAdministration"));
        if (!affichages || AAffichage > 1) return false;
        affichages->setCurrentIndex(AAffichage);
        QApplication::processEvents();
        return (dynamic_cast<TFrameBaseUtilisateurUtilisateurs*>(&F->Arbre()) != nullptr) == (AAffichage == 1);
    }
    QWidget* bouton = F->Fiche->BoutonAffichage(AAffichage);
    if (!bouton) return false;
    QTest::mouseClick(bouton, Qt::LeftButton);
    return F->Fiche->AffichageActif() == AAffichage && F->Fiche->FrameActive();
}

int TPiloteFenetreUtilisateurs::LigneArbre(const String& ANom) const {
    TInfosAffichageBaseUtilisateur& m = F->Arbre().Modele();
    TypeLigneBaseUtilisateur l;
    for (int32_t i = 1; m.LireLigneVisible(i, l); ++i)
        if ((l.Table() == T::tbuGroupeUtilisateurs ? l.GroupeUtilisateurs.Nom : l.LoginEnClair()) == ANom) return i;
    return 0;
}

void TPiloteFenetreUtilisateurs::SelectionnerArbre(const String& ANom) {
    QTest::mouseClick(F->ListeArbre()->viewport(), Qt::LeftButton, {}, Centre(F->ListeArbre(), 0, LigneArbre(ANom)));
}

String TPiloteFenetreUtilisateurs::GroupeCourant() const {
    TypeLigneBaseUtilisateur g;
    return F->Arbre().Modele().GetGroupeCourant(g) ? g.GroupeUtilisateurs.Nom : String();
}

bool TPiloteFenetreUtilisateurs::ArbreAvecCommandes() const {
    return !F->ListeArbre()->TlxOptions().Empty();
}

bool TPiloteFenetreUtilisateurs::UtilisateursAvecCommandes() const {
    return !F->ListeUtilisateurs()->TlxOptions().Empty();
}

void TPiloteFenetreUtilisateurs::CreerGroupe(const String& ANom) {
    F->Saisies.Ajouter(QTexte(ANom));
    F->Creer(F->ListeArbre());
}

void TPiloteFenetreUtilisateurs::CreerUtilisateur(const String& ALogin, const String& ANom) {
    F->Saisies.Ajouter(QTexte(ALogin), Qt::Key_Tab);
    F->Saisies.Ajouter(QTexte(ANom));
    F->Creer(F->ListeUtilisateurs());
}

void TPiloteFenetreUtilisateurs::ModifierUtilisateur(int AColonne, int ALigne, std::initializer_list<String> ATextes) {
    for (const String& t : ATextes) F->Saisies.Ajouter(QTexte(t));
    // An entry the edition goes on to past the texts is dropped.
    F->Saisies.Ajouter(QString(), Qt::Key_Escape);
    TTlxStringList* L = F->ListeUtilisateurs();
    QTest::mouseDClick(L->viewport(), Qt::LeftButton, {}, Centre(L, AColonne, ALigne));
    F->Saisies.Vider();
}

std::vector<int> TPiloteFenetreUtilisateurs::LargeursUtilisateurs(int ALargeur, int& ATotale) {
    TFrameAdminUtilisateurUtilisateurs* u = F->Arbre().FrameUtilisateurs();
    u->resize(ALargeur, u->height());
    std::vector<int> r;
    for (const char* nom : {"00", "01", "03", "04"})
        r.push_back(u->ListeUtilisateurs()->GetLargeurColParNum(u->ListeUtilisateurs()->GetNumColParNom(QString::fromLatin1(nom))));
    ATotale = u->ListeUtilisateurs()->LargeurTotaleColonnes();
    return r;
}

bool TPiloteFenetreUtilisateurs::UtilisateurMarque(int AColonne, int ALigne) const {
    TTlxStringList* L = F->ListeUtilisateurs();
    const QRect cellule = L->RectangleCellule(AColonne, L->FixedRows() - 1 + ALigne);
    const QImage rendu = L->viewport()->grab().toImage();
    return rendu.pixelColor(cellule.right() - 3, cellule.center().y()) == VersQColor(TVqSkinListe::CouleurLightDeListe(L));
}

String TPiloteFenetreUtilisateurs::FantomeUtilisateur(int ALigne) {
    TTlxStringList* L = F->ListeUtilisateurs();
    QTest::mouseClick(L->viewport(), Qt::LeftButton, {}, Centre(L, 0, ALigne));
    return L->SurAccederInfoFantome ? STexte(L->SurAccederInfoFantome(L, 0, L->FixedRows() - 1 + ALigne)) : String();
}

int TPiloteFenetreUtilisateurs::LigneUtilisateur(const String& ALogin) const {
    TFrameAdminUtilisateurUtilisateurs* u = F->Arbre().FrameUtilisateurs();
    TypeLigneBaseUtilisateur l;
    for (int32_t i = 1; F->Arbre().Modele().LireUtilisateurDuGroupe(u->Groupe(), i, l); ++i)
        if (l.LoginEnClair() == ALogin) return i;
    return 0;
}

void TPiloteFenetreUtilisateurs::ChoisirCategorie(TypeCategoriesAutorisations ACategorie) {
    TFrameDroitsFonctionnels* d = F->Droits();
    if (!d) return;
    const TypeListeCategoriesAutorisations& liste = d->Gestion().ListeCategories();
    for (int i = 0; i < liste.Count(); ++i)
        if (liste.GetValVerifiee(i) == ACategorie) {
            TTlxStringList* L = d->ListeCategories()->Liste();
            QTest::mouseClick(L->viewport(), Qt::LeftButton, {}, Centre(L, 0, i + 1));
        }
}

int TPiloteFenetreUtilisateurs::EtatDroit(const String& ACode) const {
    TFrameDroitsFonctionnels* d = F->Droits();
    auto* cb = d ? dynamic_cast<TVqSkinCheckBox*>(
                       d->PanelDroits()->findChild<QWidget*>(QStringLiteral("SB") + QTexte(ACode)))
                 : nullptr;
    return cb ? int(cb->Checked()) : -1;
}

void TPiloteFenetreUtilisateurs::CliquerDroit(const String& ACode) {
    TFrameDroitsFonctionnels* d = F->Droits();
    if (auto* cb = d ? dynamic_cast<TVqSkinCheckBox*>(
                           d->PanelDroits()->findChild<QWidget*>(QStringLiteral("SB") + QTexte(ACode)))
                     : nullptr)
        QTest::mouseClick(cb, Qt::LeftButton, {}, QPoint(6, cb->height() / 2));
}

void TPiloteFenetreUtilisateurs::CliquerDeconnexion() {
    if (auto* g = dynamic_cast<TFrameBaseUtilisateurGroupes*>(&F->Arbre())) {
        TVqSkinCheckBox* cb = g->CaseDeconnexion();
        QTest::mouseClick(cb, Qt::LeftButton, {}, QPoint(6, 8));
    }
}

void TPiloteFenetreUtilisateurs::SaisirDelai(const String& AMinutes, bool AAbandonner) {
    auto* edit = dynamic_cast<QLineEdit*>(F->Fiche->findChild<QWidget*>(QStringLiteral("EditDelaiDeconnexion")));
    if (!edit) return;
    F->Saisies.Ajouter(QTexte(AMinutes));
    if (AAbandonner) F->Saisies.Ajouter(QString(), Qt::Key_Escape);
    QTest::mouseClick(edit, Qt::LeftButton);
    F->Saisies.Vider();
}

std::pair<String, int> TPiloteFenetreUtilisateurs::OuvrirUtilisateursDuGroupe(const String& ALogin, bool* ACreationEnCours,
                                                                             std::vector<std::string>* ADefautsTaille) {
    std::pair<String, int> vu;
    QTimer attente;
    attente.setInterval(20);
    QObject::connect(&attente, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* cadre = dynamic_cast<TCadreAdminListeUtilisateurs*>(w); cadre && cadre->isVisible()) {
                attente.stop();
                vu = {cadre->Caption().toStdU16String(), cadre->FrameUtilisateurs()->ListeUtilisateurs()->NombreLignes()};
                if (ACreationEnCours) *ACreationEnCours = SaisieDynamiqueEnCours();
                if (ADefautsTaille) {
                    TerminerSaisieDynamique(false);
                    QWidget* liste = cadre->FrameUtilisateurs()->ListeUtilisateurs();
                    const QSize donnee = liste->size();
                    cadre->resize(100, 100);
                    QApplication::processEvents();
                    for (const QWidget* c : {liste, cadre->findChild<QWidget*>(QStringLiteral("BtnFermer"))})
                        if (!cadre->rect().contains(QRect(c->mapTo(cadre, QPoint(0, 0)), c->size())))
                            ADefautsTaille->push_back("cut: " + c->objectName().toStdString());
                    cadre->resize(1000, 700);
                    QApplication::processEvents();
                    if (liste->width() <= donnee.width() || liste->height() <= donnee.height())
                        ADefautsTaille->push_back("the list does not grow");
                }
                // Offscreen, nothing activates a window by itself: the click must find it active.
                cadre->activateWindow();
                QApplication::setActiveWindow(cadre);
                QTest::mouseClick(cadre->findChild<QWidget*>(QStringLiteral("BtnFermer")), Qt::LeftButton);
                if (cadre->isVisible()) vu.second = -1; // "Fermer" did not close it
                cadre->close();
            }
    });
    attente.start();
    SelectionnerArbre(ALogin);
    TTlxStringList* L = F->ListeArbre();
    QTest::mouseDClick(L->viewport(), Qt::LeftButton, {}, Centre(L, 0, LigneArbre(ALogin)));
    F->Saisies.Vider();
    return vu;
}

bool TPiloteFenetreUtilisateurs::CommandeGroupe(const String& AGroupe, const char* ACommande) {
    TTlxStringList* L = F->ListeArbre();
    const QPoint p = Centre(L, 0, LigneArbre(AGroupe));
    QContextMenuEvent clic(QContextMenuEvent::Mouse, p, L->viewport()->mapToGlobal(p));
    QApplication::sendEvent(L->viewport(), &clic);
    QMenu* menu = F->Arbre().MenuGroupe();
    QAction* action = menu->findChild<QAction*>(QString::fromLatin1(ACommande));
    const bool actif = action && action->isEnabled();
    menu->hide();
    if (actif) action->trigger();
    return actif;
}

void TPiloteFenetreUtilisateurs::BasculerType(const String& AGroupe) {
    SelectionnerArbre(AGroupe);
    TTlxStringList* L = F->ListeArbre();
    QTest::mouseDClick(L->viewport(), Qt::LeftButton, {}, Centre(L, 1, LigneArbre(AGroupe)));
}

void TPiloteFenetreUtilisateurs::Glisser(const String& ADe, const String& AVers) {
    TTlxStringList* L = F->ListeArbre();
    const int de = LigneArbre(ADe), vers = LigneArbre(AVers);
    QTest::mouseClick(L->viewport(), Qt::LeftButton, {}, Centre(L, 0, de));
    QTest::mousePress(L->viewport(), Qt::LeftButton, {}, Centre(L, 0, de));
    QTest::mouseRelease(L->viewport(), Qt::LeftButton, {}, Centre(L, 0, vers));
}

bool TPiloteFenetreUtilisateurs::AvecRecapitulatif() const {
    return F->Fiche->BoutonAffichage(2) != nullptr && F->Fiche->BoutonAffichage(2)->isVisibleTo(F->Fiche.get());
}

namespace {

TFrameConflitsBUCopieBU* Recapitulatif(TFicheBaseUtilisateur& AFiche) {
    return dynamic_cast<TFrameConflitsBUCopieBU*>(AFiche.FrameActive());
}

int32_t LigneCopie(TFrameConflitsBUCopieBU& AFrame, const String& ANom) {
    for (int32_t i = 1; i <= AFrame.Table().Nombre(); ++i)
        if (AFrame.Table().Ligne(i).NomAdministre == ANom) return i;
    return 0;
}

} // namespace

std::vector<String> TPiloteFenetreUtilisateurs::LignesRecapitulatif() const {
    std::vector<String> r;
    TFrameConflitsBUCopieBU* f = Recapitulatif(*F->Fiche);
    if (!f) return r;
    for (int32_t i = 1; i <= f->Table().Nombre(); ++i) {
        const TypeAffichageConflitsBUCopieBU& l = f->Table().Ligne(i);
        r.push_back(l.NomAdministre + u": " + (l.NumeroBU ? u"1" : u"0") + u" " + (l.ReferenceDansBase ? u"1" : u"0"));
    }
    return r;
}

bool TPiloteFenetreUtilisateurs::TransfererCopie(const String& ADe, const String& AVers,
                                                 std::vector<std::string>* AProposes, std::string* ATitre) {
    TFrameConflitsBUCopieBU* f = Recapitulatif(*F->Fiche);
    if (!f) return false;
    TTlxStringList* L = f->ListeCopiesUtilisateurs()->Liste();
    const int32_t ligne = LigneCopie(*f, ADe);
    QTest::mouseClick(L->viewport(), Qt::LeftButton, {}, Centre(L, 0, ligne));
    auto* action = f->ConstruireMenu()->findChild<QAction*>(QStringLiteral("ActionTransferer"));
    if (!action || !action->isEnabled()) return false;
    // The replacements offered, in their window's order; AVers clicked there, then "Valider".
    std::vector<uint32_t> proposes;
    for (uint32_t n : f->Table().Remplacants())
        if (n != f->Table().Ligne(ligne).NumeroAdministre) proposes.push_back(n);
    bool choisi = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* selec = dynamic_cast<TVqSelec*>(w);
            if (!selec || !selec->isVisible() || selec->objectName() != QLatin1String("SelectionRemplacant")) continue;
            if (ATitre) *ATitre = selec->Caption().toStdString();
            TTlxStringList& choix = *selec->Liste()->ListeChoix()->Liste();
            for (size_t e = 0; e < proposes.size(); ++e) {
                const String nom = f->Table().NomCopieUtilisateur(proposes[e]);
                if (AProposes) AProposes->push_back(ToUtf8(nom));
                if (nom != AVers) continue;
                QTest::mouseClick(choix.viewport(), Qt::LeftButton, {},
                                  choix.RectangleCellule(0, int32_t(e) + choix.FixedRows()).center());
                choisi = true;
            }
            if (choisi) QTest::mouseClick(selec->BoutonValider(), Qt::LeftButton);
            else selec->Terminer(2);
        }
    });
    action->trigger();
    return choisi;
}

bool TPiloteFenetreUtilisateurs::ReinitialiserPreferences(const String& ANom) {
    TFrameConflitsBUCopieBU* f = Recapitulatif(*F->Fiche);
    if (!f) return false;
    TTlxStringList* L = f->ListeCopiesUtilisateurs()->Liste();
    QTest::mouseClick(L->viewport(), Qt::LeftButton, {}, Centre(L, 0, LigneCopie(*f, ANom)));
    auto* action = f->ConstruireMenu()->findChild<QAction*>(QStringLiteral("ActionReinitialiserPreferences"));
    if (!action || !action->isEnabled()) return false;
    action->trigger();
    return true;
}

void TPiloteFenetreUtilisateurs::SupprimerCopie(const String& ANom) {
    TFrameConflitsBUCopieBU* f = Recapitulatif(*F->Fiche);
    if (!f) return;
    TTlxStringList* L = f->ListeCopiesUtilisateurs()->Liste();
    QTest::mouseClick(L->viewport(), Qt::LeftButton, {}, Centre(L, 0, LigneCopie(*f, ANom)));
    L->setFocus();
    QTest::keyClick(L, Qt::Key_Delete);
}

bool TPiloteFenetreUtilisateurs::VoirPreferences(const String& ANom, std::vector<std::string>& ADossiers,
                                                 const String& ASeconde) {
    TFrameConflitsBUCopieBU* f = Recapitulatif(*F->Fiche);
    if (!f) return false;
    TTlxStringList* L = f->ListeCopiesUtilisateurs()->Liste();
    QTest::mouseClick(L->viewport(), Qt::LeftButton, {}, Centre(L, 0, LigneCopie(*f, ANom)));
    if (!ASeconde.empty())
        QTest::mouseClick(L->viewport(), Qt::LeftButton, Qt::ControlModifier, Centre(L, 0, LigneCopie(*f, ASeconde)));
    auto* action = f->ConstruireMenu()->findChild<QAction*>(QStringLiteral("ActionVoirPreferences"));
    if (!action || !action->isEnabled()) return false;
    const auto ouvrir = std::exchange(TVqDialogueFichiers::OuvrirRepertoire, [&ADossiers](const QString& ADossier) {
        ADossiers.push_back(ADossier.toStdString());
        return true;
    });
    action->trigger();
    TVqDialogueFichiers::OuvrirRepertoire = ouvrir;
    return true;
}

std::pair<String, bool> TPiloteFenetreUtilisateurs::SurvolerCopie(const String& ANom) {
    TFrameConflitsBUCopieBU* f = Recapitulatif(*F->Fiche);
    if (!f) return {};
    // The program's cursors, as the window mode's start loads them.
    InstallerEcranCurseursQt();
    TTlxStringList* L = f->ListeCopiesUtilisateurs()->Liste();
    QTest::mouseMove(L->viewport(), Centre(L, 0, LigneCopie(*f, ANom)));
    QApplication::processEvents();
    return {STexte(L->toolTip()), L->viewport()->cursor().shape() == Qt::BitmapCursor};
}

void TPiloteFenetreUtilisateurs::Supprimer() {
    F->ListeArbre()->setFocus();
    QTest::keyClick(F->ListeArbre(), Qt::Key_Delete);
}

namespace {

// Runs one action on the password form when it shows.
class TReponseFormeMotDePasse : public QObject {
public:
    explicit TReponseFormeMotDePasse(std::function<void(TFicheMotDePasse*)> AAction) : FAction(std::move(AAction)) {
        qApp->installEventFilter(this);
    }
    ~TReponseFormeMotDePasse() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override {
        if (AEvent->type() == QEvent::Show)
            if (auto* forme = dynamic_cast<TFicheMotDePasse*>(AObjet); forme && forme->isWindow() && FAction) {
                auto action = std::move(FAction);
                FAction = nullptr;
                QTimer::singleShot(0, forme, [forme, action] {
                    forme->activateWindow();
                    QApplication::setActiveWindow(forme);
                    action(forme);
                    if (forme->isVisible() && !forme->Enregistre()) forme->Terminer(mrCancelMotDePasse);
                });
            }
        return false;
    }

private:
    std::function<void(TFicheMotDePasse*)> FAction;
};

} // namespace

bool ChangerMotDePasseSPREssai(const String& AActuel, const String& ANouveau) {
    TReponseFormeMotDePasse reponse([&](TFicheMotDePasse* f) {
        for (auto [champ, texte] : {std::pair{f->Password, AActuel}, {f->NewPassword, ANouveau}, {f->ConfirmPassword, ANouveau}}) {
            champ->setFocus();
            TaperTexte(champ, QTexte(texte));
        }
        QTest::mouseClick(f->BtnOk, Qt::LeftButton);
    });
    return ChangerMotDePasseSuperUtilisateur();
}
