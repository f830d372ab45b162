// The administration windows' gallery ("c90"): the lock button and its count-down, the locked
// window with the password box, the grid parameters of a new base and of a conversion, the
// teachers' standard grid painted, the connected users (the server's view and the dialog), the
// security control panel, the connection parameters, the backup preferences, the list of
// backups and archives, and the new school year. Its own program, since these windows stand on the server's
// objects that the window module does not hold.
//
//   tlx_galerie_administration c90 <folder> [font]
//   tlx_galerie_administration c89 <folder> [font]    (the user-base window's pictures, GalerieC89.cpp)
//   tlx_galerie_administration c87 <folder> [font]    (the main window's pages, GalerieC89.cpp)

#include "ui/galerie/Galerie.h"
#include "ui/administration/FicParametresGrille.h"
#include "ui/administration/FicStand.h"
#include "ui/administration/ChangementAnneeScolaire.h"
#include "ui/administration/ParamConnexions.h"
#include "ui/administration/ParamSecuGestion.h"
#include "ui/administration/ParametresSauvegarde.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "queries/schema/BaseXiBrv.h"
#include "storedtables/tests/BaseBrvEssai.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "ui/controls/VqRadioButton.h"
#include "ui/administration/RestaurationBase.h"
#include "ui/administration/SecuriteControle.h"
#include "ui/administration/UtilisateursConnectes.h"
#include "ui/administration/VerrouillageAdmin.h"

#include "transport/BlackListageClientServeur.h"
#include "transport/LimitationDemandeDePresence.h"
#include "transport/ParametreSecuriteClientServeur.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

IServeur* ServeurGalerie();
IServiceInfosFichiersServeur* FichiersGalerie();

namespace {

TDateTime g_instant = EncodeDateTime(2026, 9, 1, 10, 0, 0, 0);
TDateTime Horloge() {
    return g_instant;
}

// Connections of a morning: two staff members, a teacher still loading the base, a relay with
// two connections, a program choosing its base.
class TActionGalerie : public TObjetInterfacable, public virtual IActionAffichageUtilisateurConnecte {
public:
    TActionGalerie() : TObjetInterfacable(false) {}
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<IActionAffichageUtilisateurConnecte>(this, IID, Obj) ||
               TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    void RemplirTable(TTableAffUtilisateursConnectes& ATable) override {
        ATable = {};
        const auto ligne = [&](uint32_t AIdent, uint32_t AParent, TypeDefinitionProtocole AProtocole,
                               TypeGenreProcess AGenre, TypeStatutConnection AStatut, const char16_t* APoste,
                               const char16_t* AIdentite, uint8_t AGenreUtilisateur, double AHeures) {
            TypeAffUtilisateurConnecte l;
            l.IdentConnexion = AIdent;
            l.IdentConnexionParent = AParent;
            l.Protocole = AProtocole;
            l.GenreClient = AGenre;
            l.Statut = AStatut;
            l.Poste = APoste;
            l.StrIdentite = AIdentite;
            l.StrBase = AProtocole == TCP ? u"Lycée Jean Moulin 2026" : u"-";
            l.GenreBaseDemandee = GBD_BasePubliee;
            l.GenreUtilisateur = AGenreUtilisateur;
            if (AHeures > 0) l.HeureConnexion = TDateTime(g_instant.Valeur - AHeures / 24);
            ATable.Lignes.push_back(l);
            return ATable.Lignes.size() - 1;
        };
        ligne(1, 1, TCP, GP_Client, AutoriseModif, u"secretariat : 50112", u"Mme Martin Claire (cmartin)", 0, 26.5);
        ligne(2, 2, TCP, GP_Client, AutoriseConsult, u"cdi-poste2 : 50201", u"M. Durand Paul (pdurand)", 0, 1.25);
        const size_t charge =
            ligne(3, 3, TCP, GP_Client, AutoriseModif, u"salle-profs : 50344", u"Mme Leroy Sophie", 1, 0.02);
        ATable.Lignes[charge].TailleRecu = 400;
        ATable.Lignes[charge].TailleTotale = 1000;
        ligne(4, 4, TCP, GP_Relais, AutoriseModif, u"relais-annexe : 50400", u"", 0, 3);
        ligne(5, 4, TCP, GP_Client, AutoriseModif, u"annexe-1", u"M. Petit Marc (mpetit)", 2, 0.75);
        ligne(6, 4, TCP, GP_Client, AutoriseConsult, u"annexe-2", u"Mme Garnier Anne (agarnier)", 1, 0.5);
        ligne(9, 9, UDP, GP_Client, NonAutorise, u"192.168.1.57:55200", u"-", 0, 0);
    }
    void Deconnecter(uint32_t, TypeModeDeconnexionApplicatif) override {}
    void SetNotification(IObservateurUtilisateursConnectes*) override {}
    uint32_t GetIdentConnexionLocale() override { return Propre; }
    uint32_t Propre = 0; // a remote console's own connection; the server has none
};

bool Rendre(const QString& ADossier) {
    bool ok = true;
    DefinirHorloge(Horloge);
    TGestionnaireInvocateursMultiples gestionnaire;
    {
        // The administration window's band with the lock button, unlocked then locked.
        QWidget fenetre;
        fenetre.setObjectName(QStringLiteral("FenetreAdministration"));
        fenetre.resize(420, 120);
        auto* titre = new QLabel(QStringLiteral("Administration du serveur"), &fenetre);
        titre->setGeometry(12, 14, 250, 24);
        auto* bouton = new QPushButton(QStringLiteral("V"), &fenetre);
        bouton->setGeometry(370, 10, 32, 32);
        auto* etat = new QLabel(&fenetre);
        etat->setGeometry(12, 60, 396, 40);
        ComPtr<TAuthentificationTlx> auth(new TAuthentificationTlx(&gestionnaire, nullptr, nullptr, nullptr,
                                                                   [](TypeUtilisateur& AUtilisateur) {
                                                                       AUtilisateur.LoginUtilisateur.DeChaine(u"spr");
                                                                       AUtilisateur.MotDePasse.DeChaine(u"superviseur");
                                                                       return true;
                                                                   }));
        auth->SetFenetrePrincipale(&fenetre);
        auth->SetDelai(300);
        auth->ActiverSurveillance(true);
        g_instant = g_instant + 61 / 86400.0;
        auth->AttacherBouton(bouton, true, false);
        etat->setText(QStringLiteral("Déverrouillée : verrouillage dans 03'59''"));
        fenetre.show();
        ok &= EcrireFenetreGalerie(fenetre, ADossier, "verrou-deverrouille");
        auto* menu = auth->MenuDelais();
        menu->adjustSize();
        ok &= EcrireFenetreGalerie(*menu, ADossier, "verrou-menu-delais");
        auth->Verrouiller(true);
        etat->setText(QStringLiteral("Verrouillée : seul le mot de passe du super utilisateur la déverrouille"));
        ok &= EcrireFenetreGalerie(fenetre, ADossier, "verrou-verrouille");
        // The password box over the locked window, with a wrong try behind it.
        QTimer::singleShot(0, [&] {
            QWidget* boite = QApplication::activeModalWidget();
            if (!boite) return;
            ok &= EcrireFenetreGalerie(*boite, ADossier, "verrou-mot-de-passe");
            boite->close();
        });
        auth->Authentifier();
    }
    {
        TypeParametresGrilleNouvelleBase grille;
        grille.InitSelonPays();
        TFicheParametresGrille fiche(nullptr, grille, false);
        fiche.show();
        ok &= EcrireFenetreGalerie(fiche, ADossier, "parametres-grille-nouvelle-base");
        grille.SequencesParJour = 10;
        TFicheParametresGrille conversion(nullptr, grille, true);
        conversion.show();
        ok &= EcrireFenetreGalerie(conversion, ADossier, "parametres-grille-conversion");
    }
    {
        TypeDomaine annee;
        annee.AjouterIntervalle(1, 52);
        TypeDomaine periode;
        periode.AjouterIntervalle(1, 20);
        TTypeDisponibiliteDynArray depart = {{0, GA_Professeur, 0, 0, 1, GD_IndisponibiliteDure, annee},
                                             {0, GA_Professeur, 0, 18, 19, GD_IndisponibiliteDure, annee},
                                             {0, GA_Professeur, 0, 28, 33, GD_IndisponibiliteSouple, annee},
                                             {0, GA_Professeur, 0, 44, 47, GD_Voeu, periode},
                                             {0, GA_Professeur, 0, 46, 47, GD_IndisponibiliteDure, annee}};
        TFicheStandard fiche(
            nullptr, 6, 20, 2, annee, [&](TypeGenreArticleDispo) { return depart; },
            [](TypeGenreArticleDispo, const TTypeDisponibiliteDynArray&) { return true; });
        fiche.show();
        ok &= EcrireFenetreGalerie(fiche, ADossier, "grille-standard-professeurs");
        // Over a school base with trimesters: the second one chosen under the grid.
        TDossierBrvEssai dossier;
        TCoupleBrvEssai ecole;
        ecole.Creer(dossier.Nom("ecole.tlx"));
        TBaseXiBrv* b = ecole.BaseXi.get();
        b->ParametresAnnee()->SetPremiereEtDerniereDate(true, EncodeDate(2026, 7, 2), EncodeDate(2025, 9, 1));
        TypeCalendrier calendrier{};
        b->XiCalendrier()->RemplirArticleDefaut(calendrier);
        calendrier.Libelle = u"Trimestres";
        calendrier.Rang = 1;
        const uint32_t c = b->XiCalendrier()->CreerArticle(calendrier);
        uint32_t deuxieme = 0;
        const struct {
            uint32_t Debut, Fin;
            TColor Couleur;
        } trimestres[] = {{1, 13, 0xB4E0C8}, {14, 26, 0xA0D8F0}, {27, 44, 0xF0C8A0}};
        int rang = 0;
        for (const auto& t : trimestres) {
            TypePeriodeCalendrier p{};
            b->XiPeriodeCalendrier()->RemplirArticleDefaut(p);
            p.Libelle = u"Trimestre " + IntToStr(++rang);
            p.Abreviation = u"T" + IntToStr(rang);
            p.DomainePeriode.AjouterIntervalle(t.Debut, t.Fin);
            p.Couleur = t.Couleur;
            const uint32_t n = b->XiPeriodeCalendrier()->CreerArticle(p);
            if (rang == 2) deuxieme = n;
            TypeRelationAlternancePeriodeCalendrierCalendrier r{};
            b->XiRelationAlternancePeriodeCalendrierCalendrier()->RemplirArticleDefaut(r);
            r.NumeroAlternance = b->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
            r.NumeroPeriodeCalendrier = n;
            r.NumeroCalendrier = c;
            b->XiRelationAlternancePeriodeCalendrierCalendrier()->CreerArticle(r);
        }
        TFicheStandard periodes(
            nullptr, 6, 20, 2, annee, [&](TypeGenreArticleDispo) { return depart; },
            [](TypeGenreArticleDispo, const TTypeDisponibiliteDynArray&) { return true; });
        periodes.SetChoixPeriodes(b, deuxieme);
        periodes.resize(periodes.width(), periodes.height() + 30);
        periodes.show();
        ok &= EcrireFenetreGalerie(periodes, ADossier, "grille-standard-professeurs-periode");
    }
    {
        TActionGalerie action;
        QWidget fenetre;
        auto* l = new QVBoxLayout(&fenetre);
        auto* vue = new TFrameUtilisateursConnectesServeur(&action, &fenetre);
        l->addWidget(vue);
        // Wider than the offscreen screen: rendered without a window of the platform, which would
        // cap it to the screen.
        fenetre.setAttribute(Qt::WA_DontShowOnScreen);
        fenetre.resize(vue->Frame()->LargeurIdeale() + 40, 260);
        vue->Frame()->SelectionnerRangs({1});
        fenetre.show();
        ok &= EcrireFenetreGalerie(fenetre, ADossier, "utilisateurs-connectes-serveur");
        // The modal list on a remote console logged in from the secretariat: its own row in
        // the skin's light colour.
        action.Propre = 1;
        TFicheModaleUtilisateursConnectes dialogue;
        // Rendered unshown: shown, the form would scale itself down to the offscreen screen,
        // narrower than its list.
        dialogue.Preparer(&action, true, true);
        if (QLayout* l = dialogue.Fiche()->Client()->layout()) l->activate();
        ok &= EcrireFenetreGalerie(*dialogue.Fiche(), ADossier, "utilisateurs-connectes-dialogue");
    }
    {
        // The protection after a morning: three addresses, one suspended after failed log-ins,
        // and a saturation of the presence requests.
        TClassBlackListageClientServeur liste;
        TClassLimitationDemandeDePresence limitation;
        ComPtr<TParametreSecuriteClientServeur> securite(new TParametreSecuriteClientServeur(nullptr, false));
        securite->DefinirObjets(&liste, &limitation);
        liste.DeclarerEvenement(u"Authentification", true, true, 100, 0);
        liste.SetLimiteBlackListage(EntiteIP, 300);
        for (const char16_t* ip : {u"192.168.1.20", u"192.168.1.57", u"10.0.4.3"}) {
            g_instant = g_instant + 7.0 / 1440;
            liste.EnregistrerResultatEvenement(u"Authentification", ip, u"", false, String());
        }
        for (int i = 0; i < 4; ++i)
            liste.EnregistrerResultatEvenement(u"Authentification", u"192.168.1.57", u"", true, String());
        for (uint32_t i = 0; i < limitation.FNombreSignalerPresenceParSecondeMaximum + 3; ++i) limitation.AutoriserSignalerPresence();
        TFrameParamSecuControle frame(securite.get(), nullptr);
        frame.resize(440, 440);
        frame.show();
        ok &= EcrireFenetreGalerie(frame, ADossier, "securite-controle");
        // The addresses: two privileged ranges, one forbidden, the relay filtered, level high.
        securite->SetTousParametres(
            u"version 1.0;NiveauSecurite:4;BOOLEAN:GererParInterdiction:1;BOOLEAN:FiltrageDesApplications:1;"
            u"IP:192.168.1.10:192.168.1.19:ParametreSecuriteClientServeur_AdressePrivilegiee:ParametreSecuriteClientServeur_Aucune;"
            u"IP:10.0.4.1:10.0.4.1:ParametreSecuriteClientServeur_AdressePrivilegiee:ParametreSecuriteClientServeur_Aucune;"
            u"IP:192.168.1.57:192.168.1.57:ParametreSecuriteClientServeur_AdresseInderdite:ParametreSecuriteClientServeur_Aucune;"
            u"IP:192.168.2.1:192.168.2.1:ParametreSecuriteClientServeur_AdresseRelais:ParametreSecuriteClientServeur_Aucune;"
            u"IP:::ParametreSecuriteClientServeur_AdresseRelais:ParametreSecuriteClientServeur_AdresseClient;;");
        TFrameParamSecuGestion gestion(securite.get(), nullptr);
        gestion.resize(560, 620);
        gestion.show();
        ok &= EcrireFenetreGalerie(gestion, ADossier, "gestion-adresses");
    }
    {
        TFrameParamConnexions frame(ServeurGalerie(), nullptr, nullptr);
        frame.resize(460, 500);
        frame.show();
        ok &= EcrireFenetreGalerie(frame, ADossier, "parametres-connexion");
    }
    {
        // A backup every 4 hours and a daily archive at 18h30, ten kept.
        TypeParametresSauvegarde sauvegarde{true, 6, u"/var/lib/tlx-serveur/SAUVEGARDES", 0, 0};
        TypeArchivageAutomatiqueTlx archivage{true, {oaQuotidien, oaAPremiereOuverture}, 18 * 60 + 30,
                                              u"/var/lib/tlx-serveur/ARCHIVES", 10};
        TAccesParametresSauvegarde acces;
        acces.LireSauvegarde = [&] { return sauvegarde; };
        acces.LireArchivage = [&] { return archivage; };
        acces.Fichiers = FichiersGalerie(); // where the archives' folder is missing
        acces.Droit = [](uint8_t) { return true; };
        TFicheParametreSauvegarde fiche(acces, false);
        fiche.Voir = [] {};
        fiche.resize(480, 440);
        fiche.show();
        ok &= EcrireFenetreGalerie(fiche, ADossier, "parametres-sauvegarde");
        // A single workstation's: its title and its backup file.
        acces.Fichiers = nullptr;
        acces.FichierSauvegarde = [] { return String(u"/home/secretariat/TLX/Lycee_SAUV.tmp"); };
        TFicheParametreSauvegarde monoposte(acces, false, nullptr, TypeVarianteParametresSauvegarde::Monoposte);
        monoposte.resize(480, 440);
        monoposte.show();
        ok &= EcrireFenetreGalerie(monoposte, ADossier, "parametres-sauvegarde-monoposte");
    }
    {
        // The backups and archives of a base, one backup chosen.
        TFicheRestaurationBase fiche(FichiersGalerie(), u"/var/lib/tlx-serveur/Lycee.tlx", String(),
                                     {{u"/var/lib/tlx-serveur/SAUVEGARDES/Lycee_SAUV*.tmp", Sauvegarde, false},
                                      {u"/var/lib/tlx-serveur/ARCHIVES/Lycee_ARCH*.tmp", Archive, false},
                                      {u"/var/lib/tlx-serveur/SAUVEGARDES/Lycee-MS_SAUV*.tmp", Sauvegarde, true}});
        fiche.Selectionner(1);
        if (QLayout* l = fiche.Fiche()->Client()->layout()) l->activate();
        // The list has the focus: the row chosen shows selected.
        fiche.Fiche()->show();
        QApplication::setActiveWindow(fiche.Fiche());
        if (auto* liste = fiche.Fiche()->findChild<QWidget*>(QStringLiteral("ListeArchives"))) liste->setFocus();
        ok &= EcrireFenetreGalerie(*fiche.Fiche(), ADossier, "sauvegardes-et-archives");
        // Opened to consult one: no name to type.
        fiche.DefinirModes(cRestaurationConsulter);
        if (QLayout* l = fiche.Fiche()->Client()->layout()) l->activate();
        ok &= EcrireFenetreGalerie(*fiche.Fiche(), ADossier, "sauvegardes-et-archives-consultation");
    }
    {
        // The next year from 31 August 2026, courses kept unplaced, the teachers' unavailabilities
        // reset from the standard grid.
        TypeChangementAnneeScolaire p;
        p.DateDebut = EncodeDate(2026, 8, 31);
        p.DateFin = EncodeDate(2027, 7, 4);
        p.ConserverLesCours = p.DepositionnerLesCours = true;
        p.ConserverLesConseils = p.ConserverLesPeriodes = p.ConserverContraintesMatieres = true;
        p.ConserverLesSalles = p.ConserverLesContraintesDesProfesseurs = p.ConserverLesContraintesDesClasses = true;
        p.ConserverLesEleves = true;
        p.IndisponibilitesProfesseurs = dis_Reinitialiser;
        p.ConserverLettresEnvoyes = true;
        p.DateLimiteSuppressionLettresEnvoyes = EncodeDate(2026, 7, 1);
        TFicheChangementAnneeScolaire fiche(nullptr, p, u"Lycee Jean Moulin.tlx", EncodeDate(2025, 9, 1),
                                            EncodeDate(2026, 7, 3));
        // A base with courses and councils, pupils, letters sent, two calendars (trimesters and
        // semesters), the periods deleted.
        TContenuChangementAnnee contenu{true, true, 42, 18, 25, true, true, true,
                                        {{{u"Trimestre 1", u"Trimestre 2", u"Trimestre 3"}, {}, 1},
                                         {{u"Semestre 1", u"Semestre 2"}, {}, 0}}};
        fiche.SetContenuBase(contenu);
        fiche.Radio("RBSupprimerPeriodes")->SetChecked(true);
        if (QLayout* l = fiche.Fiche()->Client()->layout()) l->activate();
        ok &= EcrireFenetreGalerie(*fiche.Fiche(), ADossier, "changement-annee-scolaire");
        // A base without calendar, councils nor pupils: their options are not offered.
        TFicheChangementAnneeScolaire simple(nullptr, p, u"College.tlx", EncodeDate(2025, 9, 1), EncodeDate(2026, 7, 3));
        simple.SetContenuBase({true, false, 12, 4, 6, false, true, false, {}});
        if (QLayout* l = simple.Fiche()->Client()->layout()) l->activate();
        ok &= EcrireFenetreGalerie(*simple.Fiche(), ADossier, "changement-annee-scolaire-base-simple");
    }
    DefinirHorloge(nullptr);
    return ok;
}

} // namespace

bool RendreC89(const QString& ADossier);      // GalerieC89.cpp
bool RendrePagesC87(const QString& ADossier); // GalerieC89.cpp

int main(int argc, char** argv) {
    return ProgrammeGalerie(argc, argv, {"c87", "c89", "c90"},
                            [](const QString& AMorceau, const QString& ADossier) {
                                return AMorceau == u"c89"   ? RendreC89(ADossier)
                                       : AMorceau == u"c87" ? RendrePagesC87(ADossier)
                                                            : Rendre(ADossier);
                            });
}
