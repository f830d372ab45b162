// The printing gallery and its demonstration report.

#include "ui/impression/GalerieC86.h"

#include "foundation/graphics/VqConstantes.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Utf8.h"
#include "printing/rapports/DessinImp.h"
#include "ui/galerie/Galerie.h"
#include "ui/controls/VqFlatBoutonImage.h"
#include "ui/controls/VqRadioButton.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinData.h"
#include "ui/controls/VqbsSkinEdits.h"
#include "ui/impression/FicheApercuImp.h"
#include "ui/formes/VqFormArrondie.h"
#include "ui/controls/VqSkinTreeControl.h"
#include "ui/impression/FicheApercuImpConfiguration.h"
#include "ui/impression/ImpChoixRendu.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

#include <array>
#include <map>
#include <cstdio>

namespace c86 {

constexpr std::array<const char16_t*, 6> cProfesseurs = {u"MARTIN Claire", u"DURAND Paul",   u"PETIT Anne",
                                                          u"LEROY Marc",    u"MOREAU Julie", u"SIMON Luc"};
constexpr std::array<const char16_t*, 5> cJours = {u"Lundi", u"Mardi", u"Mercredi", u"Jeudi", u"Vendredi"};
constexpr std::array<const char16_t*, 6> cMatieres = {u"Mathématiques", u"Français", u"Histoire-géographie",
                                                       u"Anglais",      u"Physique", u"SVT"};

class TSourceProfesseur : public TSourceImprimable {
public:
    explicit TSourceProfesseur(String ANom) : Nom(std::move(ANom)) {}
    String Nom;
};

// One page a teacher: the name as a title, then a line a course of the week in a framed table.
class TImprimableEmploiDuTemps : public TImprimable {
public:
    using TImprimable::TImprimable;
    void Initialiser() override {
        TImprimable::Initialiser();
        FFait = false;
    }
    void Avancer() override { FFait = true; }
    bool EstEpuise() override { return FFait; }
    void TailleBloc(bool, bool, QSize& ATaille, TypeOptionsBlocImp& AOptions) override {
        AOptions = {impBlocHauteurFixe};
        ATaille = Rapport().DecoupageRegulierDeLaPage(1, 1, Options().GouttieresBlocs);
    }
    bool Imprimer(TBlocImpression& B, bool APageVierge) override {
        AffecterPoliceParDefaut(B);
        QPainter& c = B.Canvas();
        const QRect r = B.Rect();
        const int32_t ligne = r.height() / 34;
        const auto* s = dynamic_cast<const TSourceProfesseur*>(SourceImprimable());
        const String nom = s ? s->Nom : String(u"Professeur");
        const int32_t rang = Rapport().NombrePagesApercu();
        FNoms[rang] = nom;
        TDessinImp::EcrireTexteAjuste(c, QRect(r.left(), r.top(), r.width(), 2 * ligne), u"Emploi du temps de " + nom,
                                      6, taCenter, taCenter, true, u"...");
        const std::array<int32_t, 4> colonnes = {0, r.width() / 6, r.width() / 3, r.width() * 3 / 4};
        const std::array<const char16_t*, 4> titres = {u"Jour", u"Heure", u"Matière", u"Salle"};
        const int32_t haut = r.top() + 3 * ligne;
        for (int32_t l = 0; l <= 25; ++l) {
            const int32_t y = haut + l * ligne;
            if (l > 0 && l % 2 == 0) TDessinImp::PeindreRect(c, QRect(r.left(), y, r.width(), ligne), QColor(235, 240, 250));
            for (size_t k = 0; k < colonnes.size(); ++k) {
                const int32_t x = r.left() + colonnes[k];
                const int32_t fin = k + 1 < colonnes.size() ? r.left() + colonnes[k + 1] : r.left() + r.width();
                String texte;
                if (l == 0)
                    texte = titres[k];
                else {
                    const int32_t n = l - 1 + rang;
                    texte = k == 0   ? String(cJours[size_t(l - 1) / 5 % cJours.size()])
                            : k == 1 ? Format(u"%dh00 - %dh00", 8 + (l - 1) % 5, 9 + (l - 1) % 5)
                            : k == 2 ? String(cMatieres[size_t(n) % cMatieres.size()])
                                     : Format(u"S%d", 100 + (n * 7) % 40);
                }
                TDessinImp::EcrireTexte(c, QRect(x + ligne / 4, y, fin - x - ligne / 4, ligne), texte, taLeftJustify,
                                        taCenter, true, u"...");
                TDessinImp::EncadrerRect(c, QRect(x, y, fin - x, ligne), TypeTraitsCellule{impTraitCadre});
            }
        }
        if (APageVierge) {
            auto& res = Rapport().ReservationRectsNumeroPage();
            if (res.AjouterPage(rang)) res.SetDernierRect(QRect(r.left(), r.bottom() - 2 * ligne, r.width(), 2 * ligne));
        }
        return true;
    }
    bool NouveauDocument(int32_t ANumeroPage, String& ANom) override {
        const auto it = FNoms.find(ANumeroPage);
        ANom = it == FNoms.end() ? String() : it->second;
        return true;
    }

private:
    bool FFait = false;
    std::map<int32_t, String> FNoms;
};

void Attendre() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

bool Ecrire(QWidget& AFenetre, const QString& AChemin) {
    Attendre();
    return EcrireImageGalerie(ImageFenetreGalerie(AFenetre), AChemin);
}

// The rendering choice tree of a timetable's courses: the site moved above the rooms, the
// teachers by abbreviation (their civility and first name disabled under "Nom").
bool RendreChoixRendu(TVqbsSkinData& ASkin, const QString& AChemin) {
    // Outlives the tree, whose top nodes share its order.
    TRenduCoursBRV rendu;
    TVqSkinFormArrondie forme;
    forme.SetCaption(QStringLiteral("Contenu des cours"));
    forme.SetVqSkinData(&ASkin);
    forme.SetClientWidth(300);
    forme.SetClientHeight(420);
    auto* arbre = new TVqSkinTreeControl(forme.Client());
    arbre->SetAvecGlisserDeplacer(true);
    arbre->setGeometry(8, 8, 284, 404);
    TImpChoixRendu choix(arbre);
    choix.AjouterListe({impContenuMatiere, impContenuProf, impContenuClasseGroupePartie, impContenuSalle, impContenuSite,
                        impContenuPonderation, impContenuAlternance, impContenuLibelleCours, impContenuEffectif});
    choix.AjouterMemo();
    rendu.MettreRenduMatiere(TRenduCoursBRV::impAffCode, true);
    rendu.MettreRenduProf(TRenduCoursBRV::impAffProfAbrev, true);
    rendu.MettreRenduProf(TRenduCoursBRV::impAffProfNom, false);
    rendu.MettreRenduProf(TRenduCoursBRV::impAffProfCivilite, true);
    rendu.Site.Activer(true);
    rendu.Alternance.Activer(true);
    rendu.OrdreContenu.Inserer(impContenuSite, impContenuSalle, true);
    choix.DeployerTree(rendu);
    choix.InitialiserTreeSelonRendu(rendu);
    arbre->Selectionner(arbre->Modele().GetNoeud(choix.FAffSite));
    forme.show();
    return Ecrire(forme, AChemin);
}

} // namespace c86

TRapportDemonstration::TRapportDemonstration(int32_t APages, const QString& ADossier) : Pdf(&R) {
    using namespace c86;
    R.Options().EnteteGauche = u"Lycée des Tilleuls";
    R.Options().Pied = {u"Emplois du temps de la semaine A"};
    R.Options().NomDuJob = u"Emplois";
    R.Options().Orientation = poPortrait;
    new TImprimableEmploiDuTemps(&R);
    for (int32_t i = 0; i < APages; ++i)
        R.AjouterSourceImprimable(std::make_unique<TSourceProfesseur>(cProfesseurs[size_t(i) % cProfesseurs.size()]));
    Pdf.OptionsPDF().Repertoire = ADossier.toStdU16String();
    Pdf.OptionsPDF().PDFModifiable = true;
    R.SetCibleRapport(&Pdf, impCiblePDF);
}

bool RendreGalerieC86(const QString& ADossier) {
    using namespace c86;
    QDir().mkpath(ADossier);
    TVqbsSkinData skin;
    skin.ChargerPeau(QStringLiteral(":/tlx/peaux/standard/standard.peau"));
    skin.SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursReference));
    TRapportDemonstration demo(3, ADossier);
    demo.R.LancerApercu();
    bool fait = true;
    {
        TFicheApercuImp apercu(&skin);
        apercu.AffecterRapport(&demo.R);
        apercu.show();
        apercu.resize(790, 590);
        Attendre();
        fait &= Ecrire(apercu, ADossier + QStringLiteral("/apercu.png"));
        apercu.SetPage(2);
        apercu.BoutonZoom100->Click();
        fait &= Ecrire(apercu, ADossier + QStringLiteral("/apercu-page2-100.png"));
        // The pages dialog over the preview, a range of pages chosen and two copies.
        bool dialogue = false;
        apercu.SurDialoguePages = [&](TFicheApercuImpConfiguration& D) {
            QTimer::singleShot(0, &D, [&] {
                D.RadioBoutonPagesChoisies->Click();
                D.EditPremierePageImp->setText(QStringLiteral("2"));
                D.EditDernierePageImp->setText(QStringLiteral("3"));
                D.EditNombreCopies->setText(QStringLiteral("2"));
                dialogue = Ecrire(D, ADossier + QStringLiteral("/pages-a-imprimer.png"));
                D.SetModalResult(cResultatOK);
            });
        };
        apercu.BoutonOutilImpressionClick();
        fait &= dialogue;
    }
    demo.R.LibererApercu();
    fait &= RendreChoixRendu(skin, ADossier + QStringLiteral("/choix-rendu.png"));
    // Each file written by the output stays in the folder: remove them.
    for (const QString& f : QDir(ADossier).entryList({QStringLiteral("*.pdf")})) QDir(ADossier).remove(f);
    return fait;
}
