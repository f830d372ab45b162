// The exchange windows' gallery ("c92"): the internet parameters dialog (with the profile
// button and the warning of authentication without TLS), the messaging profiles form, the iCal
// windows, the network folder chooser, the export dialog (marks product, workspace platform, the
// national administration's file) and the weeks of the school software's weekly file. Its
// own program, since these windows stand on the server's objects that the window module does
// not hold.
//
//   tlx_galerie_echanges c92 <folder> [font]

#include "ui/galerie/Galerie.h"
#include "ui/echanges/FicheExportIcalAuto.h"
#include "ui/echanges/FrameChoixDir.h"
#include "ui/controls/VqbsSkinShellCtrls.h"
#include "ui/formes/VqBoiteDeDialogue.h"
#include "ui/echanges/FicheGestionProfilsMessagerie.h"
#include "ui/echanges/FicheParametresInternet.h"
#include "ui/echanges/FrameImpOptionsICal.h"
#include "ui/echanges/ChoixHeure.h"
#include "ui/echanges/FicheExportCloeeActualise.h"
#include "ui/echanges/FicheExportation.h"
#include "ui/echanges/FicheExportationAutoVarenta.h"
#include "ui/controls/VqCustomCheckBox.h"
#include "ui/controls/VqRadioButton.h"
#include "ui/echanges/galerie/BasesGalerie.h"
#include "ui/controls/VqbsSkinEdits.h"

#include "exchange/echangenational/ImportExportSTS.h"
#include "exchange/exports/ExportationVarenta.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"

#include "printing/commun/OptionsCibleICALBrv.h"

#include "declarations/messaging/ServiceProfilsMessagerie.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

namespace {

class TProfilsGalerie : public TObjetInterfacable, public virtual IServiceProfilsMessagerie {
    using inherited = TObjetInterfacable;
    TLX_INTERFACES(IServiceProfilsMessagerie)
public:
    TProfilsGalerie() : TObjetInterfacable(false) {}
    TArrayProfilMessagerie RecupererListe() override { return Profils; }
    void AjouterProfil(const TypeProfilMessagerie&) override {}
    void ModifierProfil(const String&, const TypeProfilMessagerie&) override {}
    void SupprimerProfil(const String&) override {}
    TArrayProfilMessagerie Profils;
};

TypeProfilMessagerie Profil(const char16_t* ANom, const char16_t* AServeur, uint16_t APort) {
    TypeProfilMessagerie p;
    p.Identifiant = String(u"{") + ANom + u"}";
    p.Nom = ANom;
    p.Parametres = ParametresSmtpParDefaut();
    p.Parametres.NomServeur = AServeur;
    p.Parametres.PortIpServeur = APort;
    return p;
}

bool Rendre(const QString& ADossier) {
    bool ok = true;
    TProfilsGalerie profils;
    profils.Profils = {Profil(u"Académie", u"smtp.ac.example", 587), Profil(u"Lycée", u"smtp.lycee.example", 465)};
    {
        TypeParametresSmtp p = ParametresSmtpParDefaut();
        p.NomExpediteur = u"Vie scolaire du lycée";
        p.AdresseExpediteur = u"vie.scolaire@lycee.example";
        p.AdresseReponse = u"secretariat@lycee.example";
        p.NomServeur = u"smtp.lycee.example";
        p.PortIpServeur = 587;
        p.TimeOut = 25000;
        TFicheParametresInternet fiche;
        fiche.AfficherParametres(p);
        fiche.show();
        ok &= EcrireFenetreGalerie(fiche, ADossier, "parametres-internet");
        p.AvecAuthentification = true;
        p.Identifiant.DeChaine(u"vie.scolaire");
        p.MotDePasse.DeChaine(u"exemple");
        p.AuthentificationSansTLS = true;
        p.ConserverUneCopie = true;
        p.AdresseDesCopies = u"archives@lycee.example";
        TFicheParametresInternet avecProfils;
        avecProfils.AfficherParametres(p);
        avecProfils.DefinirServiceProfils(&profils);
        avecProfils.show();
        ok &= EcrireFenetreGalerie(avecProfils, ADossier, "parametres-internet-profils-authentification");
    }
    {
        // The profiles form: the server's two, one created in the form, the second selected.
        TFicheGestionProfilsMessagerie fiche;
        fiche.RemplirProfils(profils.Profils);
        fiche.show();
        ok &= EcrireFenetreGalerie(fiche, ADossier, "profils-messagerie-sans-selection");
        fiche.CreerProfil(u"Rectorat");
        fiche.SelectionnerLigne(2);
        ok &= EcrireFenetreGalerie(fiche, ADossier, "profils-messagerie");
    }
    {
        // The iCal options of the groups' calendars on a base of two sites.
        TOptionsCibleICALAutoBrv options;
        options.RenduEvenement.Matiere.Activer(true);
        options.RenduEvenement.Salle.Activer(true);
        options.RenduCours.Professeur.Activer(true);
        options.RenduCours.ClasseGroupePartie.Activer(true);
        options.RenduCours.Memo.Activer(true);
        options.FiltreCours.Include(impAvecComposantePourGroupe);
        TVqSkinFormArrondie forme;
        forme.SetCaption(QStringLiteral("Export automatique iCal des groupes"));
        auto* frame = new TFrameImpOptionsICal(forme.Client());
        frame->NombreSites = [] { return 2u; };
        frame->Initialiser(teiCal_Groupe, &options);
        forme.SetClientWidth(frame->width());
        forme.SetClientHeight(frame->height());
        forme.show();
        ok &= EcrireFenetreGalerie(forme, ADossier, "options-ical-groupes");
    }
    {
        // The automatic iCal export form on the classes' page, without a server: the defaults.
        TFicheExportIcalAuto fiche(nullptr, teiCal_Classe);
        fiche.show();
        fiche.SetRepertoire(u"/srv/exports/ical/classes/");
        ok &= EcrireFenetreGalerie(fiche, ADossier, "export-ical-automatique");
    }
    {
        // The network folder chooser over a share's folders, one selected.
        QTemporaryDir partage;
        for (const char* d : {"exports/ical", "exports/notes", "exports/ent", "archives"})
            QDir(partage.path()).mkpath(QString::fromLatin1(d));
        QString chemin = partage.path() + QStringLiteral("/exports/notes");
        QTimer::singleShot(0, [&] {
            QWidget* boite = QApplication::activeModalWidget();
            if (!boite) return;
            for (int i = 0; i < 20; ++i) QApplication::processEvents();
            if (auto* b = dynamic_cast<TVqCustomBoiteDeDialogue*>(boite))
                if (auto* f = dynamic_cast<TFrameChoixDir*>(b->Cadre())) f->ShellTreeView->expandAll();
            for (int i = 0; i < 20; ++i) QApplication::processEvents();
            ok &= EcrireFenetreGalerie(*boite, ADossier, "choix-dossier-reseau");
            boite->close();
        });
        ChoisirDossierReseau(QStringLiteral("Choix d'un répertoire réseau accessible par le serveur"), chemin, true,
                             nullptr, partage.path());
    }
    {
        // The export dialog towards the marks product, then towards a workspace platform, over
        // a school base.
        std::unique_ptr<TBaseGalerie> base = CreerBaseEleves();
        base->EnService([&] {
            TExportationVarenta varenta(base->Base(), TypeModeImportExport::ExportDBase);
            TFicheExportation fiche(varenta);
            fiche.EditPath->setText(QStringLiteral("/srv/exports/notes/"));
            fiche.show();
            ok &= EcrireFenetreGalerie(fiche, ADossier, "export-varenta");
            TExportationVarenta socle(base->Base(), TypeModeImportExport::ExportDBase);
            socle.FDestinationExport = DEV_SocleENT;
            TFicheExportation ficheSocle(socle);
            ficheSocle.EditPath->setText(QStringLiteral("/srv/exports/ent/"));
            ficheSocle.ComboBoxSocleENT->setCurrentIndex(1);
            ficheSocle.show();
            ok &= EcrireFenetreGalerie(ficheSocle, ADossier, "export-socle-ent");
            // The school-management text file: the period still to choose.
            TExportationVarenta charlemagne(base->Base(), TypeModeImportExport::ExportCharlemagne);
            TFicheExportation ficheCharlemagne(charlemagne);
            ficheCharlemagne.EditPath->setText(QStringLiteral("/srv/exports/charlemagne/emploi.TXT"));
            ficheCharlemagne.show();
            ok &= EcrireFenetreGalerie(ficheCharlemagne, ADossier, "export-charlemagne");
            // The national administration export's file, national files read another day.
            {
                TXiEtablissementBase& bases = *base->Base()->XiEtablissementBase();
                const uint32_t principal = bases.NumeroEtablissementPrincipal();
                TypeEtablissementBase e = bases.GetArticleExistant(principal)->Contenu();
                e.DateFichiersSconet = Date() - 12;
                bases.ModifierArticle(principal, e);
                echange_national::TImportExport sts(base->Base());
                sts.FNumeroEtablissementBase = principal;
                TFicheExportation ficheSTS(sts);
                ficheSTS.EditPath->setText(QStringLiteral("/srv/exports/sts/sts_emp_0350001A_2026.xml"));
                ficheSTS.show();
                ok &= EcrireFenetreGalerie(ficheSTS, ADossier, "export-sts-fichier");
            }
            // The weeks of the school software's weekly file, three chosen.
            TFicheExportCloeeActualise semaines(*base->Base());
            TypeDomaine choisies;
            choisies.AjouterIntervalle(3, 5);
            semaines.SetSemaines(choisies);
            semaines.show();
            ok &= EcrireFenetreGalerie(semaines, ADossier, "export-cloee-semaines");
            // The automatic export form of a server, activated, a folder the server cannot use.
            TFicheExportationAutoVarenta automatique(base->Base(), MEAV_Varenta, GP_Serveur);
            automatique.CBActiver->SetChecked(true);
            automatique.CBModifTLX->SetChecked(true);
            if (automatique.RBUnSeulJeu) automatique.RBUnSeulJeu->SetChecked(true);
            for (const auto& [cle, ligne] : automatique.Etablissements())
                if (ligne.Edit && ligne.Edit->isEnabled()) ligne.Edit->setText(QStringLiteral("/srv/exports/absent/"));
            automatique.show();
            ok &= EcrireFenetreGalerie(automatique, ADossier, "export-automatique-varenta");
            // The time picker of its fixed hour.
            TFicheChoixHeure heure(QStringLiteral("Heure de l'export"), 10 * 60 + 30);
            heure.show();
            ok &= EcrireFenetreGalerie(heure, ADossier, "choix-heure-export");
        });
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    return ProgrammeGalerie(argc, argv, {"c92"},
                            [](const QString&, const QString& ADossier) { return Rendre(ADossier); });
}
