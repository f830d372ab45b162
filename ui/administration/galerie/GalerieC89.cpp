// The user-base window's pictures of the gallery "c89" (beside the password windows, which the
// window module renders): the groups tree with the rights of one category, the users of a group
// with a login being typed in place, the summary of a school base's users. Over a user base in
// memory and a school base in a temporary folder.

#include "ui/galerie/Galerie.h"
#include "ui/administration/FicheBaseUtilisateur.h"
#include "ui/administration/FrameConflitsBUCopieBU.h"
#include "ui/administration/FrameDroitsFonctionnels.h"
#include "ui/administration/FrameInformationBase.h"
#include "ui/administration/VerrouillageAdmin.h"
#include "ui/formes/VqSelec.h"
#include "ui/principale/AboutBox.h"
#include "tables/remaining/TableBrv_InformationBase.h"
#include "ui/branchement/BranchementFenetrePrincipale.h"
#include "ui/branchement/PagesServeurPrincipal.h"
#include "server/miseenservice/AdministrationServeur.h"
#include "ui/principale/FicheServeurPrincipal.h"

#include "foundation/objects/DictionnaireExtensions.h"
#include "transport/BlackListageClientServeur.h"
#include "transport/LimitationDemandeDePresence.h"
#include "transport/ParametreSecuriteClientServeur.h"
#include "transport/Serveur.h"

#include "storedtables/tests/BaseBrvEssai.h"
#include "tables/people/TableBrv_CopieUtilisateur.h"
#include "tables/people/TableBrv_PrecisionDroit.h"
#include "tables/timetable/TableBrv_Salle.h"

#include "data/xi/BaseXi.h"
#include "ui/controls/ChampsSaisie.h"
#include "ui/controls/VqMainMenu.h"
#include "ui/controls/VqPopupMenu.h"
#include "ui/controls/VqbsSkinButton.h"
#include <QAbstractButton>
#include "ui/controls/TlxStringList.h"
#include "ui/controls/VqSkinListe.h"
#include "users/BaseXiUtilisateurs.h"
#include "users/TablesUtilisateurs.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

// An administrator's session: everything may be changed but the predefined rows.
class TAdministrationGalerie : public TObjetInterfacable, public virtual IAdministrationBaseUtilisateur {
    TLX_CLASS(TAdministrationGalerie, TObjetInterfacable)
    TLX_INTERFACES(IAdministrationBaseUtilisateur)
public:
    explicit TAdministrationGalerie(TBaseXiUtilisateurs* ABase) : TObjetInterfacable(false), FBase(ABase) {}
    bool EstSPR() override { return true; }
    bool AvecMarquageNonModifiables() override { return false; }
    bool PeutModifierBaseUtilisateur() override { return true; }
    bool PeutModifierBaseUtilisateurEt(bool A) override { return A; }
    bool EstModifiable(const TypeArticleBaseUtilisateur& A) override {
        return A.TableBaseUtilisateur != tbuUtilisateur || A.NumeroArticle != FBase->Utilisateurs()->NumeroSuperUtilisateur;
    }
    bool EstAdministrable(const TypeArticleBaseUtilisateur&) override { return true; }
    bool EstSupprimable(const TypeArticleBaseUtilisateur& A) override { return EstModifiable(A); }
    void GetNomProfilServeurParDefaut(String& ANom) override { ANom = u"MonoProfil"; }
    void CreerAffichageDroits(void*&, IInterface*, String& AMessage) override { AMessage.clear(); }
    void GetDroitsParDefaut(TypeGenreAutorisation, TBytes& ADroits) override { ADroits.assign(32, 0); }
    void GetDroitsTlxParDefaut(TypeGenreAutorisation AGenre, TBytes& ADroits) override {
        TypeDroitsFonctionnelsTlx d;
        d.RemplirParDefaut(AGenre);
        d.VersFormatMemoire(AGenre, ADroits);
    }
    void AdapterDroitsAuGenre(TypeGenreAutorisation, const TBytes& A, TBytes& B) override { B = A; }
    void AdapterDroitsTlxAuGenre(TypeGenreAutorisation, const TBytes& A, TBytes& B) override { B = A; }
    void GetDroitsDuModeleDeGroupe(TypeGenreAutorisation, const String&, TBytes& A) override { A.assign(32, 0); }
    void GetDroitsTlxDuModeleDeGroupe(TypeGenreAutorisation G, const String&, TBytes& A) override {
        GetDroitsTlxParDefaut(G, A);
    }

private:
    TBaseXiUtilisateurs* FBase;
};

uint32_t GroupeGalerie(TBaseXiUtilisateurs& B, const String& ANom, TypeGenreAutorisation AGenre) {
    TypeGroupeUtilisateurs g;
    B.Groupes()->InitialiserArticle(&g);
    g.Nom = ANom;
    g.Autorisations = AGenre;
    TypeDroitsFonctionnelsTlx d;
    d.RemplirParDefaut(AGenre);
    d.VersFormatMemoire(AGenre, g.DroitsTlx);
    return B.Groupes()->CreerArticle(g);
}

void Utilisateur(TBaseXiUtilisateurs& B, uint32_t AProfil, uint32_t AGroupe, const String& ALogin, const String& ANom,
                 const String& AMotDePasse, bool AVerrou) {
    TypeUtilisateur u;
    B.Utilisateurs()->InitialiserArticle(&u);
    u.LoginUtilisateur.DeChaine(ALogin);
    u.MotDePasse.DeChaine(AMotDePasse);
    u.Nom = ANom;
    u.MDPModifiable = !AVerrou;
    const uint32_t n = B.Utilisateurs()->CreerArticle(u);
    TypeAffectationUtilisateur a;
    a.NumeroUtilisateur = n;
    a.NumeroGroupeUtilisateurs = AGroupe;
    a.NumeroProfilServeur = AProfil;
    B.Affectations()->CreerArticle(a);
}

QPoint Centre(TTlxStringList* L, int32_t AColonne, int32_t ALigne) {
    return L->RectangleCellule(AColonne, L->FixedRows() - 1 + ALigne).center();
}

} // namespace

TLX_CLASS_IMPL(TAdministrationGalerie)
TLX_CLASS_IMPL(TBaseXiBrvEssai)
TLX_CLASS_IMPL(TPersonnalisationBrvEssai)
TLX_CLASS_IMPL(TNetBaseBrvEssai)

namespace {

// The user base of the pictures: a profile, four groups, the super user and four users.
struct TBaseUtilisateursGalerie {
    std::unique_ptr<TBaseXiUtilisateurs> Base = TBaseXi::Creer<TBaseXiUtilisateurs>(0, 1);
    uint32_t Direction = 0;
    TBaseUtilisateursGalerie() {
        TBaseXiUtilisateurs& B = *Base;
        TypeProfilServeur p;
        B.Profils()->InitialiserArticle(&p);
        p.Nom = u"MonoProfil";
        p.PortTcpEcoute = u"49500";
        const uint32_t profil = B.Profils()->CreerArticle(p);
        const uint32_t admin = GroupeGalerie(B, u"Administration", GA_Admin);
        B.Groupes()->NumeroSuperGroupe = admin;
        Direction = GroupeGalerie(B, u"Direction", GA_Modif);
        const uint32_t vie = GroupeGalerie(B, u"Vie scolaire", GA_Modif);
        GroupeGalerie(B, u"Professeurs principaux", GA_Consult);
        Utilisateur(B, profil, admin, u"SPR", u"Superviseur", u"superviseur1", true);
        B.Utilisateurs()->NumeroSuperUtilisateur = B.Utilisateurs()->ChercherParLoginTexte(u"SPR");
        Utilisateur(B, profil, Direction, u"mleroy", u"Leroy", u"principal12", true);
        Utilisateur(B, profil, Direction, u"adupuis", u"Dupuis", u"adjoint123", false);
        Utilisateur(B, profil, vie, u"cpe1", u"Martin", u"cpe-college", false);
        Utilisateur(B, profil, vie, u"surv", u"Bernard", u"surveillant", false);
    }
};

} // namespace

bool RendreC89(const QString& ADossier) {
    TBaseUtilisateursGalerie galerie;
    TBaseXiUtilisateurs& B = *galerie.Base;
    const uint32_t direction = galerie.Direction;
    TAdministrationGalerie administration(&B);
    TServicesAdministrationUtilisateurs services({});
    TContexteAdministrationUtilisateurs contexte;
    contexte.Base = &B;
    contexte.Administration = &administration;
    contexte.Services = &services;
    bool ok = true;
    {
        // The groups and the rights of one category of "Vie scolaire".
        TFicheBaseUtilisateur fiche(nullptr, contexte);
        fiche.show();
        QApplication::processEvents();
        auto* groupes = dynamic_cast<TFrameBaseUtilisateurGroupes*>(fiche.FrameActive());
        TTlxStringList* arbre = groupes->ListeProfilsUtilisateurs()->Liste();
        TInfosAffichageBaseUtilisateur& m = groupes->Modele();
        TypeLigneBaseUtilisateur l;
        for (int32_t i = 1; m.LireLigneVisible(i, l); ++i)
            if (l.Table() == TypeEnumTableDeBaseUtilisateur::tbuGroupeUtilisateurs && l.GroupeUtilisateurs.Nom == u"Vie scolaire")
                groupes->SelectionnerLigne(i);
        TFrameDroitsFonctionnels* droits = groupes->FrameDroits();
        const TypeListeCategoriesAutorisations& liste = droits->Gestion().ListeCategories();
        for (int i = 0; i < liste.Count(); ++i)
            if (liste.GetValVerifiee(i) == LCA_GestionParSemaine) droits->SelectionnerCategorie(i + 1);
        (void)arbre;
        ok &= EcrireFenetreGalerie(fiche, ADossier, "groupes-droits-categorie");
    }
    {
        // The users of "Direction", a new login being typed in the creation line.
        TFicheBaseUtilisateur fiche(nullptr, contexte);
        fiche.show();
        QApplication::processEvents();
        fiche.ActiverAffichage(1);
        auto* frame = dynamic_cast<TFrameBaseUtilisateur*>(fiche.FrameActive());
        TInfosAffichageBaseUtilisateur& m = frame->Modele();
        TypeLigneBaseUtilisateur l;
        for (int32_t i = 1; m.LireLigneVisible(i, l); ++i)
            if (l.Table() == TypeEnumTableDeBaseUtilisateur::tbuGroupeUtilisateurs && l.GroupeUtilisateurs.Nom == u"Direction")
                frame->SelectionnerLigne(i);
        QApplication::processEvents();
        TTlxStringList* L = frame->FrameUtilisateurs()->ListeUtilisateurs()->Liste();
        bool fait = false;
        QTimer::singleShot(50, &fiche, [&] {
            if (auto* champ = dynamic_cast<QLineEdit*>(ControleDynamiqueCourant())) QTest::keyClicks(champ, QStringLiteral("fgarnier"));
            fait = EcrireFenetreGalerie(fiche, ADossier, "utilisateurs-edition");
            TerminerSaisieDynamique(true);
        });
        QTest::mousePress(L->viewport(), Qt::LeftButton, {}, Centre(L, 0, 0));
        QTest::mouseRelease(L->viewport(), Qt::LeftButton, {}, Centre(L, 0, 0));
        ok &= fait;
    }
    {
        // A school base's copies: a group, its users, one removed from the server but still
        // named by a room booking right, one removed and unused, one without a group.
        TDossierBrvEssai dossier;
        TCoupleBrvEssai ecole;
        ecole.Creer(dossier.Nom("ecole.tlx"));
        TBaseXiBrv* b = ecole.BaseXi.get();
        TypeCopieGroupeUtilisateur g{};
        b->XiCopieGroupeUtilisateur()->RemplirArticleDefaut(g);
        g.Nom = u"Direction";
        g.NumeroOriginal = direction;
        const uint32_t copieDirection = b->XiCopieGroupeUtilisateur()->CreerArticle(g);
        g.Nom = u"Intendance";
        g.NumeroOriginal = 0;
        const uint32_t copieIntendance = b->XiCopieGroupeUtilisateur()->CreerArticle(g);
        const auto copie = [&](const String& ANom, uint32_t AOriginal, uint32_t AGroupe) {
            TypeCopieUtilisateur c{};
            b->XiCopieUtilisateur()->RemplirArticleDefaut(c);
            c.Nom = ANom;
            c.NumeroOriginal = AOriginal;
            c.NumeroCopieGroupe = AGroupe;
            return b->XiCopieUtilisateur()->CreerArticle(c);
        };
        copie(u"Leroy", B.Utilisateurs()->ChercherParLoginTexte(u"mleroy"), copieDirection);
        copie(u"Dupuis", B.Utilisateurs()->ChercherParLoginTexte(u"adupuis"), copieDirection);
        const uint32_t ancien = copie(u"Moreau", 0, copieDirection);
        copie(u"Petit", 0, copieIntendance);
        copie(u"Martin", B.Utilisateurs()->ChercherParLoginTexte(u"cpe1"), 0);
        TypeSalle salle{};
        b->XiSalle()->RemplirArticleDefaut(salle);
        salle.Nom = u"Salle polyvalente";
        TypePrecisionDroit p{};
        b->XiPrecisionDroit()->RemplirArticleDefaut(p);
        p.Genre = GPD_ReservationSalleHebdo;
        p.Pour = {GPDP_Utilisateur, ancien};
        p.Sur = {GPDS_Salle, b->XiSalle()->CreerArticle(salle)};
        b->XiPrecisionDroit()->CreerArticle(p);
        TFicheBaseUtilisateur fiche(nullptr, contexte, RecapitulatifDeBase(b, &B, &services));
        fiche.show();
        QApplication::processEvents();
        fiche.ActiverAffichage(2);
        ok &= EcrireFenetreGalerie(fiche, ADossier, "recapitulatif-utilisateurs-base");
        // The menu of a removed user's line whose booking right the base keeps, then the choice of
        // the user his data go to.
        if (auto* recapitulatif = dynamic_cast<TFrameConflitsBUCopieBU*>(
                fiche.findChild<QWidget*>(QStringLiteral("FrameConflitsBUCopieBU")))) {
            int32_t moreau = 0;
            for (int32_t i = 1; i <= recapitulatif->Table().Nombre(); ++i)
                if (recapitulatif->Table().Ligne(i).NomAdministre == u"Moreau") moreau = i;
            TTlxStringList* L = recapitulatif->ListeCopiesUtilisateurs()->Liste();
            const QRect cellule = L->RectangleCellule(0, L->FixedRows() - 1 + moreau);
            QTest::mouseClick(L->viewport(), Qt::LeftButton, {}, cellule.center());
            const QPoint ici = L->viewport()->mapToGlobal(cellule.center());
            QMenu* menu = recapitulatif->ConstruireMenu();
            menu->popup(ici);
            QApplication::processEvents();
            ok &= EcrireFenetreGalerie(*menu, ADossier, "recapitulatif-menu");
            menu->hide();
            QTimer::singleShot(0, [&] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* choix = dynamic_cast<TVqSelec*>(w);
                        choix && choix->isVisible() && choix->objectName() == QLatin1String("SelectionRemplacant")) {
                        ok &= EcrireFenetreGalerie(*choix, ADossier, "recapitulatif-remplacant");
                        choix->Terminer(2);
                    }
            });
            recapitulatif->ChoisirRemplacant(moreau, ici);
        }
    }
    return ok;
}

namespace {

// The server the main window shows: a base in service.
struct TServeurGalerieFenetre : IAdministrationServeur {
    bool Chargee = true; // a base loaded and in service
    bool Pilote = false; // the base is the one another process serves
    String AdresseServeurPilote() override { return Pilote ? String(u"127.0.0.1:49500") : String(); }
    bool BaseChargee() override { return Chargee; }
    String NomFichierBase() override { return Chargee ? u"/srv/tlx/LyceeDesTilleuls.tlx" : u""; }
    bool EnService() override { return Chargee; }
    bool Modifiee() override { return false; }
    bool Archive() override { return false; }
    bool ModeExclusif() override { return false; }
    bool ServiceInstalle() override { return false; }
    bool ServicesInstalles() override { return false; }
    bool Administrateur() override { return true; }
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

IServeur* ServeurGalerie();              // ServeurGalerie.cpp
void DefinirServeurGalerieActif(bool); // ServeurGalerie.cpp

// The main window for "c87" (beside the dialogs the window module renders), branched as the
// module branches it: in service on each of its four pages (the users of "Direction", the
// security overview, the connection parameters, the connected users) and with each menu open;
// without a base on its users' page, with each menu open; piloting another process's server.
bool RendrePagesC87(const QString& ADossier) {
    TBaseUtilisateursGalerie galerie;
    TAdministrationGalerie administration(galerie.Base.get());
    auto services = std::make_shared<TServicesAdministrationUtilisateurs>(TSourceServicesUtilisateurs{});
    auto contexte = std::make_shared<TContexteAdministrationUtilisateurs>();
    contexte->Base = galerie.Base.get();
    contexte->Administration = &administration;
    contexte->Services = services.get();
    TClassBlackListageClientServeur liste;
    TClassLimitationDemandeDePresence limitation;
    ComPtr<TParametreSecuriteClientServeur> securite(new TParametreSecuriteClientServeur(nullptr, false));
    securite->DefinirObjets(&liste, &limitation);
    liste.DeclarerEvenement(u"Authentification", true, true, 100, 0);
    for (const char16_t* ip : {u"192.168.1.20", u"10.0.4.3"})
        liste.EnregistrerResultatEvenement(u"Authentification", ip, u"", false, String());
    TSingletonDictionnaireExtensions::AjouterExtension(IServeur::IID, ServeurGalerie());
    TSingletonDictionnaireExtensions::AjouterExtension(IAdminParametresSecuriteClientServeur::IID,
                                                       static_cast<IAdminParametresSecuriteClientServeur*>(securite.get()));
    // The window as the module branches it (its commands, its pages over the gallery's user
    // base), its internal-use menus shown, the network server active as the window says.
    const auto ouvrir = [&contexte](TServeurGalerieFenetre& AServeur) {
        DefinirServeurGalerieActif(AServeur.EnService());
        auto fiche = std::make_unique<TFormServeurPrincipal>(&AServeur);
        BrancherFenetrePrincipale(*fiche);
        BrancherPagesServeurPrincipal(*fiche, [contexte] { return contexte; });
        fiche->DefinirMenusInternes(true, true);
        fiche->show();
        QApplication::processEvents();
        return fiche;
    };
    // The window's picture, with what it shows that the product could not.
    const auto ecrire = [&ADossier](TFormServeurPrincipal& AFiche, const char* ANom) {
        VerifierEtatFenetrePrincipaleGalerie(AFiche);
        return EcrireFenetreGalerie(AFiche, ADossier, ANom);
    };
    // Each list of the bar open over the window, numbered from its left, then each of its lists
    // open beside it (named after the list); the context menus of the title block and of the
    // new-base button, and the lock's menu of delays, each where it opens.
    const auto menus = [&ADossier](TFormServeurPrincipal& AFiche, const char* ANom) {
        bool ecrits = true;
        int n = 0;
        for (QAction* menu : AFiche.MenuCourant()->actions()) {
            const QString nom = QStringLiteral("%1-%2").arg(QLatin1String(ANom)).arg(++n);
            ecrits &= EcrireImageGalerie(AvecMenuOuvertGalerie(AFiche, menu), ADossier, nom);
            if (!menu->isVisible() || !menu->menu()) continue;
            for (QAction* sous : menu->menu()->actions())
                if (sous->isVisible() && sous->menu())
                    ecrits &= EcrireImageGalerie(AvecMenuOuvertGalerie(AFiche, menu, sous), ADossier,
                                                 nom + QLatin1Char('-') + sous->objectName());
        }
        const QString etat = QString::fromLatin1(ANom).section(QLatin1Char('-'), 1);
        if (TVqPopupMenu* titre = AFiche.MenuContextuelCourant(false))
            ecrits &= EcrireImageGalerie(AvecMenuSurgissantGalerie(AFiche, *titre, AFiche.PanelTitre()->mapTo(&AFiche, QPoint(420, 40))),
                                         ADossier, QStringLiteral("menu-contextuel-titre-") + etat);
        if (TVqPopupMenu* nouvelle = AFiche.MenuContextuelCourant(true))
            ecrits &= EcrireImageGalerie(
                AvecMenuSurgissantGalerie(AFiche, *nouvelle, AFiche.BtnNouvelle()->mapTo(&AFiche, QPoint(0, AFiche.BtnNouvelle()->height()))),
                ADossier, QStringLiteral("menu-nouvelle-base-") + etat);
        if (auto* verrou = dynamic_cast<TVerrouillageAdmin*>(ExtensionDe<IAdministrationAuthentification>().get()))
            if (auto* delais = qobject_cast<QMenu*>(verrou->MenuDelais()))
                ecrits &= EcrireImageGalerie(
                    AvecMenuSurgissantGalerie(AFiche, *delais, AFiche.BtnVerrou()->mapTo(&AFiche, QPoint(0, AFiche.BtnVerrou()->height()))),
                    ADossier, QStringLiteral("menu-delais-verrou-") + etat);
        return ecrits;
    };
    bool ok = true;
    {
        TServeurGalerieFenetre serveur;
        std::unique_ptr<TFormServeurPrincipal> fiche = ouvrir(serveur);
        const struct {
            TypeOngletServeur Onglet;
            const char* Nom;
        } pages[] = {{TypeOngletServeur::Administration, "fenetre-page-utilisateurs"},
                     {TypeOngletServeur::Securite, "fenetre-page-securite"},
                     {TypeOngletServeur::Connexion, "fenetre-page-connexion"},
                     {TypeOngletServeur::ServeurActif, "fenetre-page-connectes"}};
        for (const auto& page : pages) {
            fiche->AfficherOnglet(page.Onglet);
            QApplication::processEvents();
            if (page.Onglet == TypeOngletServeur::Administration) {
                // The groups with their users, "Direction" current.
                if (auto* affichages = fiche->PageCourante()->findChild<QTabWidget*>(QStringLiteral("AffichagesAdministration")))
                    affichages->setCurrentIndex(1);
                QApplication::processEvents();
                for (QWidget* w : fiche->PageCourante()->findChildren<QWidget*>())
                    if (auto* frame = dynamic_cast<TFrameBaseUtilisateur*>(w)) {
                        TypeLigneBaseUtilisateur l;
                        for (int32_t i = 1; frame->Modele().LireLigneVisible(i, l); ++i)
                            if (l.Table() == TypeEnumTableDeBaseUtilisateur::tbuGroupeUtilisateurs &&
                                l.GroupeUtilisateurs.Nom == u"Direction")
                                frame->SelectionnerLigne(i);
                        break;
                    }
                QApplication::processEvents();
            }
            ok &= ecrire(*fiche, page.Nom);
        }
        ok &= menus(*fiche, "menu-charge");
    }
    {
        // Without a base, the user base is still administered from the window.
        TServeurGalerieFenetre serveur;
        serveur.Chargee = false;
        std::unique_ptr<TFormServeurPrincipal> fiche = ouvrir(serveur);
        fiche->AfficherOnglet(TypeOngletServeur::Administration);
        QApplication::processEvents();
        ok &= ecrire(*fiche, "fenetre-sans-base");
        ok &= menus(*fiche, "menu-debut");
    }
    {
        // Piloting the server another process runs: its address beside the base.
        TServeurGalerieFenetre serveur;
        serveur.Pilote = true;
        std::unique_ptr<TFormServeurPrincipal> fiche = ouvrir(serveur);
        ok &= ecrire(*fiche, "fenetre-pilotage");
    }
    TSingletonDictionnaireExtensions::SupprimerExtension(IAdminParametresSecuriteClientServeur::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IServeur::IID);
    {
        // The box about a base, with the history of its operations.
        TXiInformationBase historique;
        const struct {
            double Date;
            TypeInfoBaseOperation Operation;
            TypeInfoBaseResultatOperation Resultat;
            const char16_t* Complement;
        } operations[] = {{46230.35, IBO_Creation, IBR_Ok, u""},
                          {46231.6, IBO_ImportSCO, IBR_Ok, u""},
                          {46233.4, IBO_ImportTLXAuto, IBR_Ok, u""},
                          {46240.7, IBO_Fusion, IBR_Echec, u"CollegeDuPort.tlx"},
                          {46245.45, IBO_CalculCours, IBR_Ok, u""},
                          {46250.5, IBO_ConversionGrilleHoraire, IBR_Ok, u""}};
        for (const auto& o : operations) {
            TypeInformationBase r{};
            historique.RemplirArticleDefaut(r);
            r.Date = TDateTime(o.Date);
            r.Operation = o.Operation;
            r.ResultatOperation = o.Resultat;
            r.ComplementInfo = String(o.Complement);
            r.ApplicationInfo.Modifier([&](TypeInfoBaseApplication& AApplication) {
                AApplication.TitreApplication = o.Operation == IBO_ImportTLXAuto ? String() : String(u"TLX 2026");
            });
            historique.CreerArticle(r);
        }
        QTemporaryDir dossier;
        const QString fichier = dossier.filePath(QStringLiteral("LyceeDesTilleuls.tlx"));
        QFile base(fichier);
        if (base.open(QIODevice::WriteOnly)) base.write(QByteArray(185000, 'x'));
        base.close();
        TDonneesAProposBase donnees;
        donnees.Fichier = fichier;
        // As the product writes the version of a base of this program.
        donnees.Version = QStringLiteral("2012 - 0.1.11");
        donnees.Commentaire =
            QStringLiteral("Base de l'année 2026-2027, emplois du temps du second semestre. "
                           "Reprise des services de l'an passé, salles du bâtiment B en travaux.");
        donnees.Historique = [&historique](QWidget* APanel) -> QWidget* {
            return new TFrameBrvInformationBase(APanel, QString::fromUtf16(textes_information_base::STitreLabelHistorique),
                                                &historique);
        };
        TAboutBox* boite = TAboutBox::MontrerBase(nullptr, donnees);
        QApplication::processEvents();
        ok &= EcrireFenetreGalerie(*boite, ADossier, "apropos-base");
        boite->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return ok;
}
