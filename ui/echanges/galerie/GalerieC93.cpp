// The merge and import windows' gallery ("c93"): the merge options form (differing years with the
// absences and the sessions; a period to choose with the establishment), the merge report with
// its warnings and the conversion report; the text import's mapping frame over a preview with its
// coloured cells and a title's menu open, and the import window over the clipboard's text with
// subjects mapped, its end notice and the detailed report of an import with a refused line and
// of one with other data created (the detail tree deployed); the planning's mapping frame, day
// by day and sequence by sequence, on a school base's grid.
//
//   tlx_galerie_fusion c93 <folder> [font]

#include "exchange/framework/SimulationImport.h"
#include "exchange/timetable/ChampImportGrilleTlx.h"
#include "exchange/timetable/ImportPlanning.h"
#include "exchange/timetable/tests/RapportDetailleEssai.h"
#include "foundation/rtl/Streams.h"
#include "ui/echanges/fusion/FicheChoixOptionsFusion.h"
#include "ui/echanges/fusion/FicheRapportFusion.h"
#include "ui/echanges/galerie/BasesGalerie.h"
#include "ui/echanges/importtexte/FicheNewImport.h"
#include "ui/echanges/importtexte/FicheRapportDetaille.h"
#include "ui/echanges/importtexte/FrameImportSelectionChamps.h"
#include "ui/echanges/importtexte/ViewImportBaseTlx.h"
#include "ui/galerie/Galerie.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QPainter>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <string>

TLX_CLASS_IMPL(TImportMatiereEssai)

namespace {

TOptionsFusionProposees Options(TContextesOptionsFusion AContextes) {
    TOptionsFusionProposees o;
    o.Contextes = AContextes;
    o.FichierSource = u"lycee-2025.tlx";
    o.NomDestination = u"college";
    o.PremiereDate = EncodeDate(2024, 9, 2);
    o.DerniereDate = EncodeDate(2025, 7, 4);
    o.Conseils = {{1, u"Conseils du 1er trimestre", EncodeDate(2024, 12, 2), EncodeDate(2024, 12, 13)},
                  {2, u"Conseils du 2e trimestre", EncodeDate(2025, 3, 10), EncodeDate(2025, 3, 21)},
                  {3, u"Conseils du 3e trimestre", EncodeDate(2025, 6, 2), EncodeDate(2025, 6, 13)}};
    o.Rencontres = {{4, u"Rencontres parents 6e", EncodeDate(2024, 11, 14), EncodeDate(2024, 11, 14)},
                    {5, u"Rencontres parents 3e", EncodeDate(2025, 1, 23), EncodeDate(2025, 1, 23)}};
    TypeDomaine t1, t2, t3, s1, s2;
    t1.AjouterIntervalle(1, 13);
    t2.AjouterIntervalle(14, 26);
    t3.AjouterIntervalle(27, 44);
    s1.AjouterIntervalle(1, 20);
    s2.AjouterIntervalle(21, 44);
    o.Calendriers = {1, 2};
    o.NomsCalendriers = {u"Trimestres", u"Semestres"};
    o.Periodes = {{1, u"Trimestre 1", t1, EncodeDate(2024, 9, 2), EncodeDate(2024, 11, 29)},
                  {1, u"Trimestre 2", t2, EncodeDate(2024, 12, 2), EncodeDate(2025, 2, 28)},
                  {1, u"Trimestre 3", t3, EncodeDate(2025, 3, 3), EncodeDate(2025, 7, 4)},
                  {2, u"Semestre 1", s1, EncodeDate(2024, 9, 2), EncodeDate(2025, 1, 17)},
                  {2, u"Semestre 2", s2, EncodeDate(2025, 1, 20), EncodeDate(2025, 7, 4)}};
    o.Etablissements = {{u"0750001A", u"COLLEGE DES LILAS"}, {u"0750002B", u"LYCEE DES ROSES"}};
    o.NumeroRNE = u"0750001A";
    o.NomEtablissement = u"COLLEGE DES LILAS";
    return o;
}

TRapportFusion Rapport(bool AConversion) {
    TRapportFusion r;
    r.Conversion = AConversion;
    r.NomSource = u"lycee-2025.tlx";
    r.NomDestination = u"college";
    const int32_t avant[cNombreRubriquesFusion] = {24, 38, 18, 12, 9, 0, 30, 2, 6, 0, 412, 3, 15, 18, 0, 0, 0};
    const int32_t source[cNombreRubriquesFusion] = {6, 11, 4, 2, 3, 0, 8, 1, 2, 0, 96, 1, 4, 4, 0, 0, 0};
    for (int i = 0; i < cNombreRubriquesFusion; ++i) {
        const auto rubrique = TypeRubriqueFusion(i);
        const int32_t apres = AConversion ? source[i] : avant[i] + source[i];
        r.Donnees[size_t(i)] = {rapport_fusion::LibelleRubrique(rubrique), avant[i], source[i], apres};
        r.Affichees[size_t(i)] = (!AConversion || rubrique >= rfCours) && rubrique != rfEleve;
    }
    if (AConversion) {
        r.Donnees[rfCoursEchec].NbDestApres = 4;
        r.Modifications = {{u"Pas horaire :", u"0h30", true},
                           {u"Durée séquence :", u"1h00", true},
                           {u"Nombre de séquences :", u"10 (+ 1 avant, 0 après)", true},
                           {u"Date de début :", u"02/09/2024", false},
                           {u"Date de fin :", u"04/07/2025", false},
                           {u"Premier jour :", u"lundi", false},
                           {u"Jours ouvrés :", u"lundi, mardi, mercredi, jeudi, vendredi", false}};
    } else {
        r.NbCoursCalendrierIncompatible = 3;
        r.FusionRelationSallesEnErreur = true;
    }
    return r;
}

// A teachers' list: name (mandatory, at most 12 letters), first name, civility, hours a week.
class TImportGalerie : public TImport {
    TLX_CLASS(TImportGalerie, TImport)
public:
    void DeclarerChamps() override {
        AjouterChamp(new TChampImportString(u"NOM", true, 12));
        AjouterChamp(new TChampImportString(u"PRENOM", false));
        AjouterChamp(new TChampImportString(u"CIVILITE", false, 4));
        AjouterChamp(new TChampImportInteger(u"HEURES", false, 0, 40));
        AjouterChamp(new TChampImportString(u"TEL", false));
    }
    void InitialiserImport(TCorrespondanceImport*) override {}
    void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport*) override {}
};
TLX_CLASS_IMPL(TImportGalerie)

bool RendreCorrespondance(const QString& ADossier) {
    const std::string texte = "Martin;Claire;Mme;18;01 02 03 04 05\r\nDurand-Lefebvre;Paul;M.;dix-huit;\r\n"
                              "Bernard;Luc;M.;20;06 07 08 09 10\r\nPetit;Anne;Madame;15;\r\n"
                              ";Hugo;M.;12;01 11 12 13 14\r\nRoux;Emma;Mme;45;\r\n";
    TViewImportSimulation vue(tsiTexteAvecSeparateur);
    TMemoryStream flux;
    flux.WriteBuffer(texte.data(), int32_t(texte.size()));
    vue.ViewSourceTxt()->FSeparateurChamps = u';';
    vue.ViewSourceTxt()->FAvecEntete = false;
    vue.SetFichier(&flux, u"professeurs.txt");
    auto import = TImportExport::Creer<TImportGalerie>();
    TViewImportExportTable table(u"Professeurs", ClassOf<TImportGalerie>(),
                                 {{u"NOM", u"Nom", 12}, {u"PRENOM", u"Prénom", 20}, {u"CIVILITE", u"Civilité", 4},
                                  {u"HEURES", u"Heures", 3}, {u"TEL", u"Téléphone", 14}},
                                 {{u"TEL", u"Coordonnées"}});
    TCorrespondanceImport memorisee(false);
    memorisee.Associer(u"1", import->ChercherChampParNom(u"NOM"));
    memorisee.Associer(u"2", import->ChercherChampParNom(u"PRENOM"));
    memorisee.Associer(u"3", import->ChercherChampParNom(u"CIVILITE"));
    memorisee.Associer(u"4", import->ChercherChampParNom(u"HEURES"));
    TFrameImportSelectionChamps cadre;
    cadre.resize(620, 240);
    cadre.show();
    cadre.Afficher(&vue, &table, true, &memorisee, import.get());
    bool ok = EcrireFenetreGalerie(cadre, ADossier, "import-correspondance-apercu");
    // A title's menu open over the grid: the picture of the frame with the menu beside it.
    QMenu* menu = cadre.MenuColonne(4);
    menu->popup(cadre.mapToGlobal(QPoint(cadre.AffListe->columnViewportPosition(4), 24)));
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
    const QImage fond = CapturerFenetreGalerie(cadre);
    const QImage liste = CapturerFenetreGalerie(*menu);
    QImage image(std::max(fond.width(), liste.width() + 430), std::max(fond.height(), liste.height() + 30),
                 QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.drawImage(0, 0, fond);
        p.drawImage(430, 30, liste);
    }
    ok &= EcrireImageGalerie(image, ADossier + QStringLiteral("/import-correspondance-menu.png"));
    menu->hide();
    return ok;
}

// The import window over a clipboard text of subjects, two columns mapped (no base: the kinds
// every user may import).
bool RendreFicheImport(const QString& ADossier) {
    TFicheNewImport fiche(true, nullptr, u"HG;Histoire-géographie;Sciences humaines\r\nLAT;Latin;Langues anciennes\r\n"
                                         u"EPS;Éducation physique et sportive;Sport\r\n;Musique;Arts\r\n"
                                         u"PHYSIQUE-CHIMIE;Physique-chimie;Sciences\r\n");
    fiche.MagasinPlacements = nullptr;
    fiche.show();
    TViewImportExportTable* table = fiche.Catalogue()->ViewTable();
    fiche.Selection()->ChoisirChamp(0, table->GetPositionChampParNom(u"CODE"));
    fiche.Selection()->ChoisirChamp(1, table->GetPositionChampParNom(u"LIBELLE"));
    bool ok = EcrireFenetreGalerie(fiche, ADossier, "import-donnees");
    TFicheTlxVoirRapport fin(false);
    fin.show();
    ok &= EcrireFenetreGalerie(fin, ADossier, "import-termine");
    return ok;
}

bool RendreRapportDetaille(const QString& ADossier) {
    TImportMatiereRapport import("\xEF\xBB\xBFMATH;Mathématiques\r\nHG;Histoire-géographie\r\n;Anglais\r\n"
                                 "SVT;Sciences de la vie et de la Terre\r\n");
    // The timetable's code for subjects, which names the tabs, and the entity's plural.
    import.Rapport.DefinirEntiteAutre(u"Matière", u"matières", false);
    std::string octets = import.Rapport.Octets();
    for (size_t p = octets.find("\"MATIERE\""); p != std::string::npos; p = octets.find("\"MATIERE\"", p))
        octets.replace(p, 9, "\"Matiere\"");
    auto lu = std::make_unique<TRapportDetaille>();
    if (!lu->RestaurerDepuisOctets(octets)) return false;
    TFicheRapportDetaille fiche(nullptr);
    fiche.MagasinPlacements = nullptr;
    fiche.AfficherRapport(std::move(lu));
    fiche.show();
    bool ok = EcrireFenetreGalerie(fiche, ADossier, "import-rapport-detaille");
    fiche.Frame->PageControl->setCurrentIndex(fiche.Frame->PageControl->count() - 1);
    ok &= EcrireFenetreGalerie(fiche, ADossier, "import-rapport-detaille-refus");
    // The explanation of the refused line's first cell, as a click on it opens it.
    fiche.Frame->ExpliquerCellule(fiche.Frame->PageControl->count() - 1, 0, 0);
    if (QWidget* explication = fiche.Frame->Explication())
        ok &= EcrireFenetreGalerie(*explication, ADossier, "import-rapport-detaille-explication");
    return ok;
}

// The other data created on the side of an import, their detail tree deployed.
bool RendreRapportAutres(const QString& ADossier) {
    TImportMatiereRapport import(TexteDeuxMatieres());
    CompleterRapport(import.Rapport);
    // The timetable's code for subjects, which names the tabs, and the entity's plural.
    import.Rapport.DefinirEntiteAutre(u"Matière", u"matières", false);
    std::string octets = import.Rapport.Octets();
    for (size_t p = octets.find("\"MATIERE\""); p != std::string::npos; p = octets.find("\"MATIERE\"", p))
        octets.replace(p, 9, "\"Matiere\"");
    auto lu = std::make_unique<TRapportDetaille>();
    if (!lu->RestaurerDepuisOctets(octets)) return false;
    TFicheRapportDetaille fiche(nullptr);
    fiche.MagasinPlacements = nullptr;
    fiche.AfficherRapport(std::move(lu));
    fiche.show();
    QTabWidget* onglets = fiche.Frame->PageControl;
    for (int i = 0; i < onglets->count(); ++i)
        if (onglets->tabText(i) == QStringLiteral("Autres données crées")) onglets->setCurrentIndex(i);
    if (auto* bouton = onglets->currentWidget()->findChild<QToolButton*>(QStringLiteral("BoutonDeploiement")))
        bouton->click();
    return EcrireFenetreGalerie(fiche, ADossier, "import-rapport-detaille-autres");
}

// The planning's frame over a school base's grid: a file of a subject, a teacher and the classes
// of the first day's sequences, its cells mapped from the third column on, a sequence unmapped.
bool RendrePlanning(const QString& ADossier) {
    const std::unique_ptr<TBaseGalerie> base = CreerBaseEleves();
    bool ok = false;
    base->EnService([&] {
        const std::string texte = "Mathématiques;DUPONT Marc;6A;6A;;6B;6B;;;\r\n"
                                  "Français;MARTIN Claire;;;6A;;;6B;6B;6C\r\n"
                                  "Anglais;BERNARD Luc;6B;6B;6C;6A;;;;\r\n";
        TViewImportSimulation vue(tsiTexteAvecSeparateur);
        TMemoryStream flux;
        flux.WriteBuffer(texte.data(), int32_t(texte.size()));
        vue.ViewSourceTxt()->FSeparateurChamps = u';';
        vue.ViewSourceTxt()->FAvecEntete = false;
        vue.SetFichier(&flux, u"planning.txt");
        auto import = TImportExport::Creer<TImportPlanning>();
        TViewImportExportTable table(u"Planning", ClassOf<TImportPlanning>(), TImportPlanning::Colonnes(),
                                     {});
        TCorrespondanceImport memorisee(false);
        memorisee.Associer(u"1", import->FMat);
        memorisee.Associer(u"2", import->FProf);
        for (int c = 3; c <= 10 && size_t(c - 3) < import->FGrille.size(); ++c)
            memorisee.Associer(IntToStr(c), import->FGrille[size_t(c - 3)]);
        TFrameImportSelectionPlanning cadre;
        cadre.resize(900, 260);
        cadre.show();
        cadre.Afficher(&vue, &table, true, &memorisee, import.get());
        cadre.BasculerChampGrille(3);
        ok = EcrireFenetreGalerie(cadre, ADossier, "import-planning");
    });
    return ok;
}

// The report window opened on its own: the chooser of kinds, a kind never imported.
bool RendreRapportSansImport(const QString& ADossier) {
    TFicheRapportDetaille fiche(nullptr);
    fiche.MagasinPlacements = nullptr;
    fiche.show();
    return EcrireFenetreGalerie(fiche, ADossier, "import-rapport-detaille-choix");
}

bool Rendre(const QString& ADossier) {
    bool ok = RendreCorrespondance(ADossier);
    ok &= RendreRapportSansImport(ADossier);
    ok &= RendreRapportAutres(ADossier);
    ok &= RendrePlanning(ADossier);
    ok &= RendreRapportDetaille(ADossier);
    ok &= RendreFicheImport(ADossier);
    {
        TChoixOptionsFusion choix;
        choix.AvecAbsences = false;
        TFicheChoixOptionsFusion f(Options({.DatesIncompatibles = true, .Amenagements = true}), choix);
        f.show();
        f.CocherConseil(0, true);
        f.CocherRencontre(1, true);
        ok &= EcrireFenetreGalerie(f, ADossier, "options-fusion-annees-differentes");
    }
    {
        TChoixOptionsFusion choix;
        choix.NumeroRNE = u"0750001A";
        TFicheChoixOptionsFusion f(Options({.DansPeriode = true, .ChoixEtablissement = true}), choix);
        f.show();
        f.ChoisirPeriode(1);
        ok &= EcrireFenetreGalerie(f, ADossier, "options-fusion-periode-etablissement");
    }
    {
        TFicheListeEtablissement f(Options({}).Etablissements, u"0750001A");
        f.show();
        ok &= EcrireFenetreGalerie(f, ADossier, "liste-etablissements");
    }
    {
        TFicheRapportFusion f(Rapport(false));
        f.show();
        ok &= EcrireFenetreGalerie(f, ADossier, "rapport-fusion");
    }
    {
        TFicheRapportFusion f(Rapport(true));
        f.show();
        ok &= EcrireFenetreGalerie(f, ADossier, "rapport-conversion");
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    return ProgrammeGalerie(argc, argv, {"c93"},
                            [](const QString&, const QString& ADossier) { return Rendre(ADossier); });
}
